// The invoicing register and search objects: the customer-list row's account (no zero rule), the item
// search's defaults and range sent from its account numbers, the payment terms' and methods' empty numbers
// sent as 0 and their texts, the form search's paging sent as zeros, the invoice list's search, the
// order's zeros, the follow-up row's account and the posting handshake's new answers.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"

namespace FaktureringRegisterCOTest {

using namespace statecotests;

// Makes an account number from its six digits, the basic account in the first four and the
// specification in the last two: 123456 is 1234 and 56. The tests pass it as a temporary that is
// gone when the statement ends, so a setter must take over the value and not keep the pointer.
std::unique_ptr<TQ27KontoNr> Konto(int Nummer)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Nummer);
    return konto;
}

class FaktureringRegisterCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterFaktureringClasses(); }
};

TEST_F(FaktureringRegisterCOTest, ACustomerListRowKeepsItsZerosAndSendsItsBasicAccountFromTheNumber)
{
    auto raekke = Loaded<TKundeListStateCO>(
        FromJson<fakturering::TKundeListState>(R"({"id":"K1","kundeNr":0,"kontoGrund":1234,"kontoSpec":56})"));
    // Zero is a real customer number in this row. The order and the invoice search further down
    // turn a loaded zero into NullInt instead.
    EXPECT_EQ(raekke->kundeNr(), 0);
    // The two parts are joined on loading: 1234 * 100 + 56.
    EXPECT_EQ(raekke->kontonummer()->AsInteger(), 123456);
    // The specification set on its own is what goes out, 7 and not the loaded 56, while the basic
    // account stays 1234.
    raekke->SetkontoSpec(7);
    const auto sendt = raekke->GetState();
    EXPECT_EQ(sendt->kontoGrund(), 1234);
    EXPECT_EQ(sendt->kontoSpec(), 7);
    EXPECT_EQ(sendt->kundeNr(), 0);
}

TEST_F(FaktureringRegisterCOTest, TheItemSearchStartsOpenAndSendsItsRangeFromTheAccountNumbers)
{
    auto soeg = MakeNew<TVareSoegeParamStateCO>();
    const auto ny = soeg->GetState();
    // An empty account number goes out as basic account 0 and specification -1, so the two halves
    // of an open range do not share one empty value.
    EXPECT_EQ(ny->kontoGrundFra(), 0);
    EXPECT_EQ(ny->kontoSpecFra(), -1);
    EXPECT_EQ(ny->kontoGrundTil(), 0);
    EXPECT_EQ(ny->kontoSpecTil(), -1);
    EXPECT_TRUE(ny->fremad());
    // Setting the basic part alone changes nothing in what is sent; the from number is still empty
    // and gives 0.
    soeg->SetkontoGrundFra(5);
    EXPECT_EQ(soeg->GetState()->kontoGrundFra(), 0) << "the account number decides";

    soeg->SetkontonummerTil(Konto(999999).get());
    // 999999 would give the specification 99, but the part set afterwards goes out as 0. The basic
    // account follows the account number and the specification follows its own part, so the order
    // of these two calls matters.
    soeg->SetkontoSpecTil(0);
    const auto til = soeg->GetState();
    EXPECT_EQ(til->kontoGrundTil(), 9999);
    EXPECT_EQ(til->kontoSpecTil(), 0);

    soeg->SetvareNrSpecifik(QStringLiteral("HVEDE"));
    soeg->Setantal(40);
    soeg->Setoffset(QStringLiteral("HALM"));
    // Resets the paging and the range: 40 becomes 0, the offset is emptied and the account number
    // goes from 999999 to -1. A caller that wants the exact item number gone as well must clear it
    // itself.
    soeg->SaetStandard();
    EXPECT_EQ(soeg->antal(), 0);
    EXPECT_TRUE(soeg->offset().isEmpty());
    EXPECT_EQ(soeg->kontonummerTil()->AsInteger(), -1);
    EXPECT_EQ(soeg->kontoGrundTil(), -1);
    EXPECT_EQ(soeg->vareNrSpecifik(), u"HVEDE") << "the exact item number stays";
}

TEST_F(FaktureringRegisterCOTest, EmptyNumbersOfTermsAndMethodsGoAsZeroAndStaySo)
{
    auto beting = MakeNew<TBetalBetingStateCO>();
    beting->Setnr(TQ27CorbaObject::NullInt);
    beting->SetbetalingsDage(TQ27CorbaObject::NullInt);
    beting->Setrente(TQ27CorbaObject::NullFloat);
    beting->Setniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    // GetState does more than read: it also replaces the empty values in the object by zeros. The
    // checks on the object below therefore hold only after this call, and an empty number cannot
    // be told from a zero from then on.
    const auto betingSendt = beting->GetState();
    EXPECT_EQ(betingSendt->nr(), 0);
    EXPECT_EQ(betingSendt->betalingsDage(), 0);
    EXPECT_EQ(betingSendt->rente(), 0.0);
    EXPECT_EQ(beting->nr(), 0);
    EXPECT_EQ(beting->betalingsDage(), 0);
    EXPECT_EQ(beting->rente(), 0.0);
    // The level goes as an object around its number, here 1 for EJENDOMS_NIVEAU, and not as a bare
    // number.
    EXPECT_NE(Json(beting->GetState()).find(R"("niveau":{"value":1})"), std::string::npos);

    auto maade = MakeNew<TIndbetalMaadeStateCO>();
    maade->Setnr(TQ27CorbaObject::NullInt);
    maade->SetregNr(TQ27CorbaObject::NullInt);
    const auto sendt = maade->GetState();
    EXPECT_EQ(sendt->nr(), 0);
    EXPECT_EQ(sendt->regNr(), 0);
    // The registration number is also zeroed in the object itself, not just in the value sent.
    EXPECT_EQ(maade->regNr(), 0);
}

TEST_F(FaktureringRegisterCOTest, TheTextsOfTermsAndMethods)
{
    // A missing term is allowed and gets a text, so callers need not test for null first.
    EXPECT_EQ(TBetalBetingStateCO::GetNavnTekst(nullptr), u"Ukendt");
    auto beting = MakeNew<TBetalBetingStateCO>();
    beting->Setnavn(QStringLiteral("Netto 8 dage"));
    EXPECT_EQ(TBetalBetingStateCO::GetNavnTekst(beting.get()), u"Netto 8 dage");

    // Types 1 to 4 have texts. Outside them the two methods part: GetTypeTekst answers "Ukendt",
    // while the name is the number and a point with nothing after it, so 5 gives "5. ".
    const struct
    {
        int Type;
        const char16_t *Tekst;
        const char16_t *Navn;
    } tilfaelde[] = {
        {1, u"Bankoverførsel", u"1. Bankoverførsel"},
        {2, u"Betaling via Giro", u"2. Betaling via Giro"},
        {3, u"IBAN overførsel", u"3. IBAN overførsel"},
        {4, u"Kontant", u"4. Kontant"},
        {0, u"Ukendt", u"0. "},
        {5, u"Ukendt", u"5. "},
        {7, u"Ukendt", u"7. "},
    };
    // One object goes through all the types, so the name has to follow the type each time and may
    // not be kept from the first.
    auto maade = MakeNew<TIndbetalMaadeStateCO>();
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Type);
        EXPECT_EQ(TIndbetalMaadeStateCO::GetTypeTekst(t.Type), QStringView(t.Tekst));
        maade->SetindbetalMaadeType(t.Type);
        EXPECT_EQ(maade->navn(), QStringView(t.Navn));
    }
}

TEST_F(FaktureringRegisterCOTest, TheFormSearchSendsItsPagingAsZeros)
{
    auto soeg = MakeNew<TBlanketSoegeParamStateCO>();
    soeg->SetsysNr(10001);
    soeg->SetblanketId(QStringLiteral("B7"));
    // The whole value is compared, so a new member or a changed order of members breaks this test.
    // Only the system number and the form id were set; the rest shows what an untouched search
    // sends. The id is spliced in because a new object makes its own.
    EXPECT_EQ(Json(soeg->GetState()),
        R"({"id":")" + soeg->ObjectID().toStdString()
            + R"(","sysNr":10001,"kundeNr":0,"blanketId":"B7","sidstBogfoerte":0,"sidstOpdaterede":0,)"
              R"("medtagBlanketLinier":false,"offsetAjourDato":0,"offsetBogfoert":0,"fremad":false,"antal":0,)"
              R"("datoFra":0,"datoTil":0,"kontoGrundFra":0,"kontoGrundTil":0,"kontoSpecFra":0,"kontoSpecTil":0})");
}

TEST_F(FaktureringRegisterCOTest, TheInvoiceListsSearchHasItsDefaultsAndSendsEmptyNumbersAsZero)
{
    auto soeg = MakeNew<TFakturaListeSoegeParamStateCO>();
    EXPECT_EQ(soeg->sysNr(), 0);
    EXPECT_EQ(soeg->fakturaNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(soeg->kundeNr(), TQ27CorbaObject::NullInt64);
    // The offset starts at -1 and is sent as -1; unlike the two empty numbers it is not turned
    // into 0.
    EXPECT_EQ(soeg->offset(), -1);
    EXPECT_TRUE(soeg->fremad());
    EXPECT_EQ(soeg->antal(), 20);
    EXPECT_FALSE(soeg->opfriskBetalt());
    EXPECT_TRUE(soeg->fraDato()->IsEmpty());
    const auto sendt = soeg->GetState();
    EXPECT_EQ(sendt->fakturaNr(), 0);
    EXPECT_EQ(sendt->kundeNr(), 0);
    EXPECT_EQ(sendt->offset(), -1);
    // The invoice number was NullInt before GetState and is 0 after it, so sending the search
    // changes the object.
    EXPECT_EQ(soeg->fakturaNr(), 0);

    soeg->Setantal(40);
    soeg->Setoffset(17);
    // Puts the paging back to a new search's values, 40 to 20 and 17 to -1.
    soeg->SaetStandard();
    EXPECT_EQ(soeg->antal(), 20);
    EXPECT_EQ(soeg->offset(), -1);

    // A loaded 0 is held as empty, while 1234 is kept. The pair type is written out on the first
    // entry because the loop takes its element type from there; bare braces alone would give none.
    for (const auto &[laest, holdt] : {std::pair{0, TQ27CorbaObject::NullInt}, {1234, 1234}}) {
        auto fra = Loaded<TFakturaListeSoegeParamStateCO>(FromJson<fakturering::TFakturaListeSoegeParamState>(
            R"({"id":"S1","fakturaNr":)" + std::to_string(laest) + "}"));
        EXPECT_EQ(fra->fakturaNr(), holdt);
    }
}

TEST_F(FaktureringRegisterCOTest, AnOrdersZerosAreEmptyAndGoBackAsHeld)
{
    auto ordre = Loaded<TOrdreStateCO>(FromJson<fakturering::TOrdreState>(
        R"({"id":"O1","ordreNummer":0,"overfoertTilFakturaNr":0,"ordreDato":20261201,"vaelg":true})"));
    EXPECT_EQ(ordre->ordreNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(ordre->overfoertTilFakturaNr(), TQ27CorbaObject::NullInt);
    // The empty numbers go back as NullInt and not as the 0 they were loaded from. That differs
    // from the terms, the methods and the invoice search, which send 0.
    const auto sendt = ordre->GetState();
    EXPECT_EQ(sendt->ordreNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(sendt->overfoertTilFakturaNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(sendt->ordreDato(), 20261201);
}

TEST_F(FaktureringRegisterCOTest, TheFollowUpRowsAccountNumberAndItsCopy)
{
    auto raekke = Loaded<TKundeOpfoelgningStateCO>(FromJson<fakturering::TKundeOpfoelgningState>(
        R"({"id":"O1","kontoGrund":1234,"kontoSpec":5,"fejlKonteringDato":20260101})"));
    // The specification takes two digits, so 5 becomes 05 and the number 123405.
    EXPECT_EQ(raekke->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(raekke->fejlKonteringDato(), 20260101);
    // Here the number sets the parts: 840100 splits into 8401 and 0, and the new basic account is
    // also what is sent.
    raekke->Setkontonummer(Konto(840100).get());
    EXPECT_EQ(raekke->kontoGrund(), 8401);
    EXPECT_EQ(raekke->kontoSpec(), 0);
    EXPECT_EQ(raekke->GetState()->kontoGrund(), 8401);

    auto kopi = MakeNew<TKundeOpfoelgningStateCO>();
    kopi->Setkontonummer(Konto(220100).get());
    kopi->Setchecked(true);
    // Assign copies the parts but neither the account number nor the mark. The copy then holds
    // basic account 8401 beside the number 220100, so code that needs the two to agree must set
    // the number itself afterwards.
    kopi->Assign(raekke.get());
    EXPECT_EQ(kopi->kontoGrund(), 8401);
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 220100) << "Assign leaves the account number";
    EXPECT_TRUE(kopi->checked());
}

TEST_F(FaktureringRegisterCOTest, ANewPostingControlHasAskedNothing)
{
    auto kontrol = MakeNew<TBogfoerControlParamStateCO>();
    // Each of the six answers starts at -1, which keeps a question not yet asked apart from one
    // answered, and the three error flags start false. The whole value is compared, so an added
    // answer must be added here too.
    EXPECT_EQ(Json(kontrol->GetState()),
        R"({"id":")" + kontrol->ObjectID().toStdString()
            + R"(","AccStartBogfoer":-1,"AccFakturaDato":-1,"AccSamleFaktura":-1,"AccAflusKodeKundePostering":-1,)"
              R"("AccOphaevTjek":-1,"AccOphaevTjekOpgave":-1,"aflusningsFejlFundet":false,)"
              R"("momsAfvigelseFejlFundet":false,"kontoCheckFejlFundet":false})");
}

} // namespace FaktureringRegisterCOTest
