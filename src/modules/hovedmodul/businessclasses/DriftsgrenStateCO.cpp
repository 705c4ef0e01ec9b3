/*
 * Records the basis just loaded, for comparison with later edits.
 */
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"

TDriftsgrenStateCO::TDriftsgrenStateCO() = default;

TDriftsgrenStateCO::~TDriftsgrenStateCO() = default;

void TDriftsgrenStateCO::AfterLoad()
{
    FOldBasisEjendom = FBasisEjendom;
}
