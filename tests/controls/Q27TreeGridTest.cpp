// The tree grid: nodes and parents made from the levels, the rows shown when folded and unfolded,
// rows that may not be unfolded, reloading with the fold state and the current object kept, the
// arrow keys and clicks that fold, the guarded setters, the lines' parents and last children, the
// indented tree column, the fold mark and the highlight block.

#include <memory>
#include <set>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"

namespace Q27TreeGridTest {

// A line of a tree: its number is its key across a reload.
class TTGLinie : public TKOVForretningsKlasse
{
    KOV_CLASS(TTGLinie, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    int niveau() const { return FNiveau; }
    void Setniveau(int V) { SetField(QStringLiteral("niveau"), FNiveau, V); }
    bool genereretIalt() const { return FGenereretIalt; }
    void SetgenereretIalt(bool V) { SetField(QStringLiteral("genereretIalt"), FGenereretIalt, V); }
    // A line whose deeper lines may not be unfolded.
    bool Laast = false;

protected:
    ~TTGLinie() override = default;

private:
    int FNr = 0;
    int FNiveau = 1;
    bool FGenereretIalt = false;
};

// The names given here are the ones the grid columns use as PropertyName. Laast is not among them,
// because only TTGNode reads it, straight from the line.
KOV_BEGIN_CLASS(TTGLinie, TKOVForretningsKlasse)
    .Property("Nr", &TTGLinie::Nr, &TTGLinie::SetNr)
    .Property("niveau", &TTGLinie::niveau, &TTGLinie::Setniveau)
    .Property("genereretIalt", &TTGLinie::genereretIalt, &TTGLinie::SetgenereretIalt);
KOV_END_CLASS

const QColor MaerkeFarve(200, 0, 0);

// The cast is unchecked, so only objects known to be TTGLinie may be passed. It also removes
// const, which lets the same helper serve nodes, lists and the const overrides below.
TTGLinie *LinieAf(const TKOVForretningsKlasse *Obj)
{
    return static_cast<TTGLinie *>(const_cast<TKOVForretningsKlasse *>(Obj));
}

// A screen's node: the same line by number, which is its key unless it has none; a locked line never has
// children.
class TTGNode : public TNode
{
public:
    // The node takes its level from the line as it is made, so the levels must be set before
    // BuildNodes is called. MaerkeFarve is the mark colour that the painting test later looks for.
    TTGNode(TTGLinie *Linie, bool MedNoegle)
        : TNode(true, Linie->niveau(), MaerkeFarve, Linie)
        , FMedNoegle(MedNoegle)
    { }
    QString Noegle() const override { return FMedNoegle ? QString::number(LinieAf(objekt)->Nr()) : QString(); }
    // The lock is tested first, so a locked line reports no children even where deeper lines
    // follow it.
    bool HarBoern() const override { return !LinieAf(objekt)->Laast && TNode::HarBoern(); }
    bool Equals(const TKOVForretningsKlasse *Obj) const override
    {
        // Compares numbers and not pointers, because a reload brings new objects for the same
        // lines. A null object equals no node.
        return Obj && LinieAf(Obj)->Nr() == LinieAf(objekt)->Nr();
    }

private:
    bool FMedNoegle;
};

// Supplies the grid with nodes of this test's own kind. NyContainer passes FMedNoegle on, so a
// container made from this one goes on making nodes with, or without, keys.
class TTGContainer : public TNodeContainer
{
public:
    explicit TTGContainer(bool MedNoegle = true)
        : FMedNoegle(MedNoegle)
    { }
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override
    {
        return std::make_unique<TTGNode>(LinieAf(Objekt), FMedNoegle);
    }
    std::unique_ptr<TNodeContainer> NyContainer() const override { return std::make_unique<TTGContainer>(FMedNoegle); }

private:
    bool FMedNoegle;
};

// A tree grid of three columns (Nr, niveau, Nr) over lines numbered from 1 with the levels given.
class Q27TreeGridTest : public ::testing::Test
{
protected:
    // The fixture's controller is given its class as the text "TTGLinie", so the class is
    // registered once before the first test and unregistered after the last.
    static void SetUpTestSuite() { RegisterClass(TTGLinie::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TTGLinie::StaticClass()); }

    // Builds a shown, active window with the grid inside. The columns are added before Loaded, and
    // the controller is attached afterwards. No lines are shown yet; each test calls Vis for that.
    Q27TreeGridTest()
    {
        FWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FWindow.get());
        FGrid = new TQ27TreeGrid(FWindow.get());
        layout->addWidget(FGrid);
        // Nr is used twice to get a third column, which gives the highlight test a column to the
        // right of its block. A column added by a test therefore gets index 3.
        for (const char *property : {"Nr", "niveau", "Nr"}) {
            TObjectColumn *column = FGrid->KOVColumns()->Add();
            column->ColName = QString::fromLatin1(property);
            column->PropertyName = QString::fromLatin1(property);
            column->ColType = tyInteger;
            column->ColWidth = 90;
        }
        FWindow->resize(500, 400);
        FWindow->show();
        QApplication::setActiveWindow(FWindow.get());
        FGrid->Loaded();
        FController = new TKOVObjectController();
        FController->SetKOVClassType(QStringLiteral("TTGLinie"));
        FGrid->SetKOVLookupObjectController(FController);
        FGrid->setFocus();
    }
    // The grid goes before the controller it was given. Deleting a child widget also removes it
    // from its parent, so FWindow does not delete the grid again when the members are destroyed.
    ~Q27TreeGridTest() override
    {
        delete FGrid;
        delete FController;
    }

    static std::unique_ptr<TKOVObjectList> Linier(
        const std::vector<int> &Niveauer, int FoersteNr = 1, const std::set<int> &Laaste = {})
    {
        auto liste = std::make_unique<TKOVObjectList>();
        for (int niveau : Niveauer) {
            auto *linie = CreateNew<TTGLinie>();
            // Count is read before the line is added, so the first line gets FoersteNr itself.
            linie->SetNr(FoersteNr + liste->Count());
            linie->Setniveau(niveau);
            linie->Laast = Laaste.count(linie->Nr()) > 0;
            liste->Add(linie);
        }
        return liste;
    }

    // Shows the lines with everything folded.
    void Vis(
        const std::vector<int> &Niveauer, const std::set<int> &Laaste = {}, int TraeKolonne = 0, bool MedNoegle = true)
    {
        // The order matters: the nodes are built from the list just set, and folding needs the
        // nodes. The list is always numbered from 1, so tests can name lines by their position.
        FGrid->SetlisteAlle(Linier(Niveauer, 1, Laaste));
        FGrid->BuildNodes(std::make_unique<TTGContainer>(MedNoegle), TraeKolonne);
        FGrid->CollapseAll();
    }

    // Turns a list into its line numbers, in order, so that tests can compare whole lists at once
    // and a failure prints readable numbers.
    static std::vector<int> Numre(const TKOVObjectList *Liste)
    {
        std::vector<int> numre;
        for (int i = 0; i < Liste->Count(); ++i)
            numre.push_back(LinieAf(Liste->Objects(i))->Nr());
        return numre;
    }
    std::vector<int> Viste() const { return Numre(FGrid->listeViste()); }
    // Searches all lines, not just the shown ones, so a line hidden under a folded parent is found
    // too. Gives null when no line has the number.
    TTGLinie *Linie(int Nr) const
    {
        for (int i = 0; i < FGrid->listeAlle()->Count(); ++i) {
            if (LinieAf(FGrid->listeAlle()->Objects(i))->Nr() == Nr)
                return LinieAf(FGrid->listeAlle()->Objects(i));
        }
        return nullptr;
    }
    // Asks the grid for the row of the line, so the line should be unfolded into view before a
    // test moves to it or clicks it.
    int RaekkeAf(int Nr) const { return FGrid->RowOfObject(Linie(Nr)); }
    // Lines are numbered from 1, so 0 can only mean that there is no current object.
    int AktuelNr() const
    {
        TKOVForretningsKlasse *obj = FGrid->GetCurrentObject();
        return obj ? LinieAf(obj)->Nr() : 0;
    }
    // Reads the flag on the node itself and so also works for a hidden line. The number must
    // belong to a line in the list, because NodeIndex gives -1 for null and the result is used as
    // an index.
    bool Udfoldet(int Nr) const { return FGrid->nodeListe()->Items(FGrid->NodeIndex(Linie(Nr)))->udfoldet; }
    // Pending events are handled before returning, so that what the move has posted is done when
    // the test reads the state.
    void GaaTil(int ACol, int Nr)
    {
        FGrid->GotoCell(ACol, RaekkeAf(Nr));
        QCoreApplication::processEvents();
    }

    // Declared first and so destroyed last: the system object is in place before the window and
    // grid are made and stays until they are gone.
    TQ27TestSystemScope FSystem;
    std::unique_ptr<QWidget> FWindow;
    TQ27TreeGrid *FGrid = nullptr;
    TKOVObjectController *FController = nullptr;
};

TEST_F(Q27TreeGridTest, NodesGetTheirParentsFromTheLevelsAndFoldingShowsTheTopLines)
{
    struct TCase
    {
        std::vector<int> Niveauer;
        std::vector<bool> HarBoern;
        std::vector<int> Foldet;
    };
    const std::vector<TCase> cases = {
        {{1, 2, 2, 1}, {true, false, false, false}, {1, 4}},
        {{1, 2, 3, 2, 1, 2}, {true, true, false, false, true, false}, {1, 5}},
        // A deeper line before a shallower one is no parent.
        {{2, 1, 1}, {false, false, false}, {1, 2, 3}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Niveauer));
        // The same grid is used for all cases; Vis replaces both the lines and the nodes, so
        // nothing is carried over from the case before.
        Vis(c.Niveauer);
        std::vector<bool> harBoern;
        for (int i = 0; i < FGrid->nodeListe()->Count(); ++i)
            harBoern.push_back(FGrid->nodeListe()->Items(i)->HarBoern());
        EXPECT_EQ(harBoern, c.HarBoern);
        EXPECT_FALSE(FGrid->allExpanded());
        EXPECT_EQ(Viste(), c.Foldet);
        EXPECT_EQ(FGrid->GetObjectList()->Count(), int(c.Foldet.size())) << "the grid shows listeViste";
        FGrid->ExpandAll();
        EXPECT_TRUE(FGrid->allExpanded());
        EXPECT_EQ(int(Viste().size()), int(c.Niveauer.size()));
    }
}

TEST_F(Q27TreeGridTest, ExpandAndCollapseFoldOneNodeAndKeepLeavesAsTheyAre)
{
    Vis({1, 2, 3, 2, 1, 2});
    FGrid->Expand(Linie(1));
    EXPECT_EQ(Viste(), (std::vector<int>{1, 2, 4, 5}));
    FGrid->Expand(Linie(2));
    EXPECT_EQ(Viste(), (std::vector<int>{1, 2, 3, 4, 5}));
    FGrid->Expand(Linie(3));
    EXPECT_FALSE(Udfoldet(3)) << "a leaf is not unfolded";
    FGrid->Collapse(Linie(1));
    EXPECT_EQ(Viste(), (std::vector<int>{1, 5}));
    EXPECT_TRUE(Udfoldet(2)) << "a hidden node keeps its state";
    EXPECT_EQ(FGrid->NodeIndex(nullptr), -1);
}

TEST_F(Q27TreeGridTest, TogglingAllUnfoldsWhileAParentIsFoldedAndFoldsOnceAllParentsAreUnfolded)
{
    // Lines 3, 4 and 6 are leaves, which never unfold.
    Vis({1, 2, 3, 2, 1, 2});
    FGrid->Expand(Linie(1));
    FGrid->SkiftUdfoldningAlle();
    EXPECT_EQ(Viste(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Parents 1, 2 and 5 are now all unfolded, so this toggle folds. If the leaves counted as
    // folded, it would unfold once more and the list would stay at six lines.
    FGrid->SkiftUdfoldningAlle();
    EXPECT_EQ(Viste(), (std::vector<int>{1, 5}));
    FGrid->SkiftUdfoldning(Linie(5));
    EXPECT_EQ(Viste(), (std::vector<int>{1, 5, 6}));
    FGrid->SkiftUdfoldning(Linie(5));
    EXPECT_EQ(Viste(), (std::vector<int>{1, 5}));
}

TEST_F(Q27TreeGridTest, ALineThatMayNotBeUnfoldedHidesItsDeeperLinesFromViewAndSearch)
{
    TNodeContainer *haandteretNoder = nullptr;
    std::vector<int> soegt;
    // Set before Vis so that the handler is in place when the nodes are built. Each call
    // overwrites soegt, which therefore holds the search list of the latest call.
    FGrid->SetOnKOVBuildSearchList([&](TNodeContainer *NodeListe, TKOVObjectList *SearchList) {
        haandteretNoder = NodeListe;
        soegt = Numre(SearchList);
    });
    Vis({1, 2, 3, 1}, {2});
    FGrid->ExpandAll();
    EXPECT_EQ(Viste(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Numre(FGrid->listeSoeg()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(soegt, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(haandteretNoder, FGrid->nodeListe());
}

TEST_F(Q27TreeGridTest, ReloadingANewListKeepsTheUnfoldedNodesAndTheCurrentLine)
{
    // Nodes with a key are found again through it, those without by Equals alone.
    for (const bool medNoegle : {true, false}) {
        SCOPED_TRACE(medNoegle);
        Vis({1, 2, 3, 1, 2}, {}, 0, medNoegle);
        FGrid->Expand(Linie(1));
        GaaTil(1, 4);
        ASSERT_EQ(AktuelNr(), 4);
        TTGLinie *gammel = Linie(4);

        // The lines read again, with a new first line.
        auto ny = Linier({1}, 9);
        auto igen = Linier({1, 2, 3, 1, 2});
        for (int i = 0; i < igen->Count(); ++i)
            ny->Add(igen->Objects(i));
        // Emptied only after the lines have been added to ny, so that a single list holds them
        // when it is handed to the grid.
        igen->Clear();
        FGrid->ReloadList(std::move(ny));

        EXPECT_EQ(Numre(FGrid->listeAlle()), (std::vector<int>{9, 1, 2, 3, 4, 5}));
        EXPECT_EQ(Viste(), (std::vector<int>{9, 1, 2, 4}));
        // The old pointer is only compared, never followed, since the list it came from has been
        // replaced.
        EXPECT_NE(FGrid->GetCurrentObject(), gammel);
        EXPECT_EQ(AktuelNr(), 4);
        EXPECT_EQ(FGrid->Row(), RaekkeAf(4));
        EXPECT_EQ(FGrid->Col(), 1);
    }
}

TEST_F(Q27TreeGridTest, ReloadingThroughTheScreensRoutineKeepsTheFoldState)
{
    Vis({1, 2, 1, 2});
    FGrid->Expand(Linie(3));
    int kald = 0;
    FGrid->ReloadList(nullptr, [&] {
        ++kald;
        FGrid->SetlisteAlle(Linier({1, 2, 1, 2}));
        FGrid->BuildNodes(std::make_unique<TTGContainer>(), 0);
    });
    EXPECT_EQ(kald, 1);
    EXPECT_EQ(Viste(), (std::vector<int>{1, 3, 4}));
}

TEST_F(Q27TreeGridTest, CollapsingAllMakesTheTopLevelAncestorCurrent)
{
    Vis({1, 2, 3, 1});
    FGrid->ExpandAll();
    GaaTil(0, 3);
    ASSERT_EQ(AktuelNr(), 3);
    FGrid->CollapseAll();
    EXPECT_EQ(AktuelNr(), 1);
    EXPECT_EQ(FGrid->Row(), RaekkeAf(1));
}

TEST_F(Q27TreeGridTest, ArrowKeysFoldUnfoldAndMoveAroundTheTreeColumn)
{
    struct TCase
    {
        const char *Name;
        int TraeKolonne;
        bool Udfold1;
        int Kolonne;
        int Nr;
        Qt::Key Key;
        int ForventetKolonne;
        int ForventetNr;
        std::vector<int> ForventetViste;
    };
    const std::vector<TCase> cases = {
        {"Right unfolds a folded parent", 0, false, 0, 1, Qt::Key_Right, 0, 1, {1, 2, 3}},
        {"Right on an unfolded parent moves down", 0, true, 0, 1, Qt::Key_Right, 0, 2, {1, 2, 3}},
        {"Left folds an unfolded parent", 0, true, 0, 1, Qt::Key_Left, 0, 1, {1, 3}},
        {"Left on a folded parent in column 0 moves up", 0, false, 0, 3, Qt::Key_Left, 0, 1, {1, 3}},
        {"Left on a leaf in column 0 moves up", 0, true, 0, 2, Qt::Key_Left, 0, 1, {1, 2, 3}},
        {"Left after the tree column moves into it", 0, false, 1, 3, Qt::Key_Left, 0, 3, {1, 3}},
        {"Right before the tree column moves into it", 1, false, 0, 3, Qt::Key_Right, 1, 3, {1, 3}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilt and folded for each case, because the key pressed in the case before may have
        // changed the folding or the selection.
        Vis({1, 2, 1}, {}, c.TraeKolonne);
        if (c.Udfold1)
            FGrid->Expand(Linie(1));
        GaaTil(c.Kolonne, c.Nr);
        QTest::keyClick(FGrid, c.Key);
        QCoreApplication::processEvents();
        EXPECT_EQ(FGrid->Col(), c.ForventetKolonne);
        EXPECT_EQ(AktuelNr(), c.ForventetNr);
        EXPECT_EQ(Viste(), c.ForventetViste);
    }
}

TEST_F(Q27TreeGridTest, AClickInTheTreeColumnTogglesTheParentAndKeepsTheRow)
{
    Vis({1, 2, 1});
    // Clicks the middle of the cell. The click goes to the viewport, as that is the widget whose
    // coordinates CellRect is used with here.
    const auto klik = [this](int ACol, int Nr) {
        QTest::mouseClick(
            FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, FGrid->CellRect(ACol, RaekkeAf(Nr)).center());
        QCoreApplication::processEvents();
    };
    klik(0, 1);
    EXPECT_EQ(Viste(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(AktuelNr(), 1);
    klik(0, 1);
    EXPECT_EQ(Viste(), (std::vector<int>{1, 3}));
    klik(1, 1);
    EXPECT_EQ(Viste(), (std::vector<int>{1, 3})) << "another column does not fold";
}

TEST_F(Q27TreeGridTest, GuardedSettersStayInsideTheGrid)
{
    Vis({1, 1, 1, 1});
    const int fixed = FGrid->FixedRows();
    const int last = FGrid->RowCount() - 1;
    // Starts from a valid row other than the first, so that an ignored call can be told from one
    // that moved to the first data row.
    FGrid->SetCurrentRow(fixed + 1);
    FGrid->SetCurrentRow(fixed - 1);
    EXPECT_EQ(FGrid->Row(), fixed + 1) << "a row above the data is ignored";
    // The two ends are treated differently: a row past the end is brought back to the last one,
    // while a row above the data changes nothing. The columns below follow the same rule, with 99
    // becoming the last and -1 ignored.
    FGrid->SetCurrentRow(last + 5);
    EXPECT_EQ(FGrid->Row(), last);
    FGrid->SetCurrentCol(1);
    FGrid->SetCurrentCol(-1);
    EXPECT_EQ(FGrid->Col(), 1);
    FGrid->SetCurrentCol(99);
    EXPECT_EQ(FGrid->Col(), FGrid->ColCount() - 1);
    FGrid->SetCurrentRow(fixed + 1);
    const int top = FGrid->TopRow();
    // The current row is fixed + 1, so a top row of fixed + 2 would scroll it out of view above;
    // the call leaves the top row as it was.
    FGrid->SetTopRowChecked(fixed + 2);
    EXPECT_EQ(FGrid->TopRow(), top) << "the top row may not pass the current row";
}

TEST_F(Q27TreeGridTest, TotalLinesFindTheirParentAndLinesTheirLastChild)
{
    Vis({1, 2, 3, 2, 1});
    Linie(4)->SetgenereretIalt(true);
    Linie(5)->SetgenereretIalt(true);
    EXPECT_EQ(FGrid->FindParentLine(Linie(4)), Linie(1));
    EXPECT_EQ(FGrid->FindParentLine(Linie(3)), Linie(3)) << "not a total line";
    EXPECT_EQ(FGrid->FindParentLine(Linie(5)), Linie(5)) << "nothing one level up";
    EXPECT_EQ(FGrid->LastChildRow(Linie(1)), 0);
    EXPECT_EQ(FGrid->LastChildRow(Linie(3)), -1) << "not shown";
    FGrid->ExpandAll();
    EXPECT_EQ(FGrid->LastChildRow(Linie(1)), 3);
    EXPECT_EQ(FGrid->LastChildRow(Linie(2)), 2);
}

TEST_F(Q27TreeGridTest, TheTreeColumnsValueIsIndentedByLevel)
{
    // The added column gets index 3 and no PropertyName, so its value comes from GetUnboundValue.
    // Loaded is called again for the grid to take in the new column.
    TObjectColumn *column = FGrid->KOVColumns()->Add();
    column->ColName = QStringLiteral("Tekst");
    column->ColType = tyString;
    FGrid->Loaded();
    Vis({1, 2, 3, 0}, {}, 3);
    FGrid->ExpandAll();
    const std::vector<std::pair<int, int>> cases = {{1, 4}, {2, 8}, {3, 12}, {4, 4}};
    for (const auto &[nr, blanke] : cases)
        EXPECT_EQ(FGrid->GetUnboundValue(Linie(nr), 3).toString(), QString(blanke, QLatin1Char(' '))) << nr;
    // Building again with tree column 0 makes column 3 an ordinary column, and its value is no
    // longer indented.
    FGrid->BuildNodes(std::make_unique<TTGContainer>(), 0);
    EXPECT_EQ(FGrid->GetUnboundValue(Linie(2), 3).toString(), QString()) << "not the tree column";
}

TEST_F(Q27TreeGridTest, TheFoldMarkIsPaintedOnlyForParentsInTheirColour)
{
    Vis({1, 2, 1, 1});
    FGrid->Expand(Linie(1));
    GaaTil(1, 4);
    const QImage billede = FGrid->viewport()->grab().toImage();
    // Counts the pixels in the line's tree cell that are close to MaerkeFarve. The limits leave
    // room for softened edges, while black text fails on red and a white background fails on
    // green.
    const auto maerkePunkter = [&](int Nr) {
        const QRect celle = FGrid->CellRect(0, RaekkeAf(Nr));
        int punkter = 0;
        for (int y = celle.top(); y <= celle.bottom(); ++y) {
            for (int x = celle.left(); x <= celle.right(); ++x) {
                const QColor c = billede.pixelColor(x, y);
                punkter += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        }
        return punkter;
    };
    EXPECT_GT(maerkePunkter(1), 0);
    EXPECT_EQ(maerkePunkter(2), 0);
    EXPECT_EQ(maerkePunkter(3), 0);
}

TEST_F(Q27TreeGridTest, CellsInsideTheHighlightBlockTakeItsColour)
{
    Vis({1, 1, 1});
    const QColor blok(10, 200, 30);
    // The cases below expect the block to cover columns 0 and 1 in the first two data rows.
    // CellColors takes grid rows, so fixed is added there.
    FGrid->MarkerOmraade(0, 1, blok, 1, 0);
    const int fixed = FGrid->FixedRows();
    struct TCase
    {
        int Col;
        int Row;
        bool IBlok;
    };
    for (const TCase &c :
        {TCase{0, fixed, true}, TCase{1, fixed + 1, true}, TCase{2, fixed, false}, TCase{0, fixed + 2, false}}) {
        // CellColors changes these through references. The background starts as the grid's own
        // colour, so a cell outside the block that is left alone differs from blok.
        QColor back = FGrid->Color();
        QColor fontColor = Qt::black;
        QFont font;
        FGrid->CellColors(c.Col, c.Row, FGrid->GetColumnByGridCol(c.Col), back, fontColor, font);
        EXPECT_EQ(back == blok, c.IBlok) << c.Col << "," << c.Row;
    }
}

} // namespace Q27TreeGridTest
