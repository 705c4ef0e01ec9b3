#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"

#include "interfaces/bankdata/dk_kov_q27_bankdata_decl.h"

TOpsaetIndlaesDataStateCO::TOpsaetIndlaesDataStateCO() = default;
TOpsaetIndlaesDataStateCO::~TOpsaetIndlaesDataStateCO() = default;

void TOpsaetIndlaesDataStateCO::CreateNew()
{
    inherited::CreateNew();
    // Written straight into the fields: a new object announces no change.
    FFilterNavnData.clear();
    FFilterNavnKonto.clear();
    FFilterNiveauData = u' ';
    FFilterNiveauKonto = u' ';
    FHovedBetalingsart = NullInt;
}
