// The stand-in's register of received cash books and its job history: who may list and save them, the
// refusal of a receipt status without twelve months and of a run with an unknown status, and how the
// job filter picks runs.

#include <functional>

#include <QDate>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinKassebogJobHistorikTest {

constexpr int kIngenAdgang = 1001003;

// Packs a date into a number yyyymmdd: 5 March 2024 gives 20240000 + 300 + 5 = 20240305.
int Dag(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

hovedmodul::ModtagetKasseStatusState Status(int Maaneder)
{
    auto status = std::make_shared<hovedmodul::TModtagetKasseStatusState>();
    // The id repeats the system number, year and type set below, so they have to be changed
    // together.
    status->setId(QStringLiteral("5002-%1-1").arg(Kalender::IDag().year()));
    status->setSystemNummer(5002);
    status->setModtagetType(1);
    status->setAar(Kalender::IDag().year());
    QList<bool> modtaget(Maaneder, false);
    // Marks only the third month. The check keeps the index inside the list when a test asks for
    // fewer than three months.
    if (Maaneder > 2)
        modtaget[2] = true;
    status->setModtaget(modtaget);
    return status;
}

// Both ends count: Filter(0) starts and ends today and still finds today's runs.
hovedmodul::JobsHistoryFilterParamState Filter(int DageTilbage)
{
    auto filter = std::make_shared<hovedmodul::TJobsHistoryFilterParamState>();
    filter->setStartDate(Dag(Kalender::IDag().addDays(-DageTilbage)));
    filter->setEndDate(Dag(Kalender::IDag()));
    return filter;
}

// Keeps the order of the answer, so comparing with a list also checks the sorting.
QStringList Idx(const hovedmodul::JobHistoryStateArray &Koersler)
{
    QStringList idx;
    for (const hovedmodul::JobHistoryState &k : Koersler)
        idx.append(k->idx());
    return idx;
}

class StandinKassebogJobHistorikTest : public StandinTest
{
protected:
    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinKassebogJobHistorikTest, OnlyUsersWhoMayChangeTheDistrictsPropertiesSaveReceipts)
{
    struct TTilfaelde
    {
        const char *Bruger;
        const char *Kode;
        int ListSvar;
        int GemSvar;
    };
    // One user for each level: KREDSADMIN may list but not save, BONDE may do neither, and DEMO
    // may do both.
    const TTilfaelde tilfaelde[] = {
        {"KREDSADMIN", "kredsadm", 0, kIngenAdgang},
        {"BONDE", "bonde", kIngenAdgang, kIngenAdgang},
        {"DEMO", "demo", 0, 0},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        auto param = std::make_shared<hovedmodul::TListModtagetKassebogParamState>();
        param->setKredsNummer(4);
        param->setAar(Kalender::IDag().year());
        param->setModtagetType(1);
        EXPECT_EQ(RefusalCode([&] { FFacade.listModtagetKassebog(param); }), t.ListSvar);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveModtagetKassebog(Status(12)); }), t.GemSvar);
    }
    // One digit is stored per month, so the third month set in Status gives '001000000000'. The
    // initials tie the row to DEMO's save.
    EXPECT_EQ(Count("SELECT count(*) FROM modtaget_kassebog WHERE system_nummer = 5002 AND modtaget_type = 1 AND "
                    "maaneder = '001000000000' AND ajour_init = 'DEMO'"),
        1);
}

TEST_F(StandinKassebogJobHistorikTest, AReceiptStatusWithoutTwelveMonthsIsRefused)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // DEMO may save receipts, so the refusal is due to the eleven months and not to missing
    // rights.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveModtagetKassebog(Status(11)); }), -1);
    EXPECT_EQ(Count("SELECT count(*) FROM modtaget_kassebog WHERE system_nummer = 5002 AND modtaget_type = 1"), 0);
}

TEST_F(StandinKassebogJobHistorikTest, TheFilterPicksRunsByTextStatusAndStart)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    hovedmodul::JobsHistoryFilterParamState ti = Filter(10);
    EXPECT_EQ(Idx(FFacade.listJobsHistory(ti)).size(), 7);

    hovedmodul::JobsHistoryFilterParamState moms = Filter(10);
    moms->setJobName(QStringLiteral("MOMS"));
    moms->setCheckForErrorStatus(true);
    EXPECT_EQ(Idx(FFacade.listJobsHistory(moms)), (QStringList{QStringLiteral("2001002"), QStringLiteral("2001006")}));

    // Today only up to 08:30: the waiting run of 09:30 has not started by then.
    hovedmodul::JobsHistoryFilterParamState idag = Filter(0);
    // The time is a number hhmmss: 8 * 10000 + 30 * 100 = 83000.
    idag->setEndTime(83000);
    EXPECT_EQ(Idx(FFacade.listJobsHistory(idag)), QStringList{QStringLiteral("2001004")});
}

TEST_F(StandinKassebogJobHistorikTest, ARunIsChangedOnlyByTheJobAdministratorsAndOnlyToAKnownStatus)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The run is fetched once and the same object is sent by both users, with only the status
    // varied between the calls.
    hovedmodul::JobHistoryState koersel = FFacade.listJobsHistory(Filter(4)).at(0);
    koersel->setStatus(QLatin1Char('C'));
    koersel->setShortDescription(QStringLiteral("Afsluttet"));

    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    // The status is a valid one here, so only the missing right can cause the refusal. With 'X'
    // below it is the other way round: DEMO has the right and the status is at fault.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveJobHistory(koersel); }), kIngenAdgang);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    koersel->setStatus(QLatin1Char('X'));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveJobHistory(koersel); }), -1);
    koersel->setStatus(QLatin1Char('C'));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveJobHistory(koersel); }), 0);
    // Looked up by the key of the run, so a change written to another run would not count.
    EXPECT_EQ(Count("SELECT count(*) FROM job_historik WHERE status = 'C' AND kort_beskrivelse = 'Afsluttet' AND "
                    "ajour_init = 'DEMO' AND idx = ?1",
                  koersel->idx()),
        1);
}

} // namespace StandinKassebogJobHistorikTest

} // namespace StandinTest
