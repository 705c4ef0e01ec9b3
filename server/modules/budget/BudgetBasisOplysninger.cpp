// Basic information: numbered items ("basisnumre") in subject groups, each of one value kind and with a
// value, which the lines of the calculation definitions name for their quantities and prices. An import
// replaces the catalogue from three semicolon-separated files (groups "id;kind;text", subjects
// "group;subject", items "number;group;subject;value") and logs itself; one unreadable line refuses the
// whole import. The comma-separated reports of a budget-definition pane and of the calculation
// definitions are made here too.

#include <cmath>
#include <tuple>

#include <QString>
#include <QStringList>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Budget {
namespace {

using namespace ::budget;

// Tables are created in this order and only where missing, so running the list again leaves stored
// rows alone. Items point to their group through emnegruppe_id, which decides the value kind of an
// item; the item itself carries none. The date and time of an import are plain integers, so that
// sorting them also sorts by time.
constexpr const char *kBasisSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS budget_emnegruppe (
        id INTEGER PRIMARY KEY,
        vaerdi_type INTEGER NOT NULL,
        tekst TEXT NOT NULL))",
    // The value in hundredths.
    R"(CREATE TABLE IF NOT EXISTS budget_basisoplysning (
        basis_nummer INTEGER PRIMARY KEY,
        emnegruppe_id INTEGER NOT NULL REFERENCES budget_emnegruppe,
        emne TEXT NOT NULL,
        vaerdi INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS budget_basis_import (
        id INTEGER PRIMARY KEY,
        importnavn TEXT NOT NULL,
        ajour_tid INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The import's settings: one row.
    R"(CREATE TABLE IF NOT EXISTS budget_basis_stamdata (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        miljoe TEXT NOT NULL,
        dir_emnegrupper TEXT NOT NULL,
        dir_emner TEXT NOT NULL,
        dir_basisoplysninger TEXT NOT NULL))",
};

// Sent as the class with the objections the import raises, together with the id of the submitted
// files.
constexpr const char *kBasisKlasse = "dk.kov.q27.budget.server.IndlaesBasisoplysningerState";

struct TDemoEmnegruppe
{
    int Id;
    VaerdiType Type;
    const char *Tekst;
};

constexpr TDemoEmnegruppe kDemoEmnegrupper[] = {
    {1, VaerdiType::PRIS, "Priser, planteavl"},
    {2, VaerdiType::MAENGDE, "Mængder, planteavl"},
    {3, VaerdiType::BELOB, "Beløb, planteavl"},
};

struct TDemoBasis
{
    int Nummer;
    // Must be an Id from kDemoEmnegrupper, since the listing joins items to groups and would drop
    // an item without one.
    int Gruppe;
    const char *Emne;
    // In whole units, unlike the table: seeding multiplies by 100, so -4.5 is stored as -450.
    // Costs are negative and yields positive.
    double Vaerdi;
};

// Winter wheat per hectare, as the national calculation has it.
constexpr TDemoBasis kDemoBasis[] = {
    {1001, 2, "Udbytte kerne, hkg", 80},
    {1002, 2, "Udsæd, kg", 180},
    {1003, 2, "Gødning, ha", 1},
    {2001, 1, "Kerne, kr. pr. hkg", 150},
    {2002, 1, "Udsæd, kr. pr. kg", -4.5},
    {2003, 1, "Gødning, kr. pr. ha", -1900},
    {3001, 3, "Planteværn, kr. pr. ha", -1100},
};

struct TImportLinie
{
    // Counted from 1 over the whole file, with blank lines and the heading included, so that a
    // message points to the line the user sees in an editor.
    int Nr;
    QStringList Felter;
};

// The non-empty lines of a file, split at semicolons; a first line that names its fields is left out.
QList<TImportLinie> BasisImportLinier(const QByteArray &Fil)
{
    QList<TImportLinie> result;
    const QStringList linier = QString::fromUtf8(Fil).split(u'\n');
    // Splitting at the line feed alone is enough for Windows files too, because trimming each line
    // also removes the carriage return.
    for (int i = 0; i < linier.size(); ++i) {
        const QString linie = linier.at(i).trimmed();
        if (linie.isEmpty())
            continue;
        QStringList felter = linie.split(u';');
        for (QString &f : felter)
            f = f.trimmed();
        bool tal = false;
        // A line that is not empty gives at least one field, so first() always has something to
        // return here.
        felter.first().toInt(&tal);
        // Only the very first line of the file can be taken for a heading. A heading after a blank
        // line has i = 1, is kept as data and is then refused by the checks of the import.
        if (!tal && result.isEmpty() && i == 0)
            continue;
        // Fields are not counted here; each caller checks the number it needs. "1;2;" gives three
        // fields, the last one empty.
        result.append({i + 1, felter});
    }
    return result;
}

// A number of the file with a decimal comma or point.
bool BasisImportTal(const QString &Felt, double &Tal)
{
    bool ok = false;
    // Both separators end up as a point, so "4,5" and "4.5" both read as 4.5. A number with both,
    // such as "1.234,50", becomes "1.234.50" and is refused as unreadable.
    Tal = QString(Felt).replace(u',', u'.').toDouble(&ok);
    return ok;
}

// Sorts the lines into readable groups (Ud) and line numbers with the file's name (Fejl). It goes
// on after a bad line, so that one attempt reports all of them, and it leaves the database alone.
void KontrollerEmneGrupper(
    const QList<TImportLinie> &Grupper, QList<std::tuple<int, int, QString>> &Ud, QList<std::pair<int, QString>> &Fejl)
{
    for (const TImportLinie &l : Grupper) {
        bool idOk = false;
        bool typeOk = false;
        // value() gives an empty string where the field is missing, which then fails as a number;
        // a short line therefore needs no check before this point. The at(2) further down is
        // reached only once the size is known to be at least three.
        const int id = l.Felter.value(0).toInt(&idOk);
        const int type = l.Felter.value(1).toInt(&typeOk);
        if (l.Felter.size() < 3 || !idOk || !typeOk || type < 0 || type > int(VaerdiType::KONTOLINIE))
            Fejl.append({l.Nr, QStringLiteral("emnegrupper")});
        else
            Ud.append({id, type, l.Felter.at(2)});
    }
}

IndlaesBasisoplysningerLogStateArray BasisImportLog(sqlite3 *Db)
{
    // Newest first. The id settles the order of imports logged within the same second.
    TSqlStatement q(Db,
        "SELECT id, importnavn, ajour_tid, ajour_dato, ajour_ini FROM budget_basis_import "
        "ORDER BY ajour_dato DESC, ajour_tid DESC, id DESC");
    IndlaesBasisoplysningerLogStateArray result;
    while (q.Step()) {
        auto l = std::make_shared<TIndlaesBasisoplysningerLogState>();
        l->setId(Hovedmodul::IdOfRow(q.Int(0)));
        l->setImportnavn(q.Text(1));
        l->setAjourTid(int(q.Int(2)));
        l->setAjourDato(int(q.Int(3)));
        l->setAjourIni(q.Text(4));
        result.append(l);
    }
    return result;
}

// A field of a comma-separated report: quoted when it holds the separator, a quote or a line break.
QString BudgetCsvFelt(const QString &Felt)
{
    if (!Felt.contains(u';') && !Felt.contains(u'"') && !Felt.contains(u'\n'))
        return Felt;
    // Quotes inside the field are doubled before the outer ones are added: 12" rør becomes "12""
    // rør". The replacement works on a copy, as the field itself is const.
    return u'"' + QString(Felt).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Each field goes through BudgetCsvFelt, so callers pass raw text and must not quote it
// themselves. Despite the name the separator is a semicolon, and BudgetCsvFelt looks for that same
// character; change both together.
QString BudgetCsvLinie(const QStringList &Felter)
{
    QStringList felter;
    for (const QString &f : Felter)
        felter.append(BudgetCsvFelt(f));
    return felter.join(u';') + QStringLiteral("\r\n");
}

// The lines of a pane of the budget definition in a version, each with its intervals.
// The pane is named by its object id, as the line-control screen sends it, or by its pane key.
QString DefinitionRapport(sqlite3 *Db, const TKommasepareretRapportSoegeParamState &P)
{
    TSqlStatement rude(Db, "SELECT rude_id FROM budget_def_rude WHERE id = ?1 OR trim(rude_id) = trim(?2)");
    rude.Bind(1, Hovedmodul::RowOfId(P.id())).Bind(2, P.id());
    if (!rude.Step())
        throw Afvisning(Db, kRudeUkendt, P.id());
    // From here on the stored key is used, not what the caller sent, so that a pane found by its
    // object id and one found by its key give the same report. Keys may be padded with spaces,
    // hence the trimming on both sides of the comparisons.
    const QString rudeId = rude.Text(0).trimmed();
    QString rapport = BudgetCsvLinie({QStringLiteral("Rude"), QStringLiteral("Version"), QStringLiteral("Linienr"),
        QStringLiteral("Art"), QStringLiteral("Tekst"), QStringLiteral("Fra"), QStringLiteral("Til")});
    // The left join keeps lines without intervals: they give one row with Fra and Til empty. A
    // line with two intervals gives two rows that repeat its number, kind and text. A version
    // without lines gives the heading alone.
    TSqlStatement q(Db,
        "SELECT l.linienr, l.art, l.linietekst, i.fra_interval, i.til_interval FROM budget_def_linie l "
        "LEFT JOIN budget_def_interval i ON i.linie_id = l.id WHERE trim(l.rude_id) = ?1 AND l.version_nr = ?2 "
        "ORDER BY l.linienr, i.fra_interval");
    q.Bind(1, rudeId).Bind(2, P.versionnr());
    while (q.Step()) {
        rapport += BudgetCsvLinie({rudeId, QString::number(P.versionnr()), QString::number(q.Int(0)), q.Text(1),
            q.Text(2), q.IsNull(3) ? QString() : QString::number(q.Int(3)),
            q.IsNull(4) ? QString() : QString::number(q.Int(4))});
    }
    return rapport;
}

// The calculation definitions (one when the id names it, else those valid on gyldigFra, else all) with
// their lines.
QString KalkuleRapport(sqlite3 *Db, const TKommasepareretRapportSoegeParamState &P)
{
    QString rapport = BudgetCsvLinie(
        {QStringLiteral("Kalkule"), QStringLiteral("Fra"), QStringLiteral("Til"), QStringLiteral("Prodgren fra"),
            QStringLiteral("Prodgren til"), QStringLiteral("Linienr"), QStringLiteral("Tekst"), QStringLiteral("Konto"),
            QStringLiteral("Mængde"), QStringLiteral("Pris"), QStringLiteral("Beløb")});
    // 0 stands for "no definition named" in the query below, which then lets every id through.
    const qint64 en = Hovedmodul::RowOfId(P.id());
    // A periode_til of 0 means that the definition has no end: one that starts in 2024 with til 0
    // is still found for a date in 2026.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkuledef WHERE (?1 = 0 OR id = ?1) AND (?2 = 0 OR (periode_fra <= ?2 AND "
        "(periode_til = 0 OR periode_til >= ?2))) ORDER BY periode_fra, prodgren_fra, id");
    // A named definition is reported whatever its period, so the date is set to 0, which switches
    // the date condition off.
    q.Bind(1, en).Bind(2, en ? 0 : P.gyldigFra());
    bool nogen = false;
    while (q.Step()) {
        nogen = true;
        const KalkuledefinitionState d = KalkuledefinitionAf(Db, q.Int(0));
        for (const KalkuledefinitionslinieState &l : KalkuledefinitionsLinier(Db, q.Int(0))) {
            // The account is written as one number: kontoGrund 1234 and kontoSpec 5 give 123405.
            // The last three columns hold the basis numbers that the line names, not the values
            // behind them, and Beløb is filled from pris2.
            rapport += BudgetCsvLinie({d->navn(), QString::number(d->periodeFra()), QString::number(d->periodeTil()),
                QString::number(d->prodgrenFra()), QString::number(d->prodgrenTil()), QString::number(l->linienr()),
                l->tekst(), QString::number(l->kontoGrund() * 100 + l->kontoSpec()), QString::number(l->maengde1()),
                QString::number(l->pris1()), QString::number(l->pris2())});
        }
    }
    // Only a named definition that does not exist is refused. A date on which nothing is valid
    // gives a report with just the heading.
    if (en && !nogen)
        throw Afvisning(Db, kDefinitionUkendt, P.id());
    return rapport;
}

} // namespace

// Gives the value in hundredths, so 150 kr. comes back as 15000. A number of zero or below means
// that the line names no item and gives 0 without a lookup; an unknown number gives 0 as well, so
// the caller cannot tell either from an item whose value is 0.
qint64 BasisVaerdi(sqlite3 *Db, int BasisNummer)
{
    TSqlStatement q(Db, "SELECT vaerdi FROM budget_basisoplysning WHERE basis_nummer = ?1");
    q.Bind(1, BasisNummer);
    return BasisNummer > 0 && q.Step() ? q.Int(0) : 0;
}

void CreateBasisOplysningSchema(sqlite3 *Db)
{
    for (const char *statement : kBasisSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Needs empty tables: these are plain inserts with fixed keys, and a second run would collide with
// the first. Groups go in before the items that refer to them.
void SeedBasisOplysningDemo(sqlite3 *Db)
{
    for (const TDemoEmnegruppe &g : kDemoEmnegrupper) {
        TSqlStatement(Db, "INSERT INTO budget_emnegruppe (id, vaerdi_type, tekst) VALUES (?1, ?2, ?3)")
            .Bind(1, g.Id)
            .Bind(2, int(g.Type))
            .Bind(3, QString::fromUtf8(g.Tekst))
            .Run();
    }
    for (const TDemoBasis &b : kDemoBasis) {
        TSqlStatement(
            Db, "INSERT INTO budget_basisoplysning (basis_nummer, emnegruppe_id, emne, vaerdi) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, b.Nummer)
            .Bind(2, b.Gruppe)
            .Bind(3, QString::fromUtf8(b.Emne))
            .Bind(4, qint64(b.Vaerdi * 100))
            .Run();
    }
    // The demo import is dated 1 January of the current year: 20250614 / 10000 * 10000 + 101 gives
    // 20250101. Its time, 83000, is 08:30:00 in the form that the real import writes.
    const int idag = Hovedmodul::Today();
    TSqlStatement(Db,
        "INSERT INTO budget_basis_import (importnavn, ajour_tid, ajour_dato, ajour_ini) "
        "VALUES ('Basisoplysninger planteavl', 83000, ?1, 'ADMIN')")
        .Bind(1, (idag / 10000) * 10000 + 101)
        .Run();
    // The row with id 1 has to be in place before an import, which updates the settings but never
    // inserts them.
    TStandinDatabase::Exec(Db,
        "INSERT INTO budget_basis_stamdata (id, miljoe, dir_emnegrupper, dir_emner, dir_basisoplysninger) "
        "VALUES (1, 'Produktion', '', '', '')");
}

// The four listings and reports need read access only and run under Db.With. The import alone
// changes data; it needs the national right and runs in a transaction, so that readers do not meet
// a half-replaced catalogue.
void RegisterBasisOplysninger(TFacade &Facade)
{
    // INGEN: every group.
    Facade.listEmneGrupper(TAccess::Read, [](TCall &C, TFacade::TListEmneGrupper &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(
                Db, "SELECT id, tekst FROM budget_emnegruppe WHERE ?1 = 0 OR vaerdi_type = ?1 ORDER BY tekst, id");
            q.Bind(1, int(A.vaerdi));
            EmneGruppeStateArray result;
            while (q.Step()) {
                auto g = std::make_shared<TEmneGruppeState>();
                g->setId(QString::number(q.Int(0)));
                g->setEmneGruppeTekst(q.Text(1));
                result.append(g);
            }
            return result;
        });
    });

    // The items of the value kind, of one group or all, whose subject holds the text searched for, from
    // the basis number given on; with aktuelKalkule only those the definition's lines name.
    Facade.listBasisOplysninger(TAccess::Read, [](TCall &C, TFacade::TListBasisOplysninger &A) {
        const TBasisOplysningSoegeParamState &p = Hovedmodul::Given(A.soegeParam, "Søgningen");
        A.Result = C.Server.Db.With([&p](sqlite3 *Db) {
            // The basis numbers named by the lines of the definition, from both quantities and
            // both prices. It stays empty, and is not consulted, unless aktuelKalkule is set.
            QList<int> brugte;
            if (p.aktuelKalkule()) {
                for (const KalkuledefinitionslinieState &l :
                    KalkuledefinitionsLinier(Db, Hovedmodul::RowOfId(p.kalkuledefinitionId())))
                    brugte << l->maengde1() << l->maengde2() << l->pris1() << l->pris2();
            }
            TSqlStatement q(Db,
                "SELECT b.basis_nummer, g.tekst, b.emne FROM budget_basisoplysning b JOIN budget_emnegruppe g "
                "ON g.id = b.emnegruppe_id WHERE (?1 = 0 OR g.vaerdi_type = ?1) AND (?2 OR g.id = ?3) "
                "AND instr(lower(b.emne), lower(?4)) > 0 AND b.basis_nummer >= ?5 ORDER BY b.basis_nummer");
            // All groups are meant either by the flag or by the group id "-1". In both cases the
            // group id bound as ?3 has no effect.
            q.Bind(1, int(p.vaerdi()))
                .Bind(2, int(p.alleEmneGrupper() || p.emneGruppeId() == QStringLiteral("-1")))
                .Bind(3, p.emneGruppeId().toLongLong())
                .Bind(4, p.emne())
                .Bind(5, p.basisNummer());
            BasisOplysningStateArray result;
            while (q.Step()) {
                // Filtered here and not in the query, as the numbers come from
                // KalkuledefinitionsLinier. A definition without lines therefore gives an empty
                // list, not the full one.
                if (p.aktuelKalkule() && !brugte.contains(int(q.Int(0))))
                    continue;
                auto b = std::make_shared<TBasisOplysningState>();
                b->setId(QString::number(q.Int(0)));
                b->setBasisNummer(int(q.Int(0)));
                b->setEmneGruppeTekst(q.Text(1));
                b->setEmne(q.Text(2));
                result.append(b);
            }
            return result;
        });
    });

    // Unreadable lines come back as messages, one per line, and nothing is imported.
    Facade.indlaesBasisoplysninger(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TIndlaesBasisoplysninger &A) {
            const TIndlaesBasisoplysningerState &filer = Hovedmodul::Given(A.filer, "Filerne");
            const TStamdataBasisoplState &stamdata = Hovedmodul::Given(A.stamdata, "Indstillingerne");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                QList<std::tuple<int, int, QString>> grupper;
                QList<std::pair<int, QString>> fejl;
                KontrollerEmneGrupper(BasisImportLinier(filer.baEmnegrupper()), grupper, fejl);
                // Holds only the groups whose own line was readable. If the line of group 5 is
                // bad, subjects and items under group 5 are reported too, though their lines may
                // be fine.
                QList<int> gruppeIds;
                for (const auto &g : std::as_const(grupper))
                    gruppeIds.append(std::get<0>(g));
                for (const TImportLinie &l : BasisImportLinier(filer.baEmner())) {
                    bool ok = false;
                    // The order matters: the size is checked before at(0), and contains() has to
                    // run toInt before ok is read. The final !ok is needed because unreadable text
                    // converts to 0, which could match a group with id 0.
                    if (l.Felter.size() < 2 || !gruppeIds.contains(l.Felter.at(0).toInt(&ok)) || !ok)
                        fejl.append({l.Nr, QStringLiteral("emner")});
                }
                // Subject lines are checked but not stored. The subject of an item is taken from
                // the third field of its own line and is not compared with the subjects file.
                QList<std::tuple<int, int, QString, qint64>> basis;
                for (const TImportLinie &l : BasisImportLinier(filer.baBasisoplysninger())) {
                    bool nrOk = false;
                    bool gruppeOk = false;
                    double vaerdi = 0;
                    const int nr = l.Felter.value(0).toInt(&nrOk);
                    const int gruppe = l.Felter.value(1).toInt(&gruppeOk);
                    // Numbers must be positive because BasisVaerdi treats zero and below as "no
                    // item".
                    if (l.Felter.size() < 4 || !nrOk || nr <= 0 || !gruppeOk || !BasisImportTal(l.Felter.at(3), vaerdi))
                        fejl.append({l.Nr, QStringLiteral("basisoplysninger")});
                    else if (!gruppeIds.contains(gruppe))
                        A.fejl.append(BudgetIndvending(Db, kBasisoplysningEmneUkendt, QString::fromLatin1(kBasisKlasse),
                            filer.id(), {QString::number(nr), QString::number(gruppe)}));
                    else
                        basis.append({nr, gruppe, l.Felter.at(2), qint64(std::llround(vaerdi * 100))});
                }
                // The name of the file goes along with the line number, since the same number can
                // occur in all three files.
                for (const auto &[nr, fil] : std::as_const(fejl)) {
                    A.fejl.append(BudgetIndvending(Db, kBasisoplysningLinieUgyldig, QString::fromLatin1(kBasisKlasse),
                        filer.id(), {QString::number(nr), fil}));
                }
                // Without this an empty items file, or one with just a heading, would pass every
                // check and wipe the catalogue. It is added only when nothing else was found, as
                // it would otherwise just follow from the other errors.
                if (A.fejl.isEmpty() && basis.isEmpty())
                    A.fejl.append(
                        BudgetIndvending(Db, kBasisoplysningIngen, QString::fromLatin1(kBasisKlasse), filer.id()));
                // Nothing has been written yet, so returning here leaves catalogue, settings and
                // log as they were. The caller still gets the log, along with the objections.
                if (!A.fejl.isEmpty()) {
                    A.Result = BasisImportLog(Db);
                    return;
                }
                // Items are deleted before the groups they refer to, and below the groups are
                // inserted before the items, so that no item ever points to a missing group.
                TStandinDatabase::Exec(Db, "DELETE FROM budget_basisoplysning");
                TStandinDatabase::Exec(Db, "DELETE FROM budget_emnegruppe");
                for (const auto &[id, type, tekst] : std::as_const(grupper)) {
                    TSqlStatement(Db, "INSERT INTO budget_emnegruppe (id, vaerdi_type, tekst) VALUES (?1, ?2, ?3)")
                        .Bind(1, id)
                        .Bind(2, type)
                        .Bind(3, tekst)
                        .Run();
                }
                for (const auto &[nr, gruppe, emne, vaerdi] : std::as_const(basis)) {
                    // When a number occurs twice in the file, the later line wins: 1001 with 80
                    // and then with 85 ends up as 8500.
                    TSqlStatement(Db,
                        "INSERT OR REPLACE INTO budget_basisoplysning (basis_nummer, emnegruppe_id, emne, vaerdi) "
                        "VALUES (?1, ?2, ?3, ?4)")
                        .Bind(1, nr)
                        .Bind(2, gruppe)
                        .Bind(3, emne)
                        .Bind(4, vaerdi)
                        .Run();
                }
                const QTime nu = Kalender::Klokken();
                // The time is packed as hours, minutes and seconds, so 14:05:09 becomes 140509;
                // BasisImportLog sorts on it. Trimming the name removes the space left at the end
                // when miljoe is empty.
                TSqlStatement(Db,
                    "INSERT INTO budget_basis_import (importnavn, ajour_tid, ajour_dato, ajour_ini) "
                    "VALUES (?1, ?2, ?3, ?4)")
                    .Bind(1, QStringLiteral("Basisoplysninger %1").arg(stamdata.miljoe()).trimmed())
                    .Bind(2, nu.hour() * 10000 + nu.minute() * 100 + nu.second())
                    .Bind(3, Hovedmodul::Today())
                    .Bind(4, Hovedmodul::Initialer(C))
                    .Run();
                // The settings used this time are kept, and listIndlaesBasisoplysningerLog hands
                // them out again.
                TSqlStatement(Db,
                    "UPDATE budget_basis_stamdata SET miljoe = ?1, dir_emnegrupper = ?2, dir_emner = ?3, "
                    "dir_basisoplysninger = ?4 WHERE id = 1")
                    .Bind(1, stamdata.miljoe())
                    .Bind(2, stamdata.initialDirEmnegrupper())
                    .Bind(3, stamdata.initialDirEmner())
                    .Bind(4, stamdata.initialDirBasisoplysninger())
                    .Run();
                // Read after the insert and in the same transaction, so the list includes the
                // import just made.
                A.Result = BasisImportLog(Db);
            });
        });

    Facade.listIndlaesBasisoplysningerLog(TAccess::Read, [](TCall &C, TFacade::TListIndlaesBasisoplysningerLog &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            // Handed out even when no settings are stored; its fields are then left unset, the id
            // included.
            auto s = std::make_shared<TStamdataBasisoplState>();
            TSqlStatement q(Db,
                "SELECT miljoe, dir_emnegrupper, dir_emner, dir_basisoplysninger FROM budget_basis_stamdata WHERE id = "
                "1");
            if (q.Step()) {
                s->setId(QStringLiteral("1"));
                s->setMiljoe(q.Text(0));
                s->setInitialDirEmnegrupper(q.Text(1));
                s->setInitialDirEmner(q.Text(2));
                s->setInitialDirBasisoplysninger(q.Text(3));
            }
            A.stamdata = s;
            A.Result = BasisImportLog(Db);
        });
    });

    // 1: a pane of the budget definition, 2: the calculation definitions; in Latin-1 for the
    // spreadsheet the client hands the file to.
    Facade.hentKommasepareretRapport(TAccess::Read, [](TCall &C, TFacade::THentKommasepareretRapport &A) {
        const TKommasepareretRapportSoegeParamState &p = Hovedmodul::Given(A.soegeParam, "Søgningen");
        const QString rapport = C.Server.Db.With([&](sqlite3 *Db) {
            if (A.rapportType == 1)
                return DefinitionRapport(Db, p);
            if (A.rapportType == 2)
                return KalkuleRapport(Db, p);
            // Thrown before A.Result is created, so an unknown type gives a refusal that names the
            // number and no empty report.
            throw Afvisning(Db, kRapportTypeUkendt, {}, {}, {QString::number(A.rapportType)});
        });
        A.Result = std::make_shared<TKommasepareretRapport>();
        // Characters outside Latin-1 do not survive this step. The Danish letters in the headings
        // do.
        A.Result->setRapport(rapport.toLatin1());
    });
}

} // namespace Budget
