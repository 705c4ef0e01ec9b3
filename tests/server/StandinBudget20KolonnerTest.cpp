// Østergård's column set-ups and production budget on the stand-in through the generated budget stub:
// the seeded set-ups of both kinds, a set-up whose budget column needs a task that is made only on the
// repeated call, a copy of the follow-up's set-up that keeps each column's task, and the extents and contribution
// margins per column with the typed extent's colour.

#include <algorithm>
#include <string>

#include <QDate>
#include <QMap>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBudget20KolonnerTest {

using budget::KolonneOpsType;

constexpr int kOestergaard = 5001;
// Stands for the site in the columns and saves below. The value is one above the smallest 32-bit
// int, so it fits an int and cannot meet a real positive site number.
constexpr int kIngenSted = -2147483647;

// The seeded years are reckoned from the calendar's today, so no year is written into the
// expectations. Dates are built from it as yyyymmdd numbers: with 2025, Aar() * 10000 + 101 gives
// 20250101 and Aar() * 10000 + 1231 gives 20251231.
int Aar()
{
    return Kalender::IDag().year();
}

class StandinBudget20KolonnerTest : public StandinDemoTest
{
protected:
    // The branch line of the production budget with its column 2 (the budget task's).
    budget::ProduktionsBudgetLinieState Gren(const QString &Tekst)
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ProduktionsBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        // The budget is listed anew at each call, so a test that has saved something must call
        // Gren again to see it; a line fetched earlier is kept as the "before" picture.
        FFacade.listProduktionsBudget(kOestergaard, 1, kolonner, linier, fejl, true);
        for (const auto &l : linier) {
            // The text must match exactly, and the first line with it wins.
            if (l->linietekst() == Tekst)
                return l;
        }
        // An ASSERT macro returns without a value and so cannot be used in a method that returns a
        // line. ADD_FAILURE marks the test as failed and lets it run on.
        ADD_FAILURE() << "no line " << Tekst.toStdString();
        // An empty line instead of null: the callers use the result at once, as in
        // Gren(...)->dbkol2(), and would crash on a null pointer.
        return std::make_shared<budget::TProduktionsBudgetLinieState>();
    }

    budget::TBudgetFacadeStub FFacade;
};

TEST_F(StandinBudget20KolonnerTest, TheSeededSetUpsOfBothKinds)
{
    // No set-up is named in this call. It answers with the columns of the current set-up of kind
    // 0, which the next test shows by saving such a set-up and reading its columns back the same
    // way.
    const budget::KolonneOpstillingStateArray kolonner = FFacade.listKolonneOpstilling(kOestergaard, 1);
    // ASSERT, not EXPECT: the lines below index up to 4 and must not run on a shorter list.
    ASSERT_EQ(kolonner.size(), 5);
    EXPECT_EQ(kolonner[0]->overskrift(), QStringLiteral("Regnskab"));
    EXPECT_EQ(kolonner[0]->opgType(), budget::OpgaveType::REGNSKABOPGAVE);
    EXPECT_EQ(kolonner[0]->fraaar(), Aar() - 1);
    EXPECT_EQ(kolonner[1]->overskrift(), QStringLiteral("Budget"));
    EXPECT_FALSE(kolonner[1]->budgetOpgaveID().isEmpty());
    // The period's start is a yyyymmdd number, 1 January of this year, while framdn gives the same
    // month as text.
    EXPECT_EQ(kolonner[1]->budgetPeriodeFra(), Aar() * 10000 + 101);
    EXPECT_EQ(kolonner[1]->framdn(), QStringLiteral("jan"));
    EXPECT_TRUE(kolonner[1]->findesRegnskabFoerDenneKolonne());
    EXPECT_EQ(kolonner[4]->overskrift(), QStringLiteral("Tom kolonne"));

    const auto opfolgning = FFacade.hentAktuelleKolonneOpsaetning(kOestergaard, KolonneOpsType(1));
    // A value above the largest 32-bit int shows that the key comes through the stub as 64 bits;
    // cut down to an int it could never pass this.
    EXPECT_GT(opfolgning->timeStamp_Key(), 2147483647LL);
    const auto kolonner1
        = FFacade.listKolonneOpstillingTilKolonneOpsaetning(kOestergaard, KolonneOpsType(1), opfolgning->id());
    ASSERT_EQ(kolonner1.size(), 4);
    // A heading is the user's, of at most 15 characters (the screens show no more); the expected result's data
    // type keeps its whole text.
    EXPECT_EQ(kolonner1[2]->overskrift(), QStringLiteral("Forv. resultat"));
    EXPECT_EQ(kolonner1[2]->dataTypeTekst(), QStringLiteral("Forventet resultat"));
    for (const auto &k : kolonner1)
        EXPECT_LE(k->overskrift().size(), 15) << k->overskrift().toStdString();
    EXPECT_FALSE(kolonner1[2]->budgetOpgaveID().isEmpty());
    EXPECT_EQ(kolonner1[3]->opgType(), budget::OpgaveType::RAABALANCEOPGAVE);
    // The fourth column has no task of its own but points at the one in the second column.
    EXPECT_EQ(kolonner1[3]->budgetOpgaveID(), kolonner1[1]->budgetOpgaveID());
    EXPECT_EQ(FFacade.listKolonneOpsaetning(kOestergaard, KolonneOpsType(0), 1).size(), 1);
    EXPECT_FALSE(FFacade.kolonneOpsaetningIndeholderLaastBudgetOpgave(kOestergaard, opfolgning->id()));
    // The lock is set straight in the table, past the facade. The same question is asked before
    // and after, so the change of answer can come from the lock alone, and it shows that the
    // follow-up set-up holds a task standing in column 2.
    Execute("UPDATE budget_opgave SET laast = 1 WHERE system_nummer = 5001 AND kolonne_nr = 2");
    EXPECT_TRUE(FFacade.kolonneOpsaetningIndeholderLaastBudgetOpgave(kOestergaard, opfolgning->id()));
}

// The same set-up is sent several times: twice with something invalid, once as a first call that
// must only ask, and once as the repeated call that stores. The row counts taken before the first
// of them are the yardstick for the rest.
TEST_F(StandinBudget20KolonnerTest, ABudgetColumnWithoutItsTaskAsksAndThenMakesIt)
{
    auto ops = std::make_shared<budget::TKolonneOpsaetningState>();
    // An id that begins with [NEW] marks an object that is not stored yet.
    ops->setId(QStringLiteral("[NEW]1"));
    ops->setKolonneOpsNavn(QStringLiteral("To år"));
    // Makes an unsaved column that covers one whole year. The parameter Aar hides the function
    // Aar() inside the lambda, so the year has to be handed in by the caller.
    const auto kolonne = [](int Nr, budget::OpgaveType Type, int Aar) {
        auto k = std::make_shared<budget::TKolonneOpstillingState>();
        // Nr + 1 keeps the temporary ids apart: column 1 becomes [NEW]2 and column 2 becomes
        // [NEW]3, while [NEW]1 is the set-up itself.
        k->setId(QStringLiteral("[NEW]%1").arg(Nr + 1));
        k->setKolonneNr(Nr);
        k->setOpgType(Type);
        k->setOverskrift(QStringLiteral("Budget"));
        k->setAlternativNr(1);
        k->setStedNr(kIngenSted);
        k->setFraaar(Aar);
        k->setTilaar(Aar);
        return k;
    };
    // Two budget columns of alternative 1. This year has a seeded task, next year has none, so
    // exactly one task is missing.
    const budget::KolonneOpstillingStateArray kolonner{
        kolonne(1, budget::OpgaveType::BUDGETOPGAVE, Aar()), kolonne(2, budget::OpgaveType::BUDGETOPGAVE, Aar() + 1)};
    const qint64 opsaetninger = Count("SELECT count(*) FROM budget_kolonne_opsaetning");
    const qint64 opgaver = Count("SELECT count(*) FROM budget_opgave");

    // A set-up needs a name, and a column its number 1 to 5: refused, nothing stored.
    generel::InvalidStateStates fejl;
    ops->setKolonneOpsNavn(QStringLiteral(" "));
    // Both refusals are tried with the flag already true, so agreeing to the question does not get
    // an invalid set-up past the check. RefusalCode runs the call and hands back the code it was
    // refused with.
    EXPECT_EQ(RefusalCode([&] {
        FFacade.saveKolonneOpsaetningMedOpstilling(kOestergaard, fejl, true, KolonneOpsType(0), ops, kolonner, 1);
    }),
        1820413);
    ops->setKolonneOpsNavn(QStringLiteral("To år"));
    // Number 6 is the first one above the range. The name is valid again here, so the column is
    // what gets refused.
    EXPECT_EQ(RefusalCode([&] {
        FFacade.saveKolonneOpsaetningMedOpstilling(
            kOestergaard, fejl, true, KolonneOpsType(0), ops, {kolonne(6, budget::OpgaveType::DEFAULTOPGAVE, 0)}, 1);
    }),
        1820427);

    // With the flag false the missing task comes back as a question in fejl and not as a refusal.
    // The set-up must not be stored either, or the repeated call would leave two of them.
    FFacade.saveKolonneOpsaetningMedOpstilling(kOestergaard, fejl, false, KolonneOpsType(0), ops, kolonner, 1);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820414);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne_opsaetning"), opsaetninger);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave"), opgaver);

    // Emptied so that the check after the repeated call is not met by the question from the first
    // one.
    fejl.clear();
    FFacade.saveKolonneOpsaetningMedOpstilling(kOestergaard, fejl, true, KolonneOpsType(0), ops, kolonner, 1);
    EXPECT_TRUE(fejl.isEmpty());
    // One more and not two: the column for this year finds the task that is already there.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave"), opgaver + 1);
    const auto aktuel = FFacade.hentAktuelleKolonneOpsaetning(kOestergaard, KolonneOpsType(0));
    EXPECT_EQ(aktuel->kolonneOpsNavn(), QStringLiteral("To år"));
    // Two columns where the seeded set-up had five, so the saved one has become the current one at
    // once.
    const auto vist = FFacade.listKolonneOpstilling(kOestergaard, 1);
    ASSERT_EQ(vist.size(), 2);
    EXPECT_EQ(vist[1]->budgetPeriodeFra(), (Aar() + 1) * 10000 + 101);
    // The budget screen's tasks stand in their new columns.
    EXPECT_EQ(Count("SELECT kolonne_nr FROM budget_opgave WHERE system_nummer = 5001 AND fra_dato = "
                  + std::to_string((Aar() + 1) * 10000 + 101)),
        2);
    // Alternative 2 has a task starting on the same day, so the alternative must be part of the
    // condition to pick one row. That task stood in column 2 before and has moved to column 1.
    EXPECT_EQ(Count("SELECT kolonne_nr FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 "
                    "AND fra_dato = "
                  + std::to_string(Aar() * 10000 + 101)),
        1);

    // Deleting the current set-up makes the seeded one current again.
    FFacade.deleteKolonneOpsaetning(kOestergaard, aktuel->id());
    EXPECT_EQ(FFacade.hentAktuelleKolonneOpsaetning(kOestergaard, KolonneOpsType(0))->kolonneOpsNavn(),
        QStringLiteral("Default kolonne opsætning"));
}

TEST_F(StandinBudget20KolonnerTest, ACopyOfTheFollowUpsSetUpKeepsEveryColumnsTaskAndItsExpectedResult)
{
    // The expected result (column 3) of each account line of the follow-up's current set-up.
    const auto forventet = [this] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatRaabalanceLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FFacade.listResultatRaabalance(kOestergaard, 1, kolonner, linier, fejl, false, false, true, true,
            QStringLiteral("BRUG_CONFIG"), true, true);
        EXPECT_TRUE(fejl.isEmpty());
        QMap<int, double> tal;
        for (const auto &l : linier) {
            // Lines with account 0 are left out; they would share a key and overwrite each other
            // in the map. The key joins the two parts of an account, so account 1110 with
            // specification 5 becomes 111005.
            if (l->kontoGrund() != 0)
                tal.insert(l->kontoGrund() * 100 + l->kontoSpec(), l->resultatKol3());
        }
        return tal;
    };
    // Must be read before the copy is saved. The listing names no set-up and follows the current
    // one, which the copy will replace.
    const QMap<int, double> original = forventet();
    ASSERT_FALSE(original.isEmpty());
    // Without a figure other than 0 the comparison at the end would also hold for a copy that had
    // lost its tasks.
    EXPECT_TRUE(std::any_of(original.begin(), original.end(), [](double T) { return T != 0; }));

    // "Gem som" "Kopi" with nothing changed: the columns as the set-up lists them, under a new set-up.
    const auto opsaetning = FFacade.hentAktuelleKolonneOpsaetning(kOestergaard, KolonneOpsType(1));
    const budget::KolonneOpstillingStateArray kolonner
        = FFacade.listKolonneOpstillingTilKolonneOpsaetning(kOestergaard, KolonneOpsType(1), opsaetning->id());
    auto kopi = std::make_shared<budget::TKolonneOpsaetningState>();
    // Only the set-up gets a temporary id. The columns are sent on with what the listing gave
    // them, their task ids included.
    kopi->setId(QStringLiteral("[NEW]1"));
    kopi->setKolonneOpsNavn(QStringLiteral("Kopi"));
    generel::InvalidStateStates fejl;
    // The flag can be false here: each budget column brings its task along, so there is nothing to
    // ask about.
    FFacade.saveKolonneOpsaetningMedOpstilling(kOestergaard, fejl, false, KolonneOpsType(1), kopi, kolonner, 1);
    EXPECT_TRUE(fejl.isEmpty());
    const auto aktuel = FFacade.hentAktuelleKolonneOpsaetning(kOestergaard, KolonneOpsType(1));
    EXPECT_EQ(aktuel->kolonneOpsNavn(), QStringLiteral("Kopi"));
    // If the ids were equal, the checks below would compare the set-up with itself.
    ASSERT_NE(aktuel->id(), opsaetning->id());

    const budget::KolonneOpstillingStateArray kopiens
        = FFacade.listKolonneOpstillingTilKolonneOpsaetning(kOestergaard, KolonneOpsType(1), aktuel->id());
    ASSERT_EQ(kopiens.size(), kolonner.size());
    // The task type is added to the message as a number, which tells which kind of column lost its
    // task.
    for (qsizetype i = 0; i < kolonner.size(); ++i)
        EXPECT_EQ(kopiens[i]->budgetOpgaveID(), kolonner[i]->budgetOpgaveID()) << int(kolonner[i]->opgType());
    // Looks at the stored rows and not at the facade's list, so a task id filled in while listing
    // could not hide a missing one.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kolonne k JOIN budget_kolonne_opsaetning s ON s.id = k.opsaetning_id "
                    "WHERE s.navn = 'Kopi' AND k.opg_type IN (8, 9) AND k.budget_opgave_id IS NULL"),
        0);
    // Compares both the accounts and their figures, with exact equality of the doubles: the same
    // tasks must give the very same numbers.
    EXPECT_EQ(forventet(), original);
}

TEST_F(StandinBudget20KolonnerTest, TheProductionBudgetFollowsTheExtents)
{
    // DB per unit: Østergård's own Vinterhvede 8,940.00 and Slagtesvin 380.00, the national Vårbyg 5,660.00.
    const auto hvede = Gren(QStringLiteral("Vinterhvede"));
    EXPECT_DOUBLE_EQ(hvede->omfangkol2(), 120);
    // 120 × 8,940 = 1,072,800.
    EXPECT_DOUBLE_EQ(hvede->dbkol2(), 1072800);
    EXPECT_TRUE(hvede->isEjdKalkulekol2());
    EXPECT_DOUBLE_EQ(hvede->omfangkol1(), 0) << "the accounts column shows no task";
    EXPECT_FALSE(Gren(QStringLiteral("Vårbyg"))->isEjdKalkulekol2());
    // The total adds the three branches: 120 × 8,940 = 1,072,800, 60 × 5,660 = 339,600 and 4,000 ×
    // 380 = 1,520,000.
    EXPECT_DOUBLE_EQ(Gren(QStringLiteral("Dækningsbidrag i alt"))->dbkol2(), 1072800 + 339600 + 1520000);

    // Branch 110 is Vinterhvede, as the check below shows; its extent goes from 120 to 130 for the
    // whole of this year.
    FFacade.saveProduktionsOmfang(kOestergaard, 1, kIngenSted, Aar() * 10000 + 101, Aar() * 10000 + 1231, 110, 0, 130);
    const auto efter = Gren(QStringLiteral("Vinterhvede"));
    EXPECT_DOUBLE_EQ(efter->omfangkol2(), 130);
    // Ten more units at 8,940 add 89,400, which makes 1,162,200 or 130 × 8,940.
    EXPECT_DOUBLE_EQ(efter->dbkol2(), 1072800 + 10 * 8940);
    EXPECT_EQ(efter->omfangkol2Farve(), budget::FarveKode::BLAA);
    // The margin has changed too, but it is calculated from the typed extent and so keeps the
    // default colour.
    EXPECT_EQ(efter->dbkol2Farve(), budget::FarveKode::DEFAULTFARVE);

    // A typed contribution margin replaces extent × DB per unit.
    FFacade.saveDBKorrektion(kOestergaard, 1, 1, kIngenSted, Aar() * 10000 + 101, Aar() * 10000 + 1231, 120, 250000);
    const auto byg = Gren(QStringLiteral("Vårbyg"));
    EXPECT_DOUBLE_EQ(byg->dbkol2(), 250000);
    EXPECT_EQ(byg->dbkol2Farve(), budget::FarveKode::BLAA);
    // The typed 250,000 takes the place of 339,600 in the sum, while the earlier change of the
    // wheat stays in it: 1,072,800 + 89,400 + 250,000 + 1,520,000 = 2,932,200.
    EXPECT_DOUBLE_EQ(Gren(QStringLiteral("Dækningsbidrag i alt"))->dbkol2(), 1072800 + 10 * 8940 + 250000 + 1520000);

    // A negative extent, a period without a task, a branch outside the production budget, a task locked
    // by another user: refused, the extent stays.
    const auto gem = [&](int Fra, int Gren, double Omfang) {
        return RefusalCode([&] {
            FFacade.saveProduktionsOmfang(kOestergaard, 1, kIngenSted, Fra, Aar() * 10000 + 1231, Gren, 0, Omfang);
        });
    };
    EXPECT_EQ(gem(Aar() * 10000 + 101, 110, -5), 1820416);
    EXPECT_EQ(gem((Aar() + 3) * 10000 + 101, 110, 5), 1820415);
    EXPECT_EQ(gem(Aar() * 10000 + 101, 999, 5), 1820428);
    // The lock is put on as the last step, and with a user other than the one logged on. The
    // values sent after it are valid, so the lock alone causes the refusal.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ADMIN' WHERE system_nummer = 5001 AND alternativ_nr = 1");
    EXPECT_EQ(gem(Aar() * 10000 + 101, 110, 5), 1820302);
    // 130 comes from the first save; none of the four refused calls has left its own figure
    // behind.
    EXPECT_DOUBLE_EQ(Gren(QStringLiteral("Vinterhvede"))->omfangkol2(), 130);
}

} // namespace StandinBudget20KolonnerTest
} // namespace StandinTest
