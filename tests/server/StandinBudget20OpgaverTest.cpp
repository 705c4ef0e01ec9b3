// Østergård's budget alternatives and tasks on the stand-in through the generated budget stub: the
// refusals that change nothing, the questions that wait for the repeated call, the follow-up task and
// the copies of a task with its figures.

#include <string>

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBudget20OpgaverTest {

using budget::BudgetOpgaveState;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
// Marks a task without a site. Copy orders do not use it but carry -1, see Ordre.
constexpr int kIngenSted = -2147483647;

// Years in the tests are counted from the calendar's today, as the seeded data is. Two number
// forms are built from it: yyyymmdd for days (2025 gives 20250101) and yyyymm for months (202501).
int Aar()
{
    return Kalender::IDag().year();
}

// For numbers that go into SQL text. Ids come as strings from the facade and are turned into a
// number before they get here.
std::string Tal(qint64 Value)
{
    return std::to_string(Value);
}

class StandinBudget20OpgaverTest : public StandinDemoTest
{
protected:
    // Østergård's task of an alternative in the year Y.
    BudgetOpgaveState Opgave(int Alternativ, int Aar)
    {
        // The listing fills three arrays: the tasks, those that stand in the column set-up, and
        // the follow-up task. Only the first is searched, so a task is found whether or not it has
        // a column.
        budget::BudgetOpgaveStateArray a, b, c;
        FFacade.listBudgetOpgaver(kOestergaard, 1, a, b, c, true);
        for (const BudgetOpgaveState &o : a) {
            // The from-year decides, so a task that runs over several years is found under its
            // first one. Aar is the parameter here and hides the function.
            if (o->alternativNr() == Alternativ && o->fraaar() == Aar)
                return o;
        }
        // Null tells the caller that there is no such task. Tests that go on to use the task
        // assert it first, and the delete test uses null as its proof.
        return nullptr;
    }

    // An unsaved task for a whole calendar year. The period is given as month names and years
    // only; the day numbers are left unset and come from the server when the task is saved.
    static BudgetOpgaveState NyOpgave(int Alternativ, int Aar)
    {
        auto o = std::make_shared<budget::TBudgetOpgaveState>();
        o->setId(QStringLiteral("[NEW]1"));
        o->setOpgType(budget::OpgaveType::BUDGETOPGAVE);
        o->setAlternativNr(Alternativ);
        o->setStedNr(kIngenSted);
        o->setFramdn(QStringLiteral("jan"));
        o->setFraaar(Aar);
        o->setTilmdn(QStringLiteral("dec"));
        o->setTilaar(Aar);
        o->setOverskrift(QStringLiteral("Budget"));
        return o;
    }

    // One end of a copy. The tests make two of them from the same task: the source with the task's
    // own alternative and year, and the target with the alternative and year to copy to. O is read
    // at once and must not be null.
    static budget::BudgetKopiState Ordre(const BudgetOpgaveState &O, int Alternativ, int Aar)
    {
        auto k = std::make_shared<budget::TBudgetKopiState>();
        k->setId(QStringLiteral("[NEW]2"));
        // Both ends carry the source task's id, so the target is told apart by alternative and
        // period, not by id.
        k->setBudgetOpgaveId(O->id());
        k->setOpgType(O->opgType());
        k->setAlternativNr(Alternativ);
        k->setStedNr(-1);
        k->setFramdn(QStringLiteral("jan"));
        k->setFraaar(Aar);
        k->setTilmdn(QStringLiteral("dec"));
        k->setTilaar(Aar);
        // Set together with the to-year. A test that changes only the to-year afterwards leaves
        // this one as it was.
        k->setVisTilaar(Aar);
        return k;
    }

    // The table name is joined into the SQL as it stands, so pass a literal.
    qint64 Rows(const std::string &Table) const { return Count("SELECT count(*) FROM " + Table); }

    budget::TBudgetFacadeStub FFacade;
};

TEST_F(StandinBudget20OpgaverTest, AlternativesAreAddedOnceAndKeptWhileATaskUsesThem)
{
    budget::AlternativStateArray liste = FFacade.listAlternativ(kOestergaard);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1]->alternativNr(), 2);

    auto ny = std::make_shared<budget::TAlternativState>();
    // The digit after [NEW] is a temporary id and has nothing to do with the alternative's number,
    // which is 3.
    ny->setId(QStringLiteral("[NEW]7"));
    ny->setAlternativNr(3);
    ny->setAlternativTekst(QStringLiteral("Udvidelse af stald"));
    const budget::AlternativState gemt = FFacade.saveAlternativ(ny, kOestergaard);
    // The saved alternative comes back with a stored id. The object ny itself keeps its [NEW] id,
    // which the next save relies on.
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->alternativTekst(), QStringLiteral("Udvidelse af stald"));
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("DEMO"));

    // A second number 3, a delete of alternative 1 that a task uses: refused, nothing changed.
    const qint64 foer = Rows("budget_alternativ");
    // ny still has its [NEW] id and therefore counts as another new alternative, now with a number
    // that is taken.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveAlternativ(ny, kOestergaard); }), 1820402);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteAlternativ(liste[0]->id()); }), 1820403);
    // A copy, so that ny keeps number 3 for the attempt on Vestergård further down.
    auto nul = std::make_shared<budget::TAlternativState>(*ny);
    nul->setAlternativNr(0);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveAlternativ(nul, kOestergaard); }), 1820429);
    EXPECT_EQ(Rows("budget_alternativ"), foer);

    FFacade.deleteAlternativ(gemt->id());
    EXPECT_EQ(FFacade.listAlternativ(kOestergaard).size(), 2);

    // Vestergård only reads for the farmer: his change is refused and stores nothing.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveAlternativ(ny, kVestergaard); }), 1005001);
    // foer was counted while number 3 was still stored. It has been deleted since, hence one less.
    EXPECT_EQ(Rows("budget_alternativ"), foer - 1);
}

// Reads the seeded tasks first, then tries two invalid periods, and last saves a valid task that
// pushes another out of its column. The refusals come before the valid save, so one row count
// covers both.
TEST_F(StandinBudget20OpgaverTest, TasksAreListedAndSavedWithoutOverlap)
{
    budget::BudgetOpgaveStateArray alle, iOpsaetning, opfolgning;
    FFacade.listBudgetOpgaver(kOestergaard, 1, alle, iOpsaetning, opfolgning, true);
    // The sizes are asserted because the first elements are used directly below.
    ASSERT_EQ(alle.size(), 3);
    ASSERT_EQ(iOpsaetning.size(), 1);
    ASSERT_EQ(opfolgning.size(), 1);
    const BudgetOpgaveState budget = iOpsaetning[0];
    EXPECT_EQ(budget->kolonneNr(), 2);
    EXPECT_EQ(budget->stedNr(), kIngenSted);
    EXPECT_EQ(budget->framdn(), QStringLiteral("jan"));
    EXPECT_EQ(budget->tilmdn(), QStringLiteral("dec"));
    EXPECT_EQ(budget->alternativTekst(), QStringLiteral("Basis"));
    // Larger than a 32-bit int can hold, which shows that the key is not cut short on its way
    // through the stub.
    EXPECT_GT(budget->opfolgningTimeStamp_Key(), 2147483647LL);
    EXPECT_EQ(FFacade.hentBudgetOpgave(kOestergaard, budget->id())->opfolgningTimeStamp_Key(),
        budget->opfolgningTimeStamp_Key());
    // The id is a real one but belongs to Østergård. Asking for it under another property is
    // refused instead of giving the task out.
    EXPECT_EQ(RefusalCode([&] { FFacade.hentBudgetOpgave(kVestergaard, budget->id()); }), 1820301);

    // Overlapping the alternative's task of Y, or a period that ends before it begins: refused.
    const qint64 foer = Rows("budget_opgave");
    generel::InvalidStateStates spoergsmaal;
    // Runs from July of Y to December of Y + 1 and so shares July to December of Y with the seeded
    // task. A partial overlap is enough to be refused.
    BudgetOpgaveState overlap = NyOpgave(1, Aar());
    overlap->setFramdn(QStringLiteral("jul"));
    overlap->setTilaar(Aar() + 1);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetOpgave(kOestergaard, 1, overlap, false, spoergsmaal); }), 1820404);
    // January of Y + 1 to December of Y. The period lies the wrong way round by one month, and the
    // code differs from the one for overlap.
    BudgetOpgaveState baglaens = NyOpgave(1, Aar() + 1);
    baglaens->setTilaar(Aar());
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetOpgave(kOestergaard, 1, baglaens, false, spoergsmaal); }), 1820405);
    EXPECT_EQ(Rows("budget_opgave"), foer);

    // Next year's task takes column 2: it comes back first, then the task it took the column from.
    BudgetOpgaveState naeste = NyOpgave(1, Aar() + 1);
    // Column 2 is held by this year's task, so the save has to change two tasks.
    naeste->setKolonneNr(2);
    const budget::BudgetOpgaveStateArray svar = FFacade.saveBudgetOpgave(kOestergaard, 1, naeste, false, spoergsmaal);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    ASSERT_EQ(svar.size(), 2);
    // NyOpgave set no day numbers; these are worked out from jan and dec. With Y = 2025 they are
    // 20260101 and 20261231.
    EXPECT_EQ(svar[0]->fraDato(), (Aar() + 1) * 10000 + 101);
    EXPECT_EQ(svar[0]->tilDato(), (Aar() + 1) * 10000 + 1231);
    EXPECT_EQ(svar[0]->kolonneNr(), 2);
    EXPECT_EQ(svar[1]->id(), budget->id());
    // Column 0 means that the task stands in no column. The task itself is kept.
    EXPECT_EQ(svar[1]->kolonneNr(), 0);
}

// The same shortened task is sent twice, first with the flag false and then with it true. Between
// the calls the tables are read directly, since the object in hand already carries the new month
// and would prove nothing.
TEST_F(StandinBudget20OpgaverTest, AShorterPeriodAsksBeforeTypedFiguresGo)
{
    const BudgetOpgaveState budget = Opgave(1, Aar());
    ASSERT_TRUE(budget);
    const std::string id = Tal(budget->id().toLongLong());
    // maaned is a yyyymm number, so the remainder by 100 is the month: 202512 % 100 = 12. This
    // makes the December figures typed ones, the month that is about to be cut off.
    Execute("UPDATE budget_tal SET tastet = 1 WHERE opgave_id = " + id + " AND maaned % 100 = 12");
    const qint64 tal = Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + id);
    // Makes sure the update found rows. Without a typed figure in December there would be nothing
    // to ask about.
    ASSERT_GT(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND opgave_id = " + id), 0);

    budget->setTilmdn(QStringLiteral("nov"));
    // The task was read from the server with its day numbers filled in. They are set to 0 so that
    // the period is taken from the month names and years and not from the old dates.
    budget->setTilDato(0);
    budget->setFraDato(0);
    generel::InvalidStateStates spoergsmaal;
    // An empty answer together with one question means that nothing was saved.
    EXPECT_TRUE(FFacade.saveBudgetOpgave(kOestergaard, 1, budget, false, spoergsmaal).isEmpty());
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(spoergsmaal[0]->errorCode(), 1820406);
    // The question names the task it is about, so the caller can tie it to the right one.
    EXPECT_EQ(spoergsmaal[0]->objectID(), budget->id());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + id), tal);
    EXPECT_EQ(Count("SELECT til_dato FROM budget_opgave WHERE id = " + id), Aar() * 10000 + 1231);

    spoergsmaal.clear();
    // The flag true stands for the user's consent; the task is the same object as before.
    const auto svar = FFacade.saveBudgetOpgave(kOestergaard, 1, budget, true, spoergsmaal);
    ASSERT_FALSE(svar.isEmpty());
    // The new end is the last day of November: 20251130 for 2025.
    EXPECT_EQ(svar[0]->tilDato(), Aar() * 10000 + 1130);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE maaned % 100 = 12 AND opgave_id = " + id), 0);
}

TEST_F(StandinBudget20OpgaverTest, TheFollowUpTaskMovesOnlyWhenTheUserAgrees)
{
    const BudgetOpgaveState budget = Opgave(1, Aar());
    ASSERT_TRUE(budget);
    const std::string id = Tal(budget->id().toLongLong());
    // Puts the follow-up date back to 1 January, so that on any later day of the year there is a
    // newer date to offer.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + Tal(Aar() * 10000 + 101) + " WHERE id = " + id);
    const QDate idag = Kalender::IDag();
    // Today as a yyyymmdd number: 14 March 2025 gives 2025 × 10000 + 3 × 100 + 14 = 20250314.
    const int iDag = idag.year() * 10000 + idag.month() * 100 + idag.day();

    // Starts at -1, which is not one of the two expected answers, so the check below fails if the
    // call leaves it untouched.
    int nyTilDato = -1;
    QString opgaveId;
    generel::InvalidStateStates fejl;
    EXPECT_TRUE(FFacade.findesAktuelKontrolBudgetOpgave(kOestergaard, nyTilDato, opgaveId, fejl, false, false, 1));
    EXPECT_EQ(opgaveId, budget->id());
    // A new date is offered only if today is later than the stored one. On 1 January they are
    // equal and the answer is 0.
    EXPECT_EQ(nyTilDato, iDag > Aar() * 10000 + 101 ? iDag : 0);

    generel::InvalidStateStates spoergsmaal;
    // On 1 January there is nothing to move and so no question; the first call is then skipped to
    // let the test pass on that day too.
    if (iDag > Aar() * 10000 + 101) {
        FFacade.saveBudgetOpfolgningTimeStampTilDato(kOestergaard, budget->id(), spoergsmaal, false, true, fejl, 1);
        ASSERT_EQ(spoergsmaal.size(), 1);
        EXPECT_EQ(spoergsmaal[0]->errorCode(), 1820407);
        EXPECT_EQ(Count("SELECT opfolgning_til_dato FROM budget_opgave WHERE id = " + id), Aar() * 10000 + 101);
        spoergsmaal.clear();
    }
    // The two flags are now the other way round from the asking call: the first is true, and the
    // move goes through without a question.
    FFacade.saveBudgetOpfolgningTimeStampTilDato(kOestergaard, budget->id(), spoergsmaal, true, false, fejl, 1);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_TRUE(fejl.isEmpty());
    const BudgetOpgaveState aktuel = FFacade.hentAktuelKontrolBudgetOpgave(kOestergaard);
    EXPECT_EQ(aktuel->id(), budget->id());
    EXPECT_EQ(aktuel->opfolgningTilDato(), iDag);
    // budget was read before the move and still holds the old key, so a larger one shows that the
    // follow-up was stamped anew.
    EXPECT_GT(aktuel->opfolgningTimeStamp_Key(), budget->opfolgningTimeStamp_Key());

    // Choosing the alternative-2 task moves the follow-up there; an accounts task is no follow-up task.
    const BudgetOpgaveState andet = Opgave(2, Aar());
    FFacade.saveBudgetOpfolgningTimeStampTilDato(kOestergaard, andet->id(), spoergsmaal, false, true, fejl, 1);
    EXPECT_EQ(FFacade.hentAktuelKontrolBudgetOpgave(kOestergaard)->id(), andet->id());
    // The mark has moved and not been added: the property still has a single follow-up task.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE opfolgning_udvalgt = 1 AND system_nummer = 5001"), 1);
    // The type is changed straight in the table to turn the former follow-up task into an accounts
    // task.
    Execute("UPDATE budget_opgave SET opg_type = 2 WHERE id = " + id);
    FFacade.saveBudgetOpfolgningTimeStampTilDato(kOestergaard, budget->id(), spoergsmaal, false, true, fejl, 1);
    ASSERT_EQ(fejl.size(), 1);
    // The wrong type comes back in fejl and not as a refusal, so the call returns normally. The
    // follow-up must then still be on the task chosen before.
    EXPECT_EQ(fejl[0]->errorCode(), 1820408);
    EXPECT_EQ(FFacade.hentAktuelKontrolBudgetOpgave(kOestergaard)->id(), andet->id());
}

// Alternative 1's task of Y is the demo's follow-up: alternative 2's task of the same period and site may
// not be marked too, one of another period may.
TEST_F(StandinBudget20OpgaverTest, ASecondFollowUpMarkOnOnePeriodAndSiteIsRefused)
{
    const BudgetOpgaveState alternativ2 = Opgave(2, Aar());
    ASSERT_TRUE(alternativ2);
    // The mark must be off to begin with, or setting it would change nothing and the test would
    // prove nothing.
    ASSERT_FALSE(alternativ2->opfolgningUdvalgt());
    alternativ2->setOpfolgningUdvalgt(true);
    generel::InvalidStateStates spoergsmaal;
    EXPECT_EQ(
        RefusalCode([&] { FFacade.saveBudgetOpgave(kOestergaard, 1, alternativ2, false, spoergsmaal); }), 1820330);
    // Read from the table, since the object in hand keeps the mark that was set on it.
    EXPECT_EQ(
        Count("SELECT opfolgning_udvalgt FROM budget_opgave WHERE id = " + Tal(alternativ2->id().toLongLong())), 0);

    // Same alternative and same mark as in the refused save, but the period lies a year later and
    // does not meet the demo's follow-up.
    BudgetOpgaveState naeste = NyOpgave(2, Aar() + 1);
    naeste->setOpfolgningUdvalgt(true);
    const auto svar = FFacade.saveBudgetOpgave(kOestergaard, 1, naeste, false, spoergsmaal);
    ASSERT_FALSE(svar.isEmpty());
    EXPECT_TRUE(svar[0]->opfolgningUdvalgt());
}

// The locked task comes first, with the figures of the whole table counted around the attempt, so
// a delete that removed figures before meeting the lock would be seen.
TEST_F(StandinBudget20OpgaverTest, ALockedTaskIsKeptAndAnOpenOneGoesWithItsFigures)
{
    const BudgetOpgaveState budget = Opgave(1, Aar());
    const BudgetOpgaveState andet = Opgave(2, Aar());
    ASSERT_TRUE(budget && andet);
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ADMIN' WHERE id = " + Tal(budget->id().toLongLong()));
    const qint64 foer = Rows("budget_tal");
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteBudgetOpgave(kOestergaard, 1, budget->id()); }), 1820302);
    EXPECT_EQ(Rows("budget_tal"), foer);

    const budget::BudgetOpgaveStateArray slettet = FFacade.deleteBudgetOpgave(kOestergaard, 1, andet->id());
    // The delete answers with the tasks it has removed.
    ASSERT_EQ(slettet.size(), 1);
    EXPECT_EQ(slettet[0]->id(), andet->id());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + Tal(andet->id().toLongLong())), 0);
    // Opgave returns null once the task is gone from the listing.
    EXPECT_FALSE(Opgave(2, Aar()));
}

TEST_F(StandinBudget20OpgaverTest, ACopyOntoATaskWithFiguresAsksFirst)
{
    const BudgetOpgaveState budget = Opgave(1, Aar());
    ASSERT_TRUE(budget);
    const std::string kilde = Tal(budget->id().toLongLong());
    const qint64 sum = Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + kilde);
    // A sum of 0 would also fit a copy without any figures.
    ASSERT_NE(sum, 0);

    // Into next year, where no task is: done at once, the figures a year on.
    generel::InvalidStateStates fejl;
    // The source order comes first and the target order second; they differ in the year alone. The
    // flag false is enough as long as the target has no figures.
    FFacade.kopierBudgetOpgaveFremITiden(
        kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 1, Aar() + 1), false, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    const BudgetOpgaveState kopi = Opgave(1, Aar() + 1);
    ASSERT_TRUE(kopi);
    const std::string maal = Tal(kopi->id().toLongLong());
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + maal), sum);
    // The months must move along with the period: the first one is January of the new year, 202601
    // when Y is 2025.
    EXPECT_EQ(Count("SELECT min(maaned) FROM budget_tal WHERE opgave_id = " + maal), (Aar() + 1) * 100 + 1);

    // Again: the target has figures now, so the first call asks and changes nothing.
    Execute("UPDATE budget_tal SET beloeb_oere = 0 WHERE opgave_id = " + maal);
    FFacade.kopierBudgetOpgaveFremITiden(
        kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 1, Aar() + 1), false, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820409);
    // The amounts were set to 0 just before, so a first call that had written anything would show
    // up as a sum other than 0.
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + maal), 0);
    fejl.clear();
    FFacade.kopierBudgetOpgaveFremITiden(
        kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 1, Aar() + 1), true, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    // The sum is back from 0 to that of the source, so the repeated call has really written the
    // figures.
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + maal), sum);

    // Onto its own alternative and site, or into an unknown alternative: refused.
    const qint64 opgaver = Rows("budget_opgave");
    EXPECT_EQ(RefusalCode([&] {
        FFacade.kopierAlternativOgSted(
            kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 1, Aar()), false, false, fejl);
    }),
        1820410);
    // Alternative 9 does not exist. A copy into it must not create it.
    EXPECT_EQ(RefusalCode([&] {
        FFacade.kopierAlternativOgSted(
            kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 9, Aar()), false, false, fejl);
    }),
        1820401);
    // A to-year before the from-year.
    const budget::BudgetKopiState baglaens = Ordre(budget, 1, Aar() + 2);
    // The order was made for Y + 2, so moving the to-year back to Y + 1 puts the end before the
    // start.
    baglaens->setTilaar(Aar() + 1);
    EXPECT_EQ(RefusalCode([&] {
        FFacade.kopierBudgetOpgaveFremITiden(kOestergaard, 1, Ordre(budget, 1, Aar()), baglaens, false, fejl);
    }),
        1820093);
    EXPECT_EQ(Rows("budget_opgave"), opgaver);

    // Vestergård's task of Y collides with Østergård's: reported, nothing loaded.
    budget::BudgetOpgaveStateArray vest, b, c;
    FFacade.listBudgetOpgaver(kVestergaard, 1, vest, b, c, true);
    ASSERT_EQ(vest.size(), 1);
    // The properties are given as from and to, followed by the list of tasks to load. The
    // collision is reported in fejl, unlike the refusals above, and the unchanged row count shows
    // that no task was made.
    FFacade.kopierBudgetAndenEjendom(kVestergaard, kOestergaard, 1, {Ordre(vest[0], 1, Aar())}, false, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820404);
    EXPECT_EQ(Rows("budget_opgave"), opgaver);
}

TEST_F(StandinBudget20OpgaverTest, TheCopiesTakeExtentsTheExpectedResultAndAnotherPropertysTasks)
{
    const BudgetOpgaveState budget = Opgave(1, Aar());
    ASSERT_TRUE(budget);
    const std::string kilde = Tal(budget->id().toLongLong());
    generel::InvalidStateStates fejl;

    // The production budget into next year: the extents go along.
    FFacade.kopierBudgetOpgave(kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 1, Aar() + 1), false, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    const BudgetOpgaveState produktion = Opgave(1, Aar() + 1);
    ASSERT_TRUE(produktion);
    // Two sums from the same table, the copy's against the source's.
    EXPECT_EQ(Count("SELECT sum(omfang) FROM budget_omfang WHERE opgave_id = " + Tal(produktion->id().toLongLong())),
        Count("SELECT sum(omfang) FROM budget_omfang WHERE opgave_id = " + kilde));

    // The expected result followed up to 30 June: the postings of January to June, the budget after it.
    const int juni = Aar() * 10000 + 630;
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + Tal(juni) + " WHERE id = " + kilde);
    // Goes to alternative 2, since alternative 1 of Y + 1 was filled by the copy above. The
    // follow-up date set just before decides where postings end and budget begins.
    FFacade.kopierBudgetOpgaveForventetResultat(
        kOestergaard, 1, Ordre(budget, 1, Aar()), Ordre(budget, 2, Aar() + 1), false, true, false, false, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    const BudgetOpgaveState forventet = Opgave(2, Aar() + 1);
    ASSERT_TRUE(forventet);
    const std::string maal = Tal(forventet->id().toLongLong());
    // June in the target's own year. With Y = 2025 the source is split at 202506 and the target at
    // 202606.
    const std::string foersteHalvaar = Tal((Aar() + 1) * 100 + 6);
    // Postings are dated by day and figures by month, so the half-year is 20250101 to 20250630
    // here and months up to 202606 in the target. The amount column is spelt belob_oere in this
    // table and beloeb_oere in budget_tal.
    const qint64 realiseret
        = Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN "
            + Tal(Aar() * 10000 + 101) + " AND " + Tal(juni));
    ASSERT_NE(realiseret, 0);
    EXPECT_EQ(
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + maal + " AND maaned <= " + foersteHalvaar),
        realiseret);
    // The second half-year must equal the source's budget for the same months one year earlier, so
    // nothing of the postings may reach into it.
    EXPECT_EQ(
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + maal + " AND maaned > " + foersteHalvaar),
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + kilde + " AND maaned > "
            + Tal(Aar() * 100 + 6)));

    // Vestergård's task moved two years on is loaded with its figures; from a property the user cannot
    // read nothing is loaded.
    budget::BudgetOpgaveStateArray vest, b, c;
    FFacade.listBudgetOpgaver(kVestergaard, 1, vest, b, c, true);
    ASSERT_EQ(vest.size(), 1);
    const std::string vestId = Tal(vest[0]->id().toLongLong());
    // Adding 20000 to a yyyymmdd number moves it two years: 20250101 becomes 20270101. Y and Y + 1
    // are taken for alternative 1 by now, so Y + 2 is the first year without a collision.
    Execute("UPDATE budget_opgave SET fra_dato = fra_dato + 20000, til_dato = til_dato + 20000 WHERE id = " + vestId);
    // The figures need the same move, which is 200 in a yyyymm number: 202501 becomes 202701.
    // Without it they would lie outside the task's new period.
    Execute("UPDATE budget_tal SET maaned = maaned + 200 WHERE opgave_id = " + vestId);
    // vest[0] was read before the move and still has its old dates; the order therefore gets the
    // new year by hand.
    FFacade.kopierBudgetAndenEjendom(kVestergaard, kOestergaard, 1, {Ordre(vest[0], 1, Aar() + 2)}, false, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    const BudgetOpgaveState hentet = Opgave(1, Aar() + 2);
    ASSERT_TRUE(hentet);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + Tal(hentet->id().toLongLong())),
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + vestId));

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // Counted anew, as the copies above have added tasks.
    const qint64 opgaver = Count("SELECT count(*) FROM budget_opgave");
    // The order itself is the one that worked above; the source property and the user are what
    // differ. The refusal must come before anything is stored, which the count confirms.
    EXPECT_EQ(RefusalCode([&] {
        FFacade.kopierBudgetAndenEjendom(5003, kOestergaard, 1, {Ordre(vest[0], 1, Aar() + 2)}, false, fejl);
    }),
        1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave"), opgaver);
}

} // namespace StandinBudget20OpgaverTest
} // namespace StandinTest
