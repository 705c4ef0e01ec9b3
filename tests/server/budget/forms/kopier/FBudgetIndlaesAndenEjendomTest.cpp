// "Budgetter til indlæsning" against the stand-in as DEMO: budget tasks Østergård (10001) sent waiting on
// Vestergård (10002), an overlapping one yellow and never taken, an all-sites task ticking its sites, F9,
// the read-in asked first (SQL) and the waiting copy deleted after it; and the main window's "&Budget" on
// 10002 offering the copy ordered from 10001 before it opens the budget.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace FBudgetIndlaesAndenEjendomTest {

using StandinTest::BudgetSkaermTest;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kAlleSteder = -1;

int Y()
{
    return Kalender::IDag().year();
}

// The insert of a budget task of the property for the whole year, straight into the stand-in's table.
std::string NyOpgaveSql(int SystemNummer, int Alternativ, int Sted, int Aar)
{
    return "INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
           "overskrift, under_overskrift) VALUES ("
        + std::to_string(SystemNummer) + ", 1, " + std::to_string(Alternativ) + ", " + std::to_string(Sted) + ", "
        + std::to_string(Aar * 10000 + 101) + ", " + std::to_string(Aar * 10000 + 1231) + ", 'Sendt', 'fra 10001')";
}

// Under a virtual display (QT_QPA_PLATFORM=xcb) the dialog can be looked at: <Q27_SKAERMBILLEDE>-<name>.png.
void Skaermbillede(QWidget *Vindue, const char *Navn)
{
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        Vindue->grab().save(sti + QLatin1Char('-') + QLatin1String(Navn) + QStringLiteral(".png"));
}

// Presses a button by the keyboard.
void Tryk(QWidget *Knap)
{
    Knap->setFocus();
    QTest::keyClick(Knap, Qt::Key_Space);
    QTest::qWait(30);
}

// Ticks or unticks "Vælg" of the grid's row Linie (from 0) by the keyboard.
void Vaelg(TQ27Grid *Grid, int Linie)
{
    Grid->setFocus();
    Grid->FocusCell(0, Grid->FixedRows() + Linie, true);
    QTest::keyClick(Grid->Editor() ? Grid->Editor() : static_cast<QWidget *>(Grid), Qt::Key_Space);
    Grid->UpdateCurrentCell();
}

// The row (from 0) of the task with that alternative and site; -1 when it is not shown.
int OpgaveLinie(TQ27Grid *Grid, int Alternativ, int Sted)
{
    TKOVObjectList *viste = Grid->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        const auto *o = dynamic_cast<TBudgetOpgaveStateCO *>(viste->Objects(i));
        if (o && o->alternativNr() == Alternativ && o->stedNr() == Sted)
            return i;
    }
    return -1;
}

TBudgetOpgaveStateCO *Opgave(TQ27Grid *Grid, int Linie)
{
    return Linie < 0 ? nullptr : dynamic_cast<TBudgetOpgaveStateCO *>(Grid->GetObjectList()->Objects(Linie));
}

// The background a cell of the row is painted with.
QColor Baggrund(TQ27Grid *Grid, int Kolonne, int Linie)
{
    QColor baggrund;
    QColor tekst;
    QFont skrift;
    Grid->CellColors(Kolonne, Grid->FixedRows() + Linie, Grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
    return baggrund;
}

class FBudgetIndlaesAndenEjendomTest : public BudgetSkaermTest
{
protected:
    // The task's row id.
    std::string NyOpgave(int SystemNummer, int Alternativ, int Sted, int Aar) const
    {
        Execute(NyOpgaveSql(SystemNummer, Alternativ, Sted, Aar));
        return std::to_string(Count("SELECT max(id) FROM budget_opgave"));
    }

    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // Sent from Østergård: a free task of site 1, the all-sites task of the same period and alternative,
        // and a task of site 1 whose period Vestergård already budgets.
        FFri = NyOpgave(kOestergaard, 2, 1, Y() + 1);
        const std::string alle = NyOpgave(kOestergaard, 2, kAlleSteder, Y() + 1);
        const std::string optaget = NyOpgave(kOestergaard, 1, 1, Y() + 2);
        NyOpgave(kVestergaard, 1, 1, Y() + 2);
        Execute("INSERT INTO budget_kopi_anden_ejendom (system_nummer, til_system_nummer, opgave_ids, ajour_dato, "
                "ajour_ini, ajour_klok) VALUES (5001, 5002, '"
            + FFri + "," + alle + "," + optaget + "', " + std::to_string(Y() * 10000 + 101) + ", 'DEMO', 93000)");
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, kAndenEjendom);
    }

    qint64 VestergaardsOpgaver(int Alternativ, int Sted) const
    {
        return Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5002 AND alternativ_nr = "
            + std::to_string(Alternativ) + " AND sted_nr = " + std::to_string(Sted)
            + " AND fra_dato = " + std::to_string((Y() + 1) * 10000 + 101));
    }

    std::string FFri;
};

TEST_F(FBudgetIndlaesAndenEjendomTest, AnOverlappingTaskIsYellowAndOnlyTheTickedFreeTaskIsReadInAfterYes)
{
    TfrmBudgetIndlaesAndenEjendom dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    EXPECT_EQ(dialog.edEjendomFra->text(), QStringLiteral("10001"));
    EXPECT_FALSE(dialog.edNavnFra->text().isEmpty());
    EXPECT_EQ(dialog.edEjendomTil->text(), QStringLiteral("10002"));
    EXPECT_EQ(dialog.edKonsulent->text(), QStringLiteral("DEMO"));
    EXPECT_FALSE(dialog.edDato->text().isEmpty());

    TQ27Grid *grid = dialog.grKopiBudget;
    ASSERT_EQ(grid->GetObjectList()->Count(), 3);
    const int fri = OpgaveLinie(grid, 2, 1);
    const int alle = OpgaveLinie(grid, 2, kAlleSteder);
    const int optaget = OpgaveLinie(grid, 1, 1);
    ASSERT_GE(fri, 0);
    ASSERT_GE(alle, 0);
    ASSERT_GE(optaget, 0);
    EXPECT_EQ(Baggrund(grid, 3, optaget), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(Baggrund(grid, 0, optaget), QColor(0xFF, 0xFF, 0x00));
    EXPECT_NE(Baggrund(grid, 3, fri), QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmBudgetIndlaesAndenEjendom::OverlapBesked));
    EXPECT_FALSE(dialog.cbAlle->isEnabled());
    Skaermbillede(&dialog, "budgetter-til-indlaesning");

    // The overlapping task cannot be ticked; the all-sites task ticks its period's site.
    Vaelg(grid, optaget);
    EXPECT_FALSE(dialog.Valgt(Opgave(grid, optaget)));
    Vaelg(grid, alle);
    EXPECT_TRUE(dialog.Valgt(Opgave(grid, alle)));
    EXPECT_TRUE(dialog.Valgt(Opgave(grid, fri)));
    Skaermbillede(&dialog, "budgetter-til-indlaesning-valgt");
    // Both rows show their tick.
    EXPECT_EQ(grid->Cells(0, grid->FixedRows() + alle), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(0, grid->FixedRows() + fri), QStringLiteral("1"));
    EXPECT_EQ(grid->Cells(0, grid->FixedRows() + optaget), QStringLiteral("0"));

    // F9 shows the ticked tasks alone, F9 again all of them with their ticks.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F9);
    ASSERT_EQ(grid->GetObjectList()->Count(), 2);
    EXPECT_LT(OpgaveLinie(grid, 1, 1), 0);
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F9);
    ASSERT_EQ(grid->GetObjectList()->Count(), 3);
    EXPECT_TRUE(dialog.Valgt(Opgave(grid, OpgaveLinie(grid, 2, 1))));
    EXPECT_TRUE(dialog.Valgt(Opgave(grid, OpgaveLinie(grid, 2, kAlleSteder))));
    EXPECT_FALSE(dialog.Valgt(Opgave(grid, OpgaveLinie(grid, 1, 1))));

    // One task goes: the all-sites task and the overlapping one stay behind. No reads in nothing.
    FSvar = KOVMessageBox::IDNO;
    Tryk(dialog.btnOverfoer);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0), QString::fromUtf8("Vil du overføre 1 budgetopgaver?"));
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    EXPECT_EQ(VestergaardsOpgaver(2, 1), 0);
    EXPECT_FALSE(dialog.overfoert());

    FSvar = KOVMessageBox::IDYES;
    dialog.cbSletEfterIndl->setFocus();
    QTest::keyClick(dialog.cbSletEfterIndl, Qt::Key_Space);
    Tryk(dialog.btnOverfoer);
    EXPECT_TRUE(dialog.overfoert());
    EXPECT_EQ(VestergaardsOpgaver(2, 1), 1);
    EXPECT_EQ(VestergaardsOpgaver(2, kAlleSteder), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5002 AND alternativ_nr = 1 AND "
                    "sted_nr = 1"),
        1);
    // Deleted after the read-in: nothing waits, nothing more can be done, the success stays shown.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kopi_anden_ejendom"), 0);
    EXPECT_TRUE(dialog.dataSlettet());
    EXPECT_EQ(grid->GetObjectList()->Count(), 0);
    for (QWidget *w : {static_cast<QWidget *>(dialog.btnOverfoer), static_cast<QWidget *>(dialog.btnSletDataTilIndl),
             static_cast<QWidget *>(dialog.cbAlle), static_cast<QWidget *>(dialog.cbSletEfterIndl)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmBudgetIndlaesAndenEjendom::OverfoertBesked))
        << PanelTekst(dialog.fmErrorPanel).toStdString();
    Tryk(dialog.btnLuk);
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrOk);
}

TEST_F(FBudgetIndlaesAndenEjendomTest, WithoutAWaitingCopyTheHeaderStaysEmptyAndClosingReportsNoReadIn)
{
    Execute("DELETE FROM budget_kopi_anden_ejendom");
    TfrmBudgetIndlaesAndenEjendom dialog;
    dialog.show();
    Vent();
    EXPECT_TRUE(dialog.edEjendomFra->text().isEmpty());
    EXPECT_TRUE(dialog.edKonsulent->text().isEmpty());
    EXPECT_EQ(dialog.fraSystemNummer(), 0);
    EXPECT_EQ(dialog.grKopiBudget->GetObjectList()->Count(), 0);
    Tryk(dialog.btnOverfoer);
    EXPECT_TRUE(FBeskeder.isEmpty());
    Tryk(dialog.btnLuk);
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrCancel);
}

// The main window as the user has it, logged on to Østergård.
class FBudgetIndlaesHovedvindueTest : public StandinTest::KasseModulTest
{ };

TEST_F(FBudgetIndlaesHovedvindueTest, TheBudgetOn10002FirstOffersTheTasksOrderedFrom10001)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    Execute(NyOpgaveSql(kOestergaard, 2, 1, Y() + 1));

    // "Budgetopgave til anden ejendom...": the task of site 1 to 10002.
    {
        TfrmBudgetKopiAndenEjendom bestilling;
        bestilling.show();
        bestilling.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bestilling));
        Vent();
        bestilling.edEjendomTil->setFocus();
        QTest::keyClicks(bestilling.edEjendomTil, QStringLiteral("10002"));
        QTest::keyClick(bestilling.edEjendomTil, Qt::Key_Tab);
        Vent();
        ASSERT_TRUE(bestilling.pbKopier->isEnabled());
        const int linie = OpgaveLinie(bestilling.grKopiBudget, 2, 1);
        ASSERT_GE(linie, 0);
        Vaelg(bestilling.grKopiBudget, linie);
        EXPECT_EQ(bestilling.grKopiBudget->Cells(0, bestilling.grKopiBudget->FixedRows() + linie), QStringLiteral("1"))
            << "the ticked row shows its tick";
        Tryk(bestilling.pbKopier);
        EXPECT_TRUE(bestilling.kopieret());
    }
    ASSERT_EQ(Count("SELECT count(*) FROM budget_kopi_anden_ejendom WHERE system_nummer = 5001 AND "
                    "til_system_nummer = 5002"),
        1);

    FSystem->OpenMember(4, 10002, false);
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    FVentedeDialoger << QStringLiteral("TfrmBudgetIndlaesAndenEjendom");
    int vist = -1;
    bool valgt = false;
    QString panel;
    TModalDialogVenter<TfrmBudgetIndlaesAndenEjendom> venter;
    venter.Ved([&](TfrmBudgetIndlaesAndenEjendom *D) {
        vist = D->grKopiBudget->GetObjectList()->Count();
        Vaelg(D->grKopiBudget, 0);
        valgt = D->Valgt(Opgave(D->grKopiBudget, 0));
        Tryk(D->btnOverfoer);
        panel = D->fmErrorPanel->HarLinier() ? D->fmErrorPanel->LinjeTekst(0) : QString();
        Tryk(D->btnLuk);
        if (D->isVisible())
            D->done(Q27ModalResult::mrCancel);
    });
    QAction *budget = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBudget"));
    ASSERT_NE(budget, nullptr);
    budget->trigger();
    ASSERT_TRUE(VentPaa([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 10000));
    EXPECT_EQ(vist, 1);
    EXPECT_TRUE(valgt);
    EXPECT_EQ(panel, QString::fromUtf8("Budgetopgaverne er overført."))
        << FBeskeder.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5002 AND alternativ_nr = 2 AND "
                    "sted_nr = 1 AND fra_dato = "
                  + std::to_string((Y() + 1) * 10000 + 101)),
        1);
}

TEST_F(FBudgetIndlaesHovedvindueTest, APropertyWithoutTasksStartsOnTheTaskSelectionUnlessTasksWereReadIn)
{
    // Søndergård (3001) has no budget task; Østergård sent it one of site 1.
    Execute(NyOpgaveSql(kOestergaard, 2, 1, Y() + 1));
    // The case needs a property without tasks: Søndergård's are removed.
    Execute("DELETE FROM budget_opgave WHERE system_nummer = 5003");
    Execute("INSERT INTO budget_kopi_anden_ejendom (system_nummer, til_system_nummer, opgave_ids) VALUES (5001, "
            "5003, (SELECT max(id) FROM budget_opgave))");
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("3001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FVentedeDialoger << QStringLiteral("TfrmBudgetIndlaesAndenEjendom");
    QAction *budget = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBudget"));
    ASSERT_NE(budget, nullptr);
    for (const bool overfoer : {false, true}) {
        SCOPED_TRACE(overfoer);
        bool vist = false;
        TModalDialogVenter<TfrmBudgetIndlaesAndenEjendom> venter;
        venter.Ved([&vist, overfoer](TfrmBudgetIndlaesAndenEjendom *D) {
            vist = true;
            if (overfoer) {
                Vaelg(D->grKopiBudget, 0);
                Tryk(D->btnOverfoer);
            }
            Tryk(D->btnLuk);
            if (D->isVisible())
                D->done(Q27ModalResult::mrCancel);
        });
        budget->trigger();
        Vent();
        if (overfoer) {
            ASSERT_TRUE(VentPaa([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 10000));
        } else {
            EXPECT_FALSE(
                QTest::qWaitFor([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 1000));
            EXPECT_TRUE(Opgavevalg());
        }
        EXPECT_TRUE(vist);
        EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5003"), overfoer ? 1 : 0);
    }
}

} // namespace FBudgetIndlaesAndenEjendomTest
