#pragma once

// Declares TKOVLabel, TKOVButton, TKOVSpeedButton, TKOVSplitter (vertical, horizontal) and TKOVHintWindow.
//
// Small framework controls: a label that focuses its control, buttons that follow a menu item, the
// sizing splitter and a one-line hint window.

#include <memory>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

class QAction;
class QRubberBand;

// A label whose click and accelerator focus its FocusControl (the label's buddy).
class TKOVLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TKOVLabel(QWidget *Parent = nullptr);
    TKOVLabel(const QString &Text, QWidget *Parent);

    QWidget *FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget *Control) { setBuddy(Control); }

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
};

// A button that, when clicked, also triggers its MenuItem, and whose Enabled follows the menu item's
// at every idle step of its form. The menu item is triggered after the click handlers connected
// before MenuItem was set.
class TKOVButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TKOVButton(QWidget *Parent = nullptr);
    TKOVButton(const QString &Text, QWidget *Parent);
    ~TKOVButton() override;

    QAction *MenuItem() const { return FMenuItem; }
    void SetMenuItem(QAction *Item);

protected:
    bool event(QEvent *Event) override;

private:
    QPointer<QAction> FMenuItem;
    QMetaObject::Connection FClickConnection;
};

// The same as a flat tool button.
class TKOVSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TKOVSpeedButton(QWidget *Parent = nullptr);
    ~TKOVSpeedButton() override;

    bool Flat() const { return autoRaise(); }
    void SetFlat(bool Value) { setAutoRaise(Value); }
    QAction *MenuItem() const { return FMenuItem; }
    void SetMenuItem(QAction *Item);

protected:
    bool event(QEvent *Event) override;

private:
    QPointer<QAction> FMenuItem;
    QMetaObject::Connection FClickConnection;
};

// A thin bar that sizes its target control by dragging: the height of the target for a vertical
// splitter (placed below the target), the width for a horizontal one (placed right of it). While the
// mouse drags, a line on the form shows where the edge will go.
class TKOVSplitter : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool KOVSizing READ KOVSizing)

public:
    // SizesHeight: True sizes the target's height.
    TKOVSplitter(QWidget *Parent, bool SizesHeight);
    ~TKOVSplitter() override;

    QWidget *KOVSizeTarget() const { return FKOVSizeTarget; }
    void SetKOVSizeTarget(QWidget *Target) { FKOVSizeTarget = Target; }
    bool KOVSizing() const { return FKOVSizing; }
    bool SizesHeight() const { return FSizesHeight; }
    // The form the splitter draws its line on: the window that holds it.
    QWidget *Form() const { return window(); }

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    void DrawLine();

    QPointer<QWidget> FKOVSizeTarget;
    // The line's position in the splitter's own coordinates.
    QPoint FLinePos;
    bool FKOVSizing = false;
    bool FSizesHeight;
    QPointer<QRubberBand> FLine;
};

class TKOVVerticalSplitter : public TKOVSplitter
{
    Q_OBJECT

public:
    explicit TKOVVerticalSplitter(QWidget *Parent = nullptr);
};

class TKOVHorizontalSplitter : public TKOVSplitter
{
    Q_OBJECT

public:
    explicit TKOVHorizontalSplitter(QWidget *Parent = nullptr);
};

// A one-line hint at a point of a control.
class TKOVHintWindow
{
public:
    explicit TKOVHintWindow(QObject *Owner);
    ~TKOVHintWindow();
    TKOVHintWindow(const TKOVHintWindow &) = delete;
    TKOVHintWindow &operator=(const TKOVHintWindow &) = delete;

    // Shows Text with its top-left corner at (X, Y) of Control, one hint line high and as wide as
    // the text needs within the room left to the screen's right edge.
    void ShowHint(QWidget *Control, int X, const QString &Text, int Y);
    void HideHint();
    // The hint's window, made on first use; null before.
    QLabel *HintWindow() const { return FHintWindow.get(); }

private:
    QPointer<QObject> FOwner;
    std::unique_ptr<QLabel> FHintWindow;
    int FHintHeight = 16;
};
