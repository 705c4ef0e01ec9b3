#include "modules/fakturering/controlclasses/KundeGridController.h"

#include <QMutexLocker>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TKundeGridController::TKundeGridController(TQ27Grid *Grid, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel)
    : TKundeSideController(Panel)
    , FGrid(Grid)
    , FSoeg(Soeg)
    , FKopi(CreateNew<TKundeSoegeParamStateCO>())
{
    Opdater();
}

TKundeGridController::~TKundeGridController()
{
    TKOVForretningsKlasse::Free(FKopi);
}

void TKundeGridController::Opdater()
{
    const QMutexLocker laas(&FLaas);
    if (!FSoeg)
        return;
    FKopi->Assign(FSoeg);
    FKopi->SetkontonummerFra(FSoeg->kontonummerFra());
    FKopi->SetkontonummerTil(FSoeg->kontonummerTil());
    FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
}

qint64 TKundeGridController::KundeNrAf(const TKOVForretningsKlasse *Obj) const
{
    const auto *raekke = dynamic_cast<const TKundeListStateCO *>(Obj);
    return raekke ? raekke->kundeNr() : -1;
}

TKOVObjectList *TKundeGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    TKOVObjectList *liste = nullptr;
    {
        const QMutexLocker laas(&FLaas);
        if (Noegle < -1) {
            FKopi->Setfremad(true);
            liste = new TKOVObjectList;
        } else {
            if (Noegle >= 0) {
                FKopi->Setfremad(Frem);
                FKopi->Setoffset(Graense(Noegle, Frem));
            }
            FKopi->Setantal(Antal);
            liste = LaesSide(
                [this] {
                    return MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->listKunder(FKopi); });
                },
                QStringLiteral("Uventet fejl i forbindelse med listKunde i KundeGridController"));
        }
    }
    if (FOnListeHentet)
        FOnListeHentet(liste);
    return liste;
}
