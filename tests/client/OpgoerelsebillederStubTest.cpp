// The statement-pictures stub against golden requests and answers: the combined save-and-recalculate
// call with its in value, its in-out value wrapped in "value" and its out parameter as null; the answer's
// in-out value at "returnOutparameters" [0] and the out value at [1]; and every record the call carries
// in its wire form.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"

namespace {

using namespace opgoerelsebilleder;
using namespace opgoerelsebilledertest;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TOpgoerelseBillederFacadeStub;

// The second posting is the first with its id changed from pø1 to pø2, so an answer that swapped
// the two would show in the text comparison.
const std::string kInOut = R"({"id":"[NEW]io1","postering":)" + kPostering + R"(,"modPostering":)"
    + Replaced(kPostering, R"("id":"pø1")", R"("id":"pø2")") + "}";
// The in-out value as the server returns it: the postings under their stored ids.
const std::string kInOutGemt = Replaced(Replaced(kInOut, R"("id":"[NEW]io1")", R"("id":"io-gemt")"), "pø", "gemt");

// Builds the answer text of a call without a return value. The order counts: the in-out value
// comes first, the out value second.
std::string Answer(const std::string &InOut, const std::string &Out)
{
    return R"({"returnOutparameters":[)" + InOut + "," + Out + "]}";
}

TEST(OpgoerelsebillederStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row pairs a record type with its wire text. Nested records have rows of their own
    // beside the records that carry them, so a fault in a posting shows under its own name and not
    // just inside the in-out value.
    stubtest::ExpectStructuresSurviveTheWire({
        {"PosteringState", &Trip<posteringer::PosteringState>, kPostering},
        {"KontrolUdfaldState", &Trip<kontrol::KontrolUdfaldState>, kKontrolUdfald},
        {"NotatState", &Trip<notater::NotatState>, kNotat},
        {"SupplerendeOplysningState", &Trip<supplerendeoplysninger::SupplerendeOplysningState>, kSupplerendeOplysning},
        {"OpgoerelseState", &Trip<OpgoerelseState>, kOpgoerelse},
        {"BundledCallsInState", &Trip<BundledCallsInState>, kInState},
        {"BundledCallsInOutState", &Trip<BundledCallsInOutState>, kInOut},
        {"BundledCallsOutState", &Trip<BundledCallsOutState>, OutState("uø1", R"({"value":14})")},
    });
}

TEST(OpgoerelsebillederStructures, ANewPostingSendsEveryMemberEmpty)
{
    EXPECT_EQ(Text(std::make_shared<posteringer::TPosteringState>()),
        R"({"id":"","systemNummer":0,"posteringsTypeKode":"\u0000","posteringsundertype":"","dato":0,)"
        R"("datoUltimo":0,"indberetterKode":"\u0000","lobenummerPostering":0,"debetKredit":"\u0000",)"
        R"("kontoGrundkonto":0,"kontoSpecifikation":0,"tekstPostering":"","bilagPostering":0,)"
        R"("kvantum1Postering":0,"kvantum2Postering":0,"belob":0,"belobPostering":0,"belobMoms":0,)"
        R"("regnskabsType":"\u0000","kodeProduktionsgren":0,"kodeSted":0,"kodeGodkend":"\u0000",)"
        R"("kodeAflusning":"\u0000","kodeVirkprivat":"\u0000","kodePerson":"\u0000","kodeAjour":"\u0000",)"
        R"("kodeMoms":0,"idfelt1":"","idfelt2":0,"ajourfoertDato":0,"ajourfoertInitialer":"",)"
        R"("tekstFraKontoplan":false,"urlOprindelse":"\u0000","url":""})");
}

class OpgoerelsebillederStubTest : public stubtest::TStubTest<TStub>
{ };

// Follows one successful call all the way: the request as sent, both values as read back, and no
// report left behind.
TEST_F(OpgoerelsebillederStubTest, DoBundledCallsSendsItsThreeArgumentsAndReadsBothOutParameters)
{
    EXPECT_EQ(OpgoerelseBillederFacade::WireInterface.Name,
        std::string("dk.kov.q27.opgoerelsebilleder.OpgoerelseBillederFacade"));
    const std::string out = OutState("uø1", R"({"value":14})");
    // The fixture's member Answer hides this file's function of the same name, hence the :: on the
    // inner call. That one builds the text, the member takes it as the reply.
    Answer(::Answer(kInOutGemt, out));
    // The argument starts with the unsaved ids and the answer carries the stored ones. If the stub
    // left the argument untouched, the comparison with kInOutGemt below would fail.
    BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
    BundledCallsOutState outState;
    FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);

    ASSERT_EQ(FExchange.Requests.size(), 1u);
    // inOut has been replaced by now, so the expected request is built from the texts that went
    // in. A request written after the answer was read would show the wrong ids.
    EXPECT_EQ(FExchange.Requests[0],
        Request("DoBundledCalls", "[" + kInState + R"(,{"value":)" + kInOut + R"(},{"value":null}])"));
    // Element 0 is the in-out value, element 1 the out value; each is read whole.
    ASSERT_TRUE(inOut && outState);
    EXPECT_EQ(Text(inOut), kInOutGemt);
    EXPECT_EQ(Text(outState), out);
    // The number 14 in the answer's status is read as BUNDLEDCALLSTATUS_OK.
    EXPECT_EQ(outState->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_TRUE(FReports.empty());
}

TEST_F(OpgoerelsebillederStubTest, TheStatusAndTheListsOfTheOutValue)
{
    // The status may arrive as a number or as the same number in quotes; "14" and 14 must give the
    // same value. The last row empties the list of control outcomes, which must be read as a list
    // of size 0 and not as a failure.
    const struct
    {
        const char *Name;
        std::string Out;
        BundledCallStatus Stat;
        qsizetype Udfald;
    } cases[] = {
        {"status as text", OutState("u1", R"({"value":"14"})"), BundledCallStatus::BUNDLEDCALLSTATUS_OK, 1},
        {"status as number", OutState("u1", R"({"value":13})"), BundledCallStatus::POST_HENTSTATUSOPLYSNINGER, 1},
        {"no control outcomes", Replaced(OutState("u1", R"({"value":14})"), "[" + kKontrolUdfald + "]", "[]"),
            BundledCallStatus::BUNDLEDCALLSTATUS_OK, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The in-out value comes back just as it was sent, because these cases look at the out
        // value alone.
        Answer(::Answer(kInOut, c.Out));
        BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
        BundledCallsOutState outState;
        FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);
        ASSERT_TRUE(outState);
        EXPECT_EQ(outState->bundledCallStat(), c.Stat);
        EXPECT_EQ(outState->kontrolUdfaldStateArray().size(), c.Udfald);
    }
    EXPECT_TRUE(FReports.empty());
}

TEST_F(OpgoerelsebillederStubTest, AnAnswerWithoutBothOutParametersFailsAndIsReported)
{
    // The first answer stops after element 0, so there is nothing to read the out value from. The
    // second has both elements, but its status is the word OK, which cannot be read as a number
    // although the quoted "14" above can.
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"in-out value only", R"({"returnOutparameters":[)" + kInOut + "]}",
            [](TStub &S) {
                // Each case needs a fresh in-out value, since the call writes to it.
                BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
                BundledCallsOutState outState;
                EXPECT_ANY_THROW(S.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState));
            }},
        {"a status that is no number", ::Answer(kInOut, OutState("u1", R"({"value":"OK"})")),
            [](TStub &S) {
                BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
                BundledCallsOutState outState;
                EXPECT_ANY_THROW(S.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState));
            }},
    };
    // The cases leave the exception type open; what counts is that the call does not return as if
    // it had been answered.
    RunFailures(cases);
}

TEST_F(OpgoerelsebillederStubTest, LogLinesOfACall)
{
    const std::string answer = ::Answer(kInOut, OutState("u1", R"({"value":14})"));
    Answer(answer);
    BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
    BundledCallsOutState outState;
    FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);
    // The log is compared whole, line ends included: a line naming the call, the request after
    // "->" and the answer after "<-". Request and answer must appear exactly as they were
    // exchanged, so the expected text is put together from those strings.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call OpgoerelseBillederFacade.DoBundledCalls\r\n -> ")
            + QString::fromStdString(FExchange.Requests[0]) + QStringLiteral("\r\n <- ")
            + QString::fromStdString(answer) + QStringLiteral("\r\n"));
}

} // namespace
