// The editing, view and dialog commands of the income-disposition picture: they act on the focused part
// below the lines (supplementary information, remarks of control outcomes, linked accounts, notes) or
// open the dialogs shared with the account pictures; a change on the server calculates the picture again.

#include "modules/opgoerelse/forms/FOpgorelseSkabelon20.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/BilledController.h"
#include "modules/opgoerelse/forms/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/frameSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/frameTilknyttedeKonti.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

namespace {

// True when the focus is on the widget itself or on anything inside it; a null widget or no focus
// at all gives false.
bool Skabelon20HarFokus(const QWidget *Widget)
{
    const QWidget *fokus = QApplication::focusWidget();
    return Widget && fokus && (fokus == Widget || Widget->isAncestorOf(fokus));
}

// A grid's cell editor sits beside the grid, not inside it.
bool Skabelon20HarFokus(TQ27Grid *Grid)
{
    // The cast picks the overload for plain widgets; without it the call would come back to this
    // function and never end. The editor is tested by the same overload, which accepts null.
    return Grid && (Skabelon20HarFokus(static_cast<const QWidget *>(Grid)) || Skabelon20HarFokus(Grid->Editor()));
}

// Sets both dates to the limits of the task period chosen in the system class, which must exist.
void Skabelon20Periode(TKOVDate &Fra, TKOVDate &Til)
{
    const TSystemKlasse *system = SystemKlasse();
    Fra.SetAsInteger(system->opgaveValgFradato());
    Til.SetAsInteger(system->opgaveValgTildato());
}

} // namespace

// Makes the menu items first and connects them afterwards, since connecting needs the actions that
// the helper stores in the members. The three menus must exist before the call. Most commands act
// on whichever frame has the focus when they are triggered, not on a frame fixed here.
void TfrmSkabelon20::OpretRedigerOgVis()
{
    // Punkt is a reference to the member's pointer, so the new action ends up in the member that
    // OpdaterKommandoer later enables and disables.
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const char *Tekst,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = TilfoejMenupunkt(this, Menu, Navn, QString::fromUtf8(Tekst), Genvej);
        // The action belongs to the form as well as to the menu, so its shortcut does not depend
        // on the menu alone.
        addAction(Punkt);
    };
    punkt(mniRediger, mniSlet, "mniSlet", "&Slet", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    punkt(mniRediger, mniSletBemaerkning, "mniSletBemaerkning", "&Slet bemærkning");
    punkt(mniRediger, mniFortryd, "mniFortryd", "&Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z));
    punkt(mniVis, mniVisKontokort, "mniVisKontokort", "Vis &kontokort...", QKeySequence(Qt::Key_F12));
    punkt(mniVis, mniVisOvenliggende, "mniVisOvenliggende", "Vis &ovenliggende", QKeySequence(Qt::CTRL | Qt::Key_O));
    punkt(mniVis, mniVisInitDato, "mniVisInitDato", "Vis i&nit/dato");
    punkt(mniFunktioner, mniIndtastPosteringer, "mniIndtastPosteringer", "&Indtast posteringer...",
        QKeySequence(Qt::CTRL | Qt::Key_I));
    punkt(mniFunktioner, mniRetPrimo, "mniRetPrimo", "Ret Prim&o...");
    punkt(
        mniFunktioner, mniRegnemaskine, "mniRegnemaskine", "Re&gnemaskine...", QKeySequence(Qt::CTRL | Qt::Key_Return));

    // The focus and the frame's own item are tested again here, because the state set by the
    // latest OpdaterKommandoer may be older than the current focus. The same holds for the two
    // view commands below.
    connect(mniSlet, &QAction::triggered, this, [this] {
        if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false); frame && frame->mniSlet->isEnabled())
            frame->mniSletClick();
    });
    connect(mniSletBemaerkning, &QAction::triggered, this, [this] { frameKontrolUdfald->SletBemaerkning(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniVisKontokort, &QAction::triggered, this, [this] { VisKontokort(); });
    connect(mniVisOvenliggende, &QAction::triggered, this, [this] {
        if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false); frame && frame->mniOvenliggende->isEnabled())
            frame->mniOvenliggendeClick();
    });
    connect(mniVisInitDato, &QAction::triggered, this, [this] {
        if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false); frame && frame->mniAjour->isEnabled())
            frame->mniAjourClick();
    });
    connect(mniIndtastPosteringer, &QAction::triggered, this, [this] { IndtastPosteringer(false); });
    connect(mniRetPrimo, &QAction::triggered, this, [this] {
        const int type = SystemKlasse()->aktuelBrugertype();
        // User type 30 still gets the dialog; type 31 gets the error, with "31" as its argument,
        // and no dialog is opened.
        if (type > 30) {
            VisFejl(frameErrorPanel, TfrmOpgorelseBillede::FejlBrugertype, {QString::number(type)});
            return;
        }
        IndtastPosteringer(true);
    });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });
}

void TfrmSkabelon20::OpretTilstandsKommandoer()
{
    // The dialogs are reached through registered functions, so this form does not depend on their
    // classes. Where none is registered the command does nothing.
    connect(mniTilstandeOversigt, &QAction::triggered, this, [this] {
        const auto &vis = TOpgoerelseBilledDialoger::Registreringer().TilstandeOversigt;
        if (!vis)
            return;
        TKOVDate fra;
        TKOVDate til;
        Skabelon20Periode(fra, til);
        // Filled in by the dialog when the user picks a picture to go to; left empty, no picture
        // is opened.
        QString kode;
        vis(this, fra, til, true, kode);
        if (!kode.isEmpty())
            TBilledController::AabnBillede(kode);
    });
    connect(mniBilledtilstand, &QAction::triggered, this, [this] {
        const auto &vis = TOpgoerelseBilledDialoger::Registreringer().BilledTilstand;
        if (!vis)
            return;
        TKOVDate fra;
        TKOVDate til;
        Skabelon20Periode(fra, til);
        vis(this, fra, til, BilledKode(), windowTitle(), nullptr);
    });
}

// Finds the frame whose supplementary grid, or that grid's cell editor, has the focus.
// MedTilknyttet widens the search from the picture's own frame to those of the linked accounts and
// the simulation. Delete and the view commands pass false, undo passes true. Null means that none
// of the frames searched has the focus.
TfmSupplerendeOplysninger *TfrmSkabelon20::SupplerendeMedFokus(bool MedTilknyttet) const
{
    // Frames left out of the search enter the list as null and are skipped by the test in the
    // loop.
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, MedTilknyttet ? frameTilknyttedeSupplerende : nullptr,
             MedTilknyttet ? frameSimullering : nullptr}) {
        if (frame && Skabelon20HarFokus(frame->grSupplerendeOplysninger))
            return frame;
    }
    return nullptr;
}

// Undoes in the part that has the focus: the remark's text first, otherwise the supplementary
// line.
void TfrmSkabelon20::Fortryd()
{
    if (Skabelon20HarFokus(frameKontrolUdfald->memoBem)) {
        // The remark's undo is given the panel itself, so the method ends here instead of clearing
        // the panel afterwards.
        frameKontrolUdfald->FortrydBemaerkning(frameErrorPanel);
        return;
    }
    if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(true))
        frame->mniFortrydClick();
    // Reached even when no supplementary grid has the focus; the command then only clears and
    // hides the panel.
    frameErrorPanel->RydOgSkjul();
}

void TfrmSkabelon20::SletAlt()
{
    // The question comes last, so the user is not asked while there is no answer to delete from or
    // a load is pending.
    if (!FUd || IndlaesningVenter() || !BekraeftKode(TfrmOpgorelseBillede::SpoergSletAlt, this))
        return;
    frameErrorPanel->RydOgSkjul();
    std::unique_ptr<TMultiError> meddelelser;
    // On any outcome but Udfoert the picture is not calculated again, and the panel is shown only
    // if lines were put in it.
    if (SletEllerFortrydIndhold(BilledKode(), true, frameErrorPanel, meddelelser) != TIndholdUdfald::Udfoert) {
        if (frameErrorPanel->HarLinier())
            frameErrorPanel->VisPanel();
        return;
    }
    // The messages are moved to the member before the calculation starts, since the local pointer
    // ends with this method.
    FEfterMeddelelser = std::move(meddelelser);
    Beregn(true);
}

// Opens the dialog for opening postings when Primo is true, otherwise the one for ordinary
// postings. Without a registered dialog aendret stays false, so nothing is calculated again.
void TfrmSkabelon20::IndtastPosteringer(bool Primo)
{
    const TOpgoerelseBilledDialoger::TRegistreringer &dialoger = TOpgoerelseBilledDialoger::Registreringer();
    bool aendret = false;
    if (Primo && dialoger.RetPrimoposteringer)
        aendret = dialoger.RetPrimoposteringer(this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, BilledKode());
    else if (!Primo && dialoger.IndtastPosteringer)
        aendret = dialoger.IndtastPosteringer(
            this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, nullptr, nullptr, BilledKode());
    if (aendret)
        Beregn(true);
}

// Opens the account card for the account of the focused grid's current line, taken from the linked
// accounts, the control outcomes or the notes. Each branch sets objekt and nummer together; if
// neither the focus nor the line gives an account, they keep their start values and no card is
// shown.
void TfrmSkabelon20::VisKontokort()
{
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // Releases the account on every way out, including the early return when no account was found.
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    TKOVForretningsKlasse *objekt = nullptr;
    int nummer = -1;
    bool posteringer = false;
    if (Skabelon20HarFokus(frameTilknyttedeKonti->grTilknyttedeKonti)) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(frameTilknyttedeKonti->grTilknyttedeKonti->GetCurrentObject());
        if (linie && linie->kontoGrund() > 0) {
            objekt = linie;
            // Base account and specification are joined into one number: 1234 and 5 give 123405.
            // The division and remainder further down split it again, which requires a
            // specification below 100.
            nummer = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
            // Only a linked line passes on its codes for business or private, person, place and
            // production branch; the other two branches pass just the number.
            konto->SetkodeVirkPrivat(linie->kodeVirksomhed());
            konto->SetkodePerson(linie->kodePerson());
            konto->SetkodeSted(linie->kodeSted());
            konto->SetkodeProduktionsgren(linie->produktionsgren());
            // Postings are offered from the card only for a linked account, and only while the
            // menu command for entering them is enabled; that state comes from OpdaterKommandoer.
            posteringer = mniIndtastPosteringer->isEnabled();
        }
    } else if (Skabelon20HarFokus(frameKontrolUdfald->grKontrolUdfald)) {
        TKontrolUdfaldStateCO *udfald = frameKontrolUdfald->ValgtUdfald();
        if (udfald && udfald->kontonrGrund() > 0) {
            objekt = udfald;
            // A negative specification counts as 0. Otherwise 1234 with -1 would become 123399,
            // which splits into account 1233 with specification 99.
            nummer = udfald->kontonrGrund() * 100 + qMax(0, udfald->kontonrSpec());
        }
    } else if (Skabelon20HarFokus(frameNotater->grNotater)) {
        TNotatStateCO *notat = frameNotater->AktuelNotat();
        if (notat && notat->kontonummer() && notat->kontonummer()->AsInteger() > 0) {
            objekt = notat;
            // The note's number is used as it is, already in the joined form that the split below
            // expects.
            nummer = notat->kontonummer()->AsInteger();
        }
    }
    if (!objekt || nummer <= 0)
        return;
    // The account is given the number both split and joined, so its fields agree whichever of them
    // is read: 123405 sets 1234, 5 and 123405.
    konto->SetkontoGrundkonto(nummer / 100);
    konto->SetkontoSpecifikation(nummer % 100);
    konto->kontonummer()->SetAsInteger(nummer);
    TfrmKontokort::VisKontokort(this, objekt, posteringer, konto, nullptr, -1, -1, true);
}

// Sets the enabled state of the commands from the loaded answer, the access rights, the focus and
// the registered dialogs. The result holds for the moment of the call, so it has to be run again
// when one of these changes.
void TfrmSkabelon20::OpdaterKommandoer()
{
    const TOpgoerelseBilledDialoger::TRegistreringer &dialoger = TOpgoerelseBilledDialoger::Registreringer();
    // Commands that change or calculate wait until an answer is there and no load is running.
    // Checking the picture needs only the answer and the access.
    const bool svar = FUd != nullptr && !FIndlaeser;
    mniBeregn->setEnabled(svar);
    mniSletAlt->setEnabled(svar && HarOpdateringsAdgang(u'E', false));
    mniTjekBillede->setEnabled(FUd != nullptr && HarOpdateringsAdgang(u'E', false));
    mniNaeste->setEnabled(BilledeAktiveret());

    const bool bemaerkning = Skabelon20HarFokus(frameKontrolUdfald->memoBem);
    TfmSupplerendeOplysninger *supplerende = SupplerendeMedFokus(false);
    TfmSupplerendeOplysninger *fortrydbar = SupplerendeMedFokus(true);
    // Undo searches the linked accounts' and simulation frames too, as Fortryd does, but a
    // supplementary grid counts only when its row is modified. A focused remark enables the
    // command whether or not its text has changed.
    mniFortryd->setEnabled(bemaerkning || (fortrydbar && fortrydbar->grSupplerendeOplysninger->IsRowModified()));
    // The frame's own menu item decides whether the line can be deleted; this command mirrors it,
    // as the two view commands below do with theirs.
    mniSlet->setEnabled(supplerende && supplerende->mniSlet->isEnabled());
    mniSletBemaerkning->setEnabled(frameKontrolUdfald->ValgtUdfald() != nullptr);
    mniVisOvenliggende->setEnabled(supplerende && supplerende->mniOvenliggende->isEnabled());
    mniVisInitDato->setEnabled(supplerende && supplerende->mniAjour->isEnabled());
    mniIndtastPosteringer->setEnabled(svar && bool(dialoger.IndtastPosteringer));
    mniRetPrimo->setEnabled(svar && bool(dialoger.RetPrimoposteringer));
    mniTilstandeOversigt->setEnabled(bool(dialoger.TilstandeOversigt));
    mniBilledtilstand->setEnabled(bool(dialoger.BilledTilstand));
}
