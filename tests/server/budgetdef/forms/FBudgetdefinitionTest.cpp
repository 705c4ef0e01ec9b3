// The line control of the budget definition and its versions against the stand-in, from the keyboard: the
// panes of an area, a line saved when it is left, the columns and captions of each area, deleting all of
// a pane's lines, the CSV export, and the versions dialog with its copy dialog and "Ov&erfør".

#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/WebbrowserController.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVEditSession.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/NytObjektUdenId.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetdefinitionTest {

using StandinTest::BudgetSkaermTest;

// Runs the budget definition screen and the dialogs it opens against a test server, and compares
// what the grids show with what the database holds. SetUp logs in and prepares district 775, Aabn
// creates the screen in FSkaerm, and VaelgRude picks the pane whose lines the other helpers work
// on. Lines, intervals and versions are stored when their row is left, so an edit ends with an
// arrow key and Vent before the query. A modal dialog blocks the command that opens it, so its
// steps are registered first.
class FBudgetdefinitionTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is tested here
        // before anything uses the server or the session.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        FSystem->SetUserName(QStringLiteral("LANDSADM"));
        // The national administrator changes the definition from one of his own districts, which the server
        // keeps as any district: its chart is the national one with a text of its own.
        Execute("INSERT INTO kreds (kreds_nr, navn) VALUES (775, 'Landskontoret for budget')");
        // Copies one row, the national one of account 201005 (kreds_nr -1, system_nummer -1). Only
        // the district, now 775, and tekstKontoplan inside the JSON differ; the other columns are
        // carried over, so the select list must keep the order of the column list.
        Execute("INSERT INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, ajour_dato, "
                "ajour_init) SELECT kontoplan_nr, 775, -1, konto_nummer, json_set(medlemmer, '$.tekstKontoplan', "
                "'Mineralfoder, landskontoret'), ajour_dato, ajour_init FROM konto_niveau WHERE konto_nummer = 201005 "
                "AND kreds_nr = -1 AND system_nummer = -1");
        // Must be set before the screen is opened. The account picker then works on district 775,
        // where this user may take accounts over.
        FSystem->SetAktuelKredsnr(775);
    }

    void TearDown() override
    {
        // The screen goes first, while what the base fixture set up still stands. The two hooks
        // are static and would outlive the test, and the ones set by the export test refer to its
        // local variables, so they are emptied here.
        FSkaerm.reset();
        TfrmBudgetdefinition::SetGemFilDialog({});
        Q27WebbrowserController::SetOpenUrlHook({});
        BudgetSkaermTest::TearDown();
    }

    // The screen stays owned by FSkaerm and the returned pointer is only borrowed. It becomes
    // invalid when Aabn is called again or FSkaerm is reset.
    TfrmBudgetdefinition *Aabn()
    {
        FSkaerm = std::make_unique<TfrmBudgetdefinition>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        FSkaerm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FSkaerm.get()));
        return FSkaerm.get();
    }

    // Chooses the pane in "Opgaver :" with the arrow keys and leaves the list, as a user does.
    void VaelgRude(const QString &Navn)
    {
        TQ27ObjectComboBox *liste = FSkaerm->cmbBudgettype;
        liste->setFocus();
        // Home puts the search at the top, so a pane above the present one is found too. The loop
        // presses Down at most once per entry, and a name that is not listed fails in the
        // ASSERT_EQ.
        QTest::keyClick(liste, Qt::Key_Home);
        for (int i = 0; i < liste->Items()->Count() && liste->text() != Navn; ++i)
            QTest::keyClick(liste, Qt::Key_Down);
        ASSERT_EQ(liste->text(), Navn);
        QTest::keyClick(liste, Qt::Key_Tab);
        Vent();
    }

    // Counts a pane's lines in one version straight from the database. Rude is the short id such
    // as RB or BA, not the name in the list. Tests compare with this count instead of a fixed
    // number, so they do not depend on how many lines the test data has.
    qint64 Linier(const char *Rude, int Version) const
    {
        return Count(std::string("SELECT count(*) FROM budget_def_linie WHERE rude_id = '") + Rude
            + "' AND version_nr = " + std::to_string(Version));
    }

    // Returns the entries in the order shown, including the leading "Ingen valgt", so a comparison
    // checks the order as well as the contents.
    QStringList Rudeliste() const
    {
        QStringList navne;
        for (int i = 0; i < FSkaerm->cmbBudgettype->Items()->Count(); ++i)
            navne.append(FSkaerm->cmbBudgettype->Items()->Strings(i));
        return navne;
    }

    // False means either that the column is hidden or that the grid has no column for the
    // property. A misspelt property name would therefore pass an EXPECT_FALSE unnoticed.
    static bool Synlig(TQ27BudgetGrid *Grid, const char *Egenskab)
    {
        int c = 0;
        const TObjectColumn *k = Grid->FindColumnByProperty(QLatin1String(Egenskab), true, c);
        return k && k->Visible();
    }

    // An absent column gives an empty string, so a test fails on the comparison instead of
    // following a null pointer.
    static QString Titel(TQ27BudgetGrid *Grid, const char *Egenskab)
    {
        int c = 0;
        const TObjectColumn *k = Grid->FindColumnByProperty(QLatin1String(Egenskab), true, c);
        return k ? k->ColName : QString();
    }

    // The first interval of the pane's first line, the cell of Egenskab focused as a user does.
    void GaaTilInterval(TfrmBudgetdefinition *S, const QString &Egenskab)
    {
        TQ27BudgetGrid *g = S->grDetail;
        ASSERT_GT(g->GetObjectList()->Count(), 0) << "the first line has intervals";
        g->setFocus();
        // Data rows start after the fixed ones, so FixedRows() is the first interval: with two
        // heading rows that is row 2. The column is looked up by property and not by a fixed
        // position.
        g->FocusCell(Kolonne(g, Egenskab), g->FixedRows(), false);
        QTest::qWait(30);
    }

    // Picks the account at Konto in the chart-of-accounts dialog and takes it over; "L&uk" when it cannot.
    static void OverfoerKonto(TfrmKontoplanDialog *Dialog, int Konto)
    {
        // Runs while the dialog is modal, so each path must end in a click on one of its buttons
        // or the command that opened it would not return. For that reason the checks here are
        // EXPECT_ and not ASSERT_, which would leave before the click.
        TFmKontoplan *frame = Dialog->frameKontoplan;
        // The chart is fetched while events run, so nothing is picked until the frame reports that
        // it is done and no longer fetching. After ten seconds hentet is false, the search below
        // is skipped and the dialog is closed without a choice.
        const bool hentet = QTest::qWaitFor([frame] { return frame->faerdig() && !frame->henter(); }, 10000);
        EXPECT_EQ(frame->cmbKontoplan->currentText(), QStringLiteral("1")) << "the district's chart is served";
        if (hentet)
            frame->GaaTilKonto(Konto);
        const bool fundet = hentet
            && QTest::qWaitFor(
                [frame, Konto] {
                    // Asked anew on each round, as the current account can be null or another one
                    // until the frame has moved to Konto.
                    const TKontoStateCO *konto = frame->AktuelKonto();
                    return !frame->henter() && konto && konto->kontonummer()->AsInteger() == Konto;
                },
                10000);
        // Brings the buttons in line with the account just reached; the enabled state is read
        // right after.
        Dialog->UpdateControlStates();
        EXPECT_TRUE(fundet) << Konto;
        EXPECT_TRUE(Dialog->pbOverfoer->isEnabled()) << "the update right of his own district";
        (fundet && Dialog->pbOverfoer->isEnabled() ? Dialog->pbOverfoer : Dialog->pbLuk)->click();
    }

    // Owns the screen under test. The helpers use it without a null check, so Aabn must come
    // before VaelgRude, Rudeliste and IVersioner.
    std::unique_ptr<TfrmBudgetdefinition> FSkaerm;
};

TEST_F(FBudgetdefinitionTest, TheBudgetAreaListsItsPanesAndAChosenPaneShowsVersionZerosLinesAndItsColumns)
{
    TfrmBudgetdefinition *s = Aabn();
    // Both grids already have their two heading rows before a pane is chosen, and row arithmetic
    // with FixedRows() relies on that.
    EXPECT_EQ(s->grMain->FixedRows(), 2) << "at opening";
    EXPECT_EQ(s->grDetail->FixedRows(), 2) << "at opening";
    EXPECT_TRUE(s->windowTitle().startsWith(QStringLiteral("Budgetdefinition")));
    EXPECT_TRUE(s->rbBudget->isChecked());
    EXPECT_EQ(Rudeliste(),
        (QStringList{QStringLiteral("Ingen valgt"), QStringLiteral("Produktionsbudget"),
            QStringLiteral("Resultatbudget"), QStringLiteral("Investering og finansiering"), QStringLiteral("Balance"),
            QStringLiteral("Egenkapital"), QStringLiteral("Supplerende oplysninger A"),
            QStringLiteral("Supplerende oplysninger B")}));
    EXPECT_FALSE(s->grMain->isEnabled());
    EXPECT_FALSE(s->grDetail->isEnabled());
    s->UpdateControlStates();
    EXPECT_TRUE(s->mniProduktionsgrene->isEnabled()) << "to browse with nothing chosen";
    EXPECT_TRUE(s->mniVersioner->isVisible());

    VaelgRude(QStringLiteral("Resultatbudget"));
    EXPECT_TRUE(s->grMain->isEnabled());
    EXPECT_EQ(s->grMain->FixedRows(), 2) << "title and sub-title";
    EXPECT_EQ(s->grMain->Cells(0, 1).trimmed(), QStringLiteral("Nr"));
    EXPECT_EQ(s->grMain->Cells(1, 1).trimmed(), QStringLiteral("Tekst")) << "the note is hidden here";
    // The grid must hold exactly version 0's lines. The next check rules out that both counts
    // agree only because both are zero.
    ASSERT_EQ(s->grMain->GetObjectList()->Count(), Linier("RB", 0));
    EXPECT_GT(s->grMain->GetObjectList()->Count(), 0);
    EXPECT_EQ(static_cast<TBudgetDefLinieStateCO *>(Linie(s->grMain, 0))->versionNr(), 0);
    // An account pane: the account columns and sum rules, no branch interval.
    EXPECT_TRUE(Synlig(s->grMain, "likTekst"));
    EXPECT_FALSE(Synlig(s->grMain, "kolonneTekst1"));
    EXPECT_TRUE(Synlig(s->grDetail, "fraintervalKontonummer"));
    EXPECT_FALSE(Synlig(s->grDetail, "frainterval"));
    EXPECT_EQ(Titel(s->grDetail, "refNr"), QStringLiteral("Ref. nr."));
    s->UpdateControlStates();
    EXPECT_TRUE(s->mniKontoplan->isEnabled());
    EXPECT_FALSE(s->mniProduktionsgrene->isEnabled());
    // The current line's intervals are the lower grid's.
    const int medIntervaller
        = Count("SELECT count(*) FROM budget_def_interval i JOIN budget_def_linie l ON l.id = "
                "i.linie_id WHERE l.rude_id = 'RB' AND l.version_nr = 0 AND l.linienr = "
                "(SELECT min(linienr) FROM budget_def_linie WHERE rude_id = 'RB' AND version_nr = 0)");
    // Choosing the pane makes its first line current, which is the one with the lowest linienr.
    // The query counts that line's intervals, so a lower grid filled from another line or version
    // would normally give a different number.
    EXPECT_EQ(s->grDetail->GetObjectList()->Count(), medIntervaller);

    // The accounts area: its own panes, captions and supplementary kinds; the line grid is emptied.
    QTest::mouseClick(s->rbRegnskab, Qt::LeftButton);
    EXPECT_EQ(Rudeliste(), (QStringList{QStringLiteral("Ingen valgt"), QStringLiteral("Regnskab resultat")}));
    EXPECT_EQ(s->grMain->GetObjectList()->Count(), 0);
    VaelgRude(QStringLiteral("Regnskab resultat"));
    EXPECT_EQ(Titel(s->grDetail, "refNr"), QStringLiteral("Kto. Ops. nr"));
    EXPECT_EQ(Titel(s->grDetail, "oplysningTypeTekst"), QStringLiteral("Kto. Ops. type"));
    int c = 0;
    EXPECT_TRUE(s->grDetail->FindColumnByProperty(QStringLiteral("oplysningTypeTekst"), true, c)
                    ->ComboValues.contains(QStringLiteral("SKY")));
    EXPECT_TRUE(Synlig(s->grMain, "kolonneTekst1"));
    EXPECT_TRUE(Synlig(s->grMain, "billedKodeRude"));
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        // The test has ended in the accounts area, so the budget area and its pane are chosen
        // again for the picture. This comes last because it changes what the screen shows.
        QTest::mouseClick(s->rbBudget, Qt::LeftButton);
        VaelgRude(QStringLiteral("Resultatbudget"));
        s->grab().save(sti);
    }
}

TEST_F(FBudgetdefinitionTest, ANewLineIsSavedWhenLeftAndTakesIntervalsOnlyOnceStored)
{
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    // Taken before the new line exists. The list must grow to foer + 1 at once, while the database
    // does so only after the row is left.
    const qint64 foer = Linier("RB", 0);
    s->grMain->setFocus();
    Vent();
    s->UpdateControlStates();
    ASSERT_TRUE(s->mniNyLinie->isEnabled());
    // From the menu: the open cell editor keeps Ctrl+Y for itself.
    s->mniNyLinie->trigger();
    Vent();
    ASSERT_EQ(s->grMain->GetObjectList()->Count(), foer + 1);
    // The first line, index 0, was current, so the new one lands at index 1 and not at the end of
    // the list.
    EXPECT_EQ(s->grMain->GetObjectList()->IndexOf(s->AktuelLinie()), 1) << "after the first line";
    auto *ny = s->AktuelLinie();
    ASSERT_NE(ny, nullptr);
    // An object not yet stored carries an id that starts with "[NEW]". The same object is checked
    // again after saving, when the prefix must be gone, which shows that the stored id has reached
    // the row in the grid.
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(ny->kontoplan(), QStringLiteral("1")) << "an account pane's defaults";
    EXPECT_FALSE(s->grDetail->GetObjectList()->Count() > 0);
    const int linie = s->grMain->GetObjectList()->IndexOf(ny);
    Skriv(s->grMain, Kolonne(s->grMain, QStringLiteral("linienr")), linie, QStringLiteral("995"));
    Skriv(s->grMain, Kolonne(s->grMain, QStringLiteral("linieTekst")), linie, QStringLiteral("Ny linje"));
    // The new line is at index 1, so Up always has a row to go to. Both cells are sent in one save
    // when the row is left.
    QTest::keyClick(s->grMain->Editor() ? s->grMain->Editor() : s->grMain, Qt::Key_Up);
    Vent();
    EXPECT_EQ(Linier("RB", 0), foer + 1) << PanelTekst(s->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'RB' AND version_nr = 0 AND linienr = 995 "
                    "AND linietekst = 'Ny linje'"),
        1);
    EXPECT_FALSE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    // Uses version 0's old count for version 1, so it relies on both versions starting with
    // equally many lines in this pane.
    EXPECT_EQ(Linier("RB", 1), foer) << "version 1 untouched";
}

// The stand-in stores the line and leaves the call unanswered.
class FBudgetdefinitionTabtSvarTest : public FBudgetdefinitionTest
{
protected:
    QStringList ServerArgs() const override
    {
        // Appends to the inherited list, so the server starts with the usual arguments plus the
        // lost answer for saving a line.
        return FBudgetdefinitionTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveBudgetDefLinie:1");
    }
};

// After the message the pane's lines are read again: the new row is the stored line, sent once, and a change to
// it stores no second one.
TEST_F(FBudgetdefinitionTabtSvarTest, ANewLineWhoseAnswerIsLostIsShownAsStored)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    s->grMain->setFocus();
    Vent();
    s->UpdateControlStates();
    s->mniNyLinie->trigger();
    Vent();
    // The index is found from the current object, since the new line is placed after the current
    // one and not at a fixed position.
    const int linie = s->grMain->GetObjectList()->IndexOf(s->AktuelLinie());
    Skriv(s->grMain, Kolonne(s->grMain, QStringLiteral("linienr")), linie, QStringLiteral("995"));
    Skriv(s->grMain, Kolonne(s->grMain, QStringLiteral("linieTekst")), linie, QStringLiteral("Ny linje"));
    QTest::keyClick(s->grMain->Editor() ? s->grMain->Editor() : s->grMain, Qt::Key_Up);
    const std::string gemte = "SELECT count(*) FROM budget_def_linie WHERE rude_id = 'RB' AND linienr = 995";
    const auto gemt = [s] {
        const TKOVObjectList *linier = s->grMain->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            const auto *l = static_cast<const TBudgetDefLinieStateCO *>(linier->Objects(i));
            if (l->linienr() == 995)
                return !TKOVCorbaObject::IsNewID(l) ? i : -2;
        }
        return -1;
    };
    ASSERT_TRUE(VentPaa([&] { return gemt() >= 0; })) << "the stored line read again";
    EXPECT_EQ(Count(gemte), 1);
    // The row count alone would not reveal a repeated call that the server merged or refused, so
    // the server's log is counted as well.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveBudgetDefLinie")), 1) << "sent once";
    EXPECT_EQ(::StandinTest::NyeUdenId(s), QStringList());

    // The index is looked up again, because reading the lines anew may have replaced the objects
    // and their places. The edit then has to change the stored line: the count of 995 stays one.
    Skriv(s->grMain, Kolonne(s->grMain, QStringLiteral("linieTekst")), gemt(), QStringLiteral(" rettet"));
    QTest::keyClick(s->grMain->Editor() ? s->grMain->Editor() : s->grMain, Qt::Key_Up);
    Vent();
    EXPECT_EQ(Count(gemte), 1);
}

TEST_F(FBudgetdefinitionTest, DeletingAllLinesAsksAndCancelDeletesNothing)
{
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Balance"));
    const qint64 foer = Linier("BA", 0);
    ASSERT_GT(foer, 0);
    // The answer is set before the command runs, because the question is put and answered inside
    // trigger().
    FSvar = KOVMessageBox::IDCANCEL;
    s->grMain->setFocus();
    s->mniSletAlle->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    // The question names both the pane and the version, so the user can see which lines are at
    // stake.
    EXPECT_EQ(FBeskeder.at(0),
        QString::fromUtf8("Du er igang med at slette alle linier fra Balance i version 0. Ønsker du at fortsætte ? "));
    // After a cancel both sides are checked: the database still has its lines and the grid has not
    // been emptied ahead of the answer.
    EXPECT_EQ(Linier("BA", 0), foer);
    EXPECT_EQ(s->grMain->GetObjectList()->Count(), foer);

    FSvar = KOVMessageBox::IDOK;
    s->mniSletAlle->trigger();
    EXPECT_EQ(Linier("BA", 0), 0);
    // Version 1 had as many lines as version 0 to begin with, so foer serves as its expected count
    // too.
    EXPECT_EQ(Linier("BA", 1), foer) << "only the current version";
    EXPECT_EQ(s->grMain->GetObjectList()->Count(), 0);
    EXPECT_EQ(PanelTekst(s->fmErrorPanel), QStringLiteral("Alle linier fra Balance i version 0 er slettet"));
}

TEST_F(FBudgetdefinitionTest, AccountsPickedIntoAnIntervalWithF4AndTheMenuAreSaved)
{
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    ASSERT_TRUE(s->grDetail->isEnabled());
    GaaTilInterval(s, QStringLiteral("fraintervalKontonummer"));
    TBudgetDefLinieIntervalStateCO *interval = s->AktuelInterval();
    ASSERT_NE(interval, nullptr);
    // Counts the intervals of all panes. The same number at the end shows that picking accounts
    // changed the existing interval and did not add one.
    const qint64 intervaller = Count("SELECT count(*) FROM budget_def_interval");

    // "Fra" with F4 in its cell.
    I<TfrmKontoplanDialog>([](TfrmKontoplanDialog *D) { OverfoerKonto(D, 201005); });
    // F4 is sent to the cell editor when one is open, since it has the keyboard then; otherwise
    // the grid receives it.
    QTest::keyClick(s->grDetail->Editor() ? s->grDetail->Editor() : s->grDetail, Qt::Key_F4);
    Vent();
    FVenter.reset();
    EXPECT_EQ(s->AktuelInterval()->fraintervalKontonummer()->AsInteger(), 201005);
    // The cell shows the account split before its last two digits: 201005 becomes "2010 05". The
    // value and its display are therefore checked separately.
    EXPECT_EQ(
        s->grDetail->Cells(Kolonne(s->grDetail, QStringLiteral("fraintervalKontonummer")), s->grDetail->FixedRows())
            .trimmed(),
        QStringLiteral("2010 05"));

    // "Til" with "&Kontoplan..." of the menu.
    GaaTilInterval(s, QStringLiteral("tilintervalKontonummer"));
    I<TfrmKontoplanDialog>([](TfrmKontoplanDialog *D) { OverfoerKonto(D, 211000); });
    s->UpdateControlStates();
    ASSERT_TRUE(s->mniKontoplan->isEnabled());
    s->mniKontoplan->trigger();
    Vent();
    FVenter.reset();
    EXPECT_EQ(s->AktuelInterval()->tilintervalKontonummer()->AsInteger(), 211000);
    // The menu command takes the column from the current cell, so the picker must return to that
    // cell for the next key to act on the right field.
    EXPECT_EQ(s->grDetail->Col(), Kolonne(s->grDetail, QStringLiteral("tilintervalKontonummer")))
        << "back in the column picked into";

    // Leaving the row stores the interval.
    QTest::keyClick(s->grDetail->Editor() ? s->grDetail->Editor() : s->grDetail, Qt::Key_Down);
    Vent();
    EXPECT_EQ(PanelTekst(s->fmErrorPanel), QString());
    // The join ties the interval to a line of pane RB in version 0. Both ends must be in the same
    // row, 201005 to 211000, so two half-filled intervals would not count.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_def_interval i JOIN budget_def_linie l ON l.id = i.linie_id "
              "WHERE l.rude_id = 'RB' AND l.version_nr = 0 AND i.fra_interval = 201005 AND i.til_interval = 211000"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_interval"), intervaller) << "the interval changed, none added";
}

TEST_F(FBudgetdefinitionTest, AChartOfAccountsTheServerRefusesShowsTheRefusalInTheDialogAndChangesNothing)
{
    // District 780 is one the national administrator works from, but the server does not know it.
    FSystem->SetAktuelKredsnr(780);
    // Opened after the district was changed to 780, so the screen never works with the 775 that
    // SetUp had chosen.
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    GaaTilInterval(s, QStringLiteral("fraintervalKontonummer"));
    const int foer = s->AktuelInterval()->fraintervalKontonummer()->AsInteger();
    QString fejl;
    // Tells a dialog that never opened from one that opened without a message; fejl would be empty
    // in both cases.
    bool aabnet = false;
    I<TfrmKontoplanDialog>([&](TfrmKontoplanDialog *D) {
        aabnet = true;
        // Copied while the dialog is still there, since its panel cannot be read once the steps
        // are over.
        fejl = PanelTekst(D->frameKontoplan->errPanel);
        D->UpdateControlStates();
        EXPECT_FALSE(D->pbOverfoer->isEnabled()) << "no chart to pick from";
        EXPECT_TRUE(D->pbLuk->isEnabled());
        D->pbLuk->click();
        // The picker must close although it has no chart. If it stayed open, the key press that
        // opened it would never return.
        EXPECT_FALSE(D->isVisible()) << "the refusal keeps nobody in the dialog";
    });
    QTest::keyClick(s->grDetail->Editor() ? s->grDetail->Editor() : s->grDetail, Qt::Key_F4);
    Vent();
    FVenter.reset();
    EXPECT_TRUE(aabnet);
    EXPECT_EQ(fejl.toStdString(), "Ukendt kreds: 780.") << FBeskeder.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(s->AktuelInterval()->fraintervalKontonummer()->AsInteger(), foer) << "nothing picked";
}

TEST_F(FBudgetdefinitionTest, ABranchPickedIntoAnIntervalIsSaved)
{
    // The national branches, as the district sees them.
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Produktionsbudget"));
    // The interval grid has the focus when the new-line command runs, unlike in the tests of new
    // lines, where grMain has it.
    s->grDetail->setFocus();
    s->mniNyLinie->trigger();
    Vent();
    // The same branch into both ends, the way a user picks each cell.
    int valgt = -1;
    // One round for each end of the interval. denne starts at -1 each time, so a value left from
    // the first round cannot hide that the second dialog did not run.
    for (const char *ende : {"frainterval", "tilinterval"}) {
        GaaTilInterval(s, QLatin1String(ende));
        int denne = -1;
        I<TfrmProdgrene>([&denne](TfrmProdgrene *D) {
            TfrmProduktionsgrene *ramme = D->frameProdgrene;
            TQ27Grid *g = ramme->grProduktionsgrene;
            // ASSERT_ inside the lambda leaves only the lambda. denne is then still -1 and the
            // check after the command stops the test.
            ASSERT_TRUE(
                VentPaa([ramme, g] { return !ramme->Hentning()->henter() && g->GetObjectList()->Count() > 0; }, 5000));
            EXPECT_EQ(PanelTekst(ramme->errPanel).toStdString(), "") << "the district's view";
            // Takes the last branch in the list. With five branches the index is 4, and with one
            // heading row the cell is in grid row 5.
            const int i = g->GetObjectList()->Count() - 1;
            denne = static_cast<TProduktionsgrenStateCO *>(Linie(g, i))->produktionsGrensNummer();
            g->setFocus();
            g->GotoCell(g->Col(), g->FixedRows() + i);
            QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        });
        s->mniProduktionsgrene->trigger();
        FVenter.reset();
        ASSERT_GT(denne, 0) << ende;
        valgt = denne;
    }
    // valgt holds the branch of the last round, so both checks pass only if the two rounds picked
    // the same branch.
    EXPECT_EQ(s->AktuelInterval()->frainterval(), valgt);
    EXPECT_EQ(s->AktuelInterval()->tilinterval(), valgt);
    QTest::keyClick(s->grDetail->Editor() ? s->grDetail->Editor() : s->grDetail, Qt::Key_Down);
    Vent();
    // Both ends are compared in one row of pane PB, version 0, and exactly one such interval may
    // exist.
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM budget_def_interval i JOIN budget_def_linie l ON l.id = "
                                "i.linie_id WHERE l.rude_id = 'PB' AND l.version_nr = 0 AND i.fra_interval = ")
                  + std::to_string(valgt) + " AND i.til_interval = " + std::to_string(valgt)),
        1)
        << PanelTekst(s->fmErrorPanel).toStdString();
}

TEST_F(FBudgetdefinitionTest, TheCsvExportWritesTheServersBytesUnchangedAndOpensThem)
{
    QTemporaryDir mappe;
    QString foreslaaet;
    // Answers in place of the file dialog with a name that has no extension. The file is expected
    // as linier.csv below, so the screen has to add the ending itself. The lambda also keeps the
    // suggested name for a check.
    TfrmBudgetdefinition::SetGemFilDialog([&](QWidget *, const QString &Forslag) {
        foreslaaet = Forslag;
        return mappe.filePath(QStringLiteral("linier"));
    });
    QList<QUrl> aabnet;
    // Collects the address instead of starting a program, and returns true to report that the file
    // was opened.
    Q27WebbrowserController::SetOpenUrlHook([&](const QUrl &Url) {
        aabnet.append(Url);
        return true;
    });
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    s->mniUdlaes->trigger();
    EXPECT_EQ(foreslaaet, QStringLiteral("budgetdefinition.csv"));
    const QString fil = mappe.filePath(QStringLiteral("linier.csv"));
    ASSERT_EQ(aabnet, (QList<QUrl>{QUrl::fromLocalFile(fil)})) << PanelTekst(s->fmErrorPanel).toStdString();
    QFile skrevet(fil);
    // Opened without the Text flag, so line ends are read exactly as they were written and the
    // byte comparison holds on every platform.
    ASSERT_TRUE(skrevet.open(QIODevice::ReadOnly));
    auto param = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    // The report wants the numeric id of the pane's row, not the short id RB, so it is looked up
    // first.
    param->setId(QString::number(Count("SELECT id FROM budget_def_rude WHERE rude_id = 'RB'")));
    param->setVersionnr(0);
    QByteArray server;
    // Fetches the same report directly. Comparing with the server's own bytes would catch a change
    // of encoding or line ends on the way to the file.
    Facade()->hentKommasepareretRapport(1, param, server);
    EXPECT_FALSE(server.isEmpty());
    EXPECT_EQ(skrevet.readAll(), server);

    // Cancelled: nothing is written or opened.
    TfrmBudgetdefinition::SetGemFilDialog([](QWidget *, const QString &) { return QString(); });
    s->mniUdlaes->trigger();
    // Still one address, the one from the first export: an empty file name means cancel, and the
    // screen must stop before it opens anything.
    EXPECT_EQ(aabnet.size(), 1);
}

// -------------------------------------------------------------------------------------------------
// Versions

class FBudgetVersionerTest : public FBudgetdefinitionTest
{
protected:
    // Runs Trin in the versions dialog that "Versioner..." opens, then closes what is still open.
    void IVersioner(std::function<void(TfrmBudgetVersioner *)> Trin)
    {
        // The steps are registered before the command, because trigger() does not return until the
        // modal dialog has closed.
        I<TfrmBudgetVersioner>(std::move(Trin));
        FSkaerm->mniVersioner->trigger();
    }

    // Gives the numbers in list order, whether or not the grid has folded some versions away.
    static QList<int> Numre(TfrmBudgetVersioner *D)
    {
        QList<int> numre;
        for (int i = 0; i < D->grVersion->GetObjectList()->Count(); ++i)
            numre.append(static_cast<TBudgetVersionStateCO *>(Linie(D->grVersion, i))->versionNr());
        return numre;
    }
};

TEST_F(FBudgetVersionerTest, ANewVersionIsSavedWhenLeftAndANumberInUseIsRefusedWithTheRowKept)
{
    Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    // The checks sit inside the dialog's steps. If the dialog never opened none of them would run
    // and the test would pass, so koert is checked at the end.
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        koert = true;
        EXPECT_EQ(Numre(D), (QList<int>{0, 1}));
        EXPECT_EQ(D->AktuelVersion()->versionNr(), 0) << "the current budget version";
        D->grVersion->setFocus();
        Vent();
        D->UpdateControlStates();
        ASSERT_TRUE(D->mniNyVersion->isEnabled());
        // From the pop-up menu: the open cell editor keeps Ctrl+Y for itself.
        D->mniNyVersion->trigger();
        Vent();
        ASSERT_EQ(D->grVersion->GetObjectList()->Count(), 3);
        // The new version's place is taken from the current object. Column 0 then receives the
        // number and column 1 the name.
        const int ny = D->grVersion->GetObjectList()->IndexOf(D->AktuelVersion());
        Skriv(D->grVersion, 0, ny, QStringLiteral("2"));
        Skriv(D->grVersion, 1, ny, QString::fromUtf8("Forsøg"));
        QTest::keyClick(D->grVersion->Editor() ? D->grVersion->Editor() : D->grVersion, Qt::Key_Up);
        Vent();
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version WHERE version_nr = 2"), 1)
            << PanelTekst(D->fmErrorPanel).toStdString();

        // Number 1 is in use: the refusal shows in the panel and the row stays as typed.
        D->grVersion->setFocus();
        Vent();
        D->UpdateControlStates();
        D->mniNyVersion->trigger();
        Vent();
        // The pointer is kept so that the later checks are about this very row and not about
        // another version numbered 1.
        TBudgetVersionStateCO *dublet = D->AktuelVersion();
        ASSERT_NE(dublet, nullptr);
        const int r = D->grVersion->GetObjectList()->IndexOf(dublet);
        Skriv(D->grVersion, 0, r, QStringLiteral("1"));
        Skriv(D->grVersion, 1, r, QStringLiteral("Test"));
        QTest::keyClick(D->grVersion->Editor() ? D->grVersion->Editor() : D->grVersion, Qt::Key_Up);
        Vent();
        EXPECT_TRUE(PanelTekst(D->fmErrorPanel).contains(QStringLiteral("allerede en budgetversion med nummer 1")))
            << PanelTekst(D->fmErrorPanel).toStdString();
        // Three versions: 0, 1 and the 2 stored above. The refused one is not among them.
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 3);
        // The existing version 1 is itself called "Test", the text typed into the duplicate. One
        // row therefore means that no second copy was stored, and zero would mean that the
        // original was changed or lost.
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version WHERE version_nr = 1 AND tekst = 'Test'"), 1);
        // Checked with a fatal ASSERT_ before dublet is used again, as an object dropped from the
        // list could no longer be read.
        ASSERT_GE(D->grVersion->GetObjectList()->IndexOf(dublet), 0) << "the refused row is kept";
        EXPECT_EQ(dublet->versionNavn(), QStringLiteral("Test"));
    });
    EXPECT_TRUE(koert);
}

TEST_F(FBudgetVersionerTest, CopyingAPaneIntoAVersionWithLinesAsksAndReportsTheCopy)
{
    Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    // Marks version 0's lines with a text of their own, so lines in version 1 can be recognised as
    // copies.
    Execute("UPDATE budget_def_linie SET linietekst = 'Kopieret tekst' WHERE rude_id = 'RB' AND version_nr = 0");
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        // The copy dialog opens on top of the versions dialog, so it needs a waiter of its own,
        // prepared before btnKopier is clicked.
        auto kopi = std::make_shared<TModalDialogVenter<TfrmBudgetKopiVersioner>>();
        kopi->Ved([&](TfrmBudgetKopiVersioner *K) {
            koert = true;
            ASSERT_EQ(K->grKopiVersion->GetObjectList()->Count(), 2);
            EXPECT_EQ(
                K->grKopiVersion->Cells(0, K->grKopiVersion->FixedRows()).trimmed(), QStringLiteral("Kopier fra"));
            EXPECT_EQ(K->Til()->rudeId(), QStringLiteral("RB"));
            // Into version 1, in the same environment.
            Skriv(K->grKopiVersion, Kolonne(K->grKopiVersion, QStringLiteral("versionNr")), 1, QStringLiteral("1"));
            // The typed number reaches Til() when the row is left, so the cursor moves up from the
            // target row (index 1) to the source row (index 0).
            QTest::keyClick(K->grKopiVersion, Qt::Key_Up);
            // Earlier messages are dropped, so the count after the click covers the overwrite
            // question alone.
            FBeskeder.clear();
            EXPECT_EQ(K->Til()->versionNr(), 1);
            K->btnKopier->click();
            EXPECT_EQ(FBeskeder.size(), 1) << "the overwrite is asked";
            EXPECT_EQ(PanelTekst(K->fmErrorPanel), QStringLiteral("Budgetversionen er kopieret."));
            EXPECT_TRUE(K->Kopieret());
            K->btnLuk->click();
        });
        D->btnKopier->click();
        kopi->Stop();
    });
    EXPECT_TRUE(koert);
    // The number of marked lines in version 1 must equal the pane's lines in version 0, which
    // shows that the whole pane was copied.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'RB' AND version_nr = 1 AND linietekst = "
                    "'Kopieret tekst'"),
        Linier("RB", 0));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'BA' AND version_nr = 1 AND linietekst = "
                    "'Kopieret tekst'"),
        0)
        << "only the pane";
}

TEST_F(FBudgetVersionerTest, ACopyIntoAVersionAnotherSessionRemovedShowsTheRefusalAndCopiesNothing)
{
    Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    // Version 0 is counted over all panes, as a refused copy must leave the source untouched
    // everywhere.
    const qint64 foer = Count("SELECT count(*) FROM budget_def_linie WHERE version_nr = 0");
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        auto kopi = std::make_shared<TModalDialogVenter<TfrmBudgetKopiVersioner>>();
        kopi->Ved([&](TfrmBudgetKopiVersioner *K) {
            koert = true;
            Skriv(K->grKopiVersion, Kolonne(K->grKopiVersion, QStringLiteral("versionNr")), 1, QStringLiteral("1"));
            QTest::keyClick(K->grKopiVersion, Qt::Key_Up);
            // Removed after the target was typed but before the copy starts, so the dialog still
            // believes that version 1 exists. The lines go before the version they belong to.
            Execute("DELETE FROM budget_def_linie WHERE version_nr = 1");
            Execute("DELETE FROM budget_version WHERE version_nr = 1");
            FBeskeder.clear();
            K->btnKopier->click();
            // The refusal comes instead of the overwrite question; nobody should be asked to
            // confirm a copy that cannot be made.
            EXPECT_TRUE(FBeskeder.isEmpty()) << "nothing to confirm";
            EXPECT_EQ(PanelTekst(K->fmErrorPanel).toStdString(), "Budgetversionen findes ikke.");
            EXPECT_FALSE(K->Kopieret());
            // The dialog stays open with its message, so the user can choose another target. The
            // test closes it itself.
            EXPECT_TRUE(K->isVisible());
            K->btnLuk->click();
        });
        D->btnKopier->click();
        kopi->Stop();
    });
    EXPECT_TRUE(koert);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE version_nr = 0"), foer);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE version_nr = 1"), 0) << "nothing copied";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 1);
}

TEST_F(FBudgetVersionerTest, DemosTransferOfVersionOneSetsTheCurrentVersionAndTheBudgetScreenListsIt)
{
    // Replaces the administrator's log-in from SetUp, so the transfer is made by an ordinary user
    // of type 10.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 0);
    FSystem->SetUserName(QStringLiteral("DEMO"));
    // Only the first line of version 1 gets this text. Wherever it shows up later, the lines must
    // have been read from version 1.
    Execute("UPDATE budget_def_linie SET linietekst = 'Kun i version 1' WHERE rude_id = 'RB' AND version_nr = 1 AND "
            "linienr = (SELECT min(linienr) FROM budget_def_linie WHERE rude_id = 'RB' AND version_nr = 1)");
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    IVersioner([&](TfrmBudgetVersioner *D) {
        D->GaaTilVersion(1);
        ASSERT_EQ(D->AktuelVersion()->versionNr(), 1);
        D->btnOverfoer->setFocus();
        // Space presses the focused button as a user would. The dialog closes after the transfer,
        // so there is no click on "L&uk".
        QTest::keyClick(D->btnOverfoer, Qt::Key_Space);
    });
    EXPECT_EQ(FSystem->aktuelBudgetVersionNr(), 1);
    EXPECT_TRUE(FSystem->aktuelBudgetVersionNrOverfoert());
    EXPECT_EQ(FSystem->aktuelBudgetVersionNavn(), QStringLiteral("Test"));
    ASSERT_GT(s->grMain->GetObjectList()->Count(), 0);
    // The definition screen has switched versions by itself: its first line now carries the text
    // that exists only in version 1.
    EXPECT_EQ(
        static_cast<TBudgetDefLinieStateCO *>(Linie(s->grMain, 0))->linieTekst(), QStringLiteral("Kun i version 1"));
    // The definition screen is gone before the budget screen opens, so the result there can only
    // come through FSystem and the server. s must not be used after this.
    FSkaerm.reset();

    // The budget screen of Østergård reads the transferred version's definition.
    FSystem->OpenMember(4, kEjendom, false);
    auto budget = std::make_unique<TfrmBudget>();
    budget->resize(1280, 800);
    budget->show();
    Vent();
    TKOVObjectList *alle = budget->gridResultat->listeAlle();
    bool fundet = false;
    // A missing list is tolerated and leaves fundet false, so the test fails on the check below
    // instead of crashing here.
    for (int i = 0; alle && i < alle->Count(); ++i)
        fundet = fundet
            || static_cast<TResultatBudgetLinieStateCO *>(alle->Objects(i))->linietekst()
                == QStringLiteral("Kun i version 1");
    EXPECT_TRUE(fundet);
}

TEST_F(FBudgetVersionerTest, ATransferOfARenamedVersionAnotherSessionRemovedShowsTheRefusalAndChangesNothing)
{
    TfrmBudgetdefinition *s = Aabn();
    VaelgRude(QStringLiteral("Resultatbudget"));
    const int linier = s->grMain->GetObjectList()->Count();
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        koert = true;
        D->GaaTilVersion(1);
        Vent();
        ASSERT_EQ(D->AktuelVersion()->versionNr(), 1);
        const int r = D->grVersion->GetObjectList()->IndexOf(D->AktuelVersion());
        // The name is typed but the row is not left, so the change is still unsaved when the
        // transfer is asked for.
        Skriv(D->grVersion, 1, r, QStringLiteral("Test omdøbt"));
        // Meanwhile another session deletes the version.
        Execute("DELETE FROM budget_def_linie WHERE version_nr = 1");
        Execute("DELETE FROM budget_version WHERE version_nr = 1");
        D->btnOverfoer->setFocus();
        // The transfer meets a version with a pending new name that the server no longer has. It
        // must neither store it again nor hand it over.
        QTest::keyClick(D->btnOverfoer, Qt::Key_Space);
        Vent();
        EXPECT_TRUE(D->isVisible()) << "the version is not handed over";
        EXPECT_FALSE(D->Overfoert());
        EXPECT_EQ(PanelTekst(D->fmErrorPanel).toStdString(), "Budgetversionen findes ikke.");
        EXPECT_EQ(D->AktuelVersion()->versionNavn(), QStringLiteral("Test omdøbt")) << "the row as the user left it";
    });
    EXPECT_TRUE(koert);
    // One version remains, number 0. Saving the new name as if the version were new would have
    // made it two.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 1) << "the removed version is not stored again";
    EXPECT_EQ(FSystem->aktuelBudgetVersionNr(), 0);
    EXPECT_FALSE(FSystem->aktuelBudgetVersionNrOverfoert());
    EXPECT_FALSE(s->windowTitle().contains(QStringLiteral("Version:")));
    // The calling screen keeps version 0 and its lines, as nothing was transferred.
    EXPECT_EQ(s->grMain->GetObjectList()->Count(), linier) << "version 0's lines still shown";
}

TEST_F(FBudgetVersionerTest, DeletingTheCurrentVersionAsksAndThenOnlyATransferLeaves)
{
    // Set before the dialog opens, since it starts on the current budget version; the first check
    // inside relies on that.
    FSystem->SetaktuelBudgetVersionNr(1);
    Aabn();
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        koert = true;
        ASSERT_EQ(D->AktuelVersion()->versionNr(), 1);
        // No: nothing deleted, the list read again on version 0.
        FSvar = KOVMessageBox::IDNO;
        // trigger() does nothing on a disabled action, so the menu is refreshed for the version
        // now selected.
        D->UpdateControlStates();
        D->mniSletVersion->trigger();
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
        EXPECT_EQ(FBeskeder.at(0), QStringLiteral("Vil du slette budgetversion 1?"));
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 2);
        // Even a "no" moves the selection: the list is read again and stands on version 0. That is
        // why version 1 has to be selected anew before the second attempt.
        EXPECT_EQ(D->AktuelVersion()->versionNr(), 0);

        FSvar = KOVMessageBox::IDYES;
        D->GaaTilVersion(1);
        D->UpdateControlStates();
        D->mniSletVersion->trigger();
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 1);
        EXPECT_TRUE(D->AktuelVersionSlettet());
        D->UpdateControlStates();
        EXPECT_FALSE(D->btnLuk->isEnabled());
        // Called directly, because the disabled button would ignore a click. Closing by another
        // route must be refused as well.
        D->Luk();
        EXPECT_TRUE(D->isVisible()) << "the deleted version may not stay current";
        // Version 0 is the one left to transfer. Handing it over replaces the deleted version as
        // the current one, and only then may the dialog close.
        D->btnOverfoer->click();
        EXPECT_FALSE(D->isVisible());
    });
    EXPECT_TRUE(koert);
    EXPECT_EQ(FSystem->aktuelBudgetVersionNr(), 0);
}

// The stand-in deletes the version and leaves the call unanswered.
class FBudgetVersionerTabtSvarTest : public FBudgetVersionerTest
{
protected:
    QStringList ServerArgs() const override
    {
        // Keeps the inherited arguments and adds the lost answer for deleting a version.
        return FBudgetVersionerTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteBudgetVersion:1");
    }
};

TEST_F(FBudgetVersionerTabtSvarTest, ADeletionWhoseAnswerIsLostIsToldAndTheListThenShowsWhatTheServerHolds)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Aabn();
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        koert = true;
        ASSERT_EQ(Numre(D), (QList<int>{0, 1}));
        D->GaaTilVersion(1);
        FSvar = KOVMessageBox::IDYES;
        D->UpdateControlStates();
        D->mniSletVersion->trigger();
        // The message can arrive after trigger() has returned, so it is awaited for up to five
        // seconds before the panel's text is compared.
        ASSERT_TRUE(VentPaa([&] { return D->fmErrorPanel->HarLinier(); }, 5000));
        EXPECT_EQ(PanelTekst(D->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
        EXPECT_EQ(Count("SELECT count(*) FROM budget_version"), 1);
        // The list is read again: version 1 is gone, as on the server.
        EXPECT_TRUE(VentPaa([&] { return Numre(D) == QList<int>{0}; }, 5000)) << Numre(D).size();
        // Closing is possible here because version 1 was not the current budget version when it
        // was deleted.
        D->btnLuk->click();
    });
    EXPECT_TRUE(koert);
}

TEST_F(FBudgetVersionerTest, ThePanesOfAVersionShowForTheCallingScreensAreaOnly)
{
    TfrmBudgetdefinition *s = Aabn();
    QStringList budget;
    IVersioner([&](TfrmBudgetVersioner *D) {
        D->UpdateControlStates();
        D->mniVisRuder->trigger();
        // The hint holds one pane name per line. Splitting it lets the checks match whole names
        // and not parts of longer ones.
        budget = D->hintRuder->text().split(QLatin1Char('\n'));
    });
    EXPECT_TRUE(budget.contains(QStringLiteral("Resultatbudget"))) << budget.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(budget.contains(QStringLiteral("Preview resultat")));

    // The same version is looked at from another area, so only the calling screen's choice can
    // explain a different list.
    QTest::mouseClick(s->rbPreview, Qt::LeftButton);
    QString preview;
    IVersioner([&](TfrmBudgetVersioner *D) {
        D->mniVisRuder->trigger();
        preview = D->hintRuder->text();
    });
    // An area without panes that have lines gives a text of its own and not an empty hint.
    EXPECT_EQ(preview, QStringLiteral("Ingen ruder")) << "no preview pane has lines";
}

TEST_F(FBudgetVersionerTest, TheFoldKeysFoldAndUnfoldAVersionAndAllVersions)
{
    // Version 2 is kept under version 1, where the users only read it.
    Execute("INSERT INTO budget_version (version_nr, tekst, niveau) VALUES (2, 'Arkiv', 5)");
    Aabn();
    bool koert = false;
    IVersioner([&](TfrmBudgetVersioner *D) {
        koert = true;
        TQ27TreeGrid *g = D->grVersion;
        // The version names the grid shows, top to bottom.
        const auto viste = [g] {
            // Walks the rows the grid has at the moment and not the object list, so versions
            // folded away are left out of the result.
            QStringList navne;
            for (int r = g->FixedRows(); r < g->RowCount(); ++r)
                navne.append(g->Cells(1, r).trimmed());
            return navne;
        };
        // Each round takes the focus back first and sends F9 to the editor if one is open, as the
        // keys must work from within a cell as well.
        const auto tast = [g](Qt::KeyboardModifiers Med) {
            g->setFocus();
            QTest::keyClick(g->Editor() ? g->Editor() : static_cast<QWidget *>(g), Qt::Key_F9, Med);
            Vent();
        };
        EXPECT_EQ(viste(), (QStringList{QStringLiteral("Standard"), QStringLiteral("Test")})) << "folded at opening";

        D->GaaTilVersion(1);
        Vent();
        // Ctrl+F9 acts on the selected version, so version 1 is selected first: it is the one that
        // has version 2 beneath it.
        tast(Qt::ControlModifier);
        EXPECT_EQ(viste(), (QStringList{QStringLiteral("Standard"), QStringLiteral("Test"), QStringLiteral("Arkiv")}));
        // The read-only version shows no number and takes no commands but the fold keys.
        D->GaaTilVersion(2);
        Vent();
        ASSERT_EQ(D->AktuelVersion()->versionNr(), 2);
        // Unfolded, the rows are Standard, Test and Arkiv, so version 2 is in the third data row,
        // two after the first.
        EXPECT_EQ(g->Cells(0, g->FixedRows() + 2).trimmed(), QString());
        D->UpdateControlStates();
        for (QAction *a : {D->mniNyVersion, D->mniSletVersion, D->mniVisRuder})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(D->btnOverfoer->isEnabled());
        EXPECT_TRUE(D->mniUdfold->isEnabled());
        // Version 1 is selected again before the same key folds it, because version 2 has nothing
        // beneath it to fold.
        D->GaaTilVersion(1);
        Vent();
        tast(Qt::ControlModifier);
        EXPECT_EQ(viste(), (QStringList{QStringLiteral("Standard"), QStringLiteral("Test")}));

        // All: unfolded while one is folded, folded once all are unfolded.
        tast(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(viste(), (QStringList{QStringLiteral("Standard"), QStringLiteral("Test"), QStringLiteral("Arkiv")}));
        // The same keys now do the opposite, as nothing is folded any more. The two presses
        // together check both directions.
        tast(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(viste(), (QStringList{QStringLiteral("Standard"), QStringLiteral("Test")}));
    });
    EXPECT_TRUE(koert);
}

TEST_F(FBudgetVersionerTest, UsersAboveTypeTwelveHaveNoAccessToTheVersions)
{
    for (const int type : {13, 20, 440}) {
        // Only the type held by the client is changed and there is no new log-in, so the refusal
        // comes from the dialog's own check.
        FSystem->SetaktuelBrugertype(type);
        try {
            // Create is expected to throw before there is a dialog. Should it return one, the
            // unique_ptr frees it at once and the next line reports the failure.
            std::unique_ptr<TfrmBudgetVersioner>(TfrmQ27Dialog::Create<TfrmBudgetVersioner>());
            ADD_FAILURE() << "type " << type << " got the dialog";
        } catch (const EIngenAdgang &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Du har ikke adgang til dette billede"));
        }
    }
    // Type 12 is the last one allowed, next to 13, the first one refused above. The limit is shown
    // here with the copy dialog.
    FSystem->SetaktuelBrugertype(12);
    EXPECT_NO_THROW(std::unique_ptr<TfrmBudgetKopiVersioner>(TfrmQ27Dialog::Create<TfrmBudgetKopiVersioner>()));
}

} // namespace FBudgetdefinitionTest
