// The setup stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the district level's -1 and a 0 go as they are, the
// toolbar flag as a JSON boolean, the general setup with its invoicing pairs district level first, and
// the field-skip texts unchanged.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_c.h"

namespace OpsaetningStubTest {

using namespace opsaetning;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TOpsaetningFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::Value;

// One value of each structure, every member set, in member order. 8-bit text members hold "ø", the
// wide setting texts "Ω" and blanks at either end, which travel unchanged.
const std::string kFelt1 = R"({"id":"fø1","feltNavn":"idfelt1","feltNavnVis":"Reference ø","feltNummer":3,)"
                           R"("vaerdier":" JN-Ω ","maerker":"* Ω  "})";
const std::string kFelt2 = R"({"id":"fø2","feltNavn":"kodeBetalingsart","feltNavnVis":"Betalingsart ø",)"
                           R"("feltNummer":7,"vaerdier":"NNJ-","maerker":"  * "})";
const std::string kForvalg = R"({"id":"vø1","dag":1,"maaned":12,"aar":2024,"postType":"O","idfelt1":"DAø",)"
                             R"("idfelt2":2,"bilagsNummer":1,"link":1})";
// Every pair with distinct values, so that a member read into its neighbour shows.
const std::string kGenerel
    = R"({"id":"gø1","kolonneSekvensEjendom":1,"kolonneSekvensKreds":2,"visPosteringsTekstEjendom":3,)"
      R"("visPosteringsTekstKreds":4,"visKontoplanEjendom":5,"visKontoplanKreds":6,"momsAnvendelseKreds":true,)"
      R"("visKolonneRaekkeFoelgeKreds":7,"visKolonnerKreds":8,"visKolonneRaekkeFoelgeEjendom":9,)"
      R"("visKolonnerEjendom":10,"visProduktionsgrenEjendom":11,"visProduktionsgrenKreds":12})";
const std::string kKolonner = R"([0,["Ejendom","Kreds ø","Land"]])";

TEST(OpsaetningStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Wide text: the setting texts.
    ExpectStructuresSurviveTheWire({
        {"FeltOverspringState", &Trip<FeltOverspringState>, kFelt1},
        {"ForvalgState", &Trip<ForvalgState>, kForvalg},
        {"GenerelOpsaetningState", &Trip<GenerelOpsaetningState>, kGenerel},
    });
}

TEST(OpsaetningStructures, ReadingFillsTheTypedMembers)
{
    const FeltOverspringState felt = Make<FeltOverspringState>(kFelt1);
    EXPECT_EQ(felt->vaerdier(), QStringLiteral(" JN-Ω "));
    EXPECT_EQ(felt->maerker(), QStringLiteral("* Ω  "));
    const GenerelOpsaetningState generel = Make<GenerelOpsaetningState>(kGenerel);
    const QList<int> values = {generel->kolonneSekvensEjendom(), generel->kolonneSekvensKreds(),
        generel->visPosteringsTekstEjendom(), generel->visPosteringsTekstKreds(), generel->visKontoplanEjendom(),
        generel->visKontoplanKreds(), generel->visKolonneRaekkeFoelgeKreds(), generel->visKolonnerKreds(),
        generel->visKolonneRaekkeFoelgeEjendom(), generel->visKolonnerEjendom(), generel->visProduktionsgrenEjendom(),
        generel->visProduktionsgrenKreds()};
    EXPECT_EQ(values, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(generel->momsAnvendelseKreds());
}

class OpsaetningStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> OperationCases()
{
    // The answer carries nothing the saves without a result read.
    const std::string none = R"({"returnValue":null,"returnOutparameters":null})";
    return {
        // The column names from the out parameter, the settings in the answer's order from the result.
        {0, "hentOverspringsOplysninger", R"([4,4711,1,{"value":null}])",
            R"({"returnValue":[0,[)" + kFelt2 + "," + kFelt1 + R"(]],"returnOutparameters":[)" + kKolonner + "]}",
            [](TStub &S) {
                generel::Strings kolonner;
                EXPECT_EQ(Text(S.hentOverspringsOplysninger(4, 4711, 1, kolonner)), "[" + kFelt2 + "," + kFelt1 + "]");
                EXPECT_EQ(kolonner,
                    QStringList({QStringLiteral("Ejendom"), QStringLiteral("Kreds ø"), QStringLiteral("Land")}));
            }},
        // The district level; the column names come even without settings.
        {0, "hentOverspringsOplysninger", R"([4,-1,2,{"value":null}])",
            R"({"returnValue":[0,[]],"returnOutparameters":[[0,["Kreds"]]]})",
            [](TStub &S) {
                generel::Strings kolonner;
                EXPECT_TRUE(S.hentOverspringsOplysninger(4, -1, 2, kolonner).isEmpty());
                EXPECT_EQ(kolonner, QStringList({QStringLiteral("Kreds")}));
            }},
        {0, "hentOverspringsOplysninger", R"([0,0,1,{"value":null}])",
            R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::Strings kolonner = {QStringLiteral("gammel")};
                EXPECT_TRUE(S.hentOverspringsOplysninger(0, 0, 1, kolonner).isEmpty());
                EXPECT_TRUE(kolonner.isEmpty());
            }},
        {1, "gemOverspringsOplysninger", "[4,4711,1," + kFelt1 + "]", Value(kFelt2),
            [](TStub &S) {
                EXPECT_EQ(Text(S.gemOverspringsOplysninger(4, 4711, 1, Make<FeltOverspringState>(kFelt1))), kFelt2);
            }},
        {1, "gemOverspringsOplysninger", "[4,-1,2," + kFelt2 + "]", Value(kFelt2),
            [](TStub &S) { S.gemOverspringsOplysninger(4, -1, 2, Make<FeltOverspringState>(kFelt2)); }},
        {2, "hentForvalgsLinie", "[4711]", Value(kForvalg),
            [](TStub &S) { EXPECT_EQ(Text(S.hentForvalgsLinie(4711)), kForvalg); }},
        {3, "gemForvalgsLinie", "[4711," + kForvalg + "]", none,
            [](TStub &S) { S.gemForvalgsLinie(4711, Make<ForvalgState>(kForvalg)); }},
        {4, "visToolbar", "[4711]", R"({"returnValue":true})", [](TStub &S) { EXPECT_TRUE(S.visToolbar(4711)); }},
        {4, "visToolbar", "[0]", R"({"returnValue":false})", [](TStub &S) { EXPECT_FALSE(S.visToolbar(0)); }},
        {5, "gemVisToolbar", "[4711,true]", none, [](TStub &S) { S.gemVisToolbar(4711, true); }},
        {5, "gemVisToolbar", "[-1,false]", none, [](TStub &S) { S.gemVisToolbar(-1, false); }},
        {6, "hentGenerelOpsaetning", "[4,4711]", Value(kGenerel),
            [](TStub &S) { EXPECT_EQ(Text(S.hentGenerelOpsaetning(4, 4711)), kGenerel); }},
        {7, "gemGenerelOpsaetning", "[4,-1," + kGenerel + "]", none,
            [](TStub &S) { S.gemGenerelOpsaetning(4, -1, Make<GenerelOpsaetningState>(kGenerel)); }},
    };
}

TEST_F(OpsaetningStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(OpsaetningStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(OpsaetningFacade::WireInterface.Name, "dk.kov.q27.opsaetning.OpsaetningFacade");
    EXPECT_EQ(OpsaetningFacade::WireInterface.OperationCount, 8u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(OpsaetningStubTest, TheToolbarFlagReadsAsABoolean)
{
    const struct
    {
        const char *Answer;
        bool Shown;
    } cases[] = {
        {R"({"returnValue":1})", true},
        {R"({"returnValue":0})", false},
        {R"({"returnValue":"true"})", true},
        {R"({"returnValue":"True"})", false},
        {"{}", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Answer);
        Answer(c.Answer);
        EXPECT_EQ(FStub.visToolbar(4711), c.Shown);
    }
    Answer(R"({"returnValue":null})");
    EXPECT_THROW(FStub.visToolbar(4711), EWireConvertError);
}

TEST_F(OpsaetningStubTest, FieldSkipSettingsFailWithoutTheirLists)
{
    const char *answers[] = {
        // The column names missing, or without their item array.
        R"({"returnValue":[0,[]]})",
        R"({"returnValue":[0,[]],"returnOutparameters":[[0]]})",
        // The settings missing, or not the two-element form.
        R"({"returnOutparameters":[[0,[]]]})",
        R"({"returnValue":[],"returnOutparameters":[[0,[]]]})",
    };
    for (const char *answer : answers) {
        SCOPED_TRACE(answer);
        Answer(answer);
        generel::Strings kolonner;
        EXPECT_THROW(FStub.hentOverspringsOplysninger(4, 4711, 1, kolonner), EWireIndexError);
    }
    EXPECT_EQ(FReports.size(), 4u);
}

TEST_F(OpsaetningStubTest, LogLinesOfACall)
{
    Answer(R"({"returnValue":true})");
    FStub.visToolbar(4711);
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call OpsaetningFacade.visToolbar\r\n -> ")
            + QString::fromStdString(Request("visToolbar", "[4711]"))
            + QStringLiteral("\r\n <- {\"returnValue\":true}\r\n"));
}

} // namespace OpsaetningStubTest
