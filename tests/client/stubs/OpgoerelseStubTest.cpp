// The statement stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the task choice with all 75 keys in member order, the
// out parameter of messages at its position, and the records of the status slips, options and refresh
// periods in their wire form.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "client/opgoerelse/OpgoerelseTestValues.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"

namespace OpgoerelseStubTest {

using namespace opgoerelse;
using namespace opgoerelsetest;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TOpgoerelseFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// Keys that travel with other spellings than their neighbours' ("godkentIni", "overfoertIni").
const std::string kSeddel
    = R"({"id":"sø1","systemNr":17,"datoFra":20240101,"datoTil":20241231,"dannetDato":20250102,"dannetKlok":80102,)"
      R"("dannetIni":"ÆØ","gemtDato":20250103,"gemtKlok":90103,"gemtIni":"GE","godkendtDato":20250104,)"
      R"("godkendtKlok":100104,"godkentIni":"GO","overfortDato":20250105,"overfortKlok":110105,"overfoertIni":"OV",)"
      R"("afvistDato":20250106,"afvistKlok":120106,"afvistIni":"AF","laasOpMarkering":"*"})";
// The line's texts are wide text: "Ω" travels unchanged.
const std::string kLinie = R"({"id":"l1","dataType":3,"tekst":"Areal Ω","benaevnelse":"ha","oplysning":"12,5",)"
                           R"("oplysning2":"x","oplysningSidsteAar":"11","oplysningSidsteAar2":"y","kv1kv2belkode":7})";
// Has the same nine keys as kLinie, but its six texts are in Base64 form. They differ from one
// another, so two exchanged members would show in the compared text.
const std::string kLinieB64 = R"({"id":"l2","dataType":4,"tekst":"QQ==","benaevnelse":"Qg==","oplysning":"Qw==",)"
                              R"("oplysning2":"RA==","oplysningSidsteAar":"RQ==","oplysningSidsteAar2":"Rg==",)"
                              R"("kv1kv2belkode":8})";
// The eight choices alternate between true and false, so two neighbours read or written in each
// other's place give a different text.
const std::string kTilvalg = R"({"id":"t1","fordelingDaekningsbidrag":true,"fordelingKapacitetsomkostninger":false,)"
                             R"("fordelingDriftsgrene":true,"fordelingAktiviteter":false,"fordelingSteder":true,)"
                             R"("foelsomhedUdbytterOgPris":false,"maalOgPotentiale":true,"fremskrivning":false,)"
                             R"("ajourfoertDato":20250107,"ajourfoertInitialer":"ÅB"})";
const std::string kMomsEnergi = R"({"id":"m1","seNr":12345678,"efterAngiv":false,"naestePeriode":true})";
// The twelve flags alternate as in kTilvalg. The capitals of the keys are part of the wire form:
// "kontrolTS" here is "kontrolTs" in kOpgoerelsesopgave, and the two must not be made alike.
const std::string kOpfrisk = R"({"id":"p1","datoFra":20240101,"datoTil":20241231,"bedriftlosning":true,)"
                             R"("dataoverforsel":false,"ejendomsvaerdier":true,"lon":false,"kontorLoesning":true,)"
                             R"("kontrolTS":false,"statusseddel":true,"KDSL":false,"resltatOgBalanceForIS":true,)"
                             R"("ISMellemregning":false,"konteringAfRestskat":true,"flytPosteringer":false})";

// Mixes short texts, numbers and flags, so a member written with the wrong type shows as well as
// one at the wrong place. An empty text, as for "overfoertTilZjProd", is still sent with its key.
const std::string kOpgoerelsesopgave
    = R"({"id":"oø1","iBrug":true,"datoFra":20240101,"datoTil":20241231,"opgoerelsesomraade":"SKAT",)"
      R"("overfoertTilTs":"J","overfoertTilZjAlm":"N","overfoertTilZjProd":"","overfoertTilFoei":"J",)"
      R"("tilstandOpgoerelse":"L","tilstandFaerdiggoerelse":"T","udskriftNr1":11,"udskriftNr2":12,"sted":false,)"
      R"("produktionsgren":true,"omfang":false,"virksomhedsType":1,"beskatningsform":3,"erIs":true,)"
      R"("isDeltager":false,"statistik":true,"foeiStatistik":false,"prodOmfang":true,"sammenligningstal":false,)"
      R"("analyser":true,"kontrolTs":false,"kodeLandmand":true,"selskab":2,"almindelig":false,)"
      R"("laasOpMarkering":"*"})";
// The counters and numeric states run from 1 to 9 in member order, so an exchange of any two
// changes the text. The four areas occur twice, first as texts and then as numbers.
const std::string kStatusoplysninger
    = R"({"id":"s1","fejlKontroller":1,"aabneKontroller":2,"accepteredeKontroller":3,"aabneNotater":4,)"
      R"("accepteredeNotater":5,"tilstandMoms":"Åben","tilstandSkat":"Låst","tilstandDrift":"Tjekket",)"
      R"("tilstandLikv":"","opgoerelsetilstandMoms":6,"opgoerelsetilstandSkat":7,"opgoerelsetilstandDrift":8,)"
      R"("opgoerelsetilstandLikv":9})";
// Integer sequences inside a record are plain arrays.
const std::string kStatusBillede
    = R"({"id":"b1","fraDato":20240101,"tilDato":20241231,"driftStatus":1,"likviditetStatus":2,"momsStatus":3,)"
      R"("skatStatus":4,"faerdigTilstandMoms":"M","faerdigTilstandSkat":"S","faerdigTilstanddrift":"D",)"
      R"("faerdigTilstandLikv":"L","faerdigAabneNotater":[3,7,9],"faerdigAccepteredeNotater":[]})";
// The values 1 to 6 follow the member order, which tells the three counts of the faerdiggoerelse
// group from the three of the opgavevalg group.
const std::string kSammentael
    = R"({"id":"t1","faerdiggoerelseFejl":1,"faerdiggoerelseAdvarsler":2,"faerdiggoerelseAccepterede":3,)"
      R"("opgavevalgFejl":4,"opgavevalgAdvarsler":5,"opgavevalgAccepterede":6})";
// The three control counts are single numbers, but both note members are arrays, even where one
// holds a single entry: "accepteredeNotater" is [5] and not 5.
const std::string kBilledTilstand
    = R"({"id":"bt1","billedNavn":"FI","billedUnderType":"A","tilstandDrift":"D","tilstandLikv":"L",)"
      R"("tilstandMoms":"M","tilstandSkat":"S","aabneKontroller":1,"accepteredeKontroller":2,)"
      R"("accepteredeNotater":[5],"fejlKontroller":3,"aabneNotater":[6,8]})";
// Four areas with initials, date and time, with different values throughout, so a member filled
// from the neighbouring area would be noticed. StatusRecordsReadTheirKeysExactly cuts the tax date
// and time out by their exact text.
const std::string kBilledTilstandMedIni
    = R"({"id":"bi1","tilstandNavn":"Beregnet","momsIni":"AB","momsDato":20250101,"momsKlok":101010,)"
      R"("skatIni":"CD","skatDato":20250102,"skatKlok":111111,"driftIni":"EF","driftDato":20250103,)"
      R"("driftKlok":121212,"likvIni":"ØÅ","likvDato":20250104,"likvKlok":131313})";
// A record made of two nested periods, without an id of its own. The periods differ in id and
// year, so this year's and last year's cannot be exchanged unnoticed.
const std::string kPeriodeforslag = R"({"periode":{"id":"p1","fraDato":20250101,"tilDato":20251231},)"
                                    R"("periodeSidsteAar":{"id":"p0","fraDato":20240101,"tilDato":20241231}})";

TEST(OpgoerelseStructures, KeysOrderAndTypesSurviveTheWire)
{
    // The task choice runs with two different values, kOpgaveNy and kOpgaveGemt, which come in
    // through the opgoerelsetest namespace and are used again as arguments and answers below.
    ExpectStructuresSurviveTheWire({
        {"OpgavevalgState", &Trip<OpgavevalgState>, kOpgaveNy},
        {"OpgavevalgState", &Trip<OpgavevalgState>, kOpgaveGemt},
        {"StatusseddelState", &Trip<StatusseddelState>, kSeddel},
        {"StatusseddelLinieState", &Trip<StatusseddelLinieState>, kLinie},
        {"StatusseddelLinieB64State", &Trip<StatusseddelLinieB64State>, kLinieB64},
        {"StamdataAendretInfoState", &Trip<StamdataAendretInfoState>,
            R"({"moms":false,"skat":true,"drift":false,"likviditet":true})"},
        {"SupplerendeOpgoerelseTilvalgState", &Trip<SupplerendeOpgoerelseTilvalgState>, kTilvalg},
        {"MomsEnergiBeregnState", &Trip<MomsEnergiBeregnState>, kMomsEnergi},
        {"OpfriskBerortOpgavePeriodeState", &Trip<OpfriskBerortOpgavePeriodeState>, kOpfrisk},
        {"OpgoerelsesopgaveState", &Trip<OpgoerelsesopgaveState>, kOpgoerelsesopgave},
        {"StatusoplysningerState", &Trip<StatusoplysningerState>, kStatusoplysninger},
        {"StatusBilledeState", &Trip<StatusBilledeState>, kStatusBillede},
        {"StatusBilledeSammentaelState", &Trip<StatusBilledeSammentaelState>, kSammentael},
        {"StatusBilledeTilstandState", &Trip<StatusBilledeTilstandState>, kBilledTilstand},
        {"BilledTilstandState", &Trip<BilledTilstandState>, kBilledTilstandMedIni},
        {"PeriodeforslagState", &Trip<PeriodeforslagState>, kPeriodeforslag},
        {"DatoOgInitialState", &Trip<DatoOgInitialState>, R"({"id":"d1","dato":20250105,"initial":"ÆØ"})"},
    });
}

TEST(OpgoerelseStructures, StatusRecordsReadTheirKeysExactly)
{
    const StatusBilledeState status = Make<StatusBilledeState>(kStatusBillede);
    // Compares the whole sequence at once, so the number of entries and their order are checked
    // along with the values.
    EXPECT_EQ(status->faerdigAabneNotater(), generel::Longs({3, 7, 9}));
    EXPECT_TRUE(status->faerdigAccepteredeNotater().isEmpty());
    EXPECT_EQ(status->faerdigTilstanddrift(), QStringLiteral("D"));
    // The operating state under the neighbours' spelling is another key.
    EXPECT_TRUE(
        Make<StatusBilledeState>(stubtest::Replaced(kStatusBillede, "faerdigTilstanddrift", "faerdigTilstandDrift"))
            ->faerdigTilstanddrift()
            .isEmpty());

    // Without a time and date of one area the others are still read.
    const BilledTilstandState tilstand = Make<BilledTilstandState>(
        stubtest::Replaced(kBilledTilstandMedIni, R"("skatDato":20250102,"skatKlok":111111,)", ""));
    // Missing numbers read as 0, and the members around the gap keep their own values: the
    // initials before it are still "CD" and the last time is still 131313. Reading by position
    // would have shifted them.
    EXPECT_EQ(tilstand->skatDato(), 0);
    EXPECT_EQ(tilstand->skatKlok(), 0);
    EXPECT_EQ(tilstand->skatIni(), QStringLiteral("CD"));
    EXPECT_EQ(tilstand->likvKlok(), 131313);

    // A missing period of the proposal is an empty period, not none.
    const PeriodeforslagState forslag
        = Make<PeriodeforslagState>(R"({"periode":{"id":"p1","fraDato":20250101,"tilDato":20251231}})");
    // Must hold before the next lines, because they dereference the period.
    ASSERT_TRUE(forslag->periodeSidsteAar());
    EXPECT_TRUE(forslag->periodeSidsteAar()->id().isEmpty());
    EXPECT_EQ(forslag->periodeSidsteAar()->tilDato(), 0);
    EXPECT_EQ(forslag->periode()->fraDato(), 20250101);
}

TEST(OpgoerelseStructures, TheTaskChoiceReadsByKeyWhateverTheOrder)
{
    // The keys reversed read the same record.
    boost::json::object reversed;
    // The object keeps its keys in the order of the text, which makes walking it backwards a real
    // reversal.
    const boost::json::object original = boost::json::parse(kOpgaveNy).as_object();
    // Starts at the end and steps back before reading, since the end itself has no element. With
    // this form the first key is also copied, and an empty object would leave the loop at once.
    for (auto it = original.end(); it != original.begin();) {
        --it;
        reversed[it->key()] = it->value();
    }
    // The input has its keys reversed, the output must be back in member order. This shows two
    // separate things: reading goes by key, and writing does not depend on the order that was
    // read.
    EXPECT_EQ(Trip<OpgavevalgState>(boost::json::serialize(reversed)), kOpgaveNy);

    // A missing key reads as its empty value; the others are still read.
    const OpgavevalgState utenVirktype
        = Make<OpgavevalgState>(stubtest::Replaced(kOpgaveNy, R"("momsVirktype":125,)", ""));
    // Without its key the member is 0 and not the 125 that was cut out, while momsSelskab still
    // reads 123. The checks after it take a flag, a character and a text from elsewhere in the
    // record.
    EXPECT_EQ(utenVirktype->momsVirktype(), 0);
    EXPECT_EQ(utenVirktype->momsSelskab(), 123);
    EXPECT_TRUE(utenVirktype->skatNy());
    EXPECT_EQ(utenVirktype->genOpgoerelsestype(), QChar(u'A'));
    EXPECT_EQ(utenVirktype->driftopgaveID(), QStringLiteral("drift-æøå-1"));
}

TEST(OpgoerelseStructures, ANewTaskChoiceSendsEveryMemberEmpty)
{
    // Written from a freshly made record with nothing set, so what the text holds are the starting
    // values of the members.
    const std::string text = Text(std::make_shared<TOpgavevalgState>());
    const boost::json::object sent = boost::json::parse(text).as_object();
    EXPECT_EQ(sent.size(), 75u);
    // The null character travels as a one-character string.
    EXPECT_EQ(sent.at("genOpgoerelsestype").as_string().size(), 1u);
    // Length and content are tested apart: an empty string would have the wrong length, and a
    // blank would have the right length but the wrong character.
    EXPECT_EQ(sent.at("genOpgoerelsestype").as_string()[0], '\0');
    // as_int64 and as_bool throw when the value is of another kind, so these lines also check that
    // the number is not sent as text and the flag not as 0.
    EXPECT_EQ(sent.at("momsprincip").as_int64(), 0);
    EXPECT_FALSE(sent.at("likvKortperiodisk").as_bool());
}

// Values of the other operations' cases.
const std::string kPeriode = R"({"id":"p1","fraDato":20240101,"tilDato":20241231})";
const std::string kKonto = R"({"id":"k1","kontoGrundkonto":1010,"kontoSpecifikation":5,"kodeSted":0,)"
                           R"("kodePerson":"A","kodeVirkprivat":"V","kodeProduktionsgren":0})";
// The answer for operations without a result. A null returnValue must not fail them, unlike the
// operations that return a record.
const std::string kNone = R"({"returnValue":null})";
// One message as a complete out parameter, so it can be put straight into the list of them. Its
// code 1701003 differs from the two of kToSpoergsmaal, 1501022 and 1501073, which tells the lists
// apart in cases with several.
const std::string kEnSpoergsmaal = R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":1701003,)"
                                   R"("errorText":"Fortsæt?","errorTexts":[],"errorOfType":{"value":0}}]])";
const std::string kIngen = "[0,[]]";

// The messages of one out parameter: their codes in order.
QList<int> Koder(const generel::InvalidStateStates &Fejl)
{
    // An empty input gives an empty list. Comparing the result with a list of codes therefore
    // checks number, order and codes in one step and needs no test of the size before indexing.
    QList<int> koder;
    for (const auto &f : Fejl)
        koder.append(f->errorCode());
    return koder;
}

generel::PeriodeState Periode()
{
    // Builds a new record on each call, so no case can see changes made to the period by another.
    return Make<generel::PeriodeState>(kPeriode);
}

// Every other slot: the refresh of outside data, the master-data state, checks and locks, task lists,
// start and status, pictures, status slips, closing and unlocking, options and the VAT calculation.
std::vector<TCase> MoreOperationCases()
{
    // Holds slots 0 to 2 and 7 to 62; slots 3 to 6 are in OperationCases. Where a slot has two
    // cases, they usually differ in an empty and a filled list.
    return {
        {0, "listOpfriskBerortEksterneData", "[17]", R"({"returnValue":[0,[)" + kOpfrisk + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listOpfriskBerortEksterneData(17)), "[" + kOpfrisk + "]"); }},
        {0, "listOpfriskBerortEksterneData", "[17]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listOpfriskBerortEksterneData(17).isEmpty()); }},
        {1, "annullerOpfriskBerortEksterneData", "[17]", kNone,
            [](TStub &S) { S.annullerOpfriskBerortEksterneData(17); }},
        {2, "opfriskBeroertEksterneData", "[17,true]", kNone, [](TStub &S) { S.opfriskBeroertEksterneData(17, true); }},
        {7, "hentStamopl", "[17,20240101,20241231," + kOpgaveGemt + ",false]", Value(kOpgaveNy),
            [](TStub &S) {
                // Sends the saved choice and gets the new one, so the expected text can come from
                // the answer alone.
                EXPECT_EQ(
                    Text(S.hentStamopl(17, 20240101, 20241231, Make<OpgavevalgState>(kOpgaveGemt), false)), kOpgaveNy);
            }},
        // The four states stand VAT, tax, operating, liquidity, read before the result.
        {8, "hentStamoplOgOpgaveTilstand",
            "[17,20240101,20241231," + kOpgaveGemt + R"(,{"value":null},{"value":null},{"value":null},{"value":null}])",
            R"({"returnValue":)" + kOpgaveNy + R"(,"returnOutparameters":[1,2,3,4]})",
            [](TStub &S) {
                // The variables start at 0, a value that the answer does not contain. A state left
                // unassigned would show in the comparison with 1, 2, 3, 4, and so would two states
                // exchanged.
                int moms = 0, skat = 0, drift = 0, likv = 0;
                EXPECT_EQ(Text(S.hentStamoplOgOpgaveTilstand(
                              17, 20240101, 20241231, Make<OpgavevalgState>(kOpgaveGemt), moms, skat, drift, likv)),
                    kOpgaveNy);
                EXPECT_EQ(QList<int>({moms, skat, drift, likv}), QList<int>({1, 2, 3, 4}));
            }},
        {9, "stamdataAendretUdfald", "[17,20240101,20241231,true,false,true,false,true]", kNone,
            [](TStub &S) { S.stamdataAendretUdfald(17, 20240101, 20241231, true, false, true, false, true); }},
        {10, "foreslaaOpgoerelsesPeriode", "[17," + kOpgaveGemt + R"(,{"value":null}])",
            R"({"returnValue":)" + kPeriodeforslag + R"(,"returnOutparameters":[)" + kEnSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    Text(S.foreslaaOpgoerelsesPeriode(17, Make<OpgavevalgState>(kOpgaveGemt), fejl)), kPeriodeforslag);
                EXPECT_EQ(Koder(fejl), QList<int>({1701003}));
            }},
        {11, "tjekBillede", R"([17,"FI",[)" + kKonto + "]]", R"({"returnValue":3})",
            [](TStub &S) {
                // The accounts go out as a plain array, without the [0,[items]] form that lists
                // have in the answers. The second case sends no account, which gives [] and not
                // null.
                EXPECT_EQ(
                    S.tjekBillede(17, QStringLiteral("FI"), {Make<posteringer::KontoNummer14CifretState>(kKonto)}), 3);
            }},
        {11, "tjekBillede", R"([17,"M0",[]])", R"({"returnValue":0})",
            [](TStub &S) { S.tjekBillede(17, QStringLiteral("M0"), {}); }},
        // The out parameter stands between the accounting type and the confirmation level.
        {12, "tjekLinie", R"([17,"FI",)" + kKonto + R"(,true,"D",{"value":null},64])",
            R"({"returnOutparameters":[)" + kEnSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The QChar goes as a string of one character, "D", and the confirmation level 64
                // follows after the null of the out parameter, just as fejl stands before it in
                // the call.
                S.tjekLinie(17, QStringLiteral("FI"), Make<posteringer::KontoNummer14CifretState>(kKonto), true,
                    QChar(u'D'), fejl, 64);
                EXPECT_EQ(Koder(fejl), QList<int>({1701003}));
            }},
        {13, "tjekOpgoerelse", R"([17,"SKAT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.tjekOpgoerelse(17, QStringLiteral("SKAT"), Periode()); }},
        {14, "laasOpgoerelse", R"([17,"SKAT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.laasOpgoerelse(17, QStringLiteral("SKAT"), Periode()); }},
        {15, "tjekFaerdiggoerelse", R"([17,"DRIFT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.tjekFaerdiggoerelse(17, QStringLiteral("DRIFT"), Periode()); }},
        {16, "laasFaerdiggoerelse", R"([17,"DRIFT",)" + kPeriode + R"(,{"value":null},{"value":null},true])",
            R"({"returnOutparameters":[[0,[]],)" + kToSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl, advarsler;
                // The first list of the answer is empty and the second has two messages. Exchanged
                // lists would fail both checks that follow.
                S.laasFaerdiggoerelse(17, QStringLiteral("DRIFT"), Periode(), fejl, advarsler, true);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Koder(advarsler), QList<int>({1501022, 1501073}));
            }},
        {17, "toggleOnlineKode", R"([17,"MOMS",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.toggleOnlineKode(17, QStringLiteral("MOMS"), Periode()); }},
        {18, "erLandmandsOpgave", "[17," + kPeriode + "]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.erLandmandsOpgave(17, Periode())); }},
        {19, "visInitialer", R"([17,"MOMS",)" + kPeriode + ",2]",
            Value(R"({"id":"d1","dato":20250105,"initial":"ÆØ"})"),
            [](TStub &S) {
                // The trailing 2 of the call is the last value of the request. Only the date and
                // the initials are compared here, since the round trip of the whole record is
                // covered by KeysOrderAndTypesSurviveTheWire.
                const DatoOgInitialState dato = S.visInitialer(17, QStringLiteral("MOMS"), Periode(), 2);
                EXPECT_EQ(dato->dato(), 20250105);
                EXPECT_EQ(dato->initial(), QStringLiteral("ÆØ"));
            }},
        {20, "listOpgoerelsesopgaver", "[17]", R"({"returnValue":[0,[)" + kOpgoerelsesopgave + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listOpgoerelsesopgaver(17)), "[" + kOpgoerelsesopgave + "]"); }},
        {21, "listLaasteOpgoerelsesopgaver", "[17]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listLaasteOpgoerelsesopgaver(17).isEmpty()); }},
        {22, "listOpgoerelsesDriftopgaver", "[17]", R"({"returnValue":[0,[)" + kOpgoerelsesopgave + "]]}",
            [](TStub &S) { EXPECT_EQ(S.listOpgoerelsesDriftopgaver(17).size(), 1); }},
        {23, "hentOpgaverTilOmraadePaaDato", R"([17,20241231,"DRIFT"])",
            R"({"returnValue":[0,[)" + kOpgaveGemt + "," + kOpgaveNy + "]]}",
            [](TStub &S) {
                // Two different choices in the answer, the saved one first, so the comparison
                // covers the order of the list as well as its elements.
                EXPECT_EQ(Text(S.hentOpgaverTilOmraadePaaDato(17, 20241231, QStringLiteral("DRIFT"))),
                    "[" + kOpgaveGemt + "," + kOpgaveNy + "]");
            }},
        {24, "skiftOpgoerelsesopgave", R"([17,20240101,20241231,"SKAT"])", kNone,
            [](TStub &S) { S.skiftOpgoerelsesopgave(17, 20240101, 20241231, QStringLiteral("SKAT")); }},
        {25, "sletOpgoerelsesopgave", R"([17,20240101,20241231,"SKAT"])", kNone,
            [](TStub &S) { S.sletOpgoerelsesopgave(17, 20240101, 20241231, QStringLiteral("SKAT")); }},
        {26, "hentStatusoplysningerForStamdata", "[17,20240101,20241231]", Value(kStatusoplysninger),
            [](TStub &S) {
                EXPECT_EQ(Text(S.hentStatusoplysningerForStamdata(17, 20240101, 20241231)), kStatusoplysninger);
            }},
        {27, "hentStatusoplysninger", R"([17,"FI"])", Value(kStatusoplysninger),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStatusoplysninger(17, QStringLiteral("FI"))), kStatusoplysninger); }},
        // The out parameter between the system number and the confirmation level.
        {28, "startOpgorelse", R"([17,{"value":null},7])",
            R"({"returnValue":"FI","returnOutparameters":[)" + kEnSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The call has a result and an out parameter at once: "FI" comes from returnValue
                // and the message from returnOutparameters. Neither may be taken for the other.
                EXPECT_EQ(S.startOpgorelse(17, fejl, 7), QStringLiteral("FI"));
                EXPECT_EQ(Koder(fejl), QList<int>({1701003}));
            }},
        {29, "startOpgorelseMSletStatus", "[17,true]", R"({"returnValue":"M0"})",
            [](TStub &S) { EXPECT_EQ(S.startOpgorelseMSletStatus(17, true), QStringLiteral("M0")); }},
        {30, "startSupplerendeOpgorelse", "[17]", R"({"returnValue":"SU"})",
            [](TStub &S) { EXPECT_EQ(S.startSupplerendeOpgorelse(17), QStringLiteral("SU")); }},
        {31, "naeste", R"([17,{"value":null},0])", R"({"returnValue":"M1","returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // Here the confirmation level is 0, which is still sent as a number, and the list
                // of messages is empty but present, as the stub requires.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(S.naeste(17, fejl, 0), QStringLiteral("M1"));
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {32, "erBilledeBeroertTidlBeregnet", R"([17,"FI"])", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.erBilledeBeroertTidlBeregnet(17, QStringLiteral("FI"))); }},
        // Two out parameters before the period.
        {33, "listBilledStatusser", R"([17,{"value":null},{"value":null},20240101,20241231])",
            R"({"returnOutparameters":[)" + kStatusBillede + ",[0,[" + kBilledTilstand + "]]]}",
            [](TStub &S) {
                // The status starts as an empty handle, so the stub has to supply the record
                // itself; there is none to fill in.
                StatusBilledeState status;
                StatusBilledeTilstandStateArray tilstande;
                // The two out parameters have different forms in the answer: the status is a bare
                // record, the states are a sequence [0,[items]]. The period follows them in the
                // request.
                S.listBilledStatusser(17, status, tilstande, 20240101, 20241231);
                EXPECT_EQ(Text(status), kStatusBillede);
                EXPECT_EQ(Text(tilstande), "[" + kBilledTilstand + "]");
            }},
        {34, "listKontroludfaldSammentael", "[17,20240101,20241231,true,false,true,false]", Value(kSammentael),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listKontroludfaldSammentael(17, 20240101, 20241231, true, false, true, false)), kSammentael);
            }},
        {35, "listBilledTilstande", R"([17,20240101,20241231,"FI"])",
            R"({"returnValue":[0,[)" + kBilledTilstandMedIni + "]]}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBilledTilstande(17, 20240101, 20241231, QStringLiteral("FI"))),
                    "[" + kBilledTilstandMedIni + "]");
            }},
        {36, "sletBilledindhold", R"([17,64,"FI",{"value":null},{"value":null},{"value":null}])",
            R"({"returnOutparameters":[[0,[]],)" + kEnSpoergsmaal + "," + kToSpoergsmaal + "]}",
            [](TStub &S) {
                // The three lists come back with none, one and two messages. Because the numbers
                // and codes differ, any exchange among fejl, advarsler and spoergsmaal fails a
                // check.
                generel::InvalidStateStates fejl, advarsler, spoergsmaal;
                S.sletBilledindhold(17, 64, QStringLiteral("FI"), fejl, advarsler, spoergsmaal);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Koder(advarsler), QList<int>({1701003}));
                EXPECT_EQ(Koder(spoergsmaal), QList<int>({1501022, 1501073}));
            }},
        {37, "fortrydBeregning", R"([17,0,"M0",{"value":null},{"value":null},{"value":null}])",
            R"({"returnOutparameters":[)" + kEnSpoergsmaal + ",[0,[]],[0,[]]]}",
            [](TStub &S) {
                // The complement to slot 36: now the message is in the first list and the two
                // others are empty.
                generel::InvalidStateStates fejl, advarsler, spoergsmaal;
                S.fortrydBeregning(17, 0, QStringLiteral("M0"), fejl, advarsler, spoergsmaal);
                EXPECT_EQ(Koder(fejl), QList<int>({1701003}));
            }},
        {38, "overfoerStatusSeddel", R"([17,20240101,20241231,64,{"value":null},{"value":null}])",
            R"({"returnOutparameters":[[0,[]],)" + kEnSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl, spoergsmaal;
                S.overfoerStatusSeddel(17, 20240101, 20241231, 64, fejl, spoergsmaal);
                // The message stands in the second out parameter, so it must reach spoergsmaal;
                // read from the first, the list would be empty.
                EXPECT_EQ(Koder(spoergsmaal), QList<int>({1701003}));
            }},
        {39, "findesStatusSeddel", R"([17,20240101,20241231,{"value":null}])",
            R"({"returnValue":true,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // The result true comes together with an empty list of messages, which still has
                // to be present in the answer.
                generel::InvalidStateStates fejl;
                EXPECT_TRUE(S.findesStatusSeddel(17, 20240101, 20241231, fejl));
            }},
        {40, "afvisStatusSeddel", "[17,20240101,20241231]", kNone,
            [](TStub &S) { S.afvisStatusSeddel(17, 20240101, 20241231); }},
        {41, "annullerStatusSeddel", "[17,20240101,20241231]", kNone,
            [](TStub &S) { S.annullerStatusSeddel(17, 20240101, 20241231); }},
        {42, "hentStatusSedler", R"([17,{"value":null}])", R"({"returnOutparameters":[[0,[)" + kSeddel + "]]]}",
            [](TStub &S) {
                // Operations that return their list through an out parameter have no result. The
                // answer therefore lacks returnValue, and the call must not ask for it.
                StatusseddelStateArray sedler;
                S.hentStatusSedler(17, sedler);
                EXPECT_EQ(Text(sedler), "[" + kSeddel + "]");
            }},
        {43, "hentStatusSeddelLinier", R"(["sø1",{"value":null}])", R"({"returnOutparameters":[[0,[)" + kLinie + "]]]}",
            [](TStub &S) {
                StatusseddelLinieStateArray linier;
                S.hentStatusSeddelLinier(QStringLiteral("sø1"), linier);
                EXPECT_EQ(Text(linier), "[" + kLinie + "]");
            }},
        {44, "hentStatusSeddelB64Linier", R"(["sø1",{"value":null}])",
            R"({"returnOutparameters":[[0,[)" + kLinieB64 + "]]]}",
            [](TStub &S) {
                // Takes the same kind of id as the slot before but fills lines of the other type,
                // whose texts come back in their Base64 form unchanged.
                StatusseddelLinieB64StateArray linier;
                S.hentStatusSeddelB64Linier(QStringLiteral("sø1"), linier);
                EXPECT_EQ(Text(linier), "[" + kLinieB64 + "]");
            }},
        {45, "skalBrugerBekraefteBeregning", R"([17,"FI"])", R"({"returnValue":false})",
            [](TStub &S) { EXPECT_FALSE(S.skalBrugerBekraefteBeregning(17, QStringLiteral("FI"))); }},
        {46, "setBrugerBekraeftBeregningPassiv", R"([17,"FI"])", kNone,
            [](TStub &S) { S.setBrugerBekraeftBeregningPassiv(17, QStringLiteral("FI")); }},
        {47, "gemStatusSeddel", "[" + kSeddel + "," + kLinie + "]", Value(kSeddel),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.gemStatusSeddel(Make<StatusseddelState>(kSeddel), Make<StatusseddelLinieState>(kLinie))),
                    kSeddel);
            }},
        {48, "gemStatusSeddelEkstern", "[" + kSeddel + "," + kLinie + R"(,"x"])", Value(kSeddel),
            [](TStub &S) {
                // The returned slip is not compared here. The case fixes the request, with the
                // extra text as third argument, and shows that the answer can be read; the content
                // of a returned slip is checked in slot 47.
                S.gemStatusSeddelEkstern(
                    Make<StatusseddelState>(kSeddel), Make<StatusseddelLinieState>(kLinie), QStringLiteral("x"));
            }},
        {49, "gemStatusSeddelB64", "[" + kSeddel + "," + kLinieB64 + "]", Value(kSeddel),
            [](TStub &S) {
                S.gemStatusSeddelB64(Make<StatusseddelState>(kSeddel), Make<StatusseddelLinieB64State>(kLinieB64));
            }},
        {50, "afslutOpgoerelse", R"([17,"SKAT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.afslutOpgoerelse(17, QStringLiteral("SKAT"), Periode()); }},
        {51, "afslutFaerdiggoerelse", R"([17,"SKAT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.afslutFaerdiggoerelse(17, QStringLiteral("SKAT"), Periode()); }},
        {52, "ophaevAfsluttet", R"([17,"SKAT",)" + kPeriode + "]", kNone,
            [](TStub &S) { S.ophaevAfsluttet(17, QStringLiteral("SKAT"), Periode()); }},
        {53, "validerArealOgBonitet", "[" + kSeddel + R"(,{"value":null}])",
            R"({"returnOutparameters":[)" + kToSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.validerArealOgBonitet(Make<StatusseddelState>(kSeddel), fejl);
                EXPECT_EQ(fejl.size(), 2);
            }},
        {54, "laasStatusSeddel", "[" + kSeddel + "]", Value(kSeddel),
            [](TStub &S) { EXPECT_EQ(Text(S.laasStatusSeddel(Make<StatusseddelState>(kSeddel))), kSeddel); }},
        {55, "laasStatusSeddelEkstern", "[" + kSeddel + R"(,""])", Value(kSeddel),
            [](TStub &S) { S.laasStatusSeddelEkstern(Make<StatusseddelState>(kSeddel), QString()); }},
        {56, "ophaevLaasPaaStatusSedler", "[17,[" + kSeddel + R"(],{"value":null},{"value":null}])",
            R"({"returnOutparameters":[)" + kEnSpoergsmaal + ",[0,[]]]}",
            [](TStub &S) {
                generel::InvalidStateStates meddelelser, fejl;
                // The slips go as a plain array even when there is just one, and the two out
                // parameters follow. The message belongs to the first of them, meddelelser.
                S.ophaevLaasPaaStatusSedler(17, {Make<StatusseddelState>(kSeddel)}, meddelelser, fejl);
                EXPECT_EQ(Koder(meddelelser), QList<int>({1701003}));
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {57, "ophaevLaasPaaOpgoerelser", R"([17,[],{"value":null}])", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // With nothing to unlock the array is still sent, as []. The next case sends one
                // record in the same place.
                S.ophaevLaasPaaOpgoerelser(17, {}, fejl);
            }},
        {57, "ophaevLaasPaaOpgoerelser", "[17,[" + kOpgoerelsesopgave + R"(],{"value":null}])",
            R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.ophaevLaasPaaOpgoerelser(17, {Make<OpgoerelsesopgaveState>(kOpgoerelsesopgave)}, fejl);
            }},
        // The areas VAT, tax, liquidity, operating here.
        {58, "checkModEksisterendeOpgaver", R"([17,20240101,20241231,true,false,false,true,false,{"value":null}])",
            R"({"returnOutparameters":[)" + kEnSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates advarsler;
                // The five flags are true, false, false, true, false, in the order of the request.
                // Compare this order with slot 8, where operating stands before liquidity: areas
                // cannot be copied between the calls by position.
                S.checkModEksisterendeOpgaver(17, 20240101, 20241231, true, false, false, true, false, advarsler);
                EXPECT_EQ(Koder(advarsler), QList<int>({1701003}));
            }},
        {59, "hentSupplerendeOpgoerelseTilvalg", R"([17,{"value":null},{"value":null}])",
            R"({"returnValue":)" + kTilvalg + R"(,"returnOutparameters":[true,[0,[]]]})",
            [](TStub &S) {
                // Starts as false while the answer says true, so the check below passes only if
                // the stub assigns it. The flag travels back as a bare value ahead of the list of
                // messages.
                bool flag = false;
                generel::InvalidStateStates advarsler;
                EXPECT_EQ(Text(S.hentSupplerendeOpgoerelseTilvalg(17, flag, advarsler)), kTilvalg);
                EXPECT_TRUE(flag);
            }},
        {60, "gemSupplerendeOpgoerelseTilvalg", "[17," + kTilvalg + "]", Value(kTilvalg),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.gemSupplerendeOpgoerelseTilvalg(17, Make<SupplerendeOpgoerelseTilvalgState>(kTilvalg))),
                    kTilvalg);
            }},
        {61, "beregnMomsEnergiOpgoerelse",
            "[17,20240101,20240331,false,true,[" + kMomsEnergi
                + R"(],{"value":null},{"value":null},{"value":null},{"value":null},{"value":null},true,64])",
            R"({"returnOutparameters":[[0,[)" + kMomsEnergi + "]],[0,[]]," + kEnSpoergsmaal + ",[0,[]],"
                + kToSpoergsmaal + "]}",
            [](TStub &S) {
                MomsEnergiBeregnStateArray laaste;
                generel::InvalidStateStates fejl, information, spoergsmaal, advarsler;
                // Thirteen arguments, of which five are out parameters between the array and the
                // last two values. The answer fills them with one record, none, one, none and two
                // messages, so errors, information, questions and warnings each have to land in
                // their own variable or a check fails.
                S.beregnMomsEnergiOpgoerelse(17, 20240101, 20240331, false, true,
                    {Make<MomsEnergiBeregnState>(kMomsEnergi)}, laaste, fejl, information, spoergsmaal, advarsler, true,
                    64);
                EXPECT_EQ(Text(laaste), "[" + kMomsEnergi + "]");
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Koder(information), QList<int>({1701003}));
                EXPECT_TRUE(spoergsmaal.isEmpty());
                EXPECT_EQ(Koder(advarsler), QList<int>({1501022, 1501073}));
            }},
        {62, "beregnMomsEnergiOpgoerelseWeb",
            R"([17,20240101,20240331,true,false,[],{"value":null},{"value":null},{"value":null},{"value":null},)"
            R"({"value":null},false,0])",
            R"({"returnOutparameters":[[0,[]],[0,[]],[0,[]],[0,[]],[0,[]]]})",
            [](TStub &S) {
                MomsEnergiBeregnStateArray laaste;
                generel::InvalidStateStates fejl, information, spoergsmaal, advarsler;
                // The plain array and the five lists of the answer are empty here, and both flags
                // before the array are the reverse of slot 61, which shows that they are passed on
                // in their order and not fixed.
                S.beregnMomsEnergiOpgoerelseWeb(17, 20240101, 20240331, true, false, {}, laaste, fejl, information,
                    spoergsmaal, advarsler, false, 0);
                EXPECT_TRUE(laaste.isEmpty());
            }},
    };
}

class OpgoerelseStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> OperationCases()
{
    // The four slots around the task choice, 3 to 6, in which the choice is fetched, compared,
    // saved and amended. The messages in them come from kToSpoergsmaal, whose two codes are
    // checked one by one in slot 3.
    return {
        // The messages come from the out parameter, the task choice from the result.
        {3, "hentOpgave", R"([17,{"value":null}])",
            R"({"returnValue":)" + kOpgaveGemt + R"(,"returnOutparameters":[)" + kToSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.hentOpgave(17, fejl)), kOpgaveGemt);
                // Leaves the lambda when the number is wrong, so the two lines after it do not
                // index past the end.
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->errorCode(), 1501022);
                EXPECT_EQ(fejl[1]->errorCode(), 1501073);
            }},
        {4, "erStamdataAendret", "[17]",
            R"({"returnValue":{"moms":false,"skat":true,"drift":false,"likviditet":false}})",
            [](TStub &S) {
                // Only the tax flag is true in the answer. Any mix-up of the four areas would
                // therefore move the true to a wrong place.
                const StamdataAendretInfoState info = S.erStamdataAendret(17);
                EXPECT_FALSE(info->moms());
                EXPECT_TRUE(info->skat());
                EXPECT_FALSE(info->drift());
                EXPECT_FALSE(info->likviditet());
            }},
        {5, "gemOpgave", "[17," + kOpgaveNy + R"(,{"value":null}])",
            R"({"returnValue":)" + kOpgaveGemt + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The new choice goes out and the saved one comes back, as happens when the other
                // side fills in values on saving, so the result may not be the argument.
                EXPECT_EQ(Text(S.gemOpgave(17, Make<OpgavevalgState>(kOpgaveNy), fejl)), kOpgaveGemt);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The kept choice before the amended one, the out parameter last.
        {6, "retOpgave", "[17," + kOpgaveGemt + "," + kOpgaveNy + R"(,{"value":null}])",
            R"({"returnValue":)" + kOpgaveGemt + R"(,"returnOutparameters":[)" + kToSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Both arguments have the same type, so the compiler would not notice an exchange;
                // the request text does. The result is not compared in this case.
                S.retOpgave(17, Make<OpgavevalgState>(kOpgaveGemt), Make<OpgavevalgState>(kOpgaveNy), fejl);
                EXPECT_EQ(fejl.size(), 2);
            }},
    };
}

TEST_F(OpgoerelseStubTest, EveryOperation)
{
    // The order of the tables does not follow the slots, since 3 to 6 run before 0. Each case
    // brings its own answer, so no case builds on what an earlier one did.
    Run(OperationCases());
    Run(MoreOperationCases());
}

TEST(OpgoerelseStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(OpgoerelseFacade::WireInterface.Name, "dk.kov.q27.opgoerelse.OpgoerelseFacade");
    // 63 operations mean slots 0 to 62, and the last, beregnMomsEnergiOpgoerelseWeb, has its case
    // at the end of MoreOperationCases. A new slot needs this number raised and a case added.
    EXPECT_EQ(OpgoerelseFacade::WireInterface.OperationCount, 63u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases(), MoreOperationCases()});
}

TEST_F(OpgoerelseStubTest, AnswerWithoutItsMessagesFailsAndIsReported)
{
    // In the first answer the result is whole and just the messages are missing, and the call must
    // still fail: a caller could otherwise take the choice as free of questions. In the second, an
    // array stands where the flag belongs.
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"no out parameters", R"({"returnValue":)" + kOpgaveGemt + "}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.hentOpgave(17, fejl));
            }},
        {"a text where the record stands", R"({"returnValue":{"moms":[1]}})",
            [](TStub &S) { EXPECT_ANY_THROW(S.erStamdataAendret(17)); }},
    };
    RunFailures(cases);
}

TEST_F(OpgoerelseStubTest, LogLinesOfACall)
{
    const std::string answer = R"({"returnValue":{"moms":true,"skat":false,"drift":false,"likviditet":false}})";
    // The answer has to be in place before the call, which reads it at once.
    Answer(answer);
    FStub.erStamdataAendret(4711);
    // The log of one call is compared as a whole: an empty line, the line naming the operation
    // with the short interface name, the request after " -> " and the answer after " <- ", with
    // \r\n as line end. An extra line or a shortened text would fail.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call OpgoerelseFacade.erStamdataAendret\r\n -> ")
            + QString::fromStdString(Request("erStamdataAendret", "[4711]")) + QStringLiteral("\r\n <- ")
            + QString::fromStdString(answer) + QStringLiteral("\r\n"));
}

} // namespace OpgoerelseStubTest
