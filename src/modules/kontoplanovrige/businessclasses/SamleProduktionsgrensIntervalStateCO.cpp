#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"

TSamleProduktionsgrensIntervalStateCO::TSamleProduktionsgrensIntervalStateCO() = default;

TSamleProduktionsgrensIntervalStateCO::~TSamleProduktionsgrensIntervalStateCO() = default;

void TSamleProduktionsgrensIntervalStateCO::BeforeSend()
{
    // A bound never entered is the empty integer; the server wants 0 for it.
    FFraProduktionsGrensNummer = IntFromNull(FFraProduktionsGrensNummer);
    FTilProduktionsGrensNummer = IntFromNull(FTilProduktionsGrensNummer);
}
