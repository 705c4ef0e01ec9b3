// The national side of the supplementary information: the national values of the items, the master
// definitions of the reference numbers and the national run definitions with their lines. Reading is
// every user's; a change is the national administrators'.

#include <algorithm>
#include <tuple>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_s.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/supplerendeoplysninger/SupplerendeoplysningerLand.h"

namespace Supplerendeoplysninger {

using namespace ::supplerendeoplysninger;
using TLandFacade = TSupplerendeOplysningerFacadeSkeleton;

// These codes reach the client in two ways: thrown through Hovedmodul::Refusal, which ends the
// call, or added by GemMaster to its list of objections. A new code also needs its text in
// kLandTekster. kMasterUgyldig has a second use: it also answers a reference number that has no
// item.
constexpr int kMasterUgyldig = 1110060;
constexpr int kMasterIBrug = 1110061;
constexpr int kLandVaerdiUkendt = 1110062;
constexpr int kLandslogUkendt = 1110063;
constexpr int kMinOverMax = 1110064;
// The server's empty integer of a bound or a number of decimals not entered.
constexpr int kTomtTal = -2147483647;
// The server's open end of a national value.
constexpr int kAabenSlut = 99999999;

// Dates are whole numbers in the form yyyymmdd, flags are integers and one-character codes are
// text. Both child tables name their parent with ON DELETE CASCADE, which SQLite carries out only
// on a connection where foreign keys are switched on. suppl_oplysning, the parent of suppl_master,
// is not created here.
constexpr const char *kLandSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS suppl_landslog (
        id INTEGER PRIMARY KEY,
        ref_nr INTEGER NOT NULL,
        koerselsdato INTEGER NOT NULL,
        hvis_procedure INTEGER NOT NULL,
        skat_drift_kode TEXT NOT NULL,
        sum_pr_prodgren INTEGER NOT NULL,
        sum_pr_sted INTEGER NOT NULL,
        aar_fra INTEGER NOT NULL,
        aar_til INTEGER NOT NULL,
        anvendt INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS suppl_landsloglinie (
        log_id INTEGER NOT NULL REFERENCES suppl_landslog ON DELETE CASCADE,
        lbnr INTEGER NOT NULL,
        feltnavn TEXT NOT NULL,
        felttype TEXT NOT NULL,
        filtertal TEXT NOT NULL,
        fra INTEGER NOT NULL,
        fra_spec INTEGER NOT NULL,
        hvis_saa TEXT NOT NULL,
        personkode TEXT NOT NULL,
        til INTEGER NOT NULL,
        til_spec INTEGER NOT NULL,
        vendfortegn TEXT NOT NULL,
        virksomhedkode TEXT NOT NULL))",
    // The master definition of a reference number beyond the item itself. Only items with one are in the
    // master's list; the others read with the defaults of a new one.
    R"(CREATE TABLE IF NOT EXISTS suppl_master (
        reference_nummer INTEGER PRIMARY KEY REFERENCES suppl_oplysning ON DELETE CASCADE,
        tekst_type TEXT NOT NULL,
        dato_kode TEXT NOT NULL,
        aflusnings_kode INTEGER NOT NULL,
        decimal_antal INTEGER NOT NULL,
        min_vaerdi INTEGER NOT NULL,
        max_vaerdi INTEGER NOT NULL,
        billed_kode_land TEXT NOT NULL,
        sortering_land INTEGER NOT NULL,
        laas_land TEXT NOT NULL,
        laas_krs TEXT NOT NULL,
        laas_ejd TEXT NOT NULL,
        prod_landbrug INTEGER NOT NULL,
        prod_forretning INTEGER NOT NULL,
        arkivering INTEGER NOT NULL,
        slet_kode TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// One row for each code above. The length is taken from the array itself, so a row can be added
// without changing a count.
constexpr TSupplTekstLand kLandTekster[] = {
    {kMasterUgyldig, "Referencenummeret skal være over 0 og have en tekst."},
    {kMasterIBrug, "Referencenummeret har værdier og kan ikke slettes."},
    {kLandVaerdiUkendt, "Landsværdien findes ikke."},
    {kLandslogUkendt, "Landskørslen findes ikke."},
    {kMinOverMax, "Minimum må ikke være større end maximum."},
};

// Hands out the static table itself, with its length in Antal. The caller must not free it.
const TSupplTekstLand *LandTekster(int &Antal)
{
    Antal = int(std::size(kLandTekster));
    return kLandTekster;
}

// Existing tables are left as they are, so this can run again on the same database. For the same
// reason, a column added to kLandSchema does not reach a table that is already there.
void CreateLandSchema(sqlite3 *Db)
{
    for (const char *statement : kLandSchema)
        TStandinDatabase::Exec(Db, statement);
}

namespace {

// The national values keep hundredths; the wire's content is scaled by its number of decimals.
qint64 LandSkala(int Decimaler)
{
    // The number of units that make up one whole: 12.5 arrives as 125 with one decimal, so the
    // scale is 10. A count other than 1 or 2 is taken as whole numbers.
    return Decimaler == 1 ? 10 : Decimaler == 2 ? 100 : 1;
}

// Reads the columns by position, so the order in kLandVaerdiSelect and the indexes here must
// change together.
LandSupplerendeOplysningState LandVaerdiAf(const TSqlStatement &Q)
{
    auto o = std::make_shared<TLandSupplerendeOplysningState>();
    o->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    o->setReferenceNummer(int(Q.Int(1)));
    o->setReferenceTekst(Q.Text(2));
    o->setBilledKode(Q.Text(3));
    // The content goes out just as it is stored, in hundredths, and so the number of decimals is
    // fixed at 2: a stored 1250 is read as 12.50.
    o->setIndholdDecimalKode(2);
    o->setIndhold(Q.Int(4));
    o->setGyldighedFraDato(int(Q.Int(5)));
    // An open end is 0 in the table but 99999999 on the wire. GemLand makes the opposite change.
    o->setGyldighedTilDato(Q.Int(6) == 0 ? kAabenSlut : int(Q.Int(6)));
    o->setSted(int(Q.Int(7)));
    o->setProduktionsgren(int(Q.Int(8)));
    o->setAjourfoertDato(int(Q.Int(9)));
    o->setAjourfoertInitialer(Q.Text(10));
    o->setDatoKode(Q.Int(11) != 0 ? QLatin1Char('P') : QLatin1Char('F'));
    // The text type is empty when the item has no row in suppl_master. The test must come first,
    // because at(0) needs at least one character.
    o->setTekstType(Q.Text(14).isEmpty() ? QLatin1Char(' ') : Q.Text(14).at(0));
    o->setLaasIndberetningLand(Q.Int(12) != 0 ? QLatin1Char('J') : QLatin1Char('N'));
    o->setSorteringsGruppeLand(int(Q.Int(13)));
    return o;
}

// Ends inside the WHERE clause, so that callers can add their own condition starting with AND.
// Level 0 is what marks a value as national. The inner join requires the item to exist, while the
// left join keeps values whose item has no master definition.
constexpr const char *kLandVaerdiSelect
    = "SELECT v.id, v.reference_nummer, o.tekst, o.billed_kode, v.tal, v.dato_start, v.dato_slut, v.sted, "
      "v.produktionsgren, v.ajour_dato, v.ajour_ini, o.periodespecifik, o.laast, o.sortering, "
      "coalesce(m.tekst_type, '') FROM suppl_vaerdi v JOIN suppl_oplysning o ON o.reference_nummer = "
      "v.reference_nummer "
      "LEFT JOIN suppl_master m ON m.reference_nummer = v.reference_nummer WHERE v.niveau = 0 ";

// Lists the values whose period overlaps Fra to Til, both days included; Fra = -1 lists them all,
// whatever Til is. A value that starts on 20240101 with an open end is left out of 20230101 to
// 20231231, because it starts after the period, but is part of 20230101 to 20240101.
LandSupplerendeOplysningStateArray ListLand(sqlite3 *Db, int Fra, int Til)
{
    TSqlStatement q(Db,
        std::string(kLandVaerdiSelect)
            + "AND (?1 = -1 OR ((v.dato_slut = 0 OR v.dato_slut >= ?1) AND v.dato_start <= ?2)) "
              "ORDER BY o.sortering, v.reference_nummer, v.dato_start");
    // With Til = -1 the period has no upper limit, so values that start in the future are listed
    // too.
    q.Bind(1, Fra).Bind(2, Til == -1 ? kAabenSlut : Til);
    LandSupplerendeOplysningStateArray result;
    while (q.Step())
        result.append(LandVaerdiAf(q));
    return result;
}

// Gives the value as a later listing would show it. A row that is missing or is not on the
// national level is refused, so the caller never gets an empty state.
LandSupplerendeOplysningState LandVaerdiVedRaekke(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string(kLandVaerdiSelect) + "AND v.id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw Hovedmodul::Refusal(Db, kLandVaerdiUkendt);
    return LandVaerdiAf(q);
}

// Saves a new or an existing national value. The input is first brought to the stored form
// (hundredths, 0 for an open end, no negative place or branch), then written, and the answer is
// read back from the table.
LandSupplerendeOplysningState GemLand(sqlite3 *Db, const TCall &C, const TLandSupplerendeOplysningState &O)
{
    TSqlStatement master(Db, "SELECT count(*) FROM suppl_oplysning WHERE reference_nummer = ?1");
    master.Bind(1, O.referenceNummer());
    // The lists join on the item, so a value saved without one would never be shown. The check is
    // made before anything is written.
    if (!master.Step() || master.Int(0) == 0)
        throw Hovedmodul::Refusal(Db, kMasterUgyldig);
    // Multiplies before dividing so that whole-number division loses nothing: 125 with one decimal
    // becomes 12500 / 10 = 1250, and 12 without decimals becomes 1200.
    const qint64 tal = O.indhold() * 100 / LandSkala(O.indholdDecimalKode());
    // Zero, a negative date and 99999999 or above all mean an open end and are stored as 0, the
    // only form that the query in ListLand knows as open.
    const int slut = O.gyldighedTilDato() <= 0 || O.gyldighedTilDato() >= kAabenSlut ? 0 : O.gyldighedTilDato();
    const int sted = O.sted() < 0 ? 0 : O.sted();
    const int gren = O.produktionsgren() < 0 ? 0 : O.produktionsgren();
    // 0 stands for a value not yet saved and leads to the insert below.
    qint64 raekke = Hovedmodul::ErNytId(O.id()) ? 0 : Hovedmodul::RowOfId(O.id());
    // The reference number is not among the updated columns, so a saved value stays with its item.
    // The condition on niveau keeps an id from another level from being changed here.
    if (raekke > 0) {
        TSqlStatement(Db,
            "UPDATE suppl_vaerdi SET tal = ?2, dato_start = ?3, dato_slut = ?4, sted = ?5, produktionsgren = ?6, "
            "ajour_dato = ?7, ajour_ini = ?8 WHERE id = ?1 AND niveau = 0")
            .Bind(1, raekke)
            .Bind(2, tal)
            .Bind(3, O.gyldighedFraDato())
            .Bind(4, slut)
            .Bind(5, sted)
            .Bind(6, gren)
            .Bind(7, Hovedmodul::Today())
            .Bind(8, Hovedmodul::Initialer(C))
            .Run();
        // SQLite counts a matched row as changed even when the new values equal the old ones. Zero
        // therefore means that no national value has this id, not that the user saved without
        // changes.
        if (sqlite3_changes(Db) == 0)
            throw Hovedmodul::Refusal(Db, kLandVaerdiUkendt);
    } else {
        TSqlStatement(Db,
            "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
            "dato_start, dato_slut, tal, ajour_dato, ajour_ini) VALUES (?1, 0, -1, -1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
            .Bind(1, O.referenceNummer())
            .Bind(2, gren)
            .Bind(3, sted)
            .Bind(4, O.gyldighedFraDato())
            .Bind(5, slut)
            .Bind(6, tal)
            .Bind(7, Hovedmodul::Today())
            .Bind(8, Hovedmodul::Initialer(C))
            .Run();
        // Must be read before another insert runs on this connection, since that would replace the
        // number.
        raekke = sqlite3_last_insert_rowid(Db);
    }
    // The caller gets the stored form back, which can differ from what was sent: 125 with one
    // decimal returns as 1250 with two.
    return LandVaerdiVedRaekke(Db, raekke);
}

// The first character of a stored code, or the given default when the text is empty. A stored
// space counts as a character and is kept.
QChar Tegn(const QString &Tekst, char Standard)
{
    return Tekst.isEmpty() ? QLatin1Char(Standard) : Tekst.at(0);
}

// Builds a master from the columns of kMasterSelect, by position. An item with its own row in
// suppl_master shows that row; another item shows defaults, some of them fixed and some derived
// from the item.
MasterState MasterAfRaekke(const TSqlStatement &Q)
{
    auto m = std::make_shared<TMasterState>();
    // The reference number doubles as the id, so a master has no separate row number.
    m->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    m->setReferenceNummer(int(Q.Int(0)));
    m->setReferenceTekst(Q.Text(1));
    // The item holds one picture code and one sorting, which are shown for both Ejd and Krs. Only
    // the Land fields can have their own values, from suppl_master.
    m->setBilledKodeEjd(Q.Text(2));
    m->setBilledKodeKrs(Q.Text(2));
    m->setSorteringsGruppeEjd(int(Q.Int(3)));
    m->setSorteringsGruppeKrs(int(Q.Int(3)));
    // tekst_type is NOT NULL in suppl_master, so a null here can only mean that the left join
    // found no row.
    const bool egen = !Q.IsNull(6);
    const QChar laas = Q.Int(5) != 0 ? QLatin1Char('J') : QLatin1Char('N');
    // Without its own definition the date code follows the item's periodespecifik flag: P when
    // set, otherwise F.
    m->setDatoKode(egen ? Tegn(Q.Text(7), '-') : Q.Int(4) != 0 ? QLatin1Char('P') : QLatin1Char('F'));
    m->setTekstType(egen ? Tegn(Q.Text(6), 'F') : QLatin1Char('F'));
    m->setAflusningsKode(egen ? int(Q.Int(8)) : 9);
    m->setDecimalAntal(egen ? int(Q.Int(9)) : kTomtTal);
    m->setMinVaerdi(egen ? int(Q.Int(10)) : kTomtTal);
    m->setMaxVaerdi(egen ? int(Q.Int(11)) : kTomtTal);
    m->setBilledKodeLand(egen ? Q.Text(12) : Q.Text(2));
    m->setSorteringsGruppeLand(egen ? int(Q.Int(13)) : int(Q.Int(3)));
    m->setLaasIndberetningLand(egen ? Tegn(Q.Text(14), 'N') : laas);
    m->setLaasIndberetningKrs(egen ? Tegn(Q.Text(15), 'J') : laas);
    m->setLaasIndberetningEjd(egen ? Tegn(Q.Text(16), 'N') : laas);
    // These two columns need no test of egen, because the query already turns a missing row into
    // 0. The same goes for the update date and initials below.
    m->setKodProdLandbrug(int(Q.Int(17)));
    m->setKodProdForretning(int(Q.Int(18)));
    m->setArkiveringsKode(egen ? int(Q.Int(19)) : 84);
    m->setSletKode(egen ? Tegn(Q.Text(20), ' ') : QLatin1Char(' '));
    m->setAjourfoertDato(int(Q.Int(21)));
    m->setAjourfoertInitialer(Q.Text(22));
    m->setGemKode(QLatin1Char(' '));
    m->setParameterKode(QLatin1Char(' '));
    // Tells an empty number from an entered one. A minimum of 0 is entered and gives '1'; only
    // kTomtTal gives a space. It must run after the three numbers are set, as it reads them back
    // from m.
    const auto indtastet = [](int Vaerdi) { return Vaerdi == kTomtTal ? QLatin1Char(' ') : QLatin1Char('1'); };
    m->setMinVaerdiIndtastet(indtastet(m->minVaerdi()));
    m->setMaxVaerdiIndtastet(indtastet(m->maxVaerdi()));
    m->setDecimalAntalIndtastet(indtastet(m->decimalAntal()));
    m->setArkiveringsKodeIndtastet(QLatin1Char('1'));
    return m;
}

// Has no WHERE clause, so callers add a complete one. The left join keeps items without a master
// definition; listMaster has to filter them out itself.
constexpr const char *kMasterSelect
    = "SELECT o.reference_nummer, o.tekst, o.billed_kode, o.sortering, o.periodespecifik, o.laast, m.tekst_type, "
      "m.dato_kode, m.aflusnings_kode, m.decimal_antal, m.min_vaerdi, m.max_vaerdi, m.billed_kode_land, "
      "m.sortering_land, m.laas_land, m.laas_krs, m.laas_ejd, coalesce(m.prod_landbrug, 0), "
      "coalesce(m.prod_forretning, 0), m.arkivering, m.slet_kode, coalesce(m.ajour_dato, 0), "
      "coalesce(m.ajour_ini, '') FROM suppl_oplysning o LEFT JOIN suppl_master m USING (reference_nummer) ";

// An unknown number gives an empty state and no refusal, unlike LandVaerdiVedRaekke. The caller
// must test the result before using it.
MasterState MasterVedNummer(sqlite3 *Db, int Nummer)
{
    TSqlStatement q(Db, std::string(kMasterSelect) + "WHERE o.reference_nummer = ?1");
    q.Bind(1, Nummer);
    return q.Step() ? MasterAfRaekke(q) : MasterState();
}

// A character that was never set is stored as a space, so the column holds a readable code and not
// a null character.
QString TegnTekst(QChar Tegn)
{
    return Tegn.isNull() ? QStringLiteral(" ") : QString(Tegn);
}

// Replaces the whole row, so M must be complete: a field left unset overwrites what was stored.
// The item must already exist, as suppl_master refers to it. C may be null, as it is when the demo
// data is seeded, and the initials are then DEMO.
void GemMasterDefinition(sqlite3 *Db, const TCall *C, const TMasterState &M)
{
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO suppl_master (reference_nummer, tekst_type, dato_kode, aflusnings_kode, decimal_antal, "
        "min_vaerdi, max_vaerdi, billed_kode_land, sortering_land, laas_land, laas_krs, laas_ejd, prod_landbrug, "
        "prod_forretning, arkivering, slet_kode, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)")
        .Bind(1, M.referenceNummer())
        .Bind(2, TegnTekst(M.tekstType()))
        .Bind(3, TegnTekst(M.datoKode()))
        .Bind(4, M.aflusningsKode())
        .Bind(5, M.decimalAntal())
        .Bind(6, M.minVaerdi())
        .Bind(7, M.maxVaerdi())
        .Bind(8, M.billedKodeLand())
        .Bind(9, M.sorteringsGruppeLand())
        .Bind(10, TegnTekst(M.laasIndberetningLand()))
        .Bind(11, TegnTekst(M.laasIndberetningKrs()))
        .Bind(12, TegnTekst(M.laasIndberetningEjd()))
        .Bind(13, M.kodProdLandbrug())
        .Bind(14, M.kodProdForretning())
        .Bind(15, M.arkiveringsKode())
        .Bind(16, TegnTekst(M.sletKode()))
        .Bind(17, Hovedmodul::Today())
        .Bind(18, C ? Hovedmodul::Initialer(*C) : QStringLiteral("DEMO"))
        .Run();
}

// Checks and saves a master in both of its tables. Invalid input is not thrown as a refusal: the
// objections are collected in Fejl, nothing is written, and the caller gets a copy of its own
// input back.
MasterState GemMaster(sqlite3 *Db, const TCall *C, const TMasterState &M, generel::InvalidStateStates &Fejl)
{
    // Adds one objection, tied to the master's id and to the property it concerns.
    const auto indvend = [&](int Kode, const char *Egenskab) {
        generel::InvalidStateState fejl = Indvending(Db, Kode, M.id());
        fejl->setPropertyName(QString::fromLatin1(Egenskab));
        Fejl.append(fejl);
    };
    if (M.referenceNummer() <= 0 || M.referenceTekst().trimmed().isEmpty())
        indvend(kMasterUgyldig, "referenceNummer");
    // Both bounds must be entered before they are compared. With a minimum of 5 and an empty
    // maximum, 5 > -2147483647 would otherwise raise an objection. Equal bounds are allowed.
    if (M.minVaerdi() != kTomtTal && M.maxVaerdi() != kTomtTal && M.minVaerdi() > M.maxVaerdi())
        indvend(kMinOverMax, "minVaerdi");
    // Tested after both checks, so that one answer can carry both objections.
    if (!Fejl.isEmpty())
        return std::make_shared<TMasterState>(M);
    // Any date code other than F counts as period specific, including '-', the code shown when the
    // stored one is empty.
    const bool periodespecifik = M.datoKode() != u'F';
    // The item's own lock repeats the national one, because LandVaerdiAf reads the lock from the
    // item and not from suppl_master. The statement below updates an existing item in place and
    // leaves its type and dialog designation alone. INSERT OR REPLACE would delete the item's row
    // first and, with foreign keys on, its master definition too.
    const bool laast = M.laasIndberetningLand() == u'J';
    TSqlStatement(Db,
        "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
        "periodespecifik, laast) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
        "ON CONFLICT (reference_nummer) DO UPDATE SET tekst = ?2, sortering = ?4, billed_kode = ?5, "
        "periodespecifik = ?7, laast = ?8")
        .Bind(1, M.referenceNummer())
        .Bind(2, M.referenceTekst().trimmed())
        .Bind(3, int(SupplOplType::SO_TYPE_BELOEB_HELTAL))
        .Bind(4, M.sorteringsGruppeEjd())
        .Bind(5, M.billedKodeEjd())
        .Bind(6, int(SupplOplDialogbetegnelse::MED_GENNEMLAESNING))
        .Bind(7, int(periodespecifik))
        .Bind(8, int(laast))
        .Run();
    // Comes after the item is written, since a new reference number has no parent row before that.
    GemMasterDefinition(Db, C, M);
    return MasterVedNummer(Db, M.referenceNummer());
}

// Reads by position from the query in HentLogs, the last column being the item's text, which is
// empty when the item does not exist.
LandslogState LogAfRaekke(const TSqlStatement &Q)
{
    auto l = std::make_shared<TLandslogState>();
    l->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    l->setRefNr(int(Q.Int(1)));
    l->setKoerselsdato(int(Q.Int(2)));
    l->setHvisProcedure(int(Q.Int(3)));
    l->setSkatDriftKode(Q.Text(4));
    l->setSumPrProdgren(Q.Int(5) != 0);
    l->setSumPrSted(Q.Int(6) != 0);
    l->setAarFra(int(Q.Int(7)));
    l->setAarTil(int(Q.Int(8)));
    l->setAnvendt(Q.Int(9) != 0);
    l->setAjourfoertDato(int(Q.Int(10)));
    l->setAjourfoertInitialer(Q.Text(11));
    l->setRefTekst(Q.Text(12));
    return l;
}

// Works in two ways. With both number and date at 0 it lists every run without lines, as an
// overview; otherwise it finds the runs that match both exactly and adds their lines.
void HentLogs(sqlite3 *Db, TLandFacade::THentLandslog &A)
{
    // A single 0 is not a wildcard: number 200 with date 0 looks for a run of 200 whose date is
    // stored as 0.
    const bool alle = A.referenceNummer == 0 && A.koerselsdato == 0;
    TSqlStatement q(Db,
        "SELECT l.id, l.ref_nr, l.koerselsdato, l.hvis_procedure, l.skat_drift_kode, l.sum_pr_prodgren, "
        "l.sum_pr_sted, l.aar_fra, l.aar_til, l.anvendt, l.ajour_dato, l.ajour_ini, coalesce(o.tekst, '') "
        "FROM suppl_landslog l LEFT JOIN suppl_oplysning o ON o.reference_nummer = l.ref_nr "
        "WHERE ?1 = 1 OR (l.ref_nr = ?2 AND l.koerselsdato = ?3) ORDER BY l.ref_nr, l.koerselsdato");
    q.Bind(1, int(alle)).Bind(2, A.referenceNummer).Bind(3, A.koerselsdato);
    // Keeps the row numbers of the runs found, in the same order as A.logs, for the line queries
    // below.
    QList<qint64> ids;
    while (q.Step()) {
        A.logs.append(LogAfRaekke(q));
        ids.append(q.Int(0));
    }
    if (alle)
        return;
    for (const qint64 id : std::as_const(ids)) {
        TSqlStatement l(Db,
            "SELECT lbnr, feltnavn, felttype, filtertal, fra, fra_spec, hvis_saa, personkode, til, til_spec, "
            "vendfortegn, virksomhedkode FROM suppl_landsloglinie WHERE log_id = ?1 ORDER BY lbnr");
        l.Bind(1, id);
        while (l.Step()) {
            auto linie = std::make_shared<TLandsloglinieState>();
            // An if-line and a then-line may share a running number.
            linie->setId(QStringLiteral("%1.%2.%3").arg(id).arg(l.Text(6)).arg(l.Int(0)));
            linie->setLbnr(int(l.Int(0)));
            linie->setFeltnavn(l.Text(1));
            linie->setFelttype(l.Text(2));
            linie->setFiltertal(l.Text(3));
            linie->setFra(int(l.Int(4)));
            linie->setFraSpec(int(l.Int(5)));
            linie->setHvisSaa(l.Text(6));
            linie->setPersonkode(l.Text(7));
            linie->setTil(int(l.Int(8)));
            linie->setTilSpec(int(l.Int(9)));
            linie->setVendfortegn(l.Text(10));
            linie->setVirksomhedkode(l.Text(11));
            A.linier.append(linie);
        }
    }
}

// Saves a run by replacing it: the old row and its lines are deleted and everything is written
// again. Linier must therefore be the full set, because a line left out is gone afterwards. Needs
// a transaction around it, since a stop halfway would otherwise lose the old run.
void GemLog(sqlite3 *Db, const TCall &C, const TLandslogState &L, const LandsloglinieStateArray &Linier)
{
    qint64 id = Hovedmodul::ErNytId(L.id()) ? 0 : Hovedmodul::RowOfId(L.id());
    if (id > 0) {
        TSqlStatement(Db, "DELETE FROM suppl_landslog WHERE id = ?1").Bind(1, id).Run();
        // The delete also serves as the check that the run exists, so an id that has been removed
        // meanwhile is refused and not created again.
        if (sqlite3_changes(Db) == 0)
            throw Hovedmodul::Refusal(Db, kLandslogUkendt);
    }
    // nullif turns 0 into NULL, for which SQLite picks a new row number. An existing run keeps its
    // number, so ids that clients hold stay valid.
    TSqlStatement ny(Db,
        "INSERT INTO suppl_landslog (id, ref_nr, koerselsdato, hvis_procedure, skat_drift_kode, sum_pr_prodgren, "
        "sum_pr_sted, aar_fra, aar_til, anvendt, ajour_dato, ajour_ini) "
        "VALUES (nullif(?1, 0), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    ny.Bind(1, id)
        .Bind(2, L.refNr())
        .Bind(3, L.koerselsdato())
        .Bind(4, L.hvisProcedure())
        .Bind(5, L.skatDriftKode())
        .Bind(6, int(L.sumPrProdgren()))
        .Bind(7, int(L.sumPrSted()))
        .Bind(8, L.aarFra())
        .Bind(9, L.aarTil())
        .Bind(10, int(L.anvendt()))
        .Bind(11, Hovedmodul::Today())
        .Bind(12, Hovedmodul::Initialer(C))
        .Run();
    // Gives the right number in both cases, as SQLite also reports a row number that was given
    // explicitly.
    id = sqlite3_last_insert_rowid(Db);
    // Clears the old lines even when foreign keys are off and the cascade did not run. For a new
    // run it normally finds nothing.
    TSqlStatement(Db, "DELETE FROM suppl_landsloglinie WHERE log_id = ?1").Bind(1, id).Run();
    int lbnr = 0;
    for (const LandsloglinieState &linie : Linier) {
        if (!linie)
            continue;
        // A line without a number gets the one after the highest so far: 0, 5, 0 are stored as 1,
        // 5, 6. Given numbers are kept even when they repeat.
        const int nr = linie->lbnr() > 0 ? linie->lbnr() : lbnr + 1;
        // Taking the maximum keeps a lower number from setting the count back: after 5 and 2, the
        // next line without a number gets 6, not 3.
        lbnr = std::max(lbnr, nr);
        TSqlStatement(Db,
            "INSERT INTO suppl_landsloglinie (log_id, lbnr, feltnavn, felttype, filtertal, fra, fra_spec, hvis_saa, "
            "personkode, til, til_spec, vendfortegn, virksomhedkode) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)")
            .Bind(1, id)
            .Bind(2, nr)
            .Bind(3, linie->feltnavn())
            .Bind(4, linie->felttype())
            .Bind(5, linie->filtertal())
            .Bind(6, linie->fra())
            .Bind(7, linie->fraSpec())
            .Bind(8, linie->hvisSaa())
            .Bind(9, linie->personkode())
            .Bind(10, linie->til())
            .Bind(11, linie->tilSpec())
            .Bind(12, linie->vendfortegn())
            .Bind(13, linie->virksomhedkode())
            .Run();
    }
}

} // namespace

// Fills the demo data with plain inserts, so it is meant for a database where these reference
// numbers do not exist yet. The tables from CreateLandSchema and those of the items and values
// must be in place first.
void SeedLandDemo(sqlite3 *Db)
{
    // Masters that no picture shows yet: dialog designation -1.
    const struct
    {
        int Nummer;
        const char *Tekst;
        char TekstType;
        int Min;
        int Max;
    } masters[] = {
        {100, "Bedriftens oplysninger", 'O', kTomtTal, kTomtTal},
        {200, "Antal årsværk", 'V', 0, 100},
        {300, "Areal i hektar", 'F', 0, 99999},
    };
    // The dates below are built from this year as year * 10000 + month and day, so 2024 with 101
    // gives 20240101.
    const int aar = Hovedmodul::DemoAar();
    for (const auto &d : masters) {
        TSqlStatement(Db,
            "INSERT INTO suppl_oplysning (reference_nummer, tekst, type, sortering, billed_kode, dialog_betegnelse, "
            "periodespecifik) VALUES (?1, ?2, ?3, 0, 'LA', -1, 1)")
            .Bind(1, d.Nummer)
            .Bind(2, QString::fromUtf8(d.Tekst))
            .Bind(3, int(SupplOplType::SO_HELTAL))
            .Run();
        // Goes straight to GemMasterDefinition, past the checks and the item update in GemMaster,
        // which means every stored field has to be set here or keep the state's default.
        auto m = std::make_shared<TMasterState>();
        m->setReferenceNummer(d.Nummer);
        m->setTekstType(QLatin1Char(d.TekstType));
        m->setDatoKode(QLatin1Char('P'));
        m->setAflusningsKode(d.TekstType == 'O' ? 0 : 5);
        m->setDecimalAntal(d.TekstType == 'O' ? kTomtTal : 0);
        m->setMinVaerdi(d.Min);
        m->setMaxVaerdi(d.Max);
        m->setBilledKodeLand(QStringLiteral("LA"));
        // Gives the sortings 1, 2 and 3 for the numbers 100, 200 and 300.
        m->setSorteringsGruppeLand(d.Nummer / 100);
        m->setLaasIndberetningLand(QLatin1Char('N'));
        m->setLaasIndberetningKrs(QLatin1Char('J'));
        m->setLaasIndberetningEjd(QLatin1Char('N'));
        m->setArkiveringsKode(84);
        m->setSletKode(QLatin1Char(' '));
        GemMasterDefinition(Db, nullptr, *m);
    }
    // National values: 200 open from this year, 300 locked for national reporting since last year.
    TSqlStatement(Db, "UPDATE suppl_oplysning SET laast = 1 WHERE reference_nummer = 300").Run();
    // The national lock is held in two places, the item and its master definition. Both are set so
    // that the list of values and the list of masters agree.
    TSqlStatement(Db, "UPDATE suppl_master SET laas_land = 'J' WHERE reference_nummer = 300").Run();
    // The amounts are hundredths, so 1200 is 12.00 and 15000 is 150.00. The start date is bound
    // once and also serves as the update date.
    for (const auto &[nummer, start, tal] :
        {std::tuple{200, aar * 10000 + 101, 1200}, std::tuple{300, (aar - 1) * 10000 + 101, 15000}})
        TSqlStatement(Db,
            "INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
            "dato_start, dato_slut, tal, ajour_dato, ajour_ini) VALUES (?1, 0, -1, -1, 0, 0, ?2, 0, ?3, ?2, 'DEMO')")
            .Bind(1, nummer)
            .Bind(2, start)
            .Bind(3, tal)
            .Run();
    // National runs: 200 ran last year and is used, 300 is waiting.
    const struct
    {
        int RefNr;
        int Koerselsdato;
        bool Anvendt;
        const char *SkatDrift;
        int HvisProcedure;
    } koersler[] = {
        {200, (aar - 1) * 10000 + 315, true, "D", 601},
        {300, aar * 10000 + 110, false, "S", 602},
    };
    // The years are cut from the run date: 20230315 / 10000 is 2023, which gives the years 2022 to
    // 2023.
    for (const auto &k : koersler) {
        TSqlStatement(Db,
            "INSERT INTO suppl_landslog (ref_nr, koerselsdato, hvis_procedure, skat_drift_kode, sum_pr_prodgren, "
            "sum_pr_sted, aar_fra, aar_til, anvendt, ajour_dato, ajour_ini) "
            "VALUES (?1, ?2, ?3, ?4, 0, 1, ?5, ?6, ?7, ?2, 'DEMO')")
            .Bind(1, k.RefNr)
            .Bind(2, k.Koerselsdato)
            .Bind(3, k.HvisProcedure)
            .Bind(4, QString::fromLatin1(k.SkatDrift))
            .Bind(5, k.Koerselsdato / 10000 - 1)
            .Bind(6, k.Koerselsdato / 10000)
            .Bind(7, int(k.Anvendt))
            .Run();
        // Read before the lines are inserted, because each of those inserts changes the last row
        // number.
        const qint64 id = sqlite3_last_insert_rowid(Db);
        // Each run gets the same two lines, one with H and one with S in hvis_saa.
        for (const auto &[lbnr, hvisSaa, fra, til, felt] :
            {std::tuple{1, "H", 1010, 1099, "BEL"}, std::tuple{2, "S", 2000, 2999, "KV1"}})
            TSqlStatement(Db,
                "INSERT INTO suppl_landsloglinie (log_id, lbnr, feltnavn, felttype, filtertal, fra, fra_spec, "
                "hvis_saa, personkode, til, til_spec, vendfortegn, virksomhedkode) "
                "VALUES (?1, ?2, ?3, 'SP', '+', ?4, 0, ?5, '', ?6, 99, ' ', '')")
                .Bind(1, id)
                .Bind(2, lbnr)
                .Bind(3, QString::fromLatin1(felt))
                .Bind(4, fra)
                .Bind(5, QString::fromLatin1(hvisSaa))
                .Bind(6, til)
                .Run();
    }
}

namespace {

// National changes: the system and national administrators.
constexpr TRight kRetLand = Right::National();

} // namespace

// Connects each call to its function above. Reading calls are open with read access and use
// Db.With; changes require kRetLand and run in Db.Transaction, so that their several statements
// belong together.
void RegisterLandHandlers(TLandFacade &Facade)
{
    Facade.hentLandslog(TAccess::Read,
        [](TCall &C, TLandFacade::THentLandslog &A) { C.Server.Db.With([&A](sqlite3 *Db) { HentLogs(Db, A); }); });
    Facade.sletLandslog(TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TSletLandslog &A) {
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            // The lines go before the run, so that no line is left without a parent whether or not
            // the cascade is active.
            const qint64 id = Hovedmodul::RowOfId(A.id);
            TSqlStatement(Db, "DELETE FROM suppl_landsloglinie WHERE log_id = ?1").Bind(1, id).Run();
            TSqlStatement(Db, "DELETE FROM suppl_landslog WHERE id = ?1").Bind(1, id).Run();
            // sqlite3_changes covers only the latest delete, so it must directly follow the delete
            // of the run. After the delete of the lines it would be 0 for an existing run without
            // lines.
            if (sqlite3_changes(Db) == 0)
                throw Hovedmodul::Refusal(Db, kLandslogUkendt);
        });
    });
    Facade.gemLandslog(TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TGemLandslog &A) {
        C.Server.Db.Transaction(
            [&C, &A](sqlite3 *Db) { GemLog(Db, C, Hovedmodul::Given(A.log, "Kørslen"), A.linier); });
    });
    Facade.listLandSupplerendeOplysninger(TAccess::Read, [](TCall &C, TLandFacade::TListLandSupplerendeOplysninger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListLand(Db, A.fraDato, A.tilDato); });
    });
    Facade.gemLandSupplerendeOplysning(
        TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TGemLandSupplerendeOplysning &A) {
            A.Result = C.Server.Db.Transaction(
                [&C, &A](sqlite3 *Db) { return GemLand(Db, C, Hovedmodul::Given(A.oplysning, "Oplysningen")); });
        });
    Facade.sletLandSupplerendeOplysning(
        TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TSletLandSupplerendeOplysning &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const TLandSupplerendeOplysningState &o = Hovedmodul::Given(A.oplysning, "Oplysningen");
                TSqlStatement(Db, "DELETE FROM suppl_vaerdi WHERE id = ?1 AND niveau = 0")
                    .Bind(1, Hovedmodul::RowOfId(o.id()))
                    .Run();
                // Zero means that the id is unknown or belongs to a value on another level, which
                // the condition on niveau protects.
                if (sqlite3_changes(Db) == 0)
                    throw Hovedmodul::Refusal(Db, kLandVaerdiUkendt);
            });
        });
    // Finds masters by a part of their text; an empty search text turns the filter off. Items
    // without a row in suppl_master are left out, even though kMasterSelect returns them. Masters
    // marked as deleted are still listed.
    Facade.listMaster(TAccess::Read, [](TCall &C, TLandFacade::TListMaster &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                std::string(kMasterSelect)
                    + "WHERE m.reference_nummer IS NOT NULL AND (?1 = '' OR instr(lower(o.tekst), lower(?1)) > 0) "
                      "ORDER BY o.reference_nummer");
            q.Bind(1, A.referenceTekst.trimmed());
            MasterStateArray result;
            while (q.Step())
                result.append(MasterAfRaekke(q));
            return result;
        });
    });
    // An invalid master is an ordinary answer with the objections in A.fejl, so the client must
    // look there before it takes the result as saved.
    Facade.saveMaster(TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TSaveMaster &A) {
        A.Result = C.Server.Db.Transaction(
            [&C, &A](sqlite3 *Db) { return GemMaster(Db, &C, Hovedmodul::Given(A.master, "Masteren"), A.fejl); });
    });
    // Deleting only sets a mark: both the item and its definition stay in the tables, and a later
    // saveMaster with another code takes the mark away.
    Facade.deleteMaster(TAccess::Change(kRetLand), [](TCall &C, TLandFacade::TDeleteMaster &A) {
        A.Result = C.Server.Db.Transaction([&C, &A](sqlite3 *Db) {
            const TMasterState &m = Hovedmodul::Given(A.master, "Masteren");
            // Counts values on every level, not just the national ones, so a single value anywhere
            // blocks the deletion.
            TSqlStatement brugt(Db, "SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = ?1");
            brugt.Bind(1, m.referenceNummer());
            if (brugt.Step() && brugt.Int(0) > 0)
                throw Hovedmodul::Refusal(Db, kMasterIBrug);
            // Starts from the stored master and not from the one sent, so unsaved edits in the
            // client are not written along with the mark. An item without its own definition gets
            // one here, made from the defaults.
            MasterState gemt = MasterVedNummer(Db, m.referenceNummer());
            if (!gemt)
                throw Hovedmodul::Refusal(Db, kMasterUgyldig);
            gemt->setSletKode(QLatin1Char('S'));
            GemMasterDefinition(Db, &C, *gemt);
            return MasterVedNummer(Db, m.referenceNummer());
        });
    });
}

} // namespace Supplerendeoplysninger
