// The system object's getter of TBudgetFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TBudgetFacadeCO *TSystemKlasse::BudgetFacade()
{
    return static_cast<TBudgetFacadeCO *>(GetFacade(FBudgetFacade, TBudgetFacadeCO::StaticClass()));
}
