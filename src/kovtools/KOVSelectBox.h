#pragma once

// Declares TEditFieldOptions, TKOVSelectButton, TKOVCustomSelectBox, TKOVSelectBox and the inner
// edits of the select boxes (TKOVSelectEditOf and its seven classes TKOVSelectEdit ...
// TKOVSelectEmbeddedEdit).
//
// A select box shows one chosen entry in an edit of the entry's type, with a small button at its
// right that opens the choice: a list form, or whatever the screen's OnKOVOpenList does. Read-only
// by default (KOVEditable False): the user cannot type, Enter or the button opens the choice and
// Delete clears it. With KOVEditable the entry can also be typed; an invalid typed value is reported
// when the focus leaves the box.

#include <functional>

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "kovtools/KOVCprEdit.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedEdit.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVSENumberEdit.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVTimeEdit.h"
#include "platform/KOVMessages.h"

class QKeyEvent;
class TKOVCustomSelectBox;
class TKOVEmbeddedClass;
class TKOVError;

// The box tells its inner edit that message routing starts (sent once the box has a parent).
namespace KOVSelectBoxMsg {
constexpr int ActivateRouting = 0x409;
} // namespace KOVSelectBoxMsg

// Settings of a select box's inner edit. Each setter stores the value and applies it at once when the
// inner edit is of the class the setting belongs to.
class TEditFieldOptions
{
public:
    TEditFieldOptions() = default;
    TEditFieldOptions(const TEditFieldOptions &) = delete;
    TEditFieldOptions &operator=(const TEditFieldOptions &) = delete;

    // The inner edit the settings apply to; the box keeps it current.
    QWidget *Edit() const { return FEdit; }
    void SetEdit(QWidget *Value) { FEdit = Value; }

    // Number edits: KOVCifre, KOVDecimaler, KOVThousandSeparator.
    int Cifre() const { return FCifre; }
    void SetCifre(int Value);
    int Decimaler() const { return FDecimaler; }
    void SetDecimaler(int Value);
    bool ThousandSeparator() const { return FThousandSeparator; }
    void SetThousandSeparator(bool Value);
    // Date edits: the year's digits; the box's width follows the edit's default width.
    bool FourDigitsYear() const { return FFourDigitsYear; }
    void SetFourDigitsYear(bool Value);
    // Time edits: seconds shown; the box grows or shrinks by 15 pixels when this changes.
    bool IncludeSeconds() const { return FIncludeSeconds; }
    void SetIncludeSeconds(bool Value);
    // The mask of any masked edit.
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString &Value);
    // The value class of an embedded edit; only stored here, applied by the box's ApplyOptions.
    QString EmbeddedClassName() const { return FEmbeddedClassName; }
    void SetEmbeddedClassName(const QString &Value) { FEmbeddedClassName = Value; }

    // Copies the edit reference and every value through the setters.
    void Assign(const TEditFieldOptions *Source);

private:
    TKOVCustomSelectBox *Box() const;

    QPointer<QWidget> FEdit;
    int FCifre = 0;
    int FDecimaler = 0;
    bool FThousandSeparator = false;
    bool FFourDigitsYear = true;
    bool FIncludeSeconds = false;
    QString FEditMask;
    QString FEmbeddedClassName;
};

// The button at the box's right: square, "···", no tab stop; a click opens the box's choice.
class TKOVSelectButton : public TKOVButton
{
    Q_OBJECT

public:
    explicit TKOVSelectButton(TKOVCustomSelectBox *Box);
};

class TKOVCustomSelectBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool KOVEditable READ KOVEditable WRITE SetKOVEditable)
    Q_PROPERTY(TEntryType KOVEntryType READ KOVEntryType WRITE SetKOVEntryType)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    enum TEntryType {
        etAutomatic,
        etString,
        etNumeric,
        etDate,
        etTime,
        etCprNr,
        etSENumber,
        etEmbedded,
        etDouble,
        etInteger
    };
    Q_ENUM(TEntryType)

    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TKOVCustomSelectBox(QWidget *Parent = nullptr);
    ~TKOVCustomSelectBox() override;

    bool KOVEditable() const { return FKOVEditable; }
    virtual void SetKOVEditable(bool Value);
    TEntryType KOVEntryType() const { return FKOVEntryType; }
    // Stores the type and makes the inner edit of its class.
    void SetKOVEntryType(TEntryType Value);
    TEditFieldOptions *KOVOptions() const { return FKOVOptions.get(); }
    // Copies the settings and applies them to the inner edit.
    void SetKOVOptions(const TEditFieldOptions *Value);
    void SetOnKOVOpenList(TNotifyEvent Handler) { FOnKOVOpenList = std::move(Handler); }
    bool HasOnKOVOpenList() const { return bool(FOnKOVOpenList); }
    void SetOnEnter(TNotifyEvent Handler) { FOnEnter = std::move(Handler); }
    void SetOnExit(TNotifyEvent Handler) { FOnExit = std::move(Handler); }

    // The inner edit's text (the masked text for masked edits).
    QString Text() const;
    void SetText(const QString &Value);
    // The inner edit's tab stop.
    bool TabStop() const;
    void SetTabStop(bool Value);
    // The field colour (the window colour by default); the inner edit shows it.
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);

    QWidget *EditControl() const { return FEditControl; }
    TKOVSelectButton *SelectButton() const { return FSelectButton; }
    // What the last ParseValue obtained: the inner edit's value object (the edit keeps it).
    TKOVEmbeddedClass *ParsedValue() const { return FParsedValue; }
    bool ParseFailed() const { return FParseFailed; }

    // Empties the entry.
    virtual void Clear();
    // Opens the choice: fires OnKOVOpenList when assigned.
    virtual void OpenList();

    // The box or its inner edit has the focus.
    bool Focused() const;
    // Focuses the inner edit.
    void SetFocus();
    // Stores the typed value of a date, time, CPR, SE or embedded edit into its value object. An
    // invalid text gives a new error (the box's name as property, the value's error code) that the
    // caller owns, and sets ParseFailed; other exceptions pass.
    TKOVError *ParseValue();
    // The entry as a value: the text, the number, or the value object (as TObject*).
    void GetVariantValue(QVariant &V);
    // Shows a value: a text, a number, or a value object copied into the edit's own.
    void SetVariantValue(const QVariant &V);
    bool IsReadOnly() const;

    // The inner edit's selection; a new selection is taken only while the box is editable.
    void GetSelection(int &Start, int &Length) const;
    void SetSelection(int Start, int Length);

    // The width the box asks of a layout; the option setters change it with the inner edit.
    void SetPreferredWidth(int Value);
    int PreferredWidth() const { return FPreferredWidth; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Applies the options to the inner edit (for each new inner edit and when options are assigned).
    void ApplyOptions();

    // The inner edit's hooks (TKOVSelectEditOf): its messages while routing is active (True when the
    // box took the message), its text changes, and its focus entry and exit.
    bool RouteEditMessage(QWidget *Edit, QEvent *Event);
    // The inner edit's text changed; empty here.
    virtual void Changed();
    void EditEntered();
    void EditExited();
    // The inner edit's colour: the highlight colour while it has the focus, is not editable and is
    // empty (there is no text to select); otherwise Color.
    void UpdateEditColor();

protected:
    // Picks the inner edit's class by the entry type and sets it.
    virtual void CreateEditControl();
    // Replaces the inner edit by a new one of EditClass (a class with an invokable constructor
    // taking the box) unless it already has that class.
    virtual void SetEditControlClass(const QMetaObject *EditClass);
    // The box's key handling of keys the inner edit routes to it: Enter opens the choice and is
    // discarded, Delete clears.
    virtual void KeyDown(int &Key, Qt::KeyboardModifiers Shift);
    // Focus entry and leaving of the box as a whole. Leaving fires OnExit, then parses the typed
    // value and shows an error through the system object.
    virtual void DoEnter();
    virtual void DoExit();

    bool event(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

    // Set first by the destructors: the inner edit's focus changes no longer reach the box.
    bool FDestroying = false;

private:
    template<class TBase>
    friend class TKOVSelectEditOf;

    void LayoutChildren();
    void ActivateRouting();

    TNotifyEvent FOnKOVOpenList;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    bool FKOVEditable = false;
    TEntryType FKOVEntryType = etAutomatic;
    std::unique_ptr<TEditFieldOptions> FKOVOptions;
    TKOVEmbeddedClass *FParsedValue = nullptr;
    QWidget *FEditControl = nullptr;
    TKOVSelectButton *FSelectButton = nullptr;
    bool FParseFailed = false;
    QColor FColor;
    int FPreferredWidth = 0;
};

// The published select box.
class TKOVSelectBox : public TKOVCustomSelectBox
{
    Q_OBJECT

public:
    explicit TKOVSelectBox(QWidget *Parent = nullptr);
};

// An inner edit: the typed edit TBase, read-only unless the box is editable, filling the box left of
// the button, selecting its whole text on entry, reporting its changes and focus to the box and, once
// routing is active, handing its messages to the box first.
template<class TBase>
class TKOVSelectEditOf : public TBase
{
public:
    explicit TKOVSelectEditOf(TKOVCustomSelectBox *Box)
        : TBase(Box)
        , FBox(Box)
    {
        this->setReadOnly(true);
    }

    bool RoutingActive() const { return FRoutingActive; }
    TKOVCustomSelectBox *SelectBox() const { return FBox; }

protected:
    void Change() override
    {
        TBase::Change();
        // A text set by the program is shown selected.
        if (FRoutingActive && !this->isModified())
            this->selectAll();
        if (!FBox->FDestroying)
            FBox->Changed();
    }
    void DoEnter() override
    {
        TBase::DoEnter();
        this->selectAll();
        if (!FBox->FDestroying) {
            FBox->UpdateEditColor();
            FBox->EditEntered();
        }
    }
    void DoExit() override
    {
        if (!FBox->FDestroying)
            FBox->UpdateEditColor();
        TBase::DoExit();
        if (!FBox->FDestroying)
            FBox->EditExited();
    }
    bool event(QEvent *Event) override
    {
        if (Event->type() == KOVMessageEventType(KOVSelectBoxMsg::ActivateRouting)) {
            FRoutingActive = true;
            return true;
        }
        if (FRoutingActive && !FBox->FDestroying && FBox->RouteEditMessage(this, Event))
            return true;
        return TBase::event(Event);
    }

private:
    friend class TKOVCustomSelectBox;
    TKOVCustomSelectBox *FBox;
    bool FRoutingActive = false;
};

class TKOVSelectEdit : public TKOVSelectEditOf<TKOVEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectEdit(TKOVCustomSelectBox *Box);
};

// The number edit of etNumeric, etInteger (NT_Integer) and etDouble (NT_Double).
class TKOVSelectNumEdit : public TKOVSelectEditOf<TKOVNumEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectNumEdit(TKOVCustomSelectBox *Box);
};

class TKOVSelectDateEdit : public TKOVSelectEditOf<TKOVDateEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectDateEdit(TKOVCustomSelectBox *Box);
};

class TKOVSelectTimeEdit : public TKOVSelectEditOf<TKOVTimeEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectTimeEdit(TKOVCustomSelectBox *Box);
};

class TKOVSelectCprEdit : public TKOVSelectEditOf<TKOVCprEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectCprEdit(TKOVCustomSelectBox *Box);
};

class TKOVSelectSENumberEdit : public TKOVSelectEditOf<TKOVSENumberEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectSENumberEdit(TKOVCustomSelectBox *Box);
};

class TKOVSelectEmbeddedEdit : public TKOVSelectEditOf<TKOVEmbeddedEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKOVSelectEmbeddedEdit(TKOVCustomSelectBox *Box);
};

using TEntryType = TKOVCustomSelectBox::TEntryType;
