/*
 * Builds menus whose items stand in for actions and buttons of the chart-of-accounts frame.
 * OpretKontoplanMenuer creates the items, records the pairs of item and source in FSpejl and
 * connects them, so that choosing an item sets off its source. SpejlKontoplanMenuer then carries
 * the enabled states over and has to be called repeatedly, as nothing here reacts to a change by
 * itself. It needs the frame stored by OpretKontoplanMenuer, and the frame must live as long as
 * the updates go on.
 */
#include "modules/kontoplan/forms/kontoplan/KontoplanMenuer.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Menupunkt.h"
#include "controls/Q27SpeedButton.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"

QMenu *TKontoplanMenuer::OpretKontoplanMenuer(QWidget *Owner, QMenuBar *Menu, TFmKontoplan *Frame, TEjer Ejer)
{
    FFrame = Frame;
    const bool vindue = Ejer == TEjer::Vindue;
    QMenu *rediger = TilfoejGruppeMenu(Menu, "mniRediger", QStringLiteral("&Redigér"), 1);
    // Each chain names the item, sets what it needs and ends with Menu, which yields the action.
    // The item gets no behaviour of its own here; that comes from the connections further down.
    mniNyKonto = Handling(Owner, "mniNyKonto")
                     .Caption(QStringLiteral("N&y konto"))
                     .Shortcut(Qt::CTRL | Qt::Key_Y)
                     .Menu(rediger);
    mniSletKonto = Handling(Owner, "mniSletKonto")
                       .Caption(QStringLiteral("&Slet konto"))
                       .Shortcut(vindue ? QKeySequence(Qt::CTRL | Qt::Key_Delete) : QKeySequence())
                       .Menu(rediger);
    mniFortryd = Handling(Owner, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd rettelser"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger);
    mniOverskrift = Handling(Owner, "mniOverskrift").Caption(QStringLiteral("&Overskrift...")).Menu(rediger);
    mniKontotekst = Handling(Owner, "mniKontotekst").Caption(QStringLiteral("Suppl. &kontotekst...")).Menu(rediger);
    QMenu *vis = TilfoejGruppeMenu(Menu, "mniVis", QStringLiteral("&Vis"), 2);
    mniUdfold = Handling(Owner, "mniUdfold").Caption(QStringLiteral("&Udfold linje")).Menu(vis);
    mniUdfoldAlle = Handling(Owner, "mniUdfoldAlle").Caption(QStringLiteral("U&dfold alle linjer")).Menu(vis);
    mniSammenfold = Handling(Owner, "mniSammenfold").Caption(QStringLiteral("&Sammenfold linje")).Menu(vis);
    mniSammenfoldAlle
        = Handling(Owner, "mniSammenfoldAlle").Caption(QStringLiteral("Sa&mmenfold alle linjer")).Menu(vis);
    mniVisKontokort
        = Handling(Owner, "mniVisKontokort").Caption(QStringLiteral("Vis &kontokort")).Shortcut(Qt::Key_F12).Menu(vis);
    mniVisOvenliggende = Handling(Owner, "mniVisOvenliggende").Caption(QStringLiteral("Vis &ovenliggende")).Menu(vis);
    mniAabenNavnekonto = Handling(Owner, "mniAabenNavnekonto").Caption(QStringLiteral("Åben navnekonto")).Menu(vis);
    // Has no partner in FSpejl and no connection here, so showing or hiding the toolbar and the
    // item's enabled state are left to the owner. It starts checked.
    mniVaerktoejslinie = Handling(Owner, "mniVaerktoejslinie").Caption(QStringLiteral("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(Menu, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniRegnemaskine = Handling(Owner, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner);
    mniProduktionsgrene = Handling(Owner, "mniProduktionsgrene")
                              .Caption(QStringLiteral("&Produktionsgrene..."))
                              .Shortcut(Qt::CTRL | Qt::Key_G)
                              .Menu(funktioner);
    mniSteder = Handling(Owner, "mniSteder")
                    .Caption(QStringLiteral("&Steder..."))
                    .Shortcut(Qt::CTRL | Qt::Key_S)
                    .Menu(funktioner);
    mniBetalingsarter
        = Handling(Owner, "mniBetalingsarter").Caption(QStringLiteral("&Betalingsarter...")).Menu(funktioner);
    mniMomssatser = Handling(Owner, "mniMomssatser").Caption(QStringLiteral("&Momssatser...")).Menu(funktioner);
    // Left out of FSpejl on purpose of direction: here the item's state rules the frame's button,
    // not the other way round.
    mniKontokoblinger = Handling(Owner, "mniKontokoblinger")
                            .Caption(QStringLiteral("K&ontokoblinger oversigt..."))
                            .Shortcut(Qt::CTRL | Qt::Key_R)
                            .Menu(funktioner);
    mniFindKontotekst = Handling(Owner, "mniFindKontotekst")
                            .Caption(QStringLiteral("Find kontotekst"))
                            .Shortcut(Qt::Key_F5)
                            .Menu(funktioner);
    mniOphaevFind = Handling(Owner, "mniOphaevFind")
                        .Caption(QStringLiteral("Op&hæv Find kontotekst"))
                        .Shortcut(Qt::CTRL | Qt::Key_F5)
                        .Menu(funktioner);
    // The owner decides the caption alone; the item mirrors the same frame action in both cases.
    mniMarkerAnvendte = Handling(Owner, "mniMarkerAnvendte")
                            .Caption(vindue ? QStringLiteral("Markér &anvendte konti...")
                                            : QStringLiteral("Marker &anvendte konti..."))
                            .Menu(funktioner);

    TFmKontoplan *f = Frame;
    // The left side is the menu item, the right side what it stands for in the frame. Names do not
    // always agree, as with mniMomssatser and mniMoms, and some sources are buttons, as with
    // mniSteder and sbSteder. A new item that mirrors the frame needs a pair here to get both its
    // function and its enabled state.
    FSpejl = {{mniNyKonto, f->mniNyKonto}, {mniSletKonto, f->mniSletKonto}, {mniFortryd, f->mniFortryd},
        {mniOverskrift, f->mniOverskrift}, {mniKontotekst, f->mniKontotekst}, {mniUdfold, f->mniUdfold},
        {mniUdfoldAlle, f->mniUdfoldAlle}, {mniSammenfold, f->mniSammenfold}, {mniSammenfoldAlle, f->mniSammenfoldAlle},
        {mniVisKontokort, f->mniVisKontokort}, {mniVisOvenliggende, f->mniVisOvenliggende},
        {mniAabenNavnekonto, f->sbAabenLuk}, {mniRegnemaskine, f->mniRegnemaskine},
        {mniProduktionsgrene, f->sbProdgren}, {mniSteder, f->sbSteder}, {mniBetalingsarter, f->mniBetalingsarter},
        {mniMomssatser, f->mniMoms}, {mniFindKontotekst, f->mniFindKontoMedTekst}, {mniOphaevFind, f->sbOphaevFind},
        {mniMarkerAnvendte, f->mniMarkerAnvendte}};
    // Actions and buttons share no common trigger, so the source's type decides: an action is
    // triggered, a button clicked. Ctrl+S, for example, triggers mniSteder, which clicks sbSteder
    // and so runs whatever the frame has tied to that button.
    for (const auto &[item, kilde] : FSpejl) {
        if (auto *handling = qobject_cast<QAction *>(kilde))
            QObject::connect(item, &QAction::triggered, handling, &QAction::trigger);
        else if (auto *knap = qobject_cast<QAbstractButton *>(kilde))
            QObject::connect(item, &QAction::triggered, knap, &QAbstractButton::click);
    }
    // Connected by hand because the pair is not in FSpejl. A click on a disabled button does
    // nothing in Qt, so this item depends on SpejlKontoplanMenuer keeping the button's state equal
    // to its own.
    QObject::connect(mniKontokoblinger, &QAction::triggered, f->sbKontokoblinger, &QAbstractButton::click);
    return funktioner;
}

// Meant for frequent calls, and not to be called before OpretKontoplanMenuer, since FFrame is null
// until then.
void TKontoplanMenuer::SpejlKontoplanMenuer()
{
    // Comes first so that the states copied below are the frame's current ones and not those of
    // the previous update.
    FFrame->OpdaterKontroller();
    for (const auto &[item, kilde] : FSpejl) {
        // Read as a property because QAction and QWidget have no common base class with isEnabled,
        // yet both have a property of this name.
        const bool enabled = kilde->property("enabled").toBool();
        // An item whose state already fits is left alone. The state also governs the keyboard: a
        // disabled action does not answer to its short-cut.
        if (item->isEnabled() != enabled)
            item->setEnabled(enabled);
    }
    // The button's text replaces the caption given at creation, so the item follows the button
    // when its text changes.
    mniAabenNavnekonto->setText(FFrame->sbAabenLuk->text());
    // Runs from item to button, against the direction of the loop: if the owner disables the item,
    // the frame's button is disabled at the next update.
    FFrame->sbKontokoblinger->setEnabled(mniKontokoblinger->isEnabled());
}
