#pragma once

// The dialog "Opret ny ejendom (minimumskrav)": the least a property needs to be created, from the
// server's proposal. An ordinary property (the main menu) gets the number the user types; a demo
// property (from the property chooser) takes the server's number and, for a consultant, no overdraft.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QWidget;
class TKOVError;
class TKOVObjectController;
class TKOVRequestHandler;
class TNyEjendomStateCO;
class TQ27EditSession;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmOpretNyEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TfrmOpretNyEjendom(bool Demo, QWidget *Owner = nullptr);
    ~TfrmOpretNyEjendom() override;

    static constexpr int HelpContext = 3160000;
    // The chart of accounts of each kind of property.
    static constexpr int LandbrugKontoplan = 1;
    static constexpr int ErhvervKontoplan = 5;

    bool Demo() const { return FDemo; }
    // The new property as the dialog edits it; null until the server's proposal is in.
    TNyEjendomStateCO *NyEjendom() const;
    // Fits the controls to the kind of creation, loads the operation types and asks for the proposal.
    void TilpasLayout();
    // Shows a failed save: code 1517002 (number taken), alone or in a multiple error, brings the
    // server's next number; the errors of a multiple error are kept in the panel.
    void VisOprettelsesfejl(const TKOVError *Fejl);
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panInformation;
    QLabel *lbInformation;
    TQ27RadioButton *rbLandbrug;
    TQ27RadioButton *rbErhverv;
    TQ27ObjectEdit *edNavn;
    TQ27ObjectEdit *edGadenavn;
    TQ27ObjectEdit *edGadenummer;
    TQ27ObjectNumEdit *edPostNummer;
    TQ27ObjectEdit *edBynavn;
    TQ27ObjectEdit *edMailAdresse;
    QLabel *lbMailHint;
    QLabel *lbKredsNr;
    TQ27ObjectNumEdit *edKredsNr;
    TQ27ObjectNumEdit *edEjendomsNr;
    TQ27Panel *panKassekredit;
    TQ27ObjectDateEdit *edStartDatoKassekredit;
    TQ27ObjectNumEdit *edStartSaldoKassekredit;
    TQ27Grid *grDriftsgrene;
    TfmErrorPanel *fmErrorPanel;
    QPushButton *pbOk;
    QPushButton *pbAnnuller;
    QPushButton *pbHjaelp;
    TKOVObjectController *pocMain;
    TQ27EditSession *esMain;
    TKOVRequestHandler *reqInit;

private:
    void Init();
    void VisDriftsgrene();
    void pbOkClick();
    void pbAnnullerClick();
    // The session's commit: the ticked operation types and the chart of accounts, then the creation;
    // after a lost answer the property is looked for before the creation goes again.
    void Opret();

    bool FDemo;
    std::unique_ptr<TKOVObjectController> FDriftsgrenLookup;
};

// The dialog, modal, owned by Owner. True when the property was created; EjendomsNummer receives the
// dialog's property number (also on cancel).
bool VisOpretNyEjendom(QWidget *Owner, bool Demo, int &EjendomsNummer);
