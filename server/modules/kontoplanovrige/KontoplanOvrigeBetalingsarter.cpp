// Payment types of a chart at district and property level, each posting to an account of the chart. A
// property sees its district's payment types and its own; its own stands in place of the district's of
// the same number.

#include <map>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontoplan {
namespace {

using kontoplanovrige::BetalingsArtState;
using kontoplanovrige::TBetalingsArtState;

// Keeps the payment types in one table and serves the operations that list, fetch, save and delete
// them. Betalingsarter merges the rows of a district and a property into what a level sees, and
// the reading operations all go through it. Saving and deleting first settle the level, the chart
// and the caller's rights in BetalingsartAendringsNiveau, then write only that level's row, and
// answer with the merged view read afresh. A district's row has system number -1, a property's row
// its own number together with that of its district.
constexpr const char *kBetalingsartSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS betalingsart (
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        nummer INTEGER NOT NULL,
        grundkonto INTEGER NOT NULL,
        specifikation INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (kontoplan_nr, kreds_nr, system_nummer, nummer)))",
};

// The payment types the level sees by number; the national level has none.
std::map<int, BetalingsArtState> Betalingsarter(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau)
{
    // Without this return a national level would query with district -1; Gem never writes such
    // rows, as its level check refuses them.
    std::map<int, BetalingsArtState> result;
    if (Niveau.IsLand())
        return result;
    // The order carries the merge: within a number the district's row (-1) comes before the
    // property's. For a district ?3 is itself -1, so only its own rows match.
    TSqlStatement q(Db,
        "SELECT system_nummer, nummer, grundkonto AS grundKontoNummer, specifikation AS specKontoNummer, "
        "ajour_dato AS ajourfoertDato, ajour_init AS ajourfoertInitialer FROM betalingsart "
        "WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND system_nummer IN (-1, ?3) ORDER BY nummer, system_nummer");
    q.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr);
    while (q.Step()) {
        const bool ejendom = q.Int(0) >= 0;
        const int nummer = int(q.Int(1));
        auto b = RowValue<TBetalingsArtState>(q);
        // The id names the row that was found, not the level asking: a property that sees its
        // district's type gets an id with -1 in third place.
        b->setId(QStringLiteral("%1:%2:%3:%4").arg(KontoplanNr).arg(Niveau.KredsNr).arg(q.Int(0)).arg(nummer));
        b->setBetalingsArtNummer(nummer);
        // The account is stored in two parts and put together as base times 100 plus
        // specification: 6010 and 5 give 601005.
        b->setKontoTekst(KontoTekst(Db, KontoplanNr, Niveau, int(q.Int(2) * 100 + q.Int(3))));
        b->setErEjendomsNiveau(ejendom);
        // Has to be asked before the assignment below, while the map still holds at most the
        // district's row for this number.
        b->setFindesKunPaaEjendomsNiveau(ejendom && !result.contains(nummer));
        // Overwrites the district's entry when the property has one of its own. In the demo data
        // property 5001 sees 1 from the district and 2 and 3 from itself.
        result[nummer] = b;
    }
    return result;
}

// Returns a state with nothing set, not a null pointer, when the level sees no such number;
// callers can therefore read the id straight away.
BetalingsArtState HentBetalingsart(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int Nummer)
{
    const auto alle = Betalingsarter(Db, KontoplanNr, Niveau);
    const auto it = alle.find(Nummer);
    return it != alle.end() ? it->second : std::make_shared<TBetalingsArtState>();
}

// The common gate of saving and deleting: finds the level, checks that it may use the chart, and
// then that the caller may change it. Throws on the first check that fails, before a row is
// touched.
TNiveau BetalingsartAendringsNiveau(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNr)
{
    // With both numbers negative the level would be the national one, which has no payment types.
    if (KredsNr < 0 && SystemNr < 0)
        throw Refusal(kKredsUkendt);
    const TNiveau niveau = FindNiveau(Db, KredsNr, SystemNr);
    CheckKontoplan(Db, KontoplanNr, niveau);
    RequireRet(Call, Db, niveau);
    return niveau;
}

// Creates or changes the level's own payment type and returns it as the level then sees it.
BetalingsArtState Gem(
    const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNr, const TBetalingsArtState &B)
{
    const TNiveau niveau = BetalingsartAendringsNiveau(Call, Db, KontoplanNr, KredsNr, SystemNr);
    if (B.betalingsArtNummer() <= 0)
        throw Refusal(kBetalingsartNrUgyldigt);
    // The merged view is searched, so a new type may not take a number the district already uses
    // either. A property that wants its own version of a district's type sends the id it was given
    // for that type, and the insert below then makes a separate property row.
    if (Hovedmodul::ErNytId(B.id()) && Betalingsarter(Db, KontoplanNr, niveau).contains(B.betalingsArtNummer()))
        throw Refusal(kNoegleFindes);
    // The account is looked up as the level sees the chart, so a type cannot be saved against an
    // account unknown at that level.
    if (!KontoFindes(Db, KontoplanNr, niveau, B.grundKontoNummer() * 100 + B.specKontoNummer()))
        throw Refusal(kBetalingsartKonto);
    // The four key columns decide between insert and update, so saving at property level leaves
    // the district's row untouched.
    TSqlStatement(Db,
        "INSERT INTO betalingsart (kontoplan_nr, kreds_nr, system_nummer, nummer, grundkonto, specifikation, "
        "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
        "ON CONFLICT (kontoplan_nr, kreds_nr, system_nummer, nummer) DO UPDATE SET grundkonto = ?5, "
        "specifikation = ?6, ajour_dato = ?7, ajour_init = ?8")
        .Bind(1, KontoplanNr)
        .Bind(2, niveau.KredsNr)
        .Bind(3, niveau.SystemNr)
        .Bind(4, B.betalingsArtNummer())
        .Bind(5, B.grundKontoNummer())
        .Bind(6, B.specKontoNummer())
        .Bind(7, Hovedmodul::Today())
        .Bind(8, Hovedmodul::Initialer(Call))
        .Run();
    return HentBetalingsart(Db, KontoplanNr, niveau, B.betalingsArtNummer());
}

// The answer is the payment type the level now sees under the number (the district's, after a
// property's own is deleted), or one with an empty id.
BetalingsArtState SletBetalingsart(
    const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNr, int Nummer)
{
    const TNiveau niveau = BetalingsartAendringsNiveau(Call, Db, KontoplanNr, KredsNr, SystemNr);
    // RETURNING yields a row only if something was deleted, which lets one statement both delete
    // and tell whether the type existed. A property that merely sees its district's type has no
    // row here and is refused.
    TSqlStatement q(Db,
        "DELETE FROM betalingsart WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND system_nummer = ?3 AND nummer = ?4 "
        "RETURNING 1");
    q.Bind(1, KontoplanNr).Bind(2, niveau.KredsNr).Bind(3, niveau.SystemNr).Bind(4, Nummer);
    if (!q.Step())
        throw Refusal(kBetalingsartUkendt);
    // The row is gone already after the first step, as SQLite makes all the changes of a RETURNING
    // statement before it hands out a row.
    q.Run();
    return HentBetalingsart(Db, KontoplanNr, niveau, Nummer);
}

// One demo row. SystemNr -1 marks the district's own, and KontoNummer is the whole account number,
// split when it is inserted.
struct TDemoBetalingsart
{
    int SystemNr;
    int Nummer;
    int KontoNummer;
};

// The district's bank and cash; property 5001 takes the cash and has its savings account of its own.
constexpr TDemoBetalingsart kDemoBetalingsarter[]
    = {{-1, 1, 601000}, {-1, 2, 611000}, {5001, 2, 611000}, {5001, 3, 601005}};

} // namespace

// Leaves an existing table as it is, so a column added to the schema does not reach a database
// that already has the table.
void CreateBetalingsartSchema(sqlite3 *Db)
{
    for (const char *statement : kBetalingsartSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Puts the demo rows in chart 1, district 4. The insert has no conflict clause, so seeding a
// second time breaks the primary key.
void SeedBetalingsartDemo(sqlite3 *Db)
{
    for (const TDemoBetalingsart &b : kDemoBetalingsarter) {
        TSqlStatement(Db,
            "INSERT INTO betalingsart (kontoplan_nr, kreds_nr, system_nummer, nummer, grundkonto, specifikation, "
            "ajour_dato, ajour_init) VALUES (1, 4, ?1, ?2, ?3, ?4, 20240115, 'DEMO')")
            .Bind(1, b.SystemNr)
            .Bind(2, b.Nummer)
            .Bind(3, b.KontoNummer / 100)
            .Bind(4, b.KontoNummer % 100)
            .Run();
    }
}

void RegisterBetalingsarter(TOvrigeFacade &Facade)
{
    // The map is ordered by number, and so is the list.
    Facade.listBetalingsArter(TAccess::Read, [](TCall &C, TOvrigeFacade::TListBetalingsArter &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            kontoplanovrige::BetalingsArtStateArray result;
            for (const auto &[nummer, b] : Betalingsarter(Db, A.kontoplanNummer, niveau))
                result.append(b);
            return result;
        });
    });

    Facade.listEjendomsBetalingsarter(TAccess::Read, [](TCall &C, TOvrigeFacade::TListEjendomsBetalingsarter &A) {
        if (A.systemNummer < 0)
            throw Refusal(kEjendomUkendt);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // Only the property number is given; the query in Betalingsarter also filters on the
            // district, which has to come from the level found here.
            const TNiveau niveau = FindNiveau(Db, -1, A.systemNummer);
            generel::IntArray numre;
            // The property's payment types are those it has taken from its district or made its own.
            for (const auto &[nummer, b] : Betalingsarter(Db, EjendommensKontoplan(Db, A.systemNummer), niveau))
                if (b->erEjendomsNiveau())
                    numre.append(nummer);
            return numre;
        });
    });

    Facade.hentBetalingsartEjendom(TAccess::Read, [](TCall &C, TOvrigeFacade::THentBetalingsartEjendom &A) {
        if (A.systemNummer < 0)
            throw Refusal(kEjendomUkendt);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            return HentBetalingsart(Db, A.kontoplanNummer, niveau, A.betalingsArtNummer);
        });
    });

    Facade.saveKredsBetalingsArt(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveKredsBetalingsArt &A) {
            const auto &b = Hovedmodul::Given(A.betalingsArt, "Betalingsarten");
            // A negative district is turned away here, before a transaction is opened.
            if (A.kredsNummer < 0)
                throw Refusal(kKredsUkendt);
            // The fixed -1 makes this a save at district level.
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return Gem(C, Db, A.kontoplanNummer, A.kredsNummer, -1, b); });
        });

    Facade.saveEjendomsBetalingsArt(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveEjendomsBetalingsArt &A) {
            const auto &b = Hovedmodul::Given(A.betalingsArt, "Betalingsarten");
            if (A.systemNummer < 0)
                throw Refusal(kEjendomUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return Gem(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer, b); });
        });

    Facade.deleteKredsBetalingsArt(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteKredsBetalingsArt &A) {
            if (A.kredsNummer < 0)
                throw Refusal(kKredsUkendt);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return SletBetalingsart(C, Db, A.kontoplanNummer, A.kredsNummer, -1, A.betalingsArtNummer);
            });
        });

    Facade.deleteEjendomsBetalingsArt(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteEjendomsBetalingsArt &A) {
            if (A.systemNummer < 0)
                throw Refusal(kEjendomUkendt);
            // Reading the answer in the same transaction as the delete lets it show the district's
            // type that comes back into view.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return SletBetalingsart(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer, A.betalingsArtNummer);
            });
        });
}

} // namespace Kontoplan
