/*
 * Lets callers read and write the purchase/sale code as a number, converting through the shared
 * utilities and storing just the code itself.
 */
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"

#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TVaretekstDropStateCO::TVaretekstDropStateCO() = default;

TVaretekstDropStateCO::~TVaretekstDropStateCO() = default;

int TVaretekstDropStateCO::KoebsalgKodeNr() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TVaretekstDropStateCO::SetKoebsalgKodeNr(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}
