#pragma once

// The dialog "Tilvalg af Fordelingsbilleder": which distribution pictures the current property's
// supplementary statement includes. It reads the choice from the server and saves it on "&OK". A
// property whose operating statement is locked, or a user who may not change the property's data,
// sees the choice only. Once the server holds the choice and fixes it, a chosen picture cannot be
// deselected.

#include <QString>

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVError;
class TKOVObjectController;
class TQ27EditSession;
class TQ27ObjectCheckBox;
class TQ27Panel;
class TSupplerendeOpgoerelseTilvalgStateCO;
class TfmErrorPanel;

class TfrmSupplerendeOpgoerelseTilvalg : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // Reads the status and the choice of the current property (the errors land in the error panel).
    explicit TfrmSupplerendeOpgoerelseTilvalg(QWidget *Owner = nullptr);
    ~TfrmSupplerendeOpgoerelseTilvalg() override;

    static constexpr int HelpContext = 53060000;

    TSupplerendeOpgoerelseTilvalgStateCO *Tilvalg() const { return FTilvalg; }
    // The check boxes of the stored choice that is fixed are disabled while ticked.
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panTop;
    TQ27ObjectCheckBox *cbFordelingDaekningsbidrag;
    TQ27ObjectCheckBox *cbFordelingKapacitetsomkostninger;
    TQ27ObjectCheckBox *cbFordelingDriftsgrene;
    TQ27ObjectCheckBox *cbFordelingAktiviteter;
    TQ27ObjectCheckBox *cbFordelingSteder;
    TQ27ObjectCheckBox *cbFoelsomhedUdbytterOgPris;
    TQ27ObjectCheckBox *cbMaalOgPotentiale;
    TQ27ObjectCheckBox *cbFremskrivning;
    QPushButton *pbHjaelp;
    QPushButton *pbOk;
    QPushButton *pbAnnuller;
    TfmErrorPanel *fmErrorPanel;
    TKOVObjectController *pocMain;
    TQ27EditSession *esMain;

private:
    void Indlaes();
    void pbOkClick();
    // Makes the session hold a change of every ticked option, so that a new choice is saved as it stands.
    void MarkerValgte();
    // The session's commit: saves the choice; a failure leaves the dialog open with its error.
    void Gem();
    QList<TQ27ObjectCheckBox *> CheckBoxes() const;

    TSupplerendeOpgoerelseTilvalgStateCO *FTilvalg = nullptr;
    bool FFastlaast = false;
};

// Shows the dialog modally, owned by the main window; OkTekst, when given, replaces the caption "&OK".
// True when it closed with OK.
bool VisSupplerendeOpgoerelseTilvalg(const QString &OkTekst = QString());
