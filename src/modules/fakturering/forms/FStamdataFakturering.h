#pragma once

// Declares TfrmStamdataFakturering, "Stamdata faktura": the invoicing master data of the current property,
// the print template of each printout chosen with F4, the web address, the invoice list's first form type,
// the summing of item lines and the proposal for the date of a new invoice.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectEdit;
class TQ27RadioGroup;
class TStamdataFaktureringStateCO;
class TfmErrorPanel;

class TfrmStamdataFakturering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3080000;

    Q_INVOKABLE explicit TfrmStamdataFakturering(QWidget *Owner = nullptr);
    ~TfrmStamdataFakturering() override;

    // Shows the dialog modally; true when it closed with OK.
    static bool Vis(QWidget *Owner);

    TStamdataFaktureringStateCO *Stamdata() const { return FStamdata; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27ObjectEdit *edFaktura = nullptr;
    TQ27ObjectEdit *edGirokort = nullptr;
    TQ27ObjectEdit *edTilbud = nullptr;
    TQ27ObjectEdit *edKontoudtog = nullptr;
    TQ27ObjectEdit *edVareliste = nullptr;
    TQ27ObjectEdit *edKundeliste = nullptr;
    TQ27ObjectEdit *edDebitorListe = nullptr;
    TQ27ObjectEdit *edOrdre = nullptr;
    TQ27ObjectEdit *edWebadresse = nullptr;
    TQ27ObjectComboBox *ocmbBlankettype = nullptr;
    TQ27ObjectCheckBox *cbSummerimngAfVarelinier = nullptr;
    TQ27RadioGroup *rgForslagTilFakturadato = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocStamdataFakturering = nullptr;
    TKOVEditSession *esStamdataFakturering = nullptr;
    TKOVRequestHandler *reqStamdataFakturering = nullptr;

protected:
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    struct TSkabelonFelt
    {
        TQ27ObjectEdit *Felt;
        const char *Navn;
        const char *Idx;
        QString Type;
    };

    void btnLukClick();
    // Opens the template chooser for the focused template field; false when no template field has it.
    bool VaelgSkabelon();

    TStamdataFaktureringStateCO *FStamdata = nullptr;
    QList<TSkabelonFelt> FSkabelonFelter;
    bool FDatoValgKlikket = false;
};
