#pragma once

// "Tilstande oversigt": every picture of the chosen task over a period with its state per area (VAT, tax,
// operating, liquidity), its control outcomes and notes, the completion's states and totals, a filter of
// the areas the notes and control totals are counted for, the state of one picture, and the jump to a
// picture that the caller then opens. Read only.

#include <QString>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVDate.h"

class QGroupBox;
class QPushButton;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27CheckBox;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TStatusBilledeStateCO;
class TfmErrorPanel;

class TfrmOpgoerelseStatusBillede : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51131000;

    Q_INVOKABLE explicit TfrmOpgoerelseStatusBillede(QWidget *Owner = nullptr);
    ~TfrmOpgoerelseStatusBillede() override;

    // Shows the overview of Fra to Til modally; "G&å til opgørelsesbillede" is enabled when GaaTilTilladt,
    // and Undertype receives the picture chosen with it (empty otherwise). True when it ended with OK.
    static bool VisTilstandeOversigt(
        QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, bool GaaTilTilladt, QString &Undertype);

    // What VisTilstandeOversigt gives the dialog before it is shown.
    void Start(const TKOVDate &Fra, const TKOVDate &Til, bool GaaTilTilladt);
    QString ValgtUndertype() const { return FValgtUndertype; }

    void UpdateControlStates() override;

    TQ27ObjectDateEdit *edFraDato = nullptr;
    TQ27ObjectDateEdit *edTilDato = nullptr;
    TQ27CheckBox *cbMoms = nullptr;
    TQ27CheckBox *cbSkat = nullptr;
    TQ27CheckBox *cbDrift = nullptr;
    TQ27CheckBox *cbLikviditet = nullptr;
    TQ27Grid *grid = nullptr;
    QGroupBox *gbTilstandFaerdiggoerelse = nullptr;
    TQ27ObjectEdit *edFaerdigTilstandMoms = nullptr;
    TQ27ObjectEdit *edFaerdigTilstandSkat = nullptr;
    TQ27ObjectEdit *edFaerdigTilstandDrift = nullptr;
    TQ27ObjectEdit *edFaerdigTilstandLikv = nullptr;
    TQ27ObjectNumEdit *edFaerdiggoerelseFejl = nullptr;
    TQ27ObjectNumEdit *edFaerdiggoerelseAdvarsler = nullptr;
    TQ27ObjectNumEdit *edFaerdiggoerelseAccepterede = nullptr;
    TQ27ObjectNumEdit *edOpgavevalgFejl = nullptr;
    TQ27ObjectNumEdit *edOpgavevalgAdvarsler = nullptr;
    TQ27ObjectNumEdit *edOpgavevalgAccepterede = nullptr;
    TQ27ObjectNumEdit *edNotaterAabne = nullptr;
    TQ27ObjectNumEdit *edNotaterAccepterede = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnBilledtilstand = nullptr;
    QPushButton *btnGaaTil = nullptr;

    TKOVObjectController *pocStatusBilled = nullptr;
    TKOVObjectController *pocSammentael = nullptr;
    TKOVObjectController *pocBilleder = nullptr;
    TKOVRequestHandler *reqIndlaes = nullptr;
    TKOVRequestHandler *reqGenberegn = nullptr;

private:
    void Indlaes();
    // The filter boxes after the four areas' statuses.
    void SaetFiltre();
    void Genberegn();
    void HentSammentael();
    void VisBilledtilstand();
    void GaaTilBillede();

    TKOVDate FFra;
    TKOVDate FTil;
    bool FGaaTilTilladt = false;
    bool FIndlaeser = false;
    QString FValgtUndertype;
    TStatusBilledeStateCO *FStatus = nullptr;
};
