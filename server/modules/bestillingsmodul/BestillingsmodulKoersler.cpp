// The ordering facade's run types and the runs ordered of them. A run type names a job of the operator's
// batch system; only a consultant (type 10) creates or deletes one, and the job's name and start type are
// fixed once it is stored. An order places one run of each run type sent with bestil set, waiting until
// the batch system starts it.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/bestillingsmodul/Bestillingsmodul.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Bestillingsmodul {

namespace {

// These codes go to Hovedmodul::Refusal together with the open database. kKoerselUkendt serves run
// types and placed runs alike, so a refused delete of either gives the same code.
constexpr int kKoerselUkendt = 1214005;
constexpr int kKoerselOpretKunKonsulent = 1214006;
constexpr int kKoerselTarvikFast = 1214007;
constexpr int kKoerselNrMangler = 1214008;
constexpr int kKoerselNrFindes = 1214009;

// The NOCASE collation on nr makes the UNIQUE rule and the lookup in GemType ignore ASCII case, so
// 'a1' and 'A1' are one number. A placed run copies nr, navn and tarvik_navn instead of pointing
// at its type, so it stays as ordered when the type is renamed or deleted.
constexpr const char *kKoerselSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS koerselstype (
        id INTEGER PRIMARY KEY,
        nr TEXT NOT NULL UNIQUE COLLATE NOCASE,
        navn TEXT NOT NULL,
        bemaerkning TEXT NOT NULL DEFAULT '',
        tarvik_navn TEXT NOT NULL DEFAULT '',
        tarvik_type TEXT NOT NULL DEFAULT 'S',
        ajour_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS koerselsbestilling (
        id INTEGER PRIMARY KEY,
        nr TEXT NOT NULL,
        navn TEXT NOT NULL,
        tarvik_navn TEXT NOT NULL,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        init TEXT NOT NULL,
        start_dato INTEGER NOT NULL DEFAULT 0,
        start_klok INTEGER NOT NULL DEFAULT 0,
        slut_dato INTEGER NOT NULL DEFAULT 0,
        slut_klok INTEGER NOT NULL DEFAULT 0,
        status TEXT NOT NULL DEFAULT 'Venter',
        ajour_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0))",
};

// Typer appends its WHERE or ORDER BY straight after this text, so the space at the end is needed.
// Keep id as the first column, since Typer reads it by position.
constexpr const char *kTypeKolonner = "SELECT id, nr AS nr, navn AS navn, bemaerkning AS bemaerkning, "
                                      "tarvik_navn AS tarvikNavn, tarvik_type AS tarvikType, "
                                      "ajour_init AS ajourInit, ajour_dato AS ajourDato FROM koerselstype ";

// Gives the row number behind a prefixed id: with "kt-", "kt-12" gives 12, while "kb-12", "kt-x"
// and an empty id give 0. SQLite numbers these rows from 1, so 0 can stand for no row; GemType
// takes it as a new type, and the deletes then match nothing.
int KoerselId(const QString &Id, const char *Praefiks)
{
    const QString praefiks = QLatin1String(Praefiks);
    if (!Id.startsWith(praefiks))
        return 0;
    bool ok = false;
    const int id = Id.mid(praefiks.size()).toInt(&ok);
    return ok ? id : 0;
}

// With Id 0 the whole list comes back by name and then number; with another Id it holds one type
// or none, so such callers test isEmpty or take the first element.
bestillingsmodul::KoerselsTypeStateArray Typer(sqlite3 *Db, int Id = 0)
{
    TSqlStatement q(Db, std::string(kTypeKolonner) + (Id ? "WHERE id = ?1" : "ORDER BY navn, nr"));
    // Only the WHERE form of the statement has a ?1 to bind.
    if (Id)
        q.Bind(1, Id);
    bestillingsmodul::KoerselsTypeStateArray typer;
    while (q.Step()) {
        auto type = RowValue<bestillingsmodul::TKoerselsTypeState>(q);
        // Row 3 becomes "kt-3", the form KoerselId takes apart again when the client sends the
        // type back.
        type->setId(QStringLiteral("kt-%1").arg(q.Int(0)));
        typer.append(type);
    }
    return typer;
}

// Newest first. Runs placed by one call share dato and klok, so id decides between them and the
// last one inserted comes first.
bestillingsmodul::KoerselsBestillingStateArray Bestillinger(sqlite3 *Db)
{
    TSqlStatement q(Db,
        "SELECT id, nr AS nr, navn AS navn, tarvik_navn AS tarvikNavn, dato AS dato, klok AS klok, init AS init, "
        "start_dato AS startDato, start_klok AS startKlok, slut_dato AS slutDato, slut_klok AS slutKlok, "
        "status AS status, ajour_init AS ajourInit, ajour_dato AS ajourDato FROM koerselsbestilling "
        "ORDER BY dato DESC, klok DESC, id DESC");
    bestillingsmodul::KoerselsBestillingStateArray bestillinger;
    while (q.Step()) {
        auto bestilling = RowValue<bestillingsmodul::TKoerselsBestillingState>(q);
        bestilling->setId(QStringLiteral("kb-%1").arg(q.Int(0)));
        bestillinger.append(bestilling);
    }
    return bestillinger;
}

// A call without a user counts as not being a consultant.
bool ErKonsulent(const TCall &C)
{
    return C.User && C.User->UserType == 10;
}

QString Init(const TCall &C)
{
    return C.User ? C.User->UserId : QString();
}

// Creates the type when its id holds no row number, else updates the stored one, and returns the
// row as read back. The number is checked first on both paths, so a missing or taken number is
// reported before a missing right or an unknown id.
bestillingsmodul::KoerselsTypeState GemType(sqlite3 *Db, const TCall &C, const bestillingsmodul::TKoerselsTypeState &T)
{
    const QString nr = T.nr().trimmed();
    if (nr.isEmpty())
        throw Hovedmodul::Refusal(Db, kKoerselNrMangler);
    int id = KoerselId(T.id(), "kt-");
    // The type's own row is left out, so saving with an unchanged number passes. For a new type id
    // is 0, which no row has, and the number is compared with every stored type.
    TSqlStatement findes(Db, "SELECT id FROM koerselstype WHERE nr = ?1 AND id <> ?2");
    findes.Bind(1, nr).Bind(2, id);
    if (findes.Step())
        throw Hovedmodul::Refusal(Db, kKoerselNrFindes);
    const int idag = Hovedmodul::Dato(Kalender::IDag());
    // Anything but a capital V becomes S, so the table receives only those two values from here.
    const QString tarvikType = T.tarvikType() == QLatin1Char('V') ? QStringLiteral("V") : QStringLiteral("S");
    if (id == 0) {
        // The handler also admits the System and National groups. This test narrows creation to
        // consultants, while the update branch below has no such test.
        if (!ErKonsulent(C))
            throw Hovedmodul::Refusal(Db, kKoerselOpretKunKonsulent);
        TSqlStatement ny(Db,
            "INSERT INTO koerselstype (nr, navn, bemaerkning, tarvik_navn, tarvik_type, ajour_init, ajour_dato) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        ny.Bind(1, nr).Bind(2, T.navn()).Bind(3, T.bemaerkning()).Bind(4, T.tarvikNavn()).Bind(5, tarvikType);
        ny.Bind(6, Init(C)).Bind(7, idag).Run();
        // The row id belongs to the latest insert on this connection, so it must be read before
        // anything else is inserted.
        id = int(sqlite3_last_insert_rowid(Db));
    } else {
        const auto gemte = Typer(Db, id);
        if (gemte.isEmpty())
            throw Hovedmodul::Refusal(Db, kKoerselUkendt);
        // The sent name must equal the stored one exactly, case and spaces included. The start
        // type is compared after the reduction to V or S: against a stored S a sent 'x' passes, a
        // sent 'V' is refused.
        if (gemte[0]->tarvikNavn() != T.tarvikNavn() || gemte[0]->tarvikType().toUpper() != tarvikType.at(0))
            throw Hovedmodul::Refusal(Db, kKoerselTarvikFast);
        // tarvik_navn and tarvik_type are left out of the update, so the stored values stay even
        // if the check above is changed.
        TSqlStatement ret(Db,
            "UPDATE koerselstype SET nr = ?1, navn = ?2, bemaerkning = ?3, ajour_init = ?4, ajour_dato = ?5 "
            "WHERE id = ?6");
        ret.Bind(1, nr).Bind(2, T.navn()).Bind(3, T.bemaerkning()).Bind(4, Init(C)).Bind(5, idag).Bind(6, id).Run();
    }
    auto gemt = Typer(Db, id).value(0);
    // bestil has no column; it is copied from the request so that the caller's choice is still set
    // in the answer.
    gemt->setBestil(T.bestil());
    return gemt;
}

void RegisterKoerselsHandlers(TFacade &Facade)
{
    // The groups that may save a type, order runs and delete placed runs. Deleting a type has a
    // narrower right of its own.
    constexpr unsigned bestillere = UserGroup::System | UserGroup::Consultant | UserGroup::National;

    Facade.listKoerselsTyper(TAccess::Read, [](TCall &C, TFacade::TListKoerselsTyper &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return Typer(Db); });
    });
    Facade.listKoerselsBestillinger(TAccess::Read, [](TCall &C, TFacade::TListKoerselsBestillinger &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return Bestillinger(Db); });
    });
    Facade.saveKoerselsType(TAccess::Change(Right::Types(bestillere)), [](TCall &C, TFacade::TSaveKoerselsType &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return GemType(Db, C, *A.koerselsTypeState); });
    });
    Facade.sletKoerselsType(TAccess::Change(Right::Types(UserGroup::System | UserGroup::Consultant)),
        [](TCall &C, TFacade::TSletKoerselsType &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement slet(Db, "DELETE FROM koerselstype WHERE id = ?1");
                slet.Bind(1, KoerselId(A.koerselsTypeState->id(), "kt-")).Run();
                // The count covers the latest statement on the connection, so it must be read
                // right after Run. Zero means the id was unreadable or the type is already gone.
                if (sqlite3_changes(Db) == 0)
                    throw Hovedmodul::Refusal(Db, kKoerselUkendt);
            });
        });
    // Every run type is checked before any run is placed; a refusal rolls the call back and places none.
    Facade.bestilKoersel(TAccess::Change(Right::Types(bestillere)), [](TCall &C, TFacade::TBestilKoersel &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            bestillingsmodul::KoerselsTypeStateArray bestilte;
            for (const auto &type : A.koerselsTyper) {
                // Types that are not ticked are skipped without a lookup, so the client may send
                // its whole list back.
                if (!type->bestil())
                    continue;
                const auto gemt = Typer(Db, KoerselId(type->id(), "kt-"));
                if (gemt.isEmpty())
                    throw Hovedmodul::Refusal(Db, kKoerselUkendt);
                // The stored row is kept, not the one sent, so the placed run takes its number,
                // names and job from the database. A type sent twice with bestil set is placed
                // twice.
                bestilte.append(gemt[0]);
            }
            // The clock is read once, so all runs of the call carry the same date and time even if
            // a second passes between the inserts.
            const QDateTime nu = Kalender::Nu();
            const int dato = Hovedmodul::Dato(nu.date());
            // Packs the time as hhmmss in one number: 14:05:09 gives 140000 + 500 + 9 = 140509,
            // and 00:07:30 gives 730. Numeric order is therefore time order, which the sorting in
            // Bestillinger builds on.
            const int klok = nu.time().hour() * 10000 + nu.time().minute() * 100 + nu.time().second();
            for (const auto &type : bestilte) {
                // ?4 and ?6 are used twice, so the run starts out as last changed by its orderer
                // on the order date. Status and the start and end times are left to the column
                // defaults, 'Venter' and 0.
                TSqlStatement ny(Db,
                    "INSERT INTO koerselsbestilling (nr, navn, tarvik_navn, dato, klok, init, ajour_init, ajour_dato) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?4)");
                ny.Bind(1, type->nr()).Bind(2, type->navn()).Bind(3, type->tarvikNavn()).Bind(4, dato);
                ny.Bind(5, klok).Bind(6, Init(C)).Run();
            }
        });
    });
    Facade.sletKoerselBestilling(
        TAccess::Change(Right::Types(bestillere)), [](TCall &C, TFacade::TSletKoerselBestilling &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement slet(Db, "DELETE FROM koerselsbestilling WHERE id = ?1");
                slet.Bind(1, KoerselId(A.koerselsBestillingState->id(), "kb-")).Run();
                if (sqlite3_changes(Db) == 0)
                    throw Hovedmodul::Refusal(Db, kKoerselUkendt);
            });
        });
}

} // namespace

// IF NOT EXISTS lets this run again on a database that has the tables. It does not alter them, so
// a column added to the text above does not reach an existing table.
void CreateKoerselSchema(sqlite3 *Db)
{
    for (const char *statement : kKoerselSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Needs the schema in place and the numbers 100, 200 and 300 unused, because nr is unique and the
// insert makes no allowance for rows already there.
void SeedKoerselDemo(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "INSERT INTO koerselstype (nr, navn, bemaerkning, tarvik_navn, tarvik_type, ajour_init, ajour_dato) VALUES "
        "('100', 'Årsafslutning af kredse', 'Efter 1. marts', 'Q27AARS', 'V', 'DEMO', 20250110), "
        "('200', 'Genberegning af nøgletal', '', 'Q27NOEGL', 'S', 'DEMO', 20250110), "
        "('300', 'Overførsel til FØI', 'Natkørsel', 'Q27FOI', 'V', 'DEMO', 20250110)");
}

// The handlers sit in the unnamed namespace, so this function is the way to them from other source
// files.
void RegisterKoersler(TFacade &Facade)
{
    RegisterKoerselsHandlers(Facade);
}

} // namespace Bestillingsmodul
