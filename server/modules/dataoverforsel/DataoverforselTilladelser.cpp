// A property's consents to the companies, in the two directions: the companies that deliver data to the
// property (the receiving view) and those that the property's data are given to (the giving view); a
// company that does both is seen in both. The terms of a consent (its customer or supplier number, its
// period, its last use) are kept beside it. The same consent given for the spouse's property too is judged
// here: the user must be able to change every property the write touches, or nothing is stored. The
// suppliers' own view of the consents, and its change, are the web service's, which calls as the system
// administrator.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/dataoverforsel/DataoverforselTilladelser.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;
using TTilladelse = dataoverforsel::TilladelseState;

constexpr TRefusal kIngenAgtefalle{1511007, "Ejendommen har ingen ægtefælleejendom."};
constexpr TRefusal kUkendtVirksomhed{1511005, "Virksomheden findes ikke."};
constexpr TRefusal kUkendtEjendom{1511006, "Ejendommen findes ikke."};

// The companies of each view: those that deliver data to the property, and those that receive its data.
constexpr const char *kModtagerRetning = "v.afgiver = 1";
constexpr const char *kAfgiverRetning = "v.modtager = 1";

constexpr const char *kTilladelseKolonner
    = "SELECT s.system_nummer, s.proj_nr, s.virk_nr, v.id, coalesce(d.prodgren, 0), coalesce(d.sted, 0), "
      "coalesce(d.kunde_lev_nr, 0), coalesce(d.periode_fra, 0), coalesce(d.periode_til, 0), "
      "coalesce(d.senest_anvendt, 0), coalesce(d.suspenderet, 0), coalesce(d.passiv, 0), "
      "coalesce(d.ajour_init, ''), coalesce(d.ajour_dato, 0), v.navn, v.bekraft_tekst";

QString TilladelseId(sqlite3_int64 SysNr, sqlite3_int64 ProjNr, sqlite3_int64 VirkNr)
{
    return QStringLiteral("%1-%2-%3").arg(SysNr).arg(ProjNr).arg(VirkNr);
}

TTilladelse Tilladelse(TSqlStatement &Q)
{
    auto t = std::make_shared<dataoverforsel::TTilladelseState>();
    t->setId(TilladelseId(Q.Int(0), Q.Int(1), Q.Int(2)));
    t->setSysNr(int(Q.Int(0)));
    t->setProjnr(int(Q.Int(1)));
    t->setVirknr(int(Q.Int(2)));
    t->setVirkid(Q.Text(3));
    t->setProdgren(int(Q.Int(4)));
    t->setSted(int(Q.Int(5)));
    t->setKundeLevNr(Q.Int(6));
    t->setPeriodeFra(int(Q.Int(7)));
    t->setPeriodeTil(int(Q.Int(8)));
    t->setSenestAnvendt(int(Q.Int(9)));
    t->setSuspenderet(Q.Int(10) != 0);
    t->setPassiv(Q.Int(11) != 0);
    t->setAjourInit(Q.Text(12));
    t->setAjourforingsdato(int(Q.Int(13)));
    return t;
}

dataoverforsel::TilladelseStateArray Tilladelser(sqlite3 *Db, int SysNr, const char *Retning)
{
    dataoverforsel::TilladelseStateArray liste;
    TSqlStatement q(Db,
        std::string(kTilladelseKolonner) + kSamtykkeKilde + "WHERE s.system_nummer = ?1 AND " + Retning
            + " ORDER BY v.proj_nr, v.virk_nr");
    q.Bind(1, SysNr);
    while (q.Step())
        liste.append(Tilladelse(q));
    return liste;
}

// The spouse's property of a property; 0 when it has none.
int Agtefalle(sqlite3 *Db, int SysNr)
{
    TSqlStatement q(Db, "SELECT agtefalle FROM ejendom_agtefalle WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    return q.Step() ? int(q.Int(0)) : 0;
}

bool MaaRetteSamtykke(const TUserRecord &User, sqlite3 *Db, int SysNr)
{
    return User.UserType == Sikkerhed::kSystemAdministrator
        || (SysNr > 0 && Legalised(Db, User, SysNr, TLegalisation::Update));
}

void KraevEjendom(const TCall &C, sqlite3 *Db, int SysNr)
{
    if (!MaaRetteSamtykke(Sikkerhed::SessionUser(C, Db), Db, SysNr))
        throw EStandinFault::InvalidState(QString::fromUtf8(kNoAccess.Text), kNoAccess.Code);
}

// The project and company number a consent is kept under: those of its company's id when it names one
// (the client fills in no more than the id), else its own; the national registration under project 0.
struct TNoegle
{
    int ProjNr = 0;
    int VirkNr = 0;
};

std::optional<TNoegle> SamtykkeNoegle(sqlite3 *Db, const QString &VirkId, int ProjNr, int VirkNr)
{
    TSqlStatement q(Db,
        "SELECT proj_nr, virk_nr FROM dataoverforsel_virksomhed WHERE id = ?1 OR (?1 = '' AND proj_nr = ?2 AND "
        "virk_nr = ?3)");
    q.Bind(1, VirkId).Bind(2, ProjNr).Bind(3, VirkNr);
    if (!q.Step())
        return std::nullopt;
    if (q.Int(1) == 0)
        return TNoegle{0, int(q.Int(0))};
    return TNoegle{int(q.Int(0)), int(q.Int(1))};
}

void IndvendSamtykke(
    generel::InvalidStateStates &Fejl, const QString &ObjectId, const char *Egenskab, const TRefusal &R)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("TilladelseState"));
    fejl->setObjectID(ObjectId);
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(R.Code);
    fejl->setErrorText(QString::fromUtf8(R.Text));
    Fejl.append(fejl);
}

// The terms a consent is given on.
struct TVilkaar
{
    int Prodgren = 0;
    int Sted = 0;
    qint64 KundeLevNr = 0;
    int PeriodeFra = 0;
    int PeriodeTil = 0;
    bool Suspenderet = false;
    bool Passiv = false;
};

TVilkaar Vilkaar(const TTilladelse &T)
{
    return {T->prodgren(), T->sted(), T->kundeLevNr(), T->periodeFra(), T->periodeTil(), T->suspenderet(), T->passiv()};
}

// Gives the consent on the property with its terms (from today when it names no first day), or, when
// Slet, withdraws it.
void Gem(sqlite3 *Db, int SysNr, const TNoegle &N, bool Slet, const TVilkaar &V, const QString &Initialer)
{
    if (Slet) {
        for (const char *tabel : {"samtykke_vilkaar", "samtykke"}) {
            TSqlStatement(
                Db, std::string("DELETE FROM ") + tabel + " WHERE system_nummer = ?1 AND proj_nr = ?2 AND virk_nr = ?3")
                .Bind(1, SysNr)
                .Bind(2, N.ProjNr)
                .Bind(3, N.VirkNr)
                .Run();
        }
        return;
    }
    const int idag = Hovedmodul::Today();
    TSqlStatement(Db, "INSERT OR IGNORE INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (?1, ?2, ?3)")
        .Bind(1, SysNr)
        .Bind(2, N.ProjNr)
        .Bind(3, N.VirkNr)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO samtykke_vilkaar (system_nummer, proj_nr, virk_nr, prodgren, sted, kunde_lev_nr, periode_fra, "
        "periode_til, suspenderet, passiv, ajour_init, ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11, ?12) ON CONFLICT (system_nummer, proj_nr, virk_nr) DO UPDATE SET prodgren = excluded.prodgren, sted = "
        "excluded.sted, kunde_lev_nr = excluded.kunde_lev_nr, periode_fra = excluded.periode_fra, periode_til = "
        "excluded.periode_til, suspenderet = excluded.suspenderet, passiv = excluded.passiv, ajour_init = "
        "excluded.ajour_init, ajour_dato = excluded.ajour_dato")
        .Bind(1, SysNr)
        .Bind(2, N.ProjNr)
        .Bind(3, N.VirkNr)
        .Bind(4, V.Prodgren)
        .Bind(5, V.Sted)
        .Bind(6, V.KundeLevNr)
        .Bind(7, V.PeriodeFra > 0 ? V.PeriodeFra : idag)
        .Bind(8, V.PeriodeTil)
        .Bind(9, V.Suspenderet ? 1 : 0)
        .Bind(10, V.Passiv ? 1 : 0)
        .Bind(11, Initialer)
        .Bind(12, idag)
        .Run();
}

bool HarSamtykke(sqlite3 *Db, int SysNr, const TNoegle &N)
{
    TSqlStatement q(Db, "SELECT 1 FROM samtykke WHERE system_nummer = ?1 AND proj_nr = ?2 AND virk_nr = ?3");
    q.Bind(1, SysNr).Bind(2, N.ProjNr).Bind(3, N.VirkNr);
    return q.Step();
}

bool EjendomFindes(sqlite3 *Db, int SysNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    return q.Step();
}

// The consents of the company of the project and company number as the supplier sees them.
dataoverforsel::SupplierConsentStateArray LeverandoerSamtykker(sqlite3 *Db, int ProjNr, int VirkNr)
{
    dataoverforsel::SupplierConsentStateArray liste;
    TSqlStatement q(Db,
        std::string(kTilladelseKolonner) + kSamtykkeKilde
            + "WHERE v.proj_nr = ?1 AND v.virk_nr = ?2 ORDER BY s.system_nummer");
    q.Bind(1, ProjNr).Bind(2, VirkNr);
    while (q.Step()) {
        auto s = std::make_shared<dataoverforsel::TSupplierConsentState>();
        s->setTilmeld(true);
        s->setId(TilladelseId(q.Int(0), q.Int(1), q.Int(2)));
        s->setSysNr(int(q.Int(0)));
        s->setVirkId(q.Text(3));
        s->setProdgren(int(q.Int(4)));
        s->setSted(int(q.Int(5)));
        s->setKundeLevNr(q.Int(6));
        s->setDatoFra(int(q.Int(7)));
        s->setDatoTil(int(q.Int(8)));
        s->setDatoAnvendt(int(q.Int(9)));
        s->setSuspenderet(q.Int(10) != 0);
        s->setPassiv(q.Int(11) != 0);
        s->setAjourInit(q.Text(12));
        s->setAjourforingsdato(int(q.Int(13)));
        s->setVirksomhedsnavn(q.Text(14));
        s->setSamtykke(q.Text(15));
        liste.append(s);
    }
    return liste;
}

} // namespace

void CreateTilladelseSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_agtefalle (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        agtefalle INTEGER NOT NULL REFERENCES ejendom))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS samtykke_vilkaar (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        proj_nr INTEGER NOT NULL,
        virk_nr INTEGER NOT NULL,
        prodgren INTEGER NOT NULL DEFAULT 0,
        sted INTEGER NOT NULL DEFAULT 0,
        kunde_lev_nr INTEGER NOT NULL DEFAULT 0,
        periode_fra INTEGER NOT NULL DEFAULT 0,
        periode_til INTEGER NOT NULL DEFAULT 0,
        senest_anvendt INTEGER NOT NULL DEFAULT 0,
        suspenderet INTEGER NOT NULL DEFAULT 0,
        passiv INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (system_nummer, proj_nr, virk_nr)))");
}

void RegisterTilladelser(TFacade &Facade)
{
    Facade.listTilladelserModtager(TAccess::Read, [](TCall &C, TFacade::TListTilladelserModtager &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Tilladelser(Db, A.sysNr, kModtagerRetning); });
    });
    Facade.listTilladelserAfgiver(TAccess::Read, [](TCall &C, TFacade::TListTilladelserAfgiver &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Tilladelser(Db, A.sysNr, kAfgiverRetning); });
    });
    Facade.gemTilladelser(
        TAccess::Change(Right::Property("tilladelse.sysNr")), [](TCall &C, TFacade::TGemTilladelser &A) {
            Hovedmodul::Given(A.tilladelse, "tilladelse");
            const auto &t = A.tilladelse;
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const std::optional<TNoegle> n = SamtykkeNoegle(Db, t->virkid(), t->projnr(), t->virknr());
                if (!n) {
                    IndvendSamtykke(A.invalidStates, t->id(), "virkid", kUkendtVirksomhed);
                    return;
                }
                Gem(Db, t->sysNr(), *n, t->sletmarkering(), Vilkaar(t), initialer);
            });
        });
    Facade.gemTilladelserAgtefalle(TAccess::Own, [](TCall &C, TFacade::TGemTilladelserAgtefalle &A) {
        Hovedmodul::Given(A.tilladelse, "tilladelse");
        const auto &t = A.tilladelse;
        const QString initialer = Hovedmodul::Initialer(C);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const int sysNr = t->sysNr();
            const int agtefalle = Agtefalle(Db, sysNr);
            KraevEjendom(C, Db, sysNr);
            if (agtefalle <= 0)
                throw EStandinFault::InvalidState(QString::fromUtf8(kIngenAgtefalle.Text), kIngenAgtefalle.Code);
            KraevEjendom(C, Db, agtefalle);
            const std::optional<TNoegle> n = SamtykkeNoegle(Db, t->virkid(), t->projnr(), t->virknr());
            if (!n) {
                IndvendSamtykke(A.invalidStates, t->id(), "virkid", kUkendtVirksomhed);
                return;
            }
            Gem(Db, sysNr, *n, t->sletmarkering(), Vilkaar(t), initialer);
            Gem(Db, agtefalle, *n, t->sletmarkering(), Vilkaar(t), initialer);
        });
    });
    // Asked for a new consent: the spouse's property should have it too when it has not got it already.
    Facade.skalDerOprettesTilladelseForAgtefalle(
        TAccess::Read, [](TCall &C, TFacade::TSkalDerOprettesTilladelseForAgtefalle &A) {
            Hovedmodul::Given(A.tilladelse, "tilladelse");
            const auto &t = A.tilladelse;
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                const int agtefalle = Agtefalle(Db, t->sysNr());
                const std::optional<TNoegle> n = SamtykkeNoegle(Db, t->virkid(), t->projnr(), t->virknr());
                return agtefalle > 0 && n && !t->sletmarkering() && !HarSamtykke(Db, agtefalle, *n);
            });
        });
    // A farmer accepts the company's consent text before he gives a new consent.
    Facade.hentBrugersRettighedForSamtykke(TAccess::Read, [](TCall &C, TFacade::THentBrugersRettighedForSamtykke &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const TUserRecord user = Sikkerhed::SessionUser(C, Db);
            const bool maaRette = MaaRetteSamtykke(user, Db, A.sysNr);
            auto r = std::make_shared<dataoverforsel::TBrugerRettighedForSamtykkeState>();
            r->setId(QString::number(A.sysNr));
            r->setMaaRetteQ27Modtager(maaRette);
            r->setMaaRetteQ27Afsender(maaRette);
            r->setSkalBekrafteSamtykke((UserGroup::Of(user.UserType) & UserGroup::Farmer) != 0);
            return r;
        });
    });
    // The CVR (or CPR) number the property is known by through the consent: the number given with the
    // consent, else the property's SE number; 0 without the consent.
    Facade.hentEjendomCvrNummerViaSamtykkeForSystemProjVirk(
        TAccess::Read, [](TCall &C, TFacade::THentEjendomCvrNummerViaSamtykkeForSystemProjVirk &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) -> qint64 {
                const std::optional<TNoegle> n = SamtykkeNoegle(Db, QString(), A.projNr, A.virknr);
                if (!n || !HarSamtykke(Db, A.sysNr, *n))
                    return 0;
                TSqlStatement q(Db,
                    "SELECT coalesce(nullif(d.kunde_lev_nr, 0), e.se_nr, 0) FROM samtykke s LEFT JOIN "
                    "samtykke_vilkaar d ON d.system_nummer = s.system_nummer AND d.proj_nr = s.proj_nr AND "
                    "d.virk_nr = s.virk_nr LEFT JOIN ejendom_stamdata e ON e.system_nummer = s.system_nummer "
                    "WHERE s.system_nummer = ?1 AND s.proj_nr = ?2 AND s.virk_nr = ?3");
                q.Bind(1, A.sysNr).Bind(2, n->ProjNr).Bind(3, n->VirkNr);
                return q.Step() ? q.Int(0) : 0;
            });
        });
    // nr1 and nr2 are the supplier's project and company number.
    Facade.listSupplierConsents(TAccess::Secret(Right::Types(UserGroup::System).Refusing(kNoAccess)),
        [](TCall &C, TFacade::TListSupplierConsents &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return LeverandoerSamtykker(Db, A.nr1, A.nr2); });
        });
    // The supplier signs a property up for its data (tilmeld) or off; a property it does not know is
    // answered among the objections and nothing is stored.
    Facade.updateSupplierConsent(TAccess::Change(Right::Types(UserGroup::System).Refusing(kNoAccess)),
        [](TCall &C, TFacade::TUpdateSupplierConsent &A) {
            Hovedmodul::Given(A.samtykke, "samtykke");
            const auto &s = A.samtykke;
            const QString initialer = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const std::optional<TNoegle> n = SamtykkeNoegle(Db, QString(), A.nr1, A.nr2);
                if (!n) {
                    IndvendSamtykke(A.invalidStates, s->id(), "virkId", kUkendtVirksomhed);
                    return;
                }
                if (!EjendomFindes(Db, s->sysNr())) {
                    IndvendSamtykke(A.invalidStates, s->id(), "sysNr", kUkendtEjendom);
                    return;
                }
                const TVilkaar v{s->prodgren(), s->sted(), s->kundeLevNr(), s->datoFra(), s->datoTil(),
                    s->suspenderet(), s->passiv()};
                Gem(Db, s->sysNr(), *n, !s->tilmeld() || s->sletMarkering(), v, initialer);
            });
        });
}

// Østergård's and Vestergård's owners are spouses. Østergård receives Foderstoffen's invoices and Demo
// Realkredit's loans, and gives its accounts to Demo Realkredit, SKAT and the VAT office; Vestergård
// receives the machine station's invoices.
void SeedTilladelser(sqlite3 *Db)
{
    TStandinDatabase::Exec(
        Db, "INSERT INTO ejendom_agtefalle (system_nummer, agtefalle) VALUES (5001, 5002), (5002, 5001)");
    const int aar = Hovedmodul::DemoAar();
    const int idag = Hovedmodul::Today();
    const struct
    {
        int SysNr;
        int ProjNr;
        int VirkNr;
        qint64 KundeLevNr;
        int Fra;
        int Anvendt;
    } samtykker[] = {
        {5001, 1502, 1, 48213, (aar - 3) * 10000 + 301, idag},
        {5001, 1550, 1, 12345678, (aar - 5) * 10000 + 101, (aar - 1) * 10000 + 1215},
        {5001, 1530, 1, 12345678, (aar - 5) * 10000 + 101, aar * 10000 + 701},
        {5001, 1539, 1, 12345678, (aar - 5) * 10000 + 101, aar * 10000 + 1001},
        {5001, 0, 1510, 12345678, (aar - 5) * 10000 + 101, aar * 10000 + 115},
        {5002, 1502, 2, 7720, (aar - 2) * 10000 + 815, (aar - 1) * 10000 + 1102},
        // The e-invoices that reach the cash book through the district's mailbox.
        {5001, 3771, 4001, 0, (aar - 1) * 10000 + 101, idag},
    };
    for (const auto &s : samtykker) {
        TSqlStatement(Db, "INSERT OR IGNORE INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (?1, ?2, ?3)")
            .Bind(1, s.SysNr)
            .Bind(2, s.ProjNr)
            .Bind(3, s.VirkNr)
            .Run();
        TSqlStatement(Db,
            "INSERT INTO samtykke_vilkaar (system_nummer, proj_nr, virk_nr, kunde_lev_nr, periode_fra, "
            "senest_anvendt, ajour_init, ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'DEMO', ?5)")
            .Bind(1, s.SysNr)
            .Bind(2, s.ProjNr)
            .Bind(3, s.VirkNr)
            .Bind(4, s.KundeLevNr)
            .Bind(5, s.Fra)
            .Bind(6, HoejstIdag(s.Anvendt))
            .Run();
    }
    Hovedmodul::GemFejltekstOmraade(Db, 511, QString::fromUtf8("Samtykke"));
    for (const TRefusal &t : {kIngenAgtefalle, kUkendtVirksomhed, kUkendtEjendom})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
    // The texts the consents screen shows: its own refusals, the spouse question and the notices after a save.
    const struct
    {
        int Kode;
        const char *Tekst;
    } skaermtekster[] = {
        {1511002, "Der findes ingen virksomhed med dette referencenummer."},
        {1511003,
            "Ægtefællens ejendom har ikke samtykket til virksomheden. Skal der også oprettes samtykke for "
            "ægtefællens ejendom?"},
        {1511004, "Samtykket er afvist og er ikke gemt."},
        {1511583, "Virksomheden har samtykker fra ejendomme. Vil du alligevel markere den som slettet?"},
        {1511598, "Husk at oprette e-faktura opsætningen for ejendommen under Opsætning e-faktura."},
        {1511617, "Samtykket er gemt, men virksomheden er ikke aktiv endnu."},
    };
    for (const auto &t : skaermtekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
}

} // namespace Dataoverforsel
