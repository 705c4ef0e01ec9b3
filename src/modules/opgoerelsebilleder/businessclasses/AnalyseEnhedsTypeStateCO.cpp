/*
 * Both are defaulted, and the protected destructor keeps outside code from deleting an instance
 * directly.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseEnhedsTypeStateCO.h"

TAnalyseEnhedsTypeStateCO::TAnalyseEnhedsTypeStateCO() = default;

TAnalyseEnhedsTypeStateCO::~TAnalyseEnhedsTypeStateCO() = default;
