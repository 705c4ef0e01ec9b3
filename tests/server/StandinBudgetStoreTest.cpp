// The budget store's demo content as the budget screens and their checks rely on it: the definitions
// of both versions, Østergård's and Vestergård's tasks and column set-ups, figures that come from last
// year's postings, the production extents, the unit calculations and the distribution codes.

#include <algorithm>
#include <string>

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetStoreTest {

using StandinBudgetStoreTest = StandinTest;

std::string Tal(int Value)
{
    return std::to_string(Value);
}

// Packs the calendar's day into the store's integer form: 7 March 2025 becomes 2025 * 10000 + 3 *
// 100 + 7 = 20250307. Later dates give larger numbers, so they can be compared directly.
int Idag()
{
    const QDate idag = Kalender::IDag();
    return idag.year() * 10000 + idag.month() * 100 + idag.day();
}

// Counts rows straight in the store without logging on. Most checks count either exact matches or
// violations, where 0 means that the rule holds.
TEST_F(StandinBudgetStoreTest, TheDefinitionsOfBothVersions)
{
    EXPECT_EQ(Count("SELECT count(*) FROM budget_version WHERE version_nr IN (0, 1)"), 2);
    // Seven names and seven rows: one too few means a pane is missing, one too many that a pane is
    // defined twice.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_def_rude WHERE rude_id IN ('PB', 'RB', 'IF', 'BA', 'EK', 'FA', 'FB')"), 7);
    // Both versions hold the same lines.
    EXPECT_GT(Count("SELECT count(*) FROM budget_def_linie WHERE version_nr = 0"), 0);
    // EXCEPT leaves the lines of version 0 that have no equal in version 1, so 0 means each was
    // found there. The count above keeps this from passing on an empty version 0.
    EXPECT_EQ(
        Count("SELECT count(*) FROM (SELECT rude_id, linienr, linietekst FROM budget_def_linie WHERE version_nr = 0 "
              "EXCEPT SELECT rude_id, linienr, linietekst FROM budget_def_linie WHERE version_nr = 1)"),
        0);
    // The production branches 110, 120 and 20 joined in line order read as the number 11012020, so
    // one comparison covers both which branches there are and their order.
    EXPECT_EQ(Count("SELECT group_concat(produktionsgren, '') FROM (SELECT produktionsgren FROM budget_def_linie "
                    "WHERE rude_id = 'PB' AND version_nr = 1 AND art = 'P' ORDER BY linienr)"),
        11012020);

    // Pairs a pane with an account that one of its lines has to cover.
    struct TDaekning
    {
        const char *Rude;
        int Konto;
    };
    // Every pane covers its accounts: the result 1000-5999, investment 6410, balance 6000-6999 with the
    // asset register's 9650, equity 7010 and 7110.
    const TDaekning daekning[] = {
        {"RB", 101000}, {"RB", 599900}, {"IF", 641000}, {"BA", 601000}, {"BA", 965000}, {"EK", 701000}, {"EK", 711000}};
    for (const TDaekning &d : daekning) {
        // The count must be exactly 1: at 0 the account would fall outside the pane, and at 2
        // overlapping intervals would cover it twice.
        EXPECT_EQ(Count("SELECT count(*) FROM budget_def_interval i JOIN budget_def_linie l ON l.id = i.linie_id "
                        "WHERE l.version_nr = 1 AND l.rude_id = '"
                      + std::string(d.Rude) + "' AND " + Tal(d.Konto) + " BETWEEN i.fra_interval AND i.til_interval"),
            1)
            << d.Rude << " " << d.Konto;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'RB' AND version_nr = 1 AND art = 'T'"), 1);
}

TEST_F(StandinBudgetStoreTest, TheTasksAndTheirColumns)
{
    // DemoDato gives a yyyymmdd number, so dividing by 10000 leaves the year. Month and day are
    // then appended as text, as in 2025 followed by 0101.
    const std::string y = Tal(DemoDato(0, 0) / 10000);
    // The follow-up runs to today but never ends before 31 January. On 12 January it is 31
    // January; on 7 March it is 7 March.
    const std::string opfolgning = Tal(std::max(DemoDato(0, 131), Idag()));
    // The time stamp must be above 2147483648, which is beyond a signed 32-bit integer, so code
    // that reads it needs 64 bits.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 AND "
                    "sted_nr = -2147483647 AND opg_type = 1 AND kolonne_nr = 2 AND fra_dato = "
                  + y + "0101 AND til_dato = " + y + "1231 AND opfolgning_til_dato = " + opfolgning
                  + " AND opfolgning_time_stamp > 2147483648"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 2 AND "
                    "sted_nr = -2147483647 AND kolonne_nr = 0 AND fra_dato = "
                  + y + "0101"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE fra_dato > " + y + "1231"), 0);
    // Vestergård's follow-up is today's date without the January minimum used for Østergård.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5002 AND opfolgning_til_dato = " + Tal(Idag())),
        1);
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_alternativ WHERE system_nummer = 5001 AND alternativ_nr IN (1, 2)"), 2);

    // Builds the query that joins a set-up's headings into one text, with the inner select putting
    // them in column order. Callers wrap it in parentheses and compare it with a bound text, so a
    // count of 1 means that all columns match in name, year and order.
    const auto kolonner = [](int Type) {
        return "SELECT group_concat(overskrift || '/' || underoverskrift, ';') FROM (SELECT k.overskrift, "
               "k.underoverskrift FROM budget_kolonne k JOIN budget_kolonne_opsaetning o ON o.id = k.opsaetning_id "
               "WHERE o.system_nummer = 5001 AND o.kolonne_ops_type = "
            + Tal(Type) + " ORDER BY k.kolonne_nr)";
    };
    // The name is bound as a parameter instead of being written into the SQL, as it contains a
    // Danish letter.
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_kolonne_opsaetning WHERE system_nummer = 5001 AND kolonne_ops_type = 0 "
              "AND navn = ?1",
            QStringLiteral("Default kolonne opsætning")),
        1);
    // For 2025 this begins Regnskab/2024;Budget/2025. The three empty columns have no subheading,
    // so their slash is followed directly by the separator or the end.
    const QString standard = QStringLiteral("Regnskab/%1;Budget/%2;Tom kolonne/;Tom kolonne/;Tom kolonne/")
                                 .arg(DemoDato(1, 0) / 10000)
                                 .arg(DemoDato(0, 0) / 10000);
    EXPECT_EQ(Count("SELECT (" + kolonner(0) + ") = ?1", standard), 1);
    // One argument fills all four places, since the follow-up columns all show the current year.
    const QString opfoelgning
        = QStringLiteral("Realiseret/%1;Budget/%1;Forv. resultat/%1;Råbalance/%1").arg(DemoDato(0, 0) / 10000);
    EXPECT_EQ(Count("SELECT (" + kolonner(1) + ") = ?1", opfoelgning), 1);
    // The budget column shows the task of the year.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne k JOIN budget_opgave t ON t.id = k.budget_opgave_id "
                    "WHERE t.system_nummer = 5001 AND t.alternativ_nr = 1 AND k.overskrift = 'Budget'"),
        2);
}

// The main check looks for accounts where budget and rounded postings differ. Amounts are in øre,
// so 100 kroner is 10000: a sum of 1234567 gives 123.4567, rounds to 123 and must be budgeted as
// 1230000. A sum of 4000 rounds to 0, which the coalesce also accepts when the account has no
// budget rows.
TEST_F(StandinBudgetStoreTest, TheFiguresComeFromLastYearsPostingsRoundedToHundreds)
{
    const std::string sidsteAar = Tal(DemoDato(1, 0) / 10000);
    const std::string opgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";
    // Every account that had postings last year has the year's sum rounded to 100 kroner.
    EXPECT_EQ(
        Count("SELECT count(*) FROM (SELECT konto, sum(belob_oere) AS s FROM eksternpostering WHERE system_nummer "
              "= 5001 AND posterings_dato BETWEEN "
            + sidsteAar + "0101 AND " + sidsteAar
            + "1231 GROUP BY konto) p WHERE p.s <> 0 AND round(p.s / 10000.0) * 10000 "
              "<> (SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal t WHERE t.opgave_id = "
            + opgave + " AND t.konto = p.konto)"),
        0);
    // Makes sure the task holds figures for a number of accounts.
    EXPECT_GT(Count("SELECT count(DISTINCT konto) FROM budget_tal WHERE opgave_id = " + opgave), 5);
    // Grain sales fall in the harvest months, in 30/40/30; an account without a code evenly over twelve.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + opgave
                  + " AND konto = 101000 AND beloeb_oere <> 0"),
        3);
    // The remainder by 100 takes the month out of yyyymm: 202508 gives 8. With the count of three
    // above, the sales are tied to August, September and October.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + opgave
                  + " AND konto = 101000 AND beloeb_oere <> 0 AND maaned % 100 NOT IN (8, 9, 10)"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + opgave + " AND konto = 111000"), 12);
    // No demo figure is marked as typed. The test of the generated lines relies on this when it
    // finds its lines by tastet = 1.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE tastet <> 0"), 0);
}

// Percentages are stored in hundredths, so 10000 is the whole and the harvest's 30/40/30 is 3000,
// 4000 and 3000. Joined in month order these read as 300040003000, which checks shares and order
// at once but needs a 64-bit count.
TEST_F(StandinBudgetStoreTest, ExtentsCalculationsAndDistributionCodes)
{
    const std::string opgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";
    // Branch and extent are kept as text because the branch goes straight into the SQL; only the
    // extent is turned into a number, for the comparison.
    const char *omfang[][2] = {{"110", "12000"}, {"120", "6000"}, {"20", "400000"}};
    for (const auto &o : omfang) {
        EXPECT_EQ(
            Count("SELECT omfang FROM budget_omfang WHERE opgave_id = " + opgave + " AND produktionsgren = " + o[0]),
            std::stoll(o[1]));
    }
    // National calculations for the three branches, with lines whose amounts are quantity × price.
    EXPECT_EQ(Count("SELECT count(DISTINCT produktionsgren) FROM budget_kalkule WHERE system_nummer = -1 AND "
                    "produktionsgren IN (110, 120, 20)"),
        3);
    // The product is divided by 100 to reach the amount in øre: a quantity of 250 at a price of
    // 400 must give 1000. The check covers all calculations, not just the national ones.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule_linie WHERE beloeb_oere <> maengde * pris / 100"), 0);
    // A fixed total of 819000 øre, or 8190 kroner, over the national lines of branch 110, so a
    // change to a demo quantity or price there has to be followed by a change here.
    EXPECT_EQ(
        Count("SELECT sum(l.beloeb_oere) FROM budget_kalkule k JOIN budget_kalkule_linie l ON l.kalkule_id = k.id "
              "WHERE k.system_nummer = -1 AND k.produktionsgren = 110"),
        819000);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule WHERE system_nummer = 5001 AND laast = 1"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kriterie WHERE tekst IN ('JB 1-3', 'JB 5-6', 'Konventionel', ?1)",
                  QStringLiteral("Økologisk")),
        4);

    // Read with the next check: no code lies outside the list, and there are seven rows, as many
    // as the list has codes.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_fordeling WHERE kode NOT IN (1, 2, 3, 4, 96, 99, 102)"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_fordeling"), 7);
    // Lists the codes whose shares do not add up to 100 %, so 0 means that no distribution loses
    // or adds to the year's amount.
    EXPECT_EQ(
        Count("SELECT count(*) FROM (SELECT kode FROM budget_fordeling_pct GROUP BY kode HAVING sum(pct) <> 10000)"),
        0);
    // Harvest: August, September, October 30/40/30 %.
    EXPECT_EQ(
        Count("SELECT group_concat(pct, '') FROM (SELECT pct FROM budget_fordeling_pct WHERE kode = 2 AND pct > 0 "
              "ORDER BY maaned)"),
        300040003000);
}

// What the budget screens and their dialogs show beyond the figures: the alternatives' names, a closed
// closing balance, a task locked by another user.
TEST_F(StandinBudgetStoreTest, AlternativesAClosedAccountAndALockedTask)
{
    EXPECT_EQ(Count("SELECT count(*) FROM budget_alternativ WHERE system_nummer = 5001 AND ((alternativ_nr = 1 AND "
                    "tekst = 'Basis') OR (alternativ_nr = 2 AND tekst = 'Udvidelse'))"),
        2);
    // The code sits inside the JSON text of the account's members, at the level where both
    // kreds_nr and system_nummer are -1. Exactly one account there has R; the opening tests need
    // such a closed account.
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE kreds_nr = -1 AND system_nummer = -1 AND "
                    "json_extract(medlemmer, '$.aabningskodeStatusDrift') = 'R'"),
        1);
    // The lock is its locker's last change, which is what the screens name as the locker.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5002 AND laast = 1 AND laast_af <> "
                    "'DEMO' AND ajour_ini = laast_af"),
        1);
    // Østergård's tasks must start unlocked, since the opening tests copy into them as DEMO and a
    // lock held by another user refuses the copy.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5001 AND laast = 1"), 0);
}

// --budget-lines N: N more account lines of the result pane in Østergård's task, twelve typed months each.
class StandinBudgetLinierTest : public StandinTest
{
protected:
    // Used both for the server's argument and for the expected counts, so the two cannot drift
    // apart.
    static constexpr int kLinier = 25;

    // Adds to the base arguments instead of replacing them, so the server starts as for the other
    // tests and only gets the extra lines.
    QStringList ServerArgs() const override
    {
        return StandinTest::ServerArgs() << QStringLiteral("--budget-lines") << QString::number(kLinier);
    }
};

// Checks the lines twice: in the store, and then as the result budget returns them to a logged-on
// user.
TEST_F(StandinBudgetLinierTest, TheGeneratedLinesAreListedWithTheirTwelveMonths)
{
    const std::string opgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";
    // The demo's own figures are not typed, so tastet = 1 singles out the generated accounts.
    EXPECT_EQ(
        Count("SELECT count(DISTINCT konto) FROM budget_tal WHERE tastet = 1 AND opgave_id = " + opgave), kLinier);
    // Distinct months are counted, so a month stored twice cannot make up for one that is absent.
    EXPECT_EQ(Count("SELECT count(*) FROM (SELECT konto FROM budget_tal WHERE tastet = 1 GROUP BY konto HAVING "
                    "count(DISTINCT maaned) = 12)"),
        kLinier);

    // The store counts above need no user, but the facade call below is made as DEMO.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    budget::TBudgetFacadeStub facade;
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatBudgetLinieStateArray linier;
    generel::InvalidStateStates fejl;
    facade.listResultatBudget(
        5001, 1, kolonner, linier, fejl, true, false, false, false, QStringLiteral("BRUG_CONFIG"), true, true);
    // Recognises a generated line by a sub-account ending in 9 and a typed figure in column 2, the
    // budget; sub-account 19 qualifies since 19 % 10 is 9. Lines with main account 0 are left out.
    const auto genereret = std::count_if(linier.begin(), linier.end(),
        [](const auto &L) { return L->kontoGrund() > 0 && L->kontoSpec() % 10 == 9 && L->resultatKol2Tastet(); });
    EXPECT_EQ(genereret, kLinier);
}

} // namespace StandinBudgetStoreTest

} // namespace StandinTest
