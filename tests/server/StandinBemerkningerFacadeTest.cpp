// The remarks facade objects of both versions against the stand-in, as DEMO on Østergård (10001) of
// district 4: the orders, placements and idents; a new line at an occupied placement warned with 1902013
// and stored only once accepted, under the server's id; a copy whose source the save refreshes through
// its oldId; a line deleted where it was made; both versions seeing the same lines, a save of the first
// leaving the text the second saved; the documents; and the national copy orders carried out.

#include <functional>
#include <memory>

#include <QDate>

#include "StandinFacadeFixture.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "kovtools/KOVDate.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBemerkningerFacadeTest {

constexpr int kKreds = 4;
constexpr int kOverlapper = 1902013;
using bemerkninger::TypeList;

class StandinBemerkningerFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterBemerkningerClasses();
        RegisterBemerkninger2Classes();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        FSysNr = FSystem->aktueltMedlem()->systemNummer();
        const int aar = Kalender::IDag().year();
        FFra = aar * 10000 + 101;
        FTil = aar * 10000 + 1231;
        FSystem->SetopgaveValgTildato(FTil);
        FFraDato.SetAsInteger(FFra);
        FTilDato.SetAsInteger(FTil);
    }

    TBemerkningerFacadeCO &Facade() { return *FSystem->bemerkningerFacade(); }
    TBemerkninger2FacadeCO &Facade2() { return *FSystem->bemerkninger2Facade(); }

    // Every line the property level sees, of the advisory centre or of the farmer.
    TKOVObjectList *Linier(bool Landmand = false, int Bestilling = -1)
    {
        return Held(
            Facade().listBemOversigt(Bestilling, &FFraDato, kKreds, Landmand, TypeList::ALLE, FSysNr, &FTilDato));
    }

    TKOVObjectList *Linier2()
    {
        return Held(
            Facade2().listBemOversigt(-1, &FFraDato, kKreds, false, bemerkninger2::TypeList::ALLE, FSysNr, &FTilDato));
    }

    template<class T>
    static T *Find(TKOVObjectList *List, const std::function<bool(T *)> &Match)
    {
        for (int i = 0; i < List->Count(); ++i) {
            if (auto *obj = static_cast<T *>(List->Items(i)); Match(obj))
                return obj;
        }
        return nullptr;
    }

    TBemerkningerOversigtStateCO *LinieMedNavn(TKOVObjectList *List, const QString &Navn)
    {
        return Find<TBemerkningerOversigtStateCO>(List, [&](auto *L) { return L->navn() == Navn; });
    }

    // Saves at property level; the warnings the server returned.
    generel::InvalidStateStates Gem(TBemerkningerOversigtStateCO *Linie,
        TBemerkningerOversigtStateCO *KopiFra = nullptr, int Accepteret = 0, TKOVObjectList **Svar = nullptr)
    {
        generel::InvalidStateStates advarsler;
        Linie->SetbemerkningNiveau(u'E');
        TKOVObjectList *svar = Held(Facade().saveBemOversigt(
            advarsler, Linie, KopiFra, FFra, kKreds, false, TypeList::ALLE, FSysNr, Accepteret, FTil));
        if (Svar)
            *Svar = svar;
        return advarsler;
    }

    int FSysNr = 0;
    int FFra = 0;
    int FTil = 0;
    TKOVDate FFraDato;
    TKOVDate FTilDato;
};

TEST_F(StandinBemerkningerFacadeTest, OrdersSectionsPlacementsAndIdents)
{
    TKOVObjectList *bestillinger = Held(Facade().listBemBestillinger());
    ASSERT_EQ(bestillinger->Count(), 3);
    EXPECT_EQ(static_cast<TBemerkningerBestillingStateCO *>(bestillinger->Items(2))->bestillingsNummer(), 685);
    EXPECT_EQ(Held(Facade2().listBemBestillinger())->Count(), 3);
    EXPECT_EQ(Facade().hentBestillingsTekst(600, -1), QStringLiteral("Årsrapport"));
    EXPECT_EQ(Held(Facade().listBemIdenterAfsnit(600, kKreds))->Count(), 3);

    // District 4 has a placement of its own in section 3; the national level does not see it.
    EXPECT_EQ(Held(Facade().listBemIdenterPlaceringer(3, 600, 0, kKreds))->Count(), 2);
    TKOVObjectList *land = Held(Facade().listBemIdenterPlaceringer(3, 600, 0, -1));
    ASSERT_EQ(land->Count(), 1);
    EXPECT_EQ(static_cast<TBemerkningerPlaceringStateCO *>(land->Items(0))->noteTekst(),
        QStringLiteral("Materielle anlægsaktiver"));

    // A new ident takes the server's id, a change is kept, a delete removes it.
    auto *ident = Held(CreateNew<TBemerkningerIdentStateCO>());
    ident->SetbestillingsNummer(685);
    ident->Setafsnit(1);
    ident->Setnote(QStringLiteral("B1"));
    ident->Setsekvens(3);
    ident->SetplaceringsTekst(QStringLiteral("Sidst i bemærkningerne"));
    Facade().saveBemerkningerIdent(ident);
    EXPECT_TRUE(ident->ObjectID().startsWith(QLatin1String("ident")));
    EXPECT_EQ(ident->ajourInit(), QStringLiteral("DEMO"));
    EXPECT_EQ(Held(Facade().listBemIdenterPaaBestnr(685))->Count(), 3);
    Facade().sletBemerkningerIdent(ident);
    EXPECT_EQ(Held(Facade().listBemIdenterPaaBestnr(685))->Count(), 2);
}

TEST_F(StandinBemerkningerFacadeTest, ANewLineAtAnOccupiedPlacementIsStoredOnlyOnceTheWarningIsAccepted)
{
    const int foer = Linier()->Count();
    TBemerkningerOversigtStateCO *optaget = LinieMedNavn(Linier(), QStringLiteral("Østergårds lager"));
    ASSERT_NE(optaget, nullptr);

    auto *ny = Held(CreateNew<TBemerkningerOversigtStateCO>());
    ny->SetbestillingsNummer(optaget->bestillingsNummer());
    ny->SetbestillingsNavn(optaget->bestillingsNavn());
    ny->Setafsnit(optaget->afsnit());
    ny->SetdelAfsnit(optaget->delAfsnit());
    ny->Setnote(optaget->note());
    ny->Setsekvens(optaget->sekvens());
    ny->SetplaceringsTekst(optaget->placeringsTekst());
    ny->Setnavn(QStringLiteral("Nyt lager"));
    ny->SetoprindelsesKode(u'E');
    const QString nytId = ny->ObjectID();

    TKOVObjectList *svar = nullptr;
    const generel::InvalidStateStates advarsler = Gem(ny, nullptr, 0, &svar);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), kOverlapper);
    EXPECT_TRUE(advarsler[0]->errorText().startsWith(QStringLiteral("Der findes allerede en aktiv bemærkning")));
    EXPECT_EQ(svar->Count(), 0);
    EXPECT_EQ(ny->ObjectID(), nytId);
    EXPECT_EQ(Linier()->Count(), foer) << "nothing stored";

    EXPECT_TRUE(Gem(ny, nullptr, kOverlapper, &svar).isEmpty());
    ASSERT_EQ(svar->Count(), 1);
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("bem")));
    EXPECT_EQ(ny->oprindelsesKode(), u'E');
    EXPECT_EQ(ny->ajourInit(), QStringLiteral("DEMO"));
    EXPECT_EQ(ny->aktiv(), u'A');
    EXPECT_EQ(Linier()->Count(), foer + 1);
    EXPECT_NE(LinieMedNavn(Linier(), QStringLiteral("Nyt lager")), nullptr);
}

// A copy at property level of a national line: the new line is stored and the source, no longer active
// at the property, comes back under the id the property now knows it by, with its old one as oldId.
TEST_F(StandinBemerkningerFacadeTest, ACopyRefreshesItsSourceThroughItsOldId)
{
    TBemerkningerOversigtStateCO *kilde = LinieMedNavn(Linier(), QStringLiteral("Anlæg"));
    ASSERT_NE(kilde, nullptr);
    ASSERT_EQ(kilde->oprindelsesKode(), u'L');
    ASSERT_EQ(kilde->aktiv(), u'A');
    const QString kildeId = kilde->ObjectID();

    auto *kopi = Held(CreateNew<TBemerkningerOversigtStateCO>());
    kopi->Assign(kilde);
    kopi->Setnavn(QStringLiteral("Anlæg, egen"));
    TKOVObjectList *svar = nullptr;
    EXPECT_TRUE(Gem(kopi, kilde, 0, &svar).isEmpty()) << "the source does not count as overlapping";
    ASSERT_EQ(svar->Count(), 2);
    EXPECT_TRUE(kopi->ObjectID().startsWith(QLatin1String("bem")));
    EXPECT_NE(kilde->ObjectID(), kildeId);
    EXPECT_EQ(kilde->aktiv(), u'P');
    EXPECT_EQ(kilde->aktivNiv(), u'E');

    // The property level lists the source so from now on; the national level still sees it active.
    TBemerkningerOversigtStateCO *listet = LinieMedNavn(Linier(), QStringLiteral("Anlæg"));
    ASSERT_NE(listet, nullptr);
    EXPECT_EQ(listet, kilde);
    TKOVObjectList *land
        = Held(Facade().listBemOversigt(-1, &FFraDato, -1, false, TypeList::KUN_AKTIVE, -1, &FTilDato));
    TBemerkningerOversigtStateCO *landet = LinieMedNavn(land, QStringLiteral("Anlæg"));
    ASSERT_NE(landet, nullptr);
    EXPECT_EQ(landet->ObjectID(), kildeId);
}

TEST_F(StandinBemerkningerFacadeTest, ALineIsDeletedWhereItWasMadeAndRefusedAbove)
{
    TBemerkningerOversigtStateCO *egen = LinieMedNavn(Linier(), QStringLiteral("Østergårds saldo"));
    ASSERT_NE(egen, nullptr);
    const int foer = Linier()->Count();
    EXPECT_EQ(Facade().deleteBemOversigt(egen, FFra, kKreds, false, TypeList::ALLE, FSysNr, FTil), 0);
    EXPECT_EQ(Linier()->Count(), foer - 1);

    TBemerkningerOversigtStateCO *land = LinieMedNavn(Linier(), QStringLiteral("Skat"));
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(Fejlkode([&] { Facade().deleteBemOversigt(land, FFra, kKreds, false, TypeList::ALLE, FSysNr, FTil); }),
        1902010);
    ASSERT_NE(land->Error(), nullptr);
    EXPECT_EQ(
        land->Error()->Text(), QStringLiteral("Bemærkningen er oprettet på et højere niveau og kan ikke slettes her."));
}

// Both versions list the same lines. The second version saves the text, which a first-version save of
// the line leaves as it is. The transport carries its texts in the code page, so what the code page lacks
// reaches the server as "?" from either version (the records keep it in the second version only).
TEST_F(StandinBemerkningerFacadeTest, BothVersionsShareTheLinesAndTheFirstLeavesTheText)
{
    EXPECT_EQ(Linier2()->Count(), Linier()->Count());
    EXPECT_EQ(
        Held(Facade().listBemOversigt(-1, &FFraDato, kKreds, true, TypeList::ALLE, FSysNr, &FTilDato))->Count(), 2);

    const auto navn
        = [](const QString &Navn) { return [Navn](TBemerkninger2OversigtStateCO *L) { return L->navn() == Navn; }; };
    auto *linie2 = Find<TBemerkninger2OversigtStateCO>(Linier2(), navn(QStringLiteral("Østergård 685")));
    ASSERT_NE(linie2, nullptr);
    linie2->Settekst(QStringLiteral("{\\rtf1 Ejeren har gennemgået regnskabet € Ω}"));
    linie2->SetbemerkningNiveau(u'E');
    generel::InvalidStateStates advarsler;
    Held(Facade2().saveBemOversigt(
        advarsler, linie2, nullptr, FFra, kKreds, false, bemerkninger2::TypeList::ALLE, FSysNr, 0, FTil));
    EXPECT_TRUE(advarsler.isEmpty());
    const QString gemt = QStringLiteral("{\\rtf1 Ejeren har gennemgået regnskabet € ?}");
    EXPECT_EQ(linie2->tekst(), gemt);

    TBemerkningerOversigtStateCO *linie1 = LinieMedNavn(Linier(), QStringLiteral("Østergård 685"));
    ASSERT_NE(linie1, nullptr);
    EXPECT_EQ(linie1->tekst(), gemt);
    linie1->Setnavn(QStringLiteral("Østergård 685 b"));
    linie1->Settekst(QStringLiteral("Ændret i første version"));
    EXPECT_TRUE(Gem(linie1).isEmpty());
    auto *efter = Find<TBemerkninger2OversigtStateCO>(Linier2(), navn(QStringLiteral("Østergård 685 b")));
    ASSERT_NE(efter, nullptr);
    EXPECT_EQ(efter->tekst(), gemt);
}

TEST_F(StandinBemerkningerFacadeTest, EachLineHasItsDocument)
{
    TBemerkningerOversigtStateCO *linie = LinieMedNavn(Linier(), QStringLiteral("Omsætning"));
    ASSERT_NE(linie, nullptr);
    TBemerkningDialogueStateCO *dokument = Held(Facade().listLandsBemBinaerDialogue(linie->ObjectID(), true));
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->bemerkningId(), linie->ObjectID());
    EXPECT_TRUE(QString::fromUtf8(dokument->bemerkning_binaer()).contains(QStringLiteral("Nettoomsætningen")));
    EXPECT_EQ(Held(Facade().listEjendomsBemBinaerDialogue(QStringLiteral("ukendt"), false)), nullptr);
}

TEST_F(StandinBemerkningerFacadeTest, NationalCopyOrdersAreListedSavedCarriedOutAndDeleted)
{
    TKOVObjectList *alle = Held(Facade().listLandsBemerkningerKopi());
    ASSERT_EQ(alle->Count(), 2);
    EXPECT_LT(static_cast<TLandsBemerkningerKopiStateCO *>(alle->Items(0))->lbnr(),
        static_cast<TLandsBemerkningerKopiStateCO *>(alle->Items(1))->lbnr());
    EXPECT_EQ(Held(Facade().listLandsBemerkningerKopiNotCopied())->Count(), 1);
    EXPECT_EQ(Held(Facade2().listLandsBemerkningerKopi())->Count(), 2);

    // Only a national administrator may copy national remarks: DEMO is refused.
    TMultiError *fejl = nullptr;
    EXPECT_EQ(Fejlkode([&] { Facade().kopier(fejl); }), 1902009);
    const std::unique_ptr<TMultiError> tom(fejl);

    auto *ny = Held(CreateNew<TLandsBemerkninger2KopiStateCO>());
    ny->SetbestillingsNummerFra(600);
    ny->SetbestillingsNummerTil(685);
    EXPECT_EQ(Fejlkode([&] { Facade2().saveLandsBemerkningerKopi(ny); }), 1902009);
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
}

// The national administrator carries the pending order out: three national lines of section 2 copied.
class StandinBemerkningerKopierTest : public StandinBemerkningerFacadeTest
{ };

TEST_F(StandinBemerkningerKopierTest, TheAdministratorCarriesOutThePendingOrders)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    TMultiError *fejl = nullptr;
    Facade().kopier(fejl);
    const std::unique_ptr<TMultiError> foerste(fejl);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 9);
    EXPECT_EQ(fejl->GetError(0)->Text(), QStringLiteral("Antal kopieret 3"));
    EXPECT_EQ(Held(Facade().listLandsBemerkningerKopiNotCopied())->Count(), 0);
    EXPECT_EQ(Held(Facade().listBemOversigt(685, &FFraDato, -1, false, TypeList::ALLE, -1, &FTilDato))->Count(), 5);

    auto *ny = Held(CreateNew<TLandsBemerkninger2KopiStateCO>());
    ny->SetbestillingsNummerFra(600);
    ny->SetbestillingsNummerTil(999);
    Facade2().saveLandsBemerkningerKopi(ny);
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("kopi")));
    EXPECT_EQ(ny->lbnr(), 3);
    fejl = nullptr;
    Facade2().kopier(fejl);
    const std::unique_ptr<TMultiError> anden(fejl);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 2);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1902011);
    EXPECT_EQ(fejl->GetError(1)->Text(), QStringLiteral("Antal kopieret 0"));
    EXPECT_EQ(Facade2().deleteLandsBemerkningerKopi(ny), nullptr);
    EXPECT_EQ(Held(Facade2().listLandsBemerkningerKopi())->Count(), 2);
}

} // namespace StandinBemerkningerFacadeTest
} // namespace StandinTest
