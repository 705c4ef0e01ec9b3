// The calculation definitions of the system calculations: a name, a validity period, a range of
// production branches, the criteria flags, and numbered lines that lay out the calculation's lines, each
// with its account intervals. They are national data: only the system and national administrators
// change them. A copy of a definition takes its lines and intervals along.

#include <algorithm>

#include <QString>

#include <boost/json.hpp>
#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {
namespace {

using namespace ::budget;

// Run in array order by CreateDefinitionSchema, parents before the tables that refer to them. IF
// NOT EXISTS makes a repeated run harmless, but it also means that a column added here does not
// reach a table that already exists. The kommentar column is the one with a default, which lets
// the two INSERTs below leave it out.
constexpr const char *kKalkuledefSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS budget_kalkuledef (
        id INTEGER PRIMARY KEY,
        navn TEXT NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        prodgren_fra INTEGER NOT NULL,
        prodgren_til INTEGER NOT NULL,
        skabelon INTEGER NOT NULL,
        produktions_form INTEGER NOT NULL,
        jord_bonitet INTEGER NOT NULL,
        sort INTEGER NOT NULL,
        jord_behandling INTEGER NOT NULL,
        stald_system_kvaeg INTEGER NOT NULL,
        foderration INTEGER NOT NULL,
        ydelses_niveau INTEGER NOT NULL,
        foder_system INTEGER NOT NULL,
        sundheds_status INTEGER NOT NULL,
        husdyr_goedning INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        kommentar TEXT NOT NULL DEFAULT ''))",
    // A line keeps its record as the client sent it (data, its wire form); its account intervals are
    // rows of their own, from which a read fills the line's interval members.
    R"(CREATE TABLE IF NOT EXISTS budget_kalkuledef_linie (
        id INTEGER PRIMARY KEY,
        kalkuledef_id INTEGER NOT NULL REFERENCES budget_kalkuledef,
        linienr INTEGER NOT NULL,
        data TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS budget_kalkuledef_linie_def ON budget_kalkuledef_linie (kalkuledef_id, linienr)",
    // Accounts as basic account * 100 + sub-account.
    R"(CREATE TABLE IF NOT EXISTS budget_kalkuledef_interval (
        id INTEGER PRIMARY KEY,
        linie_id INTEGER NOT NULL REFERENCES budget_kalkuledef_linie,
        konto_fra INTEGER NOT NULL,
        konto_til INTEGER NOT NULL))",
};

// Ends in a space so that a caller can append its WHERE clause or ORDER BY directly. The aliases
// give the columns the camel-case names of the state's members, which RowValue fills from the row.
// The id must stay the first column, since KalkuledefListe reads it by position 0.
constexpr const char *kSelectKalkuledef
    = "SELECT id, navn, periode_fra AS periodeFra, periode_til AS periodeTil, prodgren_fra AS prodgrenFra, "
      "prodgren_til AS prodgrenTil, skabelon, produktions_form AS produktionsForm, jord_bonitet AS jordBonitet, "
      "sort, jord_behandling AS jordBehandling, stald_system_kvaeg AS staldSystemKvaeg, foderration, "
      "ydelses_niveau AS ydelsesNiveau, foder_system AS foderSystem, sundheds_status AS sundhedsStatus, "
      "husdyr_goedning AS husdyrGoedning, ajour_dato AS ajourDato, ajour_ini AS ajourIni, kommentar "
      "FROM budget_kalkuledef ";

// Lists definitions ordered by period start, then branch, then id. Where is pasted into the SQL
// text, so it must be a fixed clause from the code; a value belongs in ?1 and comes in as Dato.
// Dato 0 means nothing is bound: right for an empty Where, while a clause with ?1 then compares
// with NULL and matches no row.
KalkuledefinitionStateArray KalkuledefListe(sqlite3 *Db, const char *Where, int Dato)
{
    TSqlStatement q(Db, std::string(kSelectKalkuledef) + Where + " ORDER BY periode_fra, prodgren_fra, id");
    if (Dato)
        q.Bind(1, Dato);
    KalkuledefinitionStateArray result;
    while (q.Step()) {
        auto d = RowValue<TKalkuledefinitionState>(q);
        // The client knows a definition by its wire id, not by the row number, so the id is
        // converted here separately from the other members.
        d->setId(Hovedmodul::IdOfRow(q.Int(0)));
        result.append(d);
    }
    return result;
}

// Existence test only; the row itself is not read. A row number of 0 or of a deleted definition
// gives false.
bool KalkuledefFindes(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, "SELECT 1 FROM budget_kalkuledef WHERE id = ?1");
    q.Bind(1, Raekke);
    return q.Step();
}

// Turns a client's id into a row number and refuses one that names no stored definition. RowOfId
// gives 0 for an id without a row, such as that of a new definition, so 0 is refused before the
// table is asked. Handlers that need an existing definition go through here and can use the result
// without a further check.
qint64 KraevKalkuledef(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    if (raekke == 0 || !KalkuledefFindes(Db, raekke))
        throw Afvisning(Db, kDefinitionUkendt, Id);
    return raekke;
}

// Checks the members that the other code relies on, and names the field at fault in the refusal.
// It does not look at the id, so it serves new and stored definitions alike. The flags and the
// comment are not checked.
void KontrollerKalkuledef(sqlite3 *Db, const TKalkuledefinitionState &D)
{
    if (D.navn().trimmed().isEmpty())
        throw Afvisning(Db, kDefinitionNavnMangler, D.id(), QStringLiteral("navn"));
    // Dates are whole numbers of the form yyyymmdd, so comparing numbers compares dates. An end of
    // 0 is an open period and is accepted; 20240101 to 20231231 is refused, while a period of a
    // single day, with equal ends, passes.
    if (D.periodeFra() <= 0 || (D.periodeTil() != 0 && D.periodeTil() < D.periodeFra()))
        throw Afvisning(Db, kDefinitionPeriodeUgyldig, D.id(), QStringLiteral("periodeTil"));
    // Equal ends are allowed and make a range of one branch.
    if (D.prodgrenTil() < D.prodgrenFra())
        throw Afvisning(Db, kDefinitionGrenUgyldig, D.id(), QStringLiteral("prodgrenTil"));
}

// Deletes from the bottom up: intervals, lines, definition. The intervals are found through the
// lines, so deleting the lines first would leave the intervals behind with nothing to find them
// by. The three statements belong together, so the caller must hold a transaction. A row that does
// not exist deletes nothing and raises no refusal.
void SletKalkuledef(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement(Db,
        "DELETE FROM budget_kalkuledef_interval WHERE linie_id IN "
        "(SELECT id FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1)")
        .Bind(1, Raekke)
        .Run();
    TSqlStatement(Db, "DELETE FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1").Bind(1, Raekke).Run();
    TSqlStatement(Db, "DELETE FROM budget_kalkuledef WHERE id = ?1").Bind(1, Raekke).Run();
}

// Serializes the whole line record to the JSON text kept in the data column; KdLinie decodes it
// again. The text holds each member as it stood at this moment, so stamps and other changes must
// be set on the line before it is saved.
QString KdLinieTekst(const KalkuledefinitionslinieState &Linie)
{
    boost::json::value v;
    Wire::Encode(TKalkuledefinitionslinieState::WireType, &Linie, v);
    return QString::fromStdString(boost::json::serialize(v));
}

// The monthly distribution of a line: its code and its 24 percentages.
boost::json::object KdFordeling(const KalkuledefinitionslinieState &Linie)
{
    // Goes through the wire form so that the members can be picked by name, instead of calling 24
    // getters. saveKalkuleLinie compares two such objects to see whether the distribution has
    // changed.
    boost::json::value v;
    Wire::Encode(TKalkuledefinitionslinieState::WireType, &Linie, v);
    boost::json::object fordeling;
    for (const auto &member : v.as_object()) {
        if (member.key() == "fordelingsKode" || member.key().starts_with("pct"))
            fordeling.emplace(member.key(), member.value());
    }
    return fordeling;
}

// A stored line with its interval members: the first interval by account and the number of them.
KalkuledefinitionslinieState KdLinie(sqlite3 *Db, qint64 Raekke, const QString &Data)
{
    const boost::json::value v = boost::json::parse(Data.toStdString());
    KalkuledefinitionslinieState linie;
    Wire::Decode(TKalkuledefinitionslinieState::WireType, &v, &linie, rpDefault);
    // The id inside the stored text cannot be relied on: a new line is serialized before it has a
    // row number, and a copied line carries the text of its source. The row number decides. The
    // interval members below are likewise overwritten, whatever the text says.
    linie->setId(Hovedmodul::IdOfRow(Raekke));
    // The window count is worked out before LIMIT cuts the result to one row, so a single query
    // gives both the first interval and the number of them all. A line with intervals
    // 201000-201099 and 201500-201599 reads as the first one with a count of 2.
    TSqlStatement q(Db,
        "SELECT id, konto_fra, konto_til, count(*) OVER () FROM budget_kalkuledef_interval WHERE linie_id = ?1 "
        "ORDER BY konto_fra, konto_til, id LIMIT 1");
    q.Bind(1, Raekke);
    const bool har = q.Step();
    linie->setKontoIntervalId(har ? Hovedmodul::IdOfRow(q.Int(0)) : QString());
    // Splits the stored account again: 101000 gives basic account 1010 and sub-account 0, and
    // 101099 gives 1010 and 99. Without an interval the members become 0 and the interval id
    // empty, which GemKdFoersteInterval takes as having none.
    linie->setKontoGrundFra(har ? int(q.Int(1) / 100) : 0);
    linie->setKontoSpecFra(har ? int(q.Int(1) % 100) : 0);
    linie->setKontoGrundTil(har ? int(q.Int(2) / 100) : 0);
    linie->setKontoSpecTil(har ? int(q.Int(2) % 100) : 0);
    linie->setKontoIntervalAntal(har ? int(q.Int(3)) : 0);
    return linie;
}

// The line of a stored id; null when there is none.
KalkuledefinitionslinieState FindKdLinie(sqlite3 *Db, qint64 Raekke, qint64 *Definition = nullptr)
{
    TSqlStatement q(Db, "SELECT data, kalkuledef_id FROM budget_kalkuledef_linie WHERE id = ?1");
    q.Bind(1, Raekke);
    // Row 0 stands for an id that names no stored line, so the query is not even stepped. In both
    // null cases Definition is left untouched; a caller that reads it must give it a starting
    // value.
    if (Raekke == 0 || !q.Step())
        return nullptr;
    if (Definition)
        *Definition = q.Int(1);
    return KdLinie(Db, Raekke, q.Text(0));
}

// Inserts or updates a line and returns its row number. A line whose id gives row 0 is new. The
// line number is written both to its own column, used for sorting and ranges, and inside data,
// from which a read takes it; both are written here in one statement so that they agree. Intervals
// are not touched: GemKdFoersteInterval, or the caller, sees to them afterwards.
qint64 GemKdLinie(sqlite3 *Db, qint64 Definition, const KalkuledefinitionslinieState &Linie)
{
    qint64 raekke = Hovedmodul::RowOfId(Linie->id());
    TSqlStatement dublet(
        Db, "SELECT 1 FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 AND linienr = ?2 AND id != ?3");
    dublet.Bind(1, Definition).Bind(2, Linie->linienr()).Bind(3, raekke);
    if (dublet.Step())
        throw Afvisning(
            Db, kLinieNrFindes, Linie->id(), QStringLiteral("linienr"), {QString::number(Linie->linienr())});
    if (raekke == 0) {
        TSqlStatement(Db, "INSERT INTO budget_kalkuledef_linie (kalkuledef_id, linienr, data) VALUES (?1, ?2, ?3)")
            .Bind(1, Definition)
            .Bind(2, Linie->linienr())
            .Bind(3, KdLinieTekst(Linie))
            .Run();
        return sqlite3_last_insert_rowid(Db);
    }
    // The definition is part of the condition, so a line cannot be changed through, or moved to, a
    // definition it does not belong to.
    TSqlStatement(Db, "UPDATE budget_kalkuledef_linie SET linienr = ?3, data = ?4 WHERE id = ?1 AND kalkuledef_id = ?2")
        .Bind(1, raekke)
        .Bind(2, Definition)
        .Bind(3, Linie->linienr())
        .Bind(4, KdLinieTekst(Linie))
        .Run();
    // No row matched: the line is gone or belongs to another definition. sqlite3_changes tells
    // about the latest change on the connection, so no other write may come between the UPDATE and
    // this test.
    if (sqlite3_changes(Db) == 0)
        throw Afvisning(Db, kKalkulelinieUkendt, Linie->id());
    return raekke;
}

// The interval members of a saved line are its first interval (kontoIntervalId): changed there, or the
// line's first interval when it had none.
void GemKdFoersteInterval(sqlite3 *Db, qint64 Linie, const TKalkuledefinitionslinieState &L)
{
    // Basic account 1010 with sub-account 5 becomes 101005. The cast comes before the
    // multiplication so that it is done in 64 bits.
    const qint64 fra = qint64(L.kontoGrundFra()) * 100 + L.kontoSpecFra();
    const qint64 til = qint64(L.kontoGrundTil()) * 100 + L.kontoSpecTil();
    const qint64 interval = Hovedmodul::RowOfId(L.kontoIntervalId());
    // The line id in the condition keeps the change within the saved line; an interval id of some
    // other line matches no row and leaves that interval as it is.
    if (interval != 0) {
        TSqlStatement(Db,
            "UPDATE budget_kalkuledef_interval SET konto_fra = ?3, konto_til = ?4 WHERE id = ?1 AND "
            "linie_id = ?2")
            .Bind(1, interval)
            .Bind(2, Linie)
            .Bind(3, fra)
            .Bind(4, til)
            .Run();
        return;
    }
    TSqlStatement har(Db, "SELECT 1 FROM budget_kalkuledef_interval WHERE linie_id = ?1");
    har.Bind(1, Linie);
    // Without an interval id a row is added only when the line names a basic account and has no
    // interval yet. A client that sends a line back without its interval id therefore does not add
    // a further interval each time it saves.
    if (L.kontoGrundFra() > 0 && !har.Step())
        TSqlStatement(Db, "INSERT INTO budget_kalkuledef_interval (linie_id, konto_fra, konto_til) VALUES (?1, ?2, ?3)")
            .Bind(1, Linie)
            .Bind(2, fra)
            .Bind(3, std::max(fra, til))
            .Run();
}

// Builds the wire form of the current row. The query must have been stepped to a row and must
// select id, konto_fra and konto_til in that order, since they are read by position.
KalkuledefinitionKontoIntervalState KdInterval(const TSqlStatement &Q)
{
    auto i = std::make_shared<TKalkuledefinitionKontoIntervalState>();
    i->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    i->setKontoGrundFra(int(Q.Int(1) / 100));
    i->setKontoSpecFra(int(Q.Int(1) % 100));
    i->setKontoGrundTil(int(Q.Int(2) / 100));
    i->setKontoSpecTil(int(Q.Int(2) % 100));
    return i;
}

// The line of LinieId, which must be a line of the definition DefinitionId.
qint64 KraevKdLinie(sqlite3 *Db, const QString &DefinitionId, const QString &LinieId)
{
    // The definition is checked first, so an unknown definition and an unknown line give different
    // refusals.
    const qint64 definition = KraevKalkuledef(Db, DefinitionId);
    qint64 ejer = 0;
    const qint64 raekke = Hovedmodul::RowOfId(LinieId);
    // ejer is filled in only when the line is found, and the || makes sure it is compared only
    // then. A line of another definition is refused in the same way as one that does not exist.
    if (!FindKdLinie(Db, raekke, &ejer) || ejer != definition)
        throw Afvisning(Db, kKalkulelinieUkendt, LinieId);
    return raekke;
}

// The budget definition's panes and their lines with intervals, as the core store keeps them.
BudgetDefRudeStateArray DefRuder(sqlite3 *Db)
{
    // Panes come in the order of their rows, as the list has no sort column of its own.
    TSqlStatement q(Db, "SELECT id, rude_id, rude_navn, i_type, b_omraade FROM budget_def_rude ORDER BY id");
    BudgetDefRudeStateArray result;
    while (q.Step()) {
        auto r = std::make_shared<TBudgetDefRudeState>();
        r->setId(Hovedmodul::IdOfRow(q.Int(0)));
        r->setRudeId(q.Text(1));
        r->setRudeNavn(q.Text(2));
        r->setIType(IntervalType(q.Int(3)));
        r->setBOmraade(BilledOmraade(q.Int(4)));
        result.append(r);
    }
    return result;
}

// Appends the lines of one pane and version to Linier and the intervals of them all to
// Intervaller, one flat list in which BudgetDefLinieID tells which line an interval belongs to.
// The lists are not cleared first. Nothing is refused here: an unknown pane simply gives no lines,
// so the caller tests for the pane beforehand.
void DefLinier(sqlite3 *Db, const QString &RudeId, int VersionNr, BudgetDefLinieStateArray &Linier,
    BudgetDefLinieIntervalStateArray &Intervaller)
{
    // Both sides of the pane comparison are trimmed, so padding blanks in a pane id make no
    // difference. Some columns are read by position below: 15 is udfold, 16 tom_linie and 17
    // streg. A column added before them shifts those numbers, so add new ones at the end.
    TSqlStatement q(Db,
        "SELECT id, version_nr AS versionNr, linienr, linietekst, lik_tekst AS likTekst, niveau, fed, kursiv, "
        "vis_altid AS visAltid, skrive_beskyttet AS skriveBeskyttet, vend_fortegn AS vendFortegn, "
        "undertryk_vis_sum AS undertrykVisSum, linie_sum AS linieSum, ajour_dato AS ajourDato, ajour_ini AS ajourIni, "
        "udfold AS udfold_kode, tom_linie, streg AS streg_kode, rude_id AS billedKodeRude FROM budget_def_linie "
        "WHERE trim(rude_id) = trim(?1) AND version_nr = ?2 ORDER BY linienr, id");
    q.Bind(1, RudeId).Bind(2, VersionNr);
    while (q.Step()) {
        auto l = RowValue<TBudgetDefLinieState>(q);
        l->setId(Hovedmodul::IdOfRow(q.Int(0)));
        l->setUdfold(UdfoldType(q.Int(15)));
        l->setTomLinie(TomLinieType(q.Int(16)));
        l->setStreg(StregType(q.Int(17)));
        Linier.append(l);
        // One query per line, run while the outer one stands on that line. Here i_type,
        // primo_ultimo and post_type are read by position as 5, 6 and 7, so their places in the
        // SELECT matter too.
        TSqlStatement i(Db,
            "SELECT id, fra_interval AS fraInterval, til_interval AS tilInterval, ref_nr AS refNr, "
            "raekkefoelge AS raekkeFoelge, i_type, primo_ultimo, post_type FROM budget_def_interval "
            "WHERE linie_id = ?1 ORDER BY raekkefoelge, fra_interval, id");
        i.Bind(1, q.Int(0));
        while (i.Step()) {
            auto v = RowValue<TBudgetDefLinieIntervalState>(i);
            v->setId(Hovedmodul::IdOfRow(i.Int(0)));
            v->setIType(IntervalType(i.Int(5)));
            v->setPrimoUltimo(PrimoUltimoType(i.Int(6)));
            v->setPostType(PosteringsType(i.Int(7)));
            v->setRet(u' ');
            // Uses the line's converted id, not the row number, so that it equals the id the
            // client sees on the line itself.
            v->setBudgetDefLinieID(l->id());
            Intervaller.append(v);
        }
    }
}

// The demo's definitions: the system calculations of the field and pig branches of last year and this.
struct TDemoKalkuledef
{
    const char *Navn;
    int AarFra; // relative to the current year
    int GrenFra;
    int GrenTil;
};

// Branches from 100 up are treated as field branches and those below as pig branches;
// SeedDefinitionDemo chooses both flags and lines by that limit.
constexpr TDemoKalkuledef kDemoKalkuledefs[] = {
    {"Planteavl", -1, 100, 199},
    {"Planteavl", 0, 100, 199},
    {"Svineproduktion", 0, 1, 99},
};

// One line of a demo definition. Its distribution, decimals and layout are not given here;
// SeedDefinitionDemo derives them from the number and the type.
struct TDemoKdLinie
{
    int Nr;
    const char *Tekst;
    // Basic account * 100 + sub-account, as in the interval table: 101000 is 1010 with sub-account
    // 0. A 0 means the line has no account and gets no interval.
    int Konto;
    int Maengde1;
    int Pris1;
    int Pris2;
    KalkuleLinieType Type;
};

// The quantities and prices name items of the basic information (basis numbers).
constexpr TDemoKdLinie kDemoKdLinier[] = {
    {10, "Udbytte", 101000, 1001, 2001, 0, KalkuleLinieType::DEFAULTLINIE},
    {20, "Udsæd", 201000, 1002, 2002, 0, KalkuleLinieType::DEFAULTLINIE},
    {30, "Gødning", 202000, 1003, 2003, 0, KalkuleLinieType::DEFAULTLINIE},
    {40, "Planteværn", 203000, 0, 0, 3001, KalkuleLinieType::DEFAULTLINIE},
    {90, "Dækningsbidrag", 0, 0, 0, 0, KalkuleLinieType::DBIALT},
};

} // namespace

// Reads one definition by row number. A missing row is a refusal and not a null result, so callers
// can use what they get. The refusal carries no id, since only the row number is known here.
KalkuledefinitionState KalkuledefinitionAf(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string(kSelectKalkuledef) + "WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Afvisning(Db, kDefinitionUkendt);
    auto d = RowValue<TKalkuledefinitionState>(q);
    d->setId(Hovedmodul::IdOfRow(Raekke));
    return d;
}

// Gives the lines in line-number order, each with its first interval and interval count filled in
// by KdLinie, which costs one further query per line. An unknown definition gives an empty list; a
// caller that wants a refusal must check the definition first.
KalkuledefinitionslinieStateArray KalkuledefinitionsLinier(sqlite3 *Db, qint64 Definition)
{
    TSqlStatement q(Db, "SELECT id, data FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 ORDER BY linienr, id");
    q.Bind(1, Definition);
    KalkuledefinitionslinieStateArray result;
    while (q.Step())
        result.append(KdLinie(Db, q.Int(0), q.Text(1)));
    return result;
}

// Copies lines with their intervals from one definition to another and returns how many lines were
// copied. A negative TilNr means all lines, whatever FraNr is; otherwise FraNr and TilNr are both
// included, so 10 to 30 takes 10, 20 and 30. A line in the target with the same number is
// replaced, and target lines with other numbers stay. Several statements run per line, so the
// caller should hold a transaction.
int KopierKalkuledefLinier(sqlite3 *Db, qint64 Fra, qint64 Til, int FraNr, int TilNr)
{
    TSqlStatement linier(Db,
        "SELECT id, linienr, data FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 AND "
        "(?3 < 0 OR linienr BETWEEN ?2 AND ?3) ORDER BY linienr, id");
    linier.Bind(1, Fra).Bind(2, FraNr).Bind(3, TilNr);
    struct TKopi
    {
        qint64 Raekke;
        qint64 Nr;
        QString Data;
    };
    // The source lines are read to the end before anything is written, because the loop below
    // deletes from and inserts into the very table the query reads. Changing it under an open
    // query could make rows be skipped or seen twice.
    QList<TKopi> kopier;
    while (linier.Step())
        kopier.append({linier.Int(0), linier.Int(1), linier.Text(2)});
    for (const TKopi &k : std::as_const(kopier)) {
        // Clears the target's line of this number, intervals first since they are found through
        // the line. This keeps line numbers unique within the target, the rule GemKdLinie checks,
        // which this copy does not pass through.
        TSqlStatement(Db,
            "DELETE FROM budget_kalkuledef_interval WHERE linie_id IN "
            "(SELECT id FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 AND linienr = ?2)")
            .Bind(1, Til)
            .Bind(2, k.Nr)
            .Run();
        TSqlStatement(Db, "DELETE FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 AND linienr = ?2")
            .Bind(1, Til)
            .Bind(2, k.Nr)
            .Run();
        // The text is copied unchanged, including the source line's id and stamps. The id does no
        // harm, as KdLinie replaces it on reading, and the line number inside the text still fits
        // because the copy keeps the number.
        TSqlStatement(Db, "INSERT INTO budget_kalkuledef_linie (kalkuledef_id, linienr, data) VALUES (?1, ?2, ?3)")
            .Bind(1, Til)
            .Bind(2, k.Nr)
            .Bind(3, k.Data)
            .Run();
        // The last inserted row is the new line, as the number is fetched before this statement
        // runs. Once the intervals have been inserted, it would be the number of an interval
        // instead.
        TSqlStatement(Db,
            "INSERT INTO budget_kalkuledef_interval (linie_id, konto_fra, konto_til) "
            "SELECT ?2, konto_fra, konto_til FROM budget_kalkuledef_interval WHERE linie_id = ?1")
            .Bind(1, k.Raekke)
            .Bind(2, sqlite3_last_insert_rowid(Db))
            .Run();
    }
    return int(kopier.size());
}

void CreateDefinitionSchema(sqlite3 *Db)
{
    for (const char *statement : kKalkuledefSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Fills the tables with demo definitions and lines. It does not look for rows already there, so
// each run adds another set. The tables from CreateDefinitionSchema must exist.
void SeedDefinitionDemo(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    for (const TDemoKalkuledef &d : kDemoKalkuledefs) {
        TSqlStatement(Db,
            "INSERT INTO budget_kalkuledef (navn, periode_fra, periode_til, prodgren_fra, prodgren_til, skabelon, "
            "produktions_form, jord_bonitet, sort, jord_behandling, stald_system_kvaeg, foderration, ydelses_niveau, "
            "foder_system, sundheds_status, husdyr_goedning, ajour_dato, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 0, 1, ?6, 0, 0, 0, 0, 0, ?7, ?7, 0, ?8, 'DEMO')")
            .Bind(1, QString::fromUtf8(d.Navn))
            .Bind(2, (aar + d.AarFra) * 10000 + 101)
            .Bind(3, (aar + d.AarFra) * 10000 + 1231)
            .Bind(4, d.GrenFra)
            .Bind(5, d.GrenTil)
            .Bind(6, int(d.GrenFra >= 100))
            .Bind(7, int(d.GrenFra < 100))
            .Bind(8, (aar + d.AarFra) * 10000 + 101)
            .Run();
        const qint64 definition = sqlite3_last_insert_rowid(Db);
        // The pig definition stays without lines; the demo lines are field lines with field
        // accounts.
        if (d.GrenFra < 100)
            continue;
        for (const TDemoKdLinie &l : kDemoKdLinier) {
            auto linie = std::make_shared<TKalkuledefinitionslinieState>();
            linie->setLinienr(l.Nr);
            linie->setTekst(QString::fromUtf8(l.Tekst));
            // 201000 becomes basic account 2010 and sub-account 0. This is the line's own account;
            // its intervals are inserted separately below.
            linie->setKontoGrund(l.Konto / 100);
            linie->setKontoSpec(l.Konto % 100);
            linie->setMaengde1(l.Maengde1);
            linie->setPris1(l.Pris1);
            linie->setPris2(l.Pris2);
            linie->setLinieType(l.Type);
            linie->setFed(l.Type == KalkuleLinieType::DBIALT);
            linie->setBeloebIAltDecimaler(2);
            linie->setFordelingsKode(l.Nr == 10 ? 2 : 1);
            // The rest of the line's layout, so that every column of the definition screen shows something.
            linie->setProdukt(l.Type == KalkuleLinieType::DBIALT ? 0 : d.GrenFra + 10);
            linie->setKursiv(l.Nr == 40);
            linie->setVisAltid(l.Type == KalkuleLinieType::DBIALT);
            linie->setPris1Decimaler(2);
            linie->setMaengde1Decimaler(1);
            linie->setKontoStreg(l.Type == KalkuleLinieType::DBIALT ? 1 : 0);
            linie->setSumFormel(l.Type == KalkuleLinieType::DBIALT ? QStringLiteral("10+20+30+40") : QString());
            // Both rows add up to 100. Eleven times 8.33 is 91.63, so the last share is 8.37 to
            // make up the rest.
            const double jaevn[12] = {8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.37};
            const double hoest[12] = {0, 0, 0, 0, 0, 0, 0, 30, 40, 30, 0, 0};
            using T = TKalkuledefinitionslinieState;
            void (T::*const aaret[12])(double) = {&T::setPct13, &T::setPct14, &T::setPct15, &T::setPct16, &T::setPct17,
                &T::setPct18, &T::setPct19, &T::setPct20, &T::setPct21, &T::setPct22, &T::setPct23, &T::setPct24};
            for (int m = 0; m < 12; ++m)
                (linie.get()->*aaret[m])(l.Nr == 10 ? hoest[m] : jaevn[m]);
            // Saved when all members are set, since the record is serialized here, and before the
            // intervals, which need its row number.
            const qint64 raekke = GemKdLinie(Db, definition, linie);
            if (l.Konto > 0) {
                // The interval spans all sub-accounts of the line's basic account: 101000 to
                // 101099. The contribution line has account 0 and gets none.
                TSqlStatement(
                    Db, "INSERT INTO budget_kalkuledef_interval (linie_id, konto_fra, konto_til) VALUES (?1, ?2, ?3)")
                    .Bind(1, raekke)
                    .Bind(2, l.Konto)
                    .Bind(3, l.Konto + 99)
                    .Run();
            }
            // The seed takes its seed corn from two intervals.
            if (l.Nr == 20) {
                TSqlStatement(
                    Db, "INSERT INTO budget_kalkuledef_interval (linie_id, konto_fra, konto_til) VALUES (?1, ?2, ?3)")
                    .Bind(1, raekke)
                    .Bind(2, l.Konto + 500)
                    .Bind(3, l.Konto + 599)
                    .Run();
            }
        }
    }
}

// Connects the facade's calls to the functions above. Reads need only read access, while changes
// to calculation definitions, lines and intervals require the national right. Changes made of
// several statements run in one transaction, so a refusal thrown midway leaves nothing half done;
// an Afvisning is how a handler refuses a call.
void RegisterDefinitioner(TFacade &Facade)
{
    Facade.listKalkuleDefinition(TAccess::Read, [](TCall &C, TFacade::TListKalkuleDefinition &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return KalkuledefListe(Db, "", 0); });
    });

    Facade.listKalkuleDefinitionPaaDato(TAccess::Read, [](TCall &C, TFacade::TListKalkuleDefinitionPaaDato &A) {
        // Matches the start date exactly: 20240101 finds the definitions that begin that day, not
        // those whose period merely contains it.
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return KalkuledefListe(Db, "WHERE periode_fra = ?1", A.dato); });
    });

    Facade.listKalkuleDefinitionSimpel(TAccess::Read, [](TCall &C, TFacade::TListKalkuleDefinitionSimpel &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            KalkuledefinitionSimpelStateArray result;
            // Reads the full definitions and keeps a few members, so the short list has the same
            // order and content as the full one.
            for (const KalkuledefinitionState &d : KalkuledefListe(Db, "", 0)) {
                auto s = std::make_shared<TKalkuledefinitionSimpelState>();
                s->setId(d->id());
                s->setNavn(d->navn());
                s->setPeriodeFra(d->periodeFra());
                s->setPeriodeTil(d->periodeTil());
                s->setProdgrenFra(d->prodgrenFra());
                s->setProdgrenTil(d->prodgrenTil());
                s->setSkabelon(d->skabelon());
                result.append(s);
            }
            return result;
        });
    });

    // A new definition (its id "[NEW]...") is added, copying the lines of kopiFraId when one is named; a
    // stored one is changed in place.
    Facade.saveKalkuleDefinition(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKalkuleDefinition &A) {
        const TKalkuledefinitionState &d = Hovedmodul::Given(A.kalkuleDefinition, "Kalkuledefinitionen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Checked before anything is written, so a refused definition leaves no trace.
            KontrollerKalkuledef(Db, d);
            // The source is checked even when a stored definition is being changed, although its
            // lines are copied only into a new one. An unknown source thus refuses the save in
            // either case.
            const qint64 kopiFra = A.kopiFraId.isEmpty() ? 0 : KraevKalkuledef(Db, A.kopiFraId);
            qint64 raekke = Hovedmodul::RowOfId(d.id());
            // An id that names a row which is gone is refused and not added anew, so saving cannot
            // bring back a definition that someone has deleted.
            if (raekke != 0 && !KalkuledefFindes(Db, raekke))
                throw Afvisning(Db, kDefinitionUkendt, d.id());
            if (raekke == 0) {
                // Adds a blank row just to get a row number; the UPDATE below fills it in. That
                // way new and stored definitions share one list of columns and bindings. The zeros
                // and empty texts satisfy NOT NULL, and the shared transaction keeps the blank row
                // from remaining if a later step fails.
                TSqlStatement(Db,
                    "INSERT INTO budget_kalkuledef (navn, periode_fra, periode_til, prodgren_fra, prodgren_til, "
                    "skabelon, produktions_form, jord_bonitet, sort, jord_behandling, stald_system_kvaeg, "
                    "foderration, ydelses_niveau, foder_system, sundheds_status, husdyr_goedning, ajour_dato, "
                    "ajour_ini) VALUES ('', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '')")
                    .Run();
                raekke = sqlite3_last_insert_rowid(Db);
                // The limits 0 and -1 select all lines. The target has just been created, so
                // nothing in it is replaced.
                if (kopiFra)
                    KopierKalkuledefLinier(Db, kopiFra, raekke, 0, -1);
            }
            // The update stamp is set to today and the caller's initials; whatever the client sent
            // in those two members is ignored. A new column must be added here as well as in the
            // blank INSERT, the schema and kSelectKalkuledef.
            TSqlStatement(Db,
                "UPDATE budget_kalkuledef SET navn = ?2, periode_fra = ?3, periode_til = ?4, prodgren_fra = ?5, "
                "prodgren_til = ?6, skabelon = ?7, produktions_form = ?8, jord_bonitet = ?9, sort = ?10, "
                "jord_behandling = ?11, stald_system_kvaeg = ?12, foderration = ?13, ydelses_niveau = ?14, "
                "foder_system = ?15, sundheds_status = ?16, husdyr_goedning = ?17, ajour_dato = ?18, "
                "ajour_ini = ?19, kommentar = ?20 WHERE id = ?1")
                .Bind(1, raekke)
                .Bind(2, d.navn())
                .Bind(3, d.periodeFra())
                .Bind(4, d.periodeTil())
                .Bind(5, d.prodgrenFra())
                .Bind(6, d.prodgrenTil())
                .Bind(7, int(d.skabelon()))
                .Bind(8, int(d.produktionsForm()))
                .Bind(9, int(d.jordBonitet()))
                .Bind(10, int(d.sort()))
                .Bind(11, int(d.jordBehandling()))
                .Bind(12, int(d.staldSystemKvaeg()))
                .Bind(13, int(d.foderration()))
                .Bind(14, int(d.ydelsesNiveau()))
                .Bind(15, int(d.foderSystem()))
                .Bind(16, int(d.sundhedsStatus()))
                .Bind(17, int(d.husdyrGoedning()))
                .Bind(18, Hovedmodul::Today())
                .Bind(19, Hovedmodul::Initialer(C))
                .Bind(20, d.kommentar())
                .Run();
            // Read back from the table so that the client gets the stored row with its real id and
            // stamps, not an echo of what it sent.
            return KalkuledefinitionAf(Db, raekke);
        });
    });

    Facade.deleteKalkuleDefinition(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKalkuleDefinition &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) { SletKalkuledef(Db, KraevKalkuledef(Db, A.id)); });
        });

    Facade.deleteKalkuleDefinitionPaaDato(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKalkuleDefinitionPaaDato &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // The list is complete before the first delete, so the deletes do not disturb a
                // running query. Unlike deletion by id, a date without definitions is no refusal;
                // it just deletes nothing.
                for (const KalkuledefinitionState &d : KalkuledefListe(Db, "WHERE periode_fra = ?1", A.dato))
                    SletKalkuledef(Db, Hovedmodul::RowOfId(d->id()));
            });
        });

    // All or none: one unknown id refuses the lot.
    Facade.deleteKalkuleDefinitioner(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKalkuleDefinitioner &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // Each id is checked only when its turn comes, after the earlier ones have been
                // deleted. An id given twice is therefore unknown the second time, and that too
                // refuses the lot.
                for (const QString &id : std::as_const(A.ids))
                    SletKalkuledef(Db, KraevKalkuledef(Db, id));
            });
        });

    Facade.listBudgetDefRuder(TAccess::Read, [](TCall &C, TFacade::TListBudgetDefRuder &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return DefRuder(Db); });
    });

    // A pane the definition does not have is refused; a version without lines gives none.
    Facade.listBudgetDefLinier(TAccess::Read, [](TCall &C, TFacade::TListBudgetDefLinier &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            // Compares trimmed ids just as DefLinier does; the two must agree, or a pane accepted
            // here could come back without its lines.
            TSqlStatement rude(Db, "SELECT 1 FROM budget_def_rude WHERE trim(rude_id) = trim(?1)");
            rude.Bind(1, A.rudeId);
            if (!rude.Step())
                throw Afvisning(Db, kRudeUkendt, A.rudeId);
            DefLinier(Db, A.rudeId, A.versionNr, A.linier, A.intervaller);
        });
    });

    Facade.listKalkuleLinier(TAccess::Read, [](TCall &C, TFacade::TListKalkuleLinier &A) {
        // KraevKalkuledef tells an unknown definition, which is refused, from one without lines,
        // which gives an empty list.
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return KalkuledefinitionsLinier(Db, KraevKalkuledef(Db, A.kalkuledefinitionId)); });
    });

    // A line that is gone reads as a line without id, which the client drops.
    Facade.listKalkuleLinie(TAccess::Read, [](TCall &C, TFacade::TListKalkuleLinie &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KalkuledefinitionslinieState linie = FindKdLinie(Db, Hovedmodul::RowOfId(A.id));
            return linie ? linie : std::make_shared<TKalkuledefinitionslinieState>();
        });
    });

    Facade.saveKalkuleLinie(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKalkuleLinie &A) {
        // Works on a copy, because the stamps below are written into the line before it is saved.
        auto linie = std::make_shared<TKalkuledefinitionslinieState>(Hovedmodul::Given(A.linie, "Linien"));
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const qint64 definition = KraevKalkuledef(Db, A.kalkuledefinitionId);
            const int idag = Hovedmodul::Today();
            const QString ini = Hovedmodul::Initialer(C);
            // Looks up the stored line by id alone. Whether it belongs to the definition is
            // settled later by GemKdLinie, whose refusal undoes the save. An id whose row is gone
            // lands in the else branch here and is then refused by the same function.
            if (KalkuledefinitionslinieState foer = FindKdLinie(Db, Hovedmodul::RowOfId(linie->id()))) {
                // The distribution's own stamp moves only when its code or a percentage changed.
                const bool samme = KdFordeling(foer) == KdFordeling(linie);
                // The earlier stamp is taken from the stored line, not from the client's. Changing
                // only the text of a line keeps the distribution's old date and initials, while
                // changing one percentage sets both to today and the caller.
                linie->setAjourDatoMf(samme ? foer->ajourDatoMf() : idag);
                linie->setAjourIniMf(samme ? foer->ajourIniMf() : ini);
            } else {
                linie->setAjourDatoMf(idag);
                linie->setAjourIniMf(ini);
            }
            // The line's own stamp moves with each save. It must be set before GemKdLinie, which
            // serializes the line as it stands.
            linie->setAjourDato(idag);
            linie->setAjourIni(ini);
            const qint64 raekke = GemKdLinie(Db, definition, linie);
            // Comes after the line is saved, as a new line has no row number until then.
            GemKdFoersteInterval(Db, raekke, *linie);
            // Reading again gives the new id, and the first interval and the count as they stand
            // after the save.
            return FindKdLinie(Db, raekke);
        });
    });

    Facade.deleteKalkuleLinie(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKalkuleLinie &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            const qint64 raekke = Hovedmodul::RowOfId(A.id);
            // The line is found by its own id, without a definition. A second delete of the same
            // line is refused as unknown.
            if (!FindKdLinie(Db, raekke))
                throw Afvisning(Db, kKalkulelinieUkendt, A.id);
            // Intervals go before their line, so that no interval is left referring to a missing
            // line.
            TSqlStatement(Db, "DELETE FROM budget_kalkuledef_interval WHERE linie_id = ?1").Bind(1, raekke).Run();
            TSqlStatement(Db, "DELETE FROM budget_kalkuledef_linie WHERE id = ?1").Bind(1, raekke).Run();
        });
    });

    Facade.listKalkuleKontoIntervaller(TAccess::Read, [](TCall &C, TFacade::TListKalkuleKontoIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 linie = KraevKdLinie(Db, A.kalkuledefinitionId, A.kalkulelinieId);
            // Same order as in KdLinie, so the first interval listed here is the one shown on the
            // line itself.
            TSqlStatement q(Db,
                "SELECT id, konto_fra, konto_til FROM budget_kalkuledef_interval WHERE linie_id = ?1 "
                "ORDER BY konto_fra, konto_til, id");
            q.Bind(1, linie);
            KalkuledefinitionKontoIntervalStateArray result;
            while (q.Step())
                result.append(KdInterval(q));
            return result;
        });
    });

    Facade.saveKalkuleKontoInterval(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKalkuleKontoInterval &A) {
            const TKalkuledefinitionKontoIntervalState &i = Hovedmodul::Given(A.interval, "Kontointervallet");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 linie = KraevKdLinie(Db, A.kalkuledefinitionId, A.kalkulelinieId);
                const int fra = i.kontoGrundFra() * 100 + i.kontoSpecFra();
                const int til = i.kontoGrundTil() * 100 + i.kontoSpecTil();
                // Sub-accounts must lie within 0 to 99, or they would spill over into the next
                // basic account: 1010 with sub-account 100 gives 101100, the same number as 1011
                // with 0. Equal ends are allowed and make an interval of one account.
                if (i.kontoGrundFra() < 1 || til < fra || i.kontoSpecFra() < 0 || i.kontoSpecFra() > 99
                    || i.kontoSpecTil() < 0 || i.kontoSpecTil() > 99)
                    throw Afvisning(Db, kKontoIntervalUgyldigt, i.id(), QStringLiteral("kontoGrundTil"));
                qint64 raekke = Hovedmodul::RowOfId(i.id());
                if (raekke == 0) {
                    TSqlStatement(Db,
                        "INSERT INTO budget_kalkuledef_interval (linie_id, konto_fra, konto_til) VALUES (?1, ?2, ?3)")
                        .Bind(1, linie)
                        .Bind(2, fra)
                        .Bind(3, til)
                        .Run();
                    raekke = sqlite3_last_insert_rowid(Db);
                } else {
                    // Tied to the line as well as the id, so an interval of another line is not
                    // changed.
                    TSqlStatement(Db,
                        "UPDATE budget_kalkuledef_interval SET konto_fra = ?3, konto_til = ?4 "
                        "WHERE id = ?1 AND linie_id = ?2")
                        .Bind(1, raekke)
                        .Bind(2, linie)
                        .Bind(3, fra)
                        .Bind(4, til)
                        .Run();
                    // No row matched: the interval is gone or belongs to another line.
                    if (sqlite3_changes(Db) == 0)
                        throw Afvisning(Db, kKontoIntervalUkendt, i.id());
                }
                TSqlStatement q(Db, "SELECT id, konto_fra, konto_til FROM budget_kalkuledef_interval WHERE id = ?1");
                q.Bind(1, raekke);
                // The result needs no test, as the row was inserted or updated just above in the
                // same transaction.
                q.Step();
                return KdInterval(q);
            });
        });

    Facade.deleteKalkuleKontoInterval(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKalkuleKontoInterval &A) {
            // A single statement, so no transaction is asked for. The count of changes is read
            // within the same callback, on the same connection, before anything else can write
            // through it; 0 means there was no such interval, and the client is told so.
            C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM budget_kalkuledef_interval WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.id))
                    .Run();
                if (sqlite3_changes(Db) == 0)
                    throw Afvisning(Db, kKontoIntervalUkendt, A.id);
            });
        });
}

} // namespace Budget
