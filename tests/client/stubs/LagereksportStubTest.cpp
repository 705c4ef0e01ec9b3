// The stock-export stub against golden requests and answers: the read's two arguments and its lines taken
// from element [1] of the answer, the transfer's five arguments with the lines as a plain array (empty as
// []), the value with all its keys, and the answers that must fail the call.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_c.h"

namespace LagereksportStubTest {

using namespace lagereksport;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TLagerEksportFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

const std::string kLinie
    = R"({"id":"5001:310:20260101","stockName":"Gødning NS 27-4","productCode":"310","accountNumber":211000,)"
      R"("accountDescription":"Gødning og kalk","unitTypeQ27":"kg","unitTypeMatch":false,"quantity":12.5,)"
      R"("unitTypeDescription":"t","unitPrice":3450,"amount":43125,"locationId":1,"unitTypeCode":3,"primo":12.5,)"
      R"("primoPrice":3277.5,"ultimo":12.5,"ultimoPrice":3450,"incoming":0,"outgoing":0,"fePrKg":0,)"
      R"("closedDate":"","dmsInternalIdentifier":"DMS-310","canUseFen":false})";
const std::string kNegativ = Replaced(Replaced(kLinie, R"("quantity":12.5)", R"("quantity":-350)"),
    R"("id":"5001:310:20260101")", R"("id":"5001:520:20260101")");

TEST(LagereksportStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({{"InventoryState", &Trip<InventoryState>, kLinie}});
}

std::vector<TCase> Cases()
{
    return {
        {0, "getInventory", "[5001,20260115]", R"({"returnValue":[0,[)" + kLinie + "," + kNegativ + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.getInventory(5001, 20260115)), "[" + kLinie + "," + kNegativ + "]"); }},
        // No property and no date; nothing in stock.
        {0, "getInventory", "[-1,0]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.getInventory(-1, 0).isEmpty()); }},
        {1, "saveInventoriesBudgetKontrol", "[5001,20260131,0,7,[" + kLinie + "," + kNegativ + "]]", "{}",
            [](TStub &S) {
                InventoryStates linier
                    = {stubtest::Make<InventoryState>(kLinie), stubtest::Make<InventoryState>(kNegativ)};
                S.saveInventoriesBudgetKontrol(5001, 20260131, 0, 7, linier);
            }},
        // Nothing to transfer still sends the sequence, empty; an answer value is not read.
        {1, "saveInventoriesBudgetKontrol", "[5001,0,0,0,[]]", R"({"returnValue":"x"})",
            [](TStub &S) { S.saveInventoriesBudgetKontrol(5001, 0, 0, 0, {}); }},
    };
}

class LagereksportStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(LagereksportStubTest, EveryOperation)
{
    Run(Cases());
}

TEST(LagereksportStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(LagerEksportFacade::WireInterface.Name, "dk.kov.q27.lagereksport.LagerEksportFacade");
    EXPECT_EQ(LagerEksportFacade::WireInterface.OperationCount, 2u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(LagereksportStubTest, MalformedAnswersFailAndAreReported)
{
    const auto read = [](TStub &S) { EXPECT_ANY_THROW(S.getInventory(5001, 20260115)); };
    const std::vector<TRead> cases = {
        {"no result", "{}", read},
        {"lines without their array", R"({"returnValue":[0]})", read},
        {"lines as a plain array", R"({"returnValue":[)" + kLinie + "]}", read},
        {"a null quantity",
            R"({"returnValue":[0,[)" + Replaced(kLinie, R"("quantity":12.5)", R"("quantity":null)") + "]]}", read},
    };
    RunFailures(cases);
}

} // namespace LagereksportStubTest
