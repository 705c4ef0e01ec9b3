// The help links: help areas, each with its links numbered within the area ("ident"). Everybody reads
// them; only a user with national rights changes them, and a link keeps who changed it last and when.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Hovedmodul {
namespace {

// The tables meet only on omraade_nr, and no foreign key ties them. The handlers must therefore
// check that an area exists before giving it a link, and must delete an area's links themselves.
// The UNIQUE rules back up the checks made in code: one row for each area number, and one ident
// for each area.
constexpr const char *kHjaelpSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS hjaelp_omraade (
        id INTEGER PRIMARY KEY,
        omraade_nr INTEGER NOT NULL UNIQUE,
        navn TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS hjaelp_link (
        id INTEGER PRIMARY KEY,
        omraade_nr INTEGER NOT NULL,
        ident INTEGER NOT NULL,
        hyperlink TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (omraade_nr, ident)))",
};

// Text is held as plain UTF-8 pointers so that the demo tables can be constexpr; SeedHjaelpDemo
// turns it into QString when it inserts.
struct TDemoOmraade
{
    int Nr;
    const char *Navn;
};

constexpr TDemoOmraade kOmraader[] = {
    {30, "Kontoplan"},
    {61, "Kasseregistrering"},
    {100, "Administration"},
};

// Omraade is the area's number, not the id of its row, just as in hjaelp_link.
struct TDemoLink
{
    int Omraade;
    int Ident;
    const char *Hyperlink;
};

// Idents restart in each area, so 1 occurs under 30, 61 and 100. An area used here must also stand
// in kOmraader, since the seeding inserts links without looking the area up.
constexpr TDemoLink kLinks[] = {
    {30, 1, "https://hjaelp.q27.example/kontoplan/vedligehold.html"},
    {30, 2, "https://hjaelp.q27.example/kontoplan/overskrifter.html"},
    {61, 1, "https://hjaelp.q27.example/kasseregistrering/registrering.html"},
    {61, 2, "https://hjaelp.q27.example/kasseregistrering/afstemning.html"},
    {61, 3, "https://hjaelp.q27.example/kasseregistrering/primosaldi.html"},
    {100, 1, "https://hjaelp.q27.example/administration/fejltekster.html"},
};

// Both selects end in a blank because callers append WHERE or ORDER BY directly. The id must stay
// the first column, as Raekke reads it by position. The alias is omraadeNr here but omraadenr for
// links, the same spellings as the accessors of the two state types.
constexpr const char *kSelectOmraade = "SELECT id, omraade_nr AS omraadeNr, navn AS omraadeNavn FROM hjaelp_omraade ";
constexpr const char *kSelectLink = "SELECT id, omraade_nr AS omraadenr, ident AS ident, hyperlink AS hyperlink, "
                                    "ajour_dato AS ajourdato, ajour_ini AS ajourIni FROM hjaelp_link ";

// Turns the row the statement stands on into a state object, so Step must have returned true
// first. The id is set separately from column 0, because clients get the form made by IdOfRow and
// not the bare integer.
template<class T>
std::shared_ptr<T> Raekke(const TSqlStatement &Q)
{
    auto value = RowValue<T>(Q);
    value->setId(IdOfRow(Q.Int(0)));
    return value;
}

// Takes the area's number, not its row id. Having any row is the answer, so the selected 1 is
// never read.
bool OmraadeFindes(sqlite3 *Db, int Nr)
{
    TSqlStatement q(Db, "SELECT 1 FROM hjaelp_omraade WHERE omraade_nr = ?1");
    q.Bind(1, Nr);
    return q.Step();
}

// The stored row of Id, refused with Ukendt when there is none.
template<class T>
std::shared_ptr<T> Gemt(sqlite3 *Db, const char *Select, qint64 Row, int Ukendt)
{
    // The save handlers end here, so the caller gets what the table now holds. It also catches an
    // UPDATE that matched nothing: the row is missing, and the refusal is thrown from inside the
    // transaction.
    TSqlStatement q(Db, std::string(Select) + "WHERE id = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        throw Refusal(Db, Ukendt);
    return Raekke<T>(q);
}

// Help is national data: changed only by a user with national rights.
void KraevHjaelpRet(const TCall &C, sqlite3 *Db)
{
    // Called first inside each transaction that changes help, so the right is tested on the same
    // database handle as the change. The default TNiveau stands for the national level.
    Kontoplan::RequireRet(C, Db, Kontoplan::TNiveau());
}

} // namespace

// IF NOT EXISTS lets this run again on a database that already has the tables, leaving their rows
// alone.
void CreateHjaelpSchema(sqlite3 *Db)
{
    for (const char *statement : kHjaelpSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Needs the tables from CreateHjaelpSchema. The inserts are plain, so a second run would collide
// with the UNIQUE area numbers.
void SeedHjaelpDemo(sqlite3 *Db)
{
    for (const TDemoOmraade &o : kOmraader) {
        TSqlStatement(Db, "INSERT INTO hjaelp_omraade (omraade_nr, navn) VALUES (?1, ?2)")
            .Bind(1, o.Nr)
            .Bind(2, QString::fromUtf8(o.Navn))
            .Run();
    }
    for (const TDemoLink &l : kLinks) {
        // No call is at hand here and so no user to stamp; the demo links carry fixed initials and
        // the day of seeding.
        TSqlStatement(Db,
            "INSERT INTO hjaelp_link (omraade_nr, ident, hyperlink, ajour_dato, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, 'LANDSADM')")
            .Bind(1, l.Omraade)
            .Bind(2, l.Ident)
            .Bind(3, QString::fromUtf8(l.Hyperlink))
            .Bind(4, Today())
            .Run();
    }
    GemFejltekstOmraade(Db, 200, QStringLiteral("Fejltekster og hjælp"));
    GemFejltekstOmraade(Db, 210, QString::fromUtf8("Hjælp sammenhænge"));
    GemFejltekst(Db, 1200003, 1, QString::fromUtf8("Området findes ikke."));
    GemFejltekst(Db, 1210003, 1, QString::fromUtf8("Hjælpeområdet findes ikke."));
    // These four codes are the ones the handlers below refuse with; a new refusal code needs its
    // text added here too.
    GemFejltekst(Db, kHjaelpOmraadeUkendt, 1, QString::fromUtf8("Hjælpeområdet findes ikke."));
    GemFejltekst(Db, kHjaelpOmraadeFindes, 1, QString::fromUtf8("Der findes allerede et hjælpeområde med det nummer."));
    GemFejltekst(Db, kHjaelpLinkUkendt, 1, QString::fromUtf8("Hjælpesammenhængen findes ikke."));
    GemFejltekst(Db, kHjaelpLinkFindes, 1,
        QString::fromUtf8("Der findes allerede en hjælpesammenhæng med det nummer i området."));
}

// Binds each help operation to an access level and a handler. Reads run under With and changes
// under Transaction; a handler answers by filling A.Result, which the two deletes leave alone.
void RegisterHjaelp(TFacade &Facade)
{
    // A link's number is the help context it answers; a context without a link has no help page.
    Facade.hentHyperlinkTilHjaelp(TAccess::Read, [](TCall &C, TFacade::THentHyperlinkTilHjaelp &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // An ident is unique only within its area, so several links can match and the lowest
            // area number wins. With the demo rows, context 1 gives the link of area 30, though 61
            // and 100 also have a 1; context 3 is found only in 61.
            TSqlStatement q(Db, "SELECT hyperlink FROM hjaelp_link WHERE ident = ?1 ORDER BY omraade_nr LIMIT 1");
            q.Bind(1, A.hjaelpeKontekst);
            // A missing link is no error: the caller gets an empty string.
            return q.Step() ? q.Text(0) : QString();
        });
    });

    Facade.listHjaelpeOmraade(TAccess::Read, [](TCall &C, TFacade::TListHjaelpeOmraade &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement q(Db, std::string(kSelectOmraade) + "ORDER BY omraade_nr");
            hovedmodul::HjaelpeOmraadeStateArray result;
            while (q.Step())
                result.append(Raekke<hovedmodul::THjaelpeOmraadeState>(q));
            return result;
        });
    });

    // A new area (its id empty or "[NEW]...") takes a number no area has; a stored one is renamed.
    Facade.saveHjaelpeOmraade(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveHjaelpeOmraade &A) {
        const hovedmodul::THjaelpeOmraadeState &omraade = Given(A.omraade, "Hjælpeområdet");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevHjaelpRet(C, Db);
            qint64 row = RowOfId(omraade.id());
            // RowOfId gives 0 for an area not yet stored, which selects the insert.
            if (row == 0) {
                // Asked before the insert so that a taken number gives its own refusal instead of
                // a broken UNIQUE constraint.
                if (OmraadeFindes(Db, omraade.omraadeNr()))
                    throw Refusal(Db, kHjaelpOmraadeFindes);
                TSqlStatement(Db, "INSERT INTO hjaelp_omraade (omraade_nr, navn) VALUES (?1, ?2)")
                    .Bind(1, omraade.omraadeNr())
                    .Bind(2, omraade.omraadeNavn())
                    .Run();
                // Must be read right after the insert, as it reports the connection's latest one.
                // The id column is an INTEGER PRIMARY KEY, so this rowid is the id.
                row = sqlite3_last_insert_rowid(Db);
            } else {
                // Only the name is written. A different number in the incoming state is ignored,
                // which keeps the links attached, since they refer to the area by number.
                TSqlStatement(Db, "UPDATE hjaelp_omraade SET navn = ?2 WHERE id = ?1")
                    .Bind(1, row)
                    .Bind(2, omraade.omraadeNavn())
                    .Run();
            }
            return Gemt<hovedmodul::THjaelpeOmraadeState>(Db, kSelectOmraade, row, kHjaelpOmraadeUkendt);
        });
    });

    // The area goes with its links.
    Facade.deleteHjaelpeOmraade(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteHjaelpeOmraade &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevHjaelpRet(C, Db);
            // The caller sends a row id but links are keyed by area number, so the area is read
            // first. This also refuses an unknown id before anything is deleted.
            const auto omraade
                = Gemt<hovedmodul::THjaelpeOmraadeState>(Db, kSelectOmraade, RowOfId(A.id), kHjaelpOmraadeUkendt);
            // Without this the links would stay behind and reappear under a later area given the
            // same number. Deleting demo area 61 takes its three links and leaves those of 30 and
            // 100.
            TSqlStatement(Db, "DELETE FROM hjaelp_link WHERE omraade_nr = ?1").Bind(1, omraade->omraadeNr()).Run();
            TSqlStatement(Db, "DELETE FROM hjaelp_omraade WHERE id = ?1").Bind(1, RowOfId(A.id)).Run();
        });
    });

    Facade.listHjaelpeSammenhaeng(TAccess::Read, [](TCall &C, TFacade::TListHjaelpeSammenhaeng &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // An area number that is unknown or has no links gives an empty list, not a refusal.
            TSqlStatement q(Db, std::string(kSelectLink) + "WHERE omraade_nr = ?1 ORDER BY ident");
            q.Bind(1, A.omraadeNr);
            hovedmodul::HjaelpesammenhaengStateArray result;
            while (q.Step())
                result.append(Raekke<hovedmodul::THjaelpesammenhaengState>(q));
            return result;
        });
    });

    // A new link takes a number its area has not given; a stored one keeps its area and number and
    // changes its hyperlink. Either way it is stamped with the user and the day.
    Facade.saveHjaelpeSammenhaeng(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveHjaelpeSammenhaeng &A) {
            const hovedmodul::THjaelpesammenhaengState &link = Given(A.sammenhaeng, "Hjælpesammenhængen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KraevHjaelpRet(C, Db);
                qint64 row = RowOfId(link.id());
                if (row == 0) {
                    // With no foreign key, this check alone keeps a link from being stored under
                    // an area that does not exist.
                    if (!OmraadeFindes(Db, link.omraadenr()))
                        throw Refusal(Db, kHjaelpOmraadeUkendt);
                    // Area and ident are tested as a pair: on the demo rows, ident 3 is refused in
                    // area 61 but accepted in area 30.
                    TSqlStatement findes(Db, "SELECT 1 FROM hjaelp_link WHERE omraade_nr = ?1 AND ident = ?2");
                    findes.Bind(1, link.omraadenr()).Bind(2, link.ident());
                    if (findes.Step())
                        throw Refusal(Db, kHjaelpLinkFindes);
                    TSqlStatement(Db,
                        "INSERT INTO hjaelp_link (omraade_nr, ident, hyperlink, ajour_dato, ajour_ini) "
                        "VALUES (?1, ?2, ?3, ?4, ?5)")
                        .Bind(1, link.omraadenr())
                        .Bind(2, link.ident())
                        .Bind(3, link.hyperlink())
                        .Bind(4, Today())
                        .Bind(5, Initialer(C))
                        .Run();
                    row = sqlite3_last_insert_rowid(Db);
                } else {
                    // Area and ident are left out on purpose of the SET list, so other values sent
                    // for them have no effect; the answer from Gemt shows the stored ones.
                    TSqlStatement(
                        Db, "UPDATE hjaelp_link SET hyperlink = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
                        .Bind(1, row)
                        .Bind(2, link.hyperlink())
                        .Bind(3, Today())
                        .Bind(4, Initialer(C))
                        .Run();
                }
                return Gemt<hovedmodul::THjaelpesammenhaengState>(Db, kSelectLink, row, kHjaelpLinkUkendt);
            });
        });

    Facade.deleteHjaelpeSammenhaeng(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteHjaelpeSammenhaeng &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KraevHjaelpRet(C, Db);
                TSqlStatement(Db, "DELETE FROM hjaelp_link WHERE id = ?1").Bind(1, RowOfId(A.id)).Run();
                // sqlite3_changes counts the rows of the latest change on the connection, so no
                // other statement may come between it and the DELETE. Zero means that no link had
                // this id.
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(Db, kHjaelpLinkUkendt);
            });
        });
}

} // namespace Hovedmodul
