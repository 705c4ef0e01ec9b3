#pragma once

// Declares TKOVMainMenu, TKOVStaticText, TKOVRadioButton, TKOVCheckListBox, TKOVListBox,
// TKOVPageControl, TKOVGroupBox, TKOVImage, TKOVProgressBar, TKOVRichEdit and TKOVStatusBar.
//
// The framework's bases of the standard controls: each is the standard control with nothing added,
// so that the product's controls can derive from framework classes throughout. The page control
// also paints its tabs itself when OwnerDraw is on.

#include <functional>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

class QPainter;

class TKOVMainMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit TKOVMainMenu(QWidget *Parent = nullptr)
        : QMenuBar(Parent)
    { }
};

class TKOVStaticText : public QLabel
{
    Q_OBJECT

public:
    explicit TKOVStaticText(QWidget *Parent = nullptr)
        : QLabel(Parent)
    { }
};

class TKOVRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TKOVRadioButton(QWidget *Parent = nullptr)
        : QRadioButton(Parent)
    { }
};

// A list box whose items carry check boxes.
class TKOVCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TKOVCheckListBox(QWidget *Parent = nullptr)
        : QListWidget(Parent)
    { }
};

class TKOVListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TKOVListBox(QWidget *Parent = nullptr)
        : QListWidget(Parent)
    { }
};

class TKOVPageControl : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)

public:
    using TDrawTabEvent = std::function<void(
        TKOVPageControl *Control, QPainter &Painter, int TabIndex, const QRect &Rect, bool Active)>;

    explicit TKOVPageControl(QWidget *Parent = nullptr);

    // The tabs are painted by DrawTab.
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool Value);
    void SetOnDrawTab(TDrawTabEvent Handler) { FOnDrawTab = std::move(Handler); }

    // Paints tab TabIndex into Rect of the tab bar while OwnerDraw is on: OnDrawTab.
    virtual void DrawTab(QPainter &Painter, int TabIndex, const QRect &Rect, bool Active);

protected:
    // The current page changed.
    virtual void Change() { }

private:
    bool FOwnerDraw = false;
    TDrawTabEvent FOnDrawTab;
};

class TKOVGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TKOVGroupBox(QWidget *Parent = nullptr)
        : QGroupBox(Parent)
    { }
};

// A picture.
class TKOVImage : public QLabel
{
    Q_OBJECT

public:
    explicit TKOVImage(QWidget *Parent = nullptr)
        : QLabel(Parent)
    { }
};

class TKOVProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TKOVProgressBar(QWidget *Parent = nullptr)
        : QProgressBar(Parent)
    { }
};

class TKOVRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TKOVRichEdit(QWidget *Parent = nullptr)
        : QTextEdit(Parent)
    { }
};

class TKOVStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TKOVStatusBar(QWidget *Parent = nullptr)
        : QStatusBar(Parent)
    { }
};
