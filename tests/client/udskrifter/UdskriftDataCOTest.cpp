// The print data of the invoicing printouts through the printouts facade against a canned transport: what
// the fetch sends, every line of the answer one row in order (lines without an id or sharing one included),
// the single objects with the property's name read without its stars, and how failures end.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/udskrifter/businessclasses/UdskEjendomStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

namespace UdskriftDataCOTest {

// The three kinds of answer below share this property, so a stored name with stars and one
// expected reading, "Jens Peter Hansen", serve the customer list and the account statement alike.
const std::string kEjendom = R"({"id":"E1","ejendomsnr":7,"cvrnr":"12345678","navn":"Jens*Peter*Hansen",)"
                             R"("adresse":"Østergårdsvej 4","postnr":"5771","bynavn":"Stenstrup"})";
// The balance -1E125 is a marker for empty. The invoice test expects it back as that very number,
// so it must not turn into zero or a null on the way.
const std::string kKunde = R"({"id":"K1","navn":"Søndergård","kundenr":"17","saldo":-1E125,)"
                           R"("udenlandskmomsnr":"DE1"})";
const std::string kLevering = R"({"id":"L1","navn":"Staldgården","landsby":"Hundstrup"})";
// The due date 0 is there on purpose: on the wire 0 means no date, and betalesSenest() has to read
// as empty while dato reads as 20261215.
const std::string kFaktura = R"({"id":"F1","fakturatype":"Faktura","fakturanr":"1042","dato":20261215,)"
                             R"("betalesSenest":0,"iAlt":1250.5,"moms":250.1,"momsfravalgtxt":"Uden moms"})";
const std::string kIndbetaling = R"({"id":"I1","betalingsmaadetype":2,"giroBetalingsid":"+71<000042>"})";
const std::string kBetingelser = R"({"id":"B1","navn":"Netto 8 dage","betalingsdage":8,"rente":-2147483647})";

// Builds one invoice line by pasting the texts in unescaped, so Id and Varenr must hold no quotes
// or backslashes. Beloeb is cut to an int and only whole amounts survive: Linie("7", "HVEDE", 100)
// gives {"id":"7","varenr":"HVEDE","dato":20261201,"beloeb":100}.
std::string Linie(const char *Id, const char *Varenr, double Beloeb)
{
    return std::string(R"({"id":")") + Id + R"(","varenr":")" + Varenr + R"(","dato":20261201,"beloeb":)"
        + std::to_string(int(Beloeb)) + "}";
}

// The out parameters are read by position: property, customer, delivery, invoice, lines, payment
// method, terms. Swapping two of them here would put an object's fields into the wrong class.
// Linier is a comma-separated run of objects, and "" gives an empty sequence.
std::string FakturaSvar(const std::string &Ejendom, const std::string &Linier)
{
    return R"({"returnOutparameters":[)" + Ejendom + "," + kKunde + "," + kLevering + "," + kFaktura + ",[0,[" + Linier
        + "]]," + kIndbetaling + "," + kBetingelser + "]}";
}

class UdskriftDataCOTest : public TFacadeTest<TUdskrifterFacadeCO>
{
protected:
    // Both modules are registered because the customer list and the statement take search and row
    // objects of the invoicing module and answer with objects of the printouts module.
    void RegisterClasses() override
    {
        RegisterFaktureringClasses();
        RegisterUdskrifterClasses();
    }
};

TEST_F(UdskriftDataCOTest, EveryLineOfAnInvoiceIsOneRowInTheServersOrder)
{
    // Two lines share the id "7" and one has none. A list that looked its rows up by id would fold
    // the first and third into one object and lose the second.
    FExchange.Answers = {FakturaSvar(kEjendom,
        Linie("7", "HVEDE", 100) + "," + Linie("", "HALM", 200) + "," + Linie("7", "GEBYR", 300) + ","
            + Linie("8", "RAPS", 400))};
    const TUdskFakturaData data = FFacade->hentUdskFaktura(10001, QStringLiteral("F1"));
    EXPECT_EQ(Operation(), "hentUdskFaktura");
    EXPECT_EQ(LeadingArgs(2), R"([10001,"F1"])");

    ASSERT_NE(data.Linier, nullptr);
    ASSERT_EQ(data.Linier->Count(), 4);
    const char *varenr[] = {"HVEDE", "HALM", "GEBYR", "RAPS"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto *linie = static_cast<TUdskFakturalinieStateCO *>(data.Linier->Objects(i));
        EXPECT_EQ(linie->varenr(), QLatin1String(varenr[i]));
        // The amounts rise by 100 per line, so the value gives away the position: the row at index
        // 2 must hold 300, the GEBYR line.
        EXPECT_EQ(linie->beloeb(), 100.0 * (i + 1));
        EXPECT_EQ(linie->dato()->AsInteger(), 20261201);
        // Rows are compared pairwise, so the third line must have got an id other than the first
        // one's although the server sent "7" for both.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(linie->ObjectID(), data.Linier->Objects(j)->ObjectID());
    }

    ASSERT_NE(data.Faktura, nullptr);
    EXPECT_EQ(data.Faktura->fakturanr(), u"1042");
    EXPECT_EQ(data.Faktura->iAlt(), 1250.5);
    EXPECT_EQ(data.Faktura->dato()->AsInteger(), 20261215);
    EXPECT_TRUE(data.Faktura->betalesSenest()->IsEmpty());
    EXPECT_EQ(data.Faktura->momsFravalgtxt(), u"Uden moms");
    ASSERT_NE(data.Kunde, nullptr);
    EXPECT_EQ(data.Kunde->udenlandskMomsnr(), u"DE1");
    // The server's empty markers arrive as they are.
    EXPECT_EQ(data.Kunde->saldo(), -1e125);
    // Like the balance, this extreme value is passed through as a plain number; it is not
    // translated into a null.
    EXPECT_EQ(data.Betalingsbetingelser->rente(), -2147483647.0);
    EXPECT_EQ(data.Levering->landsby(), u"Hundstrup");
    EXPECT_EQ(data.Indbetalingsmaade->giroBetalingsid(), u"+71<000042>");
    ASSERT_NE(data.Ejendom, nullptr);
    EXPECT_EQ(data.Ejendom->ejendomsnr(), 7);
}

TEST_F(UdskriftDataCOTest, AnInvoiceWithoutLinesOrPropertyGivesAnEmptyListAndNoObject)
{
    // An object with an empty id is how the answer says that there is no property. The lines are
    // an empty sequence, which must still give a list, so a caller can count it without asking for
    // null first.
    FExchange.Answers = {FakturaSvar(R"({"id":""})", "")};
    const TUdskFakturaData data = FFacade->hentUdskFaktura(10001, QStringLiteral("F1"));
    ASSERT_NE(data.Linier, nullptr);
    EXPECT_EQ(data.Linier->Count(), 0);
    EXPECT_EQ(data.Ejendom, nullptr);
    EXPECT_NE(data.Faktura, nullptr);
}

TEST_F(UdskriftDataCOTest, ThePropertysNameReadsWithBlanksForItsStars)
{
    // The stored text and what navn() gives for it. The second row has no star and shows that
    // slash and Danish letters are left alone; the third that an empty name stays empty.
    const struct
    {
        const char *Gemt;
        const char16_t *Laest;
    } tilfaelde[] = {
        {"Jens*Peter*Hansen", u"Jens Peter Hansen"},
        {"Østergård I/S", u"Østergård I/S"},
        {"", u""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Gemt);
        // The id is "E" followed by the name, "EJens*Peter*Hansen" in the first round and "E" in
        // the last, so no round can be handed the object of an earlier one.
        const auto value = statecotests::FromJson<udskrifter::TUdskEjendomState>(
            std::string(R"({"id":"E)") + t.Gemt + R"(","navn":")" + t.Gemt + "\"}");
        auto *ejendom = Held(TQ27CorbaFacade::GetObjectFromState<TUdskEjendomStateCO>(value->id(), value));
        EXPECT_EQ(ejendom->navn(), QStringView(t.Laest));
        // A copy takes the name as it reads.
        auto *kopi = New<TUdskEjendomStateCO>();
        kopi->Assign(ejendom);
        EXPECT_EQ(kopi->navn(), QStringView(t.Laest));
    }
    auto *ejendom = New<TUdskEjendomStateCO>();
    ejendom->Setnavn(QStringLiteral("A*B"));
    auto *andet = New<TUdskKundeStateCO>();
    // Assign from an object of another class neither raises nor changes anything: the name set
    // just before still reads "A B".
    ejendom->Assign(andet);
    EXPECT_EQ(ejendom->navn(), u"A B") << "another class is not copied";
}

TEST_F(UdskriftDataCOTest, TheCustomerListSendsTheIdsInOrderAndGivesEveryRow)
{
    auto *soeg = New<TKundeSoegeParamStateCO>();
    soeg->SetsysNr(10001);
    // For this fetch the out parameters are the property and then the customers. The rows come
    // back as K2, K1 and one without an id, and that last one has to be listed too.
    FExchange.Answers = {R"({"returnOutparameters":[)" + kEjendom + R"(,[0,[{"id":"K2","navn":"Nordgård"},)"
        + R"({"id":"K1","navn":"Søndergård"},{"id":"","navn":"Kontant"}]]]})"};
    const TUdskKundelisteData data
        = FFacade->hentUdskKundeliste(10001, {QStringLiteral("K2"), QStringLiteral("K1"), QString()}, soeg);
    EXPECT_EQ(Operation(), "hentUdskKundeliste");
    // The null QString is sent as "" and keeps its place; dropping it would shift the ids after it
    // in a longer list.
    EXPECT_EQ(LeadingArgs(2), R"([10001,["K2","K1",""]])");
    // Only the one field set above is looked for in the search object, so the test does not depend
    // on how its other fields are written.
    EXPECT_NE(Arg(2).find(R"("sysNr":10001)"), std::string::npos) << Arg(2);
    ASSERT_EQ(data.Kunder->Count(), 3);
    EXPECT_EQ(static_cast<TUdskKundeStateCO *>(data.Kunder->Objects(0))->navn(), u"Nordgård");
    EXPECT_EQ(static_cast<TUdskKundeStateCO *>(data.Kunder->Objects(2))->navn(), u"Kontant");
    EXPECT_EQ(data.Ejendom->navn(), u"Jens Peter Hansen");
}

TEST_F(UdskriftDataCOTest, AnAccountStatementGoesWithItsRowAndSearchAndGivesEveryEntry)
{
    const auto value = statecotests::FromJson<fakturering::TKundeOpfoelgningState>(
        R"({"id":"O1","kundeNr":220100,"kontoGrund":2201,"kontoSpec":0,"navn":"Søndergård"})");
    auto *raekke = Held(TQ27CorbaFacade::GetObjectFromState<TKundeOpfoelgningStateCO>(value->id(), value));
    auto *soeg = New<TKundeOpfoelgningSoegeParamStateCO>();
    soeg->SetkundeNr(220100);
    const std::string post = R"({"id":"P1","dato":20261201,"tekst":"Faktura 1042","beloeb":1250.5})";
    // The order differs from the invoice's: the entries come first, then customer, property,
    // statement and payment method. The same entry is sent twice to give two rows with one id.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + post + "," + post + R"(]],)" + kKunde + "," + kEjendom
        + R"(,{"id":"U1","dato":20261230,"periodeFra":20260101,"periodeTil":20261231,"osTilgode":1250.5,)"
        + R"("primosaldo":-10},)" + kIndbetaling + "]}"};
    const TUdskKontoudtogData data = FFacade->hentUdskKontoudtog(10001, raekke, soeg);
    EXPECT_EQ(Operation(), "hentUdskKontoudtog");
    EXPECT_EQ(Arg(0), "10001");
    // The row travels as a whole object, not just as its id, and its leading fields must stand
    // side by side in this order.
    EXPECT_NE(Arg(1).find(R"("id":"O1","kundeNr":220100,"kontoGrund":2201,"kontoSpec":0,)"), std::string::npos);
    EXPECT_NE(Arg(2).find(R"("kundeNr":220100)"), std::string::npos) << Arg(2);
    ASSERT_EQ(data.Linier->Count(), 2) << "two entries of one id are two rows";
    EXPECT_EQ(static_cast<TUdskKontolinieStateCO *>(data.Linier->Objects(1))->beloeb(), 1250.5);
    ASSERT_NE(data.Kontoudtog, nullptr);
    // The field is spelt "primosaldo" on the wire and primoSaldo in the object; a mismatch in that
    // mapping would show here as a missing -10.
    EXPECT_EQ(data.Kontoudtog->primoSaldo(), -10.0);
    EXPECT_EQ(data.Kontoudtog->periodeTil()->AsInteger(), 20261231);
    EXPECT_EQ(data.Kunde->navn(), u"Søndergård");
    EXPECT_EQ(data.Ejendom->navn(), u"Jens Peter Hansen");
    EXPECT_EQ(data.Indbetalingsmaade->betalingsmaadetype(), 2);
}

TEST_F(UdskriftDataCOTest, AFailedFetchIsRaisedAndWhileClosingGivesEmptyData)
{
    auto *soeg = New<TKundeSoegeParamStateCO>();
    auto *raekke = New<TKundeOpfoelgningStateCO>();
    auto *opfoelgning = New<TKundeOpfoelgningSoegeParamStateCO>();
    // Wrapping the fetches in functions lets the loop run both failures over all three. They
    // capture by reference, which works because the objects above live until the test ends.
    const std::function<void()> kald[] = {
        [&] { FFacade->hentUdskFaktura(10001, QStringLiteral("F1")); },
        [&] { FFacade->hentUdskKundeliste(10001, {}, soeg); },
        [&] { FFacade->hentUdskKontoudtog(10001, raekke, opfoelgning); },
    };
    for (const auto &k : kald) {
        // A refusal by the server keeps its own code: the caller must see 1630520 and not a
        // general error code.
        Fail([] {
            throw EInvalidStateException(
                QString(), QString(), QString(), 1630520, QStringLiteral("Nej"), {}, generel::ErrorType(0));
        });
        EXPECT_EQ(facadetest::SaveErrorCode(k), 1630520);
        // This replaces the refusal set above. A renewed session has to reach the caller as
        // EReconnected itself, so that it can be told apart from a failed fetch.
        Fail([] { throw EReconnected(QStringLiteral("ny session")); });
        EXPECT_THROW(k(), EReconnected);
    }

    // From here on a failing transport no longer raises. The single Fail below stays in force for
    // the three fetches that follow, and they answer with null objects and empty lists.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    const TUdskFakturaData faktura = FFacade->hentUdskFaktura(10001, QStringLiteral("F1"));
    EXPECT_EQ(faktura.Faktura, nullptr);
    // The list must exist even after a failure, as code that loops over the lines counts them
    // without a check.
    ASSERT_NE(faktura.Linier, nullptr);
    EXPECT_EQ(faktura.Linier->Count(), 0);
    const TUdskKundelisteData kunder = FFacade->hentUdskKundeliste(10001, {}, soeg);
    EXPECT_EQ(kunder.Ejendom, nullptr);
    EXPECT_EQ(kunder.Kunder->Count(), 0);
    const TUdskKontoudtogData kontoudtog = FFacade->hentUdskKontoudtog(10001, raekke, opfoelgning);
    EXPECT_EQ(kontoudtog.Kontoudtog, nullptr);
    EXPECT_EQ(kontoudtog.Linier->Count(), 0);
}

} // namespace UdskriftDataCOTest
