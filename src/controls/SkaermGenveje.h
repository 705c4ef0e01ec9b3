#pragma once

// Declares TSkaermGenveje: a screen's enabled commands take their short-cuts before its text fields and cell
// editors, which would take some of them as their own editing keys (Ctrl+E and Ctrl+K move and delete in a line
// edit on this platform, Ctrl+Y, Ctrl+Z and Ctrl+Del redo, undo and delete a word in a cell editor); copying,
// cutting and pasting stay the field's.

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
    // Kommandoer, menu items that are not the screen's actions, while a cell editor of one of Grids has the focus.
    TSkaermGenveje(QWidget *Skaerm, const QList<TQ27Grid *> &Grids, const QList<QAction *> &Kommandoer);

    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Whether the key is the short-cut of one of the commands, enabled.
    bool ErGenvej(const QKeyEvent *Event) const;
    // Whether Watched is a cell editor of one of the grids; always true without grids.
    bool IGrid(const QObject *Watched) const;

    QWidget *FSkaerm;
    std::function<bool()> FTavs;
    QList<QPointer<TQ27Grid>> FGrids;
    QList<QPointer<QAction>> FKommandoer;
};
