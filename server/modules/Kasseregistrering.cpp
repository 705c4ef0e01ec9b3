// The cash-book facade: a property's external postings with their voucher, account and amount, read in
// pages. A posting is keyed within its property by date, type, reporter code, subtype and sequence
// number; a page starts at the beginning, at a date or next to a cursor posting and runs forward or back
// along that key. The stand-in keeps no reconciliations, so a page "since the last reconciliation"
// starts at the first posting.

#include <algorithm>
#include <memory>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_s.h"
#include "modules/Hovedmodul.h"
#include "modules/StandinModules.h"

namespace {

using TFacade = kasseregistrering::TKasseregistreringFacadeSkeleton;
using kasseregistrering::EksternposteringState;
using kasseregistrering::EksternposteringStateArray;
using kasseregistrering::TListEksternposteringSoegeParamState;

// The client's open end date, which fraGivenDato -1 stands for.
constexpr int kAabenSlutDato = 99999999;
// No production branch, place or VAT code.
constexpr int kIngenKode = -1;

constexpr const char *kSchema[] = {
    // konto: basic account * 100 + sub-account; amounts in øre.
    R"(CREATE TABLE IF NOT EXISTS eksternpostering (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        posterings_dato INTEGER NOT NULL,
        posterings_type TEXT NOT NULL,
        indberetter_kode TEXT NOT NULL,
        posteringsundertype TEXT NOT NULL,
        loebenummer INTEGER NOT NULL,
        bilag INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        belob_oere INTEGER NOT NULL,
        belob_moms_oere INTEGER NOT NULL,
        kode_moms INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (system_nummer, posterings_dato, posterings_type, indberetter_kode, posteringsundertype,
            loebenummer)))",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

constexpr const char *kKolonner = "id, system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                                  "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, "
                                  "kode_moms, ajour_dato, ajour_ini";
constexpr const char *kNoegle
    = "(posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer)";

QChar Tegn(const QString &Text)
{
    return Text.isEmpty() ? QChar(u' ') : Text.front();
}

// A stored posting; the codes the store does not keep travel as none.
EksternposteringState Postering(const TSqlStatement &Q)
{
    auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
    p->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    p->setSystemNummer(int(Q.Int(1)));
    p->setPosteringsDato(int(Q.Int(2)));
    p->setGammelPosteringsDato(int(Q.Int(2)));
    p->setPosteringsType(Tegn(Q.Text(3)));
    p->setIndberetterKode(Tegn(Q.Text(4)));
    p->setPosteringsundertype(Q.Text(5));
    p->setLobenummerPostering(int(Q.Int(6)));
    p->setBilagPostering(int(Q.Int(7)));
    p->setKontoGrundkonto(int(Q.Int(8) / 100));
    p->setKontoSpecifikation(int(Q.Int(8) % 100));
    p->setTekstPostering(Q.Text(9));
    p->setBelob(double(Q.Int(10)) / 100);
    p->setBelobMoms(double(Q.Int(11)) / 100);
    p->setKodeMoms(int(Q.Int(12)));
    p->setAjourfoertDato(int(Q.Int(13)));
    p->setAjourfoertInitialer(Q.Text(14));
    p->setKodeProduktionsgren(kIngenKode);
    p->setKodeSted(kIngenKode);
    for (auto setter : {&kasseregistrering::TEksternposteringState::setKodeVirkprivat,
             &kasseregistrering::TEksternposteringState::setKodePerson,
             &kasseregistrering::TEksternposteringState::setKodeAjour,
             &kasseregistrering::TEksternposteringState::setKodeGodkend,
             &kasseregistrering::TEksternposteringState::setKodeGodkendO,
             &kasseregistrering::TEksternposteringState::setKodeAflusning,
             &kasseregistrering::TEksternposteringState::setUrlOprindelse})
        (p.get()->*setter)(QChar(u' '));
    return p;
}

void KontrollerEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, Hovedmodul::kEjendomUkendt);
}

// One page of a property's postings in key order: from the first posting, from a date, or next to the
// cursor posting (sidstePosteringsDato not 0), forward or back, with the cursor itself when asked.
EksternposteringStateArray Side(sqlite3 *Db, const TListEksternposteringSoegeParamState &P)
{
    KontrollerEjendom(Db, P.systemNummer());
    EksternposteringStateArray side;
    if (P.antalPosteringer() <= 0)
        return side;
    const bool fremad = P.sidenSidsteAfstemning() || P.fremad();
    const bool markoer = !P.sidenSidsteAfstemning() && P.sidstePosteringsDato() != 0;
    std::string sql = std::string("SELECT ") + kKolonner + " FROM eksternpostering WHERE system_nummer = ?1";
    if (markoer)
        sql += std::string(" AND ") + kNoegle + (fremad ? " >" : " <") + (P.inkluderAngivnePostering() ? "=" : "")
            + " (?2, ?3, ?4, ?5, ?6)";
    else if (!P.sidenSidsteAfstemning())
        sql += fremad ? " AND posterings_dato >= ?2" : " AND posterings_dato <= ?2";
    const char *retning = fremad ? " ASC" : " DESC";
    sql += std::string(" ORDER BY posterings_dato") + retning + ", posterings_type" + retning + ", indberetter_kode"
        + retning + ", posteringsundertype" + retning + ", loebenummer" + retning + " LIMIT ?7";
    TSqlStatement q(Db, sql);
    q.Bind(1, P.systemNummer()).Bind(7, P.antalPosteringer());
    if (markoer) {
        q.Bind(2, P.sidstePosteringsDato())
            .Bind(3, QString(P.sidstePosteringsType()))
            .Bind(4, QString(P.sidsteIndberetterKode()))
            .Bind(5, P.sidstePosteringsundertype())
            .Bind(6, P.sidsteLoebenummer());
    } else if (!P.sidenSidsteAfstemning()) {
        q.Bind(2, P.fraGivenDato() == -1 ? kAabenSlutDato : P.fraGivenDato());
    }
    while (q.Step())
        side.append(Postering(q));
    if (!fremad)
        std::reverse(side.begin(), side.end());
    return side;
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    // The stand-in checks no postings, so the lists of errors and messages are empty.
    facade.listPosteringerFejlOgMedd(TAccess::Session, [](TCall &C, TFacade::TListPosteringerFejlOgMedd &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
    facade.listPosteringer(TAccess::Session, [](TCall &C, TFacade::TListPosteringer &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
    facade.listPosteringerPeriode(TAccess::Session, [](TCall &C, TFacade::TListPosteringerPeriode &A) {
        const auto &param = Hovedmodul::Given(A.soegeParam, "Søgeparametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Side(Db, param); });
    });
}

// Østergård's (system number 5001) January: bank and cash postings with their vouchers.
struct TDemoPostering
{
    int Dato;
    const char *Type;
    int Loebenummer;
    int Bilag;
    int Konto;
    const char *Tekst;
    qint64 BelobOere;
    qint64 MomsOere;
    int KodeMoms;
};

constexpr TDemoPostering kDemoPosteringer[] = {
    {20250102, "E", 1, 1, 101005, "Salg af slagtesvin", 4850000, 970000, 1},
    {20250103, "E", 2, 2, 201000, "Foderstof", -1250000, -250000, 1},
    {20250103, "E", 3, 3, 690000, "Kontingent", -120000, 0, 0},
    {20250110, "E", 4, 4, 230000, "Dyrlæge", -312500, -62500, 1},
    {20250115, "K", 5, 5, 580001, "Kontant hævet", -200000, 0, 0},
    {20250131, "E", 6, 6, 201000, "Foderstof", -875000, -175000, 1},
};

void SeedDemo(sqlite3 *Db)
{
    for (const TDemoPostering &p : kDemoPosteringer) {
        TSqlStatement(Db,
            "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
            "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
            "ajour_dato, "
            "ajour_ini) VALUES (5001, ?1, ?2, ' ', '', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?1, 'DEMO')")
            .Bind(1, p.Dato)
            .Bind(2, QString::fromUtf8(p.Type))
            .Bind(3, p.Loebenummer)
            .Bind(4, p.Bilag)
            .Bind(5, p.Konto)
            .Bind(6, QString::fromUtf8(p.Tekst))
            .Bind(7, p.BelobOere)
            .Bind(8, p.MomsOere)
            .Bind(9, p.KodeMoms)
            .Run();
    }
}

} // namespace

extern const TStandinModule KasseregistreringModule;
const TStandinModule KasseregistreringModule = {"kasseregistrering", &RegisterHandlers, &CreateSchema, &SeedDemo};
