#pragma once

// What the golden tests of the budget stub share: the fixture, the answer forms of out parameters, records
// with one member changed, the check of a failed read, and the table of the later slots (119-217), which
// the coverage check of every slot reads beside the earlier ones.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace budgetstub {

using TStub = budget::TBudgetFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

class TBudgetStubTest : public stubtest::TStubTest<TStub>
{ };

// A sequence in the answer form: its items at [1].
inline std::string Items(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

// An answer with out parameters and maybe a result.
inline std::string Outs(const std::vector<std::string> &Values, const std::string &Result = {})
{
    std::string outs;
    for (const std::string &value : Values)
        outs += (outs.empty() ? "" : ",") + value;
    return "{" + (Result.empty() ? std::string() : R"("returnValue":)" + Result + ",") + R"("returnOutparameters":[)"
        + outs + "]}";
}

// A record's text with the member Key set to Value, or left out when Value is empty.
inline std::string Changed(const std::string &Json, const char *Key, const std::string &Value = {})
{
    boost::json::value record = boost::json::parse(Json);
    if (Value.empty())
        record.as_object().erase(Key);
    else
        record.as_object()[Key] = boost::json::parse(Value);
    return Wire::CompactText(record);
}

// A failed read names the operation and the place of the value.
template<class TCall>
void ExpectFailure(TCall Call, const std::string &Message)
{
    try {
        Call();
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        EXPECT_EQ(e.Message().toStdString(), "BudgetFacade." + Message);
    }
}

// The golden cases of slots 119-217: line saves and corrections, monthly distributions, versions and
// account relations, printouts, the asset register, imports, copies and remarks.
std::vector<TCase> SavesAndToolsCases();

} // namespace budgetstub
