/*
 * Extends the member copy with the one flag the class keeps itself, and builds the lock text.
 */
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"

#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

TBudgetOpgaveStateCO::TBudgetOpgaveStateCO() = default;

TBudgetOpgaveStateCO::~TBudgetOpgaveStateCO() = default;

void TBudgetOpgaveStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBudgetOpgaveStateCO::AssignMembers);
    if (!source)
        return;
    // Uses source, so it must follow the null test; the setter takes the flag through SetField.
    SetopfolgningVisAarsRegnskab(source->opfolgningVisAarsRegnskab());
}

QString TBudgetOpgaveStateCO::laastAf() const
{
    return FAjourIni + u' ' + (FAjourDato->IsEmpty() ? QString() : FAjourDato->FormatDate(true));
}
