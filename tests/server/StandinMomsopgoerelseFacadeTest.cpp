// The VAT-statement and securities-quote facade objects against the stand-in, as the demo consultant on
// Østergård (10001): a currency's one quote on an invoice date and the securities search; the returns of
// the demo postings' quarters, whose lines are the cash book's VAT summed by SQL; a second return for a
// quarter that asks and is then stored as the next correction; the lock and transfer from step 1 to 64
// with its receipt; a locked return's deletion refused; a 7-digit SE number refused; and the national VAT
// texts, which only an administrator changes.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QDate>

#include "StandinFacadeFixture.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinMomsopgoerelseFacadeTest {

// The system number the facade calls take, as opposed to the property number 10001 that SetUp
// looks it up by. SqlMoms and Returer have the same 5001 written into their SQL.
constexpr int kOestergaard = 5001;
constexpr int kSeNr = 12345678;
// The demo's VAT codes of incoming (purchase) and outgoing (sales) VAT.
constexpr int kKoebsmoms = 1;
constexpr int kSalgsmoms = 2;

// Converts kroner to whole øre, rounding halves away from zero. The cast alone would truncate:
// 0.29 * 100 is 28.999999999999996 in floating point and would become 28, while adding 0.5 first
// gives 29. A negative amount gets -0.5 for the same reason.
qint64 Oere(double Kroner)
{
    return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5));
}

// Makes Østergård the current property and gives the tests helpers that read the same figures two
// ways, through the facade and by SQL. Returns from List and Tilsvar belong to the fixture's
// lists, and those from NyForFoersteKvartal to FNye, so a test frees neither kind itself.
class StandinMomsopgoerelseFacadeTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterMomsopgoerelseClasses();
        RegisterKurserClasses();
        StandinDemoTest::SetUp();
        // A fatal assertion in the base class's SetUp leaves only that function. Without this test
        // the lines below would go on with a system that was not set up.
        if (HasFatalFailure())
            return;
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        // The tests use kOestergaard directly, so the property found by 10001 must be the one with
        // that system number.
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kOestergaard);
    }

    // Frees the last listing before the base class closes down. The returns in FNye go later, when
    // the fixture object itself is destroyed.
    void TearDown() override
    {
        FreeAndNilObjectList(FTekster);
        FreeAndNilObjectList(FTilsvar);
        StandinTest::TearDown();
    }

    TMomsOpgoerelseFacadeCO &Moms() { return *FSystem->momsOpgoerelseFacade(); }

    // The property's returns with all lines, kept until the test ends (or the next listing).
    TKOVObjectList &List()
    {
        // The former listing dies here, and with it any pointer taken from it. A test that needs
        // something from an earlier listing copies it out first, as with the ObjectID strings.
        FreeAndNilObjectList(FTekster);
        FreeAndNilObjectList(FTilsvar);
        // The two flags ask for every line and no summing; the test of the sums passes them the
        // other way round.
        FTilsvar = Moms().listMomsOpgoerelse(FTekster, kOestergaard, true, false);
        return *FTilsvar;
    }

    // Lists afresh on each call, so it shows what is stored now but ends the life of returns
    // fetched before. In the untouched demo, indexes 0 to 3 are last year's quarters and 4 to 7
    // this year's.
    TMomsTilsvarStateCO *Tilsvar(int Index) { return static_cast<TMomsTilsvarStateCO *>(List().Objects(Index)); }

    // The amount in kroner of the line with this number, or -1 when the return has no such line.
    static double Linie(const TMomsTilsvarStateCO &T, int Linienr)
    {
        for (int i = 0; i < T.momslinierObjectList()->Count(); ++i) {
            const auto *l = static_cast<TMomsTilsvarLinieStateCO *>(T.momslinierObjectList()->Objects(i));
            if (l->linienr() == Linienr)
                return l->momsbelob();
        }
        return -1;
    }

    // The expected figure in øre, taken straight from the postings. Dates are integers of the form
    // yyyymmdd, so BETWEEN compares them in calendar order with both ends included. COALESCE makes
    // a period without postings 0 instead of NULL.
    qint64 SqlMoms(int Kode, int Fra, int Til) const
    {
        return Count("SELECT COALESCE(SUM(belob_moms_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 "
                     "AND kode_moms = "
            + std::to_string(Kode) + " AND posterings_dato BETWEEN " + std::to_string(Fra) + " AND "
            + std::to_string(Til));
    }

    // The demo starts with 8, so the tests compare with 8, 9 or 7 to see whether a save or
    // deletion took effect.
    qint64 Returer() const { return Count("SELECT COUNT(*) FROM moms_tilsvar WHERE system_nummer = 5001"); }

    // A new return of the first quarter of this year (or of AarTilbage years back).
    TMomsTilsvarStateCO *NyForFoersteKvartal(int SeNr, int AarTilbage = 0)
    {
        auto *ny = static_cast<TMomsTilsvarStateCO *>(TMomsTilsvarStateCO::StaticClass()->CreateNew());
        // Handed to FNye at once, so the return is freed even if an assertion ends the test early.
        FNye.emplace_back(ny);
        ny->Setsenr(SeNr);
        TKOVDate fra;
        // The second argument is month and day as one number: 101 is 1 January and 331 is 31
        // March.
        fra.SetAsInteger(DemoDato(AarTilbage, 101));
        TKOVDate til;
        til.SetAsInteger(DemoDato(AarTilbage, 331));
        ny->Setfradato(&fra);
        ny->Settildato(&til);
        ny->Setmomsprincip(2);
        ny->Setomfang(2);
        auto *linie = static_cast<TMomsTilsvarLinieStateCO *>(TMomsTilsvarLinieStateCO::StaticClass()->CreateNew());
        linie->Setlinienr(100);
        // In kroner; the test of the sums finds it again as 12500 øre.
        linie->Setmomsbelob(125);
        linie->SetmomsbelobRet(u'*');
        ny->momslinierObjectList()->Add(linie);
        return ny;
    }

    // Gives up a reference with Free instead of using delete, since others may hold the same
    // object: saveMomsAngivelse, for one, returns a reference of its own to the return it was
    // given.
    struct TFree
    {
        void operator()(TMomsTilsvarStateCO *T) const { T->Free(); }
    };
    std::vector<std::unique_ptr<TMomsTilsvarStateCO, TFree>> FNye;
    // Filled by the latest listing, either through List or by the sums test itself, and null while
    // nothing is listed.
    TKOVObjectList *FTekster = nullptr;
    TKOVObjectList *FTilsvar = nullptr;
};

TEST_F(StandinMomsopgoerelseFacadeTest, ACurrencyOnAnInvoiceDateHasOneQuoteTheLatestUpToIt)
{
    // Packs a date as yyyymmdd, so 9 March 2024 becomes 20240309.
    const auto dato = [](const QDate &D) { return D.year() * 10000 + D.month() * 100 + D.day(); };
    // Three months back, so that both the 9th of that month and the 9th of the next, used below as
    // the due date, are in the past.
    const QDate dag = Kalender::IDag().addMonths(-3);
    TKOVDate faktura;
    faktura.SetAsInteger(dato(QDate(dag.year(), dag.month(), 9)));
    double kurs = 0;
    QString besked;
    ASSERT_TRUE(FSystem->KursFacade()->hentValutakurs(QStringLiteral("EUR"), &faktura, &faktura, kurs, besked))
        << besked.toStdString();
    // The expected rate is the newest quote not later than the invoice date. Both sides are
    // compared as whole ten-thousandths, which avoids testing doubles for equality.
    const qint64 forventet = Count("SELECT CAST(ROUND(k.kurs * 10000) AS INTEGER) FROM papir_kurs k JOIN papir p "
                                   "ON p.id = k.papir_id WHERE p.isinkode = 'EUR' AND k.kursdato <= "
        + std::to_string(faktura.AsInteger()) + " ORDER BY k.kursdato DESC LIMIT 1");
    EXPECT_EQ(qint64(std::llround(kurs * 10000)), forventet);

    // Over two months an invoice has two quotes, and the rate is left to the user.
    TKOVDate forfald;
    forfald.SetAsInteger(dato(QDate(dag.year(), dag.month(), 9).addMonths(1)));
    // A value set beforehand, to show that a refused lookup leaves the caller's rate untouched.
    kurs = 750;
    EXPECT_FALSE(FSystem->KursFacade()->hentValutakurs(QStringLiteral("EUR"), &faktura, &forfald, kurs, besked));
    EXPECT_EQ(kurs, 750);
    EXPECT_TRUE(besked.contains(QLatin1String("2 kurser"))) << besked.toStdString();
}

TEST_F(StandinMomsopgoerelseFacadeTest, SecuritiesMatchByIsinPrefixAndNamePartInAnyCase)
{
    TKOVDate dag;
    // Serves as both from and to date, so a paper can match with the quotes of one day only.
    dag.SetAsInteger(DemoDato(0, 101));
    TMultiError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    // The name part is given in capitals and the ISIN prefix in small letters, the opposite of how
    // the names are checked below, so a search sensitive to case would find nothing.
    FSystem->KursFacade()->findPapirer(QStringLiteral("KREDIT"), &dag, fejl, liste, QStringLiteral("dk00097"), &dag);
    EXPECT_EQ(fejl, nullptr);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Count(), 4) << "the four mortgage bonds, one quote each";
    for (int i = 0; i < liste->Count(); ++i)
        EXPECT_TRUE(static_cast<TPapirStateCO *>(liste->Objects(i))->Papirnavn().contains(QLatin1String("kredit")));
    FreeAndNilObjectList(liste);

    // A from date after the to date: an invalid state, and no securities.
    TKOVDate foer;
    // The same day last year, passed as the to date, while dag is still the from date.
    foer.SetAsInteger(DemoDato(1, 101));
    FSystem->KursFacade()->findPapirer(QString(), &dag, fejl, liste, QString(), &foer);
    ASSERT_NE(fejl, nullptr);
    // The error belongs to the caller, so it is wrapped to be deleted when the test ends.
    const std::unique_ptr<TMultiError> spoergsmaal(fejl);
    EXPECT_EQ(spoergsmaal->GetError(0)->PropertyName(), QStringLiteral("tilDato"));
    // Even a refused search hands back a list, empty, which has to be freed like any other.
    EXPECT_EQ(liste->Count(), 0);
    FreeAndNilObjectList(liste);
}

// Last year's quarters locked and transferred with receipts, this year's checked; the lines from SQL.
TEST_F(StandinMomsopgoerelseFacadeTest, TheReturnsLinesAreTheCashBooksVatPerQuarter)
{
    // Refers to the fixture's own list, so the loop below must not call List or Tilsvar, which
    // would free it.
    const TKOVObjectList &tilsvar = List();
    ASSERT_EQ(tilsvar.Count(), 8);
    EXPECT_EQ(FTekster->Count(), 8);
    // First and last day of each quarter as month and day. With i = 5 the loop takes this year and
    // entry 1, that is 1 April to 30 June.
    const int kvartaler[][2] = {{101, 331}, {401, 630}, {701, 930}, {1001, 1231}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto *t = static_cast<TMomsTilsvarStateCO *>(tilsvar.Objects(i));
        const int aarTilbage = i < 4 ? 1 : 0;
        const int fra = DemoDato(aarTilbage, kvartaler[i % 4][0]);
        const int til = DemoDato(aarTilbage, kvartaler[i % 4][1]);
        EXPECT_EQ(t->fradato()->AsInteger(), fra);
        EXPECT_EQ(t->tildato()->AsInteger(), til);
        EXPECT_EQ(t->senr(), kSeNr);
        const qint64 salg = SqlMoms(kSalgsmoms, fra, til);
        const qint64 koeb = SqlMoms(kKoebsmoms, fra, til);
        EXPECT_EQ(Oere(Linie(*t, 100)), salg);
        EXPECT_EQ(Oere(Linie(*t, 200)), -koeb);
        EXPECT_EQ(Oere(Linie(*t, 699)), salg + koeb);
        EXPECT_EQ(t->tilstand(), aarTilbage == 1 ? QChar(u'L') : QChar(u'T'));
        TMomsKvitteringStateCO *kvittering = Moms().hentMomsKvittering(t->ObjectID());
        // Only last year's returns have been transferred, so only they have a receipt; for the
        // others the facade answers null.
        EXPECT_EQ(kvittering != nullptr, aarTilbage == 1);
        if (kvittering) {
            EXPECT_EQ(t->statusTS(), 9);
            EXPECT_EQ(kvittering->senr(), kSeNr);
            kvittering->Free();
        }
    }
    // Guards against an empty comparison: with no sales posted, the line checks above could pass
    // as zero against zero.
    EXPECT_GT(SqlMoms(kSalgsmoms, DemoDato(1, 101), DemoDato(1, 1231)), 0) << "the demo posts sales";
}

// Summed per SE number, a quarter of two places shows once, under the receipt of its transferred
// return; the chosen lines are those with an amount, and the VAT payable, with only their texts.
TEST_F(StandinMomsopgoerelseFacadeTest, TheSumsPerSeNumberAndTheChosenLines)
{
    // Kept as a string because the later listings free the return it comes from.
    const QString foerste = Tilsvar(0)->ObjectID();
    // Another place of the same SE number and quarter.
    TMomsTilsvarStateCO *sted2 = NyForFoersteKvartal(kSeNr, 1);
    // The different place keeps this from counting as a second return for the quarter, so the save
    // stores it without a question although the confirming argument is false.
    sted2->Setsted(2);
    TMultiError *fejl = nullptr;
    // The save returns a reference of its own, which is released here; FNye still holds sted2.
    TKOVForretningsKlasse::Free(Moms().saveMomsAngivelse(fejl, false, sted2, kOestergaard));
    ASSERT_EQ(fejl, nullptr);
    ASSERT_EQ(List().Count(), 9);
    // The first place's amount alone, read before the listing is replaced by the summed one.
    const double salg = Linie(*Tilsvar(0), 100);

    // The call below overwrites both pointers, so the old lists must be freed first.
    FreeAndNilObjectList(FTekster);
    FreeAndNilObjectList(FTilsvar);
    FTilsvar = Moms().listMomsOpgoerelse(FTekster, kOestergaard, false, true);
    ASSERT_EQ(FTilsvar->Count(), 8);
    const auto *sum = static_cast<TMomsTilsvarStateCO *>(FTilsvar->Objects(0));
    // A summed return belongs to no single place and shows 0. Its orgId names the stored return
    // behind it, which is how the receipt is found.
    EXPECT_EQ(sum->sted(), 0);
    EXPECT_EQ(sum->orgId(), foerste);
    EXPECT_EQ(Oere(Linie(*sum, 100)), Oere(salg) + 12500);
    TMomsKvitteringStateCO *kvittering = Moms().hentMomsKvittering(sum->orgId());
    ASSERT_NE(kvittering, nullptr);
    kvittering->Free();
    QList<int> linier;
    for (int i = 0; i < FTekster->Count(); ++i)
        linier.append(static_cast<TMomsTekstStateCO *>(FTekster->Objects(i))->linienr());
    // Of the eight text lines, only these three are left by the choice of lines.
    EXPECT_EQ(linier, QList<int>({100, 200, 699}));
}

TEST_F(StandinMomsopgoerelseFacadeTest, ASecondReturnForAQuarterAsksThenIsStoredAsTheNextCorrection)
{
    TMomsTilsvarStateCO *ny = NyForFoersteKvartal(kSeNr);
    const QString nytId = ny->ObjectID();
    TMultiError *fejl = nullptr;
    // Unconfirmed, the save answers with null and puts its question in fejl; the new return keeps
    // its temporary ID and can be saved again.
    EXPECT_EQ(Moms().saveMomsAngivelse(fejl, false, ny, kOestergaard), nullptr);
    ASSERT_NE(fejl, nullptr);
    std::unique_ptr<TMultiError> spoergsmaal(fejl);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1031020);
    EXPECT_EQ(Returer(), 8) << "nothing stored";
    EXPECT_EQ(ny->ObjectID(), nytId);

    // The first question now belongs to spoergsmaal, so the pointer is cleared for the check that
    // the confirmed save leaves none.
    fejl = nullptr;
    TMomsTilsvarStateCO *gemt = Moms().saveMomsAngivelse(fejl, true, ny, kOestergaard);
    EXPECT_EQ(fejl, nullptr);
    ASSERT_EQ(gemt, ny);
    // Releases the reference the save returned. The object lives on through FNye and is still read
    // below.
    gemt->Free();
    EXPECT_FALSE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(ny->version(), 1);
    EXPECT_EQ(Linie(*ny, 100), 125);
    EXPECT_EQ(Returer(), 9);
    EXPECT_EQ(Count("SELECT version FROM moms_tilsvar WHERE id = " + ny->ObjectID().toStdString()), 1);
}

TEST_F(StandinMomsopgoerelseFacadeTest, LockAndTransferReachTheLastStepAndAReceipt)
{
    // The first quarter of this year: checked, but not yet locked. The pointer stays valid because
    // the test does not list again.
    TMomsTilsvarStateCO *tilsvar = Tilsvar(4);
    ASSERT_EQ(tilsvar->tilstand(), QChar(u'T'));
    QString rapport;
    // A trial run that only writes its report; the missing receipt just below shows that nothing
    // was transferred.
    Moms().testLaasOgOverfoerMomsTilSkat(kOestergaard, tilsvar, false, rapport);
    EXPECT_TRUE(rapport.contains(QLatin1String("Sum af linie 100-199"))) << rapport.toStdString();
    EXPECT_EQ(Moms().hentMomsKvittering(tilsvar->ObjectID()), nullptr);

    int advarsler = 0;
    TMultiError *fejl = nullptr;
    // The callback decides on each warning, and true lets the transfer go on. Here it accepts a
    // warning set of exactly one entry, and advarsler shows that it was asked once.
    EXPECT_TRUE(Moms().LaasOgOverfoerTilSkat(
        kOestergaard, tilsvar, false,
        [&](const TMultiError &A) {
            ++advarsler;
            return A.Count() == 1;
        },
        fejl));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(advarsler, 1);
    // The object passed in is itself brought up to date, so the new state is read from it without
    // listing again.
    EXPECT_EQ(tilsvar->tilstand(), QChar(u'L'));
    EXPECT_EQ(tilsvar->statusTS(), 9);
    EXPECT_EQ(tilsvar->overfoertTS(), 1);
    EXPECT_EQ(tilsvar->overfoertAf(), QStringLiteral("DEMO"));
    TMomsKvitteringStateCO *kvittering = Moms().hentMomsKvittering(tilsvar->ObjectID());
    ASSERT_NE(kvittering, nullptr);
    EXPECT_TRUE(kvittering->kvittering().contains(QLatin1String("modtaget af SKAT")));
    kvittering->Free();

    // Transferred once, it is not transferred again.
    EXPECT_EQ(Fejlkode([&] { Moms().LaasOgOverfoerTilSkat(kOestergaard, tilsvar, false, nullptr, fejl); }), 1031015);
}

TEST_F(StandinMomsopgoerelseFacadeTest, ALockedReturnsDeletionIsRefusedAndItStays)
{
    const QString laast = Tilsvar(0)->ObjectID();
    TMultiError *fejl = nullptr;
    // A refusal is thrown and leaves fejl null, while a question comes back in fejl without an
    // exception. The test tells the two apart this way.
    EXPECT_EQ(Fejlkode([&] { Moms().deleteMomsAngivelse(fejl, kOestergaard, laast, false); }), 1031013);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Returer(), 8);

    // An unlocked one asks first.
    const QString tjekket = Tilsvar(7)->ObjectID();
    // The last argument is the answer to the question: false only asks and deletes nothing, true
    // carries the deletion out.
    Moms().deleteMomsAngivelse(fejl, kOestergaard, tjekket, false);
    ASSERT_NE(fejl, nullptr);
    delete fejl;
    EXPECT_EQ(Returer(), 8);
    fejl = nullptr;
    Moms().deleteMomsAngivelse(fejl, kOestergaard, tjekket, true);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Returer(), 7);
}

TEST_F(StandinMomsopgoerelseFacadeTest, ASevenDigitSeNumberIsRefusedOnTheReturnAndNothingIsStored)
{
    TMomsTilsvarStateCO *ny = NyForFoersteKvartal(1234567);
    TMultiError *fejl = nullptr;
    // Confirmed from the start, so that what stops the save is the refusal and not the question
    // about a second return.
    EXPECT_EQ(Fejlkode([&] { Moms().saveMomsAngivelse(fejl, true, ny, kOestergaard); }), 1031010);
    // The same error is also left on the return, where a caller can read it after the exception.
    ASSERT_NE(ny->Error(), nullptr);
    EXPECT_EQ(ny->Error()->Code(), 1031010);
    EXPECT_EQ(Returer(), 8);

    // Nor a period that is no term, nor a change of a locked return.
    ny->Setsenr(kSeNr);
    TKOVDate til;
    // 1 January to 30 April is four months, which matches no half-year, quarter or month.
    til.SetAsInteger(DemoDato(0, 430));
    ny->Settildato(&til);
    EXPECT_EQ(Fejlkode([&] { Moms().saveMomsAngivelse(fejl, true, ny, kOestergaard); }), 1031011);
    TMomsTilsvarStateCO *laast = Tilsvar(0);
    // Any change will do; the point is that the return is locked.
    laast->SetbetalLevService(10);
    EXPECT_EQ(Fejlkode([&] { Moms().saveMomsAngivelse(fejl, true, laast, kOestergaard); }), 1031012);
    EXPECT_EQ(Returer(), 8);
}

TEST_F(StandinMomsopgoerelseFacadeTest, OnlyAnAdministratorChangesTheNationalTexts)
{
    // Owned by the test and kept across the log-on below, because the text changed as DEMO is then
    // saved as ADMIN.
    TKOVObjectList *tekster = Moms().listMomsTekst();
    ASSERT_EQ(tekster->Count(), 8);
    auto *tekst = static_cast<TMomsTekstStateCO *>(tekster->Objects(0));
    EXPECT_EQ(tekst->linienr(), 100);
    tekst->Settekst(QStringLiteral("Salgsmoms (udgående moms)"));
    // The demo user is refused with this code; the object keeps its new text for the second
    // attempt.
    EXPECT_EQ(Fejlkode([&] { Moms().saveMomsTekst(tekst); }), 1006001);

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    Moms().saveMomsTekst(tekst);
    FreeAndNilObjectList(tekster);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_tekst WHERE tekst = 'Salgsmoms (udgående moms)'"), 1);

    // The terms of three years: half-yearly, quarterly and monthly; one more, then deleted again.
    TKOVObjectList *terminer = Moms().listMomsTerminer();
    // Three years of 2 half-yearly, 4 quarterly and 12 monthly terms make 54.
    EXPECT_EQ(terminer->Count(), 3 * (2 + 4 + 12));
    FreeAndNilObjectList(terminer);
    auto *termin = static_cast<TMomsTerminerStateCO *>(TMomsTerminerStateCO::StaticClass()->CreateNew());
    termin->SetmomsPrincip(4);
    termin->SetperiodeNummer(1);
    TKOVDate dato;
    // Minus one year back is next year, so the term runs from 1 January to 31 March of that year.
    dato.SetAsInteger(DemoDato(-1, 101));
    termin->SetangivelsesPrimo(&dato);
    dato.SetAsInteger(DemoDato(-1, 331));
    termin->SetangivelsesUltimo(&dato);
    EXPECT_EQ(Fejlkode([&] { Moms().saveMomsTerminer(termin); }), 1031004) << "no fourth principle";
    termin->SetmomsPrincip(2);
    Moms().saveMomsTerminer(termin);
    terminer = Moms().listMomsTerminer();
    ASSERT_EQ(terminer->Count(), 3 * (2 + 4 + 12) + 1);
    TMomsTerminerStateCO *gemt = nullptr;
    // Found by start date and principle together, since terms of different lengths can begin on
    // the same day.
    for (int i = 0; i < terminer->Count(); ++i) {
        auto *t = static_cast<TMomsTerminerStateCO *>(terminer->Objects(i));
        if (t->angivelsesPrimo()->AsInteger() == DemoDato(-1, 101) && t->momsPrincip() == 2)
            gemt = t;
    }
    ASSERT_NE(gemt, nullptr);
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("ADMIN"));
    Moms().deleteMomsTerminer(gemt);
    // Deleting removes the row but not the object, which the list still holds until it is freed on
    // the next line.
    EXPECT_TRUE(gemt->IsLive());
    FreeAndNilObjectList(terminer);
    termin->Free();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_termin"), 3 * (2 + 4 + 12));
}

} // namespace StandinMomsopgoerelseFacadeTest
} // namespace StandinTest
