// The follow-up screens as DEMO on Østergård (10001), from what the user sees: on "Budgetopfølgning" the
// quantity and price effects of a line add up to the deviation its row shows, and the stock status opened
// from the screen tells its red lines, asks before its transfer and stores the count for the task's date
// and place; on "Økonomiopfølgning" a correction the server questions is asked under "Bekræft", No keeping
// the figure and storing nothing.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/MaengdePrisLinieStateCO.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/frameMaengdePrisVirkning.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace BudgetOpfoelgningSkaermTest {

using StandinTest::BudgetSkaermTest;

// Østergård's follow-up task.
const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";

class BudgetOpfoelgningSkaermTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        RegisterLagereksportClasses();
        BudgetSkaermTest::SetUp();
        if (!HasFatalFailure())
            FSystem->SetUserName(QStringLiteral("DEMO"));
    }

    void TearDown() override
    {
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    template<class T>
    T *Aabn()
    {
        FSkaerm.reset();
        auto skaerm = std::make_unique<T>();
        T *s = skaerm.get();
        FSkaerm = std::move(skaerm);
        s->resize(1280, 800);
        s->show();
        QApplication::setActiveWindow(s);
        Vent();
        Vent();
        return s;
    }

    // The row of "R&esultat" (fixed rows counted) of the account's line, every level unfolded.
    static int Raekke(TQ27TreeGrid *Grid, int Konto)
    {
        Grid->ExpandAll();
        Grid->OpdaterVisning();
        const int i = LinieIndeks(Grid, Konto / 100, Konto % 100);
        return i < 0 ? -1 : i + Grid->FixedRows();
    }

    qsizetype Kald(const char *Metode) const { return FServer->Log().count(QString::fromLatin1(Metode)); }

    std::unique_ptr<QWidget> FSkaerm;
};

TEST_F(BudgetOpfoelgningSkaermTest, TheEffectsOfALineAddUpToTheDeviationItsRowShows)
{
    auto *s = Aabn<TfrmBudgetKontrol>();
    TQ27TreeGrid *grid = s->gridResultat;
    // The pig sales carry quantities: their deviation splits into a quantity and a price effect.
    const int raekke = Raekke(grid, 111000);
    ASSERT_GE(raekke, 0);
    // Konto, Privat, Moms, then "Realiseret", "Budget", "Afvigelse".
    constexpr int kAfvigelse = 3 + 2;
    grid->setFocus();
    grid->FocusCell(kAfvigelse, raekke - 1, false);
    QTest::keyClick(grid, Qt::Key_Down);
    // The screen follows the line once the cursor has rested on it for the grid's change delay.
    const qsizetype virkninger = Kald("listMaengdePrisVirkning");
    TQ27BudgetGrid *virkning = s->frameMPV1->gridMain;
    EXPECT_TRUE(VentPaa([&] {
        const TKOVObjectList *vist = virkning->GetObjectList();
        return Kald("listMaengdePrisVirkning") > virkninger && vist && vist->Count() > 0;
    }));
    EXPECT_EQ(Kald("listMaengdePrisVirkning"), virkninger + 1);
    const auto *linie = static_cast<TResultatKontrolLinieStateCO *>(grid->GetCurrentObject());
    ASSERT_NE(linie, nullptr);
    ASSERT_EQ(KontoAf(const_cast<TResultatKontrolLinieStateCO *>(linie)), 111000);

    TKOVObjectList *linier = virkning->GetObjectList();
    ASSERT_NE(linier, nullptr);
    ASSERT_EQ(linier->Count(), 3) << "quantity, price and amount";
    const auto *maengde = static_cast<TMaengdePrisLinieStateCO *>(linier->Objects(0));
    const auto *pris = static_cast<TMaengdePrisLinieStateCO *>(linier->Objects(1));
    const auto *beloeb = static_cast<TMaengdePrisLinieStateCO *>(linier->Objects(2));
    EXPECT_EQ(beloeb->linievalueType(), budget::VaerdiType::BELOB);
    EXPECT_NE(maengde->maengeprisValue(), 0);
    EXPECT_NE(pris->maengeprisValue(), 0);
    EXPECT_NEAR(maengde->maengeprisValue() + pris->maengeprisValue(), beloeb->afvigelseValue(), 0.05);
    // The amount's deviation is the one on the screen's row, as figure and as text.
    EXPECT_NEAR(beloeb->afvigelseValue(), linie->resultatKol3(), 0.5);
    const QString vist = grid->Cells(kAfvigelse, raekke).trimmed();
    EXPECT_EQ(virkning->Cells(3, virkning->FixedRows() + 2).trimmed(), vist);
    EXPECT_FALSE(vist.isEmpty());
}

TEST_F(BudgetOpfoelgningSkaermTest, TheStockStatusFromTheScreenAsksThenStoresTheCountForTheTasksDateAndPlace)
{
    auto *s = Aabn<TfrmBudgetKontrol>();
    FBeskeder.clear();
    ASSERT_TRUE(s->mniStatusLager->isEnabled());
    s->mniStatusLager->trigger();
    Vent();
    TfrmLagerStatus *d = s->lagerStatus;
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    // 1720003: the count's two red lines, told once.
    ASSERT_EQ(d->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_TRUE(PanelTekst(d->fmErrorPanel).contains(QString::fromUtf8("vist med rødt")));
    const std::string dato = "(SELECT opfolgning_til_dato FROM budget_opgave WHERE id = " + kOpgave + ")";
    const std::string sted = "(SELECT sted_nr FROM budget_opgave WHERE id = " + kOpgave + ")";
    const std::string overfoert = "SELECT count(*) FROM budget_lager_overfoersel WHERE system_nummer = 5001 AND dato = "
        + dato + " AND sted_nr = " + sted;
    const qsizetype lister = Kald("listResultatKontrol");

    // 1720004, answered No: nothing sent.
    d->activateWindow();
    d->btnOverfoer->setFocus();
    FSvar = KOVMessageBox::IDNO;
    QTest::keyClick(d->btnOverfoer, Qt::Key_Space);
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1) << FBeskeder.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FBeskeder.at(0), QStringLiteral("Skal beholdningerne overføres til budgetopfølgningen?"));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel"), 0);
    EXPECT_EQ(Kald("listResultatKontrol"), lister);

    // Yes: every line stored for the follow-up date and place of the task; the screen lists again and the
    // dialog stays beside it.
    FSvar = KOVMessageBox::IDYES;
    QTest::keyClick(d->btnOverfoer, Qt::Key_Space);
    Vent();
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_EQ(Count(overfoert), 5);
    EXPECT_GT(Kald("listResultatKontrol"), lister);
    EXPECT_EQ(s->lagerStatus, d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(PanelTekst(d->fmErrorPanel), QString::fromUtf8("Beholdningerne er overført til budgetopfølgningen."));
}

TEST_F(BudgetOpfoelgningSkaermTest, ARawBalanceCorrectionTheServerQuestionsIsAskedUnderBekraeft)
{
    // The raw-balance column of Østergård's task in DEMO's set-up of the screen.
    auto *s = Aabn<TfrmRaabalance>();
    ASSERT_NE(s->Kolonne(4), nullptr);
    ASSERT_EQ(s->Kolonne(4)->opgType(), budget::OpgaveType::RAABALANCEOPGAVE);
    TQ27TreeGrid *grid = s->gridResultat;
    // The fertiliser account takes part of its amount from the calculations: a typed figure replaces it.
    const int raekke = Raekke(grid, 211000);
    ASSERT_GE(raekke, 0);
    constexpr int kRaabalance = 4 + 2;
    const std::string tastet
        = "SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = 211000 AND opgave_id = " + kOpgave;
    const QString foer = grid->Cells(kRaabalance, raekke);
    const qsizetype gemninger = Kald("saveResultatRaabalanceLinie");

    FSvar = KOVMessageBox::IDNO;
    Skriv(grid, kRaabalance, raekke - grid->FixedRows(), QStringLiteral("-12345"));
    Vent();
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    EXPECT_EQ(Kald("saveResultatRaabalanceLinie"), gemninger + 1) << "no confirmed repeat";
    EXPECT_EQ(Count(tastet), 0);
    EXPECT_EQ(grid->Cells(kRaabalance, Raekke(grid, 211000)), foer);

    FSvar = KOVMessageBox::IDYES;
    Skriv(grid, kRaabalance, Raekke(grid, 211000) - grid->FixedRows(), QStringLiteral("-12345"));
    Vent();
    EXPECT_EQ(FTitler.size(), 2);
    EXPECT_EQ(Kald("saveResultatRaabalanceLinie"), gemninger + 3) << "asked, then the confirmed repeat";
    EXPECT_GT(Count(tastet), 0);
    const auto *linie = static_cast<TResultatRaabalanceLinieStateCO *>(LinieIAlle(grid, 2110, 0));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->resultatKol4(), -12345);
}

} // namespace BudgetOpfoelgningSkaermTest
