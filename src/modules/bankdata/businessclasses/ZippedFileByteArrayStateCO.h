#pragma once

// A data file on its way to the server: the bytes of a zip archive that holds the one file. Only sent.

#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "modules/main/Q27CorbaObject.h"

class TZippedFileByteArrayStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TZippedFileByteArrayStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TZippedFileByteArrayStateCO)

public:
    TZippedFileByteArrayStateCO();

protected:
    ~TZippedFileByteArrayStateCO() override;
};
