// The budget definition's lines and intervals, the panes by picture, the option code table and the
// supplementary lines of the panes "FA" and "FB" on the stand-in through the generated budget stub: what
// a save keeps, what is refused without a change, and a value seen both on the one-column screen and in
// the five columns of the budget and follow-up screens.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBudget20SupplerendeTest {

using supplerendeoplysninger::SupplOplNiveau;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
// One above the smallest 32-bit int. The five-column test expects it as the place of column 2,
// while SupLinie passes 0 as its default place.
constexpr int kIngenSted = -2147483647;

// First day of the current year as a yyyymmdd number: in 2025 it gives 2025 * 10000 + 101 =
// 20250101. The year comes from Kalender, so the tests follow its day and hold no fixed year.
int Fra()
{
    return Kalender::IDag().year() * 10000 + 101;
}

// Last day of the same year in the same form, for example 20251231.
int Til()
{
    return Kalender::IDag().year() * 10000 + 1231;
}

class StandinBudget20SupplerendeTest : public StandinTest
{
protected:
    // Finds a pane by its code among those of the budget picture. A miss is recorded with
    // ADD_FAILURE because gtest's ASSERT macros cannot be used in a function that returns a value;
    // the empty state returned then lets the caller go on without dereferencing null.
    budget::BudgetDefRudeState Rude(const QString &RudeId)
    {
        for (const auto &r : FFacade.listDefRuderOnBilledOmraade(budget::BilledOmraade::BUDGETBILLEDE)) {
            if (r->rudeId() == RudeId)
                return r;
        }
        ADD_FAILURE() << "no pane " << RudeId.toStdString();
        return std::make_shared<budget::TBudgetDefRudeState>();
    }

    // Lists the pane anew for Østergård, version 1 and the current year, and returns the first
    // line whose text matches exactly. Calling it after a save or delete therefore shows what the
    // server now answers. A miss is handled as in Rude.
    budget::BudgetSupLinieState SupLinie(const QString &RudeId, const QString &Tekst, int Alternativ = 0, int Sted = 0)
    {
        for (const auto &l : FFacade.listBudgetSupTilRude(
                 RudeId, 1, kOestergaard, Alternativ, Sted, Fra(), Til(), SupplOplNiveau::LANDS_NIVEAU)) {
            if (l->tekst() == Tekst)
                return l;
        }
        ADD_FAILURE() << "no line " << Tekst.toStdString();
        return std::make_shared<budget::TBudgetSupLinieState>();
    }

    budget::TBudgetFacadeStub FFacade;
};

TEST_F(StandinBudget20SupplerendeTest, DefinitionLinesKeepEveryMemberAndRefuseWhatDoesNotFit)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(FFacade.listDefRuderOnBilledOmraade(budget::BilledOmraade::BUDGETBILLEDE).size(), 7);
    EXPECT_EQ(FFacade.listDefRuderOnBilledOmraade(budget::BilledOmraade::PREVIEWBILLEDE).size(), 1);
    const auto oplysninger = FFacade.listBudgetDefRuderTilBilledKode(budget::BilledKode(1));
    // Must be an ASSERT, as the next lines index both elements.
    ASSERT_EQ(oplysninger.size(), 2);
    EXPECT_EQ(oplysninger[0]->rudeId(), QStringLiteral("FA"));
    EXPECT_EQ(oplysninger[1]->iType(), budget::IntervalType::BUDGETOPLYSNINGER);

    auto linie = std::make_shared<budget::TBudgetDefLinieState>();
    // The "[NEW]" prefix marks a state that has not been stored; the save has to answer with an id
    // of its own in its place.
    linie->setId(QStringLiteral("[NEW]1"));
    linie->setLinienr(70);
    linie->setLinietekst(QStringLiteral("Afskrivninger på bygninger"));
    linie->setNiveau(2);
    linie->setFortegn(budget::FortegnType::NEGATIV);
    linie->setStreg(budget::StregType::STREG_SORT);
    linie->setTomLinie(budget::TomLinieType::TOM_LINIE_EFTER);
    linie->setUdfold(budget::UdfoldType::INGENUDFOLD);
    linie->setKolonneTekst3(QStringLiteral("Ændring"));
    linie->setAntalDecimaler2(2);
    linie->setNotenr(QStringLiteral("7a"));
    linie->setNavneKontoGrund(1234);
    linie->setNavneKontoSpec(5);
    // Passed in empty and filled by the save, which is how the interval made from the naming
    // account is seen here.
    budget::BudgetDefLinieIntervalStateArray intervaller;
    const auto gemt = FFacade.saveBudgetDefLinieUpdateInterval(QStringLiteral("RB"), 1, linie, intervaller);
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->linietekst(), linie->linietekst());
    EXPECT_EQ(gemt->fortegn(), budget::FortegnType::NEGATIV);
    EXPECT_EQ(gemt->streg(), budget::StregType::STREG_SORT);
    EXPECT_EQ(gemt->tomLinie(), budget::TomLinieType::TOM_LINIE_EFTER);
    EXPECT_EQ(gemt->udfold(), budget::UdfoldType::INGENUDFOLD);
    EXPECT_EQ(gemt->kolonneTekst3(), QStringLiteral("Ændring"));
    EXPECT_EQ(gemt->antalDecimaler2(), 2);
    EXPECT_EQ(gemt->notenr(), QStringLiteral("7a"));
    EXPECT_EQ(gemt->navneKontoSpec(), 5);
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("LANDSADM"));
    // The naming account 1234-05 became the line's interval.
    ASSERT_EQ(intervaller.size(), 1);
    // Account and specification are joined as 1234 * 100 + 5 = 123405.
    EXPECT_EQ(intervaller[0]->fraInterval(), 123405);
    EXPECT_EQ(intervaller[0]->budgetDefLinieID(), gemt->id());

    // A saved line is changed in place.
    gemt->setLinietekst(QStringLiteral("Afskrivninger"));
    const auto rettet = FFacade.saveBudgetDefLinie(QStringLiteral("RB"), 1, gemt);
    EXPECT_EQ(rettet->id(), gemt->id());
    EXPECT_EQ(rettet->linietekst(), QStringLiteral("Afskrivninger"));
    // Left untouched between the two saves, so it shows that the second save did not lose the
    // other members.
    EXPECT_EQ(rettet->notenr(), QStringLiteral("7a"));

    // An interval from the pane's object id; one that runs backwards is refused.
    auto interval = std::make_shared<budget::TBudgetDefLinieIntervalState>();
    interval->setId(QStringLiteral("[NEW]2"));
    interval->setFraInterval(199999);
    interval->setTilInterval(100000);
    interval->setIType(budget::IntervalType::KONTO);
    budget::BudgetDefLinieState efter;
    // This is the object id of the pane, not its code "RB"; the interval save takes the former,
    // while the interval delete below takes the latter.
    const QString rb = Rude(QStringLiteral("RB"))->id();
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDefLinieIntv(rb, gemt->id(), interval, efter); }), 1820420);
    interval->setFraInterval(100000);
    interval->setTilInterval(199999);
    interval->setPostType(budget::PosteringsType::SAL);
    interval->setNote(QStringLiteral("N1"));
    const auto gemtInterval = FFacade.saveBudgetDefLinieIntv(rb, gemt->id(), interval, efter);
    EXPECT_EQ(gemtInterval->postType(), budget::PosteringsType::SAL);
    EXPECT_EQ(gemtInterval->note(), QStringLiteral("N1"));
    EXPECT_EQ(efter->id(), gemt->id());
    FFacade.deleteBudgetDefLinieIntv(QStringLiteral("RB"), gemt->id(), gemtInterval->id(), efter);
    // The one left is the interval from the naming account, so neither the refused save nor the
    // second save of the line added a row. The id is put into the SQL without quotes and so has to
    // be numeric.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_interval WHERE linie_id = " + gemt->id().toStdString()), 1);

    // A line number the pane has, an unknown version or pane: refused, nothing stored.
    const qint64 linier = Count("SELECT count(*) FROM budget_def_linie");
    linie->setLinienr(10);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDefLinie(QStringLiteral("RB"), 1, linie); }), 1820419);
    // A free line number, so that the next two refusals can come only from the version and from
    // the pane.
    linie->setLinienr(71);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDefLinie(QStringLiteral("RB"), 7, linie); }), 1820425);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetDefLinie(QStringLiteral("XX"), 1, linie); }), 1810524);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie"), linier);

    FFacade.deleteBudgetDefLinie(QStringLiteral("RB"), gemt->id());
    FFacade.deleteVersionBudgetDefLinier(QStringLiteral("FA"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'FA' AND version_nr = 1"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie WHERE rude_id = 'FA' AND version_nr = 0"), 2);
    // Three rows fewer: the saved line of "RB" and the two lines that "FA" had in version 1. The
    // two of version 0 stay, as deleting a version must not touch another.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie"), linier - 3);

    // The definition is national: a consultant's change is refused.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteVersionBudgetDefLinier(QStringLiteral("RB"), 1); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_def_linie"), linier - 3);
}

TEST_F(StandinBudget20SupplerendeTest, TheOptionCodeTableKeepsOneTextPerValue)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const budget::ValgmulighedStateArray alle = FFacade.listValgmuligheder();
    ASSERT_EQ(alle.size(), 7);
    EXPECT_EQ(alle[0]->referenceTekst(), QStringLiteral("Bedriftens art"));

    auto ny = std::make_shared<budget::TValgmulighedState>();
    ny->setId(QStringLiteral("[NEW]3"));
    ny->setReferenceNr(101);
    ny->setSekvens(4);
    ny->setTekst(QStringLiteral("Fjerkræ"));
    ny->setRefVaerdi(4);
    const auto gemt = FFacade.saveValgmulighed(ny->id(), ny);
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->tekst(), QStringLiteral("Fjerkræ"));
    ny->setRefVaerdi(2);
    // The first argument names the stored option, although ny was built with a "[NEW]" id. Moving
    // it from value 4 to value 2 is refused, and the list stays at 8, the 7 from the start and the
    // added one.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveValgmulighed(gemt->id(), ny); }), 1820422);
    EXPECT_EQ(FFacade.listValgmuligheder().size(), 8);
    FFacade.deleteValgmulighed(gemt->id());
    // Deleting the same id twice is an error and not a silent success.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteValgmulighed(gemt->id()); }), 1820421);
    EXPECT_EQ(FFacade.listValgmuligheder().size(), 7);
}

TEST_F(StandinBudget20SupplerendeTest, ValuesOfTheScreenAndOfTheTasksColumns)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto jord = SupLinie(QStringLiteral("FB"), QStringLiteral("Jordtype"));
    EXPECT_EQ(jord->oplysningType(), supplerendeoplysninger::SupplOplType::SO_TYPE_VALGMULIGHED);
    ASSERT_EQ(jord->valgmuligheder().size(), 2);
    EXPECT_EQ(jord->valgmuligheder()[1]->tekst(), QStringLiteral("JB 5-6"));
    EXPECT_FALSE(jord->indtastet());
    // A line without a typed value answers -1 together with indtastet() false.
    EXPECT_EQ(jord->numeriskOplysning(), -1);

    jord->setNumeriskOplysning(2);
    const auto gemt = FFacade.saveBudgetSup(kOestergaard, SupplOplNiveau::LANDS_NIVEAU, jord);
    EXPECT_EQ(gemt->id(), jord->id());
    EXPECT_TRUE(gemt->indtastet());
    // The level sent with the save is LANDS_NIVEAU, but the answered line reports INDTASTET
    // because it now holds a typed value.
    EXPECT_EQ(gemt->oplysningNiv(), SupplOplNiveau::INDTASTET);
    EXPECT_EQ(SupLinie(QStringLiteral("FB"), QStringLiteral("Jordtype"))->numeriskOplysning(), 2);

    // A value that is none of the options is refused; a delete takes the value away.
    jord->setNumeriskOplysning(7);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetSup(kOestergaard, SupplOplNiveau::LANDS_NIVEAU, jord); }), 1820424);
    EXPECT_EQ(SupLinie(QStringLiteral("FB"), QStringLiteral("Jordtype"))->numeriskOplysning(), 2);
    // jord was last set to the refused 7; the delete has to remove the stored 2 all the same.
    FFacade.deleteBudgetSup(kOestergaard, SupplOplNiveau::LANDS_NIVEAU, jord);
    EXPECT_FALSE(SupLinie(QStringLiteral("FB"), QStringLiteral("Jordtype"))->indtastet());

    // A value typed in the budget task's column 2 of the five-column pane shows there on both screens.
    budget::Budget5SupLinierState fem = FFacade.listBudget5SupLinier(QStringLiteral("FB"), kOestergaard, 1)[0];
    fem->setNumeriskOplysningKol2(1);
    // The flag is set along with the number; both are checked again in the listings below.
    fem->setNumeriskOplysningKol2Tastet(true);
    const QString femId = FFacade.saveBudget5SupLinier(QStringLiteral("FB"), kOestergaard, fem)->id();
    // The first pass reads the budget screen, the second the follow-up screen, with the same
    // expectations for both.
    for (const bool opfolgning : {false, true}) {
        const budget::Budget5SupLinierStateArray linier = opfolgning
            ? FFacade.listBudgetSupLinier(QStringLiteral("FB"), kOestergaard, 1, budget::Modul(1))
            : FFacade.listBudget5SupLinier(QStringLiteral("FB"), kOestergaard, 1);
        ASSERT_EQ(linier.size(), 2);
        const auto &l = linier[0];
        EXPECT_EQ(l->linietekst(), QStringLiteral("Jordtype"));
        EXPECT_EQ(l->id(), femId) << "the line keeps the id its save answered";
        EXPECT_TRUE(l->skjulkol1()) << "the accounts column has no task";
        EXPECT_FALSE(l->skjulkol2());
        EXPECT_EQ(l->numeriskOplysningKol2(), 1);
        EXPECT_TRUE(l->numeriskOplysningKol2Tastet());
        EXPECT_EQ(l->aktuelValgFarvekol2(), budget::FarveKode::BLAA);
        EXPECT_EQ(l->valgkol2().size(), 2);
        EXPECT_EQ(l->budgetFradatokol2(), Fra());
        EXPECT_EQ(l->stedNrkol2(), kIngenSted);
        // The second line of the pane was not saved, so a typed mark here would mean that the
        // value had spread to its neighbour.
        EXPECT_FALSE(linier[1]->numeriskOplysningKol2Tastet());
    }

    // Vestergård only reads for the farmer.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    const qint64 vaerdier = Count("SELECT count(*) FROM budget_sup_vaerdi");
    // jord was last set to 7, which was refused above with 1820424. Expecting 1005001 here also
    // requires the access check to come before the check of the value.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveBudgetSup(kVestergaard, SupplOplNiveau::LANDS_NIVEAU, jord); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_sup_vaerdi"), vaerdier);
}

} // namespace StandinBudget20SupplerendeTest
} // namespace StandinTest
