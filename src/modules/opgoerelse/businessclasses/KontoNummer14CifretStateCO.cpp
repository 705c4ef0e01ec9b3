/*
 * Copies one account number to another, the inherited part before the members.
 */
#include "modules/opgoerelse/businessclasses/KontoNummer14CifretStateCO.h"

TKontoNummer14CifretStateCO::TKontoNummer14CifretStateCO() = default;

TKontoNummer14CifretStateCO::~TKontoNummer14CifretStateCO() = default;

void TKontoNummer14CifretStateCO::Assign(TObject *Source)
{
    // Null for a null Source too, which leaves this object unchanged.
    auto *source = dynamic_cast<TKontoNummer14CifretStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
