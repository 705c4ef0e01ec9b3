/*
 * Derives the display text of the purchase/sale code and the sort key of the goods text from the
 * stored members at each call, so neither can lag behind a changed member.
 */
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TVareTilGruppeStateCO::TVareTilGruppeStateCO() = default;

TVareTilGruppeStateCO::~TVareTilGruppeStateCO() = default;

QString TVareTilGruppeStateCO::koebSalgTekst() const
{
    return TDataoverforselUtils::KoebSalgTekst(koebSalgKode());
}

QString TVareTilGruppeStateCO::varetekstUpper() const
{
    return TDataoverforselUtils::StoreBogstaver(varetekst());
}
