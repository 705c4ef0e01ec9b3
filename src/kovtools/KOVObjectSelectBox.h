#pragma once

// Declares IKOVSelectBoxListForm and TKOVObjectSelectBox.
//
// The object select box: a select box bound to an object controller. It shows one property of the
// controller's current object (KOVLookupObjectProperty) and lets the user choose which object is
// current, by typing a value of that property (the controller's class is searched with it when the
// focus leaves) or through the class's list form, opened with Enter or the button.

#include <functional>

#include <QPointer>
#include <QtPlugin>

#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSelectBox.h"

class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectSelectBox;

// What a class's list form offers an object select box that opens it (the form implements it and
// declares Q_INTERFACES(IKOVSelectBoxListForm)). A form serving a box gives the chosen object back
// to it (SetObjectValue) and closes after the choice when asked to. The hint and the list that the
// box hands the form (SetHint, SetList of its form class) are the box's: the form copies what it keeps.
class IKOVSelectBoxListForm
{
public:
    virtual ~IKOVSelectBoxListForm() = default;
    // The box the form serves; null when none.
    virtual TKOVObjectSelectBox *SelectBox() const = 0;
    virtual void SetSelectBox(TKOVObjectSelectBox *Box) = 0;
    virtual bool CloseAfterChoice() const = 0;
    virtual void SetCloseAfterChoice(bool Value) = 0;
};
#define IKOVSelectBoxListForm_iid "dk.kov.q27.IKOVSelectBoxListForm"
Q_DECLARE_INTERFACE(IKOVSelectBoxListForm, IKOVSelectBoxListForm_iid)

class TKOVObjectSelectBox : public TKOVSelectBox
{
    Q_OBJECT
    Q_PROPERTY(bool KOVAutoskip READ KOVAutoskip WRITE SetKOVAutoskip)
    Q_PROPERTY(QString KOVLookupObjectProperty READ KOVLookupObjectProperty WRITE SetKOVLookupObjectProperty)

public:
    // Supplies the text shown for an object (Text holds the property's text, or is empty).
    using TOnKOVEditText = std::function<void(TKOVForretningsKlasse *ForretningsObject, QString &Text)>;
    using TOnKOVValidateEvent = TKOVObjectController::TOnKOVValidateEvent;

    explicit TKOVObjectSelectBox(QWidget *Parent = nullptr);
    ~TKOVObjectSelectBox() override;

    // The user changed the entry since it was last shown.
    bool Dirty() const { return FDirty; }

    TKOVRealObjectController *KOVObjectController() const { return FKOVObjectController; }
    // Moves the box to another controller's fields. Outside the owning form's loading a new
    // controller clears KOVLookupObjectProperty, so code sets the controller first.
    void SetKOVObjectController(TKOVRealObjectController *Value);
    QString KOVLookupObjectProperty() const { return FKOVLookupObjectProperty; }
    void SetKOVLookupObjectProperty(const QString &Value);
    TCompareTypes KOVSearchCompareType() const { return FKOVSearchCompareType; }
    void SetKOVSearchCompareType(TCompareTypes Value) { FKOVSearchCompareType = Value; }
    bool KOVAutoskip() const { return FKOVAutoskip; }
    void SetKOVAutoskip(bool Value);
    void SetOnKOVEditText(TOnKOVEditText Handler) { FOnKOVEditText = std::move(Handler); }
    void SetOnKOVValidate(TOnKOVValidateEvent Handler) { FOnKOVValidate = std::move(Handler); }
    void SetOnKOVNoObjectMatch(TNotifyEvent Handler) { FOnKOVNoObjectMatch = std::move(Handler); }

    bool Detaching() const { return FDetaching; }
    // Choosing may auto-skip; off while clearing and while leaving.
    bool AutoskipEnabled() const { return FAutoskipEnabled; }
    // The list form opened for this box; null when none.
    QWidget *ListForm() const { return FListForm; }

    // Empties the entry and, unless it only follows the controller, makes no object current.
    void Clear() override;
    // Opens the class's list form (searched with the typed value when it was changed), or runs
    // OnKOVOpenList instead when assigned.
    void OpenList() override;
    // Focuses the next control of the owning window in tab order.
    virtual void AutoSkip();
    // Shows Obj's lookup property (or the text OnKOVEditText gives, or its ObjectID).
    virtual void ShowObject(TKOVForretningsKlasse *Obj);
    // Makes Obj the controller's current object, then auto-skips when enabled. List forms serving
    // the box give the chosen object back through it.
    void SetObjectValue(TKOVForretningsKlasse *Obj);

protected:
    void Changed() override;
    void SetEditControlClass(const QMetaObject *EditClass) override;
    // After the select box's own leaving rules: resolves a changed typed value by a search.
    void DoExit() override;
    bool event(QEvent *Event) override;

    // The entry type from the lookup property's type while no type was chosen explicitly.
    void UpdateEntryType();
    // A new hint of the controller's search fields with the typed value as condition; null unless
    // the box is editable, dirty and bound. The caller owns it.
    TKOVHint *BuildHint();
    void AddEntryCondition(TKOVHint *Hint);

private:
    void HandleFieldAction(TMessageEvent *Msg);
    void SearchTypedValue();
    // Makes Form serve this box; a form that did not serve it yet closes after the choice when no
    // list form of the class was open before.
    void ServeListForm(QWidget *Form, bool WasOpen);
    void ForgetListForm();
    // True when a list form of the controller's class is open.
    bool IsListFormOpen() const;
    QString ClassName() const;

    bool FDirty = false;
    QPointer<TKOVRealObjectController> FKOVObjectController;
    QString FKOVLookupObjectProperty;
    TCompareTypes FKOVSearchCompareType = ctLike;
    TOnKOVEditText FOnKOVEditText;
    TOnKOVValidateEvent FOnKOVValidate;
    TNotifyEvent FOnKOVNoObjectMatch;
    bool FDetaching = false;
    bool FKOVAutoskip = false;
    bool FAutoskipEnabled = true;
    QPointer<QWidget> FListForm;
    // The entry type that UpdateEntryType chose last: while the box still has it, a new lookup
    // property may choose again (no one chose a type explicitly since).
    bool FEntryTypeResolved = false;
    TEntryType FResolvedEntryType = etAutomatic;
};
