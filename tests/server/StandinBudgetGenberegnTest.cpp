// The budget screens' recalculation, automatic calculation, account marks and the import of a delivered
// property calculation against the stand-in, as DEMO on Østergård (10001).

#include <string>

#include <QDate>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetGenberegnTest {

// Checks the calls that recalculate a budget, switch its automatic calculation, make its missing
// tasks, mark its accounts and import a delivery, largely by comparing database counts and sums
// before and after. Tal() sums the figures of Østergård's task under a condition. Levering()
// builds the delivery for both import tests, which differ only in whether it may be transferred.
// Amounts are checked in øre, quantities and areas in hundredths.
constexpr int kVinterhvede = 110;
// Fixed when the program starts, so that posting dates, months and the periods asked about share
// one year.
const int kAar = Kalender::IDag().year();

class StandinBudgetGenberegnTest : public StandinBudgetTest
{
protected:
    // Hvor is put into the SQL as it stands and followed by AND, so a condition containing OR
    // would need brackets of its own. When no row matches, the sum is 0 and not null.
    qint64 Tal(const char *Hvor) const
    {
        return Count(std::string("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE ") + Hvor
            + " AND opgave_id = " + kOpgave);
    }

    // A field-crop delivery of winter wheat on 50 ha: sales of 8 t/ha at 1.500 kr., seed at 900 kr./ha.
    static budget::SOAFagmodulState Levering(bool MaaOverfoeres)
    {
        // The amount is quantity times price, so 400 at 1.500 gives 600.000. A cost has a negative
        // price: 50 at -900 gives -45.000.
        const auto pris = [](double Kvantum, double Pris, const char *Enhed) {
            auto p = std::make_shared<budget::TSOAKalkulePrisState>();
            // 1 August of the harvest year, as one number: 20250801 for 2025.
            p->setPosteringsDato(kAar * 10000 + 801);
            p->setKvantum1(Kvantum);
            p->setPris(Pris);
            p->setBeloeb(Kvantum * Pris);
            p->setEnhed1(QString::fromLatin1(Enhed));
            return p;
        };
        const auto linie = [](int Produkt, const budget::SOAKalkulePrisState &Pris) {
            auto l = std::make_shared<budget::TSOAKalkuleLinieState>();
            l->setProduktNummer(Produkt);
            l->setKalkulePriser({Pris});
            return l;
        };
        auto k = std::make_shared<budget::TSOAKalkuleState>();
        k->setHoestAar(kAar);
        k->setProdgren(kVinterhvede);
        k->setProdgrenTekst(QStringLiteral("Vinterhvede"));
        k->setProduktionsOmfang(50);
        k->setKalkuleNavn(QStringLiteral("Vinterhvede, planteavl"));
        // The quantities cover all 50 ha, not one: 400 / 50 = 8 of the crop and 50 / 50 = 1 of the
        // seed per hectare.
        k->setKalkuleLinier({linie(101000, pris(400, 1500, "hkg")), linie(201000, pris(50, -900, "ha"))});
        auto f = std::make_shared<budget::TSOAFagmodulState>();
        f->setId(QStringLiteral("levering-1"));
        f->setNavn(QStringLiteral("Planteavl"));
        f->setMaaOverfoeres(MaaOverfoeres);
        f->setModtagetKlok(500);
        f->setKalkuler({k});
        return f;
    }
};

TEST_F(StandinBudgetGenberegnTest, BeregnComputesTheFiguresAfreshAndKeepsTheTypedOnes)
{
    const qint64 beregnet = Tal("tastet = 0");
    // Without calculated figures the update below would change nothing, and the comparisons after
    // it would prove nothing.
    ASSERT_NE(beregnet, 0);
    // Moves each calculated row by 1 kr., a trace that disappears only when the figures are
    // computed again.
    Execute("UPDATE budget_tal SET beloeb_oere = beloeb_oere + 100 WHERE tastet = 0 AND opgave_id = " + kOpgave);
    Execute("UPDATE budget_tal SET tastet = 1, beloeb_oere = 4242 WHERE konto = 111000 AND del = 0 AND maaned = ?1 AND "
            "opgave_id = "
            + kOpgave,
        QString::number(kAar * 100 + 1));
    // Summed after both updates, because the row made typed no longer counts among the calculated
    // ones.
    const qint64 rettet = Tal("tastet = 0");

    // This call and the next differ in their last argument alone: false leaves the shifted figures
    // as they are, true computes them afresh.
    FBudget.genberegnRuderMedSupplerende(kOestergaard, 1, true, false, false, false, false);
    EXPECT_EQ(Tal("tastet = 0"), rettet);

    FBudget.genberegnRuderMedSupplerende(kOestergaard, 1, true, false, false, false, true);
    EXPECT_NE(Tal("tastet = 0"), rettet);
    EXPECT_EQ(Tal("tastet = 1 AND konto = 111000"), 4242);
    // Summed without regard to the typed mark, so a calculated row added beside the typed one for
    // the same month would be found.
    EXPECT_EQ(Tal(("del = 0 AND konto = 111000 AND maaned = " + std::to_string(kAar * 100 + 1)).c_str()), 4242);
}

TEST_F(StandinBudgetGenberegnTest, TheAutomaticCalculationIsSwitchedPerProperty)
{
    EXPECT_FALSE(FBudget.isAutomatiskBeregningAktiveret(kOestergaard));
    generel::InvalidStateStates fejl;
    FBudget.aktiverAutomatiskBeregning(kOestergaard, 1, budget::Modul(1), fejl, true, false, false, true);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_TRUE(FBudget.isAutomatiskBeregningAktiveret(kOestergaard));
    // Switching on one property must leave the others alone, here property 5002.
    EXPECT_FALSE(FBudget.isAutomatiskBeregningAktiveret(5002));
    FBudget.inaktiverAutomatiskBeregning(kOestergaard);
    EXPECT_FALSE(FBudget.isAutomatiskBeregningAktiveret(kOestergaard));

    // The follow-up set-up has a realised and an expected-result column.
    EXPECT_TRUE(FBudget.visBudgetKontrolRealiseret(kOestergaard));
    EXPECT_TRUE(FBudget.visBudgetKontrolForventet(kOestergaard));
}

// Last year's statement goes through three stages: locked, where nothing is asked; open, where the
// question comes back and no task is made; and confirmed, where exactly one task is added.
TEST_F(StandinBudgetGenberegnTest, TheStatementYearsWithoutABudgetTaskAreAskedAboutAndMadeOnTheRepeat)
{
    // Last year's statement has no budget task; this year's has.
    const std::string sidsteAar = "SELECT count(*) FROM budget_opgave WHERE system_nummer = 5001 AND opg_type = 1 AND "
                                  "alternativ_nr = 1 AND fra_dato = "
        + std::to_string((kAar - 1) * 10000 + 101);
    // The task looked for starts on 1 January last year, 20240101 if this year is 2025. If it were
    // there already, there would be nothing to ask about.
    ASSERT_EQ(Count(sidsteAar), 0);
    const qint64 opgaver = Count("SELECT count(*) FROM budget_opgave");
    generel::InvalidStateStates advarsler;
    // Locked, as the demo has it, last year is over: nothing is asked.
    ASSERT_EQ(Count("SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND tilstand_opgoerelse = 'L' "
                    "AND dato_fra = "
                  + std::to_string((kAar - 1) * 10000 + 101)),
        3);
    FBudget.danBudgetOpgaverSomFindesIRegnskabet(kOestergaard, false, advarsler);
    EXPECT_TRUE(advarsler.isEmpty());

    // Open again, it is asked about.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = '' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string((kAar - 1) * 10000 + 101));
    FBudget.danBudgetOpgaverSomFindesIRegnskabet(kOestergaard, false, advarsler);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1820731);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave"), opgaver);

    FBudget.danBudgetOpgaverSomFindesIRegnskabet(kOestergaard, true, advarsler);
    EXPECT_EQ(Count(sidsteAar), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave"), opgaver + 1);
    // With the task made, the unconfirmed call has no more to ask. The same list is used
    // throughout, so the earlier question must also have been cleared from it.
    FBudget.danBudgetOpgaverSomFindesIRegnskabet(kOestergaard, false, advarsler);
    EXPECT_TRUE(advarsler.isEmpty());
}

// Three outcomes are told apart: an account inside the definition is marked, one outside it is
// refused, and an empty pane name gives neither a refusal nor a mark.
TEST_F(StandinBudgetGenberegnTest, AnAccountOutsideItsPanesDefinitionIsRefusedAndNotMarked)
{
    // 6410 01 is an investment of "IF"; 1110 00 lies outside it. A frame of no pane names no area.
    FBudget.markerKontoAnvendtHvisIndenforBudgetdefinition(kOestergaard, QStringLiteral("IF"), 1, 641001);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.markerKontoAnvendtHvisIndenforBudgetdefinition(kOestergaard, QStringLiteral("IF"), 1, 111000);
    }),
        1820730);
    FBudget.markerKontoAnvendtHvisIndenforBudgetdefinition(kOestergaard, QString(), 1, 111000);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_konto_anvendt WHERE system_nummer = 5001 AND konto = 641001"), 1);
    // Covers both calls with 111000, the refused one and the one without a pane.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_konto_anvendt WHERE konto = 111000"), 0);
}

// The import turns totals into figures per hectare. Sales of 600.000 kr. / 50 = 12.000 kr. are
// stored as 1200000, the quantity 400 / 50 = 8 as 800, seed of -45.000 kr. / 50 = -900 kr. as
// -90000, and the area of 50 ha as 5000.
TEST_F(StandinBudgetGenberegnTest, TheDeliveryImportsAsVinterhvedesPropertyCalculation)
{
    const QString opgaveId = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND "
                                                   "alternativ_nr = 1"));
    generel::InvalidStateStates fejl;
    const auto svar = FBudget.importerEjendomsKalkuler(kOestergaard, 1, opgaveId, {Levering(true)}, fejl, 1);
    EXPECT_TRUE(fejl.isEmpty());
    ASSERT_EQ(svar.size(), 1);
    EXPECT_EQ(svar[0]->id(), QStringLiteral("levering-1"));
    // The answer carries today's date as the day of transfer, written as one number such as
    // 20250314, while modtagetKlok comes back as it was sent.
    EXPECT_EQ(svar[0]->overfoertDato(),
        Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day());
    EXPECT_EQ(svar[0]->modtagetKlok(), 500);

    const std::string kalkule = "(SELECT id FROM budget_kalkule WHERE system_nummer = 5001 AND alternativ_nr = 1 AND "
                                "produktionsgren = 110)";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule WHERE navn = ?1 AND id = " + kalkule,
                  QStringLiteral("Vinterhvede, planteavl")),
        1);
    // Per hectare: 8 hkg at 1.500 kr. on 1010 00, 900 kr. of seed on 2010 00; the task's 50 ha.
    EXPECT_EQ(Count("SELECT beloeb_oere FROM budget_kalkule_linie WHERE konto = 101000 AND kalkule_id = " + kalkule),
        1200000);
    EXPECT_EQ(Count("SELECT maengde FROM budget_kalkule_linie WHERE konto = 101000 AND kalkule_id = " + kalkule), 800);
    EXPECT_EQ(
        Count("SELECT beloeb_oere FROM budget_kalkule_linie WHERE konto = 201000 AND kalkule_id = " + kalkule), -90000);
    EXPECT_EQ(Count("SELECT omfang FROM budget_omfang WHERE produktionsgren = 110 AND opgave_id = " + kOpgave), 5000);
    // Asks for the whole year, 1 January to 31 December. The same period under alternative 7 must
    // give false, so the answer depends on the alternative too.
    EXPECT_TRUE(FBudget.findesEjendomsKalkulePaaBudgetopgave(kOestergaard, 1, kAar * 10000 + 101, kAar * 10000 + 1231));
    EXPECT_FALSE(
        FBudget.findesEjendomsKalkulePaaBudgetopgave(kOestergaard, 7, kAar * 10000 + 101, kAar * 10000 + 1231));
}

// The refusal is an entry in the list, and the delivery still comes back, with 0 as its date of
// transfer.
TEST_F(StandinBudgetGenberegnTest, ADeliveryThatMayNotBeTransferredIsRefusedAndChangesNothing)
{
    const QString opgaveId = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND "
                                                   "alternativ_nr = 1"));
    // The ids are added to the count, so a calculation replaced by a row with another id would
    // show even if the number of rows stayed the same.
    const qint64 foer = Count("SELECT count(*) + sum(id) FROM budget_kalkule");
    generel::InvalidStateStates fejl;
    const auto svar = FBudget.importerEjendomsKalkuler(kOestergaard, 1, opgaveId, {Levering(false)}, fejl, 1);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820740);
    ASSERT_EQ(svar.size(), 1);
    EXPECT_EQ(svar[0]->overfoertDato(), 0);
    EXPECT_EQ(Count("SELECT count(*) + sum(id) FROM budget_kalkule"), foer);
}

} // namespace StandinBudgetGenberegnTest

} // namespace StandinTest
