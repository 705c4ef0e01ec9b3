// The chart-of-accounts facade of the stand-in through the client's generated stub: pages of the demo
// chart, accounts saved at national, district and property level and read back with their level
// markers, precedence of the lower levels, deletes, used marks, posting defaults, headings and the
// refusals of users without the rights of a level.

#include <functional>

#include "StandinFixture.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinKontoplanTest {

// The numbers and level letters stand for places in the demo data. Chart 1, district 4 and
// property 5001 are read together, and -1 in place of a district or property number keeps that
// level out of the call.
constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
constexpr int kEjendom = 5001;
// The letters go both ways: they choose the level a read is made at, and they come back as markers
// telling which level a value was taken from.
constexpr QChar kLand(u'L');
constexpr QChar kKredsNiv(u'K');
constexpr QChar kEjendomNiv(u'E');

// Each test starts logged on as ADMIN. A test about another user's view or rights calls LogOn
// again and goes on with the same stub.
class StandinKontoplanTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // logon would be tried on a fixture that is half set up.
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    }

    // Builds a search that shows all accounts of the level, so a test changes just the setting it
    // is about. The returned state is shared and can still be altered before it is sent.
    static kontoplan::ListKontiSoegeParamState Soegning(int KredsNr, int SystemNr, int Fra, int Antal, bool Fremad)
    {
        auto s = std::make_shared<kontoplan::TListKontiSoegeParamState>();
        s->setId(QStringLiteral("[NEW]1"));
        s->setKontoplanNummer(kKontoplan);
        s->setKredsNummer(KredsNr);
        s->setSystemNummer(SystemNr);
        s->setFraKonto(Fra);
        s->setAntal(Antal);
        s->setFremad(Fremad);
        s->setVisAlle(true);
        // -1 means no filter on place. 0 would not do as the sign for that, since it is what an
        // account without a place reads back as.
        s->setKodeSted(-1);
        return s;
    }

    // Joins the two parts of an account number, so 1310 and 5 give 131005. The order of the page
    // is kept, which makes a comparison with a list check the sorting as well.
    static QList<int> Numre(const kontoplan::KontoStateArray &Konti)
    {
        QList<int> numre;
        for (const kontoplan::KontoState &k : Konti)
            numre.append(k->kontoGrundkonto() * 100 + k->kontoSpecifikation());
        return numre;
    }

    // Reads one account as the given level sees it. District and property are sent along even for
    // a national read, where Niveau decides. An account the level can't see comes back as a state
    // with an empty id, not as a refusal, and the tests rely on that to check absence.
    kontoplan::KontoState Hent(QChar Niveau, int Nummer, int KredsNr = kKreds, int SystemNr = kEjendom)
    {
        kontoplan::SupplerendeTeksterState tekst;
        return FFacade.hentKontoGennemlaest(KredsNr, SystemNr, kKontoplan, Nummer, Niveau, tekst);
    }

    // A new account as the chart-of-accounts screen sends it.
    static kontoplan::KontoState NyKonto(int Nummer, const QString &Tekst)
    {
        auto k = std::make_shared<kontoplan::TKontoState>();
        k->setId(QStringLiteral("[NEW]2"));
        k->setKontoplanNummer(kKontoplan);
        // The last two digits are the sub-account: 131005 splits into 1310 and 5, while 132000
        // gives 1320 and 0, a basic account.
        k->setKontoGrundkonto(Nummer / 100);
        k->setKontoSpecifikation(Nummer % 100);
        k->setTekstKontoplan(Tekst);
        // The asterisk is the client's mark for a text changed on the screen. After a save the
        // field holds the letter of the level that owns the text instead.
        k->setTekstKontoplanNiv(QLatin1Char('*'));
        return k;
    }

    // The number is worked out from the account itself, so the two can't disagree in a property
    // save. Tekst and Advarsler are filled by the call: the stored text gets its id, and warnings
    // arrive in the list without an exception.
    kontoplan::KontoState GemEjendom(const kontoplan::KontoState &Konto, kontoplan::SupplerendeTeksterState &Tekst,
        bool Bekraeftet, bool Aendret, generel::InvalidStateStates &Advarsler)
    {
        const int nummer = Konto->kontoGrundkonto() * 100 + Konto->kontoSpecifikation();
        return FFacade.saveEjendomskonto(
            kKontoplan, kKreds, kEjendom, nummer, Konto, Tekst, Bekraeftet, Aendret, Advarsler);
    }

    // An empty text object for saves that aren't about supplementary texts. A new one is made per
    // call, so nothing the server writes into it carries over to the next save.
    static kontoplan::SupplerendeTeksterState IngenTekst()
    {
        return std::make_shared<kontoplan::TSupplerendeTeksterState>();
    }

    kontoplan::TKontoplanFacadeStub FFacade;
};

TEST_F(StandinKontoplanTest, PagesRunForwardsAndBackwardsFromAnAccountNumber)
{
    // Fra is the account number a page starts from and is itself included when it exists. Antal is
    // the largest number of accounts wanted, where 0 sets no limit, as the row with the district's
    // changes shows.
    struct TCase
    {
        const char *Name;
        int KredsNr, SystemNr, Fra, Antal;
        bool Fremad;
        QString Soegeord;
        bool VisAlle, MedtagNavnekonti;
        QList<int> Numre;
    };
    // A backwards page holds the accounts nearest below the start but is still listed in rising
    // order: 3 back from 111000 gives 101000, 101005, 111000. From 111004, which is no account, 2
    // back gives 101005 and 111000. The last page asks for 9 and gets the 8 that are left.
    // Searching for 69 finds 690000 alone, because its members 690001 and 690002 are hidden unless
    // asked for.
    const TCase cases[] = {
        {"first page", -1, -1, 0, 4, true, {}, true, false, {101000, 101005, 111000, 111005}},
        {"from a number", -1, -1, 111000, 3, true, {}, true, false, {111000, 111005, 121000}},
        {"backwards, inclusive", -1, -1, 111000, 3, false, {}, true, false, {101000, 101005, 111000}},
        {"backwards between accounts", -1, -1, 111004, 2, false, {}, true, false, {101005, 111000}},
        {"last page", -1, -1, 799000, 9, true, {}, true, false,
            {799965, 840100, 960000, 960100, 962700, 963000, 963900, 965000}},
        {"search word", -1, -1, 0, 10, true, QStringLiteral("MÆLK"), true, false, {121000}},
        {"a district's own text", kKreds, -1, 0, 10, true, QStringLiteral("demo landbo"), true, false, {111000}},
        {"not seen above the district", -1, -1, 0, 10, true, QStringLiteral("demo landbo"), true, false, {}},
        {"search by number", -1, -1, 0, 10, true, QStringLiteral("69"), true, false, {690000}},
        {"district sees its own accounts", kKreds, -1, 420000, 2, true, {}, true, false, {421000, 501000}},
        {"property sees its own accounts", kKreds, kEjendom, 131000, 2, true, {}, true, false, {131000, 141000}},
        {"only what the district changed", kKreds, -1, 0, 0, true, {}, false, false, {111000, 311000, 421000}},
        {"members of name accounts hidden", -1, -1, 690000, 2, true, {}, true, false, {690000, 701000}},
        {"members of name accounts shown", -1, -1, 690000, 2, true, {}, true, true, {690000, 690001}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        kontoplan::ListKontiSoegeParamState s = Soegning(c.KredsNr, c.SystemNr, c.Fra, c.Antal, c.Fremad);
        s->setSoegeord(c.Soegeord);
        s->setVisAlle(c.VisAlle);
        s->setMedtagNavnekonti(c.MedtagNavnekonti);
        kontoplan::SupplerendeTeksterStateArray tekster;
        // RefusalCode isn't used here, so a refusal would surface as an exception under the row's
        // trace name.
        EXPECT_EQ(Numre(FFacade.listKonti(s, tekster)), c.Numre);
    }

    // The page's supplementary texts come along.
    kontoplan::SupplerendeTeksterStateArray tekster;
    // A page of one account keeps the link plain: the single text returned must be the one the
    // account points to by id.
    const kontoplan::KontoStateArray side = FFacade.listKonti(Soegning(kKreds, -1, 111000, 1, true), tekster);
    ASSERT_EQ(side.size(), 1);
    ASSERT_EQ(tekster.size(), 1);
    EXPECT_EQ(tekster[0]->id(), side[0]->supplerendeTekstID());
    EXPECT_EQ(tekster[0]->linier(),
        QStringList({QStringLiteral("Afregning fra slagteriet"), QStringLiteral("inkl. efterbetaling")}));

    // Only the used accounts of the property.
    kontoplan::ListKontiSoegeParamState anvendte = Soegning(kKreds, kEjendom, 0, 0, true);
    anvendte->setVisAnvendte(true);
    // Soegning turns this on, so it has to be switched off for the used mark to decide what is
    // listed.
    anvendte->setVisAlle(false);
    EXPECT_EQ(Numre(FFacade.listKonti(anvendte, tekster)), QList<int>({101000}));

    // The accounts of a place, and those open for turnover.
    kontoplan::ListKontiSoegeParamState sted = Soegning(kKreds, -1, 0, 0, true);
    // Place 1 is set on 311000 by the district, not by the nation, so the filter must work on the
    // merged account.
    sted->setKodeSted(1);
    EXPECT_EQ(Numre(FFacade.listKonti(sted, tekster)), QList<int>({311000}));
    // Three are asked for and two come back, so no account after 341000 is open for turnover.
    kontoplan::ListKontiSoegeParamState aabne = Soegning(-1, -1, 330000, 3, true);
    aabne->setKunAabenForOmsaetning(true);
    EXPECT_EQ(Numre(FFacade.listKonti(aabne, tekster)), QList<int>({331000, 341000}));
    // Liquid accounts are those the level's payment types post to.
    kontoplan::ListKontiSoegeParamState likvide = Soegning(kKreds, kEjendom, 0, 0, true);
    likvide->setKunLikvideKonti(true);
    EXPECT_EQ(Numre(FFacade.listKonti(likvide, tekster)), QList<int>({601000, 601005, 611000}));

    // A negative count is refused, though 0 is accepted above. The next line does the same for a
    // district number that isn't known.
    EXPECT_EQ(RefusalCode([&] { FFacade.listKonti(Soegning(kKreds, -1, 0, -1, true), tekster); }), 1006009);
    EXPECT_EQ(RefusalCode([&] { FFacade.listKonti(Soegning(7, -1, 0, 5, true), tekster); }), 1006003);
}

TEST_F(StandinKontoplanTest, ALowerLevelStandsInPlaceOfTheLevelAbove)
{
    // TekstNiv and KodeStedNiv name the level that supplied each value, while Ejer is the level
    // the account itself belongs to. They can differ within one account.
    struct TCase
    {
        const char *Name;
        QChar Niveau;
        int Nummer, SystemNr;
        QString Tekst;
        QChar TekstNiv, Ejer;
        int KodeSted;
        QChar KodeStedNiv;
    };
    // For 111000 the property has no text of its own, so it gets the district's, marked K, while
    // the owner stays L. For 311000 it is the other way round: the text is the nation's and place
    // 1 is the district's. Property 5002 sees the national text of 121000, since the change
    // belongs to 5001.
    const TCase cases[] = {
        {"national", kLand, 111000, kEjendom, QStringLiteral("Salg af slagtesvin"), kLand, kLand, 0, kLand},
        {"district text", kKredsNiv, 111000, kEjendom, QStringLiteral("Salg af slagtesvin, Demo Landbo"), kKredsNiv,
            kLand, 0, kLand},
        {"inherited by the property", kEjendomNiv, 111000, kEjendom, QStringLiteral("Salg af slagtesvin, Demo Landbo"),
            kKredsNiv, kLand, 0, kLand},
        {"district place", kEjendomNiv, 311000, kEjendom, QStringLiteral("Brændstof"), kLand, kLand, 1, kKredsNiv},
        {"property text", kEjendomNiv, 121000, kEjendom, QStringLiteral("Salg af mælk, Østergård"), kEjendomNiv, kLand,
            0, kLand},
        {"other property", kEjendomNiv, 121000, 5002, QStringLiteral("Salg af mælk"), kLand, kLand, 0, kLand},
        {"property's own account", kEjendomNiv, 141000, kEjendom, QStringLiteral("Salg af juletræer"), kEjendomNiv,
            kEjendomNiv, 0, kEjendomNiv},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const kontoplan::KontoState k = Hent(c.Niveau, c.Nummer, kKreds, c.SystemNr);
        // An account that isn't found has an empty id, and stopping here avoids a row of
        // misleading differences in the fields below.
        ASSERT_FALSE(k->id().isEmpty());
        EXPECT_EQ(k->tekstKontoplan(), c.Tekst);
        EXPECT_EQ(k->tekstKontoplanNiv(), c.TekstNiv);
        EXPECT_EQ(k->ejerNiveau(), c.Ejer);
        EXPECT_EQ(k->kodeSted(), c.KodeSted);
        EXPECT_EQ(k->kodeStedNiv(), c.KodeStedNiv);
        // No row has a VAT code changed below the owner, so its marker must equal the owner's
        // level throughout.
        EXPECT_EQ(k->kodeMomsiuNiv(), c.Ejer);
    }
    // A property's own account is not seen above it.
    EXPECT_TRUE(Hent(kKredsNiv, 141000)->id().isEmpty());
    const kontoplan::KontoState navn = Hent(kLand, 690000);
    EXPECT_TRUE(navn->isNavneKonto());
    kontoplan::SupplerendeTeksterStateArray tekster;
    EXPECT_EQ(
        Numre(FFacade.listNavneKontoMedlemmer(kKontoplan, -1, -1, 6900, 0, tekster)), QList<int>({690001, 690002}));
    // 6010 has a sub-account but is no name account, and asking for its members is refused instead
    // of giving an empty list.
    EXPECT_EQ(RefusalCode([&] { FFacade.listNavneKontoMedlemmer(kKontoplan, -1, -1, 6010, 0, tekster); }), 1006020);
    // The answer follows the order of the request, not the order of the numbers, and the unknown
    // 999900 is left out without a refusal.
    EXPECT_EQ(Numre(FFacade.listKontiUdfraNumre(kKontoplan, kKreds, kEjendom, {141000, 999900, 101000})),
        QList<int>({141000, 101000}));
}

// One account, 131005, is followed through the whole test, and each step builds on the one before.
// It is created nationally, changed by the district, then by the property, and removed in the
// opposite order.
TEST_F(StandinKontoplanTest, SavesAtEachLevelAndDeletesFromTheBottomUp)
{
    // National: a new sub-account of an existing basic account.
    kontoplan::KontoState ny = NyKonto(131005, QStringLiteral("Tilskud, økologi"));
    // Set at national level so the later steps can tell an inherited VAT code from one a lower
    // level has set.
    ny->setKodeMomsiu(QLatin1Char('U'));
    const kontoplan::KontoState land = FFacade.saveLandskonto(kKontoplan, 131005, ny);
    EXPECT_FALSE(land->id().isEmpty());
    EXPECT_EQ(land->ejerNiveau(), kLand);
    EXPECT_TRUE(land->underKonto());
    EXPECT_EQ(land->ajourfoertInitialer(), QStringLiteral("ADMIN"));
    EXPECT_EQ(Hent(kKredsNiv, 131005)->tekstKontoplan(), QStringLiteral("Tilskud, økologi"));

    // District: only the text changes; the VAT code stays the nation's.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The edit starts from the merged account, so the save receives the nation's values too and
    // must store only what differs.
    kontoplan::KontoState kreds = Hent(kKredsNiv, 131005);
    kreds->setTekstKontoplan(QStringLiteral("Økologitilskud"));
    kreds->setTekstKontoplanNiv(QLatin1Char('*'));
    const kontoplan::KontoState gemtKreds = FFacade.saveKredskonto(kKreds, kKontoplan, 131005, kreds, IngenTekst());
    EXPECT_EQ(gemtKreds->tekstKontoplan(), QStringLiteral("Økologitilskud"));
    EXPECT_EQ(gemtKreds->tekstKontoplanNiv(), kKredsNiv);
    EXPECT_EQ(gemtKreds->kodeMomsiu(), QLatin1Char('U'));
    EXPECT_EQ(gemtKreds->kodeMomsiuNiv(), kLand);
    EXPECT_EQ(Hent(kLand, 131005)->tekstKontoplan(), QStringLiteral("Tilskud, økologi"));

    // Property: a changed value counts even without the client's mark; a cleared place (-1) clears it.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    kontoplan::KontoState ejd = Hent(kEjendomNiv, 131005);
    // No asterisk is set for this field. The server has to notice that 9 differs from the
    // inherited U.
    ejd->setKodeMomsiu(QLatin1Char('9'));
    ejd->setKodeSted(-1);
    kontoplan::SupplerendeTeksterState tekst = std::make_shared<kontoplan::TSupplerendeTeksterState>();
    tekst->setLinier({QStringLiteral("Udbetales i december")});
    generel::InvalidStateStates advarsler;
    const kontoplan::KontoState gemtEjd = GemEjendom(ejd, tekst, false, true, advarsler);
    EXPECT_TRUE(advarsler.isEmpty());
    EXPECT_EQ(gemtEjd->kodeMomsiu(), QLatin1Char('9'));
    EXPECT_EQ(gemtEjd->kodeMomsiuNiv(), kEjendomNiv);
    // The cleared place reads as 0 but is marked E, which sets it apart from a 0 inherited from
    // above. The text was left alone and so keeps the district's marker.
    EXPECT_EQ(gemtEjd->kodeSted(), 0);
    EXPECT_EQ(gemtEjd->kodeStedNiv(), kEjendomNiv);
    EXPECT_EQ(gemtEjd->tekstKontoplanNiv(), kKredsNiv);
    // The text object sent in is also the answer: after the save it carries the id the account
    // refers to.
    EXPECT_EQ(tekst->id(), gemtEjd->supplerendeTekstID());
    EXPECT_EQ(tekst->linier(), QStringList({QStringLiteral("Udbetales i december")}));
    kontoplan::SupplerendeTeksterState ejdTekst;
    // This read takes the basic account and the sub-account separately and no district, and must
    // still find the same stored values.
    EXPECT_EQ(FFacade.hentEjdKonto(kEjendom, 1310, 5, ejdTekst)->kodeMomsiu(), QLatin1Char('9'));
    EXPECT_EQ(ejdTekst->linier(), tekst->linier());

    // The national account goes only once no lower level has changed it.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandskonto(kKontoplan, 131005); }), 1006016);
    // 131000 is held back by its sub-account 131005, the line above by the changes further down.
    // Both must be tried before the deletes below remove the cause.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandskonto(kKontoplan, 131000); }), 1006017);
    // Each delete uncovers the next level: first the district's text returns, then the nation's,
    // and only then can the national account go.
    FFacade.deleteEjendomskonto(kEjendom, 131005);
    EXPECT_EQ(Hent(kEjendomNiv, 131005)->tekstKontoplan(), QStringLiteral("Økologitilskud"));
    FFacade.deleteKredskonto(kKreds, kKontoplan, 131005);
    EXPECT_EQ(Hent(kKredsNiv, 131005)->tekstKontoplanNiv(), kLand);
    FFacade.deleteLandskonto(kKontoplan, 131005);
    EXPECT_TRUE(Hent(kLand, 131005)->id().isEmpty());
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKredskonto(kKreds, kKontoplan, 131005); }), 1006012);
    // A used account and a basic account with sub-accounts stay.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandskonto(kKontoplan, 101000); }), 1006018);
    // 601000 has the sub-account 601005. The used account 101000 has one as well, 101005, yet is
    // refused with the code for use, so that rule is checked first.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteLandskonto(kKontoplan, 601000); }), 1006017);
}

TEST_F(StandinKontoplanTest, AnAccountThatBreaksARuleIsRefused)
{
    // Change spoils one thing in an otherwise acceptable account, so that the code received can be
    // tied to a single rule.
    struct TCase
    {
        const char *Name;
        int Nummer;
        std::function<void(kontoplan::TKontoState &)> Change;
        int Code;
    };
    const TCase cases[] = {
        {"no text", 132000, [](kontoplan::TKontoState &K) { K.setTekstKontoplan(QStringLiteral("  ")); }, 1006013},
        {"number differs", 132000, [](kontoplan::TKontoState &K) { K.setKontoSpecifikation(1); }, 1006011},
        {"number out of range", 9900, [](kontoplan::TKontoState &K) { K.setKontoGrundkonto(99); }, 1006010},
        {"sub-account number out of range", 132000,
            [](kontoplan::TKontoState &K) {
                // 1319 * 100 + 100 is 132000, the same number as in the call. The check for
                // differing numbers therefore passes, and the refusal comes from the sub-account
                // part being above 99.
                K.setKontoGrundkonto(1319);
                K.setKontoSpecifikation(100);
            },
            1006010},
        {"sub-account without basic account", 132005, [](kontoplan::TKontoState &) {}, 1006015},
        {"VAT code", 132000, [](kontoplan::TKontoState &K) { K.setKodeMomsiu(QLatin1Char('X')); }, 1006014},
        {"opening code", 132000, [](kontoplan::TKontoState &K) { K.setAabningskodeMoms(QLatin1Char('Q')); }, 1006014},
        {"place", 132000, [](kontoplan::TKontoState &K) { K.setKodeSted(-5); }, 1006014},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        kontoplan::KontoState k = NyKonto(c.Nummer, QStringLiteral("Ny konto"));
        c.Change(*k);
        // The user is still ADMIN, who may save at national level, so these refusals are about the
        // content and not about rights.
        EXPECT_EQ(RefusalCode([&] { FFacade.saveLandskonto(kKontoplan, c.Nummer, k); }), c.Code);
    }
    // None of the refused saves may have left an account behind. The row for 132005 also depends
    // on this, as it needs 132000 to be missing.
    EXPECT_TRUE(Hent(kLand, 132000)->id().isEmpty());

    // A lower level cannot change what only the owner sets.
    kontoplan::KontoState kreds = Hent(kKredsNiv, 101000);
    // 101000 belongs to the nation, so the district may change its text but not this code, even
    // when ADMIN makes the call.
    kreds->setKodeSlettet(QLatin1Char('S'));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKredskonto(kKreds, kKontoplan, 101000, kreds, IngenTekst()); }), 1006019);
}

TEST_F(StandinKontoplanTest, ChangesNeedTheRightsOfTheLevel)
{
    // The three numbers are the codes expected when the same user saves at national, district and
    // property level.
    struct TCase
    {
        QString User, Password;
        int Land, Kreds, Ejendom;
    };
    // 1006001: no rights at that level; 0: saved. A property's chart wants a legalisation on it.
    const TCase cases[] = {
        {QStringLiteral("ADMIN"), QStringLiteral("admin"), 0, 0, 0},
        {QStringLiteral("DEMO"), QStringLiteral("demo"), 1006001, 0, 0},
        {QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 1006001, 1006001, 0},
        {QStringLiteral("AFVIST"), QStringLiteral("afvist"), 1006001, 1006001, 1006001},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.User.toStdString());
        LogOn(c.User, c.Password);
        // The account is saved just as it was read. The read happens inside the lambda, so a
        // refusal of the read would count as well.
        EXPECT_EQ(RefusalCode([&] { FFacade.saveLandskonto(kKontoplan, 701000, Hent(kLand, 701000)); }), c.Land);
        EXPECT_EQ(RefusalCode([&] {
            FFacade.saveKredskonto(kKreds, kKontoplan, 701000, Hent(kKredsNiv, 701000), IngenTekst());
        }),
            c.Kreds);
        generel::InvalidStateStates advarsler;
        kontoplan::SupplerendeTeksterState tekst = IngenTekst();
        EXPECT_EQ(RefusalCode([&] { GemEjendom(Hent(kEjendomNiv, 701000), tekst, true, true, advarsler); }), c.Ejendom);
    }
    // An unknown property.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteEjendomskonto(9999, 141000); }), 1006004);
}

TEST_F(StandinKontoplanTest, AUsedAccountAsksForConfirmationAndTheUsedMarkTravelsAlone)
{
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    kontoplan::KontoState k = Hent(kEjendomNiv, 101000);
    // The test means nothing unless the account starts out as used, since that is what brings the
    // question up.
    ASSERT_TRUE(k->anvendtKode());
    k->setTekstKontoplan(QStringLiteral("Salg af brødhvede"));
    k->setTekstKontoplanNiv(QLatin1Char('*'));
    generel::InvalidStateStates advarsler;
    kontoplan::SupplerendeTeksterState tekst = IngenTekst();
    // Sent without confirmation, the change comes back as a warning and not as an exception. The
    // read below shows that the old text still stands.
    GemEjendom(k, tekst, false, true, advarsler);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1006023);
    EXPECT_EQ(Hent(kEjendomNiv, 101000)->tekstKontoplan(), QStringLiteral("Salg af korn"));

    // The same account is sent again, now confirmed. The list still held the earlier warning, so
    // its being empty afterwards shows that the call replaces it.
    EXPECT_EQ(GemEjendom(k, tekst, true, true, advarsler)->tekstKontoplan(), QStringLiteral("Salg af brødhvede"));
    EXPECT_TRUE(advarsler.isEmpty());

    // Only the mark changed: nothing else is stored.
    k = Hent(kEjendomNiv, 101000);
    k->setAnvendtKode(false);
    k->setKodeMomsiu(QLatin1Char('I'));
    const kontoplan::KontoState uden = GemEjendom(k, tekst, false, false, advarsler);
    EXPECT_FALSE(uden->anvendtKode());
    EXPECT_EQ(uden->kodeMomsiu(), QLatin1Char('U'));

    // The mark can also be set by number without sending the account. 121000 was not used before,
    // so the change is visible, and the next call clears the marks for the whole property.
    FFacade.opdaterAnvendtMarkering(kEjendom, 121000, kKontoplan, true);
    EXPECT_TRUE(Hent(kEjendomNiv, 121000)->anvendtKode());
    FFacade.sletAlleEjendomsKontoAnvendtMarkering(kKontoplan, kKreds, kEjendom);
    EXPECT_FALSE(Hent(kEjendomNiv, 121000)->anvendtKode());
    FFacade.saetEjendomsKontoAnvendtMarkering(kKontoplan, kKreds, kEjendom, 20240101, true, true);
    EXPECT_EQ(RefusalCode([&] {
        // The date is a number in the form year, month, day. 20241399 would be day 99 of month 13
        // and is refused.
        FFacade.saetEjendomsKontoAnvendtMarkering(kKontoplan, kKreds, kEjendom, 20241399, true, true);
    }),
        1006008);
}

TEST_F(StandinKontoplanTest, PostingDefaultsComeFromTheAccountAsThePropertySeesIt)
{
    struct TCase
    {
        int Grundkonto, Specifikation;
        // The codes are numbers here, where the account itself has a letter for VAT: 101000 has U
        // and gives 2.
        int KodeMomsiu, KodeSted, KodeProduktionsgren;
        QString Tekst;
    };
    // The place 1 for 3110 comes from the district, so the defaults are taken from the merged
    // account and not from the national one.
    const TCase cases[] = {
        {1010, 0, 2, 0, 10, QStringLiteral("Salg af korn")},
        {3110, 0, 1, 1, 0, QStringLiteral("Brændstof")},
        {6010, 0, 0, 0, 0, QStringLiteral("Bankkonto")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Grundkonto);
        const kontoplan::KontoForvalg f
            = FFacade.hentForvalg(kKreds, kEjendom, kKontoplan, c.Grundkonto, c.Specifikation, 20250601);
        EXPECT_EQ(f->kodeMomsiu(), c.KodeMomsiu);
        EXPECT_EQ(f->kodeSted(), c.KodeSted);
        EXPECT_EQ(f->kodeProduktionsgren(), c.KodeProduktionsgren);
        EXPECT_EQ(f->tekstPostering(), c.Tekst);
        EXPECT_EQ(f->kodePerson(), QString());
    }
    // An unknown account is refused here, unlike in Hent, where it gives an empty id.
    EXPECT_EQ(RefusalCode([&] { FFacade.hentForvalg(kKreds, kEjendom, kKontoplan, 9999, 0, 20250601); }), 1006012);

    kontoplan::ListKontiSoegeParamState s = Soegning(kKreds, kEjendom, 100000, 3, true);
    const kontoplan::VareSalgKontoWebStateArray salg = FFacade.listVareSalgKontiWeb(s);
    ASSERT_EQ(salg.size(), 3);
    // The rate is given in percent, not as a fraction.
    EXPECT_EQ(salg[0]->momsSats(), 25.0);
}

TEST_F(StandinKontoplanTest, HeadingsOfALevelStandInPlaceOfThoseAbove)
{
    auto param = std::make_shared<kontoplan::TListKontoOverskrifterParamState>();
    param->setKontoplanNummer(kKontoplan);
    param->setKredsNummer(kKreds);
    param->setSystemNummer(-1);
    // Asks the server anew at each call, so the same lambda shows the headings before and after a
    // save. A line reads like 400000/2 followed by the text, which is inserted last so that a
    // percent sign in it can't be taken for a placeholder.
    auto tekster = [&] {
        QStringList result;
        for (const kontoplan::KontoOverskriftState &o : FFacade.listKontoOverskrifter(param))
            result.append(
                QStringLiteral("%1/%2 %3").arg(o->fraKontoNummer()).arg(o->grenNiveau()).arg(o->overskriftsTekst()));
        return result;
    };
    // This is the district's wording. The nation's heading at the same place is just Løn, which
    // appears once the district's is deleted.
    EXPECT_TRUE(tekster().contains(QStringLiteral("400000/2 Løn og rådgivning")));

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto ny = std::make_shared<kontoplan::TKontoOverskriftState>();
    ny->setId(QStringLiteral("[NEW]3"));
    ny->setKontoNiveau(kontoplan::KontoNiveauer::KREDS_NIVEAU);
    ny->setFraKontoNummer(420000);
    ny->setGrenNiveau(3);
    ny->setOverskriftsTekst(QStringLiteral("Rådgivning"));
    FFacade.saveKontoOverskrift(kKontoplan, kKreds, -1, ny);
    EXPECT_TRUE(tekster().contains(QStringLiteral("420000/3 Rådgivning")));
    // The district now has a heading at 420000 on branch level 3, so sending the same new one
    // again is refused as a duplicate.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKontoOverskrift(kKontoplan, kKreds, -1, ny); }), 1006033);
    ny->setKontoNiveau(kontoplan::KontoNiveauer::LANDS_NIVEAU);
    // The heading says national while the call names a district, and that mismatch is refused.
    // With -1 for the district the two agree, and the next refusal is then about DEMO's rights.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKontoOverskrift(kKontoplan, kKreds, -1, ny); }), 1006031);
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKontoOverskrift(kKontoplan, -1, -1, ny); }), 1006001);

    // Deleting the district's heading shows the nation's again.
    kontoplan::KontoOverskriftState kredsens;
    // The heading to delete is taken from the list, so it is the server's own stored state that is
    // sent back.
    for (const kontoplan::KontoOverskriftState &o : FFacade.listKontoOverskrifter(param)) {
        if (o->fraKontoNummer() == 400000 && o->grenNiveau() == 2)
            kredsens = o;
    }
    // Without a match the pointer would be empty, and the lines below would use it.
    ASSERT_TRUE(kredsens);
    EXPECT_EQ(kredsens->kontoNiveau(), kontoplan::KontoNiveauer::KREDS_NIVEAU);
    // The answer is the heading that now applies in the deleted one's place, not the one that was
    // removed.
    const kontoplan::KontoOverskriftState tilbage = FFacade.deleteKontoOverskrift(kKontoplan, kKreds, -1, kredsens);
    EXPECT_EQ(tilbage->overskriftsTekst(), QStringLiteral("Løn"));
    EXPECT_EQ(tilbage->kontoNiveau(), kontoplan::KontoNiveauer::LANDS_NIVEAU);
    // What is left is the nation's heading, which can't be deleted through the district.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKontoOverskrift(kKontoplan, kKreds, -1, tilbage); }), 1006032);

    EXPECT_EQ(FFacade.listKontoPlanerLand(), generel::IntArray({1}));
    EXPECT_EQ(FFacade.listKontoPlanerKreds(kKreds), generel::IntArray({1}));
}

} // namespace StandinKontoplanTest

} // namespace StandinTest
