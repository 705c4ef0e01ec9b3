#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"

TDatoOgInitialStateCO::TDatoOgInitialStateCO() = default;

TDatoOgInitialStateCO::~TDatoOgInitialStateCO() = default;

void TDatoOgInitialStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDatoOgInitialStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
