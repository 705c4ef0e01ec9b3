#pragma once

// Declares TKOVTreeView and TQ27TreeView.
//
// The framework's tree view: a right click selects the node under the mouse first, and a cancelled
// label edit is reported.

#include <functional>

#include <QTreeWidget>

class TKOVTreeView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool KOVRightClickSelect READ KOVRightClickSelect WRITE SetKOVRightClickSelect)

public:
    using TTVEditCancelEvent = std::function<void(QObject *Sender, QTreeWidgetItem *Node)>;

    explicit TKOVTreeView(QWidget *Parent = nullptr);

    bool KOVRightClickSelect() const { return FKOVRightClickSelect; }
    void SetKOVRightClickSelect(bool Value) { FKOVRightClickSelect = Value; }
    void SetOnEditCancel(TTVEditCancelEvent Handler) { FOnEditCancel = std::move(Handler); }

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint) override;

private:
    bool FKOVRightClickSelect = true;
    TTVEditCancelEvent FOnEditCancel;
};

// The product's tree view: white, Arial 18 pixels.
class TQ27TreeView : public TKOVTreeView
{
    Q_OBJECT

public:
    explicit TQ27TreeView(QWidget *Parent = nullptr);
};
