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
    // The application's short-cut overrides are seen, so that a key reaching any control of the screen is asked about.
    qApp->installEventFilter(this);
}

TSkaermGenveje::TSkaermGenveje(QWidget *Skaerm, const QList<TQ27Grid *> &Grids, const QList<QAction *> &Kommandoer)
    : TSkaermGenveje(Skaerm)
{
    for (TQ27Grid *grid : Grids)
        FGrids.append(grid);
    for (QAction *kommando : Kommandoer)
        FKommandoer.append(kommando);
}

bool TSkaermGenveje::ErGenvej(const QKeyEvent *Event) const
{
    const QKeySequence tast(Event->keyCombination());
    for (const QKeySequence::StandardKey standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
        if (QKeySequence::keyBindings(standard).contains(tast))
            return false;
    }
    const auto genvej = [&tast](const QAction *Kommando) {
        return Kommando && Kommando->isEnabled() && Kommando->shortcuts().contains(tast);
    };
    if (!FKommandoer.isEmpty())
        return std::any_of(FKommandoer.begin(), FKommandoer.end(), genvej);
    const QList<QAction *> handlinger = FSkaerm->actions();
    return std::any_of(handlinger.begin(), handlinger.end(), genvej);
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

bool TSkaermGenveje::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::ShortcutOverride || (FTavs && FTavs()) || !Watched->isWidgetType()
        || !FSkaerm->isAncestorOf(static_cast<QWidget *>(Watched)) || !IGrid(Watched)
        || !ErGenvej(static_cast<QKeyEvent *>(Event)))
        return false;
    Event->ignore();
    return true;
}
