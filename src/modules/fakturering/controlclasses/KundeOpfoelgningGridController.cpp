/*
 * Reads the follow-up's pages through the facade, after giving the copied search its account
 * range, its refresh flag and, if it has none, a start date.
 */
#include "modules/fakturering/controlclasses/KundeOpfoelgningGridController.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "platform/Kalender.h"

TKundeOpfoelgningGridController::TKundeOpfoelgningGridController(
    TQ27Grid *, TKundeOpfoelgningSoegeParamStateCO *Soeg, const std::atomic<bool> &OpfriskBetalt, TfmErrorPanel *Panel)
    : TSideGridController(Soeg, Panel,
        QStringLiteral("Uventet fejl i forbindelse med listKundeOpfoelgning i KundeOpfoelgningGridController"))
    , FOpfriskBetalt(OpfriskBetalt)
{
    // Called here and not in the base's constructor, because Opdater needs this class's
    // KopierSoegning and the FOpfriskBetalt it reads.
    Opdater();
}

void TKundeOpfoelgningGridController::KopierSoegning(
    TKundeOpfoelgningSoegeParamStateCO *Kopi, const TKundeOpfoelgningSoegeParamStateCO *Soeg)
{
    Kopi->SetkontonummerFra(Soeg->kontonummerFra());
    Kopi->SetkontonummerTil(Soeg->kontonummerTil());
    Kopi->SetopfriskBetalt(FOpfriskBetalt.load());
}

TKOVObjectList *TKundeOpfoelgningGridController::LaesSide(TKundeOpfoelgningSoegeParamStateCO *Kopi)
{
    // 0 stands for no date; in 2025 it becomes 2025 * 10000 + 101 = 20250101.
    if (Kopi->periodeFra()->AsInteger() == 0)
        Kopi->periodeFra()->SetAsInteger(Kalender::IDag().year() * 10000 + 101);
    return SystemKlasse()->faktureringFacade()->listKundeOpfoelgning(Kopi);
}
