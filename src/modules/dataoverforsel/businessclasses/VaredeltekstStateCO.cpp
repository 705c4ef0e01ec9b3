/*
 * Derives the purchase/sale text, its sort number and the two capitalised sort keys from the
 * stored members at each call. Nothing is cached, so a changed code or text shows in the next sort
 * without further work.
 */
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TVaredeltekstStateCO::TVaredeltekstStateCO() = default;

TVaredeltekstStateCO::~TVaredeltekstStateCO() = default;

QString TVaredeltekstStateCO::koebSalgTekst() const
{
    return TDataoverforselUtils::KoebSalgTekst(koebSalgKode());
}

int TVaredeltekstStateCO::koebSalgSortering() const
{
    return TDataoverforselUtils::KoebSalgSortering(koebSalgKode());
}

QString TVaredeltekstStateCO::varetekstUpcase() const
{
    return TDataoverforselUtils::StoreBogstaver(varetekst());
}

QString TVaredeltekstStateCO::varedeltekstUpcase() const
{
    return TDataoverforselUtils::StoreBogstaver(varedeltekst());
}
