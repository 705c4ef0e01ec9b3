// The print data of the invoicing's printouts against the stand-in: the country's standard templates of
// the eight kinds, readable designs, with Østergård's master data naming them and the invoice holding the
// logo, the line text and the fields an invoice must show; the customer list in the order asked for; the
// account statement of a customer summing to its balance.

#include <QSet>

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "platform/ReportDesign.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FaktureringUdskriftStandinTest {

using namespace fakturering;

constexpr int kOestergaard = 5001;

// A template id read from the master data through FFacade is looked up through FUdskrifter, so
// these tests also check that the two services agree on ids and names.
class FaktureringUdskriftStandinTest : public StandinDemoTest
{
protected:
    // Searches by district and property, or for one template when Id is given. With the default Id
    // the template's content is not asked for, so a caller that needs skabelon() must pass an id.
    udskrifter::UdskriftSkabelonStateArray Skabeloner(int Kreds, int SystemNummer, const QString &Id = {})
    {
        auto soeg = std::make_shared<udskrifter::TUdskriftSkabelonSoegeParam>();
        soeg->setKredsNummer(Kreds);
        soeg->setSystemNummer(SystemNummer);
        soeg->setUdskriftSkabelonId(Id);
        // Ties the content to the id: the listing by district reads only type and district number,
        // while the searches by id go on to parse the design.
        soeg->setHentSkabelon(!Id.isEmpty());
        return FUdskrifter.listUdskriftSkabelon(soeg);
    }

    // Finds the customer's row in the follow-up list, whose saldo() is the balance an account
    // statement is measured against.
    KundeOpfoelgningState Opfoelgning(qint64 KundeNr)
    {
        auto soeg = std::make_shared<TKundeOpfoelgningSoegeParamState>();
        soeg->setSysNr(kOestergaard);
        soeg->setPeriodeTil(99991231);
        soeg->setKundeNr(KundeNr);
        soeg->setSaldoFra(-1e125);
        soeg->setSaldoTil(-1e125);
        soeg->setKontoSpecFra(-1);
        soeg->setKontoSpecTil(-1);
        soeg->setOffset(-1);
        soeg->setFremad(true);
        soeg->setAntal(85);
        const KundeOpfoelgningStateArray raekker = FFacade.listKundeOpfoelgning(soeg);
        // first() may not be called on an empty list, so a customer without a row comes back as
        // null, which the caller must check before using it.
        return raekker.isEmpty() ? nullptr : raekker.first();
    }

    TFaktureringFacadeStub FFacade;
    udskrifter::TUdskrifterFacadeStub FUdskrifter;
};

TEST_F(FaktureringUdskriftStandinTest, TheMasterDataNameTheCountrysStandardTemplateOfEachKind)
{
    const StamdataFaktureringState stamdata = FFacade.hentStamdataFakturering(kOestergaard);
    ASSERT_NE(stamdata, nullptr);
    // Id and Navn are what the master data say, and Type is what the template found by that id
    // must be. Two layout ids swapped in the master data would show as a wrong type here.
    const struct
    {
        QString Id;
        QString Navn;
        const char *Type;
    } layouts[] = {
        {stamdata->fakturaUdskLayoutIdx(), stamdata->fakturaUdskLayoutNavn(), "UDSKTYPE_FAKTURA"},
        {stamdata->girokortUdskLayoutIdx(), stamdata->girokortUdskLayoutNavn(), "UDSKTYPE_GIRO"},
        {stamdata->tilbudUdskLayoutIdx(), stamdata->tilbudUdskLayoutNavn(), "UDSKTYPE_TILBUD"},
        {stamdata->ordreUdskLayoutIdx(), stamdata->ordreUdskLayoutNavn(), "UDSKTYPE_ORDRE"},
        {stamdata->kontoudtogUdskLayoutIdx(), stamdata->kontoudtogUdskLayoutNavn(), "UDSKTYPE_KONTOUDTOG"},
        {stamdata->kundelisteUdskLayoutIdx(), stamdata->kundelisteUdskLayoutNavn(), "UDSKTYPE_KUNDELISTE"},
        {stamdata->varelisteUdskLayoutIdx(), stamdata->varelisteUdskLayoutNavn(), "UDSKTYPE_VARELISTE"},
        {stamdata->debitorlisteUdskLayoutIdx(), stamdata->debitorlisteUdskLayoutNavn(), "UDSKTYPE_DEBITORLISTE"},
    };
    for (const auto &l : layouts) {
        SCOPED_TRACE(l.Type);
        const udskrifter::UdskriftSkabelonStateArray en = Skabeloner(0, 0, l.Id);
        // The id alone must find exactly one template, and the assertion stops the test before
        // first() is read from an empty list.
        ASSERT_EQ(en.size(), 1);
        EXPECT_EQ(en.first()->skabelontype(), QString::fromLatin1(l.Type));
        // The name is held both in the master data and on the template itself, and the two must be
        // equal.
        EXPECT_EQ(en.first()->navn(), l.Navn);
        EXPECT_TRUE(l.Navn.startsWith(QStringLiteral("Standard "))) << l.Navn.toStdString();
        EXPECT_EQ(en.first()->kredsNummer(), 0);
        // The template is XML text, parsed from UTF-8 bytes. A design that loads but holds no
        // objects fails the test too.
        TReportDesign design;
        design.LoadFromXml(en.first()->skabelon().toUtf8());
        EXPECT_FALSE(design.AllObjects().empty());
    }
    // Østergård sees the country's eight and its district's own invoice.
    QSet<QString> typer;
    int distrikt = 0;
    for (const udskrifter::UdskriftSkabelonState &s : Skabeloner(4, kOestergaard)) {
        typer.insert(s->skabelontype());
        distrikt += s->kredsNummer() == 4 ? 1 : 0;
    }
    EXPECT_EQ(typer.size(), 8);
    EXPECT_EQ(distrikt, 1);
}

// One pass over the design's objects gathers the memo texts and notes the three objects looked
// for. The fields are then sought in the gathered text, so it does not matter which memo holds
// them.
TEST_F(FaktureringUdskriftStandinTest, TheStandardInvoiceShowsTheLogoTheLineTextAndTheInvoicesFields)
{
    const StamdataFaktureringState stamdata = FFacade.hentStamdataFakturering(kOestergaard);
    const udskrifter::UdskriftSkabelonStateArray en = Skabeloner(0, 0, stamdata->fakturaUdskLayoutIdx());
    ASSERT_EQ(en.size(), 1);
    TReportDesign design;
    design.LoadFromXml(en.first()->skabelon().toUtf8());
    QString tekster;
    bool logo = false;
    bool linietekst = false;
    bool iAlt = false;
    for (const TDesignObject *o : design.AllObjects()) {
        // The cast to TDesignMemo is valid only because Kind() has been checked first; other
        // objects add no text.
        if (o->Kind() == TDesignObjectKind::Memo)
            tekster += static_cast<const TDesignMemo *>(o)->Text;
        logo = logo || (o->Kind() == TDesignObjectKind::Picture && o->TagStr == QLatin1String("Logo1"));
        // The rich text counts only in a master data band bound to "Fakturalinie", so the same
        // object placed elsewhere in the design does not satisfy the test. Parent is read last,
        // once kind and tag have matched.
        linietekst = linietekst
            || (o->Kind() == TDesignObjectKind::RichText && o->TagStr == QLatin1String("RTF")
                && o->Parent->Kind == TBandKind::MasterData && o->Parent->DataSet == QLatin1String("Fakturalinie"));
        iAlt = iAlt || (o->Kind() == TDesignObjectKind::Memo && o->Name == QLatin1String("I alt"));
    }
    EXPECT_TRUE(logo);
    EXPECT_TRUE(linietekst);
    EXPECT_TRUE(iAlt);
    // The fields are read as UTF-8 because of the "ø" in "Beløb"; read as Latin-1 it would become
    // two characters and never match.
    for (const char *felt : {"[Kunde.\"Navn\"]", "[Kunde.\"Adresse1\"]", "[Kunde.\"Postnr. og by\"]",
             "[Faktura.\"Fakturanr.\"]", "[Faktura.\"Dato\"]", "[Faktura.\"I alt\"]", "[Faktura.\"Moms\"]",
             "[Ejendom.\"CVRnr.\"]", "[Fakturalinie.\"Antal\"]", "[Fakturalinie.\"Enhed\"]", "[Fakturalinie.\"Pris\"]",
             "[Fakturalinie.\"Beløb\"]"})
        EXPECT_TRUE(tekster.contains(QString::fromUtf8(felt))) << felt;
}

TEST_F(FaktureringUdskriftStandinTest, TheCustomerListHoldsTheCustomersAskedForInTheirOrder)
{
    auto soeg = std::make_shared<TKundeSoegeParamState>();
    soeg->setSysNr(kOestergaard);
    soeg->setKontoGrundFra(-1);
    soeg->setKontoGrundTil(-1);
    soeg->setOffset(-1);
    soeg->setFremad(true);
    soeg->setAntal(85);
    const KundeStateArray kunder = FFacade.findKunder(soeg);
    // The ids below are taken from positions 0 and 2, so at least three customers are needed.
    ASSERT_GE(kunder.size(), 3);
    // The ids run against the order of the search result, with an unknown one between them. Asked
    // for third, unknown, first, the list must hold third, first; a list that kept the search's
    // own order would fail.
    const QStringList ids = {kunder.at(2)->id(), QStringLiteral("999999"), kunder.at(0)->id()};
    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKundeStateArray liste;
    // ejendom and liste are filled by the call, from the ids together with the search they were
    // chosen from.
    FUdskrifter.hentUdskKundeliste(kOestergaard, ids, soeg, ejendom, liste);
    ASSERT_NE(ejendom, nullptr);
    EXPECT_EQ(ejendom->webadresse(), QStringLiteral("www.oestergaard.dk"));
    ASSERT_EQ(liste.size(), 2) << "an unknown id is left out";
    EXPECT_EQ(liste.at(0)->navn(), kunder.at(2)->navn());
    EXPECT_EQ(liste.at(1)->navn(), kunder.at(0)->navn());
    // The print data carry the customer number as text, the customer itself as a number.
    EXPECT_EQ(liste.at(1)->kundenr(), QString::number(kunder.at(0)->kundeNr()));
}

TEST_F(FaktureringUdskriftStandinTest, AnAccountStatementSumsToTheCustomersBalance)
{
    // Søndergård owes for its combining.
    const KundeOpfoelgningState raekke = Opfoelgning(2);
    ASSERT_NE(raekke, nullptr);
    auto soeg = std::make_shared<TKundeOpfoelgningSoegeParamState>();
    soeg->setSysNr(kOestergaard);
    // The period is wide, so that the customer's postings fall inside it and are listed one by
    // one.
    soeg->setPeriodeFra(20000101);
    soeg->setPeriodeTil(99991231);
    udskrifter::UdskKontolinieStateArray linier;
    udskrifter::UdskKundeState kunde;
    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKontoudtogState udtog;
    udskrifter::UdskIndbetalingsmaadeState maade;
    // The five last arguments are filled by the call; those that are objects are checked for null
    // before they are read.
    FUdskrifter.hentUdskKontoudtog(kOestergaard, raekke, soeg, linier, kunde, ejendom, udtog, maade);
    ASSERT_NE(kunde, nullptr);
    ASSERT_NE(udtog, nullptr);
    EXPECT_EQ(kunde->navn(), QStringLiteral("Søndergård"));
    ASSERT_FALSE(linier.isEmpty());
    // The sum starts from the opening balance, because the lines alone leave out what was owed
    // before the period began.
    double sum = udtog->primosaldo();
    bool medFakturanr = false;
    for (const udskrifter::UdskKontolinieState &l : linier) {
        sum += l->beloeb();
        // One line with a reference number is enough, so lines without one do not fail the test.
        medFakturanr = medFakturanr || !l->referencenr().isEmpty();
    }
    // The tolerance is half of 0.01: rounding noise from adding doubles passes, while a difference
    // of one hundredth fails.
    EXPECT_NEAR(sum, raekke->saldo(), 0.005);
    EXPECT_NEAR(kunde->saldo(), raekke->saldo(), 0.005);
    EXPECT_TRUE(medFakturanr) << "an invoice's posting carries its number";
    ASSERT_NE(maade, nullptr);
    EXPECT_GT(maade->betalingsmaadetype(), 0);
}

} // namespace FaktureringUdskriftStandinTest
} // namespace StandinTest
