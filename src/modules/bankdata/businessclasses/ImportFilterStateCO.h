#pragma once

// One import filter: how a text file of one kind is read (separators, quoting, the lines to read, the
// date pattern, sign reversal) and in which column of the file each field stands. A column the file does
// not hold is the null integer here and 0 on the wire.

#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "modules/main/Q27CorbaObject.h"

class TImportFilterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TImportFilterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TImportFilterStateCO)

public:
    TImportFilterStateCO();

    // A new filter reads semicolon-separated lines with decimal commas and thousands points, unquoted
    // texts, from the first line to the last, and holds no column.
    void CreateNew() override;

protected:
    ~TImportFilterStateCO() override;
};
