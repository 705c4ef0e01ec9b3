#pragma once

// Declares TNode, TNodeContainer and TQ27TreeGrid.
//
// The tree grid shows a flat list of business objects as a tree. Every object has a level (its
// "niveau"); a row followed by deeper rows can be folded and unfolded, and the tree column shows the
// fold mark. The screens declare their own node and container classes, which make the node of an
// object (its level and the colour of its mark) and tell when a node stands for an object of a list
// read again.

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QString>

#include "controls/Q27BudgetGrid.h"
#include "platform/TObject.h"

class TKOVForretningsKlasse;
class TKOVObjectList;

// One row of the tree.
class TNode : public TObject
{
public:
    TNode(bool Udfoldet, int Niveau, const QColor &Farve, TKOVForretningsKlasse *Objekt);

    // Virtual operations, in slot order. A screen's node answers False for an object that may not be
    // unfolded, and may refuse to be marked.
    virtual bool HarBoern() const;
    virtual void SaetHarBoern();
    // Whether Obj is the object of this row in a list read again; the screens' nodes compare keys
    // such as the object id. The base compares the objects themselves.
    virtual bool Equals(const TKOVForretningsKlasse *Obj) const;
    // The key under which a list read again finds this node's object: nodes that Equals takes for the
    // same give the same key. Empty (the base) for a node without one, which Equals alone matches.
    virtual QString Noegle() const;

    TKOVForretningsKlasse *GetObjekt() const { return objekt; }
    void SetObjekt(TKOVForretningsKlasse *Value) { objekt = Value; }

    // The row's state as the grid and the screens' nodes read and write it.
    bool udfoldet;
    // Not owned: the grid's lists hold the references.
    TKOVForretningsKlasse *objekt;
    bool harBoern = false;
    QColor farve;
    // 1 is the top level.
    int niveau;
};

// The nodes of a tree grid, in the order of its objects; it owns them.
class TNodeContainer : public TObject
{
public:
    TNodeContainer() = default;

    int Count() const { return int(FNodes.size()); }
    TNode *Items(int Index) const { return FNodes.at(Index).get(); }
    void Add(std::unique_ptr<TNode> Node) { FNodes.push_back(std::move(Node)); }

    // Virtual operations, in slot order: a new node for the object (its level and colour taken from
    // the object) and a new empty container of the same class.
    virtual std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) = 0;
    virtual std::unique_ptr<TNodeContainer> NyContainer() const = 0;

private:
    std::vector<std::unique_ptr<TNode>> FNodes;
};

class TQ27TreeGrid : public TQ27BudgetGrid
{
    Q_OBJECT
    Q_PROPERTY(bool allExpanded READ allExpanded WRITE SetallExpanded)

public:
    using TOnKOVBuildSearchList = std::function<void(TNodeContainer *NodeListe, TKOVObjectList *SearchList)>;
    // Reads the list again into listeAlle and builds its nodes (the screen's own reading).
    using TOpfrisk = std::function<void()>;

    explicit TQ27TreeGrid(QWidget *Parent = nullptr);
    ~TQ27TreeGrid() override;

    // Published properties. The lists hold one reference to each object.
    TKOVObjectList *listeAlle() const { return FListeAlle.get(); }
    // The grid takes the list with its references; the former list's objects are released.
    void SetlisteAlle(std::unique_ptr<TKOVObjectList> Value);
    TKOVObjectList *listeViste() const { return FListeViste.get(); }
    TKOVObjectList *listeSoeg() const { return FListeSoeg.get(); }
    TNodeContainer *nodeListe() const { return FNodeListe.get(); }
    // The grid takes the container and frees the former one; the search list is built again.
    void SetnodeListe(std::unique_ptr<TNodeContainer> Value);
    bool allExpanded() const { return FAllExpanded; }
    void SetallExpanded(bool Value) { FAllExpanded = Value; }
    int traeKolonne() const { return FTraeKolonne; }
    const TOnKOVBuildSearchList &OnKOVBuildSearchList() const { return FOnKOVBuildSearchList; }
    void SetOnKOVBuildSearchList(TOnKOVBuildSearchList H) { FOnKOVBuildSearchList = std::move(H); }

    // Builds listeViste from listeAlle and the fold state, shows it and keeps the position.
    void OpdaterVisning();
    void ExpandAll();
    void CollapseAll();
    void Expand(TObj *Objekt);
    void Collapse(TObj *Objekt);
    // Folds the object's node when it is unfolded, else unfolds it; nothing for an object without a node.
    void SkiftUdfoldning(TObj *Objekt);
    // Folds every node when all that have children are unfolded, else unfolds those.
    void SkiftUdfoldningAlle();
    // The index of the object's node; -1 when none.
    int NodeIndex(const TObj *Objekt) const;
    // The index in listeViste of the object's last descendant shown; -1 when the object is not shown.
    int LastChildRow(TObj *Objekt) const;
    // For a generated total line ("genereretIalt"), the line one level up; else the object itself.
    TObj *FindParentLine(TObj *Objekt) const;
    // Makes the nodes of listeAlle in Container; Kolonne is the grid column of the tree.
    void BuildNodes(std::unique_ptr<TNodeContainer> Container, int Kolonne);
    // Shows NyListe (or, without one, what Opfrisk reads) keeping the fold state and the current object.
    void ReloadList(std::unique_ptr<TKOVObjectList> NyListe, const TOpfrisk &Opfrisk = {});

    // Guarded setters of the current cell and the top row.
    void SetCurrentRow(int R);
    void SetCurrentCol(int C);
    void SetTopRowChecked(int R);

    // Overrides of the grid
    void CellColors(
        int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font) override;
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    void KeyDown(int &Key, TShiftState Shift) override;
    void MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override;

protected:
    // The grid's value hook: the tree column's text is indented by the object's level.
    void IndrykTekst(QObject *Sender, TObj *Obj, int Col, QVariant &Value);

private:
    TNode *NodeOf(const TObj *Objekt) const;
    void ByggSoegeliste();
    // The node of the current row when it can be folded; null otherwise.
    TNode *AktuelForaelder() const;
    void SaetUdfoldet(TNode *Node, bool Udfoldet);
    // Unfolds every node with children (Udfold) or folds every node, keeping the position; folded, the current
    // object's top-level ancestor becomes current.
    void FoldAlle(bool Udfold);

    int FTraeKolonne = 0;
    std::unique_ptr<TKOVObjectList> FListeAlle;
    std::unique_ptr<TKOVObjectList> FListeViste;
    std::unique_ptr<TKOVObjectList> FListeSoeg;
    std::unique_ptr<TNodeContainer> FNodeListe;
    bool FAllExpanded = false;
    TOnKOVBuildSearchList FOnKOVBuildSearchList;
};
