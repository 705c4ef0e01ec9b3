/*
 * Connects the statement forms to the rest of the client by filling shared registries at start-up;
 * no window opens here. RegistrerTjeneste ties a service type to a function, so that a caller
 * needs only the service type and not the form behind it. RegistrerForm gives a form its access
 * levels, RegisterClass takes business classes, and RegistrerModulDialog ties a form to a dialog
 * key. Control comes back later, when another module asks for a service and the registered
 * function or lambda runs. Most lambdas just adapt arguments, but a few also own an object or
 * search the widget tree.
 */
#include "modules/opgoerelse/forms/OpgoerelseModule.h"

#include <functional>
#include <memory>
#include <utility>

#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/controlclasses/MemFormelLinieState.h"
#include "modules/opgoerelse/forms/FNotater.h"
#include "modules/opgoerelse/forms/afskrivning/FAfskrivningSummer.h"
#include "modules/opgoerelse/forms/afskrivning/FBevUltimoAfskrivningerDialog.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningSpecifikationsDialog.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"
#include "modules/opgoerelse/forms/analyse/FProdgreneResultat.h"
#include "modules/opgoerelse/forms/analyse/VisProdgreneResultat.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FBilledTilstand.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseFordelingskontroller.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseIndkomstDispSkat.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/moms/FMomsKvittering.h"
#include "modules/opgoerelse/forms/moms/FMomsOpgoerelse.h"
#include "modules/opgoerelse/forms/moms/FOpgorelseMoms.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseParameter.h"
#include "modules/opgoerelse/forms/preview/FOpgorelsePreview.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FStopSletKontering.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeKonti.h"
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/status/FOpgaveOversigt.h"
#include "modules/opgoerelse/forms/status/FOpgoerelseStatusBillede.h"
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/status/FStatusEfterposteringer.h"
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "modules/opgoerelse/forms/supplerende/BbrVurderingSpecifikation.h"
#include "modules/opgoerelse/forms/supplerende/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/FVurderingsoplysninger.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

// Runs straight through the registrations, guarded by a flag local to the function. The lambdas
// handed over capture nothing, so they can be called long after this function has returned. A new
// service or form needs its entry here, inside the guarded part.
void RegisterOpgoerelseModule()
{
    static bool done = false;
    if (done)
        return;
    // Set before the first registration, so a call that arrives while the registrations are still
    // running also returns at once instead of starting them over.
    done = true;

    RegisterOpgoerelseClasses();
    // What main's screens ask of the supplementary information.
    RegistrerTjeneste<TVisSupplerendeOplysninger>([](int Betegnelse, int Venstre, QWidget *Owner) {
        TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(Betegnelse, Venstre, Owner);
    });
    // Gives a plain yes or no for a reference number, so that the caller never handles the object.
    // The answer is true only when an object came back, it is available and its boolean value is
    // true; a null object gives false.
    RegistrerTjeneste<TFastOplysningSand>([](int ReferenceNummer) {
        TSupplerendeOplysningStateCO *oplysning
            = TSupplerendeOplysningHentGemController::HentFastOplysning(ReferenceNummer, nullptr);
        // The lambda owns the fetched object. The guard frees it on leaving the scope, which is
        // after the return expression has been evaluated, so both questions below are put to a
        // live object and no return path leaks it.
        const auto frigiv = qScopeGuard([oplysning] { TKOVForretningsKlasse::Free(oplysning); });
        // The order matters: the null test protects the two calls after it, and the boolean value
        // is read only once the information is known to be available.
        return oplysning && oplysning->isOplTilgaengelig() && oplysning->boolskOplysning();
    });
    RegistrerTjeneste<TVaelgKurs>(TFrmKursoversigt::VaelgPapirMedKurs);
    // What the task selection runs of the statement.
    RegistrerTjeneste<TVisKontrolleroversigt>([](QWidget *Owner, QString &Billede) {
        TfrmKontrolUdfald::VisKontrolleroversigt(Owner, true, QString(), 0, 0, 0, true, Billede, nullptr);
    });
    // Passes the period and the caller's Billede straight through and fixes the fourth argument to
    // true, so callers of this service cannot choose it.
    RegistrerTjeneste<TVisTilstandeOversigt>(
        [](QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, QString &Billede) {
            TfrmOpgoerelseStatusBillede::VisTilstandeOversigt(Owner, Fra, Til, true, Billede);
        });
    RegistrerTjeneste<TAabnBillede>(TBilledController::AabnBillede);
    // Gives the system class a function to call back, not a call made now. In this way it can
    // reach the open picture without knowing the picture controller's type.
    TSystemKlasse::SetEfterGenaabning(&TBilledController::GenaktiverAabentBillede);
    RegistrerTjeneste<TVisOpgaveOversigt>(TfrmOpgaveOversigt::VisOpgaveOversigt);
    // The facade is looked up inside the lambda, at each call, and not at registration. The
    // service therefore uses the facade that the system class gives at that moment, and start-up
    // does not depend on it.
    RegistrerTjeneste<THentBruttoraekkefolge>(
        [] { return SystemKlasse()->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave(); });
    // The written return type hands the parameters out as the base class, so callers need not know
    // the type that ForOpgavevalget creates. The task type is fixed to FAERDIGGOERELSE here.
    RegistrerTjeneste<TNotatParametreForOpgavevalget>([]() -> TKOVForretningsKlasse * {
        return TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    });
    RegistrerTjeneste<TVisSupplerendeOpgoerelseTilvalg>(
        [](const QString &OkTekst) { return VisSupplerendeOpgoerelseTilvalg(OkTekst); });
    RegistrerTjeneste<TVisOverfoerStatusOplysninger>(VisOverfoerStatusOplysninger);
    // Turns a returned error into a callback. The flag is also reversed on the way: the service
    // takes UdenSkat, while the dialog function gets the opposite, so UdenSkat true is passed on
    // as false.
    RegistrerTjeneste<TVisOpfriskEksterneData>([](QWidget *Owner, const TKOVObjectList *Liste, bool UdenSkat,
                                                   const std::function<void(const TKOVError *Fejl)> &VedFejl) {
        // The unique_ptr takes over the returned error and deletes it when the if statement ends.
        // VedFejl is called only when there is an error, must then hold a callable function, and
        // may use the pointer only during the call; a receiver that wants to keep the error has to
        // copy it.
        if (const std::unique_ptr<TKOVError> fejl(VisOpfriskEksterneData(Owner, Liste, !UdenSkat)); fejl)
            VedFejl(fejl.get());
    });
    // The two arguments are the read level and then the write level. Forms that have LaeseAdgang
    // and SkriveAdgang constants pass those instead, so their levels are changed in the form's
    // class and not in this list.
    RegistrerForm<TfrmOverfoerStatusOplysninger>(98, 98);
    RegistrerForm<TfrmOpfriskEksterneData>(90, 31);
    RegistrerForm<TfrmOpgaveOversigt>(TfrmOpgaveOversigt::LaeseAdgang, TfrmOpgaveOversigt::SkriveAdgang);
    RegistrerForm<TfrmSupplerendeOpgoerelseTilvalg>(98, 50);
    RegistrerForm<TfrmForskelsBelob>(98, 30);
    RegisterClass(TBbrVurderingSpecifikationCO::StaticClass());
    RegistrerForm<TfrmVurderingsoplysninger>(98, 30);
    RegistrerForm<TfrmBevUltimoAfskrivningerDialog>(98, 60);
    RegistrerForm<TfrmOpgorelseAfskrivningOpretRetPrimoDialog>(TfrmOpgorelseAfskrivningOpretRetPrimoDialog::LaeseAdgang,
        TfrmOpgorelseAfskrivningOpretRetPrimoDialog::SkriveAdgang);
    RegistrerForm<TfrmOpgoerelseAfskrivningSpecifikation>(
        TfrmOpgoerelseAfskrivningSpecifikation::LaeseAdgang, TfrmOpgoerelseAfskrivningSpecifikation::SkriveAdgang);
    // Unlike the services that only show something, this one returns the dialog's result to the
    // picture that called. The lines, the start message and the start account go through
    // unchanged.
    RegistrerTjeneste<TBilledAfskrivningSpecifikation>(
        [](TfrmOpgorelseBillede *Owner, TKOVObjectList *Linier, const TKOVError *StartBesked, int StartKonto,
            const QString &Undertype) {
            return TfrmOpgoerelseAfskrivningSpecifikation::VisAfskrivningSpecifikation(
                Owner, Linier, StartBesked, StartKonto, Undertype);
        });
    RegisterClass(TVisProdgreneResultat::StaticClass());
    // Read only: any user who reads the statement may look.
    RegistrerForm<TfrmProdgreneResultat>(98, 98);
    // Adds a dialog key to a form that has just been given its access levels. The notes and the
    // VAT statement are registered in the same two steps further down; the key lets other modules
    // open the form through TModulDialoger without including its header.
    TModulDialoger::RegistrerModulDialog<TfrmProdgreneResultat>(TModulDialog::ProdgreneResultat);
    RegistrerForm<TfrmKontrolUdfald>(TfrmKontrolUdfald::LaeseAdgang, TfrmKontrolUdfald::SkriveAdgang);
    RegistrerForm<TfrmStatusEfterPosteringLilleDialog>(98, 60);
    RegistrerForm<TfrmStatusEfterposteringer>(90, 90);
    // This and the next three services all open through functions of TfrmStatusEfterposteringer,
    // so a change to that form can affect four different entries from a picture.
    RegistrerTjeneste<TBilledIndtastPosteringer>(&TfrmStatusEfterposteringer::VisIndtastPosteringer);
    RegistrerTjeneste<TBilledPosteringsforslag>(&TfrmStatusEfterposteringer::VisPosteringsforslag);
    RegistrerTjeneste<TBilledInternOmsaetningForslag>(&TfrmStatusEfterposteringer::VisInternOmsaetningForslag);
    RegistrerTjeneste<TBilledRetPrimoposteringer>(&TfrmStatusEfterposteringer::VisRetPrimoposteringer);
    RegistrerForm<TfrmPrisGrupper>(98, 80);
    RegistrerForm<TfrmKonteringPrisGrupper>(98, 80);
    RegistrerForm<TfrmStopSletKontering>(98, 80);
    RegistrerForm<TfrmSupplerendeOplysninger>(98, 98);
    RegistrerForm<TfrmSORetFastOplysning>(98, 98);
    // The pictures' grids show the lines of the statement-pictures module by their class.
    RegisterOpgoerelsebillederClasses();
    RegistrerForm<TfrmOpgorelseBillede>(98, 60);
    TBilledKatalog::Registrer();
    // The ampersand is part of the caption: in Qt menu and button texts it makes the following
    // letter, here the d, the keyboard mnemonic. Keep it clear of the letters used by neighbouring
    // entries when the text changes.
    TBilledController::RegistrerBillede<TfrmOpgorelseIndkomstDispSkat>(
        QStringLiteral("In&dkomstdisponering og skatteberegning"));
    // The account card opened from a picture drives the picture's line functions.
    RegistrerTjeneste<TKontokortBilledFunktioner>([](QWidget *Kalder) -> TAbstraktOpgoerelsesBilledeFunktioner * {
        // Climbs from the caller itself through its parents and stops at the nearest statement
        // picture; qobject_cast also accepts classes derived from it. For a card whose parent is a
        // dialog owned by a picture, the third widget tested is the match. parentWidget also leads
        // out of a separate window, so the card has to be created with a parent chain that reaches
        // the picture.
        for (QWidget *w = Kalder; w; w = w->parentWidget()) {
            if (auto *billede = qobject_cast<TfrmOpgorelseBillede *>(w))
                return billede->Funktioner();
        }
        // Reached when no picture is among the parents, or when Kalder is null and the loop never
        // starts. The caller must be ready for null, since the account card can be opened from
        // elsewhere too.
        return nullptr;
    });
    // The notes dialog lists and saves the notes module's objects.
    RegisterNotaterClasses();
    RegistrerForm<TfrmNotater>(30, 30);
    TModulDialoger::RegistrerModulDialog<TfrmNotater>(TModulDialog::Notater);
    // The analyses' set-up: standard columns and lines are national, headings and intervals also per property.
    RegistrerForm<TfrmAnalyseFordeling>(98, 12);
    RegistrerForm<TfrmAnalyseSteder>(98, 50);
    RegistrerForm<TfrmAnalyseProdGrene>(98, 50);
    RegistrerForm<TfrmKolonneOverskrift>(98, 50);
    RegistrerForm<TfrmAnalyseLinier>(98, 12);
    // The choice of a definition only reads.
    RegistrerForm<TfrmVaelgKontroldef>(98, 98);
    // The formulas dialog with the classes of its rows, its accounts and the quotes.
    RegistrerMuligeFormlerKlasser();
    RegistrerForm<TfrmVisMuligeFormler>(98, 30);
    RegistrerForm<TfrmVisMuligeKonti>(98, 30);
    RegistrerForm<TFrmKursoversigt>(90, 90);
    RegistrerForm<TfrmStatusSeddel>(399, 399);
    RegistrerForm<TfrmStatusseddelListe>(399, 399);
    RegistrerForm<TfrmTekstSumLinier>(90, 90);
    // Adapts the service's form reference to the owner pointer that the price overview takes, so
    // the cash form becomes the owner of the window.
    RegistrerTjeneste<TKasseKursoversigt>(
        [](TfrmKasseregistrering &Form) { TFrmKursoversigt::VisKursoversigt(&Form, QString()); });
    // The VAT statement, opened from task selection, after the cash book's confirmed VAT run and elsewhere.
    RegisterClass(TMomsOpgoerelseParameter::StaticClass());
    RegistrerForm<TfrmMomsOpgoerelse>(TfrmMomsOpgoerelse::LaeseAdgang, TfrmMomsOpgoerelse::SkriveAdgang);
    RegistrerForm<TfrmMomsKvittering>(TfrmMomsKvittering::LaeseAdgang, TfrmMomsKvittering::SkriveAdgang);
    TModulDialoger::RegistrerModulDialog<TfrmMomsOpgoerelse>(TModulDialog::MomsOpgoerelse);
    // Opens the statement by way of TModulDialoger and not through the form's own class, so it
    // relies on the dialog registration just above; removing that one affects this service as
    // well.
    RegistrerTjeneste<TBilledMomsOpgoerelse>([](QWidget *Owner) { TModulDialoger::VisMomsOpgoerelse(Owner); });

    RegistrerAnalyseBilleder();
    RegistrerFordelingskontroller();
    RegistrerMomsBillede();
    RegistrerPreviewBilleder();

    // The state and depreciation overviews only read: every user who reaches them may look.
    RegistrerForm<TfrmBilledTilstand>(-1, -1);
    RegistrerForm<TfrmOpgoerelseStatusBillede>(-1, -1);
    RegistrerForm<TfrmAfskrivningSummer>(-1, -1);
    RegistrerTjeneste<TBilledTilstand>(&TfrmBilledTilstand::VisBilledTilstand);
    // Hands out VisTilstandeOversigt directly, while TVisTilstandeOversigt above wraps it with a
    // fixed argument. Look at both registrations when its parameters change.
    RegistrerTjeneste<TBilledTilstandeOversigt>(&TfrmOpgoerelseStatusBillede::VisTilstandeOversigt);
    RegistrerTjeneste<TBilledAfskrivningSummer>(&TfrmAfskrivningSummer::VisAfskrivningSummer);

    // From here on the services lead to TBilledController, as TAabnBillede does above. No
    // controller object is handed over with them, so showing pictures, building the menu and
    // moving through the history meet in that one class, and callers have no instance to create or
    // keep alive.
    RegistrerTjeneste<TVisBilledform>(&TBilledController::VisBilledform);
    RegistrerTjeneste<TOpbygOpgoerelsesMenu>(&TBilledController::OpbygOpgoerelsesMenu);
    RegistrerTjeneste<TTilfoejHistorik>(&TBilledController::TilfoejHistorik);
    RegistrerTjeneste<TNulstilHistorik>(&TBilledController::NulstilHistorik);
    RegistrerTjeneste<TRydHistorik>(&TBilledController::RydHistorik);
    RegistrerTjeneste<TKanGaaTilbage>(&TBilledController::KanGaaTilbage);
    RegistrerTjeneste<TKanGaaFrem>(&TBilledController::KanGaaFrem);
    RegistrerTjeneste<TForrigeBillede>(&TBilledController::ForrigeBillede);
    RegistrerTjeneste<TNaesteBillede>(&TBilledController::NaesteBillede);
    RegistrerTjeneste<TVisBilledeForForm>(&TBilledController::VisBilledeForForm);
}
