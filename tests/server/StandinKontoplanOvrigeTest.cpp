// The other-chart facade of the stand-in through the client's generated stub: production branches and
// their headings at the three levels, the intervals of collective branches, payment types of a district
// and a property, places and VAT rates, saved, read back, deleted and refused.

#include <functional>

#include "StandinFixture.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinKontoplanOvrigeTest {

// Calls the other-chart facade through the client's stub on the demo data and compares the lists,
// the merged objects and the refusal codes that come back. District and property both -1 mean the
// national level, and a district with property -1 means the district level. A read at a lower
// level shows the data from above with the level's own changes laid over it. The steps of a test
// build on each other: later expectations rest on what earlier saves and deletes left behind and
// on who logged on last.
constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
constexpr int kEjendom = 5001;

class StandinKontoplanOvrigeTest : public StandinDemoTest
{
protected:
    // Fra is the number to start from and Antal the most to answer, where 0 sets no limit. The
    // defaults thus list every branch the level sees.
    kontoplanovrige::ProduktionsgrenStateArray Grene(int KredsNr, int SystemNr, int Fra = 0, int Antal = 0,
        bool Fremad = true, kontoplanovrige::ListTyper Type = kontoplanovrige::ListTyper::VIS_ALLE)
    {
        auto s = std::make_shared<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
        s->setKredsNummer(KredsNr);
        s->setSystemNummer(SystemNr);
        s->setFraProduktionsGren(Fra);
        s->setAntal(Antal);
        s->setFremad(Fremad);
        s->setListType(Type);
        return FFacade.listProduktionsgrene(s);
    }

    // Lists anew on each call, so it shows what is stored now. Answers null for a number the level
    // does not see; callers that use the result at once must ask for one it does.
    kontoplanovrige::ProduktionsgrenState Gren(int KredsNr, int SystemNr, int Nummer)
    {
        for (const kontoplanovrige::ProduktionsgrenState &g : Grene(KredsNr, SystemNr)) {
            if (g->produktionsGrensNummer() == Nummer)
                return g;
        }
        return nullptr;
    }

    // Keeps the order of the list, so the comparisons check the sorting as well as the contents.
    static QList<int> Numre(const kontoplanovrige::ProduktionsgrenStateArray &Grene)
    {
        QList<int> numre;
        for (const kontoplanovrige::ProduktionsgrenState &g : Grene)
            numre.append(g->produktionsGrensNummer());
        return numre;
    }

    // Fills in enough for a save to succeed when Ejer fits the level and the number is in range. A
    // refusal case then needs to spoil just one thing.
    static kontoplanovrige::ProduktionsgrenState NyGren(QChar Ejer, int KredsNr, int SystemNr, int Nummer)
    {
        auto g = std::make_shared<kontoplanovrige::TProduktionsgrenState>();
        g->setId(QStringLiteral("[NEW]1"));
        g->setEjerNiveau(Ejer);
        g->setKredsNummer(KredsNr);
        g->setSystemNummer(SystemNr);
        g->setProduktionsGrensNummer(Nummer);
        g->setProduktionsGrensTekst(QStringLiteral("Kartofler"));
        return g;
    }

    kontoplanovrige::TKontoplanOvrigeFacadeStub FFacade;
};

TEST_F(StandinKontoplanOvrigeTest, ProductionBranchesOfALevelWithTheirCollectiveBranch)
{
    struct TCase
    {
        const char *Name;
        int KredsNr, SystemNr, Fra, Antal;
        bool Fremad;
        QList<int> Numre;
    };
    // The start number is included: from 11, two branches are 11 and 20. Backwards from 25 the two
    // nearest below are taken, 21 and 20, but they are answered in rising order. Branch 50 is the
    // property's own, so it appears for 5001 and is absent for 5002.
    const TCase cases[] = {
        {"national", -1, -1, 0, 0, true, {10, 11, 20, 21, 30, 110, 120, 150, 9000, 9100}},
        {"page", -1, -1, 11, 2, true, {11, 20}},
        {"backwards", -1, -1, 25, 2, false, {20, 21}},
        {"property", kKreds, kEjendom, 30, 0, true, {30, 50, 110, 120, 150, 9000, 9100}},
        {"other property", kKreds, 5002, 30, 0, true, {30, 110, 120, 150, 9000, 9100}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Numre(Grene(c.KredsNr, c.SystemNr, c.Fra, c.Antal, c.Fremad)), c.Numre);
    }
    // Branch 10 is the default of an account, so it is in use.
    EXPECT_EQ(Numre(Grene(-1, -1, 0, 0, true, kontoplanovrige::ListTyper::VIS_ANVENDTE)), QList<int>({10, 20, 30}));

    const kontoplanovrige::ProduktionsgrenState svin = Gren(kKreds, -1, 20);
    // Text and owner are separate: the district has put its own text on a branch that still
    // belongs to the nation, so the text level is K while the owner level is L.
    EXPECT_EQ(svin->produktionsGrensTekst(), QStringLiteral("Slagtesvin, Demo Landbo"));
    EXPECT_EQ(svin->produktionsGrensTekstNiv(), QLatin1Char('K'));
    EXPECT_EQ(svin->ejerNiveau(), QLatin1Char('L'));
    // Branch 20 lies in the nation's interval 20-30, which belongs to collective branch 9000.
    EXPECT_EQ(svin->samleProduktionsGrensNummer(), 9000);
    EXPECT_EQ(svin->samleProduktionsGrensTekst(), QStringLiteral("Husdyr i alt"));
    // A branch outside every interval, and a collective branch itself, belong to none: -1.
    EXPECT_EQ(Gren(kKreds, -1, 10)->samleProduktionsGrensNummer(), -1);
    EXPECT_EQ(Gren(kKreds, -1, 9000)->samleProduktionsGrensNummer(), -1);
    // The district's text is not seen from above; the nation reads its own.
    EXPECT_EQ(Gren(-1, -1, 20)->produktionsGrensTekst(), QStringLiteral("Slagtesvin"));
    EXPECT_EQ(FFacade.hentProduktiongrenTekst(kKreds, kEjendom, 50), QStringLiteral("Juletræer"));
    // A branch the property does not see gives an empty text and no refusal.
    EXPECT_EQ(FFacade.hentProduktiongrenTekst(kKreds, 5002, 50), QString());
}

TEST_F(StandinKontoplanOvrigeTest, BranchesAreSavedAndDeletedPerLevel)
{
    // The district's own text, then back to the nation's.
    kontoplanovrige::ProduktionsgrenState korn = Gren(kKreds, -1, 10);
    // The branch was read with owner L, and a district save refuses that letter, as the case with
    // code 1006045 below shows.
    korn->setEjerNiveau(QLatin1Char('K'));
    korn->setProduktionsGrensTekst(QStringLiteral("Korn, Demo Landbo"));
    // The asterisk is only sent: the answer has K in its place, the level that now holds the text.
    korn->setProduktionsGrensTekstNiv(QLatin1Char('*'));
    const kontoplanovrige::ProduktionsgrenState gemt = FFacade.saveKredsProduktionsgren(korn);
    EXPECT_EQ(gemt->produktionsGrensTekstNiv(), QLatin1Char('K'));
    EXPECT_EQ(gemt->ejerNiveau(), QLatin1Char('L'));
    EXPECT_EQ(gemt->ajourfoertInitialer(), QStringLiteral("DEMO"));
    EXPECT_EQ(Gren(-1, -1, 10)->produktionsGrensTekst(), QStringLiteral("Korn"));
    // Takes away only what the district added. The answer is the branch as it applies afterwards,
    // here with the nation's text and level.
    const kontoplanovrige::ProduktionsgrenState tilbage = FFacade.deleteKredsProduktionsgren(kKreds, 10);
    EXPECT_EQ(tilbage->produktionsGrensTekst(), QStringLiteral("Korn"));
    EXPECT_EQ(tilbage->produktionsGrensTekstNiv(), QLatin1Char('L'));

    // A property's own branch goes with an empty answer.
    EXPECT_EQ(FFacade.saveEjendomsProduktionsgren(NyGren(QLatin1Char('E'), kKreds, kEjendom, 60))->ejerNiveau(),
        QLatin1Char('E'));
    EXPECT_TRUE(FFacade.deleteEjendomsProduktionsgren(kKreds, kEjendom, 60)->id().isEmpty());

    struct TCase
    {
        const char *Name;
        std::function<void()> Call;
        int Code;
    };
    // Each call breaks one rule. Number 60 is free again after the delete above, so it causes no
    // refusal itself. Branch 11 can be seen by the district but has nothing of the district's to
    // delete.
    const TCase cases[] = {
        {"national by a consultant", [&] { FFacade.saveLandsProduktionsgren(NyGren(QLatin1Char('L'), -1, -1, 60)); },
            1006001},
        {"level letter of another level",
            [&] { FFacade.saveKredsProduktionsgren(NyGren(QLatin1Char('L'), kKreds, -1, 60)); }, 1006045},
        {"number", [&] { FFacade.saveKredsProduktionsgren(NyGren(QLatin1Char('K'), kKreds, -1, 10000)); }, 1006040},
        {"no text",
            [&] {
                kontoplanovrige::ProduktionsgrenState g = NyGren(QLatin1Char('K'), kKreds, -1, 60);
                g->setProduktionsGrensTekst(QString());
                FFacade.saveKredsProduktionsgren(g);
            },
            1006042},
        {"not the district's", [&] { FFacade.deleteKredsProduktionsgren(kKreds, 11); }, 1006041},
        {"national delete by a consultant", [&] { FFacade.deleteLandsProduktionsgren(20); }, 1006001},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // The calls run in the consultant's session, which the two national cases depend on.
        EXPECT_EQ(RefusalCode(c.Call), c.Code);
    }

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    // The delete refused above for the user's sake now gets past that check and meets the next
    // one. Branch 10 is refused with a code of its own, while 11, which is not among the used
    // branches, can go.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandsProduktionsgren(20); }), 1006044);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandsProduktionsgren(10); }), 1006043);
    EXPECT_TRUE(FFacade.deleteLandsProduktionsgren(11)->id().isEmpty());
    // The highest collective branch is 9100, so the next number is 9101.
    EXPECT_EQ(FFacade.naesteSamleProduktionsgrensNummer(-1, -1, false), 9101);
}

TEST_F(StandinKontoplanOvrigeTest, IntervalsMakeUpACollectiveBranch)
{
    kontoplanovrige::SamleProduktionsgrenState samle;
    const kontoplanovrige::SamleProduktionsgrensIntervalStateArray intervaller
        = FFacade.listSamleProduktionsgrene(kKreds, -1, 21, samle);
    EXPECT_EQ(samle->samleProduktionsGrensNummer(), 9000);
    EXPECT_EQ(samle->samleProduktionsGrensTekst(), QStringLiteral("Husdyr i alt"));
    ASSERT_EQ(intervaller.size(), 1);
    EXPECT_EQ(intervaller[0]->fraProduktionsGrensTekst(), QStringLiteral("Slagtesvin, Demo Landbo"));
    EXPECT_EQ(intervaller[0]->tilProduktionsGrensTekst(), QStringLiteral("Malkekøer"));
    // A branch outside every interval belongs to none.
    EXPECT_TRUE(FFacade.listSamleProduktionsgrene(kKreds, -1, 10, samle).isEmpty());
    // The call replaces what samle held from the call before with an empty object, so 9000 does
    // not linger.
    EXPECT_TRUE(samle->id().isEmpty());

    auto interval = std::make_shared<kontoplanovrige::TSamleProduktionsgrensIntervalState>();
    // The ends need not be branches themselves; the demo has neither 25 nor 35. At property level
    // the interval is accepted although it crosses the nation's.
    interval->setFraProduktionsGrensNummer(25);
    interval->setTilProduktionsGrensNummer(35);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveSamleProduktionsgrenInterval(kKreds, kEjendom, 9000, interval); }), 0);
    // Above the property the interval overlaps the nation's 20-30.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    // 25-35 and 20-30 share 25 to 30.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveSamleProduktionsgrenInterval(-1, -1, 9000, interval); }), 1006052);
    interval->setFraProduktionsGrensNummer(12);
    interval->setTilProduktionsGrensNummer(11);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveSamleProduktionsgrenInterval(-1, -1, 9000, interval); }), 1006051);
    // Branch 20 is not a collective branch. The interval still runs backwards from 12 to 11, so
    // this code also shows that the collective branch is checked before the ends.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveSamleProduktionsgrenInterval(-1, -1, 20, interval); }), 1006050);
    // The upper end is still 11, so the interval is now 10-11, which is in order and clear of
    // 20-30.
    interval->setFraProduktionsGrensNummer(10);
    const kontoplanovrige::SamleProduktionsgrensIntervalState gemt
        = FFacade.saveSamleProduktionsgrenInterval(-1, -1, 9000, interval);
    EXPECT_EQ(gemt->fraProduktionsGrensTekst(), QStringLiteral("Korn"));
    EXPECT_EQ(
        Numre(FFacade.listProduktionsgreneUdfraSamleProduktionsgren(-1, -1, 9000)), QList<int>({10, 11, 20, 21, 30}));

    // An interval is deleted by its start number: 20 removes 20-30 and leaves 10-11.
    FFacade.deleteSamleProduktionsgrenInterval(-1, 9000, 20);
    EXPECT_EQ(Numre(FFacade.listProduktionsgreneUdfraSamleProduktionsgren(-1, -1, 9000)), QList<int>({10, 11}));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteSamleProduktionsgrenInterval(-1, 9000, 20); }), 1006053);

    // The two arrays are paired by position, giving 11-20 and 30-50. Branch 50 is included because
    // the property is named.
    EXPECT_EQ(Numre(FFacade.listProduktionsgreneUdfraIntervaller(kKreds, kEjendom, {11, 30}, {20, 50})),
        QList<int>({11, 20, 30, 50}));
    // One start without an end can't be paired, so arrays of different length are refused.
    EXPECT_EQ(RefusalCode([&] { FFacade.listProduktionsgreneUdfraIntervaller(-1, -1, {1}, {}); }), 1006054);
}

TEST_F(StandinKontoplanOvrigeTest, APropertysPaymentTypeStandsInPlaceOfTheDistricts)
{
    const kontoplanovrige::BetalingsArtStateArray arter = FFacade.listBetalingsArter(kKontoplan, kKreds, kEjendom);
    // The list merges both levels: 1 comes from the district alone, 2 is held by both, and 3 by
    // the property alone.
    ASSERT_EQ(arter.size(), 3);
    EXPECT_EQ(arter[0]->kontoTekst(), QStringLiteral("Bankkonto"));
    EXPECT_FALSE(arter[0]->erEjendomsNiveau());
    // The property takes the district's cash and has a payment type of its own.
    EXPECT_TRUE(arter[1]->erEjendomsNiveau());
    EXPECT_FALSE(arter[1]->findesKunPaaEjendomsNiveau());
    EXPECT_TRUE(arter[2]->erEjendomsNiveau());
    EXPECT_TRUE(arter[2]->findesKunPaaEjendomsNiveau());
    // The cash book offers the property only what it has taken or made: not the district's bank.
    EXPECT_EQ(FFacade.listEjendomsBetalingsarter(kEjendom), generel::IntArray({2, 3}));
    EXPECT_EQ(FFacade.listEjendomsBetalingsarter(5002), generel::IntArray());

    // The property posts the district's payment type 1 to its own account.
    const kontoplanovrige::BetalingsArtState egen = FFacade.hentBetalingsartEjendom(kKontoplan, kKreds, kEjendom, 1);
    // The property has no payment type 1 yet, so the object read is the district's. Saving it at
    // property level makes the property's own beside it.
    egen->setGrundKontoNummer(1410);
    const kontoplanovrige::BetalingsArtState gemt
        = FFacade.saveEjendomsBetalingsArt(kKontoplan, kKreds, kEjendom, egen);
    EXPECT_EQ(gemt->kontoTekst(), QStringLiteral("Salg af juletræer"));
    EXPECT_TRUE(gemt->erEjendomsNiveau());
    // False, because the district's payment type 1 is still there underneath.
    EXPECT_FALSE(gemt->findesKunPaaEjendomsNiveau());
    EXPECT_EQ(FFacade.hentBetalingsartEjendom(kKontoplan, kKreds, kEjendom, 1)->grundKontoNummer(), 1410);
    // The district cannot post to the property's account.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKredsBetalingsArt(kKontoplan, kKreds, egen); }), 1006062);

    // With the property's own gone, the answer is the district's payment type again, with account
    // 6010. Number 3 has nothing underneath, so its delete answers an empty object.
    EXPECT_EQ(FFacade.deleteEjendomsBetalingsArt(kKontoplan, kKreds, kEjendom, 1)->grundKontoNummer(), 6010);
    EXPECT_TRUE(FFacade.deleteEjendomsBetalingsArt(kKontoplan, kKreds, kEjendom, 3)->id().isEmpty());
    EXPECT_TRUE(FFacade.hentBetalingsartEjendom(kKontoplan, kKreds, kEjendom, 3)->id().isEmpty());
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteEjendomsBetalingsArt(kKontoplan, kKreds, kEjendom, 3); }), 1006061);
    // The property keeps the cash payment type it took.
    EXPECT_TRUE(FFacade.deleteKredsBetalingsArt(kKontoplan, kKreds, 2)->id().isEmpty());
    // Numbers 1 and 3 were deleted from the property above, which leaves the 2 it holds itself,
    // even though the district's is gone.
    EXPECT_EQ(FFacade.listEjendomsBetalingsarter(kEjendom), generel::IntArray({2}));

    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    // Payment type 1 still exists in the district, so it is the user that is refused.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKredsBetalingsArt(kKontoplan, kKreds, 1); }), 1006001);
}

TEST_F(StandinKontoplanOvrigeTest, PlacesAreKeptPerLevelAndPeriod)
{
    // Puts code, text and level letter on one line, so a comparison shows at once which level each
    // text comes from.
    auto teksterVed = [&](int KredsNr, int SystemNr, int Dato, int KunGaeldende) {
        QStringList result;
        for (const kontoplanovrige::StederState &s : FFacade.listSteder(KredsNr, SystemNr, Dato, KunGaeldende))
            result.append(QStringLiteral("%1 %2 %3").arg(s->kodeSted()).arg(s->tekstSted()).arg(s->tekstStedNiv()));
        return result;
    };
    EXPECT_EQ(teksterVed(kKreds, kEjendom, 20250101, 1),
        QStringList({QStringLiteral("1 Hovedejendommen L"), QStringLiteral("2 Forpagtet jord, Demo Landbo K"),
            QStringLiteral("3 Skovparcel E")}));
    // The property's place 3 begins on 20200101, so in 2010 only places 1 and 2 apply.
    EXPECT_EQ(teksterVed(kKreds, kEjendom, 20100101, 1).size(), 2);

    // A district place, then a second period of it that would overlap.
    auto sted = std::make_shared<kontoplanovrige::TStederState>();
    sted->setKodeSted(4);
    sted->setDatoFra(20240101);
    sted->setDatoTil(20241231);
    sted->setTekstSted(QStringLiteral("Maskinhal"));
    const kontoplanovrige::StederState gemt = FFacade.saveKredsSted(kKreds, sted);
    EXPECT_EQ(gemt->kontoNiveau(), kontoplanovrige::KontoNiveauer::KREDS_NIVEAU);
    EXPECT_EQ(FFacade.hentStedGennemlaest(kKreds, -1, 4, 20240101)->tekstSted(), QStringLiteral("Maskinhal"));
    // A place saved by the district is unknown to the nation; the read answers an empty object and
    // no refusal.
    EXPECT_TRUE(FFacade.hentStedGennemlaest(-1, -1, 4, 20240101)->id().isEmpty());

    struct TCase
    {
        const char *Name;
        int Fra, Til;
        QString Tekst;
        int Code;
    };
    // All cases use code 4, whose stored period is 20240101 to 20241231. An end of 0 leaves the
    // period open, so one from 20240601 runs into it. The case without a text begins on 20250101,
    // after that period, so overlap can't be what refuses it.
    const TCase cases[] = {
        {"overlap", 20240601, 0, QStringLiteral("Maskinhal"), 1006074},
        {"ends before it begins", 20250601, 20250101, QStringLiteral("Maskinhal"), 1006073},
        {"no date", 0, 0, QStringLiteral("Maskinhal"), 1006008},
        {"no text", 20250101, 0, QString(), 1006072},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        auto s = std::make_shared<kontoplanovrige::TStederState>();
        s->setKodeSted(4);
        s->setDatoFra(c.Fra);
        s->setDatoTil(c.Til);
        s->setTekstSted(c.Tekst);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveKredsSted(kKreds, s); }), c.Code);
    }

    // The nation's place 2 stays while the district has its own text on it.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandsSted(2, 20000101); }), 1006075);
    // The district's text must go first; the national delete refused just above is then accepted.
    FFacade.deleteKredsSted(kKreds, 2, 20000101);
    FFacade.deleteLandsSted(2, 20000101);
    FFacade.deleteEjendomsSted(kEjendom, 3, 20200101);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteEjendomsSted(kEjendom, 3, 20200101); }), 1006071);
    // Places 2 and 3 are deleted, and place 4 is still stored but ended on 20241231, before the
    // date asked for.
    EXPECT_EQ(teksterVed(kKreds, kEjendom, 20250101, 1), QStringList({QStringLiteral("1 Hovedejendommen L")}));
}

TEST_F(StandinKontoplanOvrigeTest, VatRatesAreKeptByASystemAdministrator)
{
    // The count before the test adds anything; the later counts of 4 and 3 are measured against
    // it.
    EXPECT_EQ(FFacade.listMomsSatser(1).size(), 3);
    auto sats = std::make_shared<kontoplanovrige::TMomsSatsState>();
    sats->setMomsKode(4);
    sats->setForvalg(QStringLiteral("n"));
    sats->setMomsSats(12.5);
    sats->setDatoFra(20240101);
    // The same object is saved by the administrator below, so here only the user can be the
    // reason.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveMomsSats(sats); }), 1006001);

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const kontoplanovrige::MomsSatsState gemt = FFacade.saveMomsSats(sats);
    // The shortcut is sent in lower case and stored in upper case.
    EXPECT_EQ(gemt->forvalg(), QStringLiteral("N"));
    EXPECT_EQ(gemt->momsSats(), 12.5);
    // The new rate has no end date, so it counts among those in force.
    EXPECT_EQ(FFacade.listMomsSatser(1).size(), 4);

    struct TCase
    {
        const char *Name;
        std::function<void(kontoplanovrige::TMomsSatsState &)> Change;
        int Code;
    };
    // The rate saved above runs from 20240101 without end, so a start on 20250101 falls inside it.
    // The rate and shortcut cases keep the stored code and start date, yet get their own codes:
    // the values are checked before the overlap. A rate may not exceed 100 or have more than two
    // decimals, so 100.5 and 12.345 both fail.
    const TCase cases[] = {
        {"overlap", [](kontoplanovrige::TMomsSatsState &M) { M.setDatoFra(20250101); }, 1006084},
        {"rate", [](kontoplanovrige::TMomsSatsState &M) { M.setMomsSats(100.5); }, 1006081},
        {"fraction of a hundredth", [](kontoplanovrige::TMomsSatsState &M) { M.setMomsSats(12.345); }, 1006081},
        {"shortcut", [](kontoplanovrige::TMomsSatsState &M) { M.setForvalg(QStringLiteral("12")); }, 1006082},
        {"code", [](kontoplanovrige::TMomsSatsState &M) { M.setMomsKode(0); }, 1006080},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A copy for each case, so one case's change does not reach the next.
        auto m = std::make_shared<kontoplanovrige::TMomsSatsState>(*sats);
        c.Change(*m);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveMomsSats(m); }), c.Code);
    }

    // Ending the period through the saved rate's id keeps one rate.
    gemt->setDatoTil(20241231);
    // The saved object has the server's id, so this changes the stored rate and adds none. It is
    // still counted among all six but no longer among those in force, which are three again.
    FFacade.saveMomsSats(gemt);
    EXPECT_EQ(FFacade.listMomsSatser(0).size(), 6);
    EXPECT_EQ(FFacade.listMomsSatser(1).size(), 3);
    FFacade.deleteMomsSats(gemt);
    // The rate is already gone, so the second delete is refused and does not pass in silence.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteMomsSats(gemt); }), 1006083);
}

} // namespace StandinKontoplanOvrigeTest

} // namespace StandinTest
