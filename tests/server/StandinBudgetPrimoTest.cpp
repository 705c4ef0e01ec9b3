// Openings of the budget against the stand-in, as DEMO on Østergård (10001): last year's closing from the
// accounts or from the expected result into the task's openings (the refusals in the two lists, nothing
// stored), the follow-up's choice of where its openings come from, the monthly distribution's opening
// row and the copy of a line's closing into another column's opening.

#include <cmath>
#include <string>

#include <QDate>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetPrimoTest {

// Account numbers here are the main account times 100 plus the two-digit sub-account, so 601000 is
// 6010 00, the form BalanceLinie rebuilds from a line.
constexpr int kBank = 601000;
// Set during static initialisation and read by kOpgave below, so it has to stay above it: globals
// in one source file are initialised in the order they are written.
const int kAar = Kalender::IDag().year();
// A scalar subquery in parentheses, spliced into larger statements as an id and evaluated anew
// each time one runs. In 2025 it asks for fra_dato 20250101; that condition keeps last year's task
// out when a test inserts one with the same system, type and alternative.
const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 AND "
                            "opg_type = 1 AND fra_dato = "
    + std::to_string(kAar * 10000 + 101) + ")";
const QString kConfig = QStringLiteral("BRUG_CONFIG");

// Takes 64 bits so that amounts in øre pass through as well as account numbers and dates.
std::string Tal(qint64 Vaerdi)
{
    return std::to_string(Vaerdi);
}

// The fixture pairs the facade calls with two independent readings: sums taken straight from the
// postings give the expected figure, and budget_primo or a new balance listing gives the stored
// one. Dates are integers of the form yyyymmdd. The column list is shared state, filled by
// Balance(), so a test that needs a column must list the balance first.
class StandinBudgetPrimoTest : public StandinBudgetTest
{
protected:
    // The postings of the account before the day, as the cash book states them.
    qint64 PosteringerFoer(int Konto, int Dag)
    {
        // The day itself is not counted. To get a balance through 30 June a test therefore passes
        // 1 July, for example 20240701.
        return Count(KassefortegnSql(5001, "konto = " + Tal(Konto), " < " + Tal(Dag)));
    }

    // The task's typed opening of the account (-1: none).
    qint64 TastetPrimo(int Konto, const std::string &Opgave = kOpgave)
    {
        // The coalesce stands outside the inner select, so a missing row gives -1 while a stored
        // opening of zero gives 0. The tests depend on telling these two apart.
        return Count("SELECT coalesce((SELECT beloeb_oere FROM budget_primo WHERE opgave_id = " + Opgave
            + " AND konto = " + Tal(Konto) + "), -1)");
    }

    // Holds the two lists a copy hands back. Each KopierUltimo call starts with a new pair, so
    // nothing carries over from an earlier copy.
    struct TSvar
    {
        generel::InvalidStateStates Fejl;
        generel::InvalidStateStates Advarsler;
    };

    // Runs one of the two copies with the same arguments, so a test case can switch source with a
    // flag. The site argument -2147483647 is the sted_nr of the tasks that belong to no site.
    // Summer asks for the machines' closings to be gathered on 6410 00.
    TSvar KopierUltimo(bool Forventet, int AlternativNr, int Ultimo, int Primo, bool Summer = false)
    {
        TSvar s;
        if (Forventet)
            FBudget.kopierForventetStatusUltimoTilBudgetopgave(
                kOestergaard, AlternativNr, -2147483647, Ultimo, Primo, Summer, {}, s.Fejl, s.Advarsler, 1);
        else
            FBudget.kopierStatusUltimoTilBudgetopgave(
                kOestergaard, AlternativNr, -2147483647, Ultimo, Primo, Summer, {}, s.Fejl, s.Advarsler, 1);
        return s;
    }

    // Lists alternative 1's balance and leaves the columns in FKolonner for the caller. The error
    // list is dropped here, so a listing that goes wrong shows up only through missing lines or
    // columns.
    budget::BalanceLinieStateArray Balance()
    {
        budget::BalanceLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listBalance(kOestergaard, 1, FKolonner, linier, fejl, false, false, false, false, kConfig, true, true);
        return linier;
    }

    // Makes a new listing on every call, so a test that has just stored an opening reads the
    // figure as the server now computes it. Gives nullptr when no line carries the account.
    budget::BalanceLinieState BalanceLinie(int Konto)
    {
        for (const auto &l : Balance()) {
            // Main account 6010 with sub-account 0 gives 601000. Generated totals are passed over
            // so that one carrying the same number is not taken for the account's own line.
            if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
                return l;
        }
        return nullptr;
    }

    // Element 0 is column 1, the accounts, and element 1 is column 2, the budget. Empty until
    // Balance() has run.
    budget::KolonneOpstillingStateArray FKolonner;
};

// Two copies run into the same task, first account by account and then summed. The second must
// replace what the first stored, and leave the bank's opening as it was.
TEST_F(StandinBudgetPrimoTest, LastYearsAccountsCloseIntoTheTasksOpeningsAndSummedTheMachinesOpenTheirAccount)
{
    const int primo = kAar * 10000 + 101;
    // The closing day is the day before the opening: for 2025 that is 20241231 against 20250101.
    const int ultimo = (kAar - 1) * 10000 + 1231;
    const qint64 bank = PosteringerFoer(kBank, primo);
    ASSERT_NE(bank, 0) << "the demo has last year's bank postings";
    // A typed opening is overwritten: the dialog has asked.
    Execute("INSERT INTO budget_primo (opgave_id, konto, beloeb_oere) VALUES (" + kOpgave + ", 601000, 1)");

    TSvar s = KopierUltimo(false, 1, ultimo, primo);
    EXPECT_TRUE(s.Fejl.isEmpty());
    EXPECT_TRUE(s.Advarsler.isEmpty());
    // Checked in the table first and then through the balance listing, so both the storing and the
    // budget column's use of the typed opening are covered.
    EXPECT_EQ(TastetPrimo(kBank), bank);
    EXPECT_EQ(Oere(BalanceLinie(kBank)->primoResultatKol2()), bank);

    // The machines with last year's closings (last year's depreciation, and on two of them a cash-book
    // posting each): summed, 6410 00 opens with them all and each machine with 0.
    for (const char *maskine : {"641001", "641002"})
        Execute(std::string("UPDATE eksternpostering SET konto = ") + maskine
            + " WHERE id = (SELECT min(id) FROM eksternpostering WHERE system_nummer = 5001 AND konto = 611000 AND "
              "posterings_dato < "
            + Tal(primo) + ")");
    // Read after both updates so the moved postings are included. The second pass of the loop
    // finds a different posting, because the first has already left account 611000 and min(id)
    // moves on to the next.
    const qint64 traktor = PosteringerFoer(641001, primo);
    // The range 641000 to 641099 is the whole of main account 6410, so it takes in 6410 00 itself
    // and all its sub-accounts.
    const qint64 maskiner = Count(KassefortegnSql(5001, "konto BETWEEN 641000 AND 641099", " < " + Tal(primo)));
    s = KopierUltimo(false, 1, ultimo, primo, true);
    EXPECT_TRUE(s.Fejl.isEmpty());
    // Without a closing of its own, the zero expected on the tractor below would say nothing about
    // the summing.
    ASSERT_NE(traktor, 0);
    EXPECT_NE(maskiner, traktor + PosteringerFoer(641002, primo)) << "the others are depreciated too";
    EXPECT_EQ(TastetPrimo(641000), maskiner);
    // Zero, not -1: the machine has a stored row that opens it with nothing, so its closing is not
    // counted both here and on 6410 00.
    EXPECT_EQ(TastetPrimo(641001), 0);
    EXPECT_EQ(TastetPrimo(641002), 0);
    EXPECT_EQ(TastetPrimo(kBank), bank);
}

// The expected closing is built from two parts that must not overlap: postings up to the follow-up
// date, and budget figures for the months after it. The follow-up is set to 30 June and a single
// figure is placed in September.
TEST_F(StandinBudgetPrimoTest, TheExpectedResultClosesWithThePostingsToTheFollowUpAndTheMonthsAfterIt)
{
    const int forrige = kAar - 1;
    Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
            "opfolgning_til_dato) VALUES (5001, 1, 1, -2147483647, "
        + Tal(forrige * 10000 + 101) + ", " + Tal(forrige * 10000 + 1231) + ", " + Tal(forrige * 10000 + 630) + ")");
    // The highest id is the task just inserted, and stays so because this test adds no further
    // task.
    const std::string sidste = "(SELECT max(id) FROM budget_opgave)";
    // Leaves September's figure, added next, as the only budget amount the copy can find for this
    // task.
    Execute("DELETE FROM budget_tal WHERE opgave_id = " + sidste);
    // The month is stored as yyyymm, so September 2024 is 2024 * 100 + 9 = 202409.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) VALUES (" + sidste + ", 601000, 0, "
        + Tal(forrige * 100 + 9) + ", 777700)");
    // Postings before 1 July are those through the follow-up date. Any bank postings from July to
    // December are left out, since the budget stands in for those months.
    const qint64 forventet = PosteringerFoer(kBank, forrige * 10000 + 701) + 777700;

    const TSvar s = KopierUltimo(true, 1, forrige * 10000 + 1231, kAar * 10000 + 101);
    EXPECT_TRUE(s.Fejl.isEmpty());
    EXPECT_TRUE(s.Advarsler.isEmpty());
    EXPECT_EQ(TastetPrimo(kBank), forventet);
}

// Each refusal comes back in fejl with the warning that the openings are unchanged, and nothing is stored.
TEST_F(StandinBudgetPrimoTest, ACopyThatCannotBeMadeReportsWhyAndStoresNothing)
{
    const int primo = kAar * 10000 + 101;
    const int ultimo = (kAar - 1) * 10000 + 1231;
    // One refused copy: the arguments that vary, an SQL statement to run first (or nullptr for
    // none) and the code expected in the error list.
    struct TCase
    {
        const char *Navn;
        bool Forventet;
        int AlternativNr;
        int Ultimo;
        const char *Forberedelse;
        int Kode;
    };
    // The locked task comes last because its update is not undone between cases and would still be
    // in force for whatever followed it.
    const TCase cases[] = {
        {"no task of the alternative", false, 9, ultimo, nullptr, 1820711},
        {"the closing on the opening day", false, 1, primo, nullptr, 1820368},
        {"the expected result without last year's task", true, 1, ultimo, nullptr, 1820364},
        {"a task another user has locked", false, 1, ultimo,
            "UPDATE budget_opgave SET laast = 1, laast_af = 'KREDSADMIN' WHERE system_nummer = 5001", 1820302},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        if (c.Forberedelse)
            Execute(c.Forberedelse);
        const TSvar s = KopierUltimo(c.Forventet, c.AlternativNr, c.Ultimo, primo);
        // An assertion rather than an expectation, since the next line reads element 0 and would
        // be out of range on an empty list.
        ASSERT_EQ(s.Fejl.size(), 1);
        EXPECT_EQ(s.Fejl[0]->errorCode(), c.Kode);
        EXPECT_FALSE(s.Fejl[0]->errorText().isEmpty());
        ASSERT_EQ(s.Advarsler.size(), 1);
        EXPECT_EQ(s.Advarsler[0]->errorCode(), 1820367);
        // Counts the whole table, not just this task, so an opening stored on a wrong task would
        // be caught too. This works because no typed openings exist when the test starts.
        EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), 0);
    }
}

// Vestergård's task is locked by another user in the demo: its copy is refused with both lists.
TEST_F(StandinBudgetPrimoTest, VestergaardsLockedTaskRefusesTheCopy)
{
    // Calls the facade directly because KopierUltimo is tied to Østergård.
    TSvar s;
    FBudget.kopierStatusUltimoTilBudgetopgave(
        5002, 1, -2147483647, (kAar - 1) * 10000 + 1231, kAar * 10000 + 101, false, {}, s.Fejl, s.Advarsler, 1);
    ASSERT_EQ(s.Fejl.size(), 1);
    EXPECT_EQ(s.Fejl[0]->errorCode(), 1820302);
    ASSERT_EQ(s.Advarsler.size(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), 0);
}

// The steps build on each other: openings are taken from the statement, then dropped in favour of
// the postings, and last a refused call must leave that second state alone.
TEST_F(StandinBudgetPrimoTest, TheFollowUpTakesItsOpeningsFromLastYearsStatementOrFromThePostings)
{
    // A task of site 1, and last year's statement ending in June.
    const int fra = kAar * 10000 + 101;
    Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) VALUES "
            "(5001, 1, 1, 1, "
        + Tal(fra) + ", " + Tal(kAar * 10000 + 1231) + ")");
    // Evaluated again at each use, and still the site's task because no other task is inserted
    // later in this test.
    const std::string sted = "(SELECT max(id) FROM budget_opgave)";
    Execute("UPDATE opgoerelsesopgave SET dato_til = " + Tal((kAar - 1) * 10000 + 630)
        + " WHERE system_nummer = 5001 AND dato_til = " + Tal((kAar - 1) * 10000 + 1231));

    // The statement now ends on 30 June, so the expected opening is the sum of postings before 1
    // July. A closing taken at the year's end instead would include the later postings.
    FBudget.setPrimoFraUltimoRegnskab(kOestergaard, 1, fra, 0);
    EXPECT_EQ(TastetPrimo(kBank, sted), PosteringerFoer(kBank, (kAar - 1) * 10000 + 701));
    EXPECT_EQ(TastetPrimo(kBank), -1) << "the task without a site keeps its openings";
    // The comparison yields 1 or 0, so this checks the stored source letter through a helper that
    // returns a number.
    EXPECT_EQ(Count("SELECT kilde = 'R' FROM budget_primo_kilde WHERE system_nummer = 5001 AND sted_nr = 1"), 1);

    // Going back to the postings removes the task's typed openings altogether instead of rewriting
    // them, so the table has no row left for this task.
    FBudget.setPrimoFraRealiseret(kOestergaard, 1, fra, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo WHERE opgave_id = " + sted), 0);
    EXPECT_EQ(Count("SELECT kilde = 'F' FROM budget_primo_kilde WHERE system_nummer = 5001 AND sted_nr = 1"), 1);

    // Locked by another user: refused, the choice unchanged.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'KREDSADMIN' WHERE id = " + sted);
    // Asks for the statement while the stored choice is the postings, so a change that slipped
    // past the lock would show as R in the next check.
    EXPECT_EQ(RefusalCode([&] { FBudget.setPrimoFraUltimoRegnskab(kOestergaard, 1, fra, 0); }), 1820302);
    EXPECT_EQ(Count("SELECT kilde = 'F' FROM budget_primo_kilde WHERE system_nummer = 5001 AND sted_nr = 1"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo WHERE opgave_id = " + sted), 0);
}

// One copy order is reused throughout: first into an empty opening, then over a typed one without
// and with confirmation, and last in the opposite direction.
TEST_F(StandinBudgetPrimoTest, AClosingCopiedIntoAnotherColumnsOpeningAsksOverATypedOne)
{
    Balance();
    ASSERT_GE(FKolonner.size(), 2);
    const auto linie = BalanceLinie(kBank);
    ASSERT_TRUE(linie);
    // Converted to øre so it can be compared exactly with the integer amount in budget_primo.
    const qint64 regnskabUltimo = Oere(linie->ultimoResultatKol1());
    // Source and target are the same balance line in different columns: column 1's closing goes
    // into column 2's opening. The line id comes from the listing above.
    auto ordre = std::make_shared<budget::TKopiOgIndsaetState>();
    ordre->setKopiKolonne(1);
    ordre->setKopiLinieId(linie->id());
    ordre->setIndsaetKolonne(2);
    ordre->setIndsaetLinieId(linie->id());
    generel::InvalidStateStates fejl, advarsler;

    // The flag before the configuration name is the user's confirmation. It is false here, and
    // nothing is asked because the account has no typed opening yet.
    FBudget.kopierUdvalgtUltimoTilPrimo(kOestergaard, 1, {ordre}, fejl, advarsler, false, kConfig);
    EXPECT_TRUE(fejl.isEmpty() && advarsler.isEmpty());
    EXPECT_EQ(TastetPrimo(kBank), regnskabUltimo);
    EXPECT_EQ(Oere(BalanceLinie(kBank)->primoResultatKol2()), regnskabUltimo);

    // Typed now: asked, and stored only on the repeat.
    Execute("UPDATE budget_primo SET beloeb_oere = 5 WHERE konto = 601000");
    FBudget.kopierUdvalgtUltimoTilPrimo(kOestergaard, 1, {ordre}, fejl, advarsler, false, kConfig);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1820365);
    // The 5 øre put in above is still there, which shows that the question comes before anything
    // is stored.
    EXPECT_EQ(TastetPrimo(kBank), 5);
    // The same order with the confirmation set. Both lists must come back empty although the
    // previous call left a warning in them.
    FBudget.kopierUdvalgtUltimoTilPrimo(kOestergaard, 1, {ordre}, fejl, advarsler, true, kConfig);
    EXPECT_TRUE(fejl.isEmpty() && advarsler.isEmpty());
    EXPECT_EQ(TastetPrimo(kBank), regnskabUltimo);

    // Into the accounts column: refused on every pass, the repeat included.
    ordre->setKopiKolonne(2);
    ordre->setIndsaetKolonne(1);
    // Confirming answers a warning but does not lift an error, so both values of the flag must
    // give the same refusal.
    for (const bool bekraeftet : {false, true}) {
        FBudget.kopierUdvalgtUltimoTilPrimo(kOestergaard, 1, {ordre}, fejl, advarsler, bekraeftet, kConfig);
        ASSERT_EQ(fejl.size(), 1);
        EXPECT_EQ(fejl[0]->errorCode(), 1820720);
    }
    // The single row is the budget opening stored earlier in this test; the refused copies added
    // none.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), 1);
}

// The opening row of the monthly distribution: open where the account's closing balance is, stored as
// the task's typed opening; elsewhere refused with nothing stored.
TEST_F(StandinBudgetPrimoTest, TheDistributionsOpeningRowIsStoredWhereTheAccountOpensIt)
{
    Balance();
    ASSERT_GE(FKolonner.size(), 2);
    // Declared outside the lambda because each listing fills it and the loop then reads the
    // account's opening code from it.
    kontoplan::KontoState konto;
    // Lists one account's distribution in the budget column and hands back the heading state. The
    // balance rows go to the caller's array, while the month lines and counter accounts are
    // dropped.
    const auto fordeling = [&](int Grund, int Spec, budget::BudgetMaanedsfordelingSaldoStateArray &Saldi) {
        budget::BudgetMaanedsfordelingslinieStateArray linier;
        budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
        kontoplan::KontoState modKonto;
        return FBudget.listMaanedsfordeling(kOestergaard, Grund, Spec, FKolonner[1], budget::Modul(0), linier, true,
            Saldi, modKonti, 0, 0, false, false, konto, modKonto, 0, 1);
    };
    struct TCase
    {
        const char *Navn;
        int Grund;
        int Spec;
        bool Aaben;
        bool Lukket; // "R": the screen asks 1820208 before a figure is typed
    };
    // The first case is account 601005, closed with R and yet open for an opening; the second is
    // 101000, a result account without that code. Together they show that the code R alone does
    // not shut the opening row.
    const TCase cases[] = {
        {"the savings account closed for its closing balance", 6010, 5, true, true},
        {"a result account", 1010, 0, false, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        budget::BudgetMaanedsfordelingSaldoStateArray saldi;
        const auto hoved = fordeling(c.Grund, c.Spec, saldi);
        ASSERT_TRUE(hoved);
        EXPECT_EQ(hoved->aabenForPrimo(), c.Aaben);
        ASSERT_TRUE(konto);
        EXPECT_EQ(konto->aabningskodeStatusDrift() == QLatin1Char('R'), c.Lukket);
        ASSERT_EQ(saldi.size(), 2);
        ASSERT_EQ(saldi[0]->saldoTekst(), QStringLiteral("Primo"));
        // A white background is how the row shows that it can be typed in, so it has to agree with
        // aabenForPrimo.
        EXPECT_EQ(saldi[0]->baggrundsfarveRGB() == 0xFFFFFF, c.Aaben);
        // A copy, so that saldi[0] keeps the listed figure and can serve as the baseline after the
        // save.
        auto primo = std::make_shared<budget::TBudgetMaanedsfordelingSaldoState>(*saldi[0]);
        primo->setVisSaldoBelob(primo->visSaldoBelob() + 4321);
        // From here to the end of the loop body this number hides the account state of the same
        // name, which is why the opening code is checked above.
        const int konto = c.Grund * 100 + c.Spec;
        if (c.Aaben) {
            FBudget.saveMaanedsfordelingSaldo(kOestergaard, c.Grund, c.Spec, 102, FKolonner[1], primo, 1);
            EXPECT_EQ(TastetPrimo(konto), Oere(saldi[0]->visSaldoBelob() + 4321));
            // Lists again into the same array, so the comparison below uses what the server
            // returns after the save and not the figure sent to it.
            fordeling(c.Grund, c.Spec, saldi);
            EXPECT_EQ(Oere(saldi[0]->visSaldoBelob()), TastetPrimo(konto));
        } else {
            EXPECT_EQ(RefusalCode([&] {
                FBudget.saveMaanedsfordelingSaldo(kOestergaard, c.Grund, c.Spec, 102, FKolonner[1], primo, 1);
            }),
                1820602);
            // No row at all, as opposed to an opening of zero.
            EXPECT_EQ(TastetPrimo(konto), -1);
        }
    }
    // The computed opening saved unchanged stays computed.
    Execute("DELETE FROM budget_primo");
    // Listed after the typed openings are deleted, so the row holds the computed figure. Sending
    // it back unchanged must not turn it into a typed opening, hence the -1 at the end.
    budget::BudgetMaanedsfordelingSaldoStateArray saldi;
    fordeling(6010, 5, saldi);
    FBudget.saveMaanedsfordelingSaldo(kOestergaard, 6010, 5, 102, FKolonner[1], saldi[0], 1);
    EXPECT_EQ(TastetPrimo(601005), -1);
}

} // namespace StandinBudgetPrimoTest

} // namespace StandinTest
