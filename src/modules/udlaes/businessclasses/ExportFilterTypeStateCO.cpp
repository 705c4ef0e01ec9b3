/*
 * Gives the format of a data set its starting values; the owning filter's CreateNew then replaces
 * the -1 with a number from 0 to 8.
 */
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"

#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"

TExportFilterTypeStateCO::TExportFilterTypeStateCO()
{
    FFilterType = -1;
}

TExportFilterTypeStateCO::~TExportFilterTypeStateCO() = default;

void TExportFilterTypeStateCO::CreateNew()
{
    inherited::CreateNew();
    SetfilterType(-1);
    SetdatoFormat(0);
    SetfeltSeparator(u';');
    SetdecimalSeparator(u',');
    SettusindtalSeparator(u'.');
    SetvendFortegn(false);
}
