/*
 * Defines the general setup's defaulted constructor and destructor, nothing more.
 */
#include "modules/opsaetning/businessclasses/GenerelOpsaetningStateCO.h"

TGenerelOpsaetningStateCO::TGenerelOpsaetningStateCO() = default;

TGenerelOpsaetningStateCO::~TGenerelOpsaetningStateCO() = default;
