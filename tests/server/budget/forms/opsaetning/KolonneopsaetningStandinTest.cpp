// The column set-up dialog against the stand-in, DEMO on Østergård (10001): the period texts, next year's
// task put into column 3 and the set-up saved under a new name, and the questions before a delete and before
// closing with unsaved changes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"
#include "modules/budget/forms/opsaetning/kolonneOpstillingParameter.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace KolonneopsaetningStandinTest {

using StandinTest::BudgetSkaermTest;

// Drives the set-up dialog as a user would, with keys, focus and buttons, and then checks both
// what its grid shows and what the database holds. The grid is turned on its side: a row is a
// property such as "periode" or "opgType", and grid columns 1 to 5 are the columns of the set-up.
// The helpers therefore find a row by property name and take the grid column as a number.
// Expectations on stored data are count queries, run before and after a save.
class KolonneopsaetningStandinTest : public BudgetSkaermTest
{
protected:
    // Read from Kalender at each call, so the expected periods follow the current year and no test
    // holds a fixed one for the demo's tasks.
    static int Y() { return Kalender::IDag().year(); }

    // The row of the grid that shows the property.
    static int Raekke(TfrmKolonneopsaetning *D, const char *PropName)
    {
        TKOVObjectList *raekker = D->gridKolonner->GetObjectList();
        // A grid without an object list skips the loop and ends as a property not found.
        for (int i = 0; raekker && i < raekker->Count(); ++i) {
            if (static_cast<TkolonneOpstillingParameter *>(raekker->Objects(i))->propName() == QLatin1String(PropName))
                return i;
        }
        // The result counts from 0 among the objects. Callers that focus a cell add FixedRows() to
        // it without testing for -1, so the name they pass must be one the grid has.
        return -1;
    }

    // Asks the dialog for the text through CelleTekst instead of reading the painted grid. A
    // property without a row gives an empty string, so an expectation of real text fails without
    // the list being indexed by -1.
    static QString Celle(TfrmKolonneopsaetning *D, const char *PropName, int GridKolonne)
    {
        const int r = Raekke(D, PropName);
        return r < 0
            ? QString()
            : D->CelleTekst(
                static_cast<TkolonneOpstillingParameter *>(D->gridKolonner->GetObjectList()->Objects(r)), GridKolonne);
    }

    // An ASSERT in a void helper leaves only the helper, not the test. Callers check
    // HasFatalFailure() afterwards, as they go on to use Kolonne(2) or the grid without a null
    // check.
    void Aabn(TfrmKolonneopsaetning &D)
    {
        D.show();
        D.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&D));
        // The fifth column stands for the whole set-up having been loaded; until then Kolonne()
        // can give null.
        ASSERT_TRUE(VentPaa([&D] { return D.Kolonne(5) != nullptr; }, 5000));
    }

    // F4 on the grid column's period and "Overfør" on the task of alternative 1 and the year.
    void VaelgOpgave(TfrmKolonneopsaetning &D, int GridKolonne, int Aar)
    {
        TQ27BudgetGrid *grid = D.gridKolonner;
        // Activated again for each choice, since the task window has been in front when a test
        // calls this a second time.
        D.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&D));
        grid->setFocus();
        ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); }, 2000));
        grid->FocusCell(GridKolonne, grid->FixedRows() + Raekke(&D, "periode"), true);
        // Written by the lambda through a reference and read only after the F4 and the reset of
        // FVenter.
        bool fundet = false;
        I<TfrmBudgetOpgaver>([Aar, &fundet](TfrmBudgetOpgaver *O) {
            TQ27BudgetGrid *g = O->gridBudgetopgaver;
            for (int i = 0; i < g->GetObjectList()->Count(); ++i) {
                auto *o = static_cast<TBudgetOpgaveStateCO *>(g->GetObjectList()->Objects(i));
                // The flag makes the first match win: once a row is chosen, later tasks of the
                // same year and alternative leave the current cell alone.
                if (o->alternativNr() == 1 && o->fraaar() == Aar && !fundet) {
                    fundet = true;
                    g->setFocus();
                    g->GotoCell(1, g->FixedRows() + i);
                }
            }
            // Pressed even if no task matched. The expectation on fundet, further down, then fails
            // and names the year.
            QTest::keyClick(O->pbOverfoer, Qt::Key_Space);
        });
        QTest::keyClick(grid, Qt::Key_F4);
        FVenter.reset();
        EXPECT_TRUE(fundet) << Aar;
    }

    // The text ends inside the WHERE clause, so callers can narrow it by appending " AND k.…" for
    // columns or " AND o.…" for the set-up. The name goes in between single quotes as it is and
    // must hold none itself. Limiting by system number and type 0 keeps set-ups of the same name
    // elsewhere out of the count.
    std::string GemteKolonner(const char *Navn) const
    {
        return "SELECT count(*) FROM budget_kolonne k JOIN budget_kolonne_opsaetning o ON o.id = k.opsaetning_id "
               "WHERE o.kolonne_ops_type = 0 AND o.system_nummer = "
            + std::to_string(FSystem->aktueltMedlem()->systemNummer()) + " AND o.navn = '" + Navn + "'";
    }
};

TEST_F(KolonneopsaetningStandinTest, APeriodStartingInJanuaryShowsItsYearAlone)
{
    // The start month decides the form: jan 2021 to jun 2021 gives "2021" although it ends in
    // mid-year, while jul 2020 to jun 2021 is written out. A year without months stands alone, and
    // year 0 without months gives an empty text.
    const struct
    {
        const char *Fra;
        int Fraaar;
        const char *Til;
        int Tilaar;
        const char *Tekst;
    } cases[] = {
        {"jul", 2020, "jun", 2021, "jul 2020-jun 2021"},
        {"jan", 2021, "dec", 2021, "2021"},
        {"jan", 2021, "jun", 2021, "2021"},
        {"", 2022, "", 0, "2022"},
        {"", 0, "", 0, ""},
        {"okt", 2019, "sep", 2020, "okt 2019-sep 2020"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TfrmKolonneopsaetning::PeriodeTekst(QLatin1String(c.Fra), c.Fraaar, QLatin1String(c.Til), c.Tilaar)
                      .toStdString(),
            c.Tekst);
    }
}

TEST_F(KolonneopsaetningStandinTest, NextYearsTaskGoesIntoColumnThreeAndTheSetUpIsSavedUnderANewName)
{
    // Created before the dialog opens, so that the task is there to be chosen; its ID is what
    // column 3 and the stored row are compared with.
    const QString opgave = NyBudgetOpgave(Y() + 1);
    ASSERT_FALSE(opgave.isEmpty());
    TfrmKolonneopsaetning dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    ASSERT_GT(dialog.cmbKolonneOpsaetning->count(), 0) << "the demo has set-ups";
    // Loading a set-up must not count as a change. This is also the baseline for the same check
    // after the transfer, which expects true.
    EXPECT_FALSE(dialog.aendret());
    EXPECT_EQ(Celle(&dialog, "kolonneNr", 3), QStringLiteral("3"));
    // Only when the variable holds a path is a picture of the dialog saved there; the outcome of
    // the test does not depend on it.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        dialog.grab().save(sti);

    TQ27BudgetGrid *grid = dialog.gridKolonner;
    grid->setFocus();
    grid->FocusCell(3, grid->FixedRows() + Raekke(&dialog, "periode"), true);
    I<TfrmBudgetOpgaver>([this](TfrmBudgetOpgaver *D) {
        // A failure here leaves the lambda only; the checks on column 3 still run and fail too.
        ASSERT_TRUE(D->pbOverfoer->isVisible());
        TQ27BudgetGrid *g = D->gridBudgetopgaver;
        for (int i = 0; i < g->GetObjectList()->Count(); ++i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(g->GetObjectList()->Objects(i));
            // Nothing stops the search at the first match here, so with several matches the last
            // would stay current. The comparison with opgave later requires that the row chosen is
            // the new task.
            if (o->alternativNr() == 1 && o->fraaar() == Y() + 1) {
                g->setFocus();
                g->GotoCell(1, g->FixedRows() + i);
            }
        }
        QTest::keyClick(D->pbOverfoer, Qt::Key_Space);
    });
    QTest::keyClick(grid, Qt::Key_F4);
    FVenter.reset();
    Vent();
    // Fetched after the transfer, and checked since it is dereferenced next.
    TKolonneOpstillingStateCO *k = dialog.Kolonne(3);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->budgetOpgaveID(), opgave);
    EXPECT_EQ(Celle(&dialog, "periode", 3), QString::number(Y() + 1));
    EXPECT_EQ(Celle(&dialog, "opgType", 3), QStringLiteral("Budget"));
    EXPECT_TRUE(dialog.aendret());

    I<TfrmKolonneopsaetningGem>([](TfrmKolonneopsaetningGem *D) {
        // The field may already hold a name; selecting it all makes the typed text replace it
        // instead of being added to it.
        D->edKolonneopsaetning->selectAll();
        QTest::keyClicks(D->edKolonneopsaetning, QStringLiteral("Min opstilling"));
        QTest::keyClick(D->pbOK, Qt::Key_Space);
    });
    QTest::keyClick(dialog.pbGemSom, Qt::Key_Space);
    FVenter.reset();
    Vent();
    EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8("Kolonneopsætningen er gemt")))
        << PanelTekst(dialog.fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne_opsaetning WHERE navn = 'Min opstilling'"), 1);
    // Joins on the new name and column number 3, so it fails if the task was stored in another
    // place or under the old set-up. The ID is put in without quotes, which is why an empty one is
    // ruled out at the start.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne k JOIN budget_kolonne_opsaetning o ON o.id = k.opsaetning_id "
                    "WHERE o.navn = 'Min opstilling' AND k.kolonne_nr = 3 AND k.budget_opgave_id = "
                  + opgave.toStdString()),
        1)
        << opgave.toStdString();
}

TEST_F(KolonneopsaetningStandinTest, ThisYearsAndNextYearsBudgetStandSideBySide)
{
    const QString naeste = NyBudgetOpgave(Y() + 1);
    // The ID ends up unquoted in the count queries below, where an empty one would leave broken
    // SQL.
    ASSERT_FALSE(naeste.isEmpty());
    TfrmKolonneopsaetning dialog;
    Aabn(dialog);
    ASSERT_FALSE(HasFatalFailure());
    // Kept as the reference for the rest of the test: column 2 must still have this ID after each
    // later choice, and column 4 is to get the same one.
    const QString iaar = dialog.Kolonne(2)->budgetOpgaveID();
    ASSERT_FALSE(iaar.isEmpty()) << "the demo's column 2 shows this year's budget";
    ASSERT_EQ(Celle(&dialog, "periode", 2), QString::number(Y()));

    // The demo's column, stored without a place, keeps its task beside the one chosen.
    VaelgOpgave(dialog, 3, Y() + 1);
    EXPECT_EQ(dialog.Kolonne(3)->budgetOpgaveID(), naeste);
    EXPECT_EQ(dialog.Kolonne(2)->budgetOpgaveID(), iaar);
    EXPECT_EQ(Celle(&dialog, "periode", 2), QString::number(Y()));
    EXPECT_EQ(Celle(&dialog, "opgType", 2), QStringLiteral("Budget"));
    // So does a column just filled from a task without a place when the next one is chosen.
    VaelgOpgave(dialog, 4, Y());
    EXPECT_EQ(dialog.Kolonne(3)->budgetOpgaveID(), naeste);
    EXPECT_EQ(Celle(&dialog, "periode", 3), QString::number(Y() + 1));
    EXPECT_EQ(dialog.Kolonne(4)->budgetOpgaveID(), iaar);
    EXPECT_EQ(dialog.Kolonne(2)->budgetOpgaveID(), iaar);

    // The name is taken before Gem(), because a save loads the set-up again.
    const QString navn = dialog.cmbKolonneOpsaetning->currentText();
    ASSERT_TRUE(dialog.Gem());
    const std::string gemte = GemteKolonner(navn.toUtf8().constData());
    EXPECT_EQ(Count(gemte + " AND k.budget_opgave_id = " + naeste.toStdString()), 1);
    // Columns 2 and 4 both hold this year's task, so two rows are expected; next year's is in
    // column 3 alone and gives one.
    EXPECT_EQ(Count(gemte + " AND k.budget_opgave_id = " + iaar.toStdString()), 2);
}

TEST_F(KolonneopsaetningStandinTest, SaveAsUnderANewNameKeepsTheSetUpItCameFrom)
{
    TfrmKolonneopsaetning dialog;
    Aabn(dialog);
    ASSERT_FALSE(HasFatalFailure());
    const QString navn = dialog.cmbKolonneOpsaetning->currentText();
    // The queries below are built on this very name, so another set-up being shown first would
    // make their counts meaningless.
    ASSERT_EQ(navn, QString::fromUtf8("Default kolonne opsætning"));
    const std::string gemte = GemteKolonner("Default kolonne opsætning");
    const std::string opsaetninger = "SELECT count(*) FROM budget_kolonne_opsaetning WHERE kolonne_ops_type = 0 "
                                     "AND system_nummer = "
        + std::to_string(FSystem->aktueltMedlem()->systemNummer());
    const qint64 foer = Count(opsaetninger);
    // Has to be above 0, or the equal count at the end would prove nothing about the columns
    // having survived.
    const qint64 budgetKolonner = Count(gemte + " AND k.opg_type = 1");
    ASSERT_GT(budgetKolonner, 0);
    const struct
    {
        const char *Navn;
        int Nye; // set-ups added
    } cases[] = {
        {"Sammenligning", 1},
        // The name proposed saves the set-up itself again.
        {"Sammenligning", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Counted anew in each pass. With n set-ups at the start, the first save goes from n to n
        // + 1 and the second stays at n + 1, which is the foer + 1 checked after the loop.
        const qint64 antal = Count(opsaetninger);
        dialog.gridKolonner->setFocus();
        dialog.gridKolonner->FocusCell(1, dialog.gridKolonner->FixedRows() + Raekke(&dialog, "periode"), true);
        // The change is made in the dialog before saving, so the first pass would show if it were
        // written to the set-up it came from as well.
        dialog.SletKolonne();
        I<TfrmKolonneopsaetningGem>([&c](TfrmKolonneopsaetningGem *D) {
            D->edKolonneopsaetning->selectAll();
            QTest::keyClicks(D->edKolonneopsaetning, QString::fromUtf8(c.Navn));
            QTest::keyClick(D->pbOK, Qt::Key_Space);
        });
        QTest::keyClick(dialog.pbGemSom, Qt::Key_Space);
        FVenter.reset();
        ASSERT_TRUE(VentPaa([&dialog] { return dialog.fmErrorPanel->HarLinier(); }, 5000));
        EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8("Kolonneopsætningen er gemt")))
            << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_EQ(Count(opsaetninger), antal + c.Nye);
        EXPECT_EQ(dialog.cmbKolonneOpsaetning->currentText(), QString::fromUtf8(c.Navn)) << "the saved one is shown";
    }
    EXPECT_EQ(Count(opsaetninger), foer + 1);
    EXPECT_EQ(Count(GemteKolonner("Sammenligning")), 5);
    EXPECT_EQ(Count(gemte), 5) << "the set-up it came from keeps its name and columns";
    EXPECT_EQ(Count(gemte + " AND k.opg_type = 1"), budgetKolonner);
}

// The stand-in stores the set-up saved under a new name and loses the answer: the dialog finds it by its name
// and saves it no more.
class KolonneopsaetningTabtSvarTest : public KolonneopsaetningStandinTest
{
protected:
    // Adds to the arguments of the base fixture instead of replacing them, so the server is
    // otherwise started as for the other tests.
    QStringList ServerArgs() const override
    {
        return KolonneopsaetningStandinTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveKolonneOpsaetningMedOpstilling:1");
    }
};

TEST_F(KolonneopsaetningTabtSvarTest, SaveAsWhoseAnswerIsLostStoresTheSetUpOnce)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmKolonneopsaetning dialog;
    Aabn(dialog);
    ASSERT_FALSE(HasFatalFailure());
    const std::string opsaetninger = "SELECT count(*) FROM budget_kolonne_opsaetning WHERE kolonne_ops_type = 0 "
                                     "AND system_nummer = "
        + std::to_string(FSystem->aktueltMedlem()->systemNummer());
    const qint64 foer = Count(opsaetninger);
    I<TfrmKolonneopsaetningGem>([](TfrmKolonneopsaetningGem *D) {
        D->edKolonneopsaetning->selectAll();
        QTest::keyClicks(D->edKolonneopsaetning, QStringLiteral("Tabt svar"));
        QTest::keyClick(D->pbOK, Qt::Key_Space);
    });
    QTest::keyClick(dialog.pbGemSom, Qt::Key_Space);
    FVenter.reset();
    ASSERT_TRUE(VentPaa([&dialog] { return dialog.fmErrorPanel->HarLinier(); }, 5000));
    EXPECT_TRUE(PanelTekst(dialog.fmErrorPanel).startsWith(QString::fromUtf8("Kolonneopsætningen er gemt")))
        << PanelTekst(dialog.fmErrorPanel).toStdString();
    // A repeated save that made another set-up would give foer + 2.
    EXPECT_EQ(Count(opsaetninger), foer + 1);
    // Catches the other way of storing twice: the columns added again to the same set-up would
    // give 10.
    EXPECT_EQ(Count(GemteKolonner("Tabt svar")), 5);
}

TEST_F(KolonneopsaetningStandinTest, TheBudgetsSetUpOpensInTheMiddleOfTheScreen)
{
    // The three are filled in while the dialog is on screen and compared after it has been closed,
    // when D can no longer be asked.
    QRect ramme;
    int kant = 0;
    QRect skaerm;
    I<TfrmKolonneopsaetning>([&](TfrmKolonneopsaetning *D) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(D));
        ramme = D->frameGeometry();
        // The width of the window frame's left side, 0 where the window has no frame.
        kant = D->geometry().left() - ramme.left();
        skaerm = D->screen()->availableGeometry();
        QTest::keyClick(D->pbLuk, Qt::Key_Space);
    });
    EXPECT_TRUE(TfrmKolonneopsaetning::Vis(nullptr, 0, false));
    FVenter.reset();
    // Still empty if the lambda never got as far as measuring; the comparisons below would then
    // say nothing.
    ASSERT_FALSE(ramme.isEmpty());
    // Only the horizontal position is centred; the top sits at a fixed distance below the top of
    // the available area.
    EXPECT_EQ(ramme.top(), skaerm.top() + 290);
    // Centres are whole pixels, so 1 is allowed for rounding, plus the frame's side: with kant 8
    // the middles may lie up to 9 apart. A window wider than the screen cannot be centred with
    // both edges visible and starts at the left edge instead.
    if (ramme.width() <= skaerm.width()) {
        // Centred as its inside is: its frame's side may put the frame's middle that much beside the screen's.
        EXPECT_LE(std::abs(ramme.center().x() - skaerm.center().x()), 1 + kant)
            << ramme.left() << " on " << skaerm.width();
        EXPECT_LE(ramme.right(), skaerm.right());
    } else {
        EXPECT_EQ(ramme.left(), skaerm.left());
    }
}

TEST_F(KolonneopsaetningStandinTest, DeletingAndClosingWithUnsavedChangesAskFirst)
{
    TfrmKolonneopsaetning dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    const qint64 opsaetninger = Count("SELECT count(*) FROM budget_kolonne_opsaetning");
    // The answer has to be set before the action that raises the question.
    FSvar = KOVMessageBox::IDNO;
    dialog.mniSletKolonneopsaetning->trigger();
    // The messages add up through the test: this question is number 0, and the one on closing
    // becomes number 1.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QString::fromUtf8("Vil du slette kolonneopsætningen?")))
        << FBeskeder.at(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne_opsaetning"), opsaetninger) << "No deletes nothing";

    TQ27BudgetGrid *grid = dialog.gridKolonner;
    grid->setFocus();
    grid->FocusCell(2, grid->FixedRows() + Raekke(&dialog, "periode"), true);
    dialog.SletKolonne();
    ASSERT_TRUE(dialog.aendret());
    const std::string tomme = "SELECT count(*) FROM budget_kolonne WHERE opg_type = 0";
    // Counted after the column was deleted in the dialog, so it is the closing alone that is
    // measured. Saving the emptied column on the way out would raise the number of blank columns.
    const qint64 foer = Count(tomme);
    FSvar = KOVMessageBox::IDCANCEL;
    QTest::keyClick(dialog.pbLuk, Qt::Key_Space);
    // One question from the delete and one from closing; SletKolonne() itself asked nothing.
    ASSERT_EQ(FBeskeder.size(), 2);
    EXPECT_TRUE(FBeskeder.at(1).startsWith(QString::fromUtf8("Ændringerne er ikke gemt")))
        << FBeskeder.at(1).toStdString();
    EXPECT_TRUE(dialog.isVisible()) << "Cancel keeps the dialog open";
    FSvar = KOVMessageBox::IDOK;
    QTest::keyClick(dialog.pbLuk, Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Count(tomme), foer) << "OK closes without saving";
}

TEST_F(KolonneopsaetningStandinTest, MovingTheWindowAddsBlankColumnsAndASaveSendsTheFiveShown)
{
    TfrmKolonneopsaetning dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    ASSERT_EQ(dialog.kolonner()->Count(), 5);
    // The pointer is kept so that the same column object can be recognised after the window has
    // moved.
    TKolonneOpstillingStateCO *foerste = dialog.Kolonne(1);
    ASSERT_EQ(Celle(&dialog, "opgType", 2), QStringLiteral("Budget"));
    // With no column to the left, a blank one is put in at index 0. The list grows to 6, the
    // window shows indexes 0 to 4, and what was column 1 is now column 2.
    dialog.sbVenstre->click();
    EXPECT_EQ(dialog.kolonner()->Count(), 6);
    EXPECT_EQ(dialog.foersteKolonne(), 0);
    EXPECT_EQ(dialog.Kolonne(2), foerste) << "a blank column went in front";
    EXPECT_EQ(Celle(&dialog, "opgType", 1), QStringLiteral("Tom kolonne"));
    EXPECT_EQ(Celle(&dialog, "opgType", 3), QStringLiteral("Budget"));
    // Numbers follow the place in the window and not the place in the list, so they must run from
    // 1 to 5 after every move.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(dialog.Kolonne(c)->kolonneNr(), c);
    }
    EXPECT_TRUE(dialog.aendret());
    // Called directly so that the enabled state is brought up to date before it is read.
    dialog.UpdateControlStates();
    EXPECT_FALSE(dialog.cmbKolonneOpsaetning->isEnabled()) << "no other set-up while this one is changed";

    // From 0 the first click shows indexes 1 to 5, which the six columns cover. The second shows 2
    // to 6 and needs a seventh. Index 2 is the original column 2, the budget column, now shown as
    // column 1.
    dialog.sbHoejre->click();
    dialog.sbHoejre->click();
    EXPECT_EQ(dialog.foersteKolonne(), 2);
    EXPECT_EQ(dialog.kolonner()->Count(), 7) << "past the last column a blank one is appended";
    EXPECT_EQ(Celle(&dialog, "opgType", 1), QStringLiteral("Budget"));
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(dialog.Kolonne(c)->kolonneNr(), c);
    }
    const QString navn = dialog.cmbKolonneOpsaetning->currentText();
    ASSERT_TRUE(dialog.Gem());
    const std::string gemte = "SELECT count(*) FROM budget_kolonne k JOIN budget_kolonne_opsaetning o ON "
                              "o.id = k.opsaetning_id WHERE o.kolonne_ops_type = 0 AND o.system_nummer = "
        + std::to_string(FSystem->aktueltMedlem()->systemNummer()) + " AND o.navn = '" + navn.toStdString() + "'";
    // The list holds seven columns, but only the five in the window are stored.
    EXPECT_EQ(Count(gemte), 5);
    EXPECT_EQ(Count(gemte + " AND k.kolonne_nr = 1 AND k.opg_type = 1"), 1) << "the budget column moved to 1";
    EXPECT_FALSE(dialog.aendret()) << "a save loads the set-up again";
}

} // namespace KolonneopsaetningStandinTest
