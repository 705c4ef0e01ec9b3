#pragma once

// The dialog "Tilknyt sammenhæng": links a bank file to the cash book through an import filter named by
// the user, a payment type and, for payment types "O" and "R", an intermediate account, and checks the
// link before it hands it back.

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Edit;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TTilknytSammenhaengCO;
class TfmErrorPanel;

class TfrmTilknytSammenhaeng : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70113000;
    // The refusals of "Ov&erfør".
    enum {
        IngenBetalingsart = 1612001,
        RForBrugertype = 1612002,
        IngenMellemregningskonto = 1612003,
        BetalingsartI = 1612004,
        IntetFilternavn = 1612006
    };
    // The first user type that may not link with payment type "R".
    static constexpr int RMaxBrugertype = 31;

    Q_INVOKABLE explicit TfrmTilknytSammenhaeng(QWidget *Owner = nullptr);
    ~TfrmTilknytSammenhaeng() override;

    // Edits Link; answers it with one reference for the caller once the user transferred it, else null.
    static TTilknytSammenhaengCO *VisTilknytSammenhaeng(QWidget *Owner, TTilknytSammenhaengCO *Link);

    // Shows Link (the dialog takes a reference of its own).
    void SetTilknytning(TTilknytSammenhaengCO *Link);
    TTilknytSammenhaengCO *Tilknytning() const;

    // "Ov&erfør": stores the fields into the link and closes with OK once the link passes every check.
    void Overfoer();
    // The filter list of the property's bank-file filters; the filter taken is put on the link.
    void VaelgFilter();
    void VaelgBetalingsart();
    // The chosen intermediate account, while the payment type takes one.
    void VaelgKonto();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Edit *edImportfilterNavn = nullptr;
    TQ27ObjectEdit *edBetalingsart = nullptr;
    TQ27ObjectKontoNrEdit *edKontonummer = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QAction *mniKontoplan = nullptr;
    TKOVEditSession *esTilknyt = nullptr;
    TKOVObjectController *pocTilknyt = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The intermediate account is for payment types "O" and "R" only: otherwise it is emptied.
    void BetalingsartAendret();
    bool KontoTilladt() const;
};
