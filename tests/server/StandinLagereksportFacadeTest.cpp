// The stock-export facade against the stand-in: Østergård's (10001, system number 5001) latest count on or
// before a date with its five lines (one negative, one counted in another unit than the chart's), nothing
// before the first count; the transfer stored for the budget follow-up, replacing an earlier one of the
// same date and place; refused for a district administrator and an unknown property, storing nothing.

#include <cmath>

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_c.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinLagereksportFacadeTest {

constexpr int kOestergaard = 5001;

int Idag()
{
    const QDate d = Kalender::IDag();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

class StandinLagereksportFacadeTest : public StandinTest
{
protected:
    lagereksport::TLagerEksportFacadeStub FLager;
};

TEST_F(StandinLagereksportFacadeTest, ReadsTheLatestCountOnOrBeforeTheDate)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const auto linier = FLager.getInventory(kOestergaard, Idag());
    ASSERT_EQ(linier.size(), 5);
    const QDate idag = Kalender::IDag();
    const QString denneMaaned = QString::number(idag.year() * 10000 + idag.month() * 100 + 1);
    int negative = 0;
    int andenEnhed = 0;
    for (const auto &l : linier) {
        SCOPED_TRACE(l->stockName().toStdString());
        EXPECT_TRUE(l->id().endsWith(denneMaaned));
        EXPECT_NEAR(l->amount(), l->quantity() * l->unitPrice(), 0.01);
        EXPECT_EQ(Count("SELECT count(*) FROM lager_beholdning WHERE system_nummer = 5001 AND id = ?1", l->id()), 1);
        negative += l->quantity() < 0;
        andenEnhed += !l->unitTypeMatch();
        EXPECT_EQ(l->unitTypeMatch(), l->unitTypeQ27() == l->unitTypeDescription());
    }
    EXPECT_EQ(negative, 1);
    EXPECT_EQ(andenEnhed, 1);
    EXPECT_EQ(linier[0]->accountNumber(), 101000);

    EXPECT_TRUE(FLager.getInventory(kOestergaard, 19991231).isEmpty());
    EXPECT_TRUE(FLager.getInventory(-1, Idag()).isEmpty());
}

TEST_F(StandinLagereksportFacadeTest, StoresTheTransferForTheBudgetFollowUp)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto linier = FLager.getInventory(kOestergaard, Idag());
    ASSERT_EQ(linier.size(), 5);
    FLager.saveInventoriesBudgetKontrol(kOestergaard, 20260131, 0, 7, linier);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE system_nummer = 5001 AND dato = 20260131 AND "
                    "sted_nr = 7 AND overfoert_af = 'DEMO'"),
        5);
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_lager_overfoersel WHERE linie_nr = 5 AND konto = 201005 AND kvantum < 0"),
        1);

    // The same date and place again replaces the lines; another place keeps its own.
    linier.removeFirst();
    FLager.saveInventoriesBudgetKontrol(kOestergaard, 20260131, 0, 7, linier);
    FLager.saveInventoriesBudgetKontrol(kOestergaard, 20260131, 0, 8, linier);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE sted_nr = 7"), 4);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE sted_nr = 7 AND linie_nr = 1 AND product_code "
                    "= '120'"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel WHERE sted_nr = 8"), 4);
}

TEST_F(StandinLagereksportFacadeTest, ARefusedTransferStoresNothing)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const auto linier = FLager.getInventory(kOestergaard, Idag());
    EXPECT_GT(RefusalCode([&] { FLager.saveInventoriesBudgetKontrol(987654, 20260131, 0, 0, linier); }), 0);

    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    EXPECT_EQ(RefusalCode([&] { FLager.saveInventoriesBudgetKontrol(kOestergaard, 20260131, 0, 0, linier); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_lager_overfoersel"), 0);
}

} // namespace StandinLagereksportFacadeTest

} // namespace StandinTest
