#pragma once

// "Dataoverførsel - leverance": the deliveries a giving company sent on one day, each with its status and a
// note, the errors of the chosen one, the day's count of each status and when the company last fetched its
// consents. A double-click on a status changes it on the server (the transfer of an invoice); from here the
// goods texts are corrected, the company edited, the delivery seen as its invoice or its XML, and a delivery
// of a suspended company deleted.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;
class TKOVDate;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TLeveranceStatusStateCO;
class TQ27Grid;
class TQ27NumEdit;
class TQ27RadioGroup;
class TVirksomhedsTilladelseStateCO;
class TfmErrorPanel;

class TfrmDataoverforselLeverance : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3110200;
    // The error of a delivery whose goods have no rule: its invoice is not shown.
    static constexpr int FejlIngenRegel = 108;
    // The grid column of the status.
    static constexpr int StatusKolonne = 2;

    Q_INVOKABLE explicit TfrmDataoverforselLeverance(QWidget *Owner = nullptr);
    ~TfrmDataoverforselLeverance() override;

    // The deliveries of the company on Dag, Visning 0 those in error, 1 all; shown modally.
    static int VisLeverancer(QWidget *Owner, const QString &VirkId, int Visning, const TKOVDate *Dag);
    void Saet(const QString &VirkId, int Visning, const TKOVDate *Dag);

    TLeveranceStatusStateCO *AktuelLeverance() const;
    TVirksomhedsTilladelseStateCO *Virksomhed() const { return FVirksomhed; }
    void IndlaesLeverancer();
    void IndlaesFejl();
    // The double-click's change of the current delivery's status.
    void SkiftStatus();
    void RetVare();
    void Kontaktperson();
    void VisFaktura();
    void VisXml();
    void SletLeverance();
    void Fortryd();
    // What closing does: a changed note is saved first; false when the dialog stays open.
    bool KanLukke();
    bool KanViseFaktura() const;
    bool KanSlette() const;

    QLabel *lbVirksomhed = nullptr;
    QLabel *lbSamtykke = nullptr;
    QLabel *lbTitel = nullptr;
    QPushButton *btnRetVare = nullptr;
    QPushButton *btnKontaktperson = nullptr;
    QPushButton *btnVisFaktura = nullptr;
    QPushButton *btnVisXml = nullptr;
    TQ27NumEdit *oMaksLinier = nullptr;
    TQ27RadioGroup *rgIndex = nullptr;
    QLabel *lbOverst = nullptr;
    TQ27Grid *ogOverst = nullptr;
    QLabel *lbNederst = nullptr;
    TQ27Grid *ogNederst = nullptr;
    QLabel *lbFejlVare = nullptr;
    QLabel *lbFejlData = nullptr;
    QLabel *lbIkkePosteret = nullptr;
    QLabel *lbOk = nullptr;
    QPushButton *btnOk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmnuMain = nullptr;
    QAction *mniRetVare = nullptr;
    QAction *mniKontaktperson = nullptr;
    QAction *mniVisFaktura = nullptr;
    QAction *mniVisXml = nullptr;
    QAction *mniSletLeverance = nullptr;
    QAction *mniFortryd = nullptr;
    TKOVObjectController *pocOverst = nullptr;
    TKOVObjectController *pocNederst = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqOverstGrid = nullptr;
    TKOVRequestHandler *reqNederstGrid = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    // Ctrl+V in the note's cell is "Ret vare...", not the editor's paste.
    void UpdateControlStates() override;
    void reject() override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretKolonner();
    void GemLeverance();
    void Sorter(int Kolonne);

    QString FVirkId;
    std::unique_ptr<TKOVDate> FDag;
    TVirksomhedsTilladelseStateCO *FVirksomhed = nullptr;
    int FValgtKolonne = -1;
    int FMaksVedIndgang = 0;
    bool FVist = false;
    bool FGemFejlet = false;
};
