/*
 * Connects the invoicing module to the rest of the program at start-up. RegisterFaktureringModule
 * first registers the business classes, then ties functions to service types so that other modules
 * can call them through the type, and last registers the forms. Two of the entries are lambdas
 * that do their work when called: one fetches a logo through the facade, the other opens the print
 * layout designer in the main window.
 */
#include "modules/fakturering/forms/FaktureringModule.h"

#include <QByteArray>

#include "controls/Q27Form.h"
#include "kovtools/KOVClass.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FKonterKontantSalg.h"
#include "modules/fakturering/forms/FRetKonto.h"
#include "modules/fakturering/forms/FStamdataFakturering.h"
#include "modules/fakturering/forms/FStartNyNummerering.h"
#include "modules/fakturering/forms/FStdCheckboxDialog.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FVisIgangArbejde.h"
#include "modules/fakturering/forms/FVisOrdrer.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/fakturering/forms/udskrift/FFaktureringUdskriv.h"
#include "modules/fakturering/forms/udskrift/FGemSkabelon.h"
#include "modules/fakturering/forms/udskrift/FIndlaesLogo.h"
#include "modules/fakturering/forms/udskrift/FNySkabelon.h"
#include "modules/fakturering/forms/udskrift/FOpsaetningUdskrifter.h"
#include "modules/fakturering/forms/udskrift/FVaelgUdskrift.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterFaktureringModule()
{
    // A plain flag without a lock, so the calls belong on one thread. It is set before the
    // registrations, so a call made while they run returns at once as well.
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterFaktureringClasses();
    // The type in the angle brackets is what a caller asks for; the function beside it is what
    // then runs. A service whose signature changes must change in both places.
    RegistrerTjeneste<TVisIndlaesLogo>(VisIndlaesLogo);
    RegistrerTjeneste<TSendFakturaPdf>(&TFaktureringUdskriv::SendFakturaPdf);
    RegistrerTjeneste<TVaelgLogo>(VaelgLogo);
    RegistrerTjeneste<TIndlaesLogoBillede>(IndlaesLogoBillede);
    // Answers with the bytes of the first logo that matches the three numbers. A missing list, an
    // empty list or a first object of another class gives an empty array, so the caller tests for
    // emptiness and not for an error.
    RegistrerTjeneste<THentFoersteLogo>([](int KredsNummer, int SystemNummer, int Nummer) {
        const TEjetObjektListe logoer(
            SystemKlasse()->faktureringFacade()->hentLogoer(KredsNummer, SystemNummer, Nummer));
        // Count is tested before Items(0), so an empty list is never indexed.
        const auto *foerste
            = logoer && logoer->Count() > 0 ? dynamic_cast<const TLogoStateCO *>(logoer->Items(0)) : nullptr;
        // Returned by value, because logoer is local and goes when the lambda ends; a pointer into
        // the list would not outlive it.
        return foerste ? foerste->logo() : QByteArray();
    });
    // The designer opens as a module of the main window, as the main window's menu opens it.
    TOpsaetningUdskrifterController::SetVisOpsaetning([] {
        // FormClass and the main window are looked up when the designer is asked for, not now, so
        // the callback can be set before the form is registered below. Without a main window the
        // request does nothing.
        if (TfrmMainForm *hoved = Hovedvindue())
            hoved->AabnModul(FormClass<TfrmOpsaetningUdskrifter>(), false, false);
    });
    RegistrerTjeneste<TVaelgFakturaer>(&TfmFakturaListe::Vaelg);
    RegisterClass(TLeveringsAdresse::StaticClass());
    RegistrerForm<TfrmIndlaesLogo>(98, 98);
    RegistrerForm<TfrmAabnSkabelon>(90, 90);
    RegistrerForm<TfrmNySkabelon>(90, 90);
    RegistrerForm<TfrmGemSkabelon>(90, 90);
    RegistrerForm<TfrmOpsaetningUdskrifter>(90, 90);
    RegistrerForm<TfrmLeveringsAdresse>(90, 90);
    RegistrerForm<TfrmVisOrdrer>(90, 90);
    RegistrerForm<TfrmVareListe>(90, 90);
    RegistrerForm<TfrmRetKonto>(-1, -1);
    RegistrerForm<TfrmStartNyNummerering>(-1, -1);
    RegistrerForm<TfrmStdCheckboxDialog>(-1, -1);
    RegistrerForm<TfrmVaelgTillaegVare>(90, 90);
    RegistrerForm<TfrmBetalingsBetingelser>(90, 90);
    RegistrerForm<TfrmIndbetalMaade>(90, 90);
    RegistrerForm<TfrmKundeListe>(90, 90);
    RegistrerForm<TfrmKundeOpret>(90, 90);
    RegistrerForm<TfrmFakturering>(90, 90);
    RegistrerForm<TfrmKundeOpfoelgning>(98, 98);
    RegistrerForm<TfrmVaelgUdskrift>(-1, -1);
    RegistrerForm<TfrmStamdataFakturering>(98, 98);
    RegistrerForm<TfmFakturaListe>(90, 90);
    RegistrerForm<TfrmKonterKontaltSalg>(-1, -1);
    RegistrerForm<TfrmVisIgangArbejde>(90, 90);
}
