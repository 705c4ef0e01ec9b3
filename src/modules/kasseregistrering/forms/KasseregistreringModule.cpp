#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include <memory>

#include "controls/PelvarWeb.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FBankdataTilEjendom.h"
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"
#include "modules/bankdata/forms/FKonterBankdata.h"
#include "modules/bankdata/forms/FOpsaetningBankdata.h"
#include "modules/bankdata/forms/FTilknytSammenhaeng.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/controlclasses/AfstemController.h"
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
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include <QScopeGuard>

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

    // The reconciliation.
    RegistrerForm<TfrmAfstem>(90, 90);
    // "&Afstem..." of the cash-book screen: only with every posting saved and free of errors, and no
    // posting of the period up to the end of the current month in error; the postings and sums are
    // read again once something was reconciled or the dialog found nothing to do.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniAfstem"), [](TfrmKasseregistrering &Form) {
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        const auto aktuelPosteringAendret = qScopeGuard([grid] {
            if (const auto &aendret = grid->pocMain->OnKOVChange())
                aendret(grid->pocMain);
        });
        if (!grid->KanForlade())
            return;
        TfmErrorPanel *panel = Form.ErrorPanel();
        TAfstemController kontroller(SystemKlasse()->aktueltMedlemSystemNummer(), panel, &Form);
        TKOVDate fra;
        TKOVDate til;
        kontroller.ForeslaaPeriode(kontroller.sysNummer, fra, til);
        til.SetAsInteger(Form.IDag()->AsInteger() / 100 * 100 + Form.IDag()->DaysInMonth());
        if (grid->HarFejlramte(true, false, &fra, &til)) {
            const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateFmt(
                QString(), TAfstemController::Fejlramte, QString(), {fra.AsPresentation(), til.AsPresentation()}));
            panel->SaetFasteFejl(advarsel.get(), TfmErrorPanel::tyAdvarsel, true);
            return;
        }
        grid->LukHint(false);
        panel->RydAlt();
        const std::unique_ptr<TfrmAfstem> dialog(TfrmQ27Dialog::Create<TfrmAfstem>(&Form));
        if (!dialog->Kontroller()->Lukkes)
            dialog->exec();
        TKOVObjectList *fejlramte = dialog->FindKontroller()->Fundne();
        if (dialog->FindFejlramteValgt() && fejlramte->Count() > 0)
            grid->VisEksternListe(QStringLiteral("V i s   a d v a r s l e r "), fejlramte);
        else if (dialog->Afstemt() || dialog->Kontroller()->Lukkes)
            Form.Opfrisk();
        grid->grPosteringer->setFocus();
        panel->RydFejl();
    });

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

    // The split of the current posting, at the cash book's own levels. A checked or reconciled posting is
    // split only once the user confirms it; the posting's own change is saved first, so the split works
    // on the posting as stored, and the postings are read again after a stored split.
    RegistrerForm<TfrmOpsplitPostering>(90, 90);
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniOpsplitpostering"), [](TfrmKasseregistrering &Form) {
        TEksternposteringStateCO *postering = Form.AktuelPostering();
        if (!postering)
            return;
        const QChar tilstand = postering->kodeGodkendO();
        const int spoergsmaal = tilstand == u'T' ? 1610113 : tilstand == u'A' ? 1610112 : 0;
        if (spoergsmaal != 0) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), spoergsmaal, QString()));
            fejl->SetStyle(292);
            fejl->SetTitle(QStringLiteral("Bekræft"));
            if (SystemKlasse()->ShowError(fejl.get(), nullptr) != 6)
                return;
        }
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        if (!grid->grPosteringer->UpdateCurrentRow() || !grid->VentPaaGemning())
            return;
        if (TfrmOpsplitPostering::Vis(&Form, grid, postering)) {
            const TTimeglas timeglas;
            Form.Opfrisk();
        }
    });

    // The coupling dialogs of account links, which the links' controller shows.
    RegisterKontokoblingerClasses();
    RegistrerForm<TfrmFRegKontoKobling>(90, 90);
    RegistrerForm<TfrmRegKontoKoblingControl>(90, 90);
    TfrmFRegKontoKobling::Registrer();

    // The cash book's searches for flagged postings leave the cash book: what they find is shown in the
    // grid's list view, invoice postings as a search result; without any, the dialog's message with its
    // period is kept as a warning.
    const struct
    {
        const char *Punkt;
        int Art;
    } soegninger[] = {{"mniFindAdvarsler", TFindFejlRamteController::ftAdvarsler},
        {"mniFindFejlIS", TFindFejlRamteController::ftFejlIS}, {"mniFindfaktura", TFindFejlRamteController::ftFaktura}};
    for (const auto &soegning : soegninger) {
        const int art = soegning.Art;
        TfrmKasseregistrering::RegistrerKommando(
            QString::fromLatin1(soegning.Punkt), [art](TfrmKasseregistrering &Form) {
                TfmPosteringsGrid *grid = Form.framePosteringsGrid;
                const bool faktura = art == TFindFejlRamteController::ftFaktura;
                grid->LukHint(false);
                if (!grid->KanForlade())
                    return;
                Form.ErrorPanel()->RydAlt();
                const std::unique_ptr<TfrmFindFejlramte> dialog(TfrmFindFejlramte::Opret(&Form, art));
                dialog->foreslaaPeriode();
                if (dialog->exec() == Q27ModalResult::mrOk) {
                    TKOVObjectList *fundne = dialog->Kontroller()->Fundne();
                    if (fundne->Count() > 0) {
                        grid->VisEksternListe(faktura ? QStringLiteral("V i s   f a k t u r a ")
                                                      : QStringLiteral("V i s   a d v a r s l e r "),
                            fundne);
                        if (faktura)
                            grid->SaetVisning(1);
                    } else {
                        QString fra;
                        QString til;
                        TUtil::DatoTilTekst(dialog->edFradato->GetDate(), fra);
                        TUtil::DatoTilTekst(dialog->edTildato->GetDate(), til);
                        const std::unique_ptr<TKOVError> ingen(
                            TKOVError::CreateFmt(QString(), dialog->IngenFundetKode(), QString(), {fra, til}));
                        Form.ErrorPanel()->SaetFasteFejl(ingen.get(), TfmErrorPanel::tyAdvarsel, true);
                    }
                }
                grid->grPosteringer->setFocus();
            });
    }

    // The sister sales product's invoices, for matching a payment posting of the cash book.
    RegistrerForm<TfmPelvarSalgFakturaListe>(90, 90);

    // The voucher search in the archive, for the current posting once every posting is saved; the
    // VAT and energy-duty calculation with its difference choice; the sister sales product's web site.
    RegistrerForm<TfrmFindBilag>(90, 90);
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniFindBilagIArkiv"), [](TfrmKasseregistrering &Form) {
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        if (!grid->VentPaaGemning() || !HarOpdateringsAdgang(QLatin1Char('E'), false))
            return;
        if (TEksternposteringStateCO *postering = Form.AktuelPostering())
            TfrmFindBilag::VisFindBilag(&Form, postering);
        grid->grPosteringer->setFocus();
    });
    RegistrerForm<TfrmMomsEnergiBeregn>(-1, -1);
    TfrmKasseregistrering::RegistrerKommando(
        QStringLiteral("mniMoms"), [](TfrmKasseregistrering &Form) { BeregnMomsEnergi(Form, false); });
    TfrmKasseregistrering::RegistrerKommando(
        QStringLiteral("mniEnergiafgifter"), [](TfrmKasseregistrering &Form) { BeregnMomsEnergi(Form, true); });
    TfrmKasseregistrering::RegistrerKommando(
        QStringLiteral("mniPelvar"), [](TfrmKasseregistrering &) { VisPelvarWeb(); });

    // Account links: the overview of one level's links and the editor of one link (their grids find the
    // links' classes by name, registered above).
    RegistrerForm<TfrmKoblingDetail>(90, 90);
    RegistrerForm<TfrmKontoKobOversigt>(90, 90);
    // "K&ontokoblinger oversigt..." of the cash-book screen: the property's links for the current posting's
    // period; the grid's links are read again afterwards.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniKontokoblinger"), [](TfrmKasseregistrering &Form) {
        Form.framePosteringsGrid->LukHint(false);
        VisKontokoblingerForPostering(Form.framePosteringsGrid);
    });

    // The bank-data set-up: the links of a property; the dialogs of their text rules and of the target
    // property of a copy of rules open for whoever reaches them. Their grids find the classes by name.
    RegisterBankdataClasses();
    RegistrerForm<TfrmVaelgOpsaetningBankdata>(98, 98);
    RegistrerForm<TfrmBankdataTekstTilKonto>(-1, -1);
    RegistrerForm<TfrmBankdataTilEjendom>(-1, -1);

    // The import screens' shared dialogs: the filter list and the link of a bank file at the bank-data
    // set-up's level; the source-file editor for whoever may open the screen that offers it.
    RegistrerForm<TfrmVisImportFiltre>(98, 98);
    RegistrerForm<TfrmTilknytSammenhaeng>(98, 98);
    RegistrerForm<TfrmVisKildeFil>(-1, -1);

    // Bank data: the posting dialog that the posting grid's "Konter bankdata (&W)" opens, and its choice
    // among several account proposals of a bank line.
    RegistrerForm<TfrmKonterBankdata>(98, 98);
    RegistrerForm<TfrmBankdataVaelgKontoforslag>(-1, -1);

    // The Control variant of the cash-book screen, opened by the main window as its module window.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKasseregistreringControl>());
    RegistrerForm<TfrmKasseregistreringControl>(90, 90);

    // The import filter editor, opened by the main window on bank data, data import or customers and items.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmOpsaetningBankdata>());
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmOpsaetningIndlaesData>());
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmOpsaetningFaktura>());
    RegistrerForm<TfrmOpsaetningBankdata>(98, 98);
    RegistrerForm<TfrmOpsaetningIndlaesData>(98, 98);
    RegistrerForm<TfrmOpsaetningFaktura>(98, 98);

    // "&Indlæs kunder/varer" of the main window: the invoicing customers or items of a file.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmIndlaesKundevare>());
    RegistrerForm<TfrmIndlaesKundevare>(90, 90);

    // The data import, opened by the main window as its module window; the menu item decides who sees
    // it, so the screen itself admits every user type. Its account relations and their copy.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmIndlaesData>());
    RegistrerForm<TfrmIndlaesData>(-1, -1);
    RegistrerForm<TfrmKontoRelation>(90, 90);
    RegistrerForm<TfrmKopierKontorelationer>(90, 90);
}
