// The debit/credit export stub against golden requests and answers: the kinds as {"value": n}, the interval
// with its seven members, the id alone of a delete, the six and seven arguments of the runs, and the wide
// lines of a debit/credit file, which keep letters the 8-bit code page lacks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_c.h"

namespace UdlaesDebetKreditStubTest {

using namespace udlaesdebetkredit;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TUdlaesDebetKreditFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// Placeholder for an out parameter in a request. udlaesDebetKreditTilPC sends one, for the errors;
// udlaesDebetKreditViaMail sends two, for the names and the errors.
const std::string kVN = R"({"value":null})";
// Interval used as request, answer and round-trip text. The malformed cases cut its id together
// with the comma after it, so the id must stay the first member, written exactly this way.
const std::string kInterval = R"({"id":"I1","fraInterval":9627,"tilInterval":0,"tilKontonummer":701000,)"
                              R"("vendFortegn":true,"ajourDato":20260105,"ajourIni":"DEMO"})";
// A line with "ø" and one with "Ω", which the code page lacks.
const std::string kUdtraek
    = R"({"id":"U1","filterTypeNavn":"Debet","fraKonto":100000,"tilKonto":899999,"filNavn":"10001_debet.txt",)"
      R"("records":["05-01-2026;1010 00;Mælk fra Østergård;1250,00;","06-01-2026;2010 00;Ω-foder;;300,00"]})";

// Uses no fixture: the structures go through the codec without a stub. Each entry pairs a type's
// round trip with its golden text, so a new structure needs an entry of its own.
TEST(UdlaesDebetKreditStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({{"UdlaesIntervalState", &Trip<UdlaesIntervalState>, kInterval},
        {"UdtraekDebetKreditState", &Trip<UdtraekDebetKreditState>, kUdtraek}});
}

// Golden cases for slots 0 to 4. They also tie enumerators to their numbers on the wire:
// KONTI_9XXX_AABNINGSBALANCE must go as 3, KONTI_9XXX_OPGOERELSE as 2, OPGOERELSE_DRIFT as 1 and
// KUN_KASSEPOSTERINGER as 0. Renumbering either enumeration fails here. The delete is answered by
// "{}", since it has no value to read.
std::vector<TCase> Cases()
{
    return {
        {0, "listIntervaller", R"([{"value":3}])", R"({"returnValue":[0,[)" + kInterval + "]]}",
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listIntervaller(UdlaesIntervalType::KONTI_9XXX_AABNINGSBALANCE)), "[" + kInterval + "]");
            }},
        {1, "saveUdlaesInterval", R"([{"value":2},)" + kInterval + "]", R"({"returnValue":)" + kInterval + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveUdlaesInterval(
                              UdlaesIntervalType::KONTI_9XXX_OPGOERELSE, Make<UdlaesIntervalState>(kInterval))),
                    kInterval);
            }},
        {2, "deleteUdlaesInterval", R"(["I1"])", "{}", [](TStub &S) { S.deleteUdlaesInterval(QStringLiteral("I1")); }},
        // The wide lines come back as they were, "Ω" included.
        {3, "udlaesDebetKreditTilPC", R"([{"value":1},10001,true,20260101,20261231,)" + kVN + "]",
            R"({"returnValue":[0,[)" + kUdtraek + R"(]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                const UdtraekDebetKreditStateArray udtraek
                    = S.udlaesDebetKreditTilPC(UdlaesType::OPGOERELSE_DRIFT, 10001, true, 20260101, 20261231, fejl);
                // Fatal, so that udtraek[0] below is not reached on an empty result.
                ASSERT_EQ(udtraek.size(), 1);
                EXPECT_EQ(udtraek[0]->records(),
                    QStringList({QStringLiteral("05-01-2026;1010 00;Mælk fra Østergård;1250,00;"),
                        QStringLiteral("06-01-2026;2010 00;Ω-foder;;300,00")}));
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // No names and no errors: the text alone.
        {4, "udlaesDebetKreditViaMail", R"([{"value":0},10001,false,20260101,20261231,)" + kVN + "," + kVN + "]",
            R"({"returnValue":"Sendt","returnOutparameters":[[0,[]],[0,[]]]})",
            [](TStub &S) {
                // The list starts with an old name on purpose of the check below: the answer holds
                // no names, so an empty list afterwards proves that reading replaces the content
                // instead of adding to it.
                FileNames navne{QStringLiteral("gammel")};
                generel::InvalidStateStates fejl;
                EXPECT_EQ(S.udlaesDebetKreditViaMail(
                              UdlaesType::KUN_KASSEPOSTERINGER, 10001, false, 20260101, 20261231, navne, fejl),
                    QStringLiteral("Sendt"));
                EXPECT_TRUE(navne.isEmpty());
                EXPECT_TRUE(fejl.isEmpty());
            }},
    };
}

// Gives the TEST_F bodies the stub, the canned answers and the collected reports of the shared
// base.
class UdlaesDebetKreditStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(UdlaesDebetKreditStubTest, EveryOperation)
{
    Run(Cases());
}

// Makes no calls, so it needs no fixture; its suite name differs from the fixture's because
// GoogleTest does not let TEST and TEST_F share one.
TEST(UdlaesDebetKreditStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(UdlaesDebetKreditFacade::WireInterface.Name, "dk.kov.q27.udlaesdebetkredit.UdlaesDebetKreditFacade");
    // Must grow with the interface; the line below then demands a case for each slot.
    EXPECT_EQ(UdlaesDebetKreditFacade::WireInterface.OperationCount, 5u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(UdlaesDebetKreditStubTest, MalformedAnswersFailNamingOperationAndMember)
{
    // Has no checks of its own, because the exception must pass through to the loop below. The
    // arguments do not matter here; the canned answer decides the outcome.
    const auto tilPC = [](TStub &S) {
        generel::InvalidStateStates fejl;
        S.udlaesDebetKreditTilPC(UdlaesType::AABNINGSBALANCE, 10001, false, 0, 0, fejl);
    };
    // The request is well formed, so a failure can come from the answer alone. The result is
    // dropped, as the call should not return.
    const auto gem = [](TStub &S) {
        S.saveUdlaesInterval(UdlaesIntervalType::RESULTATKONTI, Make<UdlaesIntervalState>(kInterval));
    };
    // Each row holds one broken answer and where the failure must be placed. The null line is put
    // in front of the others, hence records[0]. The row without out parameters has a valid empty
    // return value, so the failure falls on fejl.
    const struct
    {
        const char *Navn;
        std::string Answer;
        std::function<void(TStub &)> Call;
        // Start of the expected message after the facade name: operation, then the path to the
        // value. The rows may stop in the middle of a sentence, since just the beginning is
        // compared.
        const char *Place;
    } cases[] = {
        {"a null line",
            R"({"returnValue":[0,[)" + Replaced(kUdtraek, R"("records":[)", R"("records":[null,)")
                + R"(]],"returnOutparameters":[[0,[]]]})",
            tilPC, "udlaesDebetKreditTilPC returnValue[0].records[0]:"},
        {"no out parameters", R"({"returnValue":[0,[]]})", tilPC, "udlaesDebetKreditTilPC fejl:"},
        {"a save without its value", "{}", gem, "saveUdlaesInterval returnValue: the answer has no"},
        {"a save without its id", R"({"returnValue":)" + Replaced(kInterval, R"("id":"I1",)", "") + "}", gem,
            "saveUdlaesInterval returnValue: the stored value has no \"id\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Reports of earlier rows must go first, or the count at the end of the loop would include
        // them.
        FReports.clear();
        Answer(c.Answer);
        try {
            c.Call(FStub);
            // Reached when the call returns normally. It records a failure without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "no failure";
        } catch (const EWireError &e) {
            const std::string message = e.Message().toStdString();
            // rfind with position 0 can match at the start only, so this tests for a prefix. The
            // first row needs a message starting "UdlaesDebetKreditFacade.udlaesDebetKreditTilPC
            // returnValue[0].records[0]:". The colon closes the path, so a failure deeper inside
            // would not match.
            EXPECT_EQ(message.rfind(std::string("UdlaesDebetKreditFacade.") + c.Place, 0), 0u) << message;
        }
        // A failed call is both thrown to the caller and reported, and reported exactly once.
        EXPECT_EQ(FReports.size(), 1u);
    }
}

} // namespace UdlaesDebetKreditStubTest
