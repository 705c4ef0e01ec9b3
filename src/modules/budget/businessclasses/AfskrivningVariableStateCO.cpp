#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"

TAfskrivningVariableStateCO::TAfskrivningVariableStateCO() = default;

TAfskrivningVariableStateCO::~TAfskrivningVariableStateCO() = default;

// An empty number goes as 0 and the object holds the 0 from then on. The share sold is compared with the
// empty integer as a number, which is how the screens empty it.
void TAfskrivningVariableStateCO::BeforeSend()
{
    for (int *value : {&FLevetidAar, &FLevetidMdr, &FAfskrivningMdr, &FErhvervsAndel})
        if (*value == NullInt)
            *value = 0;
    if (FSolgtAndel == static_cast<double>(NullInt))
        FSolgtAndel = 0.0;
}
