/*
 * Decides whether an outcome's control uses only standard limits.
 */
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"

TKontrolUdfaldStateCO::TKontrolUdfaldStateCO() = default;

TKontrolUdfaldStateCO::~TKontrolUdfaldStateCO() = default;

// All three limits must equal StandardGraense; a single different one gives false.
bool TKontrolUdfaldStateCO::standardKontrol() const
{
    return FGranse1 == StandardGraense && FGranse2 == StandardGraense && FGranse3 == StandardGraense;
}
