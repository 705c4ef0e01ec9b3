/*
 * Starts the state letter as a blank rather than a null character.
 */
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"

TPeriodeTilstandStateCO::TPeriodeTilstandStateCO()
{
    FTilstand = QChar(u' ');
}

TPeriodeTilstandStateCO::~TPeriodeTilstandStateCO() = default;
