// Line saves and their corrections against the stand-in, as DEMO on Østergård (10001): a typed figure
// shows blue and moves the result by the difference, an amount a unit calculation makes asks first, the
// deleted corrections give the computed figure back, locked tasks and accounts columns refuse, and the
// follow-up's figures, its quantity/price effects and the internal reconciliation.

#include <cmath>
#include <string>

#include <QDate>
#include <QScopeGuard>

#include "StandinBudgetFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/main/FacadeCalls.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetKorrektionerTest {

// Saves typed figures through the calls behind the line screens and checks them in the lines the
// save answers with, in a new listing or in the budget tables. The usual path is to list, copy the
// listed line, set a figure together with its typed flag, save, and compare with the line kept
// from before. Listing also fills the column set-up that the deletes take, so a list has to come
// before a delete. Amounts are doubles in the lines and whole øre in the tables, and Oere brings
// the two together. Locked tasks and closed columns are expected to answer with a refusal code and
// leave the tables as they were.
const int kAar = Kalender::IDag().year();
const QString kConfig = QStringLiteral("BRUG_CONFIG");

// One lookup for the lines of all the screens, since they share kontoGrund, kontoSpec and
// genereretIalt. The return type is spelled out because the line pointer and nullptr would
// otherwise be deduced as two different types. Total lines are passed over, and nullptr means the
// account is not listed.
template<class TArray>
auto KontoLinie(const TArray &Linier, int Konto) -> typename TArray::value_type
{
    for (const auto &l : Linier) {
        if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
            return l;
    }
    return nullptr;
}

// Finds lines by their number in the set-up, for those that have no account of their own: the
// tests use 90 for the result and 40 for a heading.
budget::ResultatBudgetLinieState NrLinie(const budget::ResultatBudgetLinieStateArray &Linier, int Nr)
{
    for (const auto &l : Linier) {
        if (l->linienr() == Nr)
            return l;
    }
    return nullptr;
}

// One save's answer. When the save has asked a question, Linier is empty and nothing has been
// stored.
struct TGemt
{
    budget::ResultatBudgetLinieStateArray Linier;
    generel::InvalidStateStates Fejl;
    generel::InvalidStateStates Spoergsmaal;
};

// Holds the list, type and save steps. They are kept apart so that a test can look at the tables
// between a question and its confirmed repeat.
class StandinBudgetKorrektionerTest : public StandinBudgetTest
{
protected:
    // Besides giving the lines it refills FKolonner, which the deletes need for their column
    // argument.
    budget::ResultatBudgetLinieStateArray Resultat()
    {
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatBudget(
            kOestergaard, 1, FKolonner, linier, fejl, false, false, false, false, kConfig, true, true);
        return linier;
    }

    // The account's line with the amount of column 2 ("Budget") typed.
    budget::ResultatBudgetLinieState Tastet(int Konto, double Beloeb, int Kolonne = 2)
    {
        // Lists afresh, so the typed line also carries what earlier saves in the same test stored.
        const auto linie = KontoLinie(Resultat(), Konto);
        // An EXPECT and a return, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(linie) << Konto;
        if (!linie)
            return nullptr;
        // A copy, so that the listed line keeps its old figures for comparison.
        auto tastet = std::make_shared<budget::TResultatBudgetLinieState>(*linie);
        // The flag goes with the amount, as it marks which figure was typed. A Kolonne other than
        // 1 means column 2.
        if (Kolonne == 1) {
            tastet->setResultatKol1(Beloeb);
            tastet->setResultatKol1Tastet(true);
        } else {
            tastet->setResultatKol2(Beloeb);
            tastet->setResultatKol2Tastet(true);
        }
        return tastet;
    }

    // Errors and questions come back in the answer; a refusal for a lock or a closed column passes
    // through to the RefusalCode around the call.
    TGemt Gem(const budget::ResultatBudgetLinieState &Linie, bool Bekraeftet)
    {
        TGemt g;
        FBudget.saveResultatBudgetLinie(
            kOestergaard, 1, Linie, g.Linier, g.Fejl, false, false, false, false, kConfig, Bekraeftet, g.Spoergsmaal);
        return g;
    }

    // Hvad can be any aggregate over the account's months, so max(tastet) = 0 says that none is
    // typed. All parts are included, and an account without rows gives 0.
    qint64 Maaneder(int Konto, const char *Hvad = "sum(beloeb_oere)")
    {
        return Count(std::string("SELECT coalesce(") + Hvad
            + ", 0) FROM budget_tal WHERE konto = " + std::to_string(Konto) + " AND opgave_id = " + kOpgave);
    }

    // Empty until Resultat or Balance has run. Indexed from 0, so FKolonner[1] is the set-up of
    // column 2, the budget.
    budget::KolonneOpstillingStateArray FKolonner;
};

TEST_F(StandinBudgetKorrektionerTest, ATypedAmountShowsBlueAndMovesTheResultByTheDifference)
{
    const auto foer = Resultat();
    const auto goedning = KontoLinie(foer, 211000);
    ASSERT_TRUE(goedning && NrLinie(foer, 90));
    const double forskel = -80000 - goedning->resultatKol2();

    // The fertiliser lines of the calculations make part of the amount: the first save asks.
    const TGemt spurgt = Gem(Tastet(211000, -80000), false);
    ASSERT_EQ(spurgt.Spoergsmaal.size(), 1);
    EXPECT_EQ(spurgt.Spoergsmaal[0]->errorCode(), 1820361);
    // The question names the account in its display form, 2110 00, not as the joined number
    // 211000.
    EXPECT_TRUE(spurgt.Spoergsmaal[0]->errorText().contains(QStringLiteral("2110 00")));

    const TGemt g = Gem(Tastet(211000, -80000), true);
    EXPECT_TRUE(g.Fejl.isEmpty() && g.Spoergsmaal.isEmpty());
    const auto efter = KontoLinie(g.Linier, 211000);
    ASSERT_TRUE(efter);
    // The line keeps its id over a save, so a caller can find it again in the answer.
    EXPECT_EQ(efter->id(), goedning->id());
    EXPECT_EQ(Oere(efter->resultatKol2()), -8000000);
    EXPECT_TRUE(efter->resultatKol2Tastet());
    EXPECT_EQ(efter->farveResultatKol2(), 0x0000FF);
    // Compared in whole øre, so that rounding in the sums of doubles does not decide the outcome.
    EXPECT_EQ(Oere(NrLinie(g.Linier, 90)->resultatKol2()) - Oere(NrLinie(foer, 90)->resultatKol2()), Oere(forskel));
    // The accounts column stays as it was, and the answer is what the list shows.
    EXPECT_EQ(efter->resultatKol1(), goedning->resultatKol1());
    EXPECT_EQ(Oere(KontoLinie(Resultat(), 211000)->resultatKol2()), -8000000);
}

TEST_F(StandinBudgetKorrektionerTest, AnAmountACalculationMakesIsStoredOnlyOnTheConfirmedRepeat)
{
    // Taken before the first save, to show that the question alone left the months as they were.
    const qint64 foer = Maaneder(101000);
    const TGemt spurgt = Gem(Tastet(101000, 1000000), false);
    ASSERT_EQ(spurgt.Spoergsmaal.size(), 1);
    EXPECT_EQ(spurgt.Spoergsmaal[0]->errorCode(), 1820361);
    // A question comes back without lines, so the screen has nothing new to show until the user
    // has answered.
    EXPECT_TRUE(spurgt.Linier.isEmpty());
    EXPECT_EQ(Maaneder(101000), foer);
    // The typed flag is checked as well as the sum, for a month can be marked typed without its
    // amount changing.
    EXPECT_EQ(Maaneder(101000, "max(tastet)"), 0);

    const TGemt g = Gem(Tastet(101000, 1000000), true);
    EXPECT_TRUE(g.Spoergsmaal.isEmpty());
    // 1,000,000.00 kroner is 100,000,000 øre.
    EXPECT_EQ(Oere(KontoLinie(g.Linier, 101000)->resultatKol2()), 100000000);
    EXPECT_NE(Maaneder(101000), foer);

    // An account no calculation or link feeds is stored at once.
    const TGemt direkte = Gem(Tastet(311000, -45000), false);
    EXPECT_TRUE(direkte.Spoergsmaal.isEmpty());
    EXPECT_EQ(Oere(KontoLinie(direkte.Linier, 311000)->resultatKol2()), -4500000);
}

TEST_F(StandinBudgetKorrektionerTest, AQuantityKeepsThePriceAndAPriceTheQuantity)
{
    // Kept from before any typing, to compare the quantity with later.
    const auto linie = KontoLinie(Resultat(), 311000);
    ASSERT_TRUE(linie);
    // An amount first, with the computed quantity kept.
    Gem(Tastet(311000, -50000), true);
    auto kvantum = std::make_shared<budget::TResultatBudgetLinieState>(*KontoLinie(Resultat(), 311000));
    // A typed amount leaves the quantity alone, so the price is what has to give: -50,000 over the
    // quantity.
    ASSERT_EQ(Oere(kvantum->kvantumKol2()), Oere(linie->kvantumKol2()));
    // A quantity of 0 would stay 0 when doubled, and there would be no price to keep.
    ASSERT_NE(Oere(kvantum->kvantumKol2()), 0);
    const double pris = kvantum->prisKol2();
    // The copy still carries the amount -50,000, but it is the quantity that is newly typed. With
    // the price kept, twice the quantity makes -100,000.
    kvantum->setKvantumKol2(kvantum->kvantumKol2() * 2);
    kvantum->setKvantumKol2Tastet(true);
    const auto dobbelt = KontoLinie(Gem(kvantum, true).Linier, 311000);
    EXPECT_EQ(Oere(dobbelt->resultatKol2()), -10000000);
    // The price comes from a division and is therefore held to a tolerance, unlike the amounts in
    // øre.
    EXPECT_NEAR(dobbelt->prisKol2(), pris, 0.01);

    // Builds on the answer of the save before, so the quantity is now the doubled one.
    auto prisen = std::make_shared<budget::TResultatBudgetLinieState>(*dobbelt);
    prisen->setPrisKol2(pris / 2);
    prisen->setPrisKol2Tastet(true);
    const auto halv = KontoLinie(Gem(prisen, true).Linier, 311000);
    // Half the price on the doubled quantity brings -100,000 back to -50,000; one øre is allowed
    // for rounding.
    EXPECT_NEAR(Oere(halv->resultatKol2()), -5000000, 1);
    EXPECT_EQ(Oere(halv->kvantumKol2()), Oere(dobbelt->kvantumKol2()));
}

TEST_F(StandinBudgetKorrektionerTest, DeletingTheCorrectionsGivesTheComputedFigureBack)
{
    const auto foer = KontoLinie(Resultat(), 311000);
    ASSERT_TRUE(foer);
    // The sum over all parts, so that a correction left in any of them would show after the
    // delete.
    const qint64 maaneder = Maaneder(311000);
    Gem(Tastet(311000, -45000), true);
    // Makes sure there is a correction to delete; without one the checks below would hold by
    // themselves.
    ASSERT_EQ(Oere(KontoLinie(Resultat(), 311000)->resultatKol2()), -4500000);

    generel::InvalidStateStates fejl;
    // The listing also refills FKolonner, whose element 1 the next line uses.
    const auto rettet = KontoLinie(Resultat(), 311000);
    FBudget.deleteResultatBudgetLinieKorrektioner(kOestergaard, 1, rettet, fejl, FKolonner[1], true, false);
    EXPECT_TRUE(fejl.isEmpty());
    const auto efter = KontoLinie(Resultat(), 311000);
    EXPECT_EQ(efter->resultatKol2(), foer->resultatKol2());
    EXPECT_FALSE(efter->resultatKol2Tastet());
    // The listed figure could come out right while the months do not, so the stored sum and the
    // typed flag are checked too.
    EXPECT_EQ(Maaneder(311000), maaneder);
    EXPECT_EQ(Maaneder(311000, "max(tastet)"), 0);

    // A heading's delete takes every account under it.
    Gem(Tastet(311000, -45000), true);
    Gem(Tastet(301000, -15000), true);
    // Two accounts are typed first, so that the heading has more than one correction under it.
    const auto heading = NrLinie(Resultat(), 40);
    ASSERT_TRUE(heading);
    // Account 0 is what makes the line a heading; the delete then has no account to go by.
    ASSERT_EQ(heading->kontoGrund(), 0);
    FBudget.deleteResultatBudgetLinieKorrektioner(kOestergaard, 1, heading, fejl, FKolonner[1], true, false);
    EXPECT_EQ(Maaneder(311000, "max(tastet)"), 0);
    EXPECT_EQ(Maaneder(301000, "max(tastet)"), 0);
    EXPECT_EQ(KontoLinie(Resultat(), 311000)->resultatKol2(), foer->resultatKol2());

    // The reconciliation's delete: the typed internal part goes as well.
    Gem(Tastet(311000, -45000), true);
    const auto igen = KontoLinie(Resultat(), 311000);
    // Takes neither an alternative nor flags: the column's set-up tells which task is meant.
    FBudget.deleteUdvalgteKorrektionerType(kOestergaard, igen, fejl, FKolonner[1]);
    EXPECT_EQ(KontoLinie(Resultat(), 311000)->resultatKol2(), foer->resultatKol2());
}

TEST_F(StandinBudgetKorrektionerTest, LockedTasksAndAccountsColumnsRefuseAndStoreNothing)
{
    const qint64 foer = Maaneder(311000);
    // Column 1 shows the accounts. Its code, 1820303, differs from that of a lock, and the task is
    // not locked yet at this point.
    EXPECT_EQ(RefusalCode([&] { Gem(Tastet(311000, -45000, 1), true); }), 1820303);
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    // Listing still works on a locked task, since Tastet lists inside this call; it is the save
    // that refuses.
    EXPECT_EQ(RefusalCode([&] { Gem(Tastet(311000, -45000), true); }), 1820302);
    generel::InvalidStateStates fejl;
    const auto linie = KontoLinie(Resultat(), 311000);
    // The delete is held to the same lock as the save and answers with the same code.
    EXPECT_EQ(RefusalCode([&] {
        FBudget.deleteResultatBudgetLinieKorrektioner(kOestergaard, 1, linie, fejl, FKolonner[1], true, false);
    }),
        1820302);
    EXPECT_EQ(Maaneder(311000), foer);
    EXPECT_EQ(Maaneder(311000, "max(tastet)"), 0);
}

TEST_F(StandinBudgetKorrektionerTest, TheFollowUpsBudgetAndExpectedResultTakeTypedFigures)
{
    // Hands back columns and lines together. It is called again before each save, so that every
    // typed line starts from what is stored.
    const auto opfoelgning = [this] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatKontrol(
            kOestergaard, 1, kolonner, linier, fejl, false, false, false, true, true, true, kConfig, true, true);
        return std::pair{kolonner, linier};
    };
    // Followed up to the end of June, so that the expected result has months after it.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar) + "0630 WHERE id = " + kOpgave);
    const auto [kolonner, foer] = opfoelgning();
    // The line before any typing, which the deletes at the end must lead back to.
    const auto linie = KontoLinie(foer, 311000);
    ASSERT_TRUE(linie);
    // The expected result is open while the period has months after the follow-up date.
    EXPECT_FALSE(linie->isResultatLaastKol5());

    struct TCase
    {
        int Kolonne; // 4 the year's budget, 5 the expected result
        double Beloeb;
    };
    // Column 4 is saved first and stays stored while column 5 is typed, so the second round works
    // on a line that already holds a correction.
    for (const TCase c : {TCase{4, -60000}, TCase{5, -70000}}) {
        auto tastet = std::make_shared<budget::TResultatKontrolLinieState>(*KontoLinie(opfoelgning().second, 311000));
        if (c.Kolonne == 4) {
            tastet->setResultatKol4(c.Beloeb);
            tastet->setResultatKol4Tastet(true);
        } else {
            tastet->setResultatKol5(c.Beloeb);
            tastet->setResultatKol5Tastet(true);
        }
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl, spoergsmaal;
        FBudget.saveResultatKontrolLinie(
            kOestergaard, 1, tastet, linier, fejl, false, false, false, false, spoergsmaal);
        EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
        const auto svar = KontoLinie(linier, 311000);
        ASSERT_TRUE(svar) << c.Kolonne;
        EXPECT_EQ(Oere(c.Kolonne == 4 ? svar->resultatKol4() : svar->resultatKol5()), Oere(c.Beloeb)) << c.Kolonne;
        // The realised column is compared in both rounds: neither the budget nor the expected
        // result may spill into it.
        EXPECT_EQ(svar->resultatKol1(), linie->resultatKol1()) << c.Kolonne;
    }

    // Followed up to the period's end, the expected result is the realised one and refuses.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = til_dato WHERE id = " + kOpgave);
    // Listed after the date was moved, because the lock on column 5 is worked out in the listing.
    auto forventet = std::make_shared<budget::TResultatKontrolLinieState>(*KontoLinie(opfoelgning().second, 311000));
    EXPECT_TRUE(forventet->isResultatLaastKol5());
    forventet->setResultatKol5(-1000);
    forventet->setResultatKol5Tastet(true);
    EXPECT_EQ(RefusalCode([&] {
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl, spoergsmaal;
        FBudget.saveResultatKontrolLinie(
            kOestergaard, 1, forventet, linier, fejl, false, false, false, false, spoergsmaal);
    }),
        1820366);

    // Back to 30 June, so the line is compared under the same follow-up date as when it was first
    // listed.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar) + "0630 WHERE id = " + kOpgave);
    generel::InvalidStateStates fejl;
    // Given the set-up of column 4 alone, it also restores column 5, as the two checks below show.
    FBudget.deleteResultatKontrolLinieKorrektioner(
        kOestergaard, 1, KontoLinie(opfoelgning().second, 311000), fejl, kolonner[3], false, false);
    const auto efter = KontoLinie(opfoelgning().second, 311000);
    EXPECT_EQ(Oere(efter->resultatKol4()), Oere(linie->resultatKol4()));
    EXPECT_EQ(Oere(efter->resultatKol5()), Oere(linie->resultatKol5()));
}

TEST_F(StandinBudgetKorrektionerTest, TheFollowUpsRealisedFiguresTakeACorrectionBesideThePostings)
{
    // The two flags are each other's opposite, so the listing shows either the follow-up or the
    // annual accounts' view.
    const auto opfoelgning = [this](bool VisRegnskab = false) {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatKontrol(kOestergaard, 1, kolonner, linier, fejl, false, false, false, true, !VisRegnskab,
            VisRegnskab, kConfig, true, true);
        return std::pair{kolonner, linier};
    };
    // Types into column 1, the realised figure, and returns the account's line out of the save's
    // answer, or nullptr.
    const auto gem = [this](const budget::ResultatKontrolLinieState &Linie, double Realiseret) {
        auto tastet = std::make_shared<budget::TResultatKontrolLinieState>(*Linie);
        tastet->setResultatKol1(Realiseret);
        tastet->setResultatKol1Tastet(true);
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl, spoergsmaal;
        FBudget.saveResultatKontrolLinie(
            kOestergaard, 1, tastet, linier, fejl, false, false, false, false, spoergsmaal);
        EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
        return KontoLinie(linier, 311000);
    };
    // Corrections to realised figures lie in a table of their own, apart from the budget's months
    // and the postings.
    const std::string rettelse = "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_opf_korrektion WHERE konto = "
                                 "311000 AND opgave_id = "
        + kOpgave;
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar) + "0630 WHERE id = " + kOpgave);
    const auto listet = opfoelgning();
    // A plain reference, which the refusal lambda below can capture; a structured binding cannot
    // be captured before C++20.
    const budget::KolonneOpstillingStateArray &kolonner = listet.first;
    const auto foer = KontoLinie(listet.second, 311000);
    ASSERT_TRUE(foer);
    // The realised column is open to corrections; a task without a site is a column of none (0).
    EXPECT_FALSE(foer->isResultatLaastKol1());
    EXPECT_EQ(kolonner[0]->stedNr(), 0);
    // The correction belongs to the follow-up, so this sum has to be the same after both saves.
    const qint64 budgetMaaneder = Maaneder(311000);

    // Two corrections in a row: the stored one is the typed figure less the postings.
    for (const double typet : {foer->resultatKol1() - 1234.5, foer->resultatKol1() + 200}) {
        // The line is listed again and so already shows the first correction when the second is
        // typed.
        const auto svar = gem(KontoLinie(opfoelgning().second, 311000), typet);
        ASSERT_TRUE(svar);
        EXPECT_EQ(Oere(svar->resultatKol1()), Oere(typet));
        EXPECT_TRUE(svar->resultatKol1Tastet());
        // Column 3 is the deviation and follows the corrected figure at once: realised less
        // budget.
        EXPECT_EQ(Oere(svar->resultatKol3()), Oere(svar->resultatKol1() - svar->resultatKol2()));
        // The second replaces the first. After -1,234.50 the table sums to -123450 øre and after
        // +200 to 20000, not to -103450: the difference is taken from the postings and not from
        // the figure shown.
        EXPECT_EQ(Count(rettelse), Oere(typet - foer->resultatKol1()));
    }
    EXPECT_EQ(Maaneder(311000), budgetMaaneder) << "the budget is untouched";
    // The annual accounts' view takes none.
    EXPECT_TRUE(KontoLinie(opfoelgning(true).second, 311000)->isResultatLaastKol1());

    // A task locked by another refuses both the correction and its delete.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    // The amount does not matter here, as the lock refuses before anything is stored.
    EXPECT_EQ(RefusalCode([&] { gem(KontoLinie(opfoelgning().second, 311000), 1); }), 1820302);
    generel::InvalidStateStates fejl;
    EXPECT_EQ(RefusalCode([&] {
        FBudget.deleteResultatKontrolLinieKorrektioner(
            kOestergaard, 1, KontoLinie(opfoelgning().second, 311000), fejl, kolonner[0], false, false);
    }),
        1820302);
    // The +200 of the last round is still there, so neither refusal touched the stored correction.
    EXPECT_EQ(Count(rettelse), Oere(200));

    // Its delete gives the postings back.
    Execute("UPDATE budget_opgave SET laast = 0, laast_af = '' WHERE id = " + kOpgave);
    FBudget.deleteResultatKontrolLinieKorrektioner(
        kOestergaard, 1, KontoLinie(opfoelgning().second, 311000), fejl, kolonner[0], false, false);
    EXPECT_EQ(Count(rettelse), 0);
    const auto efter = KontoLinie(opfoelgning().second, 311000);
    EXPECT_EQ(Oere(efter->resultatKol1()), Oere(foer->resultatKol1()));
    // The flag must go with the correction, or the screen would go on showing the figure as typed.
    EXPECT_FALSE(efter->resultatKol1Tastet());
}

TEST_F(StandinBudgetKorrektionerTest, ANameAccountPickedIsKeptInTheColumnsTaskAndListedAgain)
{
    // Reads the picked account for 641000 over all tasks; 0 stands for none picked.
    const std::string kilde = "SELECT coalesce(max(kilde), 0) FROM budget_opf_kontokilde WHERE konto = 641000";
    generel::InvalidStateStates fejl, spoergsmaal;
    // The follow-up: column 5 takes 6410 02, and -1 takes it away again.
    const auto opfoelgning = [&] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatKontrolLinieStateArray linier;
        FBudget.listInvesteringFinansKontrol(
            kOestergaard, 1, kolonner, linier, fejl, false, false, false, true, true, true, kConfig, true, true);
        return KontoLinie(linier, 641000);
    };
    // The order matters: -1 has something to take away because 641002 was stored in the round
    // before.
    for (const int valgt : {641002, -1}) {
        const auto foer = opfoelgning();
        ASSERT_TRUE(foer);
        auto linie = std::make_shared<budget::TResultatKontrolLinieState>(*foer);
        linie->setKontoKildeKol5(valgt);
        // Set for -1 as well, so that removing the account is also marked as typed in this column.
        linie->setKontoKildeKol5Tastet(true);
        budget::ResultatKontrolLinieStateArray svar;
        FBudget.saveInvesteringFinansKontrolLinie(
            kOestergaard, 1, linie, svar, fejl, false, false, false, false, spoergsmaal);
        // -1 is a request and is not stored; afterwards both the line and the table read 0.
        const int gemt = valgt > 0 ? valgt : 0;
        ASSERT_TRUE(KontoLinie(svar, 641000)) << valgt;
        EXPECT_EQ(KontoLinie(svar, 641000)->kontoKildeKol5(), gemt);
        EXPECT_EQ(opfoelgning()->kontoKildeKol5(), gemt);
        EXPECT_EQ(Count(kilde), gemt);
    }

    // The raw trial balance: its budget column (2) keeps it in its task, its accounts column has none.
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatRaabalanceLinieStateArray raa;
    FBudget.listInvesteringFinansRaabalance(
        kOestergaard, 1, kolonner, raa, fejl, false, false, false, false, kConfig, true, true);
    ASSERT_TRUE(KontoLinie(raa, 641000));
    // The round with -1 has left nothing picked, so the 641001 found below was stored by this
    // screen.
    auto linie = std::make_shared<budget::TResultatRaabalanceLinieState>(*KontoLinie(raa, 641000));
    linie->setKontoKildeKol2(641001);
    linie->setKontoKildeKol2Tastet(true);
    budget::ResultatRaabalanceLinieStateArray svar;
    FBudget.saveInvesteringFinansRaabalanceLinie(
        kOestergaard, 1, linie, svar, fejl, false, false, false, false, kConfig, false, spoergsmaal);
    ASSERT_TRUE(KontoLinie(svar, 641000));
    EXPECT_EQ(KontoLinie(svar, 641000)->kontoKildeKol2(), 641001);
    EXPECT_EQ(Count(kilde), 641001);
    // Column 2's flag is cleared, so that the refusal concerns column 1 alone.
    linie->setKontoKildeKol2Tastet(false);
    linie->setKontoKildeKol1(641003);
    linie->setKontoKildeKol1Tastet(true);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.saveInvesteringFinansRaabalanceLinie(
            kOestergaard, 1, linie, svar, fejl, false, false, false, false, kConfig, false, spoergsmaal);
    }),
        1820303);
    // The account picked in column 2 survives the refused save.
    EXPECT_EQ(Count(kilde), 641001);
}

TEST_F(StandinBudgetKorrektionerTest, TheQuantityAndPriceEffectsAddUpToTheDeviation)
{
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatKontrolLinieStateArray linier;
    generel::InvalidStateStates fejl;
    // Lists the follow-up first, because the effects are asked for by a line's id and compared
    // with that line's own figures.
    FBudget.listResultatKontrol(
        kOestergaard, 1, kolonner, linier, fejl, true, false, false, true, true, true, kConfig, true, true);
    budget::ResultatKontrolLinieState svin = KontoLinie(linier, 111000);
    ASSERT_TRUE(svin);

    budget::MaengdePrisLinieStateArray mpv;
    FBudget.listMaengdePrisVirkning(kOestergaard, 1, svin->id(), mpv, fejl, true, false, false, kConfig);
    // The three lines come in a fixed order, quantity, price and amount, and the checks below rely
    // on it.
    ASSERT_EQ(mpv.size(), 3);
    EXPECT_EQ(mpv[0]->linievalueType(), budget::VaerdiType::MAENGDE);
    EXPECT_EQ(mpv[1]->linievalueType(), budget::VaerdiType::PRIS);
    EXPECT_EQ(mpv[2]->linievalueType(), budget::VaerdiType::BELOB);
    // The letters are q for quantity, p for price, b for budget and r for realised.
    const double qb = mpv[0]->budgetValue(), qr = mpv[0]->realiseretValue();
    const double pb = mpv[1]->budgetValue(), pr = mpv[1]->realiseretValue();
    EXPECT_NEAR(qr, svin->kvantumKol1(), 0.005);
    EXPECT_NEAR(qb, svin->kvantumKol2(), 0.005);
    EXPECT_NEAR(mpv[2]->realiseretValue(), svin->resultatKol1(), 0.005);
    EXPECT_NEAR(mpv[2]->budgetValue(), svin->resultatKol2(), 0.005);
    // The quantity's effect is valued at the budget price and the price's at the realised
    // quantity, so the two add up with nothing left over. With 100 at 10 budgeted and 120 at 9
    // realised they are 20 * 10 = 200 and -1 * 120 = -120, together 80, which is 1,080 - 1,000.
    EXPECT_NEAR(mpv[0]->maengeprisValue(), (qr - qb) * pb, 0.01);
    EXPECT_NEAR(mpv[1]->maengeprisValue(), (pr - pb) * qr, 0.01);
    // A wider tolerance than above, since the rounding of both effects meets in the sum.
    EXPECT_NEAR(mpv[0]->maengeprisValue() + mpv[1]->maengeprisValue(), mpv[2]->afvigelseValue(), 0.05);

    // An id that matches no line is refused instead of giving three empty lines.
    EXPECT_EQ(RefusalCode([&] {
        FBudget.listMaengdePrisVirkning(
            kOestergaard, 1, QStringLiteral("RB.1.1"), mpv, fejl, true, false, false, kConfig);
    }),
        1820363);
}

TEST_F(StandinBudgetKorrektionerTest, TheReconciliationSavesTheInternalPartAndKeepsTheMarks)
{
    auto linie = Tastet(311000, -30000);
    ASSERT_TRUE(linie);
    // Set on the line that is sent in, so that the answer can show whether the mark comes through
    // the save.
    linie->setUdvalgtTilAfstem(true);
    // Part 0, the external figure, read beforehand so that it can be compared after the save.
    const qint64 ekstern
        = Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del = 0 AND konto = 311000 AND opgave_id = "
            + kOpgave);
    // The save puts the line into the grid it is given; starting empty, the grid must hold just
    // that one afterwards.
    budget::ResultatBudgetLinieStateArray linier; // an empty grid
    budget::ResultatBudgetLinieStateArray sum;
    generel::InvalidStateStates fejl, spoergsmaal;
    FBudget.saveAfstemInternLinie(
        kOestergaard, 1, budget::Dialog(0), linier, sum, 0, false, linie, fejl, false, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
    ASSERT_EQ(linier.size(), 1);
    EXPECT_TRUE(linier[0]->udvalgtTilAfstem());
    EXPECT_EQ(Oere(linier[0]->resultatKol2()), -3000000);
    // The sum covers the marked lines. There is one, so its amount is the line's own.
    ASSERT_EQ(sum.size(), 1);
    EXPECT_EQ(Oere(sum[0]->resultatKol2()), -3000000);
    // The difference went into the internal part; the external one is as it was.
    EXPECT_EQ(Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del = 0 AND konto = 311000 AND "
                    "opgave_id = "
                  + kOpgave),
        ekstern);
    // Part 1 is the internal one. The typed flag there shows that the difference was stored as a
    // correction.
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE del = 1 AND tastet = 1 AND konto = 311000 AND opgave_id = "
                  + kOpgave),
        0);
}

// The seven numbers name the property, the task's alternative, site and period and the account: its typed
// months in every part and its typed opening go, and its figures are computed afresh.
TEST_F(StandinBudgetKorrektionerTest, TheCorrectionsOfAnAccountInATaskGoByItsSevenNumbers)
{
    // The figure the delete has to arrive at, taken before anything is typed.
    const qint64 beregnet = Maaneder(211000);
    // Adds 1,000.00 to every month in every part and marks them typed, so that nothing computed is
    // left on the account.
    Execute("UPDATE budget_tal SET beloeb_oere = beloeb_oere + 100000, tastet = 1 WHERE konto = 211000 AND "
            "opgave_id = "
        + kOpgave);
    // A row in part 2 for March, 202503 in 2025, so that the delete has to reach beyond the parts
    // a budget save writes.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, tastet) VALUES (" + kOpgave
            + ", 211000, 2, ?1, 5000, 1)",
        QString::number(kAar * 100 + 3));
    Execute("INSERT INTO budget_primo (opgave_id, konto, beloeb_oere) VALUES (" + kOpgave + ", 211000, 700)");
    // The other accounts' figures over all tasks, to show that the recomputation stays with this
    // account.
    const qint64 andre = Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE konto <> 211000");
    ASSERT_NE(Maaneder(211000), beregnet);

    // The account goes in as two numbers, 2110 and 0, which together are 211000.
    FBudget.sletKorrektioner(kOestergaard, 1, -2147483647, kAar * 10000 + 101, kAar * 10000 + 1231, 2110, 0);
    EXPECT_EQ(Maaneder(211000), beregnet);
    EXPECT_EQ(Maaneder(211000, "sum(tastet)"), 0);
    // The opening inserted above is gone, and the table holds no other.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), 0);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE konto <> 211000"), andre);

    // No task of the alternative, and a task another user has locked.
    EXPECT_EQ(RefusalCode([&] {
        FBudget.sletKorrektioner(kOestergaard, 9, -2147483647, kAar * 10000 + 101, kAar * 10000 + 1231, 2110, 0);
    }),
        1820711);
    // Marks the months typed again, as the delete above removed the flags; without them the last
    // check could not tell a refused delete from one that was carried out.
    Execute("UPDATE budget_tal SET tastet = 1 WHERE konto = 211000 AND opgave_id = " + kOpgave);
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.sletKorrektioner(kOestergaard, 1, -2147483647, kAar * 10000 + 101, kAar * 10000 + 1231, 2110, 0);
    }),
        1820302);
    EXPECT_NE(Maaneder(211000, "sum(tastet)"), 0);
}

// Does for opening and closing balances what its base does for the result lines, using the same
// columns and helpers.
class StandinBudgetBalanceTest : public StandinBudgetKorrektionerTest
{
protected:
    // Refills FKolonner just as Resultat does, so a delete that follows gets the columns of the
    // balance.
    budget::BalanceLinieStateArray Balance()
    {
        budget::BalanceLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listBalance(kOestergaard, 1, FKolonner, linier, fejl, false, false, false, false, kConfig, true, true);
        return linier;
    }

    budget::BalanceLinieState BalanceLinie(int Konto) { return KontoLinie(Balance(), Konto); }

    // The first account line of the balance.
    int FoersteKonto()
    {
        // Headings have account 0 and totals are generated; neither can take a figure. The 0
        // returned for an empty balance is what the tests' ASSERT_GT catches.
        for (const auto &l : Balance()) {
            if (l->kontoGrund() > 0 && !l->genereretIalt())
                return l->kontoGrund() * 100 + l->kontoSpec();
        }
        return 0;
    }

    // Side says which correction to remove, the opening's or the closing's. The line is listed
    // first, and that listing also fills the FKolonner[1] used here.
    void SletBalance(int Konto, budget::PosteringsType Side)
    {
        generel::InvalidStateStates fejl;
        const auto linie = BalanceLinie(Konto);
        FBudget.deleteBalanceLinieKorrektioner(kOestergaard, linie, fejl, FKolonner[1], Side);
        EXPECT_TRUE(fejl.isEmpty());
    }
};

TEST_F(StandinBudgetBalanceTest, ATypedClosingCorrectsTheMovementsAndItsDeleteRestoresThem)
{
    const int konto = FoersteKonto();
    ASSERT_GT(konto, 0);
    const auto foer = BalanceLinie(konto);
    auto linie = std::make_shared<budget::TBalanceLinieState>(*foer);
    // The closing is set from the opening, so the movements must come to 12,345.00 whatever they
    // were before.
    linie->setUltimoResultatKol2(foer->primoResultatKol2() + 12345);
    linie->setUltimoResultatKol2Tastet(true);
    budget::BalanceLinieStateArray linier;
    generel::InvalidStateStates fejl, spoergsmaal;
    FBudget.saveBalanceLinie(
        kOestergaard, 1, linie, linier, fejl, false, false, false, false, kConfig, true, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
    const auto efter = KontoLinie(linier, konto);
    ASSERT_TRUE(efter);
    EXPECT_EQ(Oere(efter->ultimoResultatKol2()), Oere(foer->primoResultatKol2() + 12345));
    EXPECT_EQ(efter->farveUltimoResultatKol2(), 0x0000FF);
    // The difference goes into the movements and the opening stays: closing = opening + movements.
    EXPECT_EQ(efter->primoResultatKol2(), foer->primoResultatKol2());

    // The opening side has no correction to delete; the closing side's goes.
    SletBalance(konto, budget::PosteringsType::PRI);
    // Deleting on the opening side must leave the closing's correction alone.
    EXPECT_EQ(Oere(BalanceLinie(konto)->ultimoResultatKol2()), Oere(foer->primoResultatKol2() + 12345));
    SletBalance(konto, budget::PosteringsType::ULT);
    EXPECT_EQ(Oere(BalanceLinie(konto)->ultimoResultatKol2()), Oere(foer->ultimoResultatKol2()));
}

TEST_F(StandinBudgetBalanceTest, LastYearsClosingBecomesThisYearsOpeningAskingOverTypedOnes)
{
    // Also lists the balance, so FKolonner[1] is filled before the first copy below.
    const int konto = FoersteKonto();
    ASSERT_GT(konto, 0);
    const std::string aar = std::to_string(kAar - 1);
    const auto foer = BalanceLinie(konto);
    generel::InvalidStateStates spoergsmaal, fejl;
    // Without last year's task there is nothing to copy.
    FBudget.kopierBalanceUltimoTilPrimo(kOestergaard, 1, FKolonner[1], fejl);
    // The missing task comes back in the error list and is not a refusal that RefusalCode would
    // have to catch.
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820364);

    // Last year's task with a movement of 2,500.00 on the account: its closing is the opening before it
    // plus that movement.
    Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) VALUES "
            "(5001, 1, 1, -2147483647, "
        + aar + "0101, " + aar + "1231)");
    // max(id) is the task inserted just above. The month is June of last year, and 250000 øre are
    // the 2,500.00.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) SELECT max(id), "
        + std::to_string(konto) + ", 0, " + aar + "06, 250000 FROM budget_opgave");
    // Postings before 1 January of last year make that year's opening. With 1,000.00 posted before
    // then, the closing is 100000 + 250000 = 350000 øre.
    const qint64 sidsteUltimo = Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = "
                                      "5001 AND konto = "
                                    + std::to_string(konto) + " AND posterings_dato < " + aar + "0101")
        + 250000;
    FBudget.kopierBalanceUltimoTilPrimo(kOestergaard, 1, FKolonner[1], fejl);
    // The list still held the error from the first attempt, so this also relies on the call
    // emptying it.
    EXPECT_TRUE(fejl.isEmpty());
    const auto kopieret = BalanceLinie(konto);
    EXPECT_EQ(Oere(kopieret->primoResultatKol2()), sidsteUltimo);
    // Closing less opening is the year's movements. They are unchanged, so the closing has moved
    // by as much as the opening.
    EXPECT_EQ(Oere(kopieret->ultimoResultatKol2()) - Oere(kopieret->primoResultatKol2()),
        Oere(foer->ultimoResultatKol2()) - Oere(foer->primoResultatKol2()));
    // The accounts column keeps its own opening.
    EXPECT_EQ(kopieret->primoResultatKol1(), foer->primoResultatKol1());

    // The chosen line again: its opening is typed now, so the copy asks and changes nothing until confirmed.
    Execute("UPDATE budget_tal SET beloeb_oere = 500000 WHERE opgave_id = (SELECT max(id) FROM budget_opgave)");
    // The copied line itself is handed in as the chosen one, and its opening is typed since the
    // first copy.
    const budget::BalanceLinieStateArray valgte{kopieret};
    FBudget.kopierBalanceUdvalgteUltimoTilPrimo(kOestergaard, 1, FKolonner[1], valgte, false, spoergsmaal, fejl);
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(spoergsmaal[0]->errorCode(), 1820365);
    EXPECT_EQ(Oere(BalanceLinie(konto)->primoResultatKol2()), sidsteUltimo);
    // The same list of questions is passed again and has to come back empty once the copy is
    // confirmed.
    FBudget.kopierBalanceUdvalgteUltimoTilPrimo(kOestergaard, 1, FKolonner[1], valgte, true, spoergsmaal, fejl);
    EXPECT_TRUE(spoergsmaal.isEmpty() && fejl.isEmpty());
    // Last year's movement went from 250000 to 500000 øre, so the new closing lies 250000 above
    // the first one.
    EXPECT_EQ(Oere(BalanceLinie(konto)->primoResultatKol2()), sidsteUltimo + 250000);

    // Deleting the opening's correction gives the computed opening back.
    SletBalance(konto, budget::PosteringsType::PRI);
    EXPECT_EQ(BalanceLinie(konto)->primoResultatKol2(), foer->primoResultatKol2());
}

TEST_F(StandinBudgetBalanceTest, TheFollowUpScreensSaveTheirClosingsAndResults)
{
    const int konto = FoersteKonto();
    ASSERT_GT(konto, 0);
    // Follows up to 30 June, so that the year's budget has months after the follow-up date.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar) + "0630 WHERE id = " + kOpgave);
    budget::KolonneOpstillingStateArray kolonner;
    generel::InvalidStateStates fejl, spoergsmaal;

    // The raw trial balance's result: its set-up's budget column (2) takes the typed amount.
    budget::ResultatRaabalanceLinieStateArray raa;
    // The set-up is this screen's own; kolonner is refilled by every listing below, so an index
    // into it refers to the latest one.
    FBudget.listResultatRaabalance(
        kOestergaard, 1, kolonner, raa, fejl, false, false, false, false, kConfig, true, true);
    // The amount is typed into column 2 and must end in a budget task, so the column's kind is
    // checked first.
    ASSERT_EQ(kolonner[1]->opgType(), budget::OpgaveType::BUDGETOPGAVE);
    auto raaLinie = std::make_shared<budget::TResultatRaabalanceLinieState>(*KontoLinie(raa, 311000));
    raaLinie->setResultatKol2(-33000);
    raaLinie->setResultatKol2Tastet(true);
    budget::ResultatRaabalanceLinieStateArray raaSvar;
    FBudget.saveResultatRaabalanceLinie(
        kOestergaard, 1, raaLinie, raaSvar, fejl, false, false, false, false, kConfig, false, spoergsmaal);
    ASSERT_TRUE(KontoLinie(raaSvar, 311000));
    EXPECT_EQ(Oere(KontoLinie(raaSvar, 311000)->resultatKol2()), -3300000);
    // The result screen shows the same amount, because both screens read the one task.
    EXPECT_EQ(Oere(KontoLinie(Resultat(), 311000)->resultatKol2()), -3300000);
    // Its accounts column refuses.
    raaLinie->setResultatKol1(1);
    // Column 2 is still marked typed on this line, but the closed column 1 is enough to refuse the
    // save.
    raaLinie->setResultatKol1Tastet(true);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.saveResultatRaabalanceLinie(
            kOestergaard, 1, raaLinie, raaSvar, fejl, false, false, false, false, kConfig, false, spoergsmaal);
    }),
        1820303);

    // A raw-balance column of the task (3) keeps its corrections as post-adjustments, and their delete
    // gives the postings to date back.
    Execute("UPDATE budget_kolonne SET opg_type = 8, budget_opgave_id = " + kOpgave
        + " WHERE kolonne_nr = 3 AND opsaetning_id = (SELECT id FROM budget_kolonne_opsaetning WHERE "
          "system_nummer = 5001 AND kolonne_ops_type = 1)");
    // Listed again after the set-up was changed, so that kolonner[2] describes the new column 3
    // when the delete uses it.
    FBudget.listResultatRaabalance(
        kOestergaard, 1, kolonner, raa, fejl, false, false, false, false, kConfig, true, true);
    const auto raaFoer = KontoLinie(raa, 221000);
    ASSERT_TRUE(raaFoer);
    auto efterpost = std::make_shared<budget::TResultatRaabalanceLinieState>(*raaFoer);
    efterpost->setResultatKol3(-12000);
    efterpost->setResultatKol3Tastet(true);
    FBudget.saveResultatRaabalanceLinie(
        kOestergaard, 1, efterpost, raaSvar, fejl, false, false, false, false, kConfig, true, spoergsmaal);
    EXPECT_EQ(Oere(KontoLinie(raaSvar, 221000)->resultatKol3()), -1200000);
    // The column must stay open after a correction, or the user could not change it again.
    EXPECT_FALSE(KontoLinie(raaSvar, 221000)->isResultatLaastKol3());
    // Part 2 is where the post-adjustments lie, apart from the figures the budget column uses.
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE del = 2 AND tastet = 1 AND konto = 221000"), 0);
    FBudget.deleteResultatRaabalanceLinieKorrektioner(
        kOestergaard, 1, KontoLinie(raaSvar, 221000), fejl, kolonner[2], false, false, false, false, kConfig);
    FBudget.listResultatRaabalance(
        kOestergaard, 1, kolonner, raa, fejl, false, false, false, false, kConfig, true, true);
    EXPECT_EQ(KontoLinie(raa, 221000)->resultatKol3(), raaFoer->resultatKol3());
    // No row is left in part 2 for the account, not even one of 0.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE del = 2 AND konto = 221000"), 0);

    // The raw trial balance's balance: a closing in the budget column.
    budget::BalanceRaabalanceLinieStateArray raaBalance;
    FBudget.listBalanceRaabalance(
        kOestergaard, 1, kolonner, raaBalance, fejl, false, false, false, false, kConfig, true, true);
    auto balance = std::make_shared<budget::TBalanceRaabalanceLinieState>(*KontoLinie(raaBalance, konto));
    // Set from the opening, so that the expected closing does not depend on the movements already
    // there.
    balance->setUltimoResultatKol2(balance->primoResultatKol2() - 777);
    balance->setUltimoResultatKol2Tastet(true);
    budget::BalanceRaabalanceLinieStateArray balanceSvar;
    FBudget.saveBalanceRaabalanceLinie(
        kOestergaard, 1, balance, balanceSvar, fejl, false, false, false, false, kConfig, false, spoergsmaal);
    ASSERT_TRUE(KontoLinie(balanceSvar, konto));
    EXPECT_EQ(Oere(KontoLinie(balanceSvar, konto)->ultimoResultatKol2()), Oere(balance->primoResultatKol2() - 777));

    // The follow-up's balance: a closing in the year's budget (column 4).
    budget::BalanceKontrolLinieStateArray opf;
    FBudget.listBalanceKontrol(
        kOestergaard, 1, kolonner, opf, fejl, false, false, false, true, true, true, kConfig, true, true);
    auto kontrol = std::make_shared<budget::TBalanceKontrolLinieState>(*KontoLinie(opf, konto));
    // The closing is again the opening plus a fixed amount, here in the column for the whole
    // year's budget.
    kontrol->setUltimoResultatKol4(kontrol->primoResultatKol4() + 4321);
    kontrol->setUltimoResultatKol4Tastet(true);
    budget::BalanceKontrolLinieStateArray kontrolSvar;
    FBudget.saveBalanceKontrolLinie(
        kOestergaard, 1, kontrol, kontrolSvar, fejl, false, false, false, false, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty() && spoergsmaal.isEmpty());
    ASSERT_TRUE(KontoLinie(kontrolSvar, konto));
    EXPECT_EQ(Oere(KontoLinie(kontrolSvar, konto)->ultimoResultatKol4()), Oere(kontrol->primoResultatKol4() + 4321));
    // The budget's correction in column 4 must not reach the realised closing in column 1.
    EXPECT_EQ(KontoLinie(kontrolSvar, konto)->ultimoResultatKol1(), kontrol->ultimoResultatKol1());

    // Its realised closing takes a correction, its delete gives it back; the openings take none (the save
    // takes closings only).
    auto realiseret = std::make_shared<budget::TBalanceKontrolLinieState>(*KontoLinie(kontrolSvar, konto));
    EXPECT_TRUE(realiseret->isPrimoResultatLaastKol1());
    // Asserted because the correction below can be saved only while this column is open.
    ASSERT_FALSE(realiseret->isUltimoResultatLaastKol1());
    realiseret->setUltimoResultatKol1(realiseret->ultimoResultatKol1() + 99);
    realiseret->setUltimoResultatKol1Tastet(true);
    FBudget.saveBalanceKontrolLinie(
        kOestergaard, 1, realiseret, kontrolSvar, fejl, false, false, false, false, spoergsmaal);
    EXPECT_EQ(Oere(KontoLinie(kontrolSvar, konto)->ultimoResultatKol1()), Oere(realiseret->ultimoResultatKol1()));
    // The correction table holds the difference to the postings and not the closing itself: 99.00
    // is 9900 øre.
    EXPECT_EQ(
        Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_opf_korrektion WHERE konto = " + std::to_string(konto)),
        9900);
    // kolonner[0] is the realised column of the follow-up, which was the last screen listed into
    // kolonner.
    FBudget.deleteBalanceKontrolLinieKorrektioner(
        kOestergaard, 1, KontoLinie(kontrolSvar, konto), fejl, kolonner[0], budget::PosteringsType::ULT);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opf_korrektion"), 0);
}

TEST_F(StandinBudgetBalanceTest, TheFollowUpsOpeningsFollowTheSourceChosenForItsSite)
{
    const int konto = FoersteKonto();
    ASSERT_GT(konto, 0);
    // The columns go out through the parameter, because the chosen source is shown on the column
    // and not on the lines.
    const auto opfoelgning = [this](budget::KolonneOpstillingStateArray &Kolonner) {
        budget::BalanceKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listBalanceKontrol(
            kOestergaard, 1, Kolonner, linier, fejl, false, false, false, true, true, true, kConfig, true, true);
        return linier;
    };
    budget::KolonneOpstillingStateArray kolonner;
    const auto foer = KontoLinie(opfoelgning(kolonner), konto);
    ASSERT_TRUE(foer);
    // The column shows site 0 for a task without one, and the two calls below name the site in
    // that way.
    ASSERT_EQ(kolonner[0]->stedNr(), 0);
    // No source has been chosen yet, so the first listing shows what holds without a choice.
    EXPECT_FALSE(kolonner[0]->primoRegnskabEnabled() || kolonner[0]->primoRealiseretEnabled());
    // The column tells whether any annual accounts ended before its own start, and SQL answers the
    // same question.
    EXPECT_EQ(kolonner[0]->findesRegnskabFoerDenneKolonne(),
        Count("SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND dato_til < "
            + std::to_string(kolonner[0]->budgetPeriodeFra()))
            > 0);

    // From the realised figures: the postings before the start, as before.
    FBudget.setPrimoFraRealiseret(kOestergaard, 0, kolonner[0]->budgetPeriodeFra(), kolonner[0]->budgetPeriodeTil());
    auto linie = KontoLinie(opfoelgning(kolonner), konto);
    EXPECT_TRUE(kolonner[0]->primoRealiseretEnabled());
    EXPECT_FALSE(kolonner[0]->primoRegnskabEnabled());
    // Choosing the realised figures gives the opening that was shown without a choice.
    EXPECT_EQ(Oere(linie->primoResultatKol1()), Oere(foer->primoResultatKol1()));

    // From the last annual accounts: the openings stored for the task.
    FBudget.setPrimoFraUltimoRegnskab(
        kOestergaard, 0, kolonner[0]->budgetPeriodeFra(), kolonner[0]->budgetPeriodeTil());
    linie = KontoLinie(opfoelgning(kolonner), konto);
    EXPECT_TRUE(kolonner[0]->primoRegnskabEnabled());
    // The sources exclude each other: choosing the annual accounts switches the realised figures
    // off.
    EXPECT_FALSE(kolonner[0]->primoRealiseretEnabled());
    const std::string gemt = "FROM budget_primo WHERE konto = " + std::to_string(konto) + " AND opgave_id = " + kOpgave;
    // Makes sure a row was stored, since the next line reads the opening from it.
    ASSERT_GT(Count("SELECT count(*) " + gemt), 0);
    EXPECT_EQ(Oere(linie->primoResultatKol1()), Count("SELECT beloeb_oere " + gemt));
}

// The tab's lines become client objects through the identity map: a second list refreshes the same
// objects with one notice each, and a line the screen marks typed goes out with its flag and comes back
// into the same object.
TEST_F(StandinBudgetKorrektionerTest, ListedLinesAreObjectsThatASaveRefreshesInPlace)
{
    using FacadeCalls::ListFromStates;
    using FacadeCalls::ToStates;
    const TKOVClass *klasse = TResultatBudgetLinieStateCO::StaticClass();
    // The first listing creates the client objects. The list has to stay alive, because the later
    // listings are compared with the objects in it.
    TKOVObjectList *foerste = ListFromStates(klasse, ToStates(Resultat()));
    TKOVObjectList *anden = nullptr;
    TKOVObjectList *svar = nullptr;
    // Frees the lists also when an ASSERT leaves the test early. The pointers are captured by
    // reference, so lists assigned later are freed as well, and those still null are skipped.
    const auto frigiv = qScopeGuard([&] {
        for (TKOVObjectList **liste : {&foerste, &anden, &svar})
            if (*liste)
                FreeAndNilObjectList(*liste);
    });
    // Found by account as in KontoLinie, but over the client's list, which is read by index.
    TResultatBudgetLinieStateCO *husleje = nullptr;
    for (int i = 0; i < foerste->Count() && !husleje; ++i) {
        auto *l = static_cast<TResultatBudgetLinieStateCO *>(foerste->Items(i));
        if (l->kontoGrund() * 100 + l->kontoSpec() == 311000 && !l->genereretIalt())
            husleje = l;
    }
    ASSERT_TRUE(husleje);
    {
        statecotests::TChangedProperties view;
        // Attached just around the second listing, so that the notices counted come from that
        // refresh alone.
        husleje->AttachView(&view);
        anden = ListFromStates(klasse, ToStates(Resultat()));
        // The view is a local of this block and must be detached before it goes out of scope.
        husleje->DetachView(&view);
        // One entry with an empty name: the whole object is announced once, not property by
        // property.
        EXPECT_EQ(view.Names, QStringList{QString()}) << "one notice of the refresh";
    }
    // The same number of lines, so that the places compared below mean the same in both lists.
    ASSERT_EQ(anden->Count(), foerste->Count());
    EXPECT_EQ(anden->IndexOf(husleje), foerste->IndexOf(husleje)) << "the same object, in its place";

    // Amount and flag are set separately, as a screen does it; without the flag the save could not
    // tell that column 2 was typed.
    husleje->SetresultatKol2(-45000.0);
    husleje->SetresultatKol2Tastet(true);
    const auto sendt = husleje->GetState();
    EXPECT_TRUE(sendt->resultatKol2Tastet());
    // Saved unconfirmed, which is enough because nothing computes this account's amount and so no
    // question is due.
    const TGemt g = Gem(sendt, false);
    ASSERT_TRUE(g.Fejl.isEmpty() && g.Spoergsmaal.isEmpty());
    svar = ListFromStates(klasse, ToStates(g.Linier));
    // The object is found in the answer's list by its pointer, so the save has not produced a
    // second object for the same line.
    EXPECT_GE(svar->IndexOf(husleje), 0);
    // Read through the pointer from the first listing: the amount and the blue colour arrived in
    // the object that the screen already holds.
    EXPECT_EQ(Oere(husleje->resultatKol2()), -4500000);
    EXPECT_EQ(husleje->farveResultatKol2(), 0x0000FF);
}

} // namespace StandinBudgetKorrektionerTest

} // namespace StandinTest
