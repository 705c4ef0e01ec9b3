#pragma once

// Declares TKOVForm and TKOVIdle.
//
// The framework's base form. Every form of the program derives from TKOVForm; one application-wide
// idle handler runs each open form's idle step: the error a control left pending, UpdateControlStates
// (screens enable and disable their commands there, the base keeps the server session alive) and
// the buttons that follow a menu item.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QAction;
class QEvent;
class QShowEvent;
class QKeyEvent;
class TKOVError;
class TKOVFormPlacement;

// The system tick counter: milliseconds of a monotonic clock, wrapping at 2^32.
quint32 GetTickCount();

// The report of an exception that no handler caught in an event, timer or idle step: the installed
// application handler when there is one, else the debug log and a message box with the message; the
// program goes on.
void HandleApplicationException(const std::exception &E);
// The application's handler of such exceptions (the main window's, while it exists); an empty one
// restores the plain report. A handler that raises itself gets the plain report of what it raised.
using TApplicationExceptionHandler = std::function<void(const std::exception &E)>;
void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler);

// The application's main form: the window whose closing ends the program. Null until the program
// main sets it.
QWidget *ApplicationMainForm();
void SetApplicationMainForm(QWidget *Form);

class TKOVForm : public QDialog
{
    Q_OBJECT

public:
    // A top-level window (Qt::Window) unless the caller gives other flags; a form that Owner keeps
    // lives as long as Owner.
    explicit TKOVForm(QWidget *Owner = nullptr, Qt::WindowFlags Flags = Qt::Window);
    ~TKOVForm() override;

    // Centres the form on the screen it is on (the primary screen before it is shown).
    Q_INVOKABLE void CenterOnScreen();
    // Focuses the first control when there is one and it can take the focus.
    Q_INVOKABLE void FocusFirstControl();

    // The control that gets the focus first (the form's ActiveControl as set up); forms set it at
    // the end of their set-up.
    void SetFirstControl(QWidget *Control) { FFirstControl = Control; }

    // Screens override it to enable and disable their commands, and call it after state changes.
    // The base keeps the server session alive through the system object's KeepAlive.
    virtual void UpdateControlStates();

    // Remembers an error and the control that shows it; the next idle step shows them through the
    // system object's ShowError. The form keeps its own copy, so the caller keeps Error. A later
    // call before the idle step replaces the waiting error.
    void SetPendingError(const TKOVError *Error, QObject *Control);
    bool HasPendingError() const;

    // The registry key under which the form's placement is kept; empty (the default) keeps none.
    QString PlacementKey() const { return FPlacementKey; }
    void SetPlacementKey(const QString &Key) { FPlacementKey = Key; }
    // The stored placement of this form class (one reference for the caller); with Create a new one
    // when none is stored, else null. A form with a placement key takes the stored bounds when its
    // loading completes and stores its bounds when it is destroyed.
    TKOVFormPlacement *GetPlacement(bool Create);

    // Loading lasts from construction until the form's set-up is complete: until the event loop
    // first runs after construction (outside a server call's wait), or the form is first shown, or
    // CompleteLoading is called, whichever comes first. Loaded runs once at that moment; forms take
    // part in the idle loop from then on until their destruction starts.
    bool IsLoading() const { return FLoading; }
    bool IsDestroying() const { return FDestroying; }
    void CompleteLoading();

    // The idle step of this form; the idle handler runs it.
    void DoFormIdle();

    // The form's class name; kept when loading completes, so that the destructor still knows it.
    QString FormClassName() const;

    // The form that owns Object: the nearest TKOVForm among it and its parents; null when none.
    static TKOVForm *OwningForm(const QObject *Object);
    // Whether the form that owns Object is still loading.
    static bool IsOwnerLoading(const QObject *Object);

protected:
    // Runs once when loading completes (see IsLoading). Overrides call the inherited one first.
    virtual void Loaded();

    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    // Escape does not close a framework form by itself; Enter still presses the default button.
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void StorePlacement();

    QPointer<QWidget> FFirstControl;
    std::unique_ptr<TKOVError> FPendingError;
    QPointer<QObject> FPendingErrorControl;
    QString FPlacementKey;
    QString FFormClassName;
    quint32 FLastKeepAliveTick = 0;
    bool FLoading = true;
    bool FDestroying = false;
    bool FInIdleStep = false;
};

// The application's idle handler: one instance, installed with the first framework form on the GUI
// thread's event dispatcher (it runs when the event loop is about to wait). It runs the idle step of
// every open framework form that has finished loading and is not being destroyed, in creation order.
// A pass whose items and buttons end as the last pass left them, though it set them on the way (a screen
// that enables a command and then disables it again), finds nothing new in the painting it set off: the
// next pass waits for an event of another kind, so that a standing screen or box keeps no processor busy.
class TKOVIdle
{
public:
    static TKOVIdle *Instance();

    // One idle pass; the dispatcher hook calls it (see above), tests may call it directly.
    void Idle();
    // Number of idle passes run so far.
    quint64 PassCount() const { return FPassCount; }

    // Framework forms enter and leave the idle loop here.
    void AddForm(TKOVForm *Form);
    void RemoveForm(TKOVForm *Form);

    // Buttons that follow a menu item (TKOVButton, TKOVSpeedButton): the idle step of the button's
    // form gives the button the item's Enabled. A null MenuItem ends the following. The buttons call
    // it again when they move to another parent, so that their form is looked up anew.
    void SetMenuButton(QAbstractButton *Button, QAction *MenuItem);
    // Gives the menu-following buttons of Form their menu item's Enabled.
    void FollowMenuItems(TKOVForm *Form);

private:
    friend class TKOVIdleEvents;

    TKOVIdle() = default;
    void Install();
    // The dispatcher's hook: a pass, unless only the painting of a pass that changed nothing came since.
    void AboutToBlock();
    // Event as the application's filter sees it, before it is delivered.
    void Seen(QObject *Watched, QEvent *Event);
    // Whether an item or control the pass set ended otherwise than the last pass that set it left it.
    bool PassChangedItems();

    struct TMenuButton
    {
        QAbstractButton *Button;
        QPointer<QAction> MenuItem;
        // The button's form, looked up on first use.
        QPointer<TKOVForm> Form;
        bool FormKnown = false;
    };

    // What an item or control set in a pass showed when the pass ended.
    struct TItemState
    {
        QPointer<QObject> Object;
        bool Enabled = false;
        bool Visible = false;
        bool Checked = false;
        QString Text;
        bool operator==(const TItemState &) const = default;
    };
    static TItemState StateOf(QObject *Object);

    std::vector<TKOVForm *> FForms;
    std::vector<TMenuButton> FMenuButtons;
    int FPassDepth = 0;
    bool FHasGaps = false;
    quint64 FPassCount = 0;
    QPointer<QObject> FDispatcher;
    // An event since the last pass other than painting and the changes a pass made itself.
    bool FEventSincePass = true;
    // The last pass set items and controls only to what they already showed.
    bool FPassChangedNothing = false;
    std::vector<QPointer<QObject>> FSetInPass;
    std::vector<TItemState> FLastSet;
};
