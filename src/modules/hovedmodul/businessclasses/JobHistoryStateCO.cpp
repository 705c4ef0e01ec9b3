/*
 * Contains defaulted construction and destruction only, with no status handling.
 */
#include "modules/hovedmodul/businessclasses/JobHistoryStateCO.h"

TJobHistoryStateCO::TJobHistoryStateCO() = default;

TJobHistoryStateCO::~TJobHistoryStateCO() = default;
