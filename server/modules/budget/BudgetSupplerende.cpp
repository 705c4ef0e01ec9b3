// The budget facade's definition lines with their intervals, the panes by picture, the option code
// table, and the supplementary information of the panes "FA" and "FB". A definition line's members
// beyond what the figure engine reads live in tables of their own beside the store's. A supplementary
// line is a definition line with a reference number. The one-column screen keeps its values per
// property (0 at land level), alternative, site and period; the five columns of the budget screens show
// the store's values of the task of each column of the set-up.

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// These codes are what Refusal is thrown with, and each has its Danish text in
// kSupplerendeFejltekster. A code added here needs a row there too, because SeedSupplerendeDemo
// stores the texts by walking that table, not this list.
constexpr int kLinieUkendt = 1820418;
constexpr int kLinienrFindes = 1820419;
constexpr int kIntervalUgyldigt = 1820420;
constexpr int kValgmulighedUkendt = 1820421;
constexpr int kRefVaerdiFindes = 1820422;
constexpr int kLinieUdenVaerdi = 1820423;
constexpr int kIkkeValgmulighed = 1820424;
constexpr int kVersionUkendt = 1820425;
constexpr int kIntervalUkendt = 1820426;

struct TSupplerendeFejltekst
{
    int Kode;
    const char *Tekst;
};

// The texts hold Danish letters, so the seeding turns them into QString with fromUtf8. The order
// of the rows does not matter, since each row carries its own code.
constexpr TSupplerendeFejltekst kSupplerendeFejltekster[] = {
    {kLinieUkendt, "Budgetlinien findes ikke i ruden."},
    {kLinienrFindes, "Linienummeret findes allerede i ruden."},
    {kIntervalUgyldigt, "Intervallets fra er større end dets til."},
    {kValgmulighedUkendt, "Valgmuligheden findes ikke."},
    {kRefVaerdiFindes, "Værdien findes allerede for referencenummeret."},
    {kLinieUdenVaerdi, "Linien har ingen oplysning, der kan gemmes."},
    {kIkkeValgmulighed, "Værdien er ikke en af liniens valgmuligheder."},
    {kVersionUkendt, "Budgetversionen findes ikke."},
    {kIntervalUkendt, "Intervallet findes ikke."},
};

// Run statement by statement by CreateSupplerendeSchema. IF NOT EXISTS keeps the data of a table
// that is already there, but it also means that a column added to a statement here does not reach
// a database that already has the table. The two _mer tables use the id of the store's own row as
// their primary key, so a line or an interval has at most one such row, and may have none.
constexpr const char *kSupplerendeSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS budget_def_linie_mer (
        linie_id INTEGER PRIMARY KEY REFERENCES budget_def_linie ON DELETE CASCADE,
        kontoplan TEXT NOT NULL DEFAULT '',
        virkform TEXT NOT NULL DEFAULT '',
        result_likvid INTEGER NOT NULL DEFAULT 0,
        fortegn INTEGER NOT NULL DEFAULT 0,
        valgNr INTEGER NOT NULL DEFAULT 0,
        gemRefNrPrimo INTEGER NOT NULL DEFAULT 0,
        gemRefNrUltimo INTEGER NOT NULL DEFAULT 0,
        hentRefNrPrimo INTEGER NOT NULL DEFAULT 0,
        hentRefNrUltimo INTEGER NOT NULL DEFAULT 0,
        tusindtal INTEGER NOT NULL DEFAULT 0,
        gruppenr INTEGER NOT NULL DEFAULT 0,
        tekstnr INTEGER NOT NULL DEFAULT 0,
        kolonneTekst1 TEXT NOT NULL DEFAULT '',
        kolonneTekst2 TEXT NOT NULL DEFAULT '',
        kolonneTekst3 TEXT NOT NULL DEFAULT '',
        kolonneTekst4 TEXT NOT NULL DEFAULT '',
        billedKodeRude TEXT NOT NULL DEFAULT '',
        antalDecimaler1 INTEGER NOT NULL DEFAULT 0,
        antalDecimaler2 INTEGER NOT NULL DEFAULT 0,
        antalDecimaler3 INTEGER NOT NULL DEFAULT 0,
        antalDecimaler4 INTEGER NOT NULL DEFAULT 0,
        navneKontoGrund INTEGER NOT NULL DEFAULT 0,
        navneKontoSpec INTEGER NOT NULL DEFAULT 0,
        notenr TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS budget_def_interval_mer (
        interval_id INTEGER PRIMARY KEY REFERENCES budget_def_interval ON DELETE CASCADE,
        undertrykBeregnSum INTEGER NOT NULL DEFAULT 0,
        ret TEXT NOT NULL DEFAULT ' ',
        kontoplan TEXT NOT NULL DEFAULT '',
        virkform TEXT NOT NULL DEFAULT '',
        virkkode INTEGER NOT NULL DEFAULT 0,
        fortegn INTEGER NOT NULL DEFAULT 0,
        vendFortegn INTEGER NOT NULL DEFAULT 0,
        opstil INTEGER NOT NULL DEFAULT 0,
        jordKonto INTEGER NOT NULL DEFAULT 0,
        diverseKonto INTEGER NOT NULL DEFAULT 0,
        afsnit INTEGER NOT NULL DEFAULT 0,
        delAfsnit INTEGER NOT NULL DEFAULT 0,
        note TEXT NOT NULL DEFAULT '',
        sekvens INTEGER NOT NULL DEFAULT 0,
        oplysning_type INTEGER NOT NULL DEFAULT 0,
        prev_ref_type INTEGER NOT NULL DEFAULT 0))",
    // The option code table: the values a supplementary line of a reference number may take.
    R"(CREATE TABLE IF NOT EXISTS budget_valgmulighed (
        id INTEGER PRIMARY KEY,
        reference_nr INTEGER NOT NULL,
        afl_kode INTEGER NOT NULL DEFAULT 0,
        sekvens INTEGER NOT NULL DEFAULT 0,
        tekst TEXT NOT NULL,
        ref_vaerdi INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (reference_nr, ref_vaerdi)))",
    // The kind of value (supplerendeoplysninger::SupplOplType) of a reference number's lines.
    R"(CREATE TABLE IF NOT EXISTS budget_sup_reference (
        reference_nr INTEGER PRIMARY KEY,
        oplysning_type INTEGER NOT NULL,
        dato_kode TEXT NOT NULL DEFAULT ' '))",
    // A value: system number 0 at land level; the period of the task it belongs to.
    R"(CREATE TABLE IF NOT EXISTS budget_sup_vaerdi (
        system_nummer INTEGER NOT NULL,
        reference_nr INTEGER NOT NULL,
        alternativ_nr INTEGER NOT NULL,
        sted_nr INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        numerisk REAL NOT NULL DEFAULT 0,
        boolsk INTEGER NOT NULL DEFAULT 0,
        dato INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (system_nummer, reference_nr, alternativ_nr, sted_nr, fra_dato, til_dato)))",
};

using supplerendeoplysninger::SupplOplType;

// Definition lines and intervals.

budget::BudgetDefLinieState DefLinieAf(sqlite3 *Db, qint64 Id)
{
    // The LEFT JOIN lets a line without a row in budget_def_linie_mer be read as well; an inner
    // join would make such a line look unknown. The coalesce calls give its text and enumeration
    // members an empty or zero value instead of null. The enumerations are fetched by position
    // further down, so a column put in the middle of this list shifts every index after it.
    TSqlStatement q(Db,
        "SELECT l.version_nr AS versionNr, l.linienr, l.linietekst, l.lik_tekst AS likTekst, l.niveau, "
        "coalesce(m.kontoplan, '') AS kontoplan, coalesce(m.virkform, '') AS virkform, coalesce(m.result_likvid, 0), "
        "coalesce(m.fortegn, 0), m.valgNr, l.fed, l.kursiv, l.vis_altid AS visAltid, "
        "l.skrive_beskyttet AS skriveBeskyttet, l.vend_fortegn AS vendFortegn, "
        "l.undertryk_vis_sum AS undertrykVisSum, m.gemRefNrPrimo, m.gemRefNrUltimo, m.hentRefNrPrimo, "
        "m.hentRefNrUltimo, l.udfold AS udfold_nr, l.linie_sum AS linieSum, l.tom_linie, m.tusindtal, l.streg AS "
        "streg_nr, "
        "l.ajour_dato AS ajourDato, l.ajour_ini AS ajourIni, m.gruppenr, m.tekstnr, m.kolonneTekst1, "
        "m.kolonneTekst2, m.kolonneTekst3, m.kolonneTekst4, m.billedKodeRude, m.antalDecimaler1, m.antalDecimaler2, "
        "m.antalDecimaler3, m.antalDecimaler4, m.navneKontoGrund, m.navneKontoSpec, m.notenr "
        "FROM budget_def_linie l LEFT JOIN budget_def_linie_mer m ON m.linie_id = l.id WHERE l.id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kLinieUkendt);
    // The enumeration members and the id are set by hand after RowValue. The indexes count from 0
    // in the SELECT: 7 is result_likvid, 8 fortegn, 20 udfold, 22 tom_linie and 24 streg.
    auto l = RowValue<budget::TBudgetDefLinieState>(q);
    l->setId(Hovedmodul::IdOfRow(Id));
    l->setResultLikvid(budget::ResultatLikvidType(q.Int(7)));
    l->setFortegn(budget::FortegnType(q.Int(8)));
    l->setUdfold(budget::UdfoldType(q.Int(20)));
    l->setTomLinie(budget::TomLinieType(q.Int(22)));
    l->setStreg(budget::StregType(q.Int(24)));
    return l;
}

// Reads one interval with its extra members, in the same way as DefLinieAf reads a line: LEFT JOIN
// for an interval without a _mer row, and enumerations by position. NavneKontoInterval makes
// intervals that have no such row, so the join must stay an outer one.
budget::BudgetDefLinieIntervalState IntervalAf(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db,
        "SELECT i.fra_interval AS fraInterval, i.til_interval AS tilInterval, i.i_type, i.ref_nr AS refNr, "
        "i.raekkefoelge AS raekkeFoelge, i.post_type, i.primo_ultimo, i.linie_id, m.undertrykBeregnSum, "
        "coalesce(m.ret, ' ') AS ret, coalesce(m.kontoplan, '') AS kontoplan, coalesce(m.virkform, '') AS virkform, "
        "coalesce(m.virkkode, 0), coalesce(m.fortegn, 0), m.vendFortegn, coalesce(m.opstil, 0), m.jordKonto, "
        "m.diverseKonto, m.afsnit, m.delAfsnit, coalesce(m.note, '') AS note, m.sekvens, "
        "coalesce(m.oplysning_type, 0), coalesce(m.prev_ref_type, 0) "
        "FROM budget_def_interval i LEFT JOIN budget_def_interval_mer m ON m.interval_id = i.id WHERE i.id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kIntervalUkendt);
    auto i = RowValue<budget::TBudgetDefLinieIntervalState>(q);
    i->setId(Hovedmodul::IdOfRow(Id));
    // Positions in the SELECT, counted from 0: 2 i_type, 5 post_type, 6 primo_ultimo, 7 linie_id,
    // 12 virkkode, 13 fortegn, 15 opstil, 22 oplysning_type and 23 prev_ref_type. Keep them in
    // step with the column list.
    i->setIType(budget::IntervalType(q.Int(2)));
    i->setPostType(budget::PosteringsType(q.Int(5)));
    i->setPrimoUltimo(budget::PrimoUltimoType(q.Int(6)));
    i->setBudgetDefLinieID(Hovedmodul::IdOfRow(q.Int(7)));
    i->setVirkkode(budget::VirksomhedsKode(q.Int(12)));
    i->setFortegn(budget::FortegnType(q.Int(13)));
    i->setOpstil(budget::OpstilType(q.Int(15)));
    i->setOplysningType(SupplOplType(q.Int(22)));
    i->setPrevRefType(budget::PreviewRefType(q.Int(23)));
    return i;
}

// The id breaks ties between intervals with the same raekkefoelge, which keeps the order steady
// from call to call. Each interval is read with a query of its own through IntervalAf, so the
// members are put together in one place. A line without intervals gives an empty array.
budget::BudgetDefLinieIntervalStateArray LiniensIntervaller(sqlite3 *Db, qint64 Linie)
{
    TSqlStatement q(Db, "SELECT id FROM budget_def_interval WHERE linie_id = ?1 ORDER BY raekkefoelge, id");
    q.Bind(1, Linie);
    budget::BudgetDefLinieIntervalStateArray intervaller;
    while (q.Step())
        intervaller.append(IntervalAf(Db, q.Int(0)));
    return intervaller;
}

// The interval kind of a pane by its rudeId; refused when there is none.
int RudensType(sqlite3 *Db, const QString &RudeId)
{
    // Some callers drop the returned kind and call this for the refusal alone: RudensSupLinier and
    // the handler that deletes a version's lines would otherwise treat an unknown pane as an empty
    // one.
    TSqlStatement q(Db, "SELECT i_type FROM budget_def_rude WHERE rude_id = ?1");
    q.Bind(1, RudeId);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kRudeUkendt);
    return int(q.Int(0));
}

// The line of an id in the pane; refused when the pane has no such line.
qint64 RudensLinie(sqlite3 *Db, const QString &RudeId, const QString &LinieId)
{
    // The pane is part of the condition, so the id of a line in another pane is refused just like
    // an id that does not exist. The callers can then change or delete by the row id alone.
    TSqlStatement q(Db, "SELECT id FROM budget_def_linie WHERE id = ?1 AND rude_id = ?2");
    q.Bind(1, Hovedmodul::RowOfId(LinieId)).Bind(2, RudeId);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kLinieUkendt);
    return q.Int(0);
}

// Stores the line in the pane and version (a new one is added) with every member it carries.
qint64 GemDefLinie(
    sqlite3 *Db, const QString &RudeId, int Version, const budget::TBudgetDefLinieState &L, const QString &UserId)
{
    // Reading the kind first also refuses an unknown pane before anything is written. The kind is
    // used further down to choose the letter of the line.
    const int rudeType = RudensType(Db, RudeId);
    TSqlStatement version(Db, "SELECT 1 FROM budget_version WHERE version_nr = ?1");
    version.Bind(1, Version);
    if (!version.Step())
        throw Hovedmodul::Refusal(Db, kVersionUkendt);
    // Row id 0 means a new line. Any other id must belong to this pane, and the line's present
    // letter is then fetched so that saving does not lose it.
    qint64 id = Hovedmodul::RowOfId(L.id());
    QString art;
    if (id != 0) {
        id = RudensLinie(Db, RudeId, L.id());
        TSqlStatement q(Db, "SELECT art FROM budget_def_linie WHERE id = ?1");
        q.Bind(1, id);
        // The result of the step needs no test: RudensLinie has just found the row with this id.
        q.Step();
        art = q.Text(0);
    }
    // A line number may occur once in a pane and version. The line itself is left out by its id,
    // so it can be saved again under its own number; for a new line the id is 0. The same number
    // in another version of the pane is allowed.
    TSqlStatement findes(
        Db, "SELECT 1 FROM budget_def_linie WHERE rude_id = ?1 AND version_nr = ?2 AND linienr = ?3 AND id <> ?4");
    findes.Bind(1, RudeId).Bind(2, Version).Bind(3, L.linienr()).Bind(4, id);
    if (findes.Step())
        throw Hovedmodul::Refusal(Db, kLinienrFindes);
    // The letter that a line gets from its pane when nothing else decides it. "S" matters most in
    // this file: kSupLinieSql reads lines with that letter alone, so a line saved with another
    // letter does not show among the supplementary lines.
    const QString egenArt = rudeType == int(budget::IntervalType::PRODUKTIONSGREN) ? QStringLiteral("P")
        : rudeType == int(budget::IntervalType::BUDGETOPLYSNINGER)                 ? QStringLiteral("S")
                                                                                   : QStringLiteral("O");
    // A line with a sum expression is "T" whatever the pane. When the expression is emptied, the
    // old "T" must go, and the line falls back to the letter of its pane: a stored "T" with a
    // blank linieSum in a BUDGETOPLYSNINGER pane becomes "S". Any other stored letter is kept,
    // even where it differs from the pane's own.
    if (!L.linieSum().trimmed().isEmpty())
        art = QStringLiteral("T");
    else if (art.isEmpty() || art == QLatin1String("T"))
        art = egenArt;
    // Both statements number their parameters alike from ?1 to ?19, so one run of Bind calls
    // serves both; a new column must get the same number in each. The UPDATE does not name
    // reference_nr, so a line that is saved again keeps its reference number and with it its
    // stored values.
    TSqlStatement gem(Db,
        id == 0 ? "INSERT INTO budget_def_linie (rude_id, version_nr, linienr, art, linietekst, lik_tekst, niveau, "
                  "fed, kursiv, vis_altid, skrive_beskyttet, vend_fortegn, undertryk_vis_sum, udfold, linie_sum, "
                  "tom_linie, streg, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                  "?13, ?14, ?15, ?16, ?17, ?18, ?19)"
                : "UPDATE budget_def_linie SET version_nr = ?2, linienr = ?3, art = ?4, linietekst = ?5, lik_tekst = "
                  "?6, niveau = ?7, "
                  "fed = ?8, kursiv = ?9, vis_altid = ?10, skrive_beskyttet = ?11, vend_fortegn = ?12, "
                  "undertryk_vis_sum = ?13, udfold = ?14, linie_sum = ?15, tom_linie = ?16, streg = ?17, "
                  "ajour_dato = ?18, ajour_ini = ?19 WHERE id = ?20 AND rude_id = ?1");
    gem.Bind(1, RudeId).Bind(2, Version).Bind(3, L.linienr()).Bind(4, art).Bind(5, L.linietekst());
    gem.Bind(6, L.likTekst()).Bind(7, L.niveau()).Bind(8, L.fed() ? 1 : 0).Bind(9, L.kursiv() ? 1 : 0);
    gem.Bind(10, L.visAltid() ? 1 : 0).Bind(11, L.skriveBeskyttet() ? 1 : 0).Bind(12, L.vendFortegn() ? 1 : 0);
    gem.Bind(13, L.undertrykVisSum() ? 1 : 0).Bind(14, int(L.udfold())).Bind(15, L.linieSum());
    gem.Bind(16, int(L.tomLinie())).Bind(17, int(L.streg())).Bind(18, Hovedmodul::Today()).Bind(19, UserId);
    // Parameter 20 exists in the UPDATE alone, so it is bound just for a line that has a row
    // already.
    if (id != 0)
        gem.Bind(20, id);
    gem.Run();
    // The id of the new row is taken on the same connection straight after the insert, because the
    // _mer row below needs it as its key.
    if (id == 0)
        id = sqlite3_last_insert_rowid(Db);
    // The row is replaced as a whole, which covers a new line, a line that had no _mer row, and a
    // change, with one statement. A replaced row starts from the column defaults, so a column
    // added to the table but not listed here would lose its value at each save.
    TSqlStatement mer(Db,
        "INSERT OR REPLACE INTO budget_def_linie_mer (linie_id, kontoplan, virkform, result_likvid, fortegn, valgNr, "
        "gemRefNrPrimo, gemRefNrUltimo, hentRefNrPrimo, hentRefNrUltimo, tusindtal, gruppenr, tekstnr, kolonneTekst1, "
        "kolonneTekst2, kolonneTekst3, kolonneTekst4, billedKodeRude, antalDecimaler1, antalDecimaler2, "
        "antalDecimaler3, antalDecimaler4, navneKontoGrund, navneKontoSpec, notenr) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
        "?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25)");
    mer.Bind(1, id).Bind(2, L.kontoplan()).Bind(3, L.virkform()).Bind(4, int(L.resultLikvid()));
    mer.Bind(5, int(L.fortegn())).Bind(6, L.valgNr()).Bind(7, L.gemRefNrPrimo()).Bind(8, L.gemRefNrUltimo());
    mer.Bind(9, L.hentRefNrPrimo()).Bind(10, L.hentRefNrUltimo()).Bind(11, L.tusindtal() ? 1 : 0);
    mer.Bind(12, L.gruppenr()).Bind(13, L.tekstnr()).Bind(14, L.kolonneTekst1()).Bind(15, L.kolonneTekst2());
    mer.Bind(16, L.kolonneTekst3()).Bind(17, L.kolonneTekst4()).Bind(18, L.billedKodeRude());
    mer.Bind(19, L.antalDecimaler1()).Bind(20, L.antalDecimaler2()).Bind(21, L.antalDecimaler3());
    // The specification has a meaning only together with a naming account. With navneKontoGrund 0
    // or negative both are stored as 0: a ground of 0 with a specification of 5 is saved as 0 and
    // 0. NavneKontoInterval uses the same test.
    mer.Bind(22, L.antalDecimaler4()).Bind(23, L.navneKontoGrund() > 0 ? L.navneKontoGrund() : 0);
    mer.Bind(24, L.navneKontoGrund() > 0 ? L.navneKontoSpec() : 0).Bind(25, L.notenr());
    mer.Run();
    return id;
}

// Adds or changes one interval of a line and returns its row id. The line is taken as already
// checked; the handler gets it from RudensLinie before calling.
qint64 GemInterval(sqlite3 *Db, qint64 Linie, const budget::TBudgetDefLinieIntervalState &I)
{
    // Equal ends are accepted and stand for a single number, the form that NavneKontoInterval
    // stores.
    if (I.fraInterval() > I.tilInterval())
        throw Hovedmodul::Refusal(Db, kIntervalUgyldigt);
    qint64 id = Hovedmodul::RowOfId(I.id());
    if (id != 0) {
        // An interval may be changed only through the line that owns it. Without the linie_id
        // condition, the UPDATE would match no row for another line's interval, while the _mer row
        // below would still be overwritten.
        TSqlStatement q(Db, "SELECT 1 FROM budget_def_interval WHERE id = ?1 AND linie_id = ?2");
        q.Bind(1, id).Bind(2, Linie);
        if (!q.Step())
            throw Hovedmodul::Refusal(Db, kIntervalUkendt);
    }
    // As in GemDefLinie, the two statements share their numbering from ?1 to ?8, and the UPDATE
    // adds the id as ?9. The owner, ?1, is a value in the INSERT but a condition in the UPDATE, so
    // an interval is not moved to another line.
    TSqlStatement gem(Db,
        id == 0 ? "INSERT INTO budget_def_interval (linie_id, fra_interval, til_interval, i_type, ref_nr, post_type, "
                  "primo_ultimo, raekkefoelge) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                : "UPDATE budget_def_interval SET fra_interval = ?2, til_interval = ?3, i_type = ?4, ref_nr = ?5, "
                  "post_type = ?6, primo_ultimo = ?7, raekkefoelge = ?8 WHERE id = ?9 AND linie_id = ?1");
    gem.Bind(1, Linie).Bind(2, I.fraInterval()).Bind(3, I.tilInterval()).Bind(4, int(I.iType())).Bind(5, I.refNr());
    gem.Bind(6, int(I.postType())).Bind(7, int(I.primoUltimo())).Bind(8, I.raekkeFoelge());
    if (id != 0)
        gem.Bind(9, id);
    gem.Run();
    if (id == 0)
        id = sqlite3_last_insert_rowid(Db);
    // Replaced whole, like the _mer row of a line, so the caller must send all the members: one
    // left at its empty value overwrites what was stored.
    TSqlStatement mer(Db,
        "INSERT OR REPLACE INTO budget_def_interval_mer (interval_id, undertrykBeregnSum, ret, kontoplan, virkform, "
        "virkkode, fortegn, vendFortegn, opstil, jordKonto, diverseKonto, afsnit, delAfsnit, note, sekvens, "
        "oplysning_type, prev_ref_type) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
        "?16, ?17)");
    mer.Bind(1, id).Bind(2, I.undertrykBeregnSum() ? 1 : 0).Bind(3, Hovedmodul::TegnTekst(I.ret()));
    mer.Bind(4, I.kontoplan()).Bind(5, I.virkform()).Bind(6, int(I.virkkode())).Bind(7, int(I.fortegn()));
    mer.Bind(8, I.vendFortegn() ? 1 : 0).Bind(9, int(I.opstil())).Bind(10, I.jordKonto());
    mer.Bind(11, I.diverseKonto() ? 1 : 0).Bind(12, I.afsnit()).Bind(13, I.delAfsnit()).Bind(14, I.note());
    mer.Bind(15, I.sekvens()).Bind(16, int(I.oplysningType())).Bind(17, int(I.prevRefType()));
    mer.Run();
    return id;
}

// A line with a naming account reads that account: it gets an account interval of it unless one of its
// account intervals holds it already.
void NavneKontoInterval(sqlite3 *Db, qint64 Linie, const budget::TBudgetDefLinieState &L)
{
    // Without a naming account there is nothing to add. Intervals from an earlier naming account
    // are left as they are, since this function adds but does not remove.
    if (L.navneKontoGrund() <= 0)
        return;
    // The account number keeps its last two digits for the specification: ground 1234 with
    // specification 5 gives 123405. The numbers stay distinct as long as the specification is
    // between 0 and 99.
    const int konto = L.navneKontoGrund() * 100 + L.navneKontoSpec();
    // BETWEEN includes both ends. An account interval from 123400 to 123499 therefore covers
    // account 123405, and no new one is made, so saving the same line repeatedly does not pile up
    // intervals.
    TSqlStatement q(Db,
        "SELECT 1 FROM budget_def_interval WHERE linie_id = ?1 AND i_type = 1 AND ?2 BETWEEN fra_interval AND "
        "til_interval");
    q.Bind(1, Linie).Bind(2, konto);
    if (q.Step())
        return;
    // Both ends are the account itself, and the interval goes last: after intervals with
    // raekkefoelge 1 and 2 it gets 3, and on a line with none it gets 1. No _mer row is written;
    // IntervalAf supplies empty values for it.
    TSqlStatement(Db,
        "INSERT INTO budget_def_interval (linie_id, fra_interval, til_interval, i_type, raekkefoelge) "
        "VALUES (?1, ?2, ?2, 1, (SELECT coalesce(max(raekkefoelge), 0) + 1 FROM budget_def_interval WHERE linie_id = "
        "?1))")
        .Bind(1, Linie)
        .Bind(2, konto)
        .Run();
}

// Deletes from the inside out. The extra rows of the intervals go first, because their ids are
// found through budget_def_interval and could not be looked up once those rows were gone. Deleting
// each table by hand gives the same result whether or not SQLite enforces foreign keys on the
// connection. Values in budget_sup_vaerdi are stored by reference number, not by line, and stay.
void SletDefLinie(sqlite3 *Db, qint64 Linie)
{
    TSqlStatement(Db,
        "DELETE FROM budget_def_interval_mer WHERE interval_id IN (SELECT id FROM budget_def_interval WHERE linie_id = "
        "?1)")
        .Bind(1, Linie)
        .Run();
    TSqlStatement(Db, "DELETE FROM budget_def_interval WHERE linie_id = ?1").Bind(1, Linie).Run();
    TSqlStatement(Db, "DELETE FROM budget_def_linie_mer WHERE linie_id = ?1").Bind(1, Linie).Run();
    TSqlStatement(Db, "DELETE FROM budget_def_linie WHERE id = ?1").Bind(1, Linie).Run();
}

// Options and panes.

budget::ValgmulighedStateArray Valgmuligheder(sqlite3 *Db, int ReferenceNr = -1)
{
    // A negative ReferenceNr, the default, switches the filter off and gives the options of all
    // reference numbers. The text of a reference number comes from its supplementary line in the
    // highest version, so a renamed line shows its newest text; with no such line the text is
    // empty.
    TSqlStatement q(Db,
        "SELECT v.id, v.reference_nr AS referenceNr, coalesce((SELECT l.linietekst FROM budget_def_linie l "
        "WHERE l.reference_nr = v.reference_nr AND l.art = 'S' ORDER BY l.version_nr DESC LIMIT 1), '') "
        "AS referenceTekst, v.afl_kode AS aflKode, v.sekvens, v.tekst, v.ref_vaerdi AS refVaerdi, "
        "v.ajour_dato AS ajourDato, v.ajour_ini AS ajourIni FROM budget_valgmulighed v "
        "WHERE ?1 < 0 OR v.reference_nr = ?1 ORDER BY v.reference_nr, v.sekvens, v.id");
    q.Bind(1, ReferenceNr);
    budget::ValgmulighedStateArray valg;
    while (q.Step()) {
        auto v = RowValue<budget::TValgmulighedState>(q);
        v->setId(Hovedmodul::IdOfRow(q.Int(0)));
        valg.append(v);
    }
    return valg;
}

// Searches the full list instead of running a query of its own, so an option looks the same here
// as in the list, with its reference text included. The delete handler also uses it as a plain
// test that the option exists.
budget::ValgmulighedState ValgmulighedAf(sqlite3 *Db, qint64 Id)
{
    for (const budget::ValgmulighedState &v : Valgmuligheder(Db)) {
        if (Hovedmodul::RowOfId(v->id()) == Id)
            return v;
    }
    throw Hovedmodul::Refusal(Db, kValgmulighedUkendt);
}

budget::ValgmulighedState GemValgmulighed(
    sqlite3 *Db, const QString &Id, const budget::TValgmulighedState &V, const QString &UserId)
{
    // The id given beside the option decides between adding and changing; the id inside V is not
    // looked at. Row id 0 adds a new option.
    qint64 id = Hovedmodul::RowOfId(Id);
    if (id != 0) {
        TSqlStatement q(Db, "SELECT 1 FROM budget_valgmulighed WHERE id = ?1");
        q.Bind(1, id);
        if (!q.Step())
            throw Hovedmodul::Refusal(Db, kValgmulighedUkendt);
    }
    // The same rule as the table's UNIQUE constraint, tested first so that the user gets the text
    // of kRefVaerdiFindes instead of a database error. The option's own row is left out, so
    // changing just its text is accepted.
    TSqlStatement findes(
        Db, "SELECT 1 FROM budget_valgmulighed WHERE reference_nr = ?1 AND ref_vaerdi = ?2 AND id <> ?3");
    findes.Bind(1, V.referenceNr()).Bind(2, V.refVaerdi()).Bind(3, id);
    if (findes.Step())
        throw Hovedmodul::Refusal(Db, kRefVaerdiFindes);
    // Parameters ?1 to ?7 are shared by the two statements; ?8 is the id in the UPDATE and is
    // bound only there.
    TSqlStatement gem(Db,
        id == 0 ? "INSERT INTO budget_valgmulighed (reference_nr, afl_kode, sekvens, tekst, ref_vaerdi, ajour_dato, "
                  "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
                : "UPDATE budget_valgmulighed SET reference_nr = ?1, afl_kode = ?2, sekvens = ?3, tekst = ?4, "
                  "ref_vaerdi = ?5, ajour_dato = ?6, ajour_ini = ?7 WHERE id = ?8");
    gem.Bind(1, V.referenceNr()).Bind(2, V.aflKode()).Bind(3, V.sekvens()).Bind(4, V.tekst()).Bind(5, V.refVaerdi());
    gem.Bind(6, Hovedmodul::Today()).Bind(7, UserId);
    if (id != 0)
        gem.Bind(8, id);
    gem.Run();
    // The option is read back, so the answer carries the reference text, today's date and the
    // initials as stored, not as the caller sent them.
    return ValgmulighedAf(Db, id != 0 ? id : sqlite3_last_insert_rowid(Db));
}

budget::BudgetDefRudeStateArray Ruder(sqlite3 *Db, const char *Where, int Vaerdi)
{
    // Where is put into the SQL as it stands, so it must be a fixed piece of text in the code, as
    // both callers pass. The value that varies goes in through ?1, which the condition therefore
    // has to mention.
    TSqlStatement q(Db,
        std::string(
            "SELECT id, rude_id AS rudeId, rude_navn AS rudeNavn, i_type, b_omraade FROM budget_def_rude WHERE ")
            + Where + " ORDER BY id");
    q.Bind(1, Vaerdi);
    budget::BudgetDefRudeStateArray ruder;
    while (q.Step()) {
        auto r = RowValue<budget::TBudgetDefRudeState>(q);
        r->setId(Hovedmodul::IdOfRow(q.Int(0)));
        r->setIType(budget::IntervalType(q.Int(3)));
        r->setBOmraade(budget::BilledOmraade(q.Int(4)));
        ruder.append(r);
    }
    return ruder;
}

// Supplementary lines.

// Where a value belongs.
struct TSupSted
{
    // Together with a reference number, the members make up the full primary key of
    // budget_sup_vaerdi. GemSupLinie and listBudgetSupTilRude both turn a negative system number
    // into 0 before filling this in, so that a value is looked for where it was saved.
    int SystemNummer;
    int Alternativ;
    int Sted;
    // Both ends of the period are compared for equality, not overlap. A value saved for one period
    // is not found for a longer or shorter one, even when the start is the same.
    int Fra;
    int Til;
};

struct TSupVaerdi
{
    // Tells a stored zero from no value at all. The other members keep their zero values when no
    // row is found, so they must be read together with this one.
    bool Findes = false;
    double Numerisk = 0;
    bool Boolsk = false;
    int Dato = 0;
    int AjourDato = 0;
    QString AjourIni;
};

// Looks up the value at exactly this place. All six key columns are in the condition, so there is
// one row or none; none is a normal answer and gives an empty value, not a refusal.
TSupVaerdi LaesSupVaerdi(sqlite3 *Db, int ReferenceNr, const TSupSted &S)
{
    TSqlStatement q(Db,
        "SELECT numerisk, boolsk, dato, ajour_dato, ajour_ini FROM budget_sup_vaerdi WHERE system_nummer = ?1 "
        "AND reference_nr = ?2 AND alternativ_nr = ?3 AND sted_nr = ?4 AND fra_dato = ?5 AND til_dato = ?6");
    q.Bind(1, S.SystemNummer).Bind(2, ReferenceNr).Bind(3, S.Alternativ).Bind(4, S.Sted).Bind(5, S.Fra).Bind(6, S.Til);
    TSupVaerdi v;
    // The braces fill the members in the order they are declared, which is also the column order
    // of the SELECT after the leading true. Moving a member in TSupVaerdi means changing this line
    // too.
    if (q.Step())
        v = {true, q.Real(0), q.Int(1) != 0, int(q.Int(2)), int(q.Int(3)), q.Text(4)};
    return v;
}

// A supplementary definition line with its kind of value and date code.
struct TSupLinie
{
    qint64 Id = 0;
    int Linienr = 0;
    QString Tekst;
    int Niveau = 0;
    int ReferenceNr = 0;
    bool Fed = false;
    bool Kursiv = false;
    bool VisAltid = false;
    bool SkriveBeskyttet = false;
    // Holds a SupplOplType as a plain number. It is 0, and DatoKode a blank, when the reference
    // number has no row in budget_sup_reference.
    int Type = 0;
    QChar DatoKode = u' ';
};

// The text ends in "AND ", so a caller must add a condition. SupLinieAf reads the columns by
// position, and the filter on "S" keeps lines of other kinds out even when they are asked for by
// id.
constexpr const char *kSupLinieSql
    = "SELECT l.id, l.linienr, l.linietekst, l.niveau, l.reference_nr, l.fed, l.kursiv, l.vis_altid, "
      "l.skrive_beskyttet, coalesce(r.oplysning_type, 0), coalesce(r.dato_kode, ' ') FROM budget_def_linie l "
      "LEFT JOIN budget_sup_reference r ON r.reference_nr = l.reference_nr WHERE l.art = 'S' AND ";

TSupLinie SupLinieAf(const TSqlStatement &Q)
{
    return {Q.Int(0), int(Q.Int(1)), Q.Text(2), int(Q.Int(3)), int(Q.Int(4)), Q.Int(5) != 0, Q.Int(6) != 0,
        Q.Int(7) != 0, Q.Int(8) != 0, int(Q.Int(9)), Hovedmodul::TegnAf(Q.Text(10))};
}

// Lists the supplementary lines of a pane in one version by line number. The call to RudensType is
// there for its refusal: without it a mistyped pane would give an empty list, just like a pane
// with no lines.
QList<TSupLinie> RudensSupLinier(sqlite3 *Db, const QString &RudeId, int Version)
{
    RudensType(Db, RudeId);
    TSqlStatement q(Db, std::string(kSupLinieSql) + "l.rude_id = ?1 AND l.version_nr = ?2 ORDER BY l.linienr");
    q.Bind(1, RudeId).Bind(2, Version);
    QList<TSupLinie> linier;
    while (q.Step())
        linier.append(SupLinieAf(q));
    return linier;
}

budget::BudgetSupLinieState SupLinieState(
    sqlite3 *Db, const TSupLinie &L, const TSupSted &S, supplerendeoplysninger::SupplOplNiveau Niveau)
{
    // The value belongs to the reference number and the place, not to the line's row. Lines with
    // the same reference number, for example in two budget versions, therefore show the same
    // value.
    const TSupVaerdi v = LaesSupVaerdi(Db, L.ReferenceNr, S);
    auto s = std::make_shared<budget::TBudgetSupLinieState>();
    s->setId(Hovedmodul::IdOfRow(L.Id));
    s->setReferenceNr(L.ReferenceNr);
    s->setTekst(L.Tekst);
    s->setAlternativNr(S.Alternativ);
    s->setStedNr(S.Sted);
    s->setFraDato(S.Fra);
    s->setTilDato(S.Til);
    s->setOplysningType(SupplOplType(L.Type));
    // A stored value is reported as INDTASTET. The caller's level is passed back just for a line
    // that has no value at this place.
    s->setOplysningNiv(v.Findes ? supplerendeoplysninger::SupplOplNiveau::INDTASTET : Niveau);
    s->setOverfoertFra(u' ');
    s->setIndtastet(v.Findes);
    s->setDatoKode(L.DatoKode);
    // The options are fetched for choices alone, which spares a query for each of the other lines.
    if (L.Type == int(SupplOplType::SO_TYPE_VALGMULIGHED))
        s->setValgmuligheder(Valgmuligheder(Db, L.ReferenceNr));
    s->setBoolskOplysning(v.Boolsk);
    s->setDatoOplysning(v.Dato);
    // A choice without a value answers -1, the number that GemSupLinie takes as no choice. Sending
    // such a line back untouched thus stores nothing, where a 0 would be looked up as an option.
    // Other kinds answer 0 here, and setIndtastet tells whether that 0 was stored.
    s->setNumeriskOplysning(v.Findes ? v.Numerisk : L.Type == int(SupplOplType::SO_TYPE_VALGMULIGHED) ? -1 : 0);
    s->setFed(L.Fed);
    s->setKursiv(L.Kursiv);
    s->setAjourDato(v.AjourDato);
    s->setAjourIni(v.AjourIni);
    return s;
}

// Finds a supplementary line by id, whatever its pane or version. An id that belongs to a
// definition line of another kind is refused as unknown.
TSupLinie SupLinieAfId(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, std::string(kSupLinieSql) + "l.id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id));
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kLinieUkendt);
    return SupLinieAf(q);
}

// Removes the value at exactly this place. When there is none, nothing happens and nothing is
// refused, so clearing a line twice gives the same answer.
void SletSupVaerdi(sqlite3 *Db, int ReferenceNr, const TSupSted &S)
{
    TSqlStatement(Db,
        "DELETE FROM budget_sup_vaerdi WHERE system_nummer = ?1 AND reference_nr = ?2 AND alternativ_nr = ?3 "
        "AND sted_nr = ?4 AND fra_dato = ?5 AND til_dato = ?6")
        .Bind(1, S.SystemNummer)
        .Bind(2, ReferenceNr)
        .Bind(3, S.Alternativ)
        .Bind(4, S.Sted)
        .Bind(5, S.Fra)
        .Bind(6, S.Til)
        .Run();
}

// Stores the line's value after its kind; the empty value of the kind removes it. A heading has none,
// and a choice must be one of the reference number's options.
budget::BudgetSupLinieState GemSupLinie(sqlite3 *Db, int SystemNummer, supplerendeoplysninger::SupplOplNiveau Niveau,
    const budget::TBudgetSupLinieState &L, bool Slet, const QString &UserId)
{
    // The property check is run for a real system number; 0 and below stand for the land level,
    // which has no property to check.
    if (SystemNummer > 0)
        Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // The definition line is read from the database, and its reference number and kind are the
    // ones used. Those that the caller sent along in L have no influence on where or how the value
    // is stored.
    const TSupLinie linie = SupLinieAfId(Db, L.id());
    const TSupSted sted{std::max(SystemNummer, 0), L.alternativNr(), L.stedNr(), L.fraDato(), L.tilDato()};
    const auto type = SupplOplType(linie.Type);
    // Deleting comes before the look at the kind, so it also works for a heading, and the value
    // sent with the line need not be valid. The answer is the line as it looks without a value.
    if (Slet) {
        SletSupVaerdi(Db, linie.ReferenceNr, sted);
        return SupLinieState(Db, linie, sted, Niveau);
    }
    const double tal = L.numeriskOplysning();
    bool tom = false;
    // Each case either refuses the value or settles whether it is the empty value of its kind.
    // What counts as empty differs: 0 clears a date, an account number or a payment kind, -1
    // clears a choice, and an ordinary number has markers of its own so that 0 can be stored.
    switch (type) {
    case SupplOplType::SO_TYPE_OVERSKRIFT:
    case SupplOplType::SO_TYPE_REFTEKST:
    case SupplOplType::SO_TYPE_PRODUKTIONSOMFANG:
    case SupplOplType::SO_TYPE_SKYDER:
        throw Hovedmodul::Refusal(Db, kLinieUdenVaerdi);
    // A yes/no value has no empty form: false is stored as a row of its own and shows as entered.
    // It is removed through the delete call.
    case SupplOplType::SO_TYPE_BOOLSK:
        break;
    case SupplOplType::SO_TYPE_DATO:
        // Date 0 clears the value. Any other number must turn into a valid date, or the line is
        // refused before anything is written.
        tom = L.datoOplysning() == 0;
        if (!tom && !Hovedmodul::AfDato(L.datoOplysning()).isValid())
            throw Hovedmodul::Refusal(Db, kLinieUdenVaerdi);
        break;
    case SupplOplType::SO_TYPE_VALGMULIGHED: {
        tom = tal == -1;
        if (tom)
            break;
        TSqlStatement q(Db, "SELECT 1 FROM budget_valgmulighed WHERE reference_nr = ?1 AND ref_vaerdi = ?2");
        q.Bind(1, linie.ReferenceNr).Bind(2, qint64(tal));
        // The number must be whole as well as known. For 2.5 the query is bound to 2 and would
        // find option 2, but 2 converted back differs from 2.5, so the value is refused.
        if (double(qint64(tal)) != tal || !q.Step())
            throw Hovedmodul::Refusal(Db, kIkkeValgmulighed);
        break;
    }
    case SupplOplType::SO_TYPE_KONTONR:
    case SupplOplType::SO_TYPE_BETALINGSART:
        tom = tal == 0;
        break;
    default:
        // For the remaining kinds these two tests mark an empty field. An entered 0 passes both,
        // so it is stored as a value.
        tom = tal == -2147483647.0 || tal <= -1e124;
        break;
    }
    if (tom) {
        SletSupVaerdi(Db, linie.ReferenceNr, sted);
        return SupLinieState(Db, linie, sted, Niveau);
    }
    // The primary key is the whole place, so saving again replaces the earlier value instead of
    // adding one. The number is bound as text with 17 significant digits, enough to give the same
    // double back, and the REAL column turns it into a number. A yes/no value is written both as 1
    // or 0 in numerisk and in boolsk.
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO budget_sup_vaerdi (system_nummer, reference_nr, alternativ_nr, sted_nr, fra_dato, "
        "til_dato, numerisk, boolsk, dato, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11)")
        .Bind(1, sted.SystemNummer)
        .Bind(2, linie.ReferenceNr)
        .Bind(3, sted.Alternativ)
        .Bind(4, sted.Sted)
        .Bind(5, sted.Fra)
        .Bind(6, sted.Til)
        .Bind(
            7, QString::number(type == SupplOplType::SO_TYPE_BOOLSK ? (L.boolskOplysning() ? 1.0 : 0.0) : tal, 'g', 17))
        .Bind(8, L.boolskOplysning() ? 1 : 0)
        .Bind(9, L.datoOplysning())
        .Bind(10, Hovedmodul::Today())
        .Bind(11, UserId)
        .Run();
    // The value is read back from the table, so the answer shows it as entered, with today's date
    // and the user's initials.
    return SupLinieState(Db, linie, sted, Niveau);
}

// One column of a five-column line: its task's place, and the value stored there.
struct TSupKolonne
{
    // A column starts hidden and is shown once FemKolonneLinier has found a task for it. For a
    // hidden column the place keeps its zeros.
    bool Skjul = true;
    TSupSted Sted{};
};

void SaetSupKolonne(budget::TBudget5SupLinierState &L, int N, const TSupKolonne &K, const TSupVaerdi &V,
    const budget::ValgmulighedStateArray &Valg, SupplOplType Type)
{
    // A five-column line has one number per column for all kinds, so a yes/no value is shown as 1
    // or 0 and a date as its number. Without a stored value the number is 0, and the Tastet member
    // tells that apart from a stored 0.
    const double tal = !V.Findes               ? 0
        : Type == SupplOplType::SO_TYPE_BOOLSK ? (V.Boolsk ? 1 : 0)
        : Type == SupplOplType::SO_TYPE_DATO   ? double(V.Dato)
                                               : V.Numerisk;
    const auto farve = V.Findes ? budget::FarveKode::BLAA : budget::FarveKode::DEFAULTFARVE;
    // N counts from 1. The line has a separate set of setters for each column, with the column
    // number inside the name, so the macro builds the five cases by pasting that number in. A
    // setter added to the macro must exist for all five columns.
    switch (N) {
#define Q27_SUP_KOL(D)                                                                                                 \
    case D:                                                                                                            \
        L.setValgkol##D(Valg);                                                                                         \
        L.setAlternativNrkol##D(K.Sted.Alternativ);                                                                    \
        L.setStedNrkol##D(K.Sted.Sted);                                                                                \
        L.setBudgetFradatokol##D(K.Sted.Fra);                                                                          \
        L.setBudgetTildatokol##D(K.Sted.Til);                                                                          \
        L.setSkjulkol##D(K.Skjul);                                                                                     \
        L.setNumeriskOplysningKol##D(tal);                                                                             \
        L.setNumeriskOplysningKol##D##Tastet(V.Findes);                                                                \
        L.setAktuelValgFarvekol##D(farve);                                                                             \
        L.setAjourDatokol##D(V.AjourDato);                                                                             \
        L.setAjourInikol##D(V.AjourIni);                                                                               \
        break;
        Q27_SUP_KOL(1)
        Q27_SUP_KOL(2)
        Q27_SUP_KOL(3)
        Q27_SUP_KOL(4)
        Q27_SUP_KOL(5)
#undef Q27_SUP_KOL
    default:
        // A number outside 1 to 5 has no setters and leaves the line as it was.
        break;
    }
}

// A five-column line's value in the column of a task, as the store keeps it (in hundredths).
TSupVaerdi LaesSup5Vaerdi(sqlite3 *Db, const QString &RudeId, int ReferenceNr, const TSupSted &S)
{
    // The key differs from that of LaesSupVaerdi: the pane is part of it, and the end of the
    // period is not. S.Til is therefore unused here, and two places that differ in their end date
    // alone give the same value.
    TSqlStatement q(Db,
        "SELECT numerisk, ajour_dato, ajour_ini FROM budget_sup5_vaerdi WHERE system_nummer = ?1 AND rude_id = ?2 "
        "AND reference_nr = ?3 AND alternativ_nr = ?4 AND sted_nr = ?5 AND fra_dato = ?6");
    q.Bind(1, S.SystemNummer).Bind(2, RudeId).Bind(3, ReferenceNr).Bind(4, S.Alternativ).Bind(5, S.Sted);
    q.Bind(6, S.Fra);
    TSupVaerdi v;
    if (q.Step()) {
        v.Findes = true;
        // One stored integer serves all kinds. A stored 12345 is the number 123.45, the yes/no
        // value true, and the date number 123, because the date uses whole-number division. The
        // kind of the line decides later, in SaetSupKolonne, which of the three is shown.
        v.Numerisk = double(q.Int(0)) / 100.0;
        v.Boolsk = q.Int(0) != 0;
        v.Dato = int(q.Int(0) / 100);
        v.AjourDato = int(q.Int(1));
        v.AjourIni = q.Text(2);
    }
    return v;
}

// The pane's lines with one column per column of the property's set-up of the kind that shows a task.
budget::Budget5SupLinierStateArray FemKolonneLinier(
    sqlite3 *Db, const QString &RudeId, int SystemNummer, int Version, int OpsType)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    // All five columns begin as hidden, so a set-up with fewer columns needs no special handling.
    TSupKolonne kolonner[5];
    for (const budget::KolonneOpstillingState &k :
        OpsaetningensKolonner(Db, AktuelOpsaetning(Db, SystemNummer, OpsType))) {
        TOpgave opgave;
        // The column number is tested before it is used as an index into the five places. A column
        // whose number is outside 1 to 5, or whose task cannot be found, is passed over and its
        // place stays hidden, without a refusal for the whole list.
        if (k->kolonneNr() < 1 || k->kolonneNr() > 5
            || !FindOpgave(Db, Hovedmodul::RowOfId(k->budgetOpgaveID()), opgave))
            continue;
        // Column numbers start at 1 and the array at 0, so column 3 goes to kolonner[2]. If two
        // columns of a set-up had the same number, the later one would take the place.
        kolonner[k->kolonneNr() - 1]
            = {false, {SystemNummer, opgave.AlternativNr, opgave.StedNr, opgave.FraDato, opgave.TilDato}};
    }
    budget::Budget5SupLinierStateArray linier;
    for (const TSupLinie &l : RudensSupLinier(Db, RudeId, Version)) {
        auto s = std::make_shared<budget::TBudget5SupLinierState>();
        // The store answers a saved line under this id.
        s->setId(QStringLiteral("%1-%2").arg(RudeId).arg(l.ReferenceNr));
        s->setLinienr(l.Linienr);
        s->setLinietekst(l.Tekst);
        s->setNiveau(l.Niveau);
        s->setReferenceNr(l.ReferenceNr);
        s->setFed(l.Fed);
        s->setKursiv(l.Kursiv);
        s->setVisAltid(l.VisAltid);
        s->setSkriveBeskyttet(l.SkriveBeskyttet);
        const auto type = SupplOplType(l.Type);
        s->setOplysningType(type);
        // Fetched once per line and given to all five columns, as the options depend on the
        // reference number and not on the task.
        const budget::ValgmulighedStateArray valg = type == SupplOplType::SO_TYPE_VALGMULIGHED
            ? Valgmuligheder(Db, l.ReferenceNr)
            : budget::ValgmulighedStateArray{};
        // A hidden column gets an empty value without a query, since it has no task to look up. It
        // is still passed to SaetSupKolonne, so that its hidden mark and the options are set.
        for (int n = 0; n < 5; ++n) {
            const TSupVaerdi v
                = kolonner[n].Skjul ? TSupVaerdi{} : LaesSup5Vaerdi(Db, RudeId, l.ReferenceNr, kolonner[n].Sted);
            SaetSupKolonne(*s, n + 1, kolonner[n], v, valg, type);
        }
        linier.append(s);
    }
    return linier;
}

// Demo content: the kinds of the supplementary lines and the options of the choices, which match the
// unit calculations' criteria.
struct TDemoReference
{
    int ReferenceNr;
    SupplOplType Type;
};

// Every choice in this table has its options in kDemoValg. Reference number 102 is a whole number
// and has none there; it would be a mistake to look for them when extending the demo.
constexpr TDemoReference kDemoReferencer[] = {
    {101, SupplOplType::SO_TYPE_VALGMULIGHED},
    {102, SupplOplType::SO_HELTAL},
    {201, SupplOplType::SO_TYPE_VALGMULIGHED},
    {202, SupplOplType::SO_TYPE_VALGMULIGHED},
};

struct TDemoValg
{
    int ReferenceNr;
    int Sekvens;
    const char *Tekst;
    int RefVaerdi;
};

// RefVaerdi is the number stored as the line's value and must be unique within its reference
// number, while Sekvens decides the order in the list. Reference number 201 can thus use the
// values 1 and 2 again after 101 has used them.
constexpr TDemoValg kDemoValg[] = {
    {101, 1, "Planteavl", 1},
    {101, 2, "Svineproduktion", 2},
    {101, 3, "Kvægbrug", 3},
    {201, 1, "JB 1-3", 1},
    {201, 2, "JB 5-6", 2},
    {202, 1, "Konventionel", 1},
    {202, 2, "Økologisk", 2},
};

} // namespace

// Can be run on a database that already has the tables, as each statement creates its table only
// when it is absent. It must have run before SeedSupplerendeDemo, which inserts into these tables.
void CreateSupplerendeSchema(sqlite3 *Db)
{
    for (const char *sql : kSupplerendeSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Stores the refusal texts and the demo's kinds and options. The reference numbers and options are
// plain INSERTs, so the function is meant for a database without them: a second run would meet the
// primary key of budget_sup_reference.
void SeedSupplerendeDemo(sqlite3 *Db)
{
    for (const TSupplerendeFejltekst &f : kSupplerendeFejltekster)
        Hovedmodul::GemFejltekst(Db, f.Kode, 1, QString::fromUtf8(f.Tekst));
    for (const TDemoReference &r : kDemoReferencer) {
        TSqlStatement(Db, "INSERT INTO budget_sup_reference (reference_nr, oplysning_type) VALUES (?1, ?2)")
            .Bind(1, r.ReferenceNr)
            .Bind(2, int(r.Type))
            .Run();
    }
    for (const TDemoValg &v : kDemoValg) {
        TSqlStatement(Db,
            "INSERT INTO budget_valgmulighed (reference_nr, sekvens, tekst, ref_vaerdi, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, 'DEMO')")
            .Bind(1, v.ReferenceNr)
            .Bind(2, v.Sekvens)
            .Bind(3, QString::fromUtf8(v.Tekst))
            .Bind(4, v.RefVaerdi)
            .Run();
    }
}

// Ties each call of the facade to the functions above. Calls that change something run inside
// Transaction, because most saves and deletes touch more than one table; plain reads use With. The
// handlers put their answers into A, including the extra ones such as A.linie and A.intervaller.
void RegisterSupplerende(TFacade &Facade)
{
    // The definition is national: the system and national administrators change it.
    Facade.saveBudgetDefLinie(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveBudgetDefLinie &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return DefLinieAf(Db, GemDefLinie(Db, A.rudeId, A.versionNr, Hovedmodul::Given(A.linie, "linie"), bruger));
        });
    });
    Facade.saveBudgetDefLinieUpdateInterval(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveBudgetDefLinieUpdateInterval &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const auto &linie = Hovedmodul::Given(A.linie, "linie");
                // The order counts. The line must be saved before its naming account can get an
                // interval, since a new line has no id until then, and the intervals are read last
                // so that the answer includes one just added.
                const qint64 id = GemDefLinie(Db, A.rudeId, A.versionNr, linie, bruger);
                NavneKontoInterval(Db, id, linie);
                A.intervaller = LiniensIntervaller(Db, id);
                return DefLinieAf(Db, id);
            });
        });
    Facade.deleteBudgetDefLinie(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteBudgetDefLinie &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) { SletDefLinie(Db, RudensLinie(Db, A.rudeId, A.linieId)); });
    });
    Facade.deleteVersionBudgetDefLinier(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteVersionBudgetDefLinier &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // Called for its refusal: with an unknown pane the query below would find no
                // lines, and the call would seem to have succeeded.
                RudensType(Db, A.rudeId);
                TSqlStatement q(Db, "SELECT id FROM budget_def_linie WHERE rude_id = ?1 AND version_nr = ?2");
                q.Bind(1, A.rudeId).Bind(2, A.versionNr);
                // The ids are collected before the first delete, so that rows are not removed from
                // budget_def_linie while the SELECT on it is still being stepped through.
                QList<qint64> linier;
                while (q.Step())
                    linier.append(q.Int(0));
                for (const qint64 linie : std::as_const(linier))
                    SletDefLinie(Db, linie);
            });
        });
    Facade.saveBudgetDefLinieIntv(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveBudgetDefLinieIntv &A) {
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // This call names the pane by the id of its row, where the others use its rudeId.
                // It is translated first, so that RudensLinie can test that the line belongs to
                // the pane.
                TSqlStatement rude(Db, "SELECT rude_id FROM budget_def_rude WHERE id = ?1");
                rude.Bind(1, Hovedmodul::RowOfId(A.rudeObjektId));
                if (!rude.Step())
                    throw Hovedmodul::Refusal(Db, kRudeUkendt);
                const qint64 linie = RudensLinie(Db, rude.Text(0), A.linieId);
                const qint64 id = GemInterval(Db, linie, Hovedmodul::Given(A.interval, "interval"));
                A.linie = DefLinieAf(Db, linie);
                return IntervalAf(Db, id);
            });
        });
    Facade.deleteBudgetDefLinieIntv(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteBudgetDefLinieIntv &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const qint64 linie = RudensLinie(Db, A.rudeId, A.linieId);
                // The interval must belong to the checked line, since the two deletes below go by
                // the interval id alone and would otherwise reach an interval of any line.
                TSqlStatement q(Db, "SELECT 1 FROM budget_def_interval WHERE id = ?1 AND linie_id = ?2");
                q.Bind(1, Hovedmodul::RowOfId(A.intervalId)).Bind(2, linie);
                if (!q.Step())
                    throw Hovedmodul::Refusal(Db, kIntervalUkendt);
                TSqlStatement(Db, "DELETE FROM budget_def_interval_mer WHERE interval_id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.intervalId))
                    .Run();
                TSqlStatement(Db, "DELETE FROM budget_def_interval WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.intervalId))
                    .Run();
                // Read after the deletes, so the caller gets the line as it now stands.
                A.linie = DefLinieAf(Db, linie);
            });
        });

    Facade.listValgmuligheder(TAccess::Read, [](TCall &C, TFacade::TListValgmuligheder &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return Valgmuligheder(Db); });
    });
    Facade.saveValgmulighed(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveValgmulighed &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            return GemValgmulighed(Db, A.id, Hovedmodul::Given(A.valgmulighed, "valgmulighed"), bruger);
        });
    });
    Facade.deleteValgmulighed(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteValgmulighed &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            // The option itself is not used; the call refuses an unknown id, which the DELETE
            // would pass over in silence.
            ValgmulighedAf(Db, Hovedmodul::RowOfId(A.id));
            TSqlStatement(Db, "DELETE FROM budget_valgmulighed WHERE id = ?1").Bind(1, Hovedmodul::RowOfId(A.id)).Run();
        });
    });
    // Picture code 1 is the supplementary-information screen's: the panes of budget information.
    Facade.listBudgetDefRuderTilBilledKode(TAccess::Read, [](TCall &C, TFacade::TListBudgetDefRuderTilBilledKode &A) {
        // The picture code is tested inside the SQL condition. With any other code than 1 the
        // condition is false for every row, and the answer is an empty list, not a refusal.
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return Ruder(Db, "i_type = 4 AND ?1 = 1", int(A.billedKode)); });
    });
    Facade.listDefRuderOnBilledOmraade(TAccess::Read, [](TCall &C, TFacade::TListDefRuderOnBilledOmraade &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Ruder(Db, "b_omraade = ?1", int(A.billedOmraade)); });
    });

    Facade.listBudgetSupTilRude(TAccess::Read, [](TCall &C, TFacade::TListBudgetSupTilRude &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // All lines of the pane are read at this one place. A negative system number counts as
            // the land level, as it does in GemSupLinie.
            const TSupSted sted{std::max(A.systemNummer, 0), A.alternativNr, A.stedNr, A.periodeFra, A.periodeTil};
            budget::BudgetSupLinieStateArray linier;
            for (const TSupLinie &l : RudensSupLinier(Db, A.rudeId, A.versionNr))
                linier.append(SupLinieState(Db, l, sted, A.niveau));
            return linier;
        });
    });
    // A property's value wants a legalisation on it; the land's (system number 0) an administrator.
    Facade.saveBudgetSup(
        TAccess::Change(Right::ByPlace(nullptr, "systemNummer")), [](TCall &C, TFacade::TSaveBudgetSup &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemSupLinie(Db, A.systemNummer, A.niveau, Hovedmodul::Given(A.linie, "linie"), false, bruger);
            });
        });
    Facade.deleteBudgetSup(
        TAccess::Change(Right::ByPlace(nullptr, "systemNummer")), [](TCall &C, TFacade::TDeleteBudgetSup &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Deleting shares GemSupLinie with saving, with true for Slet. Just the line's id
                // and place matter then, and the answer is the line without its value.
                return GemSupLinie(Db, A.systemNummer, A.niveau, Hovedmodul::Given(A.linie, "linie"), true, bruger);
            });
        });
    Facade.listBudget5SupLinier(TAccess::Read, [](TCall &C, TFacade::TListBudget5SupLinier &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return FemKolonneLinier(Db, A.rudeId, A.systemNummer, A.versionNr, 0); });
    });
    // The follow-up screen (module 1) shows the columns of its own set-up.
    Facade.listBudgetSupLinier(TAccess::Read, [](TCall &C, TFacade::TListBudgetSupLinier &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // Module 1 picks the set-up of kind 1; any other module gets kind 0, the same one that
            // listBudget5SupLinier shows.
            return FemKolonneLinier(Db, A.rudeId, A.systemNummer, A.versionNr, int(A.modul) == 1 ? 1 : 0);
        });
    });
}

} // namespace Budget
