// The CSV lines of the invoicing lists (customers, items, follow-up, invoices): the columns in the header's
// order, each closed by ";", amounts with two decimals and the decimal comma, and texts that cannot shift
// the columns or run as a spreadsheet's formula.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/CsvFelt.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

namespace FaktureringCsvTest {

using namespace statecotests;

// Gives the tests rows loaded from JSON, so what a line shows comes from the loaded state and the
// edits made on it here.
class FaktureringCsvTest : public ::testing::Test
{
protected:
    // Runs ahead of each test, so within one process the registration is repeated and has to bear
    // that.
    void SetUp() override { RegisterFaktureringClasses(); }
};

// Covers the two steps a text can need, alone and together. A separator, quote or line break puts
// the field in quotes, with inner quotes doubled. A leading =, +, - or @ gets an apostrophe.
TEST_F(FaktureringCsvTest, ATextStaysInItsColumnAndIsNoFormula)
{
    // The row "=A1;B1" needs both steps: the apostrophe goes inside the quotes, giving "'=A1;B1".
    // The row "a=b" stays as it is, because the sign counts just at the start.
    const struct
    {
        const char16_t *Tekst;
        const char16_t *Felt;
    } tilfaelde[] = {
        {u"Nordgård", u"Nordgård"},
        {u"", u""},
        {u"Hansen; Kornhandel", u"\"Hansen; Kornhandel\""},
        {u"Vej \"7\"", u"\"Vej \"\"7\"\"\""},
        {u"Linie 1\nLinie 2", u"\"Linie 1\nLinie 2\""},
        {u"Linie 1\r\n", u"\"Linie 1\r\n\""},
        {u"=SUM(A1:A9)", u"'=SUM(A1:A9)"},
        {u"+45 12345678", u"'+45 12345678"},
        {u"-rabat", u"'-rabat"},
        {u"@navn", u"'@navn"},
        {u"=A1;B1", u"\"'=A1;B1\""},
        {u"a=b", u"a=b"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(QString::fromUtf16(t.Tekst).toStdString());
        EXPECT_EQ(CsvTekst(QString::fromUtf16(t.Tekst)), QStringView(t.Felt));
    }
    // The minus that earns "-rabat" an apostrophe leaves an amount alone, so negative amounts
    // still read as numbers in a spreadsheet.
    EXPECT_EQ(CsvBeloeb(-1234.5), u"-1234,50") << "an amount is no text";
    // Half a hundredth rounds up instead of vanishing as 0,00.
    EXPECT_EQ(CsvBeloeb(0.005), u"0,01");
}

TEST_F(FaktureringCsvTest, TheCustomerListsLine)
{
    auto kunde = Loaded<TKundeListStateCO>(FromJson<fakturering::TKundeListState>(
        R"({"id":"K1","kundeNr":17,"kontoGrund":1234,"kontoSpec":56,"navn":"Nordgård","adresse":"",)"
        R"("postNummer":"8000","byNavn":"Aarhus","notat":""})"));
    EXPECT_EQ(kunde->GetCsvHeader(), u"Kundenr.;Konto;Navn;Adresse;Postnr.;By;Notat;");
    // The account is kontoGrund followed by kontoSpec, 1234 and 56 giving 123456. The empty
    // address and note keep their places as bare semicolons.
    EXPECT_EQ(kunde->GetCsvLine(), u"17;123456;Nordgård;;8000;Aarhus;;");
    kunde->Setnavn(QStringLiteral("Hansen; Søn"));
    kunde->Setnotat(QStringLiteral("=1+1"));
    // The quoted name brings a semicolon of its own, so this line holds eight for seven columns.
    // Counting them checks a line just when no text contains one.
    EXPECT_EQ(kunde->GetCsvLine(), u"17;123456;\"Hansen; Søn\";;8000;Aarhus;'=1+1;");
}

TEST_F(FaktureringCsvTest, TheItemsLineIsOfTheSavedItem)
{
    auto vare = Loaded<TVareStateCO>(FromJson<fakturering::TVareState>(
        R"({"id":"V1","vareNr":"10","navn":"Mælk","enhed":"l","salgsPris":12.5,"kontoGrund":1234,"kontoSpec":56,)"
        R"("ajourDato":20261215,"ajourIni":"DEMO"})"));
    EXPECT_EQ(vare->GetCsvHeader(),
        u"Konto;Varenr.;Varenavn;Salgspris;Rabat %;Tillæg %;Enhed;Kundens konto;"
        u"Købspris;Ajourført dato;Ajourført init.;");
    // The discount, surcharge and purchase price are absent from the JSON and come out as 0,00,
    // while the missing customer account is an empty field. The date is taken from the object, so
    // the test does not fix its format.
    EXPECT_EQ(vare->GetCsvLine(),
        QStringLiteral("123456;10;Mælk;12,50;0,00;0,00;l;;0,00;") + vare->ajourDato()->AsPresentation()
            + QStringLiteral(";DEMO;"));
    EXPECT_EQ(vare->rabat(), 0.0) << "the line saved the item";
    vare->SetvareNr(QStringLiteral("-5"));
    // An item number is a text, so "-5" gets the apostrophe that a negative amount does not. The
    // edit shows without a save in between.
    EXPECT_TRUE(vare->GetCsvLine().startsWith(u"123456;'-5;Mælk;12,50;"));
}

TEST_F(FaktureringCsvTest, TheFollowUpsLineHasSevenFields)
{
    auto raekke = Loaded<TKundeOpfoelgningStateCO>(FromJson<fakturering::TKundeOpfoelgningState>(
        R"({"id":"O1","kundeNr":220100,"kontoGrund":2201,"kontoSpec":0,"navn":"Søndergård","saldo":1250.5,)"
        R"("saldoUnderEnMd":1000,"saldoOverEnMd":250.5,"sidstAnvendt":20261201})"));
    EXPECT_EQ(raekke->GetCsvHeader(), u"Kundenr.;Konto;Navn;Saldo;Saldo u. 1 md.;Saldo o. 1 md.;Sidst anvendt;");
    const QString linie = raekke->GetCsvLine();
    // A kontoSpec of 0 still fills two digits: 2201 and 0 give 220100, not 22010.
    EXPECT_EQ(linie,
        QStringLiteral("220100;220100;Søndergård;1250,50;1000,00;250,50;") + raekke->sidstAnvendt()->AsPresentation()
            + QStringLiteral(";"));
    EXPECT_EQ(linie.count(u';'), 7);
}

TEST_F(FaktureringCsvTest, TheInvoiceListsLineHasFifteenFields)
{
    // The invoice date and the update date are the same day, so one presentation text serves both
    // places in the expected line.
    auto raekke = Loaded<TFakturaListeStateCO>(FromJson<fakturering::TFakturaListeState>(
        R"({"id":"F1","timestamp_Key":9,"blanketType":"Faktura","kundeNr":17,"kundeNavn":"Hansens Kornhandel A/S",)"
        R"("fakturaNr":1042,"kontoGrund":2201,"kontoSpec":1,"fakturaDato":20261215,"betalesSenestDato":20261223,)"
        R"("prisIaltIncloms":12500,"restSaldo":-0.5,"betalt":true,"udskrevet":false,"sendt":true,"eFaktura":false,)"
        R"("ajourDato":20261215,"ajourIni":"+DEMO"})"));
    EXPECT_EQ(raekke->kontonummer()->AsInteger(), 220101);
    EXPECT_EQ(raekke->GetCsvHeader(),
        u"Type;Kunde nr.;Navn;Fakturanr;Konto nr.;Faktura dato;Betal senest dato;"
        u"Beløb ialt;Restsaldo;Betalt;Udskrevet;Sendt;eFaktura;Ajourført dato;"
        u"Ajourført init.;");
    const QString dato = raekke->fakturaDato()->AsPresentation();
    // True is written as -1 and false as 0, so paid, printed, sent and eFaktura read -1;0;-1;0.
    // The balance of -0.5 becomes -0,50 with no apostrophe, whereas the initials "+DEMO" get one.
    EXPECT_EQ(raekke->GetCsvLine(),
        QStringLiteral("Faktura;17;Hansens Kornhandel A/S;1042;220101;") + dato + QStringLiteral(";")
            + raekke->betalesSenestDato()->AsPresentation() + QStringLiteral(";12500,00;-0,50;-1;0;-1;0;") + dato
            + QStringLiteral(";'+DEMO;"));
    EXPECT_EQ(raekke->GetCsvHeader().count(u';'), 15);
    // No text in this row holds a semicolon, so the count equals the number of columns.
    EXPECT_EQ(raekke->GetCsvLine().count(u';'), 15);
}

} // namespace FaktureringCsvTest
