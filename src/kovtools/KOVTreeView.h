#pragma once

// Declares TKOVTreeView and TQ27TreeView.
//
// The framework's tree view: a right click selects the node under the mouse first, a cancelled label
// edit is reported, and the user's change of the selected node may be refused before it happens.

#include <functional>

#include <QTreeWidget>

class TKOVTreeView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool KOVRightClickSelect READ KOVRightClickSelect WRITE SetKOVRightClickSelect)

public:
    using TTVEditCancelEvent = std::function<void(QObject *Sender, QTreeWidgetItem *Node)>;
    using TTVChangingEvent = std::function<void(QObject *Sender, QTreeWidgetItem *Node, bool &AllowChange)>;

    explicit TKOVTreeView(QWidget *Parent = nullptr);

    bool KOVRightClickSelect() const { return FKOVRightClickSelect; }
    void SetKOVRightClickSelect(bool Value) { FKOVRightClickSelect = Value; }
    void SetOnEditCancel(TTVEditCancelEvent Handler) { FOnEditCancel = std::move(Handler); }
    // Asked before a click, a key or a typed search of the user moves the selection to Node; a refused
    // change beeps and leaves the selection where it is. The code's own changes are not asked.
    void SetOnChanging(TTVChangingEvent Handler) { FOnChanging = std::move(Handler); }
    // An allowed change of the user runs: set until the tree has told of it (currentItemChanged).
    bool KOVChanging() const { return FKOVChanging; }

signals:
    void KOVChangeRefused(QTreeWidgetItem *Node);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    void keyboardSearch(const QString &Search) override;
    void closeEditor(QWidget *Editor, QAbstractItemDelegate::EndEditHint Hint) override;

private:
    // Asks OnChanging about the user's move to Node; beeps and tells of a refusal.
    bool MaySelect(QTreeWidgetItem *Node);
    // The press would open or close Index's node instead of selecting it.
    bool OnExpandSign(const QModelIndex &Index, const QPoint &Pos) const;

    bool FKOVRightClickSelect = true;
    TTVEditCancelEvent FOnEditCancel;
    TTVChangingEvent FOnChanging;
    bool FKOVChanging = false;
    bool FInKeyPress = false;
    // The press was refused: its moves and release do nothing either.
    bool FPressRefused = false;
};

// The product's tree view: white, Arial 18 pixels.
class TQ27TreeView : public TKOVTreeView
{
    Q_OBJECT

public:
    explicit TQ27TreeView(QWidget *Parent = nullptr);
};
