/*
 * Moves the keyboard focus among a container's widgets and tells whether a widget can take it or
 * holds it. FocusNextControl walks a list taken from Qt's focus chain and tests its members
 * through Qualifies, which builds on CanFocus. Nothing is kept between calls.
 */
#include "kovtools/WinUtils.h"

#include <QApplication>
#include <QList>
#include <QWidget>

int GetWindowsVersion()
{
    // Linux has no Windows version record, so the answer is always "any other platform".
    return 0;
}

bool CanFocus(const QWidget *Control)
{
    if (!Control || Control->focusPolicy() == Qt::NoFocus || !Control->isEnabled())
        return false;
    const QWidget *window = Control->window();
    return window->isVisible() && Control->isVisibleTo(window);
}

namespace {

// The widgets inside Container in tab order, nested ones included.
QList<QWidget *> TabOrderList(QWidget *Container)
{
    QList<QWidget *> result;
    // The focus chain is a ring through the whole window, so the walk ends on returning to
    // Container and drops widgets outside it.
    for (QWidget *w = Container->nextInFocusChain(); w && w != Container; w = w->nextInFocusChain()) {
        if (Container->isAncestorOf(w))
            result.append(w);
    }
    return result;
}

bool Qualifies(const QWidget *Control, bool TabStopOnly)
{
    return CanFocus(Control) && (!TabStopOnly || (Control->focusPolicy() & Qt::TabFocus));
}

} // namespace

QWidget *FocusNextControl(QWidget *Container, QWidget *Control, bool Forward, bool TabStopOnly)
{
    if (!Container)
        return nullptr;
    const QList<QWidget *> list = TabOrderList(Container);
    if (list.isEmpty())
        return nullptr;
    const int count = int(list.size());
    // A Control not in the list, null included, gets the start one step before the wanted target:
    // with 3 widgets, 2 leads forward to 0 and 0 leads backward to 2.
    int start = int(list.indexOf(Control));
    if (start < 0)
        start = Forward ? count - 1 : 0;

    int i = start;
    // The start widget is tested last, so a lone widget that qualifies gets the focus again.
    do {
        i = Forward ? (i + 1) % count : (i + count - 1) % count;
        if (Qualifies(list[i], TabStopOnly)) {
            list[i]->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return list[i];
        }
    } while (i != start);
    return nullptr;
}

bool ControlHasFocus(const QWidget *Control)
{
    if (!Control)
        return false;
    QWidget *window = QApplication::activeWindow();
    QWidget *active = window ? window->focusWidget() : nullptr;
    // Owners are the QObject parents: an in-place editor belongs to its grid.
    for (const QObject *o = active; o; o = o->parent()) {
        if (o == Control)
            return true;
    }
    return false;
}
