/*
 * Both are defaulted here; as the destructor is protected, outside code cannot delete an instance
 * directly.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseFordelingStateCO.h"

TAnalyseFordelingStateCO::TAnalyseFordelingStateCO() = default;

TAnalyseFordelingStateCO::~TAnalyseFordelingStateCO() = default;
