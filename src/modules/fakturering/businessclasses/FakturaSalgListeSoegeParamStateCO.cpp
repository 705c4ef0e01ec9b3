/*
 * Empties the typed criteria of the sales invoice search.
 */
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"

#include "kovtools/KOVDate.h"

TFakturaSalgListeSoegeParamStateCO::TFakturaSalgListeSoegeParamStateCO() = default;

TFakturaSalgListeSoegeParamStateCO::~TFakturaSalgListeSoegeParamStateCO() = default;

void TFakturaSalgListeSoegeParamStateCO::NulstilSoegning()
{
    // Written straight to the fields, so no property setter runs for them.
    FFakturaNr = NullInt;
    FKundeNavn.clear();
    FFraDato->SetAsInteger(0);
    FTilDato->SetAsInteger(0);
}
