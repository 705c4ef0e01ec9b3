/*
 * Two server calls in a row settle the question: the master data of the current member's property
 * gives an SE number, and the consent lookup turns that into the system number of a property. Both
 * run through MedGenforsoeg, and the second is made only when the first gave a positive number.
 */
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSENumber.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TSamtykkeController &TSamtykkeController::Instans()
{
    // Allocated once and not deleted, so the instance stays usable while other static objects are
    // destroyed at exit.
    static TSamtykkeController *instans = new TSamtykkeController;
    return *instans;
}

bool TSamtykkeController::HarSamtykke()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        return false;
    const int systemNummer = medlem->systemNummer();

    int seNummer = 0;
    try {
        TStamdataEjendomsoplysningerStateCO *stamdata = MedGenforsoeg([&] {
            return system->stamoplysningerFacade()->hentStamdataEjendomsoplysninger(
                medlem->kredsNummer(), systemNummer, system->opgaveValgTildato());
        });
        if (stamdata) {
            // A missing SE number becomes 0, which ends the method before the consent lookup. The
            // number is read out before the master data is freed.
            seNummer = stamdata->seNrSted0() ? stamdata->seNrSted0()->AsInteger() : 0;
            stamdata->Free();
        }
    } catch (const EKOVSaveException &) {
        // Only EKOVSaveException counts as no consent; other exceptions pass to the caller.
        return false;
    }
    if (seNummer <= 0)
        return false;

    int samtykkeSystemNummer = 0;
    try {
        samtykkeSystemNummer = MedGenforsoeg([&] {
            return system->DataoverforselFacade()->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(
                seNummer, 0, 0, ArkivSamtykke);
        });
    } catch (const EKOVSaveException &) {
        return false;
    }
    // If the member has number 4711 and the lookup names 4712, another property holds the consent
    // and the answer is false.
    return samtykkeSystemNummer == systemNummer;
}
