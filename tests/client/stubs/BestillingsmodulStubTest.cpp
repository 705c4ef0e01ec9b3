// The ordering stub against golden requests and answers, one case per operation in its slot: the order lines
// with their questions and messages, sections and notes with the edition choice as an enumeration value, the
// text and sum lines per level with the edition as a one-character text, accounts transferred and delivered,
// order numbers, edition names and collective orders with every member sent, the annual-statement line with
// its null amount, the runs; and the answers a call cannot read, which fail naming the operation and the
// member and hand nothing out.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/runtime/WireCodec.h"

namespace BestillingsmodulStubTest {

using namespace bestillingsmodul;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TBestillingsModulFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// The difference fits the two amounts: -4210.5 - (-4210.25) = -0.25. The fractions are halves and
// quarters, which a double holds exactly, so the text written again has the same digits.
const std::string kLinie = R"({"id":"sø1","linieTekst":"Renteudgifter, bank","vaerdiQ27":-4210.5,)"
                           R"("vaerdiSKAT":-4210.25,"vaerdiDiff":-0.25,"niveau":2,"udfold":false})";
// A heading: no amounts, deeper lines under it.
const std::string kOverskrift = R"({"id":"sø0","linieTekst":"Kapitalindkomst","vaerdiQ27":-1E125,)"
                                R"("vaerdiSKAT":-1E125,"vaerdiDiff":-1E125,"niveau":1,"udfold":true})";
// Two entries that differ in code, text, errorTexts and kind. The cases use this to show which
// entry they read: code 1904002 must be at index 1, and the extra text "x" belongs to that entry
// alone.
const std::string kSpoergsmaal = R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":1904001,)"
                                 R"("errorText":"Allerede bestilt","errorTexts":[],"errorOfType":{"value":1}},)"
                                 R"({"cName":"c","objectID":"","propertyName":"","errorCode":1904002,)"
                                 R"("errorText":"Hentes i nat","errorTexts":["x"],"errorOfType":{"value":2}}]])";

// A text line with its sum codes: edition A changed at district level, edition B as at land level, the
// other editions without a code.
const std::string kTekstLinie = R"({"id":"tø1","gruppe":3,"numTxt":120,"note":"7","kodeSum":"S",)"
                                R"("sumTekst":"Renteudgifter i alt","sumTekstNiv":"L","ajourDatoSumTekst":20250110,)"
                                R"("ajourInitSumTekst":"abc","koderMaaRettes":false,)"
                                R"("kodeSumA":"S","kodeSumANiv":"K","ajourDatoA":20250115,"ajourInitA":"kø",)"
                                R"("kodeSumB":"T","kodeSumBNiv":"L","ajourDatoB":20250110,"ajourInitB":"abc",)"
                                R"("kodeSumC":" ","kodeSumCNiv":" ","ajourDatoC":0,"ajourInitC":"",)"
                                R"("kodeSumD":" ","kodeSumDNiv":" ","ajourDatoD":0,"ajourInitD":"",)"
                                R"("kodeSumE":" ","kodeSumENiv":" ","ajourDatoE":0,"ajourInitE":"",)"
                                R"("kodeSumF":" ","kodeSumFNiv":" ","ajourDatoF":0,"ajourInitF":"",)"
                                R"("kodeSumG":" ","kodeSumGNiv":" ","ajourDatoG":0,"ajourInitG":"",)"
                                R"("kodeSumH":" ","kodeSumHNiv":" ","ajourDatoH":0,"ajourInitH":"",)"
                                R"("kodeSumI":" ","kodeSumINiv":" ","ajourDatoI":0,"ajourInitI":"",)"
                                R"("kodeSumJ":" ","kodeSumJNiv":" ","ajourDatoJ":0,"ajourInitJ":"",)"
                                R"("supTekst":"Bank","tomState":false})";
// The same line as stored, under its new id.
const std::string kGemtLinie = stubtest::Replaced(kTekstLinie, R"("id":"tø1")", R"("id":"tø2")");
// The user types run from 1 to 3, and slot 28 asks with 2, which lies between them.
const std::string kUdskrift = R"({"id":"lø1","brugertypeFra":1,"brugertypeTil":3,"bestillingsNr":101,"udgave":"A"})";

// The run type is used alone in slots 56 and 57 and twice in one array in slot 59, so the same
// text must hold as an argument, as a result and as an element of a list.
const std::string kKoerselsType = R"({"id":"k1","nr":"R12","navn":"Årsafslutning","bemaerkning":"nat",)"
                                  R"("tarvikNavn":"Q27AARS","tarvikType":"S","ajourInit":"DEMO","ajourDato":20250110,)"
                                  R"("bestil":true})";
// An order not yet finished: slutDato and slutKlok are 0 and must be written as 0, not left out.
const std::string kKoerselsBestilling = R"({"id":"b1","nr":"R12","navn":"Årsafslutning","tarvikNavn":"Q27AARS",)"
                                        R"("dato":20250110,"klok":101500,"startDato":20250110,"startKlok":220000,)"
                                        R"("slutDato":0,"slutKlok":0,"init":"DEMO","status":"Venter",)"
                                        R"("ajourInit":"DEMO","ajourDato":20250110})";

// An order line with the server's own marks set.
const std::string kBestilling
    = R"({"id":"V600A","bestillingsNummer":600,"udskriftsNavn":"Årsrapport Ω","udgave":"A","udgaveNavn":"Bank",)"
      R"("stedKode":-2147483647,"stedProtected":false,"udenKontonr":true,"maerke":"U","printLokal":" ",)"
      R"("printCentral":"C","overfoer":"J","periodeFra":20250101,"periodeTil":20251231,"sidsteAarFra":20240101,)"
      R"("sidsteAarTil":20241231,"passiv":false,"status":"P","bestilt":true,"landmandKode":false,)"
      R"("sidsteAarsSpec":true,"kunLogninger":false,"pdfPrint":false,"dialogueEnabled":true,"dlfEnabled":false,)"
      R"("pdfEnabled":true,"brugerId":"DEMO","forretning":false,"vs":false,"kunIntern":false,"udenBundl":true,)"
      R"("fortlNoter":false})";
// The set-up is a single record, not a list. One failure case puts a text in its place to show how
// a wrong type is reported.
const std::string kOpsaetning = R"({"id":"o1","startOmraade":"E","startBestillingsNummer":500,)"
                                R"("slutBestillingsNummer":999,"periodeFra":20250101,"periodeTil":20251231,)"
                                R"("sidsteAarFra":20240101,"sidsteAarTil":20241231})";
// Small on purpose: two failure cases are made from it, one with the edition as an empty text and
// one with the edition left out.
const std::string kUdgave = R"({"id":"u1","udgave":"A","udgaveNavn":"Bank"})";
// The wire form of an empty list, a number followed by an empty array. It serves as a result
// through Value and as the content of an out parameter, since both have the same form.
const std::string kIngen = R"([0,[]])";
// One entry against the two in kSpoergsmaal. When a call has both out parameters, the counts 1 and
// 2 show whether they ended up in the right variables.
const std::string kMeddelelse = R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":1905010,)"
                                R"("errorText":"Bestilling startet","errorTexts":[],"errorOfType":{"value":0}}]])";

// A section with its codes per edition: A changed at district level.
std::string Afsnit()
{
    // Built in pieces because the ten editions repeat the same two keys. The keys must come in the
    // structure's own order, so the fixed members before and after the editions cannot be moved.
    std::string text = R"({"id":"af1","indgaar":"J","indgaarNiv":"L",)";
    // Runs through the ten letters A to J, one pair of keys for each. The letters follow one
    // another in the character set, so ++e gives the next edition.
    for (char e = 'A'; e <= 'J'; ++e) {
        const std::string u(1, e);
        // For A this adds "indgaarA":"J","indgaarNivA":"K", for B the values "J" and "L", and from
        // C on "F" and "L". The comma after each pair is right for J too, because more members
        // follow.
        text += R"("indgaar)" + u + R"(":")" + (e <= 'B' ? "J" : "F") + R"(","indgaarNiv)" + u + R"(":")"
            + (e == 'A' ? "K" : "L") + "\",";
    }
    return text
        + R"("ajourDatoIndgaar":20250115,"ajourInitIndgaar":"kø","afsnitNummer":3,"delafsnitNummer":1,)"
          R"("afsnitTekst":"Resultatopgørelse"})";
}

// A note of the section, in edition A only.
std::string Note()
{
    // Starts with the same three members as a section, but the tail differs: a note has its own
    // number, altNote and delNote where the section has afsnitNummer and delafsnitNummer.
    std::string text = R"({"id":"n1","indgaar":"J","indgaarNiv":"L",)";
    for (char e = 'A'; e <= 'J'; ++e) {
        const std::string u(1, e);
        // A gets "J" and the other nine get "N", where the section uses "F"; the level is "L"
        // throughout. A round trip that mixed up two editions would move the single "J".
        text += R"("indgaar)" + u + R"(":")" + (e == 'A' ? "J" : "N") + R"(","indgaarNiv)" + u + R"(":"L",)";
    }
    return text
        + R"("ajourDatoIndgaar":20250115,"ajourInitIndgaar":"kø","note":"7","altNote":1,"delNote":2,)"
          R"("noteTekst":"Renteudgifter","supTekst":"","kEKode":"E"})";
}

// A collective order of three order numbers: the twelve pairs left travel as well.
std::string Samlebestilling()
{
    // The filled pairs as number and edition. Edition A occurs twice with different numbers, 600
    // and 685, so the pairs cannot be told apart by edition alone.
    const struct
    {
        int Nr;
        const char *Udgave;
    } pairs[] = {{600, "A"}, {620, "B"}, {685, "A"}};
    std::string text = R"({"id":"sb7","samlebestillingsnr":7,"navn":"Årsmappe",)";
    // The keys are numbered from 1 and the array from 0, hence pairs[n - 1]. The array has three
    // elements, so filled must be tested before it is read; the conditional operator does not
    // evaluate the read for n = 4 to 15.
    for (int n = 1; n <= 15; ++n) {
        const bool filled = n <= 3;
        // n = 2 gives "bestillingsnr2":620,"udgave2":"B", and n = 4 gives
        // "bestillingsnr4":0,"udgave4":" ". An unused edition is one blank, not an empty text,
        // since an empty edition cannot be read as a character.
        text += R"("bestillingsnr)" + std::to_string(n) + R"(":)" + std::to_string(filled ? pairs[n - 1].Nr : 0)
            + R"(,"udgave)" + std::to_string(n) + R"(":")" + (filled ? pairs[n - 1].Udgave : " ") + "\",";
    }
    return text + R"("ajourDato":20250110,"ajourInit":"kø"})";
}

// The record of an order number with a name for each of ten editions. "udgavenavnA" holds "Udgave
// A" and so on, so a name under the wrong key is seen at once.
std::string MedUdgavenavne()
{
    std::string text = R"({"id":"bm1","bestillingsNummer":600,"navn":"Årsrapport",)";
    // Nothing follows the last name, so the pass for J closes the object with "} while the others
    // end with a comma.
    for (char e = 'A'; e <= 'J'; ++e)
        text += R"("udgavenavn)" + std::string(1, e) + R"(":"Udgave )" + std::string(1, e) + (e == 'J' ? "\"}" : "\",");
    return text;
}

// Three groups in three different states: beretning is ready and transferred, pgren is ready but
// not transferred, and foi is neither, with its dates as 0. Of the three, beretning alone has a
// clock time, so the groups are not of equal length.
const std::string kOverfoert
    = R"({"id":"or1","systemNummer":5001,"kredsNummer":4,"ejendomsNummer":10001,"datoSlut":20241231,)"
      R"("beretningKlar":true,"beretningKlarDato":20250301,"beretningOverfoert":true,"beretningOverfoertDato":20250302,)"
      R"("beretningOverfoertKlok":221500,"beretningGenoverfoer":false,"beretningSlet":false,"pgrenKlar":true,)"
      R"("pgrenKlarDato":20250301,"pgrenOverfoert":false,"pgrenOverfoertDato":0,"pgrenGenoverfoer":false,)"
      R"("pgrenSlet":false,"foiKlar":false,"foiKlarDato":0,"foiOverfoert":false,"foiOverfoertDato":0,)"
      R"("foiGenoverfoer":false,"foiSlet":false,"ajourfoertDato":20250302,"ajourfoertInitialer":"kø"})";
// Three different numbers, so that a getter reading its neighbour's value would be noticed.
const std::string kSummerOverfoert = R"({"id":"so","qhRegnskaber":12,"qhProdgrene":30,"foiRegnskaber":4})";
// The account with its 27 members. The period is 2024 and the previous period 2023, which keeps
// the two pairs of dates apart. Failures in the long text are easiest to find in the structure
// test, which has no other arguments around it.
const std::string kRegnskab
    = R"({"id":"r1","systemNummer":5001,"ejendomsNummer":10001,"kodeSkema":5,"modtager":"Erhvervsstyrelsen",)"
      R"("afsend":true,"afsendIkke":false,"afsendDato":20250310,"afsendKlok":101500,"bestillingsNummer":600,)"
      R"("udskriftsNavn":"Årsrapport Ω","periodeFra":20240101,"periodeTil":20241231,"udgave":"A",)"
      R"("koerselsDato":20250309,"koerselsKlok":2215,"kodeAccept":"J","bemaerkning":"kø","afgiverProjekt":1502,)"
      R"("modtagerProjekt":1550,"udskrId":"u77","udskrTxpId":"t77","seNummer":12345678,"ajourDato":20250310,)"
      R"("ajourIni":"kø","prevPeriodeFra":20230101,"prevPeriodeTil":20231231})";
// The sums are consistent: 3 + 1 = 4 for hold and 40 + 8 = 48 for kreds. The stub hands them on as
// they come; nothing here adds them up.
const std::string kRegnskabSummer = R"({"id":"rs","holdOverfoerte":3,"holdIkkeOverfoerte":1,"holdIalt":4,)"
                                    R"("kredsOverfoerte":40,"kredsIkkeOverfoerte":8,"kredsIalt":48})";
// navn and navn1 have the same text, while navn2, mellemlangtNavn and kortNavn differ.
// lukketUdgaveTekst is empty and must still be written.
const std::string kBestillingsnummer
    = R"({"id":"b600","bestillingsNummer":600,"niveau":"L","navn":"Årsrapport","navn1":"Årsrapport",)"
      R"("navn2":"for 2024","mellemlangtNavn":"Årsrapp.","kortNavn":"ÅR","lukketBestillingKode":"N",)"
      R"("lukketUdgaveTekst":"","ajourDato":20250110,"ajourInit":"kø"})";
// An edition name stored at level "K". The same text is argument and answer in slot 51, and the
// last failure case takes its id away.
const std::string kUdgaveLandKreds
    = R"({"id":"ul1","niveau":"K","udgave":"B","udgaveNavn":"Revisor","ajourDato":20250110,"ajourInit":"kø"})";

// Makes an answer from list items. Items is inserted as it is: several records must be joined with
// commas by the caller, and a deliberately broken record can be passed in for the failure cases.
std::string Liste(const std::string &Items)
{
    return R"({"returnValue":[0,[)" + Items + "]]}";
}

// Made from the golden text where it is needed, so calls that take two order lines get them from
// two separate calls of this helper.
BestillingState Bestilling()
{
    return Make<BestillingState>(kBestilling);
}

// Every kind of failure reads as its EWireError, named by the operation and the place of the value.
void ExpectFailure(const std::function<void()> &Call, const std::string &Message)
{
    try {
        Call();
        // Reached when Call returns normally. Without this line a call that wrongly succeeded
        // would pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // An exception of another type is not caught here, so a failure that is not an EWireError
        // does not count as the expected one.
        EXPECT_EQ(e.Message().toStdString(), "BestillingsModulFacade." + Message);
    }
}

// The helpers for the run type and for the text line keep the argument of a call and the expected
// request text on the same source.
KoerselsTypeState KoerselsType()
{
    return Make<KoerselsTypeState>(kKoerselsType);
}

TekstSumLinierState TekstLinie()
{
    return Make<TekstSumLinierState>(kTekstLinie);
}

TEST(BestillingsmodulStructures, KeysOrderAndTypesSurviveTheWire)
{
    // In the order line "Bank" becomes "Bankø" to put a character beyond ASCII into an 8-bit text
    // next to the wide "Årsrapport Ω". The note and the collective order come from their builder
    // functions, which must therefore give the same text at each call.
    stubtest::ExpectStructuresSurviveTheWire({
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kLinie},
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kOverskrift},
        {"TekstSumLinierState", &Trip<TekstSumLinierState>, kTekstLinie},
        {"LandmandsUdskriftState", &Trip<LandmandsUdskriftState>, kUdskrift},
        // The printout's name is the one wide text of both.
        {"BestillingState", &Trip<BestillingState>, stubtest::Replaced(kBestilling, "Bank", "Bankø")},
        {"RegnskabState", &Trip<RegnskabState>, kRegnskab},
        {"NoteState", &Trip<NoteState>, Note()},
        {"SamlebestillingsnummerState", &Trip<SamlebestillingsnummerState>, Samlebestilling()},
    });
    const AarsopgoerelseSkatState overskrift = Make<AarsopgoerelseSkatState>(kOverskrift);
    // The text has -1E125 and the code -1e125, which is the same double, so an exact comparison is
    // right. A heading's amount is this number and not a JSON null, so code that shows amounts
    // must test for it.
    EXPECT_EQ(overskrift->vaerdiSKAT(), -1e125);
    EXPECT_EQ(overskrift->niveau(), 1);
    EXPECT_TRUE(overskrift->udfold());
}

class BestillingsmodulStubTest : public stubtest::TStubTest<TStub>
{ };

// The rows are in slot order, but the slot number in the row decides, not its place. Some slots
// have several rows, for example 16, 29 and 40, to cover an empty answer beside a filled one.
std::vector<TCase> OperationCases()
{
    return {
        {0, "opsaetBestilling", "[5001]", Value(kOpsaetning),
            [](TStub &S) { EXPECT_EQ(Text(S.opsaetBestilling(5001)), kOpsaetning); }},
        // The choice of open orders travels as an enumeration value.
        {1, "listAabneBestillingsNumre", R"([4,5001,{"value":2}])", Liste(kBestilling),
            [](TStub &S) {
                // ALLE_BESTILLINGER must be written as {"value":2}. The number is part of the
                // request, so renumbering the enumeration would fail this case.
                EXPECT_EQ(Text(S.listAabneBestillingsNumre(4, 5001, AabneBestillingerValg::ALLE_BESTILLINGER)),
                    "[" + kBestilling + "]");
            }},
        {2, "listValgteUdskrifter", "[4,5001,false]", Value(kIngen),
            [](TStub &S) { EXPECT_TRUE(S.listValgteUdskrifter(4, 5001, false).isEmpty()); }},
        {3, "listUdgaver", "[4,5001,-1]", Liste(kUdgave),
            [](TStub &S) { EXPECT_EQ(Text(S.listUdgaver(4, 5001, -1)), "[" + kUdgave + "]"); }},
        {4, "opdaterValgtUdskrift", "[4,5001," + kBestilling + "]", "{}",
            [](TStub &S) { S.opdaterValgtUdskrift(4, 5001, Bestilling()); }},
        {5, "sletValgtUdskrift", "[-1,-1," + kBestilling + "]", "{}",
            [](TStub &S) { S.sletValgtUdskrift(-1, -1, Bestilling()); }},
        {6, "sletValgteUdskrifter", "[4,5001]", "{}", [](TStub &S) { S.sletValgteUdskrifter(4, 5001); }},
        {7, "aflusBestilling", "[4,5001," + kBestilling + "]", "{}",
            [](TStub &S) { S.aflusBestilling(4, 5001, Bestilling()); }},
        // The lines as one array, then the confirmation and the two out parameters: the questions and
        // the messages, each at its position.
        {8, "overfoerBestillinger",
            "[4,5001,[" + kBestilling + "," + kBestilling + R"(],false,{"value":null},{"value":null}])",
            R"({"returnOutparameters":[)" + kSpoergsmaal + "," + kIngen + "]}",
            [](TStub &S) {
                // Two separate lists of the same type. The compiler cannot notice if they are
                // swapped, so the contents of this case and the next are what shows it.
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates meddelelser;
                S.overfoerBestillinger(4, 5001, {Bestilling(), Bestilling()}, false, spoergsmaal, meddelelser);
                // The count is asserted first because the entry at index 1 is read next.
                ASSERT_EQ(spoergsmaal.size(), 2);
                EXPECT_EQ(spoergsmaal[1]->errorCode(), 1904002);
                EXPECT_TRUE(meddelelser.isEmpty());
            }},
        {9, "startBestillinger", R"([4,5001,true,{"value":null},{"value":null},0,false,"DIALOGUE"])",
            R"({"returnOutparameters":[)" + kIngen + "," + kMeddelelse + "]}",
            [](TStub &S) {
                // The answer is the other way round than in slot 8: no questions and one message.
                // Together the two cases fix which position belongs to which variable.
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates meddelelser;
                S.startBestillinger(4, 5001, true, spoergsmaal, meddelelser, 0, false, QStringLiteral("DIALOGUE"));
                EXPECT_TRUE(spoergsmaal.isEmpty());
                ASSERT_EQ(meddelelser.size(), 1);
                EXPECT_EQ(meddelelser[0]->errorText(), QStringLiteral("Bestilling startet"));
            }},
        {10, "nulstilStatusPaaKoersler", "[4,5001]", "{}", [](TStub &S) { S.nulstilStatusPaaKoersler(4, 5001); }},
        {11, "listLandmandBestillingsNumre", "[5001]", Liste(kBestilling),
            [](TStub &S) { EXPECT_EQ(Text(S.listLandmandBestillingsNumre(5001)), "[" + kBestilling + "]"); }},
        // The budget version comes last, after the two out parameters.
        {12, "startLandmandBestillinger", "[4,5001,[" + kBestilling + R"(],false,{"value":null},{"value":null},2])",
            R"({"returnOutparameters":[)" + kIngen + "," + kIngen + "]}",
            [](TStub &S) {
                // This call too has two out parameters, but not as its last arguments. The answer
                // lists them by their own order, first and second, whatever arguments stand around
                // them.
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates meddelelser;
                S.startLandmandBestillinger(4, 5001, {Bestilling()}, false, spoergsmaal, meddelelser, 2);
                EXPECT_TRUE(spoergsmaal.isEmpty());
                EXPECT_TRUE(meddelelser.isEmpty());
            }},
        {13, "startEksternBestilling", "[4,5001," + kBestilling + R"(,true,{"value":null},{"value":null}])",
            R"({"returnOutparameters":[)" + kSpoergsmaal + "," + kMeddelelse + "]}",
            [](TStub &S) {
                // Both lists are filled here, with two questions and one message, so the counts
                // alone show that neither list overwrote the other.
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates meddelelser;
                S.startEksternBestilling(4, 5001, Bestilling(), true, spoergsmaal, meddelelser);
                EXPECT_EQ(spoergsmaal.size(), 2);
                EXPECT_EQ(meddelelser.size(), 1);
            }},
        // A date as a plain number.
        {14, "hentPrimoDrift", "[5001]", Value("20250101"),
            [](TStub &S) { EXPECT_EQ(S.hentPrimoDrift(5001), 20250101); }},
        // At land level: -1, -1 and true as elements 0, 1 and 6; the edition as a one-character text.
        {15, "listNoter", R"([-1,-1,600,"A",3,1,true])", Liste(Note()),
            [](TStub &S) { EXPECT_EQ(Text(S.listNoter(-1, -1, 600, u'A', 3, 1, true)), "[" + Note() + "]"); }},
        {16, "listAfsnit", R"([5001,4,600,"A"])", Value(kIngen),
            [](TStub &S) { EXPECT_TRUE(S.listAfsnit(5001, 4, 600, u'A').isEmpty()); }},
        {16, "listAfsnit", R"([5001,4,600,"B"])", Liste(Afsnit()),
            [](TStub &S) { EXPECT_EQ(Text(S.listAfsnit(5001, 4, 600, u'B')), "[" + Afsnit() + "]"); }},
        // The edition stands before the line, as a one-character text.
        {17, "saveTekstSumLinieLand", R"([101,"A",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.saveTekstSumLinieLand(101, u'A', TekstLinie())), kGemtLinie); }},
        {18, "saveTekstSumLinieKreds", R"([4,101,"B",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.saveTekstSumLinieKreds(4, 101, u'B', TekstLinie())), kGemtLinie); }},
        {19, "saveTekstSumLinieEjendom", R"([5001,4,101,"A",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) {
                // The order of the numbers differs between the levels: the district call sends 4,
                // 101 and this one 5001, 4, 101, with the system number before the district.
                EXPECT_EQ(Text(S.saveTekstSumLinieEjendom(5001, 4, 101, u'A', TekstLinie())), kGemtLinie);
            }},
        // The delete reads nothing of its answer.
        {20, "deleteTekstSumLinieLand", "[101," + kTekstLinie + "]", "{}",
            [](TStub &S) { S.deleteTekstSumLinieLand(101, TekstLinie()); }},
        // Eight "args", the last the edition choice; the sub-number under "delafsnitNummer".
        {21, "saveAfsnit", R"([5001,4,600,"A",3,1,)" + Afsnit() + R"(,{"value":1}])", Value(Afsnit()),
            [](TStub &S) {
                // ALLE_UDGAVER is sent as {"value":1}. The numbers 3 and 1 are the same as
                // afsnitNummer and delafsnitNummer in the section that follows them.
                EXPECT_EQ(
                    Text(S.saveAfsnit(5001, 4, 600, u'A', 3, 1, Make<AfsnitState>(Afsnit()), RetUdgaver::ALLE_UDGAVER)),
                    Afsnit());
            }},
        // Nine "args", the last the out parameter; an empty list gives none and the note as stored.
        {22, "saveNote", R"([5001,4,600,"A",3,1,)" + Note() + R"(,{"value":0},{"value":null}])",
            R"({"returnValue":)" + Note() + R"(,"returnOutparameters":[)" + kIngen + "]}",
            [](TStub &S) {
                // The list starts with one entry so that the last check means something: it is
                // empty afterwards because the answer's empty list replaced the entry. The entry
                // is not sent either, as the request has {"value":null} in its place.
                generel::InvalidStateStates fejl{
                    Make<generel::InvalidStateState>(R"({"errorCode":1,"errorOfType":{"value":0}})")};
                EXPECT_EQ(Text(S.saveNote(
                              5001, 4, 600, u'A', 3, 1, Make<NoteState>(Note()), RetUdgaver::AKTUEL_UDGAVE, fejl)),
                    Note());
                // Would also hold for an unused list if the list had started empty; the entry put
                // in above is what makes the check count.
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {23, "listTekstSumLinierLand", R"([101,"A"])",
            R"({"returnValue":[0,[)" + kTekstLinie + "," + kGemtLinie + "]]}",
            [](TStub &S) {
                // The two lines differ in their ids, "tø1" and "tø2", so the comparison also fixes
                // their order.
                EXPECT_EQ(Text(S.listTekstSumLinierLand(101, u'A')), "[" + kTekstLinie + "," + kGemtLinie + "]");
            }},
        {24, "listTekstSumLinierKreds", R"([4,101,"C"])", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listTekstSumLinierKreds(4, 101, u'C').isEmpty()); }},
        {25, "listTekstSumLinierEjendom", R"([5001,4,101,"A"])", R"({"returnValue":[0,[)" + kTekstLinie + "]]}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listTekstSumLinierEjendom(5001, 4, 101, u'A')), "[" + kTekstLinie + "]");
            }},
        {26, "hentUdskriftNavn", "[101]", Value(R"("Årsregnskab ø")"),
            [](TStub &S) { EXPECT_EQ(S.hentUdskriftNavn(101), QStringLiteral("Årsregnskab ø")); }},
        // The land level asks with district -1.
        {27, "hentUdgaveNavn", R"([-1,101,"B"])", Value(R"("Kort udgave")"),
            [](TStub &S) { EXPECT_EQ(S.hentUdgaveNavn(-1, 101, u'B'), QStringLiteral("Kort udgave")); }},
        {28, "findLandmandsBestNumre", "[2]", R"({"returnValue":[0,[)" + kUdskrift + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.findLandmandsBestNumre(2)), "[" + kUdskrift + "]"); }},
        {29, "listOverfoerteRegnskaber", R"([4,{"value":1},0,2024])", Value(kIngen),
            [](TStub &S) {
                EXPECT_TRUE(S.listOverfoerteRegnskaber(4, OverfoertTilTyper::BERETNING, 0, 2024).isEmpty());
            }},
        {29, "listOverfoerteRegnskaber", R"([-1,{"value":0},20250302,2024])", Liste(kOverfoert),
            [](TStub &S) {
                // Both rows for this slot use the enumeration: BERETNING is sent as 1 and
                // ALLE_OVERFOERSLER as 0. The date 20250302 is the one on which beretning was
                // transferred in the record returned.
                EXPECT_EQ(Text(S.listOverfoerteRegnskaber(-1, OverfoertTilTyper::ALLE_OVERFOERSLER, 20250302, 2024)),
                    "[" + kOverfoert + "]");
            }},
        {30, "summerOverfoerteRegnskaber", "[4,2024]", Value(kSummerOverfoert),
            [](TStub &S) {
                // Kept in a variable because it is checked in two ways: as text against the whole
                // record, and through the getters that callers use.
                const SummerOverfoertRegnskabState summer = S.summerOverfoerteRegnskaber(4, 2024);
                EXPECT_EQ(Text(summer), kSummerOverfoert);
                EXPECT_EQ(summer->qhRegnskaber(), 12);
                EXPECT_EQ(summer->qhProdgrene(), 30);
            }},
        // The dates as the answer orders them.
        {31, "listOverfoerselsDatoer", R"([{"value":3},2024])", R"({"returnValue":[0,[20250302,20250110]]})",
            [](TStub &S) {
                // The items are plain numbers, not records. 20250302 comes before 20250110, so a
                // stub that sorted the dates in ascending order would fail.
                EXPECT_EQ(S.listOverfoerselsDatoer(OverfoertTilTyper::FOI, 2024), (QList<int>{20250302, 20250110}));
            }},
        {32, "gemOverfoertRegnskab", "[" + kOverfoert + "]", Value(kOverfoert),
            [](TStub &S) {
                // The single argument is the whole record with its three groups, and the stored
                // record comes back in the same form.
                EXPECT_EQ(Text(S.gemOverfoertRegnskab(Make<OverfoertRegnskabState>(kOverfoert))), kOverfoert);
            }},
        // The first call for district 12, all accounts and all recipients; three accounts in the answer's order.
        {33, "listRegnskaber", R"([12,-1,"",2020,{"value":4},1502,1699,{"value":null},true])",
            R"({"returnValue":[0,[)" + kRegnskab + "," + stubtest::Replaced(kRegnskab, R"("id":"r1")", R"("id":"r2")")
                + "," + stubtest::Replaced(kRegnskab, R"("id":"r1")", R"("id":"r3")") + R"(]],"returnOutparameters":[)"
                + kIngen + "]}",
            [](TStub &S) {
                // The out parameter is the last but one argument; a flag follows it. Its place in
                // the request does not affect its place in the answer, where it is the first and
                // single out parameter.
                generel::InvalidStateStates fejl;
                const RegnskabStateArray regnskaber
                    = S.listRegnskaber(12, -1, QString(), 2020, listTyper::ALLE_REGNSKABER, 1502, 1699, fejl, true);
                EXPECT_TRUE(fejl.isEmpty());
                // Three accounts are made from one text by changing the id. The count must be
                // right before index 2 is read.
                ASSERT_EQ(regnskaber.size(), 3);
                EXPECT_EQ(Text(regnskaber[0]), kRegnskab);
                // The last id shows that the order of the answer is kept; the first account is
                // compared in full above.
                EXPECT_EQ(regnskaber[2]->id(), QStringLiteral("r3"));
            }},
        // All 27 members, the e-mail address as an empty text, the out parameter at position 3.
        {34, "saveRegnskab", "[" + kRegnskab + R"(,false,"",{"value":null}])",
            R"({"returnValue":)" + kRegnskab + R"(,"returnOutparameters":[)" + kIngen + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // QString() is a null string and is written as "" in the request, not as null.
                EXPECT_EQ(Text(S.saveRegnskab(Make<RegnskabState>(kRegnskab), false, QString(), fejl)), kRegnskab);
            }},
        {35, "acceptRegnskabVirkdk", "[" + kRegnskab + R"(,true,{"value":null}])",
            R"({"returnValue":)" + kRegnskab + R"(,"returnOutparameters":[)" + kSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The account is returned although there are two entries in the list. As with the
                // other calls, entries in an out list are not exceptions, and the caller has to
                // read them.
                EXPECT_EQ(Text(S.acceptRegnskabVirkdk(Make<RegnskabState>(kRegnskab), true, fejl)), kRegnskab);
                ASSERT_EQ(fejl.size(), 2);
                // Compares the kind with the value made from the number 1, as the first entry has
                // {"value":1}.
                EXPECT_EQ(fejl[0]->errorOfType(), generel::ErrorType(1));
            }},
        {36, "summerRegnskaber", R"([4,"H1",2024,{"value":0},1550,1699])", Value(kRegnskabSummer),
            [](TStub &S) {
                // Six arguments in the order district, text, year, type of list and the two
                // project numbers. SKAT_OG_AARSRAPPORT is sent as {"value":0}, while
                // ALLE_REGNSKABER in slot 33 is sent as 4.
                EXPECT_EQ(
                    Text(S.summerRegnskaber(4, QStringLiteral("H1"), 2024, listTyper::SKAT_OG_AARSRAPPORT, 1550, 1699)),
                    kRegnskabSummer);
            }},
        {37, "hentUBXURL", "[5001,2]", Value(R"("https://ubx.example/ejendom/5001")"),
            [](TStub &S) { EXPECT_EQ(S.hentUBXURL(5001, 2), QStringLiteral("https://ubx.example/ejendom/5001")); }},
        // Whatever the answer holds, nothing is read.
        {38, "overfoerTilUBX", R"([5001,4,20250101,20251231,"L77"])", R"({"returnValue":[1,"x"]})",
            [](TStub &S) { S.overfoerTilUBX(5001, 4, 20250101, 20251231, QStringLiteral("L77")); }},
        // One text, not a list.
        // The lines in the answer's order.
        {39, "listAarsOpgoerelseLinier", "[5001,20240101,20241231]",
            R"({"returnValue":[0,[)" + kOverskrift + "," + kLinie + "]]}",
            [](TStub &S) {
                // The heading comes before its line, and a caller that shows them by niveau
                // depends on this order. The heading's -1E125 passes through the list unchanged.
                EXPECT_EQ(
                    Text(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)), "[" + kOverskrift + "," + kLinie + "]");
            }},
        {39, "listAarsOpgoerelseLinier", "[-1,0,0]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listAarsOpgoerelseLinier(-1, 0, 0).isEmpty()); }},
        // The out parameter follows the system number.
        {40, "hentKontrolOplysningerFraSkat", R"([5001,{"value":null}])",
            R"({"returnOutparameters":[)" + kSpoergsmaal + "]}",
            [](TStub &S) {
                // This call returns nothing, so the out list is the one thing to read from the
                // answer, and the answer has no "returnValue".
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5001, fejl);
                // Both entries are read by index below, so a wrong count must end the case here.
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->errorCode(), 1904001);
                EXPECT_EQ(fejl[1]->errorText(), QStringLiteral("Hentes i nat"));
                // additionalText is what the wire calls errorTexts. The second entry has one such
                // text, while the first has an empty array.
                EXPECT_EQ(fejl[1]->additionalText(), QStringList{QStringLiteral("x")});
            }},
        {40, "hentKontrolOplysningerFraSkat", R"([5002,{"value":null}])", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5002, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {41, "maaKontrolOplysningerHentes", "[5001]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.maaKontrolOplysningerHentes(5001)); }},
        {41, "maaKontrolOplysningerHentes", "[5002]", Value("false"),
            [](TStub &S) { EXPECT_FALSE(S.maaKontrolOplysningerHentes(5002)); }},
        {42, "listSkatSvar", "[5001]", Value(R"("Kvittering 2024: modtaget")"),
            [](TStub &S) { EXPECT_EQ(S.listSkatSvar(5001), QStringLiteral("Kvittering 2024: modtaget")); }},
        {43, "listBestillingsnumreLand", "[false]", Liste(kBestillingsnummer),
            [](TStub &S) { EXPECT_EQ(Text(S.listBestillingsnumreLand(false)), "[" + kBestillingsnummer + "]"); }},
        {43, "listBestillingsnumreLand", "[true]", Value(kIngen),
            [](TStub &S) { EXPECT_TRUE(S.listBestillingsnumreLand(true).isEmpty()); }},
        {44, "listBestillingsnumreMedUdgavenavne", "[4]", Liste(MedUdgavenavne()),
            [](TStub &S) { EXPECT_EQ(Text(S.listBestillingsnumreMedUdgavenavne(4)), "[" + MedUdgavenavne() + "]"); }},
        {45, "saveBestillingsnummerLand", "[" + kBestillingsnummer + "]", Value(kBestillingsnummer),
            [](TStub &S) {
                // The order number goes as a whole record in a save, while the delete in slot 46
                // sends just the number 600.
                EXPECT_EQ(Text(S.saveBestillingsnummerLand(Make<BestillingsnummerState>(kBestillingsnummer))),
                    kBestillingsnummer);
            }},
        {46, "deleteBestillingsnummerLand", "[600]", "{}", [](TStub &S) { S.deleteBestillingsnummerLand(600); }},
        {47, "listSamlebestillinger", "[4]", Liste(Samlebestilling()),
            [](TStub &S) { EXPECT_EQ(Text(S.listSamlebestillinger(4)), "[" + Samlebestilling() + "]"); }},
        // Three order numbers, all fifteen pairs sent.
        {48, "saveSamlebestillingsnummer", "[4," + Samlebestilling() + "]", Value(Samlebestilling()),
            [](TStub &S) {
                // The district stands before the record. The same builder function makes the
                // request, the answer and the expected result, so the twelve unused pairs are
                // compared too.
                EXPECT_EQ(Text(S.saveSamlebestillingsnummer(4, Make<SamlebestillingsnummerState>(Samlebestilling()))),
                    Samlebestilling());
            }},
        {49, "deleteSamlebestillingsnummer", "[4,7]", "{}", [](TStub &S) { S.deleteSamlebestillingsnummer(4, 7); }},
        // At land level with no order number chosen.
        {50, "listUdgaverLandKreds", "[-1,-1]", Value(kIngen),
            [](TStub &S) { EXPECT_TRUE(S.listUdgaverLandKreds(-1, -1).isEmpty()); }},
        {50, "listUdgaverLandKreds", "[4,501]", Liste(kUdgaveLandKreds),
            [](TStub &S) { EXPECT_EQ(Text(S.listUdgaverLandKreds(4, 501)), "[" + kUdgaveLandKreds + "]"); }},
        // The order number first, the district second.
        {51, "saveUdgavenavn", "[501,4," + kUdgaveLandKreds + "]", Value(kUdgaveLandKreds),
            [](TStub &S) {
                // The numbers 501 and 4 are far apart on purpose, so a swap of order number and
                // district changes the request. Slot 50 has them the other way round.
                EXPECT_EQ(
                    Text(S.saveUdgavenavn(501, 4, Make<UdgaveLandKredsState>(kUdgaveLandKreds))), kUdgaveLandKreds);
            }},
        {52, "deleteUdgavenavn", R"([501,-1,"B"])", "{}", [](TStub &S) { S.deleteUdgavenavn(501, -1, u'B'); }},
        // The district first: seven "args".
        {53, "deleteNote", R"([4,600,3,1,"7",1,2])", "{}",
            [](TStub &S) { S.deleteNote(4, 600, 3, 1, QStringLiteral("7"), 1, 2); }},
        {54, "deleteAfsnit", "[-1,600,3,1]", "{}", [](TStub &S) { S.deleteAfsnit(-1, 600, 3, 1); }},
        // The run lists carry no "args" at all.
        {55, "listKoerselsTyper", std::nullopt, R"({"returnValue":[0,[)" + kKoerselsType + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listKoerselsTyper()), "[" + kKoerselsType + "]"); }},
        {55, "listKoerselsTyper", std::nullopt, R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listKoerselsTyper().isEmpty()); }},
        {56, "saveKoerselsType", "[" + kKoerselsType + "]", Value(kKoerselsType),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKoerselsType(KoerselsType())), kKoerselsType); }},
        {57, "sletKoerselsType", "[" + kKoerselsType + "]", "{}", [](TStub &S) { S.sletKoerselsType(KoerselsType()); }},
        {58, "listKoerselsBestillinger", std::nullopt, R"({"returnValue":[0,[)" + kKoerselsBestilling + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listKoerselsBestillinger()), "[" + kKoerselsBestilling + "]"); }},
        // One argument: the array of every run type, ordered or not.
        {59, "bestilKoersel", "[[" + kKoerselsType + "," + kKoerselsType + "]]", "{}",
            [](TStub &S) {
                // Two run types in one array give double brackets in the request, and the empty
                // list in the next row gives "[[]]": still one argument, though it has no
                // elements.
                S.bestilKoersel({KoerselsType(), KoerselsType()});
            }},
        {59, "bestilKoersel", "[[]]", "{}", [](TStub &S) { S.bestilKoersel({}); }},
        {60, "sletKoerselBestilling", "[" + kKoerselsBestilling + "]", "{}",
            [](TStub &S) { S.sletKoerselBestilling(Make<KoerselsBestillingState>(kKoerselsBestilling)); }},
    };
}

TEST_F(BestillingsmodulStubTest, EveryOperation)
{
    // Sends the rows through the stub with their canned answers. Whether a slot has no row is not
    // seen here; the next test checks that.
    Run(OperationCases());
}

// Uses no fixture, since it looks at the interface's table and the list of cases and makes no
// call.
TEST(BestillingsmodulStub, EverySlotHasItsGoldenCase)
{
    // The name is compared in full, package included, so a change in it fails here and not in some
    // single operation.
    EXPECT_EQ(BestillingsModulFacade::WireInterface.Name, "dk.kov.q27.bestillingsmodul.BestillingsModulFacade");
    // Slots 0 to 60 make 61 operations. With the coverage check below, a new operation fails this
    // test until it has a number here and a row in the list.
    EXPECT_EQ(BestillingsModulFacade::WireInterface.OperationCount, 61u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(BestillingsmodulStubTest, AnswersWithoutWhatTheCallReadsFailAndAreReported)
{
    // Three ways to lack what is read: the outer array without its inner one, null in place of the
    // array, and no out parameters. An empty list must be sent as [0,[]], as in slot 39, and not
    // in one of these forms.
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"lines without their item array", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)); }},
        {"lines as null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)); }},
        {"no out parameters", "{}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Slot 40 accepts an answer with the empty out list. Here the list itself is
                // absent, which fails the call instead of reading as no entries.
                EXPECT_ANY_THROW(S.hentKontrolOplysningerFraSkat(5001, fejl));
            }},
    };
    RunFailures(cases);
}

// A bad answer fails the call, reported once, naming the operation and the member; the caller's out
// parameters keep what they held.
TEST_F(BestillingsmodulStubTest, ABadAnswerFailsNamingTheMemberAndHandsNothingOut)
{
    // An entry that none of the answers below contain. The out parameters start as copies of this
    // list, so a change made before the failure becomes visible.
    const generel::InvalidStateStates held{
        Make<generel::InvalidStateState>(R"({"errorCode":1,"errorOfType":{"value":0}})")};
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"a null order number", Liste(stubtest::Replaced(kBestilling, "600,", "null,")),
            [](TStub &S) {
                // The pattern "600," has the comma with it so that it hits the order number and
                // not the id "V600A". The message gives the place as list index, then member, and
                // says which JSON type was found and which was expected.
                ExpectFailure([&] { S.listAabneBestillingsNumre(4, 5001, AabneBestillingerValg::AKTIVE); },
                    "listAabneBestillingsNumre returnValue[0].bestillingsNummer: JSON null cannot be read as long");
            }},
        {"one out parameter of two", R"({"returnOutparameters":[)" + kSpoergsmaal + "]}",
            [held](TStub &S) {
                // Copies are needed because the call takes its out parameters for writing, while
                // held must stay as it is for the comparison.
                generel::InvalidStateStates spoergsmaal = held;
                generel::InvalidStateStates meddelelser = held;
                // The answer has one out parameter, so reading the second asks for index 1. The
                // message names the parameter, meddelelser, and not just the index.
                ExpectFailure([&] { S.overfoerBestillinger(4, 5001, {}, false, spoergsmaal, meddelelser); },
                    "overfoerBestillinger meddelelser: List index out of bounds (1)");
                // The questions could be read from this answer, yet spoergsmaal still has the old
                // entry. The out parameters are therefore handed over after the reading has
                // succeeded, and a change that fills them one by one would fail here.
                EXPECT_EQ(spoergsmaal, held);
                EXPECT_EQ(meddelelser, held);
            }},
        {"an empty edition", Liste(stubtest::Replaced(kUdgave, R"("udgave":"A")", R"("udgave":"")")),
            [](TStub &S) {
                // The edition is a single character, so an empty text has nothing to give and is
                // an error. An edition not in use is a blank instead, as in the collective order.
                ExpectFailure(
                    [&] { S.listUdgaver(4, 5001, 600); }, "listUdgaver returnValue[0].udgave: The character is empty");
            }},
        {"no edition at all", Liste(R"({"id":"u1","udgaveNavn":"Bank"})"),
            [](TStub &S) {
                // The key is left out altogether, which gives another message than the empty text
                // above, so the two faults can be told apart in a report.
                ExpectFailure([&] { S.listUdgaver(4, 5001, 600); },
                    "listUdgaver returnValue[0].udgave: The character is missing");
            }},
        {"a text for the set-up", R"({"returnValue":"x"})",
            [](TStub &S) {
                // The result is a record here, so the message has no list index. It names the type
                // that was expected.
                ExpectFailure([&] { S.opsaetBestilling(5001); },
                    "opsaetBestilling returnValue: JSON string cannot be read as BestillingOpsaetningState");
            }},
        {"a note saved without the note", R"({"returnOutparameters":[)" + kIngen + "]}",
            [held](TStub &S) {
                // The answer's out list is valid and empty, and in slot 22 the same list empties
                // fejl. Here the result is lacking, so the list must keep its entry.
                generel::InvalidStateStates fejl = held;
                ExpectFailure(
                    [&] {
                        // The arguments are those of slot 22, so the difference in outcome comes
                        // from the answer alone.
                        S.saveNote(5001, 4, 600, u'A', 3, 1, Make<NoteState>(Note()), RetUdgaver::AKTUEL_UDGAVE, fejl);
                    },
                    "saveNote returnValue: the answer has no \"returnValue\"");
                EXPECT_EQ(fejl, held);
            }},
        {"an edition name saved without its id", Value(stubtest::Replaced(kUdgaveLandKreds, R"("id":"ul1",)", "")),
            [](TStub &S) {
                // The replacement takes out the id together with its comma, so the rest is still
                // valid JSON and the call fails on the lacking id and not on the syntax. The id is
                // demanded although the other members can be read.
                ExpectFailure([&] { S.saveUdgavenavn(501, 4, Make<UdgaveLandKredsState>(kUdgaveLandKreds)); },
                    "saveUdgavenavn returnValue: the stored value has no \"id\"");
            }},
    };
    // The cases go through the same run as in the test above; here the lambdas check the exact
    // message as well, not just that something is thrown.
    RunFailures(cases);
}

} // namespace BestillingsmodulStubTest
