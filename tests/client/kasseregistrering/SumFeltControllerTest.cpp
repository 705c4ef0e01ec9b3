// The sums controller of cash-book entry against a canned transport: the balances per payment type
// corrected for postings in error and moved while the user types, the predicates that enable the sums,
// the voucher sums with the parts that do not apply made null, and the date of the notes count.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/kasseregistrering/controlclasses/SumFeltController.h"

namespace SumFeltControllerTest {

using cannedexchange::List;
using TPost = TEksternposteringStateCO;

constexpr int kNull = TQ27CorbaObject::NullInt;
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

// Builds a balance line as JSON text. The payment type is both the tail of the id and
// betalingsArt, so Linie(3, 1000) gives id "L3" and type 3. std::to_string writes the double with
// six decimals, 1000.000000, which is still a valid JSON number.
std::string Linie(int Betalingsart, double Saldo)
{
    return R"({"id":"L)" + std::to_string(Betalingsart) + R"(","systemNummer":5001,"betalingsArt":)"
        + std::to_string(Betalingsart) + R"(,"kontoNummer":601000,"kontoTekst":"Bank","primoSaldo":0,"ultimoSaldo":)"
        + std::to_string(Saldo) + "}";
}

// Holds a controller for system number 5001, the number the tests expect to find again in the
// requests. The helpers make lines and postings with just the values that the balance arithmetic
// uses.
class SumFeltControllerTest : public kassetest::TKasseregistreringTest
{
protected:
    void SetUp() override
    {
        TKasseregistreringTest::SetUp();
        // The member is chosen before the controller is made, so the controller starts with that
        // choice in place.
        ChooseMember();
        FController = std::make_unique<TSumFeltController>(5001);
    }

    void TearDown() override
    {
        // The controller goes first, while what the base SetUp prepared still exists; the order is
        // the reverse of SetUp.
        FController.reset();
        TKasseregistreringTest::TearDown();
    }

    // The lines of payment types 3 (1000) and 5 (500), read through the controller.
    TKOVObjectList *Saldi()
    {
        // The answer is queued before the call because ListSaldi fetches at once. The checks below
        // read that same request: one argument, the system number.
        FExchange.Answers.push_back(List(Linie(3, 1000) + "," + Linie(5, 500)));
        TKOVObjectList *linier = HeldList(FController->ListSaldi());
        EXPECT_EQ(Operation(), "listSaldoPrBetArt");
        EXPECT_EQ(Args(), "[5001]");
        return linier;
    }

    // Gives the null float when no line has the payment type, so a missing line cannot be mistaken
    // for a balance of 0.
    static double SaldoAf(const TKOVObjectList *Linier, int Betalingsart)
    {
        const TAfstemningsLinieStateCO *linie = TSumFeltController::FindLinie(Betalingsart, Linier);
        return linie ? linie->ultimoSaldo() : kNullFloat;
    }

    // Sets just the type and the amount. A test that needs a stored copy or an error adds it
    // afterwards.
    TPost *Postering(int Betalingsart, double Beloeb)
    {
        TPost *p = New<TPost>();
        p->SetkodeBetalingsart(Betalingsart);
        p->Setbelob(Beloeb);
        return p;
    }

    std::unique_ptr<TSumFeltController> FController;
};

// The correction depends on which error the posting carries. With a failed save the amount shown
// is added to its line: 1000 + 100 = 1100 on type 3. With a differing stored copy the stored
// amount is taken from the stored type's line, 500 - 200 = 300 on type 5, and the amount shown is
// not added to type 3.
TEST_F(SumFeltControllerTest, TheBalancesAreCorrectedForThePostingsTheServerDoesNotHoldAsShown)
{
    // enkelt is an error set directly on the posting. The two after it are put in a
    // TPosteringError list and differ just in the code: afvigende uses ErrGemtAfvigende,
    // andenListe another number.
    enum TFejl { ingen, enkelt, afvigende, andenListe };
    const struct
    {
        const char *Navn;
        TFejl Fejl;
        int Art, GemtArt;
        double Beloeb, GemtBeloeb;
        double Saldo3, Saldo5;
    } cases[] = {
        {"no error", ingen, 3, 3, 100, 100, 1000, 500},
        {"failed save joins its payment type", enkelt, 3, 0, 100, kNullFloat, 1100, 500},
        {"stored copy differs: leaves the stored type", afvigende, 3, 5, 100, 200, 1000, 300},
        {"another server list changes nothing", andenListe, 3, 5, 100, 200, 1000, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The lines are fetched anew for each case because the correction changes the balances in
        // place; a reused list would carry the 1100 of the second case into the third.
        TKOVObjectList *linier = Saldi();
        TPost *p = Postering(c.Art, c.Beloeb);
        p->gemtBetalingsart = c.GemtArt;
        p->gemtBelob = c.GemtBeloeb;
        if (c.Fejl == enkelt) {
            p->SetError(TKOVError::CreateCode(QStringLiteral("kontonummer"), 1610001, QStringLiteral("Konto")));
        } else if (c.Fejl != ingen) {
            // The list type matters as well as the code: a lone error with a code of its own
            // counts as a failed save, while a list counts for the balances just when it holds
            // ErrGemtAfvigende.
            auto *liste = new TPosteringError;
            liste->AddError(TKOVError::CreateCode(
                QString(), c.Fejl == afvigende ? TSumFeltController::ErrGemtAfvigende : 1610002, QStringLiteral("x")));
            p->SetError(liste);
        }
        // The null entry beside the posting must be passed over without changing a balance.
        TSumFeltController::KorrigerForFejlramte({p, nullptr}, linier);
        EXPECT_EQ(SaldoAf(linier, 3), c.Saldo3);
        EXPECT_EQ(SaldoAf(linier, 5), c.Saldo5);
    }
}

// The controller remembers the type and amount it last put on a line. JusterSaldo takes the
// remembered amount off its old line and adds the current one to the new line, so each step starts
// from the balances the step before left.
TEST_F(SumFeltControllerTest, ATypedAmountMovesBetweenTheLinesOfItsOldAndNewPaymentType)
{
    TKOVObjectList *linier = Saldi();
    TPost *p = Postering(3, kNullFloat);
    // The amount is still null here, so the first adjustment has nothing to take off and simply
    // adds 100 to 1000.
    FController->HuskPostering(p);
    // From 1100, a change to 40 gives 1100 - 100 + 40 = 1040. Changing to type 5 gives 1040 - 40 =
    // 1000 and 500 + 40 = 540. Type 7 has no line, so 40 leaves type 5 and lands nowhere. Typing
    // 90 there moves nothing, and the remembered amount stays 40. Back on type 3 nothing is taken
    // off, and 1000 + 90 = 1090.
    const struct
    {
        const char *Navn;
        int Art;
        double Beloeb;
        double Saldo3, Saldo5;
        int HusketArt;
        double HusketBeloeb;
    } trin[] = {
        {"amount typed", 3, 100, 1100, 500, 3, 100},
        {"amount changed", 3, 40, 1040, 500, 3, 40},
        {"payment type 3 to 5", 5, 40, 1000, 540, 5, 40},
        {"to a type without a line", 7, 40, 1000, 500, 7, 40},
        {"amount on a type without a line", 7, 90, 1000, 500, 7, 40},
        {"back to a type with a line", 3, 90, 1090, 500, 3, 90},
    };
    for (const auto &t : trin) {
        SCOPED_TRACE(t.Navn);
        p->SetkodeBetalingsart(t.Art);
        p->Setbelob(t.Beloeb);
        // The same posting object is edited and passed again, so the old values can come from
        // nowhere but the controller's own copy.
        FController->JusterSaldo(p, linier);
        EXPECT_EQ(SaldoAf(linier, 3), t.Saldo3);
        EXPECT_EQ(SaldoAf(linier, 5), t.Saldo5);
        EXPECT_EQ(FController->HuskedePostering()->kodeBetalingsart(), t.HusketArt);
        EXPECT_EQ(FController->HuskedePostering()->belob(), t.HusketBeloeb);
    }
    // Without a current posting the kept amount leaves its line.
    FController->JusterSaldo(nullptr, linier);
    EXPECT_EQ(SaldoAf(linier, 3), 1000);
    // Remembering no posting resets the copy, and its payment type reads as null instead of 3.
    FController->HuskPostering(nullptr);
    EXPECT_EQ(FController->HuskedePostering()->kodeBetalingsart(), kNull);

    // True means the balances lack a line for a real payment type, as for 7. Null and 0 are no
    // payment type and so ask for no line.
    const struct
    {
        int Art;
        bool Genindlaes;
    } kontrol[] = {{7, true}, {3, false}, {kNull, false}, {0, false}};
    for (const auto &k : kontrol) {
        SCOPED_TRACE(k.Art);
        EXPECT_EQ(TSumFeltController::KontrollerBetalingsart(Postering(k.Art, 1), linier), k.Genindlaes);
    }
    EXPECT_FALSE(TSumFeltController::KontrollerBetalingsart(nullptr, linier));
}

// Zero and null both count as not filled in, and a reference text of blanks counts as empty. A
// payment type sum needs a type below 100 and a blank kodeAjour. The reference sum needs both text
// and number. With posting type A the voucher 12 and payment type 3 give no sums, but the
// reference still does.
TEST_F(SumFeltControllerTest, TheSumsApplyByTypeVoucherReferenceAndPaymentType)
{
    const struct
    {
        const char *Navn;
        char16_t Type, Ajour;
        int Bilag, Art, RefNr;
        const char *Ref;
        bool Betalingsart, Bilagsum, Reference;
    } cases[] = {
        {"nothing to sum", u'E', u' ', 0, 0, kNull, " ", false, false, false},
        {"voucher", u'E', u' ', 12, kNull, kNull, "", false, true, false},
        {"payment type", u'E', u' ', kNull, 3, kNull, "", true, false, false},
        {"payment type 100 and up", u'E', u' ', kNull, 100, kNull, "", false, false, false},
        {"payment type of a code", u'E', u'O', kNull, 3, kNull, "", false, false, false},
        {"reference", u'E', u' ', kNull, kNull, 7, " FA ", false, false, true},
        {"reference without number", u'E', u' ', kNull, kNull, 0, "FA", false, false, false},
        {"another posting type", u'A', u' ', 12, 3, 7, "FA", false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TPost *p = New<TPost>();
        p->SetposteringsType(QChar(c.Type));
        p->SetkodeAjour(QChar(c.Ajour));
        p->SetbilagPostering(c.Bilag);
        p->SetkodeBetalingsart(c.Art);
        p->Setidfelt2(c.RefNr);
        p->Setidfelt1(QString::fromLatin1(c.Ref));
        EXPECT_EQ(TSumFeltController::HarBetalingsartSum(p), c.Betalingsart);
        EXPECT_EQ(TSumFeltController::HarBilagSum(p), c.Bilagsum);
        EXPECT_EQ(TSumFeltController::HarReferenceSum(p), c.Reference);
        // HarSummer must agree with the three predicates joined by "or", so a new kind of sum has
        // to be added there too.
        EXPECT_EQ(TSumFeltController::HarSummer(p), c.Betalingsart || c.Bilagsum || c.Reference);
    }
    EXPECT_FALSE(TSumFeltController::HarSummer(nullptr));
}

// The request is built from the posting, and the answer is then adjusted by the same posting: a
// sum the server sent is dropped when the posting has no basis for it.
TEST_F(SumFeltControllerTest, TheVoucherSumsAskForThePostingAndNullWhatDoesNotApply)
{
    TPost *p = New<TPost>();
    p->posteringsDato()->SetAsInteger(20260105);
    p->SetlobenummerPostering(4);
    p->SetbilagPostering(12);
    p->SetkodeBetalingsart(3);
    p->Setidfelt1(QStringLiteral("FA"));
    // A reference text with the number 0 is an incomplete reference, which is what makes
    // sumIdFelter null at the end.
    p->Setidfelt2(0);
    FExchange.Answers.push_back(
        R"({"returnOutparameters":[{"id":"S1","systemNummer":5001,"aktuelleBilagNummer":12,"aktuelleBetalingsArt":3,)"
        R"("sumBilagBrutto":125,"sumBilagNetto":100,"sumBilagMoms":25,"sumIdFelter":50,"sumBetalingsArt":900}]})");
    // Starts as false, so that true afterwards shows the call itself set it.
    bool resultat = false;
    // The deleter calls Free of the business class base instead of delete, and it runs also when
    // an assertion leaves the test early.
    std::unique_ptr<TSumFelterStateCO, void (*)(TSumFelterStateCO *)> summer(
        FController->VisSummerForPostering(p, resultat), [](TSumFelterStateCO *S) { TKOVForretningsKlasse::Free(S); });
    ASSERT_TRUE(summer);
    EXPECT_TRUE(resultat);
    EXPECT_EQ(Operation(), "findSummerForBilag");
    // The argument is parsed and read member by member, so the check does not depend on the order
    // in which they are written.
    const auto sendt = boost::json::parse(Arg(0)).at("value");
    EXPECT_EQ(sendt.at("systemNummer").as_int64(), 5001);
    EXPECT_EQ(sendt.at("aktuellePosteringsDato").as_int64(), 20260105);
    EXPECT_EQ(sendt.at("aktuelleLoebeNummer").as_int64(), 4);
    EXPECT_EQ(sendt.at("aktuelleBilagNummer").as_int64(), 12);
    EXPECT_EQ(sendt.at("aktuelleIdFelt1").as_string(), "FA");
    EXPECT_EQ(sendt.at("aktuelleBetalingsArt").as_int64(), 3);
    EXPECT_EQ(summer->sumBilagBrutto(), 125);
    EXPECT_EQ(summer->sumBetalingsArt(), 900);
    EXPECT_EQ(summer->aktuelleBetalingsArt(), 3);
    // The server answered 50, so the null comes from the client and not from the transport.
    EXPECT_EQ(summer->sumIdFelter(), kNullFloat) << "no reference number";
}

// Three things decide the date: the user type, the task and the posting. User type 30 sends no
// request. Tasks 1 and 11 use the posting's date, or 0 without a posting; task 3 uses the end of
// the period even when a posting is given.
TEST_F(SumFeltControllerTest, TheNotesCountIsOfTheTaskPeriodsEndOrOfThePostingsDate)
{
    TPost *p = New<TPost>();
    p->posteringsDato()->SetAsInteger(20260105);
    // Differs from the posting's 20260105, so the date sent tells which source was used.
    FSystem->SetopgaveValgTildato(20261231);
    const struct
    {
        const char *Navn;
        int Brugertype;
        short Opgave;
        TPost *Postering;
        int Dato; // -1: not asked
    } cases[] = {
        {"a farmer never asks", 30, 3, p, -1},
        {"another task: the period's end", 10, 3, p, 20261231},
        {"task 1 without posting", 10, 1, nullptr, 0},
        {"task 1 with posting", 10, 1, p, 20260105},
        {"task 11 with posting", 10, 11, p, 20260105},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Requests of the case before are removed; otherwise the check for an empty list would see
        // them.
        FExchange.Requests.clear();
        FSystem->SetaktuelBrugertype(c.Brugertype);
        FSystem->SetopgaveValgValgtOpgave(c.Opgave);
        FExchange.Answers.push_back(
            R"({"returnOutparameters":[{"id":"N1","systemNummer":5001,"antalNotaterKasseregistrering":2}]})");
        TSumFelterNotaterStateCO *notater = FController->VisNotatAntal(c.Postering);
        if (c.Dato < 0) {
            EXPECT_EQ(notater, nullptr);
            EXPECT_TRUE(FExchange.Requests.empty());
            // Nothing was asked, so the queued answer is still there and must not be left for the
            // next case.
            FExchange.Answers.clear();
            continue;
        }
        ASSERT_NE(notater, nullptr);
        EXPECT_EQ(notater->antalNotaterKasseregistrering(), 2);
        // The caller owns the returned object and frees it; the checks that follow read just the
        // recorded request.
        notater->Free();
        EXPECT_EQ(Operation(), "findSummerForNotater");
        EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("visDatoNotaterKasseregistrering").as_int64(), c.Dato);
    }
}

} // namespace SumFeltControllerTest
