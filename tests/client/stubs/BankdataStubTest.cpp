// The bank-data stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the six structures with all their keys (the two column
// keys with capitals), the enumeration and out arguments as the wire writes them, and the answers that
// must fail a call.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_c.h"

namespace BankdataStubTest {

using namespace bankdata;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TBankdataFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", which every member keeps; 8-bit texts carry "ø" (see ExpectStructuresSurviveTheWire).
const std::string kFilter
    = R"({"id":"fø1","ejerNiveau":"E","filterNavn":"Danske Ω","datoFormat":"DD.MM.ÅÅÅÅ","vendFortegn":true,)"
      R"("feltSeparator":";","decimalSeparator":",","tusindtalSeparator":".","citationstegn":"\"",)"
      R"("begyndRaekke":2,"slutRaekke":1,"feltNrDato":1,"feltNrRefID":2,"feltNrRefNr":3,"feltNrBilag":4,)"
      R"("feltNrKonto":5,"feltNrTekst":6,"feltNrUrl":7,"feltNrBelob":8,"feltNrKvantum1":9,"feltNrKvantum2":10,)"
      R"("feltNrMomsKode":11,"feltNrNettoBelob":12,"feltNrMomsBelob":13,"feltNrKontoplanKonto":14,)"
      R"("feltNrKontoplanTekst":15,"feltNrKundenr":16,"feltNrTitel":17,"feltNrNavn":18,"feltNrAdr":19,)"
      R"("feltNrAdr2":20,"feltNrPostNr":21,"feltNrBynavn":22,"feltNrLand":23,"feltNrTlfnr1":24,"feltNrTlfnr2":25,)"
      R"("feltNrFaxnr":26,"feltNrEmailAdr":27,"feltNrWebAdr":28,"feltNrAttention":29,"feltNrRabatPct":30,)"
      R"("feltNrCVRnr":31,"feltNrCHRnr":32,"feltNrMomsnrUdland":33,"feltNrEANnr":34,"feltNrLevAdr1Navn":35,)"
      R"("feltNrLevAdr1Adr":36,"feltNrLevAdr1Adr2":37,"feltNrLevAdr1Postnr":38,"feltNrLevAdr1By":39,)"
      R"("feltNrVarenr":40,"feltNrVareBet":41,"feltNrSalgsprisExcl":42,"feltNrSalgsprisIncl":43,"feltNrRabat":44,)"
      R"("feltNrEnhed":45,"feltNrKundeKonto":46,"feltNrKostprisExcl":47,"feltNrKostPrisIncl":48,)"
      R"("ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB"})";
// The saved filter differs from kFilter in its id alone. The save case sends kFilter and expects
// this text back, so a stub that handed its own argument back would be noticed.
const std::string kGemtFilter = Replaced(kFilter, R"("fø1")", R"("f2")");
// Sixteen Base64 characters, two of them padding, give 4 * 3 - 2 = 10 bytes. The expected array in
// ValuesReadByKey therefore states its length: built from the literal alone it would stop at the
// first zero byte, after five.
const std::string kZip = R"({"id":"[NEW]zø1","zippedFileByteArray":"UEsDBBQAAAAIAA=="})";
// Carries numbers at both widths: hovedBetalingsart lies one above the 32-bit minimum, and
// eksternKontoBudget is too large for 32 bits. The blank in filterNiveauBudget must survive as a
// level of its own and not be trimmed to an empty text.
const std::string kOpsaetning
    = R"({"id":"oø1","filterNiveauData":"E","filterNavnData":"Kasse Ω","filterNiveauKonto":"K",)"
      R"("filterNavnKonto":"Kontoplan Ω","hovedBetalingsart":-2147483647,"filterNiveauBudget":" ",)"
      R"("filterNavnBudget":"Budget Ω","eksternKontoBudget":123456789012345,"filterNiveauKunde":"L",)"
      R"("filterNavnKunde":"Kunder Ω","filterNiveauVare":"E","filterNavnVare":"Varer Ω"})";
// The two large numbers test different things. eksternKonto is the lowest 64-bit value, so it
// tests the range; sekvens is 2^53 + 1, the first whole number a double can't hold, so it tests
// the precision.
const std::string kRelation
    = R"({"id":"rø1","eksternKonto":-9223372036854775808,"eksternKontoTekst":"Salg Ω","kontoGrund":1010,)"
      R"("kontoSpec":5,"kontoTekst":"Korn Ω","sekvens":9007199254740993,"kontoFindes":true,"ajourDato":20250106,)"
      R"("ajourIni":"ÆB"})";
// The inner call changes the id, the outer one the account number. Both search strings must stay
// letter for letter as in kRelation, or the two relations become alike and the list cases no
// longer tell them apart.
const std::string kRelation2 = Replaced(Replaced(kRelation, R"("rø1")", R"("r2")"), "-9223372036854775808", "4711");
const std::string kSammenhaeng
    = R"({"id":"sø1","aktiv":true,"navn":"Bank ø","sti":"/home/bonde/bank ø","filterNavn":"Danske Ω",)"
      R"("ejerNiveau":"E","betalingsart":"Bø","kontoGrund":6010,"kontoSpec":0,"ajourDato":20250106,"ajourIni":"ÆB"})";
// Same link with another id and switched off, so that a returned link and an out argument can't be
// confused in the slot 17 case.
const std::string kAnden
    = Replaced(Replaced(kSammenhaeng, R"("sø1")", R"("s2")"), R"("aktiv":true)", R"("aktiv":false)");
const std::string kRegel = R"({"id":"tø1","kontoGrund":3110,"kontoSpec":5,"tekstKontoplan":"Diesel Ω",)"
                           R"("tekst":"Q8 Ω","aktiv":false,"ajourDato":20250106,"ajourIni":"ÆB"})";
const std::string kRegel2 = Replaced(Replaced(kRegel, R"("tø1")", R"("t2")"), R"("aktiv":false)", R"("aktiv":true)");

// Stands in the request at the place of each out argument. The stub sends it whatever the caller's
// variable is, so the argument count on the wire matches the signature.
const std::string kVN = R"({"value":null})";
// One out argument holding a list: a leading 0, then the array of items. The enumeration value
// comes here as the text "1", while requests write it as a bare number; the slot 14 case expects 1
// from it all the same.
const std::string kFejl = R"([0,[{"cName":"c","objectID":"r1","propertyName":"","errorCode":1613040,)"
                          R"("errorText":"Fejl","errorTexts":["a","b"],"errorOfType":{"value":"1"}}]])";

// Text of a default-built structure, used as the answer for "nothing found". V is the structure
// class itself (TImportFilterState), not the pointer type the stub returns, because make_shared
// adds the pointer.
template<class V>
std::string Tom()
{
    return Text(std::make_shared<V>());
}

TEST(BankdataStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row ties a structure to its golden text. A new key in a structure must be added to its
    // text here too, and since the request cases embed the same constants, they follow along.
    ExpectStructuresSurviveTheWire({
        {"ImportFilterState", &Trip<ImportFilterState>, kFilter},
        {"ZippedFileByteArrayState", &Trip<ZippedFileByteArrayState>, kZip},
        {"OpsaetIndlaesDataState", &Trip<OpsaetIndlaesDataState>, kOpsaetning},
        {"KontorelationState", &Trip<KontorelationState>, kRelation},
        {"BankdataSammenhaengState", &Trip<BankdataSammenhaengState>, kSammenhaeng},
        {"BankdataTekstTilKontoState", &Trip<BankdataTekstTilKontoState>, kRegel},
    });
}

// Complements the round trip, which can't notice two members that swap keys both when reading and
// when writing. Here the getters are held against known numbers.
TEST(BankdataStructures, ValuesReadByKey)
{
    // The two column keys with capitals, read only under them.
    const ImportFilterState filter = Make<ImportFilterState>(kFilter);
    // The column numbers in kFilter run from 1 to 48 without repeats, so a getter bound to the
    // wrong column key shows up as a wrong number.
    EXPECT_EQ(filter->feltNrPostNr(), 21);
    EXPECT_EQ(filter->feltNrKostPrisIncl(), 48);
    // The search strings include the quotes, so only the whole key is hit; feltNrLevAdr1Postnr and
    // feltNrKostprisExcl, which are spelled with small letters, stay as they are.
    const ImportFilterState smaa
        = Make<ImportFilterState>(Replaced(Replaced(kFilter, R"("feltNrPostNr")", R"("feltNrPostnr")"),
            R"("feltNrKostPrisIncl")", R"("feltNrKostprisIncl")"));
    // A key that is missing leaves the member at 0, and an unknown key is passed over without
    // failure. A misspelled key thus shows only as a lost value: 21 becomes 0.
    EXPECT_EQ(smaa->feltNrPostNr(), 0);
    EXPECT_EQ(smaa->feltNrKostPrisIncl(), 0);

    // The bytes of the archive as Base64; the 64-bit numbers whole.
    EXPECT_EQ(
        Make<ZippedFileByteArrayState>(kZip)->zippedFileByteArray(), QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10));
    const KontorelationState relation = Make<KontorelationState>(kRelation);
    // Taken from numeric_limits because C++ reads -9223372036854775808 as a minus applied to a
    // literal that is too large for a signed 64-bit type.
    EXPECT_EQ(relation->eksternKonto(), std::numeric_limits<qint64>::min());
    // Read by way of a double this would come out as 9007199254740992, one too low.
    EXPECT_EQ(relation->sekvens(), 9007199254740993LL);
    EXPECT_EQ(Make<OpsaetIndlaesDataState>(kOpsaetning)->hovedBetalingsart(), -2147483647);
}

// Parsed from the golden text at each call. An argument in the request cases thus passes both the
// reader and the writer before it is compared with the same text.
ImportFilterState Filter()
{
    return Make<ImportFilterState>(kFilter);
}
KontorelationState Relation()
{
    return Make<KontorelationState>(kRelation);
}
BankdataSammenhaengState Sammenhaeng()
{
    return Make<BankdataSammenhaengState>(kSammenhaeng);
}
BankdataTekstTilKontoState Regel()
{
    return Make<BankdataTekstTilKontoState>(kRegel);
}

// Slots 0-3: import filters; the kind travels as an enumeration value.
std::vector<TCase> FilterCases()
{
    // A row holds the slot, the operation name, the expected arguments, the canned answer and the
    // call with its checks. The numbers in the requests pin FilterType: BANKDATA 0, KASSE 1,
    // KONTOPLAN 2, VARE 4, KUNDE 5. Reordering the enumeration breaks these rows. A level such as
    // u'K' goes out as a text of one character.
    return {
        {0, "listImportfiltre", R"([12,345,{"value":2}])", List(kFilter + "," + kGemtFilter),
            [](TStub &S) {
                // Text renders a list as plain items in brackets, in the order of the answer and
                // without the leading 0 that lists have in an answer.
                EXPECT_EQ(
                    Text(S.listImportfiltre(12, 345, FilterType::KONTOPLAN)), "[" + kFilter + "," + kGemtFilter + "]");
            }},
        {0, "listImportfiltre", R"([-1,-1,{"value":5}])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listImportfiltre(-1, -1, FilterType::KUNDE).isEmpty()); }},
        {1, "saveImportfilter", R"([4,-1,{"value":1},)" + kFilter + "]", Value(kGemtFilter),
            [](TStub &S) { EXPECT_EQ(Text(S.saveImportfilter(4, -1, FilterType::KASSE, Filter())), kGemtFilter); }},
        {2, "hentImportfilterPaaFilterNavn", R"([4,5001,{"value":0},"Danske ø","K"])", Value(kFilter),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.hentImportfilterPaaFilterNavn(4, 5001, FilterType::BANKDATA, "Danske ø", u'K')), kFilter);
            }},
        // An unknown name: a filter with an empty id, not a failure.
        {2, "hentImportfilterPaaFilterNavn", R"([4,-1,{"value":4},"Ukendt"," "])", Value(Tom<TImportFilterState>()),
            [](TStub &S) {
                // The returned pointer is set even when nothing was found, so a caller has to look
                // at the id and not at the pointer.
                EXPECT_TRUE(S.hentImportfilterPaaFilterNavn(4, -1, FilterType::VARE, "Ukendt", u' ')->id().isEmpty());
            }},
        {3, "sletImportfilter", R"(["fø1","E"])", "{}", [](TStub &S) { S.sletImportfilter("fø1", u'E'); }},
    };
}

// Slots 4-14: the import set-up, the transfer and account relations.
std::vector<TCase> OpsaetningCases()
{
    // Operations without a result are answered with an empty object. Slot 8 takes no arguments,
    // which is written as nullopt in place of an argument text.
    return {
        {4, "hentOpsaetIndlaesData", "[5001]", Value(kOpsaetning),
            [](TStub &S) { EXPECT_EQ(Text(S.hentOpsaetIndlaesData(5001)), kOpsaetning); }},
        {5, "saveOpsaetIndlaesData", "[5001," + kOpsaetning + "]", Value(kOpsaetning),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveOpsaetIndlaesData(5001, Make<OpsaetIndlaesDataState>(kOpsaetning))), kOpsaetning);
            }},
        {6, "sletOpsaetIndlaesData", R"(["oø1"])", "{}", [](TStub &S) { S.sletOpsaetIndlaesData("oø1"); }},
        // The file first, the system number after it.
        {7, "overfoerIndlaesDataZipped", "[" + kZip + ",42]", "{}",
            [](TStub &S) { S.overfoerIndlaesDataZipped(Make<ZippedFileByteArrayState>(kZip), 42); }},
        {8, "cleanupK432Files", std::nullopt, "{}", [](TStub &S) { S.cleanupK432Files(); }},
        {9, "listKontorelationer", "[1,4,5001]", List(kRelation + "," + kRelation2),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKontorelationer(1, 4, 5001)), "[" + kRelation + "," + kRelation2 + "]");
            }},
        {10, "saveKontorelation", "[1,4,5001," + kRelation + "]", Value(kRelation2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKontorelation(1, 4, 5001, Relation())), kRelation2); }},
        {11, "saveKontorelationerListe", "[5001,[" + kRelation + "," + kRelation2 + "]]", "{}",
            [](TStub &S) {
                // A list sent as an argument is a bare array, [a,b], unlike a list in an answer,
                // which is [0,[a,b]].
                S.saveKontorelationerListe(5001, {Relation(), Make<KontorelationState>(kRelation2)});
            }},
        {12, "findesKontorelation", "[5001,123456789012345]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.findesKontorelation(5001, 123456789012345)); }},
        {13, "sletKontorelation", R"(["rø1"])", "{}", [](TStub &S) { S.sletKontorelation("rø1"); }},
        {14, "kopierKontorelationer", "[1,4,5001,10002,false," + kVN + "]",
            R"({"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.kopierKontorelationer(1, 4, 5001, 10002, false, fejl);
                // ASSERT and not EXPECT: it leaves the lambda on a wrong size, so the lines below
                // never index into an empty list.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1613040);
                // The key errorTexts is read through additionalText(); the single errorText is a
                // separate key.
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
                EXPECT_EQ(int(fejl[0]->errorOfType()), 1);
            }},
        {14, "kopierKontorelationer", "[1,4,5001,10002,true," + kVN + "]", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // The answer [[0,[]]] is an array of out arguments with one entry, an empty list.
                // An empty list must still be sent; leaving it out fails the call, as
                // MalformedAnswersFailAndAreReported shows.
                generel::InvalidStateStates fejl;
                S.kopierKontorelationer(1, 4, 5001, 10002, true, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
    };
}

// Slots 15-24: bank-data links and their rules.
std::vector<TCase> SammenhaengCases()
{
    // Operations with both a result and out arguments carry them under separate keys, returnValue
    // and returnOutparameters, and the out arguments are matched by position.
    return {
        {15, "listBankdataSammenhaeng", "[5001]", List(kSammenhaeng + "," + kAnden),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBankdataSammenhaeng(5001)), "[" + kSammenhaeng + "," + kAnden + "]");
            }},
        // The link, then its filter.
        {16, "hentAktivBankdataSammenhaeng", "[5001," + kVN + "," + kVN + "]",
            R"({"returnOutparameters":[)" + kSammenhaeng + "," + kFilter + "]}",
            [](TStub &S) {
                // Both pointers start out null and are set by the call, so the texts compared
                // below can only come from the answer.
                BankdataSammenhaengState sammenhaeng;
                ImportFilterState filter;
                S.hentAktivBankdataSammenhaeng(5001, sammenhaeng, filter);
                EXPECT_EQ(Text(sammenhaeng), kSammenhaeng);
                EXPECT_EQ(Text(filter), kFilter);
            }},
        {16, "hentAktivBankdataSammenhaeng", "[5001," + kVN + "," + kVN + "]",
            R"({"returnOutparameters":[)" + Tom<TBankdataSammenhaengState>() + "," + Tom<TImportFilterState>() + "]}",
            [](TStub &S) {
                BankdataSammenhaengState sammenhaeng;
                ImportFilterState filter;
                S.hentAktivBankdataSammenhaeng(5001, sammenhaeng, filter);
                // No active link is told by empty ids in both structures, not by null pointers;
                // the dereference here relies on that.
                EXPECT_TRUE(sammenhaeng->id().isEmpty());
                EXPECT_TRUE(filter->id().isEmpty());
            }},
        {17, "gemBankdataSammenhaeng", "[5001," + kSammenhaeng + "," + kVN + "]",
            R"({"returnValue":)" + kSammenhaeng + R"(,"returnOutparameters":[)" + kAnden + "]}",
            [](TStub &S) {
                // Result and out argument get different texts in the answer, kSammenhaeng and
                // kAnden, so handing them out the wrong way round would fail.
                BankdataSammenhaengState anden;
                EXPECT_EQ(Text(S.gemBankdataSammenhaeng(5001, Sammenhaeng(), anden)), kSammenhaeng);
                EXPECT_EQ(Text(anden), kAnden);
            }},
        {18, "sletBankdataSammenhaeng", R"(["sø1"])", "{}", [](TStub &S) { S.sletBankdataSammenhaeng("sø1"); }},
        {19, "listBankdataKontoTekst", R"([5001,"sø1",true])", List(kRegel2),
            [](TStub &S) { EXPECT_EQ(Text(S.listBankdataKontoTekst(5001, "sø1", true)), "[" + kRegel2 + "]"); }},
        {19, "listBankdataKontoTekst", R"([5001,"",false])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listBankdataKontoTekst(5001, QString(), false).isEmpty()); }},
        {20, "gemBankdataKontoTekst", R"([5001,"sø1",)" + kRegel + "]", Value(kRegel2),
            [](TStub &S) { EXPECT_EQ(Text(S.gemBankdataKontoTekst(5001, "sø1", Regel())), kRegel2); }},
        {21, "gemBankdataKontoTekster", R"([5001,"sø1",[)" + kRegel + "," + kRegel2 + "]]",
            List(kRegel2 + "," + kRegel),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.gemBankdataKontoTekster(5001, "sø1", {Regel(), Make<BankdataTekstTilKontoState>(kRegel2)})),
                    "[" + kRegel2 + "," + kRegel + "]");
            }},
        {22, "sletBankdataKontoTekst", R"([5001,"tø1"])", "{}",
            [](TStub &S) { S.sletBankdataKontoTekst(5001, "tø1"); }},
        {23, "kopierBankdataKontoTeksterTilAndenEjendom", "[5001,[" + kRegel + "],10002,false]", "{}",
            [](TStub &S) { S.kopierBankdataKontoTeksterTilAndenEjendom(5001, {Regel()}, 10002, false); }},
        {24, "saetAlleBankdataKontoTeksterTilAktive", R"([5001,"sø1"])", "{}",
            [](TStub &S) { S.saetAlleBankdataKontoTeksterTilAktive(5001, "sø1"); }},
    };
}

// Brings in the stub under test, FStub, and the helpers Run, Answer and RunFailures from the
// shared fixture.
class BankdataStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(BankdataStubTest, EveryOperation)
{
    Run(FilterCases());
    Run(OpsaetningCases());
    Run(SammenhaengCases());
}

TEST(BankdataStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(BankdataFacade::WireInterface.Name, "dk.kov.q27.bankdata.BankdataFacade");
    // The tables hold slots 0-3, 4-14 and 15-24, that is 4 + 11 + 10 = 25. A new operation needs
    // this count raised and a row in one of the tables.
    EXPECT_EQ(BankdataFacade::WireInterface.OperationCount, 25u);
    // Takes the same three tables as EveryOperation; a further table must be added in both places.
    // Some slots, such as 0 and 14, have two rows.
    stubtest::ExpectEverySlotCovered<TStub>({FilterCases(), OpsaetningCases(), SammenhaengCases()});
}

// The out argument reads well, the result after it fails; the failed call hands out neither.
TEST_F(BankdataStubTest, TheOutArgumentOfALinkSaveIsReadBeforeItsResult)
{
    // The number 7 stands where a structure is required, while the out argument is well formed, so
    // only the result can cause the failure.
    Answer(R"({"returnValue":7,"returnOutparameters":[)" + kAnden + "]}");
    BankdataSammenhaengState anden;
    try {
        FStub.gemBankdataSammenhaeng(5001, Sammenhaeng(), anden);
        // Reached only if the call returns normally. ADD_FAILURE throws nothing itself, so the
        // handler below isn't entered by it. The try block is used because the message is examined
        // too.
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // The prefix names the facade, the operation and the part of the answer that failed.
        // Ending in returnValue, it shows that reading had got past the out argument.
        EXPECT_TRUE(e.Message().startsWith(QLatin1String("BankdataFacade.gemBankdataSammenhaeng returnValue: ")))
            << e.Message().toStdString();
    }
    // Still null although kAnden itself could be read: the stub must hold back out arguments until
    // the whole answer has been read, or a caller could go on with half a result.
    EXPECT_FALSE(anden);
}

TEST_F(BankdataStubTest, MalformedAnswersFailAndAreReported)
{
    // Each answer breaks one expectation. An empty object, fine for operations without a result,
    // fails where a result or out argument is due. A wrong type fails as well: "to" for
    // begyndRaekke throws, whereas a missing key merely leaves 0.
    const std::vector<TRead> cases = {
        {"list of one element", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listImportfiltre(4, 5001, FilterType::BANKDATA)); }},
        {"list without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listKontorelationer(1, 4, 5001)); }},
        {"list items no objects", R"({"returnValue":[0,[1]]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listBankdataSammenhaeng(5001)); }},
        {"rules saved without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.gemBankdataKontoTekster(5001, "s1", {Regel()})); }},
        {"copy without its questions", "{}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.kopierKontorelationer(1, 4, 5001, 10002, false, fejl));
            }},
        {"active link without its filter", R"({"returnOutparameters":[)" + kSammenhaeng + "]}",
            [](TStub &S) {
                // Two out arguments are expected and the answer holds one; a short array must fail
                // the call rather than leave the filter null unnoticed.
                BankdataSammenhaengState sammenhaeng;
                ImportFilterState filter;
                EXPECT_ANY_THROW(S.hentAktivBankdataSammenhaeng(5001, sammenhaeng, filter));
            }},
        {"link save without the other link", Value(kSammenhaeng),
            [](TStub &S) {
                BankdataSammenhaengState anden;
                EXPECT_ANY_THROW(S.gemBankdataSammenhaeng(5001, Sammenhaeng(), anden));
            }},
        {"a number as a word", Value(Replaced(kFilter, R"("begyndRaekke":2)", R"("begyndRaekke":"to")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.saveImportfilter(4, 5001, FilterType::KASSE, Filter())); }},
        {"relation with text for a number", Value(Replaced(kRelation2, R"("kontoSpec":5)", R"("kontoSpec":"fem")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.saveKontorelation(1, 4, 5001, Relation())); }},
    };
    RunFailures(cases);
}

} // namespace BankdataStubTest
