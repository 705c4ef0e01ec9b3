#include "kovtools/KOVButtonKeys.h"

#include <algorithm>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QWindow>

namespace {

class TTasterEfterVisning;

// The guards of the boxes shown now; the GUI thread's.
std::set<const TTasterEfterVisning *> &Vagter()
{
    static std::set<const TTasterEfterVisning *> vagter;
    return vagter;
}

// Swallows the keys that reach a box before its window is exposed and has been for a while.
class TTasterEfterVisning : public QObject
{
public:
    TTasterEfterVisning(QWidget *Box, int SetMs)
        : QObject(Box)
        , FBox(Box)
        , FSetMs(SetMs)
    {
        QCoreApplication::instance()->installEventFilter(this);
        Vagter().insert(this);
    }
    ~TTasterEfterVisning() override { Vagter().erase(this); }

    bool Holder() const { return FBox->isVisible() && (!FVist.isValid() || FVist.elapsed() < FSetMs); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The type first: the filter sees every event of the application.
        switch (Event->type()) {
        case QEvent::Expose:
            // The box is seen from the moment its window is on the screen.
            if (const QWindow *handle = FBox->windowHandle();
                Watched == handle && handle->isExposed() && !FVist.isValid())
                FVist.start();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        if (FSet)
            return false;
        const auto *widget = qobject_cast<QWidget *>(Watched);
        if (!widget || widget->window() != FBox)
            return false;
        const QWindow *handle = FBox->windowHandle();
        if (!FVist.isValid() && handle && handle->isExposed())
            FVist.start();
        FSet = FVist.isValid() && FVist.elapsed() >= FSetMs;
        // Once the box has been seen the guard has done its work: a box shown again gets a new one.
        if (FSet)
            deleteLater();
        return !FSet;
    }

private:
    QWidget *FBox;
    const int FSetMs;
    // Since the box's window was first seen exposed.
    QElapsedTimer FVist;
    bool FSet = false;
};

} // namespace

void TKOVButtonKeys::KunEfterVisning(QWidget *Box, int SetMs)
{
    new TTasterEfterVisning(Box, SetMs);
}

bool TKOVButtonKeys::HolderTaster()
{
    return std::any_of(
        Vagter().begin(), Vagter().end(), [](const TTasterEfterVisning *Vagt) { return Vagt->Holder(); });
}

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
