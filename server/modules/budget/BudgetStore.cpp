// The budget's core tables and their demo content: the definitions, the alternatives and tasks of
// Østergård (10001) and Vestergård (10002), their column set-ups, the figures seeded from last year's
// postings, the production extents, the unit calculations and the distribution codes.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Exception.h"

namespace Budget {

namespace {

// The national site "Forpagtet jord", which every property has.
constexpr int kForpagtetJord = 2;

// Statements that CreateStoreSchema runs from first to last, so an index has to stand after its
// table. Each one is IF NOT EXISTS, which makes a repeated run harmless but also means that a
// column added to this text does not reach a table that already exists. Dates are yyyymmdd
// integers and months yyyymm; amounts are whole øre, and quantities, extents and prices are
// hundredths.
constexpr const char *kStoreSchema[] = {
    // niveau: the version's level in the versions tree; a version below the level of the one before it is
    // shown under it, and the users only read one of level 5.
    R"(CREATE TABLE IF NOT EXISTS budget_version (
        version_nr INTEGER PRIMARY KEY,
        tekst TEXT NOT NULL,
        niveau INTEGER NOT NULL DEFAULT 1))",
    // Where the account links of a version were last copied from.
    R"(CREATE TABLE IF NOT EXISTS budget_kontering_kopi (
        version_nr INTEGER PRIMARY KEY,
        fra_miljoe TEXT NOT NULL,
        fra_version_nr INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS budget_def_rude (
        id INTEGER PRIMARY KEY,
        rude_id TEXT NOT NULL UNIQUE,
        rude_navn TEXT NOT NULL,
        i_type INTEGER NOT NULL,
        b_omraade INTEGER NOT NULL))",
    // art: 'O' a heading over the accounts of its intervals (one line per account below it), 'T' a total
    // of the lines whose numbers linie_sum lists ("10+20"), 'P' a branch of the production budget, 'S' a
    // supplementary line of a pane with a reference number.
    R"(CREATE TABLE IF NOT EXISTS budget_def_linie (
        id INTEGER PRIMARY KEY,
        rude_id TEXT NOT NULL REFERENCES budget_def_rude (rude_id),
        version_nr INTEGER NOT NULL REFERENCES budget_version,
        linienr INTEGER NOT NULL,
        art TEXT NOT NULL CHECK (art IN ('O', 'T', 'P', 'S')),
        linietekst TEXT NOT NULL,
        lik_tekst TEXT NOT NULL DEFAULT '',
        niveau INTEGER NOT NULL,
        fed INTEGER NOT NULL DEFAULT 0,
        kursiv INTEGER NOT NULL DEFAULT 0,
        vis_altid INTEGER NOT NULL DEFAULT 0,
        skrive_beskyttet INTEGER NOT NULL DEFAULT 0,
        vend_fortegn INTEGER NOT NULL DEFAULT 0,
        undertryk_vis_sum INTEGER NOT NULL DEFAULT 0,
        udfold INTEGER NOT NULL DEFAULT 0,
        linie_sum TEXT NOT NULL DEFAULT '',
        tom_linie INTEGER NOT NULL DEFAULT 0,
        streg INTEGER NOT NULL DEFAULT 0,
        produktionsgren INTEGER NOT NULL DEFAULT 0,
        reference_nr INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (rude_id, version_nr, linienr)))",
    R"(CREATE TABLE IF NOT EXISTS budget_def_interval (
        id INTEGER PRIMARY KEY,
        linie_id INTEGER NOT NULL REFERENCES budget_def_linie ON DELETE CASCADE,
        fra_interval INTEGER NOT NULL,
        til_interval INTEGER NOT NULL,
        i_type INTEGER NOT NULL,
        ref_nr INTEGER NOT NULL DEFAULT 0,
        post_type INTEGER NOT NULL DEFAULT 0,
        primo_ultimo INTEGER NOT NULL DEFAULT 0,
        raekkefoelge INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS budget_alternativ (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        alternativ_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, alternativ_nr)))",
    // laast_af: the user who holds the task's lock (empty: nobody).
    R"(CREATE TABLE IF NOT EXISTS budget_opgave (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        opg_type INTEGER NOT NULL,
        alternativ_nr INTEGER NOT NULL,
        sted_nr INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        kolonne_nr INTEGER NOT NULL DEFAULT 0,
        opr_kolonne INTEGER NOT NULL DEFAULT 0,
        kolonne_type INTEGER NOT NULL DEFAULT 0,
        kolonne_beregning TEXT NOT NULL DEFAULT '',
        overskrift TEXT NOT NULL DEFAULT '',
        under_overskrift TEXT NOT NULL DEFAULT '',
        opfolgning_udvalgt INTEGER NOT NULL DEFAULT 0,
        opfolgning_til_dato INTEGER NOT NULL DEFAULT 0,
        opfolgning_overskrift TEXT NOT NULL DEFAULT '',
        opfolgning_under_overskrift TEXT NOT NULL DEFAULT '',
        opfolgning_time_stamp INTEGER NOT NULL DEFAULT 0,
        laast INTEGER NOT NULL DEFAULT 0,
        laast_af TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX IF NOT EXISTS budget_opgave_ejendom ON budget_opgave (system_nummer, alternativ_nr, sted_nr)",
    // aktuel: the set-up of its kind the property works with.
    R"(CREATE TABLE IF NOT EXISTS budget_kolonne_opsaetning (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        kolonne_ops_type INTEGER NOT NULL,
        navn TEXT NOT NULL,
        time_stamp INTEGER NOT NULL DEFAULT 0,
        overskrift TEXT NOT NULL DEFAULT '',
        under_overskrift TEXT NOT NULL DEFAULT '',
        aktuel INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))",
    // A column of a set-up; budget_opgave_id names the task a budget column shows (null: none).
    R"(CREATE TABLE IF NOT EXISTS budget_kolonne (
        id INTEGER PRIMARY KEY,
        opsaetning_id INTEGER NOT NULL REFERENCES budget_kolonne_opsaetning ON DELETE CASCADE,
        kolonne_nr INTEGER NOT NULL CHECK (kolonne_nr BETWEEN 1 AND 5),
        overskrift TEXT NOT NULL DEFAULT '',
        underoverskrift TEXT NOT NULL DEFAULT '',
        opg_type INTEGER NOT NULL DEFAULT 0,
        data_type_tekst TEXT NOT NULL DEFAULT '',
        kol_type INTEGER NOT NULL DEFAULT 0,
        alternativ_nr INTEGER NOT NULL DEFAULT 0,
        sted_nr INTEGER NOT NULL DEFAULT -2147483647,
        fra_dato INTEGER NOT NULL DEFAULT 0,
        til_dato INTEGER NOT NULL DEFAULT 0,
        kolonne_beregning TEXT NOT NULL DEFAULT '',
        prognose_fra INTEGER NOT NULL DEFAULT 0,
        prognose_til INTEGER NOT NULL DEFAULT 0,
        budget_opgave_id INTEGER REFERENCES budget_opgave ON DELETE SET NULL,
        UNIQUE (opsaetning_id, kolonne_nr)))",
    // The figures of a task: a month (yyyymm) of an account and part (budget::TDel); tastet 1 when the
    // user typed it, so that a new computation leaves it.
    R"(CREATE TABLE IF NOT EXISTS budget_tal (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        del INTEGER NOT NULL CHECK (del BETWEEN 0 AND 3),
        maaned INTEGER NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        kvantum INTEGER NOT NULL DEFAULT 0,
        tastet INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (opgave_id, konto, del, maaned)))",
    R"(CREATE TABLE IF NOT EXISTS budget_omfang (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        produktionsgren INTEGER NOT NULL,
        reference_nr INTEGER NOT NULL DEFAULT 0,
        omfang INTEGER NOT NULL,
        tastet INTEGER NOT NULL DEFAULT 1,
        PRIMARY KEY (opgave_id, produktionsgren, reference_nr)))",
    // The value of a five-column supplementary line in one budget column (its task's alternative, site
    // and period): a number in hundredths or the reference value of a chosen option.
    R"(CREATE TABLE IF NOT EXISTS budget_sup5_vaerdi (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        rude_id TEXT NOT NULL,
        reference_nr INTEGER NOT NULL,
        alternativ_nr INTEGER NOT NULL,
        sted_nr INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        numerisk INTEGER NOT NULL DEFAULT 0,
        valg_ref INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (system_nummer, rude_id, reference_nr, alternativ_nr, sted_nr, fra_dato)))",
    // The contribution margin typed for a branch in a task, which replaces extent × DB per unit.
    R"(CREATE TABLE IF NOT EXISTS budget_db_korrektion (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        produktionsgren INTEGER NOT NULL,
        db_oere INTEGER NOT NULL,
        PRIMARY KEY (opgave_id, produktionsgren)))",
    // A unit calculation: national (system number -1) or a property's own for an alternative and site.
    // jordtype and driftsform are the codes of the criteria 1 and 2 it was made with.
    R"(CREATE TABLE IF NOT EXISTS budget_kalkule (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        alternativ_nr INTEGER NOT NULL DEFAULT 0,
        sted_nr INTEGER NOT NULL DEFAULT -2147483647,
        produktionsgren INTEGER NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        navn TEXT NOT NULL,
        kommentar TEXT NOT NULL DEFAULT '',
        jordtype INTEGER NOT NULL DEFAULT 2,
        driftsform INTEGER NOT NULL DEFAULT 1,
        laast INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX IF NOT EXISTS budget_kalkule_gren ON budget_kalkule (produktionsgren, system_nummer)",
    // beloeb_oere = maengde × pris per unit of the branch; konto 0 for a line that feeds no account;
    // maengde2 and pris2 a second quantity and price the line shows; tastet 1 once the user corrected it.
    R"(CREATE TABLE IF NOT EXISTS budget_kalkule_linie (
        id INTEGER PRIMARY KEY,
        kalkule_id INTEGER NOT NULL REFERENCES budget_kalkule ON DELETE CASCADE,
        linie_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        konto INTEGER NOT NULL DEFAULT 0,
        maengde INTEGER NOT NULL DEFAULT 0,
        enhed TEXT NOT NULL DEFAULT '',
        pris INTEGER NOT NULL DEFAULT 0,
        beloeb_oere INTEGER NOT NULL DEFAULT 0,
        maengde2 INTEGER NOT NULL DEFAULT 0,
        enhed2 TEXT NOT NULL DEFAULT '',
        pris2 INTEGER NOT NULL DEFAULT 0,
        fed INTEGER NOT NULL DEFAULT 0,
        tastet INTEGER NOT NULL DEFAULT 0,
        UNIQUE (kalkule_id, linie_nr)))",
    // refnr 1 soil type, 2 farming; the factors (percent) on a line's yield and price.
    R"(CREATE TABLE IF NOT EXISTS budget_kriterie (
        refnr INTEGER NOT NULL,
        kode INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        faktor_maengde INTEGER NOT NULL,
        faktor_pris INTEGER NOT NULL,
        PRIMARY KEY (refnr, kode)))",
    R"(CREATE TABLE IF NOT EXISTS budget_fordeling (
        kode INTEGER PRIMARY KEY,
        tekst TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS budget_fordeling_pct (
        kode INTEGER NOT NULL REFERENCES budget_fordeling ON DELETE CASCADE,
        maaned INTEGER NOT NULL CHECK (maaned BETWEEN 1 AND 12),
        pct INTEGER NOT NULL,
        PRIMARY KEY (kode, maaned)))",
    R"(CREATE TABLE IF NOT EXISTS budget_konto_fordeling (
        konto INTEGER PRIMARY KEY,
        kode INTEGER NOT NULL REFERENCES budget_fordeling))",
};

// Drops the day from a yyyymmdd date: 20250131 becomes 202501. A date of 0 stays 0.
int StoreMaaned(int Dato)
{
    return Dato / 100;
}

// Plain addition would leave the calendar after December, so month 12 moves to January of the next
// year: 202511 gives 202512, and 202512 gives 202601. The argument must already hold a month from
// 1 to 12.
int StoreNaesteMaaned(int Yyyymm)
{
    return Yyyymm % 100 == 12 ? (Yyyymm / 100 + 1) * 100 + 1 : Yyyymm + 1;
}

// Demo content.

struct TStoreDemoRude
{
    // The key that lines and sums refer to the pane by. The table declares it UNIQUE, and
    // budget_def_linie references it rather than the numeric id.
    const char *RudeId;
    const char *Navn;
    int IType; // budget::IntervalType
    int Omraade = 0; // budget::BilledOmraade
};

// Inserted before the lines, which reference these ids. No entry of kStoreLinier names RR or PR,
// so those two panes are seeded without lines.
constexpr TStoreDemoRude kStoreRuder[] = {
    {"PB", "Produktionsbudget", 0},
    {"RB", "Resultatbudget", 1},
    {"IF", "Investering og finansiering", 1},
    {"BA", "Balance", 1},
    {"EK", "Egenkapital", 1},
    {"FA", "Supplerende oplysninger A", 4},
    {"FB", "Supplerende oplysninger B", 4},
    // The accounts and preview pictures' panes, kept in the line control only.
    {"RR", "Regnskab resultat", 1, 1},
    {"PR", "Preview resultat", 7, 2},
};

// A range of account numbers. A Fra of 0 marks an unused slot, which SeedStoreDefinitioner skips,
// so a real range cannot start at 0.
struct TStoreDemoInterval
{
    int Fra;
    int Til;
};

// One flat record serves all four kinds of line. Fields that do not apply to a kind hold 0, an
// empty string or empty intervals, and they are stored that way.
struct TStoreDemoLinie
{
    const char *RudeId;
    int Linienr;
    char Art;
    int Niveau;
    const char *Tekst;
    bool Fed;
    const char *LinieSum;
    int Produktionsgren; // 'P' lines
    int ReferenceNr; // 'S' lines
    // At most two ranges per line. Only the heading of the balance fills both; a missing one is
    // zero-initialised and so counts as unused.
    TStoreDemoInterval Interval[2];
};

// The same lines in both versions. A heading's generated total follows its accounts; the result adds
// the totals.
constexpr TStoreDemoLinie kStoreLinier[] = {
    {"PB", 10, 'P', 1, "Vinterhvede", false, "", 110, 0, {}},
    {"PB", 20, 'P', 1, "Vårbyg", false, "", 120, 0, {}},
    {"PB", 30, 'P', 1, "Slagtesvin", false, "", 20, 0, {}},
    {"PB", 90, 'T', 1, "Dækningsbidrag i alt", true, "10+20+30", 0, 0, {}},
    {"RB", 10, 'O', 1, "Salg af afgrøder og dyr", true, "", 0, 0, {{100000, 129999}}},
    {"RB", 20, 'O', 1, "Tilskud", true, "", 0, 0, {{130000, 199999}}},
    {"RB", 30, 'O', 1, "Direkte omkostninger", true, "", 0, 0, {{200000, 299999}}},
    {"RB", 40, 'O', 1, "Maskin- og bygningsomkostninger", true, "", 0, 0, {{300000, 399999}}},
    {"RB", 50, 'O', 1, "Lønomkostninger", true, "", 0, 0, {{400000, 499999}}},
    {"RB", 60, 'O', 1, "Finansielle poster", true, "", 0, 0, {{500000, 599999}}},
    {"RB", 90, 'T', 1, "Resultat", true, "10+20+30+40+50+60", 0, 0, {}},
    {"IF", 10, 'O', 1, "Investeringer i maskiner", true, "", 0, 0, {{641000, 641099}}},
    {"IF", 90, 'T', 1, "Investeringer i alt", true, "10", 0, 0, {}},
    {"BA", 10, 'O', 1, "Aktiver og passiver", true, "", 0, 0, {{600000, 699999}, {965000, 965099}}},
    {"BA", 90, 'T', 1, "Balance i alt", true, "10", 0, 0, {}},
    {"EK", 10, 'O', 1, "Egenkapital primo", true, "", 0, 0, {{701000, 701099}}},
    {"EK", 20, 'T', 1, "Årets resultat", false, "RB90", 0, 0, {}},
    {"EK", 30, 'O', 1, "Privat forbrug", false, "", 0, 0, {{711000, 711099}}},
    {"EK", 90, 'T', 1, "Egenkapital ultimo", true, "10+20-30", 0, 0, {}},
    {"FA", 10, 'S', 1, "Bedriftens art", false, "", 0, 101, {}},
    {"FA", 20, 'S', 1, "Antal ansatte", false, "", 0, 102, {}},
    {"FB", 10, 'S', 1, "Jordtype", false, "", 0, 201, {}},
    {"FB", 20, 'S', 1, "Driftsform", false, "", 0, 202, {}},
};

struct TStoreDemoFordeling
{
    int Kode;
    const char *Tekst;
    // January first. Each demo row adds up to 10000; the even ones reach it by giving December
    // 837, since 11 × 833 + 837 = 10000. Fordel divides by the sum of the shares it uses, so an
    // amount is still spread in full when the period covers only some of the months.
    int Pct[12]; // hundredths of a percent
};

// Code 1 has to stay in this table: KontoFordeling returns it for an account without a link, and
// FordelingsProcenter falls back to it when a code has no percentages.
constexpr TStoreDemoFordeling kStoreFordelinger[] = {
    {1, "Jævn fordeling", {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 837}},
    {2, "Høst", {0, 0, 0, 0, 0, 0, 0, 3000, 4000, 3000, 0, 0}},
    {3, "Forår", {0, 0, 3000, 4000, 3000, 0, 0, 0, 0, 0, 0, 0}},
    {4, "Kvartalsvis", {0, 0, 2500, 0, 0, 2500, 0, 0, 2500, 0, 0, 2500}},
    // Only a price is distributed; spread evenly.
    {96, "Kun pris", {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 837}},
    // The expected result: the open months, evenly.
    {99, "Forventet resultat", {833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 833, 837}},
    // A balance: the whole amount at the end of the period.
    {102, "Saldo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10000}},
};

// Pairs of account and distribution code. Only accounts that differ from the even spread need an
// entry, and each code used here must exist in kStoreFordelinger because the link table references
// it.
constexpr std::pair<int, int> kStoreKontoFordelinger[] = {
    {101000, 2},
    {101005, 2},
    {211000, 3},
    {221000, 3},
    {231000, 3},
    {501000, 4},
    {511000, 4},
};

// Refnr and Kode together form the key, so the same code can stand once under each criterion.
struct TStoreDemoKriterie
{
    int Refnr;
    int Kode;
    const char *Tekst;
    int FaktorMaengde;
    int FaktorPris;
};

// The demo calculations are stored with the column defaults, soil type 2 and farming 1. Both have
// factors of 100 percent here, so the figures in kStoreKalkuler are unscaled. Changing those two
// rows or the defaults would break that agreement.
constexpr TStoreDemoKriterie kStoreKriterier[] = {
    {1, 1, "JB 1-3", 85, 100},
    {1, 2, "JB 5-6", 100, 100},
    {2, 1, "Konventionel", 100, 100},
    {2, 2, "Økologisk", 70, 160},
};

// Quantity and price are written in ordinary units and become hundredths only when
// SeedStoreKalkuler stores them. A null Tekst marks an unused slot.
struct TStoreDemoKalkuleLinie
{
    const char *Tekst;
    int Konto;
    double Maengde;
    const char *Enhed;
    double Pris;
};

// A positive SystemNummer makes the calculation the property's own. It is then stored for
// alternative 1, while a national one gets alternative 0.
struct TStoreDemoKalkule
{
    int SystemNummer; // -1 national
    int Produktionsgren;
    const char *Navn;
    bool Laast;
    // Four slots, of which the pig calculations use three and close with an empty one. A fifth
    // line needs a larger array.
    TStoreDemoKalkuleLinie Linier[4];
};

// Per hectare of the crops, per pig produced; costs have negative prices. DB per unit: national
// Vinterhvede 8,190.00, Vårbyg 5,660.00, Slagtesvin 350.00; Østergård's own Vinterhvede 8,940.00 and
// Slagtesvin 380.00 (locked).
constexpr TStoreDemoKalkule kStoreKalkuler[] = {
    {-1, 110, "Vinterhvede", false,
        {{"Kerne", 101000, 80, "hkg", 150}, {"Udsæd", 221000, 180, "kg", -4.5}, {"Gødning", 211000, 1, "ha", -1900},
            {"Planteværn", 231000, 1, "ha", -1100}}},
    {-1, 120, "Vårbyg", false,
        {{"Kerne", 101000, 60, "hkg", 140}, {"Udsæd", 221000, 160, "kg", -4}, {"Gødning", 211000, 1, "ha", -1400},
            {"Planteværn", 231000, 1, "ha", -700}}},
    {-1, 20, "Slagtesvin", false,
        {{"Salg af slagtesvin", 111000, 1, "stk", 1650}, {"Indkøb af smågrise", 111005, 1, "stk", -520},
            {"Foder", 201000, 1, "stk", -780}, {}}},
    {5001, 110, "Vinterhvede, Østergård", false,
        {{"Kerne", 101000, 85, "hkg", 150}, {"Udsæd", 221000, 180, "kg", -4.5}, {"Gødning", 211000, 1, "ha", -1900},
            {"Planteværn", 231000, 1, "ha", -1100}}},
    {5001, 20, "Slagtesvin, Østergård", true,
        {{"Salg af slagtesvin", 111000, 1, "stk", 1680}, {"Indkøb af smågrise", 111005, 1, "stk", -520},
            {"Foder", 201000, 1, "stk", -780}, {}}},
};

// Pairs of production branch and extent: 120 hectares of winter wheat, 60 of spring barley and
// 4000 pigs. The branch numbers must match the 'P' lines of pane PB and the calculations, since
// extent and contribution per unit meet on that number.
constexpr std::pair<int, double> kStoreOmfang[] = {{110, 120}, {120, 60}, {20, 4000}};

constexpr int kStoreLukketKonto = 601005;

// The intervals of the result pane's headings that generated lines go into, one heading after the other;
// a heading numbers at most 998 account lines below it. Their accounts end in 9, which no demo account does.
constexpr TStoreDemoInterval kStoreGenereredeOmraader[]
    = {{100000, 129999}, {130000, 199999}, {200000, 299999}, {300000, 399999}, {400000, 499999}, {500000, 599999}};
// GenererBudgetLinier places the accounts ten apart, so the last one under a heading lies 9 + 997
// × 10 = 9979 above the start of its interval. That stays well inside the narrowest interval,
// which spans 30000 numbers.
constexpr int kStoreLinierPrOverskrift = 998;

// Converts to hundredths by rounding, not by cutting off, because a decimal fraction is seldom
// exact in a double: 1.15 × 100 comes out just below 115 and would be cut to 114. Negative prices
// work the same way, -4.5 giving -450.
qint64 StoreHundrede(double Value)
{
    return std::llround(Value * 100);
}

// Runs the insert and returns the id of the new row. The row id belongs to the connection and not
// to the statement, so it has to be read before anything else is inserted on the same connection.
qint64 StoreIndsaet(sqlite3 *Db, TSqlStatement &&Q)
{
    Q.Run();
    return sqlite3_last_insert_rowid(Db);
}

// Stores versions, then panes, then lines with their intervals, since each step references the one
// before. SeedStoreEgenkapital changes two of these lines afterwards.
void SeedStoreDefinitioner(sqlite3 *Db)
{
    // A plain INSERT: seeding a database that already holds these versions violates the primary
    // key instead of doubling the content.
    TStandinDatabase::Exec(Db, "INSERT INTO budget_version (version_nr, tekst) VALUES (0, 'Standard'), (1, 'Test')");
    for (const TStoreDemoRude &r : kStoreRuder) {
        TSqlStatement(Db, "INSERT INTO budget_def_rude (rude_id, rude_navn, i_type, b_omraade) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, QString::fromUtf8(r.RudeId))
            .Bind(2, QString::fromUtf8(r.Navn))
            .Bind(3, r.IType)
            .Bind(4, r.Omraade)
            .Run();
    }
    // Each version gets its own copy of the lines with ids of its own, so that a change to a line
    // in one version leaves the other as it was.
    for (const int version : {0, 1}) {
        for (const TStoreDemoLinie &l : kStoreLinier) {
            // Only totals get vis_altid 1, and headings get udfold 0 where the other kinds get 2.
            // Columns not named here, such as vend_fortegn and skrive_beskyttet, keep their
            // default of 0. The new id is kept because the intervals hang on it.
            const qint64 linie = StoreIndsaet(Db,
                std::move(TSqlStatement(Db,
                    "INSERT INTO budget_def_linie (rude_id, version_nr, linienr, art, linietekst, niveau, fed, "
                    "vis_altid, linie_sum, produktionsgren, reference_nr, udfold) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")
                              .Bind(1, QString::fromUtf8(l.RudeId))
                              .Bind(2, version)
                              .Bind(3, l.Linienr)
                              .Bind(4, QString(QLatin1Char(l.Art)))
                              .Bind(5, QString::fromUtf8(l.Tekst))
                              .Bind(6, l.Niveau)
                              .Bind(7, l.Fed ? 1 : 0)
                              .Bind(8, l.Art == 'T' ? 1 : 0)
                              .Bind(9, QString::fromUtf8(l.LinieSum))
                              .Bind(10, l.Produktionsgren)
                              .Bind(11, l.ReferenceNr)
                              .Bind(12, l.Art == 'O' ? 0 : 2)));
            // Restarts for each line, so the order of its intervals counts from 1: the balance
            // heading stores 600000 to 699999 as 1 and 965000 to 965099 as 2.
            int raekke = 0;
            for (const TStoreDemoInterval &i : l.Interval) {
                // Without this test a line with fewer than two ranges would be stored with an
                // interval from account 0 to account 0.
                if (i.Fra == 0)
                    continue;
                TSqlStatement(Db,
                    "INSERT INTO budget_def_interval (linie_id, fra_interval, til_interval, i_type, raekkefoelge) "
                    "VALUES (?1, ?2, ?3, 1, ?4)")
                    .Bind(1, linie)
                    .Bind(2, i.Fra)
                    .Bind(3, i.Til)
                    .Bind(4, ++raekke)
                    .Run();
            }
        }
    }
}

// The equity pane shows the opening of the equity account, and the private use as a positive amount
// that the closing equity subtracts.
void SeedStoreEgenkapital(sqlite3 *Db)
{
    // Both updates find their line by pane and line number and name no version, so they apply to
    // versions 0 and 1 alike. They match nothing if the definitions are not seeded yet or the
    // lines are renumbered, and an update that matches nothing raises no error.
    TStandinDatabase::Exec(Db,
        "UPDATE budget_def_interval SET primo_ultimo = 1 WHERE linie_id IN (SELECT id FROM budget_def_linie "
        "WHERE rude_id = 'EK' AND linienr = 10)");
    TStandinDatabase::Exec(Db, "UPDATE budget_def_linie SET vend_fortegn = 1 WHERE rude_id = 'EK' AND linienr = 30");
}

// Codes go in before their percentages and the account links, as both of those reference them. It
// must run before SeedStoreOpgaver: BeregnOpgave reads these tables, and without them every
// account would be spread evenly.
void SeedStoreFordelinger(sqlite3 *Db)
{
    for (const TStoreDemoFordeling &f : kStoreFordelinger) {
        TSqlStatement(Db, "INSERT INTO budget_fordeling (kode, tekst) VALUES (?1, ?2)")
            .Bind(1, f.Kode)
            .Bind(2, QString::fromUtf8(f.Tekst))
            .Run();
        // All twelve months are stored, zeros included. FordelingsProcenter counts a code as found
        // as soon as it has one row. The array index runs from 0, the stored month from 1.
        for (int m = 0; m < 12; ++m) {
            TSqlStatement(Db, "INSERT INTO budget_fordeling_pct (kode, maaned, pct) VALUES (?1, ?2, ?3)")
                .Bind(1, f.Kode)
                .Bind(2, m + 1)
                .Bind(3, f.Pct[m])
                .Run();
        }
    }
    for (const auto &[konto, kode] : kStoreKontoFordelinger) {
        TSqlStatement(Db, "INSERT INTO budget_konto_fordeling (konto, kode) VALUES (?1, ?2)")
            .Bind(1, konto)
            .Bind(2, kode)
            .Run();
    }
}

// Seeds the criteria and then the calculations with their lines. Every calculation covers the
// whole year Aar, for 2025 the dates 20250101 to 20251231.
void SeedStoreKalkuler(sqlite3 *Db, int Aar)
{
    for (const TStoreDemoKriterie &k : kStoreKriterier) {
        TSqlStatement(Db,
            "INSERT INTO budget_kriterie (refnr, kode, tekst, faktor_maengde, faktor_pris) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, k.Refnr)
            .Bind(2, k.Kode)
            .Bind(3, QString::fromUtf8(k.Tekst))
            .Bind(4, k.FaktorMaengde)
            .Bind(5, k.FaktorPris)
            .Run();
    }
    for (const TStoreDemoKalkule &k : kStoreKalkuler) {
        // Østergård's own calculations belong to alternative 1 and to no particular site.
        // KalkuleForOpgave therefore finds them for its Basis task, while its alternative 2 falls
        // back to the national ones.
        const bool ejendom = k.SystemNummer > 0;
        // Parameter 5 is used twice, as the start of the period and as the date of the last
        // change, so eight bound values fill nine columns.
        const qint64 id = StoreIndsaet(Db,
            std::move(TSqlStatement(Db,
                "INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
                "periode_til, navn, laast, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?5, 'DEMO')")
                          .Bind(1, k.SystemNummer)
                          .Bind(2, ejendom ? 1 : 0)
                          .Bind(3, kIngenSted)
                          .Bind(4, k.Produktionsgren)
                          .Bind(5, Aar * 10000 + 101)
                          .Bind(6, Aar * 10000 + 1231)
                          .Bind(7, QString::fromUtf8(k.Navn))
                          .Bind(8, k.Laast ? 1 : 0)));
        // Counts only lines that are stored. They are numbered 10, 20, 30 and so on, which leaves
        // room to put a line between two others.
        int nr = 0;
        for (const TStoreDemoKalkuleLinie &l : k.Linier) {
            // An empty slot has a null text, which must not go on to the insert below.
            if (!l.Tekst)
                continue;
            // The amount is computed from the unrounded quantity and price and rounded once. Seed
            // for wheat is 180 kg at -4.50: it is stored as quantity 18000, price -450 and amount
            // -81000 øre. Since both stored factors are hundredths, recomputing the amount from
            // them takes a division by 100: 18000 × -450 / 100 = -81000.
            TSqlStatement(Db,
                "INSERT INTO budget_kalkule_linie (kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, "
                "beloeb_oere) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                .Bind(1, id)
                .Bind(2, ++nr * 10)
                .Bind(3, QString::fromUtf8(l.Tekst))
                .Bind(4, l.Konto)
                .Bind(5, StoreHundrede(l.Maengde))
                .Bind(6, QString::fromUtf8(l.Enhed))
                .Bind(7, StoreHundrede(l.Pris))
                .Bind(8, StoreHundrede(l.Maengde * l.Pris))
                .Run();
        }
    }
}

// Inserts a budget task for the whole of year Aar and returns its id. An OpfolgningTilDato of 0
// also leaves the task unselected for the follow-up. KolonneNr fills both the current and the
// original column. The task starts without figures; those come from BeregnOpgave.
qint64 SeedStoreOpgave(sqlite3 *Db, int SystemNummer, int AlternativNr, int KolonneNr, int Aar, int OpfolgningTilDato,
    qint64 TimeStamp, int StedNr = kIngenSted)
{
    return StoreIndsaet(Db,
        std::move(TSqlStatement(Db,
            "INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
            "kolonne_nr, "
            "opr_kolonne, overskrift, under_overskrift, opfolgning_udvalgt, opfolgning_til_dato, "
            "opfolgning_overskrift, opfolgning_time_stamp, ajour_dato, ajour_ini) "
            "VALUES (?1, 1, ?2, ?3, ?4, ?5, ?6, ?6, 'Budget', ?7, ?8, ?9, 'Realiseret', ?10, ?4, 'DEMO')")
                      .Bind(1, SystemNummer)
                      .Bind(2, AlternativNr)
                      .Bind(3, StedNr)
                      .Bind(4, Aar * 10000 + 101)
                      .Bind(5, Aar * 10000 + 1231)
                      .Bind(6, KolonneNr)
                      .Bind(7, QString::number(Aar))
                      .Bind(8, OpfolgningTilDato > 0 ? 1 : 0)
                      .Bind(9, OpfolgningTilDato)
                      .Bind(10, TimeStamp)));
}

// Describes one column relative to the seeding year, so the same set-up stays valid whichever year
// the demo runs in.
struct TStoreDemoKolonne
{
    const char *Overskrift; // the user's heading, of at most 15 characters
    int OpgType;
    // With a current year of 2025, 0 gives 2025 and 1 gives 2024. The value -1 is a marker and not
    // a year in the future, so it has to be tested before the year is used.
    int AarTilbage; // the column's year: the current one less this; -1 for an empty column
    bool Opgave; // shows the budget task of the year
    const char *DataType = nullptr; // the data type's own text, when it is not the heading
};

// Stores a set-up and its columns, numbered from 1 in the order of the list. The table accepts
// column numbers 1 to 5, so a list may hold at most five. The set-up is marked as the current one
// of its Type, so it should be called once per property and type.
void SeedStoreOpsaetning(sqlite3 *Db, int SystemNummer, int Type, const char *Navn,
    std::initializer_list<TStoreDemoKolonne> Kolonner, int Aar, qint64 OpgaveId)
{
    const qint64 id = StoreIndsaet(Db,
        std::move(TSqlStatement(Db,
            "INSERT INTO budget_kolonne_opsaetning (system_nummer, kolonne_ops_type, navn, time_stamp, aktuel, "
            "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, 1, ?5, 'DEMO')")
                      .Bind(1, SystemNummer)
                      .Bind(2, Type)
                      .Bind(3, QString::fromUtf8(Navn))
                      .Bind(4, qint64(3000000000LL) + Type)
                      .Bind(5, Aar * 10000 + 101)));
    int nr = 0;
    for (const TStoreDemoKolonne &k : Kolonner) {
        // For an empty column this yields the year after Aar, which is meaningless. The bindings
        // below therefore test AarTilbage and store an empty subheading and zero dates instead.
        const int aar = Aar - k.AarTilbage;
        // The parameters are numbered, so the order of the Bind calls is free. Parameter 11, the
        // data type's text, sits among the others in the column list and takes the heading when
        // the column has no text of its own.
        TSqlStatement q(Db,
            "INSERT INTO budget_kolonne (opsaetning_id, kolonne_nr, overskrift, underoverskrift, opg_type, "
            "data_type_tekst, alternativ_nr, sted_nr, fra_dato, til_dato, budget_opgave_id) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?11, ?6, ?7, ?8, ?9, ?10)");
        q.Bind(1, id).Bind(2, ++nr).Bind(3, QString::fromUtf8(k.Overskrift)).Bind(5, k.OpgType);
        q.Bind(11, QString::fromUtf8(k.DataType ? k.DataType : k.Overskrift));
        q.Bind(4, k.AarTilbage < 0 ? QString() : QString::number(aar));
        // A task column points at alternative 1 without a site. OpgaveId has to be a task with
        // those same keys and the year Aar, or the column's own fields would disagree with the
        // task it shows.
        q.Bind(6, k.Opgave ? 1 : 0).Bind(7, kIngenSted);
        q.Bind(8, k.AarTilbage < 0 ? 0 : aar * 10000 + 101).Bind(9, k.AarTilbage < 0 ? 0 : aar * 10000 + 1231);
        // Null is the table's mark for a column without a task. A 0 would be a reference to a task
        // that does not exist.
        if (k.Opgave)
            q.Bind(10, OpgaveId);
        else
            q.BindNull(10);
        q.Run();
    }
}

// Seeds alternatives, tasks, column set-ups, figures and extents, in that order where one needs
// the other's id. The properties must exist, and last year's postings must be in place, because
// BeregnOpgave derives the figures from them.
void SeedStoreOpgaver(sqlite3 *Db, int Aar)
{
    // Followed up to today, or to the year's end once the year is over.
    const int opfolgning = std::min(Hovedmodul::Today(), Aar * 10000 + 1231);
    for (const int systemNummer : {5001, 5002}) {
        for (const int alternativ : {1, 2}) {
            // Vestergård gets only Basis, so Østergård is the one property here with a second
            // alternative.
            if (systemNummer == 5002 && alternativ == 2)
                continue;
            TSqlStatement(Db,
                "INSERT INTO budget_alternativ (system_nummer, alternativ_nr, tekst, ajour_dato, ajour_ini) "
                "VALUES (?1, ?2, ?3, ?4, 'DEMO')")
                .Bind(1, systemNummer)
                .Bind(2, alternativ)
                .Bind(3, alternativ == 1 ? QStringLiteral("Basis") : QStringLiteral("Udvidelse"))
                .Bind(4, Aar * 10000 + 101)
                .Run();
        }
    }
    // A time stamp beyond 32 bits, as the server's are.
    const qint64 oestergaard = SeedStoreOpgave(Db, 5001, 1, 2, Aar, opfolgning, 3000000001LL);
    // The extension takes column 0 and no follow-up date, and no set-up below refers to it. It
    // still gets computed figures and extents further down.
    const qint64 alternativ2 = SeedStoreOpgave(Db, 5001, 2, 0, Aar, 0, 3000000002LL);
    const qint64 vestergaard = SeedStoreOpgave(Db, 5002, 1, 2, Aar, opfolgning, 3000000003LL);
    // Søndergård has this year's budget, not yet chosen for the follow-up.
    TSqlStatement(Db,
        "INSERT INTO budget_alternativ (system_nummer, alternativ_nr, tekst, ajour_dato, ajour_ini) "
        "VALUES (5003, 1, 'Basis', ?1, 'DEMO')")
        .Bind(1, Aar * 10000 + 101)
        .Run();
    SeedStoreOpgave(Db, 5003, 1, 2, Aar, 0, 3000000004LL);
    // Last year's extension of Østergård budgeted its leased land on its own: a task of a site, which the copy
    // to another property takes (a task of all sites it leaves out).
    SeedStoreOpgave(Db, 5001, 2, 0, Aar - 1, 0, 3000000005LL, kForpagtetJord);
    // Only these two properties get column set-ups, each built around its Basis task for the
    // current year.
    for (const auto &[systemNummer, opgave] : {std::pair{5001, oestergaard}, std::pair{5002, vestergaard}}) {
        // In 2025 this shows the 2024 accounts next to the 2025 budget, with three empty columns
        // after them. Type 0 is also the set-up in which GenererBudgetLinier looks for Østergård's
        // task.
        SeedStoreOpsaetning(Db, systemNummer, 0, "Default kolonne opsætning",
            {{"Regnskab", 2, 1, false}, {"Budget", 1, 0, true}, {"Tom kolonne", 0, -1, false},
                {"Tom kolonne", 0, -1, false}, {"Tom kolonne", 0, -1, false}},
            Aar, opgave);
        // The follow-up's set-up; the economic follow-up types its corrections on the raw trial balance of
        // the task's year.
        SeedStoreOpsaetning(Db, systemNummer, 1, "Opfølgning",
            {{"Realiseret", 2, 0, false}, {"Budget", 1, 0, true}, {"Forv. resultat", 9, 0, true, "Forventet resultat"},
                {"Råbalance", 8, 0, true}},
            Aar, opgave);
    }
    // Søndergård's task and last year's site task are left out and stay without figures.
    for (const qint64 opgave : {oestergaard, alternativ2, vestergaard})
        BeregnOpgave(Db, opgave);
    // Vestergård gets no extents, so Omfang returns 0 for all its branches.
    for (const qint64 opgave : {oestergaard, alternativ2}) {
        for (const auto &[gren, omfang] : kStoreOmfang) {
            TSqlStatement(Db, "INSERT INTO budget_omfang (opgave_id, produktionsgren, omfang) VALUES (?1, ?2, ?3)")
                .Bind(1, opgave)
                .Bind(2, gren)
                .Bind(3, StoreHundrede(omfang))
                .Run();
        }
    }
}

} // namespace

// Reads one task by id. On false Opgave is left untouched, so a caller must not use it then.
bool FindOpgave(sqlite3 *Db, qint64 Id, TOpgave &Opgave)
{
    TSqlStatement q(Db,
        "SELECT id, system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, kolonne_nr, "
        "opfolgning_til_dato, laast, laast_af FROM budget_opgave WHERE id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        return false;
    // The values are assigned by position, so the SELECT list and the member order of TOpgave have
    // to match. A new member or a change of order must be made in both places; two swapped int
    // members would still compile.
    Opgave = TOpgave{q.Int(0), int(q.Int(1)), int(q.Int(2)), int(q.Int(3)), int(q.Int(4)), int(q.Int(5)), int(q.Int(6)),
        int(q.Int(7)), int(q.Int(8)), q.Int(9) != 0, q.Text(10)};
    return true;
}

// Turns an id that came in as text into the task, or throws. An id that yields no positive row
// number gets the same refusal as an unknown task, so callers have one case to handle.
TOpgave Opgave(sqlite3 *Db, const QString &Id)
{
    TOpgave opgave;
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row <= 0 || !FindOpgave(Db, row, opgave))
        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
    return opgave;
}

// Looks for the budget task with exactly these keys. The period must match on both dates; an
// overlapping task does not count. No constraint prevents two tasks with equal keys, so the lowest
// id is taken to keep the answer stable. Opgave is unchanged when the result is false.
bool FindKolonnensOpgave(sqlite3 *Db, int SystemNummer, int AlternativNr, int StedNr, int Fra, int Til, TOpgave &Opgave)
{
    TSqlStatement q(Db,
        "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 AND "
        "fra_dato = ?4 AND til_dato = ?5 AND opg_type = 1 ORDER BY id LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, AlternativNr).Bind(3, StedNr).Bind(4, Fra).Bind(5, Til);
    return q.Step() && FindOpgave(Db, q.Int(0), Opgave);
}

// Throws unless the task is unlocked or the lock belongs to UserId, compared without regard to
// case. The demo's lock on Vestergård's task, held by KREDSADMIN, thus stops DEMO but not
// kredsadmin. It reads the lock from the Opgave it is given, so that should be freshly loaded.
void KraevAabenOpgave(sqlite3 *Db, const TOpgave &Opgave, const QString &UserId)
{
    if (Opgave.Laast && Opgave.LaastAf.compare(UserId, Qt::CaseInsensitive) != 0)
        throw Hovedmodul::Refusal(Db, kOpgaveLaast);
}

// Returns the twelve shares of a code, January at index 0. A code without rows gets those of code
// 1. If that has none either, the result is all zeros, which Fordel turns into an even spread.
std::array<int, 12> FordelingsProcenter(sqlite3 *Db, int Kode)
{
    std::array<int, 12> pct{};
    for (const int kode : {Kode, 1}) {
        TSqlStatement q(Db, "SELECT maaned, pct FROM budget_fordeling_pct WHERE kode = ?1");
        q.Bind(1, kode);
        bool fundet = false;
        while (q.Step()) {
            // The CHECK on maaned limits it to 1 to 12, which keeps the index within 0 to 11. A
            // month without a row keeps its 0.
            pct[std::size_t(q.Int(0) - 1)] = int(q.Int(1));
            fundet = true;
        }
        // Rows decide, not their values: a code whose percentages are all 0 is returned as it is
        // and does not fall back to code 1.
        if (fundet)
            return pct;
    }
    return pct;
}

// An account without a link uses code 1, the even spread, so this never reports a missing account.
int KontoFordeling(sqlite3 *Db, int Konto)
{
    TSqlStatement q(Db, "SELECT kode FROM budget_konto_fordeling WHERE konto = ?1");
    q.Bind(1, Konto);
    return q.Step() ? int(q.Int(0)) : 1;
}

// Splits an amount over the months from Fra to Til and returns them all in order, also those with
// 0. The parts always add up to Oere as long as the period has a month. With the harvest code,
// 70000 øre over January to September has shares 3000 and 4000, so August gets 30000 and September
// 40000. If Til lies in a month before Fra, the list is empty.
std::vector<std::pair<int, qint64>> Fordel(sqlite3 *Db, int Kode, int Fra, int Til, qint64 Oere)
{
    const std::array<int, 12> pct = FordelingsProcenter(Db, Kode);
    std::vector<std::pair<int, int>> maaneder; // (yyyymm, share)
    // The limit of 1200 months, a hundred years, bounds the loop and the memory when the end date
    // is far too late. The month number is used as an index, so Fra must contain a month from 1 to
    // 12.
    for (int m = StoreMaaned(Fra); m <= StoreMaaned(Til) && maaneder.size() < 1200; m = StoreNaesteMaaned(m))
        maaneder.emplace_back(m, pct[std::size_t(m % 100 - 1)]);
    qint64 ialt = 0;
    for (const auto &m : maaneder)
        ialt += m.second;
    // A period that holds none of the code's months is spread evenly.
    if (ialt == 0) {
        // For example, the harvest code over January to March has no shares at all. Giving each
        // month 1 out of 3 avoids a division by zero and keeps the amount from being lost.
        for (auto &m : maaneder)
            m.second = 1;
        ialt = qint64(maaneder.size());
    }
    std::vector<std::pair<int, qint64>> fordelt;
    qint64 rest = Oere;
    // Index of the last month that has a share. It stays at -1 only when the period is empty.
    int sidste = -1;
    for (const auto &m : maaneder) {
        // Integer division cuts towards zero, also for negative amounts, so what is left over has
        // the sign of the amount. An even spread of 100 øre gives 8 in each of the twelve months
        // and leaves 4.
        const qint64 andel = m.second == 0 ? 0 : Oere * m.second / ialt;
        fordelt.emplace_back(m.first, andel);
        rest -= andel;
        if (m.second != 0)
            sidste = int(fordelt.size()) - 1;
    }
    // The remainder goes to the last month with a share, not simply to the last month. 100001 øre
    // under the harvest code becomes 30000, 40000 and 30001, with the odd øre in October. November
    // and December stay at 0.
    if (sidste >= 0)
        fordelt[std::size_t(sidste)].second += rest;
    return fordelt;
}

// Picks the calculation that applies to a branch in this task, or 0 if there is none. Its period
// only has to overlap the task's. The sort expression is 0 for the property's own and 1 for a
// national one, so its own comes first; after that the latest start wins, then the lowest id.
// Østergård's Basis gets its own wheat at 8,940.00, but the national barley.
qint64 KalkuleForOpgave(sqlite3 *Db, const TOpgave &Opgave, int Produktionsgren)
{
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkule WHERE produktionsgren = ?1 AND periode_fra <= ?5 AND periode_til >= ?4 AND "
        "(system_nummer = -1 OR (system_nummer = ?2 AND alternativ_nr = ?3 AND sted_nr = ?6)) "
        "ORDER BY system_nummer = -1, periode_fra DESC, id LIMIT 1");
    q.Bind(1, Produktionsgren).Bind(2, Opgave.SystemNummer).Bind(3, Opgave.AlternativNr);
    q.Bind(4, Opgave.FraDato).Bind(5, Opgave.TilDato).Bind(6, Opgave.StedNr);
    return q.Step() ? q.Int(0) : 0;
}

// Costs are stored as negative amounts, so a plain sum is the contribution margin per unit in øre.
// National wheat gives 1200000 - 81000 - 190000 - 110000 = 819000. A calculation without lines, or
// an unknown id such as 0, gives 0.
qint64 DBPrEnhed(sqlite3 *Db, qint64 KalkuleId)
{
    TSqlStatement q(Db, "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_kalkule_linie WHERE kalkule_id = ?1");
    q.Bind(1, KalkuleId);
    return q.Step() ? q.Int(0) : 0;
}

// Amounts per unit for each account, in account order, with lines on the same account added
// together. Lines with konto 0 feed no account and are left out here, though DBPrEnhed counts
// them, so the two totals can differ.
std::vector<std::pair<int, qint64>> KalkuleKonti(sqlite3 *Db, qint64 KalkuleId)
{
    TSqlStatement q(Db,
        "SELECT konto, sum(beloeb_oere) FROM budget_kalkule_linie WHERE kalkule_id = ?1 AND konto > 0 "
        "GROUP BY konto ORDER BY konto");
    q.Bind(1, KalkuleId);
    std::vector<std::pair<int, qint64>> konti;
    while (q.Step())
        konti.emplace_back(int(q.Int(0)), q.Int(1));
    return konti;
}

qint64 Omfang(sqlite3 *Db, qint64 OpgaveId, int Produktionsgren)
{
    TSqlStatement q(
        Db, "SELECT coalesce(sum(omfang), 0) FROM budget_omfang WHERE opgave_id = ?1 AND produktionsgren = ?2");
    q.Bind(1, OpgaveId).Bind(2, Produktionsgren);
    return q.Step() ? q.Int(0) : 0;
}

// Both the account range and the date range include their ends. Dates compare correctly as
// integers because they are yyyymmdd. The quantity is summed as a decimal number and only then
// rounded to hundredths, so no rounding errors pile up day by day. Without postings both sums are
// 0.
TPosteringsSum PosteringerMellem(sqlite3 *Db, int SystemNummer, int KontoFra, int KontoTil, int Fra, int Til)
{
    TSqlStatement q(Db,
        "SELECT coalesce(sum(belob_oere), 0), coalesce(sum(kvantum1), 0) FROM kasse_kontodagsum "
        "WHERE system_nummer = ?1 AND konto BETWEEN ?2 AND ?3 AND dato BETWEEN ?4 AND ?5");
    q.Bind(1, SystemNummer).Bind(2, KontoFra).Bind(3, KontoTil).Bind(4, Fra).Bind(5, Til);
    if (!q.Step())
        return {};
    return {q.Int(0), std::llround(q.Real(1) * 100)};
}

// A Til of 0 means the whole task and a negative Del means all parts. The figures exist only by
// month, so a date counts its whole month: 20250315 includes all of March.
qint64 BudgetTilDato(sqlite3 *Db, qint64 OpgaveId, int Konto, int Til, int Del)
{
    TSqlStatement q(Db,
        "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 "
        "AND (?3 = 0 OR maaned <= ?3) AND (?4 < 0 OR del = ?4)");
    q.Bind(1, OpgaveId).Bind(2, Konto).Bind(3, Til == 0 ? 0 : StoreMaaned(Til)).Bind(4, Del);
    return q.Step() ? q.Int(0) : 0;
}

// Replaces the figures of one account and part with a typed total, spread over the task's months
// by the account's distribution code. The rows are marked as typed, which is what makes
// BeregnOpgave leave them alone.
void GemTastetTal(
    sqlite3 *Db, const TOpgave &Opgave, const QString &UserId, int Konto, TDel Del, qint64 Oere, qint64 Kvantum)
{
    // The lock is checked before anything is deleted, so a refusal leaves the figures as they
    // were.
    KraevAabenOpgave(Db, Opgave, UserId);
    const int kode = KontoFordeling(Db, Konto);
    // Amount and quantity are spread with the same code and period, so both lists hold the same
    // months in the same order. The loop below relies on that when it uses one index for both.
    const auto beloeb = Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, Oere);
    const auto kvantum = Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, Kvantum);
    // Removes computed and typed rows alike. Rows left behind would collide with the inserts below
    // on the primary key.
    TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND konto = ?2 AND del = ?3")
        .Bind(1, Opgave.Id)
        .Bind(2, Konto)
        .Bind(3, int(Del))
        .Run();
    TSqlStatement q(Db,
        "INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1)");
    for (std::size_t i = 0; i < beloeb.size(); ++i) {
        q.Bind(1, Opgave.Id).Bind(2, Konto).Bind(3, int(Del)).Bind(4, beloeb[i].first);
        q.Bind(5, beloeb[i].second).Bind(6, kvantum[i].second);
        q.Run();
        // SQLite does not accept new bindings on a statement that has run until it is reset, so
        // each round ends with this.
        q.Reset();
    }
}

// Fills a task with figures from the postings one year before its period. An unknown task is
// passed over silently. It can be run again at will: computed rows are removed and made anew,
// typed ones stay.
void BeregnOpgave(sqlite3 *Db, qint64 OpgaveId)
{
    TOpgave opgave;
    if (!FindOpgave(Db, OpgaveId, opgave))
        return;
    // Removes computed rows of all parts, while only part 0 is written again below. This has to
    // come before the inserts, since those skip any month that still has a row.
    TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1 AND tastet = 0").Bind(1, OpgaveId).Run();
    // The period moves back one year by calendar date: a task for 2025 reads the postings of 2024.
    // From 29 February it lands on 28 February.
    const QDate fra = Hovedmodul::AfDato(opgave.FraDato).addYears(-1);
    const QDate til = Hovedmodul::AfDato(opgave.TilDato).addYears(-1);
    // Only the account's total is taken over, not the months it was posted in. The month split
    // comes from the distribution code instead.
    TSqlStatement sum(Db,
        "SELECT konto, sum(belob_oere), sum(kvantum1) FROM kasse_kontodagsum WHERE system_nummer = ?1 "
        "AND dato BETWEEN ?2 AND ?3 GROUP BY konto");
    sum.Bind(1, opgave.SystemNummer).Bind(2, Hovedmodul::Dato(fra)).Bind(3, Hovedmodul::Dato(til));
    // A typed month keeps its row; the account's other months take their computed share.
    TSqlStatement indsaet(Db,
        "INSERT OR IGNORE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum) VALUES (?1, ?2, 0, "
        "?3, ?4, ?5)");
    // Each account is rounded before it is spread. A total of 123,456.78 is 12345678 øre; divided
    // by 10000 and rounded it is 1235, so 123,500.00 is budgeted. An account whose total rounds to
    // 0 still gets its rows, with zero amounts.
    while (sum.Step()) {
        const int konto = int(sum.Int(0));
        // To hundreds of kroner (10,000 øre), the quantity to whole units.
        const qint64 oere = std::llround(double(sum.Int(1)) / 10000.0) * 10000;
        // Rounding comes first and the factor 100 after, to give whole units stored in hundredths:
        // 12.6 becomes 13 and is stored as 1300.
        const qint64 kvantum = std::llround(sum.Real(2)) * 100;
        const int kode = KontoFordeling(Db, konto);
        const auto beloeb = Fordel(Db, kode, opgave.FraDato, opgave.TilDato, oere);
        const auto maengde = Fordel(Db, kode, opgave.FraDato, opgave.TilDato, kvantum);
        // The insert writes part 0 and ignores a month that already has a row. GemTastetTal marks
        // every month of the task, so an account typed there in part 0 normally keeps all its
        // figures.
        for (std::size_t i = 0; i < beloeb.size(); ++i) {
            indsaet.Bind(1, OpgaveId).Bind(2, konto).Bind(3, beloeb[i].first);
            indsaet.Bind(4, beloeb[i].second).Bind(5, maengde[i].second);
            indsaet.Run();
            indsaet.Reset();
        }
    }
}

// Must have run before SeedStoreDemo or any other function here that reads or writes these tables.
void CreateStoreSchema(sqlite3 *Db)
{
    for (const char *sql : kStoreSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Seeds an empty set of budget tables. The order matters: the equity changes need the definitions,
// the computed figures need the distribution codes, and the lock at the end needs the tasks. The
// properties, the account levels and last year's postings come from elsewhere and have to be there
// first.
void SeedStoreDemo(sqlite3 *Db)
{
    // Taken once and handed on, so that calculations, tasks and column set-ups agree on the year.
    const int aar = Hovedmodul::DemoAar();
    SeedStoreDefinitioner(Db);
    SeedStoreEgenkapital(Db);
    SeedStoreFordelinger(Db);
    SeedStoreKalkuler(Db, aar);
    SeedStoreOpgaver(Db, aar);
    // The savings account 6010 05 is closed for its closing balance, so changing it asks first.
    TSqlStatement(Db,
        "UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.aabningskodeStatusDrift', 'R') WHERE "
        "kreds_nr = -1 AND system_nummer = -1 AND konto_nummer = ?1")
        .Bind(1, kStoreLukketKonto)
        .Run();
    // Vestergård's budget task is locked by the district administrator: DEMO sees it and cannot change it. The
    // lock was his last change of the task, as a save that locks it records.
    TSqlStatement(Db,
        "UPDATE budget_opgave SET laast = 1, laast_af = ?2, ajour_ini = ?2 WHERE system_nummer = ?1 AND opg_type = 1")
        .Bind(1, 5002)
        .Bind(2, QStringLiteral("KREDSADMIN"))
        .Run();
}

// Fills the result pane with Antal generated accounts for trying it out with many lines. It writes
// into the task that a budget column of Østergård's set-up shows, since figures elsewhere would
// not be seen there.
void GenererBudgetLinier(sqlite3 *Db, int Antal)
{
    // The current set-up is preferred, and within it the lowest column number that shows a task.
    TSqlStatement q(Db,
        "SELECT k.budget_opgave_id FROM budget_kolonne k JOIN budget_kolonne_opsaetning s ON s.id = k.opsaetning_id "
        "WHERE s.system_nummer = 5001 AND s.kolonne_ops_type = 0 AND k.budget_opgave_id IS NOT NULL "
        "ORDER BY s.aktuel DESC, k.kolonne_nr LIMIT 1");
    TOpgave opgave;
    if (!q.Step() || !FindOpgave(Db, q.Int(0), opgave))
        throw Exception(QStringLiteral("--budget-lines: Østergård (10001) has no budget task in its column set-up "
                                       "(start with --seed-demo)"));
    constexpr int kOverskrifter = int(std::size(kStoreGenereredeOmraader));
    // With six headings of 998 lines each, the highest count is 5988. Beyond that the accounts
    // under a heading would exceed what it can number.
    if (Antal < 1 || Antal > kOverskrifter * kStoreLinierPrOverskrift)
        throw Exception(QStringLiteral("--budget-lines: %1 is not a count from 1 to %2")
                            .arg(Antal)
                            .arg(kOverskrifter * kStoreLinierPrOverskrift));
    // The rows are marked as typed, so a later BeregnOpgave keeps them. OR REPLACE lets the same
    // count be generated again without a collision; a smaller count leaves the extra rows of a
    // larger earlier run in place.
    TSqlStatement indsaet(Db,
        "INSERT OR REPLACE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
        "VALUES (?1, ?2, 0, ?3, ?4, 0, 1)");
    for (int i = 0; i < Antal; ++i) {
        // The lines are dealt out to the headings in turn, so a small count already puts something
        // under several of them.
        const TStoreDemoInterval &omraade = kStoreGenereredeOmraader[i % kOverskrifter];
        const int konto = omraade.Fra + 9 + i / kOverskrifter * 10;
        // Income under the first two headings, costs under the others.
        const qint64 oere = (i % kOverskrifter < 2 ? 1 : -1) * qint64(i % 97 + 1) * 100000;
        for (int m = opgave.FraDato / 100, n = 0; n < 12; m = StoreNaesteMaaned(m), ++n) {
            indsaet.Bind(1, opgave.Id).Bind(2, konto).Bind(3, m).Bind(4, oere);
            indsaet.Run();
            indsaet.Reset();
        }
    }
}

} // namespace Budget
