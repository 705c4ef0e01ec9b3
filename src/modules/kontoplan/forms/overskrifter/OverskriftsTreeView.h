#pragma once

// Declares TAbstraktOverskrift, TOverskriftsDialogGrundlag, TKontoOverskriftPositionsController,
// tOverskriftsTreeViewController, TOverskriftsFarver and TOverskriftsRetter: the heading tree that the
// chart of accounts and the production branches share, its colours, the in-place rename of its headings
// and its pop-up menu.
//
// Headings come in the server's tree order, each with its depth (0 for the first); an adapter reads and
// writes whatever heading class a tree shows, so the tree and its dialog know no heading class of their
// own.

#include <functional>
#include <memory>

#include <QColor>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include "platform/TObject.h"

class QMenu;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVTreeView;

// Reads and writes one heading object, the one set with Med.
class TAbstraktOverskrift : public TObject
{
public:
    // The start number given for no heading: beyond every account and branch.
    static constexpr int IngenOverskrift = 1000000;

    TAbstraktOverskrift() = default;
    ~TAbstraktOverskrift() override;

    // Makes Overskrift (not counted; null for none) the heading worked on.
    TAbstraktOverskrift &Med(TKOVForretningsKlasse *Overskrift)
    {
        FOverskrift = Overskrift;
        return *this;
    }
    TKOVForretningsKlasse *Overskrift() const { return FOverskrift; }

    // The operations, in slot order.
    virtual int FraNummer() const = 0;
    virtual int GrenNiveau() const = 0;
    virtual QString Tekst() const = 0;
    // The start number in decimal, a blank and the text.
    virtual QString VisningsTekst() const;
    virtual int Niveau() const = 0;
    virtual void SetNiveau(int Niveau) = 0;
    virtual void SetGrenNiveau(int GrenNiveau) = 0;

private:
    TKOVForretningsKlasse *FOverskrift = nullptr;
};

// What the heading-line dialog edits: the lines between the from-heading and the to-heading, which are
// the children of the from-heading. None is counted: the tree holds them.
struct TOverskriftsDialogGrundlag
{
    // Null when nothing is selected, or the selected heading is too deep for lines of its own.
    TKOVForretningsKlasse *Fra = nullptr;
    // Null at the end of the chart.
    TKOVForretningsKlasse *Til = nullptr;
    QList<TKOVForretningsKlasse *> Linier;
};

// Keeps the selected heading over a rebuild of the tree: its start number and depth.
class TKontoOverskriftPositionsController : public TObject
{
public:
    TKontoOverskriftPositionsController(QTreeWidget *Tree, TAbstraktOverskrift *Adapter);

    // The selected node's start number and depth; 0 and 0 when nothing is selected.
    void GemPosition();
    // Selects the saved heading, or the nearest one before it: along the siblings from the first root
    // while the next one does not start after the saved number, then into the children while the
    // node is shallower than the saved depth.
    void GenskabPosition();

    int FraNummer() const { return FFraNummer; }
    int GrenNiveau() const { return FGrenNiveau; }

private:
    QTreeWidget *FTree;
    TAbstraktOverskrift *FAdapter;
    int FFraNummer = 0;
    int FGrenNiveau = 0;
};

// Fills and clears a tree of headings. Each node holds one reference to its heading, given back when
// the node goes.
class tOverskriftsTreeViewController : public TObject
{
public:
    // The deepest heading the tree remembers a last node for; deeper ones hang below the node of the
    // heading before them.
    static constexpr int MaksGrenNiveau = 9;

    tOverskriftsTreeViewController(QTreeWidget *Tree, TAbstraktOverskrift *Adapter);
    ~tOverskriftsTreeViewController() override;

    // Rebuilds the tree from Liste (server order), keeping the selection; the nodes take references of
    // their own, the list keeps its. Raises ERangeError when the first heading's depth is not 0.
    void Byg(TKOVObjectList *Liste);
    void Ryd();
    void Sammenfold();
    void Udfold();
    // Collapses the whole tree and expands its first node.
    void SammenfoldAlle();
    void UdfoldAlle();
    TOverskriftsDialogGrundlag DialogGrundlag() const;
    // Selects the first node whose heading starts at Nummer.
    void VaelgProduktionsgrenNode(int Nummer);

    // The heading of a node (not counted); null for none.
    static TKOVForretningsKlasse *Overskrift(const QTreeWidgetItem *Node);
    // The next sibling of a node, top-level nodes included; null for the last.
    static QTreeWidgetItem *NaesteSoeskende(const QTreeWidgetItem *Node);

    QTreeWidget *Tree() const { return FTree; }
    TKontoOverskriftPositionsController *Position() const { return FPosition.get(); }

private:
    QTreeWidgetItem *NyNode(TKOVForretningsKlasse *Overskrift, QTreeWidgetItem *Foraelder);

    QTreeWidget *FTree;
    TAbstraktOverskrift *FAdapter;
    std::unique_ptr<TKontoOverskriftPositionsController> FPosition;
};

// Draws the headings the shown level owns in green (0x008000) in a heading tree, whose delegate it
// becomes.
class TOverskriftsFarver : public QStyledItemDelegate
{
public:
    // Whether the shown level owns the heading (null for a node without one).
    using TEgen = std::function<bool(const TKOVForretningsKlasse *Overskrift)>;

    // KunMedFokus: green only while the tree has the focus, when a selected one takes the tree's
    // background colour; otherwise a selected one is drawn as the tree draws selected nodes.
    TOverskriftsFarver(QTreeWidget *Tree, TEgen Egen, bool KunMedFokus);

    // The colour Node's text is drawn in now; invalid where the tree's own colours apply.
    QColor TekstFarve(const QTreeWidgetItem *Node) const;

protected:
    void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override;
    // The colours follow the tree's focus.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QTreeWidget *FTree;
    TEgen FEgen;
    bool FKunMedFokus;
};

// The in-place rename of a heading in a tree: while it is edited the node shows the heading's text, and
// its display text again afterwards. Gem saves a text the user typed; the adapter is asked for when
// needed, as the tree's controller comes later than the tree.
class TOverskriftsRetter : public QObject
{
public:
    using TAdapter = std::function<TAbstraktOverskrift *()>;
    using TGem = std::function<void(QTreeWidgetItem *Node, const QString &Tekst)>;

    TOverskriftsRetter(QTreeWidget *Tree, TAdapter Adapter, int MaksLaengde, TGem Gem);

    // Opens the editor of Node on its heading's text; nothing for a node without a heading.
    void Ret(QTreeWidgetItem *Node);
    // Forgets the node being edited (the tree is about to be cleared).
    void Glem() { FNode = nullptr; }

private:
    void VisTekst(QTreeWidgetItem *Node);

    QTreeWidget *FTree;
    TAdapter FAdapter;
    int FMaksLaengde;
    TGem FGem;
    QTreeWidgetItem *FNode = nullptr;
    bool FSaetterTekst = false;
};

// A heading's save answers nothing, so a heading saved as new, or as the own one of a level below its
// owner, still has the id it was sent with, under which a further save would make it again. It takes the
// id of the heading that the level's list, read after the save, holds at its place (start number and
// depth), with MedTekst only one that holds its text too and that the program did not hold as the save began, but
// the heading's own (a save whose answer was lost: EFlereGemte where two such stand). Frees Liste; whether there
// was one.
bool TagGemtOverskrift(
    TAbstraktOverskrift &Adapter, TKOVForretningsKlasse *Overskrift, TKOVObjectList *&Liste, bool MedTekst = false);

// Shows the tree's pop-up menu at Punkt (on its viewport) once a change of its selection has run to the
// end.
void VisTraeMenu(TKOVTreeView *Tree, QMenu *Menu, const QPoint &Punkt);
