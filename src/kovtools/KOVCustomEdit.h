#pragma once

// Declares TKOVCustomEdit and TKOVEdit.
//
// The framework's plain edit: right or centred text while not focused, automatic skipping to the
// next control once the text is full. The number edit, the object-bound edits and the in-place
// grid fields build on it.

#include <functional>

#include <QLineEdit>

class QFocusEvent;

class TKOVCustomEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool KOVAutoskip READ KOVAutoskip WRITE SetKOVAutoskip)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TKOVCustomEdit(QWidget *Parent = nullptr);
    ~TKOVCustomEdit() override;

    // The horizontal alignment shown while the control is not focused; while focused the text is
    // edited left-aligned, as in a plain edit.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    bool KOVAutoskip() const { return FKOVAutoskip; }
    void SetKOVAutoskip(bool Value) { FKOVAutoskip = Value; }

    // True between focus entry and focus exit.
    bool Focused() const { return FFocused; }

    // 0 means no limit.
    int MaxLength() const;
    void SetMaxLength(int Value);

    // True when the user changed the text since it was last set.
    bool Modified() const { return isModified(); }
    void SetModified(bool Value) { setModified(Value); }

    // The control's width as it was designed: its size now and the width it asks of a layout
    // (0, the default, asks what a plain edit asks).
    void SetPreferredWidth(int Value);
    QSize sizeHint() const override;

    // The caret position (0-based: before the first character).
    int SelStart() const { return cursorPosition(); }

    // The control's change, enter and exit events (the change event runs for every change of the
    // text, typed or set).
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    void SetOnEnter(TNotifyEvent Handler) { FOnEnter = std::move(Handler); }
    void SetOnExit(TNotifyEvent Handler) { FOnExit = std::move(Handler); }

    // Focuses the next control after this one in its window's tab order that can take the focus,
    // wrapping round at the end; nothing when none qualifies or the control has no parent.
    virtual void AutoSkip();

protected:
    // Runs after every change of the text: the change event, then the auto-skip when the text is
    // full (length = MaxLength, caret at MaxLength) and the user typed it.
    virtual void Change();
    // Focus entry and exit: the enter and exit events. Descendants add their own handling.
    virtual void DoEnter();
    virtual void DoExit();

    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

    // How the focus came at the last focus entry.
    Qt::FocusReason EnterReason() const { return FEnterReason; }

    // The change event alone, for descendants that replace Change's auto-skip.
    void FireChange();
    // Replaces the whole text as an edit of the user's: the text is marked modified and the caret
    // put at CaretPos before Change runs (once, and only when the text differs).
    void ReplaceTextByUser(const QString &Text, int CaretPos);

private:
    void ApplyAlignment();

    Qt::Alignment FAlignment = Qt::AlignLeft;
    Qt::FocusReason FEnterReason = Qt::OtherFocusReason;
    bool FFocused = false;
    bool FKOVAutoskip = false;
    bool FChangeDeferred = false;
    int FPreferredWidth = 0;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
};

// The published form of the plain edit.
class TKOVEdit : public TKOVCustomEdit
{
    Q_OBJECT

public:
    explicit TKOVEdit(QWidget *Parent = nullptr);
};

// The next control after Control in its window's tab order that is enabled, visible and takes the
// focus by Tab, wrapping round at the end; null when none other qualifies.
QWidget *KOVNextTabControl(QWidget *Control);
