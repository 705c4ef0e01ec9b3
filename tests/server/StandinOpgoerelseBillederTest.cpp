// The statement pictures against the stand-in, through the client's generated stubs, as the demo consultant
// works on Østergård (property 10001, system number 5001) in the period of its saved task choice (the
// current year): a picture's statement lines summed from the demo postings, changed by a cash-book posting
// and a status posting, the proposal that closes a line on its status, the combined call with the mark of
// a calculated picture and its end by a saved posting, a locked task's refusal, the task's pictures and
// their activation, the postings behind the lines, the check of an opening balance, and the client's facade
// object on the same picture.

#include <algorithm>
#include <map>

#include "StandinFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederTest {

using opgoerelsebilleder::BundledCallStatus;

// Østergård's system number is the default of the helpers below; the SQL texts spell it out as
// 5001, so the constant and those texts have to be changed together.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
// Accounts are held here as one six-digit number, basic account times 100 plus specification:
// 101000 is account 1010 with specification 0, which the server's error texts write as 1010-00.
// Calls that want the two parts get them by / 100 and % 100.
constexpr int kKorn = 101000;
constexpr int kBank = 601000;

// The helpers give two views of the same figures: the lines the server calculates, in kroner as
// double, and sums taken straight from its tables, in whole øre. Oere brings the first to the unit
// of the second. Except for BeregnBillede, which takes a system number, the helpers work on
// Østergård, so a test on another property must set that number itself.
class StandinOpgoerelseBillederTest : public StandinDemoTest
{
protected:
    // The lines are keyed by six-digit account, so a test can ask with count() whether a line is
    // there and fetch it with at(), whatever order the server listed them in.
    struct TBillede
    {
        std::map<int, opgoerelsebilleder::OpgoerelseState> Primaer;
        // Stays empty when Beregn is called with Dele 1, which asks for the primary lines alone.
        std::map<int, opgoerelsebilleder::OpgoerelseState> Sekundaer;
        qsizetype Oevrige = 0; // entries of the supplementary information, notes and messages
    };

    // Indexes a line list by account. Two lines on the same account would fall together, the later
    // one replacing the earlier, so the map's size equals the list's only while each account has
    // one line.
    static std::map<int, opgoerelsebilleder::OpgoerelseState> Efter(
        const opgoerelsebilleder::OpgoerelseStateArray &Linier)
    {
        std::map<int, opgoerelsebilleder::OpgoerelseState> result;
        // Basic account 2210 with specification 0 gives the key 221000.
        for (const auto &l : Linier)
            result[l->kontoGrund() * 100 + l->kontoSpecifikation()] = l;
        return result;
    }

    // Asks the server afresh at each call, so a result is a snapshot: to see what a posting
    // changes, call once before it and once after. VisAlle also brings accounts without amounts. A
    // refusal leaves as an exception from the stub, which the tests catch through RefusalCode.
    TBillede Beregn(const QString &Kode, bool VisAlle = false, int Dele = 3)
    {
        opgoerelsebilleder::OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        FStub.beregnOpgoerelse(Dele, Kode, kOestergaard, VisAlle, false, false, primaer, sekundaer, notater,
            primaerSuppl, sekundaerSuppl, meddelelser);
        // The four side lists are added into one count, so a single comparison with 0 shows that
        // the picture came without notes, supplementary information and messages.
        return {Efter(primaer), Efter(sekundaer),
            notater.size() + primaerSuppl.size() + sekundaerSuppl.size() + meddelelser.size()};
    }

    // The sums of the server's tables for the property over the current year (the task period).
    qint64 Kasse(int Konto) const
    {
        // COALESCE turns the NULL that SUM gives over no rows into 0, so an account without
        // cash-book postings compares as zero. BETWEEN includes both the first and the last day of
        // the year.
        return Count("SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 "
                     "AND konto = "
            + std::to_string(Konto) + " AND posterings_dato BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND "
            + std::to_string(DemoDato(0, 1231)));
    }
    // Sums the statement's postings of one type on an account. With Dato 0 it covers the whole
    // current year; with a date it covers that day alone, which is how an opening is read from the
    // last day of the year before.
    qint64 Statement(char Type, int Konto, int Dato = 0) const
    {
        const std::string dato = Dato != 0
            ? " AND dato = " + std::to_string(Dato)
            : " AND dato BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
        // The left side is already a std::string when Type is added, so the character is appended.
        // Directly after a bare literal the same plus would be pointer arithmetic.
        return Count("SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND konto = "
            + std::to_string(Konto) + " AND posterings_type = '" + Type + "'" + dato);
    }

    // Rounds half away from zero, since the cast alone cuts towards zero. 123456.78 times 100 may
    // lie just under 12345678 as a double; the added 0.5 brings it to 12345678. A negative amount
    // needs -0.5: -18000 becomes -1800000.5 and is cut to -1800000.
    static qint64 Oere(double Kroner) { return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5)); }

    // Runs the server's calculation of the picture, after which the tests expect the state
    // "Beregnet". The ASSERT below leaves only this helper when it fails, not the test that called
    // it. When the server refuses, the exception passes the checks by and reaches RefusalCode.
    void BeregnBillede(const QString &Kode, int SystemNummer = kOestergaard)
    {
        generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
        posteringer::KontoNummer14CifretState konto;
        FStub.beregnBillede(SystemNummer, Kode, 0, fejl, meddelelser, spoergsmaal, konto);
        EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
        ASSERT_TRUE(konto);
        // The account is an object even when there is nothing to point at; an empty id then says
        // that no account is in error. The client's facade reports the same case as a null
        // pointer.
        EXPECT_TRUE(konto->id().isEmpty());
    }

    // A cash-book posting of the property on the day, paid from the bank (payment type 1), without VAT.
    void Kassepostering(int Konto, double Belob, int Dato)
    {
        auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setSystemNummer(kOestergaard);
        p->setPosteringsDato(Dato);
        p->setPosteringsType(u'E');
        // 401000 is sent as basic account 4010 and specification 0.
        p->setKontoGrundkonto(Konto / 100);
        p->setKontoSpecifikation(Konto % 100);
        p->setBilagPostering(901);
        p->setTekstPostering(QStringLiteral("Test"));
        // Amounts go to the server in kroner, while the tables are summed in øre: 1000 here counts
        // as 100000 in Kasse.
        p->setBelob(Belob);
        p->setBelobPostering(Belob);
        p->setKodeBetalingsart(1);
        generel::InvalidStateStates fejl, meddelelser, yderligere;
        kasseregistrering::TKasseregistreringFacadeStub().savePostering(p, 4, 1, false, fejl, meddelelser, yderligere);
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(fejl.isEmpty()) << fejl.front()->errorText().toStdString();
        ASSERT_TRUE(meddelelser.isEmpty());
    }

    // Builds a status posting on the last day of the year but does not save it. Callers change the
    // type, the dates or the property before they save, so this is also the starting point for the
    // adjusting postings. Being static, it can be called from a lambda that captures nothing.
    static posteringer::PosteringState Statuspostering(int Konto, double Belob)
    {
        auto p = std::make_shared<posteringer::TPosteringState>();
        p->setSystemNummer(kOestergaard);
        p->setPosteringsTypeKode(u'U');
        p->setDato(DemoDato(0, 1231));
        p->setKontoGrundkonto(Konto / 100);
        p->setKontoSpecifikation(Konto % 100);
        p->setTekstPostering(QStringLiteral("Optalt"));
        p->setBelob(Belob);
        p->setRegnskabsType(u'F');
        // -1 stands for no particular place, as on the picture's own lines, whose kodeSted is -1
        // too.
        p->setKodeSted(-1);
        p->setKodeProduktionsgren(-1);
        return p;
    }

    // True when a picture that has been calculated was touched by a later posting. A picture that
    // was never calculated answers false, so a test must call BeregnBillede before it can expect
    // true.
    bool Beroert(const QString &Kode)
    {
        return opgoerelse::TOpgoerelseFacadeStub().erBilledeBeroertTidlBeregnet(kOestergaard, Kode);
    }
    // The state of the operating area as text: empty before the first calculation, then
    // "Beregnet", "Berørt" after a posting on the picture's accounts, and "Låst" for a locked
    // task.
    QString Tilstand(const QString &Kode)
    {
        return opgoerelse::TOpgoerelseFacadeStub().hentStatusoplysninger(kOestergaard, Kode)->tilstandDrift();
    }

    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
};

// Opening from the status postings of the day before the period, movements from the cash book, internal
// turnover and adjusting postings from the statement's postings, all debit positive (a cash-book sale is a
// credit on its account); the result of an operating account.
TEST_F(StandinOpgoerelseBillederTest, TheGrainPictureSumsTheDemoPostingsOfTheTaskPeriod)
{
    // Plant protection without an amount this year shows how a line without amounts is left out.
    Execute("DELETE FROM eksternpostering WHERE system_nummer = 5001 AND konto = 231000 AND posterings_dato >= "
        + std::to_string(DemoDato(0, 101)));
    const TBillede kk = Beregn(QStringLiteral("KK"));
    EXPECT_EQ(kk.Oevrige, 0);
    // The asserts come before the lookups with at(), which would otherwise throw on a missing line
    // and hide what went wrong.
    ASSERT_TRUE(kk.Primaer.count(kKorn));
    ASSERT_TRUE(kk.Primaer.count(101005));
    for (const auto &[konto, l] : kk.Primaer) {
        SCOPED_TRACE(konto);
        EXPECT_GE(konto, 101000);
        EXPECT_LE(konto, 101099);
        // Negated because the cash book holds a sale as a positive amount while the line shows it
        // as a credit. The statement's own postings, compared next, already carry the line's sign.
        EXPECT_EQ(Oere(l->eksternOmsaetningBelob()), -Kasse(konto));
        EXPECT_EQ(Oere(l->internomsaetningBelob()), Statement('I', konto));
        EXPECT_EQ(Oere(l->efterposteringBelob()), Statement('E', konto));
        // The opening is not stored on the line's own year: it is the sum of the 'U' postings
        // dated 31 December of the year before.
        EXPECT_EQ(Oere(l->primoBelob()), Statement('U', konto, DemoDato(1, 1231)));
        // Each amount is rounded to øre before the addition, so that small binary differences
        // between sums of doubles do not fail the comparison.
        EXPECT_EQ(Oere(l->omsaetningIAltBelob()),
            Oere(l->eksternOmsaetningBelob()) + Oere(l->internomsaetningBelob()) + Oere(l->efterposteringBelob()));
        EXPECT_EQ(l->omsaetningBelob(), l->omsaetningIAltBelob()) << "the movements shown are all of them";
        EXPECT_EQ(Oere(l->ultimoBelob()), Oere(l->primoBelob()) + Oere(l->omsaetningIAltBelob()));
        // An operating account shows its movements as the balance, without the opening. A balance
        // account shows its closing instead, as the bank line does in the next test.
        EXPECT_EQ(l->saldoBelob(), l->omsaetningIAltBelob());
        EXPECT_EQ(l->kodeSted(), -1);
    }
    // The sown grain is 18,000 kroner, so -1800000 øre here and the same amount with the opposite
    // sign on account 2210 below: the two sides of one internal turnover.
    EXPECT_EQ(Oere(kk.Primaer.at(kKorn)->internomsaetningBelob()), -1800000) << "grain of the own harvest sown";
    ASSERT_TRUE(kk.Sekundaer.count(221000));
    EXPECT_EQ(Oere(kk.Sekundaer.at(221000)->internomsaetningBelob()), 1800000) << "a cost of seed";
    EXPECT_EQ(kk.Primaer.at(kKorn)->kontotekst(), QStringLiteral("Salg af korn"));
    for (const auto &[konto, l] : kk.Sekundaer) {
        EXPECT_GE(konto, 211000);
        EXPECT_LE(konto, 239999);
    }
    // Holds because of the deletion at the top of the test, which took this year's rows on the
    // account and left those of earlier years.
    EXPECT_FALSE(kk.Sekundaer.count(231000)) << "no amount on plant protection this year";
    EXPECT_TRUE(Beregn(QStringLiteral("KK"), true).Sekundaer.count(231000)) << "all accounts of the chart";
    EXPECT_TRUE(Beregn(QStringLiteral("KK"), false, 1).Sekundaer.empty()) << "the linked lines are not asked for";
    EXPECT_EQ(RefusalCode([this] { Beregn(QStringLiteral("XX")); }), 1702120);
}

// A cash-book posting counts on its payment type's account as it is and on its own account negated; a
// status posting of the period's last day is the closing, which the proposal then closes the line on.
TEST_F(StandinOpgoerelseBillederTest, PostingsChangeTheLinesAndTheProposalClosesOnTheStatus)
{
    // Both pictures are read before the posting is saved; read later, they would already hold the
    // 1000 kroner and show no difference.
    const TBillede foer = Beregn(QStringLiteral("FI"));
    const double korn = Beregn(QStringLiteral("KK")).Primaer.at(kKorn)->omsaetningBelob();
    ASSERT_TRUE(foer.Primaer.count(kBank));
    Kassepostering(kKorn, 1000, DemoDato(0, 310));
    // The sale of 1000 lowers the grain line by 1000, as a credit, and raises the bank line by
    // 1000 below, so the two changes cancel out.
    EXPECT_DOUBLE_EQ(Beregn(QStringLiteral("KK")).Primaer.at(kKorn)->omsaetningBelob(), korn - 1000);
    const TBillede efter = Beregn(QStringLiteral("FI"));
    EXPECT_DOUBLE_EQ(efter.Primaer.at(kBank)->omsaetningBelob(), foer.Primaer.at(kBank)->omsaetningBelob() + 1000);

    // Read after the cash-book posting but before the status posting, so its closing is still
    // opening plus movements. The proposal's amount further down is measured from this figure.
    const opgoerelsebilleder::OpgoerelseState bank = efter.Primaer.at(kBank);
    EXPECT_EQ(Oere(bank->ultimoBelob()), Oere(bank->primoBelob()) + Oere(bank->omsaetningIAltBelob()));
    posteringer::PosteringState status = Statuspostering(kBank, 123456.78);
    // The counter-posting carries the same amount with the opposite sign, so that the pair sums to
    // zero.
    posteringer::PosteringState mod = Statuspostering(701000, -123456.78);
    generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
    posteringer::TPosteringerFacadeStub().savePostering(
        0, status, mod, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    ASSERT_TRUE(fejl.isEmpty() && fejlModpost.isEmpty());
    const opgoerelsebilleder::OpgoerelseState optalt = Beregn(QStringLiteral("FI")).Primaer.at(kBank);
    // The closing is now the counted figure itself and no longer the opening plus the movements.
    EXPECT_DOUBLE_EQ(optalt->ultimoBelob(), 123456.78);
    EXPECT_DOUBLE_EQ(optalt->saldoBelob(), 123456.78) << "a balance account shows its closing";

    // Names the line a proposal is wanted for. The object is used again below with another basic
    // account.
    auto konto = std::make_shared<posteringer::TKontoNummer14CifretState>();
    konto->setKontoGrundkonto(kBank / 100);
    konto->setKodeSted(-1);
    konto->setKodeProduktionsgren(-1);
    const posteringer::PosteringStateArray forslag = FStub.listForslagPosteringer(kOestergaard, u'E', konto);
    ASSERT_EQ(forslag.size(), 1);
    // A proposal is not stored: its id has the "[NEW]" prefix, and it takes a savePostering call
    // to put it among the postings.
    EXPECT_TRUE(forslag[0]->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(forslag[0]->posteringsTypeKode(), u'E');
    EXPECT_EQ(forslag[0]->dato(), DemoDato(0, 1231));
    // The proposal is the counted closing less the calculated one. Had the calculated closing been
    // 100000.00, it would be 123456.78 - 100000.00 = 23456.78, which added to the movements brings
    // the line to the counted figure.
    EXPECT_EQ(Oere(forslag[0]->belob()), Oere(123456.78) - Oere(bank->ultimoBelob()));
    konto->setKontoGrundkonto(kKorn / 100);
    EXPECT_TRUE(FStub.listForslagPosteringer(kOestergaard, u'I', konto).isEmpty()) << "a line without status";
}

// The combined call saves, tells whether the picture was affected, calculates, lists and reads the status;
// the picture stays calculated until a posting on its accounts is saved.
TEST_F(StandinOpgoerelseBillederTest, TheCombinedCallMarksThePictureCalculatedUntilAPostingTouchesIt)
{
    EXPECT_FALSE(Beroert(QStringLiteral("KK")));
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), QString()) << "never calculated";
    BeregnBillede(QStringLiteral("KK"));
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), QStringLiteral("Beregnet"));

    // The input object holds the property, the picture and one flag for each step to run. The
    // postings travel in a second object, which comes back changed, and the results arrive in a
    // third.
    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setId(QStringLiteral("[NEW]b1"));
    in->setSysNummer(kOestergaard);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setFunkBeregnOpgoerelse(3);
    in->setUdfoerSavePostering(true);
    in->setUdfoerErBilledeBerort(true);
    in->setUdfoerBeregnBillede(true);
    in->setUdfoerUdforKontroller(true);
    in->setUdfoerBeregnOpgoerelse(true);
    in->setUdfoerHentKontrolUdfald(true);
    in->setUdfoerHentStatusOplysninger(true);
    auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
    posteringer::PosteringState efterpostering = Statuspostering(kKorn, 500);
    // The helper makes a status posting, so both sides are turned into adjusting postings here.
    // They keep the last day of the year as their date.
    efterpostering->setPosteringsTypeKode(u'E');
    posteringer::PosteringState mod = Statuspostering(kBank, -500);
    mod->setPosteringsTypeKode(u'E');
    inOut->setPostering(efterpostering);
    inOut->setModPostering(mod);
    opgoerelsebilleder::BundledCallsOutState out;
    FStub.DoBundledCalls(in, inOut, out);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    // The answer is taken between the save and the calculation. Before the save nothing had
    // touched the picture, and after the calculation it is fresh again, as the last check on
    // Beroert in this block shows; true can only come from that point in the order.
    EXPECT_TRUE(out->erBilledeBeroertTidlBeregnet()) << "the save touched the calculated picture";
    ASSERT_TRUE(inOut->postering());
    EXPECT_FALSE(inOut->postering()->id().isEmpty()) << "the saved posting comes back";
    const auto linier = Efter(out->primaerKonti());
    ASSERT_TRUE(linier.count(kKorn));
    // The lines are calculated after the save, so they must include the 500 kroner just stored;
    // the table is read after the call for the same reason.
    EXPECT_EQ(Oere(linier.at(kKorn)->efterposteringBelob()), Statement('E', kKorn));
    EXPECT_EQ(Oere(linier.at(kKorn)->primoBelob()) + Oere(linier.at(kKorn)->omsaetningBelob()),
        Oere(linier.at(kKorn)->ultimoBelob()))
        << "the adjusting posting is among the line's movements";
    EXPECT_TRUE(out->fejl().isEmpty());
    EXPECT_TRUE(out->kontrolUdfaldStateArray().isEmpty());
    ASSERT_TRUE(out->statusOplysninger());
    EXPECT_EQ(out->statusOplysninger()->tilstandDrift(), QStringLiteral("Beregnet"));
    EXPECT_FALSE(Beroert(QStringLiteral("KK")));

    // The finance picture must be calculated first, or the question whether it was affected would
    // be answered with false whatever is posted.
    BeregnBillede(QStringLiteral("FI"));
    // The posting touches two accounts, the wages and the bank it is paid from. The bank is on the
    // finance picture and neither account is on the grain picture, so one of the two pictures
    // changes state and the other does not.
    Kassepostering(401000, -100, DemoDato(0, 311));
    EXPECT_FALSE(Beroert(QStringLiteral("KK"))) << "wages are no account of the grain picture";
    EXPECT_TRUE(Beroert(QStringLiteral("FI"))) << "paid from the bank";
    Kassepostering(kKorn, 1000, DemoDato(0, 312));
    EXPECT_TRUE(Beroert(QStringLiteral("KK")));
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), QStringLiteral("Berørt"));

    in->setBilledUndertype(QStringLiteral("XX"));
    // The input object is used again, so the save is switched off; the other steps stay on, and
    // the unknown picture stops the call at the calculation.
    in->setUdfoerSavePostering(false);
    FStub.DoBundledCalls(in, inOut, out);
    // Here the unknown picture does not throw as it does in Beregn: the call returns, the status
    // names the step it stopped at and the error list holds the same code.
    EXPECT_EQ(out->bundledCallStat(), BundledCallStatus::PRE_BEREGNBILLEDE) << "the failing step";
    ASSERT_EQ(out->fejl().size(), 1);
    EXPECT_EQ(out->fejl().front()->errorCode(), 1702120);
}

// A save in the combined call needs the update right a plain save needs: the farmer who only reads
// Vestergård is refused before anything is stored.
TEST_F(StandinOpgoerelseBillederTest, TheCombinedCallSavesOnlyWithTheUpdateRight)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setId(QStringLiteral("[NEW]b2"));
    in->setSysNummer(5002);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setUdfoerSavePostering(true);
    auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
    posteringer::PosteringState efterpostering = Statuspostering(kKorn, 500);
    // The helper puts Østergård on the posting, so the property must be set here as well as on the
    // input object.
    efterpostering->setSystemNummer(5002);
    efterpostering->setPosteringsTypeKode(u'E');
    inOut->setPostering(efterpostering);
    // All rows of the table are counted, not those of one property, so a posting stored anywhere
    // would show.
    const qint64 foer = Count("SELECT count(*) FROM postering");
    opgoerelsebilleder::BundledCallsOutState out;
    // A missing right comes as an exception, unlike a failing step of the combined call, which is
    // reported in the out object.
    EXPECT_EQ(RefusalCode([&] { FStub.DoBundledCalls(in, inOut, out); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);
}

// The postings go to the property each names: a farmer with the right on the picture's property is
// refused the postings he would store on another, and nothing of the call is done.
TEST_F(StandinOpgoerelseBillederTest, TheCombinedCallSavesOnlyWhereThePostingsPropertyAllows)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    constexpr int kSoendergaard = 5003;
    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setId(QStringLiteral("[NEW]b3"));
    // The picture belongs to a property the farmer may update; what must stop the call is the
    // property on the postings, 5003.
    in->setSysNummer(kOestergaard);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setUdfoerSavePostering(true);
    in->setUdfoerBeregnBillede(true);
    auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
    posteringer::PosteringState efterpostering = Statuspostering(kKorn, 500);
    posteringer::PosteringState mod = Statuspostering(kBank, -500);
    // The list copies the shared pointers, not the postings, so the changes reach the same objects
    // that are handed to inOut below.
    for (const posteringer::PosteringState &p : {efterpostering, mod}) {
        p->setSystemNummer(kSoendergaard);
        p->setPosteringsTypeKode(u'E');
    }
    inOut->setPostering(efterpostering);
    inOut->setModPostering(mod);
    const qint64 foer = Count("SELECT count(*) FROM postering");
    // Read before the call, so the test does not depend on which state the picture has at the
    // start.
    const QString tilstand = Tilstand(QStringLiteral("KK"));
    opgoerelsebilleder::BundledCallsOutState out;
    EXPECT_EQ(RefusalCode([&] { FStub.DoBundledCalls(in, inOut, out); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), tilstand) << "the picture is not calculated either";
}

TEST_F(StandinOpgoerelseBillederTest, ALockedTaskRefusesTheCalculation)
{
    // Locks the operating area alone, by its area, property and first day. That is why the tax
    // state, read last, is still empty.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string(DemoDato(0, 101)) + " AND omraade = 'Drift'");
    EXPECT_EQ(RefusalCode([this] { BeregnBillede(QStringLiteral("KK")); }), 1702121);
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), QStringLiteral("Låst"));
    EXPECT_EQ(
        opgoerelse::TOpgoerelseFacadeStub().hentStatusoplysninger(kOestergaard, QStringLiteral("KK"))->tilstandSkat(),
        QString());
}

TEST_F(StandinOpgoerelseBillederTest, TheTaskPicturesAreTheOnesItsAreasShow)
{
    // The order is part of the result: the lists are equal only when the same codes stand in the
    // same sequence.
    EXPECT_EQ(FStub.hentBruttoraekkefolgeForAktuelleOpgave(kOestergaard),
        QStringList({"FI", "KK", "BS", "VT", "VL", "VM", "MX", "AOD", "AOS", "EJ", "BN", "IDS", "GS", "GD"}));
    EXPECT_EQ(FStub.hentBruttoraekkefolgeForAktuelleOpgave(kVestergaard), QStringList({"FI", "MX", "EJ", "BN"}));
    // A picture can be activated where the property's own list above holds it: KK is on
    // Østergård's list but not on Vestergård's, while BN is on both. An unknown code gives false
    // and no warning here, where Beregn refuses it.
    const struct
    {
        int SystemNummer;
        const char *Kode;
        bool Aktiv;
    } cases[] = {{kOestergaard, "KK", true}, {kVestergaard, "KK", false}, {kVestergaard, "BN", true},
        {kOestergaard, "XX", false}};
    for (const auto &c : cases) {
        generel::InvalidStateStates advarsler;
        EXPECT_EQ(FStub.aktiverBillede(c.SystemNummer, QString::fromLatin1(c.Kode), advarsler, 0), c.Aktiv) << c.Kode;
        EXPECT_TRUE(advarsler.isEmpty());
    }
}

// The supplementary statement's distribution controls open as a picture of the demo chart, without lines; a
// picture the chart lacks is refused.
TEST_F(StandinOpgoerelseBillederTest, TheDistributionControlsAreAPictureOfTheChartOutsideTheTaskOrder)
{
    // RefusalCode gives 0 when nothing was refused. SO is not in the list that
    // hentBruttoraekkefolgeForAktuelleOpgave gives for Østergård, and yet it can be calculated.
    EXPECT_EQ(RefusalCode([this] { Beregn(QStringLiteral("SO")); }), 0);
    const TBillede so = Beregn(QStringLiteral("SO"));
    EXPECT_TRUE(so.Primaer.empty());
    EXPECT_TRUE(so.Sekundaer.empty());
    EXPECT_EQ(RefusalCode([this] { Beregn(QStringLiteral("XX")); }), 1702120);
}

// An unknown property, one without a saved task choice and a period the wrong way round are refused.
TEST_F(StandinOpgoerelseBillederTest, AnUnknownPropertyATaskChoiceMissingAndABadPeriodAreRefused)
{
    // Removes the saved choice so that the second case meets a property that exists but has no
    // task period.
    Execute("DELETE FROM opgavevalg WHERE system_nummer = 5003");
    const struct
    {
        int SystemNummer;
        // 0 means the case brings no dates of its own. The one case with a date ends on 31
        // December of the year before, while its period starts on 1 January of this year: one day
        // the wrong way round.
        int Til;
        int Code;
    } cases[] = {{999999, 0, 1101001}, {5003, 0, 1501121}, {kOestergaard, DemoDato(1, 1231), 1501054}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Code);
        // This call takes no dates, so the case with the bad period must go through here with 0;
        // the same holds for BeregnBillede below. Only danOpgoerelseStateObjekt can meet that
        // period.
        EXPECT_EQ(RefusalCode([&] { FStub.hentBruttoraekkefolgeForAktuelleOpgave(c.SystemNummer); }),
            c.Til == 0 ? c.Code : 0);
        EXPECT_EQ(RefusalCode([&] {
            FStub.danOpgoerelseStateObjekt(
                c.SystemNummer, kKorn / 100, 0, QStringLiteral("KK"), c.Til == 0 ? 0 : DemoDato(0, 101), c.Til);
        }),
            c.Code);
        EXPECT_EQ(RefusalCode([&] { BeregnBillede(QStringLiteral("KK"), c.SystemNummer); }), c.Til == 0 ? c.Code : 0);
    }
}

// The closing of a line in its two parts, what the last day's status postings entered and what the postings give:
// the property-value picture posts the typed closing less both, and one status posting then closes the line on
// what was typed, each time, with the change only; the same figure again is no change and stores nothing.
TEST_F(StandinOpgoerelseBillederTest, AClosingLessItsTwoPartsIsTheChangeOneStatusPostingMakes)
{
    // Static, so that the lambdas can hand it to at(), which takes its key by reference, without
    // capturing it.
    static constexpr int kPrivat = 711000;
    // Asks for all accounts, since at() would throw if the line were left out for having no
    // amounts. The lambda returns a copy of the shared pointer, so the line outlives the temporary
    // map it came from.
    const auto linie = [this] { return Beregn(QStringLiteral("EJ"), true).Primaer.at(kPrivat); };
    const auto status = [this] {
        return Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = 711000 AND "
                     "posterings_type = 'U' AND dato = "
            + std::to_string(DemoDato(0, 1231)));
    };
    // Types a closing the way the picture does: it reads the line anew, takes both parts of the
    // present closing from the typed figure and posts the rest. The line must be read at each
    // call, since every stored posting moves the parts.
    const auto indtast = [&](double Ultimo, double Kvantum1) {
        const opgoerelsebilleder::OpgoerelseState l = linie();
        auto f = std::make_shared<posteringer::TForeslagStatusposteringState>();
        f->setSystemNummer(kOestergaard);
        f->setRegnskabsType(u'F');
        f->setKontoGrund(kPrivat / 100);
        f->setKodeSted(-1);
        f->setKodeProduktionsgren(-1);
        f->setKodePerson(u' ');
        f->setKodeVirkprivat(u' ');
        // With a calculated closing of 5000, typing 5100 sends 5100 - 5000 - 0 = 100. The line
        // then reads 0 calculated and 5100 entered, so typing 5100 again sends 0, and going back
        // to 5000 sends 5000 - 0 - 5100 = -100.
        f->setBelob(Ultimo - l->ultimoSaldoBeregnetLaastBelob() - l->ultimoSaldoIndtastetBelob());
        f->setKvantum1(Kvantum1 - l->ultimoSaldoBeregnetLaastKvantum1() - l->ultimoSaldoIndtastetKvantum1());
        generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
        posteringer::TPosteringerFacadeStub().autoGenererStatuspostering(f, 0, fejl1, fejl2, spoergsmaal);
        EXPECT_TRUE(fejl1.isEmpty() && fejl2.isEmpty() && spoergsmaal.isEmpty());
    };
    const opgoerelsebilleder::OpgoerelseState foer = linie();
    EXPECT_EQ(Oere(foer->ultimoSaldoBeregnetLaastBelob()), Oere(foer->ultimoBelob())) << "no status posting yet";
    EXPECT_EQ(foer->ultimoSaldoIndtastetBelob(), 0);
    // Fixed before the first posting, so all the steps are measured from the same starting figure.
    const double ultimo = foer->ultimoBelob();
    const struct
    {
        const char *Navn;
        double Ultimo;
        double Kvantum1;
        // The number of status postings on the account after the step, counted from the start and
        // not for the step alone.
        qint64 Raekker;
    } trin[] = {
        {"a hundred more", ultimo + 100, 0, 1},
        {"the same again", ultimo + 100, 0, 1},
        {"back to the first", ultimo, 0, 2},
        {"a quantity", ultimo, 12.5, 3},
    };
    for (const auto &t : trin) {
        SCOPED_TRACE(t.Navn);
        indtast(t.Ultimo, t.Kvantum1);
        const opgoerelsebilleder::OpgoerelseState l = linie();
        EXPECT_EQ(Oere(l->ultimoBelob()), Oere(t.Ultimo));
        EXPECT_DOUBLE_EQ(l->ultimoKvantum1(), t.Kvantum1);
        EXPECT_EQ(Oere(l->ultimoSaldoIndtastetBelob()), Oere(t.Ultimo)) << "the status postings set the closing";
        // Once a status posting exists, the whole closing counts as entered and the calculated
        // part is zero. This is what makes the next subtraction in indtast give the change only.
        EXPECT_EQ(l->ultimoSaldoBeregnetLaastBelob(), 0);
        EXPECT_EQ(status(), t.Raekker);
        // After the first step one row must hold the whole closing, although only the change was
        // sent; the later rows then add their changes to it.
        EXPECT_EQ(Statement('U', kPrivat, DemoDato(0, 1231)), Oere(t.Ultimo));
    }
}

// An adjusting posting on a line whose closing a status posting of the period's last day fixes would move its
// movements only: the save is refused in the first error list, by itself and in the combined call, and nothing
// is stored; the counter-posting's account likewise in its own list. The status posting's proposal is stored.
TEST_F(StandinOpgoerelseBillederTest, AnAdjustingPostingOnALineItsStatusPostingClosesIsRefused)
{
    // The same lists serve all the saves below. The counts can be compared after each one because
    // a call leaves only its own errors in them.
    generel::InvalidStateStates fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal;
    posteringer::PosteringState status = Statuspostering(kKorn, -4956514.58);
    posteringer::PosteringState mod = Statuspostering(701000, 4956514.58);
    posteringer::TPosteringerFacadeStub().savePostering(
        64, status, mod, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    ASSERT_TRUE(fejl.isEmpty() && fejlModpost.isEmpty() && spoergsmaal.isEmpty());
    // Counted after the status postings are stored, so the later figures measure the adjusting
    // postings alone.
    const qint64 foer = Count("SELECT count(*) FROM postering");
    // An adjusting posting over the whole period, from the first day to the last, made from the
    // status posting by changing its type and dates.
    const auto efterpostering = [](int Konto, double Belob) {
        posteringer::PosteringState p = Statuspostering(Konto, Belob);
        p->setPosteringsTypeKode(u'E');
        p->setDato(DemoDato(0, 101));
        p->setDatoUltimo(DemoDato(0, 1231));
        return p;
    };
    // The closed grain line is put first on the posting itself and then on its counter-posting.
    // The error must follow it to the list of that side and leave the other list empty.
    const struct
    {
        const char *Navn;
        int Konto;
        int Modkonto;
        bool Afvist;
        bool ModAfvist;
    } tilfaelde[] = {
        {"on the line", kKorn, 611000, true, false},
        {"against the line", 611000, kKorn, false, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        posteringer::PosteringState p = efterpostering(t.Konto, -300);
        posteringer::PosteringState m = efterpostering(t.Modkonto, 300);
        posteringer::TPosteringerFacadeStub().savePostering(
            0, p, m, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
        ASSERT_EQ(fejl.size(), t.Afvist ? 1 : 0);
        ASSERT_EQ(fejlModpost.size(), t.ModAfvist ? 1 : 0);
        // Picks the list that has the error. The two asserts above must come first, because
        // front() needs a list that is not empty.
        const generel::InvalidStateState &e = t.Afvist ? fejl.front() : fejlModpost.front();
        EXPECT_EQ(e->errorCode(), 1703013);
        EXPECT_TRUE(e->errorText().contains(QStringLiteral("1010-00"))) << e->errorText().toStdString();
        // The pair stands or falls together: the side on 611000, which has no error of its own, is
        // not stored either.
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);
    }

    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setId(QStringLiteral("[NEW]b4"));
    in->setSysNummer(kOestergaard);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setUdfoerSavePostering(true);
    in->setUdfoerBeregnOpgoerelse(true);
    auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
    inOut->setPostering(efterpostering(kKorn, -300));
    inOut->setModPostering(efterpostering(611000, 300));
    opgoerelsebilleder::BundledCallsOutState out;
    FStub.DoBundledCalls(in, inOut, out);
    ASSERT_TRUE(out);
    // The call returns with the step it stopped at, and the refusal is found in its error list
    // under the same code as in the plain save.
    EXPECT_EQ(out->bundledCallStat(), BundledCallStatus::PRE_SAVEPOSTERING);
    ASSERT_EQ(out->fejl().size(), 1);
    EXPECT_EQ(out->fejl().front()->errorCode(), 1703013);
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);

    // On a line without such a status posting an adjusting posting is stored, and on the line the proposal, what its
    // movements still lack of the closing the status posting fixed.
    posteringer::PosteringState p = efterpostering(kBank, -300);
    posteringer::PosteringState m = efterpostering(611000, 300);
    posteringer::TPosteringerFacadeStub().savePostering(
        0, p, m, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty() && fejlModpost.isEmpty());
    // One save stores two rows, the posting and its counter-posting; the next save brings the
    // count to four.
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer + 2);
    auto konto = std::make_shared<posteringer::TKontoNummer14CifretState>();
    konto->setKontoGrundkonto(kKorn / 100);
    konto->setKodeSted(-1);
    konto->setKodeProduktionsgren(-1);
    const posteringer::PosteringStateArray forslag = FStub.listForslagPosteringer(kOestergaard, u'E', konto);
    ASSERT_EQ(forslag.size(), 1);
    p = efterpostering(kKorn, forslag[0]->belob());
    m = efterpostering(611000, -forslag[0]->belob());
    // This save puts an adjusting posting on the same closed line as the refused ones. It differs
    // from them in its amount, which is the proposal's, and in the first argument, 64 where they
    // pass 0.
    posteringer::TPosteringerFacadeStub().savePostering(
        64, p, m, 4, 1, fejl, meddelelser, fejlModpost, meddelelserModpost, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty() && fejlModpost.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer + 4);
}

// The postings behind the lines, one account's line, and the opening balance against last year's statement.
TEST_F(StandinOpgoerelseBillederTest, PostingsLinesAndOpeningBalancesOfOneAccount)
{
    // The grain's internal turnover comes with its counter-posting, under one running number.
    const posteringer::PosteringStateArray korn = FStub.udtraekKontoPosteringer(kOestergaard, kKorn / 100, 0);
    ASSERT_EQ(korn.size(), 2);
    QList<int> konti;
    for (const posteringer::PosteringState &p : korn) {
        EXPECT_EQ(p->posteringsTypeKode(), u'I');
        EXPECT_EQ(p->lobenummerPostering(), korn[0]->lobenummerPostering());
        konti.append(p->kontoGrundkonto());
    }
    // Sorted, so the check does not rest on which side of the pair the server lists first.
    std::sort(konti.begin(), konti.end());
    EXPECT_EQ(konti, (QList<int>{kKorn / 100, 2210}));
    EXPECT_EQ(FStub.udtraekBilledPosteringer(kOestergaard, QStringLiteral("KK")).size(), 2);
    // The status postings of last year's closing day belong to the list as well, since they form
    // this year's opening; the rest are the postings of the year itself.
    EXPECT_EQ(FStub.udtraekAllePosteringer(kOestergaard).size(),
        Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND (dato BETWEEN "
            + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231))
            + " OR (posterings_type = 'U' AND dato = " + std::to_string(DemoDato(1, 1231)) + "))"));
    const posteringer::PosteringStateArray status = FStub.udtraekStatusPosterForrigePeriode(kOestergaard);
    ASSERT_FALSE(status.isEmpty());
    for (const auto &p : status)
        EXPECT_EQ(p->dato(), DemoDato(1, 1231));

    const opgoerelsebilleder::OpgoerelseState linie = FStub.danOpgoerelseStateObjekt(
        kOestergaard, kBank / 100, 0, QStringLiteral("FI"), DemoDato(0, 101), DemoDato(0, 1231));
    ASSERT_TRUE(linie);
    EXPECT_FALSE(linie->id().isEmpty());
    EXPECT_EQ(Oere(linie->primoBelob()), Statement('U', kBank, DemoDato(1, 1231)));
    // Two zero dates are replaced by the period of the saved task choice, which here is the same
    // year as the dates given above.
    EXPECT_EQ(FStub.danOpgoerelseStateObjekt(kOestergaard, kBank / 100, 0, QStringLiteral("FI"), 0, 0)->primoBelob(),
        linie->primoBelob())
        << "without dates the task period";
    // An account that does not exist is not refused: the line comes back with an empty id, and a
    // caller must look at the id before using the amounts.
    EXPECT_TRUE(
        FStub
            .danOpgoerelseStateObjekt(kOestergaard, 9999, 99, QStringLiteral("FI"), DemoDato(0, 101), DemoDato(0, 1231))
            ->id()
            .isEmpty());

    generel::InvalidStateStates meddelelser;
    FStub.checkAfstemningPrimo(
        kOestergaard, kBank / 100, 0, QStringLiteral("FI"), DemoDato(0, 101), DemoDato(0, 1231), meddelelser);
    EXPECT_TRUE(meddelelser.isEmpty()) << "the demo's opening reconciles";
    // Moves the opening by 100 øre, one krone, so it no longer agrees with last year's statement.
    // Only the status posting of that closing day is changed.
    Execute("UPDATE postering SET belob_oere = belob_oere + 100 WHERE system_nummer = 5001 AND konto = 601000 "
            "AND posterings_type = 'U' AND dato = "
        + std::to_string(DemoDato(1, 1231)));
    FStub.checkAfstemningPrimo(
        kOestergaard, kBank / 100, 0, QStringLiteral("FI"), DemoDato(0, 101), DemoDato(0, 1231), meddelelser);
    ASSERT_EQ(meddelelser.size(), 1);
    EXPECT_EQ(meddelelser[0]->errorCode(), 1702122);
    // The message carries the account as text, 601000 written as 6010-00, so it can be shown with
    // the error.
    EXPECT_EQ(meddelelser[0]->additionalText(), QStringList({"6010-00"}));
}

// The client's facade object on the same server, with Østergård as the current member: the picture's lines
// as statement-line objects, its recalculation, the task's pictures and their activation.
TEST_F(StandinOpgoerelseBillederTest, TheClientFacadeReadsAndRecalculatesAPicture)
{
    RegisterHovedmodulClasses();
    RegisterOpgoerelsebillederClasses();
    FSystem->SetAktuelKredsnr(4);
    // The member is fetched by the property number 10001, not by the system number 5001 that the
    // stub calls use.
    FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    // The client keeps its own copy of the task period. It is set to the same year as the server's
    // saved choice, so the facade and the stub calculate the same figures.
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    TOpgoerelseBillederFacadeCO &facade = *FSystem->opgoerelseBillederFacade();

    TKOVError *meddelelser = nullptr;
    TKOVObjectList *notater = nullptr;
    TKOVObjectList *primaer = nullptr;
    TKOVObjectList *sekundaer = nullptr;
    TKOVObjectList *ingenSuppl = nullptr;
    facade.beregnOpgoerelse(
        QStringLiteral("KK"), 3, meddelelser, notater, primaer, ingenSuppl, false, sekundaer, ingenSuppl, false, false);
    // The facade gives a null pointer where the stub gives an empty list, so no messages means
    // nullptr here.
    EXPECT_EQ(meddelelser, nullptr);
    ASSERT_NE(primaer, nullptr);
    ASSERT_NE(sekundaer, nullptr);
    const auto stub = Beregn(QStringLiteral("KK"));
    // Must hold before Objects(0) is read: the stub's picture has the grain line, so an equal
    // count means the list is not empty.
    ASSERT_EQ(primaer->Count(), qsizetype(stub.Primaer.size()));
    EXPECT_EQ(sekundaer->Count(), qsizetype(stub.Sekundaer.size()));
    // The list holds its objects by a base type and the static_cast is not checked at run time;
    // the account number compared next confirms which line this is.
    auto *korn = static_cast<TOpgoerelseStateCO *>(primaer->Objects(0));
    EXPECT_EQ(korn->kontonummer()->AsInteger(), kKorn);
    EXPECT_DOUBLE_EQ(korn->omsaetningBelob(), stub.Primaer.at(kKorn)->omsaetningBelob());
    EXPECT_DOUBLE_EQ(korn->internomsaetningBelob(), -18000);
    // The test frees the lists it was given. korn points to an object from the first one, so all
    // reading of it is done before this line.
    FreeAndNilObjectList(primaer);
    FreeAndNilObjectList(sekundaer);

    TMultiError *fejl = nullptr;
    TMultiError *beskeder = nullptr;
    TMultiError *spoergsmaal = nullptr;
    TKontoNummer14CifretStateCO *konto = nullptr;
    facade.beregnBillede(fejl, konto, 0, beskeder, spoergsmaal, QStringLiteral("KK"));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_EQ(konto, nullptr) << "no account in error";
    EXPECT_EQ(Tilstand(QStringLiteral("KK")), QStringLiteral("Beregnet"));

    // No system number is passed: the facade takes the property from the current member set at the
    // start of the test.
    EXPECT_EQ(facade.hentBruttoraekkefolgeForAktuelleOpgave().first(), QStringLiteral("FI"));
    TMultiError *advarsler = nullptr;
    EXPECT_TRUE(facade.aktiverBillede(advarsler, 0, QStringLiteral("KK")));
    EXPECT_EQ(advarsler, nullptr);
}

} // namespace StandinOpgoerelseBillederTest
} // namespace StandinTest
