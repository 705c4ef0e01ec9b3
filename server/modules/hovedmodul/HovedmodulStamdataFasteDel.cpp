// The fixed part of a property's master data as the master-data screen keeps it: name, address, spouse,
// the alternative address and the stamps of its creation and last change. A save stores every member the
// client sends and stamps the change with the day and the saver's user ID.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Hovedmodul {
namespace {

// The alternative address, beside the property's master data; a property without a row has none.
constexpr const char *kFasteDelSchema = R"(CREATE TABLE IF NOT EXISTS ejendom_alternativ_adresse (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        navn TEXT NOT NULL DEFAULT '',
        gade TEXT NOT NULL DEFAULT '',
        gade_nr INTEGER NOT NULL DEFAULT 0,
        landsby TEXT NOT NULL DEFAULT '',
        post_nr INTEGER NOT NULL DEFAULT 0,
        by_navn TEXT NOT NULL DEFAULT ''))";

// A save of a property that another session has open.
constexpr int kEjendomAnvendes = 1101002;

constexpr const char *kFasteDelSelect
    = "SELECT e.system_nummer, s.titel AS titel, s.navn AS navn, s.sup_adresse AS supAdr, s.gade AS gade, "
      "s.gade_nr AS gadeNr, s.landsby AS landsByNavn, s.post_nr AS postNr, s.by_navn AS byNavn, "
      "s.aegtefaelle_titel AS aegtefaeldeTitel, s.aegtefaelle_navn AS aegtefaeldeNavn, a.navn AS altNavn, "
      "a.gade AS altGade, a.gade_nr AS altGadeNr, a.landsby AS altLandsByNavn, a.post_nr AS altPostNr, "
      "a.by_navn AS altByNavn, s.opret_dato AS opretDato, s.opret_init AS opretInit, s.ajour_dato AS ajourDato, "
      "s.ajour_init AS ajourInit FROM ejendom e LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer "
      "LEFT JOIN ejendom_alternativ_adresse a ON a.system_nummer = e.system_nummer "
      "WHERE e.system_nummer = ?1 AND e.kreds_nr = ?2";

hovedmodul::StamdataFasteDelState LaesFasteDel(sqlite3 *Db, int KredsNummer, int SystemNummer)
{
    TSqlStatement q(Db, kFasteDelSelect);
    q.Bind(1, SystemNummer).Bind(2, KredsNummer);
    if (!q.Step())
        throw Refusal(Db, kEjendomUkendt);
    auto fasteDel = RowValue<hovedmodul::TStamdataFasteDelState>(q);
    fasteDel->setId(IdOfRow(q.Int(0)));
    return fasteDel;
}

void GemFasteDel(sqlite3 *Db, int SystemNummer, const hovedmodul::TStamdataFasteDelState &F, const QString &Init)
{
    // A property without master data gets its row; the member lists then show the name saved.
    TSqlStatement(Db,
        "INSERT INTO ejendom_stamdata (system_nummer, medlem_navn, opret_dato, opret_init) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (system_nummer) DO NOTHING")
        .Bind(1, SystemNummer)
        .Bind(2, QString(F.navn()).replace(QLatin1Char(' '), QLatin1Char('*')))
        .Bind(3, Today())
        .Bind(4, Init)
        .Run();
    TSqlStatement(Db,
        "UPDATE ejendom_stamdata SET titel = ?2, navn = ?3, sup_adresse = ?4, gade = ?5, gade_nr = ?6, landsby = ?7, "
        "post_nr = ?8, by_navn = ?9, aegtefaelle_titel = ?10, aegtefaelle_navn = ?11, ajour_dato = ?12, "
        "ajour_init = ?13 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, F.titel())
        .Bind(3, F.navn())
        .Bind(4, F.supAdr())
        .Bind(5, F.gade())
        .Bind(6, F.gadeNr())
        .Bind(7, F.landsByNavn())
        .Bind(8, F.postNr())
        .Bind(9, F.byNavn())
        .Bind(10, F.aegtefaeldeTitel())
        .Bind(11, F.aegtefaeldeNavn())
        .Bind(12, Today())
        .Bind(13, Init)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO ejendom_alternativ_adresse (system_nummer, navn, gade, gade_nr, landsby, post_nr, by_navn) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (system_nummer) DO UPDATE SET navn = excluded.navn, "
        "gade = excluded.gade, gade_nr = excluded.gade_nr, landsby = excluded.landsby, post_nr = excluded.post_nr, "
        "by_navn = excluded.by_navn")
        .Bind(1, SystemNummer)
        .Bind(2, F.altNavn())
        .Bind(3, F.altGade())
        .Bind(4, F.altGadeNr())
        .Bind(5, F.altLandsByNavn())
        .Bind(6, F.altPostNr())
        .Bind(7, F.altByNavn())
        .Run();
}

} // namespace

void CreateStamdataFasteDelSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, kFasteDelSchema);
}

void SeedStamdataFasteDelDemo(sqlite3 *Db)
{
    GemFejltekst(Db, kEjendomAnvendes, 1, QStringLiteral("Ejendommen anvendes af en anden bruger og kan kun læses."));
    GemFejltekstOmraade(Db, 502, QStringLiteral("Stamdata"));
    GemFejltekst(Db, 1502001, 1, QStringLiteral("Ejendommens personoplysninger er ikke fuldstændige."));
    GemFejltekst(Db, 1502003, 1, QStringLiteral("Personoplysningerne er ikke udfyldt."));
    GemFejltekst(Db, 1502003, 2, QStringLiteral("Vil du forlade stamdata og gå til opgavevalg?"));
}

void RegisterStamdataFasteDel(TFacade &Facade)
{
    Facade.hentStamdataFasteDel(TAccess::Read, [](TCall &C, TFacade::THentStamdataFasteDel &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return LaesFasteDel(Db, A.kredsNummer, A.systemNummer); });
    });

    // Saved by a user with the right to change the property's data, in the session that has it open; the
    // answer is the fixed part as stored.
    Facade.saveStamdataFasteDel(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveStamdataFasteDel &A) {
            const hovedmodul::TStamdataFasteDelState &fasteDel = Given(A.stamdata, "Stamdata");
            C.Server.Db.With([&](sqlite3 *Db) { LaesFasteDel(Db, A.kredsNummer, A.systemNummer); });
            QString holder;
            if (!C.Server.Sessions.Lock(C.SessionId, A.systemNummer, holder))
                throw C.Server.Db.With([](sqlite3 *Db) { return Refusal(Db, kEjendomAnvendes); });
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                Kontoplan::RequireRet(C, Db, Kontoplan::FindNiveau(Db, A.kredsNummer, A.systemNummer));
                GemFasteDel(Db, A.systemNummer, fasteDel, Initialer(C));
                return LaesFasteDel(Db, A.kredsNummer, A.systemNummer);
            });
        });
}

} // namespace Hovedmodul
