// The budget tasks dialogs against the stand-in, DEMO on Østergård (10001): the order of tasks, the follow-up
// period check, a new task saved with the server's end of period, the unlock question, the second follow-up
// mark, the copy to the following year, and the refusals of the copy dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeWidget>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/FShowMessage.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "interfaces/budget/co/RegnskabOpgaveStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/FRegnskabOpgave.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/kopier/FBudgetKopi.h"
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace BudgetOpgaverStandinTest {

using StandinTest::BudgetSkaermTest;

// The helpers find a row by the alternative and year of its task instead of a fixed position, so
// the tests do not depend on how a grid is sorted. Years are counted from Y(), so expected dates
// move with the demo data.
class BudgetOpgaverStandinTest : public BudgetSkaermTest
{
protected:
    // The demo's budget year: last year until its accounts are closed in the spring.
    static int Y() { return Hovedmodul::DemoAar(); }

    // Builds a task in memory without storing it. The end of the period is left unset, so tests
    // that need one add Settilaar and Settilmdn. The caller owns the object and ends it with
    // Free(), or with ReleaseListObjects once it is in a list.
    static TBudgetOpgaveStateCO *NyOpgave(int Alternativ, int Aar, const char *Maaned, int Sted)
    {
        auto *o = CreateNew<TBudgetOpgaveStateCO>();
        o->SetalternativNr(Alternativ);
        o->Setfraaar(Aar);
        o->Setframdn(QString::fromLatin1(Maaned));
        o->SetstedNr(Sted);
        return o;
    }

    // The task of the grid with that alternative and year; null when none.
    static TBudgetOpgaveStateCO *Opgave(TQ27Grid *Grid, int Alternativ, int Aar, int Sted = -2)
    {
        // Returns the first match in list order. A Sted of -2 matches any place, so give the place
        // where two tasks share alternative and year. A grid without a list skips the loop and
        // gives null, as does a list with no match.
        TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            // The cast gives null for an object of another class, and such an object is passed
            // over instead of being read as a task.
            auto *o = dynamic_cast<TBudgetOpgaveStateCO *>(liste->Objects(i));
            if (o && o->alternativNr() == Alternativ && o->fraaar() == Aar && (Sted == -2 || o->stedNr() == Sted))
                return o;
        }
        return nullptr;
    }

    // The position in the object list, not the grid row: callers add FixedRows() to reach the row.
    // With 1 fixed row, the task at index 2 stands in row 3. The grid must already have its list.
    static int Index(TQ27Grid *Grid, TKOVForretningsKlasse *Obj) { return Grid->GetObjectList()->IndexOf(Obj); }

    // Clicks the check box cell of a column by the keyboard: the cell made current, then Space.
    static void Afkryds(TQ27Grid *Grid, const QString &Egenskab, int Linie)
    {
        // Linie counts from the first row below the fixed ones. The cell has to be current before
        // the key is sent, since Space acts on the current cell.
        Grid->setFocus();
        Grid->FocusCell(Kolonne(Grid, Egenskab), Grid->FixedRows() + Linie, true);
        // FocusCell may or may not have opened an editor in the cell; the key goes to the editor
        // when there is one, else to the grid itself.
        QTest::keyClick(Grid->Editor() ? Grid->Editor() : static_cast<QWidget *>(Grid), Qt::Key_Space);
        // Finishes the cell but not the row: a test that expects the tick in the database calls
        // UpdateCurrentRow afterwards.
        Grid->UpdateCurrentCell();
    }

    // The order of the task the copy starts from: Y's task of alternative 1.
    TBudgetKopiStateCO *KopiOrdre()
    {
        // Lists the tasks through the facade instead of a dialog, so the order can be made before
        // a form exists. The caller gets the order to Free. When no task matches, it comes back
        // without a task id, so a test can check budgetOpgaveId first.
        TKOVObjectList *opgaver = nullptr;
        Facade()->listBudgetOpgaver(FSystem->aktueltMedlem()->systemNummer(), opgaver, false);
        TBudgetKopiStateCO *ordre = CreateNew<TBudgetKopiStateCO>();
        for (int i = 0; opgaver && i < opgaver->Count(); ++i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
            // There is no break after a match: if several tasks had alternative 1 and year Y(),
            // the last one listed would fill the order.
            if (o->alternativNr() != 1 || o->fraaar() != Y())
                continue;
            ordre->SetbudgetOpgaveId(o->ObjectID());
            ordre->SetopgType(o->opgType());
            ordre->SetalternativNr(o->alternativNr());
            ordre->SetstedNr(o->stedNr());
            ordre->Setframdn(o->framdn());
            ordre->Setfraaar(o->fraaar());
            ordre->Settilmdn(o->tilmdn());
            // A task without an end year holds 0, while the order's visTilaar marks a missing year
            // with KOVEmptyValue::Integer. The 0 is translated so that it does not stand as a
            // year.
            ordre->SetvisTilaar(o->tilaar() == 0 ? KOVEmptyValue::Integer : o->tilaar());
            ordre->Setoverskrift(o->overskrift());
        }
        FreeAndNilObjectList(opgaver);
        return ordre;
    }

    // Types Vestergård (10002) as the target, ticks the task of that alternative and year and presses
    // "&Kopier"; returns once the panel has spoken.
    void KopierTil10002(TfrmBudgetKopiAndenEjendom &Dialog, int Alternativ, int Aar, int Sted = -2)
    {
        // The ASSERTs here leave this helper but not the test that called it. Callers therefore
        // test HasFatalFailure() afterwards and return, or they would go on with a dialog where
        // nothing was copied.
        Dialog.edEjendomTil->setFocus();
        QTest::keyClicks(Dialog.edEjendomTil, QStringLiteral("10002"));
        // Tab takes the focus out of the property field, and leaving the field is what gets the
        // number checked. "&Kopier" becoming enabled is the sign that 10002 was accepted as the
        // target.
        QTest::keyClick(Dialog.edEjendomTil, Qt::Key_Tab);
        ASSERT_TRUE(VentPaa([&Dialog] { return Dialog.pbKopier->isEnabled(); }, 5000));
        TQ27Grid *grid = Dialog.grKopiBudget;
        TBudgetOpgaveStateCO *opgave = Opgave(grid, Alternativ, Aar, Sted);
        ASSERT_NE(opgave, nullptr);
        grid->setFocus();
        // Column 0 holds the tick. The row is looked up from the task, so it is right wherever the
        // task stands in the list.
        grid->FocusCell(0, grid->FixedRows() + Index(grid, opgave), true);
        QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Space);
        grid->UpdateCurrentCell();
        QTest::keyClick(Dialog.pbKopier, Qt::Key_Space);
        // Waits for any line in the panel, since a refusal and a completed copy both write there.
        // This relies on an empty panel at the start, so each caller uses a newly made dialog.
        ASSERT_TRUE(VentPaa([&Dialog] { return Dialog.fmErrorPanel->HarLinier(); }, 5000));
    }

    // The copy dialog of this year's basis task, shown and active.
    std::unique_ptr<TfrmBudgetKopi> AabnKopi()
    {
        TBudgetKopiStateCO *ordre = KopiOrdre();
        auto dialog = std::make_unique<TfrmBudgetKopi>(nullptr, ordre);
        // The order is freed while the dialog lives on, so the dialog must not need that pointer
        // after its constructor.
        ordre->Free();
        dialog->show();
        dialog->activateWindow();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
        // function that returns the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        Vent();
        return dialog;
    }
};

TEST_F(BudgetOpgaverStandinTest, TasksSortByAlternativeYearStartMonthAndPlace)
{
    // The month names are matched with their case: "jan" gives 1 but "Jan" gives 0, the number for
    // a month that is not recognised.
    const struct
    {
        const char *Maaned;
        int Nr;
    } maaneder[] = {{"jan", 1}, {"   ", 1}, {"feb", 2}, {"jul", 7}, {"dec", 12}, {"Jan", 0}, {"", 0}};
    for (const auto &m : maaneder) {
        EXPECT_EQ(BudgetOpgaveStartMaaned(QString::fromLatin1(m.Maaned)), m.Nr) << m.Maaned;
    }

    // The list lives on the stack but its tasks are made on the heap, so ReleaseListObjects has to
    // run on it at the end of the test.
    TKOVObjectList liste;
    // Given in an order that no single key sorts right.
    liste.Add(NyOpgave(2, 2020, "jan", 0));
    liste.Add(NyOpgave(1, 2021, "jan", 1));
    liste.Add(NyOpgave(1, 2021, "dec", 0));
    liste.Add(NyOpgave(1, 2021, "feb", 0));
    liste.Add(NyOpgave(1, 2021, "   ", 0));
    liste.Add(NyOpgave(1, 2021, "xxx", 0));
    liste.Add(NyOpgave(1, 2020, "jul", 0));
    // Writes the list as alternative/year/month/place, one group per task, so a whole order is
    // compared as one string and a failure shows both orders side by side.
    const auto orden = [&liste] {
        QStringList r;
        for (int i = 0; i < liste.Count(); ++i) {
            const auto *o = static_cast<TBudgetOpgaveStateCO *>(liste.Objects(i));
            r.append(QStringLiteral("%1/%2/%3/%4")
                         .arg(o->alternativNr())
                         .arg(o->fraaar())
                         .arg(o->framdn())
                         .arg(o->stedNr()));
        }
        return r.join(QLatin1Char(' '));
    };
    // The cases sort the same list one after another, so each starts from the order the last one
    // left. The expected text holds only if ties are settled by the other keys: by "framdn",
    // 1/2020/jul comes before 1/2021/xxx because the year is compared before the month. Descending
    // by alternative is the exact reverse of ascending, ties included.
    const struct
    {
        const char *Egenskab;
        bool Faldende;
        const char *Orden;
    } cases[] = {
        // An unknown month sorts before January; three blanks count as January, before the place.
        {"alternativNr", false,
            "1/2020/jul/0 1/2021/xxx/0 1/2021/   /0 1/2021/jan/1 1/2021/feb/0 1/2021/dec/0 2/2020/jan/0"},
        {"alternativNr", true,
            "2/2020/jan/0 1/2021/dec/0 1/2021/feb/0 1/2021/jan/1 1/2021/   /0 1/2021/xxx/0 1/2020/jul/0"},
        {"framdn", false, "2/2020/jan/0 1/2020/jul/0 1/2021/xxx/0 1/2021/   /0 1/2021/jan/1 1/2021/feb/0 1/2021/dec/0"},
        {"stedNr", false, "2/2020/jan/0 1/2020/jul/0 1/2021/xxx/0 1/2021/   /0 1/2021/feb/0 1/2021/dec/0 1/2021/jan/1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Egenskab) + (c.Faldende ? " descending" : ""));
        SorterBudgetOpgaver(&liste, QLatin1String(c.Egenskab), c.Faldende);
        EXPECT_EQ(orden().toStdString(), c.Orden);
    }
    // A separate check of the state behind a click on a column title; it sorts nothing. The first
    // click on a fresh object gives ascending, also with no earlier title to compare with.
    TBudgetOpgaveSortering sortering;
    sortering.Klik(QStringLiteral("fraaar"));
    EXPECT_FALSE(sortering.Faldende);
    sortering.Klik(QStringLiteral("fraaar"));
    EXPECT_TRUE(sortering.Faldende) << "the same title again flips";
    sortering.Klik(QStringLiteral("stedNr"));
    EXPECT_FALSE(sortering.Faldende) << "a new title starts ascending";
    ReleaseListObjects(&liste);
}

TEST_F(BudgetOpgaverStandinTest, AFollowUpPeriodIsTakenByAnotherMarkedTaskWithADateOverTheSamePeriodAndPlace)
{
    // The task that holds the period: January to December 2021 at place 0, marked, with the
    // follow-up date 30 June 2021 written as the number 20210630. Each case below is measured
    // against it.
    TBudgetOpgaveStateCO *markeret = NyOpgave(1, 2021, "jan", 0);
    markeret->Settilaar(2021);
    markeret->Settilmdn(QStringLiteral("dec"));
    markeret->SetopfolgningUdvalgt(true);
    markeret->opfolgningTilDato()->SetAsInteger(20210630);
    TKOVObjectList liste;
    liste.Add(markeret);
    const struct
    {
        const char *Navn;
        int Alternativ;
        int Aar;
        const char *Maaned;
        int Sted;
        bool Ledig;
    } cases[] = {
        {"same period and place, another alternative", 2, 2021, "jan", 0, false},
        {"another place", 2, 2021, "jan", 1, true},
        {"another start month", 2, 2021, "jul", 0, true},
        {"another year", 1, 2022, "jan", 0, true},
    };
    // The end is December 2021 in each case, so only the alternative, start or place differs from
    // the marked task. The first case differs in its alternative alone and is refused, which shows
    // that the alternative does not make a period free.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TBudgetOpgaveStateCO *opgave = NyOpgave(c.Alternativ, c.Aar, c.Maaned, c.Sted);
        opgave->Settilaar(2021);
        opgave->Settilmdn(QStringLiteral("dec"));
        EXPECT_EQ(TfrmBudgetOpgaver::OpfoelgningsPeriodeLedig(opgave, &liste), c.Ledig);
        // This task was never added to the list, so ReleaseListObjects would not reach it and it
        // is freed here.
        opgave->Free();
    }
    // The task itself does not take its own period; nor does a mark without a date.
    EXPECT_TRUE(TfrmBudgetOpgaver::OpfoelgningsPeriodeLedig(markeret, &liste));
    // The same alternative, period and place as the first case above, which was refused. The one
    // change is that the marked task's date is set to 0, so the different answer comes from the
    // date.
    TBudgetOpgaveStateCO *anden = NyOpgave(2, 2021, "jan", 0);
    anden->Settilaar(2021);
    anden->Settilmdn(QStringLiteral("dec"));
    markeret->opfolgningTilDato()->SetAsInteger(0);
    EXPECT_TRUE(TfrmBudgetOpgaver::OpfoelgningsPeriodeLedig(anden, &liste));
    anden->Free();
    ReleaseListObjects(&liste);
}

TEST_F(BudgetOpgaverStandinTest, ANewTaskIsSavedWithTheServersEndOfPeriod)
{
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    // Simulated keys depend on the focus, which a widget gets only in an active window. Without
    // this wait the typing below could be lost on a slow display.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    ASSERT_GE(grid->GetObjectList()->Count(), 2) << "the demo's tasks are listed";
    // A look at the dialog under a virtual display.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        dialog.grab().save(sti);
    grid->setFocus();
    // Ctrl+Y in the grid adds a new row and makes it current. It has no stored identity yet, which
    // IsNewID confirms before anything is typed.
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    TBudgetOpgaveStateCO *ny = dialog.AktuelOpgave();
    ASSERT_NE(ny, nullptr);
    ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
    // Taken once for the four cells below. It stays valid because the row is not saved, and so not
    // moved or replaced, until UpdateCurrentRow.
    const int linie = Index(grid, ny);
    Skriv(grid, Kolonne(grid, QStringLiteral("alternativNr")), linie, QStringLiteral("2"));
    Skriv(grid, Kolonne(grid, QStringLiteral("stedNr")), linie, QStringLiteral("1"));
    Skriv(grid, Kolonne(grid, QStringLiteral("framdn")), linie, QStringLiteral("jan"));
    Skriv(grid, Kolonne(grid, QStringLiteral("fraaar")), linie, QString::number(Y() + 1));
    // Leaving the row is what saves it. No end of period was typed, so the "dec" and the end year
    // found afterwards were filled in by the save.
    grid->UpdateCurrentRow();
    Vent();
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
    // The task is looked up again by its values instead of through ny, because a save may put
    // another object in the row. The place is given to pick out this task alone.
    TBudgetOpgaveStateCO *gemt = Opgave(grid, 2, Y() + 1, 1);
    ASSERT_NE(gemt, nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(gemt));
    EXPECT_EQ(gemt->tilmdn(), QStringLiteral("dec"));
    EXPECT_EQ(gemt->tilaar(), Y() + 1);
    // Dates are stored as whole numbers, year times 10000 plus month times 100 plus day. With Y()
    // as 2025 the period asked for is 20260101 to 20261231.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_opgave WHERE alternativ_nr = 2 AND sted_nr = 1 AND opg_type = 1 "
              "AND fra_dato = "
            + std::to_string((Y() + 1) * 10000 + 101) + " AND til_dato = " + std::to_string((Y() + 1) * 10000 + 1231)),
        1);
}

// The same fixture against a server that carries out kopierBudgetOpgave but withholds its answer,
// so the client cannot know whether the copy was made.
class BudgetOpgaverTabtSvarTest : public BudgetOpgaverStandinTest
{
protected:
    // The base arguments come first and are kept, so the server starts as for the other tests with
    // the dropped answer added.
    QStringList ServerArgs() const override
    {
        return BudgetOpgaverStandinTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("kopierBudgetOpgave:1");
    }
};

// The copy dialog has no refresh of its own: the task list it was opened over reads again once it is
// closed, and shows the task the server made.
TEST_F(BudgetOpgaverTabtSvarTest, ALostCopyIsToldAndTheTaskListShowsTheCopyOnceTheDialogIsClosed)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    TBudgetOpgaveStateCO *opgave = Opgave(grid, 1, Y());
    ASSERT_NE(opgave, nullptr);
    // Next year's task must be missing at the start; otherwise finding it at the end would not
    // show that this copy made it.
    ASSERT_EQ(Opgave(grid, 1, Y() + 1), nullptr);
    grid->setFocus();
    // The menu item copies the grid's current task, so the cursor is put on this year's task
    // before the dialog is opened.
    grid->GotoCell(0, grid->FixedRows() + Index(grid, opgave));
    QString panel;
    bool venter = false;
    TModalDialogVenter<TfrmBudgetKopi> kopi;
    // The menu item opens the copy dialog modally and does not return until it is closed. These
    // steps are therefore registered before the trigger, and the last of them has to close the
    // dialog or the test would hang.
    kopi.Ved([&](TfrmBudgetKopi *D) {
        QTest::mouseClick(D->pbKopier, Qt::LeftButton);
        Vent();
        panel = PanelTekst(D->fmErrorPanel);
        // Looked up while the copy dialog is still open: true means the list behind it has not
        // been read again yet.
        venter = Opgave(grid, 1, Y() + 1) == nullptr;
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    // Brings the menu items in line with the row just made current. Qt ignores trigger() on a
    // disabled action, so without this the dialog might never open.
    dialog.UpdateControlStates();
    dialog.mniKopierBudgetopgave->trigger();
    // The panel says the change may have been saved, and the count below shows that it was: the
    // row exists although no answer arrived.
    EXPECT_EQ(panel.toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_TRUE(venter) << "the list is read once the dialog is closed";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE alternativ_nr = 1 AND fra_dato = "
                  + std::to_string((Y() + 1) * 10000 + 101)),
        1);
    // The list may be read a little after the dialog closes, so the new task is waited for instead
    // of looked up once.
    EXPECT_TRUE(VentPaa([&] { return Opgave(grid, 1, Y() + 1) != nullptr; }, 5000));
}

TEST_F(BudgetOpgaverStandinTest, UnlockingAsksFirstAndASecondFollowUpMarkOnOnePeriodIsRefused)
{
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    TBudgetOpgaveStateCO *opgave = Opgave(grid, 2, Y());
    ASSERT_NE(opgave, nullptr);
    ASSERT_FALSE(opgave->laast());
    // Locks the task first, so there is something to unlock. No answer is prepared here, as the
    // question belongs to unlocking.
    Afkryds(grid, QStringLiteral("laast"), Index(grid, opgave));
    ASSERT_TRUE(grid->UpdateCurrentRow());
    Vent();
    ASSERT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE alternativ_nr = 2 AND laast = 1"), 1);

    // The order matters: "&Anuller" leaves the task locked, so the second round still has a lock
    // to take off. After "&Ok" it is gone, and the database count falls from 1 to 0.
    for (const char *svar : {"&Anuller", "&Ok"}) {
        SCOPED_TRACE(svar);
        QString spurgt;
        TModalDialogVenter<TfrmShowMessage> venter;
        venter.Ved([&spurgt, svar](TfrmShowMessage *D) {
            spurgt = D->lblErrorTekst->text();
            // The button is found by its text, because the test does not rely on which of the two
            // stands first.
            QTest::mouseClick(QLatin1String(svar) == D->btnKnap1->text() ? D->btnKnap1 : D->btnKnap2, Qt::LeftButton);
        });
        Afkryds(grid, QStringLiteral("laast"), Index(grid, opgave));
        grid->UpdateCurrentRow();
        Vent();
        EXPECT_TRUE(spurgt.startsWith(QString::fromUtf8("Budgetopgaven låses op"))) << spurgt.toStdString();
        const bool op = QLatin1String(svar) == QLatin1String("&Ok");
        EXPECT_EQ(opgave->laast(), !op);
        EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE alternativ_nr = 2 AND laast = 1"), op ? 0 : 1);
    }

    // Alternative 1 of the same year is marked with a follow-up date: marking alternative 2 is refused.
    Afkryds(grid, QStringLiteral("opfolgningUdvalgt"), Index(grid, opgave));
    Vent();
    // The tick was set by keyboard but must not stay on the task. The reason may come in a message
    // box or in the panel, so the check below accepts the text from either.
    EXPECT_FALSE(opgave->opfolgningUdvalgt());
    EXPECT_TRUE(FBeskeder.join(QLatin1Char(' ')).contains(QStringLiteral("samme periode og sted"))
        || PanelTekst(dialog.fmErrorPanel).contains(QStringLiteral("samme periode og sted")))
        << FBeskeder.join(QLatin1Char('|')).toStdString() << PanelTekst(dialog.fmErrorPanel).toStdString();
}

TEST_F(BudgetOpgaverStandinTest, TheProductionBudgetIsCopiedToTheFollowingYearAndASecondCopyAsks)
{
    TBudgetKopiStateCO *ordre = KopiOrdre();
    // KopiOrdre gives an order without an id when the demo has no such task. Stopping here tells
    // that apart from a fault in the dialog.
    ASSERT_FALSE(ordre->budgetOpgaveId().isEmpty());
    TfrmBudgetKopi dialog(nullptr, ordre);
    ordre->Free();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    EXPECT_TRUE(dialog.rbProduktion->isChecked());
    EXPECT_EQ(dialog.KopierTil()->kopierFraTil(), QStringLiteral("Kopier til"));
    EXPECT_EQ(dialog.KopierTil()->fraaar(), Y() + 1);
    EXPECT_EQ(dialog.KopierFra()->fraaar(), Y());
    QTest::mouseClick(dialog.pbKopier, Qt::LeftButton);
    Vent();
    EXPECT_TRUE(dialog.kopieret());
    EXPECT_TRUE(FBeskeder.isEmpty()) << "a first copy asks nothing";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE alternativ_nr = 1 AND fra_dato = "
                  + std::to_string((Y() + 1) * 10000 + 101)),
        1);
    // Counts the rows in budget_omfang that hang on the new task. A copy that made just the task
    // and none of its contents would pass the check above but fail this one.
    EXPECT_GT(Count("SELECT count(*) FROM budget_omfang o JOIN budget_opgave b ON b.id = o.opgave_id WHERE "
                    "b.alternativ_nr = 1 AND b.fra_dato = "
                  + std::to_string((Y() + 1) * 10000 + 101)),
        0);

    // The answer has to be set before the click, since the question is asked and answered while
    // the copy runs. The target year now has a task, so this second copy stops at the question.
    FSvar = KOVMessageBox::IDNO;
    QTest::mouseClick(dialog.pbKopier, Qt::LeftButton);
    Vent();
    ASSERT_EQ(FTitler.size(), 1) << "the target has figures now";
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    // The panel is empty after No: no error is shown, and the message from the first copy no
    // longer stands there as if this one had gone through.
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier());
}

// A copy that goes through says so in the panel, whether it asked first or not.
TEST_F(BudgetOpgaverStandinTest, ACopyThatGoesThroughSaysSo)
{
    FSvar = KOVMessageBox::IDYES;
    // Both rounds work on the same database, so the order counts. The year's budget finds an empty
    // target and asks nothing; the production copy then meets what the first round made and asks.
    // Swapping the values would break the expectation on the questions.
    for (const bool aarsbudget : {true, false}) {
        SCOPED_TRACE(aarsbudget ? "year's budget" : "production");
        const auto kopi = AabnKopi();
        TfrmBudgetKopi &dialog = *kopi;
        (aarsbudget ? dialog.rbAarsbudget : dialog.rbProduktion)->click();
        Vent();
        // The titles pile up over both rounds, so the number before the click is kept and only
        // growth counts as a question in this round.
        const qsizetype spurgt = FTitler.size();
        QTest::mouseClick(dialog.pbKopier, Qt::LeftButton);
        Vent();
        EXPECT_TRUE(dialog.kopieret());
        EXPECT_EQ(FTitler.size() > spurgt, !aarsbudget) << "the second copy finds figures to ask about";
        EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QStringLiteral("Budgettet er kopieret.")))
            << PanelTekst(dialog.fmErrorPanel).toStdString();
    }
}

TEST_F(BudgetOpgaverStandinTest, YearsThatDoNotFitAreRefusedBeforeAnythingIsSent)
{
    const auto kopi = AabnKopi();
    TfrmBudgetKopi &dialog = *kopi;
    dialog.rbAarsbudget->click();
    Vent();
    TQ27Grid *grid = dialog.grKopiBudget;
    Skriv(grid, Kolonne(grid, QStringLiteral("visTilaar")), 1, QString::number(Y() - 5));
    QTest::mouseClick(dialog.pbKopier, Qt::LeftButton);
    Vent();
    EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8("Årene passer ikke sammen")))
        << PanelTekst(dialog.fmErrorPanel).toStdString();
    EXPECT_FALSE(dialog.kopieret());
    // No task starting next year exists, which shows that the refusal came before a target was
    // made, not after.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_opgave WHERE fra_dato = " + std::to_string((Y() + 1) * 10000 + 101)), 0);
}

TEST_F(BudgetOpgaverStandinTest, TheTargetPropertyIsCheckedWhenItsFieldIsLeft)
{
    RapporterTilStandin();
    TfrmBudgetKopiAndenEjendom dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    const struct
    {
        const char *Tekst;
        const char *Fejl; // the start of the panel's text; empty for none
        bool Kopier;
    } cases[] = {
        // Not a whole number: refused here, nothing looked up.
        {"10x", "Ejendomsnummeret skal", false},
        {"10001", "Budgettet kan ikke kopieres til den ejendom", false},
        {"99999", "", false},
        {"10002", "", true},
    };
    // One dialog serves all four numbers, as when a user corrects the field. The accepted number
    // is last, so the three refusals are also checked for leaving the button off and the name
    // empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tekst);
        // Lines from the previous number are removed first; without this an old refusal would
        // count as the answer to the new number.
        dialog.fmErrorPanel->RydFejl();
        dialog.edEjendomTil->setFocus();
        dialog.edEjendomTil->setText(QLatin1String(c.Tekst));
        // setText moves no focus, so the step that follows leaving the field is called directly.
        dialog.EjendomTilForladt();
        Vent();
        if (*c.Fejl) {
            EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8(c.Fejl)))
                << PanelTekst(dialog.fmErrorPanel).toStdString();
        } else if (!c.Kopier) {
            // An unknown property: the server's text of 1820086.
            EXPECT_TRUE(dialog.fmErrorPanel->HarLinier());
        } else {
            EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
            EXPECT_FALSE(dialog.edNavnTil->text().isEmpty());
        }
        // The button, the name and the system number have to agree: after a refusal the button is
        // off, the name empty and the number 0, so no copy can start towards a target that was not
        // accepted.
        EXPECT_EQ(dialog.pbKopier->isEnabled(), c.Kopier);
        EXPECT_EQ(dialog.edNavnTil->text().isEmpty(), !c.Kopier);
        EXPECT_EQ(dialog.tilSystemnummer() != 0, c.Kopier);
    }
    // The server's refusal of the unknown property is shown to the user: no fault of the client's.
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

TEST_F(BudgetOpgaverStandinTest, ACopyToAnotherPropertyTellsWhichTasksItLeftOutAndWhy)
{
    // Østergård's own site 3, which Vestergård (10002) does not have, and the national site 1.
    for (const auto &[sted, aar] : {std::pair{3, Y() + 1}, std::pair{1, Y() + 2}}) {
        // The tasks are put straight into the database before a dialog is opened, so its list
        // includes them. With Y() as 2025 they are place 3 for 20260101 to 20261231 and place 1
        // for 20270101 to 20271231.
        Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) "
                "VALUES (5001, 1, 2, "
            + std::to_string(sted) + ", " + std::to_string(aar * 10000 + 101) + ", "
            + std::to_string(aar * 10000 + 1231) + ")");
    }
    const std::string ordrer = "SELECT count(*) FROM budget_kopi_anden_ejendom WHERE til_system_nummer = 5002";
    const struct
    {
        int Alternativ;
        int Aar;
        int Sted; // -2 for any
        const char *Panel; // the start of the panel's first line
        int Spoergsmaal; // questions asked
        bool Gemt;
    } cases[] = {
        // The demo's task of all sites: nothing is sent, and the user is told.
        {1, Y(), -2, "Budgetopgaven (1) Basis, jan ", 0, false},
        {2, Y() + 1, 3, "Ejendom 10002 har ikke sted 3", 1, false},
        {2, Y() + 2, 1, "Budgetopgaverne er kopieret til den anden ejendom", 1, true},
    };
    // The count of orders covers the whole test, so the one case that stores an order comes last:
    // 0, 0, then 1. A new case that stores one must go after these or change their counts.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Alternativ) + "/" + std::to_string(c.Aar));
        // Messages are gathered across the cases, so they are cleared to count the questions of
        // this one. The answer is left as the fixture has it, and that answer lets the third case
        // go through.
        FBeskeder.clear();
        TfrmBudgetKopiAndenEjendom dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        KopierTil10002(dialog, c.Alternativ, c.Aar, c.Sted);
        // A failed ASSERT inside KopierTil10002 ended only that helper; without this return the
        // checks would run on a dialog that never answered.
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8(c.Panel)))
            << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_EQ(FBeskeder.size(), c.Spoergsmaal) << FBeskeder.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Count(ordrer), c.Gemt ? 1 : 0);
    }
}

// The refusal of a task of all sites shows whole in the dialog's panel, wrapped where it is wider than
// the panel, and the dialog can be made wider.
// The demo's own task of a site, last year's extension on the leased land, goes to Vestergård (10002).
TEST_F(BudgetOpgaverStandinTest, TheDemosTaskOfASiteIsCopiedToAnotherProperty)
{
    TfrmBudgetKopiAndenEjendom dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Place 2 is named so that another task of alternative 2 from last year could not be ticked in
    // its stead.
    KopierTil10002(dialog, 2, Y() - 1, 2);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel)
                    .startsWith(QString::fromUtf8("Budgetopgaverne er kopieret til den anden ejendom")))
        << PanelTekst(dialog.fmErrorPanel).toStdString();
    // Both system numbers are part of the condition: the order must lead from Østergård, 5001, to
    // Vestergård, 5002.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_kopi_anden_ejendom WHERE system_nummer = 5001 AND til_system_nummer = 5002"),
        1);
}

TEST_F(BudgetOpgaverStandinTest, TheCopysRefusalShowsWholeAndTheDialogWidens)
{
    TfrmBudgetKopiAndenEjendom dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Two things could hold the width: the fixed-size window hint and a maximum equal to the
    // present width. Both are checked, since either alone would keep the user from widening the
    // dialog.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_GT(dialog.maximumWidth(), dialog.width());
    KopierTil10002(dialog, 1, Y());
    if (HasFatalFailure())
        return;
    // Gives the panel time to lay out its new line; the row's height is measured below and would
    // otherwise be read too early.
    Vent();
    QTreeWidget *liste = dialog.fmErrorPanel->listFejl;
    const QString tekst = liste->topLevelItem(0)->text(0);
    ASSERT_TRUE(tekst.endsWith(QString::fromUtf8("kan kopieres til en anden ejendom."))) << tekst.toStdString();
    const QRect linie = liste->visualItemRect(liste->topLevelItem(0));
    // Estimates how many lines the text needs: its width on one line divided by the column's,
    // rounded down, plus one. A text of 900 in a column of 400 gives 2 + 1 = 3 lines. qMax keeps a
    // column without width from causing a division by zero.
    const int linier = liste->fontMetrics().horizontalAdvance(tekst) / qMax(1, liste->columnWidth(0)) + 1;
    // At least, not exactly: wrapping at words can take more lines than the width alone suggests,
    // and the row has padding.
    EXPECT_GE(linie.height(), linier * liste->fontMetrics().lineSpacing()) << linier << " lines";
    EXPECT_TRUE(liste->viewport()->rect().contains(linie));
}

TEST_F(BudgetOpgaverStandinTest, TheTasksShowTheirDatesWithFourDigitYears)
{
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList()->Count() > 0; }, 5000));
    TBudgetOpgaveStateCO *opgave = Opgave(grid, 1, Y());
    ASSERT_NE(opgave, nullptr);
    // Without a date the cell would be blank and the pattern below would fail for the wrong
    // reason, so the demo data is checked first.
    ASSERT_FALSE(opgave->opfolgningTilDato()->IsEmpty()) << "the demo follows this year's task up";
    const int raekke = grid->FixedRows() + Index(grid, opgave);
    // Anchored at the end only, so a cell may have other text before its date. A date such as
    // 31-12-25 does not match, because four digits must follow the last hyphen.
    const QRegularExpression fireCifre(QStringLiteral("\\d\\d-\\d\\d-\\d{4}$"));
    for (const char *egenskab : {"opfolgningTilDato", "laastAf"}) {
        const QString tekst = grid->Cells(Kolonne(grid, QLatin1String(egenskab)), raekke).trimmed();
        EXPECT_TRUE(fireCifre.match(tekst).hasMatch()) << egenskab << ": " << tekst.toStdString();
    }
}

TEST_F(BudgetOpgaverStandinTest, CopyingATaskStaysAtHandWhenEditIsOpenedFromTheKeyboard)
{
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList()->Count() > 0; }, 5000));
    grid->setFocus();
    grid->FocusCell(1, grid->FixedRows(), true);
    QAction *kopier = dialog.mniKopierBudgetopgave;
    // The menu item's state follows the focus and is updated from the event loop, so the loop has
    // to run before it can be read.
    ASSERT_TRUE(VentPaaLoekken([kopier] { return kopier->isEnabled(); })) << "the grid has the focus";

    // Sent to the widget that has the focus, not to the dialog, so the shortcut travels the same
    // way as a real key press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(VentPaaLoekken([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; }))
        << "Alt+R opens \"Rediger\"";
    // Watches for the item to become disabled and expects that it does not within 300 ms. Opening
    // the menu takes the focus from the grid, and a single look could come before the item had
    // reacted to that.
    EXPECT_FALSE(KoerLoekkenTil([kopier] { return !kopier->isEnabled(); }, 300))
        << "\"Kopier budgetopgave...\" stays enabled while the menu is open";
    // The popup is closed before the dialog goes out of scope. One Escape may leave a popup open,
    // so a second follows if one is still active.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(BudgetOpgaverStandinTest, SpaceTicksTheTaskInTheCopyToAnotherPropertyAndCtrlTabLeavesTheGrid)
{
    TfrmBudgetKopiAndenEjendom dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TQ27Grid *grid = dialog.grKopiBudget;
    ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList()->Count() >= 2; }, 5000));
    // From the property field: Tab, Tab to the first task's "Vælg".
    dialog.edEjendomTil->setFocus();
    // The focus widget is asked for again before each key, since the first Tab has already moved
    // the focus on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); }, 2000));
    const int foerste = grid->FixedRows();
    ASSERT_EQ(grid->Row(), foerste);
    // A ticked cell reads as the text "1". The lambda reads the grid's cell, so it tests what the
    // grid shows and not the task behind it.
    const auto vist = [grid](int Raekke) {
        const QString tekst = grid->Cells(0, Raekke);
        return tekst == QLatin1String("1");
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(VentPaa([&] { return vist(foerste); }, 2000)) << grid->Cells(0, foerste).toStdString();
    EXPECT_EQ(grid->Row(), foerste) << "Space ticks and stays on the task";
    // Moves on to the next task so that two ticks exist at once; the first is checked again below
    // to show that ticking one task does not clear another.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(VentPaa([&] { return vist(foerste + 1); }, 2000));
    EXPECT_EQ(grid->Row(), foerste + 1) << "the cursor stays on the task ticked";
    EXPECT_TRUE(vist(foerste));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(VentPaa([&] { return !vist(foerste + 1); }, 2000)) << "a second Space unticks";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([grid] { return !grid->HarFokus(); }, 2000)) << "Ctrl+Tab leaves the grid";
    // A disabled button cannot take the focus, so the widget after the grid depends on whether a
    // target has been accepted: "&Kopier" if so, else the close button.
    EXPECT_EQ(QApplication::focusWidget(),
        dialog.pbKopier->isEnabled() ? static_cast<QWidget *>(dialog.pbKopier) : static_cast<QWidget *>(dialog.pbLuk));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(VentPaa([grid] { return grid->HarFokus(); }, 2000)) << "Shift+Tab goes back into it";
}

TEST_F(BudgetOpgaverStandinTest, TheTaskChoiceFiltersOnlyWhenBothAlternativeAndPlaceAreGiven)
{
    // A task at place 1 for next year is stored through the facade, so that the combination of
    // alternative 2 and place 1 exists exactly once.
    auto *ny = NyOpgave(2, Y() + 1, "jan", 1);
    ny->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
    ny->Settilmdn(QStringLiteral("dec"));
    ny->Settilaar(Y() + 1);
    TMultiError *spoergsmaal = nullptr;
    TKOVObjectList *gemte = Facade()->saveBudgetOpgave(
        FSystem->aktueltMedlem()->systemNummer(), FSystem->aktuelBudgetVersionNr(), ny, false, spoergsmaal);
    // The returned list and any question belong to the caller. The question pointer may still be
    // null here, which delete accepts.
    FreeAndNilObjectList(gemte);
    delete spoergsmaal;
    ny->Free();
    // With 2 and 1 the one stored task is left. When either value is -1 the other is ignored too,
    // so all four tasks are listed. With 1 and 1 both are given but nothing fits, so the list is
    // empty and no task comes back.
    const struct
    {
        int Alternativ;
        int Sted;
        int Antal;
    } cases[] = {{2, 1, 1}, {2, -1, 4}, {-1, 1, 4}, {1, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Alternativ) + "/" + std::to_string(c.Sted));
        // Starts at -1, which no list count can be, so a dialog that never opened is told apart
        // from one with an empty list.
        int vist = -1;
        I<TfrmBudgetValg>([&vist](TfrmBudgetValg *D) {
            vist = D->grBudgetValg->GetObjectList()->Count();
            QTest::keyClick(D->pbOverfoer, Qt::Key_Space);
        });
        // Vaelg returns only when the dialog has closed, so the steps that read the count and
        // press the button are registered before it. The task returned belongs to the caller.
        TBudgetOpgaveStateCO *valgt = TfrmBudgetValg::Vaelg(nullptr, c.Alternativ, c.Sted);
        FVenter.reset();
        EXPECT_EQ(vist, c.Antal);
        EXPECT_EQ(valgt != nullptr, c.Antal > 0);
        // The year is checked only when one task was listed. With four, the task chosen depends on
        // which row is current, and that is not what this test is about.
        if (valgt && c.Antal == 1) {
            EXPECT_EQ(valgt->fraaar(), Y() + 1);
        }
        TKOVForretningsKlasse::Free(valgt);
    }
}

TEST_F(BudgetOpgaverStandinTest, AnAlternativeIsCreatedAndDeletedOnlyAfterYes)
{
    TfrmAlternativ dialog(nullptr, true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27Grid *grid = dialog.grid;
    ASSERT_GE(grid->GetObjectList()->Count(), 2) << "alternatives 1 and 2";
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    TKOVForretningsKlasse *ny = grid->GetCurrentObject();
    ASSERT_NE(ny, nullptr);
    ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
    // Valid until the row is saved. Saving can move the row, so the index is looked up again
    // before the cells are tried a second time.
    const int linie = grid->GetObjectList()->IndexOf(ny);
    Skriv(grid, Kolonne(grid, QStringLiteral("alternativNr")), linie, QStringLiteral("7"));
    Skriv(grid, Kolonne(grid, QStringLiteral("alternativTekst")), linie, QStringLiteral("Tredje"));
    ASSERT_TRUE(grid->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
    const std::string syv = "SELECT count(*) FROM budget_alternativ WHERE alternativ_nr = 7 AND tekst = 'Tredje'";
    ASSERT_EQ(Count(syv), 1);
    // A stored number cannot be typed again; its text can.
    const int gemt = grid->GetObjectList()->IndexOf(ny);
    grid->setFocus();
    grid->FocusCell(Kolonne(grid, QStringLiteral("alternativNr")), grid->FixedRows() + gemt, true);
    // No editor opens on the number, which is how the grid shows a cell that cannot be typed in.
    // The text cell of the same row does open one, so the row as a whole is not locked.
    EXPECT_EQ(grid->Editor(), nullptr);
    grid->FocusCell(Kolonne(grid, QStringLiteral("alternativTekst")), grid->FixedRows() + gemt, true);
    EXPECT_NE(grid->Editor(), nullptr);

    FSvar = KOVMessageBox::IDNO;
    // Deletes the current row, which is the new alternative because the cursor was last put there.
    // The No comes first, while the row still exists to be deleted by the Yes.
    dialog.SletAlternativ();
    EXPECT_EQ(Count(syv), 1) << "No deletes nothing";
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0).trimmed(), QStringLiteral("Vil du slette alternativet?"));
    FSvar = KOVMessageBox::IDYES;
    dialog.SletAlternativ();
    Vent();
    EXPECT_EQ(Count(syv), 0);
    // After the deletion ny is used only as an address to search for. The object itself may be
    // gone, so nothing may be read from it here.
    EXPECT_EQ(grid->GetObjectList()->IndexOf(ny), -1);
}

TEST_F(BudgetOpgaverStandinTest, TheCopyChoicesSetTheRowsAndTheExpectedResultNeedsAnOption)
{
    const auto kopi = AabnKopi();
    TfrmBudgetKopi &dialog = *kopi;
    EXPECT_FALSE(dialog.gbUnderValg->isVisible());
    // click() and not setChecked(), so the choice goes through the same handling as a user's
    // click, which shows the group and refills the rows.
    dialog.rbAlternativ->click();
    EXPECT_TRUE(dialog.gbUnderValg->isVisible());
    EXPECT_TRUE(dialog.rbUdvalgteBudgetter->isChecked());
    EXPECT_EQ(dialog.KopierTil()->fraaar(), Y()) << "an alternative copy keeps the year";
    dialog.rbAlleBudgetter->click();
    // Copying all budgets has no single period, so months and years are emptied in the source row
    // as well as the target row.
    for (const TBudgetKopiStateCO *r : {dialog.KopierFra(), dialog.KopierTil()}) {
        EXPECT_TRUE(r->framdn().isEmpty());
        EXPECT_TRUE(r->tilmdn().isEmpty());
        EXPECT_EQ(r->fraaar(), KOVEmptyValue::Integer);
        EXPECT_EQ(r->visTilaar(), KOVEmptyValue::Integer);
    }

    // The demo's task of alternative 1 is followed up to a date, so its expected result can be copied.
    ASSERT_TRUE(dialog.rbForventet->isEnabled());
    dialog.rbForventet->click();
    EXPECT_TRUE(dialog.cbForventetResultat->isVisible());
    EXPECT_TRUE(dialog.pbKopier->isEnabled());
    // The box was ticked when it appeared, so this click clears it. That leaves nothing to copy,
    // which turns the button off, and cbSummerAnlaeg goes with it because it depends on this box.
    dialog.cbForventetResultat->click();
    EXPECT_FALSE(dialog.pbKopier->isEnabled()) << "neither option checked";
    EXPECT_FALSE(dialog.cbSummerAnlaeg->isEnabled());
    dialog.cbBemaerkninger->click();
    EXPECT_TRUE(dialog.pbKopier->isEnabled());
    // Returning to production must put next year back in the target, although the choice of all
    // budgets had emptied the years in between.
    dialog.rbProduktion->click();
    EXPECT_FALSE(dialog.cbForventetResultat->isVisible());
    EXPECT_EQ(dialog.KopierTil()->fraaar(), Y() + 1);
}

TEST_F(BudgetOpgaverStandinTest, ATaskWithoutAPlaceOrOfAnotherKindCannotBeDeletedHere)
{
    TfrmBudgetOpgaver dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
    TBudgetOpgaveStateCO *opgave = Opgave(grid, 2, Y());
    ASSERT_NE(opgave, nullptr);
    grid->setFocus();
    grid->GotoCell(1, grid->FixedRows() + Index(grid, opgave));
    // "with a place" is the one case that can be deleted. The others each differ from it in one
    // thing, the place, the lock or the kind, so each shows that this alone is enough to block
    // deletion.
    const struct
    {
        const char *Navn;
        int Sted;
        budget::OpgaveType Type;
        bool Laast;
        bool Slet;
    } cases[] = {
        {"without a place", KOVEmptyValue::Integer, budget::OpgaveType::BUDGETOPGAVE, false, false},
        {"with a place", 1, budget::OpgaveType::BUDGETOPGAVE, false, true},
        {"locked", 1, budget::OpgaveType::BUDGETOPGAVE, true, false},
        {"another kind", 1, budget::OpgaveType::FORVENTETRESULTATOPGAVE, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Changes the loaded task in memory and saves nothing. It has to be the grid's current
        // task, since UpdateControlStates works out the menu from that.
        opgave->SetstedNr(c.Sted);
        opgave->SetopgType(c.Type);
        opgave->Setlaast(c.Laast);
        dialog.UpdateControlStates();
        EXPECT_EQ(dialog.mniSletBudgetopgave->isEnabled(), c.Slet);
    }
}

TEST_F(BudgetOpgaverStandinTest, TheFollowUpChoiceStartsOnTheLatestTaskAndTakesOnlyAMarkedOne)
{
    // Alternative 2 is marked later than alternative 1, without a follow-up date of its own.
    Execute("UPDATE budget_opgave SET opfolgning_udvalgt = 1, opfolgning_time_stamp = 4000000000 WHERE "
            "alternativ_nr = 2 AND system_nummer = "
        + std::to_string(FSystem->aktueltMedlem()->systemNummer()));
    // Filled inside the modal dialog and checked after it has closed, so that a dialog that never
    // opened fails the test with empty texts.
    QString foerst;
    QString afvist;
    // Registered before VaelgBudgetOpgave, which blocks until the dialog closes. The first
    // Overfoer is refused and leaves the dialog open; the second, on a marked task, closes it.
    I<TfrmBudgetOpgaver>([&](TfrmBudgetOpgaver *D) {
        Vent();
        EXPECT_FALSE(D->visAlle()) << "follow-up mode lists the marked tasks";
        EXPECT_TRUE(D->rbUdvalgte->isChecked());
        // The preselection runs on the loaded rows: the latest marked task is current.
        if (const TBudgetOpgaveStateCO *o = D->AktuelOpgave())
            foerst = QString::number(o->alternativNr());
        TQ27BudgetGrid *g = D->gridBudgetopgaver;
        // Unmarking alternative 2 here makes it a task the follow-up cannot take.
        TBudgetOpgaveStateCO *anden = Opgave(g, 2, Y());
        ASSERT_NE(anden, nullptr);
        // Clears the mark on the loaded object but not in the database, so the refusal comes from
        // what the dialog holds at that moment.
        anden->SetopfolgningUdvalgt(false);
        g->GotoCell(1, g->FixedRows() + Index(g, anden));
        D->Overfoer();
        afvist = PanelTekst(D->fmErrorPanel);
        TBudgetOpgaveStateCO *foerste = Opgave(g, 1, Y());
        ASSERT_NE(foerste, nullptr);
        g->GotoCell(1, g->FixedRows() + Index(g, foerste));
        D->Overfoer();
    });
    TKOVError *fejl = nullptr;
    EXPECT_TRUE(TfrmBudgetOpgaver::VaelgBudgetOpgave(true, true, false, fejl, nullptr));
    delete fejl;
    FVenter.reset();
    EXPECT_EQ(foerst, QStringLiteral("2"));
    EXPECT_EQ(afvist, QString::fromUtf8("Der kan kun vælges en budgetopgave med markering!"));
    // Alternative 2 was given the stamp 4000000000 above. Alternative 1 must end with a higher
    // one, or alternative 2 would still count as the latest when the screen is opened again.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE opfolgning_udvalgt = 1 AND alternativ_nr = 1 AND "
                    "opfolgning_time_stamp > 4000000000"),
        1)
        << "the chosen task became the follow-up task";
}

TEST_F(BudgetOpgaverStandinTest, TheAccountingTaskOfTheFocusPeriodIsFocusedElseOneOfItsStartElseTheNewest)
{
    const std::string system = std::to_string(FSystem->aktueltMedlem()->systemNummer());
    // Removes the demo's own tasks, so the list holds exactly the four below and the row numbers
    // in the cases are known.
    Execute("DELETE FROM opgoerelsesopgave WHERE system_nummer = " + system);
    // Shown newest first: 2022-07-01..2023-06-30, 2021-01-01..2021-06-30, 2021-01-01..2021-12-31, 2020.
    for (const char *periode : {"20200101, 20201231", "20210101, 20211231", "20210101, 20210630", "20220701, 20230630"})
        Execute("INSERT INTO opgoerelsesopgave (system_nummer, dato_fra, dato_til, omraade, tilstand_opgoerelse, "
                "tilstand_faerdiggoerelse, medlemmer) VALUES ("
            + system + ", " + periode + ", 'L', 'A', 'A', '')");
    // Rows count from the newest. For 20210101 to 20211231 the answer is row 2, although row 1 has
    // the same start, so an exact period goes before a shared start. For 20210101 to 20210331 no
    // period is exact, and the first row with that start, row 1, is taken.
    const struct
    {
        const char *Navn;
        int Fra;
        int Til;
        int Raekke;
    } cases[] = {
        {"the exact period", 20210101, 20211231, 2},
        {"its start only", 20210101, 20210331, 1},
        {"no match", 20190101, 20191231, 0},
        {"no focus period", 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The parameter holds plain pointers to these dates, so they are kept here until Vaelg has
        // returned.
        auto fra = std::make_unique<TKOVDate>();
        auto til = std::make_unique<TKOVDate>();
        fra->SetAsInteger(c.Fra);
        til->SetAsInteger(c.Til);
        FokusOpgaveParameter fokus;
        fokus.datoFra = fra.get();
        fokus.datoTil = til.get();
        int raekke = -1;
        I<TfrmRegnskabOpgave>([&raekke](TfrmRegnskabOpgave *D) {
            // Waits for all four tasks, as the row is meaningful only once the list is complete.
            // The Vent after it leaves time for the cursor to be placed.
            ASSERT_TRUE(VentPaa([D] { return D->gridOpgaver->GetObjectList()->Count() == 4; }, 5000));
            Vent();
            raekke = D->gridOpgaver->Row() - D->gridOpgaver->FixedRows();
            QTest::keyClick(D->pbOverfoer, Qt::Key_Space);
        });
        // The case with 0 and 0 passes no parameter at all, which is how a caller without a focus
        // period looks, instead of one with two empty dates.
        TRegnskabOpgaveStateCO *valgt = TfrmRegnskabOpgave::Vaelg(6, c.Fra > 0 ? &fokus : nullptr);
        FVenter.reset();
        EXPECT_EQ(raekke, c.Raekke);
        EXPECT_NE(valgt, nullptr);
        TKOVForretningsKlasse::Free(valgt);
    }
}

// The task dialogs open as wide as their grid's whole columns that the screen has room for: the last column in
// view ("Til år" on a screen 1280 wide) is not cut at the grid's edge, and the dialog fits the screen.
void KolonnerHele(QWidget *Dialog, TQ27Grid *Grid)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog));
    ASSERT_TRUE(VentPaa([Grid] { return Grid->GetObjectList() && Grid->GetObjectList()->Count() > 0; }, 5000));
    // The width the cells really have, without the frame and any scroll bar beside them.
    const int synlig = Grid->viewport()->width();
    const QRect skaerm = Dialog->screen()->availableGeometry();
    EXPECT_LE(Dialog->frameGeometry().width(), skaerm.width());
    int hoejre = 0;
    for (int k = 0; k < Grid->ColCount(); ++k) {
        // Goes from left to right and stops at the first column that is hidden or starts beyond
        // the edge, since those are reached by scrolling and may not count as cut.
        const QRect celle = Grid->CellRect(k, Grid->FixedRows());
        if (celle.isEmpty() || celle.left() >= synlig)
            break;
        // Adds the column's full width to its left edge, so a cut column ends past the visible
        // part. With 1200 visible, a column of 80 starting at 1150 ends at 1230 and fails.
        hoejre = celle.left() + Grid->ColWidths(k);
        EXPECT_LE(hoejre, synlig) << "column " << k << " cut at " << synlig << " of a screen " << skaerm.width()
                                  << " wide";
    }
    // If the first column had been empty or out of view, the loop would have ended without a
    // check. A right edge above 0 shows that at least one column was measured.
    EXPECT_GT(hoejre, 0);
}

TEST_F(BudgetOpgaverStandinTest, TheColumnsInViewShowWhole)
{
    {
        // The block closes the first dialog, and ends its trace, before the second one is opened.
        SCOPED_TRACE("TfrmBudgetOpgaver");
        TfrmBudgetOpgaver dialog;
        dialog.show();
        KolonnerHele(&dialog, dialog.gridBudgetopgaver);
    }
    SCOPED_TRACE("TfrmBudgetValg");
    bool vist = false;
    // Vaelg shows the dialog modally, so the measuring is done from inside it. The close button
    // ends it without a choice, which is why null is expected below.
    I<TfrmBudgetValg>([&vist](TfrmBudgetValg *D) {
        KolonnerHele(D, D->grBudgetValg);
        vist = true;
        D->pbLuk->click();
    });
    EXPECT_EQ(TfrmBudgetValg::Vaelg(nullptr, -1, -1), nullptr);
    // Without this the test would pass even if the dialog had never opened, since null is also
    // what a missing choice gives.
    EXPECT_TRUE(vist);
}

} // namespace BudgetOpgaverStandinTest
