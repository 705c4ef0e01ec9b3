/*
 * Shows a flat list of objects with levels as a foldable tree. FListeAlle holds every object in
 * tree order and the node container one node for each at the same index, while FListeViste holds
 * the rows now visible and FListeSoeg those that can be searched. A new list therefore needs
 * BuildNodes after SetlisteAlle, and a changed fold flag shows only after OpdaterVisning. The
 * lists count a reference for each object they hold. ReloadList carries fold state and current row
 * over to the objects read again.
 */
#include "controls/Q27TreeGrid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QHash>
#include <QPainter>
#include <QScopeGuard>
#include <QString>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "platform/Exception.h"

namespace {

int Niveau(TKOVForretningsKlasse *Obj)
{
    return Obj->GetPropertyByName(QStringLiteral("niveau")).toInt();
}

void TilfoejMedReference(TKOVObjectList *Liste, TKOVForretningsKlasse *Obj)
{
    // Each entry owns one reference, which ClearItems gives back; adding without it would release
    // an object too often.
    Obj->IncRefCount();
    Liste->Add(Obj);
}

// Keeps objects alive while a reload compares the rows read before with those read again.
class THoldteObjekter
{
public:
    THoldteObjekter() = default;
    // A copy would give back the same references a second time.
    THoldteObjekter(const THoldteObjekter &) = delete;
    THoldteObjekter &operator=(const THoldteObjekter &) = delete;
    ~THoldteObjekter() { FListe.ClearItems(); }

    void Hold(TKOVForretningsKlasse *Obj)
    {
        // Null is ignored, so callers can pass the current object unchecked.
        if (Obj)
            TilfoejMedReference(&FListe, Obj);
    }

private:
    TKOVObjectList FListe;
};

} // namespace

// TNode ---------------------------------------------------------------------------------------------

TNode::TNode(bool Udfoldet, int Niveau, const QColor &Farve, TKOVForretningsKlasse *Objekt)
    : udfoldet(Udfoldet)
    , objekt(Objekt)
    , farve(Farve)
    , niveau(Niveau)
{ }

bool TNode::HarBoern() const
{
    return harBoern;
}

void TNode::SaetHarBoern()
{
    harBoern = true;
}

bool TNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Compares addresses, so an object read again as a new instance does not match its predecessor
    // here.
    return Obj == objekt;
}

QString TNode::Noegle() const
{
    // An empty key makes ReloadList search all earlier nodes with Equals.
    return {};
}

// TQ27TreeGrid --------------------------------------------------------------------------------------

TQ27TreeGrid::TQ27TreeGrid(QWidget *Parent)
    : TQ27BudgetGrid(Parent)
    , FListeAlle(std::make_unique<TKOVObjectList>())
    , FListeViste(std::make_unique<TKOVObjectList>())
    , FListeSoeg(std::make_unique<TKOVObjectList>())
{
    // The indentation of the tree column hangs on this handler; setting another one removes it.
    SetOnKOVGetValue(
        [this](QObject *Sender, TObj *Obj, int Col, QVariant &Value) { IndrykTekst(Sender, Obj, Col, Value); });
}

TQ27TreeGrid::~TQ27TreeGrid()
{
    // The references must be given back before the lists themselves are destroyed.
    FListeSoeg->ClearItems();
    FListeViste->ClearItems();
    FListeAlle->ClearItems();
}

// Takes over the list together with the references its entries hold. Null becomes an empty list,
// so FListeAlle is never null. The nodes still describe the old list until BuildNodes has run.
void TQ27TreeGrid::SetlisteAlle(std::unique_ptr<TKOVObjectList> Value)
{
    std::unique_ptr<TKOVObjectList> tidligere = std::exchange(FListeAlle, std::move(Value));
    if (!FListeAlle)
        FListeAlle = std::make_unique<TKOVObjectList>();
    // Released only now, as the new list may hold the same objects.
    tidligere->ClearItems();
}

void TQ27TreeGrid::SetnodeListe(std::unique_ptr<TNodeContainer> Value)
{
    FNodeListe = std::move(Value);
    ByggSoegeliste();
}

void TQ27TreeGrid::ByggSoegeliste()
{
    FListeSoeg->ClearItems();
    const int antal = FNodeListe ? FNodeListe->Count() : 0;
    for (int i = 0; i < antal; ++i) {
        TNode *node = FNodeListe->Items(i);
        TilfoejMedReference(FListeSoeg.get(), node->objekt);
        // The descendants of a node that cannot be unfolded are not searched.
        if (!node->HarBoern()) {
            while (i + 1 < antal && FNodeListe->Items(i + 1)->niveau > node->niveau)
                ++i;
        }
    }
    // The handler gets the finished list and can still change it. Its container is null after
    // SetnodeListe with null, and BuildNodes calls it twice, the first time before the nodes are
    // added.
    if (FOnKOVBuildSearchList)
        FOnKOVBuildSearchList(FNodeListe.get(), FListeSoeg.get());
}

// Makes one node per object of FListeAlle, in the same order. The container should arrive empty,
// as the other methods match nodes and objects by index.
void TQ27TreeGrid::BuildNodes(std::unique_ptr<TNodeContainer> Container, int Kolonne)
{
    if (!Container)
        throw EKOVFrameworkError(QStringLiteral("TQ27TreeGrid.BuildNodes: no node container"));
    FTraeKolonne = Kolonne;
    SetnodeListe(std::move(Container));
    TNode *forrige = nullptr;
    for (int i = 0; i < FListeAlle->Count(); ++i) {
        std::unique_ptr<TNode> node = FNodeListe->NyNode(FListeAlle->Objects(i));
        if (!node)
            throw EKOVFrameworkError(QStringLiteral("TQ27TreeGrid.BuildNodes: the container made no node"));
        node->harBoern = false;
        // A node has children when the next one lies deeper: levels 1, 2, 2, 1 mark only the first
        // node.
        if (forrige && forrige->niveau < node->niveau)
            forrige->SaetHarBoern();
        forrige = node.get();
        FNodeListe->Add(std::move(node));
    }
    // The list built by SetnodeListe is out of date, as the nodes and their child flags exist only
    // now.
    ByggSoegeliste();
}

int TQ27TreeGrid::NodeIndex(const TObj *Objekt) const
{
    // A linear search that stops at the first match; it runs for each tree cell drawn, so its cost
    // grows with the list.
    const int antal = FNodeListe ? FNodeListe->Count() : 0;
    for (int i = 0; i < antal; ++i) {
        if (FNodeListe->Items(i)->objekt == Objekt)
            return i;
    }
    return -1;
}

TNode *TQ27TreeGrid::NodeOf(const TObj *Objekt) const
{
    const int index = NodeIndex(Objekt);
    return index >= 0 ? FNodeListe->Items(index) : nullptr;
}

void TQ27TreeGrid::OpdaterVisning()
{
    // The controller hears of the rows shown again only once they are in place.
    BeginPaging(true);
    // The guard ends the paging state also when an exception leaves the method.
    const auto senk = qScopeGuard([this] { BeginPaging(false); });
    const int top = TopRow();
    const int raekke = Row();
    const int kolonne = Col();
    FListeViste->ClearItems();
    const int antal = FListeAlle->Count();
    const int noder = FNodeListe ? FNodeListe->Count() : 0;
    for (int i = 0; i < antal; ++i) {
        TilfoejMedReference(FListeViste.get(), FListeAlle->Objects(i));
        TNode *node = i < noder ? FNodeListe->Items(i) : nullptr;
        // An object without a node is shown as a plain row.
        if (!node || (node->udfoldet && node->HarBoern()))
            continue;
        // Passes over everything below a folded node. With levels 1, 2, 3, 1 and the first node
        // folded, i moves from 0 to 2 and only objects 0 and 3 are shown. The hidden nodes keep
        // their own fold flags for the next unfolding.
        while (i + 1 < antal && i + 1 < noder && FNodeListe->Items(i + 1)->niveau > node->niveau)
            ++i;
    }
    ShowList(FListeViste.get());
    InvalidateGrid();
    // The old position returns only if both rows still exist; otherwise the callers place the
    // cursor.
    if (raekke < RowCount() && top < RowCount()) {
        SetRow(raekke);
        SetCol(kolonne);
        SetTopRow(top);
    }
}

void TQ27TreeGrid::ExpandAll()
{
    FoldAlle(true);
}

void TQ27TreeGrid::CollapseAll()
{
    FoldAlle(false);
}

void TQ27TreeGrid::FoldAlle(bool Udfold)
{
    const int top = TopRow();
    const int raekke = Row();
    const int kolonne = Col();
    THoldteObjekter holdt;
    TObj *aktuel = GetCurrentObject();
    holdt.Hold(aktuel);
    for (int i = 0; FNodeListe && i < FNodeListe->Count(); ++i) {
        TNode *node = FNodeListe->Items(i);
        // Folding clears the flag everywhere, but unfolding skips nodes without children.
        if (!Udfold || node->HarBoern())
            node->udfoldet = Udfold;
    }
    FAllExpanded = Udfold;
    OpdaterVisning();
    if (aktuel && !Udfold) {
        // The top-level ancestor of the current object becomes current.
        int i = NodeIndex(aktuel);
        // Parents stand before their children, so walking back meets the right ancestor first:
        // from the last of levels 1, 2, 3 it stops at index 0.
        while (i >= 0 && FNodeListe->Items(i)->niveau != 1)
            --i;
        aktuel = i >= 0 ? FNodeListe->Items(i)->objekt : nullptr;
    }
    if (aktuel)
        SetCurrentRow(RowOfObject(aktuel));
    // Keeps the current row at its old distance from the top. With top 5, row 8 and new row 4 the
    // sum is 1; anything smaller than the first data row is raised to it.
    SetTopRowChecked(std::max(FixedRows(), Row() + top - raekke));
    SetCurrentCol(kolonne);
}

// A null node only refreshes the view. The position is restored by row number, which suits folding
// at the current row, since the rows above it do not move.
void TQ27TreeGrid::SaetUdfoldet(TNode *Node, bool Udfoldet)
{
    const int top = TopRow();
    const int raekke = Row();
    if (Node)
        Node->udfoldet = Udfoldet;
    OpdaterVisning();
    SetCurrentRow(raekke);
    SetTopRowChecked(top);
}

void TQ27TreeGrid::Expand(TObj *Objekt)
{
    TNode *node = NodeOf(Objekt);
    // A node without children is passed as null, so its flag stays as it is.
    SaetUdfoldet(node && node->HarBoern() ? node : nullptr, true);
}

void TQ27TreeGrid::Collapse(TObj *Objekt)
{
    SaetUdfoldet(NodeOf(Objekt), false);
}

void TQ27TreeGrid::SkiftUdfoldning(TObj *Objekt)
{
    const int i = Objekt ? NodeIndex(Objekt) : -1;
    if (i < 0)
        return;
    if (FNodeListe->Items(i)->udfoldet)
        Collapse(Objekt);
    else
        Expand(Objekt);
}

void TQ27TreeGrid::SkiftUdfoldningAlle()
{
    // With an empty container no node contradicts "all unfolded", and CollapseAll runs.
    if (!FNodeListe)
        return;
    // A node without children never unfolds, so only the others count.
    bool alle = true;
    for (int i = 0; i < FNodeListe->Count(); ++i)
        alle = alle && (!FNodeListe->Items(i)->HarBoern() || FNodeListe->Items(i)->udfoldet);
    if (alle)
        CollapseAll();
    else
        ExpandAll();
}

// Gives an index into FListeViste, or -1 when the object is not shown. Only visible descendants
// count: from index 0 of levels 1, 2, 2, 1 the answer is 2, and a row without any gives its own
// index.
int TQ27TreeGrid::LastChildRow(TObj *Objekt) const
{
    int i = FListeViste->IndexOf(Objekt);
    if (i < 0)
        return -1;
    const int niveau = Niveau(Objekt);
    while (i + 1 < FListeViste->Count() && Niveau(FListeViste->Objects(i + 1)) > niveau)
        ++i;
    return i;
}

// For a line marked genereretIalt, finds the nearest earlier line one level up; with levels 1, 2,
// 3, 2 the last line leads to the first. Other lines, and those with no such predecessor, return
// themselves.
TKOVForretningsKlasse *TQ27TreeGrid::FindParentLine(TObj *Objekt) const
{
    if (!Objekt->GetPropertyByName(QStringLiteral("genereretIalt")).toBool())
        return Objekt;
    const int niveau = Niveau(Objekt);
    for (int i = FListeAlle->IndexOf(Objekt); i >= 0; --i) {
        TObj *linie = FListeAlle->Objects(i);
        if (Niveau(linie) == niveau - 1)
            return linie;
    }
    return Objekt;
}

// Reads the tree again and restores fold state and position. A given NyListe replaces all objects
// and nodes; otherwise Opfrisk, if set, updates them in place; with neither, the grid is only
// shown afresh. The old objects must be held throughout, since Equals still compares against them
// after the lists have let go.
void TQ27TreeGrid::ReloadList(std::unique_ptr<TKOVObjectList> NyListe, const TOpfrisk &Opfrisk)
{
    const int kolonne = Col();
    const int top = TopRow();
    THoldteObjekter holdt;
    TObj *aktuel = GetCurrentObject();
    holdt.Hold(aktuel);
    const int raekke = aktuel ? RowOfObject(aktuel) : Row();
    // The fold state read before, by object; the objects stay alive until it has been handed on. Nodes with
    // a key are found again through it, the others by Equals over the whole list.
    std::vector<std::pair<TObj *, bool>> tidligere;
    QHash<QString, std::vector<std::size_t>> medNoegle;
    for (int i = 0; FNodeListe && i < FNodeListe->Count(); ++i) {
        TNode *node = FNodeListe->Items(i);
        holdt.Hold(node->objekt);
        // The size before the entry is added is that entry's index. Indexes are stored because
        // growing the vector can move its elements.
        if (const QString noegle = node->Noegle(); !noegle.isEmpty())
            medNoegle[noegle].push_back(tidligere.size());
        tidligere.emplace_back(node->objekt, node->udfoldet);
    }
    const auto fundet = [&](const TNode *Node) -> const std::pair<TObj *, bool> * {
        const auto ligner = [Node](const std::pair<TObj *, bool> &Tidligere) { return Node->Equals(Tidligere.first); };
        const QString noegle = Node->Noegle();
        if (noegle.isEmpty()) {
            const auto it = std::find_if(tidligere.cbegin(), tidligere.cend(), ligner);
            return it != tidligere.cend() ? &*it : nullptr;
        }
        const auto kandidater = medNoegle.constFind(noegle);
        if (kandidater == medNoegle.cend())
            return nullptr;
        // Several nodes may share a key, so Equals decides among them and the first match wins.
        for (const std::size_t i : *kandidater) {
            if (ligner(tidligere[i]))
                return &tidligere[i];
        }
        return nullptr;
    };

    if (NyListe) {
        // Checked before the lists are touched, so the grid still has its old rows when this
        // raises.
        if (!FNodeListe)
            throw EKOVFrameworkError(QStringLiteral("TQ27TreeGrid.ReloadList: the grid has no node container"));
        SetlisteAlle(std::move(NyListe));
        // The old container makes its successor before BuildNodes replaces it.
        BuildNodes(FNodeListe->NyContainer(), FTraeKolonne);
        // Nodes with no earlier counterpart stay folded; the loop below sets the flag of the
        // others.
        CollapseAll();
    } else if (Opfrisk) {
        Opfrisk();
    }
    TObj *tilbage = nullptr;
    for (int i = 0; FNodeListe && i < FNodeListe->Count(); ++i) {
        TNode *node = FNodeListe->Items(i);
        if (const std::pair<TObj *, bool> *foer = fundet(node))
            node->udfoldet = foer->second;
        if (!tilbage && aktuel && node->Equals(aktuel))
            tilbage = node->objekt;
    }

    OpdaterVisning();
    if (tilbage) {
        SetCurrentRow(RowOfObject(tilbage));
        // The current row keeps its distance from the top row when the rows above it allow.
        const int afstand = top - raekke;
        // With top 3 and row 7 the distance is -4: new row 10 gives top row 6, while new row 4
        // gives 0, which lies before the first data row when there is one fixed row, so the list
        // starts at its top.
        if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || Row() + afstand < FixedRows())
            SetTopRowChecked(FixedRows());
        else
            SetTopRowChecked(Row() + afstand);
    } else {
        // The object is gone, so its old row number is used, limited to the last row.
        SetCurrentRow(raekke);
    }
    SetCurrentCol(kolonne);
}

void TQ27TreeGrid::SetCurrentRow(int R)
{
    // Too large a row becomes the last one; a grid with no data rows keeps its position.
    if (R >= RowCount())
        R = RowCount() - 1;
    if (R < FixedRows())
        return;
    SetRow(R);
}

void TQ27TreeGrid::SetCurrentCol(int C)
{
    if (C >= ColCount())
        C = ColCount() - 1;
    if (C < 0)
        return;
    SetCol(C);
}

void TQ27TreeGrid::SetTopRowChecked(int R)
{
    // An unsuitable row is ignored rather than adjusted. The current row must be set first, as the
    // top row may not lie below it.
    if (R <= Row() && R < RowCount() && R >= FixedRows())
        SetTopRow(R);
}

void TQ27TreeGrid::IndrykTekst(QObject *Sender, TObj *Obj, int Col, QVariant &Value)
{
    Q_UNUSED(Sender);
    if (Col != FTraeKolonne)
        return;
    // Level 1 gets four spaces and level 2 eight; DrawCell puts the fold mark in the last four of
    // them.
    if (TNode *node = NodeOf(Obj))
        Value = QString(4 * std::max(node->niveau, 1), QLatin1Char(' ')) + Value.toString();
}

void TQ27TreeGrid::CellColors(
    int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font)
{
    TQ27BudgetGrid::CellColors(GridCol, ARow, Column, BackColor, FontColor, Font);
    // Comes after the base class, so the marking colour wins over the cell's own.
    if (MarkeringAktiv() && MarkeretOmraade().contains(GridCol, ARow))
        BackColor = MarkeringsFarve();
}

void TQ27TreeGrid::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    TQ27BudgetGrid::DrawCell(ACol, ARow, ARect, AState);
    QPainter *canvas = Canvas();
    if (!canvas || ACol != FTraeKolonne)
        return;
    TObj *obj = ObjectOfRow(ARow);
    TNode *node = obj ? NodeOf(obj) : nullptr;
    if (!node || !node->HarBoern())
        return;
    // One step less than the text's indentation, so a level 2 mark follows four spaces and stands
    // before its text.
    const QString maerke = QString(4 * std::max(node->niveau - 1, 0), QLatin1Char(' '))
        + (node->udfoldet ? QStringLiteral("▼") : QStringLiteral("►"));
    QFont skrift(QStringLiteral("Arial"));
    // Qt reports a pixel size of -1 for a font set in points, so the size is copied in the unit in
    // use.
    if (font().pixelSize() > 0)
        skrift.setPixelSize(font().pixelSize());
    else
        skrift.setPointSizeF(font().pointSizeF());
    canvas->save();
    canvas->setFont(skrift);
    canvas->setPen(node->farve);
    canvas->drawText(ARect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, maerke);
    canvas->restore();
}

TNode *TQ27TreeGrid::AktuelForaelder() const
{
    TObj *obj = ObjectOfRow(Row());
    TNode *node = obj ? NodeOf(obj) : nullptr;
    return node && node->HarBoern() ? node : nullptr;
}

// Left and Right without modifiers work the tree. On a parent in the tree column, Left folds and
// Right unfolds; if that is already done, Right goes one row down, and Left one row up when the
// tree column is the first. Beside the tree column the arrow steps into it. Whatever is not
// handled goes to the base class.
void TQ27TreeGrid::KeyDown(int &Key, TShiftState Shift)
{
    const bool venstre = Key == Qt::Key_Left;
    if ((!venstre && Key != Qt::Key_Right) || (Shift & (ssShift | ssAlt | ssCtrl))) {
        TQ27BudgetGrid::KeyDown(Key, Shift);
        return;
    }
    const int kolonne = Col();
    bool handled = true;
    if (TNode *node = kolonne == FTraeKolonne ? AktuelForaelder() : nullptr) {
        if (venstre && node->udfoldet)
            SaetUdfoldet(node, false);
        else if (venstre && kolonne == 0)
            SetCurrentRow(Row() - 1);
        else if (!venstre && !node->udfoldet)
            SaetUdfoldet(node, true);
        else if (!venstre)
            SetCurrentRow(Row() + 1);
        else
            handled = false;
    } else if (kolonne < ColCount() - 1) {
        // Reached for cells outside the tree column and for rows without children; the last column
        // is left to the base class.
        if (venstre && kolonne == 0)
            SetCurrentRow(Row() - 1);
        else if (venstre && kolonne == FTraeKolonne + 1)
            SetCurrentCol(FTraeKolonne);
        else if (!venstre && kolonne == FTraeKolonne - 1)
            SetCurrentCol(FTraeKolonne);
        else
            handled = false;
    } else {
        handled = false;
    }
    // Setting Key to 0 tells the caller that the key is used up.
    if (handled)
        Key = 0;
    else
        TQ27BudgetGrid::KeyDown(Key, Shift);
}

void TQ27TreeGrid::MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // The base class finishes the click first; the current cell is read afterwards. A click
    // anywhere in a parent's tree cell toggles it, not only on the mark.
    TQ27BudgetGrid::MouseUp(Button, Shift, X, Y);
    TObj *aktuel = GetCurrentObject();
    TNode *node = aktuel ? NodeOf(aktuel) : nullptr;
    if (node && node->HarBoern() && Col() == FTraeKolonne)
        SaetUdfoldet(node, !node->udfoldet);
}
