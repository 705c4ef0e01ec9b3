#pragma once

// The format of one data set of an export filter: the date layout, the field, decimal and thousands
// separators and whether amounts change sign. filterType names the data set (0-8); it is -1 until the
// object is filled or given its data set.

#include "interfaces/udlaes/co/ExportFilterTypeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TExportFilterTypeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TExportFilterTypeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TExportFilterTypeStateCO)

public:
    // The data sets of a filter, 0 to AntalFilterTyper - 1.
    static constexpr int AntalFilterTyper = 9;

    TExportFilterTypeStateCO();

    // No data set yet, the first date layout ("ÅÅÅÅ-MM-DD"), ';', ',' and '.', no change of sign.
    void CreateNew() override;

protected:
    ~TExportFilterTypeStateCO() override;
};
