#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "modules/kasseregistrering/forms/FFindFejlramte.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKoblingDetail.h"
#include "modules/kasseregistrering/forms/FKontoKobOversigt.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FLaas.h"
#include "modules/kasseregistrering/forms/FOphaevAfstem.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/FRegKontoKobling.h"
#include "modules/kasseregistrering/forms/FTjek.h"
#include "modules/kasseregistrering/forms/FTjekOgLaas.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameTjekOgLaas.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/main/forms/FMainForm.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // The cash-book screen, opened by the main window by its class name.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKasseregistrering>());
    RegistrerForm<TfrmKasseregistrering>(90, 90);

    // Periods and opening balances.
    RegistrerForm<TfrmPrimosaldi>(30, 30);
    // "Opret primosaldo..." of the cash-book screen: once created, the grid leaves its read-only state.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniPrimosaldi"), [](TfrmKasseregistrering &Form) {
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        if (!grid->VentPaaGemning() || !HarOpdateringsAdgang(QLatin1Char('E'), false)
            || !TfrmPrimosaldi::Vis(Form.ErrorPanel()))
            return;
        grid->PrimosaldiOprettet();
        Form.ErrorPanel()->RydAlt();
        Form.Opfrisk();
    });
    RegistrerForm<TfrmVisPerioder>(99, 90);
    // Task selection asks for the period of a new task through this dialog when it is there.
    RegistrerForm<TfrmPeriode>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmPeriode>());

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);

    // The account card and its period dialog.
    RegistrerForm<TfrmKontokort>(90, 90);
    RegistrerForm<TfrmPeriodeDialog>(99, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKontokort>());

    // Check and the undoing of a reconciliation, and lock for a narrower group of users.
    RegistrerForm<TfrmTjek>(90, 90);
    RegistrerForm<TfrmLaas>(85, 85);
    RegistrerForm<TfrmOphaevAfstem>(90, 90);
    // The cash book's commands for them leave the cash book: every posting saved and free of errors
    // first; the postings and sums are read again after a confirmed action.
    const struct
    {
        const char *Punkt;
        int Mode;
    } kommandoer[] = {{"mniTjekAfstemningsPerioder", TfmTjekOgLaas::mTjek},
        {"mniLaasAfstemningsPerioder", TfmTjekOgLaas::mLaas}, {"mniOphvafstemning", TfmTjekOgLaas::mOphaev}};
    for (const auto &kommando : kommandoer) {
        const int mode = kommando.Mode;
        TfrmKasseregistrering::RegistrerKommando(
            QString::fromLatin1(kommando.Punkt), [mode](TfrmKasseregistrering &Form) {
                TfmPosteringsGrid *grid = Form.framePosteringsGrid;
                if (!grid->KanForlade())
                    return;
                grid->LukHint(false);
                Form.ErrorPanel()->RydAlt();
                if (TfrmTjekOgLaas::Vis(&Form, mode, Form.ErrorPanel()))
                    Form.Opfrisk();
                grid->grPosteringer->setFocus();
            });
    }

    // The posting search.
    RegistrerForm<TfrmFindPosteringer>(90, 90);
    // Cash-book tools; user type 70 may also calculate the I/S settlement.
    RegistrerForm<TfrmBeregnIS>(31, 31);
    // "Be&regn I/S-mellemregning" of the cash-book screen: the settlement postings are read afterwards.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniBeregnIS"), [](TfrmKasseregistrering &Form) {
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        if (!grid->VentPaaGemning())
            return;
        grid->LukHint(false);
        Form.ErrorPanel()->RydAlt();
        if (TfrmBeregnIS::Vis(&Form))
            Form.Opfrisk();
    });
    RegistrerForm<TfrmFindFejlIS>(30, 30);
    RegistrerForm<TfrmFindFejlAdvarsler>(90, 90);
    RegistrerForm<TfrmFindFaktura>(90, 90);

    // The coupling dialogs of account links, which the links' controller shows.
    RegisterKontokoblingerClasses();
    RegistrerForm<TfrmFRegKontoKobling>(90, 90);
    RegistrerForm<TfrmRegKontoKoblingControl>(90, 90);
    TfrmFRegKontoKobling::Registrer();

    // Account links: the overview of one level's links and the editor of one link.
    RegistrerForm<TfrmKoblingDetail>(90, 90);
    RegistrerForm<TfrmKontoKobOversigt>(90, 90);
    // "K&ontokoblinger oversigt..." of the cash-book screen: the property's links for the current posting's
    // period; the grid's links are read again afterwards.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniKontokoblinger"), [](TfrmKasseregistrering &Form) {
        Form.framePosteringsGrid->LukHint(false);
        VisKontokoblingerForPostering(Form.framePosteringsGrid);
        Form.framePosteringsGrid->KoblingsKontroller()->GenindlaesKoblinger();
    });
}
