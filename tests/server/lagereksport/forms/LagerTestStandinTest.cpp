// The stock-status test dialogs against the stand-in, DEMO on Østergård (10001): "&Status" opens the
// stock-status dialog for the typed date once and reports its call-backs, "L&uk" there closes it; "&Rå data"
// lists every member of the latest count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/lagereksport/forms/FLagerStatusRaw.h"
#include "modules/lagereksport/forms/FLagerTest.h"
#include "modules/lagereksport/forms/LagereksportModule.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace LagerTestStandinTest {

using StandinTest::BudgetSkaermTest;

// A key as the user presses it: to the control that has the focus in Vindue. A mnemonic clicks its button
// after a short animation.
void Tast(QWidget *Vindue, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QWidget *fokus = QApplication::focusWidget();
    // If the focus is in another window, or nowhere, the key goes to Vindue itself.
    QTest::keyClick(fokus && fokus->window() == Vindue->window() ? fokus : Vindue, Key, Modifiers);
    if (Modifiers & Qt::AltModifier)
        QTest::qWait(200);
}

// Gives each test an open, active test dialog with today's date already typed in; the tests go on
// from there with the keyboard.
class LagerTestStandinTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        RegisterLagereksportModule();
        BudgetSkaermTest::SetUp();
        // A fatal failure in the base class returns only from its own SetUp, so it is asked for
        // here before a dialog is opened on an unfinished fixture.
        if (HasFatalFailure())
            return;
        FTest = TfrmQ27Dialog::Create<TfrmLagerTest>(nullptr);
        FTest->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTest));
        // Focus and mnemonics work only in the active window, so the typing waits for it.
        FTest->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTest));
        const QDate idag = Kalender::IDag();
        TQ27DateEdit *felt = FTest->opfriskFraDato;
        felt->setFocus();
        QApplication::processEvents();
        felt->selectAll();
        // The field is emptied first, so that the typed digits do not mix with what it held.
        QTest::keyClick(felt, Qt::Key_Delete);
        QTest::keyClicks(felt, idag.toString(QStringLiteral("ddMMyy")));
        // Leaving the field makes it take over the typed text as its date.
        Tast(FTest, Qt::Key_Tab);
        // For 29 December 2026 the keys are 291226, and the date read back is 2026 * 10000 + 12 *
        // 100 + 29 = 20261229.
        ASSERT_EQ(FTest->opfriskFraDato->GetDate()->AsInteger(), idag.year() * 10000 + idag.month() * 100 + idag.day());
    }

    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early; FTest is then null and the delete does
        // nothing.
        delete FTest;
        BudgetSkaermTest::TearDown();
    }

    TfrmLagerTest *FTest = nullptr;
};

TEST_F(LagerTestStandinTest, StatusOpensTheStockStatusOnceAndReportsItsCallBacks)
{
    EXPECT_EQ(FTest->lbOpdateret->text(), QString::fromUtf8("Status billedet har ikke været åbnet."));
    Tast(FTest, Qt::Key_S, Qt::AltModifier);
    ASSERT_NE(FTest->FLagerStatus, nullptr);
    TfrmLagerStatus *status = FTest->FLagerStatus;
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->windowTitle(),
        QStringLiteral("Status lager - beholdninger pr. ") + FTest->opfriskFraDato->GetDate()->AsPresentation());
    EXPECT_EQ(status->grBeholdninger->GetObjectList()->Count(), 5);
    EXPECT_EQ(FTest->lbOpdateret->text(), QString::fromUtf8("Statusbilledet blev åbnet"));

    // The status dialog has come up in front, so the test dialog is made active again before it
    // can take the second Alt+S.
    FTest->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FTest));
    Tast(FTest, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(FTest->FLagerStatus, status) << "the same dialog again";

    // The dialog's own keys are its test's; here only what the test dialog hears back.
    status->btnOverfoer->click();
    EXPECT_EQ(FTest->lbOpdateret->text(), QString::fromUtf8("Callback på med nummer: 1"));
    // One transfer row for each of the five stock lines listed above.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE sted_nr = 0 AND nummer = 0"), 5);

    status->btnLuk->click();
    EXPECT_EQ(FTest->lbOpdateret->text(), QStringLiteral("Statusbilledet blev lukket"));
    // The label changes at once, but the pointer is looked at only after the event loop has had a
    // moment to run.
    QTest::qWait(20);
    EXPECT_EQ(FTest->FLagerStatus, nullptr);
}

TEST_F(LagerTestStandinTest, RawDataListsEveryMember)
{
    // Filled by the action while the raw-data dialog is open and compared once it has closed.
    int raekker = 0;
    int kolonner = 0;
    int hoejde = 0;
    QString stockName;
    I<TfrmLagerStatusRaw>([&](TfrmLagerStatusRaw *Raa) {
        const TKOVObjectList *linier = Raa->grBeholdninger->GetObjectList();
        // A missing list counts as 0 rows, so the test fails on the count instead of crashing.
        raekker = linier ? linier->Count() : 0;
        // The fixed columns are taken off, leaving one column per member.
        kolonner = Raa->grBeholdninger->ColCount() - Raa->grBeholdninger->FixedCols();
        hoejde = Raa->grBeholdninger->RowHeights(Raa->grBeholdninger->FixedRows());
        if (raekker > 0)
            stockName = linier->Objects(0)->GetPropertyByName(QStringLiteral("stockName")).toString();
        // Closes the dialog from inside the action, so that the Alt+R below can return.
        Tast(Raa, Qt::Key_U, Qt::AltModifier);
    });
    Tast(FTest, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(raekker, 5);
    EXPECT_EQ(kolonner, 15);
    EXPECT_EQ(stockName, QString::fromUtf8("Vinterhvede, høst"));
    EXPECT_GE(hoejde, 21) << "never below the default height";
}

} // namespace LagerTestStandinTest
