// The product grid: its look, its field moves by Tab, the keypad and Enter, the option actions on F4,
// the keys turned off, the columns hidden by property, the reversed grid, the notices of embedded
// controls, the highlight block, the readers of the value being typed and the column widths a font needs.

#include <memory>
#include <vector>

#include <functional>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27EmbeddedObjInterface.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/VisMulighederController.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "platform/KOVMessages.h"
#include "platform/Variants.h"

// The printing and comparison of Qt's and the grid's types stay beside those types, where the test
// macros find them.
inline void PrintTo(const QString &Text, std::ostream *Stream)
{
    *Stream << '"' << Text.toStdString() << '"';
}

// Lets EXPECT_EQ hold a grid position against a plain pair, column first and row second: {2, 1} is
// column 2 in row 1. Where a grid has one title row, row 0 is that title and row 1 shows the first
// entry.
inline bool operator==(const TGridCoord &A, const std::pair<int, int> &B)
{
    return A.X == B.first && A.Y == B.second;
}

// Without this a failed position check could not name the cell the cursor ended in.
inline std::ostream &operator<<(std::ostream &Stream, const TGridCoord &Coord)
{
    return Stream << "(" << Coord.X << ", " << Coord.Y << ")";
}

namespace Q27GridTest {

// An embedded control as the grid sees it: what it was placed over.
class TFakeEmbedded : public TObject, public IEmbeddedObject
{
public:
    // The answers are fixed except this one: a test sets Object to an entry or to null and so
    // decides whether the grid finds an object behind the control.
    TKOVForretningsKlasse *GetObject() const override { return Object; }
    QString GetPropertyName() const override { return QStringLiteral("Beloeb"); }
    void SetPropertyName(const QString &) override { }
    // There is no widget behind the fake, so what a test can see of the control being placed is
    // the rectangle handed to SetBoundsRect.
    QWidget *GetHandle() override { return nullptr; }
    // Each placement is added and none overwritten, so the size of Bounds tells how often the grid
    // has placed the control, and its entries tell where.
    void SetBoundsRect(const QRect &Rect) override { Bounds.push_back(Rect); }
    bool IsVisible() const override { return true; }
    bool HasFocus() const override { return false; }
    bool IsModified() const override { return false; }
    bool IsInitialised() const override { return true; }

    // Not owned. It is null until a test points it at one of the fixture's entries.
    TKOVForretningsKlasse *Object = nullptr;
    std::vector<QRect> Bounds;
};

// A cash-book entry: a number, a text, an amount and, for some, an embedded control.
class TPGPost : public TKOVForretningsKlasse
{
    KOV_CLASS(TPGPost, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    // The name given to SetField must be the one the class block below registers and the columns
    // use as PropertyName; the three places are tied together by the string alone.
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }
    double Beloeb() const { return FBeloeb; }
    void SetBeloeb(double V) { SetField(QStringLiteral("Beloeb"), FBeloeb, V); }
    // The control held by the entry, read by name as the grid reads it.
    QVariant GetPropertyByName(const QString &Name) override
    {
        // "Bjaelke" is not among the properties registered in the class block, so it is answered
        // here and wrapped as an object variant. A null FBjaelke is wrapped too, and that is how
        // an entry without a control looks to the grid. Other names go on to the base class.
        if (Name == QLatin1String("Bjaelke"))
            return VarFromObject(FBjaelke);
        return TKOVForretningsKlasse::GetPropertyByName(Name);
    }
    // False because GetPropertyByName above answers a name that is not registered; a reader that
    // kept to the declared properties would miss the control.
    bool ReadsPropertiesAsDeclared() const override { return false; }
    // Borrowed, not owned. A test that points it at a local control must set it back to null
    // before that control goes, since the entries live until the fixture is torn down.
    TFakeEmbedded *FBjaelke = nullptr;

protected:
    // Protected, so outside code cannot delete an entry directly. The fixture makes them with
    // CreateNew and gives them back through TKOVForretningsKlasse::Free.
    ~TPGPost() override = default;

private:
    int FNr = 0;
    QString FTekst;
    double FBeloeb = 0;
};

KOV_BEGIN_CLASS(TPGPost, TKOVForretningsKlasse)
    .Property("Nr", &TPGPost::Nr, &TPGPost::SetNr)
    .Property("Tekst", &TPGPost::Tekst, &TPGPost::SetTekst)
    .Property("Beloeb", &TPGPost::Beloeb, &TPGPost::SetBeloeb);
KOV_END_CLASS

// Runs Action on the modal dialog of class D as soon as it is open.
template<class D>
void WhenOpen(std::function<void(D *)> Action)
{
    // Must be armed before the key that opens the dialog, because a modal dialog keeps that call
    // from returning until it closes. The timer still fires inside the dialog's own event loop,
    // and that is where Action runs. The application is its parent, so it does not hang on any
    // widget of the test.
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action] {
        // A tick with no modal window, or with one of another class, does nothing and the timer
        // tries again 5 ms later. Waiting for one class therefore passes over a different dialog
        // that happens to be open first.
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            // Stopped before Action runs, so that Action is run once even if it spins the event
            // loop itself. The timer is removed with deleteLater because this code is running from
            // its own signal.
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}

// The grid with its beeps counted.
class TBeepingGrid : public TQ27Grid
{
public:
    using TQ27Grid::TQ27Grid;
    int Beeps = 0;

protected:
    // Counts in place of the inherited beep and does not call it.
    void Beep() override { ++Beeps; }
};

// Nr (read-only), Tekst and Beloeb over three entries, in an editable grid with an edit session.
class Q27GridTest : public ::testing::Test
{
protected:
    // Show names the class to the controller only by the string "TPGPost", so it has to be
    // registered before the first test and stays so until the last one is done.
    static void SetUpTestSuite() { RegisterClass(TPGPost::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TPGPost::StaticClass()); }

    // Builds the window and the three columns but does not load the grid. A test can therefore
    // still change columns or settings before it calls Show, and several depend on that. The
    // column indexes used throughout follow from the order here: Nr is 0, Tekst 1 and Beloeb 2.
    Q27GridTest()
    {
        FWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FWindow.get());
        FGrid = new TBeepingGrid(FWindow.get());
        layout->addWidget(FGrid);
        // A second place for the focus to go, for the test that needs the grid to lose it.
        FNaeste = new QLineEdit(FWindow.get());
        layout->addWidget(FNaeste);
        AddColumn(QStringLiteral("Nr"), QStringLiteral("Nr"), tyInteger)->Editable = false;
        AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
        TObjectColumn *beloeb = AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"), tyDouble);
        // Six digits before the decimals and two after. The calculator test relies on this limit:
        // 1000000 has seven digits and is refused.
        beloeb->Digits = 6;
        beloeb->Decimals = 2;
        FWindow->resize(500, 300);
        FWindow->show();
        QApplication::setActiveWindow(FWindow.get());
    }
    ~Q27GridTest() override
    {
        // The grid goes first, while the controller, the session and the entries it works with
        // still exist, and the entries go last. Deleting the grid here also takes it out of its
        // parent window, so FWindow does not delete it again. Controller and session are null in a
        // test that never calls Show, and deleting null does nothing.
        delete FGrid;
        delete FController;
        delete FSession;
        for (TPGPost *post : FPoster)
            TKOVForretningsKlasse::Free(post);
    }

    // Hands the column back so that the caller can set what the three arguments do not cover, such
    // as Editable, Digits or Decimals.
    TObjectColumn *AddColumn(const QString &Title, const QString &Property, TColumnType Type)
    {
        TObjectColumn *column = FGrid->KOVColumns()->Add();
        column->ColName = Title;
        column->PropertyName = Property;
        column->ColType = Type;
        column->ColWidth = 90;
        return column;
    }

    // Binds the grid editable, shows Count entries and puts the focus on the first row's text.
    void Show(int Count = 3)
    {
        // Loading comes after the columns and any settings the test made before Show. It also
        // changes the grid's options, as the first test checks by reading one of them before and
        // after.
        FGrid->Loaded();
        FController = new TKOVObjectController();
        FController->SetKOVClassType(QStringLiteral("TPGPost"));
        FSession = new TKOVEditSession();
        FController->SetKOVEditSession(FSession);
        FGrid->SetKOVLookupObjectController(FController);
        FGrid->SetKOVEditable(true);
        TKOVObjectList list;
        for (int i = 0; i < Count; ++i) {
            // Entry i gets number i + 1, the text "Post" with that number, and 100 times it as
            // amount, so the third row holds 3, "Post 3" and 300. FPoster keeps the pointer for
            // the teardown and for the tests to read stored values from.
            auto *post = CreateNew<TPGPost>();
            post->SetNr(i + 1);
            post->SetTekst(QStringLiteral("Post %1").arg(i + 1));
            post->SetBeloeb(100 * (i + 1));
            FPoster.push_back(post);
            list.Add(post);
        }
        // The list is a local and is emptied right after, yet the tests still count the entries
        // through GetObjectList(), so the grid does not depend on this list living on. The entries
        // themselves stay in FPoster.
        FGrid->ShowList(&list);
        list.Clear();
        FGrid->setFocus();
        Goto(1, 1);
    }

    // Events are run after the move so that work queued by it, for instance around the editor, is
    // done before the test looks.
    void Goto(int ACol, int ARow)
    {
        FGrid->GotoCell(ACol, ARow);
        QCoreApplication::processEvents();
    }
    // The key goes to the widget that has the focus, usually the cell's editor and not the grid,
    // as it would for a user. Pending events run first, because an earlier move may still be about
    // to shift the focus, and again afterwards so that the effect of the key can be checked. Some
    // widget must have the focus.
    void Press(int AKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(AKey), Modifiers);
        QCoreApplication::processEvents();
    }
    // Unlike Press it runs no events after the last character; a following Press or Goto does
    // that.
    void Type(const QString &Text)
    {
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Text);
    }
    TGridCoord Current() const { return TGridCoord{FGrid->Col(), FGrid->Row()}; }
    // Null when the grid has no editor or when the editor is not a line edit. Ask again after each
    // move instead of keeping the pointer.
    QLineEdit *Edit() const { return qobject_cast<QLineEdit *>(FGrid->Editor()); }

    // Declared first so that it is set up before the window and the grid and taken down after
    // them; members are destroyed in reverse order.
    TQ27TestSystemScope FScope;
    std::unique_ptr<QWidget> FWindow;
    TBeepingGrid *FGrid = nullptr;
    QLineEdit *FNaeste = nullptr;
    TKOVObjectController *FController = nullptr;
    TKOVEditSession *FSession = nullptr;
    std::vector<TPGPost *> FPoster;
};

TEST_F(Q27GridTest, ACreatedAndLoadedGridHasTheProductsLook)
{
    // Read before Show, since it is loading that turns this line on: the same option is expected
    // to be set further down.
    EXPECT_FALSE(FGrid->Options() & goFixedHorzLine) << "before loading";
    Show();
    EXPECT_FALSE(FGrid->KOVTitleSort());
    EXPECT_TRUE(FGrid->KOVOptions().UseDupKey);
    EXPECT_EQ(FGrid->KOVVisitStrategy(), vs_Edit);
    EXPECT_FALSE(FGrid->KOVAutoDisableFarve());
    EXPECT_TRUE(FGrid->tasterAktive());
    EXPECT_TRUE(FGrid->bipVedAfvisning());
    EXPECT_TRUE(FGrid->flytEfterLommeregner());
    EXPECT_EQ(FGrid->Color(), QColor(Qt::white));
    EXPECT_EQ(FGrid->FixedColColor(), QColor(Qt::white));
    EXPECT_EQ(FGrid->DefaultRowHeight(), 21);
    EXPECT_EQ(FGrid->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(FGrid->font().pixelSize(), 18);
    EXPECT_EQ(FGrid->KOVTitleFont().pixelSize(), 11);
    EXPECT_TRUE(FGrid->Options() & goHorzLine);
    EXPECT_TRUE(FGrid->Options() & goFixedHorzLine);
    // An ASSERT, because the next line goes through the pointer. The menu has to exist even though
    // it starts out empty.
    ASSERT_NE(FGrid->PopupMenu(), nullptr);
    EXPECT_TRUE(FGrid->PopupMenu()->actions().isEmpty());
}

// The beep is switched off first and the keys after it, so the last check shows that turning the
// keys on brings the beep back even where it had been switched off separately. It needs no loaded
// grid.
TEST_F(Q27GridTest, TurningTheKeysOnTurnsTheBeepOnAgain)
{
    FGrid->SetbipVedAfvisning(false);
    FGrid->SettasterAktive(false);
    EXPECT_FALSE(FGrid->bipVedAfvisning());
    FGrid->SettasterAktive(true);
    EXPECT_TRUE(FGrid->bipVedAfvisning());
}

// Starts in (1, 1), where Show leaves the cursor, and ends there again. Tab and keypad plus go
// forward, Shift+Tab and keypad slash go back, and both directions cross the row boundary: forward
// from (2, 1) to (1, 2), and back the same way.
TEST_F(Q27GridTest, TabAndTheKeypadKeysMoveBetweenEditableFields)
{
    Show();
    struct TStep
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::pair<int, int> Expected;
    };
    // Nr (column 0) is read-only: the moves skip it.
    const std::vector<TStep> steps{
        {Qt::Key_Tab, Qt::NoModifier, {2, 1}},
        {Qt::Key_Tab, Qt::NoModifier, {1, 2}},
        {Qt::Key_Plus, Qt::KeypadModifier, {2, 2}},
        {Qt::Key_Slash, Qt::KeypadModifier, {1, 2}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 1}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {1, 1}},
    };
    for (const TStep &step : steps) {
        Press(step.Key, step.Modifiers);
        EXPECT_EQ(Current(), step.Expected) << "after key " << step.Key;
    }
    EXPECT_TRUE(FGrid->EditorHasFocus());
    // Plus and slash are also printable characters. If the grid let them through to the editor
    // they would show up in this text.
    EXPECT_EQ(Edit()->text(), QStringLiteral("Post 1")) << "no key was typed";
}

TEST_F(Q27GridTest, TabOnTheLastCellStaysWithoutAnEmptyLine)
{
    Show();
    Goto(2, 3);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(2, 3));
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 3);
}

// Both settings are made before Show. With them, Tab in the last cell (2, 3) adds a fourth entry
// to the list and moves to its row, where the previous test stays put with three.
TEST_F(Q27GridTest, TabOnTheLastCellGoesIntoANewRowWhenTheGridKeepsAnEmptyLine)
{
    FGrid->SetKOVMaintainEmptyLine(true);
    FGrid->SetKOVVisitStrategy(vs_Edit_NL);
    Show();
    Goto(2, 3);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FGrid->Row(), 4);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 4);
}

TEST_F(Q27GridTest, EnterStoresTheRowAndGoesToTheFirstFieldOfTheNextRow)
{
    Show();
    Goto(2, 1);
    // The whole text is marked so that the typed figure replaces "100,00" and is not added to it.
    Edit()->selectAll();
    Type(QStringLiteral("250"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(1, 2));
    // Read from the entry itself and not from the cell, so it proves that Enter stored the row
    // before moving on.
    EXPECT_EQ(FPoster[0]->Beloeb(), 250);
    EXPECT_FALSE(FGrid->IsRowModified());

    Goto(2, 3);
    Press(Qt::Key_Return);
    EXPECT_EQ(Current(), std::make_pair(2, 3)) << "the last row without an empty line stays";
}

TEST_F(Q27GridTest, OnKOVGetNaesteLinieChoosesTheRowThatEnterGoesTo)
{
    Show();
    std::vector<int> asked;
    // The handler gets a list index counted from 0, while the grid's rows count the title as 0.
    // From grid row 2 it is asked with 1, and its answer 0 sends the cursor to grid row 1, in the
    // first editable column.
    FGrid->SetOnKOVGetNaesteLinie([&](int &Row) {
        asked.push_back(Row);
        Row = 0;
    });
    Goto(2, 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(Current(), std::make_pair(1, 1));
}

// With the whole text marked, an arrow key first only removes the marking and puts the cursor at
// that end of the text. It takes a second press, from the end, to leave for the next cell.
TEST_F(Q27GridTest, LeftAndRightLeaveAWhollyMarkedTextAtItsEdgesOnly)
{
    Show();
    Edit()->selectAll();
    Press(Qt::Key_Left);
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_FALSE(Edit()->hasSelectedText());
    EXPECT_EQ(Edit()->cursorPosition(), 0);

    Edit()->selectAll();
    Press(Qt::Key_Right);
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_EQ(Edit()->cursorPosition(), Edit()->text().length());

    Press(Qt::Key_Right);
    EXPECT_EQ(Current(), std::make_pair(2, 1)) << "from the end of the text the key leaves the cell";
}

// Tekst has no option under its name, so F4 there finds the one registered for index 1, its place
// in the column order. In Beloeb the name is found. The closing text check shows that F4 itself
// changed nothing in the cell.
TEST_F(Q27GridTest, F4RunsTheOptionOfTheColumnByNameOrByDesignIndex)
{
    Show();
    std::vector<QString> run;
    FGrid->RegistrerVisMulighedId(1, [&](TVisMulighederController *) { run.push_back(QStringLiteral("id 1")); });
    FGrid->RegistrerVisMulighed(
        QStringLiteral("Beloeb"), [&](TVisMulighederController *) { run.push_back(QStringLiteral("Beloeb")); });
    Press(Qt::Key_F4);
    Goto(2, 1);
    Press(Qt::Key_F4);
    EXPECT_EQ(run, (std::vector<QString>{QStringLiteral("id 1"), QStringLiteral("Beloeb")}));
    EXPECT_EQ(Edit()->text(), QStringLiteral("100,00"));
}

TEST(VisMulighederController, TheFirstMatchRunsWithTheControllerAsSender)
{
    TVisMulighederController controller;
    std::vector<int> run;
    TVisMulighederController *sender = nullptr;
    controller.Registrer(QStringLiteral("A"), [&](TVisMulighederController *S) {
        run.push_back(1);
        sender = S;
    });
    controller.RegistrerId(7, [&](TVisMulighederController *) { run.push_back(2); });
    controller.Registrer(QStringLiteral("A"), [&](TVisMulighederController *) { run.push_back(3); });
    // Three registrations could answer ("A", 7): the first A, the id 7 and the second A. Only the
    // first runs, giving 1. ("B", 7) matches by id alone and gives 2, and ("B", 8) matches nothing
    // and is passed over without a call.
    controller.Udfoer(QStringLiteral("A"), 7);
    controller.Udfoer(QStringLiteral("B"), 7);
    controller.Udfoer(QStringLiteral("B"), 8);
    EXPECT_EQ(run, (std::vector<int>{1, 2}));
    EXPECT_EQ(sender, &controller);
}

// The Tab typed meanwhile is kept for when the keys are back on (below), not refused.
TEST_F(Q27GridTest, WithTheKeysOffTheEditorRefusesKeysWithABeep)
{
    Show();
    FGrid->SettasterAktive(false);
    Type(QStringLiteral("x"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Edit()->text(), QStringLiteral("Post 1"));
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    // Two keys were pressed but one beep counted: the letter was refused, while the Tab was kept
    // and makes no sound.
    EXPECT_EQ(FGrid->Beeps, 1);

    FGrid->SetbipVedAfvisning(false);
    // With the beep switched off, a further key leaves the count where it was.
    Type(QStringLiteral("y"));
    EXPECT_EQ(FGrid->Beeps, 1);
}

// A figure typed into "Beløb" of the first row while the keys are off, and on after they are back on: once a key of
// it was refused, the rest is refused too, each key with a beep, up to the key that ends it; a move typed while they
// were off moves the cursor once they are on, so that the next figure lands in the cell it was typed for.
TEST_F(Q27GridTest, TheRestOfARefusedFigureIsRefusedUpToTheKeyThatEndsIt)
{
    const struct
    {
        // Names the case in a failure message through SCOPED_TRACE.
        const char *Navn;
        const char *Slukket; // typed while the keys are off; "v" is Down, "t" Tab, "e" Escape
        const char *Taendt; // typed once they are on again
        // Counts both halves of the typing. In the first case each of 1, 2, 3 and 4 is refused,
        // which gives 4. In the Escape case the three keys pressed while off beep and the 7 is
        // accepted, which gives 3.
        int Beeps;
        double Foerste; // the first row's "Beløb" afterwards
        double Anden; // the second row's
    } tilfaelde[] = {
        {"the tail of a figure", "12", "34", 4, 100, 200},
        {"the tail up to Down, then a figure of its own", "12", "34v56", 4, 100, 56},
        {"a Down typed while off moves, the figure after it is its own", "12v", "56", 2, 100, 56},
        {"Escape ends the refused figure", "12e", "7", 3, 7, 200},
    };
    // Show runs once per case and makes a new controller and session each time, overwriting the
    // fixture's pointers. The earlier ones are held here until the grid has moved on to later
    // ones.
    std::vector<std::unique_ptr<QObject>> foregaaende;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Show();
        Goto(2, 1);
        ASSERT_NE(Edit(), nullptr);
        // Marked so that an accepted figure replaces the old amount: the 7 after Escape must end
        // up as 7 and not be joined to "100,00".
        Edit()->selectAll();
        FGrid->Beeps = 0;
        const auto skriv = [this](const char *Taster) {
            for (const char *c = Taster; *c; ++c) {
                if (*c == 'v')
                    Press(Qt::Key_Down);
                else if (*c == 't')
                    Press(Qt::Key_Tab);
                else if (*c == 'e')
                    Press(Qt::Key_Escape);
                else
                    Type(QString(QChar(*c)));
            }
        };
        FGrid->SettasterAktive(false);
        skriv(t.Slukket);
        FGrid->SettasterAktive(true);
        QCoreApplication::processEvents();
        skriv(t.Taendt);
        // The cases end without Enter, so the row is stored here; otherwise a figure accepted last
        // would still stand only in the editor when the entries are read.
        FGrid->UpdateCurrentRow();
        QCoreApplication::processEvents();
        EXPECT_EQ(FGrid->Beeps, t.Beeps);
        // FPoster grows by three entries with every case. Counted from its end, size - 3 is the
        // first row now shown and size - 2 the second: indexes 0 and 1 in the first case, 3 and 4
        // in the next.
        EXPECT_DOUBLE_EQ(FPoster[FPoster.size() - 3]->Beloeb(), t.Foerste);
        EXPECT_DOUBLE_EQ(FPoster[FPoster.size() - 2]->Beloeb(), t.Anden);
        // The next case's list replaces this one; its controller goes with the grid's last.
        foregaaende.emplace_back(FController);
        foregaaende.emplace_back(FSession);
    }
    // The last two pointers are the same objects as FController and FSession, which the fixture's
    // destructor deletes. They are released here without being deleted, so that they are not
    // deleted twice; the older pairs go when the vector does.
    for (int i = 0; i < 2; ++i) {
        static_cast<void>(foregaaende.back().release());
        foregaaende.pop_back();
    }
}

TEST_F(Q27GridTest, TheCurrentRowAndTheCellsThatCannotBeEditedHaveTheProductsColours)
{
    Show();
    // Off by default, as the first test shows. It has to be on for the grey of the read-only cells
    // checked here.
    FGrid->SetKOVAutoDisableFarve(true);
    // Starts from the grid's own colour, as CellColors changes the colours it is given. An
    // ordinary cell therefore comes back white.
    auto backOf = [&](int ACol, int ARow) {
        QColor back = FGrid->Color();
        QColor fore;
        QFont font;
        FGrid->CellColors(ACol, ARow, FGrid->GetColumnByGridCol(ACol), back, fore, font);
        return back;
    };
    struct TCase
    {
        int Col;
        int Row;
        QColor Focused;
        QColor Unfocused;
    };
    // The four cases pair the current row or another row with an editable or a read-only column.
    // The current row has a stronger tint while the grid has the focus, and a darker one in the
    // read-only cell; outside that row the focus makes no difference.
    const std::vector<TCase> cases{
        {1, 1, QColor(0xE6, 0xE7, 0xF2), QColor(0xF2, 0xF3, 0xF8)},
        {0, 1, QColor(0xBF, 0xC4, 0xD0), QColor(0xD4, 0xD7, 0xDD)},
        {0, 2, QColor(0xEA, 0xEA, 0xEA), QColor(0xEA, 0xEA, 0xEA)},
        {1, 2, QColor(Qt::white), QColor(Qt::white)},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(backOf(c.Col, c.Row), c.Focused) << c.Col << "," << c.Row;
    FNaeste->setFocus();
    QCoreApplication::processEvents();
    for (const TCase &c : cases)
        EXPECT_EQ(backOf(c.Col, c.Row), c.Unfocused) << c.Col << "," << c.Row;
}

TEST_F(Q27GridTest, HidingByPropertyNeverHidesTheFirstColumn)
{
    Show();
    // The spaces around the names are deliberate: "Beloeb " still finds its column. " Nr " names
    // the first column, which stays, so the count drops from 3 to 2 and not to 1.
    FGrid->SkjulKolonne(QStringLiteral(" Nr "));
    FGrid->SkjulKolonne(QStringLiteral("Beloeb "));
    EXPECT_EQ(FGrid->ColCount(), 2);
    EXPECT_EQ(FGrid->GetColumnByGridCol(0)->PropertyName, QStringLiteral("Nr"));
    EXPECT_EQ(FGrid->KolonneIndeks(QStringLiteral("Beloeb")), -1);

    // Shown again, the column returns to its old index 2 and its cells are filled anew, down to
    // the 300 of the third row.
    FGrid->VisKolonne(QStringLiteral("Beloeb"));
    EXPECT_EQ(FGrid->ColCount(), 3);
    EXPECT_EQ(FGrid->KolonneIndeks(QStringLiteral("Beloeb")), 2);
    EXPECT_TRUE(FGrid->Cells(2, 3).startsWith(QStringLiteral("300"))) << FGrid->Cells(2, 3).toStdString();
}

// Columns hidden and shown again, and a plain reload, keep both title rows of a grid with sub-titles,
// their texts and the rows below them.
TEST_F(Q27GridTest, ReloadingTheColumnsKeepsBothTitleRows)
{
    // Set before Show, so that the grid is loaded with sub-titles and gets its second title row.
    // Nr has none and is expected as "Nr/", with nothing after the slash.
    FGrid->KOVColumns()->GetItem(1)->SubCaption = QStringLiteral("kort");
    FGrid->KOVColumns()->GetItem(2)->SubCaption = QStringLiteral("kr.");
    Show();
    ASSERT_EQ(FGrid->FixedRows(), 2);
    const auto titler = [this] {
        QStringList t;
        for (int i = 0; i < FGrid->ColCount(); ++i)
            t << FGrid->Cells(i, 0) + QLatin1Char('/') + FGrid->Cells(i, 1);
        return t.join(QLatin1Char(' '));
    };
    const std::function<void()> trin[] = {
        [this] { FGrid->ReloadColumns(); },
        [this] { FGrid->SkjulKolonne(QStringLiteral("Beloeb")); },
        [this] { FGrid->VisKolonne(QStringLiteral("Beloeb")); },
    };
    const char *forventet[] = {"Nr/ Tekst/kort Beløb/kr.", "Nr/ Tekst/kort", "Nr/ Tekst/kort Beløb/kr."};
    // The steps build on each other: the column hidden in the second is the one brought back in
    // the third. With two title rows the first entry stands in row 2, which is why "Post 1" is
    // looked for there.
    for (int i = 0; i < 3; ++i) {
        trin[i]();
        EXPECT_EQ(FGrid->FixedRows(), 2) << i;
        EXPECT_EQ(titler().toStdString(), forventet[i]) << i;
        EXPECT_GT(FGrid->RowHeights(1), 0) << i;
        EXPECT_EQ(FGrid->Cells(1, 2), QStringLiteral("Post 1")) << i;
    }
}

// The fill column takes what the others leave of the grid's width, at any width, after columns come and
// go, and never less than its own width.
TEST_F(Q27GridTest, TheFillColumnFillsTheGridsWidth)
{
    Show();
    FGrid->SetFyldKolonne(QStringLiteral("Tekst"));
    // Each column counts with its width and one grid line. The sum must match the viewport to the
    // pixel, so a change to how lines are counted shows up as an error of one pixel per column.
    const auto brugt = [this] {
        int bredde = 0;
        for (int i = 0; i < FGrid->ColCount(); ++i)
            bredde += FGrid->ColWidths(i) + FGrid->GridLineWidth();
        return bredde;
    };
    for (const int vindue : {500, 900, 1400}) {
        FWindow->resize(vindue, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(brugt(), FGrid->viewport()->width()) << vindue;
    }
    FGrid->SkjulKolonne(QStringLiteral("Beloeb"));
    QCoreApplication::processEvents();
    EXPECT_EQ(brugt(), FGrid->viewport()->width());

    // Narrower than the others leave room for, the text keeps its designed 90 in the grid's font.
    FWindow->resize(150, 300);
    QCoreApplication::processEvents();
    // At 150 pixels the other columns leave too little, and the fill column falls back to its
    // least width. That is more than the designed 90, because the width is scaled up for the
    // grid's larger font.
    EXPECT_EQ(FGrid->ColWidths(1), FGrid->LeastColumnWidth(FGrid->GetColumnByGridCol(1), 90));
    EXPECT_GT(FGrid->ColWidths(1), 90);
}

TEST_F(Q27GridTest, AReversedGridTabsDownTheColumnAndThenToTheTopOfTheNext)
{
    // Set before Show. Tab then runs through rows 1 to 3 of column 1 before it goes to the top of
    // column 2, and Shift+Tab from there returns to the bottom of column 1.
    FGrid->SetomvendtGrid(true);
    Show();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(1, 2));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(1, 3));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Current(), std::make_pair(2, 1));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(), std::make_pair(1, 3));
}

TEST_F(Q27GridTest, NoticesOfAnEmbeddedControlCallTheirEvents)
{
    Show();
    TFakeEmbedded embedded;
    std::vector<QString> calls;
    // Writes the event's name, the property and 1 or 0 for whether an object came along, so
    // "Changed Beloeb 1" is a change notice with an object.
    auto notice = [&](const char *Name) {
        return [&calls, Name](TKOVForretningsKlasse *Obj, const QString &Property) {
            calls.push_back(QStringLiteral("%1 %2 %3").arg(QLatin1String(Name), Property).arg(Obj != nullptr));
        };
    };
    // The first figure tells whether the sender is the very control that sent the notice, the
    // second whether an object came along.
    auto event = [&](const char *Name) {
        return [&calls, &embedded, Name](TKOVForretningsKlasse *Obj, IEmbeddedObject *Sender) {
            calls.push_back(QStringLiteral("%1 %2 %3")
                                .arg(QLatin1String(Name))
                                .arg(Sender == static_cast<IEmbeddedObject *>(&embedded))
                                .arg(Obj != nullptr));
        };
    };
    FGrid->SetOnKOVEmbeddedObjectChanged(notice("Changed"));
    FGrid->SetOnKOVEmbeddedObjectExit(notice("Exit"));
    FGrid->SetOnKOVEmbeddedObjectLButtonUp(notice("LButtonUp"));
    FGrid->SetOnKOVEmbeddedObjectReturnKey(event("ReturnKey"));
    FGrid->SetOnKOVEmbeddedObjectRightButtonDown(event("RightButtonDown"));
    FGrid->SetOnKOVEmbeddedObjectLButtonDBClick(event("LButtonDBClick"));
    const std::vector<int> kinds{KOVEmbeddedNotice::Return, KOVEmbeddedNotice::Changed, KOVEmbeddedNotice::DoubleClick,
        KOVEmbeddedNotice::RightButton, KOVEmbeddedNotice::BarReleased, KOVEmbeddedNotice::Exit};
    auto sendAll = [&] {
        // The pointer travels as a number, so it must be turned into IEmbeddedObject first. The
        // fake has two base classes and its interface part need not lie at the address of the
        // whole object; a cast straight from TFakeEmbedded could hand the receiver a wrong
        // address.
        for (int kind : kinds)
            SendKOVMessage(FGrid, KOVMsg::EmbeddedEvent, kind,
                reinterpret_cast<qintptr>(static_cast<IEmbeddedObject *>(&embedded)));
    };
    embedded.Object = FPoster[1];
    sendAll();
    EXPECT_EQ(calls,
        (std::vector<QString>{QStringLiteral("ReturnKey 1 1"), QStringLiteral("Changed Beloeb 1"),
            QStringLiteral("LButtonDBClick 1 1"), QStringLiteral("RightButtonDown 1 1"),
            QStringLiteral("LButtonUp Beloeb 1"), QStringLiteral("Exit Beloeb 1")}));

    // Without an object the changed, right-button and exit notices stay silent.
    calls.clear();
    embedded.Object = nullptr;
    sendAll();
    // Return, double click and the release of the bar still call their handlers with a null
    // object, so a screen that handles these must allow for it.
    EXPECT_EQ(calls,
        (std::vector<QString>{QStringLiteral("ReturnKey 1 0"), QStringLiteral("LButtonDBClick 1 0"),
            QStringLiteral("LButtonUp Beloeb 0")}));
}

TEST_F(Q27GridTest, TheHighlightBlockColoursTheEditorInsideItUntilItEnds)
{
    Show();
    // Kept so that the end of the block can be checked against the colour the editor really had,
    // whatever that was.
    const QColor own = Edit()->palette().color(QPalette::Base);
    FGrid->MarkerOmraade(0, 1, QColor(Qt::yellow), 2, 1);
    EXPECT_TRUE(FGrid->MarkeringAktiv());
    // Both corners belong to the block: columns 1 and 2 in rows 1 and 2. The editor stands in (1,
    // 1), inside it, and so takes the block's colour at once, without any move.
    EXPECT_EQ(FGrid->MarkeretOmraade(), QRect(QPoint(1, 1), QPoint(2, 2)));
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), QColor(Qt::yellow));
    FGrid->FjernMarkering();
    EXPECT_FALSE(FGrid->MarkeringAktiv());
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), own);

    FGrid->MarkerOmraade(1, 2, QColor(Qt::yellow), 2, 1);
    EXPECT_EQ(Edit()->palette().color(QPalette::Base), own) << "the editor lies outside the block";
}

TEST_F(Q27GridTest, TheReadersGiveTheValueBeingTypedInItsColumn)
{
    Show();
    Edit()->selectAll();
    Type(QStringLiteral("Ny tekst"));
    // Nothing has been stored yet, so the new text can only come from the editor. Asked for a
    // column that is not being edited, the same reader gives an empty string, while
    // GetKolonneTekst reads the cell of the current row.
    EXPECT_EQ(FGrid->GetEditorTekst(QStringLiteral("Tekst")), QStringLiteral("Ny tekst"));
    EXPECT_EQ(FGrid->GetEditorTekst(QStringLiteral("Beloeb")), QString());
    EXPECT_EQ(FGrid->GetKolonneTekst(QStringLiteral("Nr")), QStringLiteral("1"));

    Goto(2, 2);
    Edit()->selectAll();
    Type(QStringLiteral("42"));
    EXPECT_EQ(FGrid->GetKolonneHeltal(QStringLiteral("Beloeb")), 42);
    // The result is filled with zeros on the right to the five characters asked for, so 42 becomes
    // "42000".
    EXPECT_EQ(FGrid->GetKolonneTalTekst(QStringLiteral("Beloeb"), 5), QStringLiteral("42000"));
    EXPECT_EQ(FGrid->GetKolonneHeltalTekst(QStringLiteral("Nr")), QStringLiteral("2"));
    EXPECT_EQ(FGrid->GetCurrentColumn()->PropertyName, QStringLiteral("Beloeb"));
}

TEST_F(Q27GridTest, ARefusedNewRowIsNotCreated)
{
    Show(0);
    int asked = 0;
    // In place before the empty line is turned on, so that the count covers both that setting and
    // CreateNewRow. Between them the question is asked once, and the refusal leaves the list
    // empty.
    FGrid->SetOnKOVOkAtOpretteNytObjekt([&](bool &Ok) {
        ++asked;
        Ok = false;
    });
    FGrid->SetKOVMaintainEmptyLine(true);
    FGrid->CreateNewRow();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 0);
}

TEST_F(Q27GridTest, EmbeddedObjectCellsPlaceTheirControlsOrLeaveThePaintingToTheScreen)
{
    // Added before Show, as the fourth column, and so found at index 3 in the checks below.
    TObjectColumn *bjaelke = AddColumn(QStringLiteral("Bjælke"), QStringLiteral("Bjaelke"), tyEmbeddedObject);
    bjaelke->Editable = false;
    Show(2);
    TFakeEmbedded control;
    // Only the first entry gets a control; the second keeps its null. It is set after Show, and
    // the repaint below is what makes the grid place it.
    FPoster[0]->FBjaelke = &control;
    std::vector<int> initialised;
    FGrid->SetOnKOVEmbeddedObjectInit([&](TKOVForretningsKlasse *Obj, int ACol, QWidget *Parent, const QRect &) {
        EXPECT_EQ(ACol, 3);
        EXPECT_EQ(Parent, FGrid);
        initialised.push_back(static_cast<TPGPost *>(Obj)->Nr());
    });
    // repaint() paints before it returns, so the handler has already run for both rows when the
    // next line checks.
    FGrid->viewport()->repaint();
    EXPECT_EQ(initialised, (std::vector<int>{1, 2})) << "the row without a control is asked to make one";
    ASSERT_EQ(control.Bounds.size(), 1U);
    EXPECT_EQ(control.Bounds.front(), FGrid->CellRect(3, 1));

    std::vector<int> drawn;
    // Once a draw handler is set, the cells of both rows go to it, and the control is not placed
    // again: Bounds stays at the one rectangle from the first repaint.
    FGrid->SetOnKOVEmbeddedObjectDraw(
        [&](TKOVForretningsKlasse *, const QString &Property, int, int ARow, const QRect &) {
            EXPECT_EQ(Property, QStringLiteral("Bjaelke"));
            drawn.push_back(ARow);
        });
    FGrid->viewport()->repaint();
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    EXPECT_EQ(control.Bounds.size(), 1U) << "the screen paints the cells itself";
    // The control is a local and ends with this test, before the fixture takes down the grid and
    // the entries. The pointer is cleared so that nothing can reach the control after that.
    FPoster[0]->FBjaelke = nullptr;
}

TEST_F(Q27GridTest, OnKOVGetEditValueConvertsTheValueForTheEditor)
{
    // Set before Show, because Show opens the editor on the first text and that text is checked
    // straight away. The handler leaves Value alone for other columns, so the amount comes through
    // as it was.
    FGrid->SetOnKOVGetEditValue([](TKOVForretningsKlasse *, const QString &Property, QVariant &Value) {
        if (Property == QLatin1String("Tekst"))
            Value = Value.toString().toUpper();
    });
    Show();
    EXPECT_EQ(Edit()->text(), QStringLiteral("POST 1"));
    Goto(2, 1);
    EXPECT_TRUE(Edit()->text().startsWith(QStringLiteral("100"))) << "other columns keep their values";
}

TEST_F(Q27GridTest, AltLeftAsksTheMainWindowForThePreviousPicture)
{
    struct TMainWindow : QWidget
    {
        int Asked = 0;
        bool event(QEvent *Event) override
        {
            // Returning true marks the message as handled; everything else goes on to QWidget as
            // usual.
            if (IsKOVMessage(Event, KOVMsg::PreviousPicture)) {
                ++Asked;
                return true;
            }
            return QWidget::event(Event);
        }
    } mainWindow;
    SetApplicationMainForm(&mainWindow);
    Show();
    // Makes the grid read-only and gives it the focus, so that Alt+Left is pressed in the grid
    // itself and not in a cell's text.
    FGrid->SetKOVEditable(false);
    FGrid->setFocus();
    Press(Qt::Key_Left, Qt::AltModifier);
    // The main window is a local of this test, so it is taken out again before it goes out of
    // scope, and ahead of the check.
    SetApplicationMainForm(nullptr);
    EXPECT_EQ(mainWindow.Asked, 1);
}

TEST_F(Q27GridTest, CtrlEnterOpensTheCalculatorWhereTheScreenAllowsIt)
{
    Show();
    std::vector<int> asked;
    FGrid->SetOnKOVLommeregner([&](int Col, bool &Aktiver) {
        asked.push_back(Col);
        Aktiver = true;
    });
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(asked.empty()) << "a text cell has no calculator";

    Goto(2, 1);
    // Armed before the key, since Press does not return until the calculator is closed. The
    // calculator starts with the cell's 100; plus 5 makes 105, and the two Enters bring that back
    // to the cell, as the check on the entry shows.
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *Calc) {
        for (int k : {int('+'), int('5'), int(TQ27Lommeregner::kEnter), int(TQ27Lommeregner::kEnter)})
            Calc->FormKeyPress(k);
    });
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(Current(), std::make_pair(1, 2)) << "after the calculator the grid moves on";
    EXPECT_EQ(FPoster[0]->Beloeb(), 105);
}

TEST_F(Q27GridTest, ACalculatorResultWithTooManyDigitsIsShownAsAnError)
{
    Show();
    FGrid->SetOnKOVLommeregner([](int, bool &Aktiver) { Aktiver = true; });
    Goto(2, 1);
    // 100 times 10000 is 1000000, seven digits where the column takes six. The result is refused:
    // the error code is recorded, the cursor stays in the cell and the entry keeps its 100.
    WhenOpen<TQ27Lommeregner>([](TQ27Lommeregner *Calc) {
        for (int k : {int('*'), int('1'), int('0'), int('0'), int('0'), int('0'), int(TQ27Lommeregner::kEnter),
                 int(TQ27Lommeregner::kEnter)})
            Calc->FormKeyPress(k);
        // Armed from inside the calculator's own action, after its keys, to close the message box
        // that follows. A box left open would keep Press from ever returning.
        WhenOpen<QMessageBox>([](QMessageBox *Box) { Box->accept(); });
    });
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(FScope.System->DisplayedCodes, QList<int>{1610131});
    EXPECT_EQ(Current(), std::make_pair(2, 1));
    EXPECT_EQ(FPoster[0]->Beloeb(), 100);
}

// A column's format and the widest text it can show, in the client's number form.
struct TFormatCase
{
    const char *Navn;
    TColumnType Type;
    int Cifre;
    int Decimaler;
    bool Tusinder;
    bool FireCifretAar;
    bool Sekunder;
    const char *Bredeste;
};

// The expected texts also show where room for a minus sign is needed: tyDouble has it, tyNumeric
// has it with decimals but not without, and tyInteger does not have it.
const TFormatCase KFormater[] = {
    {"date, two-digit year", tyDate, 0, 0, false, false, false, "31-12-26"},
    {"date, four-digit year", tyDate, 0, 0, false, true, false, "31-12-2026"},
    {"time", tyTime, 0, 0, false, false, false, "23:59"},
    {"time with seconds", tyTime, 0, 0, false, false, true, "23:59:59"},
    {"integer", tyInteger, 5, 0, false, false, false, "99999"},
    {"integer in thousands", tyInteger, 7, 0, true, false, false, "9.999.999"},
    {"negative amount in thousands", tyDouble, 10, 2, true, false, false, "-9.999.999.999,99"},
    {"negative quantity", tyDouble, 8, 1, false, false, false, "-99999999,9"},
    {"number with decimals", tyNumeric, 8, 1, false, false, false, "-99999999,9"},
    {"whole number", tyNumeric, 5, 0, false, false, false, "99999"},
    {"account number", tyEmbedded, 0, 0, false, false, false, "9999 99"},
};

// Columns designed too narrow for the grid's font widen so that the widest value of their format
// fits whole, margins included; a wider design width keeps its width, and a free text widens to its
// designed width in the grid's larger font.
TEST(Q27GridColumnWidths, EveryValueOfTheFormatFitsWholeAndWiderDesignWidthsStay)
{
    TQ27TestSystemScope scope;
    // The account number column names its control class only by a string, so the class must be
    // registered before the grid is loaded.
    RegisterClass(TQ27KontoNr::StaticClass());
    QWidget vindue;
    auto *layout = new QVBoxLayout(&vindue);
    auto *grid = new TQ27Grid(&vindue);
    layout->addWidget(grid);
    auto tilfoej = [grid](TColumnType Type, int Bredde) {
        TObjectColumn *kolonne = grid->KOVColumns()->Add();
        kolonne->ColName = QStringLiteral("K");
        // Count is read after the column was added, so the names run K1, K2 and so on and no two
        // columns share one.
        kolonne->PropertyName = QStringLiteral("K%1").arg(grid->KOVColumns()->Count());
        kolonne->ColType = Type;
        kolonne->ColWidth = Bredde;
        return kolonne;
    };
    for (const TFormatCase &c : KFormater) {
        // A width of 20 is far too narrow for these formats, so a column that fits its text
        // afterwards must have been widened by the grid.
        TObjectColumn *kolonne = tilfoej(c.Type, 20);
        kolonne->Digits = c.Cifre;
        kolonne->Decimals = c.Decimaler;
        kolonne->ThousandSep = c.Tusinder;
        kolonne->FourDigitsYear = c.FireCifretAar;
        kolonne->IncludeSeconds = c.Sekunder;
        if (c.Type == tyEmbedded)
            kolonne->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    }
    // The number of formats is also the index of the next column added, the wide one of 300; the
    // free text comes right after it at bred + 1.
    const int bred = int(std::size(KFormater));
    tilfoej(tyInteger, 300)->Digits = 2;
    const int tekst = bred + 1;
    tilfoej(tyString, 20)->StringLength = 35;
    grid->Loaded();
    vindue.resize(1200, 300);
    vindue.show();
    QCoreApplication::processEvents();

    const QFontMetrics metrics(grid->font());
    for (int i = 0; i < bred; ++i) {
        const QString bredeste = QString::fromUtf8(KFormater[i].Bredeste);
        // The margin counts twice, once for each side of the cell. Wider than needed is accepted,
        // narrower is not, since the value would then be cut.
        EXPECT_GE(grid->ColWidths(i), metrics.horizontalAdvance(bredeste) + 2 * KOVCellMargin)
            << KFormater[i].Navn << ": " << bredeste.toStdString();
    }
    EXPECT_EQ(grid->ColWidths(bred), 300);
    EXPECT_GT(grid->ColWidths(tekst), 20);

    // A larger font widens the date column again.
    QFont stor = grid->font();
    stor.setPixelSize(30);
    grid->setFont(stor);
    // Column 1 is the date with a four-digit year. No events are run after setFont, so the new
    // widths must be there as soon as the call returns.
    EXPECT_GE(
        grid->ColWidths(1), QFontMetrics(stor).horizontalAdvance(QStringLiteral("31-12-2026")) + 2 * KOVCellMargin);
    delete grid;
}

// A text that fills a text column's designed width in the screens' font fits whole in the grid's larger
// font, as the account texts of the chart of accounts must; without a design font the width stays.
TEST(Q27GridColumnWidths, ATextThatFillsTheDesignedWidthInTheScreensFontFitsInTheGrid)
{
    TQ27TestSystemScope scope;
    QWidget vindue;
    auto *layout = new QVBoxLayout(&vindue);
    auto *grid = new TQ27Grid(&vindue);
    layout->addWidget(grid);
    const int bredder[] = {285, 120, 40};
    for (const int bredde : bredder) {
        TObjectColumn *kolonne = grid->KOVColumns()->Add();
        kolonne->ColName = QStringLiteral("Tekst");
        kolonne->PropertyName = QStringLiteral("T%1").arg(bredde);
        kolonne->ColType = tyString;
        kolonne->ColWidth = bredde;
    }
    grid->Loaded();
    vindue.resize(1200, 300);
    vindue.show();
    QCoreApplication::processEvents();

    QFont skaerm = QApplication::font();
    skaerm.setPixelSize(11);
    const QFontMetrics iSkaerm(skaerm);
    const QFontMetrics iGrid(grid->font());
    // The test only says something if the grid's font really is the wider one; with equal fonts
    // the designed widths would fit by themselves.
    ASSERT_GT(iGrid.horizontalAdvance(QStringLiteral("konto")), iSkaerm.horizontalAdvance(QStringLiteral("konto")));
    const QString saetning
        = QString::fromUtf8("Efterbetaling bogføres på samme konto, Salg af korn til grovvareselskab");
    for (int i = 0; i < int(std::size(bredder)); ++i) {
        QString tekst = saetning;
        // Cuts the sentence one character at a time until it just fits the designed width in the
        // small font, margins included. That leaves about the longest text a screen designer could
        // have seen whole in 285, 120 or 40 pixels, and this text must then fit the widened
        // column.
        while (iSkaerm.horizontalAdvance(tekst) + 2 * KOVCellMargin > bredder[i])
            tekst.chop(1);
        EXPECT_GE(grid->ColWidths(i), iGrid.horizontalAdvance(tekst) + 2 * KOVCellMargin)
            << bredder[i] << ": " << tekst.toStdString();
    }
    delete grid;

    // A plain list control, with no design font set, has nothing to scale from, so the designed 40
    // comes back unchanged.
    TKOVObjectListCtrl uden;
    TObjectColumn *kolonne = uden.KOVColumns()->Add();
    kolonne->ColType = tyString;
    kolonne->ColWidth = 40;
    EXPECT_EQ(uden.LeastColumnWidth(kolonne), 40);
}

} // namespace Q27GridTest
