// The budget follow-up, the raw trial balance and the Control review against the stand-in, as the demo
// consultant works on Østergård (property 10001, system number 5001): the columns' figures against the
// database's own sums, a posting saved through the cash book that the follow-up picks up, typed figures in
// blue, totals over their accounts, the line filters, and the raw trial balance's start and company-form
// reset with who may send them.

#include <algorithm>
#include <cmath>
#include <string>

#include <QDate>

#include "StandinKasseFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBudget22Test {

constexpr int kSystemNummer = 5001;
constexpr int kVersion = 1;
// Sales of grain, an account of the result statement with last year's postings behind its budget.
constexpr int kKorn = 101000;

std::string Tal(qint64 Value)
{
    return std::to_string(Value);
}

int Idag()
{
    const QDate d = Kalender::IDag();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

template<class TLinier>
auto Linie(const TLinier &Linier, int Konto) -> typename TLinier::value_type
{
    for (const auto &l : Linier)
        if (l->kontoGrund() * 100 + l->kontoSpec() == Konto)
            return l;
    return nullptr;
}

class StandinBudget22Test : public StandinKasseTest
{
protected:
    // The follow-up's task and the day it is followed up to, as the store holds them.
    std::string Opgave() const
    {
        return Tal(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND opfolgning_udvalgt = 1"));
    }
    qint64 OpfoelgningsDato() const
    {
        return Count("SELECT opfolgning_til_dato FROM budget_opgave WHERE id = " + Opgave());
    }
    // The postings of an account between two days, in kroner, as the cash book states them.
    double Realiseret(int Konto, qint64 Fra, qint64 Til) const
    {
        return double(
                   Count(KassefortegnSql(5001, "konto = " + Tal(Konto), " BETWEEN " + Tal(Fra) + " AND " + Tal(Til))))
            / 100.0;
    }
    // The task's figures of an account in the months from one to another (yyyymm), in kroner: the parts of
    // the internal layout, the closing one left out.
    double Budget(int Konto, qint64 FraMaaned, qint64 TilMaaned) const
    {
        return double(Count(
                   "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del <> 3 AND opgave_id = " + Opgave()
                   + " AND konto = " + Tal(Konto) + " AND maaned BETWEEN " + Tal(FraMaaned) + " AND " + Tal(TilMaaned)))
            / 100.0;
    }
    // Without production extents a task's budget is its figures alone.
    void UdenProduktion() const { Execute("DELETE FROM budget_omfang WHERE opgave_id = " + Opgave()); }

    // The budget screen's lines of the result, as its default set-up shows them (the budget in column 2).
    budget::ResultatBudgetLinieStateArray BudgetSkaerm()
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        budget::TBudgetFacadeStub().listResultatBudget(kSystemNummer, kVersion, kolonner, linier, fejl, false, false,
            false, true, QStringLiteral("BRUG_CONFIG"), true, false);
        return linier;
    }

    budget::ResultatKontrolLinieStateArray Opfoelgning(bool Anvendte = false, bool VisForventet = true)
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatKontrolLinieStateArray linier;
        generel::InvalidStateStates fejl;
        budget::TBudgetFacadeStub().listResultatKontrol(kSystemNummer, kVersion, kolonner, linier, fejl, Anvendte,
            false, true, VisForventet, true, true, QStringLiteral("BRUG_CONFIG"), true, true);
        FKolonner = kolonner;
        return linier;
    }

    // A posting of the member on Konto today, saved through the cash book's facade.
    void BogfoerIdag(int Konto, double Belob)
    {
        auto *p = CreateNew<TEksternposteringStateCO>();
        p->SetsystemNummer(kSystemNummer);
        TKOVDate dato;
        dato.SetAsInteger(Idag());
        p->SetposteringsDato(&dato);
        p->SetposteringsType(QChar(u'E'));
        TQ27KontoNr konto;
        konto.SetKonto(Konto / 100, Konto % 100);
        p->Setkontonummer(&konto);
        p->SetbilagPostering(77022);
        p->SettekstPostering(QStringLiteral("Salg af hvede"));
        p->Setbelob(Belob);
        FSystem->kasseregistreringFacade()->savePostering(p, false);
        EXPECT_EQ(p->Error(), nullptr);
        TKOVForretningsKlasse::Free(p);
    }

    budget::KolonneOpstillingStateArray FKolonner;
};

// A closing amount typed on a result account in the statement is a status posting of the year's last day holding
// the closing figure: the realised figures of a follow-up to that day take the change it made, one to an earlier
// day nothing of it.
TEST_F(StandinBudget22Test, TheRealisedFiguresTakeTheChangeOfAStatusPostingOfTheYearsLastDay)
{
    UdenProduktion();
    const qint64 y = DemoDato(0, 0) / 10000;
    const auto realiseret = [this] { return Linie(Opfoelgning(), kKorn)->resultatKol1(); };
    const struct
    {
        const char *Navn;
        qint64 Til;
        double Aendring; // of the realised sales, as the cash book states them
    } tilfaelde[] = {{"to the day before", y * 10000 + 1230, 0}, {"to the year's last day", y * 10000 + 1231, 1000}};
    double foer[2] = {};
    for (int i = 0; i < 2; ++i) {
        Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + Tal(tilfaelde[i].Til) + " WHERE id = " + Opgave());
        foer[i] = realiseret();
    }
    // A thousand more sold: the line's closing 1000 lower in the statement's sign.
    auto f = std::make_shared<posteringer::TForeslagStatusposteringState>();
    f->setSystemNummer(kSystemNummer);
    f->setKontoGrund(kKorn / 100);
    f->setKontoSpec(kKorn % 100);
    f->setRegnskabsType(u'F');
    f->setKodeSted(-1);
    f->setKodeProduktionsgren(-1);
    f->setKodeVirkprivat(u' ');
    f->setKodePerson(u' ');
    f->setBelob(-1000);
    generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
    posteringer::TPosteringerFacadeStub().autoGenererStatuspostering(f, 0, fejl1, fejl2, spoergsmaal);
    ASSERT_TRUE(fejl1.isEmpty() && fejl2.isEmpty() && spoergsmaal.isEmpty());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(tilfaelde[i].Navn);
        Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + Tal(tilfaelde[i].Til) + " WHERE id = " + Opgave());
        EXPECT_NEAR(realiseret(), foer[i] + tilfaelde[i].Aendring, 0.005);
    }
}

TEST_F(StandinBudget22Test, TheFollowUpColumnsAreThePostingsAndTheBudgetOfTheTask)
{
    UdenProduktion();
    const auto linier = Opfoelgning();
    ASSERT_EQ(FKolonner.size(), 5);
    const char *overskrifter[] = {"Realiseret", "Budget", "Afvigelse", "Budget", "Forventet resultat"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(FKolonner[k]->overskrift(), QString::fromUtf8(overskrifter[k]));
        EXPECT_EQ(FKolonner[k]->kolonneNr(), k + 1);
        EXPECT_EQ(FKolonner[k]->budgetOpgaveID().toStdString(), Opgave());
    }

    const auto korn = Linie(linier, kKorn);
    ASSERT_NE(korn, nullptr);
    const qint64 y = DemoDato(0, 0) / 10000;
    const qint64 til = OpfoelgningsDato();
    const double realiseret = Realiseret(kKorn, y * 10000 + 101, til);
    const double tilDato = Budget(kKorn, y * 100 + 1, til / 100);
    const double aaret = Budget(kKorn, y * 100 + 1, y * 100 + 12);
    ASSERT_NE(aaret, 0) << "the demo's grain sales have no budget";
    EXPECT_GT(realiseret, 0) << "the sales are income, positive as printout 600 and the analysis pictures state it";
    EXPECT_DOUBLE_EQ(korn->resultatKol1(), realiseret);
    EXPECT_DOUBLE_EQ(korn->resultatKol2(), tilDato);
    EXPECT_DOUBLE_EQ(korn->resultatKol3(), realiseret - tilDato);
    EXPECT_DOUBLE_EQ(korn->resultatKol4(), aaret);
    EXPECT_DOUBLE_EQ(korn->resultatKol5(), realiseret + aaret - tilDato);
    EXPECT_EQ(korn->linietekst(), QStringLiteral("Salg af korn"));
    EXPECT_TRUE(korn->visKontonummer());
    EXPECT_FALSE(korn->id().isEmpty());
    // The deviation is computed and locked; the realised figures take corrections, the budget's typed
    // figures.
    EXPECT_FALSE(korn->isResultatLaastKol1());
    EXPECT_FALSE(korn->isResultatLaastKol2());
    EXPECT_TRUE(korn->isResultatLaastKol3());

    // A version without definitions lists those of version 0.
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatKontrolLinieStateArray version7;
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().listResultatKontrol(kSystemNummer, 7, kolonner, version7, fejl, false, false, true,
        true, true, true, QStringLiteral("BRUG_CONFIG"), true, true);
    EXPECT_EQ(version7.size(), linier.size());

    // Without the expected result its place is a blank column with empty cells.
    const auto uden = Linie(Opfoelgning(false, false), kKorn);
    ASSERT_NE(uden, nullptr);
    ASSERT_EQ(FKolonner.size(), 5);
    EXPECT_EQ(FKolonner[4]->opgType(), budget::OpgaveType::DEFAULTOPGAVE);
    EXPECT_EQ(uden->resultatKol5(), -1e125);
    EXPECT_EQ(uden->farveResultatKol5(), 0xFFFFFF);
    EXPECT_DOUBLE_EQ(uden->resultatKol4(), aaret);
}

TEST_F(StandinBudget22Test, TheFollowUpsBudgetIsTheBudgetScreens)
{
    // With the production's figures, which the demo's grain sales get from the crops' calculations.
    const auto budgetLinier = BudgetSkaerm();
    ASSERT_NE(Linie(budgetLinier, kKorn), nullptr);
    ASSERT_GT(Linie(budgetLinier, kKorn)->resultatKol2(), Budget(kKorn, 0, 999999));
    const auto opfoelgning = Opfoelgning();
    int konti = 0;
    for (const auto &b : budgetLinier) {
        if (b->kontoGrund() == 0)
            continue;
        const auto o = Linie(opfoelgning, b->kontoGrund() * 100 + b->kontoSpec());
        ASSERT_NE(o, nullptr) << b->kontoGrund() << " " << b->kontoSpec() << " " << b->linietekst().toStdString();
        EXPECT_NEAR(o->resultatKol4(), b->resultatKol2(), 0.005) << b->kontoGrund();
        // The year's budget is the budget to date and that of the months after it.
        EXPECT_NEAR(o->resultatKol5(), o->resultatKol1() + o->resultatKol4() - o->resultatKol2(), 0.005)
            << b->kontoGrund();
        ++konti;
    }
    EXPECT_GT(konti, 3);

    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatRaabalanceLinieStateArray raabalance;
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().listResultatRaabalance(kSystemNummer, kVersion, kolonner, raabalance, fejl, false,
        false, true, true, QStringLiteral("BRUG_CONFIG"), true, true);
    const auto korn = Linie(raabalance, kKorn);
    ASSERT_NE(korn, nullptr);
    EXPECT_NEAR(korn->resultatKol2(), Linie(budgetLinier, kKorn)->resultatKol2(), 0.005);
}

TEST_F(StandinBudget22Test, APostingSavedInTheCashBookRaisesRealisedAndDeviation)
{
    const auto foer = Linie(Opfoelgning(), kKorn);
    ASSERT_NE(foer, nullptr);
    BogfoerIdag(kKorn, 1000.00);
    const auto efter = Linie(Opfoelgning(), kKorn);
    ASSERT_NE(efter, nullptr);
    EXPECT_DOUBLE_EQ(efter->resultatKol1() - foer->resultatKol1(), 1000.00);
    EXPECT_DOUBLE_EQ(efter->resultatKol3() - foer->resultatKol3(), 1000.00);
    EXPECT_DOUBLE_EQ(efter->resultatKol2(), foer->resultatKol2());
    EXPECT_DOUBLE_EQ(efter->resultatKol5() - foer->resultatKol5(), 1000.00);
}

TEST_F(StandinBudget22Test, HeadingsAndTotalsSumTheirAccounts)
{
    const auto linier = Opfoelgning();
    ASSERT_FALSE(linier.isEmpty());
    // A heading is followed by its accounts and its generated total; the result adds the headings.
    double overskrifter = 0;
    for (qsizetype i = 0; i < linier.size(); ++i) {
        const auto &hoved = linier[i];
        if (hoved->kontoGrund() != 0 || hoved->genereretIalt() || hoved->linietekst() == QStringLiteral("Resultat"))
            continue;
        double konti = 0;
        qsizetype j = i + 1;
        for (; j < linier.size() && linier[j]->kontoGrund() != 0; ++j)
            konti += linier[j]->resultatKol1();
        ASSERT_LT(j, linier.size());
        EXPECT_TRUE(linier[j]->genereretIalt()) << hoved->linietekst().toStdString();
        // A sum of accounts shows no quantity or price.
        EXPECT_TRUE(hoved->undertrykVisSum());
        EXPECT_NEAR(hoved->resultatKol1(), konti, 0.005) << hoved->linietekst().toStdString();
        EXPECT_NEAR(linier[j]->resultatKol1(), konti, 0.005);
        overskrifter += konti;
    }
    const auto resultat = std::find_if(
        linier.begin(), linier.end(), [](const auto &L) { return L->linietekst() == QStringLiteral("Resultat"); });
    ASSERT_NE(resultat, linier.end());
    EXPECT_NEAR((*resultat)->resultatKol1(), overskrifter, 0.005);
    // The realised result is the postings' as the cash book states them, the statement's included.
    EXPECT_NEAR((*resultat)->resultatKol1(),
        double(Count(KassefortegnSql(5001, "konto BETWEEN 100000 AND 599999",
            " BETWEEN " + Tal(DemoDato(0, 101)) + " AND " + Tal(OpfoelgningsDato()))))
            / 100.0,
        0.005);
}

TEST_F(StandinBudget22Test, ATypedBudgetFigureIsBlueAndUsedLinesDropEmptyAccounts)
{
    Execute("UPDATE budget_tal SET tastet = 1 WHERE konto = 101000 AND opgave_id = " + Opgave());
    // An account with a budget of nothing and no postings: listed among all lines, not among the used ones.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) VALUES (" + Opgave() + ", 129900, 0, "
        + Tal(DemoDato(0, 0) / 100 + 1) + ", 0)");
    const auto alle = Opfoelgning();
    const auto korn = Linie(alle, kKorn);
    ASSERT_NE(korn, nullptr);
    EXPECT_EQ(korn->farveResultatKol2(), 0x0000FF);
    EXPECT_TRUE(korn->resultatKol2Tastet());
    EXPECT_EQ(korn->farveResultatKol1(), 0x000000);
    EXPECT_FALSE(korn->resultatKol1Tastet());
    EXPECT_NE(Linie(alle, 129900), nullptr);
    EXPECT_EQ(Linie(Opfoelgning(true), 129900), nullptr);
    EXPECT_NE(Linie(Opfoelgning(true), kKorn), nullptr);
}

TEST_F(StandinBudget22Test, TheFollowUpBalanceOpensWithLastYearsClosing)
{
    budget::KolonneOpstillingStateArray kolonner;
    budget::BalanceKontrolLinieStateArray linier;
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().listBalanceKontrol(kSystemNummer, kVersion, kolonner, linier, fejl, false, false, true,
        true, true, true, QStringLiteral("BRUG_CONFIG"), true, true);
    const qint64 konto
        = Count("SELECT konto FROM eksternpostering WHERE system_nummer = 5001 AND konto BETWEEN 600000 AND 699999 "
                "GROUP BY konto ORDER BY count(*) DESC LIMIT 1");
    ASSERT_GT(konto, 0);
    const auto linie = Linie(linier, int(konto));
    ASSERT_NE(linie, nullptr);
    const double primo = Realiseret(int(konto), 0, DemoDato(1, 1231));
    const double bevaegelse = Realiseret(int(konto), DemoDato(0, 101), OpfoelgningsDato());
    EXPECT_DOUBLE_EQ(linie->primoResultatKol1(), primo);
    EXPECT_DOUBLE_EQ(linie->ultimoResultatKol1(), primo + bevaegelse);
    EXPECT_DOUBLE_EQ(linie->primoResultatKol3(), 0);
}

TEST_F(StandinBudget22Test, TheRawTrialBalanceAddsItsTypedCorrectionsToThePostingsToDate)
{
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().initRaabalance(kSystemNummer, fejl, true, true, kVersion);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_raabalance WHERE system_nummer = 5001 AND version_nr = 1 AND "
                    "intern_opstilling = 1 AND startet_dato = "
                  + Tal(Idag())),
        1);
    // The demo's raw-balance column (4) of the task; grain sales have corrections typed on it (the task's
    // post-adjustments), and a typed budget figure, which is no correction.
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) SELECT opgave_id, "
            "konto, 2, maaned, beloeb_oere / 10, 0, 1 FROM budget_tal WHERE del = 0 AND konto = "
        + Tal(kKorn) + " AND opgave_id = " + Opgave());
    Execute(
        "UPDATE budget_tal SET tastet = 1 WHERE del = 0 AND konto = " + Tal(kKorn) + " AND opgave_id = " + Opgave());
    const double korrektioner = double(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE del = 2 AND konto = "
                                    + Tal(kKorn) + " AND opgave_id = " + Opgave()))
        / 100.0;
    ASSERT_NE(korrektioner, 0);

    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatRaabalanceLinieStateArray linier;
    budget::TBudgetFacadeStub().listResultatRaabalance(kSystemNummer, kVersion, kolonner, linier, fejl, false, false,
        true, true, QStringLiteral("BRUG_CONFIG"), true, true);
    // The set-up of the screen (realised, budget, expected result, raw trial balance), the last place blank.
    ASSERT_EQ(kolonner.size(), 5);
    EXPECT_EQ(kolonner[0]->overskrift(), QStringLiteral("Realiseret"));
    EXPECT_EQ(kolonner[2]->overskrift(), QStringLiteral("Forv. resultat"));
    EXPECT_EQ(kolonner[3]->opgType(), budget::OpgaveType::RAABALANCEOPGAVE);
    EXPECT_EQ(kolonner[4]->opgType(), budget::OpgaveType::DEFAULTOPGAVE);
    const auto korn = Linie(linier, kKorn);
    ASSERT_NE(korn, nullptr);
    const qint64 y = DemoDato(0, 0) / 10000;
    EXPECT_DOUBLE_EQ(korn->resultatKol4(), Realiseret(kKorn, y * 10000 + 101, Idag()) + korrektioner);
    EXPECT_TRUE(korn->resultatKol4Tastet());
    EXPECT_EQ(korn->farveResultatKol4(), 0x0000FF);
    // The raw-balance column takes corrections; the expected result is computed.
    EXPECT_FALSE(korn->isResultatLaastKol4());
    EXPECT_TRUE(korn->isResultatLaastKol3());
    EXPECT_NEAR(korn->resultatKol2(), Linie(BudgetSkaerm(), kKorn)->resultatKol2(), 0.005);
    // The blank place's cells are empty.
    EXPECT_EQ(korn->resultatKol5(), -1e125);
    EXPECT_EQ(korn->farveResultatKol5(), 0xFFFFFF);

    // A balance account opens with the postings before the year and closes with this year's to date.
    const qint64 konto
        = Count("SELECT konto FROM eksternpostering WHERE system_nummer = 5001 AND konto BETWEEN 600000 AND 699999 "
                "GROUP BY konto ORDER BY count(*) DESC LIMIT 1");
    budget::BalanceRaabalanceLinieStateArray balance;
    budget::TBudgetFacadeStub().listBalanceRaabalance(kSystemNummer, kVersion, kolonner, balance, fejl, false, false,
        true, true, QStringLiteral("BRUG_CONFIG"), true, true);
    const auto bank = Linie(balance, int(konto));
    ASSERT_NE(bank, nullptr);
    EXPECT_DOUBLE_EQ(bank->primoResultatKol4(), Realiseret(int(konto), 0, DemoDato(1, 1231)));
    EXPECT_DOUBLE_EQ(
        bank->ultimoResultatKol4() - bank->primoResultatKol4(), Realiseret(int(konto), y * 10000 + 101, Idag()));
    EXPECT_EQ(bank->ultimoResultatKol5(), -1e125);

    // The overview keeps the headings with their sums and no account.
    budget::TBudgetFacadeStub().listResultatRaabalance(kSystemNummer, kVersion, kolonner, linier, fejl, false, true,
        true, true, QStringLiteral("BRUG_CONFIG"), false, true);
    EXPECT_FALSE(linier.isEmpty());
    EXPECT_TRUE(std::none_of(linier.begin(), linier.end(), [](const auto &L) { return L->kontoGrund() != 0; }));
}

// The demo's follow-up as seeded, followed up to the end of June: the expected result is the raw trial
// balance to that date and the budget of the months after, and a correction typed on the raw trial balance
// goes there (the task's post-adjustments), not into the budget's own figures, and moves the expected result.
TEST_F(StandinBudget22Test, TheDemosFollowUpCorrectsTheRawTrialBalanceAndExpectsTheResultThere)
{
    constexpr int kSalg = 121000;
    const qint64 y = DemoDato(0, 0) / 10000;
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + Tal(y * 10000 + 630) + " WHERE id = " + Opgave());
    const auto liste = [&] {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatRaabalanceLinieStateArray linier;
        generel::InvalidStateStates fejl;
        budget::TBudgetFacadeStub().listResultatRaabalance(kSystemNummer, kVersion, kolonner, linier, fejl, false,
            false, true, true, QStringLiteral("BRUG_CONFIG"), true, true);
        EXPECT_TRUE(fejl.isEmpty());
        return linier;
    };
    const auto budgetDele = [&] {
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE del IN (0, 1) AND konto = "
            + Tal(kSalg) + " AND opgave_id = " + Opgave());
    };
    const auto foer = Linie(liste(), kSalg);
    ASSERT_NE(foer, nullptr);
    const double resten = Budget(kSalg, y * 100 + 7, y * 100 + 12);
    ASSERT_NE(resten, 0);
    EXPECT_DOUBLE_EQ(foer->resultatKol3(), Realiseret(kSalg, y * 10000 + 101, y * 10000 + 630) + resten);
    EXPECT_DOUBLE_EQ(foer->resultatKol4(), Realiseret(kSalg, y * 10000 + 101, Idag()));
    ASSERT_FALSE(foer->isResultatLaastKol4());
    const qint64 budget = budgetDele();

    auto rettet = std::make_shared<budget::TResultatRaabalanceLinieState>(*foer);
    rettet->setResultatKol4(foer->resultatKol4() + 5000);
    rettet->setResultatKol4Tastet(true);
    budget::ResultatRaabalanceLinieStateArray svar;
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates spoergsmaal;
    budget::TBudgetFacadeStub().saveResultatRaabalanceLinie(kSystemNummer, kVersion, rettet, svar, fejl, false, false,
        true, true, QStringLiteral("BRUG_CONFIG"), true, spoergsmaal);
    EXPECT_TRUE(fejl.isEmpty());
    const auto efter = Linie(svar, kSalg);
    ASSERT_NE(efter, nullptr);
    EXPECT_DOUBLE_EQ(efter->resultatKol4(), foer->resultatKol4() + 5000);
    EXPECT_DOUBLE_EQ(efter->resultatKol3(), foer->resultatKol3() + 5000);
    EXPECT_EQ(budgetDele(), budget);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE del = 2 AND tastet = 1 AND konto = " + Tal(kSalg)
                  + " AND opgave_id = " + Opgave()),
        500000);
}

TEST_F(StandinBudget22Test, TheCompanyFormResetClearsTheStoredChoice)
{
    // Østergård's own text settings are the two the test stores.
    Execute("DELETE FROM ejendom_konfiguration WHERE system_nummer = 5001");
    Execute("INSERT INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) VALUES (5001, "
            "'BUDGET_BRUGER_VIRKFORM', 'true'), (5001, 'BUDGET_BRUGER_OPSTILLING_B', 'true')");
    budget::TBudgetFacadeStub().resetVirksomhedsform(kSystemNummer);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = "
                    "'BUDGET_BRUGER_VIRKFORM'"),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_konfiguration WHERE system_nummer = 5001"), 1);
    // A property that does not exist is refused.
    EXPECT_GT(RefusalCode([] { budget::TBudgetFacadeStub().resetVirksomhedsform(999999); }), 0);
}

TEST_F(StandinBudget22Test, TheControlReviewListsItsPeriodAndItsDeviations)
{
    const int fra = DemoDato(0, 101);
    const int til = DemoDato(0, 331);
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatControlLinieStateArray linier;
    generel::InvalidStateStates fejl;
    const auto list = [&](bool Anvendte, bool Afvigelser) {
        budget::TBudgetFacadeStub().listResultatControl(kSystemNummer, kVersion, fra, til, kolonner, linier, fejl,
            Anvendte, Afvigelser, true, true, QStringLiteral("BRUG_CONFIG"));
    };
    UdenProduktion();
    Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) VALUES (" + Opgave() + ", 129900, 0, "
        + Tal(DemoDato(0, 0) / 100 + 2) + ", 0)");
    list(false, false);
    ASSERT_EQ(kolonner.size(), 5);
    EXPECT_EQ(kolonner[0]->fraDato(), fra);
    EXPECT_EQ(kolonner[0]->tilDato(), til);
    const auto korn = Linie(linier, kKorn);
    ASSERT_NE(korn, nullptr);
    const qint64 y = DemoDato(0, 0) / 10000;
    EXPECT_DOUBLE_EQ(korn->resultatKol1(), Realiseret(kKorn, fra, til));
    EXPECT_DOUBLE_EQ(korn->resultatKol2(), Budget(kKorn, y * 100 + 1, y * 100 + 3));
    EXPECT_NE(Linie(linier, 129900), nullptr);

    // Only deviations: every account line left deviates.
    list(true, true);
    ASSERT_FALSE(linier.isEmpty());
    EXPECT_EQ(Linie(linier, 129900), nullptr);
    for (const auto &l : linier)
        EXPECT_TRUE(l->kontoGrund() == 0 || l->resultatKol3() != 0) << l->kontoGrund();

    // A period that ends before it begins is refused.
    EXPECT_EQ(RefusalCode([&] {
        budget::TBudgetFacadeStub().listResultatControl(kSystemNummer, kVersion, til, fra, kolonner, linier, fejl,
            false, false, true, true, QStringLiteral("BRUG_CONFIG"));
    }),
        1610007);
}

} // namespace StandinBudget22Test
} // namespace StandinTest
