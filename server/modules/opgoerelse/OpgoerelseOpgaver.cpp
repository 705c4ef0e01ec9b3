// The commands on one statement task of a property, named by its area and period: switching to it,
// checking and locking the statement and its completion, finishing and reopening them, the online code and
// deletion, each checked against the task's state, and who last changed which of the task's fields and
// when. Each change wants the property's update right and waits while another session has the statement
// open; a refusal changes nothing.
//
// The statement state and the completion state run "" (open), "T" (checked), "L" (locked); a locked one
// may be finished, which keeps it locked until the finish is undone.

#include <QDateTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "platform/Kalender.h"

namespace Opgoerelse {

namespace {

// Pairs an error code with its Danish text. One constant serves both the refusal thrown to the
// caller and the row SeedOpgaveTekster stores, so code and text cannot drift apart.
struct TOpgaveTekst
{
    int Code;
    const char *Text;
};

// The "%s" places are stored as they stand; nothing here fills them in.
constexpr TOpgaveTekst kSletSpoerg{1501100, "Vil du slette opgaven %s for perioden %s - %s?"};
constexpr TOpgaveTekst kSletTjekketSpoerg{
    1501101, "Opgaven %s for perioden %s - %s er tjekket. Vil du alligevel slette den?"};
constexpr TOpgaveTekst kSletLaast{1501102, "En låst opgørelse kan ikke slettes."};
constexpr TOpgaveTekst kOpgaveFindesIkke{
    1501180, "Opgørelsesopgaven findes ikke. Den kan være slettet af en anden bruger."};
constexpr TOpgaveTekst kOpgoerelseLaast{1501181, "Opgørelsen er låst."};
constexpr TOpgaveTekst kIkkeTjekket{1501182, "Opgørelsen skal være tjekket, før den kan låses."};
constexpr TOpgaveTekst kIkkeLaast{1501183, "Opgørelsen skal være låst først."};
constexpr TOpgaveTekst kFaerdigLaast{1501184, "Færdiggørelsen er låst."};
constexpr TOpgaveTekst kFaerdigIkkeTjekket{1501185, "Færdiggørelsen skal være tjekket, før den kan låses."};
constexpr TOpgaveTekst kFaerdigIkkeLaast{1501186, "Færdiggørelsen skal være låst, før den kan afsluttes."};
constexpr TOpgaveTekst kIkkeAfsluttet{1501187, "Opgaven er hverken afsluttet eller færdiggjort."};
constexpr TOpgaveTekst kLaasFaerdigAdvarsel{
    1501188, "Når færdiggørelsen er låst, kan opgørelsen ikke ændres. Vil du låse færdiggørelsen?"};
constexpr TOpgaveTekst kOpgaverAendret{
    1610033, "Opgaverne er ændret af en anden bruger. Åbn opgaveoversigten igen for at se ændringerne."};
constexpr TOpgaveTekst kIngenOpgaveIBrug{1704016, "Mindst én opgave skal være aktiv, før du lukker oversigten."};
// This code has no text beside it here, so its refusal is built from the database by code, unlike
// the constants above, which carry their own text.
constexpr int kIBrugAfAnden = 1702104;

// SeedOpgaveTekster stores only what is listed here, so a new text constant has to be added to
// this list as well.
constexpr const TOpgaveTekst *kOpgaveTekster[] = {&kSletSpoerg, &kSletTjekketSpoerg, &kSletLaast, &kOpgaveFindesIkke,
    &kOpgoerelseLaast, &kIkkeTjekket, &kIkkeLaast, &kFaerdigLaast, &kFaerdigIkkeTjekket, &kFaerdigIkkeLaast,
    &kIkkeAfsluttet, &kLaasFaerdigAdvarsel, &kOpgaverAendret, &kIngenOpgaveIBrug};

// The kinds of field whose last change is told: the task, its statement state, its completion state.
constexpr int kFeltOpgave = 1;
// These numbers are stored in felt_art and arrive from callers as feltArt in visInitialer.
// Renumbering them would attach existing rows to the wrong field.
constexpr int kFeltOpgoerelse = 2;
constexpr int kFeltFaerdiggoerelse = 3;

// A row's presence is the whole state: there means finished, absent means not. The last key column
// keeps the statement (0) and the completion (1) of one task apart, so each can be finished and
// reopened alone.
constexpr const char *kAfsluttetSchema = R"(CREATE TABLE IF NOT EXISTS opgoerelsesopgave_afsluttet (
        system_nummer INTEGER NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        omraade TEXT NOT NULL,
        faerdiggoerelse INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, dato_fra, dato_til, omraade, faerdiggoerelse)))";

// The key allows one row per task and field kind, so only the latest change is kept, not a
// history. GemAjour names these same key columns as its conflict target; the two must change
// together.
constexpr const char *kAjourSchema = R"(CREATE TABLE IF NOT EXISTS opgoerelsesopgave_ajour (
        system_nummer INTEGER NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        omraade TEXT NOT NULL,
        felt_art INTEGER NOT NULL,
        initialer TEXT NOT NULL,
        dato INTEGER NOT NULL,
        klokken INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, dato_fra, dato_til, omraade, felt_art)))";

// The four values that identify a task in all three task tables. Dates are whole numbers of the
// form 20250101.
struct TOpgaveNoegle
{
    int SystemNummer;
    int Fra;
    int Til;
    QString Omraade;
};

struct TOpgaveTilstande
{
    QString Opgoerelse;
    QString Faerdiggoerelse;
};

// Takes text and code straight from the constant, so it needs no database handle and can be thrown
// anywhere in a handler.
EStandinFault OpgaveAfvist(const TOpgaveTekst &Tekst)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Tekst.Text), Tekst.Code);
}

// Both dates go into the key unchanged, so a task is found only by its exact period; one that
// merely overlaps counts as unknown.
TOpgaveNoegle NoegleAf(int SystemNummer, const QString &Omraade, const generel::PeriodeState &Periode)
{
    const auto &p = Hovedmodul::Given(Periode, "Perioden");
    return {SystemNummer, p.fraDato(), p.tilDato(), Omraade};
}

// Fills ?1 to ?4 in a fixed order, so each statement passed here must number its key parameters
// that way and keep its own values from ?5 on. Returning the statement lets callers chain those
// further binds.
TSqlStatement &BindNoegle(TSqlStatement &Q, const TOpgaveNoegle &N)
{
    return Q.Bind(1, N.SystemNummer).Bind(2, N.Fra).Bind(3, N.Til).Bind(4, N.Omraade);
}

// The task's states; an unknown task is refused.
TOpgaveTilstande Tilstande(sqlite3 *Db, const TOpgaveNoegle &N)
{
    CheckEjendom(Db, N.SystemNummer);
    // The change handlers call this inside their transaction, so the state they judge is the one
    // they then write over. Some callers drop the answer and want only the refusal of an unknown
    // task.
    TSqlStatement q(Db,
        "SELECT tilstand_opgoerelse, tilstand_faerdiggoerelse FROM opgoerelsesopgave "
        "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
    if (!BindNoegle(q, N).Step())
        throw OpgaveAfvist(kOpgaveFindesIkke);
    return {q.Text(0), q.Text(1)};
}

// Only "L" counts as locked; both "" and "T" still allow changes.
bool ErLaast(const QString &Tilstand)
{
    return Tilstand == QLatin1String("L");
}

// Who changed the field kind and when: the logged-on user, today, now.
void GemAjour(sqlite3 *Db, const TCall &C, const TOpgaveNoegle &N, int FeltArt)
{
    // The first change of a field kind inserts the row and later ones overwrite user, date and
    // time in it.
    TSqlStatement q(Db,
        "INSERT INTO opgoerelsesopgave_ajour (system_nummer, dato_fra, dato_til, omraade, felt_art, initialer, dato, "
        "klokken) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (system_nummer, dato_fra, dato_til, omraade, "
        "felt_art) DO UPDATE SET initialer = ?6, dato = ?7, klokken = ?8");
    // The time is packed into one number: 14:05:09 becomes 140509, and 08:05:09 becomes 80509
    // without a leading zero.
    const QTime nu = Kalender::Klokken();
    BindNoegle(q, N)
        .Bind(5, FeltArt)
        .Bind(6, Hovedmodul::Initialer(C))
        .Bind(7, Hovedmodul::Today())
        .Bind(8, nu.hour() * 10000 + nu.minute() * 100 + nu.second())
        .Run();
}

// Writes without looking at the present state, so the caller must have tested it first. The last
// change is recorded here too, which spares the handlers a separate call.
void SaetTilstand(sqlite3 *Db, const TCall &C, const TOpgaveNoegle &N, bool Faerdiggoerelse, const char *Tilstand)
{
    // A column name cannot be a bound parameter, so it is chosen from two fixed names; the new
    // state itself is bound.
    TSqlStatement q(Db,
        std::string("UPDATE opgoerelsesopgave SET ")
            + (Faerdiggoerelse ? "tilstand_faerdiggoerelse" : "tilstand_opgoerelse")
            + " = ?5 WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
    BindNoegle(q, N).Bind(5, QString::fromLatin1(Tilstand)).Run();
    GemAjour(Db, C, N, Faerdiggoerelse ? kFeltFaerdiggoerelse : kFeltOpgoerelse);
}

// True when a row exists for the asked side; the other side does not influence the answer.
bool ErAfsluttet(sqlite3 *Db, const TOpgaveNoegle &N, bool Faerdiggoerelse)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM opgoerelsesopgave_afsluttet WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 "
        "AND omraade = ?4 AND faerdiggoerelse = ?5");
    return BindNoegle(q, N).Bind(5, Faerdiggoerelse ? 1 : 0).Step();
}

// Touches only the finished mark; the state column stays "L" both on finishing and on reopening.
void SaetAfsluttet(sqlite3 *Db, const TCall &C, const TOpgaveNoegle &N, bool Faerdiggoerelse, bool Afsluttet)
{
    // Both statements use the same five parameters, so one bind serves either. Finishing twice
    // inserts nothing the second time, yet still renews who made the last change and when.
    TSqlStatement q(Db,
        Afsluttet ? "INSERT OR IGNORE INTO opgoerelsesopgave_afsluttet (system_nummer, dato_fra, dato_til, omraade, "
                    "faerdiggoerelse) VALUES (?1, ?2, ?3, ?4, ?5)"
                  : "DELETE FROM opgoerelsesopgave_afsluttet WHERE system_nummer = ?1 AND dato_fra = ?2 AND "
                    "dato_til = ?3 AND omraade = ?4 AND faerdiggoerelse = ?5");
    BindNoegle(q, N).Bind(5, Faerdiggoerelse ? 1 : 0).Run();
    GemAjour(Db, C, N, Faerdiggoerelse ? kFeltFaerdiggoerelse : kFeltOpgoerelse);
}

// A change of the task in a transaction, after the statement was found free of other sessions.
template<class TBody>
void AendrOpgave(TCall &C, int SystemNummer, TBody Body)
{
    // Tested before the transaction starts, so Body never runs for a statement in use elsewhere.
    // The refusal is thrown inside With because its text is looked up through the database handle.
    if (OpgoerelseBilleder::IBrugIAndenSession(C, SystemNummer))
        C.Server.Db.With([](sqlite3 *Db) { throw Hovedmodul::Refusal(Db, kIBrugAfAnden); });
    // Body does its state checks and its writes in this one transaction, so the last-change row is
    // written together with the change it describes.
    C.Server.Db.Transaction(Body);
}

// The name refers to the systemNummer argument of the call, so each command using this right must
// have an argument of that name.
constexpr TRight kOpgaveRet = Right::Property("systemNummer");

} // namespace

void CreateOpgaveSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, kAfsluttetSchema);
    TStandinDatabase::Exec(Db, kAjourSchema);
}

void SeedOpgaveTekster(sqlite3 *Db)
{
    // The area is the three digits after the leading 1 of a code: 1501100 belongs to 501, 1610033
    // to 610 and 1704016 to 704. A text from another area needs its own line here.
    Hovedmodul::GemFejltekstOmraade(Db, 501, QStringLiteral("Opgavevalg"));
    Hovedmodul::GemFejltekstOmraade(Db, 610, QStringLiteral("Kasseregistrering"));
    Hovedmodul::GemFejltekstOmraade(Db, 704, QStringLiteral("Opgaveoversigt"));
    for (const TOpgaveTekst *t : kOpgaveTekster)
        Hovedmodul::GemFejltekst(Db, t->Code, 1, QString::fromUtf8(t->Text));
}

void RegisterOpgaver(TFacade &Facade)
{
    // The task becomes the task choice's statement period.
    Facade.skiftOpgoerelsesopgave(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TSkiftOpgoerelsesopgave &A) {
        const TOpgaveNoegle n{A.systemNummer, A.datoFra, A.datoTil, A.omraade};
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Called only for its refusal, so the task choice is never pointed at a task that does
            // not exist.
            Tilstande(Db, n);
            // json_set replaces just the two dates and leaves the other members of the stored
            // choice alone. The area is not written to the choice; it serves to find the task and
            // to record the change.
            TSqlStatement(Db,
                "UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.opgoerelseFradato', ?2, "
                "'$.opgoerelseTildato', ?3) WHERE system_nummer = ?1")
                .Bind(1, n.SystemNummer)
                .Bind(2, n.Fra)
                .Bind(3, n.Til)
                .Run();
            GemAjour(Db, C, n, kFeltOpgave);
        });
    });

    Facade.tjekOpgoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TTjekOpgoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Both an open and an already checked statement pass and end as "T"; checking again
            // only renews the last change.
            if (ErLaast(Tilstande(Db, n).Opgoerelse))
                throw OpgaveAfvist(kOpgoerelseLaast);
            SaetTilstand(Db, C, n, false, "T");
        });
    });

    Facade.laasOpgoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TLaasOpgoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            const QString tilstand = Tilstande(Db, n).Opgoerelse;
            // The lock is tested first because "L" also differs from "T"; in the other order a
            // locked statement would be refused as not checked.
            if (ErLaast(tilstand))
                throw OpgaveAfvist(kOpgoerelseLaast);
            if (tilstand != QLatin1String("T"))
                throw OpgaveAfvist(kIkkeTjekket);
            SaetTilstand(Db, C, n, false, "L");
        });
    });

    // The completion follows a locked statement.
    Facade.tjekFaerdiggoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TTjekFaerdiggoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            const TOpgaveTilstande t = Tilstande(Db, n);
            // The statement's state comes before the completion's own: with the statement at "T"
            // the caller is told to lock it first, whatever the completion holds.
            if (!ErLaast(t.Opgoerelse))
                throw OpgaveAfvist(kIkkeLaast);
            if (ErLaast(t.Faerdiggoerelse))
                throw OpgaveAfvist(kFaerdigLaast);
            SaetTilstand(Db, C, n, true, "T");
        });
    });

    // Refusals come back in the error list; the first call asks before it locks.
    Facade.laasFaerdiggoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TLaasFaerdiggoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        // Carries the same code and text as a thrown refusal, but as a list entry tied to the task
        // and its field. Property 5002 with area Moms for 2025 gives the object id
        // "5002:20250101:20251231:Moms".
        const auto besked = [&n](const TOpgaveTekst &Tekst) {
            auto b = std::make_shared<generel::TInvalidStateState>();
            b->setCName(QStringLiteral("OpgoerelsesopgaveState"));
            b->setObjectID(QStringLiteral("%1:%2:%3:%4").arg(n.SystemNummer).arg(n.Fra).arg(n.Til).arg(n.Omraade));
            b->setPropertyName(QStringLiteral("tilstandFaerdiggoerelse"));
            b->setErrorCode(Tekst.Code);
            b->setErrorText(QString::fromUtf8(Tekst.Text));
            return b;
        };
        // At most one message is added, and the lock is written only when none is. Errors go
        // before the warning, so the user is not asked about a lock that would be refused anyway.
        // With medAdvarsler set, a checked completion yields the warning and stays "T"; the call
        // without it sets "L". An unknown task is still thrown, not listed.
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            const TOpgaveTilstande t = Tilstande(Db, n);
            if (ErLaast(t.Faerdiggoerelse))
                A.fejl.append(besked(kFaerdigLaast));
            else if (t.Faerdiggoerelse != QLatin1String("T"))
                A.fejl.append(besked(kFaerdigIkkeTjekket));
            else if (A.medAdvarsler)
                A.advarsler.append(besked(kLaasFaerdigAdvarsel));
            else
                SaetTilstand(Db, C, n, true, "L");
        });
    });

    Facade.afslutOpgoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TAfslutOpgoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Only the statement's own lock matters; the completion may be in any state.
            if (!ErLaast(Tilstande(Db, n).Opgoerelse))
                throw OpgaveAfvist(kIkkeLaast);
            SaetAfsluttet(Db, C, n, false, true);
        });
    });

    Facade.afslutFaerdiggoerelse(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TAfslutFaerdiggoerelse &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Looks at the completion alone, since tjekFaerdiggoerelse already demanded a locked
            // statement before giving it "T".
            if (!ErLaast(Tilstande(Db, n).Faerdiggoerelse))
                throw OpgaveAfvist(kFaerdigIkkeLaast);
            SaetAfsluttet(Db, C, n, true, true);
        });
    });

    Facade.ophaevAfsluttet(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TOphaevAfsluttet &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Without this an unknown task would be refused as not finished instead of as not
            // found.
            Tilstande(Db, n);
            // Both marks are read before either is removed, so one call can reopen both sides and
            // refuses only when neither is set. Just the sides actually reopened get a new last
            // change, and both states stay locked.
            const bool opgoerelse = ErAfsluttet(Db, n, false);
            const bool faerdig = ErAfsluttet(Db, n, true);
            if (!opgoerelse && !faerdig)
                throw OpgaveAfvist(kIkkeAfsluttet);
            if (opgoerelse)
                SaetAfsluttet(Db, C, n, false, false);
            if (faerdig)
                SaetAfsluttet(Db, C, n, true, false);
        });
    });

    // The online code marks the farmer's own task; a locked statement keeps its code.
    Facade.toggleOnlineKode(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TToggleOnlineKode &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            if (ErLaast(Tilstande(Db, n).Opgoerelse))
                throw OpgaveAfvist(kOpgoerelseLaast);
            // A missing or false code becomes true, and true becomes false. json() makes the
            // chosen word a JSON boolean; without it json_set would store a quoted string.
            TSqlStatement q(Db,
                "UPDATE opgoerelsesopgave SET medlemmer = json_set(medlemmer, '$.kodeLandmand', "
                "json(CASE WHEN json_extract(medlemmer, '$.kodeLandmand') THEN 'false' ELSE 'true' END)) "
                "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
            BindNoegle(q, n).Run();
            GemAjour(Db, C, n, kFeltOpgave);
        });
    });

    Facade.sletOpgoerelsesopgave(TAccess::Change(kOpgaveRet), [](TCall &C, TFacade::TSletOpgoerelsesopgave &A) {
        const TOpgaveNoegle n{A.systemNummer, A.datoFra, A.datoTil, A.omraade};
        AendrOpgave(C, A.systemNummer, [&](sqlite3 *Db) {
            // Only a locked statement stops the deletion; a task at "T" is deleted without a
            // question from this command.
            if (ErLaast(Tilstande(Db, n).Opgoerelse))
                throw OpgaveAfvist(kSletLaast);
            // The three tables name their key columns alike, so one condition fits all. Rows left
            // in the side tables would show up as finished marks and last changes on a later task
            // with the same key.
            for (const char *tabel : {"opgoerelsesopgave", "opgoerelsesopgave_ajour", "opgoerelsesopgave_afsluttet"}) {
                TSqlStatement q(Db,
                    std::string("DELETE FROM ") + tabel
                        + " WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
                BindNoegle(q, n).Run();
            }
        });
    });

    // A field never changed answers no initials and no date; the printout numbers are never changed here.
    Facade.visInitialer(TAccess::Read, [](TCall &C, TFacade::TVisInitialer &A) {
        const TOpgaveNoegle n = NoegleAf(A.systemNummer, A.omraade, A.periode);
        // Reads only, so it skips the test for other sessions and answers even while one of them
        // has the statement open.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Tilstande(Db, n);
            auto svar = std::make_shared<opgoerelse::TDatoOgInitialState>();
            svar->setId(QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(n.SystemNummer)
                            .arg(n.Fra)
                            .arg(n.Til)
                            .arg(n.Omraade)
                            .arg(A.feltArt));
            TSqlStatement q(Db,
                "SELECT initialer, dato FROM opgoerelsesopgave_ajour WHERE system_nummer = ?1 AND dato_fra = ?2 "
                "AND dato_til = ?3 AND omraade = ?4 AND felt_art = ?5");
            // Without a row for the field kind the answer carries only its id. The time of day is
            // stored but not returned.
            if (BindNoegle(q, n).Bind(5, A.feltArt).Step()) {
                svar->setInitial(q.Text(0));
                svar->setDato(int(q.Int(1)));
            }
            return svar;
        });
    });
}

} // namespace Opgoerelse
