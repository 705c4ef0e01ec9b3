/*
 * Turns the purchase or sale code into its text through the shared helper, worked out at each call
 * so that it follows the code.
 */
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TMangledeVaretekstStateCO::TMangledeVaretekstStateCO() = default;

TMangledeVaretekstStateCO::~TMangledeVaretekstStateCO() = default;

QString TMangledeVaretekstStateCO::koebSalgTekst() const
{
    return TDataoverforselUtils::KoebSalgTekst(koebSalgKode());
}
