// The budget tools against the stand-in, as DEMO on Østergård (10001): the monthly distribution of an
// account in the budget column (listed, spread by a code and method, saved as the account's budget, its
// corrections deleted, its closing balance), the operating credit, the printout orders with their PDF
// and CSV printouts, the products, the account relations, the versions of the definitions and the
// relations, the calculation archives and the delivery that waits for import.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetVaerktoejTest {

// One monthly distribution as the list call fills it, so that a test can pass it whole from List
// to Fordel to Gem. Copying it copies the pointers to the states, not the states behind them. A
// test that changes a month or a balance therefore makes a copy of that state and puts the new
// pointer in the array; a change in place would show in the distribution it is compared with.
struct TFordeling
{
    budget::BudgetMaanedsfordelingState Hoved;
    budget::BudgetMaanedsfordelingslinieStateArray Linier;
    budget::BudgetMaanedsfordelingSaldoStateArray Saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray ModKonti;
    kontoplan::KontoState Konto;

    // Finds a line by its full text, read as UTF-8 and compared with case, and gives a null state
    // when no line bears it. The total line is searched too, under the text Ialt. The tests use
    // the result directly, so a name must be spelled just as the server writes the month.
    budget::BudgetMaanedsfordelingslinieState Maaned(const char *Navn) const
    {
        for (const auto &l : Linier) {
            if (l->maanedTekst() == QString::fromUtf8(Navn))
                return l;
        }
        return nullptr;
    }
    // The same search among the balances. The tests ask for Primo, the opening balance, and
    // Ultimo, the closing one; other texts give a null state.
    budget::BudgetMaanedsfordelingSaldoState Saldo(const char *Tekst) const
    {
        for (const auto &s : Saldi) {
            if (s->saldoTekst() == QString::fromUtf8(Tekst))
                return s;
        }
        return nullptr;
    }
};

class StandinBudgetVaerktoejTest : public StandinBudgetTest
{
protected:
    void SetUp() override
    {
        StandinBudgetTest::SetUp();
        // A fatal assertion in the base fixture returns only from the base SetUp, not from this
        // one. Without this check the column call below would run on a fixture that is only half
        // set up.
        if (HasFatalFailure())
            return;
        FKolonner = Kolonner();
        // The tests index FKolonner at 0 and 1 without looking at its size. A failure here ends
        // SetUp fatally, and googletest then does not run the test's body.
        ASSERT_EQ(FKolonner.size(), 5);
    }

    // Konto is the six digit account number, which the server takes in two parts: 211000 / 100 =
    // 2110 is the base account and 211000 % 100 = 0 the specification. Kolonne is an index into
    // FKolonner, where 0 is the accounts column and 1 the budget column. The contra account in mod
    // is fetched only because the call needs somewhere to put it.
    TFordeling List(int Konto, int Kolonne = 1)
    {
        TFordeling f;
        kontoplan::KontoState mod;
        f.Hoved = FBudget.listMaanedsfordeling(kOestergaard, Konto / 100, Konto % 100, FKolonner[Kolonne],
            budget::Modul(0), f.Linier, true, f.Saldi, f.ModKonti, 0, 0, false, false, f.Konto, mod, 0, 1);
        return f;
    }

    // F comes by value, so the caller's distribution keeps its own arrays and can be the start of
    // several spreads. The call writes the new months and balances into F and returns a new head;
    // the contra accounts and the account pass through as they were listed.
    TFordeling Fordel(TFordeling F, int Kode, budget::FordelingsMetode Metode, double Beloeb)
    {
        F.Hoved = FBudget.fordelMaanedsfordeling(
            budget::PosteringsType::OMS, Kode, Metode, 0, 0, Beloeb, F.Linier, F.Hoved, true, F.Saldi);
        return F;
    }

    // The printout of the national edition of the order number Nr with its chosen sections (but section
    // Fravalgt), of the type, ordered from a follow-up screen that shows its expected result.
    udskrifter::DialogueUdskriftState LandsUdskrift(int Nr, const QString &Type, int Fravalgt = 0)
    {
        budget::UdskriftsBestilValgStateArray valg;
        budget::KolonneOpstillingStateArray kolonner;
        generel::InvalidStateStates fejl;
        const auto udgaver = FBudget.listUdskriftsBestil(kOestergaard, Nr, 1, valg, kolonner, fejl);
        // EXPECT and a null return stand in for ASSERT, which cannot be used here because it
        // returns without a value from a function that must return one.
        EXPECT_FALSE(udgaver.isEmpty());
        if (udgaver.isEmpty())
            return nullptr;
        budget::UdskriftsBestilValgStateArray landsValg;
        for (const auto &v : valg) {
            // The call gives the lines of all the editions in one array, tied to their edition by
            // udskBestilID. The national edition is the first one, so only the lines with its id
            // go on to the printout.
            if (v->udskBestilID() != udgaver[0]->id())
                continue;
            auto linie = std::make_shared<budget::TUdskriftsBestilValgState>(*v);
            // A section can only be taken away here: a line the edition itself does not choose
            // stays out whatever Fravalgt is. With Fravalgt 45 the line of section 45 becomes
            // false and the others keep their value. The change is made on a copy of the line.
            linie->setValg(v->valg() && v->afsnit() != Fravalgt);
            landsValg.append(linie);
        }
        auto param = std::make_shared<budget::TUdskriftsParamState>();
        param->setSystemNr(kOestergaard);
        param->setVersionNr(1);
        param->setBstNr(Nr);
        param->setUdskriftsType(Type);
        auto udgave = std::make_shared<budget::TUdskriftsBestilState>(*udgaver[0]);
        udgave->setVisForventetResultat(true);
        return FBudget.udskrivBudgetUdskrift(param, udgave, landsValg);
    }

    // The used accounts' lines of the result pane as the screen that orders the printout Nr lists them: the
    // headings of its columns that are not blank, and per account its text and the figures of those columns.
    struct TSkaerm
    {
        // Overskrifter, Perioder and the figures of each account run in parallel: entry i of all
        // three belongs to the same shown column. The blank columns have no entry in any of them,
        // so i is not the column's number on the screen.
        QStringList Overskrifter;
        QStringList Perioder;
        // Keyed by the six digit account number, for example 2110 and 0 give 211000. A hash has no
        // order of its own, so the tests look the printed accounts up here and do not compare
        // their sequence.
        QHash<int, std::pair<QString, std::vector<double>>> Konti;
    };
    // Works out the expected contents of a follow-up printout from the list call of its screen:
    // number 730 reads the economic follow-up, any other number the budget follow-up. Both calls
    // choose their columns from the stored configuration.
    TSkaerm Skaerm(int Nr)
    {
        budget::KolonneOpstillingStateArray kolonner;
        generel::InvalidStateStates fejl;
        TSkaerm s;
        // Generic because the two screens return different line types that have the same getters.
        // It reads kolonner by reference, so it must run after the list call that fills that
        // array.
        const auto Fyld = [&](const auto &Linier) {
            std::vector<int> viste;
            for (int k = 0; k < kolonner.size(); ++k) {
                // A blank place is skipped but still counts in k, which keeps the link between a
                // column and its figure. If place 2 were the only blank one, viste would be 0, 1,
                // 3, 4 and the figures would come from resultatKol1, 2, 4 and 5.
                if (kolonner[k]->opgType() == budget::OpgaveType::DEFAULTOPGAVE)
                    continue;
                viste.push_back(k);
                const QString art = kolonner[k]->dataTypeTekst();
                // In the economic follow-up the text of the data type takes over as heading when
                // there is one, and the column's own heading moves down to the period line. If the
                // two are the same text, the period line shows the subheading instead, so that
                // nothing is printed twice.
                const bool raabalance = Nr == 730 && !art.isEmpty();
                s.Overskrifter.append(raabalance ? art : kolonner[k]->overskrift());
                s.Perioder.append(raabalance && kolonner[k]->overskrift() != art ? kolonner[k]->overskrift()
                                                                                 : kolonner[k]->underoverskrift());
            }
            for (const auto &l : Linier) {
                // Headings and other lines without an account have no base account number, and
                // generated totals are sums of lines already taken. Neither may enter the hash,
                // since every entry is later expected as one printed account.
                if (l->kontoGrund() <= 0 || l->genereretIalt())
                    continue;
                // The figures are separate getters, so they are gathered in an array that the
                // column index can reach. It has five places, which means that k in viste must
                // stay between 0 and 4.
                const double tal[]
                    = {l->resultatKol1(), l->resultatKol2(), l->resultatKol3(), l->resultatKol4(), l->resultatKol5()};
                std::vector<double> viist;
                for (const int k : viste)
                    viist.push_back(tal[k]);
                // An insert under a number already present replaces the earlier entry, so the size
                // of Konti is the number of different accounts and not the number of lines.
                s.Konti.insert(l->kontoGrund() * 100 + l->kontoSpec(), {l->linietekst(), viist});
            }
        };
        if (Nr == 730) {
            budget::ResultatRaabalanceLinieStateArray linier;
            FBudget.listResultatRaabalance(kOestergaard, 1, kolonner, linier, fejl, true, false, false, true,
                QStringLiteral("BRUG_CONFIG"), true, true);
            Fyld(linier);
        } else {
            budget::ResultatKontrolLinieStateArray linier;
            FBudget.listResultatKontrol(kOestergaard, 1, kolonner, linier, fejl, true, false, true, true, true, false,
                QStringLiteral("BRUG_CONFIG"), true, true);
            Fyld(linier);
        }
        return s;
    }

    // Saves the distribution for the account named in its own head, so it cannot land on another
    // account than the one listed. The returned struct holds the head the server answers with and
    // the arrays as the call leaves them. Kolonne 0 is used to provoke a refusal.
    TFordeling Gem(TFordeling F, int Kolonne = 1)
    {
        F.Hoved = FBudget.saveMaanedsfordeling(kOestergaard, F.Hoved->kontoGrund(), F.Hoved->kontoSpec(),
            FKolonner[Kolonne], F.Linier, F.Hoved, true, F.Saldi, F.ModKonti, 0, 0, 0, 1);
        return F;
    }

    // The account's figure in the result pane's second column, which is FKolonner[1]. Generated
    // totals are passed over even if they bear the same number. A result of 0 can mean either a
    // figure of zero or an account that is not listed.
    double BudgetKolonne(int Konto)
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatBudget(kOestergaard, 1, kolonner, linier, fejl, true, false, false, false,
            QStringLiteral("BRUG_CONFIG"), true, true);
        for (const auto &l : linier) {
            if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
                return l->resultatKol2();
        }
        return 0;
    }

    // Filled once in SetUp and then only read. The index is one less than the column number the
    // server uses: an edition saved with FKolonner[1] comes back with opgaveKolonne 2.
    budget::KolonneOpstillingStateArray FKolonner;
};

// Holds the list against the stored amounts and against itself: months against the total line, the
// head's amount and the balances. The later tests build on these ties, so a failure here explains
// many of theirs.
TEST_F(StandinBudgetVaerktoejTest, TheListShowsTheTasksMonthsAndTheAccount)
{
    const TFordeling f = List(211000);
    // Twelve months and their total line.
    ASSERT_EQ(f.Linier.size(), 13);
    const auto &iAlt = f.Linier.back();
    EXPECT_EQ(iAlt->maanedTekst(), QStringLiteral("Ialt"));
    EXPECT_TRUE(iAlt->laastMaaned());
    EXPECT_EQ(f.Hoved->kontoGrund(), 2110);
    EXPECT_FALSE(f.Konto->id().isEmpty());
    EXPECT_EQ(f.Hoved->kontoTekst(), f.Konto->tekstKontoplan());
    // A result account of a budget task opens its external part; the accounts column opens nothing.
    EXPECT_TRUE(f.Hoved->aabenForEkstern());
    EXPECT_FALSE(List(211000, 0).Hoved->aabenForEkstern());
    EXPECT_TRUE(List(211000, 0).Linier.at(0)->laastMaaned());

    double ialt = 0;
    // Only the first twelve lines are added up. The thirteenth is the total, and taking it in
    // would double the sum.
    for (int i = 0; i < 12; ++i) {
        const auto &l = f.Linier.at(i);
        ialt += l->visBelobEkstern();
        // An untouched month shows its computed figure, so the shown and the original amount are
        // equal and the colour is 0x000000. The other tests recognise a corrected month by the
        // colour 0x0000FF.
        EXPECT_EQ(l->visBelobEkstern(), l->oprBelobEkstern()) << l->maanedTekst().toStdString();
        EXPECT_EQ(l->forgrundsfarveRGBEkstern(), 0x000000);
    }
    // The table stores amounts in øre as whole numbers, while the states hold kroner as floating
    // point. Comparing in øre keeps rounding in the added months from failing the test.
    EXPECT_EQ(Oere(ialt),
        Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = 211000 AND del = 0 AND opgave_id = "
            + kOpgave));
    EXPECT_EQ(Oere(f.Hoved->fordelingspanelBelob()), Oere(ialt));
    EXPECT_EQ(Oere(iAlt->visBelobEkstern()), Oere(ialt));
    ASSERT_TRUE(f.Saldo("Primo"));
    ASSERT_TRUE(f.Saldo("Ultimo"));
    // The closing balance is the opening balance plus the twelve months. With an opening balance
    // of 5.000 and months adding up to 120.000 it would be 125.000.
    EXPECT_EQ(Oere(f.Saldo("Ultimo")->visSaldoBelob()), Oere(f.Saldo("Primo")->visSaldoBelob()) + Oere(ialt));
}

// Follows one correction through its life: spread in memory, saved, deleted for one month, and
// finally a recalculation. The steps share the database and build on each other, so their order
// matters.
TEST_F(StandinBudgetVaerktoejTest, TheHarvestCodeSpreadsAndTheSavedMonthsAreTheAccountsBudget)
{
    const TFordeling foer = List(211000);
    // The budget column adds the production's share to the account's months.
    const double produktion = BudgetKolonne(211000) - foer.Hoved->fordelingspanelBelob();
    // The harvest code 2 gives 30, 40 and 30 percent: of 120.000 that is 36.000 in August, 48.000
    // in September and 36.000 in October, and nothing in the other months. ERSTAT puts these in
    // place of the figures that were there.
    const TFordeling f = Fordel(foer, 2, budget::FordelingsMetode::ERSTAT, 120000);
    ASSERT_EQ(f.Linier.size(), 13);
    EXPECT_EQ(f.Linier.back()->visBelobEkstern(), 120000);
    EXPECT_EQ(f.Maaned("August")->visBelobEkstern(), 36000);
    EXPECT_EQ(f.Maaned("September")->visBelobEkstern(), 48000);
    EXPECT_EQ(f.Maaned("Oktober")->visBelobEkstern(), 36000);
    EXPECT_EQ(f.Maaned("Januar")->visBelobEkstern(), 0);
    EXPECT_EQ(f.Maaned("August")->forgrundsfarveRGBEkstern(), 0x0000FF);
    // The spread amount is kept as the correction, while the original amount stays the computed
    // one. Since both are held side by side, a correction can later be deleted and the computed
    // figure shown again.
    EXPECT_EQ(f.Maaned("August")->korBelobEkstern(), 36000);
    EXPECT_EQ(f.Maaned("August")->oprBelobEkstern(), foer.Maaned("August")->oprBelobEkstern());
    EXPECT_EQ(f.Hoved->fordelingspanelBelob(), 120000);
    EXPECT_EQ(f.Hoved->fordelingspanelKode(), 2);
    EXPECT_EQ(Oere(f.Saldo("Ultimo")->visSaldoBelob()), Oere(f.Saldo("Primo")->visSaldoBelob()) + Oere(120000));
    // Spreading changes nothing stored.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE konto = 211000 AND tastet = 1"), 0);
    // A code the property has no distribution of is refused, not spread by the default code.
    EXPECT_EQ(RefusalCode([&] { Fordel(foer, 55, budget::FordelingsMetode::ERSTAT, 120000); }), 1820624);

    // Only this call writes to budget_tal. Until here the spread lived in the arrays of f alone,
    // as the count of typed rows above shows.
    const TFordeling gemt = Gem(f);
    EXPECT_EQ(gemt.Maaned("September")->visBelobEkstern(), 48000);
    EXPECT_EQ(gemt.Maaned("September")->forgrundsfarveRGBEkstern(), 0x0000FF);
    // The saved months replace the account's own part of the column and nothing else. The
    // production's share, measured before the spread, must therefore come on top of the 120.000.
    EXPECT_DOUBLE_EQ(BudgetKolonne(211000), 120000 + produktion);
    // 120.000 kr. are 12.000.000 øre. The sum covers only del 0, the part the distribution was
    // spread over.
    EXPECT_EQ(
        Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE konto = 211000 AND del = 0 AND opgave_id = " + kOpgave),
        12000000);

    // Deleting August's correction brings back the computed figure of the month.
    FBudget.deleteMaanedsfordelingsKorrektion(
        kOestergaard, 2110, 0, FKolonner[1], QStringLiteral("August"), false, budget::PosteringsType::EKS, 0, 0);
    // Listed again from the server, since the deletion returns no distribution and f and gemt
    // still hold August's 36.000.
    const TFordeling efter = List(211000);
    EXPECT_EQ(efter.Maaned("August")->visBelobEkstern(), foer.Maaned("August")->visBelobEkstern());
    EXPECT_EQ(efter.Maaned("August")->forgrundsfarveRGBEkstern(), 0x000000);
    EXPECT_EQ(efter.Maaned("September")->visBelobEkstern(), 48000);

    // A recalculation (here before a printout) keeps the typed months and computes August again.
    auto param = std::make_shared<budget::TUdskriftsParamState>();
    param->setSystemNr(kOestergaard);
    param->setVersionNr(1);
    param->setBstNr(700);
    param->setUdskriftsType(QStringLiteral("CSV"));
    // This flag makes the printout call recalculate the task first. The printed result is not
    // used; what counts is what the recalculation leaves behind in the months listed afterwards.
    param->setBeregnIndenUdskrift(true);
    auto udgave = std::make_shared<budget::TUdskriftsBestilState>();
    udgave->setOpgaveKolonne(2);
    FBudget.udskrivBudgetUdskrift(param, udgave, {});
    const TFordeling beregnet = List(211000);
    // August has no correction any more, so the recalculation gives it the original amount from
    // before the spread. September is still typed and must come through with its 48.000 and its
    // colour.
    EXPECT_EQ(beregnet.Maaned("August")->visBelobEkstern(), foer.Maaned("August")->oprBelobEkstern());
    EXPECT_EQ(beregnet.Maaned("September")->visBelobEkstern(), 48000);
    EXPECT_EQ(beregnet.Maaned("September")->forgrundsfarveRGBEkstern(), 0x0000FF);
}

// Checks the arithmetic of the spreading methods, then how a locked month and a month typed by
// hand are treated. It works on arrays only; nothing is saved along the way.
TEST_F(StandinBudgetVaerktoejTest, TheMethodsOverTheOpenMonths)
{
    // From 120.000 spread by the harvest code over August to October.
    struct TCase
    {
        const char *Navn;
        int Kode;
        budget::FordelingsMetode Metode;
        double Beloeb;
        double August, Januar, Ialt;
    };
    // Worked from the start of 36.000 in August and 0 in January. Adding 12.000 evenly gives 1.000
    // more a month: 37.000, 1.000 and 132.000 in all. Scaling to 60.000 multiplies by 60.000 /
    // 120.000 = 0,5: August becomes 18.000 and January stays 0. The spring code puts nothing in
    // either of the two months.
    const TCase cases[] = {
        {"evenly over every month", 0, budget::FordelingsMetode::ERSTAT, 12000, 1000, 1000, 12000},
        {"added evenly", 0, budget::FordelingsMetode::SUPPLER, 12000, 37000, 1000, 132000},
        {"scaled to a new total", 0, budget::FordelingsMetode::REGULER, 60000, 18000, 0, 60000},
        {"by the spring code", 3, budget::FordelingsMetode::ERSTAT, 10000, 0, 0, 10000},
    };
    const TFordeling start = Fordel(List(211000), 2, budget::FordelingsMetode::ERSTAT, 120000);
    for (const TCase &c : cases) {
        // Each case begins again from start and not from the case before it, so the rows of the
        // table can be moved or removed freely.
        const TFordeling f = Fordel(start, c.Kode, c.Metode, c.Beloeb);
        EXPECT_EQ(f.Maaned("August")->visBelobEkstern(), c.August) << c.Navn;
        EXPECT_EQ(f.Maaned("Januar")->visBelobEkstern(), c.Januar) << c.Navn;
        EXPECT_EQ(f.Hoved->fordelingspanelBelob(), c.Ialt) << c.Navn;
    }

    // A locked month keeps its figure: the realised months of an expected-result column.
    budget::BudgetMaanedsfordelingslinieStateArray linier = start.Linier;
    // The line is copied before it is locked, since start still points to the original state.
    auto januar = std::make_shared<budget::TBudgetMaanedsfordelingslinieState>(*linier[0]);
    januar->setLaastMaaned(true);
    januar->setVisBelobEkstern(500);
    linier[0] = januar;
    TFordeling laast = start;
    laast.Linier = linier;
    // The 11.000 are shared by the eleven open months, 1.000 each. The 500 in the locked January
    // are neither changed nor taken out of the amount to spread.
    const TFordeling f = Fordel(laast, 0, budget::FordelingsMetode::ERSTAT, 11000);
    EXPECT_EQ(f.Maaned("Januar")->visBelobEkstern(), 500);
    EXPECT_EQ(f.Maaned("Februar")->visBelobEkstern(), 1000);

    // A typed month: the update marks it corrected and prices it.
    auto maj = std::make_shared<budget::TBudgetMaanedsfordelingslinieState>(*start.Maaned("Maj"));
    maj->setVisBelobEkstern(2500);
    maj->setVisKvantum1Ekstern(10);
    budget::BudgetMaanedsfordelingslinieStateArray opdater = start.Linier;
    // The months stand in calendar order from index 0, so May is index 4. The harvest code left
    // May at 0, which is why the whole typed amount later shows up as an addition to the total.
    opdater[4] = maj;
    budget::BudgetMaanedsfordelingSaldoStateArray saldi = start.Saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
    // The update works on the array it is given, so the results are read from opdater and not from
    // maj. The price is amount over quantity, 2500 / 10 = 250, and the total grows from 120.000 to
    // 122.500.
    const auto hoved = FBudget.opdaterMaanedsfordeling(opdater, start.Hoved, true, saldi, modKonti, 0, 0);
    EXPECT_EQ(opdater[4]->visPrisEkstern(), 250);
    EXPECT_EQ(opdater[4]->korBelobEkstern(), 2500);
    EXPECT_EQ(opdater[4]->forgrundsfarveRGBEkstern(), 0x0000FF);
    EXPECT_EQ(hoved->fordelingspanelBelob(), 122500);
}

// Goes through the refusals of a save one by one and checks that the number of typed rows stands
// still. The spread is made before the first refusal, so that each save has a valid change to turn
// down.
TEST_F(StandinBudgetVaerktoejTest, SavesAreRefusedWhereTheColumnCannotChange)
{
    const TFordeling f = Fordel(List(211000), 2, budget::FordelingsMetode::ERSTAT, 120000);
    const qint64 foer = Count("SELECT count(*) FROM budget_tal WHERE tastet = 1");
    // Column 0 is the accounts column, which holds no budget to write in. It has its own code,
    // different from the one for a locked task.
    EXPECT_EQ(RefusalCode([&] { Gem(f, 0); }), 1820303);
    // The lock is held by another user than the one logged on. It must stop both the save and the
    // resetting of the closing balance, with the same code.
    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    EXPECT_EQ(RefusalCode([&] { Gem(f); }), 1820302);
    EXPECT_EQ(RefusalCode([&] { FBudget.deleteMaanedsfordelingStatus(kOestergaard, 2110, 0, FKolonner[1]); }), 1820302);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1"), foer);
    // The lock must be lifted before the next cases; otherwise they could be refused for the lock
    // and would not reach the checks of the month and the balance.
    Execute("UPDATE budget_opgave SET laast = 0, laast_af = '' WHERE id = " + kOpgave);

    // A month the server never gave, and the opening balance, which comes from last year.
    TFordeling ukendt = f;
    auto linie = std::make_shared<budget::TBudgetMaanedsfordelingslinieState>(*f.Linier[0]);
    linie->setMaanedTekst(QStringLiteral("Trettende"));
    // Replaces the pointer in ukendt's own array. f keeps its real January and is used again just
    // below for its opening balance.
    ukendt.Linier[0] = linie;
    EXPECT_EQ(RefusalCode([&] { Gem(ukendt); }), 1820601);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.saveMaanedsfordelingSaldo(kOestergaard, 2110, 0, 0, FKolonner[1], f.Saldo("Primo"), 1);
    }),
        1820602);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1"), foer);
}

// A closing balance typed by the user is stored as a difference to the computed one, and resetting
// removes that difference. f is the state before both steps and is what the last list is compared
// with.
TEST_F(StandinBudgetVaerktoejTest, TheClosingBalanceAndItsStatus)
{
    const TFordeling f = List(211000);
    auto ultimo = std::make_shared<budget::TBudgetMaanedsfordelingSaldoState>(*f.Saldo("Ultimo"));
    // Raises the computed closing balance by 5.000, so the part that is stored is 5.000 whatever
    // the account's balance is in the test data.
    ultimo->setVisSaldoBelob(ultimo->visSaldoBelob() + 5000);
    FBudget.saveMaanedsfordelingSaldo(kOestergaard, 2110, 0, 0, FKolonner[1], ultimo, 1);
    // The difference is the closing part, all of it in the period's last month.
    const TFordeling gemt = List(211000);
    EXPECT_EQ(Oere(gemt.Saldo("Ultimo")->visSaldoBelob()), Oere(ultimo->visSaldoBelob()));
    EXPECT_EQ(gemt.Maaned("December")->visBelobUltimo(), 5000);
    EXPECT_EQ(gemt.Maaned("November")->visBelobUltimo(), 0);
    // Resetting is open only while there is a closing part to remove, so the flag is true here and
    // false again after the reset.
    EXPECT_TRUE(gemt.Hoved->aabenForStatusNulstil());

    FBudget.deleteMaanedsfordelingStatus(kOestergaard, 2110, 0, FKolonner[1]);
    const TFordeling nulstillet = List(211000);
    EXPECT_EQ(Oere(nulstillet.Saldo("Ultimo")->visSaldoBelob()), Oere(f.Saldo("Ultimo")->visSaldoBelob()));
    EXPECT_FALSE(nulstillet.Hoved->aabenForStatusNulstil());
}

// Recomputes the credit's key figures from its months and its closing balance from the stored
// amounts, then moves one month to see which balances follow.
TEST_F(StandinBudgetVaerktoejTest, TheOperatingCreditFollowsTheBudgetsMonths)
{
    const budget::DriftskreditStateArray kredit = FBudget.listDriftskreditForAktiveOpgaver(kOestergaard, 1);
    ASSERT_EQ(kredit.size(), 1);
    const auto &k = kredit[0];
    EXPECT_EQ(k->kolonneNr(), 2);
    ASSERT_EQ(k->maanedstal().size(), 12);
    ASSERT_EQ(k->kvartalstal().size(), 4);
    // The year's net over the result accounts and the accounts 641000 to 641099, without part 3.
    // The amounts are in øre and the credit in thousands of kroner, hence the division by 100.000:
    // 1.000.000 øre are 10.000 kr. and count as 10.
    const qint64 netto = Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del <> 3 AND (konto "
                               "BETWEEN 100000 AND 599999 OR konto BETWEEN 641000 AND 641099) AND opgave_id = "
        + kOpgave);
    // December = the opening balance + the year's net, in thousands of kroner.
    EXPECT_NEAR(k->maanedstal()[11]->saldo(), k->primoSaldo() + double(netto) / 100000.0, 1e-6);
    EXPECT_EQ(k->maanedstal()[11]->maaned(), 12);
    // The largest draw is the highest of the twelve month balances and the average is their plain
    // mean. The opening balance takes part in neither.
    double stoerst = k->maanedstal()[0]->saldo(), sum = 0;
    for (const auto &m : k->maanedstal()) {
        stoerst = std::max(stoerst, m->saldo());
        sum += m->saldo();
    }
    EXPECT_DOUBLE_EQ(k->stoersteTraek(), stoerst);
    EXPECT_NEAR(k->gnsTraek(), sum / 12, 1e-9);
    EXPECT_EQ(k->kvartalstal()[3]->periode(), QStringLiteral("4. kvartal"));

    // A typed month moves the balances from that month on.
    Execute("UPDATE budget_tal SET beloeb_oere = beloeb_oere + 1000000 WHERE konto = 211000 AND del = 0 AND maaned % "
            "100 = 6 AND opgave_id = "
        + kOpgave);
    // The element is copied out of the returned list, which itself is gone at the end of the
    // statement. k still holds the figures from before the update.
    const auto efter = FBudget.listDriftskreditForAktiveOpgaver(kOestergaard, 1)[0];
    EXPECT_NEAR(efter->maanedstal()[4]->saldo(), k->maanedstal()[4]->saldo(), 1e-9);
    // 1.000.000 øre more in June are 10.000 kr., that is 10 in the credit's thousands. May at
    // index 4 must not move, while June at index 5 rises by exactly 10.
    EXPECT_NEAR(efter->maanedstal()[5]->saldo() - k->maanedstal()[5]->saldo(), 10, 1e-9);
    EXPECT_TRUE(FBudget.listDriftskreditForAktivKontrolOpgave(kOestergaard).size() <= 1);
}

// Takes an edition from listing through saving, printing and deletion. The number of editions,
// two, then three, then two again, shows at each step whether something was stored or removed.
TEST_F(StandinBudgetVaerktoejTest, PrintoutOrdersAndTheirPrintouts)
{
    budget::UdskriftsBestilValgStateArray valg;
    budget::KolonneOpstillingStateArray kolonner;
    generel::InvalidStateStates fejl;
    const auto udgaver = FBudget.listUdskriftsBestil(kOestergaard, 700, 1, valg, kolonner, fejl);
    // The national edition first, then the property's own; each with its eleven lines.
    ASSERT_EQ(udgaver.size(), 2);
    EXPECT_EQ(udgaver[0]->niveau(), QStringLiteral("L"));
    EXPECT_EQ(udgaver[1]->niveau(), QStringLiteral("E"));
    EXPECT_EQ(valg.size(), 22);
    budget::UdskriftsBestilValgStateArray landsValg;
    // valg is filled anew by the later list calls, so the national lines are set aside here and
    // used as the starting point of every save below.
    for (const auto &v : valg) {
        if (v->udskBestilID() == udgaver[0]->id())
            landsValg.append(v);
    }
    ASSERT_EQ(landsValg.size(), 11);
    EXPECT_EQ(kolonner.size(), 5);
    EXPECT_TRUE(fejl.isEmpty());
    {
        budget::UdskriftsBestilValgStateArray andreValg;
        FBudget.listUdskriftsBestil(kOestergaard, 600, 1, andreValg, kolonner, fejl);
        // An unknown printout number is reported in the error list and not as a refusal, so the
        // array must be looked at after the call. The choices get an array of their own here, and
        // kolonner is not needed again.
        ASSERT_EQ(fejl.size(), 1);
        EXPECT_EQ(fejl[0]->errorCode(), 1820604);
        EXPECT_TRUE(andreValg.isEmpty());
    }

    // The national edition saved under a name of the property's own becomes a new edition.
    auto ny = std::make_shared<budget::TUdskriftsBestilState>(*udgaver[0]);
    ny->setUdgave(QStringLiteral("Min udgave"));
    // The flag asks for a new edition although the state still bears the id of the national one it
    // was copied from. The result is therefore checked for another id and for the level E.
    ny->setGemSomNy(true);
    budget::UdskriftsBestilValgStateArray linier = landsValg;
    // "Investering og finansiering" left out.
    const int finansiering = 6;
    // The index is a position in the list, not a section number. This check stops the test if the
    // order of the lines changes, before the wrong section is left out.
    ASSERT_EQ(linier[finansiering]->afsnit(), 2);
    auto fravalgt = std::make_shared<budget::TUdskriftsBestilValgState>(*linier[finansiering]);
    fravalgt->setValg(false);
    linier[finansiering] = fravalgt;
    // linier goes in as the national edition's lines and comes back as those of the new edition,
    // with its id. The printouts below can therefore use the array as it is.
    const auto gemt = FBudget.saveUdskriftsBestil(kOestergaard, ny, linier, fejl, FKolonner[1]);
    ASSERT_TRUE(fejl.isEmpty());
    EXPECT_NE(gemt->id(), udgaver[0]->id());
    EXPECT_EQ(gemt->niveau(), QStringLiteral("E"));
    EXPECT_EQ(gemt->opgaveKolonne(), 2);
    ASSERT_EQ(linier.size(), 11);
    EXPECT_EQ(linier[0]->udskBestilID(), gemt->id());
    EXPECT_FALSE(linier[finansiering]->valg());
    EXPECT_EQ(FBudget.listUdskriftsBestil(kOestergaard, 700, 1, valg, kolonner, fejl).size(), 3);

    struct TCase
    {
        const char *Navn;
        QString Udgave;
        int Kode;
    };
    // A name of spaces counts as no name. The name already taken is the one saved above, so this
    // table depends on that save.
    const TCase afvist[] = {
        {"a name already taken", QStringLiteral("Min udgave"), 1820606},
        {"no name", QStringLiteral("  "), 1820605},
    };
    for (const TCase &c : afvist) {
        auto b = std::make_shared<budget::TUdskriftsBestilState>(*udgaver[0]);
        b->setUdgave(c.Udgave);
        b->setGemSomNy(true);
        budget::UdskriftsBestilValgStateArray l = landsValg;
        FBudget.saveUdskriftsBestil(kOestergaard, b, l, fejl, FKolonner[1]);
        // Exactly one error is expected each time, which also shows that the call empties the list
        // first: otherwise the second case would find two.
        ASSERT_EQ(fejl.size(), 1) << c.Navn;
        EXPECT_EQ(fejl[0]->errorCode(), c.Kode) << c.Navn;
    }
    EXPECT_EQ(FBudget.listUdskriftsBestil(kOestergaard, 700, 1, valg, kolonner, fejl).size(), 3);

    // The printouts of the edition's chosen sections of the budget column.
    auto param = std::make_shared<budget::TUdskriftsParamState>();
    param->setSystemNr(kOestergaard);
    param->setVersionNr(1);
    param->setBstNr(700);
    param->setUdskriftsType(QStringLiteral("PDF"));
    const auto pdf = FBudget.udskrivBudgetUdskrift(param, gemt, linier);
    EXPECT_TRUE(pdf->udskrift_binaer().startsWith("%PDF-"));
    EXPECT_GE(pdf->antalSider(), 1);
    // The size in kilobytes is rounded up. 1024 bytes give (1024 + 1023) / 1024 = 1, and 1025
    // bytes give 2.
    EXPECT_EQ(pdf->kiloBytes(), (pdf->udskrift_binaer().size() + 1023) / 1024);
    EXPECT_EQ(pdf->udskriftsType(), QStringLiteral("PDF"));
    param->setUdskriftsType(QStringLiteral("CSV"));
    const QString csv = QString::fromUtf8(FBudget.udskrivBudgetUdskrift(param, gemt, linier)->udskrift_binaer());
    EXPECT_TRUE(csv.startsWith(QStringLiteral("Tekst;Konto;Beløb\r\n")));
    // The CSV amount has two decimals with a point and no thousands separator, so 1234,5 would
    // stand as 1234.50. The account number is written as six digits together.
    EXPECT_TRUE(csv.contains(QStringLiteral(";211000;%1\r\n").arg(BudgetKolonne(211000), 0, 'f', 2)));
    // A section heading is a row whose account and amount are both empty. That is why the two
    // semicolons are part of the text looked for; the name alone could also stand in another row.
    EXPECT_TRUE(csv.contains(QStringLiteral("Resultatbudget;;")));
    EXPECT_FALSE(csv.contains(QStringLiteral("Investering og finansiering;;")));
    param->setUdskriftsType(QStringLiteral("XLS"));
    EXPECT_EQ(RefusalCode([&] { FBudget.udskrivBudgetUdskrift(param, gemt, linier); }), 1820609);

    // The national edition stays.
    EXPECT_NE(RefusalCode([&] { FBudget.deleteUdskriftsBestil(udgaver[0]->id(), QStringLiteral("L")); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_udskrift_bestil WHERE id = ?1", udgaver[0]->id()), 1);
    FBudget.deleteUdskriftsBestil(gemt->id(), QStringLiteral("E"));
    EXPECT_EQ(FBudget.listUdskriftsBestil(kOestergaard, 700, 1, valg, kolonner, fejl).size(), 2);
    // The lines of an edition must go with it, or they would stay behind with the id of an edition
    // that no longer exists.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_udskrift_valg WHERE bestil_id = ?1", gemt->id()), 0);
}

// The budget printout's sections of the printed column's operating credit: the liquidity effect and the
// liquidity month by month from the task's months in kroner, the key figures and the month balances as the
// overdraft graph's grid shows them, in whole thousands; a month typed moves them; the follow-ups print
// their task's in the year's budget; a section not chosen is not printed.
TEST_F(StandinBudgetVaerktoejTest, TheOperatingCreditSectionsPrintTheFiguresOfTheOverdraftGraph)
{
    using TAfsnit = std::vector<std::pair<QString, QString>>;
    const QStringList overskrifter{QStringLiteral("Resultatbudget"), QStringLiteral("Likviditetsvirkning"),
        QString::fromUtf8("Likviditet pr. måned"), QString::fromUtf8("Nøgletal"),
        QStringLiteral("Investering og finansiering"), QStringLiteral("Driftskredit"), QStringLiteral("Balance"),
        QStringLiteral("Egenkapital")};
    // The printout's rows (text, amount) by the heading of their section.
    const auto Udskrift = [&](int Fravalgt = 0) {
        // Reads the CSV into one list of rows per heading. The headings carry no section number,
        // so the text is the only key; rows before the first heading end up under an empty key.
        std::map<QString, TAfsnit> afsnit;
        QString aktuelt;
        const QStringList csv
            = QString::fromUtf8(LandsUdskrift(700, QStringLiteral("CSV"), Fravalgt)->udskrift_binaer())
                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString &raekke : csv.mid(1)) {
            const QStringList felter = raekke.split(u';');
            if (felter.size() != 3)
                continue;
            // A row is a heading only if its amount is empty and its text is a known heading.
            // Other rows can lack an amount too, and these must stay in their section. Looking the
            // heading up creates its entry at once, so a section without rows still counts as
            // printed.
            if (felter[2].isEmpty() && overskrifter.contains(felter[0]))
                afsnit[aktuelt = felter[0]];
            else
                afsnit[aktuelt].emplace_back(felter[0], felter[2]);
        }
        return afsnit;
    };
    // Gives the first filled amount with the text, or nothing. A missing row is thus kept apart
    // from an amount of 0 and fails a direct comparison with a number.
    const auto Beloeb = [](const TAfsnit &Afsnit, const QString &Tekst) -> std::optional<double> {
        for (const auto &[tekst, beloeb] : Afsnit) {
            if (tekst == Tekst && !beloeb.isEmpty())
                return beloeb.toDouble();
        }
        return std::nullopt;
    };
    const QString maaneder[]
        = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
            QStringLiteral("Maj"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
            QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dec")};

    // Not const, because the sections are fetched with operator[], which may insert. The
    // references taken from it below stay valid all the same, since a std::map does not move its
    // entries.
    std::map<QString, TAfsnit> foer = Udskrift();
    for (const QString &o : overskrifter)
        EXPECT_TRUE(foer.count(o)) << o.toStdString();
    // The printed column is the one the overdraft graph draws (column 2).
    const auto k = FBudget.listDriftskreditForAktiveOpgaver(kOestergaard, 1)[0];
    ASSERT_EQ(k->maanedstal().size(), 12);
    // The month rows are named by month and year, such as Jun followed by the year. The year is
    // taken from the credit's first month, so the test does not depend on the year it runs in.
    const QString aar = QString::number(k->maanedstal()[0]->aar());

    const TAfsnit &noegletal = foer[QString::fromUtf8("Nøgletal")];
    EXPECT_EQ(noegletal.size(), 6u);
    // The credit is already in thousands, and the printout shows it in whole ones: a balance of
    // 412,6 is expected as 413.
    EXPECT_EQ(Beloeb(noegletal, QStringLiteral("Primo")), std::llround(k->primoSaldo()));
    EXPECT_EQ(Beloeb(noegletal, QString::fromUtf8("Max træk")), std::llround(k->maxTraek()));
    EXPECT_EQ(Beloeb(noegletal, QStringLiteral("Gennemsnit")), std::llround(k->gnsTraek()));
    EXPECT_EQ(Beloeb(noegletal, QString::fromUtf8("Mindste træk")), std::llround(k->mindsteTraek()));
    EXPECT_EQ(Beloeb(noegletal, QString::fromUtf8("Største træk")), std::llround(k->stoersteTraek()));
    const TAfsnit &kredit = foer[QStringLiteral("Driftskredit")];
    EXPECT_EQ(kredit.size(), 14u);
    EXPECT_EQ(Beloeb(kredit, QStringLiteral("Primo")), std::llround(k->primoSaldo()));
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(Beloeb(kredit, maaneder[m] + u' ' + aar), std::llround(k->maanedstal()[m]->saldo()))
            << maaneder[m].toStdString();
    }

    // The month by month liquidity adds up to the liquidity effect, which moves the credit from its opening to
    // its closing balance (December's).
    const TAfsnit &prMaaned = foer[QString::fromUtf8("Likviditet pr. måned")];
    ASSERT_EQ(prMaaned.size(), 13u);
    double sum = 0;
    for (int m = 0; m < 12; ++m)
        sum += Beloeb(prMaaned, maaneder[m] + u' ' + aar).value_or(0);
    const TAfsnit &virkning = foer[QStringLiteral("Likviditetsvirkning")];
    // A missing row becomes -1 here but 0 in the sum of the months, so two missing figures cannot
    // pass as equal. The check against 0 keeps an empty year from fulfilling the sums by itself.
    const double iAlt = Beloeb(virkning, QStringLiteral("Likviditetsvirkning i alt")).value_or(-1);
    EXPECT_NE(iAlt, 0);
    EXPECT_DOUBLE_EQ(Beloeb(prMaaned, QStringLiteral("I alt")).value_or(-1), sum);
    EXPECT_DOUBLE_EQ(iAlt, sum);
    EXPECT_DOUBLE_EQ(Beloeb(virkning, QStringLiteral("Fra resultatbudget")).value_or(0)
            + Beloeb(virkning, QStringLiteral("Fra investering og finansiering")).value_or(0),
        iAlt);
    const double primo = Beloeb(virkning, QStringLiteral("Driftskredit primo")).value_or(-1);
    const double ultimo = Beloeb(virkning, QStringLiteral("Driftskredit ultimo")).value_or(-1);
    EXPECT_DOUBLE_EQ(ultimo, primo + iAlt);
    // This section is in kroner and the graph in thousands, so the amount is divided by 1000
    // before both are rounded.
    EXPECT_EQ(std::llround(primo / 1000), std::llround(k->primoSaldo()));
    EXPECT_EQ(std::llround(ultimo / 1000), std::llround(k->maanedstal()[11]->saldo()));

    // 10.000 kr. more in June: June's liquidity and the balances from June on.
    Execute("UPDATE budget_tal SET beloeb_oere = beloeb_oere + 1000000 WHERE konto = 211000 AND del = 0 AND maaned % "
            "100 = 6 AND opgave_id = "
        + kOpgave);
    // A second printout beside the first: foer and the references into it still hold the old
    // amounts, to which the expected 10.000 are added.
    std::map<QString, TAfsnit> efter = Udskrift();
    const QString juni = maaneder[5] + u' ' + aar;
    EXPECT_DOUBLE_EQ(Beloeb(efter[QString::fromUtf8("Likviditet pr. måned")], juni).value_or(0),
        Beloeb(prMaaned, juni).value_or(0) + 10000);
    EXPECT_DOUBLE_EQ(
        Beloeb(efter[QStringLiteral("Likviditetsvirkning")], QStringLiteral("Driftskredit ultimo")).value_or(0),
        ultimo + 10000);
    // The graph is fetched again as well, so the month balances are compared after the change on
    // both sides.
    const auto kEfter = FBudget.listDriftskreditForAktiveOpgaver(kOestergaard, 1)[0];
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(Beloeb(efter[QStringLiteral("Driftskredit")], maaneder[m] + u' ' + aar),
            std::llround(kEfter->maanedstal()[m]->saldo()))
            << maaneder[m].toStdString();
    }

    // The follow-ups print their task's operating credit, as the follow-up's overdraft graph draws it: the
    // budget follow-up in its column of the year's budget, the economic follow-up in its set-up's column of
    // the task; their other columns stay empty there.
    const auto opf = FBudget.listDriftskreditForAktivKontrolOpgave(kOestergaard);
    ASSERT_EQ(opf.size(), 1);
    ASSERT_EQ(opf[0]->maanedstal().size(), 12);
    const QString opfAar = QString::number(opf[0]->maanedstal()[0]->aar());
    struct TOpfCase
    {
        // Felter is the number of fields in a row and Kredit the index of the one that holds the
        // credit. For 710 index 5 is the second Budget of the header, the fourth column after text
        // and account; for 730 index 3 is the only Budget.
        int Nr;
        qsizetype Felter;
        qsizetype Kredit;
    };
    for (const TOpfCase &c : {TOpfCase{710, 7, 5}, TOpfCase{730, 6, 3}}) {
        SCOPED_TRACE(c.Nr);
        const QStringList csv = QString::fromUtf8(LandsUdskrift(c.Nr, QStringLiteral("CSV"))->udskrift_binaer())
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QString aktuelt;
        int maanedsSaldi = 0;
        for (const QString &raekke : csv.mid(1)) {
            const QStringList felter = raekke.split(u';');
            ASSERT_EQ(felter.size(), c.Felter) << raekke.toStdString();
            // The same test for a heading as above, widened to several columns: every field after
            // the account must be empty.
            if (felter.mid(2).join(QString()).isEmpty() && overskrifter.contains(felter[0])) {
                aktuelt = felter[0];
                continue;
            }
            if (aktuelt != QLatin1String("Driftskredit"))
                continue;
            SCOPED_TRACE(raekke.toStdString());
            // Joins all amounts but the credit's, which must give an empty text. For 710 these are
            // fields 2 to 4 and field 6, for 730 field 2 and fields 4 and 5.
            EXPECT_EQ((felter.mid(2, c.Kredit - 2) + felter.mid(c.Kredit + 1)).join(QString()), QString());
            for (int m = 0; m < 12; ++m) {
                if (felter[0] == maaneder[m] + u' ' + opfAar) {
                    EXPECT_EQ(felter[c.Kredit].toDouble(), std::llround(opf[0]->maanedstal()[m]->saldo()));
                    ++maanedsSaldi;
                }
            }
        }
        // The comparisons above run only for rows whose text matches a month. Without this count a
        // printout with no month rows at all would pass.
        EXPECT_EQ(maanedsSaldi, 12);
    }

    struct TCase
    {
        int Afsnit;
        const char *Overskrift;
    };
    // Ties each section number to its heading by leaving out one at a time. Exactly that heading
    // must disappear and the others must remain, so a number attached to the wrong section shows
    // up twice.
    const TCase fravalgt[]
        = {{45, "Likviditetsvirkning"}, {49, "Likviditet pr. måned"}, {64, "Nøgletal"}, {95, "Driftskredit"}};
    for (const TCase &c : fravalgt) {
        const std::map<QString, TAfsnit> udskrift = Udskrift(c.Afsnit);
        for (const QString &o : overskrifter)
            EXPECT_EQ(udskrift.count(o), o == QString::fromUtf8(c.Overskrift) ? 0u : 1u)
                << c.Overskrift << " left out, " << o.toStdString();
    }
}

// The follow-up printouts carry the columns of the screen they are ordered from, in its order, with its
// figures: 710 the follow-up's (the realised figure, budget and deviation of the period, the year's budget
// and the expected result), 730 those of the economic follow-up's current set-up, whose blank place it
// leaves out.
TEST_F(StandinBudgetVaerktoejTest, TheFollowUpPrintoutsCarryTheColumnsAndFiguresOfTheirScreens)
{
    struct TCase
    {
        int Nr;
        const char *Hoved;
    };
    // The literal is held against both the screen's headings and the first CSV row. If the two
    // changed together, comparing them only with each other would not notice it.
    const TCase cases[] = {
        {710, "Tekst;Konto;Realiseret;Budget;Afvigelse;Budget;Forventet resultat"},
        {730, "Tekst;Konto;Realiseret;Budget;Forventet resultat;Råbalance"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Nr);
        const TSkaerm skaerm = Skaerm(c.Nr);
        ASSERT_FALSE(skaerm.Konti.isEmpty());
        EXPECT_EQ(QStringLiteral("Tekst;Konto;") + skaerm.Overskrifter.join(u';'), QString::fromUtf8(c.Hoved));
        const QStringList csv = QString::fromUtf8(LandsUdskrift(c.Nr, QStringLiteral("CSV"))->udskrift_binaer())
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(csv.isEmpty());
        EXPECT_EQ(csv[0], QString::fromUtf8(c.Hoved));
        int sammenlignet = 0;
        for (const QString &raekke : csv.mid(1)) {
            const QStringList felter = raekke.split(u';');
            ASSERT_EQ(felter.size(), skaerm.Overskrifter.size() + 2) << raekke.toStdString();
            // Rows without an account are headings and totals, and accounts unknown to the result
            // pane belong to other sections. Both are passed over, after their number of fields
            // has been checked.
            if (felter[1].isEmpty() || !skaerm.Konti.contains(felter[1].toInt()))
                continue;
            SCOPED_TRACE(raekke.toStdString());
            // value returns a copy, and binding it to a const reference keeps it alive to the end
            // of the loop's body. The first two fields are text and account, so figure k stands in
            // field k + 2.
            const auto &[tekst, tal] = skaerm.Konti.value(felter[1].toInt());
            for (std::size_t k = 0; k < tal.size(); ++k)
                EXPECT_DOUBLE_EQ(felter[qsizetype(k) + 2].toDouble(), tal[k])
                    << skaerm.Overskrifter[qsizetype(k)].toStdString();
            ++sammenlignet;
        }
        // An account left out makes the count too low and one printed twice makes it too high.
        // Without this the loop would say nothing about accounts it never met.
        EXPECT_EQ(sammenlignet, skaerm.Konti.size()) << "every used account of the result is printed once";
    }
}

// The PDF printouts read back as text at the page's width: the headings of the columns and their periods
// stand apart, each over its own figures; the account texts are whole, and one too long for the page is cut
// where its column ends.
TEST_F(StandinBudgetVaerktoejTest, ThePdfPrintoutsHeadEachColumnOverItsFiguresAndPrintWholeTexts)
{
    // The layout can only be read back with the external program pdftotext. Where it is not found
    // the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    struct TCase
    {
        int Nr;
        bool LangTekst;
    };
    // 13 characters and 120 more make 133. The long tail has no space, so there is no word
    // boundary to break it at and it comes back as one field.
    const QString lang = QStringLiteral("Salg af korn ") + QString(120, QLatin1Char('x'));
    // The case with the long text must be last: its update of the account's name stays in the
    // database and would reach the printouts of the cases after it.
    for (const TCase &c : {TCase{700, false}, TCase{710, false}, TCase{730, false}, TCase{710, true}}) {
        const int nr = c.Nr;
        SCOPED_TRACE(nr);
        if (c.LangTekst)
            Execute(
                "UPDATE konto SET navn = '" + lang.toStdString() + "' WHERE grundkonto = 1010 AND specifikation = 0");
        // The budget printout has one amount column and no period line. For the follow-ups both
        // lists are replaced by those of their screen.
        QStringList overskrifter{QStringLiteral("Budget")};
        QStringList perioder;
        QHash<int, QString> tekster;
        if (nr == 700) {
            budget::KolonneOpstillingStateArray kolonner;
            budget::ResultatBudgetLinieStateArray linier;
            generel::InvalidStateStates fejl;
            FBudget.listResultatBudget(kOestergaard, 1, kolonner, linier, fejl, true, false, false, false,
                QStringLiteral("BRUG_CONFIG"), true, true);
            // The accounts the budget's column (the second) uses.
            for (const auto &l : linier) {
                if (l->kontoGrund() > 0 && !l->genereretIalt() && l->resultatKol2() != 0)
                    tekster.insert(l->kontoGrund() * 100 + l->kontoSpec(), l->linietekst());
            }
        } else {
            const TSkaerm skaerm = Skaerm(nr);
            overskrifter = skaerm.Overskrifter;
            perioder = skaerm.Perioder;
            // An empty period leaves no trace in the text that is read back, so it must be removed
            // from the expected list too.
            perioder.removeAll(QString());
            for (auto k = skaerm.Konti.begin(); k != skaerm.Konti.end(); ++k)
                tekster.insert(k.key(), k.value().first);
        }
        ASSERT_FALSE(tekster.isEmpty());
        QTemporaryDir dir;
        QFile fil(dir.filePath(QStringLiteral("udskrift.pdf")));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(LandsUdskrift(nr, QStringLiteral("PDF"))->udskrift_binaer());
        // Closed before pdftotext starts, so that everything written has left the buffer and is in
        // the file the other process opens.
        fil.close();
        QProcess p;
        // -layout keeps the text at its place across the page, which the comparison of columns
        // needs, and the last argument sends the result to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        // Words with one space between them form one field, and two spaces or more end it. A line
        // of 2110 00, two spaces and 36.000 gives two fields: the first ends at 7, the second at
        // 15.
        const QRegularExpression felt(QStringLiteral(R"((\S+(?: \S+)*))"));
        // The fields of a line, two spaces or more apart, each with where it ends.
        const auto Felter = [&](const QString &Linie) {
            std::vector<std::pair<QString, qsizetype>> felter;
            for (auto m = felt.globalMatch(Linie); m.hasNext();) {
                const QRegularExpressionMatch f = m.next();
                felter.emplace_back(f.captured(1), f.capturedEnd(1));
            }
            return felter;
        };
        // Demands a point between each three digits: 36.000 and -1.234,50 match, 36000 does not.
        // An amount printed without its separators therefore fails.
        const QRegularExpression beloeb(QStringLiteral(R"(^-?\d{1,3}(\.\d{3})*(,\d\d)?$)"));
        const QRegularExpression kontoNr(QStringLiteral(R"(^\d{4} \d{2}$)"));
        QSet<int> trykt;
        // Each page is laid out on its own grid of characters.
        for (const QString &side : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'))) {
            const QStringList linier = side.split(QLatin1Char('\n'));
            const auto hoved = std::find_if(
                linier.begin(), linier.end(), [](const QString &L) { return L.startsWith(QStringLiteral("Konto")); });
            // A piece without the header line has no columns to measure against. The empty piece
            // after the last form feed is one of these.
            if (hoved == linier.end())
                continue;
            const auto felter = Felter(*hoved);
            QStringList viste;
            for (const auto &f : felter)
                viste.append(f.first);
            ASSERT_EQ(viste, QStringList({QStringLiteral("Konto"), QStringLiteral("Tekst")}) + overskrifter);
            if (!perioder.isEmpty()) {
                QStringList periodeLinie;
                // The periods stand on the line just above the column headings. Only their order
                // is compared here, not their position.
                for (const auto &f : Felter(*(hoved - 1)))
                    periodeLinie.append(f.first);
                EXPECT_EQ(periodeLinie, perioder);
            }
            for (const QString &linie : linier) {
                const auto f = Felter(linie);
                if (f.size() < 3 || !kontoNr.match(f[0].first).hasMatch())
                    continue;
                SCOPED_TRACE(linie.toStdString());
                // The printed number 2110 00 is put together again as 2110 * 100 + 0 = 211000, the
                // key used in tekster.
                const int konto = f[0].first.left(4).toInt() * 100 + f[0].first.right(2).toInt();
                // The result pane's accounts; the other panes' are laid out alike.
                if (!tekster.contains(konto))
                    continue;
                // An account without a text has its figures next to its number.
                const std::size_t foerste = tekster.value(konto).isEmpty() ? 1 : 2;
                // The cut text must be a true beginning of the long one, shorter than it, yet over
                // 20 characters, so that a column squeezed to almost nothing is not accepted.
                if (foerste == 2 && tekster.value(konto) == lang) {
                    EXPECT_TRUE(
                        lang.startsWith(f[1].first) && f[1].first.size() > 20 && f[1].first.size() < lang.size())
                        << f[1].first.toStdString();
                } else if (foerste == 2) {
                    EXPECT_EQ(f[1].first, tekster.value(konto));
                }
                // Each amount ends under the end of its column's heading (of one of them, where cells are empty).
                for (std::size_t i = foerste; i < f.size(); ++i) {
                    EXPECT_TRUE(beloeb.match(f[i].first).hasMatch()) << f[i].first.toStdString();
                    // The grid of characters is only an approximation of the page, so the ends may
                    // differ by two characters.
                    const auto under = [&](const auto &H) { return std::abs(H.second - f[i].second) <= 2; };
                    // With as many amounts as columns, each amount is held against its own
                    // heading: for foerste 1, amount 1 belongs to heading 2, the first after Konto
                    // and Tekst. With empty cells the text does not tell which columns are filled,
                    // so any heading will do.
                    if (f.size() - foerste == felter.size() - 2)
                        EXPECT_TRUE(under(felter[i + 2 - foerste]))
                            << f[i].first.toStdString() << " under " << felter[i + 2 - foerste].first.toStdString();
                    else
                        EXPECT_TRUE(std::any_of(felter.begin() + 2, felter.end(), under)) << f[i].first.toStdString();
                }
                trykt.insert(konto);
            }
        }
        // Collected over all pages, since an account can stand on any of them. An account that was
        // never printed would otherwise go unnoticed, as the loop only checks lines it finds.
        for (auto k = tekster.begin(); k != tekster.end(); ++k)
            EXPECT_TRUE(trykt.contains(k.key())) << k.key() << " " << k.value().toStdString() << " printed";
    }
}

// The PDF printout read back as text: each page headed by its number of all, the accounts as the program
// shows them and every amount, with its thousands points, ending in one column.
TEST_F(StandinBudgetVaerktoejTest, ThePdfPrintoutIsLaidOutInColumnsWithPageNumbers)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const auto Udskriv = [this] { return LandsUdskrift(700, QStringLiteral("PDF")); };

    struct TCase
    {
        const char *Navn;
        int EkstraKonti;
    };
    // Enough accounts of their own for a second and a third page.
    const TCase cases[] = {{"the demo's accounts", 0}, {"with the pages run full", 99}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Copies the months of 211000 to 211001 and on. With 99 the last is 211099, the highest
        // the two digits of the specification allow. Each month gets 1.234.567,89 kr., so that
        // amounts above a million are printed too.
        for (int i = 0; i < c.EkstraKonti; ++i)
            Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) SELECT opgave_id, "
                + std::to_string(211001 + i) + ", del, maaned, 123456789 FROM budget_tal WHERE konto = 211000");
        const auto pdf = Udskriv();
        QTemporaryDir dir;
        QFile fil(dir.filePath(QStringLiteral("budget.pdf")));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(pdf->udskrift_binaer());
        fil.close();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fil.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        QStringList sider = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        // pdftotext ends a page with a form feed, which leaves an empty piece after the last one.
        // It is removed so that the pieces can be compared with the number of pages.
        if (sider.size() > 1 && sider.back().trimmed().isEmpty())
            sider.removeLast();
        ASSERT_EQ(sider.size(), pdf->antalSider());
        if (c.EkstraKonti > 0) {
            EXPECT_GE(pdf->antalSider(), 3);
        }

        // Every line that ends in an amount ends where the column's heading does, within the grid of characters
        // that pdftotext lays the page out on.
        const QRegularExpression beloeb(QStringLiteral(R"(\s(-?\d{1,3}(\.\d{3})*)$)"));
        const QRegularExpression konto(QStringLiteral(R"(^(\d{4} \d{2})\s)"));
        int konti = 0;
        bool goedning = false;
        for (qsizetype s = 0; s < sider.size(); ++s) {
            QStringList linier = sider[s].split(QLatin1Char('\n'));
            for (QString &linie : linier) {
                // Trailing spaces must go, because the length of the line is used below as the
                // place where its last amount ends.
                while (linie.endsWith(QLatin1Char(' ')))
                    linie.chop(1);
            }
            const QString side = QStringLiteral("Side %1 af %2").arg(s + 1).arg(sider.size());
            ASSERT_TRUE(linier[0].startsWith(QStringLiteral("Budget"))) << linier[0].toStdString();
            EXPECT_TRUE(linier[0].endsWith(side)) << linier[0].toStdString();
            EXPECT_TRUE(sider[s].contains(QStringLiteral("10001 Østergård")));
            const auto overskrift = std::find_if(
                linier.begin(), linier.end(), [](const QString &L) { return L.startsWith(QStringLiteral("Konto")); });
            ASSERT_NE(overskrift, linier.end());
            // The heading of the only amount column is last on its line, so the line's length is
            // the column's right edge.
            const qsizetype slut = overskrift->size();
            for (auto l = overskrift + 1; l != linier.end(); ++l) {
                // Six digits together would be an account number in its stored form. 2110 00 and
                // 1.234.567 both pass, as a space or points break the digits up.
                EXPECT_FALSE(l->contains(QRegularExpression(QStringLiteral(R"(\b[1-9]\d{5}\b)")))) << l->toStdString();
                const QRegularExpressionMatch m = beloeb.match(*l);
                if (!m.hasMatch())
                    continue;
                EXPECT_LE(std::abs(l->size() - slut), 2) << l->toStdString();
                const QRegularExpressionMatch k = konto.match(*l);
                if (!k.hasMatch())
                    continue;
                ++konti;
                if (k.captured(1) == QLatin1String("2110 00")) {
                    goedning = true;
                    // The points are removed before the comparison, so 36.000 is read as 36000,
                    // and the expected figure is rounded to whole kroner like the printed one.
                    EXPECT_EQ(m.captured(1).remove(QLatin1Char('.')).toLongLong(), std::llround(BudgetKolonne(211000)));
                }
            }
        }
        // The comparison of 211000 runs only if its line is found, so the flag makes a missing
        // line a failure.
        EXPECT_TRUE(goedning);
        EXPECT_GE(konti, c.EkstraKonti + 3);
        if (c.EkstraKonti > 0) {
            EXPECT_TRUE(sider.join(QString()).contains(QRegularExpression(QStringLiteral(R"(\d\.\d{3}\.\d{3}\b)"))));
        }
    }
}

// Begins as the ordinary user to show the refusal, and goes on as the national user, who may save.
// What is logged on here holds for all later calls in the test.
TEST_F(StandinBudgetVaerktoejTest, ProductsAndFilterGroups)
{
    // The products are national.
    auto fremmed = std::make_shared<budget::TProduktState>();
    fremmed->setProduktNr(500);
    fremmed->setProduktTekst(QStringLiteral("Ammekøer"));
    EXPECT_NE(RefusalCode([&] { FBudget.saveProdukt(fremmed); }), 0);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(FBudget.listAfstemInternGrupper(1).size(), 2);
    const auto produkter = FBudget.listProdukter();
    ASSERT_EQ(produkter.size(), 3);

    auto ny = std::make_shared<budget::TProduktState>();
    ny->setProduktNr(300);
    ny->setProduktTekst(QStringLiteral("Malkekøer"));
    // The returned state bears what the server added: the id, used for the deletion below, and the
    // initials of the user logged on.
    const auto gemt = FBudget.saveProdukt(ny);
    EXPECT_FALSE(gemt->id().isEmpty());
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(FBudget.listProdukter().size(), 4);

    struct TCase
    {
        const char *Navn;
        int Nr;
        const char *Tekst;
        int Kode;
    };
    // 110 is already among the three products that were there from the start. A text of one space
    // counts as no text.
    const TCase afvist[] = {
        {"a number taken", 110, "Hvede", 1820612},
        {"no number", 0, "Hvede", 1820610},
        {"no text", 400, " ", 1820611},
    };
    for (const TCase &c : afvist) {
        auto p = std::make_shared<budget::TProduktState>();
        p->setProduktNr(c.Nr);
        p->setProduktTekst(QString::fromUtf8(c.Tekst));
        EXPECT_EQ(RefusalCode([&] { FBudget.saveProdukt(p); }), c.Kode) << c.Navn;
    }
    FBudget.deleteProdukt(gemt->id());
    EXPECT_EQ(FBudget.listProdukter().size(), 3);
    // The second deletion of the same id is refused and does not pass silently, so a product
    // removed in the meantime is reported.
    EXPECT_EQ(RefusalCode([&] { FBudget.deleteProdukt(gemt->id()); }), 1820613);
}

// Copies a part and then the whole of a version of the definitions, and does the same with the
// account relations. Both kinds of copy ask before they overwrite; the question comes back in
// spoergsmaal and nothing is changed until the call is repeated with true.
TEST_F(StandinBudgetVaerktoejTest, VersionsAndTheirCopies)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const auto versioner = FBudget.listBudgetVersioner();
    ASSERT_EQ(versioner.size(), 2);
    EXPECT_FALSE(versioner[0]->ruderIVersion().isEmpty());
    EXPECT_EQ(FBudget.listBudgetVersionNumre(), (QList<int>{0, 1}));

    auto ny = std::make_shared<budget::TBudgetVersionState>();
    ny->setVersionNr(2);
    ny->setVersionNavn(QStringLiteral("Forsøg"));
    const auto gemt = FBudget.saveBudgetVersion(ny);
    // The id of a version is its number as text, which is why the deletions below name the
    // versions 0 and 2 directly.
    EXPECT_EQ(gemt->id(), QStringLiteral("2"));
    EXPECT_TRUE(gemt->ruderIVersion().isEmpty());
    // The state still has number 2, which is now taken, so the same save that went well before is
    // refused.
    EXPECT_EQ(RefusalCode([&] { FBudget.saveBudgetVersion(ny); }), 1820617);

    // Version 0's result pane, lines 10 to 30, into the new version; again asks, and confirmed replaces.
    const auto side = [](int Version, const char *Rude, int Fra, int Til) {
        auto s = std::make_shared<budget::TBudgetKopiVersionState>();
        s->setId(QString::number(Version));
        s->setVersionNr(Version);
        s->setRudeId(QString::fromLatin1(Rude));
        s->setMiljoe(u'2');
        s->setLinieFra(Fra);
        s->setLinieTil(Til);
        return s;
    };
    const std::string linier = "SELECT count(*) FROM budget_def_linie WHERE version_nr = ";
    const std::string intervaller = "SELECT count(*) FROM budget_def_interval i JOIN budget_def_linie l ON l.id = "
                                    "i.linie_id WHERE l.rude_id = 'RB' AND l.linienr BETWEEN 10 AND 30 AND "
                                    "l.version_nr = ";
    generel::InvalidStateStates spoergsmaal;
    auto sider = FBudget.kopierBudgetVersion(side(0, "RB", 10, 30), side(2, "RB", 10, 30), false, spoergsmaal);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    ASSERT_EQ(sider.size(), 2);
    EXPECT_EQ(Count(linier + "2"), 3);
    EXPECT_EQ(Count(intervaller + "2"), Count(intervaller + "0"));
    // The new version already has three lines, so this copy asks: one question, no pages returned,
    // and the three lines untouched.
    sider = FBudget.kopierBudgetVersion(side(0, "", 0, 0), side(2, "", 0, 0), false, spoergsmaal);
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(spoergsmaal[0]->errorCode(), 1820614);
    EXPECT_TRUE(sider.isEmpty());
    EXPECT_EQ(Count(linier + "2"), 3);
    FBudget.kopierBudgetVersion(side(0, "", 0, 0), side(2, "", 0, 0), true, spoergsmaal);
    // Equal numbers show that the confirmed copy replaced the lines. Had it added them, version 2
    // would have three more than version 0.
    EXPECT_EQ(Count(linier + "2"), Count(linier + "0"));

    EXPECT_EQ(RefusalCode([&] { FBudget.deleteBudgetVersion(QStringLiteral("0")); }), 1820619);
    FBudget.deleteBudgetVersion(QStringLiteral("2"));
    EXPECT_EQ(Count(linier + "2"), 0);
    EXPECT_EQ(FBudget.listBudgetVersioner().size(), 2);

    // The account relations: version 1 copied onto 0 asks, since 0 has relations.
    EXPECT_EQ(FBudget.listBudgetKonteringerVersioner(), (QList<int>{0, 1}));
    EXPECT_EQ(FBudget.listBudgetkontoSammenhaengVersioner().size(), 2);
    FBudget.kopierBudgetKontoSammenhaengVersioner(side(1, "", 0, 0), side(0, "", 0, 0), false, spoergsmaal);
    ASSERT_EQ(spoergsmaal.size(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 0"), 1);
    FBudget.kopierBudgetKontoSammenhaengVersioner(side(1, "", 0, 0), side(0, "", 0, 0), true, spoergsmaal);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 0"), 2);
    // Counted through the join, so that the intervals are shown to hang on the copied relations
    // and not just to be there.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering_interval i JOIN budget_kontering k ON k.id = "
                    "i.kontering_id WHERE k.version_nr = 0"),
        2);
    // The version shows where it was copied from.
    const auto kopieret = FBudget.listBudgetkontoSammenhaengVersioner();
    ASSERT_EQ(kopieret.size(), 2);
    EXPECT_EQ(kopieret[0]->fraMiljoe(), u'2');
    EXPECT_EQ(kopieret[0]->fraVersionNr(), 1);
    EXPECT_EQ(kopieret[0]->fraAjourIni(), QStringLiteral("LANDSADM"));
    // An unknown environment, or a version that is not a budget version, is refused and copies nothing.
    auto ukendtMiljoe = side(1, "", 0, 0);
    // Each of the two refusals has one thing wrong: here the environment, below the target version
    // 42. The copy is confirmed in both, so it is not the question that stops them.
    ukendtMiljoe->setMiljoe(u'7');
    EXPECT_EQ(RefusalCode([&] {
        FBudget.kopierBudgetKontoSammenhaengVersioner(ukendtMiljoe, side(0, "", 0, 0), true, spoergsmaal);
    }),
        1820625);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.kopierBudgetKontoSammenhaengVersioner(side(1, "", 0, 0), side(42, "", 0, 0), true, spoergsmaal);
    }),
        1820618);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 42"), 0);
    FBudget.deleteBudgetKontoSammenhaengVersion(QStringLiteral("0"));
    EXPECT_EQ(FBudget.listBudgetKonteringerVersioner(), (QList<int>{1}));
}

// Saves a relation with values far apart in its list of members, fetches it alone and compares, so
// a member lost on the way to the database or back is seen.
TEST_F(StandinBudgetVaerktoejTest, AccountRelationsKeepEveryMember)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const auto foer = FBudget.listBudgetKonteringer(1);
    ASSERT_EQ(foer.size(), 2);
    EXPECT_EQ(foer[0]->kontoIntervalAntal(), 1);
    EXPECT_FALSE(foer[0]->kontoIntervalId().isEmpty());

    auto ny = std::make_shared<budget::TBudgetKonteringState>();
    // An id that begins with [NEW] is the client's own until the relation is stored. The server
    // must answer with another one, which the calls below then use.
    ny->setId(QStringLiteral("[NEW]7"));
    ny->setKonteringKontoFra(641000);
    ny->setKonteringKontoTil(641099);
    ny->setErhvervsType(7);
    ny->setKonto2(965000);
    ny->setKonto16(711000);
    ny->setTalkode1(8);
    ny->setVersionNr(1);
    ny->setTekst(QStringLiteral("Maskiner – udlejning"));
    const auto gemt = FBudget.saveBudgetKontering(ny);
    ASSERT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    // Fetched again by its id and not read from gemt, since the returned state could agree with ny
    // without anything having been stored.
    const auto hentet = FBudget.listBudgetKontering(gemt->id());
    EXPECT_EQ(hentet->erhvervsType(), 7);
    EXPECT_EQ(hentet->konto2(), 965000);
    EXPECT_EQ(hentet->konto16(), 711000);
    EXPECT_EQ(hentet->talkode1(), 8);
    EXPECT_EQ(hentet->tekst(), ny->tekst());
    EXPECT_EQ(hentet->ajourIni(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(FBudget.listBudgetKonteringer(1).size(), 3);

    struct TCase
    {
        const char *Navn;
        int Fra, Til, ErhvervsType, Kode;
    };
    const TCase afvist[] = {
        {"an interval backwards", 641099, 641000, 0, 1810508},
        {"no interval", 0, 0, 0, 1810508},
        {"an unknown business kind", 641000, 641099, 8, 1820622},
    };
    for (const TCase &c : afvist) {
        // A copy of the relation that was just accepted, with only the tested members changed, so
        // each refusal comes from them. The kind 7 was accepted above and 8 is the first one
        // refused.
        auto k = std::make_shared<budget::TBudgetKonteringState>(*ny);
        k->setKonteringKontoFra(c.Fra);
        k->setKonteringKontoTil(c.Til);
        k->setErhvervsType(c.ErhvervsType);
        EXPECT_EQ(RefusalCode([&] { FBudget.saveBudgetKontering(k); }), c.Kode) << c.Navn;
    }
    EXPECT_EQ(FBudget.listBudgetKonteringer(1).size(), 3);

    FBudget.deleteBudgetKontering(gemt->id());
    EXPECT_EQ(FBudget.listBudgetKonteringer(1).size(), 2);
    EXPECT_EQ(RefusalCode([&] { FBudget.listBudgetKontering(gemt->id()); }), 1820621);
    EXPECT_EQ(RefusalCode([&] { FBudget.deleteBudgetKontering(gemt->id()); }), 1820621);
}

// Three separate areas in one test: the archives of the definitions, the delivery waiting for a
// budget task, and the record of a transfer. Only the last one needs the national user, so the
// logon is changed halfway.
TEST_F(StandinBudgetVaerktoejTest, CalculationArchivesTransfersAndTheWaitingDelivery)
{
    budget::XMLByteArrayState xml[4];
    // The four archives come back through the parameters in a fixed order, and the ids below are
    // compared in that same order.
    FBudget.danKalkuledefinitionXML(xml[0], xml[1], xml[2], xml[3]);
    const char *navne[] = {"999930", "999940", "999950", "999960"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xml[i]->id(), QString::fromLatin1(navne[i]));
        // A zip archive begins with its local file header.
        EXPECT_TRUE(xml[i]->xMLByteArray().startsWith("PK\x03\x04")) << navne[i];
    }

    // The delivery waits for this year's budget task: Vinterhvede on 120 ha.
    budget::IndlaesKalkuleEjendomStamdataState stamdata;
    budget::SOAFagmodulStateArray fagmoduler;
    // The delivery is asked for by the id of the budget task in the second column, not by the
    // column's number.
    FBudget.hentEjendomsKalkulerTilIndlaesning(kOestergaard, 4, FKolonner[1]->budgetOpgaveID(), stamdata, fagmoduler);
    EXPECT_EQ(stamdata->navn(), QStringLiteral("Østergård"));
    ASSERT_EQ(fagmoduler.size(), 1);
    EXPECT_EQ(fagmoduler[0]->fagomraade(), 1);
    EXPECT_TRUE(fagmoduler[0]->maaOverfoeres());
    // Its remark is a document the rich-text viewer shows.
    EXPECT_TRUE(fagmoduler[0]->bemerkning().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(fagmoduler[0]->bemerkning().contains(QStringLiteral("JB 5-6")));
    ASSERT_EQ(fagmoduler[0]->kalkuler().size(), 1);
    const auto &kalkule = fagmoduler[0]->kalkuler()[0];
    EXPECT_EQ(kalkule->prodgren(), 110);
    EXPECT_EQ(kalkule->prodgrenTekst(), QStringLiteral("Vinterhvede"));
    EXPECT_EQ(kalkule->produktionsOmfang(), 120);
    ASSERT_EQ(kalkule->kalkuleLinier().size(), 3);
    EXPECT_EQ(kalkule->kalkuleLinier()[0]->produktNummer(), 101000);
    EXPECT_EQ(kalkule->kalkuleLinier()[0]->kalkulePriser().at(0)->beloeb(), 1674000);
    // A task of another property is none of this one's.
    const QString andenOpgave = QString::number(Count("SELECT min(id) FROM budget_opgave WHERE system_nummer <> 5001"));
    EXPECT_NE(RefusalCode([&] {
        FBudget.hentEjendomsKalkulerTilIndlaesning(kOestergaard, 4, andenOpgave, stamdata, fagmoduler);
    }),
        0);

    // A transfer is recorded; one that chooses nothing is refused, and only a national user transfers.
    auto param = std::make_shared<budget::TBudgetSOAParamState>();
    // The same empty parameter is used twice. The ordinary user is refused whatever it holds; once
    // the national user is logged on, the refusal comes from the missing choice and has a code of
    // its own.
    EXPECT_NE(RefusalCode([&] { FBudget.overfoerXMLTilFaggrene(param); }), 0);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(RefusalCode([&] { FBudget.overfoerXMLTilFaggrene(param); }), 1820623);
    param->setKalkulerMark(true);
    param->setProdGreneMark(true);
    FBudget.overfoerXMLTilFaggrene(param);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_overfoersel WHERE bruger_id = 'LANDSADM'"), 1);
}

// The client names a bundle by specialist area and receipt under an id of its own; the matching delivery
// goes, one that may not be deleted refuses the call and nothing goes.
TEST_F(StandinBudgetVaerktoejTest, DeliveredBundlesAreDeletedByAreaAndReceipt)
{
    // Sets only what identifies a bundle. The id is the same for all of them, so if the server
    // went by it, the bundles could not be told apart.
    const auto bundt = [](int Fagomraade, int Dato, int Klok) {
        auto b = std::make_shared<budget::TSOAKalkuleBundtState>();
        b->setId(QStringLiteral("[NEW]1"));
        b->setFagomraade(Fagomraade);
        b->setModtagetDato(Dato);
        b->setModtagetKlok(Klok);
        return b;
    };
    const QString opgave = FKolonner[1]->budgetOpgaveID();
    // The date is a number of the form year, month, day: for 2030 it is 2030 * 10000 + 101 =
    // 20300101, the first of January.
    const int modtaget = Kalender::IDag().year() * 10000 + 101;
    // Doubles the delivery with area 2 and not open to deletion. The time of receipt is copied
    // along, so only the area tells the two apart. json('false') stores a real JSON false, where
    // plain text would become a string.
    Execute("INSERT INTO budget_soa_levering (system_nummer, periode_fra, periode_til, data) SELECT system_nummer, "
            "periode_fra, periode_til, json_set(data, '$.fagomraade', 2, '$.maaSlettes', json('false')) FROM "
            "budget_soa_levering");

    // Another receipt time matches nothing.
    FBudget.sletEjendomsKalkuleBundter(kOestergaard, opgave, {bundt(1, modtaget, 120001)});
    EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_levering"), 2);
    // The second delivery may not be deleted: the call is refused and the first stays too.
    EXPECT_EQ(RefusalCode([&] {
        FBudget.sletEjendomsKalkuleBundter(
            kOestergaard, opgave, {bundt(1, modtaget, 120000), bundt(2, modtaget, 120000)});
    }),
        1820741);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_levering"), 2);

    FBudget.sletEjendomsKalkuleBundter(kOestergaard, opgave, {bundt(1, modtaget, 120000)});
    EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_levering"), 1);
    // Only one row is left, so the query gives the area of the survivor: 2, the one that may not
    // be deleted.
    EXPECT_EQ(Count("SELECT json_extract(data, '$.fagomraade') FROM budget_soa_levering"), 2);
    budget::IndlaesKalkuleEjendomStamdataState stamdata;
    budget::SOAFagmodulStateArray fagmoduler;
    FBudget.hentEjendomsKalkulerTilIndlaesning(kOestergaard, 4, opgave, stamdata, fagmoduler);
    ASSERT_EQ(fagmoduler.size(), 1);
    EXPECT_EQ(fagmoduler[0]->fagomraade(), 2);
}

} // namespace StandinBudgetVaerktoejTest

} // namespace StandinTest
