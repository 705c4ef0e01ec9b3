#pragma once

// The program's one wait display for the server calls of every screen without a display of its own:
// while a call waits, the program's windows take no input (a second click cannot start a second call,
// the menu runs nothing, no window closes) but go on repainting; a wait that lasts past a moment shows
// a small window over the active one with "Af&bryd", or, for a call that may not be cancelled halfway,
// with why it cannot be. The release of a mouse button pressed before the call reaches its window
// after the call: the widget pressed holds the mouse until it sees it. Keys typed while a call waits are
// kept and go, in order, to the window that has the focus once it has ended (a modal dialog made active
// meanwhile over the window that had it, or opened by the call's answer and not active yet, rather than that
// window), with those typed before they have all gone behind them, as in a program that blocks while it
// waits (a question the call brings up takes none of them before it has been seen); clicks are dropped.
// A key held by a command whose call lost its connection is dropped with a beep, as is each held till the command
// ends: the screens the reconnect reads again are not what it was typed at.
// Only Escape and the mnemonic of "Af&bryd" reach the wait's own window; in a wait that may not be
// cancelled they are dropped too. Keys typed during a wait that began in a grid that takes no keys, or in
// its window (a statement picture's line being saved), are refused as that grid refuses them.

#include <deque>
#include <memory>
#include <vector>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include "modules/main/ServerWait.h"

class QDialog;
class QLabel;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QWidget;

class TServerWaitDisplay : public QObject, public IServerWaitPresenter
{
    Q_OBJECT

public:
    // Installs itself as the presenter of the default scope; the destructor takes it away again.
    TServerWaitDisplay();
    ~TServerWaitDisplay() override;
    TServerWaitDisplay(const TServerWaitDisplay &) = delete;
    TServerWaitDisplay &operator=(const TServerWaitDisplay &) = delete;

    // The window of a wait that lasts (object name "frmServerWait"); null before the first.
    QDialog *Window() const { return FWindow.data(); }

    void WaitStarted() override;
    void WaitLasting() override;
    void WaitEnded() override;
    void ConnectionLost() override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void MakeWindow(QWidget *Parent);
    bool InWindow(QObject *Receiver) const;
    // Keeps a key typed during the wait; true when the event is taken from its receiver.
    bool HoldKey(QObject *Receiver, QKeyEvent *Key);
    void Hold(const QKeyEvent *Key);
    // Lets the next key held go to the window with the focus.
    void LetGoKey();
    void LetGoLater();
    void StopFiltering();

    // Goes with its parent, the window that was active when it was made.
    QPointer<QDialog> FWindow;
    QLabel *FText = nullptr;
    QLabel *FNote = nullptr;
    QPushButton *FCancel = nullptr;
    QPointer<QWidget> FFocusBefore;
    // The window the focus goes back to after the last wait, while its keys are let go.
    QPointer<QWidget> FBack;
    bool FFiltering = false;
    bool FWaiting = false;
    // Above 0 while a key held is let go; a wait it starts holds what is typed meanwhile.
    int FLettingGo = 0;
    int FLettingGoBefore = 0;
    bool FLetGoQueued = false;
    // The buttons pressed while the call waits: their releases go with them.
    Qt::MouseButtons FPressedDuring;
    struct THeldRelease
    {
        QPointer<QObject> Receiver;
        std::unique_ptr<QMouseEvent> Event;
    };
    std::vector<THeldRelease> FHeldReleases;
    // A key as the window system gives it: the shortcuts see its press first, then the focused widget.
    struct THeldKey
    {
        QEvent::Type Type;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        bool AutoRepeat;
        int Count;
        // When it was typed (TKOVTasterEfterVisning::Tid).
        qint64 Tid;
    };
    // In the order typed, with those typed after the wait until the held ones are let go.
    std::deque<THeldKey> FHeldKeys;
    // From a lost connection to the end of the command that met it (its deferred deletion).
    QPointer<QObject> FLostConnection;
};
