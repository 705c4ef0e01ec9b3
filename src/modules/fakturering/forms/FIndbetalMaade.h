#pragma once

// Declares TfrmIndbetalMaade, "Indbetalingsmåde": the property's payment methods with the bank or giro
// account that invoices print, kept there; the active one is the member's default; a caller can take one.

#include "modules/fakturering/forms/FAktivListe.h"

class TIndbetalMaadeStateCO;

class TfrmIndbetalMaade : public TfrmAktivListe
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7130000;
    // Shown when the invoice entry asks the user to choose the customer's method.
    static constexpr int Forklaring = 1637036;

    Q_INVOKABLE explicit TfrmIndbetalMaade(QWidget *Owner = nullptr, bool TilladOverfoer = false);

    // Shows the dialog modally; true with the method taken by "Ov&erfør" in Valgt, with a reference for
    // the caller; else false, Valgt untouched.
    static bool Vaelg(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer);
    // The same, with the explanation 1637036 in the panel from the start.
    static bool VaelgMedForklaring(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer);

    // The characters the account number of a method of Type takes.
    static int KontoNrLaengde(int Type);

protected:
    void showEvent(QShowEvent *Event) override;

private:
    static bool Kald(QWidget *Owner, TIndbetalMaadeStateCO *&Valgt, bool TilladOverfoer, bool MedForklaring);

    bool FIndlaest = false;
    bool FMedForklaring = false;
};
