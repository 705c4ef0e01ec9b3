// The client-logging record: values pass unchanged both ways, the three counters are 32-bit on the
// client, and the id property travels apart from the object's id.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVEditSession.h"
#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/main/Q27CorbaFacade.h"

namespace ClientLoggingStateCOTest {

using namespace statecotests;
using hovedmodul::TClientLoggingState;

// The four times are different and larger than 32 bits can hold, so both a swap and a narrowing
// would show; memsize is negative to test the sign.
const std::string kLogning
    = R"({"id":"L1","sysnr":4711,"ejdNr":10001,"krsNr":4,"client":"pc-ø","q27user":"hans","q27method":"hent",)"
      R"("serveralias":"srv","winVersion":"10","clientBefore":1700000000001,"serverBefore":1700000000002,)"
      R"("clientAfter":1700000000003,"serverAfter":1700000000004,"tatmsec":120,"memsize":-1,"pagingsize":2048})";

TEST(ClientLoggingStateCO, ValuesTravelUnchangedBothWays)
{
    auto obj = Loaded<TClientLoggingStateCO>(FromJson<TClientLoggingState>(kLogning));
    // The object's id and the id property are two separate things, but reading a value fills both
    // from the same member.
    EXPECT_EQ(obj->ObjectID(), QStringLiteral("L1"));
    EXPECT_EQ(obj->id(), QStringLiteral("L1"));
    EXPECT_EQ(obj->client(), QStringLiteral("pc-ø"));
    EXPECT_EQ(obj->serverAfter(), 1700000000004);
    EXPECT_EQ(obj->memsize(), -1);
    EXPECT_EQ(Json(obj->GetState()), Json(FromJson<TClientLoggingState>(kLogning)));
    ExpectEmptyIdChangesOnlyTheId<TClientLoggingStateCO, TClientLoggingState>(kLogning);
}

TEST(ClientLoggingStateCO, TheCountersKeepTheirLow32BitsAndAreSentWidenedWithTheirSign)
{
    auto value = FromJson<TClientLoggingState>(R"({"id":"X1","sysnr":7})");
    // 4294967301, whose low 32 bits are 5.
    value->setTatmsec((qint64(1) << 32) + 5);
    // 4294967295 has all of its low 32 bits set, which as a signed 32-bit number is -1.
    value->setMemsize((qint64(1) << 32) - 1);
    auto obj = Loaded<TClientLoggingStateCO>(value);
    EXPECT_EQ(obj->ObjectID(), QStringLiteral("X1"));
    EXPECT_EQ(obj->sysnr(), 7);
    EXPECT_EQ(obj->tatmsec(), 5);
    EXPECT_EQ(obj->memsize(), -1);

    // The high bits are not kept anywhere: what goes back is 5 and -1, not the numbers that came
    // in.
    const auto sent = obj->GetState();
    EXPECT_EQ(sent->tatmsec(), 5);
    EXPECT_EQ(sent->memsize(), -1) << "widened with its sign";
}

TEST(ClientLoggingStateCO, TheIdPropertyIsSentNotTheObjectsId)
{
    // A new object has an id of its own from the start while the id property is still empty, and
    // it is the property that GetState sends.
    auto obj = MakeNew<TClientLoggingStateCO>();
    EXPECT_FALSE(obj->ObjectID().isEmpty());
    EXPECT_TRUE(obj->GetState()->id().isEmpty());
    obj->Setid(QStringLiteral("eget"));
    EXPECT_EQ(obj->GetState()->id(), QStringLiteral("eget"));
}

TEST(ClientLoggingStateCO, AReloadUpdatesEveryPropertyWithoutEditLogEntries)
{
    RegisterHovedmodulClasses();
    TKOVForretningsKlasse *first = TQ27CorbaFacade::GetObjectFromState<TClientLoggingStateCO>(
        QStringLiteral("L1"), FromJson<TClientLoggingState>(R"({"id":"L1","sysnr":1,"tatmsec":1})"));
    auto *obj = static_cast<TClientLoggingStateCO *>(first);
    TKOVEditSession session;
    // Started after the first read, so entries in the session could come from the second read
    // alone.
    session.Start();
    TKOVForretningsKlasse *again = TQ27CorbaFacade::GetObjectFromState<TClientLoggingStateCO>(
        QStringLiteral("L1"), FromJson<TClientLoggingState>(kLogning));
    // The same id gives the same object, now filled with the new values, so holders of the first
    // pointer see them too.
    EXPECT_EQ(again, first);
    EXPECT_FALSE(session.HasChanges());
    session.Stop();
    EXPECT_EQ(obj->sysnr(), 4711);
    EXPECT_EQ(obj->pagingsize(), 2048);
    EXPECT_EQ(obj->winVersion(), QStringLiteral("10"));
    // One Free for each of the two calls that gave out the object, although both pointers are the
    // same. The values are read before this, since obj names that object too.
    again->Free();
    first->Free();
}

TEST(ClientLoggingStateCO, AssignCopiesFromARecordOnly)
{
    auto source = Loaded<TClientLoggingStateCO>(FromJson<TClientLoggingState>(kLogning));
    auto target = MakeNew<TClientLoggingStateCO>();
    TKOVEditSession session;
    session.Start();
    // Copied once inside a session, to see that the setters report the change, and once more below
    // after the session has been stopped and rolled back.
    target->Assign(source.get());
    EXPECT_TRUE(session.IsPropertyChanged(target.get(), QStringLiteral("pagingsize"))) << "through the setters";
    session.Stop();
    session.Rollback();
    target->Assign(source.get());
    // The texts match with the id included: GetState sends the id property, and Assign has copied
    // that.
    EXPECT_EQ(Json(target->GetState()), Json(FromJson<TClientLoggingState>(kLogning)));

    auto other = MakeNew<TKredsStateCO>();
    auto untouched = MakeNew<TClientLoggingStateCO>();
    untouched->Setsysnr(3);
    // An object of another class is ignored without an error, and the value already set stays.
    untouched->Assign(other.get());
    EXPECT_EQ(untouched->sysnr(), 3);
}

} // namespace ClientLoggingStateCOTest
