// The budget records on the wire: every structure's members under their keys in their order, each with a
// value of its own that comes back as it went; a new value writes every member; the places of the members
// that repeated groups, parts and months put where a count by hand goes wrong; enumerations read as the
// server writes them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/budget/BudgetTestValues.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace BudgetRecordsTest {

using namespace budget;
using budgettest::Sample;

// One row of the table that the first two tests walk. Places count from 0, so the last member
// stands at Count - 1: TKalkuledefinitionState has 20 members and its kommentar at 19. Place 0 is
// left out of the rows, because the walk checks it for id in all records alike.
struct TRecordCase
{
    const TWireType *Type;
    std::size_t Count; // members of the server's record
    std::vector<std::pair<std::size_t, const char *>> Keys; // members at places of note
};

// The rows name keys where a repeated group begins or ends, since a member missing or doubled in
// the middle moves all that follow. In TBalanceLinieState the first column fills places 18 to 42,
// 25 members, and a separator stands before each later column: 18 + 5 * 25 + 4 = 147, the count.
// TBalanceKontrolLinieState leaves no room for separators: its second column starts at 43 and its
// fifth at 43 + 3 * 25 = 118. Work such sums out again when a group gains a member.
const std::vector<TRecordCase> &Records()
{
    // Built at the first call and kept, so the reference handed out stays good for later callers.
    // TAfskrivningSpecifikationLinieState shows how a month is placed: seven members from 33 on,
    // so month 12 starts at 33 + 11 * 7 = 110 and ends at 116, the last of 117.
    static const std::vector<TRecordCase> cases = {
        {&TKalkuledefinitionState::WireType, 20, {{19, "kommentar"}}},
        {&TKalkuledefinitionSimpelState::WireType, 7, {{6, "skabelon"}}},
        {&TKalkuledefinitionslinieState::WireType, 79,
            {{1, "linienr"}, {28, "pris2"}, {32, "pris2Streg"}, {52, "pct01"}, {75, "pct24"}, {76, "kalkulelinieId"},
                {78, "ajourIniMf"}}},
        {&TKalkuledefinitionKontoIntervalState::WireType, 5, {{4, "kontoSpecTil"}}},
        {&TEnhedsKalkuleState::WireType, 9, {{8, "dbIalt"}}},
        {&TEnhedsKalkuleLandState::WireType, 7, {{6, "dbIalt"}}},
        {&TEnhedsKalkuleEjendomState::WireType, 8, {{7, "laast"}}},
        {&TEnhedsKalkuleLinieState::WireType, 57,
            {{1, "linieNr"}, {16, "beloebIAltFarveKode"}, {39, "maengde2Farve"}, {52, "pris2Farve"},
                {56, "ajourDato"}}},
        {&TUdvaelgelsesKriterieState::WireType, 7, {{6, "muligeKriterier"}}},
        {&TMuligeUdvaelgelsesKriterierState::WireType, 3, {{2, "kriterieTekst"}}},
        {&TMaanedsFordelingsState::WireType, 4, {{3, "pctArray"}}},
        {&TEmneGruppeState::WireType, 2, {{1, "emneGruppeTekst"}}},
        {&TBasisOplysningState::WireType, 4, {{3, "basisNummer"}}},
        {&TBasisOplysningSoegeParamState::WireType, 8, {{4, "vaerdi"}}},
        {&TIndlaesBasisoplysningerState::WireType, 4, {{3, "baBasisoplysninger"}}},
        {&TStamdataBasisoplState::WireType, 5, {{4, "initialDirBasisoplysninger"}}},
        {&TIndlaesBasisoplysningerLogState::WireType, 5, {{2, "ajourTid"}}},
        {&TXMLByteArrayState::WireType, 2, {{1, "xMLByteArray"}}},
        {&TKommasepareretRapportSoegeParamState::WireType, 3, {{2, "gyldigFra"}}},
        {&TBudgetLinieState::WireType, 8, {{5, "colNr4"}}},
        {&TBudgetDefRudeState::WireType, 5, {{4, "bOmraade"}}},
        {&TBudgetDefLinieState::WireType, 42,
            {{23, "tomLinie"}, {25, "streg"}, {38, "antalDecimaler4"}, {41, "notenr"}}},
        {&TBudgetDefLinieIntervalState::WireType, 25, {{6, "ret"}, {23, "oplysningType"}, {24, "prevRefType"}}},
        {&TAlternativState::WireType, 5, {{2, "alternativTekst"}}},
        {&TBudgetOpgaveState::WireType, 27, {{17, "underOverskrift"}, {22, "opfolgningTimeStamp_Key"}}},
        {&TKolonneOpstillingState::WireType, 32, {{2, "underoverskrift"}, {29, "opdaterAjourDatoIni"}}},
        {&TKolonneOpsaetningState::WireType, 8, {{3, "timeStamp_Key"}}},
        {&TValgmulighedState::WireType, 9, {{6, "refVaerdi"}}},
        {&TProduktionsBudgetLinieState::WireType, 43,
            {{8, "streg"}, {17, "omfangkol1"}, {22, "omfangkol2"}, {41, "isEjdKalkulekol5"}, {42, "kodeVirkprivat"}}},
        {&TBudgetSupLinieState::WireType, 21, {{9, "oplysningNiv"}, {13, "valgmuligheder"}}},
        {&TBudget5SupLinierState::WireType, 65,
            {{10, "valgkol1"}, {16, "numeriskOplysningKol1"}, {21, "valgkol2"}, {64, "ajourInikol5"}}},
        {&TResultatBudgetLinieState::WireType, 99,
            {{14, "kodeVirkprivat"}, {17, "postType"}, {20, "isHovedKontokoblingLinie"}, {24, "kvantumKol1"},
                {39, "kvantumKol2"}, {98, "kontoKildeKol5Tastet"}}},
        {&TResultatKontrolLinieState::WireType, 98,
            {{17, "udvalgtTilAfstem"}, {23, "kvantumKol1"}, {33, "farveResultatKol1"}, {53, "kvantumKol3"},
                {97, "kontoKildeKol5Tastet"}}},
        {&TResultatRaabalanceLinieState::WireType, 103,
            {{33, "enhedResultatKol1"}, {34, "farveResultatKol1"}, {39, "kvantumKol2"}, {55, "kvantumKol3"},
                {102, "kontoKildeKol5Tastet"}}},
        {&TResultatControlLinieState::WireType, 103,
            {{33, "enhedResultatKol1"}, {55, "kvantumKol3"}, {102, "kontoKildeKol5Tastet"}}},
        {&TBalanceLinieState::WireType, 147,
            {{17, "kodeVirkprivat"}, {18, "enhedKvantumKol1"}, {42, "ultimoResultatKol1Tastet"},
                {43, "adskilKol2FraKol1"}, {44, "enhedKvantumKol2"}, {69, "adskilKol3FraKol2"},
                {95, "adskilKol4FraKol3"}, {121, "adskilKol5FraKol4"}, {122, "enhedKvantumKol5"},
                {146, "ultimoResultatKol5Tastet"}}},
        {&TBalanceKontrolLinieState::WireType, 143,
            {{43, "enhedKvantumKol2"}, {118, "enhedKvantumKol5"}, {142, "ultimoResultatKol5Tastet"}}},
        {&TBalanceRaabalanceLinieState::WireType, 150,
            {{10, "linievalueType"}, {11, "antalTabs"}, {21, "enhedResultatKol1"}, {22, "primoKvantumKol1"},
                {46, "enhedKvantumKol2"}, {149, "ultimoResultatKol5Tastet"}}},
        {&TEgenkapitalLinieState::WireType, 36,
            {{15, "kodeVirkprivat"}, {16, "resultatKol1"}, {35, "resultatKol5Tastet"}}},
        {&TMaengdePrisLinieState::WireType, 19, {{18, "farveMaengeprisValue"}}},
        {&TDriftskreditState::WireType, 15, {{13, "maanedstal"}, {14, "kvartalstal"}}},
        {&TDriftskreditMaanedState::WireType, 5, {{4, "maxTraek"}}},
        {&TDriftskreditKvartalState::WireType, 6, {{5, "gnsTraek"}}},
        {&TBudgetKopiState::WireType, 17, {{14, "visTilaar"}}},
        {&TKalkuleKopiState::WireType, 12, {{9, "kopiMetode"}}},
        {&TProduktState::WireType, 5, {{2, "produktTekst"}}},
        {&TBudgetKopiTilAndenEjendomState::WireType, 7, {{3, "budgetOpgaveIds"}, {6, "ajourKlok"}}},
        {&TKopiOgIndsaetState::WireType, 5, {{4, "indsaetLinieId"}}},
        {&TBudgetMaanedsfordelingState::WireType, 24, {{14, "fordelingspanelMetode"}, {23, "fordelingspanelPrisEft"}}},
        {&TBudgetMaanedsfordelingslinieState::WireType, 40,
            {{3, "oprKvantum1Ekstern"}, {12, "oprKvantum1Intern"}, {21, "oprKvantum1Efterpost"},
                {38, "forgrundsfarveRGBUltimo"}, {39, "laastMaaned"}}},
        {&TBudgetMaanedsfordelingSaldoState::WireType, 13, {{12, "forgrundsfarveRGB"}}},
        {&TBudgetMaanedsfordelingModKontoState::WireType, 8, {{4, "oprSum"}}},
        {&TBudgetVersionState::WireType, 23, {{6, "fraMiljoe"}, {22, "ruderIVersion"}}},
        {&TBudgetkontoSammenhaengVersionState::WireType, 11, {{10, "fraAjourIni"}}},
        {&TBudgetKopiVersionState::WireType, 9, {{2, "miljoe"}}},
        {&TUdskriftsParamState::WireType, 8, {{7, "beregnIndenUdskrift"}}},
        {&TBudgetSOAParamState::WireType, 8, {{7, "prodGreneSvin"}}},
        {&TAfstemInternFilterGruppeState::WireType, 3, {{2, "gruppeTekst"}}},
        {&TUdskriftsBestilState::WireType, 32,
            {{11, "visUnderoverskrift"}, {13, "sortHvidBelob"}, {14, "duplex"}, {30, "ajourdato"}, {31, "ajourini"}}},
        {&TUdskriftsBestilValgState::WireType, 13, {{12, "udfold"}}},
        {&TBestilKoerselState::WireType, 10, {{7, "logKoerselKlok"}}},
        {&TAfskrivningSpecifikationLinieState::WireType, 117,
            {{32, "modkontoPrivat"}, {33, "maanedUltimoDatoMd1"}, {37, "maanedVardiSkrivebeskyttetMd1"},
                {38, "maanedVardiMd1Tastet"}, {39, "maanedVardiMd1BetydendeNul"}, {110, "maanedUltimoDatoMd12"},
                {116, "maanedVardiMd12BetydendeNul"}}},
        {&TAfskrivningVariableState::WireType, 33, {{20, "virksomhedsType"}, {32, "investeringAktivStoppet"}}},
        {&TBudgetKonteringState::WireType, 33, {{25, "konto16"}, {30, "tekst"}}},
        {&TKonteringKontoIntervalState::WireType, 3, {{2, "kontoTil"}}},
        {&TBudgetKonteringKontonummerState::WireType, 5, {{4, "kodeVirkprivat"}}},
        {&TRegnskabOpgaveState::WireType, 7, {{6, "udskriftNr1"}}},
        {&TBudgetKtoKoblParamState::WireType, 11, {{10, "ignorerAdvarsler"}}},
        {&TBudgetMasterKtoKoblState::WireType, 10, {{6, "forvalgMoms"}}},
        {&TBudgetDetailKtoKoblState::WireType, 16, {{3, "beregner"}, {9, "beregnBelob"}}},
        {&TBudgetBemerkningState::WireType, 4, {{3, "tekst"}}},
        {&TSOAFagmodulState::WireType, 23, {{22, "kalkuler"}}},
        {&TSOAKalkuleState::WireType, 12, {{9, "kalkuleLinier"}, {11, "modtager"}}},
        {&TSOAKalkuleLinieState::WireType, 4, {{3, "kalkulePriser"}}},
        {&TSOAKalkulePrisState::WireType, 8, {{7, "enhed2"}}},
        {&TSOAKalkuleBundtState::WireType, 4, {{3, "modtagetKlok"}}},
        {&TIndlaesKalkuleEjendomStamdataState::WireType, 10, {{9, "kredsNavn"}}},
    };
    return cases;
}

// The record read from Json and written again.
std::string Trip(const TWireType &Type, const boost::json::value &Json)
{
    // A pointer to void knows no destructor, so Type.Destroy has to go with it as deleter; the
    // slot is then released also when Decode throws.
    std::shared_ptr<void> slot(Type.Create(), Type.Destroy);
    Wire::Decode(Type, &Json, slot.get(), rpDefault);
    boost::json::value out;
    Wire::Encode(Type, slot.get(), out);
    // The text shows order as well as values, because a Boost.JSON object keeps its keys in the
    // order they were put in.
    return Wire::CompactText(out);
}

// Fills the slot by CreateInSlot instead of Decode, so the text shows what a value holds before
// anything has been read into it.
std::string NewValueText(const TWireType &Type)
{
    std::shared_ptr<void> slot(Type.Create(), Type.Destroy);
    Type.Struct->CreateInSlot(slot.get());
    boost::json::value out;
    Wire::Encode(Type, slot.get(), out);
    return Wire::CompactText(out);
}

TEST(BudgetRecords, EveryRecordTravelsWithItsMembersInOrder)
{
    // Summed from the records' own member tables, not from the Count column, so the total at the
    // end is a check apart from the rows.
    std::size_t members = 0;
    for (const TRecordCase &c : Records()) {
        const TWireStruct &record = *c.Type->Struct;
        SCOPED_TRACE(std::string(record.Name));
        members += record.MemberCount;
        EXPECT_EQ(record.MemberCount, c.Count);
        // A count that differs is reported and the walk goes on, but an empty record has to stop
        // the test, since the next line reads Members[0].
        ASSERT_GT(record.MemberCount, 0U);
        EXPECT_EQ(record.Members[0].Key, "id");
        for (const auto &[place, key] : c.Keys) {
            ASSERT_LT(place, record.MemberCount);
            EXPECT_EQ(record.Members[place].Key, key) << "member " << place;
        }
        // Member m is numbered m, so a Long at place 5 holds 1005 and one at place 6 holds 1006,
        // and an exchange of the two shows. Depth 1 gives a list of records one record, numbered
        // on from the list's own place, whose own lists of records are empty: kalkuler, at place
        // 22 of the delivery, holds one calculation with an empty kalkuleLinier. The limit would
        // also end the recursion for a record that contains its own kind.
        const boost::json::value sample = Sample(*c.Type, 0, 1);
        // Sample builds its object in the order of the member table, so equal texts mean that the
        // writer keeps that order and that no value was lost on the way.
        EXPECT_EQ(Trip(*c.Type, sample), Wire::CompactText(sample));
    }
    // A row dropped from the table would otherwise go unnoticed, as the loop checks what is
    // listed. Whoever adds a record or a member changes these totals along with the row.
    EXPECT_EQ(Records().size(), 77U);
    EXPECT_EQ(members, 2001U);
}

TEST(BudgetRecords, ANewValueWritesEveryMember)
{
    for (const TRecordCase &c : Records()) {
        SCOPED_TRACE(std::string(c.Type->Struct->Name));
        // Parsing the text back counts distinct keys: a key written twice would fall together into
        // one entry and leave the object smaller than Count.
        const boost::json::value written = boost::json::parse(NewValueText(*c.Type));
        EXPECT_EQ(written.as_object().size(), c.Count);
    }
    // One record spelled out shows the form of empty members: a character goes as the character of
    // code zero and not as an empty text, an enumeration as an object with value 0, a list as [].
    // The 21 keys match the record's row in the table.
    EXPECT_EQ(NewValueText(TBudgetSupLinieState::WireType),
        R"({"id":"","referenceNr":0,"tekst":"","alternativNr":0,"stedNr":0,"produktionsgrensNr":0,"fraDato":0,)"
        R"("tilDato":0,"oplysningType":{"value":0},"oplysningNiv":{"value":0},"overfoertFra":"\u0000",)"
        R"("indtastet":false,"datoKode":"\u0000","valgmuligheder":[],"boolskOplysning":false,"datoOplysning":0,)"
        R"("numeriskOplysning":0,"fed":false,"kursiv":false,"ajourDato":0,"ajourIni":""})");
}

// The values are chosen so that a loss of the upper bits shows: 4294967301 is 2^32 + 5 and would
// come out as 5, while 2147483648 is 2^31, one more than a signed 32-bit number holds, and would
// turn negative.
TEST(BudgetRecords, ATimeStampBeyond32BitsStaysWhole)
{
    const auto task
        = statecotests::FromJson<TBudgetOpgaveState>(R"({"opgType":{"value":1},"opfolgningTimeStamp_Key":4294967301})");
    EXPECT_EQ(task->opfolgningTimeStamp_Key(), 4294967301LL);
    const auto setup = statecotests::FromJson<TKolonneOpsaetningState>(R"({"timeStamp_Key":2147483648})");
    EXPECT_EQ(setup->timeStamp_Key(), 2147483648LL);
    EXPECT_TRUE(statecotests::Json(setup).find(R"("timeStamp_Key":2147483648)") != std::string::npos);
}

// The ordinal has to be a whole number in range, given as a number or as digits. 256 and 258 are
// there because a cut to one byte would make them 0 and 2, and 258 would then pass as INGENUDFOLD,
// the value the two good cases give.
TEST(BudgetRecords, AnOrdinalReadsAsNumberOrDigitsAndNothingElse)
{
    const struct
    {
        const char *Udfold;
        bool Reads;
    } cases[] = {
        {R"({"value":2})", true},
        {R"({"value":"2"})", true},
        {R"({"value":2.5})", false},
        {R"({"value":256})", false},
        {R"({"value":258})", false},
        {R"({"value":-1})", false},
        {R"({"value":"x"})", false},
        {R"({})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Udfold);
        // The rest of the record is the same in all cases and is accepted in the first two, so a
        // throw in the others comes from udfold.
        const std::string json = std::string(R"({"id":"l1","udfold":)") + c.Udfold + R"(,"postType":{"value":0}})";
        // A bad ordinal has to fail the whole read with EWireError; a silent default would hide it
        // from the caller.
        if (c.Reads)
            EXPECT_EQ(statecotests::FromJson<TResultatBudgetLinieState>(json)->udfold(), UdfoldType::INGENUDFOLD);
        else
            EXPECT_THROW(statecotests::FromJson<TResultatBudgetLinieState>(json), EWireError);
    }
}

} // namespace BudgetRecordsTest
