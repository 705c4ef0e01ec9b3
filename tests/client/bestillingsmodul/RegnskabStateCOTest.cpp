// The ordering set-up, the transferred accounts, the accounts for delivery and their totals: the period
// checks, the transfer time as shown, the values as they came, the SE number and the raw run time of the
// accounts data, the id property sent in place of the ObjectID, and the refresh after a save from a
// background thread, which runs on the GUI thread.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "modules/bestillingsmodul/businessclasses/BestillingOpsaetningStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "platform/KOVMessages.h"

namespace RegnskabStateCOTest {

using namespace statecotests;
using bestillingsmodul::TBestillingOpsaetningState;
using bestillingsmodul::TOverfoertRegnskabState;
using bestillingsmodul::TRegnskabState;
using bestillingsmodul::TRegnskabSummerState;
using bestillingsmodul::TSummerOverfoertRegnskabState;

// The keys stand in the order in which a state is written, because the saved text is compared with
// this one character by character. A key moved here breaks that comparison even though the JSON
// means the same.
const std::string kOpsaetning = R"({"id":"OP1","startOmraade":"K","startBestillingsNummer":100,)"
                                R"("slutBestillingsNummer":199,"periodeFra":20240101,"periodeTil":20241231,)"
                                R"("sidsteAarFra":20230101,"sidsteAarTil":20231231})";

// Builds both the text that is loaded and the text expected back, so a difference can come only
// from the two arguments. The numbers are written without leading zeros: a run time of 930 appears
// as 930 and -1 as -1.
std::string Regnskab(int SeNummer, int KoerselsKlok)
{
    return R"({"id":"R7","systemNummer":5001,"ejendomsNummer":10001,"kodeSkema":2,"modtager":"DST","afsend":true,)"
           R"("afsendIkke":false,"afsendDato":20240402,"afsendKlok":101500,"bestillingsNummer":310,)"
           R"("udskriftsNavn":"Årsrapport ΩΣ","periodeFra":20240101,"periodeTil":20241231,"udgave":"A",)"
           R"("koerselsDato":20240401,"koerselsKlok":)"
        + std::to_string(KoerselsKlok) + R"(,"kodeAccept":"J","bemaerkning":"Godkendt","afgiverProjekt":11,)"
        + R"("modtagerProjekt":12,"udskrId":"U1","udskrTxpId":"X1","seNummer":)" + std::to_string(SeNummer)
        + R"(,"ajourDato":20240403,"ajourIni":"AB","prevPeriodeFra":20230101,"prevPeriodeTil":20231231})";
}

// The thread of every change notice a view of the object is told, and how many it was told.
class TNoticeThreads : public QObject
{
public:
    // A plain list without a lock. It is filled while notices are delivered, and the test reads it
    // only after the worker is joined and the view is detached.
    QList<QThread *> Threads;
    // Atomic because the worker thread reads it while the GUI thread may be counting.
    std::atomic<int> Count = 0;

    bool event(QEvent *E) override
    {
        // Other events keep the normal QObject handling, so they neither count as notices nor get
        // lost.
        if (!IsKOVMessage(E, KOVMsg::Notify))
            return QObject::event(E);
        // The thread that delivers the event is recorded here, whichever thread caused the change.
        Threads.append(QThread::currentThread());
        ++Count;
        return true;
    }
};

class RegnskabStateCOTest : public ::testing::Test
{
protected:
    // Google Test makes a new fixture for each test, so the registration is repeated within one
    // process and has to bear that.
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

TEST_F(RegnskabStateCOTest, EachPeriodOfTheSetUpMustBeginBeforeItEnds)
{
    struct TCase
    {
        int Fra, Til, SidsteAarFra, SidsteAarTil;
        // Null when both periods are in order. Otherwise it names the start date of the period
        // that fails, since the error is reported on the start and not on the end.
        const char *FailsOn;
    };
    // The comparison is strict: a period from 20240101 to 20240101 fails, and so does 0 to 0. In
    // the fourth row both periods are reversed and periodeFra is the one reported, so the current
    // period takes precedence over last year's.
    const TCase cases[] = {
        {20240101, 20241231, 20230101, 20231231, nullptr},
        {20240101, 20240101, 20230101, 20231231, "periodeFra"},
        {0, 0, 20230101, 20231231, "periodeFra"},
        {20241231, 20240101, 20231231, 20230101, "periodeFra"},
        {20240101, 20241231, 20231231, 20230101, "sidsteAarFra"},
        {20240101, 20241231, 0, 0, "sidsteAarFra"},
    };
    for (const TCase &c : cases) {
        // Names the four dates in a failure message, as the rows share the same expectations.
        SCOPED_TRACE(std::to_string(c.Fra) + "-" + std::to_string(c.Til) + " " + std::to_string(c.SidsteAarFra) + "-"
            + std::to_string(c.SidsteAarTil));
        // A fresh state for each row, with the dates replaced before the object is loaded, so the
        // check works on loaded values and not on edits.
        auto value = FromJson<TBestillingOpsaetningState>(kOpsaetning);
        value->setPeriodeFra(c.Fra);
        value->setPeriodeTil(c.Til);
        value->setSidsteAarFra(c.SidsteAarFra);
        value->setSidsteAarTil(c.SidsteAarTil);
        auto opsaetning = Loaded<TBestillingOpsaetningStateCO>(value);
        EXPECT_EQ(opsaetning->Validate(), c.FailsOn == nullptr);
        if (!c.FailsOn)
            continue;
        // Stops the test here if there is no error, because the next two lines dereference it.
        ASSERT_TRUE(opsaetning->Error());
        EXPECT_EQ(opsaetning->Error()->Code(), TBestillingOpsaetningStateCO::ErrPeriode);
        EXPECT_EQ(opsaetning->Error()->PropertyName(), QString::fromLatin1(c.FailsOn));
    }
}

// The id property and the ObjectID start out equal but are separate values. A save sends the
// property, while the object goes on being known by its ObjectID.
TEST_F(RegnskabStateCOTest, TheIdPropertyTravelsInPlaceOfTheObjectId)
{
    auto opsaetning = Loaded<TBestillingOpsaetningStateCO>(FromJson<TBestillingOpsaetningState>(kOpsaetning));
    EXPECT_EQ(opsaetning->ObjectID(), QStringLiteral("OP1"));
    EXPECT_EQ(opsaetning->id(), QStringLiteral("OP1"));
    EXPECT_EQ(Saved<TBestillingOpsaetningState>(opsaetning.get()), kOpsaetning);
    ExpectEmptyIdChangesOnlyTheId<TBestillingOpsaetningStateCO, TBestillingOpsaetningState>(kOpsaetning);

    auto regnskab = Loaded<TRegnskabStateCO>(FromJson<TRegnskabState>(Regnskab(12345678, 93000)));
    // Changes the property alone. The saved text must then carry R8, while ObjectID still answers
    // R7.
    regnskab->Setid(QStringLiteral("R8"));
    std::string expected = Regnskab(12345678, 93000);
    // The id is the first field, so the first match of R7 is the right one, and the rest of the
    // expected text stays as it was loaded.
    expected.replace(expected.find("R7"), 2, "R8");
    EXPECT_EQ(Saved<TRegnskabState>(regnskab.get()), expected);
    EXPECT_EQ(regnskab->ObjectID(), QStringLiteral("R7"));

    // A new object sends an empty id, whatever ObjectID it may have on the client.
    auto ny = MakeNew<TRegnskabStateCO>();
    EXPECT_EQ(ny->GetState()->id(), QString());
}

TEST_F(RegnskabStateCOTest, TheTransferTimeShowsHoursAndMinutesOrNothing)
{
    // Taken from the format settings in use, so the expected texts hold whichever separator is set
    // there.
    const QChar sep = FormatSettings().TimeSeparator;
    struct TCase
    {
        int Klok;
        QString Shown;
    };
    // The number is read as hours, minutes and seconds with the seconds left out: 140530 gives 14
    // and 05. 90000 has five digits and still shows 09 and 00. A 0 counts as no time, so midnight
    // cannot be shown.
    const TCase cases[] = {{0, QString()}, {140530, QStringLiteral("14") + sep + QStringLiteral("05")},
        {90000, QStringLiteral("09") + sep + QStringLiteral("00")}};
    for (const TCase &c : cases) {
        auto value = std::make_shared<TOverfoertRegnskabState>();
        value->setId(QStringLiteral("O1"));
        value->setBeretningOverfoertKlok(c.Klok);
        auto overfoert = Loaded<TOverfoertRegnskabStateCO>(value);
        EXPECT_EQ(overfoert->beretningOverfoertKlokAsString(), c.Shown) << c.Klok;
        // Reading the property by its name must give the same text as the direct call.
        EXPECT_EQ(overfoert->GetPropertyByName(QStringLiteral("beretningOverfoertKlokAsString")).toString(), c.Shown);
    }
    // A new record has no transfer time at all.
    EXPECT_TRUE(MakeNew<TOverfoertRegnskabStateCO>()->beretningOverfoertKlokAsString().isEmpty());
}

TEST_F(RegnskabStateCOTest, TheTransferredAccountsAndTheTotalsTravelAsTheyCame)
{
    // The three class pairs have different types, but each instance of RoundTrip has the same
    // signature, so a function pointer lets them share one loop. The texts mix true and false
    // flags, zero dates and large negative totals, so that a value dropped or replaced by a
    // default would show.
    const struct
    {
        const char *Name;
        std::string (*RoundTrip)(const std::string &);
        std::string Text;
    } cases[] = {
        {"transferred accounts", &RoundTrip<TOverfoertRegnskabStateCO, TOverfoertRegnskabState>,
            R"({"id":"O1","systemNummer":5001,"kredsNummer":4,"ejendomsNummer":10001,"datoSlut":20241231,)"
            R"("beretningKlar":true,"beretningKlarDato":20250110,"beretningOverfoert":true,)"
            R"("beretningOverfoertDato":20250111,"beretningOverfoertKlok":140530,"beretningGenoverfoer":false,)"
            R"("beretningSlet":false,"pgrenKlar":true,"pgrenKlarDato":20250112,"pgrenOverfoert":false,)"
            R"("pgrenOverfoertDato":0,"pgrenGenoverfoer":true,"pgrenSlet":false,"foiKlar":false,"foiKlarDato":0,)"
            R"("foiOverfoert":false,"foiOverfoertDato":0,"foiGenoverfoer":false,"foiSlet":true,)"
            R"("ajourfoertDato":20250113,"ajourfoertInitialer":"ØB"})"},
        {"transfer totals", &RoundTrip<TSummerOverfoertRegnskabStateCO, TSummerOverfoertRegnskabState>,
            R"({"id":"S1","qhRegnskaber":120,"qhProdgrene":-2147483647,"foiRegnskaber":7})"},
        {"delivery totals", &RoundTrip<TRegnskabSummerStateCO, TRegnskabSummerState>,
            R"({"id":"RS1","holdOverfoerte":3,"holdIkkeOverfoerte":2,"holdIalt":5,"kredsOverfoerte":40,)"
            R"("kredsIkkeOverfoerte":-2147483647,"kredsIalt":45})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.RoundTrip(c.Text), c.Text) << c.Name;
}

TEST_F(RegnskabStateCOTest, ASeNumberOfZeroReadsAsTheEmptyInteger)
{
    struct TCase
    {
        // Read is also the number that is sent back, as the expected text below is built from it.
        int Sent, Read;
    };
    // A 0 is turned into the empty integer on loading and is not turned back on saving, so the
    // text sent differs from the text received. An ordinary number such as 12345678 passes
    // unchanged both ways.
    for (const TCase c : {TCase{0, TQ27CorbaObject::NullInt}, TCase{12345678, 12345678}}) {
        auto regnskab = Loaded<TRegnskabStateCO>(FromJson<TRegnskabState>(Regnskab(c.Sent, 930)));
        EXPECT_EQ(regnskab->seNummer(), c.Read);
        EXPECT_EQ(Saved<TRegnskabState>(regnskab.get()), Regnskab(c.Read, 930));
    }
}

TEST_F(RegnskabStateCOTest, TheRunTimeGoesBackAsTheServerSentIt)
{
    struct TCase
    {
        int Raw;
        QString Shown; // empty: no run time
    };
    // The server's number comes in two forms. 930 is hours and minutes and 93000 includes the
    // seconds, yet both show 093000. In the same way 5 becomes five past midnight, and 0 is
    // midnight itself, unlike -1, which is no time. As the shown time cannot tell 930 from 93000,
    // the raw number has to be kept for the save.
    const TCase cases[]
        = {{930, QStringLiteral("093000")}, {93000, QStringLiteral("093000")}, {143015, QStringLiteral("143015")},
            {5, QStringLiteral("000500")}, {0, QStringLiteral("000000")}, {-1, QString()}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Raw);
        const std::string text = Regnskab(12345678, c.Raw);
        auto regnskab = Loaded<TRegnskabStateCO>(FromJson<TRegnskabState>(text));
        EXPECT_EQ(regnskab->koerselsKlok()->AsString(), c.Shown);
        // Compares with the text as it was loaded, so 930 must go back as 930 and not as 93000.
        EXPECT_EQ(Saved<TRegnskabState>(regnskab.get()), text);
        regnskab->koerselsKlok()->SetAsInteger(120000);
        EXPECT_EQ(Saved<TRegnskabState>(regnskab.get()), text) << "an edit of the run time never reaches the server";
    }
    // With nothing loaded there is no raw number to return, and 0 is sent.
    EXPECT_EQ(MakeNew<TRegnskabStateCO>()->GetState()->koerselsKlok(), 0);

    // A reload that brings no run time leaves none, not the time of the last load.
    auto regnskab = Loaded<TRegnskabStateCO>(FromJson<TRegnskabState>(Regnskab(12345678, 143015)));
    // Loads into the same object, so a run time left over from 143015 would show both in the
    // property and in the saved text.
    Load(regnskab.get(), FromJson<TRegnskabState>(Regnskab(12345678, -1)));
    EXPECT_TRUE(regnskab->koerselsKlok()->AsString().isEmpty());
    EXPECT_EQ(Saved<TRegnskabState>(regnskab.get()), Regnskab(12345678, -1));
}

// The worker starts the refresh and the GUI thread carries it out, so both threads must be running
// at once: the worker inside its call, and this thread in its event loop.
TEST_F(RegnskabStateCOTest, ARefreshAfterASaveOnAWorkerThreadRunsOnTheGuiThread)
{
    auto value = FromJson<TRegnskabState>(Regnskab(12345678, 930));
    // The object is made on this thread, which is the GUI thread, before the worker exists.
    TNew<TRegnskabStateCO> regnskab(TQ27CorbaFacade::GetObjectFromState<TRegnskabStateCO>(value->id(), value));
    TNoticeThreads view;
    regnskab->AttachView(&view);

    auto saved = FromJson<TRegnskabState>(Regnskab(12345678, 143015));
    saved->setBemaerkning(QStringLiteral("Sendt"));
    // Set last in the worker, so the loop below keeps running until the call has returned and the
    // count has been taken.
    std::atomic<bool> done = false;
    // Needs no atomic: the worker writes it before it ends, and it is read only after the join.
    int toldBeforeReturn = 0;
    // Captures by reference, so the locals used here must outlive the thread. The join further
    // down ensures that.
    std::thread worker([&] {
        regnskab->UpdateFromSavedState(saved);
        // Counted at once after the return. Taken any later, it could include a notice that was
        // merely queued.
        toldBeforeReturn = view.Count;
        done = true;
    });
    // The refresh needs this thread to handle events. A join in place of the loop would block it,
    // and the worker would wait for a refresh that never gets its turn. Each round handles events
    // for at most about 10 milliseconds and then looks at the flag again.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    // The view is declared after the object and so is destroyed before it. Detaching first keeps
    // the object from holding a view that is gone.
    regnskab->DetachView(&view);

    EXPECT_EQ(regnskab->bemaerkning(), QStringLiteral("Sendt"));
    EXPECT_EQ(regnskab->koerselsKlok()->AsInteger(), 143015);
    // The refresh ran on the GUI thread while the worker waited: its views were told before the call
    // returned, not later from a notice the worker left queued behind it.
    EXPECT_GT(toldBeforeReturn, 0);
    // With an empty list the loop below would pass without having checked a single thread.
    ASSERT_FALSE(view.Threads.isEmpty());
    for (QThread *thread : view.Threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

} // namespace RegnskabStateCOTest
