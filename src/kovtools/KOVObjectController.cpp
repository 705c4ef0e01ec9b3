/*
 * Keeps one business object and a set of registered controls in step. SetObject leads to
 * ChangeObject, which swaps the object's reference and view attachment and then sends Show, Enable
 * or Disable to the fields; storing runs a Validate pass before the Store pass, and notices from
 * the object come back through event(). TKOVObjectController is itself a field of a parent
 * controller: it fetches its object from a property of the parent's object and puts a replacement
 * back, at once in WriteBack or later on Store. Search fields form a second list that fills or
 * reads a hint instead of an object. The flags FTakeReference, FWriteBackSuppressed,
 * FObjectReplaced and FInParentAction link these paths, so a change in one must respect how the
 * others set and reset them.
 */
#include "kovtools/KOVObjectController.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/WinUtils.h"

namespace {

// Framework error shown when a new object id cannot be had.
constexpr int kErrNewObjectID = 8;

bool IsObjectGrid(QObject *Control)
{
    return qobject_cast<IKOVObjectGrid *>(Control) != nullptr;
}

// A widget's own Visible: only an explicit hide makes it invisible.
bool OwnVisible(const QWidget *W)
{
    // Both attributes are needed: Qt marks a child of a window that has not been shown yet as
    // hidden too, but without the explicit flag. isVisible() would answer false there, and the
    // fields would get no data before the first show.
    return !(W->testAttribute(Qt::WA_WState_ExplicitShowHide) && W->testAttribute(Qt::WA_WState_Hidden));
}

// The tab widget whose page W is; null when W is no tab page.
QTabWidget *TabWidgetOfPage(QWidget *W)
{
    // Qt keeps the pages of a QTabWidget in an inner QStackedWidget, so the tab widget is the
    // page's grandparent. indexOf rules out stacks that merely look alike.
    auto *stack = qobject_cast<QStackedWidget *>(W->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(W) >= 0 ? tabs : nullptr;
}

// False for a null Info, so the result of a property lookup can be passed in unchecked; the same
// holds for IsObjectListProperty.
bool IsBusinessObjectProperty(const TKOVPropInfo *Info)
{
    const TKOVClass *cls = Info ? Info->PropClass() : nullptr;
    return cls && cls->InheritsFrom(TKOVForretningsKlasse::StaticClass());
}

bool IsObjectListProperty(const TKOVPropInfo *Info)
{
    const TKOVClass *cls = Info ? Info->PropClass() : nullptr;
    return cls && cls->InheritsFrom(TKOVObjectList::StaticClass());
}

// Null when the value holds no object or one of another kind, so callers need only the null test.
TKOVForretningsKlasse *ObjectOf(const QVariant &Value)
{
    return dynamic_cast<TKOVForretningsKlasse *>(VarToObject(Value));
}

// An object reference as property value: the object, or 0 for none.
QVariant ObjectValue(TKOVForretningsKlasse *Obj)
{
    return Obj ? VarFromObject(Obj) : QVariant(0);
}

// Runs Start on the session (when there is one) and Stop when the scope ends, also on failure.

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVRealObjectController

TKOVRealObjectController::TKOVRealObjectController(QObject *Owner)
    : QObject(Owner)
{ }

TKOVRealObjectController::~TKOVRealObjectController()
{
    // The lists go first, so nothing below can send a message to a control. The view is detached
    // before Free, since Free may end the object's life and it would otherwise still know this
    // controller as a view.
    FFields.clear();
    FSearchFields.clear();
    ReleaseKeptObject();
    if (FCurrentObject) {
        TaskBroker()->DetachView(FCurrentObject, this);
        TKOVForretningsKlasse::Free(FCurrentObject);
        FCurrentObject = nullptr;
    }
}

// A name that is unknown, or that is no business class, leaves FObjectClass null; CreateNewObject
// and FindObject then return without doing anything.
void TKOVRealObjectController::SetKOVClassType(const QString &Value)
{
    FKOVClassType = Value;
    const TKOVClass *cls = GetClass(Value);
    FObjectClass = cls && cls->InheritsFrom(TKOVForretningsKlasse::StaticClass()) ? cls : nullptr;
}

TKOVRealEditSession *TKOVRealObjectController::KOVEditSession() const
{
    return static_cast<TKOVRealEditSession *>(FKOVEditSession.data());
}

void TKOVRealObjectController::SetKOVEditSession(TKOVRealEditSession *Value)
{
    FKOVEditSession = Value;
}

// Takes ownership of Error and frees the one held before. FError is what StoreFields and
// BuildSearchHint test after a Validate pass.
void TKOVRealObjectController::SetError(TKOVError *Error)
{
    FError.reset(Error);
}

// Gives back the reference and the view attachment that ReattachObject took for a deleted object.
// The member is cleared before the calls, so that a nested call finds nothing left to release.
void TKOVRealObjectController::ReleaseKeptObject()
{
    if (!FKeptDeletedObject)
        return;
    TKOVForretningsKlasse *kept = FKeptDeletedObject;
    FKeptDeletedObject = nullptr;
    kept->DetachView(this);
    TKOVForretningsKlasse::Free(kept);
}

// Sending actions

bool TKOVRealObjectController::IsFieldVisible(QObject *Control)
{
    auto *w = qobject_cast<QWidget *>(Control);
    if (!w)
        return true;
    // A control with a true KOVForceUpdate property counts as visible whatever its parents say.
    const QVariant force = w->property("KOVForceUpdate");
    if (force.isValid() && force.toBool())
        return true;
    // Climbs from the control and answers false at the first explicitly hidden widget. The climb
    // ends below the window or TKOVForm, whose own visibility is not asked, so a form that is not
    // shown yet still gets its fields filled.
    while (w) {
        if (!OwnVisible(w))
            return false;
        QWidget *parent = w->parentWidget();
        if (!parent || parent->isWindow() || qobject_cast<TKOVForm *>(parent))
            return true;
        // A field on a page that is not shown still counts: the page is judged by its tab widget.
        if (QTabWidget *tabs = TabWidgetOfPage(parent))
            w = tabs;
        else
            w = parent;
    }
    return true;
}

// Answers the control's error, which the caller owns: it must delete it or wrap it. Detach passes
// even for hidden fields, because a control that missed it would go on pointing at a controller
// that is being destroyed.
TKOVError *TKOVRealObjectController::SendFieldAction(QObject *Control, int Action)
{
    if (!Control)
        return nullptr;
    if (Action != KOVFieldAction::Detach && !FKOVNotifyInvisibleFields && !IsFieldVisible(Control))
        return nullptr;
    return FieldActionError(SendKOVMessage(Control, KOVMsg::FieldAction, Action, 0));
}

TKOVError *TKOVRealObjectController::SendSearchFieldAction(QObject *Control, int Action, TKOVHint *Hint)
{
    if (!Control)
        return nullptr;
    if (Action != KOVFieldAction::Detach && !FKOVNotifyInvisibleFields && !IsFieldVisible(Control))
        return nullptr;
    // The hint travels as a pointer in the message's last parameter, and the receiver reads it
    // back with FieldActionHint. It is null for Validate.
    return FieldActionError(SendKOVMessage(Control, KOVMsg::FieldAction, Action, reinterpret_cast<qintptr>(Hint)));
}

// Sends Action to the object fields in the order of registration. Validate stops at the first
// error and keeps it in FError; errors answered to other actions are freed unseen.
void TKOVRealObjectController::PerformFieldAction(int Action)
{
    if (!FFieldActionsEnabled)
        return;
    // Handlers may change the field list meanwhile.
    QList<QPointer<QObject>> controls;
    controls.reserve(qsizetype(FFields.size()));
    for (const TFieldNode &node : FFields)
        controls.append(node.Control);
    for (const QPointer<QObject> &control : controls) {
        if (!control)
            continue;
        // A grid shows a list, not the current object. It gets actions other than Detach just when
        // this controller stands for a list property and is passing on its parent's action; a
        // plain change of object leaves the grid's rows alone.
        if (IsObjectGrid(control) && Action != KOVFieldAction::Detach && !(FListProperty && FInParentAction))
            continue;
        std::unique_ptr<TKOVError> error(SendFieldAction(control, Action));
        if (Action == KOVFieldAction::Validate && error) {
            SetError(error.release());
            break;
        }
    }
}

// The search counterpart of PerformFieldAction, with the same stop at the first Validate error. It
// has neither the FFieldActionsEnabled test nor the rule for grids.
void TKOVRealObjectController::PerformSearchFieldAction(int Action, TKOVHint *Hint)
{
    QList<QPointer<QObject>> controls;
    controls.reserve(qsizetype(FSearchFields.size()));
    for (const TFieldNode &node : FSearchFields)
        controls.append(node.Control);
    for (const QPointer<QObject> &control : controls) {
        if (!control)
            continue;
        std::unique_ptr<TKOVError> error(SendSearchFieldAction(control, Action, Hint));
        if (Action == KOVFieldAction::Validate && error) {
            SetError(error.release());
            break;
        }
    }
}

// Fields

void TKOVRealObjectController::AddField(QObject *Control, const QString &PropertyName, bool IsSearchField)
{
    if (!Control)
        return;
    std::vector<TFieldNode> &list = FieldList(IsSearchField);
    // A control is listed once per list, and a second call changes nothing, not even the property
    // name. To rename a field, remove it first and add it again, as SetKOVObjectProperty does.
    for (const TFieldNode &node : list) {
        if (node.Control == Control)
            return;
    }
    TFieldNode node;
    node.Control = Control;
    if (auto *w = qobject_cast<QWidget *>(Control))
        node.EnabledAtRegistration = !w->testAttribute(Qt::WA_ForceDisabled);
    node.PropertyName = PropertyName;
    list.push_back(node);
    // A field that registers late shows the present object at once; otherwise it would stay blank
    // until the next change. The error answered is dropped.
    if (!IsSearchField && FCurrentObject)
        delete SendFieldAction(Control, KOVFieldAction::Show);
}

void TKOVRealObjectController::RemoveField(QObject *Control, bool IsSearchField)
{
    std::vector<TFieldNode> &list = FieldList(IsSearchField);
    // Also sweeps out nodes whose control has been destroyed, as their pointers have become null.
    std::erase_if(list, [Control](const TFieldNode &Node) { return Node.Control == Control || !Node.Control; });
}

QList<QObject *> TKOVRealObjectController::Fields() const
{
    QList<QObject *> result;
    for (const TFieldNode &node : FFields)
        if (node.Control)
            result.append(node.Control);
    return result;
}

QList<QObject *> TKOVRealObjectController::SearchFields() const
{
    QList<QObject *> result;
    for (const TFieldNode &node : FSearchFields)
        if (node.Control)
            result.append(node.Control);
    return result;
}

QString TKOVRealObjectController::FieldProperty(QObject *Control, bool SearchField) const
{
    for (const TFieldNode &node : FieldList(SearchField))
        if (node.Control == Control)
            return node.PropertyName;
    return QString();
}

void TKOVRealObjectController::DisableFields()
{
    PerformFieldAction(KOVFieldAction::Disable);
}

// Enables the controls that were enabled when they registered. The messages go out directly and
// not through PerformFieldAction, so its rule for grids does not apply here.
void TKOVRealObjectController::EnableFields()
{
    QList<QPointer<QObject>> controls;
    for (const TFieldNode &node : FFields)
        if (node.EnabledAtRegistration)
            controls.append(node.Control);
    for (const QPointer<QObject> &control : controls)
        delete SendFieldAction(control, KOVFieldAction::Enable);
}

void TKOVRealObjectController::RefreshObject()
{
    if (FCurrentObject)
        PerformFieldAction(KOVFieldAction::Show);
}

// The current object

void TKOVRealObjectController::SetObject(TKOVForretningsKlasse *Obj)
{
    // Nothing happens for the object already shown, and a reference the caller meant to hand over
    // is not used up then. FindObject therefore tests for this case itself before it calls.
    if (Obj == FCurrentObject)
        return;
    ChangeObject(Obj);
}

void TKOVRealObjectController::FocusObject(TKOVForretningsKlasse *Obj)
{
    SetObject(Obj);
}

// Swaps the current object in a fixed order: detach the old one, run the pre-change handler, take
// the new one, refresh the fields, drop the old reference, then call DoChange. A failed partial
// load reverses the swap and is thrown on. With one reference held by the controller, the old
// object goes from 1 to 2 here, back to 1 after the fields are refreshed, and gives up the last of
// these when the scope ends.
void TKOVRealObjectController::ChangeObject(TKOVForretningsKlasse *Obj)
{
    TKOVForretningsKlasse *previous = FCurrentObject;
    // Keeps the previous object alive through the change, also when its reference goes in step 5.
    if (previous)
        previous->IncRefCount();
    // Changes nest: DoChange may lead to WriteBack, which can call SetObject again. The inner
    // change sets FPreviousObject for itself, and the guard puts the outer value back. Outside a
    // change it must not be relied on.
    TKOVForretningsKlasse *const outerPrevious = FPreviousObject;
    const auto done = qScopeGuard([this, previous, outerPrevious] {
        FPreviousObject = outerPrevious;
        TKOVForretningsKlasse::Free(previous);
    });
    FPreviousObject = previous;
    if (previous)
        TaskBroker()->DetachView(previous, this);

    // Records whether the controller's own reference to the old object has gone, so that the
    // rollback knows whether to take a new one.
    bool previousReleased = false;
    auto showAndEnable = [this] {
        // Cleared so that the Show below counts as the controller's own and leaves grids out.
        FInParentAction = false;
        PerformFieldAction(KOVFieldAction::Show);
        // A logically deleted object is shown but locked. It stays editable when its deletion has
        // been undone, or when this controller serves a search, where nothing of the object is
        // edited.
        if (FCurrentObject && FCurrentObject->LogicallyDeleted()) {
            if (FCurrentObject->LogicallyUndeleted() || FKOVSearchField)
                EnableFields();
            else
                DisableFields();
        } else {
            EnableFields();
        }
    };

    try {
        // The handler still finds the old object as current, though its view is already detached.
        if (FOnKOVPreChange)
            FOnKOVPreChange(this);
        FCurrentObject = Obj;
        // Marks the object as not yet stored in the parent. Store and Validate in
        // HandleFieldAction look at this flag, and paths that took the object from the parent
        // clear it again.
        FObjectReplaced = true;
        if (Obj) {
            // FTakeReference is off when the caller hands over a reference it already holds
            // (CreateNewObject, FindObject). Counting again would leave one reference that nobody
            // gives back.
            if (FTakeReference)
                Obj->IncRefCount();
            TaskBroker()->AttachView(Obj, this);
        }
        showAndEnable();
        // The flag is set before Free, so that a failure from here on counts the reference as
        // gone.
        if (previous) {
            previousReleased = true;
            TKOVForretningsKlasse::Free(previous);
        }
        DoChange();
    } catch (const EKOVPartialLoadException &) {
        // The object that failed goes; the previous one is current again with one reference.
        if (Obj && FCurrentObject == Obj) {
            // Same order as in the destructor: the view is detached and the member cleared before
            // the reference goes, so that no notice reaches fields still bound to the failed
            // object.
            TaskBroker()->DetachView(Obj, this);
            FCurrentObject = nullptr;
            TKOVForretningsKlasse::Free(Obj);
        }
        FPreviousObject = Obj;
        FCurrentObject = previous;
        FObjectReplaced = true;
        if (previous) {
            // If the reference was already dropped, the count is 1, held by the local guard: it
            // rises to 2 here and is 1 after the guard. If it was not dropped, the count is still
            // 2 and the guard alone brings it to 1. Either way the controller ends with one.
            if (previousReleased)
                previous->IncRefCount();
            TaskBroker()->AttachView(previous, this);
        }
        // The fields already show values of the failed object, so they are filled again from the
        // old one before the caller sees the exception.
        showAndEnable();
        DoChange();
        throw;
    }
}

void TKOVRealObjectController::DoChange()
{
    if (FOnKOVChange)
        FOnKOVChange(this);
}

// Lets go of a deleted object but keeps it at hand for an undo. The extra reference is taken
// first, because SetObject(nullptr) gives up the controller's own.
void TKOVRealObjectController::ReattachObject()
{
    ReleaseKeptObject();
    TKOVForretningsKlasse *kept = FCurrentObject;
    if (kept)
        kept->IncRefCount();
    FKeptDeletedObject = kept;
    // Done while write-back is still allowed, so that DoChange can carry the empty value to the
    // parent. After that, suppression stays on until the deletion is undone or the parent's next
    // Show resets it.
    if (!FWriteBackSuppressed)
        SetObject(nullptr);
    FWriteBackSuppressed = true;
    // Must follow SetObject, which detaches this view from the same object. Without the attachment
    // the DeleteUndone notice would not arrive.
    if (kept)
        kept->AttachView(this);
}

void TKOVRealObjectController::CreateNewObject()
{
    if (!FObjectClass)
        return;
    // The new object comes with a reference that becomes the controller's. The guard turns
    // counting on again also when an exception leaves the method.
    FTakeReference = false;
    const auto restore = qScopeGuard([this] { FTakeReference = true; });
    try {
        TKOVForretningsKlasse *obj = FObjectClass->CreateNew();
        // Until SetObject takes it over, the object belongs to this method, so a failing handler
        // must not leave it behind.
        try {
            if (FOnKOVNewObjectCreated)
                FOnKOVNewObjectCreated(obj);
        } catch (...) {
            TKOVForretningsKlasse::Free(obj);
            throw;
        }
        SetObject(obj);
    } catch (const EKOVMultiuserException &) {
        if (TKOVSystemKlasse *system = SystemObject()) {
            const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kErrNewObjectID, QString()));
            system->ShowError(error.get(), nullptr);
        }
    }
}

// Looks the object up by its id, objects in memory included, and makes the first hit current.
// Without a hit the current object stays as it is; the fields are not emptied.
void TKOVRealObjectController::FindObject(const QString &ObjectID)
{
    if (!FObjectClass)
        return;
    TKOVHint *hint = FObjectClass->CreateHint();
    hint->SetIncludeMemObjects(true);
    hint->AddCondition(QStringLiteral("ObjectID"), ObjectID, ctEqual);
    TKOVForretningsKlasse *found = nullptr;
    {
        std::unique_ptr<TKOVHint> owned(hint);
        AddLoadAssociations(hint, QString());
        if (FOnKOVEditHint) {
            // Ownership is let go during the handler and taken up again with the pointer as it
            // stands afterwards, so a handler that puts another hint in its place does not cause a
            // double delete.
            TKOVHint *edited = owned.release();
            FOnKOVEditHint(this, edited);
            owned.reset(edited);
            hint = edited;
        }
        const TAssociationsSuspended suspended(true);
        TKOVObjectList *list = FObjectClass->List(hint);
        if (list->Count() > 0) {
            found = list->Objects(0);
            // Taken before the list is freed, as the list may hold the last reference to the
            // object.
            found->IncRefCount();
        }
        FreeAndNilObjectList(list);
        if (!found)
            return;
        // SetObject would return early here and leave the reference just taken with no owner, so
        // it is given back.
        if (found == FCurrentObject) {
            TKOVForretningsKlasse::Free(found);
            return;
        }
        FTakeReference = false;
        const auto restore = qScopeGuard([this] { FTakeReference = true; });
        SetObject(found);
    }
}

// The event handler chooses first; the system's form for the class name is the fallback. The
// answer is null when neither has one.
const TKOVObjectListFormClass *TKOVRealObjectController::GetListFormType()
{
    const TKOVObjectListFormClass *formType = nullptr;
    if (FOnKOVShowListForm)
        FOnKOVShowListForm(this, formType);
    if (!formType && SystemObject())
        formType = SystemObject()->GetListFormClass(FKOVClassType);
    return formType;
}

const TKOVFormClass *TKOVRealObjectController::GetOpenFormType()
{
    const TKOVFormClass *formType = nullptr;
    if (FOnKOVShowOpenForm)
        FOnKOVShowOpenForm(this, formType);
    return formType;
}

void TKOVRealObjectController::ShowObject()
{
    const TKOVObjectFormClass *formType = nullptr;
    if (FOnKOVShowObject)
        FOnKOVShowObject(this, formType);
    // formType may still be null here; the choice of a form is then left to the system object.
    if (FCurrentObject && SystemObject())
        SystemObject()->ShowObjectForm(FCurrentObject, formType);
}

void TKOVRealObjectController::ShowNewObject()
{
    const TKOVObjectFormClass *formType = nullptr;
    if (FOnKOVShowObject)
        FOnKOVShowObject(this, formType);
    if (!formType && SystemObject())
        formType = SystemObject()->GetObjectFormClass(FKOVClassType);
    if (!formType)
        return;
    try {
        if (QWidget *form = formType->CreateForm(ApplicationMainForm(), QString()))
            form->show();
    } catch (...) {
        // Opening the form is a convenience; a failure leaves the screen as it is.
    }
}

// Storing

bool TKOVRealObjectController::UpdateObject()
{
    return StoreFields(true);
}

bool TKOVRealObjectController::UpdateObjectNoValidate()
{
    return StoreFields(false);
}

// Answers false just when validation found an error, which stays in FError, and in that case no
// field has been stored. With no current object there is nothing to store, and that counts as
// success.
bool TKOVRealObjectController::StoreFields(bool Validate)
{
    if (FOnKOVUpdateObject)
        FOnKOVUpdateObject(this);
    if (!FCurrentObject)
        return true;
    // Each property a field stores may send a Changed notice back. HandleNotice ignores these
    // while FStoring is on; otherwise the first stored field would make the others show the
    // object's old values over what the user typed.
    FStoring = true;
    const auto done = qScopeGuard([this] { FStoring = false; });
    FError.reset();
    if (Validate)
        PerformFieldAction(KOVFieldAction::Validate);
    if (FError)
        return false;
    // Entered after validation has passed and held over the whole Store pass, so a refused input
    // never touches the session. GetKOVEditSession may answer null.
    TKOVSessionScope session(GetKOVEditSession());
    PerformFieldAction(KOVFieldAction::Store);
    return true;
}

TKOVRealEditSession *TKOVRealObjectController::GetKOVEditSession()
{
    return KOVEditSession();
}

// Notices

bool TKOVRealObjectController::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::Notify)) {
        // The notice is passed as a pointer to the sender's data and is used up within this call;
        // nothing may keep it. A null pointer is ignored, but the message still counts as handled.
        auto *msg = static_cast<TMessageEvent *>(Event);
        const auto *notice = reinterpret_cast<const TNotifyMessage *>(msg->LParam);
        if (notice)
            HandleNotice(int(msg->WParam), notice->Object, notice->Data);
        return true;
    }
    return QObject::event(Event);
}

void TKOVRealObjectController::HandleNotice(int Kind, TKOVForretningsKlasse *Obj, const QString *PropertyName)
{
    switch (Kind) {
    case KOVNotice::Changed: {
        // Changes of other objects are not this controller's concern, and its own Store pass must
        // not refill the fields.
        if (Obj != FCurrentObject || !Obj || FStoring)
            return;
        const bool named = PropertyName && !PropertyName->isEmpty();
        QList<QPointer<QObject>> controls;
        for (const TFieldNode &node : FFields) {
            // A notice without a property name refreshes every field. With a name, the fields
            // bound to that property are picked regardless of case: "navn" also matches a field
            // bound to "Navn".
            if (!named || node.PropertyName.compare(*PropertyName, Qt::CaseInsensitive) == 0)
                controls.append(node.Control);
        }
        for (const QPointer<QObject> &control : controls)
            delete SendFieldAction(control, KOVFieldAction::Show);
        if (named && FOnKOVObjectChanged)
            FOnKOVObjectChanged(*PropertyName);
        break;
    }
    case KOVNotice::Deleted:
        if (Obj != FCurrentObject || !Obj)
            return;
        // A physical deletion means the object must leave the screen, and it is kept aside for an
        // undo. A logical deletion leaves it current, with the fields disabled.
        if (!Obj->ClassType()->SupportsLogicalDelete() || Obj->PhysicalDeleteFlag())
            ReattachObject();
        else
            DisableFields();
        break;
    case KOVNotice::DeleteUndone: {
        if (Obj != FKeptDeletedObject || !Obj)
            return;
        TKOVForretningsKlasse *kept = FKeptDeletedObject;
        // SetObject attaches the view again as part of the change, so the attachment made for the
        // kept object goes first.
        kept->DetachView(this);
        // An undone deletion restores what was there before, so DoChange must not write the object
        // to the parent as if the user had picked it.
        FWriteBackSuppressed = true;
        // SetObject takes a reference of its own, so the one held for the undo is given back when
        // the case ends.
        const auto done = qScopeGuard([this, kept] {
            FWriteBackSuppressed = false;
            if (FKeptDeletedObject == kept)
                FKeptDeletedObject = nullptr;
            TKOVForretningsKlasse::Free(kept);
        });
        SetObject(kept);
        break;
    }
    case KOVNotice::LogicalDeleteCleared:
        EnableFields();
        break;
    default:
        break;
    }
}

// Focusing the control of an error

QObject *TKOVRealObjectController::FindFieldControl(
    TKOVForretningsKlasse *Obj, const QString &PropertyName, bool SearchFields)
{
    if (PropertyName.isEmpty())
        return nullptr;
    // Works on a copy, since asking grids and child controllers may change the list. The answer
    // can be a widget, a grid or a child controller; callers that need a widget must cast and
    // allow for null.
    const std::vector<TFieldNode> nodes = FieldList(SearchFields);
    for (const TFieldNode &node : nodes) {
        QObject *control = node.Control;
        if (!control)
            continue;
        if (auto *grid = qobject_cast<IKOVObjectGrid *>(control)) {
            TKOVObjectList *list = grid->GetObjectList();
            // A grid is the right control when the object is one of its rows, whatever the
            // property is.
            if (Obj && list && list->IndexOf(Obj) >= 0)
                return control;
            continue;
        }
        auto *child = qobject_cast<TKOVRealObjectController *>(control);
        // When the object is not the current one, it may belong to a controller further down, so
        // the search descends. For the current object the child is treated as an ordinary field
        // and can itself be the answer, by its property name.
        if (child && Obj != FCurrentObject) {
            if (QObject *found = child->FindFieldControl(Obj, PropertyName, SearchFields))
                return found;
            continue;
        }
        if (!SearchFields && Obj != FCurrentObject)
            continue;
        if (node.PropertyName == PropertyName)
            return control;
        // A lookup control registered without a property name stands for the object reference
        // itself, so it is taken for a property whose type is a business class.
        if (node.PropertyName.isEmpty() && Obj && !control->property("KOVLookupObjectProperty").toString().isEmpty()
            && IsBusinessObjectProperty(Obj->GetPropertyTypeInfo(PropertyName)))
            return control;
    }
    return nullptr;
}

QWidget *TKOVRealObjectController::FocusLookupField()
{
    for (const TFieldNode &node : FFields) {
        auto *w = qobject_cast<QWidget *>(node.Control.data());
        // indexOfProperty finds properties declared by the class, not ones added at run time. The
        // first match is answered even if it cannot take the focus.
        if (w && !IsObjectGrid(w) && w->metaObject()->indexOfProperty("KOVLookupObjectProperty") >= 0) {
            if (CanFocus(w))
                w->setFocus(Qt::OtherFocusReason);
            return w;
        }
    }
    return nullptr;
}

QWidget *TKOVRealObjectController::FocusErrorField(TKOVForretningsKlasse *Obj, const QString &PropertyName)
{
    if (FOnKOVFocusErrorField) {
        // A handler that sets handled has moved the focus itself. The answer is then null, the
        // same as when no control was found.
        bool handled = false;
        FOnKOVFocusErrorField(Obj, PropertyName, handled);
        if (handled)
            return nullptr;
    }
    QObject *control = FindFieldControl(Obj, PropertyName, false);
    if (!control)
        return nullptr;
    if (auto *grid = qobject_cast<IKOVObjectGrid *>(control)) {
        // FocusErrorObject is given the object alone, so the property name has to travel in the
        // object's error. An error that is already set is left as it is.
        if (Obj && !Obj->Error())
            Obj->SetError(TKOVError::CreateCode(PropertyName, 0, QString()));
        grid->FocusErrorObject(Obj);
        return qobject_cast<QWidget *>(control);
    }
    if (auto *child = qobject_cast<TKOVRealObjectController *>(control))
        return child->FocusLookupField();
    auto *w = qobject_cast<QWidget *>(control);
    if (w && CanFocus(w))
        w->setFocus(Qt::OtherFocusReason);
    return w;
}

void TKOVRealObjectController::ShowControllerError(bool SearchFields)
{
    // Moving the error out clears FError, so it is shown once. A negative code marks an error that
    // a child controller has already shown (HandleFieldAction answers -1 then); it is dropped
    // silently.
    const std::unique_ptr<TKOVError> error = std::move(FError);
    if (!error || error->Code() < 0)
        return;
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(
            error.get(), qobject_cast<QWidget *>(FindFieldControl(nullptr, error->PropertyName(), SearchFields)));
}

void TKOVRealObjectController::NotifyOwnerChanged()
{
    if (QObject *owner = parent())
        SendKOVMessage(owner, KOVMsg::ControlChanged);
}

// Searching

TKOVError *TKOVRealObjectController::BuildSearchHint(TKOVHint *&Hint, bool Group)
{
    // Works in two directions. A hint passed in fills the search fields; a null one is created
    // here after the fields have been validated. An error in the answer still belongs to FError,
    // so the caller must not delete it.
    if (Hint) {
        PerformSearchFieldAction(KOVFieldAction::FillFromHint, Hint);
        if (FOnKOVEditHint)
            FOnKOVEditHint(this, Hint);
        return nullptr;
    }
    FError.reset();
    PerformSearchFieldAction(KOVFieldAction::Validate, nullptr);
    if (FError)
        return FError.get();
    if (FObjectClass) {
        Hint = FObjectClass->CreateHint();
        if (Group) {
            try {
                GroupSearchConditions(Hint);
            } catch (...) {
                // The caller sees Hint through the reference, so it is set to null along with the
                // delete and no dead pointer is left behind.
                delete Hint;
                Hint = nullptr;
                throw;
            }
        }
    }
    // Without an object class Hint is still null here, so a handler has to be ready for that.
    if (FOnKOVEditHint)
        FOnKOVEditHint(this, Hint);
    return nullptr;
}

bool TKOVRealObjectController::GetSearchHint(TKOVHint *&Hint, bool Group)
{
    // True does not promise a hint: with no object class and no handler that sets one, Hint is
    // still null, so callers test it too.
    if (BuildSearchHint(Hint, Group)) {
        ShowControllerError(true);
        return false;
    }
    return true;
}

void TKOVRealObjectController::GroupSearchConditions(TKOVHint *Hint)
{
    // First pass: each field adds its conditions, and fields on the same property are called right
    // after one another. With fields on A, B, A the order is A, A, B. The grouping below looks at
    // neighbours and would not join the two A conditions otherwise.
    for (TFieldNode &node : FSearchFields)
        node.Visited = false;
    for (size_t i = 0; i < FSearchFields.size(); ++i) {
        if (FSearchFields[i].Visited)
            continue;
        FSearchFields[i].Visited = true;
        const QString name = FSearchFields[i].PropertyName;
        delete SendSearchFieldAction(FSearchFields[i].Control, KOVFieldAction::AddToHint, Hint);
        for (size_t j = i + 1; j < FSearchFields.size(); ++j) {
            if (FSearchFields[j].Visited || FSearchFields[j].PropertyName != name)
                continue;
            FSearchFields[j].Visited = true;
            delete SendSearchFieldAction(FSearchFields[j].Control, KOVFieldAction::AddToHint, Hint);
        }
    }

    // Equality conditions on one property that lie together become one bracketed OR group.
    TKOVList *nodes = Hint->Nodes();
    // Answers null for operators, sub-hints and other comparisons, so these end a run of
    // conditions.
    auto equalityOn = [nodes](int Index) -> TKOVPropertySearchNode * {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(nodes->Items(Index));
        return condition && condition->CompareType() == ctEqual ? condition : nullptr;
    };
    int i = 0;
    while (i < nodes->Count()) {
        TKOVPropertySearchNode *first = equalityOn(i);
        int last = i;
        while (first && last + 1 < nodes->Count()) {
            TKOVPropertySearchNode *next = equalityOn(last + 1);
            if (!next || next->PropertyName() != first->PropertyName())
                break;
            ++last;
        }
        if (last == i) {
            ++i;
            continue;
        }
        // Inserted from back to front, so that the positions still to be used do not shift. Three
        // conditions at 0 to 2 get the closing bracket at 3, OR at 2 and then at 1, and the
        // opening bracket at 0: ( a OR b OR c ).
        Hint->InsertOperator(last + 1, TKOVOperatorNode::okClose);
        for (int k = last; k > i; --k)
            Hint->InsertOperator(k, TKOVOperatorNode::okOr);
        Hint->InsertOperator(i, TKOVOperatorNode::okOpen);
        const int conditions = last - i + 1;
        // Skips the finished group: n conditions, n - 1 ORs and two brackets make 2n + 1 nodes, so
        // 7 for three conditions.
        i += 2 * conditions + 1;
    }
}

void TKOVRealObjectController::AddLoadAssociations(TKOVHint *Hint, const QString &Prefix)
{
    const std::vector<TFieldNode> nodes = FFields;
    for (const TFieldNode &node : nodes) {
        auto *child = qobject_cast<TKOVObjectController *>(node.Control.data());
        if (!child || !child->KOVAutoLoadAssociation() || child->KOVObjectProperty().isEmpty())
            continue;
        // Paths grow with the nesting: a child on property A that itself holds a child on B adds
        // "A" and then, with the prefix "A.", "A.B". A child that does not auto-load is skipped
        // together with everything below it.
        const QString path = Prefix + child->KOVObjectProperty();
        Hint->AddLoadAttribute(path, true);
        child->AddLoadAssociations(Hint, path + QLatin1Char('.'));
    }
    // A controller that is no TKOVObjectController stops here, so the columns of its grids add no
    // paths.
    if (!qobject_cast<TKOVObjectController *>(this))
        return;
    for (const TFieldNode &node : nodes) {
        auto *grid = qobject_cast<IKOVObjectGrid *>(node.Control.data());
        if (grid && grid->KOVAutoLoadAssociations())
            grid->AddColumnPathsToHint(Hint, Prefix);
    }
}

// ---------------------------------------------------------------------------------------------------
// TKOVObjectController

TKOVObjectController::TKOVObjectController(QObject *Owner)
    : TKOVRealObjectController(Owner)
{ }

TKOVObjectController::~TKOVObjectController()
{
    // Set first, so that Register does nothing from here on. The controls are copied because a
    // child controller answers Detach by removing itself from the very lists being read.
    FDestroying = true;
    QList<QPointer<QObject>> controls;
    for (const TFieldNode &node : FFields)
        controls.append(node.Control);
    for (const TFieldNode &node : FSearchFields)
        controls.append(node.Control);
    for (const QPointer<QObject> &control : controls)
        delete SendFieldAction(control, KOVFieldAction::Detach);
    Unregister();
    FKOVObjectController = nullptr;
}

void TKOVObjectController::Register()
{
    if (FKOVObjectController && !FDestroying)
        FKOVObjectController->AddField(this, FKOVObjectProperty, FKOVSearchField);
}

void TKOVObjectController::Unregister()
{
    if (FKOVObjectController)
        FKOVObjectController->RemoveField(this, FKOVSearchField);
}

void TKOVObjectController::SetKOVObjectController(TKOVRealObjectController *Value)
{
    // Follows the chain of parents from the new one and refuses a link that would lead back here.
    // If A hangs under B, setting A as B's parent finds B again after one step. In such a ring a
    // field action or the search for a session would never end.
    for (TKOVRealObjectController *link = Value; link;) {
        if (link == this) {
            ShowKOVMessageBox(QStringLiteral("Error: Circular ObjectController linking"),
                QCoreApplication::applicationName(), KOVMessageBox::MB_OK);
            return;
        }
        auto *child = qobject_cast<TKOVObjectController *>(link);
        link = child ? child->KOVObjectController() : nullptr;
    }
    // The property name belongs to the former parent's class, so it is cleared. While the owner is
    // loading, it stays, since it may have been set before the controller was.
    if (!TKOVForm::IsOwnerLoading(this))
        FKOVObjectProperty.clear();
    // Must come before the pointer changes, because Unregister removes the field from the
    // controller the pointer names.
    Unregister();
    FKOVObjectController = Value;
    if (Value && !FDestroying) {
        Register();
        if (!FKOVObjectProperty.isEmpty())
            ClassifyProperty();
    }
}

void TKOVObjectController::SetKOVObjectProperty(const QString &Value)
{
    // The parent stores the name in its field node, and AddField ignores a control it already has.
    // Without the removal the parent would keep the old name.
    if (!FDestroying)
        Unregister();
    FKOVObjectProperty = Value;
    if (!FDestroying)
        Register();
    if (FKOVObjectController && FKOVObjectController->ObjectClass())
        ClassifyProperty();
}

void TKOVObjectController::SetKOVSearchField(bool Value)
{
    // The flag selects which of the parent's lists is used, so the field has to leave the old list
    // before the flag changes; otherwise it would remain in both.
    if (!FDestroying)
        Unregister();
    FKOVSearchField = Value;
    if (!FDestroying)
        Register();
}

// Decides from the parent's class whether the property holds a list or a single object. With no
// parent class known, the name is kept unchecked.
void TKOVObjectController::ClassifyProperty()
{
    const TKOVClass *parentClass = FKOVObjectController ? FKOVObjectController->ObjectClass() : nullptr;
    if (!parentClass || FKOVObjectProperty.isEmpty())
        return;
    const TKOVPropInfo *info = TKOVForretningsKlasse::GetPropertyTypeInfo(parentClass, FKOVObjectProperty);
    if (IsObjectListProperty(info)) {
        FListProperty = true;
    } else if (IsBusinessObjectProperty(info)) {
        FListProperty = false;
    } else {
        // Neither a list nor a business object, or no such property: the name is dropped and the
        // controller registers again without one. It then passes on Enable and Disable but fetches
        // and stores nothing.
        Unregister();
        FKOVObjectProperty.clear();
        Register();
    }
}

// The nearest session on the way up the chain of parents is used; null when none of them has one.
TKOVRealEditSession *TKOVObjectController::GetKOVEditSession()
{
    if (TKOVRealEditSession *own = KOVEditSession())
        return own;
    return FKOVObjectController ? FKOVObjectController->GetKOVEditSession() : nullptr;
}

// The handler's error passes to the caller, who has to free it or hand it on.
TKOVError *TKOVObjectController::FireValidate()
{
    TKOVError *error = nullptr;
    if (FOnKOVValidate)
        FOnKOVValidate(this, error);
    return error;
}

bool TKOVObjectController::event(QEvent *Event)
{
    if (IsFieldActionMessage(Event)) {
        HandleFieldAction(static_cast<TMessageEvent *>(Event));
        return true;
    }
    return TKOVRealObjectController::event(Event);
}

void TKOVObjectController::HandleFieldAction(TMessageEvent *Msg)
{
    // While WriteBack empties the old object's side, the parent may send Show. Answering it would
    // fetch the half-changed value and lose the object the user has just chosen.
    if (FWritingBack)
        return;
    const int action = FieldActionOf(Msg);
    if (action == KOVFieldAction::Detach) {
        FDestroying = true;
        Unregister();
        FKOVObjectController = nullptr;
        return;
    }
    // Passed on before the property is looked at, so fields below a controller without a property
    // follow the parent's state too.
    if (action == KOVFieldAction::Disable)
        DisableFields();
    else if (action == KOVFieldAction::Enable)
        EnableFields();
    if (FKOVObjectProperty.isEmpty()) {
        FObjectReplaced = false;
        return;
    }
    TKOVRealObjectController *parent = FKOVObjectController;
    TKOVForretningsKlasse *parentObject = parent ? parent->CurrentObject() : nullptr;
    // With no parent object there is nothing to fetch, so the fields below are emptied. A search
    // field goes on, as it works on a hint; parentObject can therefore be null in the cases below.
    if (!parentObject && !FKOVSearchField) {
        SetObject(nullptr);
        FObjectReplaced = false;
        return;
    }

    FInParentAction = true;
    const auto leave = qScopeGuard([this] { FInParentAction = false; });
    switch (action) {
    case KOVFieldAction::Show:
        if (!FListProperty) {
            // The value comes from the parent's object, so writing it back would be pointless and
            // might report a change that nobody made.
            FWriteBackSuppressed = true;
            const auto allow = qScopeGuard([this] { FWriteBackSuppressed = false; });
            SetObject(parentObject ? ObjectOf(parentObject->GetPropertyByName(FKOVObjectProperty)) : nullptr);
        }
        // ChangeObject has just set the flag, but an object read from the parent needs no storing.
        // The Show that follows also reaches the fields when SetObject returned early because the
        // object was the same.
        FObjectReplaced = false;
        PerformFieldAction(KOVFieldAction::Show);
        break;
    case KOVFieldAction::Store:
        // The reference is written just when it was replaced since the last Show or Store. The
        // fields below store their own values in any case.
        if (!FListProperty && FObjectReplaced && parentObject) {
            parentObject->SetPropertyByName(FKOVObjectProperty, ObjectValue(FCurrentObject));
            FObjectReplaced = false;
        }
        PerformFieldAction(KOVFieldAction::Store);
        break;
    case KOVFieldAction::Validate: {
        // The handler judges the choice of object, so it is asked only when the object was
        // replaced. Its error gets this controller's property name if it has none, so that the
        // parent can find the control.
        if (FObjectReplaced) {
            if (TKOVError *error = FireValidate()) {
                if (error->PropertyName().isEmpty())
                    error->SetPropertyName(FKOVObjectProperty);
                SetFieldActionResult(Msg, error);
                return;
            }
        }
        FError.reset();
        PerformFieldAction(KOVFieldAction::Validate);
        if (!FError)
            break;
        if (!FError->PropertyName().isEmpty()) {
            // Shown here, where the control that shows the property is known.
            ShowControllerError(false);
            auto *shown = new TKOVError;
            // The parent has to know that validation failed, but not show it again: any error
            // stops its Validate pass, and the code -1 keeps its ShowControllerError silent.
            shown->SetCode(-1);
            SetFieldActionResult(Msg, shown);
        } else {
            // Without a property name nothing here can be pointed at, so a copy goes up under the
            // name of this controller's property, and the parent shows it.
            auto *copy = new TKOVError;
            copy->Assign(FError.get());
            copy->SetPropertyName(FKOVObjectProperty);
            FError.reset();
            SetFieldActionResult(Msg, copy);
        }
        break;
    }
    case KOVFieldAction::FillFromHint: {
        TKOVHint *hint = FieldActionHint(Msg);
        TKOVPropertySearchNode *condition = hint ? hint->FindCondition(FKOVObjectProperty) : nullptr;
        const QVariant value = condition ? condition->Value() : QVariant();
        // A condition may hold the id as text or the object itself. Text is looked up; anything
        // else, or no condition, empties the controller and tells its search fields to clear with
        // a null hint.
        if (condition && VarIsText(value) && !value.toString().isEmpty()) {
            FindObject(value.toString());
        } else if (condition && ObjectOf(value)) {
            SetObject(ObjectOf(value));
        } else {
            SetObject(nullptr);
            PerformSearchFieldAction(KOVFieldAction::FillFromHint, nullptr);
        }
        if (condition && condition->Hint())
            PerformSearchFieldAction(KOVFieldAction::FillFromHint, condition->Hint());
        break;
    }
    case KOVFieldAction::AddToHint: {
        TKOVHint *hint = FieldActionHint(Msg);
        if (!hint)
            break;
        // A chosen object becomes an equality condition. Conditions from the search fields below
        // are added besides, as a sub-hint of their own.
        if (FCurrentObject)
            hint->AddCondition(FKOVObjectProperty, VarFromObject(FCurrentObject), ctEqual);
        if (FSearchFields.empty() && !FListProperty)
            break;
        TKOVHint *sub = nullptr;
        // A search field that failed has shown its error; the parent's search goes on without these
        // conditions.
        if (!GetSearchHint(sub, true) || !sub)
            break;
        if (FKOVSubSelect)
            sub->SetSubSelect(true);
        // An empty sub-hint would add a restriction without content, so it is deleted here; any
        // other is handed to the parent's hint.
        if (sub->Nodes()->Count() == 0)
            delete sub;
        else
            hint->AddSubHint(FKOVObjectProperty, sub);
        break;
    }
    default:
        break;
    }
}

void TKOVObjectController::DoChange()
{
    if (FOnKOVChange)
        FOnKOVChange(this);
    TKOVRealObjectController *parent = FKOVObjectController;
    // Write-back needs a single-object property of a parent that has an object, with real-time
    // updating on. Otherwise the change waits in FObjectReplaced for the next Store.
    if (FWriteBackSuppressed || FKOVSearchField || !FKOVRealTimeUpdating || FListProperty || !parent
        || !parent->CurrentObject() || FKOVObjectProperty.isEmpty())
        return;
    WriteBack();
}

// Puts the new object into the parent's property at once and lets the parent validate it. An
// accepted value clears FObjectReplaced; an error that is to be shown leaves the object in place
// and goes to the form; any other error returns to the previous object.
void TKOVObjectController::WriteBack()
{
    TKOVForretningsKlasse *parentObject = FKOVObjectController->CurrentObject();
    std::unique_ptr<TKOVError> ownError(FireValidate());
    // A plain pointer beside the owning one, as the error may come from two places: the handler's
    // is freed here, while the parent object's own must not be.
    TKOVError *error = ownError.get();
    if (!error) {
        {
            TKOVSessionScope session(GetKOVEditSession());
            const TKOVPropInfo *info = parentObject->GetPropertyTypeInfo(FKOVObjectProperty);
            if (info && !info->IsReadOnly()) {
                parentObject->SetPropertyByName(FKOVObjectProperty, ObjectValue(FCurrentObject));
            } else {
                // The property cannot be set directly, so the association is changed from its
                // other end: the old object's inverse property is emptied and the new object's is
                // set to the parent.
                TAssociationNode *definition
                    = AssociationBroker()->FindDefinition(parentObject->ClassType(), FKOVObjectProperty);
                if (definition && !dynamic_cast<TTopicalObjectAssociationNode *>(definition) && definition->TargetClass
                    && IsBusinessObjectProperty(
                        definition->TargetClass->FindProperty(definition->InversePropertyName))) {
                    const QString inverse = definition->InversePropertyName;
                    FWritingBack = true;
                    {
                        const auto written = qScopeGuard([this] { FWritingBack = false; });
                        if (TKOVForretningsKlasse *old
                            = ObjectOf(parentObject->GetPropertyByName(FKOVObjectProperty))) {
                            // Emptying the inverse property may take away the last other reference
                            // to the old object, so it is held until the call has returned.
                            old->IncRefCount();
                            const auto release = qScopeGuard([old] { TKOVForretningsKlasse::Free(old); });
                            old->SetPropertyByName(inverse, QVariant(0));
                        }
                    }
                    // FWritingBack is already off here, so a Show that this call sets off is
                    // handled again.
                    if (FCurrentObject)
                        FCurrentObject->SetPropertyByName(inverse, VarFromObject(parentObject));
                }
            }
        }
        // Runs after the value has been written, since the parent validates its own state.
        if (!parentObject->ValidateProperty(FKOVObjectProperty))
            error = parentObject->Error();
    }
    if (!error) {
        // The parent has the value, so the next Store must not write it a second time.
        FObjectReplaced = false;
    } else if (error->Show()) {
        if (error->PropertyName().isEmpty())
            error->SetPropertyName(FKOVObjectProperty);
        if (TKOVForm *form = TKOVForm::OwningForm(this))
            form->SetPendingError(error, this);
    } else {
        // The parent still holds the previous object: going back writes nothing (and asks nothing).
        FWriteBackSuppressed = true;
        const auto allow = qScopeGuard([this] { FWriteBackSuppressed = false; });
        // FPreviousObject is still alive because ChangeObject, which called DoChange, holds an
        // extra reference until it ends. The call nests a second change inside the first.
        SetObject(FPreviousObject);
    }
}

// ---------------------------------------------------------------------------------------------------
// TKOVPersistentObjectController

TKOVPersistentObjectController::TKOVPersistentObjectController(QObject *Owner)
    : TKOVObjectController(Owner)
{ }

void TKOVPersistentObjectController::LoadObject()
{
    if (!FCurrentObject)
        return;
    // An object that is not persistent has nothing to load; its fields are shown again all the
    // same.
    if (auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(FCurrentObject))
        persistent->LoadObject();
    RefreshObject();
}

bool TKOVPersistentObjectController::DeleteObject()
{
    return DeleteOne(FCurrentObject);
}

bool TKOVPersistentObjectController::DeleteObjectList(TKOVObjectList *List)
{
    if (!List)
        return true;
    // Deleting takes objects out of the class's lists, this one among them.
    QList<TKOVForretningsKlasse *> objects;
    for (int i = 0; i < List->Count(); ++i) {
        TKOVForretningsKlasse *obj = List->Objects(i);
        obj->IncRefCount();
        objects.append(obj);
    }
    const auto release = qScopeGuard([&objects] {
        for (TKOVForretningsKlasse *obj : objects)
            TKOVForretningsKlasse::Free(obj);
    });
    bool result = true;
    for (TKOVForretningsKlasse *obj : objects) {
        // Stops at the first refusal, and earlier deletions stand: if the second of three objects
        // is refused, the first is gone, the third is untouched and the answer is false. An empty
        // list answers true.
        result = DeleteOne(obj);
        if (!result)
            break;
    }
    return result;
}

bool TKOVPersistentObjectController::DeleteOne(TKOVForretningsKlasse *Obj)
{
    if (!Obj)
        return false;
    // Deleting sends a notice on which this controller may give up its own reference; the extra
    // one keeps Obj usable until the method returns.
    Obj->IncRefCount();
    const auto release = qScopeGuard([Obj] { TKOVForretningsKlasse::Free(Obj); });
    auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Obj);
    // Only persistent objects are asked whether they may be deleted; others are deleted straight
    // away.
    if (!persistent || persistent->OKToDeleteObject()) {
        try {
            Obj->DeleteObject(nullptr);
            return true;
        } catch (const EKOVSaveException &E) {
            // The object that failed is taken from the exception, as it need not be the one whose
            // deletion was asked for.
            TKOVForretningsKlasse *failed = E.Object();
            if (SystemObject() && failed && failed->Error())
                SystemObject()->ShowError(failed->Error(), nullptr);
            return false;
        }
    }
    // Reached when the object refused to be deleted. Its error, if any, is shown together with the
    // control for the property, where that control is a widget.
    if (TKOVError *error = Obj->Error(); error && SystemObject())
        SystemObject()->ShowError(error, qobject_cast<QWidget *>(FindFieldControl(Obj, error->PropertyName(), false)));
    return false;
}
