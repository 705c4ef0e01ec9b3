/*
 * Implements the mouse handling and lifetime of a few small widgets. Both button kinds hand their
 * menu item to two file-local helpers, which connect the click and report the pair to TKOVIdle;
 * the destructors report a null item instead. The splitter keeps its drag state in FKOVSizing and
 * FLinePos: a press starts the drag, moves only shift a rubber band on the form, and the release
 * resizes the target once. The hint window builds its label on first use and reuses it.
 */
#include "kovtools/KOVStdCtrls.h"

#include <QAction>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScreen>

#include "kovtools/KOVForm.h"
#include "kovtools/WinUtils.h"

// ---------------------------------------------------------------------------------------------------
// TKOVLabel

TKOVLabel::TKOVLabel(QWidget *Parent)
    : QLabel(Parent)
{ }

TKOVLabel::TKOVLabel(const QString &Text, QWidget *Parent)
    : QLabel(Text, Parent)
{ }

void TKOVLabel::mouseReleaseEvent(QMouseEvent *Event)
{
    // The base class sees the release first. The focus moves only if the button is let go inside
    // the label, so dragging off it cancels the click.
    QLabel::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) {
        if (QWidget *control = FocusControl(); control && CanFocus(control))
            control->setFocus(Qt::MouseFocusReason);
    }
}

// ---------------------------------------------------------------------------------------------------
// TKOVButton, TKOVSpeedButton

TKOVButton::TKOVButton(QWidget *Parent)
    : QPushButton(Parent)
{ }

TKOVButton::TKOVButton(const QString &Text, QWidget *Parent)
    : QPushButton(Text, Parent)
{ }

TKOVButton::~TKOVButton()
{
    // Runs while the button's address is still valid, and also for a button that never had a menu
    // item.
    TKOVIdle::Instance()->SetMenuButton(this, nullptr);
}

namespace {

// Shared by both button kinds, which hold the menu item and its click connection alike.
void BindMenuItem(
    QAbstractButton *Button, QPointer<QAction> &MenuItem, QMetaObject::Connection &ClickConnection, QAction *Item)
{
    MenuItem = Item;
    // Dropping the former connection keeps it to one trigger per click when the item is set again.
    // On the first call the connection is empty and this does nothing.
    QObject::disconnect(ClickConnection);
    // Connected now, so that it runs after the click handlers the screen connected before.
    ClickConnection = QObject::connect(Button, &QAbstractButton::clicked, Button, [&MenuItem] {
        // The lambda refers to the button's own QPointer, so it sees the current item. The pointer
        // turns null when the action is deleted, and a click then triggers nothing.
        if (MenuItem)
            MenuItem->trigger();
    });
    TKOVIdle::Instance()->SetMenuButton(Button, Item);
}

// A button moved to another parent has its form looked up anew.
void RebindOnParentChange(QAbstractButton *Button, QEvent *Event, QAction *MenuItem)
{
    // ParentChange is sent once the new parent is in place, so a lookup made now sees the new
    // parent chain.
    if (Event->type() == QEvent::ParentChange && MenuItem)
        TKOVIdle::Instance()->SetMenuButton(Button, MenuItem);
}

} // namespace

void TKOVButton::SetMenuItem(QAction *Item)
{
    BindMenuItem(this, FMenuItem, FClickConnection, Item);
}

bool TKOVButton::event(QEvent *Event)
{
    RebindOnParentChange(this, Event, FMenuItem);
    return QPushButton::event(Event);
}

TKOVSpeedButton::TKOVSpeedButton(QWidget *Parent)
    : QToolButton(Parent)
{
    setAutoRaise(true);
    // A speed button is pressed with the mouse or by its menu item's key; it never takes the focus, so a
    // screen opens in its first field rather than on its tool bar.
    setFocusPolicy(Qt::NoFocus);
}

TKOVSpeedButton::~TKOVSpeedButton()
{
    TKOVIdle::Instance()->SetMenuButton(this, nullptr);
}

void TKOVSpeedButton::SetMenuItem(QAction *Item)
{
    BindMenuItem(this, FMenuItem, FClickConnection, Item);
}

bool TKOVSpeedButton::event(QEvent *Event)
{
    RebindOnParentChange(this, Event, FMenuItem);
    return QToolButton::event(Event);
}

// ---------------------------------------------------------------------------------------------------
// TKOVSplitter

TKOVSplitter::TKOVSplitter(QWidget *Parent, bool SizesHeight)
    : QWidget(Parent)
    , FSizesHeight(SizesHeight)
{
    if (SizesHeight) {
        setCursor(Qt::SplitVCursor);
        setFixedHeight(2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setCursor(Qt::SplitHCursor);
        setFixedWidth(2);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

TKOVSplitter::~TKOVSplitter()
{
    // The line is a child of the form, so it would outlive the splitter. If the form deleted it
    // first, the QPointer is null and nothing happens.
    delete FLine.data();
}

void TKOVSplitter::DrawLine()
{
    QWidget *form = Form();
    if (!form)
        return;
    if (!FLine) {
        FLine = new QRubberBand(QRubberBand::Line, form);
        FLine->setObjectName(QStringLiteral("KOVSplitterLine"));
    }
    // From the line's position to the splitter's far edge, in the form's coordinates.
    const QPoint from = mapTo(form, FLinePos);
    // Example: a height splitter 300 wide and 2 high at (10, 100) in the form, with FLinePos (0,
    // 25), gives from (10, 125) and to (310, 125), hence a line of 300 by 2 at (10, 125).
    const QPoint to = mapTo(form, FSizesHeight ? QPoint(width(), FLinePos.y()) : QPoint(FLinePos.x(), height()));
    const QRect line = FSizesHeight ? QRect(from.x(), from.y(), to.x() - from.x(), height())
                                    : QRect(from.x(), from.y(), width(), to.y() - from.y());
    FLine->setGeometry(line);
    FLine->show();
}

void TKOVSplitter::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || Event->modifiers() != Qt::NoModifier) {
        QWidget::mousePressEvent(Event);
        return;
    }
    // With no target, or one deleted since, FKOVSizing stays false and the following moves and
    // release go to the base class.
    if (!FKOVSizeTarget) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    FKOVSizing = true;
    // The line starts at the splitter's own edge, so a click without a move sizes nothing.
    FLinePos = QPoint(0, 0);
    DrawLine();
}

void TKOVSplitter::mouseMoveEvent(QMouseEvent *Event)
{
    if (!FKOVSizing) {
        QWidget::mouseMoveEvent(Event);
        return;
    }
    // Qt keeps sending moves to the widget that took the press, so pos may lie far outside the
    // thin bar or be negative. The coordinate along the bar stays 0.
    const QPoint pos = Event->position().toPoint();
    if (FSizesHeight)
        FLinePos.setY(pos.y());
    else
        FLinePos.setX(pos.x());
    DrawLine();
}

void TKOVSplitter::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FKOVSizing) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    if (FLine)
        FLine->hide();
    // Cleared before the target is tested, so a target deleted during the drag still leaves the
    // splitter ready for the next press.
    FKOVSizing = false;
    if (!FKOVSizeTarget)
        return;
    // In the target's coordinates the line's y (or x) is the new height (or width). With a target
    // 100 high right above the splitter, dragging down 25 gives 125; dragging up 130 gives -30,
    // which becomes 0.
    const QPoint mapped = FKOVSizeTarget->mapFromGlobal(mapToGlobal(FLinePos));
    if (FSizesHeight)
        FKOVSizeTarget->resize(FKOVSizeTarget->width(), qMax(0, mapped.y()));
    else
        FKOVSizeTarget->resize(qMax(0, mapped.x()), FKOVSizeTarget->height());
}

TKOVVerticalSplitter::TKOVVerticalSplitter(QWidget *Parent)
    : TKOVSplitter(Parent, true)
{ }

TKOVHorizontalSplitter::TKOVHorizontalSplitter(QWidget *Parent)
    : TKOVSplitter(Parent, false)
{ }

// ---------------------------------------------------------------------------------------------------
// TKOVHintWindow

TKOVHintWindow::TKOVHintWindow(QObject *Owner)
    : FOwner(Owner)
{ }

TKOVHintWindow::~TKOVHintWindow() = default;

void TKOVHintWindow::ShowHint(QWidget *Control, int X, const QString &Text, int Y)
{
    if (!Control)
        return;
    if (!FHintWindow) {
        FHintWindow = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        FHintWindow->setObjectName(QStringLiteral("KOVHintWindow"));
        FHintWindow->setForegroundRole(QPalette::ToolTipText);
        FHintWindow->setBackgroundRole(QPalette::ToolTipBase);
        FHintWindow->setAutoFillBackground(true);
        FHintWindow->setMargin(1);
    }
    const QPoint topLeft = Control->mapToGlobal(QPoint(X, Y));
    QScreen *screen = Control->screen() ? Control->screen() : QGuiApplication::primaryScreen();
    // The + 1 is there because right() is the last pixel. On a screen ending at pixel 1919, a hint
    // starting at 1900 has room for 20; a start beyond the edge gives a negative room and so width
    // 0.
    const int room = screen ? screen->geometry().right() + 1 - topLeft.x() : 1 << 16;
    FHintWindow->setText(Text);
    const int wanted = FHintWindow->sizeHint().width();
    FHintWindow->setGeometry(topLeft.x(), topLeft.y(), qMax(0, qMin(wanted, room)), FHintHeight);
    FHintWindow->show();
}

void TKOVHintWindow::HideHint()
{
    if (FHintWindow)
        FHintWindow->hide();
}
