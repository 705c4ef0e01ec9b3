#pragma once

// The menus the invoicing's screens (its lists, the customer screen, the logo import) build alike: their top
// menus, the items and tool bar they have in common, and the account the account card opens with.

#include <functional>

#include <QString>

#include "controls/Q27Menupunkt.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TQ27ControlBar;
class TKontoStateCO;

class TSkaermMenu
{
public:
    // A top menu of Linje with the caption, whose action carries Navn, so that the tests and the help find
    // the menu by name.
    static QMenu *Hovedmenu(QMenuBar *Linje, const char *Navn, const QString &Caption);
    // The screen's menu bar, "mainMenu".
    static QMenuBar *Menulinje(QWidget *Skaerm);
    // An item of the screen's own menus (an action of the screen, named as given) that its key reaches wherever
    // the focus is in the screen.
    static THandling Punkt(QWidget *Skaerm, QMenu *Menu, const char *Navn, const QString &Caption,
        const QKeySequence &Tast, std::function<void()> Kald);
    // "Vis &kontokort" (F12) and "&Værktøjslinie" (mniVisToolbar, ticked) in Vis; "Re&gnemaskine..."
    // (Ctrl+Return, the calculator unless Kald says otherwise) in Funktioner.
    static THandling VisKontokort(QWidget *Skaerm, QMenu *Vis, const char *Navn, std::function<void()> Kald);
    static QAction *VisVaerktoejslinie(QWidget *Skaerm, QMenu *Vis);
    static THandling Regnemaskine(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald = {});
    // The screen's tool bar Navn, hidden while it holds nothing, shown and hidden by Valg.
    static TQ27ControlBar *Vaerktoejslinie(QWidget *Skaerm, const char *Navn, QAction *Valg);
    // Gives Konto the account KontoGrund.KontoSpec; a KontoGrund of 0 or less leaves Konto blank, so the
    // account card opens without an account.
    static void SaetKontokortKonto(TKontoStateCO *Konto, int KontoGrund, int KontoSpec);
};
