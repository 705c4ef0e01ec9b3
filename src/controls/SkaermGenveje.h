#pragma once

// Declares TSkaermGenveje: a screen's enabled commands take their short-cuts before its text fields and cell
// editors, which would take some of them as their own editing keys (Ctrl+E and Ctrl+K move and delete in a line
// edit on this platform, Ctrl+Y, Ctrl+Z and Ctrl+Del redo, undo and delete a word in a cell editor). The key of a
// disabled command stays the field's. Of the screen's own actions, copying, cutting and pasting stay the field's;
// commands named by the screen take those keys too.

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;
class TQ27Grid;

class TSkaermGenveje : public QObject
{
public:
    // The screen's own commands (its actions), for every field of the screen; while Tavs answers true (the
    // screen closing) the fields keep their keys. Made with the screen as owner.
    explicit TSkaermGenveje(QWidget *Skaerm, std::function<bool()> Tavs = {});
    // Kommandoer, menu items that need not be the screen's actions, while a cell editor of one of Grids has the
    // focus; without Grids in every field of the screen.
    TSkaermGenveje(QWidget *Skaerm, const QList<TQ27Grid *> &Grids, const QList<QAction *> &Kommandoer);

    // Brings the commands' states up to the key typed just before, before a command's key is weighed.
    void SetOpdater(std::function<void()> Opdater) { FOpdater = std::move(Opdater); }

    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The enabled command whose short-cut the key is; null when none is.
    QAction *Kommando(const QKeyEvent *Event) const;
    // Whether Watched is a cell editor of one of the grids; always true without grids.
    bool IGrid(const QObject *Watched) const;

    QWidget *FSkaerm;
    std::function<bool()> FTavs;
    std::function<void()> FOpdater;
    QList<QPointer<TQ27Grid>> FGrids;
    QList<QPointer<QAction>> FKommandoer;
    bool FNavngivne = false;
};
