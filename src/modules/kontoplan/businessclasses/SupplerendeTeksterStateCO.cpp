/*
 * Lets a supplementary text take over inherited properties from another text; a source of a
 * different class, or null, is ignored.
 */
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"

TSupplerendeTeksterStateCO::TSupplerendeTeksterStateCO() = default;

TSupplerendeTeksterStateCO::~TSupplerendeTeksterStateCO() = default;

void TSupplerendeTeksterStateCO::Assign(TObject *Source)
{
    if (dynamic_cast<TSupplerendeTeksterStateCO *>(Source))
        inherited::Assign(Source);
}
