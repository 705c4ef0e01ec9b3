#pragma once

// Declares TKOVFieldLink, TKOVTextFieldLink, TKOVMemo, TKOVObjectEdit, TKOVObjectMemo, TKOVObjectNumEdit,
// TKOVObjectEmbeddedEdit, TKOVObjectDateEdit, TKOVObjectTimeEdit, TKOVObjectComboBox, TKOVCheckValues,
// TKOVObjectCheckBox, TKOVRadioGroup, TKOVRadioValues and TKOVObjectRadioGroup.
//
// The object-bound controls: each edits one property (KOVObjectProperty) of its object controller's
// current object, answers the controller's field actions (message 0x402) and, when the user leaves
// or changes it, writes its value into the object at once and validates that property. A search
// field (KOVSearchField) instead fills itself from a query hint and adds its condition to one.

#include <functional>
#include <memory>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include "kovtools/KOVCheckBox.h"
#include "kovtools/KOVComboBox.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedEdit.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTimeEdit.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVHint;

// The binding every object-bound control shares: controller, property, search flag, real-time
// updating, the validate event and the modified mark. The control derives from its widget class
// and from this; it hands the field-action message to HandleFieldAction.
class TKOVFieldLink
{
public:
    using TOnKOVValidateEvent = std::function<void(QObject *Sender, TKOVError *&Err)>;

    explicit TKOVFieldLink(QWidget *Control);
    virtual ~TKOVFieldLink();
    TKOVFieldLink(const TKOVFieldLink &) = delete;
    TKOVFieldLink &operator=(const TKOVFieldLink &) = delete;

    TKOVRealObjectController *KOVObjectController() const { return FKOVObjectController; }
    // Outside the owning form's loading a new controller clears KOVObjectProperty first.
    void SetKOVObjectController(TKOVRealObjectController *Value);
    QString KOVObjectProperty() const { return FKOVObjectProperty; }
    void SetKOVObjectProperty(const QString &Value);
    bool KOVSearchField() const { return FKOVSearchField; }
    void SetKOVSearchField(bool Value);
    bool KOVRealTimeUpdating() const { return FKOVRealTimeUpdating; }
    void SetKOVRealTimeUpdating(bool Value) { FKOVRealTimeUpdating = Value; }
    void SetOnKOVValidate(TOnKOVValidateEvent Handler) { FOnKOVValidate = std::move(Handler); }

    // Set by the user's changes, cleared when the control is shown or stored.
    bool FieldModified() const { return FModified; }

protected:
    QWidget *Control() const { return FControl; }
    TKOVForretningsKlasse *CurrentObject() const;
    bool Bound() const { return FKOVObjectController != nullptr; }
    bool Destroying() const { return FDestroying; }
    void SetFieldModified(bool Value) { FModified = Value; }
    // True while the control shows a value of the object: changes meanwhile are not the user's.
    bool Showing() const { return FShowing; }
    void SetShowing(bool Value) { FShowing = Value; }

    // Answers the message: detach (5), disable (6), enable (7); then, with a property, clears the
    // control when there is nothing to show (no object, no search field) or runs FieldAction.
    void HandleFieldAction(TMessageEvent *Msg);
    // HandleFieldAction for a field-action message, answering true; false for any other event.
    bool FieldActionEvent(QEvent *Event);
    // Actions 0 to 4 with a property and an object or as a search field; Obj may be null for a
    // search field.
    virtual void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) = 0;
    // No current object and no search field: empty the control and clear the modified mark.
    virtual void ClearField() = 0;
    // After a change of the controller or the property (not of the search flag).
    virtual void BindingChanged() { }

    // OnKOVValidate; an EKOVInvalidValue it raises becomes an error with the exception's code.
    // The caller owns the result.
    TKOVError *FireValidate();
    // The error with KOVObjectProperty as property name when it has none.
    TKOVError *Named(TKOVError *Error) const;
    // A copy of the object's current error after a failed ValidateProperty (null when it has none).
    TKOVError *ObjectErrorCopy(TKOVForretningsKlasse *Obj) const;
    // Writes inside the controller's edit session, then validates the property. Write's
    // EKOVInvalidValue becomes an error with its code. The caller owns the result.
    TKOVError *WriteAndValidate(TKOVForretningsKlasse *Obj, const std::function<void()> &Write);
    // Shows Error at once through the system object with this control.
    void ShowNow(TKOVError *Error) const;
    // Leaves Error for the owning form to show at its next idle moment.
    void LeavePending(TKOVError *Error) const;
    // The user changed the control: mark it and tell the controller's owner.
    void UserChanged();

private:
    void Register();
    void Unregister();

    QWidget *FControl;
    bool FModified = false;
    QPointer<TKOVRealObjectController> FKOVObjectController;
    QString FKOVObjectProperty;
    bool FKOVSearchField = false;
    bool FKOVRealTimeUpdating = true;
    TOnKOVValidateEvent FOnKOVValidate;
    bool FDestroying = false;
    bool FShowing = false;
};

// The text controls' family: the edit, the memo, the number edit and the embedded edits. Show and
// store go through the property; validating (and leaving) writes the value at once.
class TKOVTextFieldLink : public TKOVFieldLink
{
public:
    explicit TKOVTextFieldLink(QWidget *Control, TCompareTypes CompareType);

    TCompareTypes KOVSearchCompareType() const { return FKOVSearchCompareType; }
    void SetKOVSearchCompareType(TCompareTypes Value) { FKOVSearchCompareType = Value; }

    // Writes the value now and validates; an error is shown at once. The caller owns the result.
    virtual TKOVError *UpdateProperty();

protected:
    void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) override;

    // The control's pieces.
    virtual bool FieldReadOnly() const = 0;
    virtual void ShowProperty(TKOVForretningsKlasse *Obj) = 0;
    // Writes the control's value into the property (raises what the conversion raises).
    virtual void WriteProperty(TKOVForretningsKlasse *Obj) = 0;
    virtual void FillFromHint(TKOVHint *Hint) = 0;
    virtual void AddToHint(TKOVHint *Hint) = 0;
    // Action 2; the edit's rule by default. The caller owns the result.
    virtual TKOVError *ValidateField();

    // Runs when the control has lost the focus.
    virtual void UpdateOnExit();
    // The user's change: modified, the owner told, error-shown cleared.
    void TextChanged();

    bool Updating() const { return FUpdating; }
    bool ErrorShown() const { return FErrorShown; }
    void SetErrorShown(bool Value) { FErrorShown = Value; }

private:
    bool FUpdating = false;
    bool FErrorShown = false;
    TCompareTypes FKOVSearchCompareType;
};

// Declares the published binding properties of an object-bound control.
#define KOV_FIELD_LINK_PROPERTIES                                                                                      \
    Q_PROPERTY(QString KOVObjectProperty READ KOVObjectProperty WRITE SetKOVObjectProperty)                            \
    Q_PROPERTY(bool KOVSearchField READ KOVSearchField WRITE SetKOVSearchField)                                        \
    Q_PROPERTY(bool KOVRealTimeUpdating READ KOVRealTimeUpdating WRITE SetKOVRealTimeUpdating)

// The framework's memo: a plain multi-line text.
class TKOVMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TKOVMemo(QWidget *Parent = nullptr);
};

class TKOVObjectEdit : public TKOVEdit, public TKOVTextFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES
    Q_PROPERTY(bool KOVSearchCaseSensitive READ KOVSearchCaseSensitive WRITE SetKOVSearchCaseSensitive)

public:
    explicit TKOVObjectEdit(QWidget *Parent = nullptr);

    bool KOVSearchCaseSensitive() const { return FKOVSearchCaseSensitive; }
    void SetKOVSearchCaseSensitive(bool Value) { FKOVSearchCaseSensitive = Value; }

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    void DoExit() override;

    bool FieldReadOnly() const override { return isReadOnly(); }
    void ClearField() override;
    void ShowProperty(TKOVForretningsKlasse *Obj) override;
    void WriteProperty(TKOVForretningsKlasse *Obj) override;
    void FillFromHint(TKOVHint *Hint) override;
    void AddToHint(TKOVHint *Hint) override;

private:
    bool FKOVSearchCaseSensitive = true;
};

class TKOVObjectMemo : public TKOVMemo, public TKOVTextFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectMemo(QWidget *Parent = nullptr);

protected:
    bool event(QEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

    bool FieldReadOnly() const override { return isReadOnly(); }
    void ClearField() override;
    void ShowProperty(TKOVForretningsKlasse *Obj) override;
    void WriteProperty(TKOVForretningsKlasse *Obj) override;
    void FillFromHint(TKOVHint *Hint) override;
    void AddToHint(TKOVHint *Hint) override;
};

class TKOVObjectNumEdit : public TKOVNumEdit, public TKOVTextFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectNumEdit(QWidget *Parent = nullptr);

    // 0 for an empty search field.
    double GetKOVValue() const override;

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    void DoExit() override;
    // A bound field refuses a fraction of a whole number as it writes its property.
    bool AfviserBroekVedGem() const override { return Bound(); }
    // The data type from the bound property: NT_Double for a floating-point property, else NT_Integer.
    void BindingChanged() override;

    bool FieldReadOnly() const override { return isReadOnly(); }
    void ClearField() override;
    void ShowProperty(TKOVForretningsKlasse *Obj) override;
    void WriteProperty(TKOVForretningsKlasse *Obj) override;
    void FillFromHint(TKOVHint *Hint) override;
    void AddToHint(TKOVHint *Hint) override;
};

// The object-bound part of an edit of a typed value; the property must hold a typed value.
class TKOVEmbeddedFieldLink : public TKOVTextFieldLink
{
public:
    explicit TKOVEmbeddedFieldLink(TKOVEmbeddedEdit *Edit);

    // Shows the property's value; raises EKOVFrameworkError when the property holds no typed value.
    virtual void ShowPropertyValue(TKOVForretningsKlasse *Obj);

protected:
    void ClearField() override;
    void ShowProperty(TKOVForretningsKlasse *Obj) override { ShowPropertyValue(Obj); }
    void WriteProperty(TKOVForretningsKlasse *Obj) override;
    void FillFromHint(TKOVHint *Hint) override;
    void AddToHint(TKOVHint *Hint) override;
    TKOVError *ValidateField() override;

    TKOVEmbeddedEdit *Edit() const { return FEdit; }
    // The property's typed value; raises when the property holds none.
    TKOVEmbeddedClass *PropertyValue(TKOVForretningsKlasse *Obj) const;

private:
    TKOVEmbeddedEdit *FEdit;
};

class TKOVObjectEmbeddedEdit : public TKOVEmbeddedEdit, public TKOVEmbeddedFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectEmbeddedEdit(QWidget *Parent = nullptr);

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    void DoExit() override;
    bool FieldReadOnly() const override { return isReadOnly(); }
};

class TKOVObjectDateEdit : public TKOVDateEdit, public TKOVEmbeddedFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectDateEdit(QWidget *Parent = nullptr);

    // Any failure of the conversion raises EKOVInvalidValue "Error in date-conversion" (code 1).
    void StoreText() override;
    // For a new object the blank parts are filled from the default values.
    void ShowPropertyValue(TKOVForretningsKlasse *Obj) override;

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    // The exit event only: the value reaches the object through UpdateOnExit.
    void DoExit() override;
    bool FieldReadOnly() const override { return isReadOnly(); }
    // A search field shows what the user typed in normal form.
    void UpdateOnExit() override;

private:
    bool FFailedAtExit = false;
    bool FConversionFailed = false;
};

class TKOVObjectTimeEdit : public TKOVTimeEdit, public TKOVEmbeddedFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectTimeEdit(QWidget *Parent = nullptr);

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    void DoExit() override;
    bool FieldReadOnly() const override { return isReadOnly(); }
};

// The combo box bound to a property: the item index, the item's text or its entry of Values.
class TKOVObjectComboBox : public TKOVComboBox, public TKOVFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES
    Q_PROPERTY(bool KOVUndefinedForBlank READ KOVUndefinedForBlank WRITE SetKOVUndefinedForBlank)

public:
    explicit TKOVObjectComboBox(QWidget *Parent = nullptr);

    // With UseValues, no selection stores -2147483647 (not -1) in a property that is no text.
    bool KOVUndefinedForBlank() const { return FKOVUndefinedForBlank; }
    void SetKOVUndefinedForBlank(bool Value) { FKOVUndefinedForBlank = Value; }

protected:
    bool event(QEvent *Event) override;
    void NotifyChange() override;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;

    void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) override;
    void ClearField() override;

private:
    // True when the property is of a string kind.
    bool IsTextProperty() const;
    void WriteValue(TKOVForretningsKlasse *Obj);
    void ShowValue(TKOVForretningsKlasse *Obj);
    void SelectSilently(int Index);
    void Changed();

    int FLastItemIndex = -1;
    bool FInChange = false;
    bool FKOVUndefinedForBlank = false;
    bool FSuppressChange = false;
    QString FLastText;
};

// What a check box stores: the Boolean Checked, or one of two texts.
class TKOVCheckValues
{
public:
    bool BooleanValues() const { return FBooleanValues; }
    void SetBooleanValues(bool Value) { FBooleanValues = Value; }
    // Taken only while BooleanValues is False.
    QString CheckedValue() const { return FCheckedValue; }
    void SetCheckedValue(const QString &Value);
    QString UncheckedValue() const { return FUncheckedValue; }
    void SetUncheckedValue(const QString &Value);
    void Assign(const TKOVCheckValues &Source);

private:
    bool FBooleanValues = true;
    QString FCheckedValue;
    QString FUncheckedValue;
};

class TKOVObjectCheckBox : public TKOVCheckBox, public TKOVFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES
    Q_PROPERTY(int KOVSearchRadioValue READ KOVSearchRadioValue WRITE SetKOVSearchRadioValue)

public:
    explicit TKOVObjectCheckBox(QWidget *Parent = nullptr);

    // The value a checked search box looks for in a property that is no Boolean.
    int KOVSearchRadioValue() const { return FKOVSearchRadioValue; }
    void SetKOVSearchRadioValue(int Value) { FKOVSearchRadioValue = Value; }
    TKOVCheckValues *KOVValues() { return &FKOVValues; }
    void SetKOVValues(const TKOVCheckValues &Value) { FKOVValues.Assign(Value); }

protected:
    bool event(QEvent *Event) override;
    // The user's toggle: written back and validated at once.
    void nextCheckState() override;

    void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) override;
    void ClearField() override;

private:
    QVariant Value() const;

    int FKOVSearchRadioValue = 0;
    TKOVCheckValues FKOVValues;
};

// The framework's radio group: a group box with one radio button per line of Items.
class TKOVRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)

public:
    explicit TKOVRadioGroup(QWidget *Parent = nullptr);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList &Value);
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    // -1: no button checked.
    int ItemIndex() const { return FItemIndex; }
    // The focus follows the checked button when the old one had it.
    void SetItemIndex(int Value);
    QRadioButton *Button(int Index) const;
    int ButtonCount() const { return int(FButtons.size()); }

protected:
    // The user checked a button.
    virtual void Click();

private:
    void BuildButtons();

    QStringList FItems;
    int FColumns = 1;
    int FItemIndex = -1;
    std::vector<QRadioButton *> FButtons;
    QButtonGroup *FGroup;
    QGridLayout *FLayout;
};

// What a radio group stores: the item index, or the line of CustomValues at it.
class TKOVRadioValues
{
public:
    bool StandardValues() const { return FStandardValues; }
    void SetStandardValues(bool Value) { FStandardValues = Value; }
    const QStringList &CustomValues() const { return FCustomValues; }
    // Taken only while StandardValues is False.
    void SetCustomValues(const QStringList &Value);
    void Assign(const TKOVRadioValues &Source);

private:
    bool FStandardValues = true;
    QStringList FCustomValues;
};

class TKOVObjectRadioGroup : public TKOVRadioGroup, public TKOVFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TKOVObjectRadioGroup(QWidget *Parent = nullptr);

    TKOVRadioValues *KOVValues() { return &FKOVValues; }
    void SetKOVValues(const TKOVRadioValues &Value) { FKOVValues.Assign(Value); }

protected:
    bool event(QEvent *Event) override;
    void Click() override;

    void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) override;
    void ClearField() override;

private:
    void SetModified(bool Value);
    // The stored form of the selection; a custom-valued group with nothing checked stores the empty text.
    QVariant Value() const;

    bool FShowingValue = false;
    TKOVRadioValues FKOVValues;
    int FLastItemIndex = -1;
    bool FInClick = false;
};
