#pragma once

// Declares TfrmBetalingsBetingelser, "Betalingsbetingelse": the payment terms offered to the property, the
// country's and its own, kept there; the active one is the member's default; a caller can take one.

#include "modules/fakturering/forms/FAktivListe.h"

class TBetalBetingStateCO;

class TfrmBetalingsBetingelser : public TfrmAktivListe
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7140000;

    Q_INVOKABLE explicit TfrmBetalingsBetingelser(QWidget *Owner = nullptr, bool TilladOverfoer = false);

    // Shows the dialog modally; true with the terms taken by "Ov&erfør" in Valgt, with a reference for the
    // caller; else false, Valgt untouched.
    static bool Vaelg(QWidget *Owner, TBetalBetingStateCO *&Valgt, bool TilladOverfoer);

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool FIndlaest = false;
};
