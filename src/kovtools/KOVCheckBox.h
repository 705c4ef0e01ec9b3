#pragma once

// The framework's check box: base of the product's check box and of the object-bound check box.
// With KOVAutoskip, the space key toggles the box and moves the focus on to the next control.

#include <functional>

#include <QCheckBox>

class TKOVCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool KOVAutoskip READ KOVAutoskip WRITE SetKOVAutoskip)

public:
    // The key-press event: Key is the typed character; setting it to null swallows it.
    using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

    explicit TKOVCheckBox(QWidget *Parent = nullptr);
    TKOVCheckBox(const QString &Text, QWidget *Parent);

    bool KOVAutoskip() const { return FKOVAutoskip; }
    void SetKOVAutoskip(bool Value) { FKOVAutoskip = Value; }

    // Every typed character but the space goes through it first.
    void SetOnKeyPress(TKeyPressEvent Handler) { FOnKeyPress = std::move(Handler); }

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    bool FKOVAutoskip = false;
    TKeyPressEvent FOnKeyPress;
};
