/*
 * Lets a handler, FOnChanging, refuse the user's move to another node before it happens. Mouse
 * presses, cursor keys and the keyboard search each find the node they would go to and ask
 * MaySelect; only then does the tree move. FKOVChanging is true while such a move is carried out,
 * and FPressRefused carries a refusal from the press to its release. Without a handler nothing is
 * asked.
 */
#include "kovtools/KOVTreeView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>

TKOVTreeView::TKOVTreeView(QWidget *Parent)
    : QTreeWidget(Parent)
{ }

// True without a question where there is no handler or Node is current already. A node the handler
// removed gives false with no beep and no signal, since Node may no longer be used then.
bool TKOVTreeView::MaySelect(QTreeWidgetItem *Node)
{
    if (!FOnChanging || Node == currentItem())
        return true;
    // The handler may rebuild the tree: a node gone meanwhile is not selected.
    const QPersistentModelIndex target(indexFromItem(Node));
    bool allow = true;
    FOnChanging(this, Node, allow);
    if (!target.isValid())
        return false;
    if (!allow) {
        QApplication::beep();
        emit KOVChangeRefused(Node);
    }
    return allow;
}

bool TKOVTreeView::OnExpandSign(const QModelIndex &Index, const QPoint &Pos) const
{
    const QModelIndex node = Index.siblingAtColumn(0);
    if (!model()->hasChildren(node) || (!rootIsDecorated() && !node.parent().isValid()))
        return false;
    const QRect item = visualRect(node);
    QStyleOption option;
    option.initFrom(this);
    // The sign is drawn in the indentation just left of the item: with the item at 40 and an
    // indentation of 20, the rectangle starts at 20 and is 20 wide.
    option.rect = QRect(item.left() - indentation(), item.top(), indentation(), item.height());
    return style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, this).contains(Pos);
}

void TKOVTreeView::mousePressEvent(QMouseEvent *Event)
{
    FPressRefused = false;
    const QPoint pos = Event->position().toPoint();
    // A right button changes the selection only when asked to; the context menu follows either way.
    if (Event->button() == Qt::RightButton) {
        if (FKOVRightClickSelect) {
            if (QTreeWidgetItem *item = itemAt(pos)) {
                if (MaySelect(item)) {
                    // True only for a real change, and put back once setCurrentItem has returned.
                    const QScopedValueRollback<bool> changing(FKOVChanging, item != currentItem());
                    setCurrentItem(item);
                }
                setFocus(Qt::MouseFocusReason);
            }
        }
        Event->accept();
        return;
    }
    const QModelIndex index = indexAt(pos);
    // A press on the expand sign, a disabled node, the current node or empty space asks nothing
    // and goes on to the base class.
    const bool change = FOnChanging && index.isValid() && itemFromIndex(index) != currentItem()
        && (index.flags() & Qt::ItemIsEnabled) && !OnExpandSign(index, pos);
    // The base class never sees a refused press, so it can neither select the node nor begin a
    // drag from it.
    if (change && !MaySelect(itemFromIndex(index))) {
        FPressRefused = true;
        Event->accept();
        return;
    }
    const QScopedValueRollback<bool> changing(FKOVChanging, change);
    QTreeWidget::mousePressEvent(Event);
}

void TKOVTreeView::mouseMoveEvent(QMouseEvent *Event)
{
    // Dragging over the nodes moves no selection: only a press does, once asked.
    QTreeWidgetItem *item = itemAt(Event->position().toPoint());
    if (FPressRefused || (FOnChanging && Event->buttons() != Qt::NoButton && item && item != currentItem())) {
        Event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(Event);
}

void TKOVTreeView::mouseReleaseEvent(QMouseEvent *Event)
{
    // The press was kept from the base class, so its release is kept from it too.
    if (FPressRefused) {
        FPressRefused = false;
        Event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(Event);
}

void TKOVTreeView::keyPressEvent(QKeyEvent *Event)
{
    const QScopedValueRollback<bool> key(FInKeyPress, true);
    // Saves the flag without changing it: moveCursor may set it during the key, and it is put back
    // when the key is done.
    const QScopedValueRollback<bool> changing(FKOVChanging);
    QTreeWidget::keyPressEvent(Event);
}

QModelIndex TKOVTreeView::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers)
{
    const QModelIndex index = QTreeWidget::moveCursor(Action, Modifiers);
    // Asks only for moves made by a key press; the base class may call moveCursor at other times
    // too.
    if (!FInKeyPress || !FOnChanging || !index.isValid() || itemFromIndex(index) == currentItem())
        return index;
    // The base class goes to the index returned here, so the current one means no move. It is read
    // after the handler has run, which may have changed the tree.
    if (!MaySelect(itemFromIndex(index)))
        return currentIndex();
    FKOVChanging = true;
    return index;
}

void TKOVTreeView::keyboardSearch(const QString &Search)
{
    if (!FOnChanging) {
        QTreeWidget::keyboardSearch(Search);
        return;
    }
    // The search finds its node silently; the user's change to it is then asked like any other.
    QTreeWidgetItem *before = currentItem();
    QTreeWidgetItem *found = nullptr;
    {
        const QSignalBlocker silent(this);
        QTreeWidget::keyboardSearch(Search);
        found = currentItem();
        // Put back before asking: with the found node still current, MaySelect would allow it
        // without calling the handler. The signals are still blocked, so listeners hear of neither
        // move.
        if (found != before)
            setCurrentItem(before);
    }
    if (!found || found == before || !MaySelect(found))
        return;
    const QScopedValueRollback<bool> changing(FKOVChanging, true);
    setCurrentItem(found);
}

void TKOVTreeView::closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint)
{
    // The edited item is the current one while its editor is open.
    QTreeWidgetItem *node = currentItem();
    // The node is read before this call, which may move the current item.
    QTreeWidget::closeEditor(Editor, Hint);
    // RevertModelCache is the hint of an edit given up, as with Escape; other endings do not call
    // the handler.
    if (Hint == QAbstractItemDelegate::RevertModelCache && FOnEditCancel)
        FOnEditCancel(this, node);
}

// The same tree with a look of its own: white background and Arial at 18 pixels, a size that does
// not follow the screen's font scaling.
TQ27TreeView::TQ27TreeView(QWidget *Parent)
    : TKOVTreeView(Parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(18);
    setFont(f);
}
