// The address of a property's benchmark page at UBX. The stand-in serves the page itself: Vestergård (10002)
// asks the user first, and Søndergård (3001) gets an address that nobody serves.
//
// The transfer of a logged order's figures to UBX, stored per order: Østergård (10001) asks first whether
// to transfer again (1904606, through at level 2), Vestergård (10002) whether to go on without every
// analysis (1904608, through at level 4); Søndergård (3001) is refused with the address of UBX's log-on
// page as the error's property, Nordgård (3002) with a file path there.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Bestillingsmodul {

namespace {

// The question before the page opens; the user's yes comes back as the accepted level 2.
constexpr int kUBXSpoergsmaal = 1904651;
constexpr int kUBXAccepteret = 2;
constexpr int kEjendomMedSpoergsmaal = 10002;
constexpr int kEjendomUdenForbindelse = 3001;

constexpr int kOverfoertFoer = 1904606;
constexpr int kUdenAlleAnalyser = 1904608;
constexpr int kUBXLogin = 1904609;
constexpr int kUBXFejl = 1904610;
constexpr int kLogUkendt = 1904612;
constexpr int kEjendomOverfoert = 10001;
constexpr int kEjendomUdenAnalyser = 10002;
constexpr int kEjendomLogin = 3001;
constexpr int kEjendomFilsti = 3002;

int EjendomsNummer(sqlite3 *Db, int SystemNummer)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

void OverfoerTilUBX(sqlite3 *Db, const TCall &C, const TFacade::TOverfoerTilUBX &A)
{
    const int ejendom = EjendomsNummer(Db, A.systemNummer);
    const qint64 log = Hovedmodul::RowOfId(A.logId);
    TSqlStatement findes(Db, "SELECT 1 FROM udskrift_log WHERE id = ?1 AND system_nummer = ?2");
    findes.Bind(1, log).Bind(2, A.systemNummer);
    if (log == 0 || !findes.Step())
        throw Afvisning(Db, kLogUkendt, A.logId);
    if (ejendom == kEjendomOverfoert && A.accepteretNiveau < 2)
        throw Afvisning(Db, kOverfoertFoer, A.logId);
    if (ejendom == kEjendomUdenAnalyser && A.accepteretNiveau < 4)
        throw Afvisning(Db, kUdenAlleAnalyser, A.logId);
    if (ejendom == kEjendomLogin)
        throw Afvisning(
            Db, kUBXLogin, A.logId, QStringLiteral("https://ubx.invalid/logon?system=%1").arg(A.systemNummer));
    if (ejendom == kEjendomFilsti)
        throw Afvisning(Db, kUBXFejl, A.logId, QStringLiteral("/usr/bin/xdg-open"));
    TSqlStatement(Db,
        "INSERT INTO ubx_overfoersel (system_nummer, log_id, niveau, periode_fra, periode_til, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, A.systemNummer)
        .Bind(2, log)
        .Bind(3, A.accepteretNiveau)
        .Bind(4, A.periodeFra)
        .Bind(5, A.periodeTil)
        .Bind(6, Hovedmodul::Initialer(C))
        .Run();
}

} // namespace

void RegisterUBX(TFacade &Facade)
{
    Facade.hentUBXURL(TAccess::Read, [](TCall &C, TFacade::THentUBXURL &A) {
        const int ejendom = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            const int nummer = q.Step() ? int(q.Int(0)) : 0;
            if (nummer == kEjendomMedSpoergsmaal && A.accepteretNiveau < kUBXAccepteret)
                throw Hovedmodul::Refusal(Db, kUBXSpoergsmaal);
            return nummer;
        });
        if (ejendom == kEjendomUdenForbindelse) {
            // The discard port: nothing answers there.
            A.Result = QStringLiteral("http://127.0.0.1:9/ubx/benchmark");
            return;
        }
        A.Result = C.Server.BaseUrl + QStringLiteral("/ubx/benchmark?system=%1").arg(A.systemNummer);
    });
    Facade.overfoerTilUBX(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TOverfoerTilUBX &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { OverfoerTilUBX(Db, C, A); });
    });
}

} // namespace Bestillingsmodul
