#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"

#include "kovtools/KOVDate.h"

TBudgetOpgaveStateCO::TBudgetOpgaveStateCO() = default;

TBudgetOpgaveStateCO::~TBudgetOpgaveStateCO() = default;

void TBudgetOpgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBudgetOpgaveStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    SetopfolgningVisAarsRegnskab(source->opfolgningVisAarsRegnskab());
}

QString TBudgetOpgaveStateCO::laastAf() const
{
    return FAjourIni + u' ' + (FAjourDato->IsEmpty() ? QString() : FAjourDato->FormatDate(false));
}
