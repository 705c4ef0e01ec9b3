#include "modules/fakturering/controlclasses/KundeOpfoelgningGridController.h"

#include <QMutexLocker>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

TKundeOpfoelgningGridController::TKundeOpfoelgningGridController(TQ27Grid *Grid,
    TKundeOpfoelgningSoegeParamStateCO *Soeg, const std::atomic<bool> &OpfriskBetalt, TfmErrorPanel *Panel)
    : TKundeSideController(Panel)
    , FGrid(Grid)
    , FSoeg(Soeg)
    , FKopi(CreateNew<TKundeOpfoelgningSoegeParamStateCO>())
    , FOpfriskBetalt(OpfriskBetalt)
{
    Opdater();
}

TKundeOpfoelgningGridController::~TKundeOpfoelgningGridController()
{
    TKOVForretningsKlasse::Free(FKopi);
}

void TKundeOpfoelgningGridController::Opdater()
{
    const QMutexLocker laas(&FLaas);
    if (!FSoeg)
        return;
    FKopi->Assign(FSoeg);
    FKopi->SetkontonummerFra(FSoeg->kontonummerFra());
    FKopi->SetkontonummerTil(FSoeg->kontonummerTil());
    FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    FKopi->SetopfriskBetalt(FOpfriskBetalt.load());
}

qint64 TKundeOpfoelgningGridController::KundeNrAf(const TKOVForretningsKlasse *Obj) const
{
    const auto *raekke = dynamic_cast<const TKundeOpfoelgningStateCO *>(Obj);
    return raekke ? raekke->kundeNr() : -1;
}

TKOVObjectList *TKundeOpfoelgningGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    TKOVObjectList *liste = nullptr;
    {
        const QMutexLocker laas(&FLaas);
        if (Noegle < -1) {
            FKopi->Setfremad(true);
            liste = new TKOVObjectList;
        } else {
            if (FKopi->periodeFra()->AsInteger() == 0)
                FKopi->periodeFra()->SetAsInteger(Kalender::IDag().year() * 10000 + 101);
            if (Noegle >= 0) {
                FKopi->Setfremad(Frem);
                FKopi->Setoffset(Graense(Noegle, Frem));
            }
            FKopi->Setantal(Antal);
            liste = LaesSide(
                [this] {
                    return MedGenforsoeg(
                        [this] { return SystemKlasse()->faktureringFacade()->listKundeOpfoelgning(FKopi); });
                },
                QStringLiteral("Uventet fejl i forbindelse med listKundeOpfoelgning i KundeOpfoelgningGridController"));
            // Only the first list after the dialog opened brings the paid states up to date.
            FKopi->SetopfriskBetalt(false);
        }
    }
    if (FOnListeHentet)
        FOnListeHentet(liste);
    return liste;
}
