// The payment terms and methods of invoicing and the properties' invoicing master data. Terms are the
// country's (system number 0), which a property only switches off and on, or the property's own; methods
// and master data are the property's. Whether a property invoices its sales through the sister sales
// product is kept beside its master data.

#include <QString>

#include <boost/json/parse.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "StandinUsers.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Fakturering {

namespace Opsaetning {
namespace {

// The server's refusals (area 637 of the error texts).
constexpr int kBetingelseUkendt = 1637101;
constexpr int kLandsBetingelse = 1637102;
constexpr int kBetingelseUdenNavn = 1637103;
constexpr int kMaadeUkendt = 1637104;
constexpr int kMaadeIBrug = 1637105;
constexpr int kBetingelseUdenType = 1637106;
constexpr int kBetingelseNrFindes = 1637107;
constexpr int kMaadeUdenType = 1637108;
constexpr int kMaadeNrFindes = 1637109;

// The terms' table comes ahead of the table that refers to it. IF NOT EXISTS leaves a table that
// is already there untouched, so a column added here reaches only databases where that table is
// yet to be created. UNIQUE (system_nummer, nr) covers one system number at a time: a property's
// term 3 and the country's term 3 would both fit the table.
constexpr const char *kSchema[] = {
    // system_nummer 0: the country's terms.
    R"(CREATE TABLE IF NOT EXISTS faktura_betalbeting (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL,
        nr INTEGER NOT NULL,
        navn TEXT NOT NULL,
        supplerende_tekst TEXT NOT NULL DEFAULT '',
        betalings_type INTEGER NOT NULL,
        betalings_dage INTEGER NOT NULL DEFAULT 0,
        rente REAL NOT NULL DEFAULT 0,
        aktiv INTEGER NOT NULL DEFAULT 1,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, nr)))",
    // The country's terms a property has switched off.
    R"(CREATE TABLE IF NOT EXISTS faktura_betalbeting_fravalg (
        system_nummer INTEGER NOT NULL,
        betalbeting INTEGER NOT NULL REFERENCES faktura_betalbeting ON DELETE CASCADE,
        PRIMARY KEY (system_nummer, betalbeting)))",
    R"(CREATE TABLE IF NOT EXISTS faktura_indbetalmaade (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        system_nummer INTEGER NOT NULL,
        nr INTEGER NOT NULL,
        indbetal_maade_type INTEGER NOT NULL,
        supplerende_tekst TEXT NOT NULL DEFAULT '',
        reg_nr INTEGER NOT NULL DEFAULT 0,
        konto_nr TEXT NOT NULL DEFAULT '',
        aktiv INTEGER NOT NULL DEFAULT 1,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))",
    // vaerdi: the master data as the client sent them; salgsprodukt: the property's sales are invoiced
    // through the sister sales product.
    R"(CREATE TABLE IF NOT EXISTS faktura_stamdata (
        system_nummer INTEGER PRIMARY KEY,
        vaerdi TEXT NOT NULL,
        salgsprodukt INTEGER NOT NULL DEFAULT 0))",
};

// Encodes a state as compact JSON through its wire type. The codec is given the address of the
// shared pointer, not of the state, and AfTekst hands over the same kind of address when reading,
// so the two must change together.
template<class V>
QString Tekst(const std::shared_ptr<V> &Value)
{
    boost::json::value json;
    Wire::Encode(V::WireType, &Value, json);
    return QString::fromStdString(Wire::CompactText(json));
}

// Reads back what Tekst wrote. Boost's parse throws on text that is not valid JSON, so a damaged
// column value surfaces as an exception and not as an empty state.
template<class V>
std::shared_ptr<V> AfTekst(const QString &Text)
{
    std::shared_ptr<V> value;
    const boost::json::value json = boost::json::parse(Text.toStdString());
    Wire::Decode(V::WireType, &json, &value, rpDefault);
    return value;
}

// Betingelse reads the id as column 0 and system_nummer as column 10, and ListBetingelser appends
// the switched-off flag as column 11. A column added to or taken from this list moves those
// positions, so the indexes must follow.
constexpr const char *kBetingelseKolonner
    = "id, nr, navn, supplerende_tekst AS supplerendeTekst, betalings_type AS betalingsType, betalings_dage AS "
      "betalingsDage, rente, aktiv, ajour_dato AS ajourDato, ajour_ini AS ajourIni, system_nummer";

// Builds a term as one property sees it. The level is not stored but worked out from the row's
// system number: 0 gives the country's level, any other number the property's.
fakturering::BetalBetingState Betingelse(const TSqlStatement &Q, int SysNr, bool Fravalgt)
{
    auto b = RowValue<fakturering::TBetalBetingState>(Q);
    b->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    const bool land = Q.Int(10) == 0;
    b->setNiveau(
        land ? fakturering::BetalBetingNiveauer::LANDS_NIVEAU : fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    // A country's row is shared between properties, so its own aktiv column cannot hold one
    // property's choice and is overridden here. With a fravalg row for property 12 only, the term
    // is inactive for 12 and active for 13. A property's own term is not touched by this.
    if (land)
        b->setAktiv(!Fravalgt);
    (void)SysNr;
    return b;
}

// The country's terms come first, since 0 sorts ahead of a property's number, and each group is
// ordered by nr. Terms switched off stay in the list, marked inactive; saveBetalBeting depends on
// this to find a term it has just switched off.
fakturering::BetalBetingStateArray ListBetingelser(sqlite3 *Db, int SysNr)
{
    Hovedmodul::KontrollerEjendom(Db, SysNr);
    // EXISTS adds one 0 or 1 to each term, so the lookup of switched-off terms can neither drop
    // nor double a row. Both uses of ?1 are the same property, and one Bind serves them.
    TSqlStatement q(Db,
        std::string("SELECT ") + kBetingelseKolonner
            + ", EXISTS (SELECT 1 FROM faktura_betalbeting_fravalg f WHERE f.system_nummer = ?1 AND f.betalbeting = "
              "b.id) FROM faktura_betalbeting b WHERE system_nummer IN (0, ?1) ORDER BY system_nummer, nr");
    q.Bind(1, SysNr);
    fakturering::BetalBetingStateArray result;
    while (q.Step())
        result.append(Betingelse(q, SysNr, q.Int(11) != 0));
    return result;
}

fakturering::IndbetalMaadeStateArray ListMaader(sqlite3 *Db, int SysNr)
{
    Hovedmodul::KontrollerEjendom(Db, SysNr);
    TSqlStatement q(Db,
        "SELECT id, nr, indbetal_maade_type AS indbetalMaadeType, supplerende_tekst AS supplerendeTekst, reg_nr AS "
        "regNr, konto_nr AS kontoNr, aktiv, ajour_dato AS ajourDato, ajour_ini AS ajourIni FROM faktura_indbetalmaade "
        "WHERE system_nummer = ?1 ORDER BY nr");
    q.Bind(1, SysNr);
    fakturering::IndbetalMaadeStateArray result;
    while (q.Step()) {
        auto m = RowValue<fakturering::TIndbetalMaadeState>(q);
        // The id is put in the form IdOfRow gives, the form in which saveIndbetalMaade later looks
        // for the saved row in this list.
        m->setId(Hovedmodul::IdOfRow(q.Int(0)));
        result.append(m);
    }
    return result;
}

// The master data a property starts with: invoices listed whole, no web address, no templates chosen.
fakturering::StamdataFaktureringState StandardStamdata(int SysNr)
{
    auto s = std::make_shared<fakturering::TStamdataFaktureringState>();
    // The id is made from the system number, as there is one set of master data for each property:
    // property 12 gets S12.
    s->setId(QStringLiteral("S%1").arg(SysNr));
    s->setSummeringAfVarelinier(false);
    s->setBlanketType(0);
    return s;
}

// Answers the starting values when the property has no row, without storing them, so reading never
// creates a row. setDefaultStamdataFakturering is what writes them down.
fakturering::StamdataFaktureringState Stamdata(sqlite3 *Db, int SysNr)
{
    Hovedmodul::KontrollerEjendom(Db, SysNr);
    TSqlStatement q(Db, "SELECT vaerdi FROM faktura_stamdata WHERE system_nummer = ?1");
    q.Bind(1, SysNr);
    if (!q.Step())
        return StandardStamdata(SysNr);
    auto s = AfTekst<fakturering::TStamdataFaktureringState>(q.Text(0));
    // The operations that save master data clear the id before encoding, so the stored text
    // carries none and it has to be set anew on each read.
    s->setId(QStringLiteral("S%1").arg(SysNr));
    return s;
}

// Inserts the property's row or replaces its vaerdi. On a conflict only vaerdi is updated, so
// salgsprodukt keeps its value when master data are saved again; a new row gets the column's
// default of 0.
void GemStamdata(sqlite3 *Db, int SysNr, const fakturering::StamdataFaktureringState &S)
{
    TSqlStatement(Db,
        "INSERT INTO faktura_stamdata (system_nummer, vaerdi) VALUES (?1, ?2) "
        "ON CONFLICT (system_nummer) DO UPDATE SET vaerdi = excluded.vaerdi")
        .Bind(1, SysNr)
        .Bind(2, Tekst(S))
        .Run();
}

} // namespace
} // namespace Opsaetning

void CreateOpsaetningSchema(sqlite3 *Db)
{
    // SQLite prepares only the first statement of a text, which is why each CREATE is an entry of
    // its own and is run by itself.
    for (const char *sql : Opsaetning::kSchema)
        TSqlStatement(Db, sql).Run();
}

void RegisterOpsaetning(TFacade &Facade)
{
    using namespace Opsaetning;

    Facade.listBetalBeting(TAccess::Read, [](TCall &C, TFacade::TListBetalBeting &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return ListBetingelser(Db, A.sysNr); });
    });

    // The country's terms are only switched off or on for the property; its own are stored whole.
    Facade.saveBetalBeting(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveBetalBeting &A) {
        const fakturering::TBetalBetingState &b = Hovedmodul::Given(A.betalBeting, "Betalingsbetingelsen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::BetalBetingState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            const qint64 row = Hovedmodul::RowOfId(b.id());
            // The lookup takes in the country's rows and this property's only, so the id of
            // another property's term counts as unknown and is refused below.
            TSqlStatement gemt(
                Db, "SELECT system_nummer FROM faktura_betalbeting WHERE id = ?1 AND system_nummer IN (0, ?2)");
            gemt.Bind(1, row).Bind(2, A.sysNr);
            // The row number is tested first, so an id without a positive row number never reaches
            // the query. When findes is true the statement stands on the found row, and its system
            // number can be read further down to tell a country's term from the property's own.
            const bool findes = row > 0 && gemt.Step();
            // Three cases are parted here: a new id goes on to an insert, a known one to an update
            // or a switch, and an id that is neither is refused instead of being stored as a new
            // term.
            if (!Hovedmodul::ErNytId(b.id()) && !findes)
                throw Hovedmodul::Afvisning(Db, kBetingelseUkendt, b.id());
            if (findes && gemt.Int(0) == 0) {
                // Of a country's term only aktiv is used; the other fields sent are dropped and
                // the shared row is not written. Both statements can be repeated: deleting a
                // missing fravalg row does nothing, and OR IGNORE passes over one that is already
                // there.
                TSqlStatement(Db,
                    b.aktiv() ? "DELETE FROM faktura_betalbeting_fravalg WHERE system_nummer = ?1 AND betalbeting = ?2"
                              : "INSERT OR IGNORE INTO faktura_betalbeting_fravalg (system_nummer, betalbeting) VALUES "
                                "(?1, ?2)")
                    .Bind(1, A.sysNr)
                    .Bind(2, row)
                    .Run();
            } else {
                // The name is trimmed for the test only, so one of nothing but blanks is refused
                // while a valid name is stored with its blanks as sent.
                if (b.navn().trimmed().isEmpty())
                    throw Hovedmodul::Afvisning(Db, kBetingelseUdenNavn, b.id(), QStringLiteral("navn"));
                // The types: net, current month, net cash, prepaid.
                if (b.betalingsType() < 1 || b.betalingsType() > 4)
                    throw Hovedmodul::Afvisning(Db, kBetingelseUdenType, b.id(), QStringLiteral("betalingsType"));
                // A new term keeps the number typed, one no term of the property or the country has; else the next.
                if (!findes && b.nr() > 0) {
                    // The table's UNIQUE constraint would catch a clash within the property but
                    // not one with the country's terms, so both are looked up here. This also
                    // gives the refusal its field and number instead of a bare constraint error.
                    TSqlStatement brugt(
                        Db, "SELECT 1 FROM faktura_betalbeting WHERE nr = ?1 AND system_nummer IN (0, ?2)");
                    brugt.Bind(1, b.nr()).Bind(2, A.sysNr);
                    if (brugt.Step())
                        throw Hovedmodul::Afvisning(
                            Db, kBetingelseNrFindes, b.id(), QStringLiteral("nr"), {QString::number(b.nr())});
                }
                // The two statements number their parameters alike so that one chain of binds
                // serves both. The update leaves nr out, so an existing term keeps its number
                // whatever is sent. In the insert, max without GROUP BY yields one row even when
                // the property has no terms: none gives number 1, and 1, 2 and 5 give 6, while a
                // typed 9 is kept as 9.
                TSqlStatement q(Db,
                    findes
                        ? "UPDATE faktura_betalbeting SET navn = ?3, supplerende_tekst = ?4, betalings_type = ?5, "
                          "betalings_dage = ?6, rente = ?7, aktiv = ?8, ajour_dato = ?9, ajour_ini = ?10 WHERE id = ?1"
                        : "INSERT INTO faktura_betalbeting (system_nummer, nr, navn, supplerende_tekst, "
                          "betalings_type, "
                          "betalings_dage, rente, aktiv, ajour_dato, ajour_ini) SELECT ?2, CASE WHEN ?11 > 0 THEN ?11 "
                          "ELSE "
                          "coalesce(max(nr), 0) + 1 END, "
                          "?3, "
                          "?4, ?5, ?6, ?7, ?8, ?9, ?10 FROM faktura_betalbeting WHERE system_nummer = ?2");
                // The update does not use ?2 and the insert does not use ?1, but both lie below
                // the highest number in either text, so SQLite accepts the bind. The rate goes in
                // as text, and the REAL column turns it back into a number when it is stored.
                q.Bind(1, row)
                    .Bind(2, A.sysNr)
                    .Bind(3, b.navn())
                    .Bind(4, b.supplerendeTekst())
                    .Bind(5, b.betalingsType())
                    .Bind(6, b.betalingsDage())
                    .Bind(7, QString::number(b.rente()))
                    .Bind(8, b.aktiv() ? 1 : 0)
                    .Bind(9, Hovedmodul::Today())
                    .Bind(10, Hovedmodul::Initialer(C));
                // Only the insert has an eleventh parameter; binding it on the update would be out
                // of range.
                if (!findes)
                    q.Bind(11, b.nr());
                q.Run();
            }
            // The rowid is the connection's latest insert, so it must be read before anything else
            // is inserted. For an update or a switched country's term nothing was inserted into
            // this table, and the row found earlier is used.
            const qint64 id = findes ? row : sqlite3_last_insert_rowid(Db);
            // The answer is read back through the list and not copied from the request, so it
            // carries the number given, the level and the property's own view of aktiv.
            for (const fakturering::BetalBetingState &gemte : ListBetingelser(Db, A.sysNr)) {
                if (gemte->id() == Hovedmodul::IdOfRow(id))
                    return gemte;
            }
            return std::make_shared<fakturering::TBetalBetingState>();
        });
    });

    // The country's terms are never deleted.
    Facade.deleteBetalBeting(TAccess::Change(Right::EveryUser()), [](TCall &C, TFacade::TDeleteBetalBeting &A) {
        const fakturering::TBetalBetingState &b = Hovedmodul::Given(A.betalBeting, "Betalingsbetingelsen");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT system_nummer FROM faktura_betalbeting WHERE id = ?1");
            q.Bind(1, Hovedmodul::RowOfId(b.id()));
            if (!q.Step())
                throw Hovedmodul::Afvisning(Db, kBetingelseUkendt, b.id());
            // This test stands before the check of the right to change, so system number 0 is
            // never passed on as if it were a property.
            if (q.Int(0) == 0)
                throw Hovedmodul::Afvisning(Db, kLandsBetingelse, b.id());
            // The operation is open to every user at the door, so the right is checked here,
            // against the property number stored with the term and not against one given by the
            // client.
            KontrollerAendring(C, Db, int(q.Int(0)));
            TSqlStatement(Db, "DELETE FROM faktura_betalbeting WHERE id = ?1")
                .Bind(1, Hovedmodul::RowOfId(b.id()))
                .Run();
        });
    });

    Facade.listIndbetalMaade(TAccess::Read, [](TCall &C, TFacade::TListIndbetalMaade &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return ListMaader(Db, A.sysNr); });
    });

    Facade.saveIndbetalMaade(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveIndbetalMaade &A) {
        const fakturering::TIndbetalMaadeState &m = Hovedmodul::Given(A.indbetalMaade, "Indbetalingsmåden");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> fakturering::IndbetalMaadeState {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            const qint64 row = Hovedmodul::RowOfId(m.id());
            // Methods have no country level, so the row must belong to this very property; the id
            // of another property's method is refused as unknown.
            TSqlStatement gemt(Db, "SELECT 1 FROM faktura_indbetalmaade WHERE id = ?1 AND system_nummer = ?2");
            gemt.Bind(1, row).Bind(2, A.sysNr);
            const bool findes = row > 0 && gemt.Step();
            if (!Hovedmodul::ErNytId(m.id()) && !findes)
                throw Hovedmodul::Afvisning(Db, kMaadeUkendt, m.id());
            // The types: bank transfer, giro, IBAN transfer, cash.
            if (m.indbetalMaadeType() < 1 || m.indbetalMaadeType() > 4)
                throw Hovedmodul::Afvisning(Db, kMaadeUdenType, m.id(), QStringLiteral("indbetalMaadeType"));
            // A new method keeps the number typed, one no method of the property has; else the next.
            if (!findes && m.nr() > 0) {
                // The table has no UNIQUE constraint on nr, so this lookup is what turns away a
                // duplicate number. It is skipped on an update, which does not change nr.
                TSqlStatement brugt(Db, "SELECT 1 FROM faktura_indbetalmaade WHERE nr = ?1 AND system_nummer = ?2");
                brugt.Bind(1, m.nr()).Bind(2, A.sysNr);
                if (brugt.Step())
                    throw Hovedmodul::Afvisning(
                        Db, kMaadeNrFindes, m.id(), QStringLiteral("nr"), {QString::number(m.nr())});
            }
            // Numbers work as for the terms: with methods 1 and 3 stored, a new one without a
            // number becomes 4, and the first of a property becomes 1. The shared parameter
            // numbers must stay in step between the two texts.
            TSqlStatement q(Db,
                findes
                    ? "UPDATE faktura_indbetalmaade SET indbetal_maade_type = ?3, supplerende_tekst = ?4, reg_nr = ?5, "
                      "konto_nr = ?6, aktiv = ?7, ajour_dato = ?8, ajour_ini = ?9 WHERE id = ?1"
                    : "INSERT INTO faktura_indbetalmaade (system_nummer, nr, indbetal_maade_type, supplerende_tekst, "
                      "reg_nr, konto_nr, aktiv, ajour_dato, ajour_ini) SELECT ?2, CASE WHEN ?10 > 0 THEN ?10 ELSE "
                      "coalesce(max(nr), 0) + 1 END, ?3, ?4, ?5, ?6, ?7, ?8, ?9 FROM faktura_indbetalmaade WHERE "
                      "system_nummer = ?2");
            q.Bind(1, row)
                .Bind(2, A.sysNr)
                .Bind(3, m.indbetalMaadeType())
                .Bind(4, m.supplerendeTekst())
                .Bind(5, m.regNr())
                .Bind(6, m.kontoNr())
                .Bind(7, m.aktiv() ? 1 : 0)
                .Bind(8, Hovedmodul::Today())
                .Bind(9, Hovedmodul::Initialer(C));
            // The tenth parameter exists in the insert alone, so it is bound only there.
            if (!findes)
                q.Bind(10, m.nr());
            q.Run();
            const QString id = Hovedmodul::IdOfRow(findes ? row : sqlite3_last_insert_rowid(Db));
            for (const fakturering::IndbetalMaadeState &gemte : ListMaader(Db, A.sysNr)) {
                if (gemte->id() == id)
                    return gemte;
            }
            return std::make_shared<fakturering::TIndbetalMaadeState>();
        });
    });

    // A method that a customer pays by stays.
    Facade.deleteIndbetalMaade(
        TAccess::Change(Right::Stored(
            "indbetalMaadeId", "SELECT NULL, system_nummer FROM faktura_indbetalmaade WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TDeleteIndbetalMaade &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement q(Db, "SELECT system_nummer FROM faktura_indbetalmaade WHERE id = ?1");
                q.Bind(1, Hovedmodul::RowOfId(A.indbetalMaadeId));
                // The row is read even though the method is about to go, because its system number
                // decides whose customers are searched next.
                if (!q.Step())
                    throw Hovedmodul::Afvisning(Db, kMaadeUkendt, A.indbetalMaadeId);
                // A customer's method is kept inside the JSON of vaerdi and not in a column, so no
                // foreign key guards it and the search has to reach into the text. It must come
                // before the delete. The id is compared as the client gave it, not as a row
                // number.
                TSqlStatement brugt(Db,
                    "SELECT 1 FROM faktura_kunde WHERE system_nummer = ?1 AND json_extract(vaerdi, "
                    "'$.indbetalmaadeidx') = ?2");
                brugt.Bind(1, q.Int(0)).Bind(2, A.indbetalMaadeId);
                if (brugt.Step())
                    throw Hovedmodul::Afvisning(Db, kMaadeIBrug, A.indbetalMaadeId);
                TSqlStatement(Db, "DELETE FROM faktura_indbetalmaade WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.indbetalMaadeId))
                    .Run();
            });
        });

    Facade.hentComboListerFakturaIndtastning(
        TAccess::Read, [](TCall &C, TFacade::THentComboListerFakturaIndtastning &A) {
            const auto &param = Hovedmodul::Given(A.param, "Parametrene");
            // Both lists are read within one use of the database. A list that is not asked for is
            // not queried, and its field of the answer is left as it was.
            C.Server.Db.With([&](sqlite3 *Db) {
                if (param.medtagBetalbeting())
                    A.betalBetinger = ListBetingelser(Db, param.sysNr());
                if (param.medtagIndbetalMaade())
                    A.indbetalMaader = ListMaader(Db, param.sysNr());
            });
        });

    Facade.hentStamdataFakturering(TAccess::Read, [](TCall &C, TFacade::THentStamdataFakturering &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Stamdata(Db, A.sysNr); });
    });

    Facade.saveStamdataFakturering(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveStamdataFakturering &A) {
            const fakturering::TStamdataFaktureringState &s = Hovedmodul::Given(A.stamdata, "Stamdata");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.sysNr);
                // The state received is const, so a copy is made to clear the id on; Stamdata
                // derives the id from the system number when reading.
                auto gem = std::make_shared<fakturering::TStamdataFaktureringState>(s);
                gem->setId(QString());
                GemStamdata(Db, A.sysNr, gem);
            });
        });

    // What a user saved stays.
    Facade.setDefaultStamdataFakturering(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSetDefaultStamdataFakturering &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.sysNr);
                TSqlStatement q(Db, "SELECT 1 FROM faktura_stamdata WHERE system_nummer = ?1");
                q.Bind(1, A.sysNr);
                // Only a missing row is filled, so calling this a second time, or after a save,
                // changes nothing.
                if (!q.Step()) {
                    auto s = StandardStamdata(A.sysNr);
                    s->setId(QString());
                    GemStamdata(Db, A.sysNr, s);
                }
            });
        });

    Facade.isPelvarSalgEnabled(TAccess::Read, [](TCall &C, TFacade::TIsPelvarSalgEnabled &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.sysNr);
            TSqlStatement q(Db, "SELECT salgsprodukt FROM faktura_stamdata WHERE system_nummer = ?1");
            q.Bind(1, A.sysNr);
            // A property without master data has no row, and the failed step answers false before
            // the column is read.
            return q.Step() && q.Int(0) != 0;
        });
    });
}

} // namespace Fakturering
