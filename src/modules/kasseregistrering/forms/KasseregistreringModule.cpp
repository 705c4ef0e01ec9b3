#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include <QScopeGuard>

#include "controls/PelvarWeb.h"
#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/kasseregistrering/forms/BeregnMomsEnergi.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "modules/kasseregistrering/forms/FFindBilag.h"
#include "modules/kasseregistrering/forms/FFindFejlramte.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/kasseregistrering/forms/FPelvarSalgFakturaListe.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/kasseregistrering/forms/afstemning/FAfstem.h"
#include "modules/kasseregistrering/forms/afstemning/FLaas.h"
#include "modules/kasseregistrering/forms/afstemning/FOphaevAfstem.h"
#include "modules/kasseregistrering/forms/afstemning/FTjek.h"
#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/import/FIndlaesData.h"
#include "modules/kasseregistrering/forms/import/FIndlaesKundevare.h"
#include "modules/kasseregistrering/forms/import/FKontoRelation.h"
#include "modules/kasseregistrering/forms/import/FKopierKontorelationer.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();
    // The main window leaves the cash book only with every posting saved and free of errors.
    RegistrerTjeneste<TModulKanForlades>([](TfrmQ27 *Modul) {
        auto *kassebog = qobject_cast<TfrmKasseregistrering *>(Modul);
        return !kassebog || kassebog->framePosteringsGrid->KanForlade();
    });
    // The task selection's account card opens on an empty account.
    RegistrerTjeneste<TVisTomtKontokort>([](QWidget *Owner) {
        TKontoStateCO *konto = CreateNew<TKontoStateCO>();
        const auto frigiv = qScopeGuard([konto] { konto->Free(); });
        TfrmKontokort::VisKontokort(Owner, nullptr, false, konto, nullptr, -1, -1, true);
    });
    RegistrerTjeneste<TVisPeriodeForslag>(
        [](TKOVDate *FraDato, TKOVDate *TilDato, TKOVDate *SidsteFraDato, TKOVDate *SidsteTilDato, QWidget *Owner,
            IOpgavevalg *Opgave, const QString &Caption, bool VisSidsteAar, bool Foreslaa) {
            return VisPeriodeForslag(FraDato, TilDato, SidsteFraDato, SidsteTilDato, Owner,
                static_cast<TOpgavevalgStateCO *>(Opgave), Caption, VisSidsteAar, Foreslaa);
        });

    // The cash-book screen, opened by the main window by its class name.
    RegistrerForm<TfrmKasseregistrering>(90, 90);

    // Periods and opening balances.
    RegistrerForm<TfrmPrimosaldi>(30, 30);
    RegistrerTjeneste<TKassePrimosaldi>(&TfrmPrimosaldi::VisFraKasseregistrering);
    RegistrerForm<TfrmVisPerioder>(99, 90);
    // Task selection asks for the period of a new task through this dialog when it is there.
    RegistrerForm<TfrmPeriode>(-1, -1);

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);

    // The account card and its period dialog.
    RegistrerForm<TfrmKontokort>(90, 90);
    RegistrerForm<TfrmPeriodeDialog>(99, 90);

    // Check and the undoing of a reconciliation, and lock for a narrower group of users, with the cash
    // book's commands for them.
    RegistrerForm<TfrmTjek>(90, 90);
    RegistrerForm<TfrmLaas>(85, 85);
    RegistrerForm<TfrmOphaevAfstem>(90, 90);
    const auto tjekOgLaas = [](int Mode) {
        return [Mode](TfrmKasseregistrering &Form) { TfrmTjekOgLaas::VisFraKasseregistrering(Form, Mode); };
    };
    RegistrerTjeneste<TKasseTjek>(tjekOgLaas(TfmTjekOgLaas::mTjek));
    RegistrerTjeneste<TKasseLaas>(tjekOgLaas(TfmTjekOgLaas::mLaas));
    RegistrerTjeneste<TKasseOphaevAfstemning>(tjekOgLaas(TfmTjekOgLaas::mOphaev));

    // The reconciliation.
    RegistrerForm<TfrmAfstem>(90, 90);
    RegistrerTjeneste<TKasseAfstem>(&TfrmAfstem::VisFraKasseregistrering);

    // The posting search.
    RegistrerForm<TfrmFindPosteringer>(90, 90);
    // Cash-book tools; user type 70 may also calculate the I/S settlement.
    RegistrerForm<TfrmBeregnIS>(31, 31);
    RegistrerTjeneste<TKasseBeregnIS>(&TfrmBeregnIS::VisFraKasseregistrering);
    RegistrerForm<TfrmFindFejlIS>(30, 30);
    RegistrerForm<TfrmFindFejlAdvarsler>(90, 90);
    RegistrerForm<TfrmFindFaktura>(90, 90);

    // The split of the current posting, at the cash book's own levels.
    RegistrerForm<TfrmOpsplitPostering>(90, 90);
    RegistrerTjeneste<TKasseOpsplitPostering>(&TfrmOpsplitPostering::VisFraKasseregistrering);

    // The cash book's searches for flagged postings.
    const auto soegning = [](int Art) {
        return [Art](TfrmKasseregistrering &Form) { TfrmFindFejlramte::VisFraKasseregistrering(Form, Art); };
    };
    RegistrerTjeneste<TKasseFindAdvarsler>(soegning(TFindFejlRamteController::ftAdvarsler));
    RegistrerTjeneste<TKasseFindFejlIS>(soegning(TFindFejlRamteController::ftFejlIS));
    RegistrerTjeneste<TKasseFindFaktura>(soegning(TFindFejlRamteController::ftFaktura));

    // The sister sales product's invoices, for matching a payment posting of the cash book.
    RegistrerForm<TfmPelvarSalgFakturaListe>(90, 90);

    // The voucher search in the archive; the VAT and energy-duty calculation with its difference choice;
    // the sister sales product's web site.
    RegistrerForm<TfrmFindBilag>(90, 90);
    RegistrerTjeneste<TKasseFindBilagIArkiv>(&TfrmFindBilag::VisFraKasseregistrering);
    RegistrerForm<TfrmMomsEnergiBeregn>(-1, -1);
    RegistrerTjeneste<TKasseMoms>([](TfrmKasseregistrering &Form) { BeregnMomsEnergi(Form, false); });
    RegistrerTjeneste<TKasseEnergiafgifter>([](TfrmKasseregistrering &Form) { BeregnMomsEnergi(Form, true); });
    RegistrerTjeneste<TKassePelvar>([](TfrmKasseregistrering &) { VisPelvarWeb(); });

    // The import screens' shared dialogs: the filter list at the bank-data set-up's level; the source-file
    // editor for whoever may open the screen that offers it.
    RegistrerForm<TfrmVisImportFiltre>(98, 98);
    RegistrerForm<TfrmVisKildeFil>(-1, -1);

    // The Control variant of the cash-book screen, opened by the main window as its module window.
    RegistrerForm<TfrmKasseregistreringControl>(90, 90);

    // "&Indlæs kunder/varer" of the main window: the invoicing customers or items of a file.
    RegistrerForm<TfrmIndlaesKundevare>(90, 90);

    // The data import, opened by the main window as its module window; the menu item decides who sees
    // it, so the screen itself admits every user type. Its account relations and their copy.
    RegistrerForm<TfrmIndlaesData>(-1, -1);
    RegistrerForm<TfrmKontoRelation>(90, 90);
    RegistrerForm<TfrmKopierKontorelationer>(90, 90);
}
