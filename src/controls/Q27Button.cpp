/*
 * Clicks the button when its hot key is typed and nothing else used the key. The button installs
 * itself as event filter on its window, where unused key presses end up, and eventFilter passes
 * printable ones to DialogChar. WatchWindow keeps the filter on the right window as the button
 * changes parent, and the destructor removes it.
 */
#include "controls/Q27Button.h"

#include <QKeyEvent>
#include <QLocale>

TQ27Button::TQ27Button(QWidget *Parent)
    : TKOVButton(Parent)
{
    WatchWindow();
}

TQ27Button::TQ27Button(const QString &Text, QWidget *Parent)
    : TKOVButton(Text, Parent)
{
    WatchWindow();
}

TQ27Button::~TQ27Button()
{
    if (FWatchedWindow)
        FWatchedWindow->removeEventFilter(this);
}

QChar TQ27Button::HotKey(const QString &Caption)
{
    for (qsizetype i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption.at(i) != u'&')
            continue;
        if (Caption.at(i + 1) != u'&')
            return Caption.at(i + 1);
        // Skips both characters of "&&", which stands for a plain ampersand: "K&&L &Gem" gives G.
        ++i;
    }
    return QChar();
}

bool TQ27Button::DialogChar(QChar Ch)
{
    const QChar hotKey = HotKey(text());
    if (hotKey.isNull() || !isEnabled())
        return false;
    const QLocale locale;
    if (locale.toUpper(QString(hotKey)) != locale.toUpper(QString(Ch)))
        return false;
    if (!isVisible() || !window()->isEnabled() || focusPolicy() == Qt::NoFocus)
        return false;
    click();
    return true;
}

void TQ27Button::WatchWindow()
{
    QWidget *w = window();
    if (w == FWatchedWindow.data())
        return;
    if (FWatchedWindow)
        FWatchedWindow->removeEventFilter(this);
    // A button without a parent is its own window() and watches nothing until it gets one.
    FWatchedWindow = w != this ? w : nullptr;
    if (FWatchedWindow)
        FWatchedWindow->installEventFilter(this);
}

bool TQ27Button::event(QEvent *Event)
{
    if (Event->type() == QEvent::ParentChange)
        WatchWindow();
    return TKOVButton::event(Event);
}

bool TQ27Button::eventFilter(QObject *Watched, QEvent *Event)
{
    // A key reaches the window only when the focused control and its parents passed it on.
    if (Watched == FWatchedWindow.data() && Event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        const QString typed = key->text();
        // Shift is allowed, since case does not count. Returning true ends the event here, so of
        // two buttons with the same hot key only one is clicked.
        if (typed.size() == 1 && typed.at(0).isPrint()
            && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            && DialogChar(typed.at(0)))
            return true;
    }
    return TKOVButton::eventFilter(Watched, Event);
}
