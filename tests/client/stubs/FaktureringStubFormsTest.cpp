// The invoicing stub's forms against golden requests and answers: the pick lists and the forms with their
// lines in two lists beside each other, a form of 78 members and a line of 29 written and read whole, the
// copy and the order transfer with their lines and refusals in their places, the id lists of deletion and
// dispatch as one plain array, and the posting handshake sent in {"value": ...} and read back bare ahead
// of its three lists; answers that fail their call name the place, and leave the caller's variables as
// they were.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FaktureringStubFixture.h"
#include "client/StubTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"

namespace FaktureringStubFormsTest {

using namespace fakturering;
using cannedexchange::List;
using cannedexchange::Value;
using faktureringstub::Changed;
using faktureringstub::ExpectFailure;
using faktureringstub::Items;
using faktureringstub::kAfvist;
using faktureringstub::kBetal;
using faktureringstub::kBlanket;
using faktureringstub::kBlanketSoeg;
using faktureringstub::kComboParam;
using faktureringstub::kKontrol;
using faktureringstub::kLinie;
using faktureringstub::kOrdre;
using faktureringstub::kVN;
using faktureringstub::Outs;
using faktureringstub::TCase;
using faktureringstub::TRead;
using faktureringstub::TStub;
using stubtest::Make;
using stubtest::Text;
using FaktureringStubFormsTest = faktureringstub::TFaktureringStubTest;

// A place of the posting dimension, with its three characters and its level.
const std::string kSted = R"({"id":"S2","kodeSted":2,"datoFra":20260101,"datoTil":0,"momsPrincip":"F",)"
                          R"("momsPrincipNiv":"*","tekstSted":"Mark","tekstStedNiv":"K","seNummer":0,)"
                          R"("ajourfoertDato":20260105,"ajourfoertInitialer":"DEMO","kontoNiveau":{"value":2},)"
                          R"("sletMarkeret":false})";

// A second form, and lines of both mixed, as the server may send them.
const std::string kBlanket2 = Changed(Changed(kBlanket, "id", R"("B2")"), "blanketType", "6");
const std::string kLinieB2 = Changed(Changed(kLinie, "id", R"("L3")"), "blanketId", R"("B2")");
const std::string kLinieB1a = Changed(Changed(kLinie, "id", R"("L1")"), "blanketId", R"("idø1")");
const std::string kLinieB1b
    = Changed(Changed(Changed(kLinie, "id", R"("L2")"), "blanketId", R"("idø1")"), "loebeNr", "5000000");

// A new handshake: the six codes not asked yet, the three flags false.
const std::string kKontrolNy = R"({"id":"[NEW]7","AccStartBogfoer":-1,"AccFakturaDato":-1,"AccSamleFaktura":-1,)"
                               R"("AccAflusKodeKundePostering":-1,"AccOphaevTjek":-1,"AccOphaevTjekOpgave":-1,)"
                               R"("aflusningsFejlFundet":false,"momsAfvigelseFejlFundet":false,)"
                               R"("kontoCheckFejlFundet":false})";
// The server asks to start and shows the VAT notice on the date; one flag is its own.
const std::string kKontrolSpurgt = Changed(
    Changed(Changed(kKontrolNy, "AccStartBogfoer", "1000"), "AccFakturaDato", "1000"), "kontoCheckFejlFundet", "true");
// The notice accepted with "do not show again"; the rest as the server sent it.
const std::string kKontrolSvar = Changed(Changed(kKontrolSpurgt, "AccStartBogfoer", "100"), "AccFakturaDato", "200");
const std::string kSpoergsmaal = R"({"cName":"","objectID":"B1","propertyName":"","errorCode":1628301,)"
                                 R"("errorText":"Skal fakturaen bogføres?","errorTexts":[],"errorOfType":{"value":1}})";

BogfoerControlParamState Kontrol(const std::string &Json)
{
    return Make<BogfoerControlParamState>(Json);
}

TEST(FaktureringFormStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({{"BlanketState", &stubtest::Trip<BlanketState>, kBlanket},
        {"BlanketLinieState", &stubtest::Trip<BlanketLinieState>, kLinie},
        {"BlanketSoegeParamState", &stubtest::Trip<BlanketSoegeParamState>, kBlanketSoeg},
        {"HentComboListerParamState", &stubtest::Trip<HentComboListerParamState>, kComboParam},
        {"OrdreState", &stubtest::Trip<OrdreState>, kOrdre},
        {"BogfoerControlParamState", &stubtest::Trip<BogfoerControlParamState>, kKontrol}});
    const BlanketState blanket = Make<BlanketState>(kBlanket);
    EXPECT_EQ(blanket->kundeNr(), 5000000109);
    EXPECT_EQ(blanket->ejendomCVRNr(), 5000000153);
    EXPECT_EQ(blanket->ordreFakturaID(), QStringLiteral("sø70"));
    // A character given as a longer text is its first character.
    EXPECT_EQ(Make<BlanketLinieState>(Changed(kLinie, "kodeAflusning", R"("AB")"))->kodeAflusning(), QChar(u'A'));
    EXPECT_EQ(Make<BlanketLinieState>(kLinie)->loebeNr(), 5000000102);
}

std::vector<TCase> Cases()
{
    return {
        // Every list comes, also those the flags did not ask for; the places read their characters and level.
        {17, "hentComboListerFakturaIndtastning", "[" + kComboParam + "," + kVN + "," + kVN + "," + kVN + "]",
            Outs({Items(kBetal), Items(""), Items(kSted)}),
            [](TStub &S) {
                BetalBetingStateArray betalBetinger;
                IndbetalMaadeStateArray indbetalMaader;
                QList<kontoplanovrige::StederState> steder;
                S.hentComboListerFakturaIndtastning(
                    Make<HentComboListerParamState>(kComboParam), betalBetinger, indbetalMaader, steder);
                EXPECT_EQ(Text(betalBetinger), "[" + kBetal + "]");
                EXPECT_TRUE(indbetalMaader.isEmpty());
                ASSERT_EQ(steder.size(), 1);
                EXPECT_EQ(steder[0]->momsPrincip(), QChar(u'F'));
                EXPECT_EQ(steder[0]->tekstStedNiv(), QChar(u'K'));
                EXPECT_EQ(steder[0]->kontoNiveau(), kontoplanovrige::KontoNiveauer::EJENDOMS_NIVEAU);
            }},
        // The forms and their lines in two lists, each as it came: the lines of both forms mixed.
        {18, "listBlanketter", "[" + kBlanketSoeg + "," + kVN + "," + kVN + "]",
            Outs({Items(kBlanket + "," + kBlanket2), Items(kLinieB1a + "," + kLinieB2 + "," + kLinieB1b)}),
            [](TStub &S) {
                BlanketStateArray blanketter;
                BlanketLinieStateArray linier;
                S.listBlanketter(Make<BlanketSoegeParamState>(kBlanketSoeg), blanketter, linier);
                EXPECT_EQ(Text(blanketter), "[" + kBlanket + "," + kBlanket2 + "]");
                EXPECT_EQ(Text(linier), "[" + kLinieB1a + "," + kLinieB2 + "," + kLinieB1b + "]");
            }},
        {18, "listBlanketter", "[" + kBlanketSoeg + "," + kVN + "," + kVN + "]", Outs({Items(""), Items("")}),
            [](TStub &S) {
                BlanketStateArray blanketter{Make<BlanketState>(kBlanket)};
                BlanketLinieStateArray linier{Make<BlanketLinieState>(kLinie)};
                S.listBlanketter(Make<BlanketSoegeParamState>(kBlanketSoeg), blanketter, linier);
                EXPECT_TRUE(blanketter.isEmpty());
                EXPECT_TRUE(linier.isEmpty());
            }},
        // All 78 members go and come back; the refusals are read before the form.
        {19, "saveBlanket", "[10001," + kBlanket + "," + kVN + "]", Outs({Items(kAfvist)}, kBlanket),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveBlanket(10001, Make<BlanketState>(kBlanket), fejl)), kBlanket);
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1628101);
            }},
        {20, "kopiBlanket", "[10001," + kBlanket + "," + kVN + "," + kVN + "]",
            Outs({Items(kLinieB2), Items("")}, kBlanket2),
            [](TStub &S) {
                BlanketLinieStateArray linier;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.kopiBlanket(10001, Make<BlanketState>(kBlanket), linier, fejl)), kBlanket2);
                EXPECT_EQ(Text(linier), "[" + kLinieB2 + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {21, "saveBlanketLinie", "[10001," + kLinie + "," + kVN + "]", Outs({Items("")}, kLinie),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveBlanketLinie(10001, Make<BlanketLinieState>(kLinie), fejl)), kLinie);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {22, "renummererBlanket", R"([10001,"B1"])", List(kLinieB1a + "," + kLinieB1b),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.renummererBlanket(10001, QStringLiteral("B1"))), "[" + kLinieB1a + "," + kLinieB1b + "]");
            }},
        {23, "laasOrdre", R"([10001,"B6",true,)" + kVN + "]", Outs({Items("")}),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.laasOrdre(10001, QStringLiteral("B6"), true, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The orders as a plain array with all their members; the lines before the refusals, then the form.
        {24, "tilfojOrdrerTilBlanket", "[10001," + kBlanket + ",[" + kOrdre + "]," + kVN + "," + kVN + "]",
            Outs({Items(kLinieB1a + "," + kLinieB1b), Items(kAfvist)}, kBlanket),
            [](TStub &S) {
                BlanketLinieStateArray linier;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.tilfojOrdrerTilBlanket(
                              10001, Make<BlanketState>(kBlanket), {Make<OrdreState>(kOrdre)}, linier, fejl)),
                    kBlanket);
                EXPECT_EQ(linier.size(), 2);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {24, "tilfojOrdrerTilBlanket", "[10001," + kBlanket + ",[]," + kVN + "," + kVN + "]",
            Outs({Items(""), Items("")}, kBlanket),
            [](TStub &S) {
                BlanketLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.tilfojOrdrerTilBlanket(10001, Make<BlanketState>(kBlanket), {}, linier, fejl);
                EXPECT_TRUE(linier.isEmpty());
            }},
        {25, "beregnTillaeg", "[10001," + kBlanket + "," + kVN + "]", Outs({Items("")}),
            [](TStub &S) {
                generel::InvalidStateStates fejl{Make<generel::InvalidStateState>(kAfvist)};
                S.beregnTillaeg(10001, Make<BlanketState>(kBlanket), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // No ids: one empty array.
        {26, "deleteBlanketter", "[[]]", "{}", [](TStub &S) { S.deleteBlanketter({}); }},
        {26, "deleteBlanketter", R"([["B1","B2"]])", "{}",
            [](TStub &S) {
                S.deleteBlanketter({QStringLiteral("B1"), QStringLiteral("B2")});
            }},
        {27, "deleteBlanketLinier", R"([["L2","L1","L3"]])", "{}",
            [](TStub &S) {
                S.deleteBlanketLinier({QStringLiteral("L2"), QStringLiteral("L1"), QStringLiteral("L3")});
            }},
        {28, "opbygOgAfsendFakturaer", R"([["B1"]])", "{}",
            [](TStub &S) { S.opbygOgAfsendFakturaer({QStringLiteral("B1")}); }},
        // The first step: the handshake new in {"value": ...}, three placeholders; it comes back bare, ahead
        // of the refusals, the questions and the third list.
        {29, "bogfoer", R"([10001,"B1",{"value":)" + kKontrolNy + "}," + kVN + "," + kVN + "," + kVN + "]",
            Outs({kKontrolSpurgt, Items(""), Items(kSpoergsmaal + "," + kSpoergsmaal), Items("")}),
            [](TStub &S) {
                BogfoerControlParamState kontrol = Kontrol(kKontrolNy);
                generel::InvalidStateStates afvist, spoergsmaal, oevrige;
                S.bogfoer(10001, QStringLiteral("B1"), kontrol, afvist, spoergsmaal, oevrige);
                EXPECT_EQ(Text(kontrol), kKontrolSpurgt);
                EXPECT_EQ(kontrol->AccStartBogfoer(), 1000);
                EXPECT_TRUE(afvist.isEmpty());
                ASSERT_EQ(spoergsmaal.size(), 2);
                EXPECT_EQ(spoergsmaal[0]->errorText(), QStringLiteral("Skal fakturaen bogføres?"));
                EXPECT_TRUE(oevrige.isEmpty());
            }},
        // The next step carries the answers, 200 for the notice ticked, the rest as the server sent it.
        {29, "bogfoer", R"([10001,"B1",{"value":)" + kKontrolSvar + "}," + kVN + "," + kVN + "," + kVN + "]",
            Outs({kKontrolSvar, Items(kAfvist), Items(""), Items("")}),
            [](TStub &S) {
                BogfoerControlParamState kontrol = Kontrol(kKontrolSvar);
                generel::InvalidStateStates afvist, spoergsmaal, oevrige;
                S.bogfoer(10001, QStringLiteral("B1"), kontrol, afvist, spoergsmaal, oevrige);
                EXPECT_EQ(kontrol->AccFakturaDato(), 200);
                EXPECT_TRUE(kontrol->kontoCheckFejlFundet());
                EXPECT_EQ(afvist.size(), 1);
            }},
    };
}

} // namespace FaktureringStubFormsTest

namespace faktureringstub {

std::vector<TCase> FormCases()
{
    return FaktureringStubFormsTest::Cases();
}

} // namespace faktureringstub

namespace FaktureringStubFormsTest {

TEST_F(FaktureringStubFormsTest, EveryFormOperation)
{
    Run(faktureringstub::FormCases());
}

// Bad answers fail the call, naming the operation and the member, and hand nothing out.
TEST_F(FaktureringStubFormsTest, ABadAnswerFailsNamingThePlace)
{
    const std::vector<TRead> cases = {
        {"a form's name as null", Outs({Items(Changed(kBlanket, "navn", "null")), Items(kLinie)}),
            [](TStub &S) {
                BlanketStateArray blanketter;
                BlanketLinieStateArray linier{Make<BlanketLinieState>(kLinie)};
                ExpectFailure([&] { S.listBlanketter(Make<BlanketSoegeParamState>(kBlanketSoeg), blanketter, linier); },
                    "listBlanketter blanketter[0].navn: JSON null cannot be read as wstring");
                EXPECT_TRUE(blanketter.isEmpty());
                EXPECT_EQ(linier.size(), 1);
            }},
        {"a line's character empty", Outs({Items("")}, Changed(kLinie, "kodeAflusning", R"("")")),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                ExpectFailure([&] { S.saveBlanketLinie(10001, Make<BlanketLinieState>(kLinie), fejl); },
                    "saveBlanketLinie returnValue.kodeAflusning: The character is empty");
            }},
        {"a line's character missing", Outs({Items(Changed(kLinie, "kodeAflusning")), Items("")}, kBlanket),
            [](TStub &S) {
                BlanketLinieStateArray linier;
                generel::InvalidStateStates fejl;
                ExpectFailure([&] { S.kopiBlanket(10001, Make<BlanketState>(kBlanket), linier, fejl); },
                    "kopiBlanket linier[0].kodeAflusning: The character is missing");
                EXPECT_TRUE(linier.isEmpty());
            }},
        {"a place's character empty", Outs({Items(""), Items(""), Items(Changed(kSted, "momsPrincip", R"("")"))}),
            [](TStub &S) {
                BetalBetingStateArray betalBetinger;
                IndbetalMaadeStateArray indbetalMaader;
                QList<kontoplanovrige::StederState> steder;
                ExpectFailure(
                    [&] {
                        S.hentComboListerFakturaIndtastning(
                            Make<HentComboListerParamState>(kComboParam), betalBetinger, indbetalMaader, steder);
                    },
                    "hentComboListerFakturaIndtastning steder[0].momsPrincip: The character is empty");
            }},
        {"a save without its refusals", "{\"returnValue\":" + kBlanket + "}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.saveBlanket(10001, Make<BlanketState>(kBlanket), fejl));
            }},
        {"a copy with one of its two lists", Outs({Items(kLinie)}, kBlanket2),
            [](TStub &S) {
                BlanketLinieStateArray linier;
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.kopiBlanket(10001, Make<BlanketState>(kBlanket), linier, fejl));
                EXPECT_TRUE(linier.isEmpty());
            }},
        // Three of the four: the handshake sent stays the caller's.
        {"a posting step with three of its four outs", Outs({kKontrolSpurgt, Items(""), Items("")}),
            [](TStub &S) {
                BogfoerControlParamState kontrol = Kontrol(kKontrolNy);
                generel::InvalidStateStates afvist, spoergsmaal, oevrige;
                EXPECT_ANY_THROW(S.bogfoer(10001, QStringLiteral("B1"), kontrol, afvist, spoergsmaal, oevrige));
                EXPECT_EQ(Text(kontrol), kKontrolNy);
            }},
        {"a posting step whose handshake is null", Outs({"null", Items(""), Items(""), Items("")}),
            [](TStub &S) {
                BogfoerControlParamState kontrol = Kontrol(kKontrolNy);
                generel::InvalidStateStates afvist, spoergsmaal, oevrige;
                EXPECT_ANY_THROW(S.bogfoer(10001, QStringLiteral("B1"), kontrol, afvist, spoergsmaal, oevrige));
                EXPECT_EQ(Text(kontrol), kKontrolNy);
            }},
        {"renumbered lines as a one-element array", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.renummererBlanket(10001, QStringLiteral("B1"))); }},
    };
    RunFailures(cases);
}

} // namespace FaktureringStubFormsTest
