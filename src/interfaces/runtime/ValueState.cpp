/*
 * Defines the virtual destructor of the value classes once, outside the header.
 */
#include "interfaces/runtime/ValueState.h"

TValueState::~TValueState() = default;
