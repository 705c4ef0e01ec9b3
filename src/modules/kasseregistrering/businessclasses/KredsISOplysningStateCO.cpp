/*
 * Creates and destroys the object without setting any member itself.
 */
#include "modules/kasseregistrering/businessclasses/KredsISOplysningStateCO.h"

TKredsISOplysningStateCO::TKredsISOplysningStateCO() = default;

TKredsISOplysningStateCO::~TKredsISOplysningStateCO() = default;
