/*
 * Runs the life of the forms and the idle work between events. A form enters the idle handler's
 * list in its constructor and finishes loading at a posted event or when it is shown, whichever
 * comes first. When the event loop is about to sleep, TKOVIdle may run a pass: it calls DoFormIdle
 * of the loaded forms, which shows a waiting error and brings the controls up to date. An event
 * filter notes what happens in between, so that a pass does not keep waking itself. TKOVIdlePause
 * holds passes back and defers work until the last pause ends.
 */
#include "kovtools/KOVForm.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>

#include "kovtools/KOVButtonKeys.h"
#include "kovtools/KOVFormPlacement.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMemory.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/WinUtils.h"
#include "platform/Exception.h"

namespace {

// Posted by the constructor: the form's set-up is complete once the event loop gets to it.
QEvent::Type LoadedEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QPointer<QWidget> GMainForm;

TApplicationExceptionHandler &ApplicationExceptionHandler()
{
    static TApplicationExceptionHandler handler;
    return handler;
}

void ReportApplicationException(const std::exception &E)
{
    const auto *own = dynamic_cast<const Exception *>(&E);
    const QString message = FailureText(E);
    qWarning().noquote() << "Unhandled exception" << (own ? own->ClassName() : QString()) << message;
    ShowKOVMessageBox(message, QCoreApplication::applicationName(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
}

} // namespace

void HandleApplicationException(const std::exception &E)
{
    // A copy: the handler may replace itself while it runs.
    const TApplicationExceptionHandler handler = ApplicationExceptionHandler();
    if (!handler) {
        ReportApplicationException(E);
        return;
    }
    // A std::exception raised by the handler gets the default report here and does not travel on
    // to the caller.
    try {
        handler(E);
    } catch (const std::exception &Failure) {
        ReportApplicationException(Failure);
    }
}

void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler)
{
    ApplicationExceptionHandler() = std::move(Handler);
}

QWidget *ApplicationMainForm()
{
    return GMainForm;
}

void SetApplicationMainForm(QWidget *Form)
{
    GMainForm = Form;
}

// Wraps to zero after 2^32 ms, about 49.7 days. Unsigned subtraction still gives the time passed:
// from 4294967290 to 5 is 11 ms. The steady clock does not follow changes of the system time.
quint32 GetTickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// ---------------------------------------------------------------------------------------------------
// TKOVForm

TKOVForm::TKOVForm(QWidget *Owner, Qt::WindowFlags Flags)
    : QDialog(Owner, Flags)
    , FLastKeepAliveTick(GetTickCount())
{
    TKOVIdle::Instance()->AddForm(this);
    // Left to the event loop, so that the derived constructors can finish first and
    // CompleteLoading reaches their Loaded.
    QCoreApplication::postEvent(this, new QEvent(LoadedEventType()));
}

TKOVForm::~TKOVForm()
{
    FDestroying = true;
    TKOVIdle::Instance()->RemoveForm(this);
    TKOVMemory::TrimSoon();
    if (!FPlacementKey.isEmpty()) {
        // An exception leaving the destructor would end the program.
        try {
            StorePlacement();
        } catch (const std::exception &E) {
            qWarning().noquote() << "Storing the placement of" << metaObject()->className() << "failed:" << E.what();
        }
    }
}

void TKOVForm::CenterOnScreen()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // On a 1920 x 1080 screen at 0,0 a form of 800 x 600 goes to 960 - 400 = 560 and 540 - 300 =
    // 240. A form 2000 wide would get 960 - 1000 = -40 and is held at 0.
    const QRect area = s->geometry();
    // A form larger than the screen keeps its top left corner on it.
    move(std::max(area.x(), area.x() + area.width() / 2 - width() / 2),
        std::max(area.y(), area.y() + area.height() / 2 - height() / 2));
}

void TKOVForm::FocusFirstControl()
{
    if (FFirstControl && CanFocus(FFirstControl))
        FFirstControl->setFocus(Qt::OtherFocusReason);
}

void TKOVForm::UpdateControlStates()
{
    if (TKOVSystemKlasse *system = SystemObject())
        FLastKeepAliveTick = system->KeepAlive(FLastKeepAliveTick);
}

// The form's next idle step shows the error; a null Error withdraws a waiting one.
void TKOVForm::SetPendingError(const TKOVError *Error, QObject *Control)
{
    // A copy: the object that handed over its current error replaces it at its next failed validation.
    FPendingError.reset(Error ? Error->Clone() : nullptr);
    FPendingErrorControl = Control;
}

bool TKOVForm::HasPendingError() const
{
    return FPendingError != nullptr;
}

// The caller gets a reference of its own and releases it with TKOVForretningsKlasse::Free. Without
// a stored placement the answer is null unless Create is set.
TKOVFormPlacement *TKOVForm::GetPlacement(bool Create)
{
    const QString formName = FormClassName();
    TKOVFormPlacement::SetBaseKey(TKOVFormPlacement::StaticClass(), FPlacementKey);
    std::unique_ptr<TKOVHint> hint(TKOVFormPlacement::StaticClass()->CreateHint());
    hint->AddCondition(QStringLiteral("FormName"), formName, ctEqual);
    std::unique_ptr<TKOVObjectList> list(TKOVFormPlacement::StaticClass()->List(hint.get()));
    TKOVFormPlacement *placement = nullptr;
    if (list && list->Count() > 0) {
        placement = static_cast<TKOVFormPlacement *>(list->Items(0));
        // Taken before ClearItems below gives back the list's references, else the placement could
        // be freed while in use.
        placement->IncRefCount();
    } else if (Create) {
        placement = CreateNew<TKOVFormPlacement>();
    }
    if (list)
        list->ClearItems();
    return placement;
}

void TKOVForm::StorePlacement()
{
    TKOVFormPlacement *placement = GetPlacement(true);
    const auto release = qScopeGuard([placement] { TKOVForretningsKlasse::Free(placement); });
    placement->SetFormName(FormClassName());
    placement->SetLeft(x());
    placement->SetTop(y());
    placement->SetWidth(width());
    placement->SetHeight(height());
    placement->SaveObject();
}

QString TKOVForm::FormClassName() const
{
    // The name is kept at loading because the destructor needs it too: by then metaObject answers
    // for TKOVForm, no longer for the derived class.
    return FFormClassName.isEmpty() ? QString::fromLatin1(metaObject()->className()) : FFormClassName;
}

void TKOVForm::CompleteLoading()
{
    // Both the posted event and showEvent come here; the first one does the work.
    if (!FLoading)
        return;
    FLoading = false;
    FFormClassName = QString::fromLatin1(metaObject()->className());
    if (!FPlacementKey.isEmpty()) {
        // The form takes the bounds stored for its class.
        if (TKOVFormPlacement *placement = GetPlacement(false)) {
            setGeometry(placement->Left(), placement->Top(), placement->Width(), placement->Height());
            TKOVForretningsKlasse::Free(placement);
        }
    }
    Loaded();
}

void TKOVForm::Loaded() { }

void TKOVForm::DoFormIdle()
{
    // A nested event loop (a message box of the step) must not run this form's step again.
    if (FInIdleStep)
        return;
    FInIdleStep = true;
    const auto done = qScopeGuard([this] { FInIdleStep = false; });

    if (FPendingError) {
        // Taken out before it is shown, so that it is shown once.
        const std::unique_ptr<TKOVError> error = std::move(FPendingError);
        // Cleared before the error is shown: one set in the meantime stays pending for the next
        // step.
        QPointer<QObject> control = FPendingErrorControl;
        FPendingErrorControl = nullptr;
        if (TKOVSystemKlasse *system = SystemObject())
            system->ShowError(error.get(), qobject_cast<QWidget *>(control.data()));
    }
    UpdateControlStates();
    // Comes after UpdateControlStates, so that buttons take over the state the menu items have
    // just been given.
    TKOVIdle::Instance()->FollowMenuItems(this);
}

TKOVForm *TKOVForm::OwningForm(const QObject *Object)
{
    for (QObject *o = const_cast<QObject *>(Object); o; o = o->parent()) {
        if (auto *form = qobject_cast<TKOVForm *>(o))
            return form;
    }
    return nullptr;
}

bool TKOVForm::IsOwnerLoading(const QObject *Object)
{
    const TKOVForm *form = OwningForm(Object);
    return form && form->IsLoading();
}

bool TKOVForm::event(QEvent *Event)
{
    if (Event->type() == LoadedEventType()) {
        // A server call's wait in a constructor (the first statement picture marks the statement in use)
        // runs the event loop while the derived classes are not built yet: their Loaded would not run.
        if (TKOVIdlePause::Held()) {
            // Posted again instead of calling CompleteLoading, since the pause may end while the
            // constructor still runs. The QPointer covers a form destroyed before that.
            TKOVIdlePause::AfterPause([form = QPointer<TKOVForm>(this)] {
                if (form)
                    QCoreApplication::postEvent(form, new QEvent(LoadedEventType()));
            });
            return true;
        }
        CompleteLoading();
        return true;
    }
    return QDialog::event(Event);
}

void TKOVForm::showEvent(QShowEvent *Event)
{
    CompleteLoading();
    QDialog::showEvent(Event);
}

void TKOVForm::keyPressEvent(QKeyEvent *Event)
{
    // QDialog would close on Escape; QWidget's handler leaves the key unaccepted and the form
    // open.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        QWidget::keyPressEvent(Event);
        return;
    }
    QDialog::keyPressEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// TKOVIdle

TKOVIdle *TKOVIdle::Instance()
{
    static TKOVIdle idle;
    return &idle;
}

// The application's filter that tells the idle handler what the event loop delivers.
class TKOVIdleEvents : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        TKOVIdle::Instance()->Seen(Watched, Event);
        return false;
    }
};

// Called for every new form, but the signal and the filter are set up once per dispatcher. Without
// an application nothing happens, and a later form tries again.
void TKOVIdle::Install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    TKOVButtonKeys::Install();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (!dispatcher || dispatcher == FDispatcher)
        return;
    FDispatcher = dispatcher;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { Instance()->AboutToBlock(); });
    // The filter is the dispatcher's child: a new application gets a new one with its dispatcher.
    app->installEventFilter(new TKOVIdleEvents(dispatcher));
}

void TKOVIdle::Seen(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
        // The painting and layout that a change asks for change nothing themselves.
        return;
    case QEvent::ActionChanged:
    case QEvent::EnabledChange:
    case QEvent::ToolTipChange:
        // A change made by a pass is the pass's own; one made elsewhere is new.
        if (FPassDepth > 0) {
            // An action's change is reported to the widgets that show it, with the widget as
            // Watched. The action itself is recorded, and only once.
            QObject *object
                = Event->type() == QEvent::ActionChanged ? static_cast<QActionEvent *>(Event)->action() : Watched;
            if (std::find(FSetInPass.begin(), FSetInPass.end(), object) == FSetInPass.end())
                FSetInPass.emplace_back(object);
            return;
        }
        FEventSincePass = true;
        return;
    default:
        FEventSincePass = true;
    }
}

TKOVIdle::TItemState TKOVIdle::StateOf(QObject *Object)
{
    if (auto *action = qobject_cast<QAction *>(Object)) {
        // Text and tool tip are joined into one string, so one comparison covers both.
        return TItemState{Object, action->isEnabled(), action->isVisible(), action->isChecked(),
            action->text() + QLatin1Char('\n') + action->toolTip()};
    }
    if (auto *widget = qobject_cast<QWidget *>(Object))
        return TItemState{Object, widget->isEnabled(), widget->isVisible(), false, widget->toolTip()};
    return TItemState{Object, false, false, false, QString()};
}

// Judges by the state at the end of the pass. A button switched off and on again sends two events
// yet equals its last record, so it is no change; an object recorded for the first time is one.
bool TKOVIdle::PassChangedItems()
{
    std::erase_if(FLastSet, [](const TItemState &S) { return S.Object.isNull(); });
    bool changed = false;
    for (const QPointer<QObject> &object : FSetInPass) {
        if (!object)
            continue;
        const TItemState now = StateOf(object);
        const auto last = std::find_if(
            FLastSet.begin(), FLastSet.end(), [&object](const TItemState &S) { return S.Object == object; });
        if (last == FLastSet.end()) {
            FLastSet.push_back(now);
            changed = true;
        } else if (!(*last == now)) {
            *last = now;
            changed = true;
        }
    }
    FSetInPass.clear();
    return changed;
}

void TKOVIdle::AboutToBlock()
{
    if (!FEventSincePass && FPassChangedNothing)
        return;
    Idle();
}

namespace {

int gIdlePauses = 0;
int gWaitLoops = 0;
std::vector<std::function<void()>> gAfterPause;

} // namespace

TKOVIdlePause::TKOVIdlePause()
{
    ++gIdlePauses;
}

TKOVIdlePause::~TKOVIdlePause()
{
    // With two nested pauses the inner one takes the count from 2 to 1 and leaves the work
    // waiting; the outer one runs it, in the order it was handed in.
    if (--gIdlePauses > 0)
        return;
    // Work run here may take a pause of its own; what it defers waits for that one.
    std::vector<std::function<void()>> work = std::exchange(gAfterPause, {});
    for (const std::function<void()> &w : work)
        w();
}

bool TKOVIdlePause::Held()
{
    return gIdlePauses > 0;
}

void TKOVIdlePause::AfterPause(std::function<void()> Work)
{
    if (gIdlePauses > 0)
        gAfterPause.push_back(std::move(Work));
    else
        Work();
}

// Counts the wait loops, so Running stays true until the last of them has ended.
TKOVWaitLoop::TKOVWaitLoop()
{
    ++gWaitLoops;
}

TKOVWaitLoop::~TKOVWaitLoop()
{
    --gWaitLoops;
}

bool TKOVWaitLoop::Running()
{
    return gWaitLoops > 0;
}

void TKOVIdle::Idle()
{
    if (TKOVIdlePause::Held())
        return;
    const quint64 pass = ++FPassCount;
    // Only the outermost pass resets the records. FEventSincePass is cleared at the start, so an
    // event arriving during the pass calls for another one.
    if (++FPassDepth == 1) {
        FEventSincePass = false;
        FSetInPass.clear();
    }
    // Forms created meanwhile join the pass; forms destroyed meanwhile leave a gap.
    for (size_t i = 0; i < FForms.size(); ++i) {
        // Read by index: a form created by DoFormIdle may make the vector move its storage, which
        // would invalidate an iterator.
        TKOVForm *form = FForms[i];
        if (!form || form->IsLoading() || form->IsDestroying())
            continue;
        try {
            form->DoFormIdle();
        } catch (const std::exception &E) {
            HandleApplicationException(E);
        }
    }
    // Gaps are closed by the outermost pass alone, since an interrupted loop still counts on its
    // indexes.
    if (--FPassDepth > 0)
        return;
    if (FHasGaps) {
        FForms.erase(std::remove(FForms.begin(), FForms.end(), nullptr), FForms.end());
        FHasGaps = false;
    }
    // A box the pass showed ran passes of its own: what it changed is new.
    const bool set = !FSetInPass.empty();
    // True only when the pass set items and none of them differs from its last record.
    // PassChangedItems stands first because it must run each time; it empties FSetInPass, so set
    // is read before it. If pass 7 had a nested pass 8, FPassCount is 8 and the result is false. A
    // pass that set nothing also gives false, so the next time the loop is about to sleep a pass
    // runs, whatever woke it.
    FPassChangedNothing = !PassChangedItems() && set && FPassCount == pass;
}

void TKOVIdle::AddForm(TKOVForm *Form)
{
    Install();
    FForms.push_back(Form);
}

void TKOVIdle::RemoveForm(TKOVForm *Form)
{
    const auto it = std::find(FForms.begin(), FForms.end(), Form);
    if (it == FForms.end())
        return;
    // Erasing during a pass would shift the list: with A, B, C and the loop at B, removing A moves
    // C into B's place and C would miss its step.
    if (FPassDepth > 0) {
        *it = nullptr;
        FHasGaps = true;
    } else {
        FForms.erase(it);
    }
}

void TKOVIdle::SetMenuButton(QAbstractButton *Button, QAction *MenuItem)
{
    const auto it = std::find_if(
        FMenuButtons.begin(), FMenuButtons.end(), [Button](const TMenuButton &B) { return B.Button == Button; });
    // A null MenuItem unlinks the button, which keeps its present enabled state.
    if (!MenuItem) {
        if (it != FMenuButtons.end())
            FMenuButtons.erase(it);
        return;
    }
    if (it != FMenuButtons.end()) {
        it->MenuItem = MenuItem;
        // Makes the next step look the button's form up again.
        it->FormKnown = false;
    } else {
        FMenuButtons.push_back(TMenuButton{Button, MenuItem, nullptr, false});
    }
}

void TKOVIdle::FollowMenuItems(TKOVForm *Form)
{
    for (size_t i = 0; i < FMenuButtons.size(); ++i) {
        TMenuButton &entry = FMenuButtons[i];
        // A button may be linked before it sits in a form; until then the lookup is repeated at
        // each form's step.
        if (!entry.FormKnown) {
            entry.Form = TKOVForm::OwningForm(entry.Button);
            entry.FormKnown = entry.Form != nullptr;
        }
        if (entry.Form != Form || !entry.MenuItem)
            continue;
        QAbstractButton *button = entry.Button;
        button->setEnabled(entry.MenuItem->isEnabled());
    }
}
