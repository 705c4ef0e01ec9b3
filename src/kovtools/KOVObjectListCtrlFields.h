#pragma once

// Declares the in-place fields of the business-object grid: TGridTextField, TGridNumEditField,
// TGridDateField, TGridTimeField, TGridEmbeddedField, TGridComboBox, TGridObjectLookupComboBox and
// TGridObjectSelectBox with their TGridObjectController, the select box's inner edits (TGridSelectEdit
// and six more), TGridCustomField, TGridCheckBoxField and TGridRadioButtonField, with the key routing
// they share (EditorKeyDown, EditorKeyPress, SelectBoxEditFilter, GetEditSelection) and EInvalidCast.
//
// A field is one of the framework's input controls adapted to live over a grid cell: it hands the
// navigation keys, the wheel and double clicks to the grid, reports every change of its content,
// stores on leaving and reacts to the grid's messages 0x405 (mouse pressed in the grid), 0x40C (move
// on) and 0x40D (discard the edit).

#include <QWidget>

#include "kovtools/GridBase.h"
#include "kovtools/KOVComboBox.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedEdit.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVObjectLookupComboBox.h"
#include "kovtools/KOVObjectSelectBox.h"
#include "kovtools/KOVTimeEdit.h"
#include "platform/Exception.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class TKOVObjectListCtrl;

// The numeric keypad's multiply key as the fields hand it to HandleDuplicateKey (other keys keep their
// Qt codes).
constexpr int KVkMultiply = 0x6A;

// A field created with an owner that is not a business-object grid.
class EInvalidCast : public Exception
{
public:
    using Exception::Exception;
};

// The grid that owns a field; raises EInvalidCast when Owner is none.
TKOVObjectListCtrl *GridFieldOwner(QWidget *Owner);

// The editor's selection: a combo's or edit's selection start and end (both the caret without a
// selection); 0 and 0 for the owner-drawn fields.
void GetEditSelection(QWidget *Editor, int &SelStart, int &SelEnd);
// The grid's share of an editor's key-down: navigation keys go to the grid (Key cleared), the rest
// stays with the editor after the grid's OnKeyDown has seen it.
void EditorKeyDown(
    int &Key, TShiftState Shift, QWidget *Editor, bool AllowOneChar, int TextLength, TKOVObjectListCtrl *Grid);
// The grid's share of an editor's character: Enter selects and goes to the grid, Tab and Esc are
// dropped, the rest passes the grid's OnKeyPress.
void EditorKeyPress(QChar &Key, QWidget *Editor, TKOVObjectListCtrl *Grid, int TextLength);

// The grid's share of a message to a select box's inner edit: Pass False when the edit must not
// process it.
void SelectBoxEditFilter(QEvent *Event, bool &Pass, QWidget *Edit);

// What every in-place field keeps.
class TGridFieldState
{
public:
    explicit TGridFieldState(TKOVObjectListCtrl *Grid)
        : FGrid(Grid)
    { }

    TKOVObjectListCtrl *Grid() const { return FGrid; }
    qint32 ClickStamp() const { return FClickStamp; }
    bool KeySwallowed() const { return FKeySwallowed; }

protected:
    // A left press: True when it completes a double click whose first press hit the grid or the
    // field (the stamp is taken either way).
    bool PressIsDoubleClick(const QMouseEvent *Event);
    // The grid's wheel handling for the field; True when the grid took it.
    bool GridWheel(const QWheelEvent *Event);
    // Grid.TabStop.
    void SetGridTabStop(bool Value);

    TKOVObjectListCtrl *FGrid;
    qint32 FClickStamp = 0;
    // The stamp of the last press turned into a double click (Qt's own follows it).
    qint32 FSynthesizedStamp = 0;
    bool FKeySwallowed = false;
};

// The common protocol of the edit fields over one of the framework's edits.
template<class TEditBase>
class TGridEditField : public TEditBase, public TGridFieldState
{
public:
    explicit TGridEditField(QWidget *Owner);

    void AutoSkip() override;

protected:
    // Text fields answer False; masked fields True (the caret may stand behind the first character).
    virtual bool AllowOneChar() const = 0;
    virtual int TextLength() const { return int(this->text().length()); }
    // Message 0x40D.
    virtual void DiscardEdit() { this->SetModified(false); }
    // Losing the focus stores a modified value.
    virtual bool StoresOnExit() const { return true; }
    // Losing the focus gives the grid its place in the tab order back.
    virtual bool RestoresTabStopOnExit() const { return true; }
    // The keypad Enter's FromField for MoveToNextCell.
    virtual bool KeypadEnterFromField() const { return false; }
    // Runs the key-down of the edit itself.
    virtual void EditKeyDown(QKeyEvent *Event) { TEditBase::keyPressEvent(Event); }

    void Change() override;
    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
};

class TGridTextField : public TGridEditField<TKOVEdit>
{
    Q_OBJECT

public:
    explicit TGridTextField(QWidget *Owner);

protected:
    bool AllowOneChar() const override { return false; }
};

class TGridNumEditField : public TGridEditField<TKOVNumEdit>
{
    Q_OBJECT

public:
    explicit TGridNumEditField(QWidget *Owner);

protected:
    bool AllowOneChar() const override { return false; }
    // The grid refuses a fraction of a whole number as it stores the cell.
    bool AfviserBroekVedGem() const override { return true; }
    // The number edit's own rewrites of its text are no user changes.
    void Change() override;
};

class TGridDateField : public TGridEditField<TKOVDateEdit>
{
    Q_OBJECT

public:
    explicit TGridDateField(QWidget *Owner);

protected:
    bool AllowOneChar() const override { return true; }
    bool KeypadEnterFromField() const override { return true; }
    int TextLength() const override { return int(EditText().length()); }
    void DiscardEdit() override;
    bool RestoresTabStopOnExit() const override;
    void DoExit() override;
};

class TGridTimeField : public TGridEditField<TKOVTimeEdit>
{
    Q_OBJECT

public:
    explicit TGridTimeField(QWidget *Owner);

protected:
    bool AllowOneChar() const override { return true; }
    void DiscardEdit() override { setText(QString()); }
};

class TGridEmbeddedField : public TGridEditField<TKOVEmbeddedEdit>
{
    Q_OBJECT

public:
    explicit TGridEmbeddedField(QWidget *Owner);

protected:
    bool AllowOneChar() const override { return true; }
    void DiscardEdit() override { setText(QString()); }
    bool StoresOnExit() const override { return false; }
};

class TGridComboBox : public TKOVComboBox, public TGridFieldState
{
    Q_OBJECT
    Q_PROPERTY(bool Modified READ Modified WRITE SetModified)

public:
    explicit TGridComboBox(QWidget *Owner);

    // The user typed since the last Enter, Down or Delete.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    // A new choice is stored at once.
    bool ImmediateUpdate() const { return FImmediateUpdate; }
    void SetImmediateUpdate(bool Value) { FImmediateUpdate = Value; }
    bool Clearing() const { return FClearing; }

protected:
    void ItemMatched() override;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar &Key) override;

    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;

private:
    bool FModified = false;
    bool FImmediateUpdate = false;
    bool FClearing = false;
};

class TGridObjectLookupComboBox;

// The object controller of a relation field: choosing an object stores it into the grid's object at
// once. The field that makes it frees it.
class TGridObjectController : public TKOVObjectController
{
    Q_OBJECT

public:
    TGridObjectController(TKOVObjectListCtrl *Grid, const QString &ClassName);

    TKOVObjectListCtrl *Grid() const { return FGrid; }
    // Off while the grid fills the field.
    bool NotifyGrid() const { return FNotifyGrid; }
    void SetNotifyGrid(bool Value) { FNotifyGrid = Value; }
    TGridObjectLookupComboBox *LookupCombo() const { return FLookupCombo; }
    void SetLookupCombo(TGridObjectLookupComboBox *Value) { FLookupCombo = Value; }
    void ClearObjectReplaced() { FObjectReplaced = false; }

protected:
    void DoChange() override;

private:
    TKOVObjectListCtrl *FGrid;
    bool FNotifyGrid = true;
    TGridObjectLookupComboBox *FLookupCombo = nullptr;
};

class TGridObjectLookupComboBox : public TKOVObjectLookupComboBox, public TGridFieldState
{
    Q_OBJECT

public:
    TGridObjectLookupComboBox(QWidget *Owner, const QString &ClassName);
    ~TGridObjectLookupComboBox() override;

    TGridObjectController *GridController() const { return FController; }
    bool ChangedSinceStore() const { return FChangedSinceStore; }
    void SetChangedSinceStore(bool Value) { FChangedSinceStore = Value; }
    // The grid row the choices were last loaded for; -1 before the first load.
    int FilledRow() const { return FFilledRow; }
    void SetFilledRow(int Value) { FFilledRow = Value; }

protected:
    void Change() override;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar &Key) override;
    void DoExit() override;

    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;

private:
    TGridObjectController *FController;
    bool FChangedSinceStore = false;
    int FFilledRow = -1;
};

class TGridObjectSelectBox : public TKOVObjectSelectBox, public TGridFieldState
{
    Q_OBJECT

public:
    TGridObjectSelectBox(QWidget *Owner, const QString &ClassName);
    ~TGridObjectSelectBox() override;

    TGridObjectController *GridController() const { return FController; }
    bool InKeyDown() const { return FInKeyDown; }
    // The box's key handling for keys its inner edit hands on.
    void EditKeyDown(int &Key, Qt::KeyboardModifiers Shift) { KeyDown(Key, Shift); }
    // Parses the typed value; an error is shown, the typed text selected again and False answered.
    bool CheckValue();
    // The leaving rules of the box (the grid runs them before it stores the cell).
    void ExitCheck() { DoExit(); }
    void AutoSkip() override;
    // A left press or double click on the box or its inner edit: the second press of a double click
    // whose first press hit the grid or the box runs the grid's double click (once).
    void CountPress(const QMouseEvent *Event);

protected:
    void SetEditControlClass(const QMetaObject *EditClass) override;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void DoEnter() override;
    void DoExit() override;
    bool event(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;

private:
    TGridObjectController *FController;
    bool FInKeyDown = false;
};

// The grid variant of a select box's inner edit: it reports its changes to the grid, skips through
// the box and lets the grid see its keys first.
template<class TSelectEdit>
class TGridSelectEditOf : public TSelectEdit
{
public:
    explicit TGridSelectEditOf(TKOVCustomSelectBox *Box)
        : TSelectEdit(Box)
    { }

    void AutoSkip() override;

protected:
    // The embedded variant has no change report.
    virtual bool ReportsChanges() const { return true; }
    void Change() override;
    bool event(QEvent *Event) override;
};

class TGridSelectEdit : public TGridSelectEditOf<TKOVSelectEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectNumEdit : public TGridSelectEditOf<TKOVSelectNumEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectNumEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectDateEdit : public TGridSelectEditOf<TKOVSelectDateEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectDateEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectTimeEdit : public TGridSelectEditOf<TKOVSelectTimeEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectTimeEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectCprEdit : public TGridSelectEditOf<TKOVSelectCprEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectCprEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectSENumberEdit : public TGridSelectEditOf<TKOVSelectSENumberEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectSENumberEdit(TKOVCustomSelectBox *Box);
};

class TGridSelectembeddedEdit : public TGridSelectEditOf<TKOVSelectEmbeddedEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TGridSelectembeddedEdit(TKOVCustomSelectBox *Box);

protected:
    bool ReportsChanges() const override { return false; }
};

// The base of the owner-drawn fields.
class TGridCustomField : public QWidget, public TGridFieldState
{
    Q_OBJECT

public:
    explicit TGridCustomField(QWidget *Owner);

    virtual void SetValueText(const QString &Text);

protected:
    virtual void KeyDown(int &Key, TShiftState Shift);
    virtual void KeyPress(QChar &Key);
    // A left press that is no double click.
    virtual void Press() { }

    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
};

// The check box and the radio button: a picture of the grid's check images, toggled by a click or
// Space, stored at once.
class TGridCheckBoxField : public TGridCustomField
{
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool CheckBoxFramed READ CheckBoxFramed WRITE SetCheckBoxFramed)

public:
    TGridCheckBoxField(QWidget *Owner, TAlignment Alignment);

    TAlignment Alignment() const { return FAlignment; }
    bool Checked() const { return FChecked; }
    bool CheckBoxFramed() const { return FCheckBoxFramed; }
    void SetCheckBoxFramed(bool Value);
    bool AutoSkip() const { return FAutoSkip; }
    void SetAutoSkip(bool Value) { FAutoSkip = Value; }

    virtual void SetChecked(bool Value);
    // Turns the value over and stores it; the store's answer.
    virtual bool Toggle();
    void SetValueText(const QString &Text) override;

protected:
    // The picture of the current state; -1 for none.
    virtual int ImageIndex() const;

    void KeyPress(QChar &Key) override;
    void Press() override { Toggle(); }
    void paintEvent(QPaintEvent *Event) override;

private:
    TAlignment FAlignment;
    bool FChecked = false;
    bool FCheckBoxFramed = false;
    bool FAutoSkip = false;
};

class TGridRadioButtonField : public TGridCheckBoxField
{
    Q_OBJECT

public:
    TGridRadioButtonField(QWidget *Owner, TAlignment Alignment);

protected:
    int ImageIndex() const override { return Checked() ? 6 : 7; }
};
