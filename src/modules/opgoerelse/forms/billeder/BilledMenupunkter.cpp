/*
 * Builds the menu items that the pictures share and decides when they can be used.
 * OpretBilledMenupunkter turns two tables into actions, one for the main menus and one for the
 * popups, and stores each action in its member. Items common to all pictures run lambdas made
 * here, the others run the functions in Kald. The three main menus must exist before that call,
 * and AktiverBilledMenupunkter may run only after it, since it uses the items without testing
 * them. When OpdaterKommandoer is given, it runs each time one of the menus or popups is about to
 * open.
 */
#include "modules/opgoerelse/forms/billeder/BilledMenupunkter.h"

#include <QAction>
#include <QMenu>

#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledFaellesKommandoer.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"

namespace {

// The task period as the status dialogs take it.
struct TBilledMenuPeriode
{
    // The dates are read when the object is made. The lambdas below make one at each call, so a
    // dialog gets the period chosen at that moment, not the one from when the menus were built.
    TBilledMenuPeriode()
    {
        const TSystemKlasse *system = SystemKlasse();
        Fra.SetAsInteger(system->opgaveValgFradato());
        Til.SetAsInteger(system->opgaveValgTildato());
    }
    TKOVDate Fra;
    TKOVDate Til;
};

// One shared item: where its pointer goes, its name, caption, short-cut and menu, whether a separator
// stands before it, and what it runs.
struct TBilledMenuPunkt
{
    // The address of the member, so that the loops can store the finished action through it.
    QAction **Punkt;
    const char *Navn;
    const char *Tekst;
    QKeySequence Genvej;
    // A copy of the menu pointer as it is when the table is built, so the menu must be made before
    // its rows.
    QMenu *Menu;
    bool Skille;
    std::function<void()> Kald;
};

} // namespace

void TBilledMenupunkter::OpretBilledMenupunkter(TfrmOpgorelseBilledeSuper *Form, const TBilledKald &Kald)
{
    // The service is looked up at each call, and without one the item does nothing.
    const auto tilstandeOversigt = [Form] {
        const auto &vis = Tjeneste<TBilledTilstandeOversigt>();
        if (!vis)
            return;
        const TBilledMenuPeriode periode;
        QString kode;
        // The overview closes with Cancel when a picture is chosen: its code alone tells.
        vis(Form, periode.Fra, periode.Til, true, kode);
        if (!kode.isEmpty())
            TBilledController::AabnBillede(kode);
    };
    const auto billedtilstand = [Form] {
        const auto &vis = Tjeneste<TBilledTilstand>();
        if (!vis)
            return;
        const TBilledMenuPeriode periode;
        vis(Form, periode.Fra, periode.Til, Form->BilledKode(), Form->windowTitle(), nullptr);
    };
    // Kald is only a reference, so the lambdas copy the functions they need and stay usable after
    // this method returns. They hold the function instead of the frame because the frame may be
    // null or change between calls.
    const auto sletBemaerkning = [kontroller = Kald.Kontroller] {
        if (TfmKontrolUdfald *kontrol = kontroller())
            kontrol->SletBemaerkning();
    };
    // Notater, Kontroller and OpdaterStatus are called without a test for emptiness; an empty one
    // would throw std::bad_function_call. Accepting means saving the current note with the
    // ACCEPTER action, after which the status is read again for the changed counts.
    const auto accNotat = [notatListe = Kald.Notater, status = Kald.OpdaterStatus] {
        TfmNotatListe *notater = notatListe();
        if (!notater || !notater->AktuelNotat())
            return;
        notater->GemNotat(notater->AktuelNotat(), notater::Handlinger::ACCEPTER);
        status();
    };
    // The status is read again whatever OphaevAccNotat answers, unlike the control outcome below,
    // where a false answer leaves the status alone.
    const auto ophaevAccNotat = [Form, notatListe = Kald.Notater, status = Kald.OpdaterStatus] {
        TfmNotatListe *notater = notatListe();
        if (!notater || !notater->AktuelNotat())
            return;
        TBilledFaellesKommandoer::OphaevAccNotat(notater, Form->FejlPanel());
        status();
    };
    const auto ophaevAccKontrol = [kontroller = Kald.Kontroller, status = Kald.OpdaterStatus] {
        if (TBilledFaellesKommandoer::OphaevAccKontrol(kontroller()))
            status();
    };
    // kode is local and is not read after the call, so a choice made in the dialog is not carried
    // into the picture.
    const auto momssatser = [Form] {
        int kode = 0;
        TModulDialoger::VaelgMomsKode(Form, false, 0, kode);
    };

    // The order of the rows is the order in the menus. In mniFunktioner the three rows with Skille
    // set start a new group each, which gives groups of 3, 5, 6 and 4 items, beginning at
    // mniIndtastPosteringer, mniBeregn, mniNotaterOversigt and mniKontoplan.
    const TBilledMenuPunkt punkter[] = {
        {&mniSlet, "mniSlet", "&Slet", Qt::CTRL | Qt::Key_Delete, mniRediger, false, Kald.Slet},
        {&mniSletBemaerkning, "mniSletBemaerkning", "&Slet bemærkning", {}, mniRediger, false, sletBemaerkning},
        {&mniFortryd, "mniFortryd", "&Fortryd", Qt::CTRL | Qt::Key_Z, mniRediger, false, Kald.Fortryd},
        {&mniVisKontokort, "mniVisKontokort", "Vis &kontokort...", Qt::Key_F12, mniVis, false, Kald.VisKontokort},
        {&mniVisOvenliggende, "mniVisOvenliggende", "Vis &ovenliggende", Qt::CTRL | Qt::Key_O, mniVis, false,
            Kald.VisOvenliggende},
        {&mniVisInitDato, "mniVisInitDato", "Vis i&nit/dato", {}, mniVis, false, Kald.VisInitDato},
        {&mniIndtastPosteringer, "mniIndtastPosteringer", "&Indtast posteringer...", Qt::CTRL | Qt::Key_I,
            mniFunktioner, false, Kald.IndtastPosteringer},
        {&mniRetPrimo, "mniRetPrimo", "Ret Prim&o...", {}, mniFunktioner, false, Kald.RetPrimo},
        {&mniRegnemaskine, "mniRegnemaskine", "Re&gnemaskine...", Qt::CTRL | Qt::Key_Return, mniFunktioner, false,
            Kald.Regnemaskine},
        {&mniBeregn, "mniBeregn", "&Beregn", {}, mniFunktioner, true, Kald.Beregn},
        {&mniSletAlt, "mniSletAlt", "Sl&et alt", {}, mniFunktioner, false, Kald.SletAlt},
        {&mniTjekBillede, "mniTjekBillede", "&Tjek Billede", Qt::CTRL | Qt::Key_T, mniFunktioner, false,
            Kald.TjekBillede},
        {&mniTilstandeOversigt, "mniTilstandeOversigt", "Tilstande o&versigt...", {}, mniFunktioner, false,
            tilstandeOversigt},
        {&mniBilledtilstand, "mniBilledtilstand", "Bi&lledtilstand", {}, mniFunktioner, false, billedtilstand},
        {&mniNotaterOversigt, "mniNotaterOversigt", "&Notater oversigt...", Qt::CTRL | Qt::Key_N, mniFunktioner, true,
            Kald.NotaterOversigt},
        {&mniAccNotat, "mniAccNotat", "&Acc. Notat", {}, mniFunktioner, false, accNotat},
        {&mniOphaevAccNotat, "mniOphaevAccNotat", "Op&hæv acc.", {}, mniFunktioner, false, ophaevAccNotat},
        {&mniKontrollerOversigt, "mniKontrollerOversigt", "Kontroller oversigt (&Q)...", Qt::CTRL | Qt::Key_Q,
            mniFunktioner, false, Kald.KontrollerOversigt},
        {&mniAccKontroludslag, "mniAccKontroludslag", "&Acc. kontroludslag", Qt::Key_F3, mniFunktioner, false,
            Kald.AccKontrol},
        {&mniOphaevAccKontrol, "mniOphaevAccKontrol", "Op&hæv acc.", Qt::CTRL | Qt::Key_F3, mniFunktioner, false,
            ophaevAccKontrol},
        {&mniKontoplan, "mniKontoplan", "&Kontoplan...", Qt::CTRL | Qt::Key_K, mniFunktioner, true, Kald.Kontoplan},
        {&mniProduktionsgrene, "mniProduktionsgrene", "&Produktionsgrene...", Qt::CTRL | Qt::Key_G, mniFunktioner,
            false, Kald.Produktionsgren},
        {&mniSteder, "mniSteder", "&Steder...", Qt::CTRL | Qt::Key_S, mniFunktioner, false, Kald.Sted},
        {&mniMomssatser, "mniMomssatser", "&Momssatser...", {}, mniFunktioner, false, momssatser},
    };
    for (const TBilledMenuPunkt &p : punkter) {
        // The separator has to be added before the item, because both go to the end of the menu.
        if (p.Skille)
            p.Menu->addSeparator();
        THandling punkt
            = Handling(Form, p.Navn).Caption(QString::fromUtf8(p.Tekst)).Shortcut(p.Genvej).Menu(p.Menu).IFormen();
        // An item the picture gives nothing to run does nothing when chosen.
        if (p.Kald)
            punkt.Kald(p.Kald);
        *p.Punkt = punkt;
    }

    // The popups show the keys and run what the main menu's items of the same caption run.
    pmNotater = new QMenu(Form);
    pmNotater->setObjectName(QStringLiteral("pmNotater"));
    pmKontroller = new QMenu(Form);
    pmKontroller->setObjectName(QStringLiteral("pmKontroller"));
    // The rows copy pmNotater and pmKontroller, so both popups are made first. Sharing the lambdas
    // with the main menu keeps the two ways to a command alike.
    const TBilledMenuPunkt popupPunkter[] = {
        {&pmiAccNotat, "pmiAccNotat", "&Acc. Notat", Qt::Key_F3, pmNotater, false, accNotat},
        {&pmiOphaevAccNotat, "pmiOphaevAccNotat", "Op&hæv acc.", Qt::CTRL | Qt::Key_F3, pmNotater, false,
            ophaevAccNotat},
        {&pmiAccKontroludslag, "pmiAccKontroludslag", "&Acc. kontroludslag", Qt::Key_F3, pmKontroller, false,
            Kald.AccKontrol},
        {&pmiOphaevAccKontrol, "pmiOphaevAccKontrol", "Op&hæv acc.", Qt::CTRL | Qt::Key_F3, pmKontroller, false,
            ophaevAccKontrol},
    };
    for (const TBilledMenuPunkt &p : popupPunkter)
        *p.Punkt = PopupPunkt(p.Menu, p.Navn, QString::fromUtf8(p.Tekst), p.Genvej);
    // Form is the context of the connections, so they end with the form.
    for (const TBilledMenuPunkt &p : popupPunkter) {
        if (p.Kald)
            QObject::connect(*p.Punkt, &QAction::triggered, Form, p.Kald);
    }

    // A short-cut opens no menu, so it meets the enabled state as it was last set. Without
    // OpdaterKommandoer, opening a menu leaves the items as they are.
    if (Kald.OpdaterKommandoer) {
        for (QMenu *menu : {mniRediger, mniVis, mniFunktioner, pmNotater, pmKontroller})
            QObject::connect(menu, &QMenu::aboutToShow, Form, Kald.OpdaterKommandoer);
    }
}

void TBilledMenupunkter::AktiverBilledMenupunkter(
    TfmKontrolUdfald *Kontrol, TfmNotatListe *Notater, TfmSupplerendeOplysninger *Supplerende, bool Opdatering)
{
    // Each pair holds the main menu's item and then the popup's, and the pairs follow the field
    // order of TAcceptPunkter. All the fields have the same type, so a swapped pair would compile
    // and enable the wrong command.
    TBilledFaellesKommandoer::AktiverAccept(
        {{mniAccKontroludslag, pmiAccKontroludslag}, {mniOphaevAccKontrol, pmiOphaevAccKontrol},
            {mniAccNotat, pmiAccNotat}, {mniOphaevAccNotat, pmiOphaevAccNotat}},
        Kontrol, Notater, Opdatering);
    // The view items follow the supplementary frame's own items, so the rule for when they apply
    // stays in that frame. A null frame disables both.
    mniVisOvenliggende->setEnabled(Supplerende && Supplerende->mniOvenliggende->isEnabled());
    mniVisInitDato->setEnabled(Supplerende && Supplerende->mniAjour->isEnabled());
    // The notes overview needs both a notes frame and its registered dialog; the four items after
    // it need only their dialog.
    mniNotaterOversigt->setEnabled(Notater && TModulDialoger::ErRegistreret(TModulDialog::Notater));
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniProduktionsgrene->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniSteder->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniMomssatser->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
    // The same lookups as in the lambdas of these two items, so they are disabled where choosing
    // them would do nothing.
    mniTilstandeOversigt->setEnabled(bool(Tjeneste<TBilledTilstandeOversigt>()));
    mniBilledtilstand->setEnabled(bool(Tjeneste<TBilledTilstand>()));
}

// The action belongs to Menu and goes with it. Nothing is connected here, so the caller must
// connect triggered itself.
QAction *TBilledMenupunkter::PopupPunkt(QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej)
{
    QAction *punkt = Menu->addAction(Tekst);
    punkt->setObjectName(QString::fromLatin1(Navn));
    punkt->setShortcut(Genvej);
    // F3 and Ctrl+F3 occur in both popups and in the main menu. Limiting them to the popup's focus
    // keeps them from competing across the window.
    punkt->setShortcutContext(Qt::WidgetShortcut);
    return punkt;
}
