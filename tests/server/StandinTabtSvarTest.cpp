// A change whose answer is lost after the server stored it: the client reconnects and repeats it only when
// what the server holds says the change is not there, so the database holds it once. One row per rule,
// through the client's facades against the stand-in, which carries out the named call and leaves it
// unanswered; and the check that every changing operation the client calls has its rule.

#include <functional>
#include <map>
#include <set>
#include <string>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include "IdlModules.h"
#include "StandinDispatcher.h"
#include "StandinPaaloggetFixture.h"
#include "controls/AbstraktGridController.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/StandinModules.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/TabtSvar.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinTabtSvarTest {

constexpr int kOestergaard = 5001;
constexpr qint64 kSoendergaard = 2;
constexpr int kFoder = 201000;
constexpr int kBank = 601000;
constexpr int kIngenSted = -2147483647;

class StandinTabtSvarTest;

TFaktureringFacadeCO &Fakturering()
{
    return *SystemKlasse()->faktureringFacade();
}

struct TRaekke
{
    const char *Navn;
    const char *Tabt; // --drop-answers OPERATION:[S+]N, one for each of the operations parted by commas
    void (*Koer)(StandinTabtSvarTest &Test);
};

class StandinTabtSvarTest : public StandinPaaloggetTest, public ::testing::WithParamInterface<TRaekke>
{
public:
    using StandinPaaloggetTest::Count;
    using StandinPaaloggetTest::Execute;
    using StandinPaaloggetTest::FServer;
    using StandinPaaloggetTest::LogInd;
    using StandinPaaloggetTest::LogOn;

    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        RegisterBudgetClasses();
        RegisterDataoverforselClasses();
        RegisterFaktureringClasses();
        RegisterHovedmodulClasses();
        RegisterKasseregistreringClasses();
        RegisterKontoplanClasses();
        RegisterNotaterClasses();
        RegisterOpgoerelseadminClasses();
        RegisterPosteringerClasses();
        RegisterSikkerhedClasses();
        RegisterSupplerendeoplysningerClasses();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        RapporterTilStandin();
    }

    void TearDown() override
    {
        for (TKOVForretningsKlasse *obj : FHeld)
            if (auto *postering = dynamic_cast<TPosteringStateCO *>(obj))
                postering->SetModpostering(nullptr);
        for (TKOVForretningsKlasse *obj : FHeld)
            obj->Free();
        FHeld.clear();
        StandinPaaloggetTest::TearDown();
    }

    QStringList ServerArgs() const override
    {
        QStringList args = StandinPaaloggetTest::ServerArgs();
        for (const QString &tabt : QString::fromLatin1(GetParam().Tabt).split(QLatin1Char(',')))
            args << QStringLiteral("--drop-answers") << tabt;
        return args;
    }

    // The stand-in's arguments without the row's lost answers: it starts again on its database as the user's
    // "Etabler forbindelse" finds it.
    QStringList UdenTabteSvar() const { return StandinPaaloggetTest::ServerArgs(); }

    template<class T>
    T *Ny()
    {
        T *obj = CreateNew<T>();
        FHeld.push_back(obj);
        return obj;
    }

    static TKOVDate *Dato(int Yyyymmdd)
    {
        static TKOVDate dato;
        dato.SetAsInteger(Yyyymmdd);
        return &dato;
    }

    static int IDag() { return Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt(); }

    // A form to Søndergård, stored.
    TBlanketStateCO *NyBlanket()
    {
        auto *blanket = Ny<TBlanketStateCO>();
        blanket->SetblanketType(0);
        blanket->SetfakturaDato(Dato(IDag()));
        blanket->SetkundeNr(kSoendergaard);
        blanket->SetkontoGrund(6210);
        blanket->SetkontoSpec(2);
        blanket->Setnavn(QStringLiteral("Søndergård"));
        blanket->SetbetbetingType(1);
        blanket->SetbetbetingDage(21);
        Fakturering().saveBlanket(kOestergaard, blanket);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(blanket));
        return blanket;
    }

    // A new line of Blanket of its running number, not yet stored.
    TBlanketLinieStateCO *NyLinie(TBlanketStateCO *Blanket, qint64 LoebeNr)
    {
        auto *linie = Ny<TBlanketLinieStateCO>();
        linie->SetblanketId(Blanket->ObjectID());
        linie->SetloebeNr(LoebeNr);
        linie->SetvareNr(QStringLiteral("50"));
        linie->SetvareBetegnelse(QStringLiteral("Vare 50"));
        linie->Setantal(2);
        linie->SetsalgsPris(100);
        linie->SetmomsKode(2);
        linie->SetmomsSats(25);
        linie->SetkodeAflusning(QLatin1Char(' '));
        linie->SetleveringsDato(Dato(IDag()));
        return linie;
    }

    // Saves Linie as the invoicing screen does.
    static void GemLinie(TBlanketLinieStateCO *Linie)
    {
        GemEnGang([&] { Fakturering().saveBlanketLinie(kOestergaard, Linie); },
            [&] { return Fakturering().blanketLinieGemt(kOestergaard, Linie); });
    }

    std::string Linier(const TBlanketStateCO *Blanket) const
    {
        return "SELECT count(*) FROM faktura_linie WHERE blanket = " + Blanket->ObjectID().toStdString();
    }

    qint64 Fejlrapporter() const { return Count("SELECT count(*) FROM klient_fejl"); }

    std::vector<TKOVForretningsKlasse *> FHeld;
};

// A posting pair, as "Slut postering" sends it, the same pair posted before it: the lost one is read back among
// what the server stored since its save began, so the earlier pair is not taken for it.
void Posteringspar(StandinTabtSvarTest &T)
{
    const auto par = [&T] {
        auto *postering = T.Ny<TPosteringStateCO>();
        auto *mod = T.Ny<TPosteringStateCO>();
        for (const auto &[p, konto] : {std::pair{postering, kFoder}, std::pair{mod, kBank}}) {
            p->SetposteringsTypeKode(QChar(u'E'));
            TQ27KontoNr nummer;
            nummer.SetAsInteger(konto);
            p->Setkontonummer(&nummer);
            p->Setdato(StandinTabtSvarTest::Dato(DemoDato(0, 131)));
            p->SetregnskabsType(QChar(u'F'));
            p->SettekstPostering(QStringLiteral("Tabt svar"));
            p->SetbilagPostering(77);
        }
        postering->Setbelob(1000.5);
        mod->Setbelob(-1000.5);
        mod->SetdebetKredit(QChar(u'K'));
        postering->SetModpostering(mod);
        mod->SetModpostering(postering);
        TMultiError *spoergsmaal = nullptr;
        TPosteringGem(postering, mod).Gem(0, spoergsmaal);
        delete spoergsmaal;
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(postering));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(mod));
        return postering->ObjectID();
    };
    const QString foerste = par();
    EXPECT_NE(par(), foerste) << "the earlier pair was taken for the lost one";
    EXPECT_EQ(T.Count("SELECT count(*) FROM postering WHERE tekst = 'Tabt svar'"), 4);
}

// A cash-book payment as the cash sale sends it, the same payment stored before: the first answer lost after the
// store is read back; a second whose save reaches no server (the stand-in stopped, started again at the reconnect)
// is not taken for the first, and goes once more.
void Kassepostering(StandinTabtSvarTest &T)
{
    const auto ny = [&T] {
        auto *p = T.Ny<TEksternposteringStateCO>();
        p->SetsystemNummer(kOestergaard);
        p->posteringsDato()->SetAsInteger(DemoDato(0, 305));
        p->SetposteringsType(QChar(u'E'));
        TQ27KontoNr konto;
        konto.SetKonto(2010, 0);
        p->Setkontonummer(&konto);
        p->SetkontoGrundkonto(2010);
        p->SetkontoSpecifikation(0);
        p->SetbilagPostering(77);
        p->SettekstPostering(QStringLiteral("Tabt betaling"));
        p->Setbelob(875);
        return p;
    };
    TKasseregistreringFacadeCO &kasse = *SystemKlasse()->kasseregistreringFacade();
    const auto gem = [&kasse](TEksternposteringStateCO *P) {
        const TabtSvar::TFoerGemning foer = kasse.posteringerFoer(P);
        GemEnGang([&] { SystemKlasse()->kasseregistreringFacade()->savePosteringUdenKontoSkift(P); },
            [&] { return SystemKlasse()->kasseregistreringFacade()->posteringGemt(P, foer); });
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(P));
    };
    const std::string betalinger = "SELECT count(*) FROM eksternpostering WHERE tekst = 'Tabt betaling'";
    SystemKlasse()->SetaktuelKontoplan(SystemKlasse()->aktueltMedlem()->kontoplanNummer());
    // The cash sale lets its payment go once stored.
    TEksternposteringStateCO *foerste = ny();
    gem(foerste);
    std::erase(T.FHeld, foerste);
    foerste->Free();
    EXPECT_EQ(T.Count(betalinger), 1);

    TEksternposteringStateCO *anden = ny();
    const TabtSvar::TFoerGemning foer = kasse.posteringerFoer(anden);
    const int port = T.FServer->Port();
    ASSERT_EQ(T.FServer->Stop(), 0);
    SystemKlasse()->SetReconnectHandler([&T, port](TSystemKlasse *System) {
        if (!T.FServer->Running() && !T.FServer->Start(T.UdenTabteSvar(), port))
            return false;
        System->ClearFacades();
        T.LogInd(TPaalogning{});
        return true;
    });
    GemEnGang([&] { SystemKlasse()->kasseregistreringFacade()->savePosteringUdenKontoSkift(anden); },
        [&] { return SystemKlasse()->kasseregistreringFacade()->posteringGemt(anden, foer); });
    SystemKlasse()->SetReconnectHandler({});
    EXPECT_EQ(T.Count(betalinger), 2) << "the earlier payment was taken for the one that reached no server";
}

// The statement line's status postings, of a quantity typed on a picture and the hidden one of its closing
// columns: repeated plainly after a lost answer, each stores a second posting (so their rule reads back); saved
// through the step with the answer lost, once.
void Statusposteringer(StandinTabtSvarTest &T)
{
    const std::string statusposteringer
        = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = 601000 AND posterings_type = 'U'";
    const int tilDato = int(T.Count("SELECT max(dato) FROM postering WHERE system_nummer = 5001 AND "
                                    "posterings_type = 'U'"));
    // A change of quantity 1 of the bank's closing, as the picture sends it.
    const auto ny = [&T, tilDato] {
        auto *postering = T.Ny<TPosteringStateCO>();
        TQ27KontoNr nummer;
        nummer.SetAsInteger(kBank);
        postering->Setkontonummer(&nummer);
        postering->SetkontoGrundkonto(kBank / 100);
        postering->SetkontoSpecifikation(0);
        postering->SetposteringsTypeKode(QChar(u'U'));
        postering->SetregnskabsType(QChar(u'F'));
        postering->Setdato(StandinTabtSvarTest::Dato(tilDato));
        postering->SetdatoUltimo(StandinTabtSvarTest::Dato(tilDato));
        postering->Setkvantum1Postering(5);
        postering->Setbelob(0);
        return postering;
    };
    auto *forslag = T.Ny<TForeslagStatusposteringStateCO>();
    forslag->SetsystemNummer(kOestergaard);
    forslag->SetkontoGrund(kBank / 100);
    forslag->SetkontoSpec(0);
    forslag->SetregnskabsType(QChar(u'F'));
    forslag->SetkodeSted(-1);
    forslag->SetkodeProduktionsgren(-1);
    forslag->SetkodePerson(QChar(u' '));
    forslag->SetkodeVirkprivat(QChar(u' '));
    forslag->Setbelob(100);
    forslag->Setkvantum1(0);
    forslag->Setkvantum2(0);
    TPosteringerFacadeCO &facade = *SystemKlasse()->posteringerFacade();
    const struct
    {
        const char *Kald;
        std::function<void(TPosteringStateCO *Postering)> Send;
    } raekker[] = {
        {"PosteringerFacade.saveStatuspostering",
            [&](TPosteringStateCO *Postering) {
                TMultiError *spoergsmaal = nullptr;
                facade.saveStatuspostering(0, Postering, spoergsmaal);
                delete spoergsmaal;
            }},
        {"PosteringerFacade.autoGenererStatuspostering",
            [&](TPosteringStateCO *) {
                TMultiError *fejl1 = nullptr;
                TMultiError *fejl2 = nullptr;
                TMultiError *spoergsmaal = nullptr;
                facade.autoGenererStatuspostering(fejl1, forslag, 0, fejl2, spoergsmaal);
                delete fejl1;
                delete fejl2;
                delete spoergsmaal;
            }},
    };
    qint64 gemte = T.Count(statusposteringer);
    for (const auto &r : raekker) {
        SCOPED_TRACE(r.Kald);
        const TabtSvar::TRegel *regel = TabtSvar::RegelFor(r.Kald);
        ASSERT_NE(regel, nullptr);
        EXPECT_EQ(*regel, TabtSvar::TRegel::Posteringspar);
        TPosteringStateCO *postering = ny();
        TPosteringGem gem(postering);
        gem.Gem([&] { r.Send(postering); });
        EXPECT_EQ(T.Count(statusposteringer), ++gemte) << "through the step";
        TPosteringStateCO *igen = ny();
        try {
            r.Send(igen);
            ADD_FAILURE() << "the answer was not lost";
        } catch (const EKOVSaveException &) {
            r.Send(igen);
        }
        gemte += 2;
        EXPECT_EQ(T.Count(statusposteringer), gemte) << "the plain repeat stored no second posting";
    }
}

// Saves the new Obj as its screen does, and checks that it took the stored object.
template<class TObj, class TGem, class TGemt>
void GemNy(const char *Navn, TObj *Obj, TGem Gem, TGemt Gemt)
{
    SCOPED_TRACE(Navn);
    GemEnGang([&] { Gem(Obj); }, [&] { return Gemt(Obj); });
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(Obj));
    // Stored, so that it took the whole of the server's row, and a refresh reads it.
    EXPECT_TRUE(Obj->Stored());
    EXPECT_EQ(Obj->Error(), nullptr);
    // Saved again as the user saves once more: the stored object changes, no second one is made.
    const QString id = Obj->ObjectID();
    GemEnGang([&] { Gem(Obj); }, [&] { return Gemt(Obj); });
    EXPECT_EQ(Obj->ObjectID(), id);
    EXPECT_EQ(Obj->Error(), nullptr);
}

// New objects matched in the list they join by their key, each taking the stored object: a form (the one of
// its customer and date holding every field sent, without lines, listed after the save began; an older form alike
// but with a line is left alone), an invoice line (its running number on its form), a customer (its number), the
// property's payment terms and a payment method (the one alike; the server numbers them), an item (its
// number), a budget task, a note and a
// picture placement (the one alike stored since the save began; a stored placement changed is saved again as it is), a
// printout's note (its number in its section; its repeat would be refused as a duplicate).
void NyIListen(StandinTabtSvarTest &T)
{
    TBlanketStateCO *aeldre = T.NyBlanket();
    StandinTabtSvarTest::GemLinie(T.NyLinie(aeldre, 10));
    const qint64 blanketter = T.Count("SELECT count(*) FROM faktura_blanket WHERE kunde_nr = 2");
    auto *blanket = T.Ny<TBlanketStateCO>();
    blanket->SetblanketType(0);
    blanket->SetfakturaDato(StandinTabtSvarTest::Dato(StandinTabtSvarTest::IDag()));
    blanket->SetkundeNr(kSoendergaard);
    blanket->Setnavn(QStringLiteral("Søndergård"));
    const QSet<QString> blanketterFoer = Fakturering().blanketterFoer(kOestergaard, blanket);
    GemNy(
        "blanket", blanket, [](auto *B) { Fakturering().saveBlanket(kOestergaard, B); },
        [&](auto *B) { return Fakturering().blanketGemt(kOestergaard, B, blanketterFoer); });
    EXPECT_NE(blanket->ObjectID(), aeldre->ObjectID());
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_blanket WHERE kunde_nr = 2"), blanketter + 1);

    TBlanketLinieStateCO *linie = T.NyLinie(blanket, 10);
    StandinTabtSvarTest::GemLinie(linie);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(linie));
    EXPECT_EQ(linie->Error(), nullptr);
    EXPECT_EQ(T.Count(T.Linier(blanket)), 1);

    auto *kunde = T.Ny<TKundeStateCO>();
    kunde->SetkundeNr(4711);
    kunde->Setnavn(QStringLiteral("Tabt Svar"));
    const QSet<QString> kunderFoer = Fakturering().kunderFoer(kOestergaard, kunde);
    GemNy(
        "kunde", kunde, [](auto *K) { Fakturering().saveKunde(kOestergaard, K); },
        [&](auto *K) { return Fakturering().kundeGemt(kOestergaard, K, kunderFoer); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_kunde WHERE kunde_nr = 4711"), 1);
    // Without a number, the server gives the next one.
    auto *unummereret = T.Ny<TKundeStateCO>();
    unummereret->Setnavn(QStringLiteral("Tabt Svar uden nummer"));
    const QSet<QString> alleKunderFoer = Fakturering().kunderFoer(kOestergaard, unummereret);
    GemNy(
        "kunde uden nummer", unummereret, [](auto *K) { Fakturering().saveKunde(kOestergaard, K); },
        [&](auto *K) { return Fakturering().kundeGemt(kOestergaard, K, alleKunderFoer); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_kunde WHERE navn = 'Tabt Svar uden nummer'"), 1);

    auto *beting = T.Ny<TBetalBetingStateCO>();
    beting->Setnavn(QStringLiteral("Tabt svar"));
    beting->SetbetalingsType(1);
    beting->SetbetalingsDage(10);
    beting->Setniveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    GemNy(
        "beting", beting, [](auto *B) { Fakturering().saveBetalBeting(kOestergaard, B); },
        [](auto *B) { return Fakturering().betalBetingGemt(kOestergaard, B); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_betalbeting WHERE navn = 'Tabt svar'"), 1);

    auto *maade = T.Ny<TIndbetalMaadeStateCO>();
    maade->SetindbetalMaadeType(4);
    maade->SetsupplerendeTekst(QStringLiteral("Tabt svar"));
    GemNy(
        "maade", maade, [](auto *M) { Fakturering().saveIndbetalMaade(kOestergaard, M); },
        [](auto *M) { return Fakturering().indbetalMaadeGemt(kOestergaard, M); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_indbetalmaade WHERE supplerende_tekst = 'Tabt svar'"), 1);
    EXPECT_FALSE(maade->ajourIni().isEmpty()) << "what the server added to the row";
    EXPECT_GT(maade->ajourDato()->AsInteger(), 0);

    // An item by its number, also when a stored item's number changed and its old id went with the old number.
    auto *vare = T.Ny<TVareStateCO>();
    vare->SetvareNr(QStringLiteral("TS1"));
    vare->Setnavn(QStringLiteral("Tabt svar"));
    const auto gemVare = [](auto *V) {
        TMultiError *meddelelser = nullptr;
        Fakturering().saveVare(kOestergaard, V, meddelelser);
        delete meddelelser;
    };
    const auto vareGemt = [](auto *V) { return Fakturering().vareGemt(kOestergaard, V); };
    GemNy("vare", vare, gemVare, vareGemt);
    vare->SetvareNr(QStringLiteral("TS2"));
    GemNy("vare med nyt nummer", vare, gemVare, vareGemt);
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_vare WHERE vare_nr LIKE 'TS_'"), 1);
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = 'TS2'"), 1);

    // A budget task by its kind, alternative, site and headings: its repeat would be refused as overlapping.
    auto *opgave = T.Ny<TBudgetOpgaveStateCO>();
    opgave->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
    opgave->SetalternativNr(1);
    opgave->SetstedNr(kIngenSted);
    const int aar = Kalender::IDag().year() + 2;
    opgave->Setframdn(QStringLiteral("jan"));
    opgave->Setfraaar(aar);
    opgave->Settilmdn(QStringLiteral("dec"));
    opgave->Settilaar(aar);
    opgave->Setoverskrift(QStringLiteral("Tabt svar"));
    TKOVObjectList *opgaver = nullptr;
    GemNy(
        "opgave", opgave,
        [&](auto *O) {
            TMultiError *spoergsmaal = nullptr;
            FreeAndNilObjectList(opgaver);
            opgaver = SystemKlasse()->BudgetFacade()->saveBudgetOpgave(kOestergaard, 1, O, false, spoergsmaal);
            delete spoergsmaal;
        },
        [&](auto *O) {
            FreeAndNilObjectList(opgaver);
            opgaver = SystemKlasse()->BudgetFacade()->budgetOpgaveGemt(kOestergaard, O);
            return opgaver != nullptr;
        });
    ASSERT_NE(opgaver, nullptr);
    EXPECT_EQ(opgaver->Objects(0)->ObjectID(), opgave->ObjectID());
    FreeAndNilObjectList(opgaver);
    EXPECT_EQ(T.Count("SELECT count(*) FROM budget_opgave WHERE overskrift = 'Tabt svar'"), 1);

    // A note without an account beside an older one alike.
    auto *parametre = T.Ny<TNotatKaldParametreCO>();
    parametre->SetbilledUndertype(QStringLiteral("FI"));
    parametre->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
    parametre->visDato()->SetAsInteger(StandinTabtSvarTest::IDag());
    const int iAar = Kalender::IDag().year();
    const auto nytNotat = [&] {
        auto *notat = T.Ny<TNotatStateCO>();
        TQ27KontoNr ingen;
        ingen.SetAsInteger(TQ27KontoNr::NullValue);
        notat->Setkontonummer(&ingen);
        notat->SetnotatPeriodefra(StandinTabtSvarTest::Dato(iAar * 10000 + 101));
        notat->SetnotatPeriodetil(StandinTabtSvarTest::Dato(iAar * 10000 + 1231));
        notat->SetgyldighedsomraadeOpgoerelse(true);
        static_cast<TNotatTekstLinieCO *>(notat->tekster()->Objects(0))->Settekst(QStringLiteral("Tabt svar"));
        return notat;
    };
    TNotaterFacadeCO &notater = *SystemKlasse()->notatFacade();
    TNotatStateCO *aeldreNotat = nytNotat();
    notater.gemNotat(notater::Handlinger::GEM, parametre, aeldreNotat);
    TNotatStateCO *notat = nytNotat();
    const QSet<QString> notaterFoer = notater.notaterFoer(parametre, notat);
    GemNy(
        "notat", notat, [&](auto *O) { notater.gemNotat(notater::Handlinger::GEM, parametre, O); },
        [&](auto *O) { return notater.notatGemt(parametre, O, notaterFoer); });
    EXPECT_NE(notat->ObjectID(), aeldreNotat->ObjectID());
    EXPECT_EQ(T.Count("SELECT count(*) FROM notat WHERE tekst = 'Tabt svar'"), 2);

    // A picture placement, by the statement's administrator, beside an older one alike.
    T.LogInd(TPaalogning{QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), std::nullopt, 0});
    ASSERT_FALSE(T.HasFatalFailure());
    TOpgoerelseAdminFacadeCO &admin = *SystemKlasse()->opgoerelseAdminFacade();
    const auto nyPlacering = [&] {
        auto *placering = T.Ny<TBilledPlaceringStateCO>();
        placering->Setundertype(QStringLiteral("FI"));
        placering->SetloebeNr(977);
        placering->SetskatLandbrug(true);
        return placering;
    };
    TBilledPlaceringStateCO *aeldrePlacering = nyPlacering();
    admin.gemBilledPlacering(aeldrePlacering);
    TBilledPlaceringStateCO *placering = nyPlacering();
    const auto gemPlacering = [&](auto *O) { admin.gemBilledPlacering(O); };
    const auto placeringGemt = [&](auto *O) { return admin.billedPlaceringGemt(O); };
    GemNy("billedplacering", placering, gemPlacering, placeringGemt);
    EXPECT_NE(placering->ObjectID(), aeldrePlacering->ObjectID());
    placering->SetloebeNr(978);
    GemNy("billedplacering rettet", placering, gemPlacering, placeringGemt);
    EXPECT_EQ(T.Count("SELECT count(*) FROM billed_placering WHERE loebe_nr = 977"), 1);
    EXPECT_EQ(T.Count("SELECT count(*) FROM billed_placering WHERE loebe_nr = 978 AND id = "
                  + placering->ObjectID().toStdString()),
        1);

    // A printout's note, made at land level in the order's first section.
    auto *udskriftsnote = T.Ny<TNoteStateCO>();
    udskriftsnote->Setnote(QStringLiteral("TS1"));
    udskriftsnote->SetnoteTekst(QStringLiteral("Tabt svar"));
    TBestillingsModulFacadeCO &bestilling = *SystemKlasse()->bestillingsModulFacade();
    GemNy(
        "udskriftsnote", udskriftsnote, [&](auto *O) { bestilling.saveNote(1, 600, 0, -1, O, -1, u'A', 1); },
        [&](auto *O) { return bestilling.noteGemt(1, 600, 0, -1, O, -1, u'A'); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM best_note WHERE note = 'TS1'"), 1);

    // National data: a budget version (its number; its repeat would be refused as taken), a goods group (its
    // numbers and supplier) and a goods text's link to a group (its company, texts and kind of trade).
    auto *version = T.Ny<TBudgetVersionStateCO>();
    version->SetversionNr(2);
    version->SetversionNavn(QStringLiteral("Tabt svar"));
    GemNy(
        "budgetversion", version, [](auto *V) { SystemKlasse()->BudgetFacade()->saveBudgetVersion(V); },
        [](auto *V) { return SystemKlasse()->BudgetFacade()->budgetVersionGemt(V); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM budget_version WHERE version_nr = 2 AND tekst = 'Tabt svar'"), 1);

    TDataoverforselFacadeCO &overfoersel = *SystemKlasse()->DataoverforselFacade();
    auto *gruppe = T.Ny<TGruppeStateCO>();
    gruppe->Sethovedgruppe(12);
    gruppe->Setundergruppe(5);
    gruppe->SethuTekst(QStringLiteral("Kalk"));
    gruppe->SetcvrLeverandor(QStringLiteral("29384762"));
    GemNy(
        "varegruppe", gruppe, [&](auto *G) { overfoersel.gemGruppe(G); },
        [&](auto *G) { return overfoersel.gruppeGemt(G); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 12 AND undergruppe = 5"), 1);

    auto *kobling = T.Ny<TVareTilGruppeStateCO>();
    kobling->SetvirkId(QStringLiteral("1502-1"));
    kobling->Setvaretekst(QStringLiteral("Kalkammonsalpeter 27 N"));
    kobling->SetkoebSalgKode(dataoverforsel::KSKode::KOEB);
    kobling->Sethovedgruppe(12);
    kobling->Setundergruppe(3);
    GemNy(
        "varekobling", kobling, [&](auto *K) { overfoersel.gemVareTilGruppe(K, true); },
        [&](auto *K) { return overfoersel.vareTilGruppeGemt(K, true); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM vare_til_gruppe WHERE vare_tekst = 'Kalkammonsalpeter 27 N'"), 1);
}

// The system administrator's: a district (its number), a department (its number in the district) and a
// legalisation (the user's key and the property's number); the repeats of the first two would be refused as taken.
void NyIKredsen(StandinTabtSvarTest &T)
{
    T.LogInd(TPaalogning{QStringLiteral("ADMIN"), QStringLiteral("admin"), 1, 0});
    ASSERT_FALSE(T.HasFatalFailure());
    TStamoplysningerFacadeCO &stamdata = *SystemKlasse()->stamoplysningerFacade();
    auto *kreds = T.Ny<TKredsStateCO>();
    kreds->SetkredsNr(7);
    kreds->Setnavn(QStringLiteral("Tabt svar"));
    GemNy(
        "kreds", kreds, [&](auto *K) { stamdata.saveKreds(K); }, [&](auto *K) { return stamdata.kredsGemt(K); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM kreds WHERE kreds_nr = 7"), 1);

    auto *afdeling = T.Ny<TKredsAfdStateCO>();
    afdeling->SetkredsNr(4);
    afdeling->SetafdNr(9);
    afdeling->Setnavn(QStringLiteral("Tabt svar"));
    GemNy(
        "afdeling", afdeling, [&](auto *A) { stamdata.saveKredsAfd(A, 4); },
        [&](auto *A) { return stamdata.kredsAfdGemt(A, 4); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM kreds_afd WHERE kreds_nr = 4 AND afd_nr = 9"), 1);

    auto *legalisering = T.Ny<TBrugerLegaliseringStateCO>();
    legalisering->SetejendomsNummer(10001);
    legalisering->SetbrugerKredsID(QStringLiteral("DLB04"));
    legalisering->SetbrugerID(QStringLiteral("AFVIST"));
    legalisering->SetbrugerType(30);
    TSikkerhedFacadeCO &sikkerhed = *SystemKlasse()->sikkerhedFacade();
    GemNy(
        "legalisering", legalisering, [&](auto *L) { sikkerhed.gemLegalisering(L); },
        [&](auto *L) { return sikkerhed.legaliseringGemt(L); });
    EXPECT_EQ(T.Count("SELECT count(*) FROM legalisering WHERE bruger_id = 'AFVIST'"), 1);
    EXPECT_FALSE(legalisering->brugerNavn().isEmpty()) << "what the server added to the row";
}

// A new user: matched in the list of users by district, user ID, name and type; its repeat would be refused
// as a duplicate.
void NyBruger(StandinTabtSvarTest &T)
{
    T.LogInd(TPaalogning{QStringLiteral("ADMIN"), QStringLiteral("admin"), 1, 0});
    ASSERT_FALSE(T.HasFatalFailure());
    auto *bruger = T.Ny<TBrugerStateCO>();
    bruger->SetkredsID(QStringLiteral("DLB04"));
    bruger->SetbrugerID(QStringLiteral("TABTSVAR"));
    bruger->Setnavn(QStringLiteral("Tabt Svar"));
    bruger->SetbrugerType(10);
    bruger->Setpassword(QStringLiteral("hemmlig1"));
    GemEnGang([&] { SystemKlasse()->sikkerhedFacade()->gemBruger(bruger); },
        [&] { return SystemKlasse()->sikkerhedFacade()->brugerGemt(bruger); });
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(bruger));
    EXPECT_EQ(bruger->Error(), nullptr);
    // The row as the server holds it: the district it gave, and who stored it.
    EXPECT_EQ(bruger->kredsNummer(), 4);
    EXPECT_FALSE(bruger->ajourfoertInitialer().isEmpty());
    EXPECT_EQ(T.Count("SELECT count(*) FROM bruger WHERE upper(bruger_id) = 'TABTSVAR'"), 1);
}

// The supplementary calls the stand-in received after the last new session, in order.
QStringList SupplerendeKaldEfterGenforbindelse(const QString &Log)
{
    const QStringList linier = Log.split(u'\n');
    qsizetype fra = -1;
    for (qsizetype i = 0; i < linier.size(); ++i)
        if (linier.at(i).contains(QLatin1String("SessionBroker.createSession")))
            fra = i;
    QStringList kald;
    static const QRegularExpression operation(QStringLiteral("SupplerendeOplysningerFacade\\.(\\w+)"));
    for (qsizetype i = fra + 1; fra >= 0 && i < linier.size(); ++i)
        if (const QRegularExpressionMatch m = operation.match(linier.at(i)); m.hasMatch())
            kald.append(m.captured(1));
    return kald;
}

// Read back by its id or key. A supplementary answer (its reference number and production branch, on the
// property's level) whose carried-out pass lost its answer: once the connection is made again, as the
// no-connection box makes it, it is read back, not sent again; the line stands saved, the value once. A
// posting of a form: the form stands posted, so the handshake ends there.
void LaestTilbage(StandinTabtSvarTest &T)
{
    constexpr int kAnsatte = 110100;
    SystemKlasse()->SetReconnectHandler([](TSystemKlasse *System) {
        System->ClearFacades();
        System->Connect(false);
        System->GenaabnEjendom();
        return true;
    });
    const int aar = Kalender::IDag().year();
    auto *param = T.Ny<TSupplerendeOplysningerParamStateCO>();
    param->SetdialogBetegnelse(supplerendeoplysninger::SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    param->SetopgorelseUndertype(QStringLiteral("FI"));
    param->Setniveau(supplerendeoplysninger::SupplOplNiveau::EJENDOMS_NIVEAU);
    param->SetkredsNummer(4);
    param->SetsystemNummer(kOestergaard);
    param->SetdatoPrimo(StandinTabtSvarTest::Dato(aar * 10000 + 101));
    param->SetdatoUltimo(StandinTabtSvarTest::Dato(aar * 10000 + 1231));
    TMultiError *fejl = nullptr;
    TKOVObjectList *oplysninger
        = SystemKlasse()->supplerendeOplysningerFacade()->listSupplerendeOplysninger(param, fejl);
    delete fejl;
    const auto frigiv = qScopeGuard([&oplysninger] { FreeAndNilObjectList(oplysninger); });
    TSupplerendeOplysningBatchCO *linie = nullptr;
    for (int i = 0; oplysninger && i < oplysninger->Count() && !linie; ++i) {
        auto *oplysning = static_cast<TSupplerendeOplysningStateCO *>(oplysninger->Objects(i));
        if (oplysning->referenceNummer() == kAnsatte)
            T.FHeld.push_back(linie = TSupplerendeOplysningBatchCO::CreateFraOplysning(oplysning));
    }
    ASSERT_NE(linie, nullptr);
    linie->saetOplysning(0, QStringLiteral("7"));
    TOpdateringsTilstand tilstand;
    EXPECT_NO_THROW(linie->commitTilServer(param, &tilstand));
    EXPECT_EQ(SupplerendeKaldEfterGenforbindelse(T.FServer->WaitForLog(
                  [](const QString &Log) { return Log.contains(QLatin1String("hentSupplerendeOplysning")); })),
        QStringList{QStringLiteral("hentSupplerendeOplysning")});
    EXPECT_EQ(linie->Error(), nullptr);
    EXPECT_EQ(T.Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 110100 AND system_nummer = 5001 AND "
                      "dato_start = "
                  + std::to_string(aar * 10000 + 101) + " AND tal = 700"),
        1);

    TBlanketStateCO *blanket = T.NyBlanket();
    StandinTabtSvarTest::GemLinie(T.NyLinie(blanket, 10));
    const qint64 sidsteNr = T.Count("SELECT max(faktura_nr) FROM faktura_blanket WHERE system_nummer = 5001");
    auto *kontrol = T.Ny<TBogfoerControlParamStateCO>();
    for (int runde = 0; runde < 5; ++runde) {
        TMultiError *afvist = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TMultiError *oevrige = nullptr;
        bool bogfoert = false;
        GemEnGang(
            [&] { Fakturering().bogfoer(kOestergaard, blanket->ObjectID(), kontrol, afvist, spoergsmaal, oevrige); },
            [&] { return bogfoert = Fakturering().blanketBogfoert(kOestergaard, blanket->ObjectID()); });
        const bool ingenAfvisning = !afvist || afvist->Count() == 0;
        delete afvist;
        delete spoergsmaal;
        delete oevrige;
        ASSERT_TRUE(ingenAfvisning) << "round " << runde;
        if (bogfoert || kontrol->AccStartBogfoer() != 1000)
            break;
        kontrol->SetAccStartBogfoer(100);
    }
    const std::string id = blanket->ObjectID().toStdString();
    EXPECT_EQ(T.Count("SELECT bogfoert FROM faktura_blanket WHERE id = " + id), 1);
    EXPECT_EQ(T.Count("SELECT faktura_nr FROM faktura_blanket WHERE id = " + id), sidsteNr + 1);
    // The line and the customer, once.
    const std::string posteringer
        = " FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND idfelt2 = "
        + std::to_string(sidsteNr + 1);
    EXPECT_EQ(T.Count("SELECT count(*)" + posteringer), 2);
    EXPECT_EQ(T.Count("SELECT sum(belob_oere)" + posteringer), 0);
}

// A mark set by id: repeated as it is.
void Gentaget(StandinTabtSvarTest &T)
{
    TBlanketStateCO *blanket = T.NyBlanket();
    MedGenforsoeg([&] { Fakturering().opdaterUdskrevet(blanket->ObjectID(), true); });
    EXPECT_EQ(T.Count("SELECT udskrevet FROM faktura_blanket WHERE id = " + blanket->ObjectID().toStdString()), 1);
}

// A call whose repeat could store twice, made without a rule that reads back (the copy to a new draft, outside
// the screen that looks for the new draft): not repeated, and the user is told that the server may have made it.
void IkkeGentaget(StandinTabtSvarTest &T)
{
    TBlanketStateCO *blanket = T.NyBlanket();
    const qint64 foer = T.Count("SELECT count(*) FROM faktura_blanket");
    try {
        MedGenforsoeg([&] {
            TMultiError *indsigelser = nullptr;
            TKOVForretningsKlasse::Free(Fakturering().kopiBlanket(kOestergaard, blanket, indsigelser));
            delete indsigelser;
        });
        ADD_FAILURE() << "the lost copy passed for made";
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = E.Error();
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Code(), TQ27CorbaFacade::ErrConnectionLost);
        EXPECT_EQ(fejl->Text(), TabtSvar::MuligvisGemtTekst());
    }
    EXPECT_EQ(T.Count("SELECT count(*) FROM faktura_blanket"), foer + 1);
}

// The same for a call made without the wrapper that repeats (the removal of the property's marks of used
// accounts): it fails with that text, not with the plain "reconnected, try again" that would pass as nothing done.
void IkkeGentagetUdenOmslag(StandinTabtSvarTest &T)
{
    // The reconnect succeeds, as when the user answers "Etabler forbindelse".
    SystemKlasse()->SetReconnectHandler([&T](TSystemKlasse *System) {
        System->ClearFacades();
        T.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        return true;
    });
    T.Execute("INSERT INTO konto_anvendt (system_nummer, konto_nummer) VALUES (5001, 100000)");
    const int kontoplan = int(T.Count("SELECT kontoplan_nr FROM ejendom WHERE system_nummer = 5001"));
    const int kreds = int(T.Count("SELECT kreds_nr FROM ejendom WHERE system_nummer = 5001"));
    try {
        SystemKlasse()->kontoplanFacade()->sletAlleEjendomsKontoAnvendtMarkering(kontoplan, kreds, kOestergaard);
        ADD_FAILURE() << "the lost removal passed for made";
    } catch (const EKOVSaveException &E) {
        ASSERT_NE(E.Error(), nullptr);
        EXPECT_TRUE(TabtSvar::ErMuligvisGemt(E.Error())) << E.Error()->Text().toStdString();
    }
    EXPECT_EQ(T.Count("SELECT count(*) FROM konto_anvendt WHERE system_nummer = 5001"), 0);
}

TEST_P(StandinTabtSvarTest, TheChangeIsStoredOnceAndNoErrorIsReported)
{
    GetParam().Koer(*this);
    EXPECT_EQ(Fejlrapporter(), 0);
}

INSTANTIATE_TEST_SUITE_P(Regler, StandinTabtSvarTest,
    ::testing::Values(TRaekke{"Posteringspar", "PosteringerFacade.savePostering:1+1", Posteringspar},
        TRaekke{"Statusposteringer", "saveStatuspostering:2,autoGenererStatuspostering:2", Statusposteringer},
        TRaekke{"Kassepostering", "KasseregistreringFacade.savePostering:1", Kassepostering},
        TRaekke{"MatchIListe",
            "saveBlanket:1+1,saveBlanketLinie:1+1,saveKunde:2,saveBetalBeting:1,saveIndbetalMaade:1,"
            "saveVare:2,saveBudgetOpgave:1,gemNotat:1+1,gemBilledPlacering:1+2,saveNote:1,saveBudgetVersion:1,"
            "gemGruppe:1,gemVareTilGruppe:1",
            NyIListen},
        TRaekke{"MatchIListeBruger", "gemBruger:1", NyBruger},
        TRaekke{"MatchIListeKreds", "saveKreds:1,saveKredsAfd:1,gemLegalisering:1", NyIKredsen},
        TRaekke{"LaesTilbage", "FaktureringFacade.bogfoer:1+1,saveSupplerendeOplysning:1+2", LaestTilbage},
        TRaekke{"Gentag", "opdaterUdskrevet:1", Gentaget}, TRaekke{"IkkeGentaget", "kopiBlanket:1", IkkeGentaget},
        TRaekke{"IkkeGentagetUdenOmslag", "sletAlleEjendomsKontoAnvendtMarkering:1", IkkeGentagetUdenOmslag}),
    [](const ::testing::TestParamInfo<TRaekke> &Info) { return std::string(Info.param.Navn); });

// The texts of the client's sources, by path.
std::map<QString, QString> KlientensKilder()
{
    std::map<QString, QString> kilder;
    QDirIterator filer(QDir::cleanPath(QStringLiteral(Q27_TEST_DATA_DIR "/../../../src")),
        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (filer.hasNext()) {
        QFile fil(filer.next());
        if (fil.open(QIODevice::ReadOnly))
            kilder.emplace(fil.fileName(), QString::fromUtf8(fil.readAll()));
    }
    return kilder;
}

// The calls ("Facade.operation") the client makes through its stubs, in each way it makes them: through its facade
// class's Stub() (the stub the class declares: budget::BudgetFacade &Stub(), posteringer::TPosteringerFacadeStub
// &Stub(); an operation goes to the facade of those of the source's classes that declares it), through a variable,
// parameter or field of a stub's type (kasseregistrering::TKasseregistreringFacadeStub &Stub,
// corbafw::TSessionBrokerStub broker), and as a member pointer of a stub's class that a helper calls
// (&TDataoverforselFacadeStub::GemKredsPostkasse).
std::set<std::string> KlientensKald()
{
    const std::map<QString, QString> kilder = KlientensKilder();
    std::map<std::string, std::set<std::string>> operationer;
    // The facade of each stub's type: its class and the interface it implements.
    std::map<QString, std::string> facadeAfType;
    for (const TIdlModule &module : IdlModules())
        for (std::size_t i = 0; i < module.Count; ++i) {
            const std::string facade(module.Interfaces[i]->ShortName);
            for (std::size_t k = 0; k < module.Interfaces[i]->OperationCount; ++k)
                operationer[facade].insert(std::string(module.Interfaces[i]->Operations[k].Name));
            facadeAfType[QStringLiteral("T%1Stub").arg(QString::fromStdString(facade))] = facade;
            facadeAfType[QString::fromStdString(facade)] = facade;
        }
    std::set<std::string> kald;
    const auto tilfoej = [&](const std::string &Facade, const QString &Operation) {
        if (operationer[Facade].contains(Operation.toStdString()))
            kald.insert(TabtSvar::Kald(Facade, Operation.toStdString()));
    };

    static const QRegularExpression stubErklaering(
        QStringLiteral("\\w+::T?(\\w+?)(?:Stub)?\\s*&\\s*(?:T(\\w+)::)?Stub\\(\\)"));
    static const QRegularExpression klasse(QStringLiteral("class\\s+T(\\w+)\\b"));
    std::map<QString, QString> facadeAfKlasse;
    for (const auto &[sti, tekst] : kilder) {
        for (auto it = stubErklaering.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch fund = it.next();
            QString navn = fund.captured(2);
            if (navn.isEmpty()) {
                // Declared inside the class: the last class opened before it.
                for (auto k = klasse.globalMatch(tekst.left(fund.capturedStart())); k.hasNext();)
                    navn = k.next().captured(1);
            }
            if (!navn.isEmpty())
                facadeAfKlasse[navn] = fund.captured(1);
        }
    }
    static const QRegularExpression stubKald(QStringLiteral("\\bStub\\(\\)\\s*(?:\\.|->)\\s*(\\w+)\\s*\\("));
    static const QRegularExpression metode(QStringLiteral("\\bT(\\w+)::"));
    static const QRegularExpression variabel(
        QStringLiteral("\\b(?:\\w+::)*(\\w+)\\s*>?\\s*(?:const\\s+)?[&*]*\\s*(\\w+)\\s*(?=[,;)=({\\[])"));
    static const QRegularExpression medlemsPeger(QStringLiteral("&\\s*(?:\\w+::)*(\\w+)::(\\w+)\\b"));
    for (const auto &[sti, tekst] : kilder) {
        if (sti.endsWith(QStringLiteral(".cpp"))) {
            std::set<std::string> facader;
            for (auto it = metode.globalMatch(tekst); it.hasNext();)
                if (const auto fundet = facadeAfKlasse.find(it.next().captured(1)); fundet != facadeAfKlasse.end())
                    facader.insert(fundet->second.toStdString());
            for (auto it = stubKald.globalMatch(tekst); it.hasNext();) {
                const QString operation = it.next().captured(1);
                for (const std::string &facade : facader)
                    tilfoej(facade, operation);
            }
        }
        // The source's names of a stub's type, and what is called on them.
        std::map<QString, std::string> stubVariable;
        for (auto it = variabel.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch fund = it.next();
            if (const auto fundet = facadeAfType.find(fund.captured(1)); fundet != facadeAfType.end())
                stubVariable[fund.captured(2)] = fundet->second;
        }
        for (const auto &[navn, facade] : stubVariable) {
            const QRegularExpression brug(
                QStringLiteral("\\b%1\\s*(?:\\.|->)\\s*(\\w+)\\s*\\(").arg(QRegularExpression::escape(navn)));
            for (auto it = brug.globalMatch(tekst); it.hasNext();)
                tilfoej(facade, it.next().captured(1));
        }
        for (auto it = medlemsPeger.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch fund = it.next();
            if (const auto fundet = facadeAfType.find(fund.captured(1)); fundet != facadeAfType.end())
                tilfoej(fundet->second, fund.captured(2));
        }
    }
    return kald;
}

// The calls the stand-in serves as changes.
std::set<std::string> Aendringer()
{
    static TDispatcher dispatcher;
    for (const TStandinModule *module : StandinModules())
        module->RegisterHandlers(dispatcher);
    std::set<std::string> aendringer;
    for (const TIdlModule &module : IdlModules()) {
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TStandinSkeleton *skeleton = dispatcher.FindSkeleton(module.Interfaces[i]->Name);
            for (std::size_t k = 0; skeleton && k < skeleton->Interface().OperationCount; ++k) {
                const TStandinSkeleton::TServed *served = skeleton->Served(k);
                if (served && served->Access.Kind() == TAccess::TKind::Change)
                    aendringer.insert(
                        TabtSvar::Kald(module.Interfaces[i]->ShortName, skeleton->Interface().Operations[k].Name));
            }
        }
    }
    return aendringer;
}

TEST(TabtSvarRegler, EveryChangingOperationTheClientCallsHasItsRuleAndEveryRuleNamesOne)
{
    const std::set<std::string> kald = KlientensKald();
    ASSERT_GT(kald.size(), 100u) << "the client's sources were not found";
    ASSERT_TRUE(
        kald.contains("PosteringerFacade.savePostering") && kald.contains("KasseregistreringFacade.savePostering"))
        << "the calls were not told apart by facade";
    // Each way of calling: a parameter of the stub's type, a member pointer of its class that a helper calls.
    ASSERT_TRUE(kald.contains("KontoKoblingerFacade.listLandDetail"))
        << "the calls through a stub's parameter were not found";
    ASSERT_TRUE(kald.contains("DataoverforselFacade.OpretKredsPostkasse"))
        << "the calls through a member pointer of the stub were not found";
    const std::set<std::string> aendringer = Aendringer();
    std::string udenRegel;
    for (const std::string &navn : aendringer)
        if (kald.contains(navn) && !TabtSvar::RegelFor(navn))
            udenRegel += navn + ' ';
    EXPECT_EQ(udenRegel, "") << "changing operations without a rule";
    std::string forgaeves;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        const std::string navn = TabtSvar::Kald(operation.Facade, operation.Navn);
        if (!aendringer.contains(navn) || !kald.contains(navn))
            forgaeves += navn + ' ';
    }
    EXPECT_EQ(forgaeves, "") << "rules of no changing operation the client calls";
}

// The rows of the creating screens' tables: "Facade.operation" of each row's lost answer, with the row's name.
std::multimap<std::string, QString> SkaermRaekker()
{
    std::multimap<std::string, QString> raekker;
    static const QRegularExpression raekke(
        QStringLiteral("TOpretteSkaerm<\\w+>\\{\\s*\"(\\w+)\",\\s*\"(\\w+\\.\\w+)\""));
    static const QRegularExpression alias(QStringLiteral("using\\s+(\\w+)\\s*=\\s*TOpretteSkaerm<"));
    QDirIterator filer(QDir::cleanPath(QStringLiteral(Q27_TEST_DATA_DIR "/..")),
        {QStringLiteral("*OpretteSkaermeTabtSvarTest.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (filer.hasNext()) {
        QFile fil(filer.next());
        if (!fil.open(QIODevice::ReadOnly))
            continue;
        QString tekst = QString::fromUtf8(fil.readAll());
        // A table may name its rows' type by an alias.
        for (auto it = alias.globalMatch(tekst); it.hasNext();)
            tekst.replace(QRegularExpression(QStringLiteral("\\b") + it.next().captured(1) + QStringLiteral("\\{")),
                QStringLiteral("TOpretteSkaerm<T>{"));
        for (auto it = raekke.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch fund = it.next();
            raekker.emplace(fund.captured(2).toStdString(), fund.captured(1));
        }
    }
    return raekker;
}

// Every creating and posting operation (its lost answer settled by a look-up, a read-back or a posting pair) is
// lost by a row of the creating screens' tables.
TEST(TabtSvarRegler, EveryCreatingOrPostingOperationIsARowOfTheScreensTables)
{
    const std::multimap<std::string, QString> raekker = SkaermRaekker();
    ASSERT_FALSE(raekker.empty()) << "the screens' tables were not found";
    std::string udenRaekke;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        if (operation.Regel == TabtSvar::TRegel::Gentag || operation.Regel == TabtSvar::TRegel::KanIkkeAfgoeres)
            continue;
        const std::string navn = TabtSvar::Kald(operation.Facade, operation.Navn);
        if (!raekker.contains(navn))
            udenRaekke += navn + ' ';
    }
    EXPECT_EQ(udenRaekke, "") << "creating or posting operations without a row";
    std::string ukendte;
    for (const auto &[navn, raekke] : raekker)
        if (!TabtSvar::RegelFor(navn))
            ukendte += raekke.toStdString() + ' ';
    EXPECT_EQ(ukendte, "") << "rows of operations the rule table does not hold";
}

} // namespace StandinTabtSvarTest
} // namespace StandinTest
