/*
 * Each setter stores its values and calls Aendret last, so whoever is told reads the new criteria;
 * Initialiser stores and tells nobody.
 */
#include "modules/kontoplan/forms/dimensioner/StederSelectionController.h"

#include "modules/main/SystemKlasse.h"

void TStederSelectionController::Initialiser(const TKOVDate *Dato, int VisGaeldende)
{
    if (Dato)
        FDato.Assign(Dato);
    FVisGaeldende = VisGaeldende;
    const TSystemKlasse *system = SystemKlasse();
    // The member is asked first and so wins over a district; a district number of -1 counts as
    // none.
    if (system->aktueltMedlem())
        FAktueltNiveau = KontoKoblingNiveau::Ejendom;
    else if (system->aktuelKredsnr() != -1)
        FAktueltNiveau = KontoKoblingNiveau::Kreds;
    else
        FAktueltNiveau = KontoKoblingNiveau::Land;
}

void TStederSelectionController::SetAktueltNiveau(int Niveau)
{
    FAktueltNiveau = Niveau;
    KontoKoblingNiveau::Kontroller(Niveau);
    // Both numbers follow from the level and are in place before Aendret.
    FKredsNummer = KontoKoblingNiveau::KredsNummer(Niveau);
    FSystemNummer = KontoKoblingNiveau::SystemNummer(Niveau);
    Aendret();
}

void TStederSelectionController::SetVisGaeldende(int Value)
{
    FVisGaeldende = Value;
    Aendret();
}

QChar TStederSelectionController::GetNiveauTegn() const
{
    return KontoKoblingNiveau::Bogstav(FAktueltNiveau);
}
