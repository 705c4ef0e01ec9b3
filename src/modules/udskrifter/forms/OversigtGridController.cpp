/*
 * Makes the server calls behind the overview grid: reading, saving and deleting its rows through
 * the printouts facade. Which rows are read depends on the system object's current district and
 * property and on FKunBudget, not on the arguments.
 */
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
    // District, property and filter are read once up front, so a repeated call asks for the same
    // rows.
    const bool kunBudget = FKunBudget;
    return MedGenforsoeg([&] { return UdskrifterFacade()->listOversigt(kreds, systemNummer, kunBudget); });
}

void TOversigtGridController::Gem(TOversigtStateCO *Linie)
{
    UdskrifterFacade()->saveOversigt(Linie);
}

void TOversigtGridController::Slet(TOversigtStateCO *Linie)
{
    // The server goes first: if it refuses, the exception skips DeleteObject and the row stays as
    // it was.
    DimensionsDialog::SletMedServerFejl(Linie, [Linie] { UdskrifterFacade()->deleteOversigt(Linie); });
    Linie->DeleteObject(nullptr);
}

int TOversigtGridController::Noegle(const TOversigtStateCO *Linie)
{
    return Linie->udskriftID();
}
