// The statement-pictures facade's production-branch results and analyses against the stand-in, through
// the client's generated stub, on Østergård (property 10001): the results and the analysis pictures hold
// the sums of the demo postings by production branch and place, a changed figure saves through the
// confirmation loop, and the set-up rows are stored at their levels.

#include <map>
#include <tuple>

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederAnalyseTest {

using opgoerelsebilleder::AnalyseNrDataState;
using opgoerelsebilleder::AnalyseNrDataStateArray;

constexpr int kOestergaard = 5001;
constexpr double kIngenVaerdi = -1e125;
const opgoerelsebilleder::Niveau kLand{0};
const opgoerelsebilleder::Niveau kEjendom{2};

class StandinOpgoerelseBillederAnalyseTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        hovedmodul::TStamoplysningerFacadeStub stamdata;
        ASSERT_EQ(stamdata.hentStamoplysninger(4, 10001)->systemNummer(), kOestergaard);
    }

    // The movements of Østergård's postings from Fra to Til in øre as the cash book states them (a receipt
    // positive, an adjusting posting's debit negative), that satisfy the condition on konto, gren and sted.
    qint64 Sum(int Fra, int Til, const std::string &Hvor) const
    {
        const std::string periode = std::to_string(Fra) + " AND " + std::to_string(Til);
        return Count("SELECT coalesce(sum(oere), 0) FROM (SELECT konto, kode_produktionsgren AS gren, kode_sted AS "
                     "sted, belob_oere AS oere FROM eksternpostering WHERE system_nummer = 5001 "
                     "AND posterings_dato BETWEEN "
            + periode
            + " UNION ALL SELECT konto, kode_produktionsgren, kode_sted, -belob_oere FROM postering WHERE "
              "system_nummer = 5001 AND posterings_type IN ('E', 'I') AND dato BETWEEN "
            + periode + ") WHERE " + Hvor);
    }

    AnalyseNrDataStateArray Billede(int AnalyseNr, bool Beregn = false)
    {
        const QChar opdeling = QLatin1Char(AnalyseNr == 11 ? 'P' : 'S');
        return Beregn ? FStub.beregnAnalyseBillede(
                   AnalyseNr, opdeling, QStringLiteral("SA"), kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), false)
                      : FStub.listAnalyseBillede(AnalyseNr, opdeling, QStringLiteral("SA"), kOestergaard,
                          DemoDato(1, 101), DemoDato(1, 1231), false);
    }

    static AnalyseNrDataState Linie(const AnalyseNrDataStateArray &Billede, int LinieNr)
    {
        for (const AnalyseNrDataState &l : Billede) {
            if (l->linieNr() == LinieNr)
                return l;
        }
        return nullptr;
    }

    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
};

// The cells are the amounts of the task period's postings by branch as the cash book states them (sales
// positive, costs negative): sales and unit costs, their margin.
TEST_F(StandinOpgoerelseBillederAnalyseTest, ProductionBranchResultsAreTheSumsOfThePostings)
{
    const auto resultat = [this](int Sted) {
        opgoerelsebilleder::ProdgreneResultatProdgrenStateArray grene;
        opgoerelsebilleder::ProdgreneResultatLinieStateArray linier;
        opgoerelsebilleder::ProdgreneResultatValueStateArray vaerdier;
        FStub.listProdgreneResultat(1, 1, Sted, 4, kOestergaard, grene, linier, vaerdier);
        std::map<std::pair<int, int>, double> celler;
        for (const auto &v : vaerdier)
            celler[{v->prodGrenNr(), v->linieNr()}] = v->value();
        return std::tuple(grene, linier, celler);
    };
    const auto [grene, linier, celler] = resultat(0);
    ASSERT_EQ(linier.size(), 6);
    EXPECT_EQ(linier[0]->linieNr(), 0);
    EXPECT_EQ(linier[3]->linieNavn(), QStringLiteral("Dækningsbidrag"));
    EXPECT_EQ(linier[3]->sumNiveau(), 1);
    ASSERT_FALSE(grene.isEmpty());

    const int fra = DemoDato(0, 101);
    const int til = DemoDato(0, 1231);
    for (const auto &g : grene) {
        const std::string gren = "gren = " + std::to_string(g->prodGrenNr());
        const qint64 salg = Sum(fra, til, gren + " AND konto / 1000 BETWEEN 100 AND 199");
        const qint64 styk = Sum(fra, til, gren + " AND konto / 1000 BETWEEN 200 AND 299");
        const int nr = g->prodGrenNr();
        EXPECT_NEAR(celler.at({nr, 1}), double(salg) / 100, 0.005) << nr;
        EXPECT_NEAR(celler.at({nr, 2}), double(styk) / 100, 0.005) << nr;
        EXPECT_NEAR(celler.at({nr, 3}), double(salg + styk) / 100, 0.005) << nr;
        EXPECT_FALSE(g->prodGrenTekst().isEmpty()) << nr;
    }
    qint64 alle = 0;
    for (const auto &[noegle, v] : celler)
        alle += noegle.second == 5 ? qRound64(v * 100) : 0;
    EXPECT_EQ(alle, Sum(fra, til, "gren >= 0 AND konto / 1000 BETWEEN 100 AND 599"));
    EXPECT_NE(alle, 0) << "the demo postings of January carry branches";

    // A place takes its own postings alone.
    const auto [stedGrene, stedLinier, stedCeller] = resultat(2);
    for (const auto &g : stedGrene) {
        const std::string hvor = "sted = 2 AND gren = " + std::to_string(g->prodGrenNr()) + " AND konto / 1000 < 200";
        EXPECT_NEAR(stedCeller.at({g->prodGrenNr(), 1}), double(Sum(fra, til, hvor)) / 100, 0.005);
    }

    opgoerelsebilleder::ProdgreneResultatProdgrenStateArray grene0;
    opgoerelsebilleder::ProdgreneResultatLinieStateArray linier0;
    opgoerelsebilleder::ProdgreneResultatValueStateArray vaerdier0;
    EXPECT_EQ(RefusalCode([&] { FStub.listProdgreneResultat(1, 0, 0, 4, kOestergaard, grene0, linier0, vaerdier0); }),
        1790030);
}

// Analysis 11 divides by production branch, 30 by place; the last column, without intervals, holds the
// whole; sum lines add up the ordinary lines above them.
TEST_F(StandinOpgoerelseBillederAnalyseTest, AnalysisFiguresAreTheSumsOfThePostingsByBranchAndPlace)
{
    const int fra = DemoDato(1, 101);
    const int til = DemoDato(1, 1231);
    struct TCase
    {
        int AnalyseNr;
        const char *Kolonne1;
        const char *Kolonne2;
    };
    const TCase cases[] = {
        {11, "gren BETWEEN 10 AND 19", "gren BETWEEN 20 AND 29"},
        {30, "sted = 1", "sted = 2"},
    };
    for (const TCase &c : cases) {
        const AnalyseNrDataStateArray billede = Billede(c.AnalyseNr, true);
        ASSERT_EQ(billede.size(), 16) << c.AnalyseNr;
        for (const auto &[linieNr, gruppe] : {std::pair{110, 101}, std::pair{210, 201}, std::pair{120, 111}}) {
            const AnalyseNrDataState l = Linie(billede, linieNr);
            ASSERT_TRUE(l) << linieNr;
            const std::string g = "konto / 1000 = " + std::to_string(gruppe);
            // The sums of the cash book's sign turned into the statement's.
            EXPECT_NEAR(l->kol1Data(), -double(Sum(fra, til, g + " AND " + c.Kolonne1)) / 100, 0.005) << linieNr;
            EXPECT_NEAR(l->kol2Data(), -double(Sum(fra, til, g + " AND " + c.Kolonne2)) / 100, 0.005) << linieNr;
            EXPECT_NEAR(l->kol4Data(), -double(Sum(fra, til, g)) / 100, 0.005) << linieNr;
            EXPECT_EQ(l->kol5Data(), kIngenVaerdi) << "a column without heading has no value";
        }
        // Sales read negative and costs positive, in the statement's sign, which the picture's postings carry.
        EXPECT_LT(Linie(billede, 110)->kol4Data(), 0.0);
        EXPECT_GT(Linie(billede, 210)->kol4Data(), 0.0);
        EXPECT_EQ(Linie(billede, 100)->kol1Data(), kIngenVaerdi) << "a heading line";
        const AnalyseNrDataState indtaegter = Linie(billede, 190);
        const double salg = Linie(billede, 110)->kol4Data() + Linie(billede, 120)->kol4Data()
            + Linie(billede, 130)->kol4Data() + Linie(billede, 140)->kol4Data();
        EXPECT_NEAR(indtaegter->kol4Data(), salg, 0.001);
        EXPECT_NEAR(Linie(billede, 300)->kol4Data(), salg + Linie(billede, 290)->kol4Data(), 0.001)
            << "the margin adds the income and the unit costs";
        EXPECT_EQ(indtaegter->sumNiveau(), 1);
        EXPECT_EQ(Linie(billede, 110)->kol0Tekst(), QStringLiteral("Salg af afgrøder"));
    }
}

// A changed figure asks one question and stores nothing until the call comes again with 64; the line then
// stands in the picture in place of the calculated one until its figures are deleted, which asks too.
TEST_F(StandinOpgoerelseBillederAnalyseTest, AnAnalysisLineSavesThroughTheConfirmationLoop)
{
    const AnalyseNrDataState foer = Linie(Billede(11), 210);
    ASSERT_TRUE(foer);
    const double beregnet = foer->kol1Data();
    const AnalyseNrDataState linie = std::make_shared<opgoerelsebilleder::TAnalyseNrDataState>(*foer);
    linie->setKol1Data(beregnet - 1000);
    linie->setKol1DataNiv(QLatin1Char('*'));

    const auto gem = [&](int Bekraeftelse, generel::InvalidStateStates &Advarsler) {
        generel::InvalidStateStates fejl;
        return FStub.saveAnalyseBilleder(11, QStringLiteral("SA"), 4, kOestergaard, DemoDato(1, 101), DemoDato(1, 1231),
            false, linie, Bekraeftelse, fejl, Advarsler, QStringLiteral("Berørt"));
    };
    generel::InvalidStateStates advarsler;
    const AnalyseNrDataState spurgt = gem(0, advarsler);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1780010);
    EXPECT_EQ(spurgt->kol1Data(), beregnet - 1000) << "the line comes back as sent";
    EXPECT_EQ(Linie(Billede(11), 210)->kol1Data(), beregnet) << "nothing stored yet";
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 0);

    const AnalyseNrDataState gemt = gem(64, advarsler);
    EXPECT_TRUE(advarsler.isEmpty());
    EXPECT_EQ(gemt->kol1Data(), beregnet - 1000);
    EXPECT_EQ(gemt->id(), foer->id());
    EXPECT_EQ(Linie(Billede(11), 210)->kol1Data(), beregnet - 1000);
    EXPECT_EQ(Linie(Billede(11, true), 210)->kol1Data(), beregnet) << "a calculation anew ignores saved lines";

    const auto slet = [&](int Bekraeftelse, int LinieNr) {
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates spoergsmaal;
        FStub.deleteAnalyseBilledeLinie(Bekraeftelse, 11, QStringLiteral("SA"), QLatin1Char('P'), 4, kOestergaard,
            LinieNr, DemoDato(1, 101), DemoDato(1, 1231), false, QStringLiteral("Berørt"), fejl, spoergsmaal);
        return spoergsmaal.size();
    };
    EXPECT_EQ(slet(0, 210), 1);
    EXPECT_EQ(Linie(Billede(11), 210)->kol1Data(), beregnet - 1000);
    EXPECT_EQ(slet(64, 210), 0);
    EXPECT_EQ(Linie(Billede(11), 210)->kol1Data(), beregnet);

    EXPECT_EQ(RefusalCode([&] {
        generel::InvalidStateStates fejl;
        FStub.saveAnalyseBilleder(11, QStringLiteral("SA"), 4, kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), false,
            linie, 64, fejl, advarsler, QStringLiteral("Låst"));
    }),
        1780032);
    linie->setLinieNr(999);
    EXPECT_EQ(RefusalCode([&] { gem(64, advarsler); }), 1780033);

    // The whole picture saved for printing, and deleted again.
    FStub.saveAnalyseBillederListe(11, QLatin1Char('P'), 4, kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), false,
        QStringLiteral("Berørt"), Billede(11));
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 16);
    FStub.deleteAnalyseBillede(
        11, QLatin1Char('P'), 4, kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), false, QStringLiteral("Berørt"));
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 0);
}

// A confirmed figure of a distribution column becomes an adjusting posting of the difference with the
// column's branch and its counter-posting; while another session has the statement open nothing is stored.
TEST_F(StandinOpgoerelseBillederAnalyseTest, AConfirmedDistributionMakesItsAdjustingPostings)
{
    const auto billede = [this] {
        return FStub.listAnalyseBillede(
            11, QLatin1Char('P'), QStringLiteral("SD"), kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), true);
    };
    const AnalyseNrDataState foer = Linie(billede(), 110);
    ASSERT_TRUE(foer);
    const AnalyseNrDataState linie = std::make_shared<opgoerelsebilleder::TAnalyseNrDataState>(*foer);
    linie->setKol3Data(foer->kol3Data() + 150);
    linie->setKol3DataNiv(QLatin1Char('*'));
    const auto gem = [&] {
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates advarsler;
        FStub.saveAnalyseBilleder(11, QStringLiteral("SD"), 4, kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), true,
            linie, 64, fejl, advarsler, QStringLiteral("Berørt"));
        return fejl.size();
    };
    const std::string analysePosteringer
        = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = 101000 AND posterings_type = 'I'";
    const qint64 demo = Count(analysePosteringer);

    TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    {
        int systemNummer = kOestergaard;
        bool iBrug = true;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &iBrug, &fra, &til};
        anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }
    EXPECT_EQ(RefusalCode(gem), 1780034);
    EXPECT_EQ(Count(analysePosteringer), demo);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 0);
    {
        int systemNummer = kOestergaard;
        bool iBrug = false;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &iBrug, &fra, &til};
        anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    EXPECT_EQ(gem(), 0);
    EXPECT_EQ(Count(analysePosteringer), demo + 2);
    // 150 more in the statement's sign are a debit on the sales account with the branch, its counter-posting a
    // credit.
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE konto = 101000 AND posterings_type = 'I' AND belob_oere = "
                    "15000 AND debet_kredit = 'D' AND kode_produktionsgren = 30"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE konto = 101000 AND posterings_type = 'I' AND belob_oere = "
                    "-15000 AND debet_kredit = 'K' AND kode_produktionsgren = -1"),
        1);
    EXPECT_EQ(Linie(billede(), 110)->kol3Data(), foer->kol3Data() + 150);
}

// The other analyses: their lines, their headings, column 1 of a divided analysis the rest of the others,
// and the typed columns of the projection and sensitivity analyses empty of movements.
TEST_F(StandinOpgoerelseBillederAnalyseTest, TheOtherAnalysesHaveTheirLinesAndHeadings)
{
    struct TCase
    {
        int AnalyseNr;
        QChar Opdeling;
        int Overskrifter;
    };
    const TCase cases[] = {{10, u'P', 5}, {12, u'P', 5}, {13, u'P', 5}, {40, u' ', 4}, {50, u' ', 6}, {51, u' ', 6}};
    for (const TCase &c : cases) {
        const AnalyseNrDataStateArray billede = FStub.listAnalyseBillede(
            c.AnalyseNr, c.Opdeling, QStringLiteral("SA"), kOestergaard, DemoDato(1, 101), DemoDato(1, 1231), false);
        ASSERT_EQ(billede.size(), 16) << c.AnalyseNr;
        EXPECT_EQ(FStub.listKolonneOverskrift(c.AnalyseNr, c.Opdeling, kEjendom, kOestergaard).size(), c.Overskrifter)
            << c.AnalyseNr;
        const AnalyseNrDataState salg = Linie(billede, 110);
        if (c.Opdeling == u'P') {
            EXPECT_NEAR(
                salg->kol1Data() + salg->kol2Data() + salg->kol3Data() + salg->kol4Data(), salg->kol6Data(), 0.005)
                << c.AnalyseNr;
        } else if (c.AnalyseNr == 40) {
            EXPECT_EQ(salg->kol3Data(), 0.0);
            EXPECT_EQ(salg->kol2Data(), salg->kol1Data());
        } else {
            EXPECT_EQ(salg->kol2Data(), 0.0) << c.AnalyseNr;
            EXPECT_EQ(salg->kol6Data(), 0.0) << c.AnalyseNr;
        }
    }
}

// A property's heading takes the place of the national one of its column, with the level codes of what it
// changed; each level deletes only its own rows.
TEST_F(StandinOpgoerelseBillederAnalyseTest, ColumnHeadingsAreStoredAtTheirLevel)
{
    const auto overskrift = [this](opgoerelsebilleder::Niveau Niveau, int KolonneNr) {
        for (const auto &o : FStub.listKolonneOverskrift(11, QLatin1Char('P'), Niveau, kOestergaard)) {
            if (o->kolonneNr() == KolonneNr)
                return o;
        }
        return opgoerelsebilleder::AnalyseKolonneOverskriftState();
    };
    const opgoerelsebilleder::AnalyseKolonneOverskriftState land = overskrift(kEjendom, 2);
    ASSERT_TRUE(land);
    EXPECT_EQ(land->overskrift1(), QStringLiteral("Svin"));
    EXPECT_EQ(land->overskriftNiveau(), QLatin1Char('L'));

    auto egen = std::make_shared<opgoerelsebilleder::TAnalyseKolonneOverskriftState>(*land);
    egen->setOverskrift1(QStringLiteral("Svin og smågrise"));
    generel::InvalidStateStates fejl;
    const opgoerelsebilleder::AnalyseKolonneOverskriftState gemt
        = FStub.saveKolonneOverskrift(11, QStringLiteral("SA"), QLatin1Char('P'), kEjendom, kOestergaard, egen, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_NE(gemt->id(), land->id());
    EXPECT_EQ(gemt->overskriftNiveau(), QLatin1Char('E'));
    EXPECT_EQ(gemt->overskrift1Niv(), QLatin1Char('E'));
    EXPECT_EQ(gemt->overskrift2Niv(), QLatin1Char('L'));
    EXPECT_EQ(gemt->ajourIni(), QStringLiteral("DEMO"));
    EXPECT_EQ(overskrift(kEjendom, 2)->overskrift1(), QStringLiteral("Svin og smågrise"));
    EXPECT_EQ(overskrift(kLand, 2)->overskrift1(), QStringLiteral("Svin"));
    EXPECT_EQ(FStub.listKolonneOverskrift(11, QLatin1Char('P'), kEjendom, kOestergaard).size(), 4);

    // The national level is the national administrators', whichever property the call names.
    EXPECT_EQ(RefusalCode([&] { FStub.deleteKolonneOverskrift(11, QStringLiteral("SA"), kLand, kOestergaard, gemt); }),
        1780047);
    egen->setKolonneNr(7);
    FStub.saveKolonneOverskrift(11, QStringLiteral("SA"), QLatin1Char('P'), kEjendom, kOestergaard, egen, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1780020);
    EXPECT_EQ(RefusalCode([&] { FStub.listKolonneOverskrift(11, QLatin1Char('S'), kLand, kOestergaard); }), 1780041);

    FStub.deleteKolonneOverskrift(11, QStringLiteral("SA"), kEjendom, kOestergaard, gemt);
    EXPECT_EQ(overskrift(kEjendom, 2)->overskrift1(), QStringLiteral("Svin"));
}

// An interval that overlaps another asks on the first attempt; a deletion too.
TEST_F(StandinOpgoerelseBillederAnalyseTest, IntervalsLinesAndDistributionsAreStored)
{
    auto interval = std::make_shared<opgoerelsebilleder::TAnalyseIntervalState>();
    interval->setId(QStringLiteral("[NEW]1"));
    interval->setKolonneNr(1);
    interval->setIntervalFra(110);
    interval->setIntervalTil(120);
    const auto gemInterval = [&](bool Foerste, generel::InvalidStateStates &Spoergsmaal) {
        return FStub.saveAnalyseInterval(11, QStringLiteral("SA"), QLatin1Char('P'), kEjendom, 4, kOestergaard,
            DemoDato(0, 1231), interval, Spoergsmaal, Foerste);
    };
    generel::InvalidStateStates spoergsmaal;
    opgoerelsebilleder::AnalyseIntervalState gemt = gemInterval(true, spoergsmaal);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_EQ(gemt->intervalFraNavn(), QStringLiteral("Vinterhvede"));
    EXPECT_EQ(gemt->intervalTilNavn(), QStringLiteral("Vårbyg"));
    EXPECT_EQ(gemt->oprindelsesKode(), QLatin1Char('E'));
    const auto intervaller = [this](opgoerelsebilleder::Niveau Niveau) {
        return FStub.listAnalyseInterval(11, QLatin1Char('P'), Niveau, 4, kOestergaard, false, DemoDato(0, 1231));
    };
    EXPECT_EQ(intervaller(kEjendom).size(), 4);
    EXPECT_EQ(intervaller(kLand).size(), 3);
    for (const auto &i : intervaller(kEjendom))
        EXPECT_EQ(i->maaEditeres(), i->id() == gemt->id()) << i->intervalFra();

    interval->setIntervalFra(15);
    interval->setIntervalTil(25);
    gemInterval(true, spoergsmaal);
    EXPECT_EQ(spoergsmaal.size(), 2) << "it overlaps 10-19 and 20-29";
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_interval WHERE system_nummer = 5001"), 1);
    gemt = gemInterval(false, spoergsmaal);
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_interval WHERE system_nummer = 5001"), 2);

    FStub.deleteAnalyseInterval(
        11, QStringLiteral("SA"), QLatin1Char('P'), kEjendom, kOestergaard, gemt, spoergsmaal, true);
    EXPECT_EQ(spoergsmaal.size(), 1);
    FStub.deleteAnalyseInterval(
        11, QStringLiteral("SA"), QLatin1Char('P'), kEjendom, kOestergaard, gemt, spoergsmaal, false);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_interval WHERE system_nummer = 5001"), 1);
    interval->setIntervalFra(30);
    interval->setIntervalTil(20);
    EXPECT_EQ(RefusalCode([&] { gemInterval(false, spoergsmaal); }), 1780024);

    // Lines.
    auto linie = std::make_shared<opgoerelsebilleder::TAnalyseLinieState>();
    linie->setId(QStringLiteral("[NEW]2"));
    linie->setLinieNr(150);
    linie->setLinieNavn(QStringLiteral("Andre indtægter"));
    linie->setGruppenr(141);
    const opgoerelsebilleder::AnalyseLinieState nyLinie = FStub.saveAnalyseLinie(11, linie);
    QList<int> numre;
    for (const auto &l : FStub.listAnalyseLinie(-1, 11))
        numre.append(l->linieNr());
    EXPECT_EQ(numre.size(), 17);
    EXPECT_EQ(numre.indexOf(150), numre.indexOf(140) + 1);
    EXPECT_EQ(FStub.listAnalyseLinie(-1, 11)[numre.indexOf(150)]->linieNavn(), QStringLiteral("Andre indtægter"));
    EXPECT_EQ(FStub.listAnalyseLinie(-1, 30).size(), 16);
    linie->setLinieNr(110);
    EXPECT_EQ(RefusalCode([&] { FStub.saveAnalyseLinie(11, linie); }), 1780028);
    FStub.deleteAnalyseLinie(11, nyLinie);
    EXPECT_EQ(FStub.listAnalyseLinie(-1, 11).size(), 16);

    // Distributions and unit types: the national administrators' only.
    auto fordeling = std::make_shared<opgoerelsebilleder::TAnalyseFordelingState>();
    fordeling->setId(QStringLiteral("[NEW]3"));
    fordeling->setFordelingIdent(2);
    fordeling->setFordelingTxt(QStringLiteral("Husdyr i alt"));
    fordeling->setEnhedsType(3);
    EXPECT_EQ(
        RefusalCode([&] { FStub.saveAnalyseFordeling(QLatin1Char('P'), DemoDato(0, 1231), fordeling); }), 1005001);
    EXPECT_EQ(FStub.listAnalyseFordeling(QLatin1Char('P')).size(), 1);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FStub.saveAnalyseFordeling(QLatin1Char('P'), DemoDato(0, 1231), fordeling);
    const opgoerelsebilleder::AnalyseFordelingStateArray fordelinger = FStub.listAnalyseFordeling(QLatin1Char('P'));
    ASSERT_EQ(fordelinger.size(), 2);
    EXPECT_EQ(fordelinger[1]->enhedsNavn(), QStringLiteral("Årsdyr"));
    EXPECT_EQ(FStub.listAnalyseFordeling(QLatin1Char('S')).size(), 1);
    EXPECT_EQ(
        RefusalCode([&] { FStub.saveAnalyseFordeling(QLatin1Char('P'), DemoDato(0, 1231), fordeling); }), 1780046);
    FStub.deleteAnalyseFordeling(QLatin1Char('P'), fordelinger[1]);
    EXPECT_EQ(FStub.listAnalyseFordeling(QLatin1Char('P')).size(), 1);
    EXPECT_EQ(FStub.listAnalyseEnhedsType().size(), 15);
}

} // namespace StandinOpgoerelseBillederAnalyseTest
} // namespace StandinTest
