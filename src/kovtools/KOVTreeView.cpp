#include "kovtools/KOVTreeView.h"

#include <QMouseEvent>

TKOVTreeView::TKOVTreeView(QWidget *Parent)
    : QTreeWidget(Parent)
{ }

void TKOVTreeView::mousePressEvent(QMouseEvent *Event)
{
    // A right button changes the selection only when asked to; the context menu follows either way.
    if (Event->button() == Qt::RightButton) {
        if (FKOVRightClickSelect) {
            if (QTreeWidgetItem *item = itemAt(Event->position().toPoint())) {
                setCurrentItem(item);
                setFocus(Qt::MouseFocusReason);
            }
        }
        Event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(Event);
}

void TKOVTreeView::closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint)
{
    // The edited item is the current one while its editor is open.
    QTreeWidgetItem *node = currentItem();
    QTreeWidget::closeEditor(Editor, Hint);
    if (Hint == QAbstractItemDelegate::RevertModelCache && FOnEditCancel)
        FOnEditCancel(this, node);
}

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
