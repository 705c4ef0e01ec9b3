// The cash-book stub against the stand-in: opening balances listed, refused and saved; the balance of
// each payment type against SQL over the postings; the period that the task choice gives for a date;
// and the months with their states for the printouts.

#include <functional>
#include <memory>

#include "StandinFixture.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace {

using namespace kasseregistrering;

constexpr int kKreds = 4;
constexpr int kKontoplan = 1;
// These are system numbers, which the stub's calls take, not property numbers: Østergård is
// property 10001 but system number 5001.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// Reduces a list of errors to its codes in list order, so that one comparison checks the number of
// errors, their order and their codes.
QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &e : Liste)
        koder.append(e->errorCode());
    return koder;
}

// Calls the stub directly with system numbers and sets no current member; the log-on in SetUp is
// all the session it needs.
class StandinKasseSaldiTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    }

    // Dato is passed on by reference, and the tests read from it afterwards the date the balances
    // belong to. An unexpected message fails the test but still returns the lines, so callers
    // check the size before they index.
    PrimoSaldoStateArray Primo(int SystemNummer, int &Dato)
    {
        generel::InvalidStateStates meddelelser;
        const PrimoSaldoStateArray linier = FStub.listPrimoSaldi(kKontoplan, kKreds, SystemNummer, Dato, meddelelser);
        EXPECT_TRUE(meddelelser.isEmpty());
        return linier;
    }

    TKasseregistreringFacadeStub FStub;
};

// Østergård opened its cash book at the start of last year with a balance on each of its three payment
// types; Vestergård has none yet and is offered its payment types at the start of its first open year.
TEST_F(StandinKasseSaldiTest, OpeningBalancesAreListedPerPaymentType)
{
    EXPECT_TRUE(FStub.findesPrimoSaldi(kOestergaard));
    EXPECT_FALSE(FStub.findesPrimoSaldi(kVestergaard));
    // An unknown system number is an error, not a plain "no balances".
    EXPECT_THROW(FStub.findesPrimoSaldi(999999), EInvalidStateException);

    int dato = 0;
    const PrimoSaldoStateArray oester = Primo(kOestergaard, dato);
    EXPECT_EQ(dato, DemoDato(1, 101));
    ASSERT_EQ(oester.size(), 3);
    // Basic account * 100 + specification: 601000 and 601005 are the same basic account 6010, with
    // specifications 0 and 5.
    const int konti[] = {601000, 611000, 601005};
    const double saldi[] = {250000.0, 5000.0, 12500.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(oester[i]->betalingsArtNummer(), i + 1);
        EXPECT_EQ(oester[i]->grundKontoNummer() * 100 + oester[i]->specKontoNummer(), konti[i]);
        EXPECT_FALSE(oester[i]->kontoTekst().isEmpty());
        EXPECT_FALSE(oester[i]->id().isEmpty());
        EXPECT_EQ(oester[i]->primoSaldo(), saldi[i]);
    }

    const PrimoSaldoStateArray vester = Primo(kVestergaard, dato);
    EXPECT_EQ(dato, DemoDato(1, 101));
    // Only two types, against Østergård's three; the refusal of payment type 3 in the next test
    // depends on this.
    ASSERT_EQ(vester.size(), 2) << "the district's payment types";
    for (const PrimoSaldoState &l : vester)
        EXPECT_EQ(l->primoSaldo(), 0.0);
}

// Any bad line or date refuses the whole save; a good one replaces the property's balances.
TEST_F(StandinKasseSaldiTest, SavedOpeningBalancesAreRefusedOrStoredWhole)
{
    // Aendr spoils the second line before the save; Code and Property are what the single
    // resulting error must carry.
    struct TCase
    {
        const char *Name;
        int Dato;
        std::function<void(TPrimoSaldoState &)> Aendr;
        int Code;
        const char *Property;
    };
    // Each case has one thing wrong. The date cases leave the lines alone, so only the date can
    // cause the refusal. A missing sub-account is reported on grundKontoNummer, the same property
    // as a missing basic account.
    const TCase cases[] = {
        {"an account outside the chart", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setGrundKontoNummer(9999); },
            1610001, "grundKontoNummer"},
        {"a sub-account the chart lacks", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setSpecKontoNummer(7); },
            1610001, "grundKontoNummer"},
        {"a payment type the property lacks", DemoDato(1, 101), [](TPrimoSaldoState &L) { L.setBetalingsArtNummer(3); },
            1610010, "betalingsArtNummer"},
        {"a date in the locked year", DemoDato(2, 101), [](TPrimoSaldoState &) {}, 1610003, "primoDato"},
        {"a date before the accounting years", DemoDato(3, 101), [](TPrimoSaldoState &) {}, 1610002, "primoDato"},
    };
    int dato = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // The lines are fetched anew for each case, so that one case's change does not follow into
        // the next.
        const PrimoSaldoStateArray linier = Primo(kVestergaard, dato);
        ASSERT_EQ(linier.size(), 2);
        // The first line is valid and has a balance. Were it stored although the second is
        // refused, findesPrimoSaldi would turn true at the end of the round.
        linier[0]->setPrimoSaldo(100);
        c.Aendr(*linier[1]);
        generel::InvalidStateStates meddelelser, fejl;
        FStub.savePrimoSaldi(kVestergaard, c.Dato, linier, meddelelser, fejl);
        // Has to be fatal, as the lines below read fejl[0].
        ASSERT_EQ(Koder(fejl), QList<int>{c.Code});
        EXPECT_EQ(fejl[0]->propertyName(), QString::fromLatin1(c.Property));
        EXPECT_FALSE(fejl[0]->errorText().isEmpty());
        EXPECT_FALSE(FStub.findesPrimoSaldi(kVestergaard));
    }

    PrimoSaldoStateArray linier = Primo(kVestergaard, dato);
    linier[0]->setPrimoSaldo(1234.56);
    // A negative amount of less than one whole unit, to show that both the sign and the hundredths
    // survive the save.
    linier[1]->setPrimoSaldo(-0.35);
    generel::InvalidStateStates meddelelser, fejl;
    // The date differs from the one offered, the start of last year, so reading back the start of
    // this year proves that the date was stored too.
    FStub.savePrimoSaldi(kVestergaard, DemoDato(0, 101), linier, meddelelser, fejl);
    EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty());
    EXPECT_TRUE(FStub.findesPrimoSaldi(kVestergaard));
    linier = Primo(kVestergaard, dato);
    EXPECT_EQ(dato, DemoDato(0, 101));
    ASSERT_EQ(linier.size(), 2);
    EXPECT_EQ(linier[0]->primoSaldo(), 1234.56);
    EXPECT_EQ(linier[1]->primoSaldo(), -0.35);
    // The table keeps whole hundredths: 1234.56 is 123456 and -0.35 is -35, together 123421.
    EXPECT_EQ(Count("SELECT sum(saldo_oere) FROM kasse_primosaldo WHERE system_nummer = 5002"), 123456 - 35);
}

// Each payment type's balance is its opening balance plus its postings from the opening date on.
TEST_F(StandinKasseSaldiTest, BalancesPerPaymentTypeAreTheOpeningBalancePlusThePostings)
{
    // The expected figures are worked out by SQL from the tables, independently of the server's
    // own sum.
    const AfstemningsLinieStateArray linier = FStub.listSaldoPrBetArt(kOestergaard);
    ASSERT_EQ(linier.size(), 3);
    for (const AfstemningsLinieState &l : linier) {
        SCOPED_TRACE(l->betalingsArt());
        const QString art = QString::number(l->betalingsArt());
        const qint64 primo
            = Count("SELECT saldo_oere FROM kasse_primosaldo WHERE system_nummer = 5001 AND betalingsart = ?1", art);
        // The sum over no rows is NULL in SQL; coalesce makes it 0 for a payment type without
        // postings. The date is Østergård's opening date, and earlier postings do not count.
        const qint64 bevaegelse = Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer "
                                        "= 5001 AND kode_betalingsart = ?1 AND posterings_dato >= "
                + std::to_string(DemoDato(1, 101)),
            art);
        EXPECT_EQ(l->systemNummer(), kOestergaard);
        EXPECT_EQ(l->kontoNummer(),
            Count("SELECT konto FROM kasse_primosaldo WHERE system_nummer = 5001 AND betalingsart = ?1", art));
        EXPECT_FALSE(l->kontoTekst().isEmpty());
        EXPECT_EQ(l->primoSaldo(), double(primo) / 100);
        // Converted to double before the division, as whole-number division would drop the
        // hundredths: 123456 / 100 gives 1234.
        EXPECT_EQ(l->ultimoSaldo(), double(primo + bevaegelse) / 100);
    }
    // Guards the comparison above: with no postings at all, the opening balance alone would pass
    // it.
    EXPECT_NE(linier[0]->ultimoSaldo(), linier[0]->primoSaldo()) << "the bank has postings";

    const AfstemningsLinieStateArray vester = FStub.listSaldoPrBetArt(kVestergaard);
    ASSERT_EQ(vester.size(), 2);
    EXPECT_EQ(vester[0]->primoSaldo(), 0.0);
    // Without a saved opening balance there is no date to count from, so every posting of payment
    // type 1 is included.
    EXPECT_EQ(vester[0]->ultimoSaldo(),
        double(
            Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5002 AND kode_betalingsart = 1"))
            / 100);
}

// The task choice's statement period (the current calendar year), moved by whole years to hold a date.
TEST_F(StandinKasseSaldiTest, ThePeriodOfTheTaskChoiceHoldsTheDate)
{
    struct TCase
    {
        const char *Name;
        int Dato;
        int Fra;
        int Til;
    };
    // Date 0 stands for no date and gives the current year. 15 December of last year moves the
    // period back one whole year, 1 January to 31 December. The locked year gets its period like
    // the others.
    const TCase cases[] = {
        {"no date", 0, DemoDato(0, 101), DemoDato(0, 1231)},
        {"a date of this year", DemoDato(0, 615), DemoDato(0, 101), DemoDato(0, 1231)},
        {"a date of last year", DemoDato(1, 1215), DemoDato(1, 101), DemoDato(1, 1231)},
        {"a date of the locked year", DemoDato(2, 101), DemoDato(2, 101), DemoDato(2, 1231)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const generel::PeriodeState p = FStub.foreslaaPeriodeUdFraOpgavevalg(kOestergaard, c.Dato);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->id().isEmpty());
        EXPECT_EQ(p->fraDato(), c.Fra);
        EXPECT_EQ(p->tilDato(), c.Til);
    }
    // The property is checked even when no date is given.
    EXPECT_THROW(FStub.foreslaaPeriodeUdFraOpgavevalg(999999, 0), EInvalidStateException);
}

// The months up to the current one, newest first: last year's December reconciled, the locked year's
// months locked, the others without a state.
TEST_F(StandinKasseSaldiTest, ThePeriodListRunsBackFromTheCurrentMonth)
{
    // Both list types must give the same months and states.
    for (const int art : {0, 1}) {
        SCOPED_TRACE(art);
        const PeriodeTilstandStateArray perioder
            = FStub.listPerioderTilstande(periodeListTyper(art), kKreds, kOestergaard);
        const QDate idag = QDate::currentDate();
        // Two full earlier years plus this year's months so far: in May 24 + 5 = 29.
        ASSERT_EQ(perioder.size(), 24 + idag.month());
        // Month * 100 + 1 is the first day of the month, so May gives 501.
        EXPECT_EQ(perioder[0]->periodeFra(), DemoDato(0, idag.month() * 100 + 1));
        EXPECT_EQ(perioder.last()->periodeFra(), DemoDato(2, 101));
        QString tilstande;
        for (qsizetype i = 0; i < perioder.size(); ++i) {
            EXPECT_EQ(perioder[i]->sekvens(), i + 1);
            if (i > 0) {
                // The list runs backwards, so the entry before this one is the following month.
                // The day before its first day must be this month's last, which covers months of
                // different length and leap years: 1 March leads to 28 or 29 February.
                const QDate foer = QDate::fromString(QString::number(perioder[i - 1]->periodeFra()), u"yyyyMMdd");
                EXPECT_EQ(perioder[i]->periodeTil(), foer.addDays(-1).toString(u"yyyyMMdd").toInt());
            }
            tilstande += perioder[i]->tilstand();
        }
        // One character per month, newest first. In May: five blanks for this year, A for last
        // December, eleven blanks for the rest of last year and twelve L for the locked one, 29 in
        // all.
        EXPECT_EQ(tilstande, QString(idag.month(), u' ') + u'A' + QString(11, u' ') + QString(12, u'L'));
    }
}

} // namespace
} // namespace StandinTest
