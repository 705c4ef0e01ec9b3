/*
 * Turns a declared description of a screen into Qt layouts. Functions such as Row, Grid and Field
 * build a tree of shared nodes; a setting either acts on the control at once or waits in its node
 * until the control is placed. Build attaches the root layout to the target, and Fill then walks
 * the tree from the top, placing each control before Finish gives it its contents and binding.
 * TBuildState carries the default controller down and collects the controls for the tab order,
 * which is set last, after the declared controllers and sessions have found an owner.
 */
#include "controls/Q27Layout.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27GroupBox.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectControls.h"
#include "platform/Exception.h"

namespace Q27Layout {

// One item of the description; Kind decides which of the fields count. Nodes are made by
// make_shared in NewNode, which shared_from_this needs when a layout takes shares in its items.
struct TLayoutNode : std::enable_shared_from_this<TLayoutNode>
{
    enum class TKind { Control, Row, Column, Grid, Form, Field, Stretch, Spacing, Empty };

    explicit TLayoutNode(TKind Kind)
        : Kind(Kind)
    { }
    // A control that was never placed goes with its description.
    ~TLayoutNode()
    {
        // The QPointer is null once the control was deleted elsewhere, and a control with a parent
        // is that parent's to delete.
        if (Widget && !Widget->parent())
            delete Widget.data();
    }
    // A copy that went first would delete the unplaced control that the other node still
    // describes.
    TLayoutNode(const TLayoutNode &) = delete;
    TLayoutNode &operator=(const TLayoutNode &) = delete;

    TKind Kind;
    // Placement in the surrounding layout.
    int Stretch = 0;
    Qt::Alignment Alignment;
    // Below 0 means no fixed cell: FillGrid then gives the item the next free one.
    int Row = -1;
    int Column = -1;
    int RowSpan = 1;
    int ColumnSpan = 1;
    // Control
    QPointer<QWidget> Widget;
    // The layout to put inside this control; Finish builds it once the control is placed.
    std::shared_ptr<TLayoutNode> Inner;
    // Null means the controller given to Build.
    TKOVRealObjectController *Controller = nullptr;
    QString Property;
    // Unset leaves the control's state alone; a value is applied in Finish, after the binding.
    std::optional<bool> Enabled;
    // Layouts: the items; Field: the label and the control. Stretch and Spacing keep their size in Size.
    std::vector<std::shared_ptr<TLayoutNode>> Items;
    // Used by grids only, one inner vector for each grid row; the other layouts keep their items
    // in Items.
    std::vector<std::vector<std::shared_ptr<TLayoutNode>>> Rows;
    // A factor for Stretch, pixels for Spacing.
    int Size = 0;
    std::optional<QMargins> Margins;
    std::optional<int> Spacing;
    // Horizontal first, then vertical; MakeLayout accepts it for grids and forms only.
    std::optional<std::pair<int, int>> GridSpacing;
    std::map<int, int> ColumnStretches;
    std::map<int, int> RowStretches;
    std::optional<QLayout::SizeConstraint> Constraint;
    QPointer<QWidget> MenuBar;
};

// A declared controller or session. One that was never given an owner goes with its declaration.
struct TDeclaredNode
{
    explicit TDeclaredNode(QObject *Object)
        : Object(Object)
    { }
    ~TDeclaredNode()
    {
        // An object that got a parent belongs to it, and one deleted elsewhere has left a null
        // pointer here.
        if (Object && !Object->parent())
            delete Object.data();
    }
    TDeclaredNode(const TDeclaredNode &) = delete;
    TDeclaredNode &operator=(const TDeclaredNode &) = delete;

    QPointer<QObject> Object;
    // A controller's session declared with it.
    std::shared_ptr<TDeclaredNode> Session;
};

namespace {

using TLayoutNodePtr = std::shared_ptr<TLayoutNode>;

QString NameOf(const TLayoutNode &Node)
{
    return Node.Widget ? Node.Widget->objectName() : QString();
}

[[noreturn]] void Refuse(const TLayoutNode &Node, const char *Problem)
{
    // The message names the control by its object name, so a control that is refused before it is
    // named appears as "a control".
    throw EKOVFrameworkError(
        QStringLiteral("Q27Layout: %1 %2")
            .arg(NameOf(Node).isEmpty() ? QStringLiteral("a control") : NameOf(Node), QString::fromLatin1(Problem)));
}

// Doubles as a check: SetBinding, SetEnabled and SetInner call it for the throw alone, so a wrong
// item is reported at its declaration and not first in Build. A control deleted in the meantime is
// refused too.
QWidget &ControlOf(const TLayoutNode &Node)
{
    if (Node.Kind != TLayoutNode::TKind::Control || !Node.Widget)
        throw EKOVFrameworkError(QStringLiteral("Q27Layout: a control setting on an item that is no control"));
    return *Node.Widget;
}

TLayoutNodePtr NewNode(TLayoutNode::TKind Kind)
{
    return std::make_shared<TLayoutNode>(Kind);
}

// What Build carries on its way down: the controller of the bindings and the controls in the order of the
// description, containers described with their contents left out.
struct TBuildState
{
    TKOVRealObjectController *Controller = nullptr;
    std::vector<QWidget *> TabOrder;
};

// The empty layout of a layout item, owned by the caller until it is attached.
std::unique_ptr<QLayout> MakeLayout(const TLayoutNode &Node)
{
    // The unique_ptr frees the half-made layout when one of the checks below throws.
    std::unique_ptr<QLayout> layout;
    switch (Node.Kind) {
    case TLayoutNode::TKind::Row:
        layout = std::make_unique<QHBoxLayout>();
        break;
    case TLayoutNode::TKind::Column:
        layout = std::make_unique<QVBoxLayout>();
        break;
    case TLayoutNode::TKind::Grid: {
        auto grid = std::make_unique<QGridLayout>();
        // Factors may be set before the grid has items; the grid grows to hold the named column.
        for (const auto &[column, factor] : Node.ColumnStretches)
            grid->setColumnStretch(column, factor);
        for (const auto &[row, factor] : Node.RowStretches)
            grid->setRowStretch(row, factor);
        layout = std::move(grid);
        break;
    }
    case TLayoutNode::TKind::Form:
        layout = std::make_unique<QFormLayout>();
        break;
    // Stretch, Spacing, Empty, Field and Control land here, for example when a form's field has a
    // Stretch in place of its control.
    default:
        throw EKOVFrameworkError(QStringLiteral("Q27Layout: a layout was expected"));
    }
    if (Node.Margins)
        layout->setContentsMargins(*Node.Margins);
    if (Node.Spacing)
        layout->setSpacing(*Node.Spacing);
    // Applied after the single spacing, so on a grid or form with both settings the pair wins.
    if (Node.GridSpacing) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout.get())) {
            grid->setHorizontalSpacing(Node.GridSpacing->first);
            grid->setVerticalSpacing(Node.GridSpacing->second);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout.get())) {
            form->setHorizontalSpacing(Node.GridSpacing->first);
            form->setVerticalSpacing(Node.GridSpacing->second);
        } else {
            throw EKOVFrameworkError(QStringLiteral("Q27Layout: spacing by direction is for grids and forms"));
        }
    }
    if (Node.Constraint)
        layout->setSizeConstraint(*Node.Constraint);
    // A box's addLayout takes no alignment, so for a layout nested in a box this is where it takes
    // effect.
    if (Node.Alignment)
        layout->setAlignment(Node.Alignment);
    return layout;
}

void Fill(const TLayoutNode &Node, QLayout *Layout, TBuildState &State);

// The first control of an item in the order of the description: a label's buddy.
QWidget *FirstControl(const TLayoutNode &Node)
{
    // A control with an inner layout stands for itself; its contents are not searched.
    if (Node.Kind == TLayoutNode::TKind::Control)
        return Node.Widget;
    // The label of a nested field is skipped, since a buddy must be the control that the label
    // describes.
    if (Node.Kind == TLayoutNode::TKind::Field)
        return FirstControl(*Node.Items[1]);
    for (const TLayoutNodePtr &item : Node.Items)
        if (QWidget *w = FirstControl(*item))
            return w;
    for (const auto &row : Node.Rows)
        for (const TLayoutNodePtr &item : row)
            if (QWidget *w = FirstControl(*item))
                return w;
    return nullptr;
}

// Runs once the control sits in its final parent: its contents, its binding, its place in the tab order.
void Finish(const TLayoutNode &Node, TBuildState &State)
{
    QWidget *widget = Node.Widget;
    // A container is not listed for the tab order itself; its contents add themselves while Fill
    // runs, at the place where the container stands.
    if (Node.Inner) {
        QLayout *inner = MakeLayout(*Node.Inner).release();
        // The layout is attached before it is filled, so controls added to it get this widget as
        // parent at once and are already in place when their own Finish binds them.
        widget->setLayout(inner);
        Fill(*Node.Inner, inner, State);
    } else {
        State.TabOrder.push_back(widget);
    }
    if (!Node.Property.isEmpty()) {
        // Only a control that is also a TKOVFieldLink can be bound to a property.
        auto *link = dynamic_cast<TKOVFieldLink *>(widget);
        if (!link)
            Refuse(Node, "is not bound to an object: it is no object control");
        // The controller named on the control goes before the one that Build passes down.
        TKOVRealObjectController *controller = Node.Controller ? Node.Controller : State.Controller;
        if (!controller)
            Refuse(Node, "has a property but Build has no object controller");
        link->SetKOVObjectController(controller);
        link->SetKOVObjectProperty(Node.Property);
    }
    if (Node.Enabled)
        widget->setEnabled(*Node.Enabled);
}

// Grids and forms have no addStretch or addSpacing, so a spacer item does the work: one that grows
// both ways, or a fixed square of Size pixels.
QSpacerItem *Spacer(const TLayoutNode &Node)
{
    if (Node.Kind == TLayoutNode::TKind::Stretch)
        return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    return new QSpacerItem(Node.Size, Node.Size, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SetBuddy(const TLayoutNode &Field)
{
    // When the first item is a layout or some other control, the cast gives null and no buddy is
    // set. Callers place both parts first.
    if (auto *label = qobject_cast<QLabel *>(Field.Items[0]->Widget.data()))
        label->setBuddy(FirstControl(*Field.Items[1]));
}

void AddToBox(const TLayoutNode &Item, QBoxLayout *Box, TBuildState &State)
{
    switch (Item.Kind) {
    case TLayoutNode::TKind::Control:
        // The control is added before Finish runs, because the layout hands it its parent here.
        Box->addWidget(Item.Widget, Item.Stretch, Item.Alignment);
        Finish(Item, State);
        break;
    case TLayoutNode::TKind::Stretch:
        Box->addStretch(Item.Size);
        break;
    case TLayoutNode::TKind::Spacing:
        Box->addSpacing(Item.Size);
        break;
    case TLayoutNode::TKind::Empty:
        break;
    case TLayoutNode::TKind::Field:
        // A box knows no fields: the label and the control become two items that follow each
        // other.
        AddToBox(*Item.Items[0], Box, State);
        AddToBox(*Item.Items[1], Box, State);
        SetBuddy(Item);
        break;
    default: {
        // A nested layout. It joins the box before it is filled, so its controls find their parent
        // widget through the box.
        QLayout *sub = MakeLayout(Item).release();
        Box->addLayout(sub, Item.Stretch);
        Fill(Item, sub, State);
    }
    }
}

void AddToGrid(const TLayoutNode &Item, QGridLayout *Grid, int Row, int Column, TBuildState &State)
{
    switch (Item.Kind) {
    case TLayoutNode::TKind::Control:
        Grid->addWidget(Item.Widget, Row, Column, Item.RowSpan, Item.ColumnSpan, Item.Alignment);
        Finish(Item, State);
        break;
    case TLayoutNode::TKind::Stretch:
    case TLayoutNode::TKind::Spacing:
        // The layout takes ownership of the spacer.
        Grid->addItem(Spacer(Item), Row, Column, Item.RowSpan, Item.ColumnSpan);
        break;
    // Nothing is added, but FillGrid has already counted the cell, so a gap stays in the row.
    case TLayoutNode::TKind::Empty:
        break;
    case TLayoutNode::TKind::Field: {
        const TLayoutNode &label = *Item.Items[0];
        const TLayoutNode &control = *Item.Items[1];
        // A cell set on the label beats the running position, and the control follows one column
        // to its right unless it has a cell of its own. A label fixed at row 4, column 2 thus puts
        // its control at row 4, column 3.
        const int labelRow = label.Row >= 0 ? label.Row : Row;
        const int labelColumn = label.Row >= 0 ? label.Column : Column;
        AddToGrid(label, Grid, labelRow, labelColumn, State);
        AddToGrid(control, Grid, control.Row >= 0 ? control.Row : labelRow,
            control.Row >= 0 ? control.Column : labelColumn + 1, State);
        SetBuddy(Item);
        break;
    }
    default: {
        QLayout *sub = MakeLayout(Item).release();
        Grid->addLayout(sub, Row, Column, Item.RowSpan, Item.ColumnSpan, Item.Alignment);
        Fill(Item, sub, State);
    }
    }
}

// Fills a grid row by row: each item takes the next cell that no earlier item covers.
void FillGrid(const TLayoutNode &Node, QGridLayout *Grid, TBuildState &State)
{
    // Holds the cells that earlier items cover, including rows further down. With A spanning two
    // rows and then B in row 0, A covers (0,0) and (1,0); C, the first item of row 1, finds column
    // 0 taken and goes to (1,1).
    std::set<std::pair<int, int>> taken;
    const auto cover = [&taken](int Row, int Column, int Rows, int Columns) {
        for (int r = Row; r < Row + Rows; ++r)
            for (int c = Column; c < Column + Columns; ++c)
                taken.insert({r, c});
    };
    for (int row = 0; row < int(Node.Rows.size()); ++row) {
        int column = 0;
        for (const TLayoutNodePtr &item : Node.Rows[row]) {
            // An item with a fixed cell neither covers cells nor moves the column on, so the
            // description itself must keep it clear of the flowing items. For a field whose label
            // alone is fixed, AddToGrid takes the label's cell in place of the -1 passed here.
            if (item->Row >= 0 || (item->Kind == TLayoutNode::TKind::Field && item->Items[0]->Row >= 0)) {
                AddToGrid(*item, Grid, item->Row, item->Column, State);
                continue;
            }
            while (taken.count({row, column}))
                ++column;
            const bool field = item->Kind == TLayoutNode::TKind::Field;
            // SetSpan puts a field's span on its control, so the field's width is that span plus
            // one column for the label: a control spanning 3 makes the field cover 4.
            const TLayoutNode &spanning = field ? *item->Items[1] : *item;
            cover(row, column, spanning.RowSpan, spanning.ColumnSpan + (field ? 1 : 0));
            // A label that spans rows blocks its column in the rows below as well.
            if (field)
                cover(row, column, item->Items[0]->RowSpan, 1);
            AddToGrid(*item, Grid, row, column, State);
            // Moves past the item's full width; the loop above then skips cells that an item from
            // an earlier row covers.
            column += spanning.ColumnSpan + (field ? 1 : 0);
        }
    }
}

void AddToForm(const TLayoutNode &Item, QFormLayout *Form, TBuildState &State)
{
    switch (Item.Kind) {
    case TLayoutNode::TKind::Control:
        // Without a label the control takes the whole width of the form's row.
        Form->addRow(Item.Widget);
        Finish(Item, State);
        break;
    case TLayoutNode::TKind::Stretch:
    case TLayoutNode::TKind::Spacing:
        Form->addItem(Spacer(Item));
        break;
    case TLayoutNode::TKind::Empty:
        break;
    case TLayoutNode::TKind::Field: {
        const TLayoutNode &label = *Item.Items[0];
        const TLayoutNode &control = *Item.Items[1];
        // Checked before anything is added, because addRow takes a label only as a widget or a
        // text, not as a layout.
        if (label.Kind != TLayoutNode::TKind::Control)
            throw EKOVFrameworkError(QStringLiteral("Q27Layout: a field of a form needs a label control"));
        if (control.Kind == TLayoutNode::TKind::Control) {
            // One addRow places both parts, so the two Finish calls follow it; the label comes
            // first, as in the description.
            Form->addRow(label.Widget, control.Widget);
            Finish(label, State);
            Finish(control, State);
        } else {
            // Here the control is expected to be a layout; MakeLayout throws for other kinds.
            QLayout *sub = MakeLayout(control).release();
            Form->addRow(label.Widget, sub);
            Finish(label, State);
            Fill(control, sub, State);
        }
        SetBuddy(Item);
        break;
    }
    default: {
        QLayout *sub = MakeLayout(Item).release();
        Form->addRow(sub);
        Fill(Item, sub, State);
    }
    }
}

void Fill(const TLayoutNode &Node, QLayout *Layout, TBuildState &State)
{
    // The bar is no item of the layout: Finish does not run for it and it gets no place in the tab
    // order.
    if (Node.MenuBar)
        Layout->setMenuBar(Node.MenuBar);
    // Row and Column both arrive here, since QHBoxLayout and QVBoxLayout derive from QBoxLayout.
    if (auto *box = qobject_cast<QBoxLayout *>(Layout)) {
        for (const TLayoutNodePtr &item : Node.Items)
            AddToBox(*item, box, State);
    } else if (auto *grid = qobject_cast<QGridLayout *>(Layout)) {
        FillGrid(Node, grid, State);
    } else if (auto *form = qobject_cast<QFormLayout *>(Layout)) {
        for (const TLayoutNodePtr &item : Node.Items)
            AddToForm(*item, form, State);
    }
}

// The controls that Tab stops at, in the order of the description. A control that takes no focus itself (a
// splitter, a frame made elsewhere) stands for those inside it, in the order they have.
std::vector<QWidget *> TabStops(const std::vector<QWidget *> &Controls)
{
    std::vector<QWidget *> stops;
    for (QWidget *control : Controls) {
        if (control->focusPolicy() & Qt::TabFocus) {
            stops.push_back(control);
            continue;
        }
        // The last stop found inside this control; widgets within it are its own parts and are
        // passed over.
        QWidget *inside = nullptr;
        // The focus chain is a ring, so the walk ends when it is back at the control. In a frame
        // with a spin box, the spin box becomes a stop and its inner line edit is skipped.
        for (QWidget *w = control->nextInFocusChain(); w != control; w = w->nextInFocusChain()) {
            if (!control->isAncestorOf(w) || (inside && inside->isAncestorOf(w)))
                continue;
            if (w->focusPolicy() & Qt::TabFocus) {
                stops.push_back(w);
                inside = w;
            }
        }
    }
    return stops;
}

// A template because Row takes its items both as an initializer_list and as a vector.
template<class TItems>
TLayout NewLayout(TLayoutNode::TKind Kind, const TItems &Items)
{
    TLayoutNodePtr node = NewNode(Kind);
    // The new node takes a share in each item's node, so the TItem temporaries of the declaration
    // may go before Build runs.
    for (const TItem &item : Items)
        node->Items.push_back(item.Node().shared_from_this());
    return TLayout(node);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Items

TItem::TItem(std::shared_ptr<TLayoutNode> Node)
    : FNode(std::move(Node))
{ }

// Read only by the box layouts; the columns and rows of a grid get their factors from
// ColumnStretch and RowStretch.
void TItem::SetStretch(TLayoutNode &Node, int Factor)
{
    Node.Stretch = Factor;
}

void TItem::SetAlignment(TLayoutNode &Node, Qt::Alignment Alignment)
{
    Node.Alignment = Alignment;
}

void TItem::SetCell(TLayoutNode &Node, int Row, int Column)
{
    Node.Row = Row;
    Node.Column = Column;
}

void TItem::SetSpan(TLayoutNode &Node, int Rows, int Columns)
{
    // For a field the span widens the control, and the label keeps the span it was given itself.
    TLayoutNode &target = Node.Kind == TLayoutNode::TKind::Field ? *Node.Items[1] : Node;
    target.RowSpan = Rows;
    target.ColumnSpan = Columns;
}

QWidget *TItem::WidgetOf(const TLayoutNode &Node)
{
    return &ControlOf(Node);
}

void TItem::SetCaption(TLayoutNode &Node, const QString &Caption)
{
    QWidget &widget = ControlOf(Node);
    // The button case also serves check boxes and radio buttons, which derive from
    // QAbstractButton.
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        button->setText(Caption);
    else if (auto *label = qobject_cast<QLabel *>(&widget))
        label->setText(Caption);
    else if (auto *group = qobject_cast<QGroupBox *>(&widget))
        group->setTitle(Caption);
    else
        Refuse(Node, "has no caption");
}

void TItem::SetHelp(TLayoutNode &Node, int HelpContext)
{
    ControlOf(Node).setProperty("HelpContext", HelpContext);
}

void TItem::SetBinding(TLayoutNode &Node, TKOVRealObjectController *Controller, const char *Property)
{
    // Checks the kind now but only notes the binding: the link is made in Finish, when the control
    // has its parent and the default controller is known.
    ControlOf(Node);
    Node.Controller = Controller;
    Node.Property = QString::fromLatin1(Property);
}

void TItem::SetDefault(TLayoutNode &Node, bool Default, bool AutoDefault)
{
    auto *button = qobject_cast<QPushButton *>(&ControlOf(Node));
    if (!button)
        Refuse(Node, "is no push button");
    button->setDefault(Default);
    // A push button in a QDialog is auto-default unless told otherwise, so false has to be written
    // too.
    button->setAutoDefault(AutoDefault);
}

void TItem::SetWordWrap(TLayoutNode &Node)
{
    auto *label = qobject_cast<QLabel *>(&ControlOf(Node));
    if (!label)
        Refuse(Node, "is no label");
    label->setWordWrap(true);
}

void TItem::SetPanelNumber(TLayoutNode &Node, int Number)
{
    auto *panel = qobject_cast<TQ27Panel *>(&ControlOf(Node));
    if (!panel)
        Refuse(Node, "is no product panel");
    panel->SetKOVPanelNummer(Number);
}

void TItem::SetNoFrame(TLayoutNode &Node)
{
    auto *frame = qobject_cast<QFrame *>(&ControlOf(Node));
    if (!frame)
        Refuse(Node, "has no frame");
    frame->setFrameStyle(QFrame::NoFrame);
}

void TItem::SetMinimumSize(TLayoutNode &Node, int Width, int Height)
{
    QWidget &widget = ControlOf(Node);
    // A negative height means that only the width is limited.
    if (Height < 0)
        widget.setMinimumWidth(Width);
    else
        widget.setMinimumSize(Width, Height);
}

void TItem::SetEnabled(TLayoutNode &Node, bool Enabled)
{
    ControlOf(Node);
    Node.Enabled = Enabled;
}

void TItem::SetHidden(TLayoutNode &Node)
{
    // An explicit hide lasts: showing the parent later does not bring the control back.
    ControlOf(Node).hide();
}

void TItem::SetInner(TLayoutNode &Node, const TItem &Layout)
{
    ControlOf(Node);
    Node.Inner = Layout.FNode;
}

// From here until a layout gives the control a parent, the node owns it and deletes it with the
// description.
std::shared_ptr<TLayoutNode> TItem::Adopt(QWidget *Widget)
{
    TLayoutNodePtr node = NewNode(TLayoutNode::TKind::Control);
    node->Widget = Widget;
    return node;
}

void TItem::SetName(TLayoutNode &Node, const char *Name)
{
    ControlOf(Node).setObjectName(QString::fromLatin1(Name));
}

// ---------------------------------------------------------------------------------------------------
// Layouts

TLayout::TLayout(std::shared_ptr<TLayoutNode> Node)
    : TPlaced<TLayout>(std::move(Node))
{ }

TLayout &TLayout::Margins(int Left, int Top, int Right, int Bottom)
{
    // Kept as an optional, so a layout without this call keeps the margins of the widget style.
    FNode->Margins = QMargins(Left, Top, Right, Bottom);
    return *this;
}

TLayout &TLayout::Margins(int All)
{
    return Margins(All, All, All, All);
}

TLayout &TLayout::Spacing(int Pixels)
{
    // One distance for all directions, valid for every kind of layout; the overload with two
    // values is for grids and forms.
    FNode->Spacing = Pixels;
    return *this;
}

TLayout &TLayout::Spacing(int Horizontal, int Vertical)
{
    FNode->GridSpacing = std::make_pair(Horizontal, Vertical);
    return *this;
}

TLayout &TLayout::ColumnStretch(int Column, int Factor)
{
    FNode->ColumnStretches[Column] = Factor;
    return *this;
}

TLayout &TLayout::RowStretch(int Row, int Factor)
{
    FNode->RowStretches[Row] = Factor;
    return *this;
}

TLayout &TLayout::KeepMinimumSize()
{
    // KeepMinimumSize and KeepFixedSize write the same field, so the later call counts.
    FNode->Constraint = QLayout::SetMinimumSize;
    return *this;
}

TLayout &TLayout::KeepFixedSize()
{
    FNode->Constraint = QLayout::SetFixedSize;
    return *this;
}

TLayout &TLayout::MenuBar(QWidget *Bar)
{
    FNode->MenuBar = Bar;
    return *this;
}

TLayout Row(std::initializer_list<TItem> Items)
{
    return NewLayout(TLayoutNode::TKind::Row, Items);
}

// For items collected at run time, where a braced list cannot be written.
TLayout Row(const std::vector<TItem> &Items)
{
    return NewLayout(TLayoutNode::TKind::Row, Items);
}

TLayout Column(std::initializer_list<TItem> Items)
{
    return NewLayout(TLayoutNode::TKind::Column, Items);
}

TLayout Grid(std::initializer_list<std::initializer_list<TItem>> Rows)
{
    TLayoutNodePtr node = NewNode(TLayoutNode::TKind::Grid);
    for (const auto &row : Rows) {
        // The position in Rows is the row number, so an empty inner list still uses up a row.
        std::vector<TLayoutNodePtr> &items = node->Rows.emplace_back();
        for (const TItem &item : row)
            items.push_back(item.Node().shared_from_this());
    }
    return TLayout(node);
}

TLayout Form(std::initializer_list<TItem> Rows)
{
    return NewLayout(TLayoutNode::TKind::Form, Rows);
}

TPart::TPart(std::shared_ptr<TLayoutNode> Node)
    : TPlaced<TPart>(std::move(Node))
{ }

TPart Stretch(int Factor)
{
    TLayoutNodePtr node = NewNode(TLayoutNode::TKind::Stretch);
    // The factor goes into Size and not into the node's Stretch, since AddToBox passes Size to
    // addStretch.
    node->Size = Factor;
    return TPart(node);
}

TPart Spacing(int Pixels)
{
    TLayoutNodePtr node = NewNode(TLayoutNode::TKind::Spacing);
    node->Size = Pixels;
    return TPart(node);
}

TPart Empty()
{
    return TPart(NewNode(TLayoutNode::TKind::Empty));
}

TControl<QLabel> Label(const QString &Text)
{
    return Widget(new QLabel(Text));
}

TPart Field(const QString &Caption, const TItem &Control)
{
    return Field(Label(Caption), Control);
}

TPart Field(const TItem &Label, const TItem &Control)
{
    TLayoutNodePtr node = NewNode(TLayoutNode::TKind::Field);
    // The label at 0 and the control at 1: SetBuddy, SetSpan, FirstControl and FillGrid rely on
    // this order.
    node->Items = {Label.Node().shared_from_this(), Control.Node().shared_from_this()};
    return TPart(node);
}

TControl<QWidget> Group(const QString &Caption, const TLayout &Inner)
{
    TControl<QWidget> group = Widget<QWidget>(new TQ27GroupBox);
    group.Caption(Caption).Layout(Inner);
    return group;
}

TObjectItem::TObjectItem(QObject *Object, const char *Name)
    : FNode(std::make_shared<TDeclaredNode>(Object))
{
    // Object must not be null, as it is named at once.
    Object->setObjectName(QString::fromLatin1(Name));
}

QObject *TObjectItem::ObjectOf(const TDeclaredNode &Node)
{
    return Node.Object;
}

void TObjectItem::SetOwner(TDeclaredNode &Node, QObject *Owner)
{
    Node.Object->setParent(Owner);
    // A session that already has an owner keeps it. With the same step in SetSession, the owner
    // and the session can be declared in either order.
    if (Node.Session && !Node.Session->Object->parent())
        Node.Session->Object->setParent(Owner);
}

void TObjectItem::SetSession(TDeclaredNode &Node, const TObjectItem &Declared)
{
    // The cast gives null for a deleted object or one that is no edit session, and the overload
    // then throws before the session is recorded in the node.
    SetSession(Node, qobject_cast<TKOVRealEditSession *>(Declared.FNode->Object.data()));
    Node.Session = Declared.FNode;
    if (QObject *owner = Node.Object->parent(); owner && !Declared.FNode->Object->parent())
        Declared.FNode->Object->setParent(owner);
}

void TObjectItem::SetSession(TDeclaredNode &Node, TKOVRealEditSession *Session)
{
    if (!Session)
        throw EKOVFrameworkError(
            QStringLiteral("Q27Layout: the session of %1 is not made yet").arg(Node.Object->objectName()));
    auto *controller = qobject_cast<TKOVRealObjectController *>(Node.Object.data());
    if (!controller)
        throw EKOVFrameworkError(
            QStringLiteral("Q27Layout: %1 has a session but is no controller").arg(Node.Object->objectName()));
    // Connects the two only; the ownership of a declared session is settled by the caller.
    controller->SetKOVEditSession(Session);
}

namespace {

void AdoptDeclared(const TDeclaredNode &Node, QWidget *Target)
{
    if (!Node.Object)
        throw EKOVFrameworkError(QStringLiteral("Q27Layout: a declared object was deleted before Build"));
    // A session declared with its controller thus needs no entry of its own in Objects; if it has
    // one, the second pass finds a parent and changes nothing.
    if (Node.Session)
        AdoptDeclared(*Node.Session, Target);
    if (!Node.Object->parent())
        Node.Object->setParent(Target);
}

} // namespace

QLayout *Build(QWidget *Target, const TLayout &Root, TKOVRealObjectController *Controller,
    std::initializer_list<TObjectItem> Objects)
{
    // Qt would keep the old layout and merely print a warning, so the case is caught before
    // anything is changed.
    if (Target->layout())
        throw EKOVFrameworkError(QStringLiteral("Q27Layout: %1 has a layout already").arg(Target->objectName()));
    TBuildState state;
    state.Controller = Controller;
    QLayout *layout = MakeLayout(Root.Node()).release();
    // Attached while still empty, so controls get Target or a container inside it as parent the
    // moment they are added.
    Target->setLayout(layout);
    Fill(Root.Node(), layout, state);
    // Owned after the controls, so the screen deletes its controls first: a controller that goes first
    // detaches them, and a grid reloads while the screen is half gone.
    for (const TObjectItem &object : Objects)
        AdoptDeclared(object.Node(), Target);
    // Only now are the controls in one window, which setTabOrder requires of both its arguments.
    const std::vector<QWidget *> order = TabStops(state.TabOrder);
    // Links neighbours in pairs: stops A, B, C give A to B and B to C. With fewer than two stops
    // nothing is done.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return layout;
}

QLayout *Build(QWidget *Target, const TLayout &Root, std::initializer_list<TObjectItem> Objects)
{
    TKOVRealObjectController *controller = nullptr;
    // The first controller among Objects becomes the default for the bindings, and sessions are
    // passed over. With none it stays null, and a bound control without a controller of its own is
    // refused in Finish.
    for (const TObjectItem &object : Objects)
        if (!controller)
            controller = qobject_cast<TKOVRealObjectController *>(object.Node().Object.data());
    return Build(Target, Root, controller, Objects);
}

} // namespace Q27Layout
