#pragma once

// Declares TKontoplanMenuer, the menus "&Redigér", "&Vis" and "&Funktioner" that the chart-of-accounts
// window and the account picker put over their frame: each item runs the frame's item or speed button it
// mirrors and takes its enabled state.

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TFmKontoplan;

class TKontoplanMenuer
{
public:
    QAction *mniNyKonto = nullptr;
    QAction *mniSletKonto = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniOverskrift = nullptr;
    QAction *mniKontotekst = nullptr;
    QAction *mniUdfold = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    QAction *mniSammenfold = nullptr;
    QAction *mniSammenfoldAlle = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniVisOvenliggende = nullptr;
    QAction *mniAabenNavnekonto = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniBetalingsarter = nullptr;
    QAction *mniMomssatser = nullptr;
    QAction *mniKontokoblinger = nullptr;
    QAction *mniFindKontotekst = nullptr;
    QAction *mniOphaevFind = nullptr;
    QAction *mniMarkerAnvendte = nullptr;

protected:
    // The window's and the picker's menus differ in "&Slet konto"'s short-cut and the caption of the
    // used-accounts item.
    enum class TEjer { Vindue, Dialog };

    // Adds the three menus to Menu with their items owned by Owner and binds them to Frame; the
    // "&Funktioner" menu is returned for the owner's own items.
    QMenu *OpretKontoplanMenuer(QWidget *Owner, QMenuBar *Menu, TFmKontoplan *Frame, TEjer Ejer);
    // The idle update: every item takes the state of what it mirrors, "Åben navnekonto" also its
    // caption, and the frame's "Kontokoblinger..." button the state of its item.
    void SpejlKontoplanMenuer();

private:
    TFmKontoplan *FFrame = nullptr;
    std::vector<std::pair<QAction *, QObject *>> FSpejl;
};
