#include "controls/SkaermGenveje.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "controls/Q27Grid.h"

TSkaermGenveje::TSkaermGenveje(QWidget *Skaerm, std::function<bool()> Tavs)
    : QObject(Skaerm)
    , FSkaerm(Skaerm)
    , FTavs(std::move(Tavs))
{
    // The application's keys are seen, so that a key reaching any control of the screen is asked about.
    qApp->installEventFilter(this);
}

TSkaermGenveje::TSkaermGenveje(QWidget *Skaerm, const QList<TQ27Grid *> &Grids, const QList<QAction *> &Kommandoer)
    : TSkaermGenveje(Skaerm)
{
    for (TQ27Grid *grid : Grids)
        FGrids.append(grid);
    for (QAction *kommando : Kommandoer)
        FKommandoer.append(kommando);
    FNavngivne = true;
}

QAction *TSkaermGenveje::Kommando(const QKeyEvent *Event) const
{
    // A key of the keypad is also the same key elsewhere, as the short-cuts of the menus take it.
    const QKeySequence tast(Event->keyCombination());
    const QKeySequence udenTastatur(QKeyCombination(Event->modifiers() & ~Qt::KeypadModifier, Qt::Key(Event->key())));
    if (!FNavngivne) {
        for (const QKeySequence::StandardKey standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
            if (QKeySequence::keyBindings(standard).contains(udenTastatur))
                return nullptr;
        }
    }
    QList<QAction *> kommandoer;
    if (FNavngivne) {
        for (const QPointer<QAction> &kommando : FKommandoer) {
            if (kommando)
                kommandoer << kommando;
        }
    } else {
        kommandoer = FSkaerm->actions();
    }
    const auto genvej = [&](const QAction *Kommando) {
        return Kommando->shortcuts().contains(tast) || Kommando->shortcuts().contains(udenTastatur);
    };
    bool fundet = false;
    for (const QAction *kommando : kommandoer)
        fundet = fundet || genvej(kommando);
    if (!fundet)
        return nullptr;
    if (FOpdater)
        FOpdater();
    for (QAction *kommando : kommandoer) {
        if (kommando->isEnabled() && genvej(kommando))
            return kommando;
    }
    return nullptr;
}

bool TSkaermGenveje::IGrid(const QObject *Watched) const
{
    if (FGrids.isEmpty())
        return true;
    // The editor floats over its grid on the grid's parent: the grid tells whether its editor is focused.
    return !Watched->inherits("TQ27Grid")
        && std::any_of(
            FGrids.begin(), FGrids.end(), [](const QPointer<TQ27Grid> &Grid) { return Grid && Grid->HarFokus(); });
}

// The press reaches a field only when the field took the key for its own or no short-cut of the window's answered
// it: the command runs then. A command whose short-cut the window answers runs by it and its press never comes.
bool TSkaermGenveje::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress || (FTavs && FTavs()) || !Watched->isWidgetType()
        || !FSkaerm->isAncestorOf(static_cast<QWidget *>(Watched)) || !IGrid(Watched))
        return false;
    QAction *kommando = Kommando(static_cast<QKeyEvent *>(Event));
    if (!kommando)
        return false;
    kommando->trigger();
    return true;
}
