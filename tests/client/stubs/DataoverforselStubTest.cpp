// The data-transfer stub against golden requests and answers: the consent look-up sends its four numbers
// in order and reads the system number; the district mailboxes are listed without "args", and each of
// their three changes sends the whole row and a placeholder and reads the server's objections.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"

namespace DataoverforselStubTest {

using namespace dataoverforsel;
using stubtest::Make;
using stubtest::Text;
using TStub = TDataoverforselFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;

class DataoverforselStubTest : public stubtest::TStubTest<TStub>
{ };

const std::string kPostkasse = R"({"id":"4-4001","kredsNr":4,"kredsNavn":"Demo Landboforening","postkasse":"4001",)"
                               R"("indlaesKasseRegistrering":"J","indlaesOmRetPosteringer":"N"})";
const std::string kNyPostkasse = R"({"id":"[NEW]7","kredsNr":12,"kredsNavn":"Sønderjysk","postkasse":"345",)"
                                 R"("indlaesKasseRegistrering":"N","indlaesOmRetPosteringer":"J"})";
const std::string kUdfyldt = R"(,{"value":null}])";
const std::string kIngenFejl = R"({"returnOutparameters":[[0,[]]]})";
const std::string kKredsFejl
    = R"({"returnOutparameters":[[0,[{"cName":"KredsPostkasseState","objectID":"[NEW]7","propertyName":"kredsNr",)"
      R"("errorCode":1516001,"errorText":"Kredsen findes ikke.","errorTexts":["12"],"errorOfType":{"value":0}}]]]})";

// The three changes differ only in their operation.
std::vector<TCase> PostkasseCases(
    int Slot, const char *Operation, void (TStub::*Call)(const KredsPostkasseState &, generel::InvalidStateStates &))
{
    return {
        {Slot, Operation, "[" + kPostkasse + kUdfyldt, kIngenFejl,
            [Call](TStub &S) {
                generel::InvalidStateStates fejl;
                (S.*Call)(Make<KredsPostkasseState>(kPostkasse), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {Slot, Operation, "[" + kNyPostkasse + kUdfyldt, kKredsFejl,
            [Call](TStub &S) {
                generel::InvalidStateStates fejl;
                (S.*Call)(Make<KredsPostkasseState>(kNyPostkasse), fejl);
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1516001);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("kredsNr"));
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("12")}));
            }},
    };
}

std::vector<TCase> OperationCases()
{
    return {
        {0, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[12345678,0,0,1510]", Value("5001"),
            [](TStub &S) {
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
            }},
        {0, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[87654321,20261219,3771,4002]", Value("-1"),
            [](TStub &S) {
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(87654321, 20261219, 3771, 4002), -1);
            }},
        {1, "ListKredsPostkasser", std::nullopt, List(kPostkasse + "," + kNyPostkasse),
            [](TStub &S) { EXPECT_EQ(Text(S.ListKredsPostkasser()), "[" + kPostkasse + "," + kNyPostkasse + "]"); }},
        {1, "ListKredsPostkasser", std::nullopt, R"({"returnValue":["x",[]]})",
            [](TStub &S) { EXPECT_TRUE(S.ListKredsPostkasser().isEmpty()); }},
    };
}

TEST_F(DataoverforselStubTest, EveryOperation)
{
    Run(OperationCases());
    Run(PostkasseCases(2, "GemKredsPostkasse", &TStub::GemKredsPostkasse));
    Run(PostkasseCases(3, "SletKredsPostkasse", &TStub::SletKredsPostkasse));
    Run(PostkasseCases(4, "OpretKredsPostkasse", &TStub::OpretKredsPostkasse));
}

TEST_F(DataoverforselStubTest, AMailboxKeepsItsTwoSwitchesAndLosesWhatTheCodePageLacks)
{
    stubtest::ExpectStructuresSurviveTheWire(
        {{"KredsPostkasseState", &stubtest::Trip<KredsPostkasseState>, kNyPostkasse}});
}

// A faulty answer fails the call, which is reported with it.
TEST_F(DataoverforselStubTest, FaultyMailboxAnswersFail)
{
    const auto gem = [](TStub &S) {
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.GemKredsPostkasse(Make<KredsPostkasseState>(kPostkasse), fejl));
    };
    const auto list = [](TStub &S) { EXPECT_ANY_THROW(S.ListKredsPostkasser()); };
    const stubtest::TReadCase<TStub> cases[] = {
        {"no out parameters", R"({"returnOutparameters":[]})", gem},
        {"objection without its kind", R"({"returnOutparameters":[[0,[{"errorCode":1516001}]]]})", gem},
        {"null errors", R"({"returnOutparameters":[[0,null]]})", gem},
        {"list without items", R"({"returnValue":[0]})", list},
        {"null row", R"({"returnValue":[0,[null]]})", list},
    };
    RunFailures(cases);
}

TEST(DataoverforselStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(DataoverforselFacade::WireInterface.Name, "dk.kov.q27.dataoverforsel.DataoverforselFacade");
    stubtest::ExpectEverySlotCovered<TStub>(
        {OperationCases(), PostkasseCases(2, "GemKredsPostkasse", &TStub::GemKredsPostkasse),
            PostkasseCases(3, "SletKredsPostkasse", &TStub::SletKredsPostkasse),
            PostkasseCases(4, "OpretKredsPostkasse", &TStub::OpretKredsPostkasse)});
}

} // namespace DataoverforselStubTest
