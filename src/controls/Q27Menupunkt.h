#pragma once

// The menu items and commands a screen builds for its own menus.

#include <functional>

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// An item of a screen described in one expression: its name, caption, short-cut, menu, what it runs and
// when it may be chosen.
//
//     mniGem = Handling(this, "mniGem").Caption("&Gem").Shortcut(Qt::CTRL | Qt::Key_S).Menu(mnFiler)
//                  .Kald([this] { Gem(); }).Aktiv([this] { return KanGemme(); });
class THandling
{
public:
    // A new item of Owner, named Navn.
    THandling(QWidget *Owner, const char *Navn);

    THandling &Caption(const QString &Tekst);
    THandling &Shortcut(const QKeySequence &Genvej);
    // Where the short-cut works; a window's by default.
    THandling &ShortcutContext(Qt::ShortcutContext Kontekst);
    // Placed at the end of Menu.
    THandling &Menu(QMenu *Menu);
    // Placed in Menu before Foer, an item of it; at the end where Foer is null.
    THandling &Menu(QMenu *Menu, QAction *Foer);
    // Also an action of its owner, so its short-cut works where no menu shows it.
    THandling &IFormen();
    // A short-cut that works anywhere inside the owner, whose action the item also is: a command in no menu,
    // or a pop-up menu's item.
    THandling &Genvej(const QKeySequence &Genvej);
    // Checked or cleared by the user; Checked at first.
    THandling &Checkable(bool Checked = false);
    // Run when chosen.
    THandling &Kald(std::function<void()> Handler);
    // Run when a checkable item is checked or cleared.
    THandling &Skift(std::function<void(bool)> Handler);
    // Whether the item may be chosen, asked each time a menu it was placed in (by Menu) opens.
    THandling &Aktiv(std::function<bool()> Regel);
    // Runs Punkt when chosen and follows Punkt's enabled state.
    THandling &Folger(QAction *Punkt);
    // Its handler shows a dialog or a box of its own, in some state or other: the item's action holds the
    // property "AabnerDialog" (scripts/check-menu-windows).
    THandling &Dialog();

    QAction *Action() const { return FAction; }
    operator QAction *() const { return FAction; }

private:
    void AktivVed(QMenu *Menu);

    QAction *FAction;
    QList<QMenu *> FMenuer;
    std::function<bool()> FAktiv;
};

inline THandling Handling(QWidget *Owner, const char *Navn)
{
    return THandling(Owner, Navn);
}

// A menu at the end of Bar, captioned, named Navn through its menu action, which Punkt gets.
QMenu *TilfoejMenu(QMenuBar *Bar, QAction *&Punkt, const char *Navn, const QString &Caption);

// A menu at the end of Bar, captioned, the menu and its action named Navn, in the main window's menu group
// Gruppe: merged into the main window, it takes the place of the main window's menu of that group.
QMenu *TilfoejGruppeMenu(QMenuBar *Bar, const char *Navn, const QString &Caption, int Gruppe);
