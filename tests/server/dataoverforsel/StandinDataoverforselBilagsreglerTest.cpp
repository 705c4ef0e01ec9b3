// Østergård's voucher posting rules against the stand-in: listed by property, filter and supplier; a new rule
// answered with its id and kept under its key; refused rules store nothing; the farmer cannot make one for
// the property he only reads. And this week's run messages: Foderstoffen's invoice came in, its diesel was
// placed by a goods text of the property's own, its fertiliser was not.

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselBilagsreglerTest {

// Gives the code of the first objection, or 0 when there are none, so that an accepted save
// compares unequal to an expected code instead of reading from an empty list.
int Objection(const generel::InvalidStateStates &Fejl)
{
    return Fejl.isEmpty() ? 0 : Fejl.first()->errorCode();
}

// The tests reach the server in two ways: through the client's facade, which works with StateCO
// objects, and through the stub, which works with the interface states directly. Both see the same
// stored rules, so one can check or continue what the other saved.
class StandinDataoverforselBilagsreglerTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

TEST_F(StandinDataoverforselBilagsreglerTest, TheRulesAreListedByPropertyFilterAndSupplier)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // With all filters neutral (empty texts, zeros and -1) the property has 3 rules. The calls
    // below change one argument at a time, so a drop to 1 or 0 comes from that argument.
    EXPECT_EQ(Held(Facade()->listBilagskonteringRegler(5001, QString(), QString(), 0, 0, 0, -1, 0))->Count(), 3);
    EXPECT_EQ(
        Held(Facade()->listBilagskonteringRegler(5001, QStringLiteral("SEAS"), QString(), 0, 0, 0, -1, 0))->Count(), 1);
    EXPECT_EQ(Held(Facade()->listBilagskonteringRegler(5001, QString(), QString(), 0, 0, 0, -1, 2))->Count(), 1);
    EXPECT_EQ(Held(Facade()->listBilagskonteringRegler(5001, QString(), QString(), 0, 2300, 0, -1, 0))->Count(), 1);
    EXPECT_EQ(Held(Facade()->listBilagskonteringRegler(5002, QString(), QString(), 0, 0, 0, -1, 0))->Count(), 0);
    // The stub's shorter calls take a single condition: the property alone gives the same 3 rules,
    // and the supplier number alone gives 1 without naming a property.
    EXPECT_EQ(FStub.listBilagskonteringReglerWithSysNr(5001).size(), 3);
    EXPECT_EQ(FStub.listBilagskonteringReglerWithCvrNr(25918374).size(), 1);
    TMultiError *fejl = nullptr;
    EXPECT_EQ(Facade()->findBilagskonteringRegel(5001, QString(), QStringLiteral("1502-3"), 25918374, fejl),
        QStringLiteral("BR-2"));
    // The same "SEAS" listed one rule above, where part of a text is enough.
    EXPECT_TRUE(Facade()->findBilagskonteringRegel(5001, QStringLiteral("SEAS"), QString(), 0, fejl).isEmpty())
        << "a find takes the whole text";
    // The test owns whatever the finds left here; deleting null is harmless.
    delete fejl;
}

TEST_F(StandinDataoverforselBilagsreglerTest, ANewRuleIsAnsweredWithItsIdAndKeptUnderItsKey)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Builds a fresh rule without a server id on each call. Property and text are the same and
    // only the account differs, so the second save can be matched by its key alone.
    const auto ny = [this](int Konto) {
        auto *r = static_cast<TBilagskonteringRegelStateCO *>(TBilagskonteringRegelStateCO::StaticClass()->CreateNew());
        r->SetsystemNummer(5001);
        r->Settekst(QStringLiteral("Vandværket"));
        TQ27KontoNr konto;
        // The number holds the account followed by a two-digit specification: 3310 becomes 331000,
        // account 3310 with specification 00.
        konto.SetAsInteger(Konto * 100);
        r->SetbKontonummer(&konto);
        r->Setsted(-1);
        return Held(r);
    };
    const std::string gemte = "SELECT count(*) FROM bilagskontering_regel WHERE tekst = 'Vandværket'";
    TMultiError *spoergsmaal = nullptr;
    TBilagskonteringRegelStateCO *gemt = Facade()->saveBilagskonteringRegel(ny(3310), spoergsmaal);
    ASSERT_TRUE(gemt);
    EXPECT_EQ(gemt->ObjectID(), QStringLiteral("BR-4"));
    // This is a new object with the same key, so it must take over BR-4 and change its account
    // from 3310 to 3210, leaving one row instead of two.
    TBilagskonteringRegelStateCO *igen = Facade()->saveBilagskonteringRegel(ny(3210), spoergsmaal);
    ASSERT_TRUE(igen);
    EXPECT_EQ(igen->ObjectID(), gemt->ObjectID());
    EXPECT_EQ(Count(gemte), 1);
    EXPECT_EQ(Count(gemte + " AND konto_grund = 3210"), 1);
    delete spoergsmaal;

    generel::InvalidStateStates ingen;
    // The rule read back carries its id. Saving it with another text therefore renames BR-4, where
    // a rule without an id would be looked up by its text.
    const dataoverforsel::BilagskonteringRegelState omdoebt
        = FStub.findBilagskonteringRegel(5001, QStringLiteral("Vandværket"), QString(), 0);
    omdoebt->setTekst(QStringLiteral("Vandværket Nord"));
    EXPECT_EQ(FStub.saveBilagskonteringRegel(omdoebt, ingen)->id(), QStringLiteral("BR-4"))
        << "a stored rule takes its new text";
    EXPECT_EQ(Count(gemte), 0);
    // The old name is put back because the counts in the rest of the test search for it.
    omdoebt->setTekst(QStringLiteral("Vandværket"));
    FStub.saveBilagskonteringRegel(omdoebt, ingen);

    // The first rule has no text. The second has the key of the stored rule but the account 1234,
    // so it would overwrite that rule if it were let through.
    const struct
    {
        const char *Tekst;
        int Cvr;
        int Konto;
        int Objection;
    } afvist[] = {{"", 0, 3310, 1516071}, {"Vandværket", 0, 1234, 1516072}};
    for (const auto &t : afvist) {
        SCOPED_TRACE(t.Objection);
        auto r = std::make_shared<dataoverforsel::TBilagskonteringRegelState>();
        r->setSystemNummer(5001);
        r->setTekst(QString::fromUtf8(t.Tekst));
        r->setCvrNummer(t.Cvr);
        r->setKontoGrund(t.Konto);
        generel::InvalidStateStates objektioner;
        const dataoverforsel::BilagskonteringRegelState svar = FStub.saveBilagskonteringRegel(r, objektioner);
        // A refusal may be answered with nothing or with a rule that has no id; both mean that
        // nothing was stored.
        EXPECT_TRUE(!svar || svar->id().isEmpty());
        EXPECT_EQ(Objection(objektioner), t.Objection);
        // Had the second rule been saved, the account would now be 1234 and this count 0.
        EXPECT_EQ(Count(gemte + " AND konto_grund = 3210"), 1);
    }

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    auto vestergaard = std::make_shared<dataoverforsel::TBilagskonteringRegelState>();
    vestergaard->setSystemNummer(5002);
    vestergaard->setTekst(QStringLiteral("Vandværket"));
    vestergaard->setKontoGrund(3310);
    generel::InvalidStateStates objektioner;
    // Missing access arrives as an exception and not in the list of objections. The code stays 0
    // if nothing is thrown, which fails the comparison below.
    int kode = 0;
    try {
        FStub.saveBilagskonteringRegel(vestergaard, objektioner);
    } catch (const EInvalidStateException &e) {
        kode = e.errorCode();
    }
    EXPECT_EQ(kode, 1005001);
    // The query names no property, so a rule stored for 5002 would have made this 2.
    EXPECT_EQ(Count(gemte), 1);
}

TEST_F(StandinDataoverforselBilagsreglerTest, ThisWeeksRunMessagesTellWhereTheInvoiceLinesWent)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TMultiError *fejl = nullptr;
    TKOVObjectList *uge = Held(Facade()->listDataoverforselMeddelelse(5001, 20261224, 20261230, fejl));
    // Stops the test on a wrong count, since the lines below use positions 0 to 3. The period
    // covers seven days, with both end dates given as year, month and day in one number.
    ASSERT_EQ(uge->Count(), 4);
    QStringList tekster;
    for (int i = 0; i < uge->Count(); ++i)
        tekster << static_cast<TDataOverforselMeddelelseStateCO *>(uge->Items(i))->meddelelse();
    EXPECT_TRUE(tekster[0].contains(QStringLiteral("Foderstoffen Øst A/S")));
    EXPECT_TRUE(tekster[1].contains(QLatin1String("\"Diesel\"")));
    EXPECT_TRUE(tekster[2].contains(QLatin1String("\"Kalkammonsalpeter 27\"")));
    EXPECT_TRUE(tekster[3].contains(QString::fromUtf8("\"Kalkammonsalpeter 27\" på faktura 70413")))
        << "the line of this week's invoice that waits for a rule";
    // The diesel message at position 1 also carries the account the line was posted to, here 3110
    // without its specification.
    EXPECT_EQ(static_cast<TDataOverforselMeddelelseStateCO *>(uge->Items(1))->bKontonummer()->GetGrundkonto(), 3110);
    // This period ends on the 23rd, the day before the week above begins, so the two do not
    // overlap.
    EXPECT_EQ(Held(Facade()->listDataoverforselMeddelelse(5001, 20261201, 20261223, fejl))->Count(), 1)
        << "the run of nine days ago";
    EXPECT_EQ(Held(Facade()->listDataoverforselMeddelelse(5002, 20261224, 20261230, fejl))->Count(), 0);
    delete fejl;
}

} // namespace StandinDataoverforselBilagsreglerTest
} // namespace StandinTest
