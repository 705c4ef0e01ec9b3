/*
 * Defines a constructor and destructor that add nothing to the inherited ones.
 */
#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtKontoStateCO.h"

TDriftsgrenAnvendtKontoStateCO::TDriftsgrenAnvendtKontoStateCO() = default;

TDriftsgrenAnvendtKontoStateCO::~TDriftsgrenAnvendtKontoStateCO() = default;
