/*
 * Turns the focus and text events of a line edit into DoEnter, DoExit and Change, which run the
 * handlers. FFocused links them: the focus events set it, and ApplyAlignment and Change read it.
 * Text changes reach Change through textChanged, except in ReplaceTextByUser, which holds that
 * call back and makes its own. Change may end by moving the focus through AutoSkip.
 */
#include "kovtools/KOVCustomEdit.h"

#include <QFocusEvent>

namespace {

constexpr int NoMaxLength = 32767;

bool TakesTabFocus(const QWidget *W, const QWidget *Window)
{
    return W->window() == Window && W->isEnabled() && W->isVisibleTo(Window) && !W->focusProxy()
        && (W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Leaving and re-entering the window (a message box, another program) and opening a popup menu
// are no focus exit and entry of the control.
bool IsWindowFocusChange(const QFocusEvent *Event)
{
    return Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason;
}

} // namespace

QWidget *KOVNextTabControl(QWidget *Control)
{
    if (!Control)
        return nullptr;
    const QWidget *window = Control->window();
    // The focus chain is a ring, so meeting Control again means that no other widget qualified.
    for (QWidget *w = Control->nextInFocusChain(); w && w != Control; w = w->nextInFocusChain()) {
        if (TakesTabFocus(w, window))
            return w;
    }
    return nullptr;
}

TKOVCustomEdit::TKOVCustomEdit(QWidget *Parent)
    : QLineEdit(Parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!FChangeDeferred)
            Change();
    });
}

TKOVCustomEdit::~TKOVCustomEdit() = default;

void TKOVCustomEdit::SetAlignment(Qt::Alignment Value)
{
    Value &= Qt::AlignHorizontal_Mask;
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    ApplyAlignment();
}

void TKOVCustomEdit::ApplyAlignment()
{
    setAlignment((FFocused ? Qt::AlignLeft : FAlignment) | Qt::AlignVCenter);
}

void TKOVCustomEdit::SetPreferredWidth(int Value)
{
    FPreferredWidth = Value;
    if (Value > 0)
        resize(Value, height());
    updateGeometry();
}

QSize TKOVCustomEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    if (FPreferredWidth > 0)
        size.setWidth(FPreferredWidth);
    return size;
}

int TKOVCustomEdit::MaxLength() const
{
    // SetMaxLength stores "no limit" as NoMaxLength, so that value reads back as 0.
    return maxLength() >= NoMaxLength ? 0 : maxLength();
}

void TKOVCustomEdit::SetMaxLength(int Value)
{
    setMaxLength(Value <= 0 ? NoMaxLength : Value);
}

void TKOVCustomEdit::FireChange()
{
    if (FOnChange)
        FOnChange(this);
}

void TKOVCustomEdit::ReplaceTextByUser(const QString &Text, int CaretPos)
{
    const bool changed = Text != text();
    // setText emits textChanged at once, while the modified flag is cleared and the caret not yet
    // placed. Change tests both for the auto-skip, so it waits until they are set.
    FChangeDeferred = true;
    setText(Text);
    FChangeDeferred = false;
    setModified(true);
    setCursorPosition(CaretPos);
    if (changed)
        Change();
}

void TKOVCustomEdit::Change()
{
    FireChange();
    // With MaxLength 4, typing the fourth character at the end skips on; filling the text from the
    // middle leaves the caret below 4 and stays.
    const int max = MaxLength();
    // An empty text never counts as full, so clearing a field does not leave it.
    if (FFocused && Modified() && FKOVAutoskip && max > 0 && text().length() == max && cursorPosition() == max)
        AutoSkip();
}

void TKOVCustomEdit::AutoSkip()
{
    if (!parentWidget())
        return;
    if (QWidget *next = KOVNextTabControl(this))
        next->setFocus(Qt::TabFocusReason);
}

void TKOVCustomEdit::DoEnter()
{
    if (FOnEnter)
        FOnEnter(this);
}

void TKOVCustomEdit::DoExit()
{
    if (FOnExit)
        FOnExit(this);
}

void TKOVCustomEdit::focusInEvent(QFocusEvent *Event)
{
    // A window switch leaves FFocused true, so coming back is no entry. If the control gets its
    // first focus through window activation, FFocused is still false and it counts.
    const bool entering = !FFocused || !IsWindowFocusChange(Event);
    FFocused = true;
    ApplyAlignment();
    QLineEdit::focusInEvent(Event);
    if (entering) {
        FEnterReason = Event->reason();
        DoEnter();
    }
}

void TKOVCustomEdit::focusOutEvent(QFocusEvent *Event)
{
    QLineEdit::focusOutEvent(Event);
    if (IsWindowFocusChange(Event))
        return;
    // Cleared before ApplyAlignment, which reads it to bring back the unfocused alignment.
    FFocused = false;
    ApplyAlignment();
    DoExit();
}

TKOVEdit::TKOVEdit(QWidget *Parent)
    : TKOVCustomEdit(Parent)
{ }
