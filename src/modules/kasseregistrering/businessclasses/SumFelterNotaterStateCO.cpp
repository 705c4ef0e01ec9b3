/*
 * Creates and destroys the object without setting any member itself.
 */
#include "modules/kasseregistrering/businessclasses/SumFelterNotaterStateCO.h"

TSumFelterNotaterStateCO::TSumFelterNotaterStateCO() = default;

TSumFelterNotaterStateCO::~TSumFelterNotaterStateCO() = default;
