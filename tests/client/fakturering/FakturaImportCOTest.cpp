// The lines of a customer or item file being imported: set and read by the column map's field names in
// any case with their notices, copied only from their own class, and turned into the customer or item
// saved: mapped customer fields only, a stored customer keeping the rest, a new one emptied; an item's
// price including or excluding VAT as the filter maps it.

#include <gtest/gtest.h>

#include <QStringList>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/fakturering/businessclasses/FakturaKundeCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/Q27CorbaFacade.h"

namespace FakturaImportCOTest {

using namespace statecotests;

// The registration runs ahead of each test, and so ahead of the first test's lookup of the line
// classes by name.
class FakturaImportCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterFaktureringClasses(); }
};

TEST_F(FakturaImportCOTest, TheFileReaderSetsTheColumnMapsFieldNames)
{
    // Each row names a class, a property in its exact spelling and a value of the type a file
    // would deliver. The customer number 999999999999 and the EAN number do not fit in 32 bits, so
    // they also show that these two properties keep the full width.
    const struct
    {
        const char *Klasse;
        const char *Felt;
        QVariant Vaerdi;
    } felter[] = {
        {"TFakturaVareCO", "varenr", QStringLiteral("10")},
        {"TFakturaVareCO", "vareBet", QStringLiteral("Mælk")},
        {"TFakturaVareCO", "salgsprisExcl", 10.0},
        {"TFakturaVareCO", "salgsprisIncl", 12.5},
        {"TFakturaVareCO", "rabat", 5.0},
        {"TFakturaVareCO", "enhed", QStringLiteral("l")},
        {"TFakturaVareCO", "kundeKonto", QStringLiteral("K-1")},
        {"TFakturaVareCO", "kostprisExcl", 4.0},
        {"TFakturaVareCO", "kostprisIncl", 5.0},
        {"TFakturaVareCO", "konto", 101000},
        {"TFakturaKundeCO", "kundenr", qint64(999999999999)},
        {"TFakturaKundeCO", "titel", QStringLiteral("Hr.")},
        {"TFakturaKundeCO", "navn", QStringLiteral("Hansen")},
        {"TFakturaKundeCO", "adr", QStringLiteral("Vej 1")},
        {"TFakturaKundeCO", "adr2", QStringLiteral("By")},
        {"TFakturaKundeCO", "postnr", QStringLiteral("8000")},
        {"TFakturaKundeCO", "bynavn", QStringLiteral("Aarhus")},
        {"TFakturaKundeCO", "land", QStringLiteral("DK")},
        {"TFakturaKundeCO", "tlfnr1", QStringLiteral("1")},
        {"TFakturaKundeCO", "tlfnr2", QStringLiteral("2")},
        {"TFakturaKundeCO", "faxnr", QStringLiteral("3")},
        {"TFakturaKundeCO", "emailAdr", QStringLiteral("a@b.dk")},
        {"TFakturaKundeCO", "webAdr", QStringLiteral("b.dk")},
        {"TFakturaKundeCO", "attention", QStringLiteral("Att")},
        {"TFakturaKundeCO", "rabatPct", 2.5},
        {"TFakturaKundeCO", "cvrnr", 12345678},
        {"TFakturaKundeCO", "chrnr", 54321},
        {"TFakturaKundeCO", "momsnrUdland", QStringLiteral("SE1")},
        {"TFakturaKundeCO", "eannr", qint64(5790000123456)},
        {"TFakturaKundeCO", "levAdr1Navn", QStringLiteral("N")},
        {"TFakturaKundeCO", "levAdr1Adr", QStringLiteral("A")},
        {"TFakturaKundeCO", "levAdr1Adr2", QStringLiteral("A2")},
        {"TFakturaKundeCO", "levAdr1Postnr", QStringLiteral("P")},
        {"TFakturaKundeCO", "levAdr1By", QStringLiteral("B")},
    };
    for (const auto &f : felter) {
        // A class name that is not found gives nullptr. The assertion then ends the test before
        // CreateNew is called through it.
        const TKOVClass *klasse = GetClass(QString::fromLatin1(f.Klasse));
        ASSERT_NE(klasse, nullptr) << f.Klasse;
        TNew<TKOVForretningsKlasse> linie(static_cast<TKOVForretningsKlasse *>(klasse->CreateNew()));
        // Collects the names of the properties the line reports as changed. It is attached before
        // the value is set, since a notice sent earlier would be missed.
        TChangedProperties view;
        linie->AttachView(&view);
        // The column map's names may differ in case from the properties.
        linie->SetPropertyByName(QString::fromLatin1(f.Felt).toLower(), f.Vaerdi);
        // The view is declared after the line and is therefore destroyed first. Detaching it here
        // keeps the line from holding a view that no longer exists.
        linie->DetachView(&view);
        // Compared as text, so a getter may return another numeric type than the one set, as long
        // as the value reads the same.
        EXPECT_EQ(linie->GetPropertyByName(QString::fromLatin1(f.Felt)).toString(), f.Vaerdi.toString()) << f.Felt;
        // The notice carries the property's own spelling although it was set by a lower case name:
        // setting varebet reports vareBet. A view that compares names exactly depends on this.
        EXPECT_TRUE(view.Names.contains(QString::fromLatin1(f.Felt))) << f.Felt;
    }
}

TEST_F(FakturaImportCOTest, ALineIsCopiedFromItsOwnClassOnly)
{
    auto kunde = MakeNew<TFakturaKundeCO>();
    kunde->Setnavn(QStringLiteral("Hansen"));
    kunde->Setkundenr(17);
    auto kopi = MakeNew<TFakturaKundeCO>();
    kopi->Assign(kunde.get());
    EXPECT_EQ(kopi->navn(), QStringLiteral("Hansen"));
    EXPECT_EQ(kopi->kundenr(), 17);
    auto vare = MakeNew<TFakturaVareCO>();
    // Copying from another class is ignored without an exception, and the item keeps its empty
    // values. A caller gets no sign that nothing was copied.
    vare->Assign(kunde.get());
    EXPECT_TRUE(vare->vareBet().isEmpty());
    EXPECT_EQ(vare->konto(), 0);
    EXPECT_EQ(vare->salgsprisExcl(), 0.0);
}

TEST_F(FakturaImportCOTest, AnItemTakesThePriceOfTheKindTheFilterMaps)
{
    auto linie = MakeNew<TFakturaVareCO>();
    linie->Setvarenr(QStringLiteral("10"));
    linie->SetvareBet(QStringLiteral("Mælk"));
    linie->Setenhed(QStringLiteral("l"));
    linie->SetkundeKonto(QStringLiteral("K-1"));
    // The file holds the account as one number. The item splits it at the last two digits, so
    // 101005 is sent as 1010 and 5.
    linie->Setkonto(101005);
    linie->Setrabat(5);
    linie->SetkostprisExcl(4);
    linie->SetkostprisIncl(5);
    linie->SetsalgsprisExcl(10);
    linie->SetsalgsprisIncl(12.5);
    const struct
    {
        // The two flags are independent, and all four combinations are run. Swapping them in the
        // call would show in the mixed rows: cost including and sales excluding VAT must give 5
        // and 10, not 4 and 12.5.
        bool KostInkl;
        bool SalgInkl;
        double Kost;
        double Salg;
    } tilfaelde[] = {{false, false, 4, 10}, {true, false, 5, 10}, {false, true, 4, 12.5}, {true, true, 5, 12.5}};
    for (const auto &t : tilfaelde) {
        auto vare = MakeNew<TVareStateCO>();
        linie->UdfyldVare(vare.get(), t.KostInkl, t.SalgInkl);
        EXPECT_EQ(vare->kostPris(), t.Kost);
        EXPECT_EQ(vare->salgsPris(), t.Salg);
        EXPECT_EQ(vare->vareNr(), QStringLiteral("10"));
        EXPECT_EQ(vare->navn(), QStringLiteral("Mælk"));
        EXPECT_EQ(vare->enhed(), QStringLiteral("l"));
        EXPECT_EQ(vare->kundeKonto(), QStringLiteral("K-1"));
        EXPECT_EQ(vare->rabat(), 5.0);
        EXPECT_EQ(vare->kontonummer()->AsInteger(), 101005);
        const auto sendt = vare->GetState();
        EXPECT_EQ(sendt->kontoGrund(), 1010);
        EXPECT_EQ(sendt->kontoSpec(), 5);
        // The import line has no such members, so a new item must send them as false and 0.
        EXPECT_FALSE(sendt->diverseVare());
        EXPECT_FALSE(sendt->defaultVare());
        EXPECT_EQ(sendt->ajourDato(), 0);
    }
    // An account the file holds wrongly is refused before the item changes.
    linie->Setkonto(1234567);
    auto vare = MakeNew<TVareStateCO>();
    // 1234567 has one digit more than the six of a full account such as 101005. The empty item
    // number afterwards shows that the account is checked before the other members are set, so a
    // refused line leaves no half filled item.
    EXPECT_THROW(linie->UdfyldVare(vare.get(), false, false), EKOVInvalidValue);
    EXPECT_TRUE(vare->vareNr().isEmpty());
}

TEST_F(FakturaImportCOTest, ACustomerTakesTheMappedFieldsAndANewOneIsEmptiedBeyondThem)
{
    // The line also holds a postcode and an EAN number that the field list below leaves out. They
    // differ from the stored customer's values, so copying an unmapped field would be noticed.
    auto linie = MakeNew<TFakturaKundeCO>();
    linie->Setkundenr(1001);
    linie->Setnavn(QStringLiteral("Hansens Kornhandel"));
    linie->Setpostnr(QStringLiteral("9000"));
    linie->SetlevAdr1Postnr(QStringLiteral("9400"));
    linie->Seteannr(5790000123456);
    // The filter maps the number, the name (in capitals) and the delivery postcode; not the postcode.
    const QStringList felter = {QStringLiteral("kundenr"), QStringLiteral("NAVN"), QStringLiteral("levadr1postnr")};

    // The stored customer has values in members the import line does not know, such as the note
    // and the second delivery address, to show that an import leaves them standing.
    const auto gemt = FromJson<fakturering::TKundeState>(
        R"({"id":"7","kundeNr":1001,"navn":"Gammelt navn","postNummer":"8000","notat":"Betaler sent",)"
        R"("levAdrAktivNr":2,"levAdr2Navn":"Lager","betalbetingidx":"B1","indbetalmaadeidx":"I1",)"
        R"("betalbetingniveau":{"value":0},"eanNr":5790000999999,"udsktypefakturaidx":"S1","defaultKunde":false})");
    auto *stored = TQ27CorbaFacade::GetObjectFromState<TKundeStateCO>(gemt->id(), gemt);
    // Takes over the plain pointer returned above, so the customer is released when the test ends,
    // also if an assertion fails.
    const TNew<TKundeStateCO> kunde(stored);
    linie->UdfyldKunde(kunde.get(), felter);
    EXPECT_EQ(kunde->navn(), QStringLiteral("Hansens Kornhandel"));
    EXPECT_EQ(kunde->levAdr1postnr(), QStringLiteral("9400"));
    EXPECT_EQ(kunde->postNummer(), QStringLiteral("8000")) << "not mapped, kept";
    EXPECT_EQ(kunde->eanNr(), 5790000999999) << "not mapped, kept";
    EXPECT_EQ(kunde->notat(), QStringLiteral("Betaler sent"));
    EXPECT_EQ(kunde->levAdrAktivNr(), 2);
    EXPECT_EQ(kunde->levAdr2Navn(), QStringLiteral("Lager"));
    EXPECT_EQ(kunde->udsktypefakturaidx(), QStringLiteral("S1"));
    // The payment members are exceptions to keeping what is stored. Both indexes are emptied
    // although no mapped field mentions them, and the level ends as EJENDOMS_NIVEAU, so an import
    // resets a customer's own payment terms.
    EXPECT_TRUE(kunde->betalbetingidx().isEmpty());
    EXPECT_TRUE(kunde->indbetalmaadeidx().isEmpty());
    EXPECT_EQ(kunde->betalbetingniveau(), fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);

    auto ny = MakeNew<TKundeStateCO>();
    // These values are set only to be removed. On a customer made new instead of loaded from a
    // state, everything beyond the mapped fields is reset: the third delivery name becomes empty,
    // the active delivery address goes from 3 back to 1 and the default mark is taken off.
    ny->SetlevAdr3Navn(QStringLiteral("x"));
    ny->SetlevAdrAktivNr(3);
    ny->SetdefaultKunde(true);
    linie->UdfyldKunde(ny.get(), felter);
    EXPECT_EQ(ny->kundeNr(), 1001);
    EXPECT_EQ(ny->kontonummer()->AsInteger(), 0);
    EXPECT_EQ(ny->levAdrAktivNr(), 1);
    EXPECT_TRUE(ny->levAdr3Navn().isEmpty());
    EXPECT_FALSE(ny->defaultKunde());
    // The line holds postcode 9000, but the filter does not map it. With no stored value to keep,
    // the field ends up empty.
    EXPECT_TRUE(ny->postNummer().isEmpty());
    // The empty account goes out as 0 in both parts, and the creation date as 0.
    const auto sendt = ny->GetState();
    EXPECT_EQ(sendt->kontoGrund(), 0);
    EXPECT_EQ(sendt->kontoSpec(), 0);
    EXPECT_EQ(sendt->opretDato(), 0);
}

} // namespace FakturaImportCOTest
