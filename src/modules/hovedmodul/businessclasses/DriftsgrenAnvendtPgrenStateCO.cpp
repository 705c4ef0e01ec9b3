/*
 * Supplies construction and destruction, both defaulted, with no behaviour beyond them.
 */
#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtPgrenStateCO.h"

TDriftsgrenAnvendtPgrenStateCO::TDriftsgrenAnvendtPgrenStateCO() = default;

TDriftsgrenAnvendtPgrenStateCO::~TDriftsgrenAnvendtPgrenStateCO() = default;
