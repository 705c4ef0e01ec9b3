#pragma once

// The "&Opsætning" and "&Hjælp" menus that the screens share.

#include <functional>

#include <QString>

class QAction;
class QMenu;
class TfrmQ27;

// One item of the two menus: the screen's name for it (null: the screen has no such item), its caption where
// the screen's differs from the usual one, and what it runs where that differs.
struct TStandardPunkt
{
    const char *Navn = nullptr;
    QString Caption = {};
    std::function<void()> Kald = {};
};

// A screen's items of "&Opsætning", which run the main window's items of the same captions, and of "&Hjælp":
// the help of the focused control (F1), the screen's own help and "&Om Q27...".
struct TStandardMenuer
{
    TStandardPunkt Generelt{"mniGenerelt"};
    TStandardPunkt OverspringKasseregistrering{"mniOverspringKasseregistrering"};
    TStandardPunkt OverspringFakturering{"mniOverspringFakturering"};
    TStandardPunkt HjaelpOmraade{"mniContextHelp"};
    // "H&jælp til ...", showing HelpContext.
    TStandardPunkt HjaelpSkaerm = {};
    int HelpContext = 0;
    TStandardPunkt Om{"mniOm"};
    // The items are also actions of the screen, so their short-cuts work where no menu shows them.
    bool IFormen = false;
};

// The items made, null for those the screen has not.
struct TStandardMenuPunkter
{
    QAction *Generelt = nullptr;
    QAction *OverspringKasseregistrering = nullptr;
    QAction *OverspringFakturering = nullptr;
    QAction *HjaelpOmraade = nullptr;
    QAction *HjaelpSkaerm = nullptr;
    QAction *Om = nullptr;
};

// Fills the screen's two menus, each at its end, in the order above.
TStandardMenuPunkter StandardMenuer(TfrmQ27 *Form, QMenu *Opsaetning, QMenu *Hjaelp, const TStandardMenuer &Punkter);
