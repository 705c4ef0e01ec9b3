// The base of the budget screens: the node rules of every budget grid family (children, the marks, INGENUDFOLD,
// identity across a reload), the balance-account kinds and the duplicate-account text, and the grid focus
// controller's account search, unfolding, column groups and change delay.

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/ShellDialogTestFixture.h"
#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/EgenkapitalLinieStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatControlLinieStateCO.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudgetSuper.h"

namespace BudgetBaseTest {

// Filled by position in the tests, so the order of the fields is part of every literal. Data lists
// the lines top down and Niveau alone makes the tree: levels 1, 2, 1, 2 give two parents with one
// child each.
struct TLinieData
{
    // Left empty, the line keeps whatever id CreateNew gave it.
    QString Id;
    // Together with Ref this is the identity of the kinds that are not recognised by id.
    int Linienr = 0;
    int Ref = 0;
    int Niveau = 1;
    bool IngenUdfold = false;
    bool Hoved = false;
    // 0 stands for a line without an account, such as a heading or a total, which the account
    // search leaves out.
    int KontoGrund = 0;
    int KontoSpec = 0;
};

// A new line of class T with those values, as far as the class has them.
template<class T>
TKOVForretningsKlasse *NyLinie(const TLinieData &D)
{
    T *linie = CreateNew<T>();
    if (!D.Id.isEmpty())
        linie->SetObjectID(D.Id);
    // Set without a test for the setter, so a class used here must have a level; the grid columns
    // and the tree depend on it.
    linie->Setniveau(D.Niveau);
    // The requires test is resolved per class: where the setter is missing the branch is discarded
    // at instantiation instead of failing to compile. A setter that changes name or parameter type
    // therefore drops out silently and the line keeps its default.
    if constexpr (requires(T * t) { t->Setlinienr(1); })
        linie->Setlinienr(D.Linienr);
    if constexpr (requires(T * t) { t->SetreferenceNr(1); })
        linie->SetreferenceNr(D.Ref);
    // Both outcomes are written explicitly, so the result does not depend on the default udfold of
    // the class.
    if constexpr (requires(T * t) { t->Setudfold(budget::UdfoldType::INGENUDFOLD); })
        linie->Setudfold(D.IngenUdfold ? budget::UdfoldType::INGENUDFOLD : budget::UdfoldType::UDFOLDMEDSUM);
    if constexpr (requires(T * t) { t->SetisHovedKontokoblingLinie(true); })
        linie->SetisHovedKontokoblingLinie(D.Hoved);
    if constexpr (requires(T * t) { t->SetkontoGrund(1); })
        linie->SetkontoGrund(D.KontoGrund);
    if constexpr (requires(T * t) { t->SetkontoSpec(1); })
        linie->SetkontoSpec(D.KontoSpec);
    return linie;
}

// What makes an old and a reloaded line the same one: the object id, the line number alone, or
// line number and reference together.
enum TNoegle { ById, ByLinienr, ByLinienrOgRef };

// One row describes a kind of budget line and the node behaviour expected of it. The tests run the
// same data through the rows and derive their expectations from these flags, so a new kind needs a
// row and no new test code.
struct TFamilie
{
    const char *Navn;
    std::function<TKOVForretningsKlasse *(const TLinieData &)> Ny;
    // Gives a new container at each call, because BuildNodes is handed one every time the nodes
    // are built.
    std::function<std::unique_ptr<TNodeContainer>()> Container;
    // The kind's rule: a line with udfold INGENUDFOLD never has children.
    bool IngenUdfoldRegel;
    // The kind refuses even to be marked as having children.
    bool NaegterMaerke;
    TNoegle Noegle;
    // A main account-coupling line gets the red mark.
    bool RoedHoved;
};

// Wraps make_unique in a function whose return type is the base pointer, so containers of
// different classes fit the same std::function field.
template<class TC>
std::unique_ptr<TNodeContainer> Ny()
{
    return std::make_unique<TC>();
}

// The tests pick rows by position: 1 is Resultat, 2 Balance, 7 AnlaegsKartotek and 9 Udvkrit. Add
// new kinds at the end, or those tests run against another family. Kontrol, Raabalance and Control
// share one container class and differ in the line class.
const std::vector<TFamilie> &Familier()
{
    // Built at the first call and kept until the program ends, so references to its rows stay
    // valid through a test.
    static const std::vector<TFamilie> familier = {
        {"Produktion", NyLinie<TProduktionsBudgetLinieStateCO>, Ny<TProduktionsBudgetNodeContainer>, true, true, ById,
            false},
        {"Resultat", NyLinie<TResultatBudgetLinieStateCO>, Ny<TResultatBudgetNodeContainer>, true, false, ById, true},
        {"Balance", NyLinie<TBalanceLinieStateCO>, Ny<TBalanceNodeContainer>, true, false, ById, false},
        {"Egenkapital", NyLinie<TEgenkapitalLinieStateCO>, Ny<TEgenkapitalNodeContainer>, true, false, ById, false},
        {"Kontrol", NyLinie<TResultatKontrolLinieStateCO>, Ny<TResultatBudgetKontrolNodeContainer>, true, false, ById,
            false},
        {"Raabalance", NyLinie<TResultatRaabalanceLinieStateCO>, Ny<TResultatBudgetKontrolNodeContainer>, true, false,
            ById, false},
        {"Control", NyLinie<TResultatControlLinieStateCO>, Ny<TResultatBudgetKontrolNodeContainer>, true, false, ById,
            false},
        {"AnlaegsKartotek", NyLinie<TAfskrivningSpecifikationLinieStateCO>, Ny<TAnlaegsKartotekNodeContainer>, false,
            false, ByLinienr, false},
        {"UdskriftsBestilValg", NyLinie<TUdskriftsBestilValgStateCO>, Ny<TUdskriftsBestilValgNodeContainer>, false,
            false, ByLinienr, false},
        {"Udvkrit", NyLinie<TBudget5SupLinierStateCO>, Ny<TUdvkritNodeContainer>, false, false, ByLinienrOgRef, false},
    };
    return familier;
}

// Gives each test a shown window with an empty grid. Vis fills it from plain data, and Node, Alle
// and Viste read the result back by position in that data. A test may delete the grid and put a
// new one in FGrid, but must leave FGrid pointing at a live grid or at null for TearDown.
class BudgetBaseTest : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBudgetModule();
        ShellDialogTest::SetUp();
        FVindue = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FVindue.get());
        FGrid = new TQ27TreeGrid(FVindue.get());
        layout->addWidget(FGrid);
        FVindue->resize(700, 400);
        FVindue->show();
    }

    void TearDown() override
    {
        // The grid goes first, while its window and the controller it was given still exist.
        // Deleting a child widget removes it from its parent, so the window does not delete it a
        // second time.
        delete FGrid;
        FGrid = nullptr;
        FVindue.reset();
        delete FController;
        ShellDialogTest::TearDown();
    }

    // Grid columns with these sub-captions (and watermarks), bound to niveau; column 0 is the tree.
    void Kolonner(const QStringList &Under, const QStringList &Vandmaerker = {})
    {
        for (int i = 0; i < Under.size(); ++i) {
            TObjectColumn *k = FGrid->KOVColumns()->Add();
            k->ColName = i == 0 ? QStringLiteral("Tekst") : QStringLiteral("-");
            k->SubCaption = Under.at(i);
            // Every line class has a level, so the same columns work for all families; the cell
            // values themselves are not tested.
            k->PropertyName = QStringLiteral("niveau");
            k->ColType = tyInteger;
            k->ColWidth = 60;
            // The watermark list may be shorter than the column list; the remaining columns keep
            // their default.
            if (i < Vandmaerker.size())
                k->ColWatermarkText = Vandmaerker.at(i);
        }
        FGrid->Loaded();
    }

    // Shows the lines through the family's container with everything folded.
    void Vis(const TFamilie &F, const std::vector<TLinieData> &Data)
    {
        // Columns the test has made itself are kept, and a second call on the same grid does not
        // add another one.
        if (FGrid->KOVColumns()->Count() == 0)
            Kolonner({QString()});
        std::unique_ptr<TKOVObjectList> liste = Liste(F, Data);
        // Reused by later calls, also when the test has put in a new grid; only its class type
        // changes.
        if (!FController)
            FController = new TKOVObjectController();
        // Takes the class from the first line, so Data must not be empty. It has to come before
        // the move below, which leaves liste null.
        FController->SetKOVClassType(ClassNameOf(liste->Objects(0)));
        FGrid->SetKOVLookupObjectController(FController);
        FGrid->SetlisteAlle(std::move(liste));
        FGrid->BuildNodes(F.Container(), 0);
        // Gives every call the same starting point: only the top-level lines are shown, whatever
        // the previous data had unfolded.
        FGrid->CollapseAll();
    }

    static std::unique_ptr<TKOVObjectList> Liste(const TFamilie &F, const std::vector<TLinieData> &Data)
    {
        auto liste = std::make_unique<TKOVObjectList>();
        for (const TLinieData &d : Data)
            liste->Add(F.Ny(d));
        return liste;
    }

    // Nodes and lines share their positions, so Node(2) is the node of Alle(2) and both mean the
    // third entry of the data, folded or not.
    TNode *Node(int I) const { return FGrid->nodeListe()->Items(I); }
    TKOVForretningsKlasse *Alle(int I) const { return FGrid->listeAlle()->Objects(I); }
    std::vector<int> Viste() const
    {
        // Shown lines are translated to positions in the full list. With levels 1, 2, 1 and
        // everything folded the result is 0, 2, which lets a test state visibility as plain
        // numbers.
        std::vector<int> viste;
        for (int i = 0; i < FGrid->listeViste()->Count(); ++i)
            viste.push_back(FGrid->listeAlle()->IndexOf(FGrid->listeViste()->Objects(i)));
        return viste;
    }

    std::unique_ptr<QWidget> FVindue;
    // A raw pointer to a child of FVindue.
    TQ27TreeGrid *FGrid = nullptr;
    TKOVObjectController *FController = nullptr;
};

TEST_F(BudgetBaseTest, EachFamilyMarksChildrenColoursAndRecognisesItsLinesByItsOwnKey)
{
    for (const TFamilie &f : Familier()) {
        SCOPED_TRACE(f.Navn);
        // 0 (INGENUDFOLD) > 1; 2 (a main coupling line) > 3 > 4; 5 alone at the end.
        Vis(f,
            {{"a", 1, 1, 1, true}, {"b", 2, 1, 2}, {"c", 3, 1, 1, false, true}, {"d", 4, 1, 2}, {"e", 5, 1, 3},
                {"f", 6, 1, 1}});
        // The node list must be able to make another container of its own kind, hence the
        // comparison of dynamic types and not of the base pointers.
        EXPECT_EQ(typeid(*FGrid->nodeListe()->NyContainer()), typeid(*f.Container()));
        EXPECT_EQ(Node(0)->HarBoern(), !f.IngenUdfoldRegel);
        EXPECT_EQ(Node(0)->harBoern, !f.NaegterMaerke);
        EXPECT_TRUE(Node(2)->HarBoern());
        EXPECT_TRUE(Node(3)->HarBoern());
        EXPECT_FALSE(Node(4)->HarBoern());
        EXPECT_FALSE(Node(5)->HarBoern()) << "a last line never has children";
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Node(i)->niveau, Alle(i)->GetPropertyByName(QStringLiteral("niveau")).toInt());
        }
        EXPECT_EQ(Node(2)->farve, f.RoedHoved ? kBudgetNodeRoed : kBudgetNodeNavy);
        EXPECT_EQ(Node(0)->farve, kBudgetNodeNavy);

        EXPECT_EQ(Viste(), (std::vector<int>{0, 2, 5}));
        FGrid->ExpandAll();
        // The lines under an INGENUDFOLD line stay in the list of all lines but are never shown.
        EXPECT_EQ(
            Viste(), f.IngenUdfoldRegel ? (std::vector<int>{0, 2, 3, 4, 5}) : (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(FGrid->listeAlle()->Count(), 6);

        // Identity across a reload: the same id with another line number, another id with the same line number
        // and reference, the same line number with another reference.
        std::unique_ptr<TKOVObjectList> andre = Liste(f, {{"c", 9, 1, 1}, {"x", 3, 1, 1}, {"y", 3, 2, 1}});
        // Node 2 has id c, line number 3 and reference 1. The first candidate shares just the id,
        // the second line number and reference, the third the line number alone, so the three
        // answers together single out one key: false, true, false means ByLinienrOgRef.
        EXPECT_EQ(Node(2)->Equals(andre->Objects(0)), f.Noegle == ById);
        EXPECT_EQ(Node(2)->Equals(andre->Objects(1)), f.Noegle != ById);
        EXPECT_EQ(Node(2)->Equals(andre->Objects(2)), f.Noegle == ByLinienr);
        andre->ClearItems();
    }
}

TEST_F(BudgetBaseTest, AReloadKeepsTheUnfoldedLinesThatItsFamilyRecognises)
{
    struct TCase
    {
        // Position in Familier().
        int Familie;
        bool NyeIds;
        bool Beholdt;
    };
    // Resultat, AnlaegsKartotek and Udvkrit in Familier().
    const std::vector<TCase> cases = {
        {1, false, true},
        {1, true, false},
        {7, true, true},
        {9, true, true},
    };
    for (const TCase &c : cases) {
        const TFamilie &f = Familier().at(c.Familie);
        SCOPED_TRACE(std::string(f.Navn) + (c.NyeIds ? " new ids" : " same ids"));
        const std::vector<TLinieData> data = {{"a", 1, 1, 1}, {"b", 2, 1, 2}, {"c", 3, 1, 1}, {"d", 4, 1, 2}};
        Vis(f, data);
        // Unfolds c, which brings d into view; a stays folded and hides b.
        FGrid->Expand(Alle(2));
        ASSERT_EQ(Viste(), (std::vector<int>{0, 2, 3}));
        // Line numbers, references and levels are copied unchanged, so with new ids only the id
        // can separate old from new.
        std::vector<TLinieData> igen = data;
        for (TLinieData &d : igen)
            d.Id = c.NyeIds ? d.Id + QStringLiteral("2") : d.Id;
        // The reload brings entirely new objects, so the unfolding can survive only through the
        // node's Equals and not through pointers.
        FGrid->ReloadList(Liste(f, igen));
        // If c is not recognised it comes back folded and d at position 3 disappears. Resultat
        // goes by id and loses it when c becomes c2; the other two still match on line number 3.
        EXPECT_EQ(Viste(), c.Beholdt ? (std::vector<int>{0, 2, 3}) : (std::vector<int>{0, 2}));
    }
}

TEST_F(BudgetBaseTest, BalanceAccountKindsAndTheBusinessPrivateMark)
{
    // Kind 2 is not a closed range: 9625 lies between 9600 and 9650 and is still kind 1. Account
    // 0, meaning no account, has a kind of its own.
    const std::vector<std::pair<int, int>> kinds
        = {{0, 0}, {9600, 2}, {9625, 1}, {9650, 2}, {9900, 2}, {9950, 2}, {9550, 1}, {10000, 1}, {1010, 1}};
    for (const auto &[konto, kind] : kinds)
        EXPECT_EQ(TfrmBudgetSuper::GetBalanceKontoType(konto), kind) << konto;
    EXPECT_EQ(TfrmBudgetSuper::GetKodeVirkPrivatTegn(QLatin1Char('2')), QLatin1Char('P'));
    EXPECT_EQ(TfrmBudgetSuper::GetKodeVirkPrivatTegn(QLatin1Char('1')), QChar());
    TBudgetTestEjer ejer;
    // The two accounts are of kind 2 and kind 1 in the table above.
    EXPECT_TRUE(ejer.IsAnlaegsKartotekKonto(9650));
    EXPECT_FALSE(ejer.IsAnlaegsKartotekKonto(9625));
}

TEST_F(BudgetBaseTest, TheDuplicateAccountTextListsEachAccountOnceInAccountOrder)
{
    struct TCase
    {
        std::vector<std::tuple<int, int, QString>> Konti;
        QString Tekst;
    };
    // The heading starts with a blank line and has no line break at its end; each account brings
    // its own break in front.
    const QString hoved = QStringLiteral("\r\n\r\n") + QString::fromUtf8("Konti findes i andre sammendrag i træet:");
    // An empty list gives a single line break without the heading. The second number is padded to
    // two digits, 5 becoming 05, and sorts after the first: 1234 00 comes before 1234 05 although
    // it was added last.
    const std::vector<TCase> cases = {
        {{}, QStringLiteral("\r\n")},
        {{{1234, 5, QStringLiteral("Salg")}, {1100, 12, QStringLiteral("Korn")}},
            hoved + QStringLiteral("\r\n1100 12 Korn\r\n1234 05 Salg")},
        // The same account again with another text: the first text stays.
        {{{1234, 5, QStringLiteral("Salg")}, {1234, 5, QStringLiteral("Andet")}, {1234, 0, QStringLiteral("Nul")}},
            hoved + QStringLiteral("\r\n1234 00 Nul\r\n1234 05 Salg")},
    };
    for (const TCase &c : cases) {
        TKOVObjectList liste;
        for (const auto &[grund, under, tekst] : c.Konti)
            TfrmBudgetSuper::TilfoejKontoNrOgTekst(&liste, grund, under, tekst);
        EXPECT_EQ(TfrmBudgetSuper::DubletKontiTekst(&liste), c.Tekst);
        liste.ClearItems();
    }
}

TEST_F(BudgetBaseTest, AnAccountSearchContinuesForTheSameAccountAndRestartsForAnother)
{
    const TFamilie &balance = Familier().at(2);
    // A heading, 1010 00, 2110 00, 1010 00 again (under a folded parent), a total without account.
    Vis(balance,
        {{"h", 1, 0, 1}, {"a", 2, 0, 2, false, false, 1010, 0}, {"b", 3, 0, 2, false, false, 2110, 0},
            {"p", 4, 0, 2, false, false, 3000, 0}, {"c", 5, 0, 3, false, false, 1010, 0}, {"t", 6, 0, 1}});
    // The first call ties a controller to the grid; later calls return the same one, which is what
    // lets the search position survive between calls.
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(FGrid);
    EXPECT_EQ(TBudgetFocusController::ForGrid(FGrid), fokus);
    // Only lines with an account are searched, also after the nodes are built again.
    EXPECT_EQ(FGrid->listeSoeg()->Count(), 4);
    // A rebuild makes the search list anew, so the account filter has to run again and leave out h
    // and t once more.
    FGrid->BuildNodes(balance.Container(), 0);
    FGrid->CollapseAll();
    EXPECT_EQ(FGrid->listeSoeg()->Count(), 4);

    TQ27KontoNr k1010;
    k1010.SetKonto(1010, 0);
    TQ27KontoNr k2110;
    k2110.SetKonto(2110, 0);
    // The steps form one sequence: the controller remembers the last account and row, so a step's
    // result depends on those before it.
    struct TTrin
    {
        TQ27KontoNr *Konto;
        int Fundet;
    };
    const std::vector<TTrin> trin = {
        {&k1010, 1},
        {&k1010, 4},
        // No wrap-around.
        {&k1010, -1},
        {&k1010, -1},
        {&k2110, 2},
        {&k1010, 1},
    };
    for (size_t i = 0; i < trin.size(); ++i) {
        TKOVForretningsKlasse *linie = fokus->FindLinie(trin[i].Konto);
        EXPECT_EQ(linie ? FGrid->listeAlle()->IndexOf(linie) : -1, trin[i].Fundet) << "step " << i;
    }
    // The row found last stays for the same account and is reset by another.
    EXPECT_EQ(fokus->NulstilVedAndenKonto(1010, 0), 0);
    // The 0 above is a place among the lines with an account, where a is first; in the full list a
    // is at 1. Asking with 2110 also clears the position, so the filtered search below starts from
    // the top.
    EXPECT_EQ(fokus->NulstilVedAndenKonto(2110, 0), -1);
    // A filter passes over the lines it refuses.
    TKOVForretningsKlasse *upper = Alle(1);
    TKOVForretningsKlasse *fundet
        = fokus->FindLinie(&k1010, [upper](TKOVForretningsKlasse *Linie) { return Linie != upper; });
    EXPECT_EQ(fundet, Alle(4));

    // Focusing the deep line unfolds its two folded parents and makes its row current.
    fokus->FokuserLinie(fundet);
    // The line c has p at position 3 as its parent and h at position 0 above that; both must be
    // open before c has a row at all.
    EXPECT_TRUE(Node(0)->udfoldet);
    EXPECT_TRUE(Node(3)->udfoldet);
    EXPECT_EQ(FGrid->GetCurrentObject(), fundet);
    // With h and p unfolded no line above c is hidden, so its grid row is its list position 4
    // after the fixed rows.
    EXPECT_EQ(FGrid->Row(), FGrid->FixedRows() + 4);
}

TEST_F(BudgetBaseTest, FocusingALineUnfoldsOnlyItsOwnAncestors)
{
    const TFamilie &balance = Familier().at(2);
    // a > b > b1 (b folded), a > c > t with c unfolded under the folded a.
    Vis(balance, {{"a", 1, 0, 1}, {"b", 2, 0, 2}, {"b1", 3, 0, 3}, {"c", 4, 0, 2}, {"t", 5, 0, 3}, {"z", 6, 0, 1}});
    // Set on the node directly, because c is itself hidden under a and must be unfolded without
    // opening a.
    Node(3)->udfoldet = true;
    TBudgetFocusController::ForGrid(FGrid)->FokuserLinie(Alle(4));
    EXPECT_TRUE(Node(0)->udfoldet);
    EXPECT_FALSE(Node(1)->udfoldet) << "a folded line beside an ancestor stays folded";
    EXPECT_EQ(FGrid->GetCurrentObject(), Alle(4));
    // A top-level line only moves the row.
    FGrid->CollapseAll();
    // The line z is at level 1 and has no ancestors, so nothing may unfold.
    TBudgetFocusController::ForGrid(FGrid)->FokuserLinie(Alle(5));
    EXPECT_EQ(FGrid->GetCurrentObject(), Alle(5));
    EXPECT_FALSE(Node(0)->udfoldet);
}

TEST_F(BudgetBaseTest, AGridWithItsOwnSearchListBuilderKeepsItAndALaterGridGetsItsOwnController)
{
    int bygget = 0;
    // Must be in place before ForGrid, which supplies the account filter to a grid without a
    // builder. This builder counts its calls and leaves the list alone.
    FGrid->SetOnKOVBuildSearchList([&bygget](TNodeContainer *, TKOVObjectList *) { ++bygget; });
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(FGrid);
    // Attaching the controller does not build the list by itself.
    EXPECT_EQ(bygget, 0);
    Vis(Familier().at(2), {{"h", 1, 0, 1}});
    EXPECT_GT(bygget, 0);
    // The line h has no account, so the account filter would have left 0 lines here.
    EXPECT_EQ(FGrid->listeSoeg()->Count(), 1) << "the grid's own builder, not the account filter";

    // The new grid may be allocated at the address of the old one, so a lookup that still went by
    // the old pointer would return the old controller.
    delete FGrid;
    FGrid = new TQ27TreeGrid(FVindue.get());
    TBudgetFocusController *ny = TBudgetFocusController::ForGrid(FGrid);
    EXPECT_NE(ny, fokus);
    EXPECT_EQ(ny->Grid(), FGrid);
    // The old controller outlives its grid and reports null instead of a dangling pointer.
    EXPECT_EQ(fokus->Grid(), nullptr);
    // The new grid had no builder of its own, so ForGrid has given it one.
    EXPECT_TRUE(bool(FGrid->OnKOVBuildSearchList()));
}

TEST_F(BudgetBaseTest, TheColumnGroupFollowsTheGridTheLevelAndTheCurrentColumn)
{
    // Column 0 is the tree, followed by two groups of three: columns 1 to 3 and 4 to 6.
    const QStringList tripel = {QString(), QStringLiteral("Kvantum"), QStringLiteral("Pris"),
        QString::fromUtf8("Beløb"), QStringLiteral("Kvantum"), QStringLiteral("Pris"), QString::fromUtf8("Beløb")};
    const QStringList primoUltimo = {QString(), QStringLiteral("Primo"), QStringLiteral("Ultimo"),
        QStringLiteral("Primo"), QStringLiteral("Ultimo")};
    // Marks the first column of each triple, 1 and 4; the others have no watermark.
    const QStringList vandmaerker = {
        QString(), QStringLiteral("Primo 1"), QString(), QString(), QStringLiteral("Ultimo 1"), QString(), QString()};
    struct TCase
    {
        // Becomes the object name of the grid, by which the same columns group differently from
        // one grid to another.
        const char *Grid;
        bool Balance2;
        bool Niveau2;
        // 0 is the budget screen.
        int Modul;
        int Col;
        int Foerste;
        int Sidste;
    };
    // At level 2 a column brings its whole triple: column 6 of gridFinansiering gives 4 to 6. At
    // level 1, and on gridProduktion, the column stands alone, so 3 gives 3 to 3.
    const std::vector<TCase> cases = {
        {"gridResultat", false, false, 0, 3, 3, 3},
        {"gridResultat", false, true, 0, 1, 1, 3},
        {"gridResultat", false, true, 0, 2, 1, 3},
        {"gridResultat", false, true, 0, 3, 1, 3},
        {"gridFinansiering", false, true, 0, 6, 4, 6},
        {"gridProduktion", false, true, 0, 2, 2, 2},
        {"gridBalance", false, true, 1, 5, 4, 6},
        // Primo and ultimo together at level 1 on the budget screen only.
        {"gridBalance", true, false, 0, 1, 1, 2},
        {"gridBalance", true, false, 0, 4, 3, 4},
        {"gridBalance", true, false, 1, 1, 1, 1},
        // Level 2 on the budget screen: the primo triple and the ultimo triple of the column in detail.
        {"gridBalance", false, true, 0, 1, 1, 6},
        {"gridBalance", false, true, 0, 2, 1, 6},
        {"gridBalance", false, true, 0, 3, 1, 6},
        {"gridBalance", false, true, 0, 4, 1, 6},
        {"gridBalance", false, true, 0, 5, 1, 6},
        {"gridBalance", false, true, 0, 6, 1, 6},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Grid) + " col " + std::to_string(c.Col) + (c.Niveau2 ? " level 2" : ""));
        // Each case needs its own name and columns, and Kolonner adds to what is there, so the
        // grid is replaced. The columns are made before Vis, which would otherwise add its single
        // one.
        delete FGrid;
        FGrid = new TQ27TreeGrid(FVindue.get());
        FGrid->setObjectName(QLatin1String(c.Grid));
        if (c.Balance2)
            Kolonner(primoUltimo);
        else
            Kolonner(tripel,
                QLatin1String(c.Grid) == QLatin1String("gridBalance") && c.Modul == 0 ? vandmaerker : QStringList());
        Vis(Familier().at(2), {{"a", 1, 0, 1}});
        FGrid->SetCurrentCol(c.Col);
        // The group is worked out from the current column, so a column that could not be selected
        // makes the rest of the case meaningless.
        ASSERT_EQ(FGrid->Col(), c.Col);
        // No case expects -1, so a value that is not filled in shows up as a failure.
        int foerste = -1;
        int sidste = -1;
        TBudgetFocusController::ForGrid(FGrid)->GetKolonneGruppe(c.Niveau2, foerste, sidste, c.Modul);
        EXPECT_EQ(foerste, c.Foerste);
        EXPECT_EQ(sidste, c.Sidste);
    }
}

TEST_F(BudgetBaseTest, SuspendingTheChangeDelayGivesItBackOnce)
{
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(FGrid);
    FGrid->SetchangeDelay(250);
    // Keeps the 250 and sets the grid to 0, so changes go through at once until the delay is
    // resumed.
    fokus->SuspenderAendringsForsinkelse();
    EXPECT_EQ(FGrid->GetchangeDelay(), 0);
    fokus->GenoptagAendringsForsinkelse();
    EXPECT_EQ(FGrid->GetchangeDelay(), 250);
    // Set to 0 so that a saved value still held by the controller would show: a second resume
    // would bring 250 back.
    FGrid->SetchangeDelay(0);
    fokus->GenoptagAendringsForsinkelse();
    EXPECT_EQ(FGrid->GetchangeDelay(), 0) << "nothing saved, nothing given back";
}

} // namespace BudgetBaseTest
