// Runs of the server's batch jobs and the filter that asks for them: values as the server sends them
// and back, an empty end kept empty, a new filter's empty wire form whatever marker the time class
// holds for an empty time, and Assign of the dates and times.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"

namespace JobHistoryStateCOTest {

using namespace statecotests;
using hovedmodul::TJobHistoryState;
using hovedmodul::TJobsHistoryFilterParamState;

// Turns JSON texts into state values with FromJson, loads them into client objects and compares
// what GetState gives back, for the most part as JSON text again. TUndefinedValues swaps the
// system object while two of the tests run their body once for each empty-time marker. Dates
// travel as yyyymmdd and times as hhmmss without leading zeros, so 80000 is 08:00:00. GetState
// carries the object's own id, so a new object or a copy needs its id matched before the texts can
// be equal.
const std::string kKoersel = R"({"id":"J1","idx":"4711","jobName":"NEDLAEG","shortDescription":"Natlig kørsel",)"
                             R"("startDate":20240614,"startTime":0,"endDate":20240615,"endTime":235959,)"
                             R"("status":"E","dependensesStatus":"C","errorDescription":"Ejendom låst",)"
                             R"("serverName":"app01","ajourInit":"ABC","ajourDate":20240616})";

// The five check flags alternate between true and false, so a mix-up of two neighbours shows in
// the comparison.
const std::string kFilter = R"({"id":"F1","idx":"4711","jobName":"NEDLAEG","shortDescription":"x",)"
                            R"("startDate":20240610,"startTime":80000,"endDate":20240614,"endTime":170000,)"
                            R"("dependensesStatus":"W","ajourInit":"ABC","ajourDate":20240601,)"
                            R"("checkForErrorStatus":true,"checkForCompleteStatus":false,)"
                            R"("checkForInfomationStatus":true,"checkForRunningStatus":false,)"
                            R"("checkForWaitingStatus":true,"errorCode":"","errorText":""})";

// A system object as the program makes one.
class TTestSystem : public TKOVSystemKlasse
{
public:
    // Hands the tick back as it came and does no work of its own.
    quint32 KeepAlive(quint32 LastTick) override { return LastTick; }

protected:
    // Protected, so outside code cannot delete a TTestSystem or put one on the stack. It is made
    // with new and given up through Free.
    ~TTestSystem() override = default;
};

// The system object's choice of the empty time (-1 or 0) for the length of a test.
class TUndefinedValues
{
public:
    // True picks -1 and false 0. The marker is set before the swap, so the new system object is in
    // force only with its choice made.
    explicit TUndefinedValues(bool Value)
        : FOld(SystemObject())
    {
        FSystem->SetUndefinedValues(Value);
        SetSystemObject(FSystem);
    }
    ~TUndefinedValues()
    {
        // The former object goes back in before this one is freed, so SystemObject() does not
        // point at a freed object in between.
        SetSystemObject(FOld);
        FSystem->Free();
    }

private:
    TKOVSystemKlasse *FSystem = new TTestSystem;
    // Borrowed: it is put back at the end but not freed here.
    TKOVSystemKlasse *FOld;
};

TEST(JobHistoryStateCO, ReadsTheRunAndSendsItBackUnchanged)
{
    auto koersel = Loaded<TJobHistoryStateCO>(FromJson<TJobHistoryState>(kKoersel));
    EXPECT_EQ(koersel->idx(), QStringLiteral("4711"));
    EXPECT_EQ(koersel->jobName(), QStringLiteral("NEDLAEG"));
    EXPECT_EQ(koersel->shortDescription(), QStringLiteral("Natlig kørsel"));
    EXPECT_EQ(koersel->startDate()->AsInteger(), 20240614);
    // Zero is a real time of day here, while the next test sends the same number for a run without
    // an end.
    EXPECT_EQ(koersel->startTime()->AsInteger(), 0) << "midnight";
    EXPECT_EQ(koersel->endDate()->AsInteger(), 20240615);
    EXPECT_EQ(koersel->endTime()->AsInteger(), 235959);
    EXPECT_EQ(koersel->status(), QLatin1Char('E'));
    EXPECT_EQ(koersel->dependensesStatus(), QStringLiteral("C"));
    EXPECT_EQ(koersel->errorDescription(), QStringLiteral("Ejendom låst"));
    EXPECT_EQ(koersel->serverName(), QStringLiteral("app01"));
    EXPECT_EQ(koersel->ajourInit(), QStringLiteral("ABC"));
    EXPECT_EQ(koersel->ajourDate()->AsInteger(), 20240616);
    // Compared with the raw text, so kKoersel has to keep the member order, the spacing and the
    // unescaped Danish letters that Json writes.
    EXPECT_EQ(Json(koersel->GetState()), kKoersel);
}

TEST(JobHistoryStateCO, ARunWithoutAnEndKeepsItEmptyAndSendsZero)
{
    for (const bool undefinedValues : {true, false}) {
        SCOPED_TRACE(undefinedValues ? "empty time -1" : "empty time 0");
        // Needs a name, as an unnamed temporary would end at once. Declared before the state
        // objects, it is destroyed after them, so they live wholly under the chosen marker.
        const TUndefinedValues system(undefinedValues);
        auto value = FromJson<TJobHistoryState>(kKoersel);
        value->setStatus(QLatin1Char('S'));
        value->setEndDate(0);
        value->setEndTime(0);
        auto koersel = Loaded<TJobHistoryStateCO>(value);
        EXPECT_TRUE(koersel->endDate()->IsEmpty());
        EXPECT_EQ(koersel->endDate()->AsInteger(), 0);
        // Must read 0 under the -1 marker as well. Only the date is asked for IsEmpty.
        EXPECT_EQ(koersel->endTime()->AsInteger(), 0);

        // An edit of another member comes before sending, to show that it does not fill in the
        // empty end.
        koersel->SetshortDescription(QStringLiteral("Markeret færdig"));
        const auto sent = koersel->GetState();
        EXPECT_EQ(sent->endDate(), 0);
        EXPECT_EQ(sent->endTime(), 0);
        EXPECT_EQ(sent->shortDescription(), QStringLiteral("Markeret færdig"));
    }
}

TEST(JobsHistoryFilterParamStateCO, ANewFilterSendsEverythingEmpty)
{
    for (const bool undefinedValues : {true, false}) {
        SCOPED_TRACE(undefinedValues ? "empty time -1" : "empty time 0");
        const TUndefinedValues system(undefinedValues);
        auto filter = MakeNew<TJobsHistoryFilterParamStateCO>();
        auto empty = std::make_shared<TJobsHistoryFilterParamState>();
        // A new object has an id of its own; taking it over leaves the other members to be
        // compared with a default state.
        empty->setId(filter->ObjectID());
        EXPECT_EQ(Json(filter->GetState()), Json(empty));
    }
}

TEST(JobsHistoryFilterParamStateCO, TheFilterTravelsAsItIsWithoutTheErrorMembers)
{
    auto value = FromJson<TJobsHistoryFilterParamState>(kFilter);
    // Neither text is in kFilter, so the comparison at the end of the round trip fails if one of
    // them is sent back.
    value->setErrorCode(QStringLiteral("1201033"));
    value->setErrorText(QStringLiteral("fejl"));
    auto filter = Loaded<TJobsHistoryFilterParamStateCO>(value);
    EXPECT_EQ(filter->startTime()->AsInteger(), 80000);
    EXPECT_TRUE(filter->checkForErrorStatus());
    EXPECT_FALSE(filter->checkForCompleteStatus());
    EXPECT_TRUE(filter->checkForInfomationStatus());
    EXPECT_FALSE(filter->checkForRunningStatus());
    EXPECT_TRUE(filter->checkForWaitingStatus());
    EXPECT_EQ(Json(filter->GetState()), kFilter);

    // The screen proposes a period by setting the dates; Assign copies them into the copy's own.
    auto kopi = MakeNew<TJobsHistoryFilterParamStateCO>();
    kopi->Assign(filter.get());
    // Changing the source after Assign tells a copy from a shared object: the copy must still send
    // 20240610 and 170000, not 20230101 and 120000.
    filter->startDate()->SetAsInteger(20230101);
    filter->endTime()->SetAsInteger(120000);
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("F1"));
    EXPECT_EQ(Json(sent), kFilter);
}

} // namespace JobHistoryStateCOTest
