// The integration stub against golden requests and answers, one case or more per slot: the operations
// without arguments send no "args", records go as objects with every key in member order (an empty
// sequence as [], "_type" by its key, bytes as Base64 broken after 76 characters), the test of every wire
// type sends its in value, its out placeholders and its in-out number and reads the out parameters before
// the result; the integration user's password shows blank in the log; and the answers that must fail the
// call, naming the operation and the member, with the caller's out parameters left as they were.

#include <string>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/integration/dk_kov_q27_integration_c.h"

namespace IntegrationStubTest {

using namespace integration;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TIntegrationFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Stands in requests as typed and, with the password cut out, as the server's answer. Requests are
// compared as text, so the key order and the spacing here belong to the expectation. Replaced
// finds the password by its text, so no other value may contain the same word.
const std::string kBruger = R"({"id":"IB-1","brugerid":"integration","kodeord":"hemmeligt","adgangTil":{"value":1}})";
// "<a/>" in Base64.
const std::string kFil = R"({"absolutePath":"/srv/q27/integration/a.xml","_type":{"value":1},"data":"PGEvPg=="})";
// Strings at namespace scope in one source are built in the order they are written, so kFil has to
// stand above this one. The second file differs from the first in its name alone, which gives a
// list of two whose order can be checked.
const std::string kMappe = R"({"absolutePath":"/srv/q27/integration","_type":{"value":0},"filer":[)" + kFil + ","
    + Replaced(kFil, "a.xml", "b.xml") + "]}";
// Goes into kFenu and, two levels down, into kAlle, so it has to stand above both. The name holds
// a letter outside Latin-1 that would be lost if the text passed through 8-bit characters.
const std::string kVirksomhed
    = R"({"harAdgangTilMapper":[3,7],"adgangTilFaktura":true,"adgangTilArkiv":true,"passivFaktura":false,)"
      R"("passivArkiv":false,"adgangTilEBogfoering":true,"adgangTilPelvarSalg":false,"adgangTilAnlaegsKartotek":true,)"
      R"("termsAccepted":true,"termsUrl":"https://vilkaar.example/1","termsVerificationEnabled":false,)"
      R"("cvrNrLogin":12345678,"sysNr":5001,"ejendNr":10001,"kredsNr":4,"kontoplanNr":1,"ejendNavn":"Ωstergård"})";
// Neighbouring delegation lists differ (one entry, none, two, none, one, none), so a list read
// from or written under its neighbour's key changes the text.
const std::string kFenu
    = R"({"nameid":"fenu-1","eInvoicesDelegations":["EI"],"eBogfoeringDelegations":[],)"
      R"("eFakturerinDelegations":["EF","EF2"],"indtaegterDelegations":[],"udgifterDelegations":["U"],)"
      R"("anlaegsKartotekdelDelegations":[],"mapCvrTilMapper":[{"cvr":12345678,"arkivMappeCode":3}],)"
      R"("alleNogler":["EI","EF"],"virksomhedItems":[)"
    + kVirksomhed + R"(],"ownCVRValue":"12345678","emailAddress":"bonde@example.dk","pelvarServicePageEnabled":true})";
// Slot 14 makes its second element by replacing the last member, key and number together. The key
// has one l in "miliseconds", and the replacement there has to spell it the same way.
const std::string kArbejde = R"({"ejendom":10001,"methodName":"hentStamoplysninger","date":20261201,"clock":101500,)"
                             R"("userId":"DEM","miliseconds":42})";
// Dates and clocks are texts in this structure, so "080000" keeps its leading zero, which a number
// would drop.
const std::string kStatistik = R"({"ejendomsNumber":17,"accessFromDate":"20261201","accessFromClock":"080000",)"
                               R"("accessToDate":"20261201","accessToClock":"160000"})";
// One area has no entered times and the other has three, so slot 17 meets both an empty and a
// filled inner list.
const std::string kOverblik
    = R"({"userId":"DEM","ejendomsNumber":"17","accessFrom":"20261201","accessTo":"20261231","arbejdsOmraader":[)"
      R"({"worktype":"Bogføring","enteredTime":[]},{"worktype":"Moms","enteredTime":["1","2","3"]}]})";
const std::string kSamtykke
    = R"({"harEfakturaSamtykke":true,"harEarkivSamtykke":false,"harNemFakturaBasisSamtykke":true})";
// Becomes the single element of a list in kAlle. The bounds and their specifications hold four
// different numbers (1000, 0, 1999, 99), so two swapped members show in the text.
const std::string kLandslogLinie
    = R"({"id":"LL-1","feltnavn":"konto","felttype":"N","filtertal":"1","fra":1000,"fraSpec":0,"hvisSaa":"H",)"
      R"("lbnr":1,"personkode":"","til":1999,"tilSpec":99,"vendfortegn":"N","virksomhedkode":""})";
// 57 bytes make 76 Base64 characters, the line break follows them.
const std::string k57Bytes = "01234567890123456789012345678901234567890123456789ABCDEFG";
// 57 bytes are 19 groups of three, and a group gives four characters: 19 * 4 = 76. The string is
// raw, so the \r\n at its end is four characters, the JSON escapes as they stand on the wire, and
// no real line break.
const std::string k57Base64 = R"(MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODlBQkNERUZH\r\n)";
// 1099511627776 is 2 to the 40th power and does not fit 32 bits, so a number cut short on the way
// shows. The broken answers further down are made from this text by exact fragments such as
// [[1,2]]; a value changed here has to be changed in those fragments too.
const std::string kAlle
    = R"({"aChar":"A","aString":"tekst ø","aDouble":1.5,"aInt":-7,"aLong":1099511627776,"aBool":true,)"
      R"("aSpecialEnum":{"value":2},"aEnum":{"value":9},"aNotherEnum":{"value":3},"aBigEnum":{"value":44},)"
      R"("landsloglinieList":[)"
    + kLandslogLinie + R"(],"aArray":[{"aSubString":"under Ω","aSubArray":[)" + kVirksomhed
    + R"(],"aSubLong":5,"aSubBool":true}],"aBoolArray":[true,false],"aStringArray":["a","ø"],"aIntArray":[1,-2],)"
      R"("aWstrings":["Ω"],"aDoubleArray":[0.5,2],"aInterval":[[1,2]],"aLongArray":[1099511627776,-1],"data":")"
    + k57Base64 + R"(","awString":"Ω"})";
// An empty value: every sequence key with [], the character U+0000.
const std::string kTomAlle
    = R"({"aChar":"\u0000","aString":"","aDouble":0,"aInt":0,"aLong":0,"aBool":false,"aSpecialEnum":{"value":0},)"
      R"("aEnum":{"value":0},"aNotherEnum":{"value":0},"aBigEnum":{"value":0},"landsloglinieList":[],"aArray":[],)"
      R"("aBoolArray":[],"aStringArray":[],"aIntArray":[],"aWstrings":[],"aDoubleArray":[],"aInterval":[],)"
      R"("aLongArray":[],"data":"","awString":""})";
// Comes back as the single element of the errors list in slot 7. It is compared as a whole text
// there, so its keys need the order in which the structure writes them.
const std::string kServerFejl
    = R"({"cName":"InvalidStateState","objectID":"","propertyName":"aInt","errorCode":17,"errorText":"Forkert",)"
      R"("errorTexts":[],"errorOfType":{"value":1}})";
// What a request sends in the place of an out parameter: the wrapper with null, whatever the
// caller's variable holds. An in-out parameter uses the same wrapper around its value, as
// {"value":5} in slot 7.
const std::string kUd = R"({"value":null})";

// An answer with a result and no out parameters. The argument is spliced in as JSON, so a text has
// to bring its own quotes: 5001 gives {"returnValue":5001}.
std::string Vaerdi(const std::string &Value)
{
    return R"({"returnValue":)" + Value + "}";
}

// A list result has two elements, a 0 and then the array. The caller joins the items with commas:
// a,b gives {"returnValue":[0,[a,b]]}. Lists inside a structure and lists in a request stand as
// plain arrays instead.
std::string Liste(const std::string &Items)
{
    return R"({"returnValue":[0,[)" + Items + "]]}";
}

TEST(IntegrationStructures, KeysOrderAndTypesSurviveTheWire)
{
    // A row names the structure for the failure message, gives the conversion for its type and the
    // text it is checked against. Structures that occur inside others are covered through them:
    // the file through kMappe, the company through kFenu and kAlle.
    ExpectStructuresSurviveTheWire({
        {"IntegrationsbrugerState", &Trip<IntegrationsbrugerState>, kBruger},
        {"IntegrationFileResponce", &Trip<IntegrationFileResponce>, kMappe},
        {"FENULoginOplysningerState", &Trip<FENULoginOplysningerState>, kFenu},
        {"UserWorktimeState", &Trip<UserWorktimeState>, kArbejde},
        {"UserWorkTimeStatisticsState", &Trip<UserWorkTimeStatisticsState>, kStatistik},
        {"UserWorkTimeOverviewState", &Trip<UserWorkTimeOverviewState>, kOverblik},
        {"WQSamtykkeOverblikState", &Trip<WQSamtykkeOverblikState>, kSamtykke},
        {"AllSupportedTypesState", &Trip<AllSupportedTypesState>, kAlle},
        {"an empty AllSupportedTypesState", &Trip<AllSupportedTypesState>, kTomAlle},
    });
}

// Pins where the line break falls: right after a full line of 76 characters even when nothing
// follows, and not after a shorter last line.
TEST(IntegrationStructures, BytesGoAsBase64BrokenAfter76Characters)
{
    const auto vaerdi = std::make_shared<TAllSupportedTypesState>();
    vaerdi->setData(QByteArray::fromStdString(k57Bytes));
    // The closing quote stands directly behind the break, so the check also shows that a full line
    // is the end of the text and no padding comes after it.
    EXPECT_NE(Text(vaerdi).find(R"("data":")" + k57Base64 + "\""), std::string::npos);
    vaerdi->setData(QByteArray::fromStdString(k57Bytes + "H"));
    // The 58th byte starts a new group after the break. One byte alone gives two characters and
    // two padding signs, so "H" becomes SA== and no second break follows.
    EXPECT_NE(Text(vaerdi).find(
                  R"("data":"MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODlBQkNERUZH\r\nSA==")"),
        std::string::npos);
    // In the other direction the two break characters must not turn into data: the 76 characters
    // and the break give exactly the 57 bytes back.
    EXPECT_EQ(Make<AllSupportedTypesState>(kAlle)->data(), QByteArray::fromStdString(k57Bytes));
}

// A case holds the slot, the operation's name, the expected arguments, the canned answer, and a
// function that makes the call and checks what was read. std::nullopt stands for a request without
// "args". One slot may have several cases, but leaving a slot out fails EverySlotHasItsGoldenCase.
std::vector<TCase> Cases()
{
    return {
        {0, "forsoegLogin", "[" + kBruger + "]", Vaerdi(Replaced(kBruger, "hemmeligt", "")),
            [](TStub &S) {
                // The argument still holds the password while the canned answer has it blank. The
                // empty password checked below therefore proves that the value comes from the
                // answer and is not the argument handed back.
                const IntegrationsbrugerState bruger = S.forsoegLogin(Make<IntegrationsbrugerState>(kBruger));
                EXPECT_EQ(bruger->brugerid(), QStringLiteral("integration"));
                EXPECT_TRUE(bruger->kodeord().isEmpty());
                EXPECT_EQ(bruger->adgangTil(), AdgangTilType(1));
            }},
        {1, "downloadFileOrOrDirByAbsolutePath", R"(["/srv/q27/integration",)" + kBruger + "]", Vaerdi(kMappe),
            [](TStub &S) {
                // The whole answer is compared as text first; the checks after it look at members
                // through their getters, where a wrong type or a wrong decoding would show.
                const IntegrationFileResponce svar = S.downloadFileOrOrDirByAbsolutePath(
                    QStringLiteral("/srv/q27/integration"), Make<IntegrationsbrugerState>(kBruger));
                EXPECT_EQ(Text(svar), kMappe);
                // Has to be an ASSERT: it leaves the function when the list is short, before
                // filer()[1] reads past its end.
                ASSERT_EQ(svar->filer().size(), 2);
                // Eight Base64 characters are two groups, six bytes less the two padding signs, so
                // four bytes are expected.
                EXPECT_EQ(svar->filer()[1]->data(), QByteArray("<a/>"));
                EXPECT_EQ(svar->filer()[1]->type(), IntegrationSvarType(1));
            }},
        {1, "downloadFileOrOrDirByAbsolutePath", R"(["/srv/q27/integration/c",)" + kBruger + "]",
            R"({"returnValue":{"absolutePath":"/srv/q27/integration/c","_type":{"value":2}}})",
            [](TStub &S) {
                // The answer has no "filer" key at all. A missing list reads as an empty one and
                // is no error, unlike the object in the place of the array in
                // MalformedAnswersFailAndAreReported.
                EXPECT_TRUE(S.downloadFileOrOrDirByAbsolutePath(
                                 QStringLiteral("/srv/q27/integration/c"), Make<IntegrationsbrugerState>(kBruger))
                                ->filer()
                                .isEmpty());
            }},
        {2, "upload", "[" + kFil + "," + kBruger + "]", R"({"returnValue":"ignoreret"})",
            [](TStub &S) { S.upload(Make<IntegrationFileState>(kFil), Make<IntegrationsbrugerState>(kBruger)); }},
        {3, "hentIntegrationBruger", R"(["integration",{"value":1},false])", Vaerdi(Replaced(kBruger, "hemmeligt", "")),
            [](TStub &S) {
                // The enumeration travels as an object with its ordinal, {"value":1}, while the
                // flag beside it is a bare false.
                EXPECT_EQ(S.hentIntegrationBruger(QStringLiteral("integration"), AdgangTilType(1), false)->id(),
                    QStringLiteral("IB-1"));
            }},
        {4, "ping", R"(["hej"])", R"({"returnValue":"pong"})",
            [](TStub &S) { EXPECT_EQ(S.ping(QStringLiteral("hej")), QStringLiteral("pong")); }},
        {5, "isKV7ConnectionAlive", std::nullopt, R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.isKV7ConnectionAlive()); }},
        {6, "perf", "[2,[" + kAlle + "," + kTomAlle + "]]", R"({"returnValue":2})",
            [](TStub &S) {
                // The second element is a newly made value that nobody has filled, and it has to
                // match kTomAlle. The list stands in the request as a plain array without the
                // leading 0. The result arrives as the number 2 and is read as the text "2",
                // because the operation returns a text.
                EXPECT_EQ(S.perf(2, {Make<AllSupportedTypesState>(kAlle), std::make_shared<TAllSupportedTypesState>()}),
                    QStringLiteral("2"));
            }},
        // The in value, the errors' placeholder, the in-out number and the out value's placeholder; the answer's
        // out parameters in their order, then the result.
        {7, "testSupportedTypes", "[" + kAlle + "," + kUd + R"(,{"value":5},)" + kUd + "]",
            R"({"returnValue":)" + kAlle + R"(,"returnOutparameters":[[0,[)" + kServerFejl + "]],6," + kTomAlle + "]}",
            [](TStub &S) {
                // The errors and the out value start empty and go out as placeholders. The number
                // is the one variable whose start value is part of the request.
                generel::InvalidStateStates fejl;
                int tal = 5;
                AllSupportedTypesState ud;
                // The variables are passed in the order of the request's arguments, and
                // "returnOutparameters" lists the three answers in the same order: errors, number,
                // value. A change of order in one place has to be made in the other.
                const AllSupportedTypesState svar
                    = S.testSupportedTypes(Make<AllSupportedTypesState>(kAlle), fejl, tal, ud);
                EXPECT_EQ(Text(svar), kAlle);
                // Checks a number beyond 32 bits and a negative one in the same list, past the
                // text comparison above.
                EXPECT_EQ(svar->aLongArray(), QList<qint64>({1099511627776, -1}));
                // Sent as 5 and answered with 6, so an unchanged variable cannot pass.
                EXPECT_EQ(tal, 6);
                EXPECT_EQ(Text(ud), kTomAlle);
                // Guards the access to the first element on the next line.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(Text(fejl[0]), kServerFejl);
            }},
        {8, "getUserDelegations", R"(["fenu-1"])", Vaerdi(kFenu),
            [](TStub &S) {
                // Reads a structure that holds lists of texts, of numbers and of other structures,
                // and then checks one of each kind by its getter.
                const FENULoginOplysningerState fenu = S.getUserDelegations(QStringLiteral("fenu-1"));
                EXPECT_EQ(Text(fenu), kFenu);
                // Stops the case before the element is used if the company list came back empty.
                ASSERT_EQ(fenu->virksomhedItems().size(), 1);
                EXPECT_EQ(fenu->virksomhedItems()[0]->harAdgangTilMapper(), QList<int>({3, 7}));
                EXPECT_EQ(fenu->eFakturerinDelegations(), QStringList({QStringLiteral("EF"), QStringLiteral("EF2")}));
            }},
        {8, "getUserDelegations", R"(["fenu-2"])", R"({"returnValue":{"nameid":"fenu-2","virksomhedItems":[]}})",
            [](TStub &S) { EXPECT_TRUE(S.getUserDelegations(QStringLiteral("fenu-2"))->virksomhedItems().isEmpty()); }},
        {9, "hentBrugerStatusPaaQ27", std::nullopt, R"({"returnValue":"3 brugere"})",
            [](TStub &S) { EXPECT_EQ(S.hentBrugerStatusPaaQ27(), QStringLiteral("3 brugere")); }},
        {10, "hentDialogUskriftStatusQ27", std::nullopt, R"({"returnValue":"ingen i kø"})",
            [](TStub &S) { EXPECT_EQ(S.hentDialogUskriftStatusQ27(), QStringLiteral("ingen i kø")); }},
        {11, "hentBatchJobsInErrorQ27", std::nullopt, R"({"returnValue":""})",
            [](TStub &S) { EXPECT_TRUE(S.hentBatchJobsInErrorQ27().isEmpty()); }},
        {12, "hentBatchJobsStartedQ27", std::nullopt, R"({"returnValue":"genberegn"})",
            [](TStub &S) { EXPECT_EQ(S.hentBatchJobsStartedQ27(), QStringLiteral("genberegn")); }},
        {13, "hentJobsHistoryQ27", std::nullopt, "{}", [](TStub &S) { EXPECT_TRUE(S.hentJobsHistoryQ27().isEmpty()); }},
        {14, "getUserWorkTime", R"(["DEM","hentStamoplysninger",20261201,20261231])",
            Liste(kArbejde + "," + Replaced(kArbejde, R"("miliseconds":42)", R"("miliseconds":7)")),
            [](TStub &S) {
                // The two dates are plain numbers in this operation; the statistics in slot 16
                // take theirs as texts.
                const UserWorkTimeStateArray tider = S.getUserWorkTime(
                    QStringLiteral("DEM"), QStringLiteral("hentStamoplysninger"), 20261201, 20261231);
                ASSERT_EQ(tider.size(), 2);
                EXPECT_EQ(Text(tider[0]), kArbejde);
                // The elements differ in the milliseconds alone, 42 and then 7, so this line shows
                // that the order of the answer is kept.
                EXPECT_EQ(tider[1]->miliseconds(), 7);
            }},
        {15, "getUserWorkTimeDetailed", R"(["DEM","",20261201])", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.getUserWorkTimeDetailed(QStringLiteral("DEM"), {}, 20261201).isEmpty()); }},
        // "ejendomsNumber" is a number here and a text in the overview; either reads from either form.
        {16, "getUserWorktimeStatistics", R"(["DEM","17","20261201","20261231"])",
            Liste(kStatistik + R"(,{"ejendomsNumber":"17"})"),
            [](TStub &S) {
                // The second element of the answer has a single key. The other members are missing
                // and read as empty, so the list still arrives with two elements.
                const UserWorkTimeStatisticsStateArray statistik = S.getUserWorktimeStatistics(QStringLiteral("DEM"),
                    QStringLiteral("17"), QStringLiteral("20261201"), QStringLiteral("20261231"));
                ASSERT_EQ(statistik.size(), 2);
                EXPECT_EQ(Text(statistik[0]), kStatistik);
                // The answer holds the text "17" and the member is a number.
                EXPECT_EQ(statistik[1]->ejendomsNumber(), 17);
            }},
        {17, "getUserWorkTimeStatsHelp", R"(["DEM","17","20261201","20261231"])",
            Liste(kOverblik + R"(,{"ejendomsNumber":17})"),
            [](TStub &S) {
                // The counterpart of slot 16: the answer's second element has the number 17 and
                // the member is a text.
                const UserWorkTimeOverviewStateArray overblik = S.getUserWorkTimeStatsHelp(QStringLiteral("DEM"),
                    QStringLiteral("17"), QStringLiteral("20261201"), QStringLiteral("20261231"));
                ASSERT_EQ(overblik.size(), 2);
                EXPECT_EQ(Text(overblik[0]), kOverblik);
                // Both inner lists are indexed below, so a shorter list has to end the case here.
                ASSERT_EQ(overblik[0]->arbejdsOmraader().size(), 2);
                EXPECT_TRUE(overblik[0]->arbejdsOmraader()[0]->enteredTime().isEmpty());
                EXPECT_EQ(overblik[0]->arbejdsOmraader()[1]->enteredTime().size(), 3);
                EXPECT_EQ(overblik[1]->ejendomsNumber(), QStringLiteral("17"));
            }},
        {18, "getWQSamtykkeOverblik", "[12345678]", Vaerdi(kSamtykke),
            [](TStub &S) { EXPECT_EQ(Text(S.getWQSamtykkeOverblik(12345678)), kSamtykke); }},
        {19, "getSysNrFromCvrUniqueCheck", "[12345678]", R"({"returnValue":5001})",
            [](TStub &S) { EXPECT_EQ(S.getSysNrFromCvrUniqueCheck(12345678), 5001); }},
        {20, "checkTermsAndConditionsSigned", "[10001]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.checkTermsAndConditionsSigned(10001)); }},
    };
}

// Adds nothing to the base, but gives the tests below a suite name of their own. The base supplies
// the stub, the recorded requests, the canned answers and the log text they use.
class IntegrationStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(IntegrationStubTest, EveryOperation)
{
    Run(Cases());
}

// Written with TEST and under another suite name, because it needs no fixture and googletest does
// not allow TEST and TEST_F in one suite.
TEST(IntegrationStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(IntegrationFacade::WireInterface.Name, "dk.kov.q27.integration.IntegrationFacade");
    // The count is written out so that a new operation fails here until it is entered by hand. The
    // slots in Cases run from 0 to 20, which makes 21.
    EXPECT_EQ(IntegrationFacade::WireInterface.OperationCount, 21u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

// The password goes to the server as typed; the log shows it blank both ways.
TEST_F(IntegrationStubTest, ThePasswordShowsBlankInTheLog)
{
    // The answer keeps the password in clear here, unlike in the golden cases. Otherwise the log
    // of the answer would be blank without the stub doing anything.
    Answer(Vaerdi(kBruger));
    FStub.forsoegLogin(Make<IntegrationsbrugerState>(kBruger));
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    // Looks at the request itself, which has to carry the password; blanking the log must not
    // blank what is sent.
    EXPECT_NE(FExchange.Requests[0].find(R"("kodeord":"hemmeligt")"), std::string::npos);
    const QString log = LogText();
    EXPECT_FALSE(log.contains(QLatin1String("hemmeligt"))) << log.toStdString();
    // Two blanks are expected, one from the logged request and one from the logged answer. The
    // first check alone would also pass if nothing had been logged.
    EXPECT_EQ(log.count(QLatin1String(R"("kodeord":"")")), 2) << log.toStdString();
}

// A read that fails names the operation and the member in its message, and the caller's out parameters stay
// as they were.
TEST_F(IntegrationStubTest, AFailedReadNamesOperationAndMemberAndChangesNoOutParameter)
{
    // A complete and readable set of out parameters: no errors, 6 and an empty value. Used with a
    // broken result, it makes sure the failure comes from the result, and it differs from what the
    // caller holds, so an early assignment would show.
    const std::string outs = R"([[0,[]],6,)" + kTomAlle + "]";
    // Each row breaks one thing. The ordinal 300 is chosen with care: cut to a byte it would be
    // 300 - 256 = 44, the valid value it replaces, so a silent cut would look like a correct read.
    const struct
    {
        const char *Name;
        std::string Answer;
        // The name the message has to contain. For the short out parameter list it is the
        // parameter that is missing, in the other rows the member that cannot be read.
        const char *Member;
    } cases[] = {
        {"two of three out parameters", R"({"returnValue":)" + kAlle + R"(,"returnOutparameters":[[0,[]],6]})", "ud"},
        {"a result without its enumeration",
            R"({"returnValue":)" + Replaced(kAlle, R"("aEnum":{"value":9},)", "") + R"(,"returnOutparameters":)" + outs
                + "}",
            "aEnum"},
        {"an ordinal above a byte",
            R"({"returnValue":)" + Replaced(kAlle, R"("aBigEnum":{"value":44})", R"("aBigEnum":{"value":300})")
                + R"(,"returnOutparameters":)" + outs + "}",
            "aBigEnum"},
        {"a null sequence element",
            R"({"returnValue":)" + Replaced(kAlle, "[1099511627776,-1]", "[1099511627776,null]")
                + R"(,"returnOutparameters":)" + outs + "}",
            "aLongArray"},
        {"an interval of one number",
            R"({"returnValue":)" + Replaced(kAlle, "[[1,2]]", "[[1]]") + R"(,"returnOutparameters":)" + outs + "}",
            "aInterval"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Answer(c.Answer);
        // One element is put in beforehand, because the answers carry an empty list; if the list
        // were assigned before the failure, its size would drop to 0.
        generel::InvalidStateStates fejl = {std::make_shared<generel::TInvalidStateState>()};
        int tal = 5;
        const AllSupportedTypesState foer = Make<AllSupportedTypesState>(kAlle);
        // Shares the object with foer, so the comparison at the end shows whether the variable was
        // pointed at another value.
        AllSupportedTypesState ud = foer;
        // A plain try is used in place of EXPECT_THROW because the message is checked as well. An
        // exception of another type is not caught here and fails the test.
        try {
            FStub.testSupportedTypes(Make<AllSupportedTypesState>(kAlle), fejl, tal, ud);
            // Reached when the call returns normally. It records the failure without leaving the
            // loop, so the checks below and the remaining rows still run.
            ADD_FAILURE() << "no failure";
        } catch (const EWireError &e) {
            const std::string message = e.Message().toStdString();
            // rfind with position 0 looks at the start of the text alone, so this asks whether the
            // message begins with the name. The blank at the end keeps a longer operation name
            // from matching.
            EXPECT_EQ(message.rfind("IntegrationFacade.testSupportedTypes ", 0), 0u) << message;
            EXPECT_NE(message.find(c.Member), std::string::npos) << message;
        }
        // The answers carry 6, so 5 means that nothing was written before the failure.
        EXPECT_EQ(tal, 5);
        EXPECT_EQ(ud, foer);
        EXPECT_EQ(fejl.size(), 1);
    }
}

TEST_F(IntegrationStubTest, MalformedAnswersFailAndAreReported)
{
    // A list result has to be there: "{}" fails for the work times, although slot 13 reads the
    // same answer as an empty text. The calls hold their own EXPECT_ANY_THROW, and RunFailures
    // supplies the answers.
    const std::vector<TRead> cases = {
        {"work times without a list", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.getUserWorkTime(QStringLiteral("DEM"), {}, 0, 0)); }},
        {"a user without its access", Vaerdi(R"({"id":"IB-1","brugerid":"integration","kodeord":""})"),
            [](TStub &S) { EXPECT_ANY_THROW(S.forsoegLogin(Make<IntegrationsbrugerState>(kBruger))); }},
        {"a file kind of a word", Vaerdi(R"({"absolutePath":"/a","_type":{"value":"fil"}})"),
            [](TStub &S) {
                // The kind is wrapped as an enumeration should be, but a word is no ordinal.
                EXPECT_ANY_THROW(
                    S.downloadFileOrOrDirByAbsolutePath(QStringLiteral("/a"), Make<IntegrationsbrugerState>(kBruger)));
            }},
        {"files that are no array", Vaerdi(R"({"absolutePath":"/a","_type":{"value":0},"filer":{}})"),
            [](TStub &S) {
                // An object in the place of a list must not read as an empty list, or a damaged
                // answer would look like a folder without files.
                EXPECT_ANY_THROW(
                    S.downloadFileOrOrDirByAbsolutePath(QStringLiteral("/a"), Make<IntegrationsbrugerState>(kBruger)));
            }},
        {"a null system number", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.getSysNrFromCvrUniqueCheck(12345678)); }},
    };
    RunFailures(cases);
}

} // namespace IntegrationStubTest
