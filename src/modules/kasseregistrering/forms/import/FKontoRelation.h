#pragma once

// The dialog "Kontorelation": the account relations of the current property, each tying an account
// number of outside data to an account of the property's own chart. Relations are listed, added,
// changed (saved as soon as a row is committed) and deleted, found by either number, checked for a
// missing or unknown own account, and copied from another property.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVEditSession;
class TKOVObjectController;
class TKontorelationStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmKontoRelation : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 30600000;

    static constexpr int FejlUdenKonto = 1506004;
    static constexpr int FejlBeggeSoegEkstern = 1506005;
    static constexpr int FejlBeggeSoegKonto = 1506006;
    static constexpr int FlereMedKonto = 1506007;
    static constexpr int IngenMedKonto = 1506008;
    static constexpr int IngenEksternKonto = 1506009;
    static constexpr int FejlKontoFindesIkke = 1506017;

    Q_INVOKABLE explicit TfrmKontoRelation(QWidget *Owner = nullptr);
    ~TfrmKontoRelation() override;

    // Shows the dialog modally for the current property.
    static void VisKontoRelation(QWidget *Owner);

    // Reads the property's relations again and checks them.
    void LaesRelationer();
    // Walks the relations and keeps 1506004 for the first without own account and 1506017 for the first
    // whose own account is not in the chart.
    void KontrollerRelationer();
    void NyRelation();
    void SletRelation();
    void Fortryd();
    void KopierKontoplan();
    // The searches: the outside number (leaving the field or Enter), the own account on leaving (from the
    // top) and with Enter (on from the last hit while the account is the one last found).
    void SoegEksternKonto();
    void SoegQ27Konto(bool Enter);
    void pbOkClick();

    TKontorelationStateCO *AktuelRelation() const;
    // "Kontoplan..." with the grid focused: the chosen account on the current relation.
    void VaelgKonto();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmKontoRelation = nullptr;
    QToolBar *tbKontoRelation = nullptr;
    QLineEdit *edEksternKonto = nullptr;
    QLineEdit *edQ27Konto = nullptr;
    TQ27Grid *grKontorelation = nullptr;
    QPushButton *pbOk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKopiKontoplan = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *tbNy = nullptr;
    QAction *tbSlet = nullptr;
    QAction *tbFortryd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void GemRelation(TKontorelationStateCO *Relation);
    void Vaelg(TKontorelationStateCO *Relation);
    void VisSoegeFejl(int Kode);
    // The own account typed in "&Gå til Q27 konto"; -1 when none.
    int Q27Konto() const;
    qint64 EksternKonto() const;
    int SystemNummer() const;

    // The repeated search by own account: where it goes on and the account it last found.
    int FNaesteRaekke = 0;
    int FSidsteKonto = -1;
};
