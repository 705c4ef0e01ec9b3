/*
 * Defaults the constructor and destructor and adds no behaviour of its own.
 */
#include "modules/bankdata/businessclasses/ZippedFileByteArrayStateCO.h"

#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"

TZippedFileByteArrayStateCO::TZippedFileByteArrayStateCO() = default;
TZippedFileByteArrayStateCO::~TZippedFileByteArrayStateCO() = default;
