/*
 * Hosts one typed inner edit beside a square button and keeps the two in step with the entry type,
 * the options and the editable state. Setting the entry type picks an edit class; the edit is then
 * built through its meta-object, given the stored options and laid out. Once routing is active,
 * the edit offers its events to the box first, and the box takes Enter, and in a read-only state
 * most other keys and left clicks. Focus changes come back through the edit's hooks, and leaving
 * the box parses the typed text. FDestroying silences those hooks while an edit is deleted.
 */
#include "kovtools/KOVSelectBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

namespace {

// How much a time box grows when its edit shows seconds.
constexpr int SecondsWidth = 15;

bool IsEnterKey(int Key)
{
    // Qt reports the main Enter key as Key_Return and the one on the numeric keypad as Key_Enter.
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

// Keys that a read-only box leaves to the edit and the form: moving between controls, the form's
// Escape, and copying the shown text.
bool PassesReadOnlyBox(const QKeyEvent *Event)
{
    return Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab || Event->key() == Qt::Key_Escape
        || Event->matches(QKeySequence::Copy);
}

// Types whose inner edit keeps a value object. SetVariantValue casts the edit to TKOVEmbeddedEdit
// on the strength of this answer, so a type may be listed here only if CreateEditControl gives it
// such an edit.
bool IsValueEntry(TEntryType Type)
{
    switch (Type) {
    case TKOVCustomSelectBox::etDate:
    case TKOVCustomSelectBox::etTime:
    case TKOVCustomSelectBox::etCprNr:
    case TKOVCustomSelectBox::etSENumber:
    case TKOVCustomSelectBox::etEmbedded:
        return true;
    default:
        return false;
    }
}

// These three types share one inner edit class; only the data type set in SetEditControlClass
// tells etDouble from the others.
bool IsNumberEntry(TEntryType Type)
{
    return Type == TKOVCustomSelectBox::etNumeric || Type == TKOVCustomSelectBox::etDouble
        || Type == TKOVCustomSelectBox::etInteger;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TEditFieldOptions

TKOVCustomSelectBox *TEditFieldOptions::Box() const
{
    // Null while no edit is set, or when the edit's parent is no select box, so callers test the
    // result before they resize anything.
    return FEdit ? qobject_cast<TKOVCustomSelectBox *>(FEdit->parentWidget()) : nullptr;
}

void TEditFieldOptions::SetCifre(int Value)
{
    // The value is kept even when the present edit is no number edit; ApplyOptions hands it to a
    // number edit made later.
    FCifre = Value;
    if (auto *edit = qobject_cast<TKOVNumEdit *>(FEdit))
        edit->SetKOVCifre(Value);
}

void TEditFieldOptions::SetDecimaler(int Value)
{
    FDecimaler = Value;
    if (auto *edit = qobject_cast<TKOVNumEdit *>(FEdit))
        edit->SetKOVDecimaler(Value);
}

void TEditFieldOptions::SetThousandSeparator(bool Value)
{
    FThousandSeparator = Value;
    if (auto *edit = qobject_cast<TKOVNumEdit *>(FEdit))
        edit->SetKOVThousandSeparator(Value);
}

void TEditFieldOptions::SetFourDigitsYear(bool Value)
{
    FFourDigitsYear = Value;
    auto *edit = qobject_cast<TKOVDateEdit *>(FEdit);
    if (!edit)
        return;
    edit->KOVYearAttr()->SetFourDigits(Value);
    // The edit's mask is read back, so that the stored mask agrees with the edit after the year
    // format was set.
    FEditMask = edit->EditMask();
    if (TKOVCustomSelectBox *box = Box()) {
        // The new width comes to the default edit width plus the button. With a box of 100, a
        // button of 20 and a default width of 95, editWidth is 80 and the box becomes 100 + 95 -
        // 80 = 115.
        const int editWidth = box->width() - box->SelectButton()->width();
        box->SetPreferredWidth(
            box->width() + TKOVDateEdit::DefaultWidth(Value, edit->KOVYearAttr()->Separator()) - editWidth);
    }
}

void TEditFieldOptions::SetIncludeSeconds(bool Value)
{
    // Compared before the new value is stored. Setting True twice on a box of 80 gives 95 and then
    // leaves it at 95, instead of growing it again.
    const bool changed = FIncludeSeconds != Value;
    FIncludeSeconds = Value;
    auto *edit = qobject_cast<TKOVTimeEdit *>(FEdit);
    if (!edit)
        return;
    edit->SetKOVIncludeSeconds(Value);
    FEditMask = edit->EditMask();
    TKOVCustomSelectBox *box = Box();
    if (changed && box)
        box->SetPreferredWidth(box->width() + (Value ? SecondsWidth : -SecondsWidth));
}

void TEditFieldOptions::SetEditMask(const QString &Value)
{
    FEditMask = Value;
    if (auto *edit = qobject_cast<TKOVMaskEdit *>(FEdit))
        edit->SetEditMask(Value);
}

void TEditFieldOptions::Assign(const TEditFieldOptions *Source)
{
    if (!Source || Source == this)
        return;
    FEdit = Source->FEdit;
    SetCifre(Source->FCifre);
    SetDecimaler(Source->FDecimaler);
    SetThousandSeparator(Source->FThousandSeparator);
    SetFourDigitsYear(Source->FFourDigitsYear);
    SetIncludeSeconds(Source->FIncludeSeconds);
    // Comes after the year and seconds setters, because with a matching edit those overwrite
    // FEditMask with the edit's own mask.
    SetEditMask(Source->FEditMask);
    SetEmbeddedClassName(Source->FEmbeddedClassName);
}

// ---------------------------------------------------------------------------------------------------
// TKOVSelectButton

TKOVSelectButton::TKOVSelectButton(TKOVCustomSelectBox *Box)
    : TKOVButton(QString(3, QChar(0x00B7)), Box)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    setFont(font);
    // A click must not move the focus to the button, since the inner edit would then lose it and
    // the box would run its exit handling.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, Box, [Box] { Box->OpenList(); });
}

// ---------------------------------------------------------------------------------------------------
// TKOVCustomSelectBox

TKOVCustomSelectBox::TKOVCustomSelectBox(QWidget *Parent)
    : QWidget(Parent)
    , FKOVOptions(std::make_unique<TEditFieldOptions>())
    , FColor(palette().color(QPalette::Base))
{
    setFocusPolicy(Qt::NoFocus);
    // The button has to exist before the entry type is set, because SetEditControlClass sizes it
    // and LayoutChildren moves it.
    FSelectButton = new TKOVSelectButton(this);
    // Virtual calls made from a constructor stay in this class, so a subclass's CreateEditControl
    // has no say in this first edit.
    SetKOVEntryType(etAutomatic);
    SetPreferredWidth(FEditControl->sizeHint().width() + FSelectButton->width());
}

TKOVCustomSelectBox::~TKOVCustomSelectBox()
{
    // Must come before the delete: the inner edit's hooks test this flag and then leave the box
    // alone.
    FDestroying = true;
    FKOVOptions->SetEdit(nullptr);
    // The inner edit goes first, while the box still knows that its focus changes no longer count.
    delete FEditControl;
}

void TKOVCustomSelectBox::SetKOVEditable(bool Value)
{
    FKOVEditable = Value;
    if (auto *edit = qobject_cast<QLineEdit *>(FEditControl))
        edit->setReadOnly(!Value);
    // The highlight depends on the editable state, so the colour is worked out again.
    UpdateEditColor();
}

void TKOVCustomSelectBox::SetKOVEntryType(TEntryType Value)
{
    // Stored first, because CreateEditControl, ApplyOptions and UpdateEditColor all read it.
    FKOVEntryType = Value;
    CreateEditControl();
    // A new inner edit starts with routing off and has to be told. A box that has no parent yet
    // does this later, in event.
    if (parentWidget())
        ActivateRouting();
}

void TKOVCustomSelectBox::SetKOVOptions(const TEditFieldOptions *Value)
{
    FKOVOptions->Assign(Value);
    // Assign also took over the source's edit reference. Without this line, later option setters
    // would act on that edit instead of this box's own.
    FKOVOptions->SetEdit(FEditControl);
    ApplyOptions();
}

QString TKOVCustomSelectBox::Text() const
{
    // Masked edits are tried first because they have text methods of their own; another line edit
    // gives its plain text.
    if (auto *masked = qobject_cast<TKOVMaskEdit *>(FEditControl))
        return masked->Text();
    auto *edit = qobject_cast<QLineEdit *>(FEditControl);
    return edit ? edit->text() : QString();
}

void TKOVCustomSelectBox::SetText(const QString &Value)
{
    if (auto *masked = qobject_cast<TKOVMaskEdit *>(FEditControl))
        masked->SetText(Value);
    else if (auto *edit = qobject_cast<QLineEdit *>(FEditControl))
        edit->setText(Value);
}

bool TKOVCustomSelectBox::TabStop() const
{
    return (FEditControl->focusPolicy() & Qt::TabFocus) != 0;
}

void TKOVCustomSelectBox::SetTabStop(bool Value)
{
    // StrongFocus takes the focus by Tab and by click. ClickFocus drops only the Tab part, so the
    // edit can still be entered with the mouse.
    FEditControl->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TKOVCustomSelectBox::SetColor(const QColor &Value)
{
    FColor = Value;
    UpdateEditColor();
}

void TKOVCustomSelectBox::Clear()
{
    SetText(QString());
}

void TKOVCustomSelectBox::Changed() { }

void TKOVCustomSelectBox::OpenList()
{
    if (FOnKOVOpenList)
        FOnKOVOpenList(this);
}

bool TKOVCustomSelectBox::Focused() const
{
    return hasFocus() || FEditControl->hasFocus();
}

void TKOVCustomSelectBox::SetFocus()
{
    FEditControl->setFocus(Qt::OtherFocusReason);
}

TKOVError *TKOVCustomSelectBox::ParseValue()
{
    // Reset before the early returns, so that a failure from an earlier call does not linger.
    // FParsedValue, in contrast, changes only on success: after a failure it still holds what it
    // held before.
    FParseFailed = false;
    if (!IsValueEntry(FKOVEntryType))
        return nullptr;
    auto *edit = qobject_cast<TKOVEmbeddedEdit *>(FEditControl);
    if (!edit)
        return nullptr;
    try {
        FParsedValue = edit->CommittedValue();
    } catch (const EKOVInvalidValue &E) {
        FParseFailed = true;
        return TKOVError::CreateCode(objectName(), E.Code, QString());
    }
    return nullptr;
}

void TKOVCustomSelectBox::GetVariantValue(QVariant &V)
{
    // The casts rely on CreateEditControl having made the edit class that belongs to the type; an
    // override must keep that pairing. Unlike ParseValue, nothing is caught here, so an
    // EKOVInvalidValue from CommittedValue reaches the caller.
    switch (FKOVEntryType) {
    case etDate:
        V = VarFromObject(static_cast<TKOVDateEdit *>(FEditControl)->GetDate());
        break;
    case etTime:
        V = VarFromObject(static_cast<TKOVTimeEdit *>(FEditControl)->Time());
        break;
    case etCprNr:
        V = VarFromObject(static_cast<TKOVCprEdit *>(FEditControl)->CprNr());
        break;
    case etSENumber:
        V = VarFromObject(static_cast<TKOVSENumberEdit *>(FEditControl)->SENumber());
        break;
    case etEmbedded:
        V = VarFromObject(static_cast<TKOVEmbeddedEdit *>(FEditControl)->CommittedValue());
        break;
    case etNumeric:
    case etDouble:
    case etInteger:
        V = static_cast<TKOVNumEdit *>(FEditControl)->GetKOVValue();
        break;
    default:
        V = Text();
        break;
    }
}

void TKOVCustomSelectBox::SetVariantValue(const QVariant &V)
{
    if (IsValueEntry(FKOVEntryType)) {
        // The edit's present value object is changed in place and not replaced, whichever branch
        // runs.
        TKOVEmbeddedClass *value = static_cast<TKOVEmbeddedEdit *>(FEditControl)->GetEmbeddedObject();
        if (TObject *source = VarToObject(V))
            value->Assign(source);
        else
            value->SetAsVariant(V);
    } else if (IsNumberEntry(FKOVEntryType)) {
        auto *edit = static_cast<TKOVNumEdit *>(FEditControl);
        // A null variant would convert to 0, which could not be told from a real zero, so the
        // edit's own null value is used.
        edit->SetKOVValue(VarIsNull(V) ? edit->NullValue() : V.toDouble());
    } else {
        SetText(VarToText(V));
    }
}

bool TKOVCustomSelectBox::IsReadOnly() const
{
    auto *edit = qobject_cast<QLineEdit *>(FEditControl);
    return edit && edit->isReadOnly();
}

void TKOVCustomSelectBox::GetSelection(int &Start, int &Length) const
{
    auto *edit = qobject_cast<QLineEdit *>(FEditControl);
    if (!edit) {
        Start = Length = 0;
        return;
    }
    // Without a selection Qt gives -1 as its start, so the caret position stands in. A caret at 4
    // gives Start 4 and Length 0; three characters marked from position 2 give 2 and 3.
    Start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    Length = int(edit->selectedText().size());
}

void TKOVCustomSelectBox::SetSelection(int Start, int Length)
{
    if (!FKOVEditable)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(FEditControl))
        edit->setSelection(Start, Length);
}

void TKOVCustomSelectBox::SetPreferredWidth(int Value)
{
    FPreferredWidth = Value;
    resize(Value, height());
    // Tells a surrounding layout to ask for sizeHint again; otherwise it could go on using the old
    // width.
    updateGeometry();
}

QSize TKOVCustomSelectBox::sizeHint() const
{
    return {FPreferredWidth, height()};
}

QSize TKOVCustomSelectBox::minimumSizeHint() const
{
    // The button is as wide as the box is high, so twice the height leaves the edit as much room
    // as the button: at height 22, 44 splits into 22 and 22.
    return {2 * height(), height()};
}

void TKOVCustomSelectBox::ApplyOptions()
{
    if (!FEditControl)
        return;
    // The inner edit's constructor makes it read-only, so an editable box has to open it here.
    if (auto *edit = qobject_cast<QLineEdit *>(FEditControl))
        edit->setReadOnly(!FKOVEditable);
    switch (FKOVEntryType) {
    case etNumeric:
    case etDouble:
    case etInteger: {
        auto *edit = static_cast<TKOVNumEdit *>(FEditControl);
        edit->SetKOVCifre(FKOVOptions->Cifre());
        edit->SetKOVDecimaler(FKOVOptions->Decimaler());
        edit->SetKOVThousandSeparator(FKOVOptions->ThousandSeparator());
        break;
    }
    case etDate:
        static_cast<TKOVDateEdit *>(FEditControl)->KOVYearAttr()->SetFourDigits(FKOVOptions->FourDigitsYear());
        break;
    case etTime:
        static_cast<TKOVTimeEdit *>(FEditControl)->SetKOVIncludeSeconds(FKOVOptions->IncludeSeconds());
        break;
    case etEmbedded: {
        auto *edit = static_cast<TKOVEmbeddedEdit *>(FEditControl);
        // When no class is found for the name, the edit keeps the value object and mask it has.
        if (const TKOVClass *cls = GetClass(FKOVOptions->EmbeddedClassName())) {
            edit->SetEmbeddedObject(TKOVEmbeddedClass::CreateEmbedded(cls, nullptr, edit, QString()));
            edit->SetEditMask(FKOVOptions->EditMask());
        }
        break;
    }
    default:
        break;
    }
}

// True ends the event here, and the edit's own handling does not see it; False lets the edit go on
// as usual.
bool TKOVCustomSelectBox::RouteEditMessage(QWidget *Edit, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::ShortcutOverride: {
        // Enter belongs to the box: no shortcut or default button takes it.
        auto *key = static_cast<QKeyEvent *>(Event);
        if (!IsEnterKey(key->key()))
            return false;
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(Event);
        // Enter goes to KeyDown in either state. In an editable box other keys stay with the edit,
        // so Delete removes characters there. In a read-only box Tab, Escape and copying pass,
        // Delete reaches KeyDown and clears the entry, and a letter reaches KeyDown, does nothing
        // and is swallowed.
        if (!IsEnterKey(key->key()) && (FKOVEditable || PassesReadOnlyBox(key)))
            return false;
        int code = key->key();
        KeyDown(code, key->modifiers());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A read-only box is only focused by a click: no caret, no partial selection.
        auto *mouse = static_cast<QMouseEvent *>(Event);
        // Other mouse buttons are left to the edit, also in a read-only box.
        if (FKOVEditable || mouse->button() != Qt::LeftButton)
            return false;
        if (!Edit->hasFocus())
            Edit->setFocus(Qt::MouseFocusReason);
        return true;
    }
    case QEvent::MouseMove:
        // Swallows dragging with the left button held, which could otherwise mark part of the
        // text; plain moves pass.
        return !FKOVEditable && (static_cast<QMouseEvent *>(Event)->buttons() & Qt::LeftButton);
    default:
        return false;
    }
}

void TKOVCustomSelectBox::EditEntered()
{
    DoEnter();
}

void TKOVCustomSelectBox::EditExited()
{
    DoExit();
}

void TKOVCustomSelectBox::UpdateEditColor()
{
    // With etAutomatic the edit's palette is left alone, and FColor takes effect once another type
    // is set.
    if (FKOVEntryType == etAutomatic || !FEditControl)
        return;
    const QString text = Text();
    // Only letters and digits count as content, so a mask's bare separators, such as "  -  -  ",
    // are still empty, while "01-  -  " is not.
    const bool empty = std::none_of(text.begin(), text.end(), [](QChar Ch) { return Ch.isLetterOrNumber(); });
    const bool highlight = FEditControl->hasFocus() && !FKOVEditable && empty;
    QPalette colours = FEditControl->palette();
    colours.setColor(QPalette::Base, highlight ? palette().color(QPalette::Highlight) : FColor);
    FEditControl->setPalette(colours);
}

void TKOVCustomSelectBox::CreateEditControl()
{
    // Types that share a class, such as etNumeric and etDouble, or etString and etAutomatic, keep
    // the same edit and its text when the box changes between them.
    switch (FKOVEntryType) {
    case etNumeric:
    case etDouble:
    case etInteger:
        SetEditControlClass(&TKOVSelectNumEdit::staticMetaObject);
        break;
    case etDate:
        SetEditControlClass(&TKOVSelectDateEdit::staticMetaObject);
        break;
    case etTime:
        SetEditControlClass(&TKOVSelectTimeEdit::staticMetaObject);
        break;
    case etCprNr:
        SetEditControlClass(&TKOVSelectCprEdit::staticMetaObject);
        break;
    case etSENumber:
        SetEditControlClass(&TKOVSelectSENumberEdit::staticMetaObject);
        break;
    case etEmbedded:
        SetEditControlClass(&TKOVSelectEmbeddedEdit::staticMetaObject);
        break;
    default:
        SetEditControlClass(&TKOVSelectEdit::staticMetaObject);
        break;
    }
}

void TKOVCustomSelectBox::SetEditControlClass(const QMetaObject *EditClass)
{
    if (!FEditControl || FEditControl->metaObject() != EditClass) {
        // Read before the old edit goes, so that its tab stop carries over to the new one; the
        // very first edit gets a tab stop.
        const bool tabStop = !FEditControl || TabStop();
        if (FEditControl) {
            FKOVOptions->SetEdit(nullptr);
            // The pointer refers to a value object kept by the old edit, so it must not outlive
            // that edit.
            FParsedValue = nullptr;
            // The old edit's focus loss is no leaving of the box.
            const bool destroying = FDestroying;
            FDestroying = true;
            delete FEditControl;
            FEditControl = nullptr;
            // Puts back the former value rather than False, so that a destruction already under
            // way stays marked.
            FDestroying = destroying;
        }
        // newInstance finds only constructors marked Q_INVOKABLE whose parameter type matches by
        // name; otherwise it gives null and the exception follows.
        auto *edit = qobject_cast<QWidget *>(EditClass->newInstance(Q_ARG(TKOVCustomSelectBox *, this)));
        if (!edit)
            throw EKOVFrameworkError(
                QStringLiteral("TKOVCustomSelectBox.SetEditControlClass: %1 is no inner edit class")
                    .arg(QLatin1String(EditClass->className())));
        // Set before the calls below, since ApplyOptions and SetTabStop work on FEditControl.
        FEditControl = edit;
        FKOVOptions->SetEdit(edit);
        ApplyOptions();
        SetTabStop(tabStop);
        setFocusProxy(edit);
        // Qt keeps a child hidden when it is added to a parent that is already visible, until it
        // is shown explicitly.
        edit->show();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(FEditControl))
        edit->setReadOnly(!FKOVEditable);
    const int h = FEditControl->sizeHint().height();
    FSelectButton->setFixedSize(h, h);
    setFixedHeight(h);
    // Called directly, because a new edit of the same height need not cause a resize event, and it
    // would then have no place in the box.
    LayoutChildren();
    // Also runs when the edit was kept, which is how a change from etInteger to etDouble reaches
    // it.
    if (auto *number = qobject_cast<TKOVNumEdit *>(FEditControl))
        number->SetKOVDataType(FKOVEntryType == etDouble ? TKOVNumEdit::NT_Double : TKOVNumEdit::NT_Integer);
    UpdateEditColor();
}

void TKOVCustomSelectBox::KeyDown(int &Key, Qt::KeyboardModifiers)
{
    if (IsEnterKey(Key)) {
        OpenList();
        // Key is a reference, so an override that calls this method can see from the 0 that Enter
        // has been used up.
        Key = 0;
    } else if (Key == Qt::Key_Delete) {
        Clear();
    }
}

void TKOVCustomSelectBox::DoEnter()
{
    if (FOnEnter)
        FOnEnter(this);
}

void TKOVCustomSelectBox::DoExit()
{
    // The handler runs before the parse, so text that it changes is what gets checked.
    if (FOnExit)
        FOnExit(this);
    const std::unique_ptr<TKOVError> error(ParseValue());
    // Without a system object nothing is shown, and only ParseFailed tells of the invalid text.
    // The error is freed when this method ends.
    if (error && SystemObject())
        SystemObject()->ShowError(error.get(), this);
}

bool TKOVCustomSelectBox::event(QEvent *Event)
{
    // Covers a box made without a parent. A later move to another parent just sends the message
    // again, and the edit's flag stays on.
    if (Event->type() == QEvent::ParentChange && parentWidget())
        ActivateRouting();
    return QWidget::event(Event);
}

void TKOVCustomSelectBox::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    LayoutChildren();
}

void TKOVCustomSelectBox::LayoutChildren()
{
    const int h = height();
    FSelectButton->setFixedSize(h, h);
    // At 120 by 20 the button stands at x = 100 and the edit gets the 100 pixels before it. In a
    // box narrower than its height the edit's width stops at 0 instead of going negative.
    FSelectButton->move(width() - h, 0);
    if (FEditControl)
        FEditControl->setGeometry(0, 0, std::max(0, width() - h), h);
}

void TKOVCustomSelectBox::ActivateRouting()
{
    SendKOVMessage(FEditControl, KOVSelectBoxMsg::ActivateRouting);
}

// ---------------------------------------------------------------------------------------------------

TKOVSelectBox::TKOVSelectBox(QWidget *Parent)
    : TKOVCustomSelectBox(Parent)
{ }

// The inner edits are separate classes because Qt's meta-object compiler does not accept Q_OBJECT
// in a template, and SetEditControlClass needs a meta-object to create them.
TKOVSelectEdit::TKOVSelectEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVEdit>(Box)
{ }

// The number type is not chosen here; SetEditControlClass sets it after construction.
TKOVSelectNumEdit::TKOVSelectNumEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVNumEdit>(Box)
{ }

TKOVSelectDateEdit::TKOVSelectDateEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVDateEdit>(Box)
{ }

TKOVSelectTimeEdit::TKOVSelectTimeEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVTimeEdit>(Box)
{ }

TKOVSelectCprEdit::TKOVSelectCprEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVCprEdit>(Box)
{ }

TKOVSelectSENumberEdit::TKOVSelectSENumberEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVSENumberEdit>(Box)
{ }

// The value object comes from ApplyOptions, by way of the options' EmbeddedClassName.
TKOVSelectEmbeddedEdit::TKOVSelectEmbeddedEdit(TKOVCustomSelectBox *Box)
    : TKOVSelectEditOf<TKOVEmbeddedEdit>(Box)
{ }
