#pragma once

// The menu items a screen builds for its own menus.

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// An item of Owner named Navn, with its caption and short-cut, at the end of Menu.
QAction *TilfoejMenupunkt(
    QWidget *Owner, QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Genvej = {});
// A command of Owner that is in no menu, its short-cut working anywhere inside Owner.
QAction *TilfoejGenvej(QWidget *Owner, const char *Navn, const QString &Caption, const QKeySequence &Genvej);
// A menu at the end of Bar, captioned, named Navn through its menu action, which Punkt gets.
QMenu *TilfoejMenu(QMenuBar *Bar, QAction *&Punkt, const char *Navn, const QString &Caption);
