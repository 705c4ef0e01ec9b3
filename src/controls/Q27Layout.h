#pragma once

// The declarative layout of code-built screens. A screen's constructor describes its controls as nested
// rows, columns, grids, forms and groups, and Build turns the description into plain Qt layouts. One
// expression creates a control, names it after its member, captions it, gives it its help context and
// binds it to its property:
//
//     using namespace Q27Layout;
//     Build(this, Column({
//         Field("&Navn", Q27_CONTROL(edNavn).Bind("navn").Help(2010100)),
//         Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(), Q27_CONTROL(pbAnnuller).Caption("Ann&uller")}),
//     }), pocMain);
//
// A control is created without a parent and belongs to its description until Build places it; one that
// is never placed is deleted with the description. Build places from the top down, so a control has its
// final window when it is reparented, and the controls take the order of the description as tab order.
//
// The screen's object controllers and edit sessions are declared in Build after the description: one
// expression creates the member's object (a persistent controller for a persistent member), names it after
// the member, gives it its class type and links it to its session. The first controller of the list is the one
// the bindings go to:
//
//     Build(this, Column({...}),
//         {Q27_CONTROLLER(pocMain).Class<TKunde>().Session(Q27_SESSION(esMain)),
//             Q27_CONTROLLER(ocStatus).Class<TStatus>().Session(esMain)});
//
// A declared object is made at once, without an owner, and the list is made in its order, so a session can
// be named by its member after its declaration. Build gives every object the target as owner once it has
// placed the controls, so the screen deletes its controls before their controllers. The description may be
// made before the list: a controller that a control is bound to by name, or that is used before Build, is
// declared ahead of Build in a variable handed to Build in the list. A declaration given an Owner does without
// Build; one that never reaches Build is deleted with it.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QtCore/qnamespace.h>

class QLabel;
class QLayout;
class QObject;
class QString;
class QWidget;
class TKOVRealEditSession;
class TKOVRealObjectController;

// Creates a control of the member's class, assigns it to the member and names it after the member.
#define Q27_CONTROL(Member) ::Q27Layout::Control(Member, #Member)
// The same for an object controller and an edit session.
#define Q27_CONTROLLER(Member) ::Q27Layout::ObjectController(Member, #Member)
#define Q27_SESSION(Member) ::Q27Layout::EditSession(Member, #Member)

namespace Q27Layout {

struct TLayoutNode;
struct TDeclaredNode;
template<class W>
class TControl;

// Any part of a description: a control, a layout, a field, a stretch or a spacing.
class TItem
{
public:
    // The description behind the item, for the builder's own functions.
    TLayoutNode &Node() const { return *FNode; }

protected:
    explicit TItem(std::shared_ptr<TLayoutNode> Node);

    // The settings behind the members of TPlaced, TLayout and TControl.
    static void SetStretch(TLayoutNode &Node, int Factor);
    static void SetAlignment(TLayoutNode &Node, Qt::Alignment Alignment);
    static void SetCell(TLayoutNode &Node, int Row, int Column);
    static void SetSpan(TLayoutNode &Node, int Rows, int Columns);
    static QWidget *WidgetOf(const TLayoutNode &Node);
    static void SetCaption(TLayoutNode &Node, const QString &Caption);
    static void SetHelp(TLayoutNode &Node, int HelpContext);
    static void SetBinding(TLayoutNode &Node, TKOVRealObjectController *Controller, const char *Property);
    static void SetDefault(TLayoutNode &Node, bool Default, bool AutoDefault);
    static void SetWordWrap(TLayoutNode &Node);
    static void SetPanelNumber(TLayoutNode &Node, int Number);
    static void SetNoFrame(TLayoutNode &Node);
    static void SetMinimumSize(TLayoutNode &Node, int Width, int Height);
    static void SetEnabled(TLayoutNode &Node, bool Enabled);
    static void SetHidden(TLayoutNode &Node);
    static void SetInner(TLayoutNode &Node, const TItem &Layout);
    static std::shared_ptr<TLayoutNode> Adopt(QWidget *Widget);
    static void SetName(TLayoutNode &Node, const char *Name);

    std::shared_ptr<TLayoutNode> FNode;

    template<class V>
    friend TControl<V> Control(V *&Member, const char *Name);
    template<class V>
    friend TControl<V> Widget(V *Existing);
};

// Where an item sits in the layout around it.
template<class TSelf>
class TPlaced : public TItem
{
public:
    // The item's share of the room left over in its row or column.
    TSelf &Stretch(int Factor)
    {
        SetStretch(*FNode, Factor);
        return Self();
    }
    TSelf &Align(Qt::Alignment Alignment)
    {
        SetAlignment(*FNode, Alignment);
        return Self();
    }
    // Its cell in a grid, instead of the next free one; items may then overlap.
    TSelf &At(int Row, int Column)
    {
        SetCell(*FNode, Row, Column);
        return Self();
    }
    // The rows and columns of a grid it covers (in a field: those of its control).
    TSelf &Span(int Rows, int Columns)
    {
        SetSpan(*FNode, Rows, Columns);
        return Self();
    }

protected:
    using TItem::TItem;

private:
    TSelf &Self() { return static_cast<TSelf &>(*this); }
};

// A field, a stretch, a spacing or an empty grid cell.
class TPart : public TPlaced<TPart>
{
public:
    explicit TPart(std::shared_ptr<TLayoutNode> Node);
};

// A row, column, grid or form.
class TLayout : public TPlaced<TLayout>
{
public:
    explicit TLayout(std::shared_ptr<TLayoutNode> Node);

    TLayout &Margins(int Left, int Top, int Right, int Bottom);
    TLayout &Margins(int All);
    TLayout &Spacing(int Pixels);
    // A grid's or form's spacing between columns and between rows.
    TLayout &Spacing(int Horizontal, int Vertical);
    TLayout &ColumnStretch(int Column, int Factor);
    TLayout &RowStretch(int Row, int Factor);
    // The widget is kept at least as large as its contents (QLayout::SetMinimumSize), or exactly as large.
    TLayout &KeepMinimumSize();
    TLayout &KeepFixedSize();
    // A menu bar above the contents; only where the layout is a widget's own.
    TLayout &MenuBar(QWidget *Bar);
};

// A control: one made by the description, or one made before and handed to it.
template<class W>
class TControl : public TPlaced<TControl<W>>
{
public:
    explicit TControl(std::shared_ptr<TLayoutNode> Node)
        : TPlaced<TControl<W>>(std::move(Node))
    { }

    W *Widget() const { return static_cast<W *>(TItem::WidgetOf(*this->FNode)); }

    // The text of a button, check box, radio button or label, the title of a group box.
    TControl &Caption(const QString &Text)
    {
        TItem::SetCaption(*this->FNode, Text);
        return *this;
    }
    TControl &Help(int HelpContext)
    {
        TItem::SetHelp(*this->FNode, HelpContext);
        return *this;
    }
    // Binds an object-bound control to Property of the controller that Build is given.
    TControl &Bind(const char *Property)
    {
        TItem::SetBinding(*this->FNode, nullptr, Property);
        return *this;
    }
    // Binds it to Property of another controller.
    TControl &Bind(TKOVRealObjectController *Controller, const char *Property)
    {
        TItem::SetBinding(*this->FNode, Controller, Property);
        return *this;
    }
    // The button that Enter clicks.
    TControl &Default()
    {
        TItem::SetDefault(*this->FNode, true, true);
        return *this;
    }
    // A button that does not become the default button when it has the focus.
    TControl &NoAutoDefault()
    {
        TItem::SetDefault(*this->FNode, false, false);
        return *this;
    }
    TControl &WordWrap()
    {
        TItem::SetWordWrap(*this->FNode);
        return *this;
    }
    // The number of a product panel, by which F6 moves between panels.
    TControl &PanelNumber(int Number)
    {
        TItem::SetPanelNumber(*this->FNode, Number);
        return *this;
    }
    TControl &NoFrame()
    {
        TItem::SetNoFrame(*this->FNode);
        return *this;
    }
    TControl &MinimumWidth(int Width)
    {
        TItem::SetMinimumSize(*this->FNode, Width, -1);
        return *this;
    }
    TControl &MinimumSize(int Width, int Height)
    {
        TItem::SetMinimumSize(*this->FNode, Width, Height);
        return *this;
    }
    // Applied after the binding, so the controller still counts the control among the fields it enables.
    TControl &Enabled(bool Enabled)
    {
        TItem::SetEnabled(*this->FNode, Enabled);
        return *this;
    }
    // Stays hidden when its window is shown.
    TControl &Hidden()
    {
        TItem::SetHidden(*this->FNode);
        return *this;
    }
    // The contents of a group box, panel or any other container.
    TControl &Layout(const TLayout &Inner)
    {
        TItem::SetInner(*this->FNode, Inner);
        return *this;
    }
    // Anything else the control needs, done at once.
    template<class TFn>
    TControl &With(TFn &&Fn)
    {
        Fn(Widget());
        return *this;
    }
};

// Row, Column: a QHBoxLayout, a QVBoxLayout.
TLayout Row(std::initializer_list<TItem> Items);
TLayout Row(const std::vector<TItem> &Items);
TLayout Column(std::initializer_list<TItem> Items);
// A QGridLayout filled row by row; each item takes the next free cell (a field two, label and control side by
// side), unless placed with At (a field's label and control each with their own).
TLayout Grid(std::initializer_list<std::initializer_list<TItem>> Rows);
// A QFormLayout: a field per row; any other item spans the row.
TLayout Form(std::initializer_list<TItem> Rows);

// Stretch, Spacing: room in a row or column; in a grid or form a spacer item.
TPart Stretch(int Factor = 1);
TPart Spacing(int Pixels);
// A grid cell left empty.
TPart Empty();

// A label without a name of its own.
TControl<QLabel> Label(const QString &Text);
// A caption with its control: the label's buddy is the control (its first control for a layout), so the
// caption's & accelerator focuses it. Side by side in a row, grid or form, one above the other in a column.
TPart Field(const QString &Caption, const TItem &Control);
TPart Field(const TItem &Label, const TItem &Control);
// A group box with a caption, named or not.
TControl<QWidget> Group(const QString &Caption, const TLayout &Inner);
template<class W>
TControl<W> Group(TControl<W> Box, const QString &Caption, const TLayout &Inner)
{
    Box.Caption(Caption).Layout(Inner);
    return Box;
}

template<class W>
TControl<W> Control(W *&Member, const char *Name)
{
    TControl<W> control(TItem::Adopt(new W));
    TItem::SetName(control.Node(), Name);
    Member = control.Widget();
    return control;
}

// A control made elsewhere; one without a parent belongs to the description from now on.
template<class W>
TControl<W> Widget(W *Existing)
{
    return TControl<W>(TItem::Adopt(Existing));
}

// An object controller or edit session declared for Build.
class TObjectItem
{
public:
    // Names Object, which belongs to the declaration until Build or Owner gives it an owner.
    TObjectItem(QObject *Object, const char *Name);

    TDeclaredNode &Node() const { return *FNode; }

protected:
    static QObject *ObjectOf(const TDeclaredNode &Node);
    static void SetOwner(TDeclaredNode &Node, QObject *Owner);
    static void SetSession(TDeclaredNode &Node, const TObjectItem &Declared);
    static void SetSession(TDeclaredNode &Node, TKOVRealEditSession *Session);

    std::shared_ptr<TDeclaredNode> FNode;
};

template<class TSelf, class O>
class TDeclaredItem : public TObjectItem
{
public:
    using TObjectItem::TObjectItem;

    O *Object() const { return static_cast<O *>(ObjectOf(*FNode)); }

    // Its owner from now on, when that is not the widget Build lays out.
    TSelf &Owner(QObject *Owner)
    {
        SetOwner(*FNode, Owner);
        return Self();
    }

private:
    TSelf &Self() { return static_cast<TSelf &>(*this); }
};

template<class S>
class TSessionItem : public TDeclaredItem<TSessionItem<S>, S>
{
public:
    using TDeclaredItem<TSessionItem<S>, S>::TDeclaredItem;

    // Commits the objects it edits without validating them first.
    TSessionItem &NoValidation()
    {
        this->Object()->SetKOVPerformValidate(false);
        return *this;
    }
};

template<class C>
class TControllerItem : public TDeclaredItem<TControllerItem<C>, C>
{
public:
    using TDeclaredItem<TControllerItem<C>, C>::TDeclaredItem;

    template<class TKlasse>
    TControllerItem &Class()
    {
        this->Object()->template SetKOVClassType<TKlasse>();
        return *this;
    }
    // A class known by its name only where the screen is made.
    TControllerItem &Class(const QString &Name)
    {
        this->Object()->SetKOVClassType(Name);
        return *this;
    }
    // A session declared with the controller, owned with it.
    template<class S>
    TControllerItem &Session(const TSessionItem<S> &Declared)
    {
        TObjectItem::SetSession(*this->FNode, Declared);
        return *this;
    }
    // A session made before.
    TControllerItem &Session(TKOVRealEditSession *Existing)
    {
        TObjectItem::SetSession(*this->FNode, Existing);
        return *this;
    }
};

template<class C>
TControllerItem<C> ObjectController(C *&Member, const char *Name)
{
    Member = new C;
    return TControllerItem<C>(Member, Name);
}

template<class S>
TSessionItem<S> EditSession(S *&Member, const char *Name)
{
    Member = new S;
    return TSessionItem<S>(Member, Name);
}

// Gives Target the layout of Root: places every control, sets the buddies, binds the controls to Controller
// (or their own) and sets the tab order of the controls to the order of the description. Then Target owns the
// declared Objects that have no owner yet. Answers the layout.
QLayout *Build(QWidget *Target, const TLayout &Root, TKOVRealObjectController *Controller = nullptr,
    std::initializer_list<TObjectItem> Objects = {});
// The controls are bound to the first controller among Objects.
QLayout *Build(QWidget *Target, const TLayout &Root, std::initializer_list<TObjectItem> Objects);

} // namespace Q27Layout
