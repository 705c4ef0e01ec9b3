#include "controls/Q27MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include "controls/Q27Button.h"

namespace {

// Without regard to case in the user's locale.
bool SameLetter(QChar A, QChar B)
{
    const QLocale locale;
    return locale.toUpper(QString(A)) == locale.toUpper(QString(B));
}

// The items of a menu as it shows them: its visible actions in order.
QList<QAction *> ShownItems(const QMenu *Menu)
{
    QList<QAction *> items;
    for (QAction *action : Menu->actions()) {
        if (action->isVisible())
            items.append(action);
    }
    return items;
}

// True when Menu is Root or opens from one of its items, at any depth.
bool HoldsMenu(const QMenu *Root, const QMenu *Menu)
{
    if (Root == Menu)
        return true;
    for (QAction *action : Root->actions()) {
        if (action->menu() && HoldsMenu(action->menu(), Menu))
            return true;
    }
    return false;
}

// A popup of its own: no menu bar and no other menu opens it.
bool IsRootPopup(const QMenu *Menu)
{
    for (QObject *w : Menu->menuAction()->associatedObjects()) {
        if (w != Menu && (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w)))
            return false;
    }
    return true;
}

} // namespace

TQ27PopupList::TQ27PopupList(QObject *Parent)
    : QObject(Parent)
{ }

TQ27PopupList *TQ27PopupList::Instance()
{
    static QPointer<TQ27PopupList> instance;
    if (!instance)
        instance = new TQ27PopupList(QCoreApplication::instance());
    return instance;
}

void TQ27PopupList::Install()
{
    static QPointer<QCoreApplication> installedOn;
    if (installedOn == QCoreApplication::instance())
        return;
    installedOn = QCoreApplication::instance();
    QCoreApplication::instance()->installEventFilter(Instance());
}

QList<QMenu *> TQ27PopupList::Menus() const
{
    QList<QMenu *> menus;
    for (const QPointer<QMenu> &menu : FMenus) {
        if (menu)
            menus.append(menu);
    }
    return menus;
}

void TQ27PopupList::Add(QMenu *Menu)
{
    if (Menu && !Menus().contains(Menu))
        FMenus.append(Menu);
}

QMenu *TQ27PopupList::FindServingMenu(QMenu *OpenMenu) const
{
    for (QMenu *menu : Menus()) {
        if (HoldsMenu(menu, OpenMenu))
            return menu;
    }
    return nullptr;
}

int TQ27PopupList::MenuChar(QChar Key, QMenu *OpenMenu)
{
    int result = 0;
    int first = -1;
    int hilite = -1;
    int next = -1;
    const QList<QAction *> items = ShownItems(OpenMenu);
    const auto book = [&](int Position, const QAction *Item) {
        if (first < 0) {
            first = Position;
            result = MncExecute;
        } else {
            result = MncSelect;
        }
        // Next ends as the last match after the highlighted item.
        if (Item == OpenMenu->activeAction())
            hilite = Position;
        else if (hilite >= 0)
            next = Position;
    };

    // Pass 1: hot keys.
    for (int i = 0; i < items.size(); ++i) {
        const QAction *item = items.at(i);
        const QChar hotKey = item->isSeparator() ? QChar() : TQ27Button::HotKey(item->text());
        if (hotKey.isNull() || !SameLetter(hotKey, Key))
            continue;
        if (!item->isEnabled()) {
            if (first < 0)
                first = -2;
        } else {
            book(i, item);
        }
    }
    if (first == -2)
        return MncClose << 16;

    // Pass 2: the first letters of captions without a hot key.
    if (first == -1) {
        for (int i = 0; i < items.size(); ++i) {
            const QAction *item = items.at(i);
            const QString caption = item->isSeparator() ? QString() : item->text();
            if (caption.isEmpty() || !TQ27Button::HotKey(caption).isNull() || !SameLetter(caption.at(0), Key))
                continue;
            if (!item->isEnabled())
                return MncClose << 16;
            book(i, item);
        }
    }

    if (result == MncExecute)
        return (MncExecute << 16) | first;
    if (result == MncSelect) {
        if (next < 0)
            next = first;
        return (MncSelect << 16) | next;
    }
    return 0;
}

void TQ27PopupList::Apply(QMenu *OpenMenu, int Answer)
{
    const QList<QAction *> items = ShownItems(OpenMenu);
    const int position = Answer & 0xFFFF;
    QAction *item = position < items.size() ? items.at(position) : nullptr;
    switch (Answer >> 16) {
    case MncExecute:
        OpenMenu->setActiveAction(item);
        // Return runs the item as the menu itself does: a submenu opens, a command closes the menus.
        {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(OpenMenu, &enter);
        }
        break;
    case MncSelect:
        OpenMenu->setActiveAction(item);
        break;
    case MncClose:
        OpenMenu->close();
        break;
    default:
        QApplication::beep();
        break;
    }
}

bool TQ27PopupList::eventFilter(QObject *Watched, QEvent *Event)
{
    // Every event of the program passes here: only shows and keys of menus matter.
    if (Event->type() != QEvent::Show && Event->type() != QEvent::KeyPress)
        return false;
    auto *menu = qobject_cast<QMenu *>(Watched);
    if (!menu)
        return false;
    if (Event->type() == QEvent::Show) {
        if (IsRootPopup(menu))
            Add(menu);
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(Event);
    if (key->text().size() != 1 || !key->text().at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!FindServingMenu(menu))
        return false;
    Apply(menu, MenuChar(key->text().at(0), menu));
    return true;
}
