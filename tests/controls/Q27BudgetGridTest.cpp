// The budget grid: its look, the arrow and Tab keys that leave it at its edges (to the screen's
// handler or to the form's neighbouring control), and the error panel that the splitter controller
// shows with its splitter while keeping the grid's current row in view.

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "platform/Exception.h"

namespace Q27BudgetGridTest {

// A budget line: a number and a text.
class TBGLinie : public TKOVForretningsKlasse
{
    KOV_CLASS(TBGLinie, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }

protected:
    // Being protected, it stops a fixture from deleting a line directly; lines are released with
    // TKOVForretningsKlasse::Free.
    ~TBGLinie() override = default;

private:
    int FNr = 0;
    QString FTekst;
};

// The names given here are the ones that the fixtures write in a column's PropertyName, so the two
// must be kept the same.
KOV_BEGIN_CLASS(TBGLinie, TKOVForretningsKlasse)
    .Property("Nr", &TBGLinie::Nr, &TBGLinie::SetNr)
    .Property("Tekst", &TBGLinie::Tekst, &TBGLinie::SetTekst);
KOV_END_CLASS

// A product form with an edit before the grid and one after it, as a screen chains them. The form
// itself keeps Tab away from a focused grid: the grid must move the focus on by itself.
class BudgetGridTest : public ::testing::Test
{
protected:
    // Both fixtures in this namespace register the class, and each takes it out again after its
    // last test, so the next suite can register it anew.
    static void SetUpTestSuite() { RegisterClass(TBGLinie::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TBGLinie::StaticClass()); }

    // Qt's focus chain follows the order in which widgets are created unless it is changed.
    // Creating the grid between the two edits is what makes them its neighbours.
    BudgetGridTest()
    {
        FForm = std::make_unique<TfrmQ27>();
        auto *layout = new QVBoxLayout(FForm.get());
        FForrige = new QLineEdit(FForm.get());
        layout->addWidget(FForrige);
        FGrid = new TQ27BudgetGrid(FForm.get());
        layout->addWidget(FGrid);
        FNaeste = new QLineEdit(FForm.get());
        layout->addWidget(FNaeste);
        for (const char *property : {"Nr", "Tekst"}) {
            TObjectColumn *column = FGrid->KOVColumns()->Add();
            column->ColName = QString::fromLatin1(property);
            column->PropertyName = QString::fromLatin1(property);
            column->ColType = column->PropertyName == QLatin1String("Nr") ? tyInteger : tyString;
            column->ColWidth = 90;
        }
    }
    ~BudgetGridTest() override
    {
        // The grid goes first because it still refers to the controller and shows the lines.
        // Deleting it also takes it out of the form's children, so the form, destroyed after this
        // body, does not delete it again. The pointers set in Show are null until then, and
        // deleting null does nothing.
        delete FGrid;
        delete FController;
        delete FSession;
        for (TBGLinie *linie : FLinier)
            TKOVForretningsKlasse::Free(linie);
    }

    // Shows Count lines; the grid takes the focus (its editor, when Editable).
    void Show(int Count, bool Editable = false)
    {
        // Loaded is called by hand, after the constructor has added the columns and before there
        // is a list to show.
        FGrid->Loaded();
        FController = new TKOVObjectController();
        FController->SetKOVClassType(QStringLiteral("TBGLinie"));
        FSession = new TKOVEditSession();
        FController->SetKOVEditSession(FSession);
        FGrid->SetKOVLookupObjectController(FController);
        FGrid->SetKOVEditable(Editable);
        TKOVObjectList list;
        for (int i = 0; i < Count; ++i) {
            auto *linie = CreateNew<TBGLinie>();
            // Numbers start at 1, so a line's number is also its grid row, as row 0 is the title
            // row.
            linie->SetNr(i + 1);
            linie->SetTekst(QStringLiteral("Linie %1").arg(i + 1));
            // The same pointer goes to FLinier and to the list; FLinier is the one that the
            // destructor frees from.
            FLinier.push_back(linie);
            list.Add(linie);
        }
        FGrid->ShowList(&list);
        // Emptied before the local list goes out of scope. The lines must live on, since the grid
        // shows them until the destructor has deleted it.
        list.Clear();
        FForm->resize(400, 300);
        FForm->show();
        // Qt gives the keyboard focus to a widget in the active window. Without this,
        // focusWidget() could stay null and Press would have no widget to send its key to.
        QApplication::setActiveWindow(FForm.get());
        FGrid->setFocus();
        // Lets the show and focus events be handled before the test sends keys or reads the focus.
        QCoreApplication::processEvents();
    }
    void Goto(int ACol, int ARow)
    {
        // ARow counts the title row, so the first line is row 1.
        FGrid->GotoCell(ACol, ARow);
        QCoreApplication::processEvents();
    }
    void Press(int AKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // The key goes to whichever widget has the focus and not to the grid by name. In an
        // editable grid that is the in-cell editor; after a key that left the grid it is one of
        // the edits, so a test must give the grid the focus back first.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(AKey), Modifiers);
        QCoreApplication::processEvents();
    }
    // The grid, or its in-cell editor, has the focus.
    bool GridHasFocus() const
    {
        // Editor() is tested before it is compared, so a null focus can't match a missing editor.
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == FGrid || (FGrid->Editor() && focus == FGrid->Editor()));
    }

    // Declared first, so it is set up before the form and the other members and torn down after
    // them.
    TQ27TestSystemScope FScope;
    std::unique_ptr<TfrmQ27> FForm;
    QLineEdit *FForrige = nullptr;
    TQ27BudgetGrid *FGrid = nullptr;
    QLineEdit *FNaeste = nullptr;
    TKOVObjectController *FController = nullptr;
    TKOVEditSession *FSession = nullptr;
    std::vector<TBGLinie *> FLinier;
};

TEST_F(BudgetGridTest, HasTheBudgetScreensLookOverTheProductGrids)
{
    // Read before Show, and so before Loaded; the same check at the end proves that loading does
    // not replace the colour.
    EXPECT_EQ(FGrid->EmptyAreaColor(), FGrid->palette().color(QPalette::Button)) << "set at construction";
    Show(3);
    EXPECT_EQ(FGrid->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(FGrid->font().pixelSize(), 13);
    EXPECT_EQ(FGrid->KOVTitleFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(FGrid->KOVTitleFont().pixelSize(), 13);
    // The product grid's loading still applies.
    EXPECT_EQ(FGrid->Color(), QColor(Qt::white));
    EXPECT_EQ(FGrid->DefaultRowHeight(), 21);
    EXPECT_EQ(FGrid->EmptyAreaColor(), FGrid->palette().color(QPalette::Button));
}

// Which control has the focus after a key.
enum class TFokus { Grid, Forrige, Naeste };

// GoogleTest finds this overload through the enum's namespace and uses it in failure messages,
// which then name a control instead of giving a number.
void PrintTo(TFokus Fokus, std::ostream *Stream)
{
    switch (Fokus) {
    case TFokus::Grid:
        *Stream << "the grid";
        break;
    case TFokus::Forrige:
        *Stream << "the edit before";
        break;
    case TFokus::Naeste:
        *Stream << "the edit after";
        break;
    default:
        *Stream << "another control";
    }
}

struct TKeyCase
{
    const char *Name;
    int Col;
    int Row;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // Whether both callbacks are set for the case. Setting the two together also shows that a key
    // does not call the wrong one.
    bool Handlers;
    TFokus Fokus;
    int NextCalls;
    int PrevCalls;
    // The current cell afterwards, when the key moves it.
    std::optional<std::pair<int, int>> MovedTo;
};

// Three lines in rows 1 to 3 under one title row; columns 0 and 1. The grid itself has the focus.
TEST_F(BudgetGridTest, ArrowsAndTabLeaveTheGridOnlyAtItsEdgesAndWithoutShift)
{
    // The handlers only count, so a case with a handler expects one call and the focus still in
    // the grid, while the same key without one expects the focus in an edit. Down at (1, 3), for
    // example, gives one next call with a handler, and FNaeste and no call without. The Tab cases
    // at (0, 3) and (1, 1) show that Tab needs both the last row and the last column.
    const std::vector<TKeyCase> cases{
        {"down on the last row, no handler", 1, 3, Qt::Key_Down, Qt::NoModifier, false, TFokus::Naeste, 0, 0, {}},
        {"down on the last row, handler", 1, 3, Qt::Key_Down, Qt::NoModifier, true, TFokus::Grid, 1, 0, {}},
        {"tab on the last cell, no handler", 1, 3, Qt::Key_Tab, Qt::NoModifier, false, TFokus::Naeste, 0, 0, {}},
        {"tab on the last cell, handler", 1, 3, Qt::Key_Tab, Qt::NoModifier, true, TFokus::Grid, 1, 0, {}},
        {"up on the first row, no handler", 1, 1, Qt::Key_Up, Qt::NoModifier, false, TFokus::Forrige, 0, 0, {}},
        {"up on the first row, handler", 1, 1, Qt::Key_Up, Qt::NoModifier, true, TFokus::Grid, 0, 1, {}},
        {"shift+tab on the last cell", 1, 3, Qt::Key_Backtab, Qt::ShiftModifier, true, TFokus::Grid, 0, 0, {}},
        {"shift+down on the last row", 1, 3, Qt::Key_Down, Qt::ShiftModifier, true, TFokus::Grid, 0, 0, {}},
        {"shift+up on the first row", 1, 1, Qt::Key_Up, Qt::ShiftModifier, true, TFokus::Grid, 0, 0, {}},
        {"ctrl+down on the last row", 1, 3, Qt::Key_Down, Qt::ControlModifier, true, TFokus::Grid, 0, 0, {}},
        {"down inside the grid", 1, 2, Qt::Key_Down, Qt::NoModifier, true, TFokus::Grid, 0, 0, {{1, 3}}},
        {"up inside the grid", 1, 2, Qt::Key_Up, Qt::NoModifier, true, TFokus::Grid, 0, 0, {{1, 1}}},
        {"tab on the last row, first column", 0, 3, Qt::Key_Tab, Qt::NoModifier, true, TFokus::Grid, 0, 0, {}},
        {"tab on the last column, first row", 1, 1, Qt::Key_Tab, Qt::NoModifier, true, TFokus::Grid, 0, 0, {}},
    };
    Show(3);
    int nextCalls = 0;
    int prevCalls = 0;
    for (const TKeyCase &c : cases) {
        // The lambda is wrapped in TOnMoveFocus because the conditional operator finds no common
        // type for a bare lambda and nullptr. The cases share one grid, so both callbacks are set
        // or cleared anew each time.
        FGrid->SetOnMoveFocusToNextComponent(c.Handlers ? TQ27BudgetGrid::TOnMoveFocus([&] { ++nextCalls; }) : nullptr);
        FGrid->SetOnMoveFocusToPrevComponent(c.Handlers ? TQ27BudgetGrid::TOnMoveFocus([&] { ++prevCalls; }) : nullptr);
        // The case before may have left the focus in an edit, and Press would then send its key
        // there.
        FGrid->setFocus();
        Goto(c.Col, c.Row);
        // Zeroed after Goto, so that the counts hold only what the key itself causes.
        nextCalls = prevCalls = 0;
        Press(c.Key, c.Modifiers);

        // TFokus(-1) stands for a focus that is in none of the three places. It matches no
        // expected value, so the case fails, and PrintTo's default branch words it.
        const TFokus fokus = GridHasFocus()           ? TFokus::Grid
            : QApplication::focusWidget() == FForrige ? TFokus::Forrige
            : QApplication::focusWidget() == FNaeste  ? TFokus::Naeste
                                                      : TFokus(-1);
        EXPECT_EQ(fokus, c.Fokus) << c.Name;
        EXPECT_EQ(nextCalls, c.NextCalls) << c.Name;
        EXPECT_EQ(prevCalls, c.PrevCalls) << c.Name;
        // The cell is compared with MovedTo when one is given. Otherwise it must be unchanged if
        // the key called a handler or took the focus out. A case such as shift+down has neither,
        // so its cell is not checked.
        if (c.MovedTo) {
            EXPECT_EQ(std::make_pair(FGrid->Col(), FGrid->Row()), *c.MovedTo) << c.Name;
        } else if (c.NextCalls + c.PrevCalls > 0 || c.Fokus != TFokus::Grid) {
            EXPECT_EQ(std::make_pair(FGrid->Col(), FGrid->Row()), std::make_pair(c.Col, c.Row))
                << c.Name << ": the grid does not move";
        }
    }
}

// In an editable grid the editor has the focus; its arrows reach the grid, which hands the focus on.
TEST_F(BudgetGridTest, ArrowsInTheEditorLeaveTheGridAtItsEdges)
{
    // Two lines, so row 2 is the last and row 1 the first.
    Show(2, true);
    Goto(1, 2);
    // Without the focus in the editor the key would go straight to the grid, and the way through
    // the editor would not be tested.
    ASSERT_TRUE(FGrid->EditorHasFocus());
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), FNaeste);
    EXPECT_EQ(FGrid->Row(), 2);

    // The first key left the focus in FNaeste, so the grid must take it back before the second.
    FGrid->setFocus();
    Goto(1, 1);
    ASSERT_TRUE(FGrid->EditorHasFocus());
    Press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), FForrige);
    EXPECT_EQ(FGrid->Row(), 1);
}

// Disabled and hidden controls are passed over; with nothing else to take it the grid keeps the focus.
TEST_F(BudgetGridTest, TheFocusGoesToTheNextControlThatCanTakeIt)
{
    // The two extra edits are created after the fixture's own, so they follow FNaeste in the focus
    // chain, first the hidden one and then sidste.
    auto *skjult = new QLineEdit(FForm.get());
    FForm->layout()->addWidget(skjult);
    // Hidden explicitly, so it stays hidden when Show later shows the form.
    skjult->hide();
    auto *sidste = new QLineEdit(FForm.get());
    FForm->layout()->addWidget(sidste);
    // With a single line, row 1 is both the first and the last, so Up and Down both leave from the
    // same cell.
    Show(1);
    // Downwards the choice is now a disabled edit, a hidden one and then sidste, which must be the
    // one to get the focus.
    FNaeste->setEnabled(false);
    Goto(1, 1);
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), sidste);

    FGrid->setFocus();
    // FNaeste is still disabled from above, so after this no edit on either side can take the
    // focus.
    for (QWidget *w : {static_cast<QWidget *>(FForrige), static_cast<QWidget *>(sidste)})
        w->setEnabled(false);
    Goto(1, 1);
    Press(Qt::Key_Down);
    EXPECT_TRUE(GridHasFocus());
    Press(Qt::Key_Up);
    EXPECT_TRUE(GridHasFocus());
}

// The caller owns the error. The tests hand the panel a plain pointer from get() and keep the
// error to the end of the test, so that it can be shown more than once.
std::unique_ptr<TKOVError> Fejl(const QString &Text)
{
    return std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 4711, Text));
}

// A screen with a budget grid of 40 lines, the splitter and the error panel below it, the panel
// hidden until it holds errors.
class SplitterControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterClass(TBGLinie::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TBGLinie::StaticClass()); }

    SplitterControllerTest()
    {
        FScreen = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FScreen.get());
        FGrid = new TQ27BudgetGrid(FScreen.get());
        TObjectColumn *column = FGrid->KOVColumns()->Add();
        column->ColName = QStringLiteral("Tekst");
        column->PropertyName = QStringLiteral("Tekst");
        column->ColType = tyString;
        layout->addWidget(FGrid);
        FSplitter = new TKOVVerticalSplitter(FScreen.get());
        layout->addWidget(FSplitter);
        FPanel = new TfmErrorPanel(FScreen.get());
        FPanel->SetBip(false);
        layout->addWidget(FPanel);
        // A layout gives no room to hidden widgets. Both are hidden before the screen is shown, so
        // the grid starts with the full height.
        FSplitter->hide();
        FPanel->hide();
        FGrid->Loaded();
        TKOVObjectList list;
        // The lines must be more than the screen can show, or the grid would have nothing to
        // scroll.
        for (int i = 0; i < 40; ++i) {
            auto *linie = CreateNew<TBGLinie>();
            linie->SetTekst(QStringLiteral("Linie %1").arg(i + 1));
            FLinier.push_back(linie);
            list.Add(linie);
        }
        FGrid->ShowList(&list);
        list.Clear();
        // The size is set here, so the room that the panel takes later has to come from the grid.
        FScreen->resize(400, 400);
        FScreen->show();
        // The layout must have settled before a test reads VisibleRowCount().
        QCoreApplication::processEvents();
    }
    ~SplitterControllerTest() override
    {
        // The grid goes before the lines that it shows, and while FScreen, its parent, still
        // exists.
        delete FGrid;
        for (TBGLinie *linie : FLinier)
            TKOVForretningsKlasse::Free(linie);
    }

    TQ27TestSystemScope FScope;
    std::unique_ptr<QWidget> FScreen;
    TQ27BudgetGrid *FGrid = nullptr;
    TKOVVerticalSplitter *FSplitter = nullptr;
    TfmErrorPanel *FPanel = nullptr;
    std::vector<TBGLinie *> FLinier;
};

TEST_F(SplitterControllerTest, ThePanelAndItsSplitterAreShownExactlyWhileThePanelHoldsErrors)
{
    auto fejl = Fejl(QStringLiteral("Ulovligt beløb"));
    FPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
    // VisFejl fills the panel; this call then makes the visibility of the panel and splitter
    // follow its contents. isVisible() can be true here because the constructor has shown the
    // screen.
    TSplitterController::OpdaterFejlpanel(FSplitter, FPanel);
    EXPECT_TRUE(FPanel->isVisible());
    EXPECT_TRUE(FSplitter->isVisible());

    FPanel->RydFejl();
    TSplitterController::OpdaterFejlpanel(FSplitter, FPanel);
    EXPECT_FALSE(FPanel->isVisible());
    EXPECT_FALSE(FSplitter->isVisible());

    // Without a splitter only the panel follows; a warning is no error.
    FPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
    // The splitter is still hidden from the step before and must stay so, since it is not passed
    // in.
    TSplitterController::OpdaterFejlpanel(nullptr, FPanel);
    EXPECT_TRUE(FPanel->isVisible());
    EXPECT_FALSE(FSplitter->isVisible());
    // The same error object is used again, so the kind passed with it is what makes the
    // difference.
    FPanel->VisFejl(fejl.get(), TfmErrorPanel::tyAdvarsel, true);
    TSplitterController::OpdaterFejlpanelOgGrid(FGrid, FSplitter, FPanel);
    EXPECT_FALSE(FPanel->isVisible());
    EXPECT_FALSE(FSplitter->isVisible());
}

TEST_F(SplitterControllerTest, TheGridKeepsItsCurrentRowInViewWhenThePanelTakesRoom)
{
    const int visibleBefore = FGrid->VisibleRowCount();
    // Keeps the rows used below inside the list: with at most 29 visible rows and row 5 on top,
    // the last visible one is 5 + 29 - 1 = 33, well within the 40 lines.
    ASSERT_LT(visibleBefore, 30);
    struct TCase
    {
        const char *Name;
        // The current row, counted from the last fully visible row before the panel shows.
        int FromLastVisible;
        bool Scrolls;
    };
    // The second offset cancels the count out: 5 + visibleBefore - 1 + 1 - visibleBefore = 5,
    // which is the top row itself.
    const std::vector<TCase> cases{
        {"the last visible row", 0, true},
        {"a row near the top", 1 - visibleBefore, false},
    };
    auto fejl = Fejl(QStringLiteral("Første\rAnden"));
    for (const TCase &c : cases) {
        // The case before left the panel open. It is emptied and hidden again, and the assertion
        // below makes sure that the grid has its full height back before rows are worked out from
        // it.
        FPanel->RydFejl();
        TSplitterController::OpdaterFejlpanelOgGrid(FGrid, FSplitter, FPanel);
        QCoreApplication::processEvents();
        ASSERT_EQ(FGrid->VisibleRowCount(), visibleBefore) << c.Name;
        FGrid->SetTopRow(5);
        // With 12 visible rows, for example, rows 5 to 16 are in view and the first case picks row
        // 16.
        const int row = 5 + visibleBefore - 1 + c.FromLastVisible;
        FGrid->GotoCell(0, row);
        // If going to the cell had scrolled the grid, the row would no longer stand where the case
        // says.
        ASSERT_EQ(FGrid->TopRow(), 5) << c.Name;

        FPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
        TSplitterController::OpdaterFejlpanelOgGrid(FGrid, FSplitter, FPanel);
        // Read without processing events in between, so the new height must already be in place
        // when the call returns.
        const int visibleAfter = FGrid->VisibleRowCount();
        ASSERT_LT(visibleAfter, visibleBefore) << c.Name << ": the panel takes its room at once";
        EXPECT_EQ(FGrid->Row(), row) << c.Name;
        if (c.Scrolls) {
            // If the 12 visible rows shrink to 8, row 16 gives a top row of 16 - 8 + 2 = 10. Rows
            // 10 to 17 are then in view, and row 16 is the second to last.
            EXPECT_EQ(FGrid->TopRow(), row - visibleAfter + 2) << c.Name;
            EXPECT_EQ(FGrid->Row(), FGrid->TopRow() + FGrid->VisibleRowCount() - 2)
                << c.Name << ": the second-to-last visible row";
        } else {
            // The top row stays in view when the grid loses height at the bottom, so nothing may
            // scroll.
            EXPECT_EQ(FGrid->TopRow(), 5) << c.Name;
        }
    }
}

TEST(SplitterController, RefusesAMissingPanelOrGrid)
{
    TQ27TestSystemScope scope;
    TfmErrorPanel panel;
    // A null splitter is accepted, as the fixture's first test shows, so it is the missing panel
    // that makes this throw.
    EXPECT_THROW(TSplitterController::OpdaterFejlpanel(nullptr, nullptr), Exception);
    EXPECT_THROW(TSplitterController::OpdaterFejlpanelOgGrid(nullptr, nullptr, &panel), Exception);
}

} // namespace Q27BudgetGridTest
