// The price-groups facade object against the stand-in, as the consultant DEMO on Østergård (10001, system
// number 5001, district 4) and as the administrator ADMIN for national changes: pages of price groups both
// ways, a rate changed at property level, a period that ends before it starts, the property's own version
// deleted, posting rules saved, stopped on a range of sub-accounts and deleted nationally, the refusals of a
// range that runs backwards and of a yes/no code that is neither J nor N, and the formulas with their
// guidance and headings.

#include "StandinFacadeFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

namespace StandinTest {
namespace StandinPrisgruppeFacadeTest {

constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;

class StandinPrisgruppeFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterPrisgruppeClasses();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        FDato.SetAsInteger(DemoDato(0, 1231));
    }

    TPrisgruppeFacadeCO &Facade() { return *FSystem->prisgruppeFacade(); }

    // A page of price groups as Østergård sees them.
    TKOVObjectList *Side(int Antal, int Start, bool Fremad, int KredsNr = kKreds, int SysNr = kOestergaard)
    {
        return Held(Facade().listPrisgrupper(Antal, Start, Fremad, KredsNr, SysNr, &FDato));
    }

    static TPrisgruppeStateCO *Prisgruppe(TKOVObjectList *List, int Index)
    {
        return static_cast<TPrisgruppeStateCO *>(List->Items(Index));
    }

    // Price group Nummer as the level sees it.
    TPrisgruppeStateCO *Find(int Nummer, int KredsNr = kKreds, int SysNr = kOestergaard)
    {
        TKOVObjectList *side = Side(1, Nummer - 1, true, KredsNr, SysNr);
        if (side->Count() != 1 || Prisgruppe(side, 0)->prisgruppeNummer() != Nummer) {
            ADD_FAILURE() << "no price group " << Nummer;
            return nullptr;
        }
        return Prisgruppe(side, 0);
    }

    TKOVObjectList *Konteringer(int StartKonto, int StartFormel, int Antal = 85)
    {
        return Held(Facade().listKonteringer(Antal, StartFormel, StartKonto, true, -1, -1, &FDato, true));
    }

    TKonteringStateCO *Kontering(int Konto, int Formel)
    {
        const int noegle = Konto * 1000 + Formel - 1;
        TKOVObjectList *side = Konteringer(noegle / 1000, noegle % 1000, 1);
        if (side->Count() != 1)
            return nullptr;
        auto *kontering = static_cast<TKonteringStateCO *>(side->Items(0));
        return kontering->konto() == Konto && kontering->formel() == Formel ? kontering : nullptr;
    }

    TKOVDate FDato;
};

TEST_F(StandinPrisgruppeFacadeTest, PagesOfPriceGroupsForwardFromAHundredAndBack)
{
    // Forward from 100, 100 included: 85 of them, in order.
    TKOVObjectList *frem = Side(85, 99, true);
    ASSERT_EQ(frem->Count(), 85);
    for (int i = 0; i < frem->Count(); ++i)
        EXPECT_EQ(Prisgruppe(frem, i)->prisgruppeNummer(), 100 + 10 * i);
    // The next page starts after the last one read; the page before 100 holds the nine below it.
    TKOVObjectList *naeste = Side(40, 940, true);
    ASSERT_EQ(naeste->Count(), 40);
    EXPECT_EQ(Prisgruppe(naeste, 0)->prisgruppeNummer(), 950);
    EXPECT_EQ(Prisgruppe(naeste, 39)->prisgruppeNummer(), 1340);
    TKOVObjectList *tilbage = Side(40, 100, false);
    ASSERT_EQ(tilbage->Count(), 9);
    EXPECT_EQ(Prisgruppe(tilbage, 0)->prisgruppeNummer(), 10);
    EXPECT_EQ(Prisgruppe(tilbage, 8)->prisgruppeNummer(), 90);
    EXPECT_EQ(Side(40, 1500, true)->Count(), 0);

    // Each rate shows the level that set it; a value no level set is empty.
    const struct
    {
        int Nummer;
        double Sats1;
        QChar Niv;
        QChar Version;
    } niveauer[] = {{100, 25.0, u'E', u'E'}, {200, 17.5, u'K', u'K'}, {300, 20.0, u'L', u'L'}};
    for (const auto &n : niveauer) {
        SCOPED_TRACE(n.Nummer);
        TPrisgruppeStateCO *p = Find(n.Nummer);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->sats1(), n.Sats1);
        EXPECT_EQ(p->sats1Niv(), n.Niv);
        EXPECT_EQ(p->prisgruppeNiv(), n.Version);
        EXPECT_EQ(p->aktivNiv(), u'L');
        EXPECT_TRUE(p->tilDato()->IsEmpty()) << "open-ended";
    }
    TPrisgruppeStateCO *uden = Find(30);
    ASSERT_NE(uden, nullptr);
    EXPECT_EQ(uden->sats2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(uden->sats2Niv(), u' ');
    EXPECT_EQ(uden->talKode2(), 0) << "set to 0 nationally";
    EXPECT_EQ(uden->talKode3(), 100000000003.0);
}

TEST_F(StandinPrisgruppeFacadeTest, ARateChangedAtPropertyLevelComesBackSetThere)
{
    TPrisgruppeStateCO *p = Find(300);
    ASSERT_NE(p, nullptr);
    const QString national = p->ObjectID();
    TKOVEditSession session;
    session.Start();
    p->Setsats1(12.75);
    session.Stop();
    session.Commit();
    ASSERT_EQ(p->sats1Niv(), u'*');
    EXPECT_EQ(Fejlkode([&] { Facade().savePrisgruppe(kKreds, p, kOestergaard, &FDato); }), 0);
    EXPECT_EQ(p->Error(), nullptr);
    EXPECT_EQ(p->sats1Niv(), u'E');
    EXPECT_EQ(p->sats1(), 12.75);
    EXPECT_EQ(p->prisgruppeNiv(), u'E');
    EXPECT_EQ(p->sats3Niv(), u'L');
    EXPECT_EQ(p->sats2Niv(), u' ') << "set by no level";
    EXPECT_NE(p->ObjectID(), national) << "the property's own version";
    EXPECT_EQ(
        Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 300 AND system_nummer = 5001"), 1);
    // The district and the nation still see their own.
    TPrisgruppeStateCO *kreds = Find(300, kKreds, -1);
    ASSERT_NE(kreds, nullptr);
    EXPECT_EQ(kreds->sats1(), 20.0);

    // National changes need an administrator.
    TPrisgruppeStateCO *land = Find(400, -1, -1);
    ASSERT_NE(land, nullptr);
    land->Setsats1(1.0);
    EXPECT_EQ(Fejlkode([&] { Facade().savePrisgruppe(-1, land, -1, &FDato); }), 1006001);
}

TEST_F(StandinPrisgruppeFacadeTest, APeriodEndingBeforeItStartsIsRefusedOnTheObjectAndNothingIsStored)
{
    TPrisgruppeStateCO *p = Find(400);
    ASSERT_NE(p, nullptr);
    const QString id = p->ObjectID();
    TKOVDate foer;
    foer.SetAsInteger(p->fraDato()->AsInteger() - 10000);
    p->SettilDato(&foer);
    p->Setsats1(99.0);
    EXPECT_EQ(Fejlkode([&] { Facade().savePrisgruppe(kKreds, p, kOestergaard, &FDato); }), 0);
    const auto *fejl = dynamic_cast<const TMultiError *>(p->Error());
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->PropertyName(), QStringLiteral("tilDato"));
    EXPECT_EQ(fejl->GetError(0)->Code(), 1030001);
    // The object keeps what was sent; the server stored nothing.
    EXPECT_EQ(p->ObjectID(), id);
    EXPECT_EQ(p->sats1(), 99.0);
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 400 AND kreds_nr >= 0"), 0);
}

TEST_F(StandinPrisgruppeFacadeTest, DeletingThePropertysVersionShowsTheDistrictsUnderItsId)
{
    TPrisgruppeStateCO *p = Find(100);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->prisgruppeNiv(), u'E');
    EXPECT_EQ(Fejlkode([&] { Facade().sletPrisgruppeVersion(kKreds, p, kOestergaard); }), 0);
    EXPECT_EQ(p->ObjectID(), Find(100, kKreds, -1)->ObjectID());
    EXPECT_EQ(p->sats1(), 22.5);
    EXPECT_EQ(p->sats1Niv(), u'K');
    EXPECT_EQ(p->prisgruppeNiv(), u'K');
    // The property has no version of its own left to delete.
    EXPECT_EQ(Fejlkode([&] { Facade().sletPrisgruppeVersion(kKreds, Find(100), kOestergaard); }), 1030005);
}

TEST_F(StandinPrisgruppeFacadeTest, PostingRulesSavedStoppedOnARangeAndDeletedNationally)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    TKOVObjectList *alle = Konteringer(0, 0, 200);
    EXPECT_GE(alle->Count(), 55);
    EXPECT_LE(alle->Count(), 65);

    // A new rule at national level.
    auto *ny = Held(CreateNew<TKonteringStateCO>());
    ny->kontoTQ27KontoNr()->SetAsInteger(101005);
    ny->Setformel(6);
    ny->SetprisgruppeNummer(20);
    ny->SetkonteringNiv(u'L');
    ny->SetiBrug(u'a');
    EXPECT_EQ(Fejlkode([&] { Facade().saveKontering(ny, -1, -1, &FDato); }), 0);
    EXPECT_EQ(ny->Error(), nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny->ObjectID()));
    EXPECT_EQ(ny->kontoTekst(), QStringLiteral("Salg af raps"));
    EXPECT_EQ(ny->prisgruppeTekst(), QStringLiteral("Inventar 2"));
    EXPECT_EQ(ny->iBrugNiv(), u'L');
    EXPECT_EQ(ny->konto1TQ27KontoNr()->AsInteger(), -1);

    // An account outside the chart, a formula not for it and an unknown price group: objections, nothing stored.
    auto *forkert = Held(CreateNew<TKonteringStateCO>());
    forkert->kontoTQ27KontoNr()->SetAsInteger(999999);
    forkert->Setformel(3);
    forkert->SetprisgruppeNummer(15);
    EXPECT_EQ(Fejlkode([&] { Facade().saveKontering(forkert, -1, -1, &FDato); }), 0);
    const auto *fejl = dynamic_cast<const TMultiError *>(forkert->Error());
    ASSERT_NE(fejl, nullptr);
    QStringList egenskaber;
    for (int i = 0; i < fejl->Count(); ++i)
        egenskaber.append(fejl->GetError(i)->PropertyName());
    EXPECT_EQ(egenskaber,
        QStringList(
            {QStringLiteral("kontoTQ27KontoNr"), QStringLiteral("formel"), QStringLiteral("prisgruppeNummer")}));
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'K' AND noegle / 1000 = 999999"), 0);

    // The depreciation of sub-accounts 01 to 03 of 6410 stops; 04 goes on.
    TKonteringStateCO *traktor = Kontering(641001, 1);
    ASSERT_NE(traktor, nullptr);
    const int fra = traktor->fraDato()->AsInteger();
    const int slut = DemoDato(0, 630);
    EXPECT_EQ(Fejlkode([&] { Facade().stopKontering(1, fra, traktor, 6410, 1, 3, slut); }), 0);
    for (const int konto : {641001, 641002, 641003}) {
        SCOPED_TRACE(konto);
        EXPECT_EQ(Count("SELECT til_dato FROM prisgruppe_raekke WHERE art = 'K' AND noegle = "
                      + std::to_string(konto * 1000 + 1)),
            slut);
    }
    FDato.SetAsInteger(DemoDato(0, 101));
    TKonteringStateCO *vogn = Kontering(641004, 1);
    ASSERT_NE(vogn, nullptr);
    EXPECT_TRUE(vogn->tilDato()->IsEmpty());

    // Deleted nationally: the rule of formula 1 on all four sub-accounts, and the client object with it.
    EXPECT_TRUE(Facade().findesFlereKonteringerKontogrund(vogn));
    EXPECT_EQ(Fejlkode([&] { Facade().sletKontering(1, vogn, 6410, 1, 4); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'K' AND noegle BETWEEN 641001000 AND "
                    "641004999 AND noegle % 1000 = 1"),
        0);
    EXPECT_EQ(Kontering(641004, 1), nullptr);
    EXPECT_NE(Kontering(641004, 2), nullptr) << "another formula stays";
}

TEST_F(StandinPrisgruppeFacadeTest, BadInputsOfTheScreensAreRefusedAndChangeNothing)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const std::string regler = "SELECT count(*) FROM prisgruppe_raekke WHERE art = 'K' AND noegle BETWEEN 641000000 "
                               "AND 641099999 AND til_dato = 99991231";
    const qint64 aabne = Count(regler);
    ASSERT_GT(aabne, 0);
    TKonteringStateCO *regel = Kontering(641001, 1);
    ASSERT_NE(regel, nullptr);
    const int fra = regel->fraDato()->AsInteger();
    const struct
    {
        const char *Hvad;
        std::function<void()> Kald;
        int Kode;
    } tilfaelde[] = {
        {"stop 05 to 01", [&] { Facade().stopKontering(1, fra, regel, 6410, 5, 1, DemoDato(0, 630)); }, 1126031},
        {"stop 00 to 100", [&] { Facade().stopKontering(1, fra, regel, 6410, 0, 100, DemoDato(0, 630)); }, 1030009},
        {"delete 04 to 01", [&] { Facade().sletKontering(1, regel, 6410, 4, 1); }, 1126031},
    };
    for (const auto &t : tilfaelde) {
        EXPECT_EQ(Fejlkode(t.Kald), t.Kode) << t.Hvad;
        EXPECT_EQ(Count(regler), aabne) << t.Hvad;
    }

    // A yes/no code other than J, N or none.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TPrisgruppeStateCO *p = Find(400);
    ASSERT_NE(p, nullptr);
    p->SetjanejKode(u'x');
    EXPECT_EQ(Fejlkode([&] { Facade().savePrisgruppe(kKreds, p, kOestergaard, &FDato); }), 1125008);
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 400 AND kreds_nr >= 0"), 0);

    // Every code the two screens show has its text.
    for (const int kode : {1125001, 1125008, 1125013, 1125016, 1125018, 1125020, 1126001, 1126004, 1126011, 1126012,
             1126013, 1126014, 1126020, 1126031, 1126035, 1126036}) {
        EXPECT_EQ(Count("SELECT count(*) FROM fejltekst WHERE delopgave_nr = " + std::to_string((kode - 1000000) / 1000)
                      + " AND fejl_nr = " + std::to_string(kode % 1000) + " AND tekst <> ''"),
            1)
            << kode;
    }
}

TEST_F(StandinPrisgruppeFacadeTest, FormulasWithTheirGuidanceAndTheHeadingsOfAFormula)
{
    for (const prisgruppe::Vejledning v :
        {prisgruppe::Vejledning::FORMEL, prisgruppe::Vejledning::KONTERING, prisgruppe::Vejledning::PRISGRUPPE}) {
        TKOVObjectList *formler = Held(Facade().visMuligeFormler(FDato.AsInteger(), 0, 0, v, true));
        ASSERT_EQ(formler->Count(), 13);
        auto *f = static_cast<TMuligeFormlerStateCO *>(formler->Items(0));
        EXPECT_EQ(f->formelnummer(), 1);
        EXPECT_EQ(f->beskrivelse().size(), v == prisgruppe::Vejledning::FORMEL ? 1 : 2);
        EXPECT_EQ(f->kontointervaller().size(), 2);
    }
    // On a machine's sub-account: the two depreciations, a percentage and a fixed amount.
    TKOVObjectList *traktor
        = Held(Facade().visMuligeFormler(FDato.AsInteger(), 6410, 1, prisgruppe::Vejledning::FORMEL, false));
    QList<int> numre;
    for (int i = 0; i < traktor->Count(); ++i)
        numre.append(static_cast<TMuligeFormlerStateCO *>(traktor->Items(i))->formelnummer());
    EXPECT_EQ(numre, QList<int>({1, 2, 6, 7}));

    TPrisgruppeOverskriftStateCO *overskrift = Held(Facade().hentPrisgruppeOverskrift(1, 100));
    ASSERT_NE(overskrift, nullptr);
    EXPECT_EQ(overskrift->sats1Linie1(), QStringLiteral("Afskr. pct."));
    EXPECT_EQ(overskrift->sats1Linie2(), QStringLiteral("Sats 1"));
    TPrisgruppeOverskriftStateCO *almen = Held(Facade().hentPrisgruppeOverskrift(0, 100));
    ASSERT_NE(almen, nullptr);
    EXPECT_EQ(almen->sats1Linie1(), QStringLiteral("Talværdi 1"));
}

} // namespace StandinPrisgruppeFacadeTest
} // namespace StandinTest
