#pragma once

// One control definition, or one general account accumulation: the numbers of its if- and then-formulas
// and of its outcome text, the account and formula element the outcome is put into, and the variable
// texts with their pass switches. No value is converted between the empty markers and 0.

#include "interfaces/kontrol/co/KontrolDefinitionStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolDefinitionStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolDefinitionStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolDefinitionStateCO)

public:
    static constexpr int ErrSaaProcedure = 1203001;
    static constexpr int ErrHvisProcedure = 1203002;
    static constexpr int ErrVariableTekst = 1203016;
    static constexpr int ErrInsatFormelled = 1203017;
    static constexpr int ErrUdfaldstekstnr = 1203025;

    TKontrolDefinitionStateCO();

    // A new definition: then-formula 1, outcome text 1, if-formula 0, no pass criterion, and no account
    // to put the outcome into (basic account and codes empty, sub-account, place and branch -1).
    void CreateNew() override;
    // The first failing rule sets its error and ends the check: the outcome text number (0-99), the
    // then- and if-formula numbers (0-999), each of them may be empty; the variable texts S1 to S4, each
    // empty or a whole number; the formula element, empty or 'H' or 'S' and a letter 'a'-'z'.
    bool Validate() override;

protected:
    ~TKontrolDefinitionStateCO() override;
};
