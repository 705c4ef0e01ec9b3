// The budget facade's calculations, account links, basic information, distribution codes and definition
// panes on the stand-in through the generated budget stub, as the consultant DEMO on Østergård (10001,
// system number 5001) and the national administrator LANDSADM for the national data.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBudget19Test {

using namespace ::budget;

// Drives the budget facade as a client would, through FFacade, and checks the answers against the
// database with Count. Each test that calls the stub logs on first, because the user differs
// between tests. The helpers fix the property, this year's period, alternative 1 and no place, so
// a test names just what it varies. States are handled through pointers: a test changes one in
// place and sends it back, or copies it first when the original must stay as it was. Refusals are
// checked in pairs, the code first and then the unchanged rows.
constexpr int kOestergaard = 5001;
constexpr int kIngenSted = -2147483647;

class StandinBudget19Test : public StandinTest
{
protected:
    static int Aar() { return Kalender::IDag().year(); }
    // Periods are passed as yyyymmdd integers: in 2025 Fra() is 20250101 and Til() is 20251231.
    static int Fra() { return Aar() * 10000 + 101; }
    static int Til() { return Aar() * 10000 + 1231; }

    // The national calculation of a branch for Østergård's budget of this year, alternative 1.
    EnhedsKalkuleLandState Land(int Gren, UdvaelgelsesKriterieStateArray &Kriterier)
    {
        // The lines are dropped. The caller gets the state as the result and the possible criteria
        // through Kriterier, which the call fills.
        EnhedsKalkuleLinieStateArray linier;
        return FFacade.listEnhedsKalkuleLand(kOestergaard, Gren, Fra(), Til(), linier, Kriterier, true, 1);
    }

    // Sets the choice on the object the array points to, so the caller's array carries it into the
    // next call. A Refnr that is not in the array changes nothing and gives no error.
    static void Vaelg(UdvaelgelsesKriterieStateArray &Kriterier, int Refnr, int Kode)
    {
        for (const UdvaelgelsesKriterieState &k : Kriterier)
            if (k->refnr() == Refnr)
                k->setAktuelKriterieKode(Kode);
    }

    // Transfers a national calculation to Østergård. With Overskriv false, an existing calculation
    // of the property's own makes the call refuse instead of replacing it.
    EnhedsKalkuleEjendomState Overfoer(
        const EnhedsKalkuleLandState &Land, const UdvaelgelsesKriterieStateArray &Kriterier, bool Overskriv)
    {
        return FFacade.overfoerEnhedsKalkuleLandTilEjendom(
            kOestergaard, 1, kIngenSted, Fra(), Til(), Land, Kriterier, Overskriv);
    }

    // Gives the tail of a query, from FROM on: the caller puts a SELECT list in front and may add
    // further conditions with AND, as the WHERE clause comes last.
    std::string EgenKalkule(int Gren) const
    {
        return "FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = " + std::to_string(Gren);
    }

    // Builds the search parameters for account links. An account is one integer, so 1110 00 is
    // 111000, and 0 is passed where no single main account is meant. VisLand chooses the national
    // links over the property's own; Ignorer lets a transfer go through despite its warnings.
    BudgetKtoKoblParamState Param(int HovedKonto, bool VisLand, bool Ignorer = false)
    {
        auto p = std::make_shared<TBudgetKtoKoblParamState>();
        p->setId(QStringLiteral("[NEW]1"));
        p->setSystemNr(kOestergaard);
        p->setHovedKonto(HovedKonto);
        p->setAlternativNr(1);
        p->setStedNr(kIngenSted);
        p->setFraDato(Fra());
        p->setTilDato(Til());
        p->setVisAlle(true);
        p->setVisLand(VisLand);
        p->setIgnorerAdvarsler(Ignorer);
        return p;
    }

    // The first calculation definition of this year, "Planteavl".
    KalkuledefinitionState Planteavl()
    {
        for (const KalkuledefinitionState &d : FFacade.listKalkuleDefinitionPaaDato(Fra()))
            if (d->navn() == QStringLiteral("Planteavl"))
                return d;
        // ASSERT macros need a function that returns void, so the failure is recorded here and an
        // empty state is returned. The caller can then go on without following a null pointer.
        ADD_FAILURE() << "no definition Planteavl";
        return std::make_shared<TKalkuledefinitionState>();
    }

    TBudgetFacadeStub FFacade;
};

// The national Vinterhvede is 80 hkg at 150 kr. less 810 + 1,900 + 1,100 of costs: 8,190 per hectare.
// "JB 1-3" yields 85 % of that grain; "Økologisk" 70 % at 160 % of the price.
TEST_F(StandinBudget19Test, TheNationalCalculationFollowsTheCriteriaAndReplacesThePropertysOnlyWhenConfirmed)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    UdvaelgelsesKriterieStateArray kriterier;
    const EnhedsKalkuleLandState land = Land(110, kriterier);
    ASSERT_FALSE(land->id().isEmpty());
    EXPECT_EQ(land->navn(), QStringLiteral("Vinterhvede"));
    EXPECT_DOUBLE_EQ(land->dbIalt(), 8190);
    ASSERT_EQ(kriterier.size(), 2);
    EXPECT_EQ(kriterier.at(0)->muligeKriterier().size(), 2);

    struct TValg
    {
        int Jordtype;
        int Driftsform;
        double DB;
    };
    // The costs stay at 3,810. {1, 1}: 80 × 0.85 = 68 hkg at 150 is 10,200, less 3,810 = 6,390.
    // {2, 2}: 80 × 0.70 = 56 hkg at 150 × 1.6 = 240 is 13,440, less 3,810 = 9,630. {2, 1} returns
    // to 8,190, which shows that the earlier choices leave nothing behind.
    const TValg valg[] = {{1, 1, 6390}, {2, 2, 56 * 240 - 3810}, {2, 1, 8190}};
    for (const TValg &v : valg) {
        Vaelg(kriterier, 1, v.Jordtype);
        Vaelg(kriterier, 2, v.Driftsform);
        EnhedsKalkuleLinieStateArray linier;
        // The criteria go in with the choices just made, and the calculation is made anew from
        // them; linier is filled by the call.
        const EnhedsKalkuleLandState igen
            = FFacade.listEnhedsKalkuleLandMedKriterier(kOestergaard, 110, Fra(), Til(), kriterier, linier, true, 1);
        EXPECT_DOUBLE_EQ(igen->dbIalt(), v.DB) << v.Jordtype << "/" << v.Driftsform;
        ASSERT_EQ(linier.size(), 4);
        EXPECT_DOUBLE_EQ(linier.at(0)->beloebIAlt(), linier.at(0)->maengde1() * linier.at(0)->pris1());
    }

    // Østergård has a Vinterhvede of its own: the first transfer asks and changes nothing.
    Vaelg(kriterier, 1, 1);
    // The loop ended on {2, 1}, so both choices are set again. land still holds 8,190 from the
    // first call; the 6,390 expected after the transfer therefore has to come from the criteria
    // sent along, not from the total in land.
    Vaelg(kriterier, 2, 1);
    // Count returns the value the query selects, so this is the id of the property's calculation,
    // not a number of rows. The same id after the refusal means that the same row is still there.
    const qint64 foer = Count("SELECT id " + EgenKalkule(110));
    EXPECT_EQ(RefusalCode([&] { Overfoer(land, kriterier, false); }), 1302002);
    EXPECT_EQ(Count("SELECT id " + EgenKalkule(110)), foer);
    // Amounts are stored in øre: 894000 is 8,940 kr., the sum of the property's own lines before
    // the transfer.
    EXPECT_EQ(
        Count("SELECT sum(beloeb_oere) FROM budget_kalkule_linie WHERE kalkule_id = " + std::to_string(foer)), 894000);

    const EnhedsKalkuleEjendomState egen = Overfoer(land, kriterier, true);
    EXPECT_EQ(egen->navn(), QStringLiteral("Vinterhvede"));
    EXPECT_DOUBLE_EQ(egen->dbIalt(), 6390);
    EXPECT_FALSE(egen->laast());
    // One row, so the transfer replaced the old calculation and did not add a second beside it.
    // The chosen soil type is stored on that row.
    EXPECT_EQ(Count("SELECT count(*) " + EgenKalkule(110)), 1);
    EXPECT_EQ(Count("SELECT jordtype " + EgenKalkule(110)), 1);

    // The property's calculation as the screens read it, and one line edited: amount = quantity × price.
    EnhedsKalkuleLinieStateArray linier;
    const EnhedsKalkuleEjendomState laest
        = FFacade.listEnhedsKalkuleEjendom(kOestergaard, 1, 110, Fra(), Til(), linier, false);
    EXPECT_EQ(laest->id(), egen->id());
    ASSERT_EQ(linier.size(), 4);
    linier.at(0)->setMaengde1(70);
    EnhedsKalkuleLinieStateArray efter;
    // The save returns the recalculated total and fills efter with the lines as they now stand.
    // Only the first quantity changed: 70 × 150 = 10,500, less the same costs of 3,810 = 6,690.
    const EnhedsKalkuleEjendomState gemt = FFacade.saveEnhedsKalkuleEjendom(
        kOestergaard, 1, 1, kIngenSted, 110, Fra(), Til(), linier.at(0), efter, true);
    EXPECT_DOUBLE_EQ(gemt->dbIalt(), 70 * 150 - 3810);
    ASSERT_EQ(efter.size(), 4);
    EXPECT_DOUBLE_EQ(efter.at(0)->beloebIAlt(), 10500);
    // The test set the quantity and nothing else; the typed flag and the blue colour are what the
    // save answers with.
    EXPECT_TRUE(efter.at(0)->maengde1Tastet());
    EXPECT_EQ(efter.at(0)->maengde1Farve(), FarveKode::BLAA);
    EXPECT_EQ(efter.at(0)->id(), linier.at(0)->id());
    // A copy of the second line under a new id keeps that line's number, so saving it as a new
    // line is refused. Copying the state first leaves the one in efter untouched.
    auto ny = std::make_shared<TEnhedsKalkuleLinieState>(*efter.at(1));
    ny->setId(QStringLiteral("[NEW]1"));
    EXPECT_EQ(RefusalCode([&] {
        FFacade.saveEnhedsKalkuleEjendom(kOestergaard, 1, 1, kIngenSted, 110, Fra(), Til(), ny, efter, true);
    }),
        1810506);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule_linie WHERE kalkule_id = " + egen->id().toStdString()), 4);

    // A branch without a calculation of the property's own: refused with the code the national screen skips.
    EXPECT_EQ(RefusalCode([&] { FFacade.listEnhedsKalkuleEjendom(kOestergaard, 1, 120, Fra(), Til(), linier, true); }),
        1302003);
}

// Branch 20 is locked on Østergård. The transfer, the line edit and the comment are each refused
// with the same code, and the stored rows are compared before and after.
TEST_F(StandinBudget19Test, ALockedPropertyCalculationRefusesEveryChange)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    UdvaelgelsesKriterieStateArray kriterier;
    const EnhedsKalkuleLandState land = Land(20, kriterier);
    EnhedsKalkuleLinieStateArray linier;
    const EnhedsKalkuleEjendomState egen
        = FFacade.listEnhedsKalkuleEjendom(kOestergaard, 1, 20, Fra(), Til(), linier, true);
    ASSERT_TRUE(egen->laast());
    ASSERT_FALSE(linier.isEmpty());
    // Amounts and number of lines are added into one figure, so a changed amount shows as well as
    // a line added or removed. total() gives 0 where sum() would give null for no rows.
    const qint64 foer = Count("SELECT total(beloeb_oere) + count(*) FROM budget_kalkule_linie WHERE kalkule_id IN "
                              "(SELECT id "
        + EgenKalkule(20) + ")");

    // Confirming the overwrite does not help: the lock is refused with a code of its own, not with
    // the 1302002 that asks for confirmation.
    EXPECT_EQ(RefusalCode([&] { Overfoer(land, kriterier, true); }), 1820304);
    // This changes the client's copy of the line; the database would change only through the save,
    // which is refused.
    linier.at(0)->setPris1(2000);
    EnhedsKalkuleLinieStateArray efter;
    EXPECT_EQ(RefusalCode([&] {
        FFacade.saveEnhedsKalkuleEjendom(kOestergaard, 1, 1, kIngenSted, 20, Fra(), Til(), linier.at(0), efter, true);
    }),
        1820304);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveEjendomKalkuleKommentar(egen->id(), QStringLiteral("Ny")); }), 1820304);
    EXPECT_EQ(Count("SELECT total(beloeb_oere) + count(*) FROM budget_kalkule_linie WHERE kalkule_id IN (SELECT id "
                  + EgenKalkule(20) + ")"),
        foer);
    EXPECT_EQ(Count("SELECT count(*) " + EgenKalkule(20) + " AND kommentar = ''"), 1);
}

// The system calculation of a definition prices its lines from the basic information.
TEST_F(StandinBudget19Test, TheSystemCalculationIsPricedFromTheBasicInformation)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const KalkuledefinitionState planteavl = Planteavl();
    EnhedsKalkuleLinieStateArray linier;
    UdvaelgelsesKriterieStateArray kriterier;
    const EnhedsKalkuleState hoved = FFacade.listEnhedsKalkule(Fra(), Til(), planteavl->id(), true, linier, kriterier);
    EXPECT_DOUBLE_EQ(hoved->dbIalt(), 8190);
    // One line more than the four of the Vinterhvede calculation, because the DB line is included
    // here.
    ASSERT_EQ(linier.size(), 5);
    EXPECT_DOUBLE_EQ(linier.last()->beloebIAlt(), 8190) << "the DB line sums the lines above it";
    ASSERT_EQ(kriterier.size(), 2) << "Planteavl names the soil and the farming";
    ASSERT_EQ(kriterier.at(0)->refnr(), 1);

    // Index 0 is the soil, as the refnr check just above makes sure. The farming keeps the choice
    // it was delivered with, and the result is the same 6,390 as for the choice {1, 1} on the
    // national calculation.
    kriterier.at(0)->setAktuelKriterieKode(1);
    EnhedsKalkuleLinieStateArray jb13;
    EXPECT_DOUBLE_EQ(
        FFacade.listEnhedsKalkuleMedKriterier(Fra(), Til(), planteavl->id(), true, kriterier, jb13)->dbIalt(), 6390);

    // The items the search finds: of one value kind, with the subject's text.
    auto soeg = std::make_shared<TBasisOplysningSoegeParamState>();
    // The conditions narrow each other: prices, in every subject group, whose subject contains
    // "kerne". One item is left.
    soeg->setVaerdi(VaerdiType::PRIS);
    soeg->setAlleEmneGrupper(true);
    soeg->setEmneGruppeId(QStringLiteral("-1"));
    soeg->setEmne(QStringLiteral("kerne"));
    const BasisOplysningStateArray fundet = FFacade.listBasisOplysninger(soeg);
    ASSERT_EQ(fundet.size(), 1);
    EXPECT_EQ(fundet.at(0)->basisNummer(), 2001);
    EXPECT_EQ(FFacade.listEmneGrupper(VaerdiType::MAENGDE).size(), 1);
}

// Works on a copy of Planteavl that is deleted at the end, so the number of definitions can be
// compared with the count taken at the start.
TEST_F(StandinBudget19Test, DefinitionsAndTheirLinesAreSavedCopiedAndRefusedWhole)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const KalkuledefinitionState planteavl = Planteavl();
    const qint64 definitioner = Count("SELECT count(*) FROM budget_kalkuledef");

    // A copy takes the lines and their intervals along.
    auto kopi = std::make_shared<TKalkuledefinitionState>(*planteavl);
    kopi->setId(QStringLiteral("[NEW]1"));
    kopi->setNavn(QStringLiteral("Planteavl, kopi"));
    // The first argument names the definition whose lines are copied. The answer carries the id to
    // use from here on, as the "[NEW]" one was just a placeholder from the client.
    const KalkuledefinitionState gemt = FFacade.saveKalkuleDefinition(planteavl->id(), kopi);
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("LANDSADM"));
    const KalkuledefinitionslinieStateArray linier = FFacade.listKalkuleLinier(gemt->id());
    ASSERT_EQ(linier.size(), 5);
    EXPECT_EQ(linier.at(0)->kontoIntervalAntal(), 1);
    EXPECT_EQ(linier.at(0)->kontoGrundTil(), 1010);
    EXPECT_EQ(linier.at(0)->kontoSpecTil(), 99);

    // Refusals change nothing: a period that ends before it starts, a line number taken, one unknown id
    // among the definitions to delete.
    auto baglaens = std::make_shared<TKalkuledefinitionState>(*gemt);
    // With a start of 20250101 this gives 20250100, which is no calendar day but is still lower
    // than the start.
    baglaens->setPeriodeTil(baglaens->periodeFra() - 1);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKalkuleDefinition(QString(), baglaens); }), 1810503);
    auto dublet = std::make_shared<TKalkuledefinitionslinieState>(*linier.at(1));
    dublet->setId(QStringLiteral("[NEW]2"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKalkuleLinie(gemt->id(), dublet); }), 1810506);
    // One of the two ids is valid. Its definition must survive as well, which is why the count
    // below is still one above the start and the five lines are still there.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKalkuleDefinitioner({gemt->id(), QStringLiteral("999999")}); }), 1810501);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), definitioner + 1);
    EXPECT_EQ(FFacade.listKalkuleLinier(gemt->id()).size(), 5);

    // A second interval on a line counts on the line; a line gone reads without id.
    auto interval = std::make_shared<TKalkuledefinitionKontoIntervalState>();
    interval->setId(QStringLiteral("[NEW]3"));
    interval->setKontoGrundFra(1000);
    interval->setKontoGrundTil(1005);
    interval->setKontoSpecTil(99);
    FFacade.saveKalkuleKontoInterval(gemt->id(), linier.at(0)->id(), interval);
    EXPECT_EQ(FFacade.listKalkuleLinie(linier.at(0)->id())->kontoIntervalAntal(), 2);
    EXPECT_EQ(FFacade.listKalkuleLinie(linier.at(0)->id())->kontoGrundFra(), 1000);
    // The interval now runs from 1000 to 999, so its end lies before its start and the save is
    // refused.
    interval->setKontoGrundTil(999);
    EXPECT_EQ(
        RefusalCode([&] { FFacade.saveKalkuleKontoInterval(gemt->id(), linier.at(0)->id(), interval); }), 1810508);
    FFacade.deleteKalkuleLinie(linier.at(4)->id());
    EXPECT_TRUE(FFacade.listKalkuleLinie(linier.at(4)->id())->id().isEmpty());

    FFacade.deleteKalkuleDefinitioner({gemt->id()});
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), definitioner);
    // Lines whose definition no longer exists would be counted here; 0 means that the delete took
    // the lines along.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef_linie WHERE kalkuledef_id NOT IN "
                    "(SELECT id FROM budget_kalkuledef)"),
        0);
}

// Takes the three kinds of copying in turn: whole definitions to another year, one line to other
// definitions, and the order that waits to be carried out.
TEST_F(StandinBudget19Test, CopiesOfCalculationsAndLinesCountWhatTheyCopy)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const KalkuledefinitionState planteavl = Planteavl();

    // All calculations of this year to next year: two definitions start on 1 January.
    const KalkuleKopiStateArray raekker = FFacade.listKalkuleKopiState(planteavl->id(), 1);
    // The rows come as a pair, the source first and the target second. The target is already
    // filled in with 1 January of next year, and both go back to the copy call as they are.
    ASSERT_EQ(raekker.size(), 2);
    EXPECT_EQ(raekker.at(1)->kopierFraTil(), QStringLiteral("Kopier til"));
    EXPECT_EQ(raekker.at(1)->fraDato(), (Aar() + 1) * 10000 + 101);
    EXPECT_EQ(FFacade.kopierKalkuler(raekker.at(0), raekker.at(1)), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE periode_fra = "
                  + std::to_string((Aar() + 1) * 10000 + 101)),
        2);

    // Line 10 of Planteavl onto the other definitions valid on 1 January: the copy of Planteavl has it.
    const KalkuledefinitionslinieStateArray linier = FFacade.listKalkuleLinier(planteavl->id());
    const KalkuleKopiStateArray linieRaekker
        = FFacade.listKalkulelinieKopiState(planteavl->id(), linier.at(0)->id(), Fra());
    ASSERT_GE(linieRaekker.size(), 2);
    EXPECT_EQ(linieRaekker.at(0)->fraLinieNr(), 10);
    // Row 0 is the line to copy and the rows after it are the possible targets, so mid(1) leaves
    // the source out.
    const KalkuleKopiStateArray maal = linieRaekker.mid(1);
    EXPECT_EQ(FFacade.checkForOverlap(linieRaekker.at(0), maal), 0);
    EXPECT_EQ(FFacade.kopierKalkuleLinier(linieRaekker.at(0), maal), int(maal.size()));
    // The same question as before the copy, with the opposite answer: it counts the targets that
    // already have the line, first none and now each of them.
    EXPECT_EQ(FFacade.checkForOverlap(linieRaekker.at(0), maal), int(maal.size()));
    // The source line is number 10, so an end of 5 makes the range run backwards.
    linieRaekker.at(0)->setTilLinieNr(5);
    EXPECT_EQ(RefusalCode([&] { FFacade.kopierKalkuleLinier(linieRaekker.at(0), maal); }), 1810360);

    // One copy order waits at a time; cancelling it leaves none to cancel.
    EXPECT_TRUE(FFacade.listSenesteKalkuleKopiBestillingEjUdfort()->id().isEmpty());
    // An order already carried out exists from the start, while the waiting one reads as a state
    // without an id. Creating the default order fills that one place, so a second is refused until
    // the first is cancelled.
    EXPECT_FALSE(FFacade.listSenesteKalkuleKopiBestillingUdfort()->id().isEmpty());
    FFacade.opretKalkuleKopiBestillingDefault();
    EXPECT_EQ(FFacade.listSenesteKalkuleKopiBestillingEjUdfort()->kopiTilMiljo(), QStringLiteral("Produktion"));
    EXPECT_EQ(RefusalCode([&] { FFacade.opretKalkuleKopiBestillingDefault(); }), 1810510);
    FFacade.annullereSenesteKalkuleKopiBestilling();
    EXPECT_EQ(RefusalCode([&] { FFacade.annullereSenesteKalkuleKopiBestilling(); }), 1810511);
}

// 1110 00 feeds 2010 00 nationally and on Østergård; a transfer of the national links asks first.
TEST_F(StandinBudget19Test, TheNationalLinksReplaceThePropertysOwnOnlyWhenTheWarningsAreIgnored)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    BudgetMasterKtoKoblState hoved;
    generel::InvalidStateStates fejl;
    const BudgetDetailKtoKoblStateArray land = FFacade.listBudgetDetailKtoKobl(Param(111000, true), hoved, fejl);
    ASSERT_EQ(land.size(), 2);
    EXPECT_TRUE(hoved->tilvalgt());
    EXPECT_EQ(hoved->hovedKontoTekst(), QStringLiteral("Salg af slagtesvin"));
    EXPECT_TRUE(fejl.isEmpty());

    const qint64 foer = Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001");
    generel::InvalidStateStates advarsler;
    FFacade.overfoerBudgetDetailKtoKobl(Param(111000, true), advarsler, 1);
    // A warning comes back in the list and is not thrown, so the caller must look there to learn
    // that nothing was transferred.
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler.at(0)->errorCode(), 1897014);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001"), foer);

    // Emptied so that the warning from the first attempt cannot be mistaken for one from the
    // second.
    advarsler.clear();
    FFacade.overfoerBudgetDetailKtoKobl(Param(111000, true, true), advarsler, 1);
    EXPECT_TRUE(advarsler.isEmpty());
    const BudgetDetailKtoKoblStateArray egen = FFacade.listBudgetDetailKtoKobl(Param(111000, false), hoved, fejl);
    ASSERT_EQ(egen.size(), 2);
    EXPECT_DOUBLE_EQ(egen.at(0)->satsBelob(), 45.0);
    // -1e125 is the null amount, which must pass through the transfer unchanged and not turn into
    // 0.
    EXPECT_DOUBLE_EQ(egen.at(1)->satsKvantum(), -1e125) << "no factor stays no factor";

    // The linked account has no links of its own; the messages say which account feeds it.
    BudgetMasterKtoKoblState tilkoblet;
    generel::InvalidStateStates beskeder;
    EXPECT_TRUE(FFacade.listBudgetDetailKtoKobl(Param(201000, false), tilkoblet, beskeder).isEmpty());
    EXPECT_TRUE(tilkoblet->hovedKontoErTilkoblet());
    EXPECT_FALSE(tilkoblet->id().isEmpty()) << "without an id the client has no main account to show";
    ASSERT_EQ(beskeder.size(), 1);
    EXPECT_EQ(beskeder.at(0)->errorCode(), 1897016);

    // A link of an account to itself, and one to an account the chart lacks, are refused.
    auto kobling = std::make_shared<TBudgetDetailKtoKoblState>(*egen.at(0));
    // The copy keeps the rest of an existing link, so the target account is the one thing that can
    // cause each refusal: first the main account itself, then 123456, which the chart does not
    // have.
    kobling->setId(QStringLiteral("[NEW]9"));
    kobling->setTilkobletKonto(111000);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDetailKtoKobl(Param(111000, false), kobling, 1); }), 1897013);
    kobling->setTilkobletKonto(123456);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDetailKtoKobl(Param(111000, false), kobling, 1); }), 1897011);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001"), 2);
}

// A transfer of all national links takes only the main accounts the property switched on.
TEST_F(StandinBudget19Test, ASwitchedOffMainAccountIsNotTransferred)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const BudgetMasterKtoKoblStateArray hovedkonti = FFacade.listBudgetMasterKtoKobl(Param(0, false));
    ASSERT_EQ(hovedkonti.size(), 1);
    ASSERT_TRUE(hovedkonti.at(0)->tilvalgt());
    // The choice is made on the state and takes effect with the save. The transfer below also
    // ignores warnings, so the switched-off account is what holds the links back.
    hovedkonti.at(0)->setTilvalgt(false);
    EXPECT_FALSE(FFacade.saveBudgetMasterKtoKobl(Param(0, false), hovedkonti.at(0))->tilvalgt());

    const qint64 foer = Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001");
    generel::InvalidStateStates advarsler;
    FFacade.overfoerBudgetDetailKtoKobl(Param(0, true, true), advarsler, 1);
    EXPECT_TRUE(advarsler.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001"), foer);
    // The count alone would miss links replaced by equally many national ones. The property's own
    // rate of 40 would then have become the national 45.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001 AND sats_belob = 40"), 1);

    // A main account the nation does not have cannot be switched on.
    hovedkonti.at(0)->setHovedKonto(201000);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetMasterKtoKobl(Param(0, false), hovedkonti.at(0)); }), 1897010);
    // The refused save left no second row beside the choice already stored.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_tilvalg"), 1);
}

// The account intervals of the budget account relations, which go with their version.
TEST_F(StandinBudget19Test, RelationIntervalsAreKeptPerVersion)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // The lowest id in version 1 is taken as the relation to work on; the calls want it as text.
    const QString omsaetning = QString::number(Count("SELECT min(id) FROM budget_kontering WHERE version_nr = 1"));
    ASSERT_EQ(FFacade.listKonteringKontoIntervaller(omsaetning).size(), 1);

    auto interval = std::make_shared<TKonteringKontoIntervalState>();
    interval->setId(QStringLiteral("[NEW]1"));
    interval->setKontoFra(150000);
    interval->setKontoTil(140000);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKonteringKontoInterval(omsaetning, interval); }), 1810508);
    interval->setKontoFra(130000);
    interval->setKontoTil(139999);
    EXPECT_FALSE(FFacade.saveKonteringKontoInterval(omsaetning, interval)->id().startsWith(QStringLiteral("[NEW]")));
    const KonteringKontoIntervalStateArray intervaller = FFacade.listKonteringKontoIntervaller(omsaetning);
    ASSERT_EQ(intervaller.size(), 2);
    EXPECT_EQ(intervaller.at(1)->kontoFra(), 130000);

    FFacade.deleteBudgetKonteringVerion(1);
    // The relation went with version 1, so asking for its intervals is refused and does not give
    // an empty list. Both of its intervals are gone too, and the one of version 0 remains.
    EXPECT_EQ(RefusalCode([&] { FFacade.listKonteringKontoIntervaller(omsaetning); }), 1810507);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering_interval"), 1) << "version 0 keeps its relation";
}

// Runs the same import twice, first with an unreadable value and then without it, and follows both
// the stored rows and the log.
TEST_F(StandinBudget19Test, AnImportWithAnUnreadableLineChangesNothing)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto filer = std::make_shared<TIndlaesBasisoplysningerState>();
    filer->setBaEmnegrupper(QByteArray("id;type;tekst\n7;1;Priser, kvæg\n"));
    filer->setBaEmner(QByteArray("7;Mælk\n"));
    // Fields are separated by semicolons and decimals by a comma. The second line has the word
    // "ti" where a number belongs.
    filer->setBaBasisoplysninger(QByteArray("5001;7;Mælk, kr. pr. kg;3,10\n5002;7;Foder;ti\n"));
    auto stamdata = std::make_shared<TStamdataBasisoplState>();
    stamdata->setMiljoe(QStringLiteral("Test"));
    generel::InvalidStateStates fejl;
    const qint64 foer = Count("SELECT count(*) FROM budget_basisoplysning");
    EXPECT_EQ(FFacade.indlaesBasisoplysninger(filer, stamdata, fejl).size(), 1);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl.at(0)->errorCode(), 1810520);
    // The texts that go with the error are the line number, counted from 1, and the name of the
    // file. The readable first line is not stored either, as the count below shows.
    EXPECT_EQ(fejl.at(0)->additionalText(), QStringList({QStringLiteral("2"), QStringLiteral("basisoplysninger")}));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_basisoplysning"), foer);

    filer->setBaBasisoplysninger(QByteArray("5001;7;Mælk, kr. pr. kg;3,10\n"));
    fejl.clear();
    // The failed import has its entry in the log as well, so the second import gives two. The
    // price 3,10 is stored in hundredths, as 310.
    EXPECT_EQ(FFacade.indlaesBasisoplysninger(filer, stamdata, fejl).size(), 2);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count("SELECT vaerdi FROM budget_basisoplysning"), 310);
    StamdataBasisoplState laest;
    EXPECT_EQ(FFacade.listIndlaesBasisoplysningerLog(laest).size(), 2);
    EXPECT_EQ(laest->miljoe(), QStringLiteral("Test"));
}

TEST_F(StandinBudget19Test, DistributionCodesPanesAndReports)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    QList<int> koder;
    for (const MaanedsFordelingsState &f : FFacade.listMaanedsFordelinger(-1, 0))
        koder.append(f->kode());
    // -1 asks for every code, and the order counts in this comparison. Code 2 gives one entry,
    // while 0 gives none.
    EXPECT_EQ(koder, QList<int>({1, 2, 3, 4, 96, 99, 102}));
    const MaanedsFordelingsStateArray hoest = FFacade.listMaanedsFordelinger(2, 0);
    ASSERT_EQ(hoest.size(), 1);
    ASSERT_EQ(hoest.at(0)->pctArray().size(), 24);
    // The 24 percentages cover two years of twelve months, counted from 0: index 12 + 8 = 20 is
    // September of the second year.
    EXPECT_DOUBLE_EQ(hoest.at(0)->pctArray().at(12 + 8), 40.0) << "September of the line's own year";
    EXPECT_TRUE(FFacade.listMaanedsFordelinger(0, 0).isEmpty());
    EXPECT_EQ(FFacade.listBudgetMaanedsFordelinger(OpgaveType::BUDGETOPGAVE).size(), 6) << "no expected result";
    EXPECT_EQ(FFacade.listBudgetMaanedsFordelinger(OpgaveType::FORVENTETRESULTATOPGAVE).size(), 7);

    const BudgetDefRudeStateArray ruder = FFacade.listBudgetDefRuder();
    EXPECT_EQ(ruder.size(), 9);
    BudgetDefLinieStateArray linier;
    BudgetDefLinieIntervalStateArray intervaller;
    FFacade.listBudgetDefLinier(QStringLiteral("RB"), 1, linier, intervaller);
    ASSERT_FALSE(linier.isEmpty());
    ASSERT_FALSE(intervaller.isEmpty());
    EXPECT_EQ(linier.at(0)->versionNr(), 1);
    QStringList linieIds;
    for (const BudgetDefLinieState &l : linier)
        linieIds.append(l->id());
    // Lines and intervals come back as two separate arrays. Each interval must point to a line in
    // the same answer, or a client could not place it.
    for (const BudgetDefLinieIntervalState &i : intervaller)
        EXPECT_TRUE(linieIds.contains(i->budgetDefLinieID()));
    EXPECT_EQ(RefusalCode([&] { FFacade.listBudgetDefLinier(QStringLiteral("XX"), 1, linier, intervaller); }), 1810524);

    auto param = std::make_shared<TKommasepareretRapportSoegeParamState>();
    param->setId(QStringLiteral("RB"));
    param->setVersionnr(1);
    EXPECT_TRUE(FFacade.hentKommasepareretRapport(1, param)->rapport().startsWith("Rude;Version;Linienr"));
    // What the id means depends on the report number: a pane code for report 1, a definition's id
    // for report 2. The same parameter object is used again with a new id.
    param->setId(Planteavl()->id());
    const QByteArray kalkuler = FFacade.hentKommasepareretRapport(2, param)->rapport();
    // Six line ends for a definition of five lines leave one for the heading.
    EXPECT_EQ(kalkuler.count("\r\n"), 6) << kalkuler.constData();
    EXPECT_EQ(RefusalCode([&] { FFacade.hentKommasepareretRapport(7, param); }), 1810523);
}

// The budget's texts join those of other modules: a code another module gave a text keeps one.
TEST_F(StandinBudget19Test, TheBudgetsErrorTextsAreKeptOnce)
{
    EXPECT_EQ(Count("SELECT count(*) FROM fejltekst WHERE delopgave_nr = 302 AND fejl_nr = 2"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM fejltekst WHERE delopgave_nr = 810 AND fejl_nr = 33"), 1);
    // Nine numbers are asked for and nine rows expected, so a number registered twice would give
    // ten.
    EXPECT_EQ(Count("SELECT count(*) FROM fejltekst_delopgave WHERE delopgave_nr IN (302, 810, 820, 830, 840, 850, "
                    "860, 875, 897)"),
        9);
}

} // namespace StandinBudget19Test
} // namespace StandinTest
