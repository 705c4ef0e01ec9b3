/*
 * Filters the application's events so that a screen's own short-cuts win over the field that has
 * the focus. eventFilter picks out the override question that Qt sends before a key press, and
 * ErSkaermensGenvej decides whether the screen wants the key.
 */
#include "modules/fakturering/forms/SkaermGenveje.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TSkaermGenveje::TSkaermGenveje(QWidget *Skaerm, std::function<bool()> Tavs)
    : QObject(Skaerm)
    , FSkaerm(Skaerm)
    , FTavs(std::move(Tavs))
{
    // The application's short-cut overrides are seen, so that a key reaching any control of the screen is asked about.
    qApp->installEventFilter(this);
}

bool TSkaermGenveje::ErSkaermensGenvej(const QWidget *Skaerm, const QKeyEvent *Event)
{
    const QKeySequence tast(Event->keyCombination());
    // Tested first, so these keys stay with the field even when a screen action uses them.
    for (const QKeySequence::StandardKey standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
        if (QKeySequence::keyBindings(standard).contains(tast))
            return false;
    }
    const QList<QAction *> handlinger = Skaerm->actions();
    return std::any_of(handlinger.begin(), handlinger.end(),
        [&tast](const QAction *Handling) { return Handling->isEnabled() && Handling->shortcuts().contains(tast); });
}

bool TSkaermGenveje::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type tests come before the casts that rely on them.
    if (Event->type() != QEvent::ShortcutOverride || (FTavs && FTavs()) || !Watched->isWidgetType()
        || !FSkaerm->isAncestorOf(static_cast<QWidget *>(Watched))
        || !ErSkaermensGenvej(FSkaerm, static_cast<QKeyEvent *>(Event)))
        return false;
    // Ignored and stopped here, the event never reaches the field, which could have accepted it,
    // so Qt treats the key as a short-cut.
    Event->ignore();
    return true;
}
