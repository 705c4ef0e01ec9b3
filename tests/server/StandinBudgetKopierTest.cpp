// Copies of the budget against the stand-in, as DEMO on Østergård (10001): last year's registrations into
// a task equal SQL's sums per account and month, a task with figures is asked about first; a copy order
// to Vestergård (10002) waits there until it is deleted; a line's figure pasted from one column into
// another asks before it overwrites and is refused, on both passes, in a column that cannot change.

#include <cmath>
#include <string>

#include <QDate>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetKopierTest {

// Runs the budget's copy calls on the demo data and reads the tables back with SQL, so that an
// answer is held against what was stored. Three fixtures build on one another: the first copies
// last year's registrations into a task, the second pastes a figure between two columns of a line,
// the third copies a main account's figure into another task. The calls take a confirmation flag:
// without it a copy over existing figures comes back with a question, with it the copy is made.
// Totals taken beforehand show that questions and refusals wrote nothing.
constexpr int kVestergaard = 5002;
// Goes in as the site argument for a task without a site; the balance tests insert the same number
// in sted_nr.
constexpr int kIngenSted = -2147483647;
// Read once when the program starts, and the dates are built from it: with 2025, kAar * 10000 +
// 101 is 20250101 and (kAar - 1) * 10000 + 1231 is 20241231.
const int kAar = Kalender::IDag().year();

// Gives a parenthesised subselect and not an id, so it can stand to the right of = in any
// statement. For an alternative without a task it yields NULL, which equals nothing, and a count
// over it is then 0.
std::string OpgaveAf(int Alternativ)
{
    return "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = " + std::to_string(Alternativ)
        + ")";
}

// What one copy call answers with. The pasting tests leave Spoergsmaal empty, since that call
// takes no such list and puts its question in Advarsler.
struct TKopiSvar
{
    generel::InvalidStateStates Fejl;
    generel::InvalidStateStates Advarsler;
    generel::InvalidStateStates Spoergsmaal;
};

class StandinBudgetKopierTest : public StandinBudgetTest
{
protected:
    // Last year's registrations into this year's task of the alternative.
    TKopiSvar KopierSidsteAar(int Alternativ, bool Bekraeftet)
    {
        TKopiSvar s;
        // The target's period comes before the source's: with 2025, 20250101 to 20251231 receives
        // 20240101 to 20241231. Both are whole years, so a month lands in the month of the same
        // number.
        FBudget.kopierRegistreringTilBudgetopgave(kOestergaard, Alternativ, kIngenSted, kAar * 10000 + 101,
            kAar * 10000 + 1231, (kAar - 1) * 10000 + 101, (kAar - 1) * 10000 + 1231, s.Fejl, s.Advarsler,
            s.Spoergsmaal, Bekraeftet, 1);
        return s;
    }

    // The task's figures per account and month that differ from last year's postings of the same month.
    qint64 AfvigerFraPosteringer(int Alternativ) const
    {
        // Integer division takes the month out of the date: 20240315 / 100 is 202403, and % 100
        // leaves 3. The amounts are summed because an account can have several postings in a
        // month.
        const std::string posteringer = "SELECT konto, posterings_dato / 100 % 100, sum(belob_oere) FROM "
                                        "eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN "
            + std::to_string((kAar - 1) * 10000 + 101) + " AND " + std::to_string((kAar - 1) * 10000 + 1231)
            + " GROUP BY 1, 2";
        // The year is cut off here as well, 202503 becoming 3, or no row of this year could match
        // one of last year.
        const std::string tal
            = "SELECT konto, maaned % 100, beloeb_oere FROM budget_tal WHERE opgave_id = " + OpgaveAf(Alternativ);
        // EXCEPT is run both ways, because one direction alone would miss figures that have no
        // posting behind them. A month that holds 500 on one side and 700 on the other counts
        // twice, once in each direction.
        return Count("SELECT count(*) FROM (" + posteringer + " EXCEPT " + tal + ")")
            + Count("SELECT count(*) FROM (" + tal + " EXCEPT " + posteringer + ")");
    }
};

TEST_F(StandinBudgetKopierTest, LastYearsRegistrationsCopiedIntoAnEmptyTaskEqualTheSumsPerAccountAndMonth)
{
    // Emptied first so that the unconfirmed copy below has nothing to ask about.
    Execute("DELETE FROM budget_tal WHERE opgave_id = " + OpgaveAf(2));
    const TKopiSvar s = KopierSidsteAar(2, false);
    EXPECT_TRUE(s.Fejl.isEmpty());
    EXPECT_TRUE(s.Spoergsmaal.isEmpty());
    EXPECT_TRUE(s.Advarsler.isEmpty());
    // Needed beside the comparison below, which would also give 0 if neither side had rows.
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + OpgaveAf(2)), 0);
    EXPECT_EQ(AfvigerFraPosteringer(2), 0);
    // The comparison above looks at the month number alone, so the year is checked here: 202503 /
    // 100 must be this year.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE maaned / 100 <> " + std::to_string(kAar)
                  + " AND opgave_id = " + OpgaveAf(2)),
        0);
}

TEST_F(StandinBudgetKopierTest, ATaskWithFiguresIsAskedAboutAndReplacedOnlyWhenConfirmed)
{
    // Sum plus row count in one number: a changed amount moves the sum, and an added row of 0
    // still moves the count.
    const qint64 foer = Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal WHERE opgave_id = " + OpgaveAf(1));
    // The task must differ from the postings to begin with; otherwise the 0 after the confirmed
    // copy would prove nothing.
    ASSERT_GT(AfvigerFraPosteringer(1), 0);
    const TKopiSvar spurgt = KopierSidsteAar(1, false);
    // An ASSERT, because the next line reads element 0 and must not be reached with an empty list.
    ASSERT_EQ(spurgt.Spoergsmaal.size(), 1);
    EXPECT_EQ(spurgt.Spoergsmaal[0]->errorCode(), 1820710);
    EXPECT_TRUE(spurgt.Fejl.isEmpty());
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal WHERE opgave_id = " + OpgaveAf(1)), foer);

    // The same call with the confirmation. A difference of 0 both ways afterwards means the old
    // figures are gone, not merely added to.
    const TKopiSvar bekraeftet = KopierSidsteAar(1, true);
    EXPECT_TRUE(bekraeftet.Fejl.isEmpty());
    EXPECT_EQ(AfvigerFraPosteringer(1), 0);
}

TEST_F(StandinBudgetKopierTest, ACopyIntoALockedOrMissingTaskOrFromABadPeriodIsRefusedAndChangesNothing)
{
    // The tests run as DEMO, so a lock held by ANDEN is another user's.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + OpgaveAf(1));
    // Taken over all tasks, not just the target, so that a write into the wrong task would show
    // too.
    const qint64 foer = Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal");
    struct TCase
    {
        int Alternativ;
        int Fra;
        int Til;
        int Kode;
    };
    // Alternative 1 is the one locked above, 7 has no task, and the last case turns the source
    // period round, from 31 December to 1 January. That case aims at alternative 2, which is not
    // locked, so the period is what refuses it.
    const TCase cases[] = {
        {1, (kAar - 1) * 10000 + 101, (kAar - 1) * 10000 + 1231, 1820302},
        {7, (kAar - 1) * 10000 + 101, (kAar - 1) * 10000 + 1231, 1820711},
        {2, (kAar - 1) * 10000 + 1231, (kAar - 1) * 10000 + 101, 1820712},
    };
    for (const TCase &c : cases) {
        TKopiSvar s;
        // Called directly because KopierSidsteAar fixes the source period. The confirmation is
        // given, so a pending question cannot be what stops the copy.
        FBudget.kopierRegistreringTilBudgetopgave(kOestergaard, c.Alternativ, kIngenSted, kAar * 10000 + 101,
            kAar * 10000 + 1231, c.Fra, c.Til, s.Fejl, s.Advarsler, s.Spoergsmaal, true, 1);
        ASSERT_EQ(s.Fejl.size(), 1) << c.Kode;
        EXPECT_EQ(s.Fejl[0]->errorCode(), c.Kode);
    }
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal"), foer);
}

TEST_F(StandinBudgetKopierTest, ACopyOrderWaitsOnTheOtherPropertyUntilItIsDeleted)
{
    // The order names tasks by their id in the table and not by alternative number, hence the
    // lookup.
    const qint64 opgave = Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1");
    auto ordre = std::make_shared<budget::TBudgetKopiTilAndenEjendomState>();
    ordre->setId(QStringLiteral("[NEW]1"));
    ordre->setSystemNummer(kOestergaard);
    ordre->setTilSystemnummer(kVestergaard);
    ordre->setBudgetOpgaveIds({QString::number(opgave)});
    // Establishes that no order waits beforehand, so the one found after the save is this one.
    EXPECT_FALSE(FBudget.findesBudgetKopiOpgave(kVestergaard));
    FBudget.saveBudgetKopiTilAndenEjendom(ordre);

    EXPECT_TRUE(FBudget.findesBudgetKopiOpgave(kVestergaard));
    EXPECT_FALSE(FBudget.findesBudgetKopiOpgave(kOestergaard));
    // An order is looked up by the property that receives it; systemNummer on it is the one the
    // tasks come from.
    const auto hentet = FBudget.hentBudgetKopiOpgave(kVestergaard);
    EXPECT_FALSE(hentet->id().isEmpty());
    EXPECT_EQ(hentet->systemNummer(), kOestergaard);
    EXPECT_EQ(hentet->budgetOpgaveIds(), QStringList{QString::number(opgave)});
    EXPECT_EQ(hentet->ajourIni(), QStringLiteral("DEMO"));
    // The date is yyyymmdd, so dividing by 10000 leaves the year.
    EXPECT_EQ(hentet->ajourDato() / 10000, kAar);
    budget::BudgetOpgaveStateArray kopierede, egne, tredje;
    // The ordered tasks come back in the first list and the property's own in the second; the
    // third is not checked here.
    FBudget.listBudgetKopiOpgaver(kVestergaard, kopierede, egne, tredje);
    ASSERT_EQ(kopierede.size(), 1);
    EXPECT_EQ(kopierede[0]->id(), QString::number(opgave));
    EXPECT_EQ(kopierede[0]->fraaar(), kAar);
    EXPECT_FALSE(egne.isEmpty());
    EXPECT_TRUE(FBudget.findesBudgetOpgaver(kVestergaard));

    FBudget.deleteBudgetKopiTilAndenEjendom(kVestergaard);
    EXPECT_FALSE(FBudget.findesBudgetKopiOpgave(kVestergaard));
    // Without an order the call still gives an object, with an empty id, and this line counts on
    // that when it dereferences the answer.
    EXPECT_TRUE(FBudget.hentBudgetKopiOpgave(kVestergaard)->id().isEmpty());
}

TEST_F(StandinBudgetKopierTest, AnOrderToTheSamePropertyOrToNoneOrOfAnothersTaskIsRefused)
{
    const QString fremmedOpgave
        = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5002 LIMIT 1"));
    const QString egenOpgave
        = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 LIMIT 1"));
    struct TCase
    {
        int Til;
        QString Opgave;
        int Kode;
    };
    // One thing is wrong in each case: the order goes to its own property, to a number that is no
    // property, or carries a task belonging to the receiver instead of the sender.
    const TCase cases[] = {
        {kOestergaard, egenOpgave, 1820087},
        {999999, egenOpgave, 1820086},
        {kVestergaard, fremmedOpgave, 1820301},
    };
    for (const TCase &c : cases) {
        auto ordre = std::make_shared<budget::TBudgetKopiTilAndenEjendomState>();
        ordre->setSystemNummer(kOestergaard);
        ordre->setTilSystemnummer(c.Til);
        ordre->setBudgetOpgaveIds({c.Opgave});
        EXPECT_EQ(RefusalCode([&] { FBudget.saveBudgetKopiTilAndenEjendom(ordre); }), c.Kode) << c.Til;
    }
    // The table holds no order at all afterwards, so none of the three attempts left a row behind.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kopi_anden_ejendom"), 0);
}

class StandinBudgetIndsaetTest : public StandinBudgetKopierTest
{
protected:
    budget::ResultatBudgetLinieStateArray Linier()
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatBudget(kOestergaard, 1, kolonner, linier, fejl, true, false, false, false,
            QStringLiteral("BRUG_CONFIG"), true, true);
        return linier;
    }

    // Lists anew on every call, so the line shows what is stored now. The number is put together
    // as 1110 * 100 + 0 = 111000; generated total lines are passed over, and nullptr means the
    // account has no line.
    budget::ResultatBudgetLinieState Konto(int Konto)
    {
        for (const auto &l : Linier()) {
            if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
                return l;
        }
        return nullptr;
    }

    // Source and target are the same line, so the figure moves between two columns of one account.
    TKopiSvar Indsaet(int Fra, int Til, const QString &LinieId, bool Bekraeftet)
    {
        auto o = std::make_shared<budget::TKopiOgIndsaetState>();
        o->setKopiKolonne(Fra);
        o->setKopiLinieId(LinieId);
        o->setIndsaetKolonne(Til);
        o->setIndsaetLinieId(LinieId);
        TKopiSvar s;
        FBudget.kopierOgIndsaetResultatBudget(
            kOestergaard, 1, {o}, s.Fejl, s.Advarsler, Bekraeftet, QStringLiteral("BRUG_CONFIG"), false);
        return s;
    }

    // Part 0 of alternative 1's task in øre, and 0 when the account has no rows.
    qint64 Budget111000() const
    {
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = 111000 AND del = 0 AND "
                     "opgave_id = "
            + OpgaveAf(1));
    }
};

TEST_F(StandinBudgetIndsaetTest, PastingOverAFigureAsksFirstAndStoresOnTheRepeat)
{
    const auto linie = Konto(111000);
    ASSERT_TRUE(linie);
    // If the two columns already agreed, the paste would change nothing that the test could see.
    ASSERT_NE(Oere(linie->resultatKol1()), Budget111000());
    const qint64 foer = Budget111000();

    const TKopiSvar spurgt = Indsaet(1, 2, linie->id(), false);
    EXPECT_TRUE(spurgt.Fejl.isEmpty());
    ASSERT_EQ(spurgt.Advarsler.size(), 1);
    EXPECT_EQ(spurgt.Advarsler[0]->errorCode(), 1820721);
    EXPECT_EQ(Budget111000(), foer);

    const TKopiSvar bekraeftet = Indsaet(1, 2, linie->id(), true);
    EXPECT_TRUE(bekraeftet.Fejl.isEmpty());
    EXPECT_TRUE(bekraeftet.Advarsler.isEmpty());
    EXPECT_EQ(Budget111000(), Oere(linie->resultatKol1()));
    // Read from a new listing: the pasted figure counts as typed, just as if the user had entered
    // it.
    EXPECT_TRUE(Konto(111000)->resultatKol2Tastet());
}

TEST_F(StandinBudgetIndsaetTest, ARefusedCellIsRefusedOnTheConfirmedPassTooAndNeverPasted)
{
    const auto linie = Konto(111000);
    ASSERT_TRUE(linie);
    const qint64 foer = Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal");
    // Into the accounts column, and into the budget column once another user holds the task's lock.
    for (const int pas : {0, 1}) {
        // The lock comes with the second pass, so in the first it is the accounts column itself
        // that refuses.
        if (pas == 1)
            Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + OpgaveAf(1));
        const int til = pas == 0 ? 1 : 2;
        const int fra = pas == 0 ? 2 : 1;
        // Run unconfirmed and confirmed: the confirmation answers a question and does not lift a
        // refusal.
        for (const bool bekraeftet : {false, true}) {
            const TKopiSvar s = Indsaet(fra, til, linie->id(), bekraeftet);
            ASSERT_EQ(s.Fejl.size(), 1) << til << bekraeftet;
            EXPECT_EQ(s.Fejl[0]->errorCode(), 1820720);
            EXPECT_TRUE(s.Advarsler.isEmpty());
        }
    }
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal"), foer);
    // The task is still locked here, yet the code is the one for the unknown line and not 1820720.
    const TKopiSvar ukendt = Indsaet(1, 2, QStringLiteral("RB-999999"), true);
    ASSERT_EQ(ukendt.Fejl.size(), 1);
    EXPECT_EQ(ukendt.Fejl[0]->errorCode(), 1820722);
}

// The main account of an account-link block copied from one column's task into an account of another's:
// asked over a figure, stored as typed on the repeat; refusals change nothing.
class StandinBudgetKontokoblingKopiTest : public StandinBudgetIndsaetTest
{
protected:
    // Hands back just the warnings; a refusal is caught by RefusalCode around the call. Accounts
    // are split for the call, 111009 into 1110 and 9, and both sides use this whole year.
    generel::InvalidStateStates Kopier(int Hovedkonto, int FraAlternativ, int TilAlternativ, int Konto, bool Bekraeftet,
        int TilSystemNummer = kOestergaard)
    {
        generel::InvalidStateStates advarsler;
        const int fra = kAar * 10000 + 101;
        const int til = kAar * 10000 + 1231;
        FBudget.kopierOgIndsaetKontokoblingerMasterKontoVis(kOestergaard, TilSystemNummer, FraAlternativ, kIngenSted,
            fra, til, Hovedkonto / 100, Hovedkonto % 100, TilAlternativ, kIngenSted, fra, til, Konto / 100, Konto % 100,
            Bekraeftet, advarsler, 1);
        return advarsler;
    }

    // Counts typed months of part 0 alone, so a computed figure on the account gives 0.
    qint64 Typet(int Alternativ, int Konto) const
    {
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del = 0 AND tastet = 1 AND konto = "
            + std::to_string(Konto) + " AND opgave_id = " + OpgaveAf(Alternativ));
    }
};

TEST_F(StandinBudgetKontokoblingKopiTest, TheMainAccountsFigureGoesIntoTheOtherTaskAskingOverAFigure)
{
    // 1110 00 is the main account of the demo's links; column 2 shows alternative 1's task.
    const auto linie = Konto(111000);
    ASSERT_TRUE(linie);
    const qint64 hoved = Oere(linie->resultatKol2());
    // Typet answers 0 when nothing was stored, so a main account of 0 would make the checks below
    // pass without a copy.
    ASSERT_NE(hoved, 0);
    const qint64 foer = Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal");

    const auto spurgt = Kopier(111000, 1, 2, 111000, false);
    ASSERT_EQ(spurgt.size(), 1);
    EXPECT_EQ(spurgt[0]->errorCode(), 1820721);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal"), foer);

    EXPECT_TRUE(Kopier(111000, 1, 2, 111000, true).isEmpty());
    EXPECT_EQ(Typet(2, 111000), hoved);
    // An account without a figure takes it without a question.
    EXPECT_TRUE(Kopier(111000, 1, 2, 111009, false).isEmpty());
    EXPECT_EQ(Typet(2, 111009), hoved);
}

TEST_F(StandinBudgetKontokoblingKopiTest, ACopyThatCannotBeMadeIsRefusedAndChangesNothing)
{
    const qint64 foer = Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal");
    struct TCase
    {
        const char *Navn;
        int Hovedkonto;
        int TilAlternativ;
        int TilSystemNummer;
        int Kode;
    };
    // Alternative 2's task is still unlocked while these run, so every case meets its own refusal;
    // the lock follows after the loop.
    const TCase cases[] = {
        {"an account that is no main account of a link", 101000, 2, kOestergaard, 1897012},
        {"no task of the alternative", 111000, 9, kOestergaard, 1820711},
        {"another property", 111000, 2, kVestergaard, 1820714},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(
            RefusalCode([&] { Kopier(c.Hovedkonto, 1, c.TilAlternativ, 111000, true, c.TilSystemNummer); }), c.Kode);
    }
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + OpgaveAf(2));
    EXPECT_EQ(RefusalCode([&] { Kopier(111000, 1, 2, 111000, true); }), 1820302);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) + count(*) FROM budget_tal"), foer);
}

} // namespace StandinBudgetKopierTest

} // namespace StandinTest
