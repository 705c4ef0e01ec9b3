/*
 * Hooks the ordering module into the program: first its client classes, then three services
 * registered by type, and last two forms with their numbers. The two lambdas look up the system
 * object and its facade when the service is called, so registering them needs neither. A static
 * flag keeps the registration to one run.
 */
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"

#include "controls/Q27Form.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterBestillingsmodulModule()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so a call made while they run returns at once.
    done = true;

    RegisterBestillingsmodulClasses();
    // What the task selection runs of the ordering.
    RegistrerTjeneste<TVisAarsOpgoerelseSkat>(TfrmAarsOpgoerelseSkat::VisAarsOpgoerelseSkat);
    RegistrerTjeneste<TMaaKontrolOplysningerHentes>([](int SystemNummer) {
        return SystemKlasse()->bestillingsModulFacade()->maaKontrolOplysningerHentes(SystemNummer);
    });
    RegistrerTjeneste<THentKontrolOplysningerFraSkat>([](int SystemNummer, TMultiError *&Fejl) {
        SystemKlasse()->bestillingsModulFacade()->hentKontrolOplysningerFraSkat(SystemNummer, Fejl);
    });
    RegistrerForm<TfrmAarsOpgoerelseSkat>(98, 98);
    RegistrerForm<TfrmBestilKoersel>(12, 12);
}
