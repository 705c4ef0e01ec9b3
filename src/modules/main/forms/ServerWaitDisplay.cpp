#include "modules/main/forms/ServerWaitDisplay.h"

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "controls/Q27Grid.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVTasterEfterVisning.h"

// Qt's entry for a key as the window system delivers it (exported for its test library): the shortcut map
// sees the press before the focused widget does, as with a key typed at the keyboard.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *Window, QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers,
    const QString &Text, bool AutoRepeat, ushort Count);

namespace {

// Escape is "Af&bryd" where the call may be cancelled; the window goes only when the wait ends.
class TWaitWindow : public QDialog
{
public:
    TWaitWindow(QWidget *Parent, QPushButton *&Cancel)
        : QDialog(Parent)
    {
        Cancel = new QPushButton(QStringLiteral("Af&bryd"), this);
        FCancel = Cancel;
    }

    void reject() override
    {
        if (FCancel->isVisible() && FCancel->isEnabled())
            FCancel->click();
    }

    // The window system may give a key to the window after it has hidden, while the focus goes back to the
    // screen that waited (a loaded machine does): the key goes on to that screen, where a grid whose keys are
    // still off refuses it with a beep as it did those typed during the wait, instead of going nowhere.
    void TasterTilbageTil(QWidget *Skaerm)
    {
        FTilbage = Skaerm;
        if (QWindow *vindue = windowHandle())
            vindue->installEventFilter(this);
    }

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        Event->ignore();
        reject();
    }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type type = Event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || Watched != windowHandle() || isVisible())
            return QDialog::eventFilter(Watched, Event);
        const QWidget *skaerm = FTilbage ? FTilbage->window() : nullptr;
        QWindow *vindue = skaerm && skaerm->isVisible() ? skaerm->windowHandle() : nullptr;
        if (vindue && vindue != windowHandle()) {
            const auto *key = static_cast<QKeyEvent *>(Event);
            const TKOVTasterEfterVisning::TTastetDa tastet(TKOVTasterEfterVisning::Tid(key));
            qt_handleKeyEvent(
                vindue, type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
        }
        return true;
    }

private:
    QPushButton *FCancel;
    QPointer<QWidget> FTilbage;
};

// What a user does with the program's windows; none of it reaches them while a call waits.
bool IsInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool IsKey(QEvent::Type Type)
{
    return Type == QEvent::KeyPress || Type == QEvent::KeyRelease || Type == QEvent::ShortcutOverride;
}

// The keys of the wait's window: its Escape and the mnemonic of "Af&bryd".
bool IsCancelKey(const QKeyEvent *Key)
{
    return (Key->key() == Qt::Key_Escape && Key->modifiers() == Qt::NoModifier)
        || (Key->key() == Qt::Key_B && Key->modifiers() == Qt::AltModifier);
}

// A grid blocked while its screen updates (a statement picture saving a line) refuses its keys, and so the
// keys typed during a wait that began in it or in its screen: they reach neither it nor a dialog the save
// opens once the wait is over.
TQ27Grid *BlockedGrid(QWidget *Widget)
{
    // A wait may begin while no widget has the focus (a picture reloading its lines).
    if (TQ27Grid *grid = TQ27Grid::SpaerretI(Widget ? Widget : QApplication::activeWindow()))
        return grid;
    for (QWidget *w = Widget; w; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<TQ27Grid *>(w))
            return grid->tasterAktive() ? nullptr : grid;
    }
    return nullptr;
}

// Whether Widget is Dialog or lies in it, also in a window of its own that the dialog owns.
bool InDialog(const QWidget *Dialog, const QWidget *Widget)
{
    for (const QWidget *w = Widget; w; w = w->parentWidget()) {
        if (w == Dialog)
            return true;
    }
    return false;
}

// A window that the modal dialog keeps from its keys: one the window system may still give the focus while the
// dialog is made active.
bool UnderModal(const QWindow *Window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == Window)
            return !InDialog(modal, top);
    }
    return false;
}

} // namespace

TServerWaitDisplay::TServerWaitDisplay()
{
    TServerWait::SetDefaultPresenter(this);
}

TServerWaitDisplay::~TServerWaitDisplay()
{
    TServerWait::SetDefaultPresenter(nullptr);
    if (FFiltering)
        qApp->removeEventFilter(this);
    delete FWindow.data();
}

void TServerWaitDisplay::MakeWindow(QWidget *Parent)
{
    if (FWindow && FWindow->parentWidget() != Parent) {
        // The old window may be the one whose activation or focus Qt is still delivering around this wait:
        // it goes once the event loop is back from that.
        FWindow->hide();
        FWindow->deleteLater();
        FWindow = nullptr;
    }
    if (FWindow)
        return;
    auto *window = new TWaitWindow(Parent, FCancel);
    FWindow = window;
    // Its cancel key counts while the call waits: the dialogs' hold is not for this window.
    TKOVTasterEfterVisning::Undtag(window);
    window->setObjectName(QStringLiteral("frmServerWait"));
    window->setWindowTitle(QApplication::applicationName());
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FText = new QLabel(QString::fromUtf8("Venter på svar fra serveren ..."), window);
    FText->setObjectName(QStringLiteral("lbVent"));
    FNote = new QLabel(window);
    FNote->setObjectName(QStringLiteral("lbIkkeAfbryd"));
    FNote->setWordWrap(true);
    auto *bar = new QProgressBar(window);
    bar->setObjectName(QStringLiteral("pgVent"));
    // No end is known: the bar only shows that the wait goes on.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    FCancel->setObjectName(QStringLiteral("pbAfbryd"));
    FCancel->setAutoDefault(false);
    connect(FCancel, &QPushButton::clicked, this, [] {
        if (TServerWait::TScope *scope = TServerWait::DefaultScope())
            scope->Cancel();
    });
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(FText);
    layout->addWidget(bar);
    layout->addWidget(FNote);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
}

void TServerWaitDisplay::WaitStarted()
{
    FWaiting = true;
    // A key let go may start the call: what is typed meanwhile is held, the key's own way on is not.
    FLettingGoBefore = std::exchange(FLettingGo, 0);
    FFocusBefore = QApplication::focusWidget();
    // Keys still held from a wait just before go with this one's when it began in a grid that takes no keys
    // (the next call of a statement picture's save).
    if (TQ27Grid *grid = FHeldKeys.empty() ? nullptr : BlockedGrid(FFocusBefore)) {
        for (const THeldKey &key : std::exchange(FHeldKeys, {})) {
            if (key.Type == QEvent::KeyPress)
                grid->AfvisTast(key.Key, key.Modifiers);
        }
    }
    if (!FFiltering) {
        qApp->installEventFilter(this);
        FFiltering = true;
    }
}

void TServerWaitDisplay::WaitLasting()
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent || parent == FWindow)
        parent = FWindow ? FWindow->parentWidget() : ApplicationMainForm();
    MakeWindow(parent);
    const QString note = TServerWait::UncancellableNote();
    FNote->setText(note);
    FNote->setVisible(!note.isEmpty());
    FCancel->setVisible(note.isEmpty());
    FWindow->adjustSize();
    if (parent)
        FWindow->move(parent->geometry().center() - FWindow->rect().center());
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
    if (note.isEmpty())
        FCancel->setFocus(Qt::OtherFocusReason);
}

void TServerWaitDisplay::WaitEnded()
{
    FWaiting = false;
    FLettingGo = FLettingGoBefore;
    FPressedDuring = Qt::NoButton;
    for (THeldRelease &held : FHeldReleases) {
        if (held.Receiver)
            QCoreApplication::postEvent(held.Receiver, held.Event.release());
    }
    FHeldReleases.clear();
    // A dialog that came up over the screen before the call began to wait, and was made active only meanwhile
    // (the account card whose lines the call reads, on a loaded machine), takes the focus and the keys: the screen
    // below it takes neither while it is open.
    QWidget *back = FFocusBefore;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && !InDialog(modal, back))
        back = modal->focusWidget() ? modal->focusWidget() : modal;
    FBack = back ? back->window() : nullptr;
    // The wait's loop may deliver keys in its last turn: the filter stays for that turn.
    LetGoLater();
    const bool shown = FWindow && FWindow->isVisible();
    if (FWindow) {
        static_cast<TWaitWindow *>(FWindow.data())->TasterTilbageTil(back ? back : FWindow->parentWidget());
        FWindow->hide();
    }
    // The wait's window took the focus; the screen gets it back.
    if (shown && back) {
        back->activateWindow();
        back->setFocus(Qt::OtherFocusReason);
    }
    FFocusBefore = nullptr;
}

void TServerWaitDisplay::ConnectionLost()
{
    for (const THeldKey &key : std::exchange(FHeldKeys, {})) {
        if (key.Type == QEvent::KeyPress)
            KOVBip();
    }
    if (!FLostConnection) {
        FLostConnection = new QObject;
        FLostConnection->deleteLater();
    }
}

void TServerWaitDisplay::StopFiltering()
{
    FBack = nullptr;
    if (FFiltering) {
        qApp->removeEventFilter(this);
        FFiltering = false;
    }
}

void TServerWaitDisplay::LetGoKey()
{
    FLetGoQueued = false;
    if (FWaiting)
        return;
    if (FHeldKeys.empty()) {
        StopFiltering();
        return;
    }
    // The key finds the screens as the wait left them once its held-back work is done: the requests it held
    // have run (they were posted before this), and the idle step gives the commands their state, as it would
    // have before a key typed then (F5 in the cash book whose list came meanwhile finds "F&ind..." enabled).
    TKOVIdle::Instance()->Idle();
    if (FWaiting || FHeldKeys.empty())
        return;
    const THeldKey key = FHeldKeys.front();
    FHeldKeys.pop_front();
    // The window system may give the focus back from the wait's hidden window only after the keys are let
    // go (a loaded machine does): meanwhile they go to the screen that gets the focus back.
    QWindow *window = QGuiApplication::focusWindow();
    if (!window || !window->isVisible() || (FWindow && window == FWindow->windowHandle()) || UnderModal(window))
        window = FBack && FBack->isVisible() ? FBack->windowHandle() : nullptr;
    // A dialog that showed with the call (its list read as it shows, or read before it shows) may not be active yet,
    // nor was it when the call ended: the key is its, not the window below it, which takes no key while the dialog is
    // open and would lose it without a word.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && (!window || UnderModal(window)))
        window = modal->windowHandle();
    if (!window && key.Type == QEvent::KeyPress)
        KOVBip();
    if (window) {
        ++FLettingGo;
        // The key was typed before the wait ended: a dialog that came up since is not to take it.
        const TKOVTasterEfterVisning::TTastetDa tastet(key.Tid);
        qt_handleKeyEvent(window, key.Type, key.Key, key.Modifiers, key.Text, key.AutoRepeat, ushort(key.Count));
        --FLettingGo;
    }
    if (FWaiting)
        return;
    // One key a turn of the event loop: a key that opens a dialog finds it before the ones after it, which it drops
    // as typed before it showed.
    if (FHeldKeys.empty())
        StopFiltering();
    else
        LetGoLater();
}

void TServerWaitDisplay::LetGoLater()
{
    if (!std::exchange(FLetGoQueued, true))
        QMetaObject::invokeMethod(this, &TServerWaitDisplay::LetGoKey, Qt::QueuedConnection);
}

bool TServerWaitDisplay::InWindow(QObject *Receiver) const
{
    if (!FWindow || !FWindow->isVisible())
        return false;
    if (const auto *widget = qobject_cast<QWidget *>(Receiver))
        return widget->window() == FWindow;
    if (const auto *window = qobject_cast<QWindow *>(Receiver))
        return window == FWindow->windowHandle();
    return false;
}

bool TServerWaitDisplay::HoldKey(QObject *Receiver, QKeyEvent *Key)
{
    const bool cancelKey = IsCancelKey(Key);
    // A cancel of a call that may not be cancelled is not kept either: let go afterwards it would close the
    // screen that waited.
    const bool mayCancel = TServerWait::UncancellableNote().isEmpty();
    if (cancelKey && mayCancel && InWindow(Receiver))
        return false;
    // Taken: no shortcut runs on the press (its override accepted) and no parent widget sees it.
    Key->accept();
    if (cancelKey && !mayCancel)
        return true;
    if (TQ27Grid *grid = BlockedGrid(FFocusBefore)) {
        if (Key->type() == QEvent::KeyPress)
            grid->AfvisTast(Key->key(), Key->modifiers());
        return true;
    }
    if (Key->type() != QEvent::ShortcutOverride)
        Hold(Key);
    return true;
}

void TServerWaitDisplay::Hold(const QKeyEvent *Key)
{
    if (FLostConnection) {
        if (Key->type() == QEvent::KeyPress)
            KOVBip();
        return;
    }
    FHeldKeys.push_back({Key->type(), Key->key(), Key->modifiers(), Key->text(), Key->isAutoRepeat(), Key->count(),
        TKOVTasterEfterVisning::Tid(Key)});
}

bool TServerWaitDisplay::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (IsKey(type) && FLettingGo > 0)
        return false;
    if (!FWaiting) {
        // Until the keys held are let go, the ones typed after the wait go behind them: a modifier
        // released after the wait is not to reach the window before the key pressed with it. A key that the wait's
        // loop still delivers after the answer, while the command that waited goes on, is held too.
        if (!IsKey(type) || (FHeldKeys.empty() && !TKOVWaitLoop::Running()))
            return false;
        auto *key = static_cast<QKeyEvent *>(Event);
        key->accept();
        if (type != QEvent::ShortcutOverride)
            Hold(key);
        return true;
    }
    if (IsKey(type))
        return HoldKey(Watched, static_cast<QKeyEvent *>(Event));
    if (!IsInput(type) || InWindow(Watched))
        return false;
    // A mouse event is taken from the first that would get it, the window as a rule.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        FPressedDuring |= static_cast<QMouseEvent *>(Event)->button();
    } else if (type == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(Event);
        if (FPressedDuring & release->button())
            FPressedDuring &= ~release->button();
        else
            FHeldReleases.push_back({Watched, std::unique_ptr<QMouseEvent>(release->clone())});
    }
    return true;
}
