/*
 * Couples a masked text edit to the typed value object it owns. StoreText hands the text to the
 * value; when the value reports a change, its message arrives in event and ShowValue writes the
 * value's own text back.
 */
#include "kovtools/KOVEmbeddedEdit.h"

#include "kovtools/KOVEmbeddedClass.h"
#include "platform/KOVMessages.h"

TKOVEmbeddedEdit::TKOVEmbeddedEdit(QWidget *Parent)
    : TKOVMaskEdit(Parent)
    , FValue(std::make_unique<TKOVEmbeddedClass>(static_cast<QObject *>(this)))
{ }

TKOVEmbeddedEdit::~TKOVEmbeddedEdit() = default;

TKOVEmbeddedClass *TKOVEmbeddedEdit::CommittedValue()
{
    StoreText();
    return FValue.get();
}

bool TKOVEmbeddedEdit::IsComplete()
{
    // With MaxLength 8 and the caret at 8, "01-02-03" is complete and "01-02- 3" is not.
    const int max = MaxLength();
    const QString masked = Text();
    return max > 0 && cursorPosition() == max && !masked.isEmpty() && !masked.contains(u' ');
}

void TKOVEmbeddedEdit::StoreText()
{
    FValue->SetAsString(Text());
}

void TKOVEmbeddedEdit::ShowValue()
{
    SetText(FValue->AsString());
}

void TKOVEmbeddedEdit::SetEmbeddedObject(TKOVEmbeddedClass *Value)
{
    // Resetting to the pointer already held would free the object still in use.
    if (!Value || Value == FValue.get())
        return;
    FValue.reset(Value);
}

void TKOVEmbeddedEdit::ValueChanged()
{
    ShowValue();
}

void TKOVEmbeddedEdit::Change()
{
    TKOVMaskEdit::Change();
    if (Modified() && KOVAutoskip() && IsComplete())
        AutoSkip();
}

bool TKOVEmbeddedEdit::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::ValueChanged)) {
        ValueChanged();
        return true;
    }
    return TKOVMaskEdit::event(Event);
}
