// The budget screen's line lists against the stand-in, as DEMO on Østergård (10001): the set-up's columns,
// the accounts column equal to the postings, the budget column with the production's share, the balance
// and equity arithmetic, and the refusals of saves into locked tasks and accounts columns.

#include <cmath>
#include <string>
#include <utility>

#include <QDate>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetListerTest {

// The site argument of the saves and deletes below whenever a case concerns no particular site;
// the only other site passed is 7.
constexpr int kIngenSted = -2147483647;
// Read once, when the program's statics are initialised. The dates and years built from it let the
// expectations follow the calendar instead of a fixed year.
const int kAar = Kalender::IDag().year();

// Fra and Til are month and day as four digits, glued to last year's number. With kAar 2025,
// "0101" and "1231" give " BETWEEN 20240101 AND 20241231", both ends included. The leading space
// lets the text follow a column name directly.
std::string SidsteAar(const char *Fra, const char *Til)
{
    const std::string aar = std::to_string(kAar - 1);
    return " BETWEEN " + aar + Fra + " AND " + aar + Til;
}

// Keeps the three out-parameters of one listing together, so that two listings, before and after a
// change, can be held side by side.
struct TResultat
{
    budget::KolonneOpstillingStateArray Kolonner;
    budget::ResultatBudgetLinieStateArray Linier;
    generel::InvalidStateStates Fejl;

    // The account's own line (not a generated total); null when the list has none.
    budget::ResultatBudgetLinieState Konto(int Konto) const
    {
        for (const auto &l : Linier) {
            // An account number is the main part times 100 plus the specification: 1110 and 0 make
            // 111000. Generated totals are skipped because they can carry the same number as the
            // account they add up.
            if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
                return l;
        }
        return nullptr;
    }
    budget::ResultatBudgetLinieState Linie(int Linienr) const
    {
        for (const auto &l : Linier) {
            if (l->linienr() == Linienr)
                return l;
        }
        return nullptr;
    }
};

class StandinBudgetListerTest : public StandinBudgetTest
{
protected:
    // Lists afresh on every call, so a change made with Execute shows in the next call but not in
    // a TResultat already held. Fejl is handed back unchecked.
    TResultat Resultat(bool Anvendte = true, bool Oversigt = false, bool Intern = false)
    {
        TResultat r;
        FBudget.listResultatBudget(kOestergaard, 1, r.Kolonner, r.Linier, r.Fejl, Anvendte, Oversigt, false, Intern,
            QStringLiteral("BRUG_CONFIG"), true, true);
        return r;
    }
};

TEST_F(StandinBudgetListerTest, TheResultListHasTheSetUpsColumnsAndTheAccountsPostings)
{
    const TResultat r = Resultat();
    // Asserted rather than expected, because the lines below index columns 0 to 4.
    ASSERT_EQ(r.Kolonner.size(), 5);
    const char *overskrifter[] = {"Regnskab", "Budget", "Tom kolonne", "Tom kolonne", "Tom kolonne"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.Kolonner[i]->overskrift(), QString::fromUtf8(overskrifter[i]));
    EXPECT_EQ(r.Kolonner[0]->opgType(), budget::OpgaveType::REGNSKABOPGAVE);
    EXPECT_EQ(r.Kolonner[1]->opgType(), budget::OpgaveType::BUDGETOPGAVE);
    EXPECT_FALSE(r.Kolonner[1]->budgetOpgaveID().isEmpty());
    EXPECT_EQ(r.Kolonner[1]->budgetPeriodeFra(), kAar * 10000 + 101);
    EXPECT_TRUE(r.Fejl.isEmpty());

    const auto svin = r.Konto(111000);
    ASSERT_TRUE(svin);
    // The list gives amounts as decimals and the tables hold whole øre, so amounts are compared as
    // integers through Oere.
    EXPECT_EQ(Oere(svin->resultatKol1()),
        Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND konto = 111000 AND "
              "posterings_dato"
            + SidsteAar("0101", "1231")));
    // Scaled by 100 in the query to match what Oere makes of the listed quantity, so the two are
    // compared to two decimals.
    const qint64 kvantum = Count("SELECT round(sum(kvantum1) * 100) FROM eksternpostering WHERE system_nummer = 5001 "
                                 "AND konto = 111000 AND posterings_dato"
        + SidsteAar("0101", "1231"));
    EXPECT_EQ(Oere(svin->kvantumKol1()), kvantum);
    // Without a quantity there is no price to derive, and the division would be by zero.
    if (kvantum != 0) {
        EXPECT_NEAR(svin->prisKol1(), svin->resultatKol1() / svin->kvantumKol1(), 0.005);
    }
    // The budget column: the task's months plus the production's calculation lines on the account.
    EXPECT_EQ(Oere(svin->resultatKol2()),
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE konto = 111000 AND opgave_id = " + kOpgave)
            + Count("SELECT sum(o.omfang * l.beloeb_oere / 100) FROM budget_omfang o JOIN budget_kalkule k ON "
                    "k.produktionsgren = o.produktionsgren AND k.system_nummer = 5001 JOIN budget_kalkule_linie l ON "
                    "l.kalkule_id = k.id AND l.konto = 111000 WHERE o.opgave_id = "
                + kOpgave));

    // Colours and locks: postings black and locked, the budget open, the empty columns white.
    EXPECT_EQ(svin->farveResultatKol1(), 0x000000);
    EXPECT_TRUE(svin->isResultatLaastKol1());
    EXPECT_FALSE(svin->isResultatLaastKol2());
    EXPECT_FALSE(svin->resultatKol2Tastet());
    EXPECT_EQ(svin->farveResultatKol3(), 0xFFFFFF);
    EXPECT_TRUE(svin->isResultatLaastKol3());

    // Totals bottom-up: the result adds every account line of the pane.
    double ialt = 0;
    // Only account lines are added. Including the generated totals would count the same amounts
    // twice, and lines without an account have no posting of their own.
    for (const auto &l : r.Linier) {
        if (l->kontoGrund() > 0 && !l->genereretIalt())
            ialt += l->resultatKol1();
    }
    const auto resultat = r.Linie(90);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->linietekst(), QStringLiteral("Resultat"));
    // Both sides are brought to whole øre, since a sum of doubles need not equal the listed total
    // to the last bit.
    EXPECT_EQ(Oere(resultat->resultatKol1()), Oere(ialt));
}

TEST_F(StandinBudgetListerTest, TheDisplayChoicesAndTypedFigures)
{
    // "Alle" shows the chart's accounts without figures, "Anvendte" only those with one, "Oversigt" no
    // account lines at all.
    EXPECT_TRUE(Resultat(false).Konto(411000));
    EXPECT_FALSE(Resultat(true).Konto(411000));
    EXPECT_TRUE(Resultat(true).Konto(111000));
    // The struct returned by Resultat lives for the whole loop because its member is named
    // directly in the range. Fetching the list through a function returning a reference into the
    // struct would not keep it alive before C++23.
    for (const auto &l : Resultat(false, true).Linier)
        EXPECT_EQ(l->kontoGrund(), 0) << l->linietekst().toStdString();

    Execute("UPDATE budget_tal SET tastet = 1 WHERE konto = 111000 AND opgave_id = " + kOpgave);
    // The same account was listed as not typed in the test above; marking its rows in budget_tal
    // is what turns both the flag and the colour.
    const auto svin = Resultat().Konto(111000);
    ASSERT_TRUE(svin);
    EXPECT_TRUE(svin->resultatKol2Tastet());
    EXPECT_EQ(svin->farveResultatKol2(), 0x0000FF);

    // The internal part of a budget figure counts in the internal layout only.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) SELECT id, 111000, 1, fra_dato / 100, "
            "123400 FROM budget_opgave WHERE id = "
        + kOpgave);
    // The inserted row has del 1, and its month is the task's start date without the day: 20250101
    // / 100 gives 202501. Both listings see the same rows and differ only in the last argument, so
    // the difference is exactly that row's 123400 øre.
    EXPECT_EQ(Oere(Resultat(true, false, true).Konto(111000)->resultatKol2())
            - Oere(Resultat(true, false, false).Konto(111000)->resultatKol2()),
        123400);
}

TEST_F(StandinBudgetListerTest, TheInternalReconciliationKeepsTheMarksOfTheLinesSent)
{
    // Linier goes both ways: the marks sent in are read from it and the resulting lines come back
    // in it. It is taken by value so that the caller's list is left alone. As the size checks do
    // not stop the lambda, value(0) is used, which gives a null line instead of reading past an
    // empty list.
    const auto afstem = [this](bool Alle, budget::ResultatBudgetLinieStateArray Linier) {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray sum;
        generel::InvalidStateStates fejl;
        FBudget.listAfstemIntern(kOestergaard, 1, budget::Dialog(0), 0, Alle, kolonner, Linier, sum, fejl, true);
        EXPECT_EQ(kolonner.size(), 5);
        EXPECT_EQ(sum.size(), 1);
        return std::pair{Linier, sum.value(0)};
    };
    const auto [alle, alleSum] = afstem(true, {});
    ASSERT_FALSE(alle.isEmpty());
    for (const auto &l : alle)
        EXPECT_FALSE(l->udvalgtTilAfstem());

    // The list holds shared pointers, so marking alle[0] directly would also change the first
    // answer. The copy is a separate object.
    auto markeret = std::make_shared<budget::TResultatBudgetLinieState>(*alle[0]);
    markeret->setUdvalgtTilAfstem(true);
    const auto [udvalgte, udvalgtSum] = afstem(false, {markeret});
    // With Alle false only the marked line comes back, and the sum line must then equal that
    // single line.
    ASSERT_EQ(udvalgte.size(), 1);
    EXPECT_TRUE(udvalgte[0]->udvalgtTilAfstem());
    EXPECT_EQ(udvalgte[0]->kontoGrund(), markeret->kontoGrund());
    EXPECT_EQ(Oere(udvalgtSum->resultatKol1()), Oere(udvalgte[0]->resultatKol1()));
    // Nothing marked gives no lines, yet the lambda still expects one sum line.
    EXPECT_TRUE(afstem(false, {}).first.isEmpty());
}

TEST_F(StandinBudgetListerTest, TheRawTrialBalanceAndTheExpectedResultColumns)
{
    // Columns 3 and 4 of the standard set-up show the budget task as a raw trial balance and as the
    // expected result, followed up to the end of June; 121000 has a correction typed on the raw trial balance
    // and a typed budget figure, which is no correction.
    Execute(
        "UPDATE budget_kolonne SET opg_type = CASE kolonne_nr WHEN 3 THEN 8 ELSE 9 END, budget_opgave_id = " + kOpgave
        + " WHERE kolonne_nr IN (3, 4) AND opsaetning_id = (SELECT id FROM budget_kolonne_opsaetning WHERE "
          "system_nummer = 5001 AND kolonne_ops_type = 0)");
    const std::string aar = std::to_string(kAar);
    // The date splits the year for column 4: postings up to and including 30 June, budget from
    // July.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + aar + "0630 WHERE id = " + kOpgave);
    Execute("UPDATE budget_tal SET tastet = 1 WHERE konto = 121000 AND opgave_id = " + kOpgave);
    constexpr qint64 kRettelse = 1234500;
    // The correction is a row of its own with del 2, placed in March and thus before the follow-up
    // date. Its del keeps it out of the budget sum below, which takes 0 and 1 only.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) VALUES (" + kOpgave
        + ", 121000, 2, " + aar + "03, " + std::to_string(kRettelse) + ", 0, 1)");
    const QDate idag = Kalender::IDag();
    const std::string iDag = std::to_string(idag.year() * 10000 + idag.month() * 100 + idag.day());
    // Sums this year's postings up to and including Til, a date written as yyyymmdd. SUM over no
    // rows is null, so coalesce makes an empty period count as 0.
    const auto posteringer = [&](const std::string &Til) {
        return Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND konto = "
                     "121000 AND posterings_dato BETWEEN "
            + aar + "0101 AND " + Til);
    };
    // The budget of the months after the follow-up date (121000 takes nothing from the production).
    const qint64 resten = Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = 121000 AND "
                                "del IN (0, 1) AND maaned > "
        + aar + "06 AND opgave_id = " + kOpgave);
    // If nothing were budgeted after June, the check of column 4 would pass even when the
    // remaining budget was left out.
    ASSERT_NE(resten, 0);

    const TResultat r = Resultat();
    // Columns are numbered from 1 but indexed from 0, so this is column 3.
    ASSERT_EQ(r.Kolonner[2]->opgType(), budget::OpgaveType::RAABALANCEOPGAVE);
    const auto salg = r.Konto(121000);
    ASSERT_TRUE(salg);
    // The raw trial balance runs to today, not to the follow-up date, and adds the correction but
    // no budget.
    EXPECT_EQ(Oere(salg->resultatKol3()), posteringer(iDag) + kRettelse);
    EXPECT_TRUE(salg->isResultatLaastKol3());
    // Postings to the end of June, the correction and the budget from July. With postings of
    // 500000 and a remaining budget of 600000 the figure would be 500000 + 1234500 + 600000 =
    // 2334500 øre.
    EXPECT_EQ(Oere(salg->resultatKol4()), posteringer(aar + "0630") + kRettelse + resten);
}

TEST_F(StandinBudgetListerTest, AGreaterExtentRaisesTheResultByTheDBAndTheAccountsByTheirLines)
{
    const TResultat foer = Resultat();
    // Extents are stored in hundredths, so 13000 is 130 units. The factor 10 below therefore
    // depends on the fixture's extent being 12000: a line of 1000 øre goes from 120000 to 130000,
    // which is 10 times 1000.
    Execute("UPDATE budget_omfang SET omfang = 13000 WHERE produktionsgren = 110 AND opgave_id = " + kOpgave);
    const TResultat efter = Resultat();
    // Østergård's own calculation of Vinterhvede.
    const std::string kalkule
        = "(SELECT id FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110 AND alternativ_nr = 1)";
    for (const int konto : {101000, 211000, 221000, 231000}) {
        ASSERT_TRUE(foer.Konto(konto) && efter.Konto(konto)) << konto;
        EXPECT_EQ(Oere(efter.Konto(konto)->resultatKol2()) - Oere(foer.Konto(konto)->resultatKol2()),
            10
                * Count("SELECT sum(beloeb_oere) FROM budget_kalkule_linie WHERE konto = " + std::to_string(konto)
                    + " AND kalkule_id = " + kalkule))
            << konto;
        // An extent is budget only, so the accounts column must stay exactly as it was.
        EXPECT_EQ(efter.Konto(konto)->resultatKol1(), foer.Konto(konto)->resultatKol1()) << konto;
    }
    // Without an account filter the query nets all lines of the calculation, income against costs,
    // which is the contribution that one unit adds to the result.
    EXPECT_EQ(Oere(efter.Linie(90)->resultatKol2()) - Oere(foer.Linie(90)->resultatKol2()),
        10 * Count("SELECT sum(beloeb_oere) FROM budget_kalkule_linie WHERE kalkule_id = " + kalkule));
}

TEST_F(StandinBudgetListerTest, BalanceAndEquityFromLastYearsClosing)
{
    budget::KolonneOpstillingStateArray kolonner;
    budget::BalanceLinieStateArray balance;
    generel::InvalidStateStates fejl;
    FBudget.listBalance(
        kOestergaard, 1, kolonner, balance, fejl, true, false, false, false, QStringLiteral("BRUG_CONFIG"), true, true);
    ASSERT_EQ(kolonner.size(), 5);
    // Counts the lines really checked. An empty balance would otherwise pass the loop without a
    // single comparison.
    int konti = 0;
    for (const auto &l : balance) {
        if (l->kontoGrund() == 0 || l->genereretIalt())
            continue;
        ++konti;
        const std::string konto = std::to_string(l->kontoGrund() * 100 + l->kontoSpec());
        // The opening balance is everything posted before 1 January of last year, the year that
        // column 1 shows. The closing balance adds that year's movements to it.
        const qint64 primo
            = Count(KassefortegnSql(5001, "konto = " + konto, " < " + std::to_string(kAar - 1) + "0101"));
        const qint64 aaret = Count(KassefortegnSql(5001, "konto = " + konto, SidsteAar("0101", "1231")));
        EXPECT_EQ(Oere(l->primoResultatKol1()), primo) << konto;
        EXPECT_EQ(Oere(l->ultimoResultatKol1()), primo + aaret) << konto;
        EXPECT_TRUE(l->isPrimoResultatLaastKol1());
    }
    EXPECT_GT(konti, 0);

    budget::EgenkapitalLinieStateArray egenkapital;
    FBudget.listEgenkapital(kOestergaard, 1, kolonner, egenkapital, fejl, true, false, false, false,
        QStringLiteral("BRUG_CONFIG"), true, true);
    // The return type is deduced, so both returns must have the same type. A plain nullptr would
    // not compile here, hence the default-constructed state, which is null.
    const auto linie = [&egenkapital](int Nr) {
        for (const auto &l : egenkapital) {
            if (l->linienr() == Nr)
                return l;
        }
        return budget::EgenkapitalLinieState();
    };
    ASSERT_TRUE(linie(10) && linie(20) && linie(30) && linie(90));
    EXPECT_EQ(Oere(linie(20)->resultatKol1()), Oere(Resultat().Linie(90)->resultatKol1()));
    EXPECT_EQ(
        Oere(linie(30)->resultatKol1()), -Count(KassefortegnSql(5001, "konto = 711000", SidsteAar("0101", "1231"))));
    EXPECT_EQ(Oere(linie(90)->resultatKol1()),
        Oere(linie(10)->resultatKol1()) + Oere(linie(20)->resultatKol1()) - Oere(linie(30)->resultatKol1()));
}

TEST_F(StandinBudgetListerTest, CorrectionsGoIntoOpenBudgetTasksOnly)
{
    const int fra = kAar * 10000 + 101;
    const int til = kAar * 10000 + 1231;
    // A save that succeeds comes first, so that the refusals below have a known value to leave
    // untouched. 50000 is stored as 5000000 øre.
    FBudget.saveDBKorrektion(kOestergaard, 1, 1, kIngenSted, fra, til, 120, 50000);
    EXPECT_EQ(Count("SELECT db_oere FROM budget_db_korrektion WHERE produktionsgren = 120 AND opgave_id = " + kOpgave),
        5000000);

    struct TCase
    {
        const char *Hvad;
        int Alternativ;
        int Fra;
        int Til;
        bool Laas;
        int Kode;
    };
    // The locked case must stay last. Its lock is not lifted in the loop, so a case after it would
    // meet a locked task, and the supplementary line further down depends on the lock still being
    // there.
    const TCase cases[] = {
        {"the accounts column of last year", 1, fra - 10000, til - 10000, false, 1820303},
        {"a site the property has no task of", 1, fra, til, false, 1820303},
        {"the task locked by another user", 1, fra, til, true, 1820302},
    };
    for (const TCase &c : cases) {
        if (c.Laas)
            Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
        // The description also steers the case: one containing "site" is saved with site 7, the
        // others with none. Rewording a description can therefore change what is tested.
        const int sted = std::string(c.Hvad).find("site") != std::string::npos ? 7 : kIngenSted;
        EXPECT_EQ(
            RefusalCode([&] { FBudget.saveDBKorrektion(kOestergaard, 1, c.Alternativ, sted, c.Fra, c.Til, 120, 1); }),
            c.Kode)
            << c.Hvad;
        // The refused saves carry the amount 1, so a save that slipped through to the existing row
        // would show as a different figure.
        EXPECT_EQ(Count("SELECT db_oere FROM budget_db_korrektion WHERE produktionsgren = 120"), 5000000) << c.Hvad;
    }

    // A supplementary line's value goes into a locked task no more than a figure does.
    auto linie = std::make_shared<budget::TBudget5SupLinierState>();
    linie->setReferenceNr(102);
    linie->setAlternativNrkol2(1);
    linie->setStedNrkol2(kIngenSted);
    linie->setBudgetFradatokol2(fra);
    linie->setBudgetTildatokol2(til);
    linie->setNumeriskOplysningKol2(3.5);
    linie->setNumeriskOplysningKol2Tastet(true);
    EXPECT_EQ(RefusalCode([&] { FBudget.saveBudget5SupLinier(QStringLiteral("FA"), kOestergaard, linie); }), 1820302);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_sup5_vaerdi"), 0);

    // The very same line is now accepted, which shows that the lock alone caused the refusal.
    Execute("UPDATE budget_opgave SET laast = 0, laast_af = '' WHERE id = " + kOpgave);
    const auto gemt = FBudget.saveBudget5SupLinier(QStringLiteral("FA"), kOestergaard, linie);
    EXPECT_EQ(gemt->aktuelValgFarvekol2(), budget::FarveKode::BLAA);
    EXPECT_EQ(gemt->ajourInikol2(), QStringLiteral("DEMO"));
    // The number is stored in hundredths: 3.5 becomes 350.
    EXPECT_EQ(Count("SELECT numerisk FROM budget_sup5_vaerdi WHERE rude_id = 'FA' AND reference_nr = 102"), 350);
    FBudget.deleteBudget5SupLinier(QStringLiteral("FA"), kOestergaard, linie);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_sup5_vaerdi"), 0);

    FBudget.deleteAlleDBKorrektioner(kOestergaard, 1, 120, fra, til);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_db_korrektion"), 0);
}

TEST_F(StandinBudgetListerTest, TheExtentAndCalculationCorrectionsGo)
{
    const int fra = kAar * 10000 + 101;
    const int til = kAar * 10000 + 1231;
    // Ends in an open comparison; the caller appends the system number, 5001 for the property's
    // own calculation or -1 for the one it is compared with.
    const std::string kerne = "SELECT l.beloeb_oere FROM budget_kalkule_linie l JOIN budget_kalkule k ON k.id = "
                              "l.kalkule_id WHERE k.produktionsgren = 110 AND l.linie_nr = 10 AND k.system_nummer = ";
    // The two must differ at the start, or their equality after the delete would prove nothing.
    ASSERT_NE(Count(kerne + "5001"), Count(kerne + "-1"));
    // Sends a fresh line with only its number set, and returns the answers. Bekraeftet decides
    // whether the delete is carried out or just asked about.
    const auto ret = [&](bool Bekraeftet) {
        auto linie = std::make_shared<budget::TEnhedsKalkuleLinieState>();
        linie->setLinieNr(10);
        generel::InvalidStateStates fejl;
        FBudget.deleteUdvalgteKorrektioner(kOestergaard, 1, 110, fra, til, linie, Bekraeftet, fejl);
        return fejl;
    };
    const generel::InvalidStateStates spoergsmaal = ret(false);
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(spoergsmaal[0]->errorCode(), 1820306);
    // The question alone must not have removed the correction.
    EXPECT_NE(Count(kerne + "5001"), Count(kerne + "-1"));
    EXPECT_TRUE(ret(true).isEmpty());
    // Once confirmed, the property's own line has the same amount as the one under -1 again.
    EXPECT_EQ(Count(kerne + "5001"), Count(kerne + "-1"));

    // The extent of Slagtesvin goes, and with it the branch's lines on its accounts.
    const auto foer = Resultat().Konto(111000);
    FBudget.deleteProdOmfangKorrektioner(kOestergaard, 1, 20, fra, til, 0, kIngenSted);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_omfang WHERE produktionsgren = 20 AND opgave_id = " + kOpgave), 0);
    const auto efter = Resultat().Konto(111000);
    // The branch's whole share disappears: 4000 units at 168000 øre each, or 672000000 øre.
    EXPECT_EQ(Oere(foer->resultatKol2()) - Oere(efter->resultatKol2()), 4000 * 168000);
}

TEST_F(StandinBudgetListerTest, AnOwnCalculationGoesWhenConfirmedAndUnlocked)
{
    const int fra = kAar * 10000 + 101;
    const int til = kAar * 10000 + 1231;
    const std::string egne = "SELECT count(*) FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = ";
    // One delete attempt: the branch, whether it is confirmed, the expected answer and how many of
    // the property's own calculations remain afterwards.
    struct TCase
    {
        int Gren;
        bool Bekraeftet;
        int Kode; // of the one answer; 0: none
        qint64 Tilbage;
    };
    // The order matters for 110: the unconfirmed attempt has to leave the calculation in place for
    // the confirmed one to remove. Branch 120 shows that deleting where there is nothing gives no
    // answer either.
    const TCase cases[] = {
        {110, false, 1820305, 1}, // asks first
        {20, true, 1820304, 1}, // locked
        {110, true, 0, 0}, {120, true, 0, 0}, // none to remove
    };
    for (const TCase &c : cases) {
        generel::InvalidStateStates fejl;
        FBudget.deleteKalkuleDB(kOestergaard, 1, kIngenSted, fra, til, c.Gren, 0, c.Bekraeftet, false, fejl);
        // Stops the test on a wrong count, so that fejl[0] below is read only when there is an
        // answer.
        ASSERT_EQ(fejl.size(), c.Kode == 0 ? 0 : 1) << c.Gren;
        if (c.Kode != 0) {
            EXPECT_EQ(fejl[0]->errorCode(), c.Kode);
            EXPECT_FALSE(fejl[0]->errorText().isEmpty());
        }
        EXPECT_EQ(Count(egne + std::to_string(c.Gren)), c.Tilbage) << c.Gren;
    }
}

} // namespace StandinBudgetListerTest

} // namespace StandinTest
