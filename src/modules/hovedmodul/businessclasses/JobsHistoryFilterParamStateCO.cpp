/*
 * Defaulted construction and destruction; no filter defaults are set in this constructor.
 */
#include "modules/hovedmodul/businessclasses/JobsHistoryFilterParamStateCO.h"

TJobsHistoryFilterParamStateCO::TJobsHistoryFilterParamStateCO() = default;

TJobsHistoryFilterParamStateCO::~TJobsHistoryFilterParamStateCO() = default;
