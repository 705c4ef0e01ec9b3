// The postings stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the posting and the counter-posting in and out, the
// lists between them, the values of generated postings, the account card, the move orders, and the
// answers that must fail a call.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"

namespace PosteringerStubTest {

using namespace posteringer;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TPosteringerFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", which every member keeps; 8-bit texts carry "ø" (see ExpectStructuresSurviveTheWire).
// The posting holds the integer and float nulls the client object may send.
const std::string kPostering
    = R"({"id":"pø1","systemNummer":5001,"posteringsTypeKode":"E","posteringsundertype":"Sø","dato":20250105,)"
      R"("datoUltimo":20251231,"indberetterKode":"K","lobenummerPostering":12,"debetKredit":"D",)"
      R"("kontoGrundkonto":1010,"kontoSpecifikation":5,"tekstPostering":"Foder Ω","bilagPostering":33,)"
      R"("kvantum1Postering":1.5,"kvantum2Postering":-1E125,"belob":125.5,"belobPostering":0,"belobMoms":0,)"
      R"("regnskabsType":"F","kodeProduktionsgren":-1,"kodeSted":-2147483647,"kodeGodkend":"K",)"
      R"("kodeAflusning":" ","kodeVirkprivat":"1","kodePerson":" ","kodeAjour":" ","kodeMoms":-1,)"
      R"("idfelt1":"DA","idfelt2":4711,"ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB",)"
      R"("tekstFraKontoplan":true,"urlOprindelse":" ","url":""})";
// Its counter-posting on the bank account.
const std::string kModPostering = Replaced(
    Replaced(Replaced(kPostering, R"("pø1")", R"("pø2")"), R"("kontoGrundkonto":1010)", R"("kontoGrundkonto":5800)"),
    R"("debetKredit":"D")", R"("debetKredit":"K")");
// Both as the server stores them.
const std::string kGemt = Replaced(kPostering, R"("pø1")", R"("p11")");
// Each of these texts is built from one above it, so the order of definitions matters: within one
// source file, globals are initialised from top to bottom. The quotes in the search text keep the
// replacement to a whole JSON value.
const std::string kGemtMod = Replaced(kModPostering, R"("pø2")", R"("p12")");
// With and without a voucher link.
const std::string kMedLink = Replaced(
    Replaced(kGemt, R"("urlOprindelse":" ")", R"("urlOprindelse":"A")"), R"("url":"")", R"("url":"https://arkiv/Ω1")");
// Differs from kMedLink in three members: voucher number 0 instead of 33, a blank urlOprindelse
// and an empty url. A posting that was not replaced after the link was removed therefore shows up
// in the comparison.
const std::string kUdenLink = Replaced(kGemt, R"("bilagPostering":33)", R"("bilagPostering":0)");

// A line of the account card. It has its own key names, such as kontoGrund where the posting has
// kontoGrundkonto, so the two texts are not interchangeable.
const std::string kLinie
    = R"({"id":"kø1","systemNummer":5001,"kontoGrund":1010,"kontoSpec":5,"dato":20250105,"regnskabsType":"F",)"
      R"("kodeAjour":" ","betalingsArt":"Bø","tekstPostering":"Foder Ω","idfelt1":"DA","idfelt2":4711,)"
      R"("bilagPostering":33,"modKontoGrund":5800,"modKontoSpec":1,"kvantum2":0,"kvantum1":1.5,"belob":-125.5,)"
      R"("kodeMoms":-1,"kodeSted":2,"kodeProduktionsgren":-1,"kodeAflusning":" ","indberetterKode":"K",)"
      R"("kodeVirkprivat":"1","kodePerson":" ","kodeGodkend":"K","posteringsundertype":"Uø",)"
      R"("lobenummerPostering":12,"typeKode":"E","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB",)"
      R"("urlOprindelse":"A","url":"https://arkiv/1","arkivKommentar":"ok Ω","eFakturaNote":"Note Ω"})";
// Deliberately not the total of the lines it is returned with: two kLinie would add up to -251,
// while skatBelob here is -125.5. The sums are thus seen to be read from the answer and not
// calculated from the lines.
const std::string kSummer = R"({"id":"sø1","skatKvantum2":2,"skatKvantum1":1.5,"skatBelob":-125.5,)"
                            R"("driftKvantum2":0,"driftKvantum1":1.5,"driftBelob":-100.25,"kontoTekst":"Foder Ω"})";
// Dates travel as whole numbers in year, month, day order: 20250101 is 1 January 2025.
const std::string kPeriode = R"({"id":"pø","fraDato":20250101,"tilDato":20251231})";
// A statement line without place, production branch, business/private and person codes.
const std::string kEfterpostering
    = R"({"id":"","systemNummer":5001,"regnskabsType":"S","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","antal":-1E125,"belob":125.5})";
// The counterpart with place, branch and both codes filled in. It carries two quantities, 1.5 and
// -2, where the adjusting posting has the single antal.
const std::string kStatuspostering
    = R"({"id":"ø","systemNummer":5001,"regnskabsType":"F","kontoGrund":1010,"kontoSpec":5,"kodeSted":2,)"
      R"("kodeProduktionsgren":12,"kodeVirkprivat":"1","kodePerson":"2","kvantum1":1.5,"kvantum2":-2,"belob":-125.5})";
// The two quantities and their one-character companions hold different values, 10 with "*" and 0
// with a blank, so a mix-up of the pairs changes the text.
const std::string kSkatOgDrift
    = R"({"id":"","systemNummer":5001,"undertype":"Aø","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","kvantum1":10,"kvantum1Indtastet":"*",)"
      R"("kvantum2":0,"kvantum2Indtastet":" "})";
// Neighbouring flags alternate between true and false from regnskab to alleSpec, so two flags
// swapped in reading or writing do not go unnoticed. The flyttet members are 0 or empty, as the
// order has not been carried out.
const std::string kFlytning
    = R"({"id":"fø1","niveau":"K","systemnr":0,"kredsnr":4,"indtastningsnr":7,"kontoGrundFra":1010,)"
      R"("kontoSpecFra":5,"kontoFraTekst":"Foder Ω","kontoGrundTil":1020,"kontoSpecTil":0,"kontoTilTekst":"Korn Ω",)"
      R"("startDato":20250101,"regnskab":true,"okonomiStyring":false,"kontoplan1":true,"kontoplan5":false,)"
      R"("bestilFlyt":true,"bestilUdskrift":false,"alleSpec":true,"flyttetDato":0,"flyttetKlokken":0,)"
      R"("flyttetOk":"","flyttetAfIni":"","ajourDato":20250105,"ajourKlok":120000,"ajourIni":"ÆBø"})";
// An order not saved yet carries the integer null as its entry number.
const std::string kNyFlytning = Replaced(
    Replaced(kFlytning, R"("fø1")", R"("[NEW]1")"), R"("indtastningsnr":7)", R"("indtastningsnr":-2147483647)");
// The same order as carried out.
const std::string kFlyttet = Replaced(Replaced(Replaced(kFlytning, R"("flyttetDato":0)", R"("flyttetDato":20250107)"),
                                          R"("flyttetKlokken":0)", R"("flyttetKlokken":93000)"),
    R"("flyttetOk":"")", R"("flyttetOk":"OK Ω")");
// None of the operation cases below sends this structure, so its row in the structure test is what
// checks it here.
const std::string kKonto14 = R"({"id":"kø","kontoGrundkonto":1010,"kontoSpecifikation":5,"kodeSted":-1,)"
                             R"("kodePerson":" ","kodeVirkprivat":"1","kodeProduktionsgren":-1})";

TEST(PosteringerStructures, KeysOrderAndTypesSurviveTheWire)
{
    // A row names the type, gives the Trip instantiation for that type and the text to send
    // through it. The template argument and the text must belong together, and a new structure
    // needs a row of its own.
    ExpectStructuresSurviveTheWire({
        {"PosteringState", &Trip<PosteringState>, kPostering},
        {"KontokortPosteringState", &Trip<KontokortPosteringState>, kLinie},
        {"KontokortSummerState", &Trip<KontokortSummerState>, kSummer},
        {"ForeslagEfterposteringState", &Trip<ForeslagEfterposteringState>, kEfterpostering},
        {"ForeslagStatusposteringState", &Trip<ForeslagStatusposteringState>, kStatuspostering},
        {"StatusposteringSkatOgDriftState", &Trip<StatusposteringSkatOgDriftState>, kSkatOgDrift},
        {"FlytningAfPosterState", &Trip<FlytningAfPosterState>, kFlytning},
        {"KontoNummer14CifretState", &Trip<KontoNummer14CifretState>, kKonto14},
    });
}

// A new value writes every member: texts empty, numbers 0, flags false, characters as U+0000.
TEST(PosteringerStructures, NewValuesSendEveryMember)
{
    // The posting must stay the first row, because the closer look after the loop takes cases[0].
    const struct
    {
        const char *Navn;
        std::string Json;
        // The number of keys expected in the object. It must be raised together with the structure
        // when a member is added. A key written twice does not make up for one left out, since the
        // parsed object keeps one entry per key.
        std::size_t Members;
    } cases[] = {
        {"posting", Text(std::make_shared<TPosteringState>()), 34},
        {"account-card line", Text(std::make_shared<TKontokortPosteringState>()), 34},
        {"account-card sums", Text(std::make_shared<TKontokortSummerState>()), 8},
        {"adjusting posting", Text(std::make_shared<TForeslagEfterposteringState>()), 11},
        {"status posting", Text(std::make_shared<TForeslagStatusposteringState>()), 12},
        {"tax and operating", Text(std::make_shared<TStatusposteringSkatOgDriftState>()), 13},
        {"move order", Text(std::make_shared<TFlytningAfPosterState>()), 26},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The text is parsed again rather than compared as a whole, so this test depends on the
        // number of members and a few values, not on their order.
        const boost::json::object value = boost::json::parse(c.Json).as_object();
        EXPECT_EQ(value.size(), c.Members);
        // Every structure in the table has an id, and at() throws if the key is absent, so a lost
        // id fails the test even if the count happens to be right.
        EXPECT_EQ(value.at("id").as_string(), "");
    }
    const boost::json::object postering = boost::json::parse(cases[0].Json).as_object();
    // The expected value is built with an explicit length of one. A plain "\0" literal would turn
    // into an empty string, and the test could then not tell a U+0000 character from no character
    // at all.
    EXPECT_EQ(postering.at("posteringsTypeKode").as_string(), std::string(1, '\0'));
    EXPECT_FALSE(postering.at("tekstFraKontoplan").as_bool());
    EXPECT_EQ(postering.at("tekstPostering").as_string(), "");
}

// What a request carries for an argument that is purely output, whether a message list, the sums,
// a flag, an order or an id. Arguments that go both ways carry their value in the same wrapper,
// see Wrapped.
const std::string kVN = R"({"value":null})";
// An empty list on the wire: a pair of a number and the array of items. The array must be there
// even when it has no items; "[0]" is rejected in the failure cases below.
const std::string kIngen = "[0,[]]";
// The four message lists each hold one message with its own error code, so the code alone tells
// which list ended up in which out argument. This one is of kind 1 and is also the one with an
// additional text and a property name.
const std::string kSpoergsmaal = R"([0,[{"cName":"c","objectID":"pø1","propertyName":"belob","errorCode":1703010,)"
                                 R"("errorText":"Beløb?","errorTexts":["3"],"errorOfType":{"value":1}}]])";
// An error, kind 0, on the posting pø1.
const std::string kFejl = R"([0,[{"cName":"c","objectID":"pø1","propertyName":"","errorCode":1703020,)"
                          R"("errorText":"Fejl","errorTexts":[],"errorOfType":{"value":0}}]])";
// A message of kind 2, on the counter-posting pø2.
const std::string kMeddelelse = R"([0,[{"cName":"c","objectID":"pø2","propertyName":"","errorCode":1703030,)"
                                R"("errorText":"Besked","errorTexts":[],"errorOfType":{"value":2}}]])";
// Has the same kind and text as kFejl but another object and code, so that the errors of the
// posting and those of the counter-posting can be told apart.
const std::string kFejlMod = R"([0,[{"cName":"c","objectID":"pø2","propertyName":"","errorCode":1703040,)"
                             R"("errorText":"Fejl","errorTexts":[],"errorOfType":{"value":0}}]])";

// Builds an answer with a result. Both arguments are raw JSON and are inserted unquoted; several
// out parameters are passed as one text joined by commas. Svar("false", kUdenLink) gives a
// returnValue of false and an array holding one posting.
std::string Svar(const std::string &Result, const std::string &Outs)
{
    return R"({"returnValue":)" + Result + R"(,"returnOutparameters":[)" + Outs + "]}";
}

// Builds the answer of an operation without a result, leaving returnValue out altogether instead
// of sending null. Outs("false") gives {"returnOutparameters":[false]}. Inside the body the name
// means the parameter, which hides the function.
std::string Outs(const std::string &Outs)
{
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

// Used in requests for arguments that go both ways. The answers return the same arguments bare,
// without the wrapper, and plain input arguments are sent bare as well.
std::string Wrapped(const std::string &Json)
{
    return R"({"value":)" + Json + "}";
}

// The codes of one message list, in order.
QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    // Keeps order and duplicates, so a comparison with an expected list also checks the number of
    // messages. An empty message list gives an empty result, equal to kIngenKoder.
    QList<int> koder;
    for (const auto &f : Liste)
        koder.append(f->errorCode());
    return koder;
}

const QList<int> kIngenKoder;
const QList<int> kSpoergsmaalKoder = {1703010};
const QList<int> kFejlKoder = {1703020};
const QList<int> kMeddelelseKoder = {1703030};
const QList<int> kFejlModKoder = {1703040};

// Builds the posting from its text on each call instead of handing out one common object. The
// states are handled through pointers, so a shared one could carry changes from one case into
// another.
PosteringState Postering()
{
    return Make<PosteringState>(kPostering);
}

// Slots 0-3 and 13-15: postings and their counter-postings, status postings and voucher links.
std::vector<TCase> PosteringCases()
{
    // A case consists of the slot, the operation name, the expected argument array, the canned
    // answer and the call with its checks. The argument text is compared exactly, so order,
    // wrappers and number formats all count. A slot may appear more than once when several answers
    // are of interest.
    return {
        // The counter-posting is argument 2 but out parameter 1; the errors argument 5 but out parameter 2.
        {0, "savePostering",
            "[0," + Wrapped(kPostering) + "," + Wrapped(kModPostering) + ",4,1," + kVN + "," + kVN + "," + kVN + ","
                + kVN + "," + kVN + "]",
            Outs(kGemt + "," + kGemtMod + "," + kFejl + "," + kIngen + "," + kFejlMod + "," + kMeddelelse + ","
                + kIngen),
            [](TStub &S) {
                // A second handle on the posting that is sent, kept to see after the call whether
                // the object itself was changed.
                const PosteringState sendt = Postering();
                PosteringState postering = sendt;
                PosteringState modPostering = Make<PosteringState>(kModPostering);
                // The answer fills these with an error, nothing, an error on the counter-posting,
                // a message and nothing. If reading slipped by one position, meddelelser would get
                // code 1703040 instead of being empty.
                generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
                S.savePostering(
                    0, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
                EXPECT_EQ(Text(postering), kGemt);
                EXPECT_EQ(Text(modPostering), kGemtMod);
                // The stub must put a new object into the caller's variable. Had it written the
                // answer into the object it was given, this handle would now read as kGemt, and so
                // would any other holder of the posting.
                EXPECT_EQ(Text(sendt), kPostering);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
                EXPECT_EQ(Koder(meddelelser), kIngenKoder);
                EXPECT_EQ(Koder(fejlModpost), kFejlModKoder);
                EXPECT_EQ(Koder(meddelelserModpost), kMeddelelseKoder);
                EXPECT_EQ(Koder(spoergsmaal), kIngenKoder);
            }},
        // A question-only answer, confirmed: the postings come back as sent.
        {0, "savePostering",
            "[64," + Wrapped(kPostering) + "," + Wrapped(kModPostering) + ",4,1," + kVN + "," + kVN + "," + kVN + ","
                + kVN + "," + kVN + "]",
            Outs(kPostering + "," + kModPostering + "," + kIngen + "," + kIngen + "," + kIngen + "," + kIngen + ","
                + kSpoergsmaal),
            [](TStub &S) {
                PosteringState postering = Postering();
                PosteringState modPostering = Make<PosteringState>(kModPostering);
                generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
                // The confirmation is the first argument and goes out as the first element of the
                // argument array, here 64 where the case above has 0.
                S.savePostering(
                    64, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
                EXPECT_EQ(Text(postering), kPostering);
                EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty() && fejlModpost.isEmpty());
                EXPECT_TRUE(meddelelserModpost.isEmpty());
                // The questions are the seventh out parameter, after two postings and four lists,
                // so this also shows that the empty lists before it are counted.
                EXPECT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
            }},
        {1, "saveStatuspostering", "[0," + kPostering + ",4,1," + kVN + "," + kVN + "," + kVN + "]",
            Svar(kGemt, kIngen + "," + kMeddelelse + "," + kSpoergsmaal),
            [](TStub &S) {
                // Unlike savePostering, this operation takes the posting as input only: it is sent
                // without a wrapper, and the stored posting comes back as the result.
                const PosteringState sendt = Postering();
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                // The call stands inside the check, and the lists are filled by it, so the checks
                // on them have to follow.
                EXPECT_EQ(Text(S.saveStatuspostering(0, sendt, 4, 1, fejl, meddelelser, spoergsmaal)), kGemt);
                EXPECT_EQ(Text(sendt), kPostering);
                EXPECT_EQ(Koder(fejl), kIngenKoder);
                EXPECT_EQ(Koder(meddelelser), kMeddelelseKoder);
                EXPECT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
            }},
        {2, "deletePostering", "[0," + kPostering + "," + kVN + "," + kVN + "]", Outs(kFejl + "," + kSpoergsmaal),
            [](TStub &S) {
                // There is no result and the posting is not returned; the two lists are the whole
                // answer, with the errors first.
                generel::InvalidStateStates fejl, spoergsmaal;
                S.deletePostering(0, Postering(), fejl, spoergsmaal);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
                EXPECT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
            }},
        // A result it has none of is not read.
        {3, "deleteStatusPostering", "[64," + kPostering + "," + kVN + "," + kVN + "]",
            Svar("null", kIngen + "," + kIngen),
            [](TStub &S) {
                // The answer here has a returnValue of null, where deletePostering gets none.
                // Since the operation returns nothing, the null must not make the call fail.
                generel::InvalidStateStates fejl, spoergsmaal;
                S.deleteStatusPostering(64, Postering(), fejl, spoergsmaal);
                EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
            }},
        // Two more integers, the period of the chosen task (0 for no start), before the lists.
        {13, "saveStatusposteringPrimo", "[0," + kPostering + ",4,1,0,20251231," + kVN + "," + kVN + "," + kVN + "]",
            Svar(kGemt, kFejl + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                // The start 0 is sent as the number 0, not left out and not turned into null, so
                // the positions of the arguments behind it stay the same.
                EXPECT_EQ(
                    Text(S.saveStatusposteringPrimo(0, Postering(), 4, 1, 0, 20251231, fejl, meddelelser, spoergsmaal)),
                    kGemt);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        // Not removed, yet the posting is replaced by the one returned.
        {14, "fjernUrlPaaPostering", "[" + Wrapped(kMedLink) + "]", Svar("false", kUdenLink),
            [](TStub &S) {
                PosteringState postering = Make<PosteringState>(kMedLink);
                // The result and the posting are independent of each other: false comes from
                // returnValue, while the posting comes from the out parameters.
                EXPECT_FALSE(S.fjernUrlPaaPostering(postering));
                EXPECT_EQ(Text(postering), kUdenLink);
            }},
        {14, "fjernUrlPaaPostering", "[" + Wrapped(kMedLink) + "]", Svar("true", kUdenLink),
            [](TStub &S) {
                // The same out parameter as in the case above with the opposite result, which
                // shows that the result is not worked out from the link in the posting.
                PosteringState postering = Make<PosteringState>(kMedLink);
                EXPECT_TRUE(S.fjernUrlPaaPostering(postering));
            }},
        {15, "createUrlOnPost", "[" + Wrapped(kGemt) + "," + kVN + "]", Outs(kMedLink + "," + kIngen),
            [](TStub &S) {
                const PosteringState sendt = Make<PosteringState>(kGemt);
                PosteringState postering = sendt;
                generel::InvalidStateStates fejl;
                S.createUrlOnPost(postering, fejl);
                EXPECT_EQ(Text(postering), kMedLink);
                // Read through the accessor as well as through the text, so that the letter beyond
                // 8 bits is known to be right in the Qt string and not just the same after being
                // written out again.
                EXPECT_EQ(postering->url(), QStringLiteral("https://arkiv/Ω1"));
                // As with savePostering, the object passed in keeps its old content; the link is
                // found in the new one alone.
                EXPECT_EQ(Text(sendt), kGemt);
                EXPECT_TRUE(fejl.isEmpty());
            }},
    };
}

// Slots 4-7: the postings the server generates for a statement line, and the account card.
std::vector<TCase> GenereringCases()
{
    return {
        {4, "autoGenererEfterpostering", "[" + kEfterpostering + ",0," + kVN + "," + kVN + "," + kVN + "," + kVN + "]",
            Svar("null", kIngen + "," + kFejl + "," + kSpoergsmaal + "," + kMeddelelse),
            [](TStub &S) {
                // The order is that of the out parameters: the questions come third, with one more
                // list after them.
                generel::InvalidStateStates fejl1, fejl2, spoergsmaal, fejl3;
                S.autoGenererEfterpostering(
                    Make<ForeslagEfterposteringState>(kEfterpostering), 0, fejl1, fejl2, spoergsmaal, fejl3);
                EXPECT_EQ(Koder(fejl1), kIngenKoder);
                EXPECT_EQ(Koder(fejl2), kFejlKoder);
                EXPECT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
                // The list has a message of kind 2 although the variable is called fejl3. Lists
                // are assigned by their position in the answer; the kind of the messages in them
                // plays no part.
                EXPECT_EQ(Koder(fejl3), kMeddelelseKoder);
            }},
        {5, "autoGenererStatuspostering", "[" + kStatuspostering + ",64," + kVN + "," + kVN + "," + kVN + "]",
            Outs(kFejl + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // One list fewer than the adjusting postings have: the questions are the last
                // here. The 64 follows the structure as the second argument, not as the first as
                // in the save operations.
                generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
                S.autoGenererStatuspostering(
                    Make<ForeslagStatusposteringState>(kStatuspostering), 64, fejl1, fejl2, spoergsmaal);
                EXPECT_EQ(Koder(fejl1), kFejlKoder);
                EXPECT_TRUE(fejl2.isEmpty() && spoergsmaal.isEmpty());
            }},
        {6, "genererStatusposteringSkatOgDrift", "[" + kSkatOgDrift + ",0," + kVN + "," + kVN + "," + kVN + "]",
            Outs(kIngen + "," + kIngen + "," + kSpoergsmaal),
            [](TStub &S) {
                // Three lists as above, this time with a message in the last one, so the two cases
                // together cover the first and the last position.
                generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
                S.genererStatusposteringSkatOgDrift(
                    Make<StatusposteringSkatOgDriftState>(kSkatOgDrift), 0, fejl1, fejl2, spoergsmaal);
                EXPECT_TRUE(fejl1.isEmpty() && fejl2.isEmpty());
                EXPECT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
            }},
        // The period as a plain object, the blank codes as one-character strings, -1 unchanged.
        {7, "udtraekKontokort", R"([5001,)" + kPeriode + R"(,1010,-1," "," ",-1,-1,)" + kVN + "]",
            Svar("[0,[" + kLinie + "," + kLinie + "]]", kSummer),
            [](TStub &S) {
                // Has no content before the call; the operation fills it from the out parameter
                // while the lines come back as the result.
                KontokortSummerState summer;
                // Text writes the list as a bare array of its items, without the leading number of
                // the wire format, so the expected text has just the two lines in brackets.
                EXPECT_EQ(Text(S.udtraekKontokort(5001, Make<generel::PeriodeState>(kPeriode), 1010, -1, QChar(u' '),
                              QChar(u' '), -1, -1, summer)),
                    "[" + kLinie + "," + kLinie + "]");
                EXPECT_EQ(Text(summer), kSummer);
            }},
        // An account without postings still has its sums.
        {7, "udtraekKontokort", R"([5001,)" + kPeriode + R"(,1010,5,"1","2",3,12,)" + kVN + "]", Svar(kIngen, kSummer),
            [](TStub &S) {
                // Here neighbouring arguments differ: 5, "1", "2", 3 and 12. In the case above
                // both codes are blank and both last numbers are -1, so a swap of two of them
                // would be visible in this case alone.
                KontokortSummerState summer;
                EXPECT_TRUE(S.udtraekKontokort(5001, Make<generel::PeriodeState>(kPeriode), 1010, 5, QChar(u'1'),
                                 QChar(u'2'), 3, 12, summer)
                                .isEmpty());
                EXPECT_EQ(Text(summer), kSummer);
            }},
    };
}

// Slots 8-12: the move orders.
std::vector<TCase> FlytningCases()
{
    // The next order has two cases because an answer without a value is valid there and gives an
    // empty id, whereas a null value fails, as shown among the malformed answers.
    return {
        {8, "hentFlytninger", R"(["K",4,true,false,)" + kVN + "," + kVN + "]",
            Svar("[0,[" + kFlytning + "," + kFlyttet + "]]", kFejl + ",true"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The flag starts as the opposite of what the answer says, here and in the other
                // cases that read it. Otherwise a flag the stub left alone would pass as read.
                bool venter = false;
                EXPECT_EQ(Text(S.hentFlytninger(QChar(u'K'), 4, true, false, fejl, venter)),
                    "[" + kFlytning + "," + kFlyttet + "]");
                EXPECT_EQ(Koder(fejl), kFejlKoder);
                EXPECT_TRUE(venter);
            }},
        {8, "hentFlytninger", R"(["E",5001,true,true,)" + kVN + "," + kVN + "]", Svar(kIngen, kIngen + ",false"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Starts as true, since this answer says false.
                bool venter = true;
                EXPECT_TRUE(S.hentFlytninger(QChar(u'E'), 5001, true, true, fejl, venter).isEmpty());
                EXPECT_FALSE(venter);
            }},
        {9, "hentNaesteFlytning", R"(["E",5001])", Value(R"("fø1")"),
            [](TStub &S) { EXPECT_EQ(S.hentNaesteFlytning(QChar(u'E'), 5001), QStringLiteral("fø1")); }},
        {9, "hentNaesteFlytning", R"(["E",5001])", "{}",
            [](TStub &S) { EXPECT_TRUE(S.hentNaesteFlytning(QChar(u'E'), 5001).isEmpty()); }},
        // The order wrapped in "value" first, the confirmation last.
        {10, "gemFlytning", "[" + Wrapped(kNyFlytning) + "," + kVN + ",1]", Outs(kFlytning + "," + kSpoergsmaal),
            [](TStub &S) {
                // The order goes out with the provisional id [NEW]1 and the null entry number
                // -2147483647 and comes back with fø1 and 7, so a replaced order is easily told
                // from the one sent.
                const FlytningAfPosterState sendt = Make<FlytningAfPosterState>(kNyFlytning);
                FlytningAfPosterState flytning = sendt;
                generel::InvalidStateStates fejl;
                // The confirmation is 1 in this case and stands behind the list, while the posting
                // operations put theirs first.
                S.gemFlytning(flytning, fejl, 1);
                EXPECT_EQ(Text(flytning), kFlytning);
                EXPECT_EQ(Text(sendt), kNyFlytning);
                // The operation has one list for everything, so the questions arrive in the
                // variable for errors.
                EXPECT_EQ(Koder(fejl), kSpoergsmaalKoder);
            }},
        {11, "sletFlytning", R"(["K","fø1",)" + kVN + "]", Outs("false"),
            [](TStub &S) {
                // The single out parameter is a bare boolean; the level and the id sent before it
                // do not come back.
                bool venter = true;
                S.sletFlytning(QChar(u'K'), QStringLiteral("fø1"), venter);
                EXPECT_FALSE(venter);
            }},
        {12, "flytPosteringerFraEenKonto", R"(["E",5001,true,false,)" + kVN + "," + kVN + "," + kVN + "]",
            Outs(kFlyttet + R"(,"fø1",true)"),
            [](TStub &S) {
                // The order, the id and the flag are all output, so the request carries three null
                // wrappers after its four input values.
                FlytningAfPosterState flytning;
                QString id;
                bool venter = false;
                S.flytPosteringerFraEenKonto(QChar(u'E'), 5001, true, false, flytning, id, venter);
                EXPECT_EQ(Text(flytning), kFlyttet);
                EXPECT_EQ(id, QStringLiteral("fø1"));
                EXPECT_TRUE(venter);
            }},
    };
}

// Adds nothing to the shared fixture but gives the suite its own name. The stub, the canned
// exchange, the reports and the Run functions used below come from the base class.
class PosteringerStubTest : public stubtest::TStubTest<TStub>
{ };

// Sends every case through the stub. A new function with cases has to be added here and in the
// coverage test below, or its cases are not run or not counted.
TEST_F(PosteringerStubTest, EveryOperation)
{
    Run(PosteringCases());
    Run(GenereringCases());
    Run(FlytningCases());
}

// A plain TEST under another suite name, since GoogleTest does not allow TEST and TEST_F to share
// one suite. It needs no stub or exchange.
TEST(PosteringerStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(PosteringerFacade::WireInterface.Name, "dk.kov.q27.posteringer.PosteringerFacade");
    // The three tables cover 7, 4 and 5 slots, which makes the 16 numbered from 0 to 15. A new
    // operation changes this number and needs at least one case in a table.
    EXPECT_EQ(PosteringerFacade::WireInterface.OperationCount, 16u);
    stubtest::ExpectEverySlotCovered<TStub>({PosteringCases(), GenereringCases(), FlytningCases()});
}

TEST_F(PosteringerStubTest, AnswersReadAsTheyCome)
{
    // These cases have no expected request; they hold a name, an answer and the call, because what
    // matters is how the answer is read.
    const std::vector<TRead> cases = {
        // The kind of a message as a number or as its text; the additional texts as a plain array, none
        // when absent.
        {"messages",
            Outs(R"([0,[{"errorCode":1,"errorTexts":["a","b"],"errorOfType":{"value":3}},)"
                 R"({"errorCode":2,"errorOfType":{"value":"3"}}]],[0,[]])"),
            [](TStub &S) {
                generel::InvalidStateStates fejl, spoergsmaal;
                S.deletePostering(0, Postering(), fejl, spoergsmaal);
                // Must be an ASSERT, since the lines below index into the list. It leaves the
                // lambda if the number is wrong.
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
                // Kind 3 does not occur in the canned messages above, so it cannot be left over
                // from them. The second message gives the same 3 as text and must read alike.
                EXPECT_EQ(int(fejl[0]->errorOfType()), 3);
                EXPECT_TRUE(fejl[1]->additionalText().isEmpty());
                EXPECT_EQ(int(fejl[1]->errorOfType()), 3);
            }},
        // A character keeps the first character of a longer text.
        {"a longer code",
            Svar(Replaced(kGemt, R"("posteringsTypeKode":"E")", R"("posteringsTypeKode":"KX")"),
                kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                // "KX" reads as K. The shortening applies to texts that are too long; an empty
                // text has no first character and fails the call, see the malformed answers.
                EXPECT_EQ(
                    S.saveStatuspostering(0, Postering(), 4, 1, fejl, meddelelser, spoergsmaal)->posteringsTypeKode(),
                    QChar(u'K'));
            }},
        // Absent numbers and texts read as empty; the nulls of the client pass unchanged.
        {"a line without voucher and text",
            Svar("[0,["
                    + Replaced(Replaced(kLinie, R"("bilagPostering":33,)", ""), R"("tekstPostering":"Foder Ω",)", "")
                    + "]]",
                kSummer),
            [](TStub &S) {
                KontokortSummerState summer;
                // The two members are cut out together with their trailing commas, which keeps the
                // line valid JSON.
                const KontokortPosteringStateArray linier = S.udtraekKontokort(
                    5001, Make<generel::PeriodeState>(kPeriode), 1010, -1, QChar(u' '), QChar(u' '), -1, -1, summer);
                ASSERT_EQ(linier.size(), 1);
                // The line is lenient here where the posting is not: a voucher number that is
                // absent becomes 0, but a posting without its kodeAjour fails the call.
                EXPECT_EQ(linier[0]->bilagPostering(), 0);
                EXPECT_TRUE(linier[0]->tekstPostering().isEmpty());
            }},
        {"the nulls", Svar(kPostering, kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                const PosteringState gemt = S.saveStatuspostering(0, Postering(), 4, 1, fejl, meddelelser, spoergsmaal);
                // Must not be turned into 0: this is the client's integer null, one above the
                // smallest 32-bit integer, and 0 is a value of its own. The same holds for the
                // float null below.
                EXPECT_EQ(gemt->kodeSted(), -2147483647);
                EXPECT_EQ(gemt->kvantum2Postering(), -1e125);
            }},
        // Move orders convert a member of another kind.
        {"a move order by conversion",
            Outs(Replaced(Replaced(kFlyttet, R"("ajourIni":"ÆBø")", R"("ajourIni":12)"), R"("regnskab":true)",
                     R"("regnskab":1)")
                + R"(,"fø1","true")"),
            [](TStub &S) {
                FlytningAfPosterState flytning;
                QString id;
                bool venter = false;
                S.flytPosteringerFraEenKonto(QChar(u'E'), 5001, true, false, flytning, id, venter);
                // The number 12 becomes the text "12", the 1 in regnskab becomes true, and so does
                // the text "true" for the flag. The posting operations are stricter: there a 1 for
                // a boolean fails.
                EXPECT_EQ(flytning->ajourIni(), QStringLiteral("12"));
                EXPECT_TRUE(flytning->regnskab());
                EXPECT_TRUE(venter);
            }},
    };
    RunReads(cases);
}

TEST_F(PosteringerStubTest, MalformedAnswersFailAndAreReported)
{
    // Each call below is expected to throw. The lambda catches the exception itself, so the
    // remaining checks in it still run and can look at the out arguments.
    const std::vector<TRead> cases = {
        {"the questions missing",
            Outs(kGemt + "," + kGemtMod + "," + kIngen + "," + kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // The answer has six out parameters where seven are needed. An absent list is not
                // taken as an empty one, because lost questions would look like a save that needed
                // no confirmation.
                PosteringState postering = Postering();
                PosteringState modPostering = Postering();
                generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
                EXPECT_ANY_THROW(S.savePostering(
                    0, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal));
            }},
        {"a list without its items", Outs(kIngen + ",[0]"),
            [](TStub &S) {
                generel::InvalidStateStates fejl, spoergsmaal;
                EXPECT_ANY_THROW(S.deletePostering(0, Postering(), fejl, spoergsmaal));
            }},
        {"a kind that is no number", Outs(R"([0,[{"errorCode":1,"errorOfType":{"value":"x"}}]],[0,[]])"),
            [](TStub &S) {
                // The text "3" was accepted as a kind above, since it converts to a number; "x"
                // does not.
                generel::InvalidStateStates fejl, spoergsmaal;
                EXPECT_ANY_THROW(S.deletePostering(0, Postering(), fejl, spoergsmaal));
            }},
        // The second list is missing after the first was read: neither reaches the caller.
        {"a delete with one list", Outs(kFejl),
            [](TStub &S) {
                generel::InvalidStateStates fejl, spoergsmaal;
                EXPECT_ANY_THROW(S.deleteStatusPostering(0, Postering(), fejl, spoergsmaal));
                // The answer did contain an error with code 1703020. The list is still empty
                // because the out arguments are assigned after all of them have been read, so a
                // caller does not see half an answer.
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {"a save without its posting", Outs(kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // All three lists are there but returnValue is not. The result is needed here, in
                // contrast to deleteStatusPostering, which has none to read.
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                EXPECT_ANY_THROW(S.saveStatuspostering(0, Postering(), 4, 1, fejl, meddelelser, spoergsmaal));
            }},
        {"a null amount",
            Svar(Replaced(kGemt, R"("belob":125.5)", R"("belob":null)"), kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // A null is not the same as an amount of 0 and must not silently become one.
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                EXPECT_ANY_THROW(
                    S.saveStatusposteringPrimo(0, Postering(), 4, 1, 0, 0, fejl, meddelelser, spoergsmaal));
            }},
        // A number of the posting as text, and a boolean as a number, are of the wrong kind.
        {"an amount as text",
            Svar(Replaced(kGemt, R"("belob":125.5)", R"("belob":"125.5")"), kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                EXPECT_ANY_THROW(S.saveStatuspostering(0, Postering(), 4, 1, fejl, meddelelser, spoergsmaal));
            }},
        {"removed as a number", Svar("1", kUdenLink),
            [](TStub &S) {
                // The posting in the answer is valid, so the failure comes from the result alone:
                // 1 is not accepted for true.
                PosteringState postering = Postering();
                EXPECT_ANY_THROW(S.fjernUrlPaaPostering(postering));
            }},
        {"an empty code", Outs(Replaced(kGemt, R"("kodeAjour":" ")", R"("kodeAjour":"")") + "," + kIngen),
            [](TStub &S) {
                PosteringState postering = Postering();
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.createUrlOnPost(postering, fejl));
            }},
        {"a missing code", Outs(Replaced(kGemt, R"("kodeAjour":" ",)", "") + "," + kIngen),
            [](TStub &S) {
                // The comma belongs to the text that is cut out; without it the answer would fail
                // as invalid JSON and not because the code is absent.
                PosteringState postering = Postering();
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.createUrlOnPost(postering, fejl));
            }},
        {"the fourth list missing", Outs(kIngen + "," + kFejl + "," + kSpoergsmaal),
            [](TStub &S) {
                generel::InvalidStateStates fejl1, fejl2, spoergsmaal, fejl3;
                EXPECT_ANY_THROW(S.autoGenererEfterpostering(
                    Make<ForeslagEfterposteringState>(kEfterpostering), 0, fejl1, fejl2, spoergsmaal, fejl3));
                // Both lists had a message in the answer, so finding them empty shows that nothing
                // was handed over. The first list was empty in the answer too and would prove
                // nothing.
                EXPECT_TRUE(fejl2.isEmpty());
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        {"null sums", Svar("[0,[" + kLinie + "]]", "null"),
            [](TStub &S) {
                // The line is valid and the sums are null. An account without postings still has
                // its sums, so null is not read as "no sums".
                KontokortSummerState summer;
                EXPECT_ANY_THROW(S.udtraekKontokort(
                    5001, Make<generel::PeriodeState>(kPeriode), 1010, -1, QChar(u' '), QChar(u' '), -1, -1, summer));
            }},
        {"a line that is no object", Svar("[0,[7]]", kSummer),
            [](TStub &S) {
                // The list itself is well formed, but its one item is the number 7 and cannot be
                // read as a line.
                KontokortSummerState summer;
                EXPECT_ANY_THROW(S.udtraekKontokort(
                    5001, Make<generel::PeriodeState>(kPeriode), 1010, -1, QChar(u' '), QChar(u' '), -1, -1, summer));
            }},
        {"lines without their items", Svar("[0]", kSummer),
            [](TStub &S) {
                // Differs from the empty list of an account without postings, "[0,[]]", which is
                // valid.
                KontokortSummerState summer;
                EXPECT_ANY_THROW(S.udtraekKontokort(
                    5001, Make<generel::PeriodeState>(kPeriode), 1010, -1, QChar(u' '), QChar(u' '), -1, -1, summer));
            }},
        {"a null next order", Value("null"),
            [](TStub &S) { EXPECT_ANY_THROW(S.hentNaesteFlytning(QChar(u'E'), 5001)); }},
        {"an order without its level", Outs(Replaced(kFlyttet, R"("niveau":"K",)", "") + R"(,"fø1",true)"),
            [](TStub &S) {
                // The level is a one-character code, and like the codes of the posting it must be
                // present, although other members of a move order are converted quite freely.
                FlytningAfPosterState flytning;
                QString id;
                bool venter = false;
                EXPECT_ANY_THROW(S.flytPosteringerFraEenKonto(QChar(u'E'), 5001, true, false, flytning, id, venter));
            }},
        {"a null id of the order moved", Outs(kFlyttet + R"(,null,true)"),
            [](TStub &S) {
                // The order before the null and the flag after it are valid, so the null id alone
                // makes the call fail. It is not read as an empty id.
                FlytningAfPosterState flytning;
                QString id;
                bool venter = false;
                EXPECT_ANY_THROW(S.flytPosteringerFraEenKonto(QChar(u'E'), 5001, true, false, flytning, id, venter));
            }},
        {"a saved order that is no object", Outs(R"([0,[)" + kFlytning + "]]," + kIngen),
            [](TStub &S) {
                // The order arrives packed as a list with one item where the bare object is
                // expected, and is not unpacked.
                FlytningAfPosterState flytning = Make<FlytningAfPosterState>(kNyFlytning);
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.gemFlytning(flytning, fejl, 0));
            }},
    };
    RunFailures(cases);
}

// After the user confirmed the questions the same postings go again with 64 in place of 0.
TEST_F(PosteringerStubTest, TheConfirmedSaveDiffersOnlyInTheConfirmation)
{
    PosteringState postering = Postering();
    PosteringState modPostering = Make<PosteringState>(kModPostering);
    generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
    // The answer returns the postings exactly as they were sent. They replace the caller's
    // variables after the first call, so other ids here, such as those of kGemt, would make the
    // second request differ in more than the confirmation.
    const std::string kunSpoergsmaal = Outs(kPostering + "," + kModPostering + "," + kIngen + "," + kIngen + ","
        + kIngen + "," + kIngen + "," + kSpoergsmaal);
    // One answer for each of the two calls, used in order.
    FExchange.Answers = {kunSpoergsmaal, kunSpoergsmaal};
    FStub.savePostering(
        0, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    // Stops the test if no question arrived, since a confirmation without a question would have no
    // meaning.
    ASSERT_EQ(Koder(spoergsmaal), kSpoergsmaalKoder);
    // The lists still hold the results of the first call, with the question in the last one. They
    // must nevertheless go out as null wrappers; the comparison of the two requests below covers
    // this too.
    FStub.savePostering(
        64, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);

    ASSERT_EQ(FExchange.Requests.size(), 2u);
    // Not const, because its confirmation is changed below to match the second request.
    boost::json::object first = boost::json::parse(FExchange.Requests[0]).as_object();
    const boost::json::object second = boost::json::parse(FExchange.Requests[1]).as_object();
    EXPECT_EQ(second.at("args").as_array().at(0).as_int64(), 64);
    // With the 0 replaced by 64 the two requests must be the same. Any other difference, such as a
    // changed posting or a list that was sent along, remains and fails the comparison.
    first.at("args").as_array().at(0) = 64;
    // Compares parsed values, so the order of keys does not count here; the exact text is checked
    // in the operation cases.
    EXPECT_EQ(first, second);
}

TEST_F(PosteringerStubTest, LogLinesOfACall)
{
    const std::string answer
        = Outs(kGemt + "," + kGemtMod + "," + kIngen + "," + kIngen + "," + kIngen + "," + kIngen + "," + kIngen);
    // The answer is kept in a variable because the log must repeat it word for word.
    Answer(answer);
    PosteringState postering = Postering();
    PosteringState modPostering = Make<PosteringState>(kModPostering);
    generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
    FStub.savePostering(
        0, postering, modPostering, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    // The log has the operation with its facade, then the request, then the answer, each on its
    // own line with a carriage return and line feed. The request is taken from the exchange, so
    // the log is compared with what was really sent.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call PosteringerFacade.savePostering\r\n -> ")
            + QString::fromStdString(FExchange.Requests[0]) + QStringLiteral("\r\n <- ")
            + QString::fromStdString(answer) + QStringLiteral("\r\n"));
}

// A failed send is reported with the request and without an answer, and passes on unchanged.
TEST_F(PosteringerStubTest, AFailedSendIsReportedWithItsOperationOnly)
{
    // Throws in place of an answer, as a transport would on a failed request, so the stub gets
    // nothing to read.
    FExchange.Failure = [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")); };
    generel::InvalidStateStates fejl, spoergsmaal;
    // Caught by hand instead of with a macro, so that the message can be compared. An exception of
    // another type is not caught here and fails the test.
    try {
        FStub.deletePostering(0, Postering(), fejl, spoergsmaal);
        // Without this line a call that returned normally would pass by the check in the handler
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("BAD RETURNCODE FROM REQUEST: 500"));
    }
    // Exactly one report for one failure, and an ASSERT because the report is indexed right below.
    ASSERT_EQ(FReports.size(), 1u);
    EXPECT_TRUE(FReports[0].contains(QStringLiteral(" ** Exception after lineid ")));
    EXPECT_TRUE(FReports[0].contains(QStringLiteral("message BAD RETURNCODE FROM REQUEST: 500 ClassName:Exception")));
    // The request is rebuilt from the canned case by its operation name, so it need not be spelled
    // out again. The whole report is printed if it is not found.
    EXPECT_TRUE(FReports[0].contains(
        QStringLiteral("Request: ") + QString::fromStdString(Request("deletePostering", std::nullopt))))
        << FReports[0].toStdString();
    // No answer arrived, so the report must not have a section for one, not even an empty one.
    EXPECT_FALSE(FReports[0].contains(QStringLiteral("Response: ")));
}

} // namespace PosteringerStubTest
