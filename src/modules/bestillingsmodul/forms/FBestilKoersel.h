#pragma once

// "Bestil kørsel": the run types of the operator's batch system and the runs ordered of them. National
// administrators (type 12) and consultants (type 10) tick the run types to order and place the order;
// only a consultant creates or deletes run types, and sets a run type's job name and start type before
// it is first saved.

#include "controls/Q27Form.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TKoerselsBestillingStateCO;
class TKoerselsTypeStateCO;
class TQ27ControlBar;
class TQ27Edit;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBestilKoersel : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1100000;

    Q_INVOKABLE explicit TfrmBestilKoersel(QWidget *Owner = nullptr);
    ~TfrmBestilKoersel() override;

    void IndlaesKoerselsTyper();
    void IndlaesKoerselsBestillinger();
    void OpdaterKnapper();
    void OpretKoersel();
    void SletKoersel();
    void SletBestilling();
    void Fortryd();
    void mniBestilKoerselClick();
    void FindKoersel();
    void VisInitDato();

    TKoerselsTypeStateCO *AktuelType() const;
    TKoerselsBestillingStateCO *AktuelBestilling() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniOpretKoersel = nullptr;
    QAction *mniSletKoersel = nullptr;
    QAction *mniSletBestilling = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniFindKoersel = nullptr;
    QAction *mniBestilKoersel = nullptr;
    QAction *mniOpfrisk = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    QPushButton *btnOpretKoersel = nullptr;
    QPushButton *btnSletKoersel = nullptr;
    QPushButton *btnSletBestilling = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnBestilKoerselTop = nullptr;
    QPushButton *btnOpfrisk = nullptr;
    TQ27Edit *edSoegKoerselNummer = nullptr;
    QSplitter *splMain = nullptr;
    QGroupBox *gbKoerselsType = nullptr;
    QGroupBox *gbBestilteKoersler = nullptr;
    TQ27Grid *grKoerselsType = nullptr;
    TQ27Grid *grBestilteKoersler = nullptr;
    QPushButton *btnBestilKoersel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocKoerselsType = nullptr;
    TKOVEditSession *esKoerselsType = nullptr;
    TKOVObjectController *pocKoerselsBestilling = nullptr;
    TKOVEditSession *esKoerselsBestilling = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    void OpretGrids();
    void Kommando();
    bool MaaRedigere(const TKoerselsTypeStateCO *Type, const QString &Egenskab) const;
    void VisObjektFejl(const EKOVSaveException &E);

    bool FVist = false;
};
