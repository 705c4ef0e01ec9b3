#include "modules/udskrifter/forms/OversigtGridController.h"

#include "kovtools/KOVList.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

TKOVObjectList *TOversigtGridController::laesFraServer(int, bool, int)
{
    const TSystemKlasse *system = SystemKlasse();
    const int kreds = system->aktuelKredsnr();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : -1;
    const bool kunBudget = FKunBudget;
    return MedGenforsoeg([&] { return UdskrifterFacade()->listOversigt(kreds, systemNummer, kunBudget); });
}

void TOversigtGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    UdskrifterFacade()->saveOversigt(static_cast<TOversigtStateCO *>(Obj));
}

void TOversigtGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    DimensionsDialog::SletMedServerFejl(
        Obj, [Obj] { UdskrifterFacade()->deleteOversigt(static_cast<TOversigtStateCO *>(Obj)); });
    Obj->DeleteObject(nullptr);
}

TKOVForretningsKlasse *TOversigtGridController::nytObjekt()
{
    return CreateNew<TOversigtStateCO>();
}

int TOversigtGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    return static_cast<TOversigtStateCO *>(Obj)->udskriftID();
}
