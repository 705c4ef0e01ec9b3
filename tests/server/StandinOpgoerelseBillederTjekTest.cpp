// The checks and undo operations of a statement picture against the stand-in, as the demo consultant works
// on Østergård (property 10001, system number 5001) through the client's facade objects: a line's check
// mark, the confirmation the undo of a calculation and the deletion of the content ask first, the
// recalculation that asks to be confirmed until the user says no more, the refused recalculation of an
// overdrawn bank account, and the refusal of every change while another session has the statement open.

#include <memory>

#include <QString>

#include "StandinFacadeFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederTjekTest {

// The server calls and the tables go by this system number, while OpenMember in SetUp takes the
// property number 10001. The SQL texts below spell 5001 out, so a change here must be made in them
// as well.
constexpr int kOestergaard = 5001;

// The helpers reduce a facade call to error codes and a table to a row count, with 0 for no error.
// A test can then compare what a call answered and, separately, what it left in the database.
class StandinOpgoerelseBillederTjekTest : public FacadeStandinTest
{
protected:
    // Registers the client classes ahead of the base set-up and uses FSystem only after that
    // set-up has succeeded. Every test then starts with the property open and the current calendar
    // year as its period.
    void SetUp() override
    {
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        FacadeStandinTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a fatal failure in the base
        // set-up has to be asked for here before FSystem is used.
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->OpenMember(4, 10001, false);
        // The first argument of DemoDato counts years back from the current one and the second is
        // month times 100 plus day: (0, 101) is 1 January this year and (1, 1231) is 31 December
        // last year.
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    TOpgoerelseFacadeCO &Facade() { return *FSystem->opgoerelseFacade(); }

    TOpgoerelseStateCO *Linie(int Konto)
    {
        auto *linie = Held(CreateNew<TOpgoerelseStateCO>());
        // The six-digit number is split into main account and two-digit specification: 601000
        // gives 6010 and 0, and 601005 would give 6010 and 5. Beregn puts the two together again
        // the same way.
        linie->SetkontoGrund(Konto / 100);
        linie->SetkontoSpecifikation(Konto % 100);
        // Place and production branch are both -1, the values that Efterpostering writes into its
        // postings too.
        linie->SetkodeSted(-1);
        linie->Setproduktionsgren(-1);
        return linie;
    }

    // Sets or removes the check mark of one account line in picture "FI" and returns the code of a
    // refusal, or 0. A question raised by the call is freed unread, so 0 does not tell whether one
    // was asked.
    int TjekLinie(int Konto, bool Tjekket)
    {
        return Fejlkode([&] {
            TMultiError *spoergsmaal = nullptr;
            Facade().tjekLinie(Linie(Konto), Tjekket, u'F', spoergsmaal, 0, QStringLiteral("FI"));
            delete spoergsmaal;
        });
    }

    // The codes of the errors and warnings of an undo (Fortryd) or a deletion of the content.
    std::pair<int, int> Fortryd(bool Slet, int Niveau)
    {
        TMultiError *fejl = nullptr;
        TMultiError *meddelelser = nullptr;
        TMultiError *advarsler = nullptr;
        // A refusal arrives as an exception, which Fejlkode turns into a number, whereas errors
        // and warnings of a call that went through come back in the lists. Both ways have to be
        // looked at.
        const int kode = Fejlkode([&] {
            if (Slet)
                Facade().sletBilledindhold(QStringLiteral("FI"), fejl, Niveau, meddelelser, advarsler, kOestergaard);
            else
                Facade().fortrydBeregning(QStringLiteral("FI"), fejl, Niveau, meddelelser, advarsler, kOestergaard);
        });
        // The lists belong to the caller. They are taken over before the early return below, so
        // they are freed on both paths.
        const std::unique_ptr<TMultiError> f(fejl), m(meddelelser), a(advarsler);
        if (kode != 0)
            return {kode, 0};
        // Only the first entry of each list is reported. A missing list and an empty one both
        // count as 0.
        return {f && f->Count() ? f->GetError(0)->Code() : 0, a && a->Count() ? a->GetError(0)->Code() : 0};
    }

    // Recalculates "FI": the code of its first error and the account it names first (0 without).
    std::pair<int, int> Beregn()
    {
        TMultiError *fejl = nullptr;
        TMultiError *meddelelser = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TKontoNummer14CifretStateCO *konto = nullptr;
        // Not wrapped in Fejlkode: an exception here fails the test instead of becoming a code.
        // The question list is taken over just to be freed.
        FSystem->opgoerelseBillederFacade()->beregnBillede(
            fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("FI"));
        const std::unique_ptr<TMultiError> f(fejl), m(meddelelser), s(spoergsmaal);
        // Main account 6110 with specification 0 becomes 611000. The number must be read before
        // Free lets go of the object on the next line.
        const int nummer = konto ? konto->kontoGrundKonto() * 100 + konto->kontoSpecifikation() : 0;
        TKOVForretningsKlasse::Free(konto);
        return {f && f->Count() ? f->GetError(0)->Code() : 0, nummer};
    }

    // 1 after a calculation and 0 after its undo, which lets a test show that a mere warning or a
    // refusal changed nothing.
    qint64 Beregnet() const
    {
        return Count("SELECT COUNT(*) FROM opgoerelsesbillede_beregning WHERE system_nummer = 5001 "
                     "AND billed_kode = 'FI'");
    }

    // Writes an adjusting posting straight into the table, past the facade and its checks. It is
    // dated 31 December this year, inside the period of SetUp, and its text 'Test' is what the
    // tests count by. The amount is in øre, so 5000 is 50 kroner.
    void Efterpostering(int Konto, qint64 BelobOere) const
    {
        // QString::arg replaces every occurrence of the lowest marker, so the one date fills three
        // columns: dato, dato_ultimo and ajour_dato.
        Execute(QStringLiteral(
            "INSERT INTO postering (system_nummer, posterings_type, posteringsundertype, dato, dato_ultimo, "
            "indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, kvantum1_hundrededele, "
            "kvantum2_hundrededele, belob_oere, regnskabs_type, kode_produktionsgren, kode_sted, kode_godkend, "
            "kode_aflusning, kode_virkprivat, kode_person, kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, "
            "ajour_ini, tekst_fra_kontoplan, url_oprindelse, url) VALUES (5001, 'E', '', %1, %1, ' ', 99, 'K', "
            "%2, 'Test', 0, 0, 0, %3, 'F', -1, -1, ' ', ' ', ' ', ' ', ' ', 0, '', 0, %1, 'DEMO', 0, ' ', '')")
                    .arg(DemoDato(0, 1231))
                    .arg(Konto)
                    .arg(BelobOere)
                    .toStdString());
    }
};

TEST_F(StandinOpgoerelseBillederTjekTest, ALinesCheckMarkIsStoredAndTakenAway)
{
    const char *tjek = "SELECT COUNT(*) FROM opgoerelseslinie_tjek WHERE system_nummer = 5001 AND konto = 601000";
    EXPECT_EQ(TjekLinie(601000, true), 0);
    EXPECT_EQ(Count(tjek), 1);
    // Setting the mark a second time is accepted and must not add a second row.
    EXPECT_EQ(TjekLinie(601000, true), 0);
    EXPECT_EQ(Count(tjek), 1);
    EXPECT_EQ(TjekLinie(601000, false), 0);
    EXPECT_EQ(Count(tjek), 0);
}

TEST_F(StandinOpgoerelseBillederTjekTest, UndoAndDeletionAskFirstAndThenChangeThePicture)
{
    // Nothing calculated: nothing to undo.
    EXPECT_EQ(Fortryd(false, 0), std::make_pair(1702135, 0));
    EXPECT_EQ(Beregn(), std::make_pair(0, 0));
    ASSERT_EQ(Beregnet(), 1);
    // Level 0 gets only the warning and leaves the calculation in place; level 64 accepts the
    // warning and carries the undo out. The deletion further down works the same way with its own
    // warning code.
    EXPECT_EQ(Fortryd(false, 0), std::make_pair(0, 1702133));
    EXPECT_EQ(Beregnet(), 1);
    EXPECT_EQ(Fortryd(false, 64), std::make_pair(0, 0));
    EXPECT_EQ(Beregnet(), 0);

    // The content: the picture's own adjusting postings go, another picture's stay.
    Efterpostering(601000, 5000);
    Efterpostering(621000, 5000);
    ASSERT_EQ(TjekLinie(601000, true), 0);
    const char *efterposteringer = "SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND tekst = 'Test'";
    EXPECT_EQ(Fortryd(true, 0), std::make_pair(0, 1702134));
    EXPECT_EQ(Count(efterposteringer), 2);
    // Of the two postings just the one on 601000 belongs to "FI", so one is left. The line's check
    // mark goes with the content.
    EXPECT_EQ(Fortryd(true, 64), std::make_pair(0, 0));
    EXPECT_EQ(Count(efterposteringer), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelseslinie_tjek WHERE system_nummer = 5001"), 0);
}

TEST_F(StandinOpgoerelseBillederTjekTest, ARecalculationAsksToBeConfirmedUntilTheUserSaysNoMore)
{
    // Asks the server afresh at each use. The answer is false while nothing is calculated, true
    // once a calculation exists, and false again when the user has switched the question off.
    const auto skal = [this] { return Facade().skalBrugerBekraefteBeregning(kOestergaard, QStringLiteral("FI")); };
    EXPECT_FALSE(skal());
    ASSERT_EQ(Beregn(), std::make_pair(0, 0));
    EXPECT_TRUE(skal());
    Facade().setBrugerBekraeftBeregningPassiv(kOestergaard, QStringLiteral("FI"));
    EXPECT_FALSE(skal());
}

TEST_F(StandinOpgoerelseBillederTjekTest, AnOverdrawnBankAccountRefusesTheRecalculationNamingIt)
{
    // The bank account 6110 opens in credit and the period's adjusting posting overdraws it.
    Execute(QStringLiteral("UPDATE postering SET belob_oere = 1000000000 WHERE system_nummer = 5001 AND konto = "
                           "611000 AND posterings_type = 'U' AND dato = %1")
                .arg(DemoDato(1, 1231))
                .toStdString());
    // The opening 1,000,000,000 øre and this posting of -2,000,000,000 øre together come to
    // -1,000,000,000, that is, 10 million kroner overdrawn.
    Efterpostering(611000, -2000000000);
    EXPECT_EQ(Beregn(), std::make_pair(1702130, 611000));
    EXPECT_EQ(Beregnet(), 0);
    // Opened overdrawn, the account may stay so.
    Execute(QStringLiteral("UPDATE postering SET belob_oere = -1000000000 WHERE system_nummer = 5001 AND konto = "
                           "611000 AND posterings_type = 'U' AND dato = %1")
                .arg(DemoDato(1, 1231))
                .toStdString());
    EXPECT_EQ(Beregn(), std::make_pair(0, 0));
    EXPECT_EQ(Beregnet(), 1);
}

TEST_F(StandinOpgoerelseBillederTjekTest, EveryChangeIsRefusedWhileAnotherSessionHasTheStatement)
{
    // Without a calculation the undo would answer 1702135, nothing to undo, and the refusal would
    // not be seen.
    ASSERT_EQ(Beregn(), std::make_pair(0, 0));
    Efterpostering(601000, 5000);
    // The second session logs on as the same user, so the refusal depends on the session and not
    // on who the user is.
    TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    int systemNummer = kOestergaard;
    bool iBrug = true;
    int fra = DemoDato(0, 101);
    int til = DemoDato(0, 1231);
    // Pointers to the four locals, in the order the call takes its parameters. The locals must
    // outlive the call.
    void *args[] = {&systemNummer, &iBrug, &fra, &til};
    anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);

    EXPECT_EQ(TjekLinie(601000, true), 1702104);
    // Level 64 rules out that the confirmation question is what stops the undo or the deletion.
    EXPECT_EQ(Fortryd(false, 64).first, 1702104);
    EXPECT_EQ(Fortryd(true, 64).first, 1702104);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelseslinie_tjek"), 0);
    EXPECT_EQ(Beregnet(), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE system_nummer = 5001 AND tekst = 'Test'"), 1);
}

} // namespace StandinOpgoerelseBillederTjekTest
} // namespace StandinTest
