#include "modules/budget/businessclasses/BudgetKonti.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "modules/main/Q27CorbaObject.h"

void LoadBudgetKonto(TQ27CorbaObject *Obj, TQ27KontoNr &Konto, int Value)
{
    const bool tracking = Obj->Tracking();
    Obj->SetTracking(false);
    auto restore = qScopeGuard([Obj, tracking] { Obj->SetTracking(tracking); });
    Konto.SetAsInteger(Value);
}
