// The task selection's control information, status notes, the master-data question, the refresh of
// touched outside data and the vouchers-on-the-way viewer.

#include <cmath>
#include <memory>
#include <tuple>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QScreen>

#include "controls/FormUtil.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FBekraeftRetopgaveStamdata.h"
#include "modules/main/forms/FBilagPaaVejViewer.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/FOpgavevalgIntern.h"
#include "platform/KOVMessages.h"

using namespace opgavevalg;

// ---------------------------------------------------------------------------------------------------
// Control information from the tax authority

bool TfrmOpgavevalg::HentKontroloplysninger()
{
    TSystemKlasse *system = SystemKlasse();
    // Having nothing to ask about is no obstacle: true lets StartOpgoerelse go on to the picture.
    // False is kept for a refused call.
    if (!system || !system->aktueltMedlem() || system->opgaveValgFradato() == 0 || system->opgaveValgTildato() == 0)
        return true;
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    const auto tekst = [&dansk](int Dato) {
        // Dates are whole numbers of the form year, month, day: 20240315 gives 20240315 / 10000 =
        // 2024, 20240315 / 100 % 100 = 3 and 20240315 % 100 = 15.
        return dansk.toString(QDate(Dato / 10000, Dato / 100 % 100, Dato % 100), QStringLiteral("d. MMM yyyy"));
    };
    std::unique_ptr<TKOVError> spoerg(TKOVError::CreateFmt(
        QString(), 1501031, QString(), {tekst(system->opgaveValgFradato()), tekst(system->opgaveValgTildato())}));
    spoerg->SetStyle(TKOVError::QuestionStyle);
    spoerg->SetTitle(QStringLiteral("Bekræft"));
    // An answer other than 6 skips the fetch, but still returns true so that the start continues
    // without it.
    if (system->ShowError(spoerg.get(), nullptr) != 6)
        return true;
    TMultiError *fejlListe = nullptr;
    const auto hentet = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            // The hourglass lives inside the guarded call, so it is gone before a refusal is shown
            // in the panel.
            TTimeglas timeglas;
            MedGenforsoeg([&] {
                if (const auto &hent = Tjeneste<THentKontrolOplysningerFraSkat>())
                    hent(system->aktueltMedlem()->systemNummer(), fejlListe);
                return 0;
            });
        },
        AfvistKald);
    if (!hentet) {
        // The list may have been filled before the call failed. No smart pointer owns it yet, so
        // this path frees it by hand.
        delete fejlListe;
        OpdaterFejlpanel();
        return false;
    }
    const std::unique_ptr<TMultiError> fejl(fejlListe);
    // Errors in the list of a completed call are shown but do not stop the caller, unlike a
    // refused call.
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Splitter = splitFejl});
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Status-note transfer

void TfrmOpgavevalg::TjekStatusseddel()
{
    TSystemKlasse *system = SystemKlasse();
    // While FStatusseddelTjekVenter is set the check is put off entirely; GenoptagStatusseddelTjek
    // sets it.
    if (FStatusseddelTjekVenter || !system || !system->aktueltMedlem())
        return;
    const int opgave = system->opgaveValgValgtOpgave();
    // Only tasks 2 and 6 are checked, and only until the offer has been made once. Clearing
    // FStatusseddelTilbudt opens for a new one.
    if ((opgave != 2 && opgave != 6) || FStatusseddelTilbudt)
        return;
    TMultiError *meddelelser = nullptr;
    bool findes = false;
    const auto spurgt = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            findes = MedGenforsoeg([&] {
                // The lambda may be run again by MedGenforsoeg, so each run first frees the list
                // that the previous one left. Without the reset to null, a run that throws early
                // would leave a dangling pointer for the delete below.
                delete meddelelser;
                meddelelser = nullptr;
                return OpgavevalgFacade().findesStatusSeddel(system->opgaveValgFradato(), meddelelser,
                    system->aktueltMedlem()->systemNummer(), system->opgaveValgTildato());
            });
        },
        AfvistKald);
    if (!spurgt) {
        delete meddelelser;
        OpdaterFejlpanel();
        return;
    }
    // Takes over the list only now that the refused path, which deletes it itself, is behind. It
    // must outlive the dialog call below, which is given an error out of the list.
    const std::unique_ptr<TMultiError> frigiv(meddelelser);
    if (findes && meddelelser && meddelelser->Count() > 0) {
        // Set before the dialog opens, so that a check made while it is open does not offer the
        // note again. With no note found the flag stays false, and a later check asks the server
        // anew.
        FStatusseddelTilbudt = true;
        if (const auto &overfoer = Tjeneste<TVisOverfoerStatusOplysninger>())
            overfoer(this, fmErrorPanel, meddelelser->GetError(0));
    }
}

// Clears the earlier offer and marks the check as waiting. TjekStatusseddel does nothing until the
// waiting flag is cleared again.
void TfrmOpgavevalg::GenoptagStatusseddelTjek()
{
    FStatusseddelTjekVenter = true;
    FStatusseddelTilbudt = false;
}

// ---------------------------------------------------------------------------------------------------
// Master data changed since the task choice was saved

void TfrmOpgavevalg::TjekStamdataAendret()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    auto request = std::make_unique<TStamdataAendretRequest>();
    request->Form = this;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const auto spurgt = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            request->Aendret = MedGenforsoeg([&] {
                // The facade takes its flags in the order Drift, Likv, Moms, Skat, while
                // OvertagStamdata takes Moms, Skat, Drift, Likv. They share one type, so the
                // compiler does not notice a swap.
                return OpgavevalgFacade().erStamdataAendret(
                    request->Drift, request->Likv, request->Moms, request->Skat, systemNummer);
            });
        },
        AfvistKald);
    if (!spurgt) {
        OpdaterFejlpanel();
        return;
    }
    // The request is posted whether or not anything has changed, as StamdataAendretUdfoer handles
    // both outcomes. Ownership leaves this method with release(); on the refused path above the
    // unique_ptr frees the request.
    reqStamdataAendret->PostRequest(request.release());
    mniGem->setEnabled(false);
}

// Runs later than the check that filled Request, so the property and the task choice are tested
// again here. Changed data lead to a question, and unchanged data are only reported to the server.
void TfrmOpgavevalg::StamdataAendretUdfoer(const TStamdataAendretRequest &Request)
{
    TSystemKlasse *system = SystemKlasse();
    IOpgavevalg *valg = Valg();
    if (!system || !valg || !system->aktueltMedlem())
        return;
    if (Request.Aendret) {
        QStringList navne;
        // The question names the areas in use, in this fixed order: with VAT and tax in use the
        // text becomes "moms, skat".
        if (valg->momsIBrug())
            navne.append(QStringLiteral("moms"));
        if (valg->skatIBrug())
            navne.append(QStringLiteral("skat"));
        if (valg->driftIBrug())
            navne.append(QStringLiteral("drift"));
        if (valg->likvIBrug())
            navne.append(QStringLiteral("likviditet"));
        // Cleared before the dialog opens, so that GemFoerStart does not begin another check from
        // here on.
        FTjekStamdata = false;
        if (VisBekraeftRetOpgaveStamdata({navne.join(QStringLiteral(", "))}, FStamdataDialogAaben)) {
            OvertagStamdata(Request.Moms, Request.Skat, Request.Drift, Request.Likv);
            return;
        }
        try {
            // The user declined. An area is reported only if it both changed and is in use:
            // Request.Skat true with skatIBrug() false is sent as false.
            OpgavevalgFacade().stamdataAendretUdfald(Request.Drift && valg->driftIBrug(),
                Request.Likv && valg->likvIBrug(), Request.Moms && valg->momsIBrug(), valg, true,
                Request.Skat && valg->skatIBrug());
        } catch (const EKOVSaveException &e) {
            const TKOVError *fejl = FejlAf(e);
            // Code 1501022 is passed over in silence, and so is an exception that carries no
            // error. Other kinds of exception are not caught here and go on to the caller.
            if (fejl && fejl->Code() != 1501022)
                VisFejl(fmErrorPanel, fejl, {.Ryd = true, .Splitter = splitFejl});
        }
        return;
    }
    try {
        // With nothing changed, the areas in use are reported as they stand, and the fifth
        // argument is false where the declined question sends true.
        OpgavevalgFacade().stamdataAendretUdfald(
            valg->driftIBrug(), valg->likvIBrug(), valg->momsIBrug(), valg, false, valg->skatIBrug());
    } catch (const EKOVSaveException &e) {
        const TKOVError *fejl = FejlAf(e);
        if (fejl && fejl->Code() != 1501022)
            VisFejl(fmErrorPanel, fejl, {.Ryd = true, .Splitter = splitFejl});
    }
}

// Fetches the master data into a fresh task choice, moves them into the open one and saves it. The
// caller must have made sure that Valg() is not null, as it is used here without a test.
void TfrmOpgavevalg::OvertagStamdata(bool Moms, bool Skat, bool Drift, bool Likv)
{
    IOpgavevalg *valg = Valg();
    IOpgavevalg *frisk = OpgavevalgFacade().NytOpgavevalg();
    const auto frigiv = qScopeGuard([frisk] { frisk->Objekt()->Free(); });
    // The fresh object gets just the period and the areas in use, which is what the call below has
    // to go by when it fills in the rest.
    frisk->opgoerelseFradato()->SetAsInteger(valg->opgoerelseFradato()->AsInteger());
    frisk->opgoerelseTildato()->SetAsInteger(valg->opgoerelseTildato()->AsInteger());
    frisk->SetmomsIBrug(valg->momsIBrug());
    frisk->SetskatIBrug(valg->skatIBrug());
    frisk->SetdriftIBrug(valg->driftIBrug());
    frisk->SetlikvIBrug(valg->likvIBrug());
    // If the call is refused before it sets them, the states stay 0, and no area drops out on
    // their account.
    int drift = 0;
    int likv = 0;
    int moms = 0;
    int skat = 0;
    // A refusal is shown, and the master data are taken over as far as they came.
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg(
                [&] { return OpgavevalgFacade().hentStamoplOgOpgaveTilstand(drift, likv, moms, frisk, skat); });
        },
        {.Ryd = true, .Obj = valg->Objekt(), .Splitter = splitFejl, .KastUdenFejl = false});
    // An area whose state is 5 drops out of the task.
    frisk->SetmomsIBrug(frisk->momsIBrug() && moms != 5);
    frisk->SetskatIBrug(frisk->skatIBrug() && skat != 5);
    frisk->SetdriftIBrug(frisk->driftIBrug() && drift != 5);
    frisk->SetlikvIBrug(frisk->likvIBrug() && likv != 5);
    valg->TakeOverStamdata(frisk);
    // Touched requires in use, and the state is tested here directly as well: an area that was
    // touched but has state 5 ends as not touched.
    valg->SetmomsBeroert(valg->momsBeroert() && valg->momsIBrug() && moms != 5);
    valg->SetskatBeroert(valg->skatBeroert() && valg->skatIBrug() && skat != 5);
    valg->SetdriftBeroert(valg->driftBeroert() && valg->driftIBrug() && drift != 5);
    valg->SetlikvBeroert(valg->likvBeroert() && valg->likvIBrug() && likv != 5);
    TMultiError *fejlListe = nullptr;
    const auto rettet = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            // FGemtKopi is the choice as last saved and goes along with the new one. It must
            // therefore keep its old content until this call is done.
            OpgavevalgFacade().retOpgave(FGemtKopi, fejlListe, valg);
            MedGenforsoeg([&] { OpgavevalgFacade().stamdataAendretUdfald(Drift, Likv, Moms, valg, false, Skat); });
            // Last in the block, so that an exception from either call leaves the saved copy as it
            // was.
            FGemtKopi->Objekt()->Assign(valg->Objekt());
        },
        AfvistKald);
    if (!rettet)
        OpdaterFejlpanel();
    // Owns the list on both outcomes, so a refused call needs no delete of its own here.
    const std::unique_ptr<TMultiError> fejl(fejlListe);
    if (fejl && fejl->Count() > 0) {
        Beep();
        VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Splitter = splitFejl});
    }
}

// ---------------------------------------------------------------------------------------------------
// Touched outside data

void TfrmOpgavevalg::reqTjekOpfriskBeroertKOVExecute()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    // The deleter goes with the pointer, so the list is released by FreeAndNilObjectList on every
    // way out. A unique_ptr does not call its deleter for null.
    std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> liste(
        nullptr, [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
    const auto hentet = LaesOgVisFejl(
        fmErrorPanel,
        [&] {
            TTimeglas timeglas;
            liste.reset(OpgavevalgFacade().listOpfriskBerortEksterneData(system->aktueltMedlem()->systemNummer()));
        },
        AfvistKaldMedBip);
    if (!hentet) {
        OpdaterFejlpanel();
        return;
    }
    // Nothing touched means no dialog at all, not an empty one.
    if (!liste || liste->Count() == 0)
        return;
    // The dialog only borrows the list, which is freed when this method returns. Errors come back
    // through the callback and are shown as information, so they do not look like a refused call.
    if (const auto &opfrisk = Tjeneste<TVisOpfriskEksterneData>())
        opfrisk(this, liste.get(), !cbSkatOvfFraTS->isChecked(), [this](const TKOVError *Fejl) {
            Beep();
            VisFejl(fmErrorPanel, Fejl, {.Som = TfmErrorPanel::tyInformation, .Splitter = splitFejl});
        });
}

// ---------------------------------------------------------------------------------------------------
// Vouchers on their way

TfrmBilagPaaVejViewer *TfrmOpgavevalg::VisBilagPaaVej(int CvrNummer)
{
    if (CvrNummer <= 0)
        return nullptr;
    const QString adresse = TfrmBilagPaaVejViewer::Adresse(CvrNummer);
    // The window is used again only if it is also the one registered as the open viewer. If
    // another viewer has taken that place, a new window is made.
    if (FBilagPaaVej && TfrmChromiumViewer::AabenViewer() == FBilagPaaVej) {
        // The message posted below carries no address, so the new one has to be in place before it
        // is handled.
        FBilagPaaVej->SetNyUrl(adresse);
        FBilagPaaVej->SetEjerForm(this);
        PostKOVMessage(FBilagPaaVej, TfrmChromiumViewer::MsgIndlaesUrl);
        return FBilagPaaVej;
    }
    const QRect skaerm = QGuiApplication::primaryScreen()->geometry();
    // Rounded to the nearest integer, halves to even.
    const int venstre = int(std::nearbyint((skaerm.width() - 800) / 2.0));
    const int top = int(std::nearbyint((skaerm.height() - 600) / 2.0));
    // The 600 taken from the screen's height is passed before the 800 taken from its width, while
    // the position is given left before top.
    FBilagPaaVej = new TfrmBilagPaaVejViewer(adresse, 600, 800, venstre, top, this);
    FBilagPaaVej->show();
    // This registration is what the test at the top looks for the next time vouchers are shown.
    TfrmChromiumViewer::SaetAabenViewer(FBilagPaaVej);
    return FBilagPaaVej;
}

// ---------------------------------------------------------------------------------------------------
// Starting the statement

void TfrmOpgavevalg::GemFoerStart()
{
    // The start calls send neither period nor areas, so the choice has to be saved before the
    // server is asked to start.
    GemOpgavevalg(true, true);
    if (FTjekStamdata) {
        TjekStamdataAendret();
        // TjekStamdataAendret only posts its request. Handling events here gives the question
        // about changed master data a chance to come before the statement starts.
        QCoreApplication::processEvents();
    }
}

void TfrmOpgavevalg::OpbygOpgoerelsesMenu()
{
    const auto &opbyg = Tjeneste<TOpbygOpgoerelsesMenu>();
    const auto &hent = Tjeneste<THentBruttoraekkefolge>();
    TSystemKlasse *system = SystemKlasse();
    // When a service or the property is missing, or the user is a fagkonsulent, the menu stays as
    // it was.
    if (!opbyg || !hent || !system || !system->aktueltMedlem() || system->aktuelBrugerErFagkonsulent())
        return;
    const auto bygget = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            const QStringList koder = MedGenforsoeg([&hent] { return hent(); });
            // Reached only when the codes have arrived, so a failed fetch leaves the present menu
            // alone.
            opbyg(koder);
        },
        AfvistKaldMedBip);
    if (!bygget)
        OpdaterFejlpanel();
}

void TfrmOpgavevalg::StartOpgoerelse()
{
    TSystemKlasse *system = SystemKlasse();
    // Tested up front because the service is called without a test at the end, after the server
    // has already started the statement.
    if (!system || !Tjeneste<TVisBilledform>())
        return;
    GemFoerStart();
    const auto start = [&] {
        QString billede;
        const bool accepteret = BekraeftOgSendIgen<TMultiError>(
            [&](TMultiError *&Advarsler, int Accept) {
                TTimeglas timeglas;
                // Called again with a new Accept when the user confirms warnings, so billede holds
                // the picture name from the latest call.
                billede = OpgavevalgFacade().startOpgorelse(false, Advarsler, Accept);
            },
            AdvarselsVaegt);
        // Declining the warnings is a normal end and not a refused call: nothing opens, and no
        // error is shown.
        if (!accepteret)
            return;
        // The permission is asked for first. A no skips the fetch and the picture still opens,
        // whereas a refused fetch ends the start here.
        if (MaaKontroloplysningerHentes() && !HentKontroloplysninger())
            return;
        Tjeneste<TVisBilledform>()(billede, fmErrorPanel);
    };
    if (!KaldOgVisFejl(fmErrorPanel, start, AfvistKaldMedBip))
        OpdaterFejlpanel();
}

bool TfrmOpgavevalg::MaaKontroloplysningerHentes()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return false;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const auto maaHentes = KaldOgVisFejl(
        fmErrorPanel,
        [&] {
            const auto &maa = Tjeneste<TMaaKontrolOplysningerHentes>();
            // Without the service the answer is no, and the server is not asked.
            return maa && MedGenforsoeg([&] { return maa(systemNummer); });
        },
        AfvistKald);
    // The result holds a bool inside an optional, so this tests whether the call was refused, not
    // whether the answer was no. Both end as false for the caller.
    if (!maaHentes)
        OpdaterFejlpanel();
    return maaHentes.value_or(false);
}

// ---------------------------------------------------------------------------------------------------
// The VAT task

std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> TfrmOpgavevalg::HentOpgaveListe()
{
    // A current property is a precondition: StartMomsOpgave tests for it before calling.
    // Exceptions are not caught here but reach its guarded call, which shows them.
    std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> liste(
        nullptr, [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    liste.reset(MedGenforsoeg([&] { return OpgavevalgFacade().listOpgoerelsesopgaver(systemNummer); }));
    // By period, then area; an insertion sort keeps tasks of equal keys in the server's order.
    const auto noegle = [&liste](int I) {
        const auto *o = dynamic_cast<IOpgoerelsesopgave *>(liste->Items(I));
        return std::make_tuple(o->datoFra()->AsInteger(), o->datoTil()->AsInteger(), o->opgoerelsesomraade());
    };
    // Each task moves forward past neighbours with a greater key. Periods starting 20240401,
    // 20240101 and 20240701 need one exchange and end as 20240101, 20240401, 20240701. The strict
    // comparison is what leaves equal keys in place.
    for (int i = 1; i < liste->Count(); ++i)
        for (int j = i; j > 0 && noegle(j) < noegle(j - 1); --j)
            liste->Exchange(j, j - 1);
    return liste;
}

bool TfrmOpgavevalg::SpoergNyOpgave(int Kode)
{
    TSystemKlasse *system = SystemKlasse();
    std::unique_ptr<TKOVError> spoerg(TKOVError::CreateCode(QString(), Kode, QString()));
    spoerg->SetStyle(TKOVError::QuestionStyle);
    spoerg->SetTitle(QStringLiteral("Ny opgave?"));
    // Without a system object the answer counts as no, and nothing is shown.
    return system && system->ShowError(spoerg.get(), nullptr) == KOVMessageBox::IDYES;
}

// Decides between starting the present task, switching to another open one and creating a new one.
// The task list, whether VAT is in use and the user's answers settle which; each path ends in one
// of these actions.
void TfrmOpgavevalg::StartMomsOpgave()
{
    TSystemKlasse *system = SystemKlasse();
    IOpgavevalg *valg = Valg();
    if (!system || !valg || !system->aktueltMedlem())
        return;
    // The null deleter is harmless while the pointer is null. The assignment from HentOpgaveListe
    // brings both the list and its real deleter.
    std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> liste(nullptr, nullptr);
    if (!KaldOgVisFejl(
            fmErrorPanel, [&] { liste = HentOpgaveListe(); }, AfvistKaldMedBip)) {
        OpdaterFejlpanel();
        return;
    }
    const int afstemtTil = system->opgaveValgAfstemtTil();
    const int fra = valg->opgoerelseFradato()->AsInteger();
    const int til = valg->opgoerelseTildato()->AsInteger();
    const auto opgave = [&liste](int I) { return dynamic_cast<IOpgoerelsesopgave *>(liste->Items(I)); };
    const auto erMoms = [](const IOpgoerelsesopgave *O) { return O->opgoerelsesomraade() == QLatin1String("Moms"); };
    const auto laast = [](const IOpgoerelsesopgave *O) { return O->tilstandOpgoerelse() == QLatin1String("L"); };
    // The last open VAT task of the sorted list that passes Betingelse.
    const auto sidsteAabne = [&](const auto &Betingelse) -> IOpgoerelsesopgave * {
        // Searching from the end gives the latest period, as the list is sorted by start and then
        // end date. The pointer returned belongs to liste and is valid only as long as the list.
        for (int i = liste->Count() - 1; i >= 0; --i)
            if (erMoms(opgave(i)) && !laast(opgave(i)) && Betingelse(opgave(i)))
                return opgave(i);
        return nullptr;
    };
    const auto skiftOgStart = [this](IOpgoerelsesopgave *P) {
        SkiftOpgave(P);
        // SkiftOpgave posts a rebuild of the picture; handling events lets it run before the
        // start.
        QCoreApplication::processEvents();
        StartOpgoerelse();
    };
    const auto alleOgStart = [this] {
        rbVisAlle->setChecked(true);
        StartOpgoerelse();
    };
    if (valg->momsIBrug()) {
        bool periodenLaast = false;
        // Only a locked VAT task with exactly the same start and end counts. A locked task that
        // merely overlaps the period does not.
        for (int i = 0; i < liste->Count(); ++i)
            periodenLaast = periodenLaast
                || (erMoms(opgave(i)) && laast(opgave(i)) && opgave(i)->datoFra()->AsInteger() == fra
                    && opgave(i)->datoTil()->AsInteger() == til);
        if (!periodenLaast) {
            // The question comes only when the period ends before the reconciled date: til
            // 20240331 against afstemtTil 20240630 asks, while equal dates start at once. The
            // comparison must stay first, or the question would appear every time.
            if (til < afstemtTil && SpoergNyOpgave(1501240))
                OpretOpgave();
            else
                StartOpgoerelse();
            return;
        }
        // The present period is locked, so the candidates are open VAT tasks that end after it.
        IOpgoerelsesopgave *senere
            = sidsteAabne([til](const IOpgoerelsesopgave *O) { return O->datoTil()->AsInteger() > til; });
        if (!senere) {
            // No open task lies ahead, so the choice is a new task or the locked one with
            // everything shown.
            if (SpoergNyOpgave(1501244))
                OpretOpgave();
            else
                alleOgStart();
            return;
        }
        // A no keeps the locked period and shows everything. A yes switches to the later task,
        // unless that one also ends before the reconciled date and the user prefers a new task.
        if (!SpoergNyOpgave(1501242))
            alleOgStart();
        else if (senere->datoTil()->AsInteger() < afstemtTil && SpoergNyOpgave(1501240))
            OpretOpgave();
        else
            skiftOgStart(senere);
        return;
    }
    // VAT is not in use in the present choice, so its period does not matter and an open VAT task
    // of whatever period will do.
    IOpgoerelsesopgave *aaben = sidsteAabne([](const IOpgoerelsesopgave *) { return true; });
    if (!aaben)
        OpretOpgave();
    else if (aaben->datoTil()->AsInteger() < afstemtTil && SpoergNyOpgave(1501240))
        OpretOpgave();
    else
        skiftOgStart(aaben);
}

// Prepares a new task with VAT in use and leaves the period to the dialog. Nothing is started
// here.
void TfrmOpgavevalg::OpretOpgave()
{
    // Tested before mniNyClick, so that a user without update access keeps the present choice
    // untouched.
    if (!OpdateringsAdgang()) {
        VisFejl(fmErrorPanel, 1501040, {.Ryd = true, .Splitter = splitFejl});
        return;
    }
    mniNyClick();
    // Valg() is fetched after mniNyClick, so the flag lands on the choice that is current then.
    // The check box is set as well, to keep window and data alike.
    if (IOpgavevalg *valg = Valg())
        valg->SetmomsIBrug(true);
    cbMomsIBrug->setChecked(true);
    // Set before the request is posted, so that it is in place when the period dialog runs.
    FStartEfterPeriodeDialog = true;
    reqPeriodeDialog->PostRequest(nullptr);
}

void TfrmOpgavevalg::SkiftOpgave(IOpgoerelsesopgave *Opgave)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    // An old error on the task would otherwise be shown below as if this switch had caused it.
    Opgave->Objekt()->SetError(nullptr);
    try {
        OpgavevalgFacade().skiftOpgoerelsesopgave(Opgave, system->aktueltMedlem()->systemNummer());
        // The period changes only after the server has accepted the switch; if the call throws,
        // the former dates stay.
        system->SetopgaveValgFradato(Opgave->datoFra()->AsInteger());
        system->SetopgaveValgTildato(Opgave->datoTil()->AsInteger());
        if (const auto &nulstil = Tjeneste<TNulstilHistorik>())
            nulstil();
    } catch (...) {
        // The switch is best effort: the window goes on with the choice the server holds.
        if (const TKOVError *fejl = Opgave->Objekt()->Error())
            VisFejl(fmErrorPanel, fejl, {.Ryd = true, .Splitter = splitFejl});
    }
    // Runs after success and failure alike, so the window shows the choice as loaded from the
    // server. The menu, items and heading build on it and come after.
    HentOpgavevalg(true);
    OpbygOpgoerelsesMenu();
    OpdaterMenupunkter();
    OpdaterOverskrift();
    reqOpbygBillede->PostRequest(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The supplementary statement

void TfrmOpgavevalg::StartSupplerendeOpgoerelse()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem() || !Tjeneste<TVisBilledform>())
        return;
    GemFoerStart();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const auto start = [&] {
        bool fastlaast = false;
        TMultiError *advarsler = nullptr;
        // Captures the pointer by reference, so it frees the list that is there at the end, not
        // the null from the start.
        const auto frigivAdvarsler = qScopeGuard([&advarsler] { delete advarsler; });
        TKOVForretningsKlasse *tilvalg = MedGenforsoeg([&] {
            // A repeated run frees the list from the one before and clears the pointer, so the
            // guard above cannot free it twice.
            delete advarsler;
            advarsler = nullptr;
            return OpgavevalgFacade().hentSupplerendeOpgoerelseTilvalg(systemNummer, fastlaast, advarsler);
        });
        // The options object is needed only for this answer, which must be read before Free.
        const bool ny = TKOVCorbaObject::IsNewID(tilvalg);
        tilvalg->Free();
        const auto &vis = Tjeneste<TVisSupplerendeOpgoerelseTilvalg>();
        // Options not yet stored must be accepted in the dialog first, and without the service the
        // start ends here. Stored options go straight to the start.
        if (ny && (!vis || !vis(QStringLiteral("&OK"))))
            return;
        QString billede;
        {
            // The inner block ends the hourglass before the picture opens.
            TTimeglas timeglas;
            billede = OpgavevalgFacade().startSupplerendeOpgorelse();
        }
        Tjeneste<TVisBilledform>()(billede, fmErrorPanel);
    };
    if (!KaldOgVisFejl(fmErrorPanel, start, AfvistKaldMedBip))
        OpdaterFejlpanel();
}
