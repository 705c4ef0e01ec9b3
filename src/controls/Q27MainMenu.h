#pragma once

// Declares TQ27MainMenu and TQ27PopupList.
//
// The product's main menu, and the popup list that serves the letters typed in the program's popup
// menus: a hot key runs its item or, when several items share it, selects the next of them; an item
// without a hot key is found by its first letter.

#include <QList>
#include <QObject>
#include <QPointer>

#include "kovtools/KOVPlainControls.h"

class QMenu;

class TQ27MainMenu : public TKOVMainMenu
{
    Q_OBJECT

public:
    explicit TQ27MainMenu(QWidget *Parent = nullptr)
        : TKOVMainMenu(Parent)
    { }
};

class TQ27PopupList : public QObject
{
    Q_OBJECT

public:
    // Parts of an answer: the high word says what happens, the low word names the item's position.
    static constexpr int MncIgnore = 0;
    static constexpr int MncClose = 1;
    static constexpr int MncExecute = 2;
    static constexpr int MncSelect = 3;

    // The program's popup list, installed on the application; made on first use.
    static TQ27PopupList *Instance();
    // Makes the popup list serve the application's popup menus (once).
    static void Install();

    // The answer to Key typed while OpenMenu is open: 0 (ignore), MncClose << 16, or MncExecute or
    // MncSelect << 16 with the item's position among the menu's visible items.
    static int MenuChar(QChar Key, QMenu *OpenMenu);

    // The popup menus served, in the order they were first shown.
    QList<QMenu *> Menus() const;
    void Add(QMenu *Menu);
    // The first served menu that is OpenMenu or holds it as a submenu; null when none.
    QMenu *FindServingMenu(QMenu *OpenMenu) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    explicit TQ27PopupList(QObject *Parent);

    // Carries out Answer in OpenMenu.
    static void Apply(QMenu *OpenMenu, int Answer);

    QList<QPointer<QMenu>> FMenus;
};
