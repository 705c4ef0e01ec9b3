/*
 * Sets the invoice search to its defaults and turns its cleared numbers into plain ones before
 * sending.
 */
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"

#include "kovtools/KOVDate.h"

TFakturaListeSoegeParamStateCO::TFakturaListeSoegeParamStateCO() = default;

TFakturaListeSoegeParamStateCO::~TFakturaListeSoegeParamStateCO() = default;

void TFakturaListeSoegeParamStateCO::CreateNew()
{
    // The defaults come last, so they win over anything the inherited call sets in these fields.
    inherited::CreateNew();
    SaetStandard();
}

void TFakturaListeSoegeParamStateCO::SaetStandard()
{
    FSysNr = 0;
    FFakturaNr = NullInt;
    FKundeNr = NullInt64;
    FNavn.clear();
    FFraDato->SetAsInteger(0);
    FTilDato->SetAsInteger(0);
    FBlanketType = 0;
    FForsendelse = 0;
    FStatus = 0;
    FOpfriskBetalt = false;
    // Together these three ask for the first 20 rows, read forwards.
    FOffset = -1;
    FFremad = true;
    FAntal = 20;
}

void TFakturaListeSoegeParamStateCO::BeforeSend()
{
    FFakturaNr = IntFromNull(FFakturaNr);
    FKundeNr = Int64FromNull(FKundeNr);
}
