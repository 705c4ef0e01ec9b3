// Budget account links and the account intervals of the budget account relations. A main account
// ("hovedkonto") feeds linked accounts whose quantity and amount follow from it by a method and a factor.
// The nation keeps links that a property switches on per main account ("tilvalgt") and takes over with a
// transfer; a property keeps links of its own besides. A transfer that would replace a property's own
// link warns first and replaces only when the warnings are to be ignored. The relations of the budget
// definition are national data, kept per budget version.

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {
namespace {

using namespace ::budget;

// Stores and serves account links, where a main account feeds other accounts, and the account
// intervals of the budget account relations. National links and a property's own share one table,
// told apart by system_nummer, so whatever reads or changes a link must include that number in its
// condition. Link rows pass through KoblingAfRaekke on the way out and IndsaetKobling on the way
// in. A transfer reads the nation's links, gathers its warnings, and writes copies as the
// property's own once no warning stands in the way. The schema must exist before the demo data or
// a handler uses the tables.
constexpr int kLandetsKobling = -1; // the system number of the nation's links

// IF NOT EXISTS lets the statements run again on a database that already has the tables. The
// primary key of budget_ktokobl_tilvalg is what lets a repeated choice replace the earlier one.
// budget_ktokobl_detail has no such key on its accounts, so two accounts may be linked more than
// once, for instance for different periods.
constexpr const char *kKtoKoblSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS budget_ktokobl_master (
        id INTEGER PRIMARY KEY,
        hoved_konto INTEGER NOT NULL UNIQUE,
        beregn_fra INTEGER NOT NULL,
        forvalg_moms TEXT NOT NULL,
        forvalg_virk_priv TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS budget_ktokobl_tilvalg (
        system_nummer INTEGER NOT NULL,
        hoved_konto INTEGER NOT NULL,
        tilvalgt INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (system_nummer, hoved_konto)))",
    // system_nummer -1: a national link. Factors as numbers, -1e125 for none.
    R"(CREATE TABLE IF NOT EXISTS budget_ktokobl_detail (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        hoved_konto INTEGER NOT NULL,
        tilkoblet_konto INTEGER NOT NULL,
        beregner TEXT NOT NULL,
        gyldig_fra INTEGER NOT NULL,
        gyldig_til INTEGER NOT NULL,
        beregn_kvantum TEXT NOT NULL,
        sats_kvantum REAL NOT NULL,
        beregn_belob TEXT NOT NULL,
        sats_belob REAL NOT NULL,
        fordelings_kode INTEGER NOT NULL,
        forvalg_moms TEXT NOT NULL,
        forvalg_virk_priv TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS budget_ktokobl_detail_hoved ON budget_ktokobl_detail (system_nummer, hoved_konto)",
    R"(CREATE TABLE IF NOT EXISTS budget_kontering (
        id INTEGER PRIMARY KEY,
        version_nr INTEGER NOT NULL,
        konto_fra INTEGER NOT NULL,
        konto_til INTEGER NOT NULL,
        tekst TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS budget_kontering_interval (
        id INTEGER PRIMARY KEY,
        kontering_id INTEGER NOT NULL REFERENCES budget_kontering,
        konto_fra INTEGER NOT NULL,
        konto_til INTEGER NOT NULL))",
};

// The class name a transfer's warning carries, together with the id of the link it concerns.
constexpr const char *kKoblingKlasse = "dk.kov.q27.budget.server.BudgetDetailKtoKoblState";

// 17 significant digits are enough to get the same double back when the text is read again: 0.3 is
// written as 0.29999999999999999. SQLite turns the text into a number when it is stored, since the
// columns are REAL.
QString SatsTekst(double Vaerdi)
{
    return QString::number(Vaerdi, 'g', 17);
}

// The text of an account in the property's chart (SystemNummer -1: the first chart that has it); empty
// when no chart has it.
QString KoblingKontoTekst(sqlite3 *Db, int SystemNummer, int Konto, bool *Findes = nullptr)
{
    // An account number holds the base account and a two-digit specification: 201005 is looked up
    // as 2010 and 5. For a property the inner SELECT picks its chart; for -1 charts are searched
    // in order of their number.
    TSqlStatement q(Db,
        "SELECT k.navn FROM konto k WHERE k.grundkonto = ?2 AND k.specifikation = ?3 AND (?1 < 0 OR "
        "k.kontoplan_nr = (SELECT kontoplan_nr FROM ejendom WHERE system_nummer = ?1)) ORDER BY k.kontoplan_nr");
    q.Bind(1, SystemNummer).Bind(2, Konto / 100).Bind(3, Konto % 100);
    // The test on Konto comes first, so an account number of 0 or less is not found and the query
    // does not run.
    const bool findes = Konto > 0 && q.Step();
    // Tells a missing account from one whose name is empty, which the returned text alone cannot
    // do.
    if (Findes)
        *Findes = findes;
    return findes ? q.Text(0) : QString();
}

// The aliases are the names RowValue fills the object by, and the id must stay first because it is
// read by position. The text ends in a space so that a WHERE can be added directly.
constexpr const char *kSelectKobling
    = "SELECT id, tilkoblet_konto AS tilkobletKonto, beregner, gyldig_fra AS gyldigFra, gyldig_til AS gyldigTil, "
      "beregn_kvantum AS beregnKvantum, sats_kvantum AS satsKvantum, beregn_belob AS beregnBelob, "
      "sats_belob AS satsBelob, fordelings_kode AS fordelingsKode, forvalg_moms AS forvalgMoms, "
      "forvalg_virk_priv AS forvalgVirkPriv, ajour_dato AS ajourDato, ajour_ini AS ajourIni, system_nummer "
      "FROM budget_ktokobl_detail ";

// Q must stand on a row of kSelectKobling. The parameters supply the property for the account text
// and the period for the validity.
BudgetDetailKtoKoblState KoblingAfRaekke(sqlite3 *Db, const TSqlStatement &Q, const TBudgetKtoKoblParamState &P)
{
    auto k = RowValue<TBudgetDetailKtoKoblState>(Q);
    k->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    // The text comes from the chart of the property in the parameters, also for a national link.
    // It is empty when that chart lacks the account.
    k->setTilkobletKontoTekst(KoblingKontoTekst(Db, P.systemNr(), k->tilkobletKonto()));
    // Valid in the period: the link's days meet the period's (an open end is 0).
    const int til = k->gyldigTil() > 0 ? k->gyldigTil() : 99991231;
    const int periodeTil = P.tilDato() > 0 ? P.tilDato() : 99991231;
    // Two periods meet when each starts no later than the other ends. For the period 20250101 to
    // 20251231, a link from 20240101 with no end counts as valid, while one that ended on 20241231
    // does not. A shared single day is enough.
    k->setGaeldende(k->gyldigFra() <= periodeTil && til >= P.fraDato());
    return k;
}

// The links of a main account as the parameters show them: the nation's or the property's own, all or
// only those valid in the period.
BudgetDetailKtoKoblStateArray DetailKoblinger(sqlite3 *Db, const TBudgetKtoKoblParamState &P)
{
    // The fixed order, by linked account and then start date, puts the periods of the same link
    // next to each other in time order.
    TSqlStatement q(Db,
        std::string(kSelectKobling)
            + "WHERE system_nummer = ?1 AND hoved_konto = ?2 ORDER BY tilkoblet_konto, gyldig_fra, id");
    // visLand swaps the property's number for -1, so the two sorts of links do not come back
    // mixed.
    q.Bind(1, P.visLand() ? kLandetsKobling : P.systemNr()).Bind(2, P.hovedKonto());
    BudgetDetailKtoKoblStateArray result;
    while (q.Step()) {
        BudgetDetailKtoKoblState k = KoblingAfRaekke(Db, q, P);
        // The period is tested on the finished object rather than in the SQL, so the filter and
        // the gaeldende flag the client sees cannot disagree.
        if (P.visAlle() || k->gaeldende())
            result.append(k);
    }
    return result;
}

// The main accounts that a property's or the nation's link feeds into the account: the accounts that link it.
QStringList KobletFraHovedkonti(sqlite3 *Db, int SystemNummer, int Konto)
{
    // A link counts whatever its period, and a national one counts even if the property has not
    // switched its main account on. DISTINCT is needed because a main account can link the same
    // account both nationally and for the property, or for several periods.
    TSqlStatement q(Db,
        "SELECT DISTINCT hoved_konto FROM budget_ktokobl_detail WHERE tilkoblet_konto = ?2 AND "
        "(system_nummer = ?1 OR system_nummer = -1) ORDER BY hoved_konto");
    q.Bind(1, SystemNummer).Bind(2, Konto);
    QStringList result;
    while (q.Step())
        result.append(QString::number(q.Int(0)));
    return result;
}

// Builds the main account as one property sees it: the national row with the property's choice
// laid over it. It returns an object for an account without a national row too, so callers need
// not test for null.
BudgetMasterKtoKoblState MasterKobling(sqlite3 *Db, int SystemNummer, int Konto)
{
    auto m = std::make_shared<TBudgetMasterKtoKoblState>();
    m->setHovedKonto(Konto);
    // Without a property number the text comes from the first chart that has the account.
    m->setHovedKontoTekst(KoblingKontoTekst(Db, SystemNummer > 0 ? SystemNummer : kLandetsKobling, Konto));
    m->setForvalgMoms(u' ');
    // The LEFT JOIN keeps main accounts the property has made no choice on; they count as switched
    // off and show the national date and initials. Once there is a choice, its own date and
    // initials are shown instead.
    TSqlStatement q(Db,
        "SELECT m.id, m.beregn_fra, m.forvalg_moms, m.forvalg_virk_priv, coalesce(t.ajour_dato, m.ajour_dato), "
        "coalesce(t.ajour_ini, m.ajour_ini), coalesce(t.tilvalgt, 0) FROM budget_ktokobl_master m "
        "LEFT JOIN budget_ktokobl_tilvalg t ON t.hoved_konto = m.hoved_konto AND t.system_nummer = ?1 "
        "WHERE m.hoved_konto = ?2");
    q.Bind(1, SystemNummer).Bind(2, Konto);
    if (q.Step()) {
        m->setId(Hovedmodul::IdOfRow(q.Int(0)));
        m->setBeregnFra(int(q.Int(1)));
        m->setForvalgMoms(q.FirstChar(2));
        m->setForvalgVirkPriv(q.Text(3));
        m->setAjourDato(int(q.Int(4)));
        m->setAjourIni(q.Text(5));
        m->setTilvalgt(q.Int(6) != 0);
    } else {
        // An account without links of its own still answers as an object, so the client can show that
        // other accounts feed it.
        m->setId(QStringLiteral("konto-%1").arg(Konto));
    }
    // Worked out for accounts with and without a national row, because listBudgetDetailKtoKobl
    // decides by this flag whether to list links at all.
    m->setHovedKontoErTilkoblet(!KobletFraHovedkonti(Db, SystemNummer, Konto).isEmpty());
    return m;
}

// Refuses an account that is not in the property's chart. Code picks the message, and Egenskab
// names the property of the object that the refusal concerns.
void KraevKoblingKonto(sqlite3 *Db, int SystemNummer, int Konto, int Code, const QString &Id, const char *Egenskab)
{
    bool findes = false;
    // The flag is what counts here, not the text, since an account with an empty name still
    // exists.
    KoblingKontoTekst(Db, SystemNummer, Konto, &findes);
    if (!findes)
        throw Afvisning(Db, Code, Id, QString::fromLatin1(Egenskab), {QString::number(Konto)});
}

// Writes a link under the system number and main account given, stamped with today's date and the
// initials; the id and stamp inside K are not used. With Raekke 0 SQLite picks a new row number.
// Otherwise the row with that number is replaced whatever it held, so the caller must first make
// sure that it is the right one.
void IndsaetKobling(sqlite3 *Db, int SystemNummer, int HovedKonto, const TBudgetDetailKtoKoblState &K,
    const QString &Ini, qint64 Raekke = 0)
{
    TSqlStatement q(Db,
        "INSERT OR REPLACE INTO budget_ktokobl_detail (id, system_nummer, hoved_konto, tilkoblet_konto, beregner, "
        "gyldig_fra, gyldig_til, beregn_kvantum, sats_kvantum, beregn_belob, sats_belob, fordelings_kode, "
        "forvalg_moms, forvalg_virk_priv, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
    if (Raekke)
        q.Bind(1, Raekke);
    else
        q.BindNull(1);
    // The method and default codes are single characters in the object and text in the table,
    // hence TegnTekst.
    q.Bind(2, SystemNummer)
        .Bind(3, HovedKonto)
        .Bind(4, K.tilkobletKonto())
        .Bind(5, Hovedmodul::TegnTekst(K.beregner()))
        .Bind(6, K.gyldigFra())
        .Bind(7, K.gyldigTil())
        .Bind(8, Hovedmodul::TegnTekst(K.beregnKvantum()))
        .Bind(9, SatsTekst(K.satsKvantum()))
        .Bind(10, Hovedmodul::TegnTekst(K.beregnBelob()))
        .Bind(11, SatsTekst(K.satsBelob()))
        .Bind(12, K.fordelingsKode())
        .Bind(13, Hovedmodul::TegnTekst(K.forvalgMoms()))
        .Bind(14, K.forvalgVirkPriv())
        .Bind(15, Hovedmodul::Today())
        .Bind(16, Ini)
        .Run();
}

// Reads a link back in the form the lists use, with account text and validity. The row must exist;
// the save passes the one it has just written.
BudgetDetailKtoKoblState KoblingAfId(sqlite3 *Db, qint64 Raekke, const TBudgetKtoKoblParamState &P)
{
    TSqlStatement q(Db, std::string(kSelectKobling) + "WHERE id = ?1");
    q.Bind(1, Raekke);
    q.Step();
    return KoblingAfRaekke(Db, q, P);
}

// The national main accounts a transfer takes: the one named, or all those the property switched on.
QList<int> OverfoertHovedkonti(sqlite3 *Db, const TBudgetKtoKoblParamState &P)
{
    // A named account is taken without a look at whether the property switched it on.
    if (P.hovedKonto() > 0)
        return {P.hovedKonto()};
    TSqlStatement q(Db,
        "SELECT hoved_konto FROM budget_ktokobl_tilvalg WHERE system_nummer = ?1 AND tilvalgt != 0 "
        "ORDER BY hoved_konto");
    q.Bind(1, P.systemNr());
    QList<int> result;
    while (q.Step())
        result.append(int(q.Int(0)));
    return result;
}

// Expects id, konto_fra and konto_til in that order, as the queries of both the list and the save
// select them.
KonteringKontoIntervalState KonteringInterval(const TSqlStatement &Q)
{
    auto i = std::make_shared<TKonteringKontoIntervalState>();
    i->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    i->setKontoFra(int(Q.Int(1)));
    i->setKontoTil(int(Q.Int(2)));
    return i;
}

// Returns the row number of an existing budget account relation and refuses otherwise, so callers
// can use the result without a further test.
qint64 KraevKontering(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    TSqlStatement q(Db, "SELECT 1 FROM budget_kontering WHERE id = ?1");
    q.Bind(1, raekke);
    if (raekke == 0 || !q.Step())
        throw Afvisning(Db, kKontoIntervalUkendt, Id);
    return raekke;
}

// A row of kDemoKoblinger, holding the values that differ between the demo links;
// SeedKonteringDemo fills in the rest with the same values for all of them.
struct TDemoKobling
{
    // A property's number, or kLandetsKobling for a national link.
    int System;
    int HovedKonto;
    int TilkobletKonto;
    char BeregnKvantum;
    double SatsKvantum;
    char BeregnBelob;
    double SatsBelob;
};

// Sold pigs feed the feed bought: 0.3 units of feed a pig and 45 % of the amount; Østergård has a link
// of its own on the same accounts, which a transfer of the nation's links warns about.
constexpr TDemoKobling kDemoKoblinger[] = {
    {kLandetsKobling, 111000, 201000, '1', 0.3, '2', 45.0},
    {kLandetsKobling, 111000, 201005, '0', -1e125, '2', 2.5},
    {5001, 111000, 201000, '1', 0.25, '2', 40.0},
};

} // namespace

// Runs the statements in their listed order, which matters for the index: its table must have been
// created first.
void CreateKonteringSchema(sqlite3 *Db)
{
    for (const char *statement : kKtoKoblSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Meant for empty tables, as main account 111000 may have just one row in budget_ktokobl_master
// and a second run would clash with it.
void SeedKonteringDemo(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    // Dates are yyyymmdd numbers, so for the year 2025 the stamp is 2025 * 10000 + 101 = 20250101.
    TSqlStatement(Db,
        "INSERT INTO budget_ktokobl_master (hoved_konto, beregn_fra, forvalg_moms, forvalg_virk_priv, ajour_dato, "
        "ajour_ini) VALUES (111000, 0, 'U', '1', ?1, 'DEMO')")
        .Bind(1, aar * 10000 + 101)
        .Run();
    // Property 5001 switches the main account on, so a transfer that names no account finds 111000
    // through this row.
    TSqlStatement(Db,
        "INSERT INTO budget_ktokobl_tilvalg (system_nummer, hoved_konto, tilvalgt, ajour_dato, ajour_ini) "
        "VALUES (5001, 111000, 1, ?1, 'DEMO')")
        .Bind(1, aar * 10000 + 101)
        .Run();
    for (const TDemoKobling &d : kDemoKoblinger) {
        TBudgetDetailKtoKoblState k;
        k.setTilkobletKonto(d.TilkobletKonto);
        k.setBeregner(u'0');
        // The links start on 1 January of the year before the demo year, 20240101 for 2025, so
        // they are already in force when the demo year begins.
        k.setGyldigFra((aar - 1) * 10000 + 101);
        k.setBeregnKvantum(QChar::fromLatin1(d.BeregnKvantum));
        k.setSatsKvantum(d.SatsKvantum);
        k.setBeregnBelob(QChar::fromLatin1(d.BeregnBelob));
        k.setSatsBelob(d.SatsBelob);
        k.setFordelingsKode(1);
        k.setForvalgMoms(u'I');
        k.setForvalgVirkPriv(QStringLiteral("1"));
        IndsaetKobling(Db, d.System, d.HovedKonto, k, QStringLiteral("DEMO"));
    }
    TSqlStatement(Db,
        "INSERT INTO budget_kontering (version_nr, konto_fra, konto_til, tekst) VALUES "
        "(1, 100000, 199999, 'Omsætning'), (1, 200000, 299999, 'Vareforbrug'), (0, 100000, 199999, 'Omsætning')")
        .Run();
    // Gives each relation one interval that spans its whole range. It must follow the insert
    // above, because it takes the ids and ranges from those rows.
    TSqlStatement(Db,
        "INSERT INTO budget_kontering_interval (kontering_id, konto_fra, konto_til) "
        "SELECT id, konto_fra, konto_til FROM budget_kontering")
        .Run();
}

// Registers the handlers with their access rights. A property's links require the right to that
// property, named by the path to its number in the call, while the relations are national data and
// require the national right.
void RegisterKonteringer(TFacade &Facade)
{
    Facade.listBudgetMasterKtoKobl(TAccess::Read, [](TCall &C, TFacade::TListBudgetMasterKtoKobl &A) {
        const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
        A.Result = C.Server.Db.With([&p](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT hoved_konto FROM budget_ktokobl_master ORDER BY hoved_konto");
            BudgetMasterKtoKoblStateArray result;
            while (q.Step())
                result.append(MasterKobling(Db, p.systemNr(), int(q.Int(0))));
            return result;
        });
    });

    // The property switches a national main account's links on or off; nothing else of it is its own.
    Facade.saveBudgetMasterKtoKobl(
        TAccess::Change(Right::Property("param.systemNr")), [](TCall &C, TFacade::TSaveBudgetMasterKtoKobl &A) {
            const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
            const TBudgetMasterKtoKoblState &m = Hovedmodul::Given(A.hovedKonto, "Hovedkontoen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, p.systemNr());
                // A choice needs a national main account to apply to. Without this test a row
                // could be stored that no list of main accounts would show.
                TSqlStatement findes(Db, "SELECT 1 FROM budget_ktokobl_master WHERE hoved_konto = ?1");
                findes.Bind(1, m.hovedKonto());
                if (!findes.Step())
                    throw Afvisning(
                        Db, kHovedkontoUkendt, m.id(), QStringLiteral("hovedKonto"), {QString::number(m.hovedKonto())});
                // The key is the property and the main account, so the same statement serves the
                // first choice and later changes. Switching off stores a 0 instead of deleting the
                // row, which keeps the date and initials of that change.
                TSqlStatement(Db,
                    "INSERT OR REPLACE INTO budget_ktokobl_tilvalg (system_nummer, hoved_konto, tilvalgt, ajour_dato, "
                    "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5)")
                    .Bind(1, p.systemNr())
                    .Bind(2, m.hovedKonto())
                    .Bind(3, int(m.tilvalgt()))
                    .Bind(4, Hovedmodul::Today())
                    .Bind(5, Hovedmodul::Initialer(C))
                    .Run();
                // Read back rather than echoed, so the answer carries the new stamp and the
                // national values, not whatever else the client sent.
                return MasterKobling(Db, p.systemNr(), m.hovedKonto());
            });
        });

    // An account that is itself linked has no links of its own: the list is empty and the messages say
    // which main accounts feed it.
    Facade.listBudgetDetailKtoKobl(TAccess::Read, [](TCall &C, TFacade::TListBudgetDetailKtoKobl &A) {
        const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
        C.Server.Db.With([&](sqlite3 *Db) {
            // Set before the test, so the client gets the main account both with its links and
            // with the message that it is itself linked.
            A.hovedKonto = MasterKobling(Db, p.systemNr(), p.hovedKonto());
            if (A.hovedKonto->hovedKontoErTilkoblet()) {
                const QStringList fra = KobletFraHovedkonti(Db, p.systemNr(), p.hovedKonto());
                A.fejl.append(BudgetIndvending(Db, kKontoErTilkoblet,
                    QStringLiteral("dk.kov.q27.budget.server.BudgetMasterKtoKoblState"), A.hovedKonto->id(),
                    {QString::number(p.hovedKonto()), fra.join(QStringLiteral(", "))}));
                // Leaves A.Result as it was and skips the lookup of links. The message is an
                // answer, not a refusal, so nothing is thrown.
                return;
            }
            A.Result = DetailKoblinger(Db, p);
        });
    });

    Facade.saveBudgetDetailKtoKobl(
        TAccess::Change(Right::Property("param.systemNr")), [](TCall &C, TFacade::TSaveBudgetDetailKtoKobl &A) {
            const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
            const TBudgetDetailKtoKoblState &k = Hovedmodul::Given(A.kobling, "Kontokoblingen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, p.systemNr());
                // Both accounts must be in the chart of the property, and each refusal names the
                // field it concerns.
                KraevKoblingKonto(Db, p.systemNr(), p.hovedKonto(), kHovedkontoUkendt, k.id(), "hovedKonto");
                KraevKoblingKonto(
                    Db, p.systemNr(), k.tilkobletKonto(), kTilkobletKontoUkendt, k.id(), "tilkobletKonto");
                // An account that linked to itself would count as fed by another account, and its
                // own links would then no longer be listed.
                if (k.tilkobletKonto() == p.hovedKonto())
                    throw Afvisning(Db, kKoblingTilSigSelv, k.id(), QStringLiteral("tilkobletKonto"));
                // An end date of 0 means open and passes. A link from 20250101 to 20250101 is
                // valid for one day and passes too.
                if (k.gyldigTil() > 0 && k.gyldigTil() < k.gyldigFra())
                    throw Afvisning(Db, kKoblingPeriodeUgyldig, k.id(), QStringLiteral("gyldigTil"));
                qint64 raekke = Hovedmodul::RowOfId(k.id());
                if (raekke != 0) {
                    // IndsaetKobling replaces a row by its number alone, so this is where the row
                    // is tied to the property and the main account. Without it, an id taken from
                    // the nation's links or another property's would overwrite that row.
                    TSqlStatement egen(Db,
                        "SELECT 1 FROM budget_ktokobl_detail WHERE id = ?1 AND system_nummer = ?2 AND hoved_konto = "
                        "?3");
                    egen.Bind(1, raekke).Bind(2, p.systemNr()).Bind(3, p.hovedKonto());
                    if (!egen.Step())
                        throw Afvisning(Db, kKoblingUkendt, k.id());
                }
                IndsaetKobling(Db, p.systemNr(), p.hovedKonto(), k, Hovedmodul::Initialer(C), raekke);
                // For a new link the number comes from the insert just made, so no other insert
                // may come between the two lines.
                return KoblingAfId(Db, raekke ? raekke : sqlite3_last_insert_rowid(Db), p);
            });
        });

    Facade.deleteBudgetDetailKtoKobl(
        TAccess::Change(Right::Property("param.systemNr")), [](TCall &C, TFacade::TDeleteBudgetDetailKtoKobl &A) {
            const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
            C.Server.Db.With([&](sqlite3 *Db) {
                // The system number in the condition keeps a property from deleting a national
                // link or another property's by its id.
                TSqlStatement(Db, "DELETE FROM budget_ktokobl_detail WHERE id = ?1 AND system_nummer = ?2")
                    .Bind(1, Hovedmodul::RowOfId(A.id))
                    .Bind(2, p.systemNr())
                    .Run();
                // Must follow the DELETE directly, as it reports on the latest change. Zero rows
                // means that the property has no link with this id.
                if (sqlite3_changes(Db) == 0)
                    throw Afvisning(Db, kKoblingUkendt, A.id);
            });
        });

    // The nation's links of the main account become the property's. A link the property already has on
    // the same two accounts is replaced only when the warnings are to be ignored; otherwise the call
    // answers the warnings and changes nothing.
    Facade.overfoerBudgetDetailKtoKobl(
        TAccess::Change(Right::Property("param.systemNr")), [](TCall &C, TFacade::TOverfoerBudgetDetailKtoKobl &A) {
            const TBudgetKtoKoblParamState &p = Hovedmodul::Given(A.param, "Parametrene");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, p.systemNr());
                // A copy of the parameters that reads the nation's links of every period. The
                // property's number stays in it, so the account texts still come from the
                // property's chart.
                TBudgetKtoKoblParamState land = p;
                land.setVisLand(true);
                land.setVisAlle(true);
                // The links are gathered first and written after the loop. A warning found late,
                // on the last main account, then still stops the call before anything has changed.
                QList<std::pair<int, BudgetDetailKtoKoblState>> overfoeres;
                for (int hoved : OverfoertHovedkonti(Db, p)) {
                    land.setHovedKonto(hoved);
                    for (const BudgetDetailKtoKoblState &k : DetailKoblinger(Db, land)) {
                        TSqlStatement findes(Db,
                            "SELECT id FROM budget_ktokobl_detail WHERE system_nummer = ?1 AND hoved_konto = ?2 "
                            "AND tilkoblet_konto = ?3");
                        findes.Bind(1, p.systemNr()).Bind(2, hoved).Bind(3, k->tilkobletKonto());
                        // With the demo data a transfer of 111000 to property 5001 gives one
                        // warning, for 201000, since the property has no link of its own to
                        // 201005. When warnings are ignored none is added, and both links go on to
                        // be written.
                        if (findes.Step() && !p.ignorerAdvarsler()) {
                            A.advarsler.append(BudgetIndvending(Db, kKoblingOverskrives,
                                QString::fromLatin1(kKoblingKlasse), Hovedmodul::IdOfRow(findes.Int(0)),
                                {QString::number(hoved), QString::number(k->tilkobletKonto())}));
                        }
                        overfoeres.append({hoved, k});
                    }
                }
                if (!A.advarsler.isEmpty())
                    return;
                const QString ini = Hovedmodul::Initialer(C);
                for (const auto &[hoved, k] : std::as_const(overfoeres)) {
                    // Goes by the two accounts and not the period, so the property's earlier links
                    // between them are removed whatever their dates. In the demo the factors 0.25
                    // and 40 give way to the nation's 0.3 and 45.
                    TSqlStatement(Db,
                        "DELETE FROM budget_ktokobl_detail WHERE system_nummer = ?1 AND hoved_konto = ?2 AND "
                        "tilkoblet_konto = ?3")
                        .Bind(1, p.systemNr())
                        .Bind(2, hoved)
                        .Bind(3, k->tilkobletKonto())
                        .Run();
                    // No row number is passed, so the copy becomes a new row with the user's
                    // initials and today's date. The national link itself stays unchanged, and
                    // later changes to it do not reach the copy.
                    IndsaetKobling(Db, p.systemNr(), hoved, *k, ini);
                }
            });
        });

    Facade.listKonteringKontoIntervaller(TAccess::Read, [](TCall &C, TFacade::TListKonteringKontoIntervaller &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id, konto_fra, konto_til FROM budget_kontering_interval WHERE kontering_id = ?1 "
                "ORDER BY konto_fra, id");
            // An unknown relation is refused here instead of giving an empty list, so an empty
            // list means that the relation exists without intervals.
            q.Bind(1, KraevKontering(Db, A.budgetKonteringId));
            KonteringKontoIntervalStateArray result;
            while (q.Step())
                result.append(KonteringInterval(q));
            return result;
        });
    });

    Facade.saveKonteringKontoInterval(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKonteringKontoInterval &A) {
            const TKonteringKontoIntervalState &i = Hovedmodul::Given(A.interval, "Kontointervallet");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 kontering = KraevKontering(Db, A.budgetKonteringId);
                // Numbers below 100 have no base account, as number / 100 gives 0. An interval of
                // a single account, with both ends equal, is allowed.
                if (i.kontoFra() < 100 || i.kontoTil() < i.kontoFra())
                    throw Afvisning(Db, kKontoIntervalUgyldigt, i.id(), QStringLiteral("kontoTil"));
                qint64 raekke = Hovedmodul::RowOfId(i.id());
                if (raekke == 0) {
                    TSqlStatement(Db,
                        "INSERT INTO budget_kontering_interval (kontering_id, konto_fra, konto_til) VALUES (?1, ?2, "
                        "?3)")
                        .Bind(1, kontering)
                        .Bind(2, i.kontoFra())
                        .Bind(3, i.kontoTil())
                        .Run();
                    raekke = sqlite3_last_insert_rowid(Db);
                } else {
                    // The relation is part of the condition, so an interval cannot be changed
                    // through a relation it does not belong to.
                    TSqlStatement(Db,
                        "UPDATE budget_kontering_interval SET konto_fra = ?3, konto_til = ?4 "
                        "WHERE id = ?1 AND kontering_id = ?2")
                        .Bind(1, raekke)
                        .Bind(2, kontering)
                        .Bind(3, i.kontoFra())
                        .Bind(4, i.kontoTil())
                        .Run();
                    // SQLite counts the rows matched, also when the new values equal the old. Zero
                    // therefore means that the interval is not there under this relation, not that
                    // nothing differed.
                    if (sqlite3_changes(Db) == 0)
                        throw Afvisning(Db, kKontoIntervalUkendt, i.id());
                }
                // Read back by row number, so a new interval is returned with the id it was given.
                TSqlStatement q(Db, "SELECT id, konto_fra, konto_til FROM budget_kontering_interval WHERE id = ?1");
                q.Bind(1, raekke);
                q.Step();
                return KonteringInterval(q);
            });
        });

    Facade.deleteKonteringKontoInterval(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteKonteringKontoInterval &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                // The interval's id is enough here, since the relations belong to no property and
                // the national right covers them all.
                TSqlStatement(Db, "DELETE FROM budget_kontering_interval WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(A.id))
                    .Run();
                if (sqlite3_changes(Db) == 0)
                    throw Afvisning(Db, kKontoIntervalUkendt, A.id);
            });
        });

    Facade.deleteBudgetKonteringVerion(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteBudgetKonteringVerion &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // The intervals must go first, because they are found through the relations of the
                // version. With the relations deleted first the inner SELECT would find none, and
                // the intervals would be left behind. A version without relations deletes nothing
                // and is not refused.
                TSqlStatement(Db,
                    "DELETE FROM budget_kontering_interval WHERE kontering_id IN "
                    "(SELECT id FROM budget_kontering WHERE version_nr = ?1)")
                    .Bind(1, A.versionNr)
                    .Run();
                TSqlStatement(Db, "DELETE FROM budget_kontering WHERE version_nr = ?1").Bind(1, A.versionNr).Run();
            });
        });
}

} // namespace Budget
