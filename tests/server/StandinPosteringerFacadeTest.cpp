// The postings facade object against the stand-in, as Østergård's (property 10001, system number 5001)
// consultant works on the statement: adjusting postings saved with their counter-postings, the account
// card with its sums on the tax and the operating basis checked against the database, and an order that
// moves the postings of one account to another, refused while both accounts are the same, confirmed past
// its warning and carried out.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "StandinFacadeFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace StandinTest {
namespace StandinPosteringerFacadeTest {

constexpr int kKreds = 4;
constexpr int kEjendom = 10001;
constexpr int kSystemNummer = 5001;
constexpr int kFoder = 201000;
constexpr int kMineralfoder = 201005;
constexpr int kBank = 601000;

class StandinPosteringerFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterGenerelClasses();
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        RegisterOpgoerelsebillederClasses();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, kEjendom, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kSystemNummer);
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
    }

    void TearDown() override
    {
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            if (auto *postering = dynamic_cast<TPosteringStateCO *>(obj))
                postering->SetModpostering(nullptr);
        FacadeStandinTest::TearDown();
    }

    TPosteringerFacadeCO &Facade() { return *FSystem->posteringerFacade(); }

    // An adjusting posting of Belob on Konto against the bank, linked both ways, as the statement makes it.
    std::pair<TPosteringStateCO *, TPosteringStateCO *> NyEfterpostering(
        int Konto, double Belob, QChar RegnskabsType, int Dato = 20250131)
    {
        TPosteringStateCO *postering = Held(CreateNew<TPosteringStateCO>());
        TPosteringStateCO *mod = Held(CreateNew<TPosteringStateCO>());
        const std::pair<TPosteringStateCO *, int> dele[] = {{postering, Konto}, {mod, kBank}};
        for (const auto &[p, konto] : dele) {
            p->SetposteringsTypeKode(QChar(u'E'));
            TQ27KontoNr nummer;
            nummer.SetAsInteger(konto);
            p->Setkontonummer(&nummer);
            TKOVDate dato;
            dato.SetAsInteger(Dato);
            p->Setdato(&dato);
            p->SetregnskabsType(RegnskabsType);
            p->SettekstPostering(QStringLiteral("Efterpostering"));
        }
        postering->Setbelob(Belob);
        postering->Setkvantum1Postering(2.5);
        mod->Setbelob(-Belob);
        mod->SetdebetKredit(QChar(u'K'));
        postering->SetModpostering(mod);
        mod->SetModpostering(postering);
        return {postering, mod};
    }

    void Gem(const std::pair<TPosteringStateCO *, TPosteringStateCO *> &Par)
    {
        TMultiError *spoergsmaal = nullptr;
        Facade().savePostering(0, Par.second, Par.first, spoergsmaal);
        EXPECT_EQ(spoergsmaal, nullptr);
    }

    // The card of the basic account of Konto for 2025 (Underkonto -1: every sub-account).
    TKOVObjectList *Kontokort(int Konto, int Underkonto, TKontokortSummerStateCO *&Summer)
    {
        auto *periode = Held(CreateNew<TPeriodeStateCO>());
        periode->fraDato()->SetAsInteger(20250101);
        periode->tilDato()->SetAsInteger(20251231);
        TKOVObjectList *linier = Facade().udtraekKontokort(
            Konto / 100, Summer, Underkonto, periode, QChar(u' '), -1, -1, kSystemNummer, QChar(u' '));
        FLists.append(linier);
        Held(Summer);
        return linier;
    }

    // A card's figures in øre and hundredths.
    struct TKort
    {
        qint64 Linier = 0;
        qint64 Skat = 0;
        qint64 Drift = 0;
        qint64 SkatKvantum1 = 0;
        qint64 DriftKvantum1 = 0;
        bool operator==(const TKort &) const = default;
    };

    static TKort Aflaest(const TKOVObjectList *Linier, const TKontokortSummerStateCO *Summer)
    {
        return {Linier->Count(), qRound64(Summer->skatBelob() * 100), qRound64(Summer->driftBelob() * 100),
            qRound64(Summer->skatKvantum1() * 100), qRound64(Summer->driftKvantum1() * 100)};
    }

    // The key each line of a card is ordered by: its date, whether it is the cash book's (id "K" and the
    // row) and its row.
    using TNoegle = std::tuple<int, bool, qint64>;
    static std::vector<TNoegle> Noegler(const TKOVObjectList *Linier)
    {
        std::vector<TNoegle> noegler;
        for (int i = 0; i < Linier->Count(); ++i) {
            const auto *l = static_cast<const TKontokortPosteringStateCO *>(Linier->Objects(i));
            const QString id = l->ObjectID();
            const bool kassebog = id.startsWith(u'K');
            noegler.emplace_back(l->dato()->AsInteger(), kassebog, (kassebog ? id.mid(1) : id).toLongLong());
        }
        return noegler;
    }

    TKort Kort(int Konto, int Underkonto)
    {
        TKontokortSummerStateCO *summer = nullptr;
        const TKOVObjectList *linier = Kontokort(Konto, Underkonto, summer);
        EXPECT_NE(summer, nullptr);
        return summer ? Aflaest(linier, summer) : TKort();
    }

    // The database's own figures for the property's postings of 2025 on the accounts Fra to Til, debit
    // positive: the statement's postings and the cash book's, which count on both bases, a receipt as a
    // credit of the posting's account.
    TKort Databasen(int Fra, int Til) const
    {
        const std::string konti = " AND konto BETWEEN " + std::to_string(Fra) + " AND " + std::to_string(Til);
        const std::string postering
            = " FROM postering WHERE system_nummer = 5001 AND dato BETWEEN 20250101 AND 20251231" + konti;
        const std::string kasse
            = " FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN 20250101 AND 20251231"
            + konti;
        const std::string kasseKvantum1
            = "SELECT -COALESCE(SUM(CASE WHEN kvantum1 > -1e100 THEN CAST(round(kvantum1 * 100) AS INTEGER) END), 0)";
        const auto begge = [&](const std::string &Postering, const std::string &Kasse) {
            return Count("SELECT (" + Postering + ") + (" + Kasse + ")");
        };
        TKort k;
        k.Linier = begge("SELECT count(*)" + postering, "SELECT count(*)" + kasse);
        k.Skat = begge("SELECT COALESCE(SUM(belob_oere), 0)" + postering + " AND regnskabs_type IN ('F', 'S')",
            "SELECT -COALESCE(SUM(belob_oere), 0)" + kasse);
        k.Drift = begge("SELECT COALESCE(SUM(belob_oere), 0)" + postering + " AND regnskabs_type IN ('F', 'D')",
            "SELECT -COALESCE(SUM(belob_oere), 0)" + kasse);
        k.SkatKvantum1
            = begge("SELECT COALESCE(SUM(kvantum1_hundrededele), 0)" + postering + " AND regnskabs_type IN ('F', 'S')",
                kasseKvantum1 + kasse);
        k.DriftKvantum1
            = begge("SELECT COALESCE(SUM(kvantum1_hundrededele), 0)" + postering + " AND regnskabs_type IN ('F', 'D')",
                kasseKvantum1 + kasse);
        return k;
    }

    TFlytningAfPosterStateCO *NyFlytning(int Fra, int Til)
    {
        auto *flytning = Held(CreateNew<TFlytningAfPosterStateCO>());
        TQ27KontoNr fra, til;
        fra.SetAsInteger(Fra);
        til.SetAsInteger(Til);
        flytning->SetKontonummerFra(&fra);
        flytning->SetKontonummerTil(&til);
        flytning->Setniveau(QChar(u'E'));
        flytning->SetSystemnr(kSystemNummer);
        flytning->SetKredsnr(kKreds);
        return flytning;
    }
};

TEST_F(StandinPosteringerFacadeTest, APostingIsStoredWithItsCounterPosting)
{
    const qint64 foer = Count("SELECT count(*) FROM postering");
    const auto par = NyEfterpostering(kFoder, 1250.4, QChar(u'F'));
    Gem(par);
    auto [postering, mod] = par;
    ASSERT_EQ(postering->Error(), nullptr);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(postering));
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(mod));
    EXPECT_EQ(postering->ajourfoertInitialer(), QStringLiteral("DEMO"));
    EXPECT_EQ(postering->kontonummer()->AsInteger(), kFoder);
    // The codes the posting left empty come back empty.
    EXPECT_EQ(postering->kodeMoms(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(postering->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(Count("SELECT modpostering_id FROM postering WHERE id = ?1", postering->ObjectID()),
        mod->ObjectID().toLongLong());
    EXPECT_EQ(Count("SELECT modpostering_id FROM postering WHERE id = ?1", mod->ObjectID()),
        postering->ObjectID().toLongLong());
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE id = ?1", mod->ObjectID()), -125040);
    // The two differ in their side only, so that a client reading them back pairs them.
    EXPECT_GT(postering->lobenummerPostering(), 0);
    EXPECT_EQ(mod->lobenummerPostering(), postering->lobenummerPostering());

    // Changed and saved again: the same two rows.
    const QString id = postering->ObjectID();
    postering->Setbelob(900);
    mod->Setbelob(-900);
    Gem(par);
    EXPECT_EQ(postering->ObjectID(), id);
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer + 2);
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE id = ?1", id), 90000);
}

// A posting without an account is refused for it alone; neither is stored and both stay new.
TEST_F(StandinPosteringerFacadeTest, APostingWithoutAccountIsRefused)
{
    const qint64 foer = Count("SELECT count(*) FROM postering");
    const auto par = NyEfterpostering(kFoder, 100, QChar(u'F'));
    TQ27KontoNr ingen;
    ingen.SetAsInteger(TQ27KontoNr::NullValue);
    par.first->Setkontonummer(&ingen);
    TMultiError *spoergsmaal = nullptr;
    try {
        Facade().savePostering(0, par.second, par.first, spoergsmaal);
        ADD_FAILURE() << "no exception";
    } catch (const EKOVSaveException &e) {
        EXPECT_EQ(e.Object(), par.first);
    }
    ASSERT_NE(par.first->Error(), nullptr);
    EXPECT_EQ(dynamic_cast<TMultiError *>(par.first->Error())->GetError(0)->Code(), 1703006);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(par.first));
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(par.second));
    EXPECT_EQ(par.first->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);
}

// The statement line's own postings: a status posting saved and deleted, one that only moves a quantity
// (message 1703004), the status posting the server makes of a line's new closing figures, and the
// adjusting posting it makes against a fixed counter-account (the cash against the bank) or leaves to the
// user for any other account (1703008, nothing stored).
TEST_F(StandinPosteringerFacadeTest, TheServerMakesAndDropsTheStatementLinesPostings)
{
    const auto status = [this](int Konto, double Belob, double Kvantum1) {
        TPosteringStateCO *p = Held(CreateNew<TPosteringStateCO>());
        p->SetposteringsTypeKode(QChar(u'U'));
        TQ27KontoNr nummer;
        nummer.SetAsInteger(Konto);
        p->Setkontonummer(&nummer);
        TKOVDate dato;
        dato.SetAsInteger(20251231);
        p->Setdato(&dato);
        p->SetregnskabsType(QChar(u'F'));
        p->Setbelob(Belob);
        p->Setkvantum1Postering(Kvantum1);
        return p;
    };
    const std::string statusSum = "SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE posterings_type = 'U' "
                                  "AND konto = 201000 AND dato = 20251231";
    const qint64 foer = Count(statusSum);
    TMultiError *spoergsmaal = nullptr;
    TPosteringStateCO *gemt = status(kFoder, 75.5, 0);
    Facade().saveStatuspostering(0, gemt, spoergsmaal);
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(gemt));
    EXPECT_EQ(gemt->Error(), nullptr);
    EXPECT_EQ(Count(statusSum), foer + 7550);

    TPosteringStateCO *kvantum = status(kFoder, 0, 3);
    Facade().saveStatuspostering(0, kvantum, spoergsmaal);
    const auto *meddelelse = dynamic_cast<TMultiError *>(kvantum->Error());
    ASSERT_NE(meddelelse, nullptr);
    EXPECT_EQ(meddelelse->GetError(0)->Code(), 1703004);

    TMultiError *fejl = nullptr;
    Facade().deletePostering(fejl, 0, gemt, spoergsmaal);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Count(statusSum), foer);

    auto *forslag = Held(CreateNew<TForeslagStatusposteringStateCO>());
    forslag->SetsystemNummer(kSystemNummer);
    forslag->SetregnskabsType(QChar(u'F'));
    forslag->SetkontoGrund(2010);
    forslag->SetkontoSpec(0);
    forslag->SetkodeSted(-1);
    forslag->SetkodeProduktionsgren(-1);
    forslag->SetkodeVirkprivat(QChar(u' '));
    forslag->SetkodePerson(QChar(u' '));
    forslag->Setbelob(-20);
    forslag->Setkvantum1(-1e125);
    forslag->Setkvantum2(0);
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    const auto ultimo = [this] {
        TOpgoerelseStateCO *l
            = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(2010, 0, QStringLiteral("FI"));
        EXPECT_NE(l, nullptr);
        const std::array<double, 3> tal = l
            ? std::array<double, 3>{l->ultimoBelob(), l->ultimoKvantum1(), l->ultimoKvantum2()}
            : std::array<double, 3>{};
        if (l)
            l->Free();
        return tal;
    };
    const std::array<double, 3> foerUltimo = ultimo();
    TMultiError *fejl2 = nullptr;
    Facade().autoGenererStatuspostering(fejl, forslag, 0, fejl2, spoergsmaal);
    EXPECT_EQ(fejl, nullptr);
    // The line closes 20 lower; the period's first status posting also carries what it closed with so far.
    EXPECT_DOUBLE_EQ(ultimo()[0], foerUltimo[0] - 20);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'U' AND konto = 201000 AND dato = "
                  + std::to_string(DemoDato(0, 1231))),
        1);

    // The entered closing quantity 1 of the feed account becomes 40 on both bases; quantity 2 stays.
    auto *skatOgDrift = Held(CreateNew<TStatusposteringSkatOgDriftStateCO>());
    skatOgDrift->SetsystemNummer(kSystemNummer);
    skatOgDrift->SetkontoGrund(2010);
    skatOgDrift->SetkontoSpec(0);
    skatOgDrift->SetkodeSted(-1);
    skatOgDrift->SetkodeProduktionsgren(-1);
    skatOgDrift->SetkodeVirkprivat(QChar(u' '));
    skatOgDrift->SetkodePerson(QChar(u' '));
    skatOgDrift->Setkvantum1(40);
    skatOgDrift->Setkvantum1Indtastet(QChar(u'*'));
    skatOgDrift->Setkvantum2(99);
    skatOgDrift->Setkvantum2Indtastet(QChar(u' '));
    Facade().genererStatusposteringSkatOgDrift(fejl, 0, fejl2, skatOgDrift, spoergsmaal);
    EXPECT_EQ(fejl, nullptr);
    auto *linie = Held(FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(2010, 0, QStringLiteral("FI")));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->ultimoKvantum1(), 40);
    EXPECT_DOUBLE_EQ(linie->ultimoKvantum2(), foerUltimo[2]);
    EXPECT_DOUBLE_EQ(linie->ultimoBelob(), foerUltimo[0] - 20);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE posterings_type = 'U' AND konto = 201000 AND "
                    "regnskabs_type = 'F' AND kvantum2_hundrededele = 0 AND belob_oere = 0 AND dato = "
                  + std::to_string(DemoDato(0, 1231))),
        1);

    const struct
    {
        int Konto;
        qint64 Gemte; // adjusting postings stored on the account and on the bank
        int Kode; // of the first list; 0: none
    } efter[] = {{611000, 2, 0}, {201000, 0, 1703008}};
    for (const auto &e : efter) {
        SCOPED_TRACE(e.Konto);
        const std::string gemte = "SELECT COUNT(*) FROM postering WHERE posterings_type = 'E' AND ((konto = "
            + std::to_string(e.Konto) + " AND belob_oere = 12500) OR (konto = 601000 AND belob_oere = -12500))";
        const qint64 gemteFoer = Count(gemte);
        auto *efterpostering = Held(CreateNew<TForeslagEfterposteringStateCO>());
        efterpostering->SetsystemNummer(kSystemNummer);
        efterpostering->SetregnskabsType(QChar(u'F'));
        efterpostering->SetkontoGrund(e.Konto / 100);
        efterpostering->SetkontoSpec(e.Konto % 100);
        efterpostering->SetkodeSted(-1);
        efterpostering->SetkodeProduktionsgren(-1);
        efterpostering->SetkodeVirkprivat(QChar(u' '));
        efterpostering->SetkodePerson(QChar(u' '));
        efterpostering->Setbelob(125);
        efterpostering->Setantal(0);
        TMultiError *foerste = nullptr;
        TMultiError *tredje = nullptr;
        Facade().autoGenererEfterpostering(foerste, efterpostering, 0, fejl2, tredje, spoergsmaal);
        EXPECT_EQ(foerste ? foerste->GetError(0)->Code() : 0, e.Kode);
        EXPECT_EQ(tredje, nullptr);
        EXPECT_EQ(Count(gemte), gemteFoer + e.Gemte);
        delete foerste;
        delete tredje;
    }
}

// While another session has the statement open, a status posting is refused and nothing is stored.
TEST_F(StandinPosteringerFacadeTest, AStatementOpenInAnotherSessionRefusesItsPostings)
{
    TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    int systemNummer = kSystemNummer;
    bool iBrug = true;
    int fra = DemoDato(0, 101);
    int til = DemoDato(0, 1231);
    void *args[] = {&systemNummer, &iBrug, &fra, &til};
    anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    const qint64 foer = Count("SELECT COUNT(*) FROM postering");
    TPosteringStateCO *p = Held(CreateNew<TPosteringStateCO>());
    p->SetposteringsTypeKode(QChar(u'U'));
    TQ27KontoNr nummer;
    nummer.SetAsInteger(kFoder);
    p->Setkontonummer(&nummer);
    p->SetregnskabsType(QChar(u'F'));
    p->Setbelob(10);
    TMultiError *spoergsmaal = nullptr;
    EXPECT_THROW(Facade().saveStatuspostering(0, p, spoergsmaal), EKOVSaveException);
    ASSERT_NE(p->Error(), nullptr);
    EXPECT_EQ(p->Error()->Code(), 1702104);
    EXPECT_THROW(Gem(NyEfterpostering(kFoder, 100, QChar(u'F'))), EKOVSaveException);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering"), foer);
}

// An opening status posting: dated a year before the task's end, its amount that takes the opening away
// from last year's closing asked first and stored once confirmed; another date is refused, and so is any
// while another session has the statement open.
TEST_F(StandinPosteringerFacadeTest, AnOpeningStatusPostingIsAskedForDatedAndRightsChecked)
{
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    const auto primo = [&](int Dato) {
        TPosteringStateCO *p = Held(CreateNew<TPosteringStateCO>());
        p->SetposteringsTypeKode(QChar(u'U'));
        TQ27KontoNr nummer;
        nummer.SetAsInteger(962700);
        p->Setkontonummer(&nummer);
        p->SetregnskabsType(QChar(u'D'));
        p->Setbelob(250);
        TKOVDate dato;
        dato.SetAsInteger(Dato);
        p->Setdato(&dato);
        return p;
    };
    const std::string antal
        = "SELECT COUNT(*) FROM postering WHERE konto = 962700 AND dato = " + std::to_string(DemoDato(1, 1231));
    ASSERT_EQ(Count(antal), 1);
    TMultiError *spoergsmaal = nullptr;
    TPosteringStateCO *p = primo(DemoDato(1, 1231));
    Facade().saveStatusposteringPrimo(0, p, spoergsmaal);
    ASSERT_NE(spoergsmaal, nullptr);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1703011);
    delete spoergsmaal;
    spoergsmaal = nullptr;
    EXPECT_EQ(Count(antal), 1);
    Facade().saveStatusposteringPrimo(64, p, spoergsmaal);
    EXPECT_EQ(spoergsmaal, nullptr);
    EXPECT_EQ(Count(antal), 2);

    EXPECT_THROW(Facade().saveStatusposteringPrimo(64, primo(DemoDato(0, 101)), spoergsmaal), EKOVSaveException);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering WHERE konto = 962700"), 3);

    TOtherSession anden(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    int systemNummer = kSystemNummer;
    bool iBrug = true;
    int fra = DemoDato(0, 101);
    int til = DemoDato(0, 1231);
    void *args[] = {&systemNummer, &iBrug, &fra, &til};
    anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    TPosteringStateCO *optaget = primo(DemoDato(1, 1231));
    EXPECT_THROW(Facade().saveStatusposteringPrimo(64, optaget, spoergsmaal), EKOVSaveException);
    ASSERT_NE(optaget->Error(), nullptr);
    EXPECT_EQ(optaget->Error()->Code(), 1702104);
    EXPECT_EQ(Count(antal), 2);
}

// An amount beyond what øre in 64 bits hold is refused as an unreadable argument; nothing is stored.
TEST_F(StandinPosteringerFacadeTest, AnAmountBeyondWhatTheServerKeepsIsRefused)
{
    const qint64 foer = Count("SELECT count(*) FROM postering");
    const auto par = NyEfterpostering(kFoder, 1e17, QChar(u'F'));
    TMultiError *spoergsmaal = nullptr;
    EXPECT_THROW(Facade().savePostering(0, par.second, par.first, spoergsmaal), EKOVSaveException);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(par.first));
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), foer);
}

// The card adds the statement's postings to what the cash book holds on the account.
TEST_F(StandinPosteringerFacadeTest, TheAccountCardSumsTheTaxAndTheOperatingBasis)
{
    const TKort foer = Kort(kFoder, -1);
    const TKort mineralFoer = Kort(kMineralfoder, 5);
    const auto foder = NyEfterpostering(kFoder, 1000, QChar(u'F'));
    Gem(foder);
    Gem(NyEfterpostering(kFoder, 200.5, QChar(u'S')));
    Gem(NyEfterpostering(kMineralfoder, -50.25, QChar(u'D')));
    // Outside the period.
    Gem(NyEfterpostering(kFoder, 7, QChar(u'F'), 20241231));

    TKontokortSummerStateCO *summer = nullptr;
    TKOVObjectList *linier = Kontokort(kFoder, -1, summer);
    ASSERT_NE(summer, nullptr);
    const TKort kort = Aflaest(linier, summer);
    EXPECT_EQ(kort.Linier, foer.Linier + 3);
    EXPECT_EQ(kort.Skat, foer.Skat + 120050);
    EXPECT_EQ(kort.Drift, foer.Drift + 94975);
    EXPECT_EQ(kort.SkatKvantum1, foer.SkatKvantum1 + 500);
    EXPECT_EQ(kort.DriftKvantum1, foer.DriftKvantum1 + 500);
    EXPECT_FALSE(summer->kontoTekst().isEmpty());
    // The same figures as the database's own.
    EXPECT_EQ(kort, Databasen(201000, 201099));
    TKontokortPosteringStateCO *linie = nullptr;
    for (int i = 0; i < linier->Count(); ++i)
        if (linier->Objects(i)->ObjectID() == foder.first->ObjectID())
            linie = dynamic_cast<TKontokortPosteringStateCO *>(linier->Objects(i));
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->modKontonummer()->AsInteger(), kBank);

    // One sub-account alone.
    const TKort mineral = Kort(kMineralfoder, 5);
    EXPECT_EQ(mineral.Linier, mineralFoer.Linier + 1);
    EXPECT_EQ(mineral.Skat, mineralFoer.Skat);
    EXPECT_EQ(mineral.Drift, mineralFoer.Drift - 5025);
    EXPECT_EQ(mineral, Databasen(kMineralfoder, kMineralfoder));
}

// The lines come by date; on one date the statement's postings come before the cash book's (ids "K" and
// the row), each in the order stored, whichever sub-account and whatever order they were saved in.
TEST_F(StandinPosteringerFacadeTest, TheAccountCardListsByDateTheStatementBeforeTheCashBook)
{
    const std::string kasse = "FROM eksternpostering WHERE system_nummer = 5001 AND konto BETWEEN 201000 AND 201099 "
                              "AND posterings_dato BETWEEN 20250101 AND 20251231";
    ASSERT_GT(Count("SELECT count(*) " + kasse), 1);
    const int dato = int(Count("SELECT posterings_dato " + kasse + " ORDER BY id LIMIT 1"));
    Gem(NyEfterpostering(kFoder, 10, QChar(u'F'), 20251231));
    Gem(NyEfterpostering(kMineralfoder, 20, QChar(u'S'), dato));
    Gem(NyEfterpostering(kFoder, 30, QChar(u'D'), dato));

    TKontokortSummerStateCO *summer = nullptr;
    const TKOVObjectList *linier = Kontokort(kFoder, -1, summer);
    EXPECT_EQ(linier->Count(), Databasen(201000, 201099).Linier);
    std::optional<TNoegle> forrige;
    int begge = 0;
    for (const TNoegle &noegle : Noegler(linier)) {
        if (forrige) {
            EXPECT_LT(*forrige, noegle) << std::get<2>(noegle);
            begge += std::get<0>(*forrige) == dato && std::get<0>(noegle) == dato && !std::get<1>(*forrige)
                    && std::get<1>(noegle)
                ? 1
                : 0;
        }
        forrige = noegle;
    }
    EXPECT_EQ(begge, 1);
}

class StandinPosteringerFacadeMangePosteringerTest : public StandinPosteringerFacadeTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinPosteringerFacadeTest::ServerArgs()
            + QStringList{QStringLiteral("--generate-postings"), QStringLiteral("10001:100000")};
    }
};

// A card of some megabytes, which the server reads in runs of days on several threads and sends in
// pieces: every line once, in the card's order, with the database's sums.
TEST_F(StandinPosteringerFacadeMangePosteringerTest, TheBusiestAccountsCardHoldsEveryLineInOrder)
{
    TKontokortSummerStateCO *summer = nullptr;
    const TKOVObjectList *linier = Kontokort(kFoder, 0, summer);
    ASSERT_NE(summer, nullptr);
    EXPECT_GT(linier->Count(), 3000);
    EXPECT_EQ(Aflaest(linier, summer), Databasen(kFoder, kFoder));
    const std::vector<TNoegle> noegler = Noegler(linier);
    EXPECT_EQ(std::adjacent_find(noegler.begin(), noegler.end(), std::greater_equal<>()), noegler.end());
    // Every sub-account, read in the same runs of days.
    EXPECT_EQ(Kort(kFoder, -1), Databasen(201000, 201099));
}

TEST_F(StandinPosteringerFacadeTest, AnOrderMovesThePostingsOfOneAccountToAnother)
{
    const TKort mineralFoer = Kort(kMineralfoder, 5);
    const auto foder = NyEfterpostering(kFoder, 1000, QChar(u'F'));
    Gem(foder);
    Gem(NyEfterpostering(kMineralfoder, 300, QChar(u'F')));

    // The same account on both sides is refused.
    TMultiError *fejl = nullptr;
    TFlytningAfPosterStateCO *samme = NyFlytning(kFoder, kFoder);
    EXPECT_THROW(Facade().gemFlytning(samme, fejl, 0), EKOVSaveException);
    ASSERT_NE(samme->Error(), nullptr);
    EXPECT_EQ(samme->Error()->Code(), TFlytningAfPosterStateCO::ErrSammeKonto);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(samme));

    // An account without postings is a warning; confirmed, the order is stored.
    TFlytningAfPosterStateCO *tom = NyFlytning(211000, kFoder);
    Facade().gemFlytning(tom, fejl, 0);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 1);
    delete fejl;
    fejl = nullptr;
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(tom));
    Facade().gemFlytning(tom, fejl, 1);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(tom));
    bool venter = true;
    Facade().sletFlytning(QChar(u'E'), venter, tom);
    EXPECT_FALSE(venter);
    EXPECT_EQ(Count("SELECT count(*) FROM flytning"), 0);

    TFlytningAfPosterStateCO *flytning = NyFlytning(kFoder, kMineralfoder);
    Facade().gemFlytning(flytning, fejl, 0);
    EXPECT_EQ(fejl, nullptr);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(flytning));
    EXPECT_EQ(flytning->Indtastningsnr(), 1);
    QString naeste;
    Facade().hentNaesteFlytning(kSystemNummer, naeste);
    EXPECT_EQ(naeste, flytning->ObjectID());

    TFlytningAfPosterStateCO *udfoert = nullptr;
    QString id;
    Facade().flytPosteringerFraEenKonto(venter, udfoert, id, kSystemNummer, false, true);
    Held(udfoert);
    ASSERT_EQ(udfoert, flytning);
    EXPECT_TRUE(flytning->ErFlyttet());
    EXPECT_EQ(flytning->flyttetOk(), QStringLiteral("1 posteringer flyttet"));
    EXPECT_FALSE(venter);
    EXPECT_EQ(Count("SELECT konto FROM postering WHERE id = ?1", foder.first->ObjectID()), kMineralfoder);
    // The counter-posting stays on the bank.
    EXPECT_EQ(Count("SELECT konto FROM postering WHERE id = ?1", foder.second->ObjectID()), kBank);

    const TKort mineral = Kort(kMineralfoder, 5);
    EXPECT_EQ(mineral.Linier, mineralFoer.Linier + 2);
    EXPECT_EQ(mineral.Skat, mineralFoer.Skat + 130000);

    TMultiError *listeFejl = nullptr;
    TKOVObjectList *flytninger = Facade().hentFlytninger(QChar(u'E'), venter, listeFejl, kSystemNummer, true, true);
    FLists.append(flytninger);
    ASSERT_NE(listeFejl, nullptr);
    EXPECT_EQ(listeFejl->Count(), 0);
    delete listeFejl;
    EXPECT_EQ(flytninger->Count(), 1);
    EXPECT_FALSE(venter);
}

// A stored posting links to the archived voucher of its number (10450, the auditor's) and back; the link
// is a page of the stand-in that shows the voucher, at that address only.
TEST_F(StandinPosteringerFacadeTest, APostingLinksToItsArchivedVoucherAndUnlinks)
{
    const auto par = NyEfterpostering(kFoder, 1875, QChar(u'F'));
    par.first->SetbilagPostering(10450);
    Gem(par);
    TPosteringStateCO *postering = par.first;
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(postering));
    const QString id = postering->ObjectID();

    TMultiError *fejl = nullptr;
    Facade().createUrlOnPost(postering, fejl);
    EXPECT_EQ(fejl, nullptr);
    delete fejl;
    EXPECT_EQ(postering->urlOprindelse(), QChar(u'A'));
    EXPECT_TRUE(postering->url().startsWith(FServer->BaseUrl() + QStringLiteral("/arkiv/dokument?")))
        << postering->url().toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE url_oprindelse = 'A' AND url = ?1", postering->url()), 1);

    const auto [status, side] = HentSide(postering->url());
    EXPECT_EQ(status, 200);
    EXPECT_NE(side.find("Bilag 10450"), std::string::npos) << side;
    QString fremmed = postering->url();
    fremmed.replace(QStringLiteral("system=5001"), QStringLiteral("system=5002"));
    EXPECT_EQ(HentSide(fremmed).first, 404);

    EXPECT_TRUE(Facade().fjernUrlPaaPostering(postering));
    EXPECT_TRUE(postering->url().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE id = ?1 AND url = '' AND url_oprindelse = ' '", id), 1);
    // Nothing left to remove: false, the posting as stored.
    EXPECT_FALSE(Facade().fjernUrlPaaPostering(postering));
    EXPECT_EQ(postering->ObjectID(), id);
}

TEST_F(StandinPosteringerFacadeTest, ALinkWithoutAnArchivedVoucherOrStoredPostingChangesNothing)
{
    const auto par = NyEfterpostering(kFoder, 100, QChar(u'F'));
    par.first->SetbilagPostering(10451);
    Gem(par);
    TPosteringStateCO *postering = par.first;
    TMultiError *fejl = nullptr;
    Facade().createUrlOnPost(postering, fejl);
    const std::unique_ptr<TMultiError> ejet(fejl);
    ASSERT_NE(ejet, nullptr);
    ASSERT_EQ(ejet->Count(), 1);
    EXPECT_EQ(ejet->GetError(0)->Code(), 1610886);
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE id = ?1 AND url = ''", postering->ObjectID()), 1);

    // A voucher number typed over the stored one and not stored is not the posting's: the archive's 10450 is
    // not linked to it.
    postering->SetbilagPostering(10450);
    TMultiError *typet = nullptr;
    Facade().createUrlOnPost(postering, typet);
    const std::unique_ptr<TMultiError> typetEjet(typet);
    ASSERT_NE(typetEjet, nullptr);
    ASSERT_EQ(typetEjet->Count(), 1);
    EXPECT_EQ(typetEjet->GetError(0)->Code(), 1610886);
    EXPECT_EQ(
        Count("SELECT count(*) FROM postering WHERE id = ?1 AND url = '' AND bilag = 10451", postering->ObjectID()), 1);

    // A posting the server does not hold is refused.
    TPosteringStateCO *ny = Held(CreateNew<TPosteringStateCO>());
    ny->SetsystemNummer(kSystemNummer);
    ny->SetbilagPostering(10450);
    const qint64 linket = Count("SELECT count(*) FROM postering WHERE url <> ''");
    EXPECT_NE(RefusalCode([&] { Facade().fjernUrlPaaPostering(ny); }), 0);
    ASSERT_NE(ny->Error(), nullptr);
    EXPECT_EQ(ny->Error()->Code(), 1703009);
    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE url <> ''"), linket);
}

} // namespace StandinPosteringerFacadeTest
} // namespace StandinTest
