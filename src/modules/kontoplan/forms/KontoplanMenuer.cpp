/*
 * Builds the menus Redigér, Vis and Funktioner on a menu bar and ties their items to the actions
 * and buttons of a chart-of-accounts frame. OpretKontoplanMenuer has to run first, since it stores
 * the frame in FFrame and fills FSpejl with pairs of menu item and frame control. Choosing a
 * paired item triggers or clicks its control, so the work itself stays in the frame.
 * SpejlKontoplanMenuer carries state back from the controls to the items, except for
 * mniKontokoblinger, where the item decides and the button follows.
 */
#include "modules/kontoplan/forms/KontoplanMenuer.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Menupunkt.h"
#include "controls/Q27SpeedButton.h"
#include "modules/kontoplan/forms/FrameKontoplan.h"

// Frame must already have its actions and buttons, because their pointers are copied into FSpejl
// here, and they must live as long as the items use them. The menus belong to the menu bar that
// creates them, while Owner is passed on with each item. Of the three menus, Funktioner is the one
// returned.
QMenu *TKontoplanMenuer::OpretKontoplanMenuer(QWidget *Owner, QMenuBar *Menu, TFmKontoplan *Frame, TEjer Ejer)
{
    FFrame = Frame;
    // The name is set on both the menu and its menuAction, so a search by object name can find
    // either. GroupIndex is a dynamic property that Qt itself gives no meaning.
    const auto menu = [Menu](const char *Navn, const QString &Caption, int Gruppe) {
        QMenu *m = Menu->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        m->setProperty("GroupIndex", Gruppe);
        return m;
    };
    // Punkt is a reference to the member pointer, so the call itself fills the member that later
    // lines use. Without Genvej the item gets an empty key sequence, which means no shortcut.
    const auto punkt = [Owner](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = TilfoejMenupunkt(Owner, Menu, Navn, Caption, Genvej);
    };
    // The owner kind changes two things below: Ctrl+Delete is bound to mniSletKonto only for a
    // window, and the caption of mniMarkerAnvendte is spelled differently.
    const bool vindue = Ejer == TEjer::Vindue;
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Redigér"), 1);
    punkt(rediger, mniNyKonto, "mniNyKonto", QStringLiteral("N&y konto"), Qt::CTRL | Qt::Key_Y);
    punkt(rediger, mniSletKonto, "mniSletKonto", QStringLiteral("&Slet konto"),
        vindue ? QKeySequence(Qt::CTRL | Qt::Key_Delete) : QKeySequence());
    punkt(rediger, mniFortryd, "mniFortryd", QStringLiteral("&Fortryd rettelser"), Qt::CTRL | Qt::Key_Z);
    punkt(rediger, mniOverskrift, "mniOverskrift", QStringLiteral("&Overskrift..."));
    punkt(rediger, mniKontotekst, "mniKontotekst", QStringLiteral("Suppl. &kontotekst..."));
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"), 2);
    punkt(vis, mniUdfold, "mniUdfold", QStringLiteral("&Udfold linje"));
    punkt(vis, mniUdfoldAlle, "mniUdfoldAlle", QStringLiteral("U&dfold alle linjer"));
    punkt(vis, mniSammenfold, "mniSammenfold", QStringLiteral("&Sammenfold linje"));
    punkt(vis, mniSammenfoldAlle, "mniSammenfoldAlle", QStringLiteral("Sa&mmenfold alle linjer"));
    punkt(vis, mniVisKontokort, "mniVisKontokort", QStringLiteral("Vis &kontokort"), Qt::Key_F12);
    punkt(vis, mniVisOvenliggende, "mniVisOvenliggende", QStringLiteral("Vis &ovenliggende"));
    punkt(vis, mniAabenNavnekonto, "mniAabenNavnekonto", QStringLiteral("Åben navnekonto"));
    punkt(vis, mniVaerktoejslinie, "mniVaerktoejslinie", QStringLiteral("&Værktøjslinie"));
    // This item starts checked and has no pair in FSpejl, so the mirroring leaves its enabled
    // state alone.
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"), 3);
    punkt(
        funktioner, mniRegnemaskine, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), Qt::CTRL | Qt::Key_Return);
    punkt(funktioner, mniProduktionsgrene, "mniProduktionsgrene", QStringLiteral("&Produktionsgrene..."),
        Qt::CTRL | Qt::Key_G);
    punkt(funktioner, mniSteder, "mniSteder", QStringLiteral("&Steder..."), Qt::CTRL | Qt::Key_S);
    punkt(funktioner, mniBetalingsarter, "mniBetalingsarter", QStringLiteral("&Betalingsarter..."));
    punkt(funktioner, mniMomssatser, "mniMomssatser", QStringLiteral("&Momssatser..."));
    punkt(funktioner, mniKontokoblinger, "mniKontokoblinger", QStringLiteral("K&ontokoblinger oversigt..."),
        Qt::CTRL | Qt::Key_R);
    punkt(funktioner, mniFindKontotekst, "mniFindKontotekst", QStringLiteral("Find kontotekst"), Qt::Key_F5);
    punkt(funktioner, mniOphaevFind, "mniOphaevFind", QStringLiteral("Op&hæv Find kontotekst"), Qt::CTRL | Qt::Key_F5);
    punkt(funktioner, mniMarkerAnvendte, "mniMarkerAnvendte",
        vindue ? QStringLiteral("Markér &anvendte konti...") : QStringLiteral("Marker &anvendte konti..."));

    TFmKontoplan *f = Frame;
    // The list copies pointer values, so it must come after all the punkt calls that create the
    // items. The sources are a mix of actions and buttons, held through their common QObject base.
    // mniKontokoblinger is left out because its enabled state runs from item to button.
    FSpejl = {{mniNyKonto, f->mniNyKonto}, {mniSletKonto, f->mniSletKonto}, {mniFortryd, f->mniFortryd},
        {mniOverskrift, f->mniOverskrift}, {mniKontotekst, f->mniKontotekst}, {mniUdfold, f->mniUdfold},
        {mniUdfoldAlle, f->mniUdfoldAlle}, {mniSammenfold, f->mniSammenfold}, {mniSammenfoldAlle, f->mniSammenfoldAlle},
        {mniVisKontokort, f->mniVisKontokort}, {mniVisOvenliggende, f->mniVisOvenliggende},
        {mniAabenNavnekonto, f->sbAabenLuk}, {mniRegnemaskine, f->mniRegnemaskine},
        {mniProduktionsgrene, f->sbProdgren}, {mniSteder, f->sbSteder}, {mniBetalingsarter, f->mniBetalingsarter},
        {mniMomssatser, f->mniMoms}, {mniFindKontotekst, f->mniFindKontoMedTekst}, {mniOphaevFind, f->sbOphaevFind},
        {mniMarkerAnvendte, f->mniMarkerAnvendte}};
    for (const auto &[item, kilde] : FSpejl) {
        // The cast picks the slot that fits the source: trigger for an action, click for a button.
        // click() does nothing on a disabled button, so an item whose state lags behind cannot
        // start a disabled button's function.
        if (auto *handling = qobject_cast<QAction *>(kilde))
            QObject::connect(item, &QAction::triggered, handling, &QAction::trigger);
        else if (auto *knap = qobject_cast<QAbstractButton *>(kilde))
            QObject::connect(item, &QAction::triggered, knap, &QAbstractButton::click);
    }
    // Only the click is connected here; the enabled state of this pair is handled at the end of
    // SpejlKontoplanMenuer.
    QObject::connect(mniKontokoblinger, &QAction::triggered, f->sbKontokoblinger, &QAbstractButton::click);
    return funktioner;
}

void TKontoplanMenuer::SpejlKontoplanMenuer()
{
    // The frame updates its controls before they are read; in the opposite order the items would
    // show the state from before this call.
    FFrame->OpdaterKontroller();
    for (const auto &[item, kilde] : FSpejl) {
        // Reading by property name works for both kinds of source, since QAction and QWidget each
        // declare "enabled". For a button the value is also false when a parent widget is
        // disabled, so disabling the whole frame disables the button-backed items too.
        const bool enabled = kilde->property("enabled").toBool();
        if (item->isEnabled() != enabled)
            item->setEnabled(enabled);
    }
    // The caption given at creation is only a start value; from the first call on, the item shows
    // the button's current text.
    mniAabenNavnekonto->setText(FFrame->sbAabenLuk->text());
    FFrame->sbKontokoblinger->setEnabled(mniKontokoblinger->isEnabled());
}
