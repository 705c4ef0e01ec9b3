// The editing, view and dialog commands of the income-disposition picture: they act on the focused part
// below the lines (supplementary information, remarks of control outcomes, linked accounts, notes) or
// open the dialogs shared with the account pictures; a change on the server calculates the picture again.
// Accepting a note or a control outcome reads the picture's status again.

#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon20.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

// Builds the callbacks behind the menu items. Nothing runs here: each callback looks up focus,
// frame and state when its item is triggered, so it follows whatever part is focused at that
// moment.
void TfrmSkabelon20::OpretMenupunkter()
{
    // An item of the focused supplementary information, run while that has it enabled.
    const auto supplerendeKald = [this](QAction *TfmSupplerendeOplysninger::*Punkt,
                                     void (TfmSupplerendeOplysninger::*Kald)()) {
        // Punkt and Kald are copied because the callback outlives this call. The frame is fetched
        // anew on each run, so a replaced frame is never reached through an old pointer; without a
        // focused frame, or with its item disabled, the command does nothing.
        return [this, Punkt, Kald] {
            if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false); frame && (frame->*Punkt)->isEnabled())
                (frame->*Kald)();
        };
    };
    // Designated initialisers must stand in the order in which the struct declares its fields, so
    // a new entry has to go in its declared place.
    OpretBilledMenupunkter(this,
        {.Slet = supplerendeKald(&TfmSupplerendeOplysninger::mniSlet, &TfmSupplerendeOplysninger::mniSletClick),
            .Fortryd = [this] { Fortryd(); },
            .VisKontokort = [this] { VisKontokort(); },
            .VisOvenliggende = supplerendeKald(
                &TfmSupplerendeOplysninger::mniOvenliggende, &TfmSupplerendeOplysninger::mniOvenliggendeClick),
            .VisInitDato
            = supplerendeKald(&TfmSupplerendeOplysninger::mniAjour, &TfmSupplerendeOplysninger::mniAjourClick),
            .IndtastPosteringer = [this] { IndtastPosteringer(false); },
            .RetPrimo =
                [this] {
                    // User types above 30 are refused: type 30 goes on to the opening balances,
                    // type 31 gets the error with "31" as its parameter and no dialog.
                    const int type = SystemKlasse()->aktuelBrugertype();
                    if (type > 30) {
                        VisFejl(frameErrorPanel, TfrmOpgorelseBillede::FejlBrugertype, {QString::number(type)});
                        return;
                    }
                    IndtastPosteringer(true);
                },
            .Regnemaskine = [] { TQ27Lommeregner::VisLommeregner(); },
            .Beregn = [this] { Beregn(true); },
            .SletAlt = [this] { SletAlt(); },
            .TjekBillede = [this] { KontrolBillede(); },
            .NotaterOversigt =
                [this] {
                    // Notes may have changed while the overview was open. The list is read again
                    // just for a picture whose parts mask has the notes bit: 21 (16 + 4 + 1) has
                    // it, 15 does not. The status is read in both cases.
                    TModulDialoger::VisNotater(this, frameNotater->Parametre(), frameErrorPanel, -1, -1);
                    if (BilledDele() & DelNotater)
                        KaldOgVisFejl(frameErrorPanel,
                            [this] { frameNotater->IndlaesNotater(notater::SoegeKriterier::RELEVANTE); });
                    OpdaterStatus();
                },
            .KontrollerOversigt = [this] { VisKontrollerOversigt(); },
            .AccKontrol =
                [this] {
                    if (frameKontrolUdfald->ValgtUdfald()) {
                        frameKontrolUdfald->AccepterKontrolUdfald();
                        OpdaterStatus();
                    }
                },
            .Kontoplan =
                [] {
                    // The chosen account is not used for anything; the pointer just takes
                    // ownership, so that the object is freed when the callback ends.
                    const std::unique_ptr<TQ27KontoNr> konto(
                        TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false));
                },
            .Produktionsgren = [this] { TBilledFaellesKommandoer::VaelgProduktionsgren(VaerdiMaal(false)); },
            .Sted = [this] { TBilledFaellesKommandoer::VaelgSted(this, VaerdiMaal(true)); },
            .Notater = [this] { return frameNotater; },
            .Kontroller = [this] { return frameKontrolUdfald; },
            .OpdaterStatus = [this] { OpdaterStatus(); },
            .OpdaterKommandoer = [this] { OpdaterKommandoer(); }});
    // F3 and Ctrl+F3 are the control outcomes' keys here; the notes' items have them in their popup only.
    mniBeregn->setShortcut(QKeySequence(Qt::Key_F9));
}

// Both frames and both menus must exist before this runs: the menu pointers are copied here, so a
// menu created later would not be the one that opens.
void TfrmSkabelon20::KoblPopupmenuer()
{
    // The casts give both pairs the same type, which the braced list needs in order to be deduced.
    for (const auto &[grid, menu] : {std::pair{static_cast<TQ27Grid *>(frameNotater->grNotater), pmNotater},
             std::pair{static_cast<TQ27Grid *>(frameKontrolUdfald->grKontrolUdfald), pmKontroller}}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // grid and menu are copied into the lambda, as the pairs they refer to are gone once the
        // loop ends.
        connect(grid, &QWidget::customContextMenuRequested, this,
            [grid = grid, menu = menu](const QPoint &Punkt) { menu->exec(grid->mapToGlobal(Punkt)); });
    }
}

// Opens the overview at the selected control outcome, or with number 0 when none is selected. The
// list and the status are read again however the dialog was left, since outcomes may have changed
// in it.
void TfrmSkabelon20::VisKontrollerOversigt()
{
    const TKontrolUdfaldStateCO *udfald = frameKontrolUdfald->ValgtUdfald();
    QString valgt;
    TfrmKontrolUdfald::VisKontrolleroversigt(
        this, false, BilledKode(), udfald ? udfald->kontrolnr() : 0, 0, 0, true, valgt, nullptr);
    // Stays empty unless the dialog fills in a picture code, in which case that picture is opened
    // before this one's list is refreshed.
    if (!valgt.isEmpty())
        TBilledController::AabnBillede(valgt);
    frameKontrolUdfald->IndlaesKontrolUdfald(BilledKode(), false, TfmKontrolUdfald::lkRelevante);
    OpdaterStatus();
}

// Finds the target by focus, the supplementary grids first. With focus elsewhere, the simulation
// grid included, the target comes back with its default values, so callers must cope with one that
// has no grid.
TBilledFaellesKommandoer::TVaerdiMaal TfrmSkabelon20::VaerdiMaal(bool Sted) const
{
    TBilledFaellesKommandoer::TVaerdiMaal maal;
    // Only the supplementary information takes a value here; the other grids show theirs.
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, frameTilknyttedeSupplerende}) {
        // These two frames can be null, unlike those of the second loop, which are used unchecked.
        if (!frame || !TBilledFaellesKommandoer::HarFokus(frame->grSupplerendeOplysninger))
            continue;
        maal.Grid = frame->grSupplerendeOplysninger;
        maal.Objekt = maal.Grid->GetCurrentObject();
        // The property names differ between the two loops, also in upper and lower case
        // ("produktionsGren" here, "produktionsgren" below), so they can't be shared.
        maal.Egenskab = Sted ? QStringLiteral("sted") : QStringLiteral("produktionsGren");
        int kolonne = -1;
        // Editable takes a current object, a column showing the property and the frame's
        // permission, tested in that order so that MaaRedigere never gets a null object.
        maal.Redigerbar = maal.Objekt && maal.Grid->FindColumnByProperty(maal.Egenskab, false, kolonne) && kolonne >= 0
            && frame->MaaRedigere(maal.Objekt, maal.Egenskab);
        maal.Session = frame->esSupplerendeOplysninger;
        return maal;
    }
    // Redigerbar and Session are left at their defaults for these grids.
    for (TQ27Grid *grid :
        {static_cast<TQ27Grid *>(frameNotater->grNotater), static_cast<TQ27Grid *>(frameKontrolUdfald->grKontrolUdfald),
            static_cast<TQ27Grid *>(frameTilknyttedeKonti->grTilknyttedeKonti)}) {
        if (TBilledFaellesKommandoer::HarFokus(grid)) {
            maal.Grid = grid;
            maal.Objekt = grid->GetCurrentObject();
            maal.Egenskab = Sted ? QStringLiteral("kodeSted") : QStringLiteral("produktionsgren");
            break;
        }
    }
    return maal;
}

TStatusoplysningerStateCO *TfrmSkabelon20::Statusoplysninger() const
{
    return FStatusPanel->Status();
}

void TfrmSkabelon20::OpdaterStatus()
{
    // When the panel reports false, the button keeps its present state.
    if (FStatusPanel->Opdater(BilledKode(), frameErrorPanel))
        OpdaterNaeste();
}

void TfrmSkabelon20::OpdaterNaeste()
{
    // This goes one way: a state in the status panel marks the picture as activated, but a missing
    // state does not take the mark away. The button below reads the flag after this, so it follows
    // in the same call.
    if (!BilledeAktiveret() && FStatusPanel->HarTilstand())
        SetBilledeAktiveret(true);
    pbNaeste->setEnabled(BilledeAktiveret());
}

TfmSupplerendeOplysninger *TfrmSkabelon20::SupplerendeMedFokus(bool MedTilknyttet) const
{
    // With MedTilknyttet false the last two entries are null and are skipped, which leaves
    // frameSupplerende as the sole candidate.
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, MedTilknyttet ? frameTilknyttedeSupplerende : nullptr,
             MedTilknyttet ? frameSimullering : nullptr}) {
        if (frame && TBilledFaellesKommandoer::HarFokus(frame->grSupplerendeOplysninger))
            return frame;
    }
    return nullptr;
}

void TfrmSkabelon20::Fortryd()
{
    // The remark comes first and returns early: FortrydBemaerkning is handed the error panel, and
    // clearing it afterwards would remove anything reported there.
    if (TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->memoBem)) {
        frameKontrolUdfald->FortrydBemaerkning(frameErrorPanel);
        return;
    }
    if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(true))
        frame->mniFortrydClick();
    frameErrorPanel->RydOgSkjul();
}

void TfrmSkabelon20::SletAlt()
{
    // The tests run from left to right, so the user is not asked while there is no answer or a
    // load is still waiting.
    if (!FUd || IndlaesningVenter() || !BekraeftKode(TfrmOpgorelseBillede::SpoergSletAlt, this))
        return;
    // Cleared before the call, so that lines found in the panel afterwards come from this
    // deletion.
    frameErrorPanel->RydOgSkjul();
    std::unique_ptr<TMultiError> meddelelser;
    // Any outcome but Udfoert ends here, without a new calculation and with FEfterMeddelelser
    // untouched.
    if (SletEllerFortrydIndhold(BilledKode(), true, frameErrorPanel, meddelelser) != TIndholdUdfald::Udfoert) {
        if (frameErrorPanel->HarLinier())
            frameErrorPanel->VisPanel();
        return;
    }
    // Handed to the member before Beregn, because the answer is shown after this event, when the
    // local pointer no longer exists.
    FEfterMeddelelser = std::move(meddelelser);
    Beregn(true);
}

void TfrmSkabelon20::IndtastPosteringer(bool Primo)
{
    bool aendret = false;
    // If the opening balance service is absent, the !Primo test below keeps the ordinary postings
    // dialog from opening in its place; aendret stays false and nothing is calculated.
    if (Primo && Tjeneste<TBilledRetPrimoposteringer>())
        aendret
            = Tjeneste<TBilledRetPrimoposteringer>()(this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, BilledKode());
    else if (!Primo && Tjeneste<TBilledIndtastPosteringer>())
        aendret = Tjeneste<TBilledIndtastPosteringer>()(
            this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, nullptr, nullptr, BilledKode());
    if (aendret)
        Beregn(true);
}

void TfrmSkabelon20::VisKontokort()
{
    TKOVForretningsKlasse *objekt = nullptr;
    int nummer = -1;
    bool posteringer = false;
    if (TBilledFaellesKommandoer::HarFokus(frameTilknyttedeKonti->grTilknyttedeKonti)) {
        // The cast gives null both for no current row and for an object of another class.
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(frameTilknyttedeKonti->grTilknyttedeKonti->GetCurrentObject());
        if (linie && linie->kontoGrund() > 0) {
            objekt = linie;
            // Main number and specification are joined into one number: 1234 and 5 give 123405.
            nummer = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
            // Follows the menu item's state as OpdaterKommandoer last set it.
            posteringer = mniIndtastPosteringer->isEnabled();
        }
    } else if (TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->grKontrolUdfald)) {
        TKontrolUdfaldStateCO *udfald = frameKontrolUdfald->ValgtUdfald();
        if (udfald && udfald->kontonrGrund() > 0) {
            objekt = udfald;
            // A negative specification counts as 0: 1234 and -1 give 123400, where a plain sum
            // would give 123399, under another main number.
            nummer = udfald->kontonrGrund() * 100 + qMax(0, udfald->kontonrSpec());
        }
    } else if (TBilledFaellesKommandoer::HarFokus(frameNotater->grNotater)) {
        TNotatStateCO *notat = frameNotater->AktuelNotat();
        if (notat && notat->kontonummer() && notat->kontonummer()->AsInteger() > 0) {
            objekt = notat;
            nummer = notat->kontonummer()->AsInteger();
        }
    }
    // Also called when nothing usable is focused, then with a null object and -1.
    TBilledFaellesKommandoer::VisKontokort(this, objekt, nummer, posteringer);
}

void TfrmSkabelon20::OpdaterKommandoer()
{
    // False while data is being loaded, even if an earlier answer is still held.
    const bool svar = FUd != nullptr && !FIndlaeser;
    mniBeregn->setEnabled(svar);
    mniSletAlt->setEnabled(svar && HarOpdateringsAdgang(u'E', false));
    mniTjekBillede->setEnabled(FUd != nullptr && HarOpdateringsAdgang(u'E', false));
    OpdaterNaeste();
    TfmSupplerendeOplysninger *supplerende = SupplerendeMedFokus(false);
    // Runs before the lines below, so that these have the last word on the items they set.
    AktiverBilledMenupunkter(frameKontrolUdfald, frameNotater, supplerende, HarOpdateringsAdgang(u'E', false));

    const bool bemaerkning = TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->memoBem);
    TfmSupplerendeOplysninger *fortrydbar = SupplerendeMedFokus(true);
    // A focused remark is enough for undo, whereas a supplementary grid must also have a modified
    // row. This lookup includes the linked and simulation grids, which the one for delete leaves
    // out.
    mniFortryd->setEnabled(bemaerkning || (fortrydbar && fortrydbar->grSupplerendeOplysninger->IsRowModified()));
    mniSlet->setEnabled(supplerende && supplerende->mniSlet->isEnabled());
    mniSletBemaerkning->setEnabled(frameKontrolUdfald->ValgtUdfald() != nullptr);
    // Same condition as in IndtastPosteringer, so the item is disabled when no such service is
    // there to open.
    mniIndtastPosteringer->setEnabled(svar && bool(Tjeneste<TBilledIndtastPosteringer>()));
    mniRetPrimo->setEnabled(svar && bool(Tjeneste<TBilledRetPrimoposteringer>()));
}
