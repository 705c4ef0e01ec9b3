#pragma once

// Declares IKOVObjectGrid, TKOVRealObjectController, TKOVObjectController and TKOVPersistentObjectController.
//
// Object controllers: non-visual components that bind a form's controls to one business object, the
// controller's current object. The controller shows the object's properties in its bound controls,
// stores the controls' values back inside an edit session, validates them, enables and disables
// them, follows the identity map's change notices and builds query hints from search fields.
//
// The field-action protocol. A controller talks to each bound control through the message 0x402
// (KOVMsg::FieldAction), dispatched directly (SendKOVMessage) to the control object:
//   WParam  the action code (KOVFieldAction below);
//   LParam  the TKOVHint* for FillFromHint and AddToHint (0 when there is none), else 0;
//   Result  for Validate: the control's error as a TKOVError* (0 for none). The error is a new
//           object whose ownership passes to the sender; every other action answers 0.
// A bound control handles it in its event() override:
//
//     bool TMyEdit::event(QEvent *e)
//     {
//         if (IsFieldActionMessage(e)) {
//             auto *msg = static_cast<TMessageEvent *>(e);
//             switch (FieldActionOf(msg)) { ... case KOVFieldAction::Validate: SetFieldActionResult(msg, err); ... }
//             return true;
//         }
//         return QLineEdit::event(e);
//     }
//
// Actions 6 and 7 set Enabled and then go on like any other action the control does not know.
// Bound controls call AddField / RemoveField from their KOVObjectController, KOVObjectProperty and
// KOVSearchField setters, NotifyOwnerChanged when the user changes them, and GetKOVEditSession
// around their own writes.

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtPlugin>

#include "platform/KOVMessages.h"

class TKOVClass;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectList;
class TKOVRealEditSession;
class TKOVObjectFormClass;
class TKOVObjectListFormClass;
class TKOVFormClass;
class QWidget;

namespace KOVFieldAction {
constexpr int Show = 0; // show the current object's property; clear the modified mark
constexpr int Store = 1; // when modified and not read-only, write the value into the property
constexpr int Validate = 2; // when modified, validate (ordinary fields also store at once); Result the error
constexpr int FillFromHint = 3; // show the value of the hint's condition on the property, or clear
constexpr int AddToHint = 4; // add a condition (property, value, compare type) to the hint
constexpr int Detach = 5; // forget the controller
constexpr int Disable = 6; // Enabled = False
constexpr int Enable = 7; // Enabled = True
} // namespace KOVFieldAction

inline bool IsFieldActionMessage(const QEvent *Event)
{
    return IsKOVMessage(Event, KOVMsg::FieldAction);
}
inline int FieldActionOf(const TMessageEvent *Msg)
{
    return int(Msg->WParam);
}
inline TKOVHint *FieldActionHint(const TMessageEvent *Msg)
{
    return reinterpret_cast<TKOVHint *>(Msg->LParam);
}
// Hands Error (owned by the sender from now on) back as the message's answer.
inline void SetFieldActionResult(TMessageEvent *Msg, TKOVError *Error)
{
    Msg->Result = reinterpret_cast<qintptr>(Error);
}
inline TKOVError *FieldActionError(qintptr Result)
{
    return reinterpret_cast<TKOVError *>(Result);
}

// What a controller needs of a business-object grid bound to it (the grid implements it and
// declares Q_INTERFACES(IKOVObjectGrid)). A grid takes only the actions its controller passes to grids.
class IKOVObjectGrid
{
public:
    virtual ~IKOVObjectGrid() = default;
    // The objects the grid shows; null when it has none.
    virtual TKOVObjectList *GetObjectList() = 0;
    // Moves to the row of Obj and shows its current error there.
    virtual void FocusErrorObject(TKOVForretningsKlasse *Obj) = 0;
    // Whether the grid asks for its columns' related objects to be loaded with a search.
    virtual bool KOVAutoLoadAssociations() const = 0;
    // Adds the load attributes of the grid's column paths, each behind Prefix.
    virtual void AddColumnPathsToHint(TKOVHint *Hint, const QString &Prefix) = 0;
};
#define IKOVObjectGrid_iid "dk.kov.q27.IKOVObjectGrid"
Q_DECLARE_INTERFACE(IKOVObjectGrid, IKOVObjectGrid_iid)

class TKOVRealObjectController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString KOVClassType READ KOVClassType WRITE SetKOVClassType)
    Q_PROPERTY(bool KOVRealTimeUpdating READ KOVRealTimeUpdating WRITE SetKOVRealTimeUpdating)
    Q_PROPERTY(bool KOVNotifyInvisibleFields READ KOVNotifyInvisibleFields WRITE SetKOVNotifyInvisibleFields)
    Q_PROPERTY(bool KOVAutoLoadAssociation READ KOVAutoLoadAssociation WRITE SetKOVAutoLoadAssociation)
    Q_PROPERTY(bool KOVSearchField READ KOVSearchField WRITE SetKOVSearchField)
    Q_PROPERTY(bool KOVSubSelect READ KOVSubSelect WRITE SetKOVSubSelect)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TOnKOVEditHint = std::function<void(QObject *Sender, TKOVHint *&Hint)>;
    using TOnKOVShowListFormEvent = std::function<void(QObject *Sender, const TKOVObjectListFormClass *&FormType)>;
    using TOnKOVShowObjectEvent = std::function<void(QObject *Sender, const TKOVObjectFormClass *&FormType)>;
    using TOnKOVShowOpenFormEvent = std::function<void(QObject *Sender, const TKOVFormClass *&FormType)>;
    using TOnKOVNewObjectCreated = std::function<void(TKOVForretningsKlasse *Obj)>;
    using TOnKOVFocusErrorField
        = std::function<void(TKOVForretningsKlasse *Obj, const QString &PropertyName, bool &FocusHandled)>;
    using TOnKOVObjectChanged = std::function<void(const QString &PropertyName)>;

    explicit TKOVRealObjectController(QObject *Owner = nullptr);
    ~TKOVRealObjectController() override;

    // Published properties
    QString KOVClassType() const { return FKOVClassType; }
    // Resolves the object class among the registered classes (none when not registered).
    void SetKOVClassType(const QString &Value);
    // The object class by its type, so that a renamed class is a compile error rather than no class.
    template<class TKlasse>
    void SetKOVClassType()
    {
        SetKOVClassType(TKlasse::StaticClass()->ClassName());
    }
    bool KOVRealTimeUpdating() const { return FKOVRealTimeUpdating; }
    void SetKOVRealTimeUpdating(bool Value) { FKOVRealTimeUpdating = Value; }
    TKOVRealEditSession *KOVEditSession() const;
    void SetKOVEditSession(TKOVRealEditSession *Value);
    bool KOVNotifyInvisibleFields() const { return FKOVNotifyInvisibleFields; }
    void SetKOVNotifyInvisibleFields(bool Value) { FKOVNotifyInvisibleFields = Value; }
    bool KOVAutoLoadAssociation() const { return FKOVAutoLoadAssociation; }
    void SetKOVAutoLoadAssociation(bool Value) { FKOVAutoLoadAssociation = Value; }
    bool KOVSearchField() const { return FKOVSearchField; }
    virtual void SetKOVSearchField(bool Value) = 0;
    bool KOVSubSelect() const { return FKOVSubSelect; }
    void SetKOVSubSelect(bool Value) { FKOVSubSelect = Value; }

    // Published events
    void SetOnKOVChange(TNotifyEvent Handler) { FOnKOVChange = std::move(Handler); }
    const TNotifyEvent &OnKOVChange() const { return FOnKOVChange; }
    void SetOnKOVNewObjectCreated(TOnKOVNewObjectCreated Handler) { FOnKOVNewObjectCreated = std::move(Handler); }
    void SetOnKOVPreChange(TNotifyEvent Handler) { FOnKOVPreChange = std::move(Handler); }
    void SetOnKOVShowListForm(TOnKOVShowListFormEvent Handler) { FOnKOVShowListForm = std::move(Handler); }
    void SetOnKOVShowObject(TOnKOVShowObjectEvent Handler) { FOnKOVShowObject = std::move(Handler); }
    void SetOnKOVShowOpenForm(TOnKOVShowOpenFormEvent Handler) { FOnKOVShowOpenForm = std::move(Handler); }
    void SetOnKOVUpdateObject(TNotifyEvent Handler) { FOnKOVUpdateObject = std::move(Handler); }
    void SetOnKOVEditHint(TOnKOVEditHint Handler) { FOnKOVEditHint = std::move(Handler); }
    void SetOnKOVFocusErrorField(TOnKOVFocusErrorField Handler) { FOnKOVFocusErrorField = std::move(Handler); }
    void SetOnKOVObjectChanged(TOnKOVObjectChanged Handler) { FOnKOVObjectChanged = std::move(Handler); }

    // The current object (the controller holds one reference while it is set) and its class.
    TKOVForretningsKlasse *CurrentObject() const { return FCurrentObject; }
    const TKOVClass *ObjectClass() const { return FObjectClass; }
    // The first error of the last validation pass, owned by the controller.
    TKOVError *Error() const { return FError.get(); }
    bool FieldActionsEnabled() const { return FFieldActionsEnabled; }
    void SetFieldActionsEnabled(bool Value) { FFieldActionsEnabled = Value; }
    // The object kept after the current one was deleted, until the delete is undone.
    TKOVForretningsKlasse *KeptDeletedObject() const { return FKeptDeletedObject; }

    // Published methods
    Q_INVOKABLE void CreateNewObject();
    Q_INVOKABLE void DisableFields();
    Q_INVOKABLE void EnableFields();
    void FindObject(const QString &ObjectID);
    void FocusObject(TKOVForretningsKlasse *Obj);
    const TKOVObjectListFormClass *GetListFormType();
    const TKOVFormClass *GetOpenFormType();
    Q_INVOKABLE void ShowObject();
    Q_INVOKABLE void ShowNewObject();
    Q_INVOKABLE bool UpdateObject();
    Q_INVOKABLE bool UpdateObjectNoValidate();
    Q_INVOKABLE void RefreshObject();

    // Makes Obj the current object; nothing happens when it already is.
    void SetObject(TKOVForretningsKlasse *Obj);
    // Registers a bound control (nothing when it is already in that list); an ordinary field added
    // while an object is current is shown at once.
    void AddField(QObject *Control, const QString &PropertyName, bool IsSearchField);
    void RemoveField(QObject *Control, bool IsSearchField);
    void PerformFieldAction(int Action);
    // Sends the action to Control when it counts as visible (Detach always); answers its error.
    TKOVError *SendFieldAction(QObject *Control, int Action);
    QWidget *FocusErrorField(TKOVForretningsKlasse *Obj, const QString &PropertyName);
    QObject *FindFieldControl(TKOVForretningsKlasse *Obj, const QString &PropertyName, bool SearchFields);
    // Builds (Hint null) or fills from (Hint given) the search fields; answers the first validation
    // error (kept as the controller's error) or null.
    TKOVError *BuildSearchHint(TKOVHint *&Hint, bool Group);
    // BuildSearchHint, showing an error; False on an error.
    bool GetSearchHint(TKOVHint *&Hint, bool Group);
    void AddLoadAssociations(TKOVHint *Hint, const QString &Prefix);
    // Shows the controller's error (unless its code is negative) with the control that shows its
    // property, then frees it.
    void ShowControllerError(bool SearchFields);
    // Tells the owner that a bound control changed (message 0x403).
    void NotifyOwnerChanged();
    // The edit session the controller's writes run in.
    virtual TKOVRealEditSession *GetKOVEditSession();

    // Whether a control counts as visible for the field actions.
    static bool IsFieldVisible(QObject *Control);
    // The registered controls in order.
    QList<QObject *> Fields() const;
    QList<QObject *> SearchFields() const;
    // The property a control was registered with; empty when it is not registered.
    QString FieldProperty(QObject *Control, bool SearchField = false) const;

protected:
    struct TFieldNode
    {
        QPointer<QObject> Control;
        bool EnabledAtRegistration = true;
        QString PropertyName;
        bool Visited = false;
    };

    bool event(QEvent *Event) override;

    virtual void DoChange();
    virtual void ReattachObject();
    void ChangeObject(TKOVForretningsKlasse *Obj);
    bool StoreFields(bool Validate);
    void PerformSearchFieldAction(int Action, TKOVHint *Hint);
    TKOVError *SendSearchFieldAction(QObject *Control, int Action, TKOVHint *Hint);
    void GroupSearchConditions(TKOVHint *Hint);
    void HandleNotice(int Kind, TKOVForretningsKlasse *Obj, const QString *PropertyName);
    QWidget *FocusLookupField();
    void SetError(TKOVError *Error);
    void ReleaseKeptObject();

    std::vector<TFieldNode> &FieldList(bool SearchFields) { return SearchFields ? FSearchFields : FFields; }
    const std::vector<TFieldNode> &FieldList(bool SearchFields) const { return SearchFields ? FSearchFields : FFields; }

    bool FStoring = false;
    bool FWriteBackSuppressed = false;
    QString FKOVClassType;
    std::vector<TFieldNode> FFields;
    std::vector<TFieldNode> FSearchFields;
    TKOVForretningsKlasse *FCurrentObject = nullptr;
    const TKOVClass *FObjectClass = nullptr;
    std::unique_ptr<TKOVError> FError;
    bool FObjectReplaced = false;
    bool FFieldActionsEnabled = true;
    bool FListProperty = false;
    bool FInParentAction = false;
    TNotifyEvent FOnKOVChange;
    TOnKOVNewObjectCreated FOnKOVNewObjectCreated;
    TNotifyEvent FOnKOVPreChange;
    TOnKOVShowListFormEvent FOnKOVShowListForm;
    TOnKOVShowObjectEvent FOnKOVShowObject;
    TOnKOVShowOpenFormEvent FOnKOVShowOpenForm;
    TNotifyEvent FOnKOVUpdateObject;
    TOnKOVEditHint FOnKOVEditHint;
    TOnKOVFocusErrorField FOnKOVFocusErrorField;
    TOnKOVObjectChanged FOnKOVObjectChanged;
    bool FTakeReference = true;
    bool FKOVRealTimeUpdating = true;
    QPointer<QObject> FKOVEditSession;
    TKOVForretningsKlasse *FKeptDeletedObject = nullptr;
    bool FKOVNotifyInvisibleFields = false;
    bool FKOVAutoLoadAssociation = false;
    bool FKOVSearchField = false;
    TKOVForretningsKlasse *FPreviousObject = nullptr;
    bool FKOVSubSelect = false;
};

class TKOVObjectController : public TKOVRealObjectController
{
    Q_OBJECT
    Q_PROPERTY(QString KOVObjectProperty READ KOVObjectProperty WRITE SetKOVObjectProperty)

public:
    using TOnKOVValidateEvent = std::function<void(QObject *Sender, TKOVError *&Err)>;

    explicit TKOVObjectController(QObject *Owner = nullptr);
    ~TKOVObjectController() override;

    // The parent controller; a parent that would close a circle is refused with a message box. Set
    // outside the owning form's loading it clears KOVObjectProperty, so forms set the parent first.
    TKOVRealObjectController *KOVObjectController() const { return FKOVObjectController; }
    void SetKOVObjectController(TKOVRealObjectController *Value);
    // The property of the parent's current object that holds this controller's object or list.
    QString KOVObjectProperty() const { return FKOVObjectProperty; }
    void SetKOVObjectProperty(const QString &Value);
    void SetKOVSearchField(bool Value) override;
    void SetOnKOVValidate(TOnKOVValidateEvent Handler) { FOnKOVValidate = std::move(Handler); }

    // True when KOVObjectProperty holds a TKOVObjectList.
    bool IsListProperty() const { return FListProperty; }

    // Falls back to the parent controller's session when the controller has none of its own.
    TKOVRealEditSession *GetKOVEditSession() override;

protected:
    bool event(QEvent *Event) override;
    void DoChange() override;

private:
    void HandleFieldAction(TMessageEvent *Msg);
    void ClassifyProperty();
    void Register();
    void Unregister();
    void WriteBack();
    TKOVError *FireValidate();

    QPointer<TKOVRealObjectController> FKOVObjectController;
    QString FKOVObjectProperty;
    TOnKOVValidateEvent FOnKOVValidate;
    bool FDestroying = false;
    bool FWritingBack = false;
};

class TKOVPersistentObjectController : public TKOVObjectController
{
    Q_OBJECT

public:
    explicit TKOVPersistentObjectController(QObject *Owner = nullptr);

    // The current object's LoadObject, then RefreshObject.
    Q_INVOKABLE void LoadObject();
    Q_INVOKABLE bool DeleteObject();
    // Deletes in order while each delete succeeds; the last result (True for an empty list).
    bool DeleteObjectList(TKOVObjectList *List);

protected:
    bool DeleteOne(TKOVForretningsKlasse *Obj);
};
