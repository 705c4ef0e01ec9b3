/*
 * Starts the invoice list's first read as it is built and fetches its pages from the invoicing
 * facade.
 */
#include "modules/fakturering/controlclasses/FakturaListeGridController.h"

#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"

TFakturaListeGridController::TFakturaListeGridController(
    TQ27Grid *, TFakturaListeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel)
    : TSideGridController(
        Soeg, Panel, QStringLiteral("Uventet fejl i forbindelse med listFakturaListe i FakturaListeGridController"))
{
    Opdater();
}

TKOVObjectList *TFakturaListeGridController::LaesSide(TFakturaListeSoegeParamStateCO *Kopi)
{
    // The member's system number is looked up for each page, not kept from the construction.
    return SystemKlasse()->faktureringFacade()->listFakturaListe(SystemKlasse()->aktueltMedlemSystemNummer(), Kopi);
}
