#pragma once

// A budget task: one budget of the property for one period, alternative and maybe site, with its place in
// the budget screen's column set-up (kolonneNr; 0 on the wire, empty on the client, is not included), its
// follow-up settings and its lock. The calculation rule of its column is never carried: the task sends it
// empty.

#include "interfaces/budget/co/BudgetOpgaveStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetOpgaveStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetOpgaveStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetOpgaveStateCO)

public:
    TBudgetOpgaveStateCO();

    // Every member and the client's own opfolgningVisAarsRegnskab.
    void Assign(TObject *Source) override;

    // Who locked the task and when: the initials, a blank and the update date (empty without a date).
    QString laastAf() const;
    // Whether the follow-up shows the annual accounts: the client's own, never sent nor loaded.
    bool opfolgningVisAarsRegnskab() const { return FOpfolgningVisAarsRegnskab; }
    void SetopfolgningVisAarsRegnskab(bool Value)
    {
        SetField(QStringLiteral("opfolgningVisAarsRegnskab"), FOpfolgningVisAarsRegnskab, Value);
    }

protected:
    ~TBudgetOpgaveStateCO() override;

private:
    bool FOpfolgningVisAarsRegnskab = false;
};
