// The asset register of 9650 00 against the stand-in, as DEMO on Østergård (10001): the tractor on
// 6410 01 with a typed opening and an investment of the year, straight-line depreciation over a typed
// life, the warning before a life of 0, the stop flags and the corrections that go again, and the
// refusal of a task another user has locked.

#include <cmath>
#include <string>

#include <QDate>

#include "StandinBudgetFixture.h"
#include "platform/Kalender.h"

namespace StandinTest {

namespace StandinBudgetAnlaegTest {

// Drives the asset register through the facade's list, save and delete calls and judges the result
// by reading the register again. Register() gathers one reading in a TRegister, from which Linie()
// picks a line by account and kind. GemPrimo() and GemLevetid() copy such a reading, change a few
// fields, raise the typed flag and send it back. All of them hand FKolonne to the facade, so
// SetUp() must have found a budget column first. Amounts in kroner are mostly compared as whole
// øre through Oere().
constexpr int kTraktor = 641001;
// Read once, when the program starts, so the months stored in the database and the dates expected
// from the server are built on the same year.
const int kAar = Kalender::IDag().year();

// Holds the lines together with the out-parameters of the same call, so that a test compares
// figures and life from one reading.
struct TRegister
{
    budget::AfskrivningSpecifikationLinieStateArray Linier;
    budget::AfskrivningSpecifikationLinieState Ialt;
    budget::AfskrivningSpecifikationLinieState Linie2;
    budget::AfskrivningVariableState Variable;
    generel::InvalidStateStates Fejl;

    // Builds the id from account and kind, so 641001 and "primo" look for "anlaeg-641001-primo".
    // Gives null when no line has that id; a caller that reads straight through the result relies
    // on the line being there.
    budget::AfskrivningSpecifikationLinieState Linie(int Konto, const char *Art) const
    {
        const QString id = QStringLiteral("anlaeg-%1-%2").arg(Konto).arg(QLatin1String(Art));
        for (const auto &l : Linier) {
            if (l->id() == id)
                return l;
        }
        return nullptr;
    }
};

class StandinBudgetAnlaegTest : public StandinBudgetTest
{
protected:
    void SetUp() override
    {
        StandinBudgetTest::SetUp();
        // A failed ASSERT in the base only leaves the base's SetUp(), so it is checked here before
        // anything more is asked of the server.
        if (HasFatalFailure())
            return;
        const budget::KolonneOpstillingStateArray kolonner = Kolonner();
        ASSERT_GE(kolonner.size(), 2);
        // The second column of the budget screen, hence the demand for at least two above. The
        // check that follows makes sure that the column belongs to a budget task.
        FKolonne = kolonner[1];
        ASSERT_FALSE(FKolonne->budgetOpgaveID().isEmpty());
        // 400.000 kr. invested in the tractor in February, nothing else of the year on its account.
        Execute("DELETE FROM budget_tal WHERE konto = 641001 AND opgave_id = " + kOpgave);
        // Months are stored as year * 100 + month, so February 2025 would be 202502, and amounts
        // as øre, so 40000000 is 400.000 kr.
        Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, tastet) VALUES (" + kOpgave
                + ", 641001, 0, ?1, 40000000, 1)",
            QString::number(kAar * 100 + 2));
    }

    // The defaults name the register that the save helpers write to, 9650 with 0. A refusal is not
    // caught here, so a test can wrap the call in RefusalCode().
    TRegister Register(int Grund = 9650, int Spec = 0)
    {
        TRegister r;
        r.Linier = FBudget.listAfskrivningSpecifikation(
            kOestergaard, FKolonne, Grund, Spec, 1, budget::Modul(0), r.Ialt, r.Linie2, r.Variable, r.Fejl);
        return r;
    }

    // Returns the warnings of the save, so an empty list means that nothing was asked. Bekraeftet
    // answers a warning in advance: a life of 0 is stored only when it is true.
    generel::InvalidStateStates GemLevetid(int Aar, int Mdr, bool Bekraeftet)
    {
        // Works on a copy of a fresh reading, so the fields not set below go back to the server as
        // it gave them, and the reading itself is not altered.
        auto v = std::make_shared<budget::TAfskrivningVariableState>(*Register().Variable);
        v->setLevetidAar(Aar);
        v->setLevetidMdr(Mdr);
        v->setLevetidAarTastet(true);
        generel::InvalidStateStates advarsler;
        FBudget.saveAfskrivningVariable(kOestergaard, FKolonne, 9650, 0, 1, advarsler, Bekraeftet, v);
        return advarsler;
    }

    // Types an opening cost price on the tractor. The tests call it with 0 to keep the amounts
    // booked in earlier years out of the sum, which leaves the 400.000 kr. of the year as the only
    // thing to depreciate.
    void GemPrimo(double Kroner)
    {
        auto primo
            = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*Register().Linie(kTraktor, "primo"));
        primo->setKostpris(Kroner);
        primo->setKostprisTastet(true);
        generel::InvalidStateStates advarsler;
        FBudget.saveAfskrivningSpecifikationer(kOestergaard, FKolonne, 9650, 0, 1, {primo}, advarsler, false);
        EXPECT_TRUE(advarsler.isEmpty());
    }

    // Passed to the register calls and set by SetUp(); one test swaps it for an empty column to
    // provoke a refusal.
    budget::KolonneOpstillingState FKolonne;
};

// The figures follow from an opening of 0: 400.000 / 8 = 50.000 kr. a year, about 4.166,67 kr. a
// month, and a closing value of 0 + 400.000 - 50.000 = 350.000 kr.
TEST_F(StandinBudgetAnlaegTest, AnInvestmentWithALifeOfEightYearsDepreciatesAnEighthAYear)
{
    GemPrimo(0);
    EXPECT_TRUE(GemLevetid(8, 0, false).isEmpty());

    const TRegister r = Register();
    EXPECT_TRUE(r.Fejl.isEmpty());
    // The register lists every machine of 6410 xx.
    for (const int konto : {641001, 641002, 641003, 641004})
        EXPECT_TRUE(r.Linie(konto, "afskrivning")) << konto;
    const auto primo = r.Linie(kTraktor, "primo");
    const auto tilgang = r.Linie(kTraktor, "tilgang");
    const auto afskrivning = r.Linie(kTraktor, "afskrivning");
    const auto ultimo = r.Linie(kTraktor, "ultimo");
    // Fatal on a missing line, because the checks below read through all four pointers.
    ASSERT_TRUE(primo && tilgang && afskrivning && ultimo);
    EXPECT_EQ(primo->kostpris(), 0);
    EXPECT_TRUE(primo->kostprisTastet());
    EXPECT_EQ(primo->kostprisFarve(), 0x0000FF);
    EXPECT_EQ(Oere(tilgang->mellemResultat()), Oere(400000));
    // The second month is February, where SetUp() placed the investment, so it carries the whole
    // addition.
    EXPECT_EQ(Oere(tilgang->maanedVardiMd2()), Oere(400000));
    EXPECT_EQ(Oere(afskrivning->mellemResultat()), Oere(50000));
    // A twelfth of 50.000 kr. is no whole number of øre, so it is compared within 0.01 kr. and not
    // through Oere().
    EXPECT_NEAR(afskrivning->maanedVardiMd1(), 50000.0 / 12, 0.01);
    EXPECT_EQ(afskrivning->modkontoErhverv(), 341000);
    EXPECT_EQ(Oere(ultimo->kostpris()), Oere(350000));
    EXPECT_EQ(ultimo->maanedNavnMd1(), QStringLiteral("jan"));
    // The date is one number of year, month and day; dividing by 100 drops the day, so 20250228
    // gives 202502 and leap years need no case of their own.
    EXPECT_EQ(ultimo->maanedUltimoDatoMd2() / 100, kAar * 100 + 2);

    // The typed life stops the server's own; its stop goes again.
    EXPECT_EQ(r.Variable->levetidAar(), 8);
    EXPECT_TRUE(r.Variable->restlevetidStoppet());
    EXPECT_TRUE(r.Variable->levetidAarTastet());
    // Only the first of the six flags is raised. The next reading shows that the typed 8 years go
    // together with the stop, and that without a life nothing is depreciated.
    FBudget.sletStoppedeFelter(kOestergaard, FKolonne, 9650, 0, true, false, false, false, false, false, 1);
    const TRegister igen = Register();
    EXPECT_FALSE(igen.Variable->restlevetidStoppet());
    EXPECT_EQ(igen.Variable->levetidAar(), 0);
    EXPECT_EQ(igen.Linie(kTraktor, "afskrivning")->mellemResultat(), 0);
}

// The same save is made twice. Unconfirmed it returns one warning and must leave the 8 years and
// their 50.000 kr. alone; confirmed it goes through without a warning.
TEST_F(StandinBudgetAnlaegTest, ALifeOfZeroWarnsAndIsStoredOnlyWhenConfirmed)
{
    GemPrimo(0);
    // With 8 years in place, a 0 that was stored too early would show in the readings below.
    ASSERT_TRUE(GemLevetid(8, 0, false).isEmpty());

    const generel::InvalidStateStates advarsler = GemLevetid(0, 0, false);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1820706);
    EXPECT_FALSE(advarsler[0]->errorText().isEmpty());
    EXPECT_EQ(Register().Variable->levetidAar(), 8);
    EXPECT_EQ(Oere(Register().Linie(kTraktor, "afskrivning")->mellemResultat()), Oere(50000));

    EXPECT_TRUE(GemLevetid(0, 0, true).isEmpty());
    const TRegister r = Register();
    EXPECT_EQ(r.Variable->levetidAar(), 0);
    // A confirmed 0 is still a typed life, so the stop stays on. Deleting the stop also gives a
    // life of 0, but with the stop lifted.
    EXPECT_TRUE(r.Variable->restlevetidStoppet());
    EXPECT_EQ(r.Linie(kTraktor, "afskrivning")->mellemResultat(), 0);
}

TEST_F(StandinBudgetAnlaegTest, TheCorrectionsGoAndTheServersValuesReturn)
{
    // The opening to expect when none is typed: what is booked on the account before 1 January,
    // written as year * 10000 + 101. An account without postings counts as 0.
    const qint64 bogfoert = Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = "
                                  "5001 AND konto = 641001 AND posterings_dato < ?1",
        QString::number(kAar * 10000 + 101));
    // Has to be checked before GemPrimo(0), whose typed value takes the place of the booked one.
    EXPECT_EQ(Oere(Register().Linie(kTraktor, "primo")->kostpris()), bogfoert);
    GemPrimo(0);
    ASSERT_TRUE(GemLevetid(8, 0, false).isEmpty());

    // A typed month of depreciation, and its correction deleted by the month's mark.
    auto maaned
        = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*Register().Linie(kTraktor, "afskrivning"));
    // March gets 1.000 kr. instead of the calculated 4.166,67 kr., far enough apart to tell which
    // of them a later reading shows.
    maaned->setMaanedVardiMd3(1000);
    maaned->setMaanedVardiMd3Tastet(true);
    generel::InvalidStateStates advarsler;
    FBudget.saveAfskrivningSpecifikationer(kOestergaard, FKolonne, 9650, 0, 1, {maaned}, advarsler, false);
    auto afskrivning = Register().Linie(kTraktor, "afskrivning");
    EXPECT_EQ(afskrivning->maanedVardiMd3(), 1000);
    EXPECT_TRUE(afskrivning->maanedVardiMd3Tastet());
    EXPECT_EQ(afskrivning->maanedVardiFarveMd3(), 0x0000FF);
    // No argument names the month. The line just read carries the typed mark on March, which is
    // why it is read again after the save.
    FBudget.sletKorrektionSolgtAndelOgScrapVardiMaaned(kOestergaard, FKolonne, 9650, 0, afskrivning, 1);
    afskrivning = Register().Linie(kTraktor, "afskrivning");
    EXPECT_FALSE(afskrivning->maanedVardiMd3Tastet());
    EXPECT_NEAR(afskrivning->maanedVardiMd3(), 50000.0 / 12, 0.01);

    FBudget.sletKorrektionPrimo(kOestergaard, FKolonne, Register().Linie(kTraktor, "primo"), 9650, 0, 1);
    const auto primo = Register().Linie(kTraktor, "primo");
    EXPECT_FALSE(primo->kostprisTastet());
    EXPECT_EQ(Oere(primo->kostpris()), bogfoert);
}

// Two typed months and a typed opening stand side by side. One call with the depreciation line
// clears both months, while the opening of 1.000 kr. keeps its value and its mark.
TEST_F(StandinBudgetAnlaegTest, ThePostAdjustingDeleteTakesTheTypedMonthsAndLeavesTheOpening)
{
    GemPrimo(1000);
    ASSERT_TRUE(GemLevetid(8, 0, false).isEmpty());
    auto maaneder
        = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*Register().Linie(kTraktor, "afskrivning"));
    maaneder->setMaanedVardiMd2(700);
    maaneder->setMaanedVardiMd2Tastet(true);
    maaneder->setMaanedVardiMd5(900);
    maaneder->setMaanedVardiMd5Tastet(true);
    generel::InvalidStateStates advarsler;
    FBudget.saveAfskrivningSpecifikationer(kOestergaard, FKolonne, 9650, 0, 1, {maaneder}, advarsler, false);
    // Shows that the marks were really stored; otherwise the checks after the delete could pass
    // without anything having been deleted.
    ASSERT_TRUE(Register().Linie(kTraktor, "afskrivning")->maanedVardiMd5Tastet());

    FBudget.sletKorrektionEfterpostering(kOestergaard, FKolonne, Register().Linie(kTraktor, "afskrivning"), 9650, 0, 1);
    const TRegister r = Register();
    const auto afskrivning = r.Linie(kTraktor, "afskrivning");
    EXPECT_FALSE(afskrivning->maanedVardiMd2Tastet());
    EXPECT_FALSE(afskrivning->maanedVardiMd5Tastet());
    EXPECT_EQ(afskrivning->maanedVardiFarveMd5(), 0x000000);
    EXPECT_TRUE(r.Linie(kTraktor, "primo")->kostprisTastet());
    EXPECT_EQ(r.Linie(kTraktor, "primo")->kostpris(), 1000);

    // A line of another register is refused.
    auto fremmed = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*afskrivning);
    // Nothing but the id differs from a line that was accepted above, so the refusal comes from
    // the account 111000 in it.
    fremmed->setId(QStringLiteral("anlaeg-111000-afskrivning"));
    EXPECT_EQ(RefusalCode([&] { FBudget.sletKorrektionEfterpostering(kOestergaard, FKolonne, fremmed, 9650, 0, 1); }),
        1820701);
}

// 9650 00's register heads each machine with its account and its name in the chart.
TEST_F(StandinBudgetAnlaegTest, TheRegistersMachinesAreNamedAsInTheChart)
{
    const TRegister r = Register();
    struct TCase
    {
        int Konto;
        const char *Tekst;
    };
    const TCase cases[] = {{641001, "6410 01 Traktor"}, {641002, "6410 02 Mejetærsker"}};
    for (const TCase &c : cases) {
        const auto hoved = r.Linie(c.Konto, "konto");
        ASSERT_TRUE(hoved) << c.Konto;
        // The text is decoded as UTF-8, since read as Latin-1 the æ of the second name would
        // become two characters.
        EXPECT_EQ(hoved->linietekst(), QString::fromUtf8(c.Tekst));
        EXPECT_TRUE(hoved->fed());
    }
}

// Three refusals follow one another: a line id of another account, an amount out of range and a
// locked task. The row counts at the end cover all three, so none of them may leave a correction
// or a life behind.
TEST_F(StandinBudgetAnlaegTest, ALockedTaskAndAForeignLineAreRefusedAndChangeNothing)
{
    auto fremmed = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*Register().Linie(kTraktor, "primo"));
    fremmed->setId(QStringLiteral("anlaeg-111000-primo"));
    fremmed->setKostprisTastet(true);
    generel::InvalidStateStates advarsler;
    EXPECT_EQ(RefusalCode([&] {
        FBudget.saveAfskrivningSpecifikationer(kOestergaard, FKolonne, 9650, 0, 1, {fremmed}, advarsler, false);
    }),
        1820701);

    // An opening beyond the amounts the server keeps is an unreadable call.
    auto stor = std::make_shared<budget::TAfskrivningSpecifikationLinieState>(*Register().Linie(kTraktor, "primo"));
    // A valid double, but far above the roughly 9.2e18 that a 64-bit number of øre can hold.
    stor->setKostpris(1e300);
    stor->setKostprisTastet(true);
    EXPECT_EQ(RefusalCode([&] {
        FBudget.saveAfskrivningSpecifikationer(kOestergaard, FKolonne, 9650, 0, 1, {stor}, advarsler, false);
    }),
        -1);

    Execute("UPDATE budget_opgave SET laast = 1, laast_af = 'ANDEN' WHERE id = " + kOpgave);
    // Confirmed in advance, so no warning can come in place of the refusal. GemLevetid() reads the
    // register before it saves, and that reading is allowed on a locked task.
    EXPECT_EQ(RefusalCode([&] { GemLevetid(8, 0, true); }), 1820302);
    const TRegister r = Register();
    EXPECT_FALSE(r.Variable->restlevetidStoppet());
    // The lock shows in the reading as write protection, both on the life and on the months of a
    // line.
    EXPECT_TRUE(r.Variable->levetidAarSkrivebeskyttet());
    EXPECT_TRUE(r.Linie(kTraktor, "afskrivning")->maanedVardiSkrivebeskyttetMd1());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_anlaeg_variabel"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_anlaeg_korrektion"), 0);
}

// A column with neither a task nor a period has no months for the register: refused, and the server
// answers on.
TEST_F(StandinBudgetAnlaegTest, AColumnWithoutTaskOrPeriodIsRefused)
{
    FKolonne = std::make_shared<budget::TKolonneOpstillingState>();
    EXPECT_EQ(RefusalCode([this] { Register(); }), 1820301);
    // Expects no refusal code, and puts a usable column back in FKolonne.
    EXPECT_EQ(RefusalCode([this] { FKolonne = Kolonner()[1]; }), 0);
}

// The name accounts of an asset line: the machines beside the heading account, which is the default; an
// account of a relation lists the relation's accounts.
TEST_F(StandinBudgetAnlaegTest, TheNameAccountsOfALineAreItsSpecificationsOrItsRelationsAccounts)
{
    // The account is given without its last two digits, while the answers carry them: 6410 stands
    // for 641000 to 641004.
    const auto maskiner = FBudget.listKonteringIntervaller(kOestergaard, 6410, 0, 1);
    QList<int> numre;
    for (const auto &k : maskiner)
        numre.append(k->kontoNummer());
    // The order counts as well as the numbers, because the checks below take index 0 as the
    // heading account and index 1 as the tractor.
    EXPECT_EQ(numre, (QList<int>{641000, 641001, 641002, 641003, 641004}));
    ASSERT_FALSE(maskiner.isEmpty());
    EXPECT_TRUE(maskiner[0]->erDefaultNavnekonto());
    EXPECT_FALSE(maskiner[1]->erDefaultNavnekonto());
    EXPECT_EQ(maskiner[1]->kontoTekst(), QStringLiteral("Traktor"));

    const auto omsaetning = FBudget.listKonteringIntervaller(kOestergaard, 1010, 0, 1);
    // 1010 belongs to the relation of 1000 to 1999. The number to expect is counted in the
    // property's own chart, so it follows the chart's contents.
    EXPECT_EQ(omsaetning.size(),
        Count("SELECT count(*) FROM konto k JOIN ejendom e ON e.kontoplan_nr = k.kontoplan_nr WHERE e.system_nummer = "
              "5001 AND k.grundkonto BETWEEN 1000 AND 1999"));
}

} // namespace StandinBudgetAnlaegTest

} // namespace StandinTest
