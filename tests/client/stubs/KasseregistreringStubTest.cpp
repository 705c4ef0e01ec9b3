// The cash-book stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the posting with all 40 keys, the invoice line with
// its own spellings, out parameters between in parameters, in-and-out values, and the answers that must
// fail a call or read as empty.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"

namespace KasseregistreringStubTest {

using namespace kasseregistrering;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKasseregistreringFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", which every member keeps; 8-bit texts carry "ø" (see ExpectStructuresSurviveTheWire).
const std::string kPostering
    = R"({"id":"pø1","systemNummer":17,"posteringsDato":20250105,"posteringsType":"E","indberetterKode":"K",)"
      R"("lobenummerPostering":12,"kontoGrundkonto":1010,"kontoSpecifikation":5,"gammelPosteringsDato":20250104,)"
      R"("bilagPostering":33,"tekstPostering":"Foder Ω","kvantum1Postering":1.5,"kvantum2Postering":0,)"
      R"("belob":125.5,"belobPostering":0,"belobMoms":25.1,"kodeProduktionsgren":-1,"kodeSted":2,"kodeMoms":1,)"
      R"("kodeVirkprivat":"1","kodePerson":" ","kodeAjour":"I","kodeGodkend":"L","kodeGodkendO":"T",)"
      R"("kodeBetalingsart":3,"kodeAflusning":"F","posteringsundertype":"Uø","idfelt1":"DA","idfelt2":4711,)"
      R"("idfeltBeskrivelse":"Faktura Ω","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB",)"
      R"("tekstFraKontoplan":true,"posteringsTilstandsaendring":7,"urlOprindelse":"A","url":"https://arkiv/1",)"
      R"("arkivKommentar":"ok","eFakturaNote":"Note Ω","nemFaktura":true,"predictionId":"pr1"})";
// The same posting as the server stores it.
const std::string kGemt = Replaced(Replaced(kPostering, R"("pø1")", R"("p2")"), "20250104", "20250105");
// Holds a whole posting under "eksternpostState", so kPostering has to stand above it. The fields
// around it carry their own values, which shows whether the outer and the inner object are kept
// apart.
const std::string kEbogf = R"({"id":"e1","eksternpostState":)" + kPostering
    + R"(,"kontoTekst":"Foder Ω","modkontoTekst":"Bank","modkontoGrund":5800,"modkontoSpec":1,"indtaegt":0,)"
      R"("udgift":125.5})";
// Goes out as the argument of the paging and counting operations. The numbers are mixed on
// purpose: -1, 0 and real dates all have to be written as they are.
const std::string kParam
    = R"({"id":"s1","systemNummer":17,"sidenSidsteAfstemning":false,"fraGivenDato":-1,)"
      R"("sidstePosteringsDato":20250105,"sidstePosteringsType":"E","sidsteIndberetterKode":"K",)"
      R"("sidstePosteringsundertype":"Uø","sidsteLoebenummer":12,"antalPosteringer":50,"fremad":true,)"
      R"("inkluderAngivnePostering":false,"fraPosteringDato":0,"tilPosteringDato":0,"fraPosteringLoebenummer":0,)"
      R"("tilPosteringLoebenummer":0})";
// The id is a number here, where the posting has a text. Slot 17 replaces "udgiftMedMoms":125 by
// its exact text, so that amount has to stay as written.
const std::string kOpsplit = R"({"id":2,"beskrivelse":"Del Ω","kvantum":1,"indtaegtMedMoms":0,"indtaegtUdenMoms":0,)"
                             R"("udgiftMedMoms":125,"udgiftUdenMoms":100,"konto":101005,"kontoTekst":"Foderø",)"
                             R"("kodeMoms":1})";
// The values shared by the parts of a split posting. It has no "id", and its keys "sysnr",
// "kontoplannr" and "efakturanote" are spelled in lower case, unlike the matching keys elsewhere.
const std::string kFaelles = R"({"modpostTekst":"Modø","url":"https://a/1","urlOprindelse":"A","dato":20250105,)"
                             R"("modkonto":580001,"sysnr":17,"kredsnr":4,"kontoplannr":1,"bilag":33,)"
                             R"("efakturanote":"Note Ω"})";
// The closing balance is negative and both balances have decimals, so a lost sign or a cut to
// whole numbers changes the text.
const std::string kAfstemning = R"({"id":"a1","systemNummer":17,"betalingsArt":3,"kontoNummer":580001,)"
                                R"("kontoTekst":"Bankø","primoSaldo":1000.25,"ultimoSaldo":-250.5})";
// The account stands here as two numbers, 5800 and 1, where kAfstemning writes it as the single
// number 580001.
const std::string kPrimo = R"({"id":"o1","betalingsArtNummer":3,"grundKontoNummer":5800,"specKontoNummer":1,)"
                           R"("kontoTekst":"Bankø","primoSaldo":1000.25})";
// Slot 27 sends this text with "sumBilagBrutto" set to 0 and receives it as it stands. The amounts
// fit together, 100.4 + 25.1 = 125.5, but no test calculates them.
const std::string kSum
    = R"({"id":"u1","systemNummer":17,"aktuellePosteringsDato":20250105,"aktuelleLoebeNummer":12,)"
      R"("aktuelleBilagNummer":33,"aktuelleIdFelt1":"DA","aktuelleIdFelt2":4711,"aktuelleBetalingsArt":3,)"
      R"("aktuelleUnderType":"Uø","sumBilagBrutto":125.5,"sumBilagNetto":100.4,"sumBilagMoms":25.1,)"
      R"("sumIdFelter":10,"sumBetalingsArt":-5,"nyesteLPosteringDato":20241231})";
// The count has to stay the last member: slot 28 changes it by replacing ":3}" with ":0}", which
// relies on the closing brace following the number.
const std::string kNotater
    = R"({"id":"n1","systemNummer":17,"visDatoNotaterKasseregistrering":20250105,"antalNotaterKasseregistrering":3})";
// Four groups of a state character and two flags. The flag pairs are true/false, false/true,
// true/true and false/false, so a group read from another group's keys gives a different text.
const std::string kTjek = R"({"id":"t1","fraDato":20250101,"tilDato":20250131,"tilstandKassePostering":"T",)"
                          R"("erMarkeretKassePostering":true,"erLaastKassePostering":false,"tilstandOmPostering":"A",)"
                          R"("erMarkeretOmPostering":false,"erLaastOmPostering":true,"tilstandRetPostering":"L",)"
                          R"("erMarkeretRetPostering":true,"erLaastRetPostering":true,"tilstandInternPostering":" ",)"
                          R"("erMarkeretInternPostering":false,"erLaastInternPostering":false})";
const std::string kPeriodeTilstand
    = R"({"id":"pt1","periodeFra":20250101,"periodeTil":20250131,"vaelg":true,"tilstand":"U","sekvens":2})";
// The account-number interval travels as it stands beside the basic-account interval chosen.
const std::string kFilter
    = R"({"id":"f1","anfordringFraDato":20250101,"anfordringTilDato":20251231,"kontoInterval":{"value":1},)"
      R"("kontoIntervalFraGrundkonto":1010,"kontoIntervalFraSpecifikation":0,"kontoIntervalTilGrundkonto":1999,)"
      R"("kontoIntervalTilSpecifikation":99,"grundKontoIntervalFra1Grundkonto":1000,)"
      R"("grundKontoIntervalTil1Grundkonto":1100,"grundKontoIntervalFra2Grundkonto":2000,)"
      R"("grundKontoIntervalTil2Grundkonto":2100,"grundKontoIntervalSpecifikation":5,"kontonrExclGrundkonto":1050,)"
      R"("kontonrExclSpecifikation":1,"bilagPostering":33,"postType":"E","idFelt1":"DA","idFelt2":4711,)"
      R"("kvantum2Postering":2.5,"kodeProduktionsgrenFra":1,"kodeProduktionsgrenTil":9,"kodeMoms":1,"kodeSted":2,)"
      R"("belobFra":-100,"belobTil":1000.5,"belobSortering":{"value":2},"tekstPostering":"Foder Ω",)"
      R"("udenBilagLink":true,"udenBetalingsartORI":false,"udenOprindelseL":true,"kodeVirkprivat":"12",)"
      R"("posteringsundertype":"Uø","kodePerson":"1","kodeGodkend":"L","kodeAflusning":"F","indberetterKode":"K",)"
      R"("iniLigMed":"ÆB","iniForskelligFra":"CD","ajourfoertOperator":">=","ajourfoertDato":20250101,)"
      R"("interessentOperatorOR":false,"nemFaktura":0})";
// As an out parameter it stands as the bare object, without the 0 and the array that lists have.
// The failing answers below include it in the list form to pin that difference.
const std::string kFindSum
    = R"({"id":"fs1","kvantum1":1.5,"kvantum2":2,"bruttoBeloeb":125.5,"nettoBeloeb":100.4,"momsBeloeb":25.1})";
// The share has decimals, 33.33, while the parts are whole numbers, so the two number types are
// told apart within one structure.
const std::string kKredsIS = R"({"id":"i1","ejendom":10001,"kontoplannr":1,"ejendomNavn":"Østergård",)"
                             R"("kontospec":1,"pctAndel":33.33,"antalDele":3,"andel":1})";
// Has to stand above kFaktura, which contains it. Two keys, "posteringsUndertype" and
// "posteringsTilstandAendring", differ from the posting's by a capital letter and by a missing s.
const std::string kLinie
    = R"({"id":"d1","posteringsDato":20250105,"bilagPostering":33,"kontoGrundkonto":1010,"kontoSpecifikation":5,)"
      R"("posteringsType":"E","posteringsUndertype":"Uø","indberetterKode":"K","lobenummerPostering":12,)"
      R"("tekstPostering":"Linie Ω","kodeProduktionsgren":-1,"kodeSted":-1,"kodeMoms":0,"kodeVirkprivat":"1",)"
      R"("kodePerson":" ","kodeAflusning":"A","kodeAjour":"I","kodeGodkend":" ","kodeBetalingsart":0,)"
      R"("kvantum1Postering":1,"kvantum2Postering":0,"belobPostering":125.5,"momsPostering":25.1,)"
      R"("posteringsTilstandAendring":7,"idfelt1":"DA","idfelt2":4711,"urlOprindelse":"A","url":"https://a/1",)"
      R"("arkivKommentar":"ok","eFakturaNote":"Note Ω","predictionId":"pr1","ajourfoertDato":20250106,)"
      R"("ajourfoertInitialer":"ÆB","gammelPosteringsDato":0})";
// The list of lines stands last and holds exactly "[" + kLinie + "]". Tests cut or replace that
// fragment, with the comma in front when the key goes too, so its place and its form have to be
// kept.
const std::string kFaktura
    = R"({"id":"c1","posteringsDato":20250105,"bilagPostering":33,"kontoGrundkonto":1010,"kontoSpecifikation":5,)"
      R"("tekstPostering":"Faktura Ω","kodeProduktionsgren":-1,"kodeSted":-1,"kodeMoms":1,"kodeVirkprivat":"1",)"
      R"("kodePerson":" ","kodeAflusning":" ","kvantum1Postering":1,"belobPostering":125.5,"momsPostering":25.1,)"
      R"("idfelt2":4711,"urlOprindelse":" ","url":"","arkivKommentar":"","eFakturaNote":"Note Ω",)"
      R"("predictionId":"","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB","detailListe":[)"
    + kLinie + "]}";
// Slot 58 flips "linketTidliger" to true in the answer, so the value has to be false here.
const std::string kBilag = R"({"id":"b1","linketTidliger":false,"bilagsnr":33,"arkivDato":20250103,)"
                           R"("afsender":"Foderstof Ω","afsenderComputed":"FS","betalingsDato":20250110,)"
                           R"("fakturaDato":20250102,"belob":125.5,"tags":"foder,2025","efakturaKode":true,)"
                           R"("url":"https://a/1","efakturaNote":"Note","arkivkommentar":"ok"})";
// An argument in slot 70. The account is given three ways, whole as 101005 and split as 1010 and
// 5, and the request has to carry them as independent members.
const std::string kSalg = R"({"id":"sf1","fakturaNrIdfelt2":4711,"kundeNavn":"Kunde Ω","kontoNr":101005,)"
                          R"("kontoGrund":1010,"kontoSpec":5,"bilagNr":33,"fakturaDato":20250102,)"
                          R"("prisIaltIncloms":125.5,"betalt":0,"urlOprindelse":"Q","qiroFakturaNr":88,)"
                          R"("url":"https://q/88","kontoTekst":"Salg Ω"})";
// Has no row in the structure table below. Slot 32 checks how it is written and slot 46 how it is
// read.
const std::string kPeriode = R"({"id":"p1","fraDato":20250101,"tilDato":20250131})";

TEST(KasseregistreringStructures, KeysOrderAndTypesSurviveTheWire)
{
    // The rows pair a type with its text, and the type given to Trip has to match the text. The
    // last two types come from other namespaces, because the postings use the archive's and the
    // invoicing's structures too.
    ExpectStructuresSurviveTheWire({
        {"EksternposteringState", &Trip<EksternposteringState>, kPostering},
        {"EksternposteringEbogfState", &Trip<EksternposteringEbogfState>, kEbogf},
        {"ListEksternposteringSoegeParamState", &Trip<ListEksternposteringSoegeParamState>, kParam},
        {"OpsplitPosteringState", &Trip<OpsplitPosteringState>, kOpsplit},
        {"OpsplittedePosteringerVO", &Trip<OpsplittedePosteringerVO>, kFaelles},
        {"AfstemningsLinieState", &Trip<AfstemningsLinieState>, kAfstemning},
        {"PrimoSaldoState", &Trip<PrimoSaldoState>, kPrimo},
        {"SumFelterState", &Trip<SumFelterState>, kSum},
        {"SumFelterNotaterState", &Trip<SumFelterNotaterState>, kNotater},
        {"TjekOgLaasAfstemPeriodeState", &Trip<TjekOgLaasAfstemPeriodeState>, kTjek},
        {"PeriodeTilstandState", &Trip<PeriodeTilstandState>, kPeriodeTilstand},
        {"FindPosteringerState", &Trip<FindPosteringerState>, kFilter},
        {"FindSumState", &Trip<FindSumState>, kFindSum},
        {"KredsISOplysningState", &Trip<KredsISOplysningState>, kKredsIS},
        {"ControlFakturaDetailState", &Trip<ControlFakturaDetailState>, kLinie},
        {"ControlFakturaState", &Trip<ControlFakturaState>, kFaktura},
        {"ArkivBilagSoegeState", &Trip<arkiv::ArkivBilagSoegeState>, kBilag},
        {"FakturaSalgListeState", &Trip<fakturering::FakturaSalgListeState>, kSalg},
    });
}

// A new value writes every member: texts empty, numbers 0, flags false, characters as U+0000.
TEST(KasseregistreringStructures, NewValuesSendEveryMemberEmpty)
{
    // The text is parsed and looked up by key, so this test does not depend on the order, which
    // the test above already fixes.
    const boost::json::object postering
        = boost::json::parse(Text(std::make_shared<TEksternposteringState>())).as_object();
    // The number of keys catches a member that was added or dropped without a change to the golden
    // text.
    EXPECT_EQ(postering.size(), 40u);
    EXPECT_EQ(postering.at("id").as_string(), "");
    // Built with a length, because the literal "\0" passed as a C string would end at once and
    // compare as empty. The member is one character long, and that character is U+0000.
    EXPECT_EQ(postering.at("posteringsType").as_string(), std::string(1, '\0'));
    EXPECT_EQ(postering.at("urlOprindelse").as_string(), std::string(1, '\0'));
    // to_number accepts a number however it was written. A plain 0 is parsed as an integer, for
    // which as_double would throw.
    EXPECT_EQ(postering.at("belob").to_number<double>(), 0.0);
    EXPECT_FALSE(postering.at("nemFaktura").as_bool());

    // What saveOpsplittedePosteringerDelphi sends beside the numbers the client sets.
    const boost::json::object faelles
        = boost::json::parse(Text(std::make_shared<TOpsplittedePosteringerVO>())).as_object();
    // Ten members, and the next line makes sure that none of them is an id.
    EXPECT_EQ(faelles.size(), 10u);
    EXPECT_FALSE(faelles.contains("id"));
    EXPECT_EQ(faelles.at("modpostTekst").as_string(), "");
    EXPECT_EQ(faelles.at("efakturanote").as_string(), "");
    EXPECT_EQ(faelles.at("urlOprindelse").as_string(), std::string(1, '\0'));
    EXPECT_EQ(faelles.at("dato").as_int64(), 0);

    // The part of a split posting numbers its id.
    EXPECT_TRUE(boost::json::parse(Text(std::make_shared<TOpsplitPosteringState>())).at("id").is_int64());
    // The line has 34 members against the posting's 40, which keeps the two structures from being
    // taken for one another.
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TControlFakturaDetailState>())).as_object().size(), 34u);
}

// The variants are made from kPostering by changing one fragment at a time, so a failure points at
// the changed member.
TEST(KasseregistreringStructures, APostingReadsByKey)
{
    // A character keeps the first character of a longer text.
    EXPECT_EQ(
        Make<EksternposteringState>(Replaced(kPostering, R"("kodeAjour":"I")", R"("kodeAjour":"IOR")"))->kodeAjour(),
        QChar(u'I'));

    // Missing keys read as their empty values; the others are still read.
    const EksternposteringState uden = Make<EksternposteringState>(
        Replaced(Replaced(Replaced(kPostering, R"(,"nemFaktura":true)", ""), R"("kodeMoms":1,)", ""),
            R"("tekstPostering":"Foder Ω",)", ""));
    // The last member was cut with the comma in front of it and the other two with the comma
    // behind them; otherwise the text would no longer be JSON and the test would fail for the
    // wrong reason.
    EXPECT_FALSE(uden->nemFaktura());
    EXPECT_EQ(uden->kodeMoms(), 0);
    EXPECT_TRUE(uden->tekstPostering().isEmpty());
    // Stands behind the removed members in the text, so it shows that reading went on after the
    // gaps.
    EXPECT_EQ(uden->predictionId(), QStringLiteral("pr1"));

    // Null is no empty value.
    for (const std::string member :
        {R"("kodeMoms":1)", R"("belob":125.5)", R"("tekstPostering":"Foder Ω")", R"("idfelt1":"DA")"}) {
        SCOPED_TRACE(member);
        // Takes the part up to the first colon, quotes included: "belob":125.5 gives "belob", and
        // the replacement becomes "belob":null. This works because no key contains a colon.
        const std::string key = member.substr(0, member.find(':'));
        // A missing key and a null are two different things here: "kodeMoms" reads as 0 when it is
        // absent and fails when it is null. The rows cover two numbers and two texts.
        EXPECT_ANY_THROW(Make<EksternposteringState>(Replaced(kPostering, member, key + ":null")));
    }

    // The ordinal of an enumeration also comes as text.
    EXPECT_EQ(Make<FindPosteringerState>(Replaced(kFilter, R"({"value":1})", R"({"value":"1"})"))->kontoInterval(),
        soegningInterval::GRUNDKONTO_INTERVAL);
}

// The invoice line spells two keys otherwise than the posting, and its invoice may come without lines.
TEST(KasseregistreringStructures, InvoiceLinesKeepTheirOwnKeys)
{
    // The first two checks read the golden line and prove that the members are filled at all;
    // without them the empty values below would say nothing.
    const ControlFakturaDetailState linie = Make<ControlFakturaDetailState>(kLinie);
    EXPECT_EQ(linie->posteringsUndertype(), QStringLiteral("Uø"));
    EXPECT_EQ(linie->posteringsTilstandAendring(), 7);
    // The same line with the posting's spellings. Reading it does not fail, because unknown keys
    // are passed over, but the two members get nothing.
    const ControlFakturaDetailState postingsKeys
        = Make<ControlFakturaDetailState>(Replaced(Replaced(kLinie, "posteringsUndertype", "posteringsundertype"),
            "posteringsTilstandAendring", "posteringsTilstandsaendring"));
    // The keys differ in one capital letter, so this also shows that keys are compared with their
    // case.
    EXPECT_TRUE(postingsKeys->posteringsUndertype().isEmpty());
    EXPECT_EQ(postingsKeys->posteringsTilstandAendring(), 0);
    EXPECT_EQ(linie->gammelPosteringsDato(), 0);

    const ControlFakturaState faktura = Make<ControlFakturaState>(kFaktura);
    // Guards the access to the first line of the invoice.
    ASSERT_EQ(faktura->detailListe().size(), 1);
    EXPECT_EQ(faktura->detailListe()[0]->tekstPostering(), QStringLiteral("Linie Ω"));
    // No lines can be sent as an empty array or, on the next line, by leaving the key out. Both
    // read as an empty list.
    EXPECT_TRUE(Make<ControlFakturaState>(Replaced(kFaktura, "[" + kLinie + "]", "[]"))->detailListe().isEmpty());
    EXPECT_TRUE(Make<ControlFakturaState>(Replaced(kFaktura, R"(,"detailListe":[)" + kLinie + "]", ""))
                    ->detailListe()
                    .isEmpty());
    // A single line without its array is refused and not taken as a list of one.
    EXPECT_ANY_THROW(Make<ControlFakturaState>(Replaced(kFaktura, "[" + kLinie + "]", kLinie)));
}

// The placeholder of an out parameter. It keeps the parameter's position, so in parameters
// standing after it still reach the right place, as the 9 does in slot 3.
const std::string kVN = R"({"value":null})";
// The answer of operations that return nothing. Their null is accepted, whereas booking, which
// returns a flag, fails on it.
const std::string kNone = R"({"returnValue":null})";
// An empty list in the two-element form, used both as a result and as an out parameter. It is
// readable, which an absent list is not.
const std::string kIngen = "[0,[]]";
// One message with a code of its own, 1610112, so the checks can tell by the code which list of
// the answer it ended up in.
const std::string kSpoergsmaal = R"([0,[{"cName":"c","objectID":"p1","propertyName":"belob","errorCode":1610112,)"
                                 R"("errorText":"Beløb?","errorTexts":["3"],"errorOfType":{"value":1}}]])";
// The second message, with the code 1501061 and the other ordinal. The cases put one of the two
// into a chosen place and the empty list into the others.
const std::string kFejl = R"([0,[{"cName":"c","objectID":"p1","propertyName":"","errorCode":1501061,)"
                          R"("errorText":"Fejl","errorTexts":[],"errorOfType":{"value":0}}]])";

// An answer with a result and out parameters.
std::string Svar(const std::string &Result, const std::string &Outs)
{
    // Both arguments are spliced in as JSON, the out parameters joined by commas in the
    // operation's order: "true" and "[0,[]]" give
    // {"returnValue":true,"returnOutparameters":[[0,[]]]}.
    return R"({"returnValue":)" + Result + R"(,"returnOutparameters":[)" + Outs + "]}";
}

// An answer with out parameters and no "returnValue" key at all, for operations without a result
// and for the booking that lost its result. Inside the body the name means the parameter, which
// hides the function.
std::string Outs(const std::string &Outs)
{
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

// The codes of one message list, in order.
QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    // Keeps order and duplicates, so comparing two code lists also compares the number of
    // messages. The rest of a message is not looked at.
    QList<int> koder;
    for (const auto &f : Liste)
        koder.append(f->errorCode());
    return koder;
}

const QList<int> kIngenKoder;
// Has to hold the same number as the text of kSpoergsmaal, since the expectation is not taken from
// it. The same goes for kFejlKoder and kFejl.
const QList<int> kSpoergsmaalKoder = {1610112};
const QList<int> kFejlKoder = {1501061};

// Parses a new object on each call. Cases that hand it over as an in-out value can therefore not
// disturb one another through a shared object.
EksternposteringState Postering()
{
    return Make<EksternposteringState>(kPostering);
}
// A new e-bookkeeping posting per call, with an inner posting of its own.
EksternposteringEbogfState Ebogf()
{
    return Make<EksternposteringEbogfState>(kEbogf);
}
// The search argument shared by the paging and counting cases, which is why their expected
// requests all read "[" + kParam + "]" apart from the placeholders in slot 0.
ListEksternposteringSoegeParamState Param()
{
    return Make<ListEksternposteringSoegeParamState>(kParam);
}
// The invoice line as an argument, in the spelling of kLinie.
ControlFakturaDetailState Linie()
{
    return Make<ControlFakturaDetailState>(kLinie);
}

// Slots 0-21: pages, searches and checks of postings, e-bookkeeping, split postings, sums, booking, save
// and delete.
std::vector<TCase> PosteringCases()
{
    // The number in front is the position in the operation table and has to match the name beside
    // it. The expected arguments are built from the same texts as the values passed, so the two
    // cannot drift apart.
    return {
        {0, "listPosteringerFejlOgMedd", "[" + kParam + "," + kVN + "," + kVN + "]",
            Svar("[0,[" + kPostering + "]]", kIngen + "," + kSpoergsmaal),
            [](TStub &S) {
                // The answer puts nothing into the first list and one message into the second. If
                // the two were swapped, both code checks would fail.
                generel::InvalidStateStates fejl, meddelelser;
                // A list turned into text is a plain array, so the expectation has brackets but
                // not the leading 0 that stands in the answer.
                EXPECT_EQ(Text(S.listPosteringerFejlOgMedd(Param(), fejl, meddelelser)), "[" + kPostering + "]");
                EXPECT_EQ(Koder(fejl), kIngenKoder);
                EXPECT_EQ(Koder(meddelelser), kSpoergsmaalKoder);
            }},
        {1, "listPosteringer", "[" + kParam + "]", List(kPostering + "," + kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.listPosteringer(Param())), "[" + kPostering + "," + kGemt + "]"); }},
        {2, "listPosteringerPeriode", "[" + kParam + "]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listPosteringerPeriode(Param()).isEmpty()); }},
        // The sums come as the object itself, the errors in the two-element form.
        {3, "listPosteringerMedFilterEbogf", "[5," + kFilter + "," + kVN + "," + kVN + ",9]",
            Svar("[0,[" + kEbogf + "]]", kFindSum + "," + kFejl),
            [](TStub &S) {
                // Starts without an object. The call has to supply one, or reading the sums
                // further down would have nothing to read.
                FindSumState sum;
                generel::InvalidStateStates fejl;
                // The in values 5 and 9 stand at both ends of the argument list with two
                // placeholders between the filter and the 9. They differ so that a shift would be
                // seen.
                EXPECT_EQ(Text(S.listPosteringerMedFilterEbogf(5, Make<FindPosteringerState>(kFilter), sum, fejl, 9)),
                    "[" + kEbogf + "]");
                EXPECT_EQ(Text(sum), kFindSum);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        {4, "posteringAendret", "[" + kEbogf + "]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.posteringAendret(Ebogf())); }},
        {5, "posteringLaast", "[" + kEbogf + "]", Value("false"),
            [](TStub &S) { EXPECT_FALSE(S.posteringLaast(Ebogf())); }},
        {6, "listAntalPosteringerNettoEbogf", "[" + kParam + "]", Value("42"),
            [](TStub &S) { EXPECT_EQ(S.listAntalPosteringerNettoEbogf(Param()), 42); }},
        {7, "listAntalPosteringerBruttoEbogf", "[" + kParam + "]", Value("43"),
            [](TStub &S) { EXPECT_EQ(S.listAntalPosteringerBruttoEbogf(Param()), 43); }},
        // Each e-bookkeeping posting holds a posting of its own.
        {8, "listIndexPosteringerEbogf", "[" + kParam + "]", List(kEbogf + "," + kEbogf),
            [](TStub &S) {
                const EksternposteringEbogfStateArray liste = S.listIndexPosteringerEbogf(Param());
                // Stops before the elements are used when the list is short; the next line does
                // the same for an inner posting that is missing.
                ASSERT_EQ(liste.size(), 2);
                ASSERT_TRUE(liste[0]->eksternpostState());
                // Compares the handles and not the content: the two inner postings are equal as
                // text but must be separate objects, or a change to one entry would show in the
                // other.
                EXPECT_NE(liste[0]->eksternpostState(), liste[1]->eksternpostState());
                EXPECT_EQ(Text(liste[1]->eksternpostState()), kPostering);
            }},
        {9, "listPosteringerEbogf", "[" + kParam + "]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listPosteringerEbogf(Param()).isEmpty()); }},
        // Each of the three lists from its own element.
        {10, "saveOpsplittedePosteringerDelphi",
            "[[" + kPostering + "," + kGemt + "]," + kFaelles + "," + kVN + "," + kVN + "," + kVN + "]",
            Svar("[0,[" + kGemt + "]]", kSpoergsmaal + "," + kIngen + "," + kFejl),
            [](TStub &S) {
                // The request sends two different postings and the answer returns one, in the
                // stored form, so the result cannot be the argument list handed back.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_EQ(Text(S.saveOpsplittedePosteringerDelphi({Postering(), Make<EksternposteringState>(kGemt)},
                              Make<OpsplittedePosteringerVO>(kFaelles), liste1, liste2, liste3)),
                    "[" + kGemt + "]");
                // The answer holds the question, nothing and the error in this order. With three
                // different contents a list read from a neighbour's element is noticed.
                EXPECT_EQ(Koder(liste1), kSpoergsmaalKoder);
                EXPECT_EQ(Koder(liste2), kIngenKoder);
                EXPECT_EQ(Koder(liste3), kFejlKoder);
            }},
        {11, "saveOpsplittedePosteringer", "[[" + kOpsplit + "]," + kFaelles + "," + kVN + "]",
            Svar("[0,[" + kEbogf + "]]", kIngen),
            [](TStub &S) {
                // The result is of another type than the argument: parts of a split posting go in,
                // and e-bookkeeping postings come out.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveOpsplittedePosteringer(
                              {Make<OpsplitPosteringState>(kOpsplit)}, Make<OpsplittedePosteringerVO>(kFaelles), fejl)),
                    "[" + kEbogf + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The three integers between the sequence and the single posting.
        {12, "saveKontoKoblingsPosteringerEbogf", "[[" + kEbogf + "," + kEbogf + "],1,2,3," + kEbogf + "," + kVN + "]",
            Svar(kIngen, kFejl),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The numbers 1, 2 and 3 differ so that a swap changes the request. The empty
                // result and the filled error list come from the same answer, so an empty list
                // does not stop the reading of what follows.
                EXPECT_TRUE(S.saveKontoKoblingsPosteringerEbogf({Ebogf(), Ebogf()}, 1, 2, 3, Ebogf(), fejl).isEmpty());
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        {13, "savePosteringEbogf", "[" + kEbogf + "," + kVN + "," + kVN + "," + kVN + "]",
            Svar("[0,[" + kEbogf + "]]", kIngen + "," + kIngen + "," + kFejl),
            [](TStub &S) {
                // The error stands in the last of the three lists, behind two empty ones, so the
                // third can be right only if the empty ones are passed over one by one.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_EQ(S.savePosteringEbogf(Ebogf(), liste1, liste2, liste3).size(), 1);
                EXPECT_EQ(Koder(liste3), kFejlKoder);
            }},
        {14, "listMomsEbogf", "[[100.5,-2.25],[1,2]]", Value("[0,[25.1,0.5]]"),
            [](TStub &S) {
                // Amounts and codes go out as two plain arrays side by side. The result is a list
                // of bare numbers, still with the 0 in front: [0,[25.1,0.5]].
                EXPECT_EQ(S.listMomsEbogf({100.5, -2.25}, {1, 2}), generel::Doubles({25.1, 0.5}));
            }},
        {15, "beregnSumAfBilag", "[17,33,20250105]", Value("125.5"),
            [](TStub &S) { EXPECT_EQ(S.beregnSumAfBilag(17, 33, 20250105), 125.5); }},
        {16, "findOpsplitPosteringHjaelp", "[" + kPostering + "]", Value(R"("Hjælp")"),
            [](TStub &S) { EXPECT_EQ(S.findOpsplitPosteringHjaelp(Postering()), QStringLiteral("Hjælp")); }},
        {17, "beregnMomsForFastMomsSats", "[17,20250105," + kOpsplit + "]",
            Value(Replaced(kOpsplit, R"("udgiftMedMoms":125)", R"("udgiftMedMoms":131.25)")),
            [](TStub &S) {
                // The argument holds 125 and the answer 131.25, so the amount read has to come
                // from the answer. The rate is the server's business; the stub calculates nothing.
                EXPECT_EQ(
                    S.beregnMomsForFastMomsSats(17, 20250105, Make<OpsplitPosteringState>(kOpsplit))->udgiftMedMoms(),
                    131.25);
            }},
        {18, "bogfoer", "[[]," + kVN + "," + kVN + "," + kVN + "]",
            Svar("true", kIngen + "," + kSpoergsmaal + "," + kIngen),
            [](TStub &S) {
                // An empty list is still sent, as [], and is not dropped from the arguments. The
                // three placeholders keep their places behind it.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_TRUE(S.bogfoer({}, liste1, liste2, liste3));
                EXPECT_EQ(Koder(liste2), kSpoergsmaalKoder);
            }},
        // Without a result booking reads as not done.
        {18, "bogfoer", "[[" + kPostering + "]," + kVN + "," + kVN + "," + kVN + "]",
            Outs(kFejl + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // The answer has no result key, and the out lists are read all the same, so the
                // caller gets the error that explains the refusal. A null in the place of the flag
                // fails instead, see the malformed answers.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_FALSE(S.bogfoer({Postering()}, liste1, liste2, liste3));
                EXPECT_EQ(Koder(liste1), kFejlKoder);
            }},
        {19, "savePostering", "[" + kPostering + ",4,1,true," + kVN + "," + kVN + "," + kVN + "]",
            Svar(kGemt, kIngen + "," + kSpoergsmaal + "," + kIngen),
            [](TStub &S) {
                // The answer has one message in the middle list and the outer two are empty, which
                // fixes the order of the three.
                generel::InvalidStateStates fejl, meddelelser, yderligere;
                // The argument and the answer differ in the id and in the old posting date ("pø1"
                // and "p2", 20250104 and 20250105), so the comparison shows that the stored
                // posting is returned.
                EXPECT_EQ(Text(S.savePostering(Postering(), 4, 1, true, fejl, meddelelser, yderligere)), kGemt);
                EXPECT_EQ(Koder(fejl), kIngenKoder);
                EXPECT_EQ(Koder(meddelelser), kSpoergsmaalKoder);
                EXPECT_EQ(Koder(yderligere), kIngenKoder);
            }},
        {20, "deletePostering", "[" + kPostering + "," + kVN + "," + kVN + "]", Outs(kIngen + "," + kFejl),
            [](TStub &S) {
                // No result is expected, so the answer holds out parameters alone. The error is in
                // the second list.
                generel::InvalidStateStates fejl, yderligere;
                S.deletePostering(Postering(), fejl, yderligere);
                EXPECT_EQ(Koder(fejl), kIngenKoder);
                EXPECT_EQ(Koder(yderligere), kFejlKoder);
            }},
        {21, "deletePosteringEbogf", "[" + kPostering + "," + kVN + "," + kVN + "]", Outs(kFejl + "," + kIngen),
            [](TStub &S) {
                // The mirror of slot 20: here the first list has the error and the second is
                // empty.
                generel::InvalidStateStates liste1, liste2;
                S.deletePosteringEbogf(Postering(), liste1, liste2);
                EXPECT_EQ(Koder(liste1), kFejlKoder);
                EXPECT_TRUE(liste2.isEmpty());
            }},
    };
}

// Slots 22-44: reconciliation, balances, sums, the check and lock of periods, searches and error lists,
// the I/S settlement and the opening balances.
std::vector<TCase> AfstemningCases()
{
    // Several operations here have in parameters behind their out parameters, or values that go
    // both ways, so the position of the placeholders matters more than in the first group.
    return {
        {22, "foreslaaAfstemningPeriode", "[17," + kVN + "," + kVN + "]", Outs("20250101,20250131"),
            [](TStub &S) {
                // The zeros are not sent; the request has the null placeholder for both dates.
                int fra = 0, til = 0;
                S.foreslaaAfstemningPeriode(17, fra, til);
                // Both dates are compared in one go, so swapped dates fail and the message shows
                // the pair.
                EXPECT_EQ(QList<int>({fra, til}), QList<int>({20250101, 20250131}));
            }},
        {23, "findesBilagSomIkkeErLinket", "[17,20250101,20251231]", kNone,
            [](TStub &S) { S.findesBilagSomIkkeErLinket(17, 20250101, 20251231); }},
        {24, "listAfstemningsSaldi", "[17,20250101,20250131," + kVN + "," + kVN + "," + kVN + ",0]",
            Svar("[0,[" + kAfstemning + "]]", kIngen + "," + kIngen + "," + kSpoergsmaal),
            [](TStub &S) {
                // Three placeholders stand in front of the last argument. That 0 is the
                // confirmation which the last test of this file changes to 64.
                generel::InvalidStateStates advarsler, fejl, beroerte;
                EXPECT_EQ(Text(S.listAfstemningsSaldi(17, 20250101, 20250131, advarsler, fejl, beroerte, 0)),
                    "[" + kAfstemning + "]");
                // The message stands in the third list; the first is checked for being empty two
                // steps on.
                EXPECT_EQ(Koder(beroerte), kSpoergsmaalKoder);
                EXPECT_TRUE(advarsler.isEmpty());
            }},
        {25, "listKredsISOplysninger", "[4,17,20251231]", List(kKredsIS),
            [](TStub &S) { EXPECT_EQ(Text(S.listKredsISOplysninger(4, 17, 20251231)), "[" + kKredsIS + "]"); }},
        {26, "listSaldoPrBetArt", "[17]", List(kAfstemning),
            [](TStub &S) { EXPECT_EQ(Text(S.listSaldoPrBetArt(17)), "[" + kAfstemning + "]"); }},
        // The sums come back as a new value; the one sent keeps what it held.
        {27, "findSummerForBilag",
            R"([{"value":)" + Replaced(kSum, R"("sumBilagBrutto":125.5)", R"("sumBilagBrutto":0)") + "}]", Outs(kSum),
            [](TStub &S) {
                // A second handle to the object that is sent. Without it the old value would be
                // out of reach after the call, and whether it was changed could not be checked.
                const SumFelterState sendt
                    = Make<SumFelterState>(Replaced(kSum, R"("sumBilagBrutto":125.5)", R"("sumBilagBrutto":0)"));
                // Copies the handle, so both variables name one object until the call gives this
                // one another.
                SumFelterState sum = sendt;
                S.findSummerForBilag(sum);
                EXPECT_EQ(Text(sum), kSum);
                EXPECT_EQ(sendt->sumBilagBrutto(), 0.0);
            }},
        {28, "findSummerForNotater", R"([{"value":)" + Replaced(kNotater, ":3}", ":0}") + "}]", Outs(kNotater),
            [](TStub &S) {
                // Sends the count as 0 and gets 3 back. The fragment ":0}" works because the count
                // is the last member.
                SumFelterNotaterState notater = Make<SumFelterNotaterState>(Replaced(kNotater, ":3}", ":0}"));
                S.findSummerForNotater(notater);
                EXPECT_EQ(notater->antalNotaterKasseregistrering(), 3);
            }},
        {29, "udfoerAfstemning", "[17,20250101,20250131," + kVN + "," + kVN + ",[" + kAfstemning + "]]",
            Outs(kSpoergsmaal + "," + kFejl),
            [](TStub &S) {
                // The list of reconciliation lines is an in parameter that stands behind both out
                // lists, so the two nulls have to come before it in the request.
                generel::InvalidStateStates advarsler, fejl;
                S.udfoerAfstemning(17, 20250101, 20250131, advarsler, fejl, {Make<AfstemningsLinieState>(kAfstemning)});
                EXPECT_EQ(Koder(advarsler), kSpoergsmaalKoder);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        {30, "listPosteringsTilstand", R"([{"value":1},17])", List(kTjek),
            [](TStub &S) { EXPECT_EQ(Text(S.listPosteringsTilstand(TjekLaasAktivitet(1), 17)), "[" + kTjek + "]"); }},
        {31, "tjekPosteringTilstand", R"([{"value":0},17,true,[)" + kTjek + "]," + kVN + "]", Outs(kIngen),
            [](TStub &S) {
                // The answer still has to carry the list, empty as it is; an answer without it
                // would lack an out parameter.
                generel::InvalidStateStates fejl;
                S.tjekPosteringTilstand(
                    TjekLaasAktivitet(0), 17, true, {Make<TjekOgLaasAfstemPeriodeState>(kTjek)}, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {32, "changePosteringDetail", R"([{"value":3},17,false,)" + kPeriode + R"(,"E",[)" + kTjek + "]," + kVN + "]",
            Outs(kFejl),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Five kinds of argument in one call: an enumeration in its wrapper, a number, a
                // flag, a structure and a text, followed by a list of structures. The request
                // spells each in its own form.
                S.changePosteringDetail(TjekLaasAktivitet(3), 17, false, Make<generel::PeriodeState>(kPeriode),
                    QStringLiteral("E"), {Make<TjekOgLaasAfstemPeriodeState>(kTjek)}, fejl);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        {33, "ophaevAfstemOgTjek", "[17,20250101]", kNone, [](TStub &S) { S.ophaevAfstemOgTjek(17, 20250101); }},
        {34, "listPosteringerMedFilter", "[17," + kFilter + "," + kVN + "," + kVN + "]",
            Svar("[0,[" + kPostering + "]]", kFindSum + "," + kIngen),
            [](TStub &S) {
                // The two out parameters have different shapes: the sums are a bare object, the
                // errors a list with the leading 0.
                FindSumState sum;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listPosteringerMedFilter(17, Make<FindPosteringerState>(kFilter), sum, fejl)),
                    "[" + kPostering + "]");
                // Read from the sums of the answer, which shows that the variable was given an
                // object by the call.
                EXPECT_EQ(sum->momsBeloeb(), 25.1);
            }},
        {35, "listFejlramtePosteringer", "[1,4,17,20250101,20251231," + kVN + "," + kVN + "]",
            Svar("[0,[" + kPostering + "]]", kFejl + "," + kIngen),
            [](TStub &S) {
                // Slot 37 takes the same seven arguments, so slot and name are what tells the two
                // operations apart.
                generel::InvalidStateStates liste1, liste2;
                EXPECT_EQ(S.listFejlramtePosteringer(1, 4, 17, 20250101, 20251231, liste1, liste2).size(), 1);
                EXPECT_EQ(Koder(liste1), kFejlKoder);
            }},
        {36, "reloadFejlOgMeddelelserEbogf", "[" + kPostering + "," + kVN + "," + kVN + "]",
            Outs(kIngen + "," + kSpoergsmaal),
            [](TStub &S) {
                // The result is nothing but the two lists. The message is in the second one,
                // behind an empty first.
                generel::InvalidStateStates liste1, liste2;
                S.reloadFejlOgMeddelelserEbogf(Postering(), liste1, liste2);
                EXPECT_EQ(Koder(liste2), kSpoergsmaalKoder);
            }},
        {37, "listAdvarselsramtePosteringer", "[1,4,17,20250101,20251231," + kVN + "," + kVN + "]",
            Svar(kIngen, kIngen + "," + kSpoergsmaal),
            [](TStub &S) {
                // The warnings variant answers with no postings and still delivers its message, so
                // an empty result does not mean that the lists are empty too.
                generel::InvalidStateStates liste1, liste2;
                EXPECT_TRUE(S.listAdvarselsramtePosteringer(1, 4, 17, 20250101, 20251231, liste1, liste2).isEmpty());
                EXPECT_EQ(Koder(liste2), kSpoergsmaalKoder);
            }},
        {38, "foreslaaISPeriode", "[17," + kVN + "," + kVN + "]", Outs("20250101,20251231"),
            [](TStub &S) {
                // The zeros are placeholders for the two dates, as in slot 22; the answer differs
                // in the end date.
                int fra = 0, til = 0;
                S.foreslaaISPeriode(17, fra, til);
                EXPECT_EQ(QList<int>({fra, til}), QList<int>({20250101, 20251231}));
            }},
        // The four code lists go wrapped and come back in the two-element form, before the messages.
        {39, "beregnIS",
            R"([17,4,20250101,20251231,{"value":[1]},{"value":[]},{"value":[2,3]},{"value":[]},)" + kVN + "," + kVN
                + "]",
            Svar("true", "[0,[1,5]],[0,[]],[0,[2]],[0,[7]]," + kSpoergsmaal + "," + kIngen),
            [](TStub &S) {
                // Two lists hold codes and two are empty, and the request shows both as
                // {"value":[...]}, not as null, since the server reads them.
                generel::Longs ja1 = {1}, nej1, ja2 = {2, 3}, nej2;
                generel::InvalidStateStates meddelelser, fejl;
                EXPECT_TRUE(S.beregnIS(17, 4, 20250101, 20251231, ja1, nej1, ja2, nej2, meddelelser, fejl));
                // The four lists cover the ways a list can change: {1} grows to {1,5}, an empty
                // one stays empty, {2,3} shrinks to {2} and an empty one gets {7}. The answer
                // replaces the content; appending would give {1,1,5}.
                EXPECT_EQ(ja1, generel::Longs({1, 5}));
                EXPECT_TRUE(nej1.isEmpty());
                EXPECT_EQ(ja2, generel::Longs({2}));
                EXPECT_EQ(nej2, generel::Longs({7}));
                // The messages stand before the errors in this operation, other than in slot 0, so
                // the order has to be taken from the operation itself.
                EXPECT_EQ(Koder(meddelelser), kSpoergsmaalKoder);
            }},
        {40, "checkAfstemningsStatus", "[17," + kVN + "," + kVN + "]", Outs(kIngen + "," + kFejl),
            [](TStub &S) {
                // The errors come first and the warnings second. The message used for the second
                // list is the one named for errors; the test goes by its code and not by its kind.
                generel::InvalidStateStates fejl, advarsler;
                S.checkAfstemningsStatus(17, fejl, advarsler);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Koder(advarsler), kFejlKoder);
            }},
        {41, "findDefaultSoegePeriode", "[17,2," + kVN + "," + kVN + "]", Outs("20250101,20250630"),
            [](TStub &S) {
                // The 2 is the one in value besides the property number, and both dates are filled
                // by the call.
                int fra = 0, til = 0;
                S.findDefaultSoegePeriode(17, 2, fra, til);
                EXPECT_EQ(QList<int>({fra, til}), QList<int>({20250101, 20250630}));
            }},
        {42, "findesPrimoSaldi", "[17]", Value("true"), [](TStub &S) { EXPECT_TRUE(S.findesPrimoSaldi(17)); }},
        {43, "listPrimoSaldi", "[1,4,17," + kVN + "," + kVN + "]", Svar("[0,[" + kPrimo + "]]", "20250101," + kIngen),
            [](TStub &S) {
                // The out parameters are a number and a list, so the answer holds the bare
                // 20250101 beside the two-element form.
                int primoDato = 0;
                generel::InvalidStateStates meddelelser;
                EXPECT_EQ(Text(S.listPrimoSaldi(1, 4, 17, primoDato, meddelelser)), "[" + kPrimo + "]");
                EXPECT_EQ(primoDato, 20250101);
            }},
        {44, "savePrimoSaldi", "[17,20250101,[" + kPrimo + "]," + kVN + "," + kVN + "]", Outs(kIngen + "," + kFejl),
            [](TStub &S) {
                // The balances go in as a list between the date and the two placeholders. The
                // messages come first in the answer and the errors second.
                generel::InvalidStateStates meddelelser, fejl;
                S.savePrimoSaldi(17, 20250101, {Make<PrimoSaldoState>(kPrimo)}, meddelelser, fejl);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
    };
}

// Slots 45-71: period states and dates, voucher addresses and archive links, the Control run and its
// invoices, client blocking, the VAT of a posting line and invoice matching.
std::vector<TCase> ControlCases()
{
    // The third group ends the table at slot 71. It has the most values that go both ways, single
    // objects as well as lists.
    return {
        {45, "hentPosteringsTilstand", R"([17,"I",20250105])", Value(R"("A")"),
            [](TStub &S) { EXPECT_EQ(S.hentPosteringsTilstand(17, QChar(u'I'), 20250105), QStringLiteral("A")); }},
        {46, "foreslaaPeriodeUdFraOpgavevalg", "[17,20250105]", Value(kPeriode),
            [](TStub &S) { EXPECT_EQ(Text(S.foreslaaPeriodeUdFraOpgavevalg(17, 20250105)), kPeriode); }},
        {47, "listPerioderTilstande", R"([{"value":1},4,17])", List(kPeriodeTilstand),
            [](TStub &S) {
                // The type of the list is sent as the wrapped ordinal 1, the two numbers behind it
                // bare.
                EXPECT_EQ(Text(S.listPerioderTilstande(periodeListTyper(1), 4, 17)), "[" + kPeriodeTilstand + "]");
            }},
        {48, "listFakturaPosteringer", "[1,4,17,20250101,20251231,true," + kVN + "," + kVN + "]",
            Svar("[0,[" + kPostering + "]]", kSpoergsmaal + "," + kIngen),
            [](TStub &S) {
                // The warning stands in the first list, the second is empty.
                generel::InvalidStateStates advarsler, fejl;
                EXPECT_EQ(S.listFakturaPosteringer(1, 4, 17, 20250101, 20251231, true, advarsler, fejl).size(), 1);
                EXPECT_EQ(Koder(advarsler), kSpoergsmaalKoder);
            }},
        {49, "hentSenestAfstemtDatoFoerAktuelDato", "[17,20250105]", Value("20241231"),
            [](TStub &S) { EXPECT_EQ(S.hentSenestAfstemtDatoFoerAktuelDato(17, 20250105), 20241231); }},
        {50, "findSidsteAfstemningsdato", "[17]", Value("20241231"),
            [](TStub &S) { EXPECT_EQ(S.findSidsteAfstemningsdato(17), 20241231); }},
        {51, "findSidsteTjekketdato", "[17]", Value("20241130"),
            [](TStub &S) { EXPECT_EQ(S.findSidsteTjekketdato(17), 20241130); }},
        {52, "saveUrlPaaPostering", "[" + kPostering + "]", kNone,
            [](TStub &S) { S.saveUrlPaaPostering(Postering()); }},
        {53, "fjernUrlPaaPostering", R"([{"value":)" + kPostering + "}]", Svar("true", kGemt),
            [](TStub &S) {
                // The posting goes out wrapped as {"value":...} and comes back as the bare object,
                // without a wrapper. The variable is replaced by what the answer holds.
                EksternposteringState postering = Postering();
                EXPECT_TRUE(S.fjernUrlPaaPostering(postering));
                EXPECT_EQ(Text(postering), kGemt);
            }},
        {54, "hentBilagEkstern", R"([17,"DA",4711,20250105,33])", Value(R"("https://arkiv/1")"),
            [](TStub &S) {
                // A text between numbers: the identification is quoted in the request, its number
                // is not.
                EXPECT_EQ(S.hentBilagEkstern(17, QStringLiteral("DA"), 4711, 20250105, 33),
                    QStringLiteral("https://arkiv/1"));
            }},
        {55, "createUrlOnPost", R"([{"value":)" + kPostering + "}," + kVN + "]", Outs(kGemt + "," + kFejl),
            [](TStub &S) {
                // An in-out value beside an out list: the first is sent with its content, the
                // second as null, and the answer has one element for each.
                EksternposteringState postering = Postering();
                generel::InvalidStateStates fejl;
                S.createUrlOnPost(postering, fejl);
                EXPECT_EQ(Text(postering), kGemt);
                EXPECT_EQ(Koder(fejl), kFejlKoder);
            }},
        {56, "findMatchIArkiv", R"([17,{"value":[)" + kPostering + R"(]},{"value":[]}])",
            Outs("[0,[" + kGemt + "]],[0,[" + kPostering + "]]"),
            [](TStub &S) {
                // Lists that go both ways: they are sent wrapped as {"value":[...]} and come back
                // in the two-element form. The second starts empty and gets one posting; the first
                // has its posting exchanged for the stored one.
                EksternposteringStateArray posteringer = {Postering()}, modposteringer;
                S.findMatchIArkiv(17, posteringer, modposteringer);
                EXPECT_EQ(Text(posteringer), "[" + kGemt + "]");
                EXPECT_EQ(Text(modposteringer), "[" + kPostering + "]");
            }},
        {57, "linkArkiveToPosteringMatch2", "[17]", kNone, [](TStub &S) { S.linkArkiveToPosteringMatch2(17); }},
        {58, "linkArkivTilPostering", "[17," + kPostering + "," + kBilag + "]",
            Value(Replaced(kBilag, R"("linketTidliger":false)", R"("linketTidliger":true)")),
            [](TStub &S) {
                // The voucher sent has false in this member and the answer has true, so the flag
                // shows that the result is the answer's object.
                EXPECT_TRUE(S.linkArkivTilPostering(17, Postering(), Make<arkiv::ArkivBilagSoegeState>(kBilag))
                                ->linketTidliger());
            }},
        // The next step comes as the text of the ordinal.
        {59, "controlRefreshPosteringer",
            R"([17,{"value":0},true,20250101,20251231,false,0,-1,)" + kVN + "," + kVN + "," + kVN + "]",
            Svar(R"({"value":"3"})", "[0,[" + kPostering + "]]," + kFindSum + "," + kIngen),
            [](TStub &S) {
                // Three out parameters of two shapes, list, bare object and list, follow seven
                // more arguments and the property number.
                EksternposteringStateArray posteringer;
                FindSumState sum;
                generel::InvalidStateStates fejl;
                // The answer has the ordinal as the text "3", the request as the number 0. The
                // conversion to int makes the two comparable with a plain number.
                EXPECT_EQ(int(S.controlRefreshPosteringer(
                              17, ControlStateType(0), true, 20250101, 20251231, false, 0, -1, posteringer, sum, fejl)),
                    3);
                EXPECT_EQ(Text(posteringer), "[" + kPostering + "]");
                EXPECT_EQ(Text(sum), kFindSum);
            }},
        {60, "listControlFakturaer", R"([17,{"value":3},20250110,20250110,)" + kVN + "]",
            Svar("[0,[" + kFaktura + "]]", kSpoergsmaal),
            [](TStub &S) {
                // The result is an invoice that contains a line of its own, so two levels of lists
                // are read: the outer with the leading 0, the inner as a plain array.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listControlFakturaer(17, ControlFakturaFilter(3), 20250110, 20250110, fejl)),
                    "[" + kFaktura + "]");
                EXPECT_EQ(Koder(fejl), kSpoergsmaalKoder);
            }},
        {61, "listControlFakturaDetailUdenLink", "[17,20250101,20251231," + kVN + "]",
            Svar("[0,[" + kLinie + "]]", kIngen),
            [](TStub &S) {
                // The lines are returned directly here, without an invoice around them.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listControlFakturaDetailUdenLink(17, 20250101, 20251231, fejl)), "[" + kLinie + "]");
            }},
        // The line stands after the two error lists.
        {62, "refreshControlFakturaDetailPostering", "[17," + kVN + "," + kVN + "," + kLinie + "]",
            Svar("[0,[" + kLinie + "]]", kFejl + "," + kIngen),
            [](TStub &S) {
                // The placeholders stand second and third and the line last, which is also the
                // order in which the call takes them.
                generel::InvalidStateStates liste1, liste2;
                EXPECT_EQ(S.refreshControlFakturaDetailPostering(17, liste1, liste2, Linie()).size(), 1);
                EXPECT_EQ(Koder(liste1), kFejlKoder);
            }},
        {63, "saveControlFakturaDetailPostering", "[17," + kVN + "," + kVN + "," + kVN + "," + kLinie + ",true]",
            Svar(kLinie, kIngen + "," + kSpoergsmaal + "," + kIngen),
            [](TStub &S) {
                // Three placeholders, then the line and the flag. The answer has the saved line as
                // its result and its message in the middle list.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_EQ(Text(S.saveControlFakturaDetailPostering(17, liste1, liste2, liste3, Linie(), true)), kLinie);
                EXPECT_EQ(Koder(liste2), kSpoergsmaalKoder);
            }},
        {64, "deleteControlFakturaDetailPostering", "[17," + kVN + "," + kVN + "," + kLinie + "]",
            Outs(kIngen + "," + kIngen),
            [](TStub &S) {
                // Nothing is returned but two lists, both empty, which is the answer of a deletion
                // without objections.
                generel::InvalidStateStates liste1, liste2;
                S.deleteControlFakturaDetailPostering(17, liste1, liste2, Linie());
                EXPECT_TRUE(liste1.isEmpty() && liste2.isEmpty());
            }},
        {65, "linkArkivTilControlFakturaDetailPosteringer", R"([17,{"value":[)" + kLinie + "]}," + kBilag + "]",
            Svar(kBilag, "[0,[" + kLinie + "]]"),
            [](TStub &S) {
                // The lines go both ways and the voucher is returned as the result, so one answer
                // has to fill two things: the result from "returnValue" and the list from the
                // first out parameter.
                ControlFakturaDetailStateArray linier = {Linie()};
                EXPECT_EQ(Text(S.linkArkivTilControlFakturaDetailPosteringer(
                              17, linier, Make<arkiv::ArkivBilagSoegeState>(kBilag))),
                    kBilag);
                EXPECT_EQ(Text(linier), "[" + kLinie + "]");
            }},
        {65, "linkArkivTilControlFakturaDetailPosteringer", R"([17,{"value":[]},)" + kBilag + "]", Svar(kBilag, kIngen),
            [](TStub &S) {
                // An empty list that goes both ways is sent as {"value":[]}; null would mark it as
                // a pure out parameter.
                ControlFakturaDetailStateArray linier;
                S.linkArkivTilControlFakturaDetailPosteringer(17, linier, Make<arkiv::ArkivBilagSoegeState>(kBilag));
                EXPECT_TRUE(linier.isEmpty());
            }},
        // The line comes back as the object itself.
        {66, "fjernArkivLinkPaaControlFakturaDetailPostering", R"([17,{"value":)" + kLinie + "}]",
            Svar(kBilag, Replaced(kLinie, R"("urlOprindelse":"A")", R"("urlOprindelse":" ")")),
            [](TStub &S) {
                // The line sent has "A" in this member and the answer a blank, so the check below
                // fails if the variable keeps its old object.
                ControlFakturaDetailState linie = Linie();
                EXPECT_EQ(Text(S.fjernArkivLinkPaaControlFakturaDetailPostering(17, linie)), kBilag);
                // A blank is a character of its own and not the empty value, which is U+0000.
                EXPECT_EQ(linie->urlOprindelse(), QChar(u' '));
            }},
        // Without a result the answer reads as no blocking.
        {67, "hentDelphiClientBlokering", "[0,0]", "{}",
            [](TStub &S) { EXPECT_FALSE(S.hentDelphiClientBlokering(0, 0)); }},
        {68, "beregnPostLinieMomsEbogf", "[" + kEbogf + ",false]", Value("25.1"),
            [](TStub &S) { EXPECT_EQ(S.beregnPostLinieMomsEbogf(Ebogf(), false), 25.1); }},
        {69, "beregnPostLinieMoms", "[" + kPostering + ",true]", Value("25.1"),
            [](TStub &S) { EXPECT_EQ(S.beregnPostLinieMoms(Postering(), true), 25.1); }},
        {70, "matchQiroPaymentPostWithQiroInvoicePost", "[" + kPostering + "," + kSalg + "]", Value(kGemt),
            [](TStub &S) {
                // Kept in a variable so that the posting can be looked at again after the call.
                const EksternposteringState sendt = Postering();
                EXPECT_EQ(Text(S.matchQiroPaymentPostWithQiroInvoicePost(
                              sendt, Make<fakturering::FakturaSalgListeState>(kSalg))),
                    kGemt);
                // The posting is an in parameter: the matched posting is a new object, and the one
                // handed over has to stay as it was.
                EXPECT_EQ(Text(sendt), kPostering);
            }},
        {71, "linkMatchedFakturaToPosteringAndArkiv", "[" + kPostering + R"(,"c1"])", Value(kGemt),
            [](TStub &S) {
                EXPECT_EQ(Text(S.linkMatchedFakturaToPosteringAndArkiv(Postering(), QStringLiteral("c1"))), kGemt);
            }},
    };
}

// An empty class that gives this file's tests their own suite name; the stub, the exchange and the
// run functions come from the base.
class KasseregistreringStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(KasseregistreringStubTest, EveryOperation)
{
    // The cases are split into three functions for readability alone. Their order here follows the
    // slots, but a case brings its own answer and does not depend on the one before.
    Run(PosteringCases());
    Run(AfstemningCases());
    Run(ControlCases());
}

TEST(KasseregistreringStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(KasseregistreringFacade::WireInterface.Name, "dk.kov.q27.kasseregistrering.KasseregistreringFacade");
    // The three groups cover slots 0 to 21, 22 to 44 and 45 to 71, which is 22 + 23 + 27 = 72. A
    // new operation needs a case in one of them and this number raised.
    EXPECT_EQ(KasseregistreringFacade::WireInterface.OperationCount, 72u);
    stubtest::ExpectEverySlotCovered<TStub>({PosteringCases(), AfstemningCases(), ControlCases()});
}

// An absent result where no sequence stands reads as its empty value.
TEST_F(KasseregistreringStubTest, AbsentResultsReadEmpty)
{
    // These answers are incomplete and still have to be accepted, as opposed to those in the next
    // test. Which results may be missing depends on the operation: the voucher sum reads as 0, a
    // VAT amount does not.
    const std::vector<TRead> cases = {
        {"voucher sum", "{}", [](TStub &S) { EXPECT_EQ(S.beregnSumAfBilag(17, 33, 20250105), 0.0); }},
        {"period of the task choice", "{}",
            [](TStub &S) {
                const generel::PeriodeState periode = S.foreslaaPeriodeUdFraOpgavevalg(17, 20250105);
                // A missing structure gives an empty object and not a null handle. The ASSERT
                // keeps the two lines below from using a handle that holds nothing.
                ASSERT_TRUE(periode);
                EXPECT_TRUE(periode->id().isEmpty());
                EXPECT_EQ(periode->fraDato(), 0);
            }},
        {"voucher address", "{}",
            [](TStub &S) { EXPECT_TRUE(S.hentBilagEkstern(17, QStringLiteral("DA"), 1, 2, 3).isEmpty()); }},
        {"next step as a number", Svar(R"({"value":13})", "[0,[]],{},[0,[]]"),
            [](TStub &S) {
                // The sums arrive as {}, an object without members, which is enough because
                // missing keys read as empty.
                EksternposteringStateArray posteringer;
                FindSumState sum;
                generel::InvalidStateStates fejl;
                // Sent as 12 and expected as 13, so the result cannot be the argument. Slot 59 has
                // the ordinal as a text; here it is a number, and both have to be read.
                EXPECT_EQ(int(S.controlRefreshPosteringer(
                              17, ControlStateType(12), true, 0, 0, false, 0, -1, posteringer, sum, fejl)),
                    13);
            }},
    };
    RunReads(cases);
}

TEST_F(KasseregistreringStubTest, MalformedAnswersFailAndAreReported)
{
    // A case fails when its call returns normally. The answers are single steps away from golden
    // ones, so what is refused can be seen from the difference.
    const std::vector<TRead> cases = {
        // The pages, searches and checks of postings need their result, scalar or not.
        {"changed without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.posteringAendret(Ebogf())); }},
        {"count without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listAntalPosteringerNettoEbogf(Param())); }},
        {"page without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listPosteringer(Param())); }},
        // A VAT amount read as 0 would pass the amount without VAT for the amount with it.
        {"VAT without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.beregnPostLinieMoms(Postering(), true)); }},
        {"e-bookkeeping VAT without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.beregnPostLinieMomsEbogf(Ebogf(), false)); }},
        {"messages missing", Svar(kIngen, kIngen),
            [](TStub &S) {
                // The answer holds one out parameter where the operation has two. The missing one
                // must not pass for an empty list, since the caller would take that for no
                // messages.
                generel::InvalidStateStates fejl, meddelelser;
                EXPECT_ANY_THROW(S.listPosteringerFejlOgMedd(Param(), fejl, meddelelser));
            }},
        {"sums in the two-element form", Svar(kIngen, "[0,[" + kFindSum + "]]," + kIngen),
            [](TStub &S) {
                // The sums are a single object. Wrapped as [0,[...]] like a list they are refused,
                // although slot 3 reads the same content as a bare object.
                FindSumState sum;
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.listPosteringerMedFilterEbogf(0, Make<FindPosteringerState>(kFilter), sum, fejl, 0));
            }},
        {"booking with a null result", Svar("null", kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // The counterpart of the second booking case in slot 18: without the key the
                // result reads as false, with null in it the call fails.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_ANY_THROW(S.bogfoer({}, liste1, liste2, liste3));
            }},
        {"saved posting with a null member",
            Svar(Replaced(kGemt, R"("belob":125.5)", R"("belob":null)"), kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // The amount is null inside an otherwise complete posting. The failure has to
                // reach the caller and must not become an amount of 0.
                generel::InvalidStateStates fejl, meddelelser, yderligere;
                EXPECT_ANY_THROW(S.savePostering(Postering(), 4, 1, false, fejl, meddelelser, yderligere));
            }},
        // A matched posting must come whole, each character as one character.
        {"matched posting missing", "{}",
            [](TStub &S) {
                // Other than the period in AbsentResultsReadEmpty, this structure may not be
                // missing: an empty posting would look like a match.
                EXPECT_ANY_THROW(S.matchQiroPaymentPostWithQiroInvoicePost(
                    Postering(), Make<fakturering::FakturaSalgListeState>(kSalg)));
            }},
        {"linked posting without its type", Value(Replaced(kGemt, R"("posteringsType":"E",)", "")),
            [](TStub &S) {
                // One key is missing from the answer. Structures read by themselves let missing
                // keys pass as empty, as APostingReadsByKey shows, so this operation asks more of
                // its result.
                EXPECT_ANY_THROW(S.linkMatchedFakturaToPosteringAndArkiv(Postering(), QStringLiteral("c1")));
            }},
        {"saved line with an empty code",
            Svar(Replaced(kLinie, R"("kodePerson":" ")", R"("kodePerson":"")"), kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                // A character member needs a character, and the blank in the golden line counts as
                // one. An empty text has none and fails here.
                generel::InvalidStateStates liste1, liste2, liste3;
                EXPECT_ANY_THROW(S.saveControlFakturaDetailPostering(17, liste1, liste2, liste3, Linie(), false));
            }},
        {"invoice lines no array", Svar("[0,[" + Replaced(kFaktura, "[" + kLinie + "]", kLinie) + "]]", kIngen),
            [](TStub &S) {
                // The invoices themselves stand in a proper list; the fault is one level down,
                // where a line stands without its array. The failure has to come through both
                // levels.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.listControlFakturaer(17, ControlFakturaFilter(0), 0, 0, fejl));
            }},
    };
    // Runs the calls against their answers like RunReads does, but for answers that have to be
    // refused.
    RunFailures(cases);
}

// After Yes to the affected refreshes the reconciliation balances are asked again with 64 in place of 0,
// and nothing else changes.
TEST_F(KasseregistreringStubTest, TheRepeatedBalancesCallDiffersOnlyInTheConfirmation)
{
    generel::InvalidStateStates advarsler, fejl, beroerte;
    // Two answers are queued, used one after the other: the first has no balances and a question
    // in the third list, the second has the balances and no question.
    FExchange.Answers = {Svar(kIngen, kIngen + "," + kIngen + "," + kSpoergsmaal),
        Svar("[0,[" + kAfstemning + "]]", kIngen + "," + kIngen + "," + kIngen)};
    FStub.listAfstemningsSaldi(17, 20250101, 20250131, advarsler, fejl, beroerte, 0);
    // An ASSERT, because repeating the call has a meaning only after the question has come.
    ASSERT_EQ(Koder(beroerte), kSpoergsmaalKoder);
    // The same three lists are passed again, with the question still in the last one, as a client
    // would do that repeats its call.
    EXPECT_EQ(FStub.listAfstemningsSaldi(17, 20250101, 20250131, advarsler, fejl, beroerte, 64).size(), 1);
    // The list held one message before this call and the answer has none, so it was replaced and
    // not added to.
    EXPECT_TRUE(beroerte.isEmpty());

    // Both requests are read by index below, so there have to be two.
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    // The first request is not const because its confirmation is changed before the comparison.
    boost::json::object first = boost::json::parse(FExchange.Requests[0]).as_object();
    const boost::json::object second = boost::json::parse(FExchange.Requests[1]).as_object();
    // Index 6 is the seventh argument: the property, two dates and three placeholders stand in
    // front of it.
    EXPECT_EQ(second.at("args").as_array().at(6).as_int64(), 64);
    // Puts 64 into the first request, so that after this step the two have to be equal in full.
    first.at("args").as_array().at(6) = 64;
    // Compares the parsed requests and not their texts, so the order of the keys has no part in
    // it, while the arguments are still compared place by place.
    EXPECT_EQ(first, second);
}

} // namespace KasseregistreringStubTest
