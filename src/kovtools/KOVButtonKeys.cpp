#include "kovtools/KOVButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QShortcutEvent>

void TKOVButtonKeys::Install()
{
    // The filter is the application's child, so it goes with the application.
    static QPointer<TKOVButtonKeys> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new TKOVButtonKeys(app);
    app->installEventFilter(installed);
}

bool TKOVButtonKeys::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type first: the filter sees every event, some of them sent to objects halfway through their destruction.
    if (Event->type() == QEvent::Shortcut) {
        // A button receives only its own mnemonic; an ambiguous one moves the focus, as Qt does.
        auto *button = qobject_cast<QAbstractButton *>(Watched);
        if (!button || static_cast<QShortcutEvent *>(Event)->isAmbiguous() || !button->isEnabled())
            return false;
        // A check box that a click focuses takes the focus with its mnemonic, a radio button always: one that
        // focuses itself when pressed takes no focus from a click, and Qt takes Tab focus from the unchecked
        // buttons of a group whose checked one had the focus.
        if ((button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) || qobject_cast<QRadioButton *>(button))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
    if (Event->type() == QEvent::KeyPress) {
        // The letter reaches the box itself once its focused button has let it go.
        auto *box = qobject_cast<QMessageBox *>(Watched);
        const auto *key = static_cast<QKeyEvent *>(Event);
        if (!box || (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) || !key->key())
            return false;
        for (QAbstractButton *button : box->buttons()) {
            const QKeySequence mnemonic = button->shortcut();
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key->key() && button->isEnabled()) {
                button->click();
                return true;
            }
        }
    }
    return false;
}
