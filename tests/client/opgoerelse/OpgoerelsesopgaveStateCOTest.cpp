// Two statement tasks are the same task state when all but their ids and lock-release markings agree.

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

namespace OpgoerelsesopgaveStateCOTest {

using namespace statecotests;

// The values pass through text and the wire type before the state object is loaded, so both tasks
// of a comparison are built by the same path and differ just where their JSON does.
TLoose<TOpgoerelsesopgaveStateCO> Task(const boost::json::object &Value)
{
    return Loaded<TOpgoerelsesopgaveStateCO>(
        FromJson<opgoerelse::TOpgoerelsesopgaveState>(boost::json::serialize(Value)));
}

TEST(OpgoerelsesopgaveState, SameValuesIgnoresOnlyTheIdAndTheLockReleaseMarking)
{
    const boost::json::object base = boost::json::parse(
        R"({"id":"a","iBrug":true,"datoFra":20260101,"datoTil":20261231,"opgoerelsesomraade":"Regnsk",)"
        R"("tilstandOpgoerelse":"T","udskriftNr1":3,"udskriftNr2":4,"beskatningsform":2,"laasOpMarkering":""})")
                                         .as_object();
    // The texts are compared with regard to case: "regnsk" differs from "Regnsk".
    const struct
    {
        const char *Key;
        boost::json::value Value;
        bool Same;
    } cases[] = {
        {"id", "b", true},
        {"laasOpMarkering", "X", true},
        {"datoTil", 20261130, false},
        {"udskriftNr2", 5, false},
        {"opgoerelsesomraade", "regnsk", false},
        {"sted", true, false},
    };
    TLoose<TOpgoerelsesopgaveStateCO> task = Task(base);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Key);
        // Each case starts from a fresh copy of the base, so one member alone differs. The base
        // has no "sted", and there the assignment adds the key instead of replacing a value.
        boost::json::object changed = base;
        changed[c.Key] = c.Value;
        TLoose<TOpgoerelsesopgaveStateCO> other = Task(changed);
        // Asked both ways, since the answer must not depend on which of the two tasks is asked.
        EXPECT_EQ(task->SameValues(*other), c.Same);
        EXPECT_EQ(other->SameValues(*task), c.Same);
    }
}

} // namespace OpgoerelsesopgaveStateCOTest
