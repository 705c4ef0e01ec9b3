/*
 * Starts the customer list's first read as it is built and carries the account range over to the
 * search that the pages are read from.
 */
#include "modules/fakturering/controlclasses/KundeGridController.h"

#include "controls/Q27KontoNr.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"

TKundeGridController::TKundeGridController(TQ27Grid *, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel)
    : TSideGridController(Soeg, Panel, QStringLiteral("Uventet fejl i forbindelse med listKunde i KundeGridController"))
{
    Opdater();
}

TKOVObjectList *TKundeGridController::LaesSide(TKundeSoegeParamStateCO *Kopi)
{
    // No property number goes along as an argument, so the search itself must carry sysNr.
    return SystemKlasse()->faktureringFacade()->listKunder(Kopi);
}

void TKundeGridController::KopierSoegning(TKundeSoegeParamStateCO *Kopi, const TKundeSoegeParamStateCO *Soeg)
{
    Kopi->SetkontonummerFra(Soeg->kontonummerFra());
    Kopi->SetkontonummerTil(Soeg->kontonummerTil());
}
