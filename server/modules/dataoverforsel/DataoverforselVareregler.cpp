// A property's own rules for the goods texts its suppliers send: the account a text of a company is
// posted on, by purchase or sale and text type. A rule is kept under its key (property, company, text,
// purchase or sale, text type): a new rule whose key is held changes the one stored, so a repeated save
// stores it once. Saving needs the right to change the rule's property.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;
using TRegel = dataoverforsel::VaretekstIndividuelState;

struct TReglFejl
{
    int Code;
    const char *Text;
};

constexpr TReglFejl kVaretekstTom{1516009, "Vareteksten skal udfyldes."};
constexpr TReglFejl kKontoUkendt{1516010, "Kontoen findes ikke i kontoplanen."};

constexpr const char *kReglKolonner
    = "id, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, kskode, system_nummer, sidst_anvendt, "
      "ajour_dato, ajour_ini, ikke_overskriv, er_hjaelpetekst";

TRegel Regel(TSqlStatement &Q)
{
    auto r = std::make_shared<dataoverforsel::TVaretekstIndividuelState>();
    r->setId(Q.Text(0));
    r->setVirkId(Q.Text(1));
    r->setVareTekst(Q.Text(2));
    r->setTekstType(Q.Text(3));
    r->setKontoGrund(int(Q.Int(4)));
    r->setKontoSpec(int(Q.Int(5)));
    r->setKoebSalgKode(dataoverforsel::KSKode(Q.Int(6)));
    r->setSystemNummer(int(Q.Int(7)));
    r->setSidstAnvendt(int(Q.Int(8)));
    r->setAjourdato(int(Q.Int(9)));
    r->setAjourIni(Q.Text(10));
    r->setIkkeOverskriv(Q.Int(11) != 0);
    r->setErHjaelpeTekst(Q.Int(12) != 0);
    return r;
}

TRegel FindRegel(sqlite3 *Db, int SystemNummer, const QString &VirkId, const QString &VareTekst,
    dataoverforsel::KSKode Kode, const QString &TekstType)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kReglKolonner
            + " FROM varetekst_individuel WHERE system_nummer = ?1 AND virk_id = ?2 AND vare_tekst = ?3 AND "
              "kskode = ?4 AND tekst_type = ?5");
    q.Bind(1, SystemNummer).Bind(2, VirkId).Bind(3, VareTekst).Bind(4, int(Kode)).Bind(5, TekstType);
    return q.Step() ? Regel(q) : nullptr;
}

void Indvend(generel::InvalidStateStates &Fejl, const TReglFejl &F, const TRegel &R, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("VaretekstIndividuelState"));
    fejl->setObjectID(R->id());
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

bool KontoFindes(sqlite3 *Db, int Grund, int Underkonto)
{
    TSqlStatement q(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    return q.Step();
}

// The rule as stored; null with the objections in Fejl, nothing stored then.
TRegel Gem(TCall &C, const TRegel &R, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> TRegel {
        if (R->vareTekst().trimmed().isEmpty())
            Indvend(Fejl, kVaretekstTom, R, "vareTekst");
        if (!KontoFindes(Db, R->kontoGrund(), R->kontoSpec()))
            Indvend(Fejl, kKontoUkendt, R, "kontoGrund");
        if (!Fejl.isEmpty())
            return nullptr;
        const TRegel gemt
            = FindRegel(Db, R->systemNummer(), R->virkId(), R->vareTekst(), R->koebSalgKode(), R->tekstType());
        QString id = gemt ? gemt->id() : QString();
        if (id.isEmpty()) {
            TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM varetekst_individuel");
            n.Step();
            id = QStringLiteral("VI-%1").arg(n.Int(0));
        }
        TSqlStatement(Db,
            "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
            "kskode, system_nummer, ajour_dato, ajour_ini, ikke_overskriv, er_hjaelpetekst) VALUES (?1, "
            "CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) ON CONFLICT (id) DO UPDATE "
            "SET konto_grund = excluded.konto_grund, konto_spec = excluded.konto_spec, ajour_dato = "
            "excluded.ajour_dato, "
            "ajour_ini = excluded.ajour_ini, ikke_overskriv = excluded.ikke_overskriv, "
            "er_hjaelpetekst = excluded.er_hjaelpetekst")
            .Bind(1, id)
            .Bind(2, R->virkId())
            .Bind(3, R->vareTekst())
            .Bind(4, R->tekstType())
            .Bind(5, R->kontoGrund())
            .Bind(6, R->kontoSpec())
            .Bind(7, int(R->koebSalgKode()))
            .Bind(8, R->systemNummer())
            .Bind(9, Hovedmodul::Today())
            .Bind(10, C.User ? C.User->UserId : QString())
            .Bind(11, R->ikkeOverskriv() ? 1 : 0)
            .Bind(12, R->erHjaelpeTekst() ? 1 : 0)
            .Run();
        return FindRegel(Db, R->systemNummer(), R->virkId(), R->vareTekst(), R->koebSalgKode(), R->tekstType());
    });
}

} // namespace

void CreateVareregelSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_individuel (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        tekst_type TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        kskode INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        ikke_overskriv INTEGER NOT NULL DEFAULT 0,
        er_hjaelpetekst INTEGER NOT NULL DEFAULT 0,
        UNIQUE (system_nummer, virk_id, vare_tekst, kskode, tekst_type)))");
}

void RegisterVareregler(TFacade &Facade)
{
    Facade.saveVaretekstIndividuelMedMoms(TAccess::Change(Right::Property("varetekstIndividuel.systemNummer")),
        [](TCall &C, TFacade::TSaveVaretekstIndividuelMedMoms &A) {
            A.Result = Gem(C, A.varetekstIndividuel, A.fejl);
        });
    Facade.findVaretekstIndividuel(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstIndividuel &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return FindRegel(Db, A.systemNummer, A.virkId, A.vareTekst, A.koebSalgKode, A.tekstType);
        });
    });
}

// Østergård posts Foderstoffen's pig feed on bought feed; its minerals and fertiliser have no rule yet.
void SeedVareregler(sqlite3 *Db)
{
    TSqlStatement(Db,
        "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
        "kskode, system_nummer, ajour_dato, ajour_ini) VALUES ('VI-1', 1, '1502-1', 'Slagtesvinefoder 3-fase', 'V', "
        "2010, 0, 0, 5001, ?1, 'DEMO')")
        .Bind(1, Hovedmodul::DemoAar() * 10000 + 105)
        .Run();
    for (const TReglFejl &t : {kVaretekstTom, kKontoUkendt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
