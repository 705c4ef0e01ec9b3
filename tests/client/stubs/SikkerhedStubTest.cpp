// The security stub against golden requests and answers: per operation, in its slot, the exact request
// text ("args" by position, out parameters as {"value":null}, structures with their members in order,
// the district kind as {"value":n}, sequences as plain arrays, no "args" without parameters) and what
// is read back from a canned answer (results, out parameters by index, sequences as two-element
// arrays). Then the reading rules the facade object relies on, the log lines of a call and the
// passwords kept out of them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "modules/main/SystemKlasse.h"

namespace SikkerhedStubTest {

using namespace sikkerhed;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TSikkerhedFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;

// An answer that carries nothing an operation without result and out parameters may read.
const std::string kIgnored = R"({"returnValue":null,"returnOutparameters":null})";

// One value of each structure, every member set, in member order. 8-bit text members hold "ø" (in the
// code page), the one wide text member "Ω" (not in it). The user ids and the password of a user are
// enciphered text, which the stub carries unchanged.
const std::string kKreds
    = R"({"id":"kø4","kredsensType":{"value":1},"kredsNummer":4,"navn":"Demo Landboforening ø","kredsID":"K4ø",)"
      R"("kredsIDLandmand":"L4ø","serviceZJ":true,"serviceKOV":false,"ajourfoertDato":20240131,)"
      R"("ajourfoertInitialer":"ABø"})";
// Differs from kKreds in the id and in the kind, 0 instead of 1, so two districts in a list can be
// told apart. The replacements look for the exact spelling in kKreds; a change there has to be
// repeated here.
const std::string kKreds2 = Replaced(Replaced(kKreds, R"({"value":1})", R"({"value":0})"), "kø4", "kø5");
// PasswordsGoToTheServerButNotIntoTheLog cuts the password and "passwordMidlertidigt":true out of
// this text by their exact spelling, so a change to either has to be made there as well.
const std::string kBruger
    = R"({"id":"bø1","kredsID":"S3JlZHM0AAAAAAAAAAAAAA==","brugerID":"REVNTwAAAAAAAAAAAAAAAA==","kredsNummer":4,)"
      R"("brugerType":10,"password":"aGVtbWVsaWcAAAAAAAAAAA==","passwordMidlertidigt":true,)"
      R"("sidsteLogonDato":20240130,"logonForsoeg":2,"skiftKodeSenest":20240430,"ejendomsNummer":-1,)"
      R"("navn":"Søren","eMailAdr":"sø@x.dk","inaktivBruger":false,"demoBruger":true,"ajourfoertDato":20240131,)"
      R"("ajourfoertInitialer":"ABø"})";
// A second user with its own id and its own password. The different password lets the masking test
// show that the second element of a list is masked as well as the first.
const std::string kBruger2
    = Replaced(Replaced(kBruger, "bø1", "bø2"), "aGVtbWVsaWcAAAAAAAAAAA==", "YW5kZW4AAAAAAAAAAAAAAA==");
// Members that could be mixed up hold different values: kredsNummer is 4 and brugerKredsNummer 5,
// and the two district names differ. A swap between them changes the text and fails the
// comparison.
const std::string kLegalisering
    = R"({"id":"lø1","kredsNummer":4,"brugerKredsNummer":5,"brugerKredsID":"K5ø","brugerKredsNavn":"Nabo ø",)"
      R"("brugerID":"DEMOø","brugerType":30,"ejendomsNummer":10001,"ejendomNavn":"Østergård","brugerNavn":"Søren",)"
      R"("brugerFindes":true,"kredsNavn":"Demo ø","ajourfoertDato":20240131,"ajourfoertInitialer":"ABø",)"
      R"("fraSikUser":true})";
// Both lines belong to user type 30 and differ in linieNummer, 1 and 2, so the order within an
// array can be seen in the comparisons.
const std::string kLandmandstype1 = R"({"id":"tø1","brugerType":30,"linieNummer":1,"tekst":"Landmand ø"})";
const std::string kLandmandstype2 = R"({"id":"tø2","brugerType":30,"linieNummer":2,"tekst":"må læse"})";
const std::string kService = R"({"id":"sø1","serviceKOV":true,"serviceZJ":false})";
const std::string kLogonInfo
    = R"({"id":"iø1","brugerType":10,"kredsNummer":4,"kredsID":"K4ø","brugernavn":"DEMOø","kredsIDLandmand":"L4ø",)"
      R"("antalEjendomsLegaliseringer":2,"demoBruger":true,"brugerEmail":"Ωdemo@x.dk","aktuelEjendom":10001})";
// The street number is text while the postal code is a number. The balance ends in .25, which a
// binary floating-point number holds exactly, so it can be compared with EXPECT_EQ and needs no
// tolerance.
const std::string kNyEjendom
    = R"({"id":"nø1","demoEjendom":true,"navn":"Nørregård","gadenavn":"Bygaden ø","gadenummer":"12ø",)"
      R"("postNummer":8000,"bynavn":"Århus","mailAdresse":"nø@x.dk","kredsNr":4,"ejendomsNr":10003,"kontoplan":1,)"
      R"("driftsgrene":[3,7],"startDatoKassekredit":20240101,"startSaldoKassekredit":-12500.25})";
// The same property with an empty sequence. It stands for a request and for an answer below, so []
// is checked in both directions.
const std::string kNyEjendomUdenDriftsgrene = Replaced(kNyEjendom, "[3,7]", "[]");
// A validation error as the server sends it.
const std::string kFejl = R"({"cName":"Bruger","objectID":"bø1","propertyName":"brugerID","errorCode":1201003,)"
                          R"("errorText":"%s findes","errorTexts":["DEMO","ø"],"errorOfType":{"value":2}})";
// The form in which a sequence arrives: the items stand at index 1, after a leading 0. As the
// single out parameter it is wrapped once more, giving "returnOutparameters":[[0,[...]]]; a
// sequence without items arrives as [0,[]].
const std::string kFejlListe = "[0,[" + kFejl + "]]";

// A new district as the client sends it: every member empty, the kind its first value.
const std::string kKredsTom
    = R"({"id":"","kredsensType":{"value":0},"kredsNummer":0,"navn":"","kredsID":"","kredsIDLandmand":"",)"
      R"("serviceZJ":false,"serviceKOV":false,"ajourfoertDato":0,"ajourfoertInitialer":""})";

TEST(SikkerhedStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Wide text: the e-mail address of the log-on.
    ExpectStructuresSurviveTheWire({
        {"KredsoplysningerState", &Trip<KredsoplysningerState>, kKreds},
        {"KredsoplysningerState of the first kind", &Trip<KredsoplysningerState>, kKreds2},
        {"BrugerState", &Trip<BrugerState>, kBruger},
        {"BrugerLegaliseringState", &Trip<BrugerLegaliseringState>, kLegalisering},
        {"LandmandsbrugertypeState", &Trip<LandmandsbrugertypeState>, kLandmandstype1},
        {"ServiceState", &Trip<ServiceState>, kService},
        {"LogonInfoState", &Trip<LogonInfoState>, kLogonInfo},
        {"NyEjendomState", &Trip<NyEjendomState>, kNyEjendom},
        {"NyEjendomState without lines of business", &Trip<NyEjendomState>, kNyEjendomUdenDriftsgrene},
    });
}

TEST(SikkerhedStructures, ReadingFillsTheTypedMembers)
{
    // The round trip compares text with text and would not notice two members swapped in both
    // directions. The getters show that a value landed in the member meant for it, here that the
    // wire value 1 becomes FAG_KONTOR.
    const KredsoplysningerState kreds = Make<KredsoplysningerState>(kKreds);
    EXPECT_EQ(kreds->kredsensType(), KredsType::FAG_KONTOR);
    EXPECT_TRUE(kreds->serviceZJ());
    EXPECT_FALSE(kreds->serviceKOV());
    // The flags of the service permissions stand the other way round.
    const ServiceState service = Make<ServiceState>(kService);
    EXPECT_TRUE(service->serviceKOV());
    EXPECT_FALSE(service->serviceZJ());
    const BrugerState bruger = Make<BrugerState>(kBruger);
    EXPECT_EQ(bruger->password(), QStringLiteral("aGVtbWVsaWcAAAAAAAAAAA=="));
    // -1 stays a negative number on reading; it is not turned into 0 or an empty value.
    EXPECT_EQ(bruger->ejendomsNummer(), -1);
    EXPECT_EQ(Make<LogonInfoState>(kLogonInfo)->brugerEmail(), QStringLiteral("Ωdemo@x.dk"));
    const NyEjendomState ny = Make<NyEjendomState>(kNyEjendom);
    // Structures carry their sequences as plain arrays, [3,7], without the leading 0 that a
    // sequence result has.
    EXPECT_EQ(ny->driftsgrene(), QList<int>({3, 7}));
    EXPECT_EQ(ny->startSaldoKassekredit(), -12500.25);
    EXPECT_EQ(ny->bynavn(), QStringLiteral("Århus"));
}

// Empty because the stub, the exchange, the log and the reports that the tests use come from the
// base. The class binds them to this stub type and names the suite.
class SikkerhedStubTest : public stubtest::TStubTest<TStub>
{ };

// A case gives the slot, the operation, the expected "args", the canned answer and a call that
// checks what was read. std::nullopt as "args" means that the request has no such member, which
// differs from an empty array. The lists are functions because the test that runs them and the
// slot coverage both need them.
std::vector<TCase> LogOnAndLockCases()
{
    return {
        // The errors are read from the out parameter, the log-on information from the result.
        {0, "logPaa", R"(["pc-ø",10001,{"value":null}])",
            R"({"returnValue":)" + kLogonInfo + R"(,"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                // The stub fills fejl from the out parameter. Text writes the list back in the
                // outgoing form, so the answer's [0,[error]] is compared as [error].
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.logPaa(QStringLiteral("pc-ø"), 10001, fejl)), kLogonInfo);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
            }},
        // A machine name outside the code page goes as 8-bit text.
        {0, "logPaa", R"(["pc-?",-1,{"value":null}])",
            R"({"returnValue":)" + kLogonInfo + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // An out parameter of [0,[]] means that there were no errors: the list is empty
                // and the log-on information is still read from the result.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(S.logPaa(QStringLiteral("pc-Ω"), -1, fejl)->aktuelEjendom(), 10001);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {1, "logAf", std::nullopt, kIgnored, [](TStub &S) { S.logAf(); }},
        {2, "frigivEjendom", std::nullopt, kIgnored, [](TStub &S) { S.frigivEjendom(); }},
        {3, "skiftPassword", R"(["bnkAAAAAAAAAAAAAAAAAAA==","bnkAAAAAAAAAAAAAAAAAAA==",true])", kIgnored,
            [](TStub &S) {
                // Both passwords are the same here, so this case would not notice them changing
                // places. The next one, with "YQ==" and "Yg==", fixes their order and sends the
                // flag as false.
                S.skiftPassword(
                    QStringLiteral("bnkAAAAAAAAAAAAAAAAAAA=="), QStringLiteral("bnkAAAAAAAAAAAAAAAAAAA=="), true);
            }},
        {3, "skiftPassword", R"(["YQ==","Yg==",false])", kIgnored,
            [](TStub &S) { S.skiftPassword(QStringLiteral("YQ=="), QStringLiteral("Yg=="), false); }},
        // Granted: the flag from element 0 of "returnOutparameters"; refused: the holder as the result.
        {4, "laasEjendom", R"([4711,4712,{"value":null}])", R"({"returnValue":"","returnOutparameters":[true]})",
            [](TStub &S) {
                // The variable starts with the opposite of the expected value, here and in the two
                // cases that follow. If the stub left it untouched, the check would fail instead
                // of passing by chance.
                bool laast = false;
                EXPECT_EQ(S.laasEjendom(4711, 4712, laast), QString());
                EXPECT_TRUE(laast);
            }},
        {4, "laasEjendom", R"([-1,4712,{"value":null}])", R"({"returnValue":"Søren Ø","returnOutparameters":[false]})",
            [](TStub &S) {
                bool laast = true;
                // The holder's name is the result, and the flag arrives separately at index 0 of
                // the out parameters. A caller needs both: the result says who holds the lock, the
                // flag whether it was granted.
                EXPECT_EQ(S.laasEjendom(-1, 4712, laast), QStringLiteral("Søren Ø"));
                EXPECT_FALSE(laast);
            }},
        {4, "laasEjendom", R"([4711,-1,{"value":null}])", R"({"returnValue":"","returnOutparameters":[false]})",
            [](TStub &S) {
                bool laast = true;
                S.laasEjendom(4711, -1, laast);
                EXPECT_FALSE(laast);
            }},
        {16, "landmandLogDownload", R"(["pc-ø",20240131,"12:30:05",20240201,"08:00:00"])",
            R"({"returnValue":"LOG-17ø"})",
            [](TStub &S) {
                // Dates go as numbers and times as text. The two dates and the two times differ,
                // so the comparison of the request also fixes the order from first to second
                // moment.
                EXPECT_EQ(S.landmandLogDownload(QStringLiteral("pc-ø"), 20240131, QStringLiteral("12:30:05"), 20240201,
                              QStringLiteral("08:00:00")),
                    QStringLiteral("LOG-17ø"));
            }},
        {17, "landmandUpdateDownloadLog", R"(["LOG-17ø"])", kIgnored,
            [](TStub &S) { S.landmandUpdateDownloadLog(QStringLiteral("LOG-17ø")); }},
        {18, "hentLogonInfo", std::nullopt, Value(kLogonInfo),
            [](TStub &S) { EXPECT_EQ(Text(S.hentLogonInfo()), kLogonInfo); }},
    };
}

TEST_F(SikkerhedStubTest, LogOnLockAndDownloadLog)
{
    Run(LogOnAndLockCases());
}

// The canned result often equals the structure sent, as in the first case. Where it differs, as in
// the second, the result is shown to come from the answer and not from the argument.
std::vector<TCase> DistrictAndUserCases()
{
    return {
        {5, "gemKredsoplysninger", "[" + kKreds + "]", Value(kKreds),
            [](TStub &S) { EXPECT_EQ(Text(S.gemKredsoplysninger(Make<KredsoplysningerState>(kKreds))), kKreds); }},
        {5, "gemKredsoplysninger", "[" + kKredsTom + "]", Value(kKreds2),
            [](TStub &S) {
                // A structure that was just created still writes its members, with "" for text, 0
                // for numbers and false for flags. The kind goes as {"value":0}, not as null, and
                // nothing is left out.
                EXPECT_EQ(Text(S.gemKredsoplysninger(std::make_shared<TKredsoplysningerState>())), kKreds2);
            }},
        {6, "sletKredsoplysninger", "[4]", kIgnored, [](TStub &S) { S.sletKredsoplysninger(4); }},
        {7, "listKredsoplysninger", std::nullopt, List(kKreds + "," + kKreds2),
            [](TStub &S) { EXPECT_EQ(Text(S.listKredsoplysninger()), "[" + kKreds + "," + kKreds2 + "]"); }},
        {8, "gemBruger", "[" + kBruger + R"(,{"value":null}])",
            R"({"returnValue":)" + kBruger + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // A stored user without errors: the result is the user and fejl stays empty. The
                // next case has the same request and differs in the answer alone.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.gemBruger(Make<BrugerState>(kBruger), fejl)), kBruger);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {8, "gemBruger", "[" + kBruger + R"(,{"value":null}])",
            R"({"returnValue":)" + kBruger + R"(,"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.gemBruger(Make<BrugerState>(kBruger), fejl);
                // ASSERT stops the case here when the list is empty; the following lines index
                // element 0 and must not run then.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1201003);
                // The wire member "errorTexts" is read through additionalText(), and the order of
                // its items is kept.
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("DEMO"), QStringLiteral("ø")}));
            }},
        {9, "sletBruger", R"(["S3JlZHM0AAAAAAAAAAAAAA==","REVNTwAAAAAAAAAAAAAAAA=="])", kIgnored,
            [](TStub &S) {
                // District id first, user id second. Both are enciphered text of the same form, so
                // swapped arguments would go unnoticed except in this comparison.
                S.sletBruger(QStringLiteral("S3JlZHM0AAAAAAAAAAAAAA=="), QStringLiteral("REVNTwAAAAAAAAAAAAAAAA=="));
            }},
        {10, "listBrugere", std::nullopt, List(kBruger + "," + kBruger2),
            [](TStub &S) { EXPECT_EQ(Text(S.listBrugere()), "[" + kBruger + "," + kBruger2 + "]"); }},
        {11, "getServiceTilladelser", "[4]", Value(kService),
            [](TStub &S) { EXPECT_EQ(Text(S.getServiceTilladelser(4)), kService); }},
        {12, "hentKredsnavn", "[4]", R"({"returnValue":"Demo Landboforening ø"})",
            [](TStub &S) { EXPECT_EQ(S.hentKredsnavn(4), QStringLiteral("Demo Landboforening ø")); }},
        {13, "gemLandmandsbrugertype", "[[" + kLandmandstype1 + "," + kLandmandstype2 + "]]", kIgnored,
            [](TStub &S) {
                // The whole sequence is one argument, hence the double brackets: the outer pair
                // holds the arguments, the inner pair the items. An empty sequence therefore goes
                // as [[]], one argument without items, and not as [].
                S.gemLandmandsbrugertype(
                    {Make<LandmandsbrugertypeState>(kLandmandstype1), Make<LandmandsbrugertypeState>(kLandmandstype2)});
            }},
        {13, "gemLandmandsbrugertype", "[[]]", kIgnored, [](TStub &S) { S.gemLandmandsbrugertype({}); }},
        {14, "sletLandmandsbrugertype", "[30]", kIgnored, [](TStub &S) { S.sletLandmandsbrugertype(30); }},
        {15, "listLandmandsbrugertyper", std::nullopt, List(kLandmandstype1 + "," + kLandmandstype2),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listLandmandsbrugertyper()), "[" + kLandmandstype1 + "," + kLandmandstype2 + "]");
            }},
    };
}

TEST_F(SikkerhedStubTest, DistrictsUsersAndFarmerUserTypes)
{
    Run(DistrictAndUserCases());
}

// A null QString goes as "", not as null: the second listLegaliseringer case passes QString() and
// expects ["",10001]. List("") is then the answer without items, which reads as an empty list.
std::vector<TCase> LegalisationAndPropertyCases()
{
    return {
        {19, "listLegaliseringer", R"(["K4DEMO",10001])", List(kLegalisering),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listLegaliseringer(QStringLiteral("K4DEMO"), 10001)), "[" + kLegalisering + "]");
            }},
        {19, "listLegaliseringer", R"(["",10001])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listLegaliseringer(QString(), 10001).isEmpty()); }},
        // The user comes back in the out parameter, the legalisation as the result.
        {20, "gemLegalisering", "[" + kLegalisering + R"(,{"value":null}])",
            R"({"returnValue":)" + kLegalisering + R"(,"returnOutparameters":[)" + kBruger + "]}",
            [](TStub &S) {
                // The variable is just declared; the call itself has to supply the user.
                BrugerState bruger;
                EXPECT_EQ(Text(S.gemLegalisering(Make<BrugerLegaliseringState>(kLegalisering), bruger)), kLegalisering);
                EXPECT_EQ(Text(bruger), kBruger);
            }},
        {21, "sletLegalisering", "[" + kLegalisering + R"(,{"value":null}])",
            R"({"returnOutparameters":[)" + kBruger2 + "]}",
            [](TStub &S) {
                // The operation has no result and the answer has no "returnValue". The out
                // parameter is found by its index all the same, since the two are read
                // independently.
                BrugerState bruger;
                S.sletLegalisering(Make<BrugerLegaliseringState>(kLegalisering), bruger);
                EXPECT_EQ(Text(bruger), kBruger2);
            }},
        {22, "findBrugerLegalisering", "[10001]", R"({"returnValue":1})",
            [](TStub &S) { EXPECT_EQ(S.findBrugerLegalisering(10001), 1); }},
        {23, "findBrugersLegaliseringer", std::nullopt, List(kLegalisering + "," + kLegalisering),
            [](TStub &S) { EXPECT_EQ(S.findBrugersLegaliseringer().size(), 2); }},
        {24, "findAntalLegaliseringer", R"(["K4DEMO"])", R"({"returnValue":3})",
            [](TStub &S) { EXPECT_EQ(S.findAntalLegaliseringer(QStringLiteral("K4DEMO")), 3); }},
        {25, "hentValgTilNyEjendom", "[true,0]", Value(kNyEjendomUdenDriftsgrene),
            [](TStub &S) { EXPECT_EQ(Text(S.hentValgTilNyEjendom(true, 0)), kNyEjendomUdenDriftsgrene); }},
        {25, "hentValgTilNyEjendom", "[false,10003]", Value(kNyEjendom),
            [](TStub &S) { EXPECT_EQ(Text(S.hentValgTilNyEjendom(false, 10003)), kNyEjendom); }},
        // No lines of business go as []; the current property follows the value, the placeholder last.
        {26, "opretNyEjendom", "[" + kNyEjendomUdenDriftsgrene + R"(,10001,{"value":null}])",
            R"({"returnValue":)" + kNyEjendom + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // Sent with no lines of business and answered with [3,7]. The comparison with
                // kNyEjendom therefore shows that the result was read from the answer.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    Text(S.opretNyEjendom(Make<NyEjendomState>(kNyEjendomUdenDriftsgrene), 10001, fejl)), kNyEjendom);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {26, "opretNyEjendom", "[" + kNyEjendom + R"(,0,{"value":null}])",
            R"({"returnValue":)" + kNyEjendom + R"(,"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                // The answer carries a property and an error together, and the call returns
                // normally. Validation errors are told through fejl alone, so a caller that looks
                // only at the result would miss them.
                generel::InvalidStateStates fejl;
                S.opretNyEjendom(Make<NyEjendomState>(kNyEjendom), 0, fejl);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
            }},
        {27, "ejendomBruger", "[10001]", R"({"returnValue":"DEMOø"})",
            [](TStub &S) { EXPECT_EQ(S.ejendomBruger(10001), QStringLiteral("DEMOø")); }},
    };
}

TEST_F(SikkerhedStubTest, LegalisationsAndNewProperties)
{
    Run(LegalisationAndPropertyCases());
}

TEST(SikkerhedStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(SikkerhedFacade::WireInterface.Name, "dk.kov.q27.sikkerhed.SikkerhedFacade");
    // The three lists cover slots 0 to 4 and 16 to 18, 5 to 15, and 19 to 27: 8 + 11 + 9 = 28. A
    // new operation needs this count raised and a case in one of the lists; a new list has to be
    // added to the call below as well.
    EXPECT_EQ(SikkerhedFacade::WireInterface.OperationCount, 28u);
    stubtest::ExpectEverySlotCovered<TStub>(
        {LogOnAndLockCases(), DistrictAndUserCases(), LegalisationAndPropertyCases()});
}

using TReadCase = stubtest::TReadCase<TStub>;

TEST_F(SikkerhedStubTest, ReadingRulesOfTheAnswer)
{
    // The answers hold just the members a check needs, which works because a missing text or
    // number reads as empty or zero. A kind is the exception and must be present. Among the
    // boolean forms, 1 and "true" read as true but "True" does not: the comparison of the word
    // depends on its case.
    const TReadCase cases[] = {
        // A fraction is cut off toward zero; a numeric text reads as the number.
        {"integer 3.9", R"({"returnValue":{"kredsNummer":3.9,"brugerType":-3.9,"aktuelEjendom":"10001"}})",
            [](TStub &S) {
                const LogonInfoState info = S.hentLogonInfo();
                EXPECT_EQ(info->kredsNummer(), 3);
                // -3.9 becomes -3. Rounding down would give -4 and rounding to the nearest would
                // too, so this value tells cutting off apart from both.
                EXPECT_EQ(info->brugerType(), -3);
                EXPECT_EQ(info->aktuelEjendom(), 10001);
            }},
        {"integer result 3.9", R"({"returnValue":3.9})",
            [](TStub &S) { EXPECT_EQ(S.findAntalLegaliseringer(QStringLiteral("K4DEMO")), 3); }},
        {"boolean 1", R"({"returnValue":{"demoBruger":1}})",
            [](TStub &S) { EXPECT_TRUE(S.hentLogonInfo()->demoBruger()); }},
        {"boolean \"True\"", R"({"returnValue":{"demoBruger":"True"}})",
            [](TStub &S) { EXPECT_FALSE(S.hentLogonInfo()->demoBruger()); }},
        {"boolean \"true\"", R"({"returnValue":{"demoBruger":"true"}})",
            [](TStub &S) { EXPECT_TRUE(S.hentLogonInfo()->demoBruger()); }},
        {"text missing", R"({"returnValue":{"id":"i1"}})",
            [](TStub &S) {
                // Missing and null are different things for text. A missing member reads as empty,
                // as here, while a member that is null fails the call, as AnswersThatFailTheCall
                // shows.
                const LogonInfoState info = S.hentLogonInfo();
                EXPECT_EQ(info->id(), QStringLiteral("i1"));
                EXPECT_TRUE(info->kredsID().isEmpty());
                EXPECT_TRUE(info->brugerEmail().isEmpty());
            }},
        {"text result missing", "{}", [](TStub &S) { EXPECT_TRUE(S.hentKredsnavn(4).isEmpty()); }},
        {"text as a number", R"({"returnValue":{"kredsID":4}})",
            [](TStub &S) { EXPECT_EQ(S.hentLogonInfo()->kredsID(), QStringLiteral("4")); }},
        // The e-mail address takes the value's own text form.
        {"brugerEmail 12", R"({"returnValue":{"brugerEmail":12}})",
            [](TStub &S) { EXPECT_EQ(S.hentLogonInfo()->brugerEmail(), QStringLiteral("12")); }},
        {"brugerEmail true", R"({"returnValue":{"brugerEmail":true}})",
            [](TStub &S) { EXPECT_EQ(S.hentLogonInfo()->brugerEmail(), QStringLiteral("true")); }},
        {"kredsensType \"1\"", R"({"returnValue":[0,[{"id":"k1","kredsensType":{"value":"1"}}]]})",
            [](TStub &S) {
                const KredsoplysningerStateArray kredse = S.listKredsoplysninger();
                // The next line indexes element 0, so an empty list has to end the case here.
                ASSERT_EQ(kredse.size(), 1);
                EXPECT_EQ(kredse[0]->kredsensType(), KredsType::FAG_KONTOR);
            }},
        // The ordinal is kept without a range check.
        {"kredsensType 7", R"({"returnValue":{"id":"k1","kredsensType":{"value":7}}})",
            [](TStub &S) {
                // What is sent plays no part in the check: kKreds holds kind 1 and the answer 7.
                // Code that switches over the kind can therefore meet a value for which it has no
                // branch.
                const KredsoplysningerState kreds = S.gemKredsoplysninger(Make<KredsoplysningerState>(kKreds));
                EXPECT_EQ(static_cast<int>(kreds->kredsensType()), 7);
            }},
        {"driftsgrene []", R"({"returnValue":{"id":"n1","driftsgrene":[]}})",
            [](TStub &S) { EXPECT_TRUE(S.hentValgTilNyEjendom(true, 0)->driftsgrene().isEmpty()); }},
        {"driftsgrene missing", R"({"returnValue":{"id":"n1"}})",
            [](TStub &S) { EXPECT_TRUE(S.hentValgTilNyEjendom(true, 0)->driftsgrene().isEmpty()); }},
        {"listBrugere [0,[]]", R"({"returnValue":[0,[]]})", [](TStub &S) { EXPECT_TRUE(S.listBrugere().isEmpty()); }},
        // A structure result missing as a whole reads empty unless it has an enumeration.
        {"log-on information missing", "{}",
            [](TStub &S) { EXPECT_EQ(Text(S.hentLogonInfo()), Text(std::make_shared<TLogonInfoState>())); }},
    };
    RunReads(cases);
}

TEST_F(SikkerhedStubTest, AnswersThatFailTheCall)
{
    // The counterpart of the reading rules. EWireConvertError means that a value, or the kind,
    // cannot be read as its type, as with null or a word for a number. EWireIndexError means that
    // an array is absent or too short for the element wanted. A caller that handles just one of
    // them lets the other through.
    const TReadCase cases[] = {
        {"text null", R"({"returnValue":{"id":"i1","kredsID":null}})",
            [](TStub &S) { EXPECT_THROW(S.hentLogonInfo(), EWireConvertError); }},
        {"text result null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_THROW(S.hentKredsnavn(4), EWireConvertError); }},
        {"brugerEmail null", R"({"returnValue":{"brugerEmail":null}})",
            [](TStub &S) { EXPECT_THROW(S.hentLogonInfo(), EWireConvertError); }},
        {"integer as a word", R"({"returnValue":{"kredsNummer":"fire"}})",
            [](TStub &S) { EXPECT_THROW(S.hentLogonInfo(), EWireConvertError); }},
        {"kredsensType missing", R"({"returnValue":[0,[{"id":"k1","kredsNummer":4}]]})",
            [](TStub &S) { EXPECT_THROW(S.listKredsoplysninger(), EWireConvertError); }},
        {"kredsensType without value", R"({"returnValue":{"id":"k1","kredsensType":{}}})",
            [](TStub &S) {
                // The kind's object is there but has no "value". That counts as much as a missing
                // kind: it does not fall back to 0, the first value.
                EXPECT_THROW(S.gemKredsoplysninger(Make<KredsoplysningerState>(kKreds)), EWireConvertError);
            }},
        {"district missing as a whole", "{}",
            [](TStub &S) {
                // The same empty answer gives empty log-on information in the reading rules above.
                // A district has a kind, so here it fails the call, and a lost answer cannot pass
                // for an empty district.
                EXPECT_THROW(S.gemKredsoplysninger(Make<KredsoplysningerState>(kKreds)), EWireConvertError);
            }},
        {"listBrugere []", R"({"returnValue":[]})", [](TStub &S) { EXPECT_THROW(S.listBrugere(), EWireIndexError); }},
        {"listBrugere missing", "{}", [](TStub &S) { EXPECT_THROW(S.listBrugere(), EWireIndexError); }},
        {"listBrugere [0,null]", R"({"returnValue":[0,null]})",
            [](TStub &S) { EXPECT_THROW(S.listBrugere(), EWireConvertError); }},
        {"the lock's flag missing", R"({"returnValue":""})",
            [](TStub &S) {
                // The empty result alone does not decide anything: without the flag the call
                // throws, so a caller cannot mistake such an answer for a granted or a refused
                // lock.
                bool laast = false;
                EXPECT_THROW(S.laasEjendom(-1, 4712, laast), EWireIndexError);
            }},
        {"the lock's flag null", R"({"returnValue":"","returnOutparameters":[null]})",
            [](TStub &S) {
                // The element exists this time but holds null, which cannot be read as a boolean;
                // hence the conversion error and not the index error of the case before.
                bool laast = false;
                EXPECT_THROW(S.laasEjendom(-1, 4712, laast), EWireConvertError);
            }},
        {"log-on errors without their item array", R"({"returnValue":{},"returnOutparameters":[[0]]})",
            [](TStub &S) {
                // The out parameter [0] lacks index 1, where the items are expected. Had the items
                // been there but empty, as [0,[]], the call would have returned with no errors.
                generel::InvalidStateStates fejl;
                EXPECT_THROW(S.logPaa(QStringLiteral("pc"), 0, fejl), EWireIndexError);
            }},
    };
    RunFailures(cases);
}

TEST_F(SikkerhedStubTest, LogLinesOfACall)
{
    // One text serves as canned answer and as expected log line, since the answer is logged as it
    // arrived, [0,[]] included. Nothing in this call is masked.
    const std::string answer = R"({"returnValue":)" + kLogonInfo + R"(,"returnOutparameters":[[0,[]]]})";
    Answer(answer);
    generel::InvalidStateStates fejl;
    FStub.logPaa(QStringLiteral("pc-ø"), 10001, fejl);
    // The log is compared as a whole: the line that announces the call, then the request, then the
    // answer, in this order and with these line breaks.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call SikkerhedFacade.logPaa\r\n -> ")
            + QString::fromStdString(Request("logPaa", R"(["pc-ø",10001,{"value":null}])")) + QStringLiteral("\r\n <- ")
            + QString::fromStdString(answer) + QStringLiteral("\r\n"));
}

TEST_F(SikkerhedStubTest, PasswordsGoToTheServerButNotIntoTheLog)
{
    // The temporary-password flag is masked with the password.
    const std::string flag = R"("passwordMidlertidigt":true)";
    // The flag true becomes "", an empty text, just as the password does. The member stays in its
    // place, so a masked line keeps its structure and merely loses the values.
    const std::string maskedFlag = R"("passwordMidlertidigt":"")";
    // The expected log text is made from the same constants as the request, with two members
    // changed. The enciphered user ids stay legible in the log; a change that masks them too has
    // to be repeated here.
    const std::string masked = Replaced(Replaced(kBruger, "aGVtbWVsaWcAAAAAAAAAAA==", ""), flag, maskedFlag);
    const std::string masked2 = Replaced(Replaced(kBruger2, "YW5kZW4AAAAAAAAAAAAAAA==", ""), flag, maskedFlag);

    // No answer is set before this call, and the exchange then answers {}, which is the second
    // line expected below. The two passwords differ, so their order in the request is checked too.
    FStub.skiftPassword(QStringLiteral("bnkAAAAAAAAAAAAAAAAAAA=="), QStringLiteral("YmVrcgAAAAAAAAAAAAAAAA=="), true);
    // The last request is what went to the server, and it must still hold both passwords. It has
    // to be read before the next call adds its own request. Together with the log check at the end
    // this shows that masking works on the logged text and leaves the request alone.
    EXPECT_EQ(FExchange.Requests.back(),
        Request("skiftPassword", R"(["bnkAAAAAAAAAAAAAAAAAAA==","YmVrcgAAAAAAAAAAAAAAAA==",true])"));

    Answer(R"({"returnValue":)" + kBruger + R"(,"returnOutparameters":[[0,[]]]})");
    generel::InvalidStateStates fejl;
    // The answer is read before or apart from the masking: the caller still receives the password
    // that the log leaves out.
    EXPECT_EQ(
        FStub.gemBruger(Make<BrugerState>(kBruger), fejl)->password(), QStringLiteral("aGVtbWVsaWcAAAAAAAAAAA=="));
    EXPECT_EQ(FExchange.Requests.back(), Request("gemBruger", "[" + kBruger + R"(,{"value":null}])"));

    // Passwords inside the items of a result list. The returned list is not needed here; the call
    // is made for its log lines.
    Answer(List(kBruger + "," + kBruger2));
    FStub.listBrugere();

    // A user in an out parameter. The request holds no password and the operation is about a
    // legalisation, yet its answer carries one, so masking the requests alone would not be enough.
    Answer(R"({"returnValue":)" + kLegalisering + R"(,"returnOutparameters":[)" + kBruger2 + "]}");
    BrugerState bruger;
    FStub.gemLegalisering(Make<BrugerLegaliseringState>(kLegalisering), bruger);

    // Four calls with a request and an answer each give eight lines. In skiftPassword both
    // passwords become "" while the third argument stays true; in a user structure the flag is
    // masked along with the password.
    const QStringList expected = {
        QStringLiteral(" -> ") + QString::fromStdString(Request("skiftPassword", R"(["","",true])")),
        QStringLiteral(" <- {}"),
        QStringLiteral(" -> ") + QString::fromStdString(Request("gemBruger", "[" + masked + R"(,{"value":null}])")),
        QStringLiteral(" <- ")
            + QString::fromStdString(R"({"returnValue":)" + masked + R"(,"returnOutparameters":[[0,[]]]})"),
        QStringLiteral(" -> ") + QString::fromStdString(Request("listBrugere", std::nullopt)),
        QStringLiteral(" <- ") + QString::fromStdString(List(masked + "," + masked2)),
        QStringLiteral(" -> ")
            + QString::fromStdString(Request("gemLegalisering", "[" + kLegalisering + R"(,{"value":null}])")),
        QStringLiteral(" <- ")
            + QString::fromStdString(
                R"({"returnValue":)" + kLegalisering + R"(,"returnOutparameters":[)" + masked2 + "]}"),
    };
    QStringList logged;
    // The line that announces a call starts with "-> " without a leading space, so the filter
    // drops it together with the empty lines. What remains is compared as a whole list, and an
    // additional unmasked line would make it too long.
    for (const QString &line : LogText().split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String(" -> ")) || line.startsWith(QLatin1String(" <- ")))
            logged.append(line);
    EXPECT_EQ(logged, expected);
}

TEST_F(SikkerhedStubTest, APasswordChangeThatFailsIsReportedWithoutThePasswords)
{
    // The exchange throws in place of giving an answer. The stub has to let the exception through
    // to the caller and report it as well; the test checks both.
    FExchange.Failure = [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")); };
    EXPECT_THROW(FStub.skiftPassword(
                     QStringLiteral("bnkAAAAAAAAAAAAAAAAAAA=="), QStringLiteral("bnkAAAAAAAAAAAAAAAAAAA=="), false),
        Exception);
    // ASSERT, because the lines below index the first report. The exact count also shows that one
    // failure is reported once.
    ASSERT_EQ(FReports.size(), 1u);
    // The report shows the request without its "args". The log of a call that succeeds keeps the
    // arguments and blanks the passwords; here they are left out altogether.
    EXPECT_TRUE(FReports[0].contains(
        QStringLiteral("Request: ") + QString::fromStdString(Request("skiftPassword", std::nullopt))))
        << FReports[0].toStdString();
    // Both arguments of the call start with "bnk", so one search covers the old and the new
    // password. A short beginning also finds a password that was cut off, which a search for the
    // full text would miss. The log is searched too, since a failed call may leave lines there.
    EXPECT_FALSE(FReports[0].contains(QLatin1String("bnk")));
    EXPECT_FALSE(LogText().contains(QLatin1String("bnk")));
}

} // namespace SikkerhedStubTest
