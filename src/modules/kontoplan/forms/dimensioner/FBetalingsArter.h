#pragma once

// The dialog "Betalingsarter": the payment types of the district or the chosen property, kept there,
// and the picker of a transfer kind (a payment type, "Ompostering", "Rettelse" or "Intern omsætning")
// or of a payment type's account.

#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"

class QPushButton;
class TfmBetalingsarter;

class TfrmBetalingsarter : public TfrmQ27Dialog, public IBetalingsarterDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51080000;

    Q_INVOKABLE explicit TfrmBetalingsarter(QWidget *Owner = nullptr);

    // Shows the dialog modally for Owner in mode 3 (accounts editable). True when "Ov&erfør" closed it on
    // a valid choice: Kode then holds the payment type's number or "O", "R" or "I"; else Kode is left.
    static bool VaelgBetalingsart(QWidget *Owner, bool VaelgTilladt, QString &Kode);
    // The dialog in Tilstand: after "Ov&erfør" a new number object (the caller frees it) with the
    // account of the payment type transferred, when the property takes or owns it; else null.
    static TQ27KontoNr *VaelgBetalingsartKonto(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand);

    void Initialiser(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand) override;
    bool Overfoert() const override { return FValgt; }
    void ValgtKode(QString &Kode) override;
    TQ27KontoNr *AktuelKonto() override;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TfmBetalingsarter *fmBetalingsarter = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbHjaelp = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void pbOverfoerClick();
    void pbLukClick();

    bool FValgt = false;
};
