// The account-links facade object against the stand-in: a link saved at district level and seen, then
// overridden, at property level; its detail line overridden below the level that made it; the postings it
// derives from a registration and the VAT recalculated; and the refusals of the level rules.

#include "StandinFacadeFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinKontokoblingerFacadeTest {

constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
constexpr quint8 kLand = 0;
constexpr quint8 kKredsNiveau = 1;
constexpr quint8 kEjendom = 2;

class StandinKontokoblingerFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKontokoblingerClasses();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(kKreds);
        // Property 10002 (system number 5002) of district 4, which has no links of its own in the demo data.
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, 10002, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        FSysNr = FSystem->aktueltMedlem()->systemNummer();
        FFra.SetAsInteger(19800101);
        FTil.SetAsInteger(29991231);
    }

    TKontoKoblingerFacadeCO &Facade() { return *FSystem->kontokoblingerFacade(); }

    template<class T>
    T *New()
    {
        return Held(CreateNew<T>());
    }

    int KredsNr(quint8 Niveau) const { return Niveau == kLand ? -1 : kKreds; }
    int SysNr(quint8 Niveau) const { return Niveau == kEjendom ? FSysNr : -1; }

    // The active links of the level.
    TKOVObjectList *Koblinger(quint8 Niveau)
    {
        TKOVObjectList *list
            = Facade().listKoblinger(&FFra, Niveau, kKontoplan, KredsNr(Niveau), true, SysNr(Niveau), &FTil);
        FLists.append(list);
        return list;
    }

    TKontokoblingStateCO *Kobling(TKOVObjectList *List, int Index)
    {
        return static_cast<TKontokoblingStateCO *>(List->Items(Index));
    }

    TKOVObjectList *Linier(TKontokoblingStateCO *Kobling, quint8 Niveau)
    {
        TKOVObjectList *list = Facade().listDetail(Kobling, Niveau, kKontoplan, KredsNr(Niveau), true, SysNr(Niveau));
        FLists.append(list);
        return list;
    }

    // A new link of account Konto, valid from 2025, saved at the level.
    TKontokoblingStateCO *GemNy(quint8 Niveau, int Konto, const QString &Navn)
    {
        auto *kobling = New<TKontokoblingStateCO>();
        kobling->kontonummer()->SetAsInteger(Konto);
        kobling->gyldigFra()->SetAsInteger(20250101);
        kobling->SetkoblingNavn(Navn);
        Facade().saveKobling(kobling, Niveau, kKontoplan, KredsNr(Niveau), false, SysNr(Niveau));
        return kobling;
    }

    void Gem(TKontokoblingStateCO *Kobling, quint8 Niveau)
    {
        Facade().saveKobling(Kobling, Niveau, kKontoplan, KredsNr(Niveau), false, SysNr(Niveau));
    }

    void Slet(TKontokoblingStateCO *Kobling, quint8 Niveau)
    {
        Facade().deleteKobling(Kobling, Niveau, kKontoplan, KredsNr(Niveau), false, SysNr(Niveau));
    }

    int FSysNr = 0;
    TKOVDate FFra;
    TKOVDate FTil;
};

TEST_F(StandinKontokoblingerFacadeTest, ADistrictLinkIsSeenAndOverriddenAtPropertyLevel)
{
    TKontokoblingStateCO *kreds = GemNy(kKredsNiveau, 201000, QStringLiteral("Foder til kvantum"));
    EXPECT_FALSE(kreds->ObjectID().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(kreds->koblingNiv(), u'K');
    EXPECT_EQ(kreds->loebeNr(), 1);
    EXPECT_EQ(kreds->kontoTekst(), QStringLiteral("Indkøbt foder"));
    EXPECT_EQ(kreds->aktivKode(), u'A');
    EXPECT_EQ(kreds->koblingNavnNiv(), u'K');

    // The property sees the district's link with the district's markers; the country sees nothing.
    TKOVObjectList *ejendom = Koblinger(kEjendom);
    ASSERT_EQ(ejendom->Count(), 1);
    TKontokoblingStateCO *egen = Kobling(ejendom, 0);
    EXPECT_NE(egen, kreds) << "each level's view is an object of its own";
    EXPECT_EQ(egen->koblingNavn(), QStringLiteral("Foder til kvantum"));
    EXPECT_EQ(egen->koblingNiv(), u'K');
    EXPECT_EQ(egen->kontonummer()->AsInteger(), 201000);
    EXPECT_EQ(Koblinger(kLand)->Count(), 0);

    // The property changes the name and ends the link; the district keeps its own.
    egen->SetkoblingNavn(QStringLiteral("Foder, Østergård"));
    egen->gyldigTil()->SetAsInteger(20251231);
    Gem(egen, kEjendom);
    EXPECT_EQ(egen->koblingNavn(), QStringLiteral("Foder, Østergård"));
    EXPECT_EQ(egen->koblingNavnNiv(), u'E');
    EXPECT_EQ(egen->gyldigTilNiv(), u'E');
    EXPECT_EQ(egen->aktivKodeNiv(), u'K');
    EXPECT_EQ(egen->koblingNiv(), u'K') << "the link still belongs to the district";

    TKOVObjectList *distrikt = Koblinger(kKredsNiveau);
    ASSERT_EQ(distrikt->Count(), 1);
    EXPECT_EQ(Kobling(distrikt, 0)->koblingNavn(), QStringLiteral("Foder til kvantum"));
    EXPECT_EQ(Kobling(distrikt, 0)->gyldigTil()->AsInteger(), 0);

    // "Vis ovenliggende" from the property fetches the district's link.
    TKontokoblingStateCO *over = Held(Facade().hentKontoKobling(egen, kKontoplan, kKreds, false, u'K', FSysNr));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->koblingNavn(), QStringLiteral("Foder til kvantum"));
    EXPECT_EQ(Held(Facade().hentKontoKobling(egen, kKontoplan, kKreds, false, u'L', FSysNr)), nullptr);

    // A value marked "*" is stored at the level even when it equals the one above.
    egen->SetaktivKodeNiv(u'*');
    Gem(egen, kEjendom);
    EXPECT_EQ(egen->aktivKodeNiv(), u'E');

    // The district cannot delete what the property has changed; the property's delete shows the
    // district's link again, and then the district's delete takes the link away.
    EXPECT_EQ(Fejlkode([&] { Slet(kreds, kKredsNiveau); }), 1015002);
    kreds->SetError(nullptr);
    Slet(egen, kEjendom);
    EXPECT_EQ(egen->koblingNavn(), QStringLiteral("Foder til kvantum"));
    EXPECT_EQ(egen->koblingNavnNiv(), u'K');
    EXPECT_EQ(egen->gyldigTil()->AsInteger(), 0);
    const QString id = kreds->ObjectID();
    Slet(kreds, kKredsNiveau);
    EXPECT_EQ(TKOVCorbaObject::Find(TKontokoblingStateCO::StaticClass(), id), nullptr);
    EXPECT_EQ(Koblinger(kEjendom)->Count(), 0);
}

TEST_F(StandinKontokoblingerFacadeTest, DetailLinesAreOverriddenBelowAndDerivePostings)
{
    TKontokoblingStateCO *kobling = GemNy(kKredsNiveau, 201000, QStringLiteral("Mineralfoder"));
    auto *linie = New<TKoblingDetailStateCO>();
    linie->kontonummer()->SetAsInteger(201005);
    linie->SetberegnBelobA(QStringLiteral("b"));
    linie->SetberegnBelobB(10);
    linie->SetberegnBelobC(100);
    linie->SetberegnKvantum1A(QStringLiteral("B"));
    linie->SetberegnKvantum1B(1);
    linie->SetberegnKvantum1C(10);
    Facade().saveDetailKobling(linie, kobling, kKredsNiveau, kKontoplan, kKreds, false, -1);
    EXPECT_EQ(linie->loebeNr(), 1);
    EXPECT_EQ(linie->kontoTekst(), QStringLiteral("Mineralfoder"));
    EXPECT_EQ(linie->oprindelsesKode(), u'K');

    // The property doubles the amount of the district's line.
    TKontokoblingStateCO *egen = Kobling(Koblinger(kEjendom), 0);
    TKOVObjectList *linier = Linier(egen, kEjendom);
    ASSERT_EQ(linier->Count(), 1);
    auto *egenLinie = static_cast<TKoblingDetailStateCO *>(linier->Items(0));
    EXPECT_EQ(egenLinie->beregnBelobBNiv(), u'K');
    egenLinie->SetberegnBelobB(20);
    Facade().saveDetailKobling(egenLinie, egen, kEjendom, kKontoplan, kKreds, false, FSysNr);
    EXPECT_EQ(egenLinie->beregnBelobB(), 20.0);
    EXPECT_EQ(egenLinie->beregnBelobBNiv(), u'E');
    EXPECT_EQ(egenLinie->beregnBelobCNiv(), u'K');
    EXPECT_EQ(static_cast<TKoblingDetailStateCO *>(Linier(kobling, kKredsNiveau)->Items(0))->beregnBelobB(), 10.0);
    TKoblingDetailStateCO *overLinie
        = Held(Facade().hentDetailLinie(egenLinie, egen, kKontoplan, kKreds, false, u'K', FSysNr));
    ASSERT_NE(overLinie, nullptr);
    EXPECT_EQ(overLinie->beregnBelobB(), 10.0);

    // A posting of 125 kr on the link's account at the property: 20 % of it on the coupled account, and
    // one unit of quantity 1 per 10 kr.
    auto *registrering = New<TKoblingRegistreringStateCO>();
    registrering->posteringsDato()->SetAsInteger(20250105);
    registrering->SetkontoGrundKonto(2010);
    registrering->SettekstPostering(QStringLiteral("Foderstof"));
    registrering->Setbelob(125);
    registrering->SetkodeMoms(1);
    TKOVObjectList *afledte = Facade().listRegistreringer(registrering, egen, kKontoplan, kKreds, FSysNr);
    FLists.append(afledte);
    ASSERT_EQ(afledte->Count(), 1);
    auto *afledt = static_cast<TKoblingRegistreringStateCO *>(afledte->Items(0));
    EXPECT_EQ(afledt->kontoGrundKonto(), 2010);
    EXPECT_EQ(afledt->kontoSpecifikation(), 5);
    EXPECT_EQ(afledt->belob(), 25.0);
    EXPECT_EQ(afledt->kvantum1Postering(), 12.5);
    EXPECT_EQ(afledt->kodeMoms(), 0);
    EXPECT_EQ(afledt->tekstPostering(), QStringLiteral("Mineralfoder"));
    EXPECT_EQ(afledt->posteringsDato()->AsInteger(), 20250105);

    // The VAT of the posting itself: 25 % included in 125 kr.
    EXPECT_EQ(Facade().genBeregnRegistrering(registrering), registrering);
    EXPECT_EQ(registrering->moms(), 25.0);

    // Before the link is valid nothing is derived; a line switched off at the district derives nothing.
    registrering->posteringsDato()->SetAsInteger(20241231);
    TKOVObjectList *foer = Facade().listRegistreringer(registrering, egen, kKontoplan, kKreds, FSysNr);
    FLists.append(foer);
    EXPECT_EQ(foer->Count(), 0);

    // The district's line goes only once the property's change of it is gone.
    EXPECT_EQ(
        Fejlkode([&] { Facade().deleteDetailKobling(linie, kobling, kKredsNiveau, kKontoplan, kKreds, false, -1); }),
        1015011);
    linie->SetError(nullptr);
    Facade().deleteDetailKobling(egenLinie, egen, kEjendom, kKontoplan, kKreds, false, FSysNr);
    EXPECT_EQ(egenLinie->beregnBelobB(), 10.0);
    Facade().deleteDetailKobling(linie, kobling, kKredsNiveau, kKontoplan, kKreds, false, -1);
    EXPECT_EQ(Linier(egen, kEjendom)->Count(), 0);
}

TEST_F(StandinKontokoblingerFacadeTest, TheLevelRulesRefuse)
{
    // A consultant may not change the national level.
    auto *land = New<TKontokoblingStateCO>();
    land->kontonummer()->SetAsInteger(201000);
    land->gyldigFra()->SetAsInteger(20250101);
    land->SetkoblingNavn(QStringLiteral("Landsdækkende"));
    EXPECT_EQ(Fejlkode([&] { Gem(land, kLand); }), 1006001);

    // The account must be in the chart, the name given and the period whole.
    auto *ukendt = New<TKontokoblingStateCO>();
    ukendt->kontonummer()->SetAsInteger(999999);
    ukendt->gyldigFra()->SetAsInteger(20250101);
    ukendt->SetkoblingNavn(QStringLiteral("Ukendt konto"));
    EXPECT_EQ(Fejlkode([&] { Gem(ukendt, kKredsNiveau); }), 1015005);
    auto *udenNavn = New<TKontokoblingStateCO>();
    udenNavn->kontonummer()->SetAsInteger(201000);
    udenNavn->gyldigFra()->SetAsInteger(20250101);
    EXPECT_EQ(Fejlkode([&] { Gem(udenNavn, kKredsNiveau); }), 1015003);
    auto *periode = New<TKontokoblingStateCO>();
    periode->kontonummer()->SetAsInteger(201000);
    periode->gyldigFra()->SetAsInteger(20250101);
    periode->gyldigTil()->SetAsInteger(20241231);
    periode->SetkoblingNavn(QStringLiteral("Baglæns"));
    EXPECT_EQ(Fejlkode([&] { Gem(periode, kKredsNiveau); }), 1015004);

    // A level that does not see the link cannot delete it.
    TKontokoblingStateCO *kreds = GemNy(kKredsNiveau, 201000, QStringLiteral("Foder"));
    TKontokoblingStateCO *egen = Kobling(Koblinger(kEjendom), 0);
    EXPECT_EQ(Fejlkode([&] { Slet(egen, kEjendom); }), 1015001) << "the property has not changed it";
    EXPECT_EQ(kreds->koblingNavn(), QStringLiteral("Foder"));
}

} // namespace StandinKontokoblingerFacadeTest

} // namespace StandinTest
