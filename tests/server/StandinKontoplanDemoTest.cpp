// The demo chart of accounts names every account the demo posts on, and it and its dimensions hold what
// the chart-of-accounts screens are checked with: Østergård's own accounts 1234-00 and 1234-56, the name
// account's supplementary lines above its members, headings three deep, VAT rates in force and expired,
// crop branches outside any collective branch beside an empty one, and payment types the property takes,
// leaves and owns.

#include <algorithm>

#include "StandinFixture.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"

namespace StandinTest {

namespace StandinKontoplanDemoTest {

class StandinKontoplanDemoTest : public StandinDemoTest
{
protected:
    kontoplan::TKontoplanFacadeStub FKonti;
    kontoplanovrige::TKontoplanOvrigeFacadeStub FOvrige;
};

TEST_F(StandinKontoplanDemoTest, TheAccountsAndHeadingsOfTheChecks)
{
    kontoplan::SupplerendeTeksterState tekst;
    EXPECT_EQ(FKonti.hentEjdKonto(5001, 1234, 0, tekst)->tekstKontoplan(), QStringLiteral("Salg af kartofler"));
    EXPECT_EQ(FKonti.hentEjdKonto(5001, 1234, 56, tekst)->tekstKontoplan(), QStringLiteral("Salg af læggekartofler"));
    EXPECT_EQ(tekst->linier().size(), 2);
    EXPECT_TRUE(FKonti.hentEjdKonto(5002, 1234, 0, tekst)->id().isEmpty());

    const kontoplan::KontoState navn = FKonti.hentKontoGennemlaest(-1, -1, 1, 690000, QLatin1Char('L'), tekst);
    EXPECT_TRUE(navn->isNavneKonto());
    EXPECT_EQ(tekst->linier().size(), 2);
    kontoplan::SupplerendeTeksterStateArray tekster;
    EXPECT_EQ(FKonti.listNavneKontoMedlemmer(1, -1, -1, 6900, 0, tekster).size(), 2);

    auto param = std::make_shared<kontoplan::TListKontoOverskrifterParamState>();
    param->setKontoplanNummer(1);
    param->setKredsNummer(-1);
    param->setSystemNummer(-1);
    QList<int> dybder;
    for (const kontoplan::KontoOverskriftState &o : FKonti.listKontoOverskrifter(param)) {
        if (!dybder.contains(o->grenNiveau()))
            dybder.append(o->grenNiveau());
    }
    std::sort(dybder.begin(), dybder.end());
    EXPECT_EQ(dybder, QList<int>({0, 1, 2, 3}));
}

// A printout or a picture names each account by the chart: every account the demo posts on for a property,
// in its cash book or its statement, has its name there.
TEST_F(StandinKontoplanDemoTest, EveryAccountTheDemoPostsOnHasItsName)
{
    const std::string uden = "FROM (SELECT konto FROM eksternpostering UNION SELECT konto FROM postering) p "
                             "WHERE NOT EXISTS (SELECT 1 FROM konto_niveau n WHERE n.konto_nummer = p.konto "
                             "AND json_extract(n.medlemmer, '$.tekstKontoplan') <> '')";
    EXPECT_EQ(Count("SELECT count(*) " + uden), 0) << "the first: " << Count("SELECT min(konto) " + uden);
}

TEST_F(StandinKontoplanDemoTest, TheDimensionsOfTheChecks)
{
    int udloebne = 0;
    for (const kontoplanovrige::MomsSatsState &m : FOvrige.listMomsSatser(0))
        udloebne += m->datoTil() != 0;
    EXPECT_EQ(udloebne, 2);
    EXPECT_EQ(FOvrige.listMomsSatser(1).size(), 3);

    auto s = std::make_shared<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
    s->setKredsNummer(-1);
    s->setSystemNummer(-1);
    s->setFraProduktionsGren(100);
    s->setFremad(true);
    s->setListType(kontoplanovrige::ListTyper::VIS_ALLE);
    QList<int> udenSamle;
    for (const kontoplanovrige::ProduktionsgrenState &g : FOvrige.listProduktionsgrene(s)) {
        if (g->produktionsGrensNummer() < 200 && g->samleProduktionsGrensNummer() < 0)
            udenSamle.append(g->produktionsGrensNummer());
    }
    EXPECT_EQ(udenSamle, QList<int>({110, 120, 150}));
    EXPECT_TRUE(FOvrige.listProduktionsgreneUdfraSamleProduktionsgren(-1, -1, 9100).isEmpty());

    QStringList arter;
    for (const kontoplanovrige::BetalingsArtState &b : FOvrige.listBetalingsArter(1, 4, 5001))
        arter.append(QStringLiteral("%1 %2 %3")
                         .arg(b->betalingsArtNummer())
                         .arg(int(b->erEjendomsNiveau()))
                         .arg(int(b->findesKunPaaEjendomsNiveau())));
    EXPECT_EQ(arter, QStringList({QStringLiteral("1 0 0"), QStringLiteral("2 1 0"), QStringLiteral("3 1 1")}));
}

} // namespace StandinKontoplanDemoTest

} // namespace StandinTest
