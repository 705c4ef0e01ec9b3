#pragma once

// The rule every committed cash-book posting passes: a posting without an account is booked to the
// account for postings without an account number, and its approval code follows that account.

class TEksternposteringStateCO;

class TWEBKasseregController
{
public:
    // The account of postings without an account number, 7999-65.
    static constexpr int StandardKonto = 799965;

    // Gives a posting whose account is 0 or less the standard account (true), then sets kodeGodkend
    // to 'F' on the standard account and 'K' on any other; false and nothing changed for null.
    static bool SaetStandardKonto(TEksternposteringStateCO *Postering);
};
