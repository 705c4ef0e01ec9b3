/*
 * Gives a new branch the collective number -1 and, after a load, turns a negative number into
 * empty text and 12 into "12".
 */
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"

TProduktionsgrenStateCO::TProduktionsgrenStateCO() = default;

TProduktionsgrenStateCO::~TProduktionsgrenStateCO() = default;

void TProduktionsgrenStateCO::CreateNew()
{
    inherited::CreateNew();
    FSamleProduktionsGrensNummer = -1;
}

void TProduktionsgrenStateCO::AfterLoad()
{
    FDisplaySamleProduktionsgrensNummer
        = FSamleProduktionsGrensNummer < 0 ? QString() : QString::number(FSamleProduktionsGrensNummer);
}
