/*
 * Keeps the shown level and the numbers derived from it in step, and reports a change only when
 * all of them are set.
 */
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"

#include <QString>

#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

QChar TSelectionController::GetNiveauTegn() const
{
    return KontoKoblingNiveau::Bogstav(FAktueltNiveau);
}

void TSelectionController::SetAktueltNiveau(int Niveau)
{
    FAktueltNiveau = Niveau;
    KontoKoblingNiveau::Kontroller(Niveau);
    FKredsNummer = KontoKoblingNiveau::KredsNummer(Niveau);
    FSystemNummer = KontoKoblingNiveau::SystemNummer(Niveau);
    // Runs last, so the callback reads numbers that belong to the new level.
    Aendret();
}

void TSelectionController::VaelgNiveau(int Niveau)
{
    // Only 3 is resolved here; with no member and district number 12 it becomes Kreds.
    if (Niveau == 3) {
        const TSystemKlasse *system = SystemKlasse();
        if (system->aktueltMedlem())
            Niveau = KontoKoblingNiveau::Ejendom;
        else if (system->aktuelKredsnr() != -1)
            Niveau = KontoKoblingNiveau::Kreds;
        else
            Niveau = KontoKoblingNiveau::Land;
    }
    SetAktueltNiveau(Niveau);
}

void TSelectionController::SetListType(int Type)
{
    FListType = Type;
    Aendret();
}
