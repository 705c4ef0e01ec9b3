// The statement-pictures facade: the pictures of a chart of accounts with their primary and linked account
// intervals in task order; the statement lines of a picture over the period of the property's saved task
// choice, summed by SQL from the cash book's postings and the statement's status, internal-turnover and
// adjusting postings; the postings behind them and the proposals that close a line on its status; the
// mark of a calculated picture, which a saved posting on its accounts turns into "affected"; and the
// combined save-and-recalculate call, whose control steps run the picture's controls. Amounts are kept in øre,
// quantities in hundredths.

#include <algorithm>
#include <functional>
#include <map>

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/kontrol/Kontrol.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/posteringer/Posteringer.h"
#include "modules/posteringer/Posteringsfortegn.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "modules/supplerendeoplysninger/SupplerendeoplysningerLand.h"

namespace OpgoerelseBilleder {
namespace {

using opgoerelsebilleder::OpgoerelseState;
using opgoerelsebilleder::OpgoerelseStateArray;
using opgoerelsebilleder::TOpgoerelseState;

struct TFejl
{
    int Code;
    const char *Text;
};

// Refusals and messages of the pictures: their codes (area 702) and texts.
constexpr TFejl kBilledeUkendt{1702120, "Billedet findes ikke i ejendommens kontoplan."};
constexpr TFejl kOpgaveLaast{1702121, "Opgørelsen for perioden er låst. Billedet kan ikke beregnes."};
constexpr TFejl kPrimoAfviger{1702122, "Primosaldoen på konto %1 stemmer ikke med sidste års ultimosaldo."};
// A depreciation object's detail line whose opening differs: the user is asked before he leaves the object.
constexpr TFejl kAfskrivningPrimoAfviger{1702124,
    "Primosaldoen på konto %1 stemmer ikke med sidste års ultimosaldo. Vil du forlade afskrivningen alligevel?"};
// The statement module's refusal of a property without a saved task choice (area 501).
constexpr int kIntetOpgavevalg = 1501121;

EStandinFault Afvist(const TFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

generel::InvalidStateState Besked(const TFejl &Fejl, const QString &ObjectId, const QString &Tillaeg = QString())
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(QStringLiteral("OpgoerelseState"));
    b->setObjectID(ObjectId);
    b->setErrorCode(Fejl.Code);
    b->setErrorText(QString::fromUtf8(Fejl.Text).arg(Tillaeg));
    if (!Tillaeg.isEmpty())
        b->setAdditionalText({Tillaeg});
    return b;
}

constexpr const char *kSchema[] = {
    // The picture a session last activated or was sent on to, per property: where "N&æste" goes on from.
    R"(CREATE TABLE IF NOT EXISTS aktivt_billede (
        session_id TEXT NOT NULL,
        system_nummer INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        PRIMARY KEY (session_id, system_nummer)))",
    // The pictures of a chart of accounts in task order; omraader holds the letters of the statement
    // areas whose tasks show the picture: M VAT, S tax, D operating, L liquidity.
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesbillede (
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        billed_kode TEXT NOT NULL,
        raekkefoelge INTEGER NOT NULL,
        navn TEXT NOT NULL,
        omraader TEXT NOT NULL,
        PRIMARY KEY (kontoplan_nr, billed_kode)))",
    // Account intervals of a picture (basic account * 100 + sub-account, both included): its own lines
    // (primaer 1) and the linked ones (0). The intervals of one kind do not overlap.
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesbillede_interval (
        kontoplan_nr INTEGER NOT NULL,
        billed_kode TEXT NOT NULL,
        primaer INTEGER NOT NULL,
        konto_fra INTEGER NOT NULL,
        konto_til INTEGER NOT NULL,
        PRIMARY KEY (kontoplan_nr, billed_kode, primaer, konto_fra),
        FOREIGN KEY (kontoplan_nr, billed_kode) REFERENCES opgoerelsesbillede))",
    // A picture calculated for a task period; beroert 1 once a posting on its accounts was saved since.
    R"(CREATE TABLE IF NOT EXISTS opgoerelsesbillede_beregning (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        billed_kode TEXT NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        beroert INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (system_nummer, billed_kode, dato_fra, dato_til)))",
    // The statement's sums read a property's cash-book postings of an account and period from the index.
    "CREATE INDEX IF NOT EXISTS eksternpostering_opgoerelse ON eksternpostering (system_nummer, konto, "
    "posterings_dato, belob_oere, kvantum1, kvantum2, kode_betalingsart)",
};

// Every way a posting reaches the stores (the cash book's save, split and import, the statement's
// postings, the I/S settlement, moves) affects the calculated pictures whose intervals hold its account (%2:
// the condition on the interval i of the chart of the property j).
constexpr const char *kBeroer
    = "UPDATE opgoerelsesbillede_beregning SET beroert = 1 WHERE system_nummer = %1.system_nummer AND beroert = 0 "
      "AND billed_kode IN (SELECT i.billed_kode FROM opgoerelsesbillede_interval i JOIN ejendom j "
      "ON j.kontoplan_nr = i.kontoplan_nr WHERE j.system_nummer = %1.system_nummer AND (%2));";
constexpr const char *kKontoIInterval = "%1.konto BETWEEN i.konto_fra AND i.konto_til";
// A cash-book posting counts on its payment type's account as well.
constexpr const char *kKasseKontiIInterval
    = "%1.konto BETWEEN i.konto_fra AND i.konto_til OR EXISTS (SELECT 1 FROM betalingsart b "
      "WHERE b.kontoplan_nr = j.kontoplan_nr AND b.kreds_nr = j.kreds_nr AND b.system_nummer IN (-1, j.system_nummer) "
      "AND b.nummer = %1.kode_betalingsart AND b.grundkonto * 100 + b.specifikation BETWEEN i.konto_fra AND "
      "i.konto_til)";

void CreateTriggers(sqlite3 *Db)
{
    struct TTabel
    {
        const char *Navn;
        const char *Kolonner; // those an update changes the sums by
        const char *Konti;
    };
    constexpr TTabel kTabeller[] = {
        {"eksternpostering", "konto, posterings_dato, belob_oere, kvantum1, kvantum2, kode_betalingsart",
            kKasseKontiIInterval},
        {"postering", "konto, dato, posterings_type, belob_oere, kvantum1_hundrededele, kvantum2_hundrededele",
            kKontoIInterval},
    };
    for (const TTabel &t : kTabeller) {
        const QString navn = QString::fromLatin1(t.Navn);
        const auto beroer = [&t](const QString &Raekke) {
            return QString::fromLatin1(kBeroer).arg(Raekke, QString::fromLatin1(t.Konti).arg(Raekke));
        };
        // Bulk loads find no calculated picture of the property and skip the search of its intervals.
        const auto beregnet = [](const QString &Raekke) {
            return QStringLiteral("EXISTS (SELECT 1 FROM opgoerelsesbillede_beregning WHERE system_nummer = "
                                  "%1.system_nummer AND beroert = 0)")
                .arg(Raekke);
        };
        const QString ny = beroer(QStringLiteral("NEW"));
        const QString gammel = beroer(QStringLiteral("OLD"));
        const QString triggere[] = {
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_beroer_ny AFTER INSERT ON %1 WHEN %2 BEGIN %3 END")
                .arg(navn, beregnet(QStringLiteral("NEW")), ny),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_beroer_ret AFTER UPDATE OF %2 ON %1 WHEN %3 OR %4 "
                           "BEGIN %5 %6 END")
                .arg(navn, QString::fromLatin1(t.Kolonner), beregnet(QStringLiteral("NEW")),
                    beregnet(QStringLiteral("OLD")), ny, gammel),
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1_beroer_slet AFTER DELETE ON %1 WHEN %2 BEGIN %3 END")
                .arg(navn, beregnet(QStringLiteral("OLD")), gammel),
        };
        for (const QString &sql : triggere)
            TStandinDatabase::Exec(Db, sql.toUtf8().constData());
    }
}

// Pictures.

struct TInterval
{
    int Fra;
    int Til;
};

int Kontoplan(sqlite3 *Db, int SystemNummer)
{
    return Kontoplan::EjendommensKontoplan(Db, SystemNummer);
}

bool BilledeFindes(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    TSqlStatement q(Db, "SELECT 1 FROM opgoerelsesbillede WHERE kontoplan_nr = ?1 AND billed_kode = ?2");
    q.Bind(1, Kontoplan(Db, SystemNummer)).Bind(2, Kode);
    return q.Step();
}

QList<TInterval> Intervaller(sqlite3 *Db, int SystemNummer, const QString &Kode, bool Primaer)
{
    TSqlStatement q(Db,
        "SELECT konto_fra, konto_til FROM opgoerelsesbillede_interval WHERE kontoplan_nr = ?1 AND billed_kode = ?2 "
        "AND primaer = ?3 ORDER BY konto_fra");
    q.Bind(1, Kontoplan(Db, SystemNummer)).Bind(2, Kode).Bind(3, Primaer ? 1 : 0);
    QList<TInterval> result;
    while (q.Step())
        result.append({int(q.Int(0)), int(q.Int(1))});
    return result;
}

bool IInterval(const QList<TInterval> &Intervaller, int Konto)
{
    for (const TInterval &i : Intervaller) {
        if (Konto >= i.Fra && Konto <= i.Til)
            return true;
    }
    return false;
}

// The property-value picture's lines, whose quantity 2 the picture sends and reads in tens.
QList<TInterval> Kvantum2ITiereIntervaller(sqlite3 *Db, int SystemNummer)
{
    return Intervaller(Db, SystemNummer, QStringLiteral("EJ"), true);
}

void SaetAktivtBillede(sqlite3 *Db, const std::string &Session, int SystemNummer, const QString &Kode)
{
    TSqlStatement(
        Db, "INSERT OR REPLACE INTO aktivt_billede (session_id, system_nummer, billed_kode) VALUES (?1, ?2, ?3)")
        .Bind(1, QString::fromStdString(Session))
        .Bind(2, SystemNummer)
        .Bind(3, Kode)
        .Run();
}

// The pictures of the task: those of the chart whose areas the saved task choice has in use, in task order.
QStringList OpgavensBilleder(sqlite3 *Db, int SystemNummer)
{
    OpgavePeriode(Db, SystemNummer);
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    QString omraader;
    if (opgave->momsIBrug())
        omraader += u'M';
    if (opgave->skatIBrug())
        omraader += u'S';
    if (opgave->driftIBrug())
        omraader += u'D';
    if (opgave->likvIBrug())
        omraader += u'L';
    TSqlStatement q(
        Db, "SELECT billed_kode, omraader FROM opgoerelsesbillede WHERE kontoplan_nr = ?1 ORDER BY raekkefoelge");
    q.Bind(1, Kontoplan(Db, SystemNummer));
    QStringList result;
    while (q.Step()) {
        const QString billedOmraader = q.Text(1);
        if (std::any_of(omraader.begin(), omraader.end(), [&](QChar O) { return billedOmraader.contains(O); }))
            result.append(q.Text(0));
    }
    return result;
}

// Whether a statement task of the period is locked.
bool OpgaveLaast(sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 "
        "AND tilstand_opgoerelse = 'L'");
    q.Bind(1, SystemNummer).Bind(2, P.Fra).Bind(3, P.Til);
    return q.Step();
}

// Sums.

// An amount in øre with its two quantities in hundredths.
struct TTal
{
    qint64 Belob = 0;
    qint64 Kvantum1 = 0;
    qint64 Kvantum2 = 0;

    bool Tom() const { return Belob == 0 && Kvantum1 == 0 && Kvantum2 == 0; }
    TTal operator+(const TTal &O) const { return {Belob + O.Belob, Kvantum1 + O.Kvantum1, Kvantum2 + O.Kvantum2}; }
    TTal operator-(const TTal &O) const { return {Belob - O.Belob, Kvantum1 - O.Kvantum1, Kvantum2 - O.Kvantum2}; }
};

struct TKontoSummer
{
    TTal Primo;
    TTal Omsaetning;
    TTal Intern;
    TTal Efterpostering;
    TTal Status; // the status postings of the period's last day
    bool HarStatus = false;

    TTal OmsaetningIAlt() const { return Omsaetning + Intern + Efterpostering; }
    TTal Ultimo() const { return HarStatus ? Status : Primo + OmsaetningIAlt(); }
    // A result account's figure of the year: what its postings give or, once a status posting of the period's last
    // day sets its closing, that closing less the opening; it moves by the change the status posting made.
    TTal Aaret() const { return Ultimo() - Primo; }
    bool Tom() const { return Primo.Tom() && Omsaetning.Tom() && Intern.Tom() && Efterpostering.Tom() && Status.Tom(); }
};

using TSummer = std::map<int, TKontoSummer>;

// The result accounts are those below basic account 6000, the balance accounts from there on.
constexpr int kFoersteBalancekonto = 600000;

constexpr bool ErResultatkonto(int Konto)
{
    return Konto < kFoersteBalancekonto;
}

int DagFoer(int Dato)
{
    return Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addDays(-1));
}

// The intervals as a table of bound values from parameter Foerste on.
std::string IntervalTabel(qsizetype Antal, int Foerste)
{
    std::string sql = "iv(fra, til) AS (VALUES ";
    for (qsizetype i = 0; i < Antal; ++i) {
        const int n = Foerste + int(i) * 2;
        sql += (i ? ", (?" : "(?") + std::to_string(n) + ", ?" + std::to_string(n + 1) + ")";
    }
    return sql + ")";
}

// The payment types of the property by number, with their accounts (the property's own over the district's).
std::map<qint64, int> Betalingsarter(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT b.nummer, b.grundkonto * 100 + b.specifikation FROM ejendom j JOIN betalingsart b "
        "ON b.kontoplan_nr = j.kontoplan_nr AND b.kreds_nr = j.kreds_nr AND b.system_nummer IN (-1, j.system_nummer) "
        "WHERE j.system_nummer = ?1 ORDER BY b.nummer, b.system_nummer");
    q.Bind(1, SystemNummer);
    std::map<qint64, int> result;
    while (q.Step())
        result[q.Int(0)] = int(q.Int(1));
    return result;
}

// The sums per account of the intervals over the period Fra to Til, in the statement's sign: the opening
// from the status postings of the day before, the movements from the cash book's day sums (each posting on its
// account and on its payment type's account), the internal turnover and the adjusting postings of the
// period, and the status postings of its last day.
TSummer Summer(sqlite3 *Db, int SystemNummer, int Fra, int Til, const QList<TInterval> &Intervaller)
{
    using Posteringsfortegn::Beloeb;
    using Posteringsfortegn::TPost;
    TSummer summer;
    if (Intervaller.isEmpty())
        return summer;
    const std::map<qint64, int> betalingsarter = Betalingsarter(Db, SystemNummer);
    std::string journalKonti;
    for (const auto &[nummer, konto] : betalingsarter)
        journalKonti += (journalKonti.empty() ? "" : ", ") + std::to_string(konto);
    TSqlStatement q(Db,
        "WITH " + IntervalTabel(Intervaller.size(), 5) + " SELECT konto, art, SUM(b), SUM(k1), SUM(k2) FROM ("
            + "SELECT e.konto AS konto, 'M' AS art, " + Beloeb(TPost::Kassebog, "e.belob_oere") + " AS b, "
            + Beloeb(TPost::Kassebog, "e.kvantum1_hundrededele") + " AS k1, "
            + Beloeb(TPost::Kassebog, "e.kvantum2_hundrededele")
            + " AS k2 FROM iv JOIN kasse_kontodagsum e ON e.system_nummer = ?1 AND e.konto BETWEEN iv.fra AND iv.til "
              "AND e.dato BETWEEN ?2 AND ?3"
            + (journalKonti.empty() ? std::string() : " AND e.konto NOT IN (" + journalKonti + ")")
            + " UNION ALL "
              "SELECT s.konto, CASE WHEN s.posterings_type <> 'U' THEN s.posterings_type WHEN s.dato = ?3 THEN 'S' "
              "ELSE 'P' END, "
            + Beloeb(TPost::Opgoerelse, "s.belob_oere") + ", " + Beloeb(TPost::Opgoerelse, "s.kvantum1_hundrededele")
            + ", " + Beloeb(TPost::Opgoerelse, "s.kvantum2_hundrededele")
            + " FROM iv JOIN postering s ON s.system_nummer = ?1 AND s.konto BETWEEN iv.fra AND iv.til "
              "AND ((s.posterings_type IN ('I', 'E') AND s.dato BETWEEN ?2 AND ?3) "
              "OR (s.posterings_type = 'U' AND s.dato IN (?4, ?3)))"
              ") GROUP BY konto, art");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, DagFoer(Fra));
    for (qsizetype i = 0; i < Intervaller.size(); ++i)
        q.Bind(5 + int(i) * 2, Intervaller[i].Fra).Bind(6 + int(i) * 2, Intervaller[i].Til);
    while (q.Step()) {
        TKontoSummer &s = summer[int(q.Int(0))];
        const TTal tal{q.Int(2), q.Int(3), q.Int(4)};
        switch (q.Text(1).at(0).unicode()) {
        case u'M':
            s.Omsaetning = tal;
            break;
        case u'I':
            s.Intern = tal;
            break;
        case u'E':
            s.Efterpostering = tal;
            break;
        case u'P':
            s.Primo = tal;
            break;
        default:
            s.Status = tal;
            s.HarStatus = true;
        }
    }
    std::map<qint64, int> modkonti;
    for (const auto &[nummer, konto] : betalingsarter) {
        if (IInterval(Intervaller, konto))
            modkonti[nummer] = konto;
    }
    if (modkonti.empty())
        return summer;
    std::string sql = "SELECT betalingsart, SUM(" + Beloeb(TPost::Betalingsart, "belob_oere")
        + ") FROM kasse_dagsum WHERE system_nummer = ?1 AND dato BETWEEN ?2 AND ?3 AND betalingsart IN (";
    for (std::size_t i = 0; i < modkonti.size(); ++i)
        sql += (i ? ", ?" : "?") + std::to_string(4 + i);
    TSqlStatement m(Db, sql + ") GROUP BY betalingsart");
    m.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    int n = 4;
    for (const auto &entry : modkonti)
        m.Bind(n++, entry.first);
    while (m.Step())
        summer[modkonti.at(m.Int(0))].Omsaetning.Belob += m.Int(1);
    return summer;
}

// Statement lines.

double Kr(qint64 Hundrededele)
{
    return double(Hundrededele) / 100;
}

QString LinieId(int SystemNummer, int Fra, int Konto)
{
    return QStringLiteral("%1:%2:%3").arg(SystemNummer).arg(Fra).arg(Konto, 6, 10, QChar(u'0'));
}

OpgoerelseState Linie(
    int SystemNummer, int Fra, int Konto, const QString &Tekst, const TKontoSummer &S, bool Kvantum2ITiere)
{
    auto l = std::make_shared<TOpgoerelseState>();
    l->setId(LinieId(SystemNummer, Fra, Konto));
    l->setRegnskabstype(u'F');
    l->setKontoGrund(Konto / 100);
    l->setKontoSpecifikation(Konto % 100);
    l->setKontotekst(Tekst);
    l->setPrimoBelob(Kr(S.Primo.Belob));
    l->setPrimoKvantum1(Kr(S.Primo.Kvantum1));
    l->setPrimoKvantum2(Kr(S.Primo.Kvantum2));
    // The line's movements are all of the period's: the cash book's, the internal and the adjusting postings,
    // so that the opening and the movements add up to the closing the adjusting postings set.
    const TTal iAlt = S.OmsaetningIAlt();
    l->setOmsaetningBelob(Kr(iAlt.Belob));
    l->setOmsaetningKvantum1(Kr(iAlt.Kvantum1));
    l->setOmsaetningKvantum2(Kr(iAlt.Kvantum2));
    l->setEksternOmsaetningBelob(Kr(S.Omsaetning.Belob));
    l->setInternomsaetningBelob(Kr(S.Intern.Belob));
    l->setInternomsaetningKvantum1(Kr(S.Intern.Kvantum1));
    l->setInternomsaetningKvantum2(Kr(S.Intern.Kvantum2));
    l->setEfterposteringBelob(Kr(S.Efterpostering.Belob));
    l->setEfterposteringKvantum1(Kr(S.Efterpostering.Kvantum1));
    l->setEfterposteringKvantum2(Kr(S.Efterpostering.Kvantum2));
    l->setEfterposteringExclBsbBelob(Kr(S.Efterpostering.Belob));
    l->setEfterposteringExclBsbKvantum1(Kr(S.Efterpostering.Kvantum1));
    l->setEfterposteringExclBsbKvantum2(Kr(S.Efterpostering.Kvantum2));
    l->setOmsaetningIAltBelob(Kr(iAlt.Belob));
    l->setOmsaetningIAltKvantum(Kr(iAlt.Kvantum1));
    l->setOmsaetningIAltKvantum2(Kr(iAlt.Kvantum2));
    const TTal ultimo = S.Ultimo();
    l->setUltimoBelob(Kr(ultimo.Belob));
    l->setUltimoKvantum1(Kr(ultimo.Kvantum1));
    l->setUltimoKvantum2(Kr(ultimo.Kvantum2));
    // The closing in its two parts: what the last day's status postings entered, and what the postings give
    // where none did. Together they are the closing, so a picture that posts the typed closing less both
    // parts posts the change, which the status posting takes as such.
    const TTal indtastet = S.HarStatus ? S.Status : TTal();
    const TTal laast = ultimo - indtastet;
    l->setUltimoSaldoIndtastetBelob(Kr(indtastet.Belob));
    l->setUltimoSaldoIndtastetKvantum1(Kr(indtastet.Kvantum1));
    // A picture that counts the entered quantity 2 ten times reads it in tens.
    l->setUltimoSaldoIndtastetKvantum2(Kr(indtastet.Kvantum2) / (Kvantum2ITiere ? 10 : 1));
    l->setUltimoSaldoBeregnetLaastBelob(Kr(laast.Belob));
    l->setUltimoSaldoBeregnetLaastKvantum1(Kr(laast.Kvantum1));
    l->setUltimoSaldoBeregnetLaastKvantum2(Kr(laast.Kvantum2));
    // The operating accounts below 6000 show the period's result, the balance accounts their closing.
    const TTal saldo = ErResultatkonto(Konto) ? S.Aaret() : ultimo;
    l->setSaldoBelob(Kr(saldo.Belob));
    l->setSaldoKvantum1(Kr(saldo.Kvantum1));
    l->setSaldoKvantum2(Kr(saldo.Kvantum2));
    l->setKodeVirksomhed(u' ');
    l->setKodePerson(u' ');
    l->setKodeSted(-1);
    l->setProduktionsgren(-1);
    l->setLavesteGodkendKode(u' ');
    l->setLavesteGodkendKodeDF(u' ');
    l->setLavesteGodkendKodeSF(u' ');
    l->setJaNejKode(u'N');
    l->setErhvervsAndel(100);
    if (Konto / 100 >= 9600 && Konto / 100 % 50 == 0) {
        l->setAfskrivningsPct(NavnekontoAfskrivningsPct);
        l->setPristalsPct(NavnekontoPristalsPct);
    }
    return l;
}

QString KontoTekst(sqlite3 *Db, int SystemNummer, int Konto)
{
    return Kontoplan::KontoTekst(Db, Kontoplan(Db, SystemNummer), Kontoplan::FindNiveau(Db, -1, SystemNummer), Konto);
}

// The lines of the intervals over the task period: with VisAlle every account of the chart in them and
// every account with postings, else only the lines with an amount or a quantity.
OpgoerelseStateArray Linier(
    sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P, const QList<TInterval> &Intervaller, bool VisAlle)
{
    TSummer summer = Summer(Db, SystemNummer, P.Fra, P.Til, Intervaller);
    if (VisAlle && !Intervaller.isEmpty()) {
        TSqlStatement q(Db,
            "WITH " + IntervalTabel(Intervaller.size(), 2)
                + " SELECT k.grundkonto * 100 + k.specifikation FROM iv JOIN konto k ON k.kontoplan_nr = ?1 "
                  "AND k.grundkonto * 100 + k.specifikation BETWEEN iv.fra AND iv.til");
        q.Bind(1, Kontoplan(Db, SystemNummer));
        for (qsizetype i = 0; i < Intervaller.size(); ++i)
            q.Bind(2 + int(i) * 2, Intervaller[i].Fra).Bind(3 + int(i) * 2, Intervaller[i].Til);
        while (q.Step())
            summer.try_emplace(int(q.Int(0)));
    }
    const QList<TInterval> tiere = Kvantum2ITiereIntervaller(Db, SystemNummer);
    OpgoerelseStateArray linier;
    for (const auto &[konto, s] : summer) {
        if (VisAlle || !s.Tom())
            linier.append(
                Linie(SystemNummer, P.Fra, konto, KontoTekst(Db, SystemNummer, konto), s, IInterval(tiere, konto)));
    }
    return linier;
}

// The picture's code must be one of the property's chart.
void KontrollerBillede(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    if (!BilledeFindes(Db, SystemNummer, Kode))
        throw Afvist(kBilledeUkendt);
}

// The check marks the user set on the picture's lines in the task period. The lines carry no codes of
// place, person, business or production branch, as the marks store them for none.
void MarkerTjekkedeLinier(
    sqlite3 *Db, int SystemNummer, const QString &Kode, const TOpgavePeriode &P, OpgoerelseStateArray &Linier)
{
    TSqlStatement q(Db,
        "SELECT konto FROM opgoerelseslinie_tjek WHERE system_nummer = ?1 AND billed_kode = ?2 AND dato_fra = ?3 "
        "AND dato_til = ?4 AND kode_sted = -1 AND kode_person = ' ' AND kode_virk = ' ' AND produktionsgren = -1");
    q.Bind(1, SystemNummer).Bind(2, Kode).Bind(3, P.Fra).Bind(4, P.Til);
    QSet<int> tjekkede;
    while (q.Step())
        tjekkede.insert(int(q.Int(0)));
    for (const opgoerelsebilleder::OpgoerelseState &linie : Linier) {
        if (linie && tjekkede.contains(linie->kontoGrund() * 100 + linie->kontoSpecifikation()))
            linie->setTjekKode(true);
    }
}

// The lifetime of each line of the depreciation pictures: its change typed on a line is posted as an adjusting
// posting beside the line's account, by the operating picture as the amount on the next basic account, by the
// tax picture as quantity 1 two basic accounts on, so the period's adjusting postings there sum to it.
void GivLevetider(
    sqlite3 *Db, int SystemNummer, const QString &Kode, const TOpgavePeriode &P, OpgoerelseStateArray &Linier)
{
    const bool drift = Kode == QLatin1String("AOD");
    if (!drift && Kode != QLatin1String("AOS"))
        return;
    TSqlStatement q(Db,
        std::string("SELECT konto, SUM(") + (drift ? "belob_oere" : "kvantum1_hundrededele")
            + ") FROM postering WHERE system_nummer = ?1 AND posterings_type = 'E' AND dato BETWEEN ?2 AND ?3 "
              "GROUP BY konto");
    q.Bind(1, SystemNummer).Bind(2, P.Fra).Bind(3, P.Til);
    std::map<int, qint64> summer;
    while (q.Step())
        summer[int(q.Int(0))] = q.Int(1);
    const int ved = drift ? 100 : 200;
    for (const OpgoerelseState &linie : Linier) {
        if (!linie)
            continue;
        const auto s = summer.find(linie->kontoGrund() * 100 + ved + linie->kontoSpecifikation());
        linie->setLevetid(s == summer.end() ? 0 : Kr(s->second));
    }
}

struct TOpgoerelse
{
    OpgoerelseStateArray Primaer;
    OpgoerelseStateArray Sekundaer;
    supplerendeoplysninger::SupplerendeOplysningStateArray PrimaerSupplerende;
};

// The property's supplementary items of the picture for the task period, as its frame shows them.
supplerendeoplysninger::SupplerendeOplysningStateArray BilledetsOplysninger(
    sqlite3 *Db, int SystemNummer, const QString &Kode, bool VisAlle)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    supplerendeoplysninger::TSupplerendeOplysningerParamState param;
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    param.setKredsNummer(q.Step() ? int(q.Int(0)) : -1);
    param.setSystemNummer(SystemNummer);
    param.setNiveau(supplerendeoplysninger::SupplOplNiveau::EJENDOMS_NIVEAU);
    param.setDialogBetegnelse(supplerendeoplysninger::SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    param.setOpgorelseUndertype(Kode);
    param.setDatoPrimo(periode.Fra);
    param.setDatoUltimo(periode.Til);
    param.setVisAlle(VisAlle);
    return Supplerendeoplysninger::ListOplysninger(Db, param);
}

// The picture's own lines (part 1), linked lines (part 2) and own supplementary items (part 4) as the parts
// mask asks.
TOpgoerelse BeregnOpgoerelse(sqlite3 *Db, int SystemNummer, const QString &Kode, int BilledDele, bool VisAlle)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    KontrollerBillede(Db, SystemNummer, Kode);
    TOpgoerelse result;
    if (BilledDele & 1) {
        result.Primaer = Linier(Db, SystemNummer, periode, Intervaller(Db, SystemNummer, Kode, true), VisAlle);
        MarkerTjekkedeLinier(Db, SystemNummer, Kode, periode, result.Primaer);
        GivLevetider(Db, SystemNummer, Kode, periode, result.Primaer);
    }
    if (BilledDele & 2)
        result.Sekundaer = Linier(Db, SystemNummer, periode, Intervaller(Db, SystemNummer, Kode, false), VisAlle);
    // The picture's own items (4); the linked pictures' items (8) and the notes (16), which the picture
    // reads by criteria of its own, stay empty.
    if (BilledDele & 4)
        result.PrimaerSupplerende = BilledetsOplysninger(Db, SystemNummer, Kode, VisAlle);
    return result;
}

// Marks the picture calculated for the task period; a locked task refuses.
void BeregnBillede(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    KontrollerBillede(Db, SystemNummer, Kode);
    if (OpgaveLaast(Db, SystemNummer, periode))
        throw Afvist(kOpgaveLaast);
    TSqlStatement(Db,
        "INSERT INTO opgoerelsesbillede_beregning (system_nummer, billed_kode, dato_fra, dato_til, beroert) "
        "VALUES (?1, ?2, ?3, ?4, 0) ON CONFLICT DO UPDATE SET beroert = 0")
        .Bind(1, SystemNummer)
        .Bind(2, Kode)
        .Bind(3, periode.Fra)
        .Bind(4, periode.Til)
        .Run();
}

// The bank picture may not leave the bank account 6110 00 overdrawn when the period opened it in credit: its
// recalculation is refused with that account as the first in error. An account that opened overdrawn is
// the user's own arrangement with the bank.
constexpr int kNegativKonto = 611000;
constexpr TFejl kKontoNegativ{1702130, "Konto %1 må ikke være negativ efter beregningen. Ret linien, og beregn igen."};

bool NegativBankkonto(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    if (Kode != QLatin1String("FI"))
        return false;
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    const TSummer summer = Summer(Db, SystemNummer, periode.Fra, periode.Til, {{kNegativKonto, kNegativKonto}});
    const auto s = summer.find(kNegativKonto);
    return s != summer.end() && s->second.Primo.Belob >= 0 && s->second.Ultimo().Belob < 0;
}

posteringer::KontoNummer14CifretState FejlKonto(int Konto)
{
    auto k = std::make_shared<posteringer::TKontoNummer14CifretState>();
    k->setId(QString::number(Konto));
    k->setKontoGrundkonto(Konto / 100);
    k->setKontoSpecifikation(Konto % 100);
    k->setKodeSted(-1);
    k->setKodeProduktionsgren(-1);
    k->setKodePerson(u' ');
    k->setKodeVirkprivat(u' ');
    return k;
}

generel::InvalidStateState NegativBesked()
{
    return Besked(kKontoNegativ, LinieId(0, 0, kNegativKonto), QStringLiteral("6110"));
}

// The picture's state for the task period: -1 never calculated, 0 calculated, 1 affected since.
int Beregning(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    TSqlStatement q(Db,
        "SELECT beroert FROM opgoerelsesbillede_beregning WHERE system_nummer = ?1 AND billed_kode = ?2 "
        "AND dato_fra = ?3 AND dato_til = ?4");
    q.Bind(1, SystemNummer).Bind(2, Kode).Bind(3, periode.Fra).Bind(4, periode.Til);
    return q.Step() ? int(q.Int(0)) : -1;
}

// The status information of a picture: per area in use its task's state ("Låst" for a locked task) or the
// picture's ("Beregnet", "Berørt" after a change, empty before its first calculation).
opgoerelse::StatusoplysningerState Statusoplysninger(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    const int beregning = Beregning(Db, SystemNummer, Kode);
    const QString billedTilstand = beregning < 0 ? QString()
        : beregning == 0                         ? QStringLiteral("Beregnet")
                                                 : QStringLiteral("Berørt");
    auto status = std::make_shared<opgoerelse::TStatusoplysningerState>();
    status->setId(QStringLiteral("%1:%2:%3:%4").arg(SystemNummer).arg(Kode).arg(periode.Fra).arg(periode.Til));
    struct TOmraade
    {
        const char *Navn;
        bool IBrug;
        void (opgoerelse::TStatusoplysningerState::*Tilstand)(const QString &);
        void (opgoerelse::TStatusoplysningerState::*Opgoerelsestilstand)(int);
    };
    const TOmraade omraader[] = {
        {"Moms", opgave->momsIBrug(), &opgoerelse::TStatusoplysningerState::setTilstandMoms,
            &opgoerelse::TStatusoplysningerState::setOpgoerelsetilstandMoms},
        {"Skat", opgave->skatIBrug(), &opgoerelse::TStatusoplysningerState::setTilstandSkat,
            &opgoerelse::TStatusoplysningerState::setOpgoerelsetilstandSkat},
        {"Drift", opgave->driftIBrug(), &opgoerelse::TStatusoplysningerState::setTilstandDrift,
            &opgoerelse::TStatusoplysningerState::setOpgoerelsetilstandDrift},
        {"Likv", opgave->likvIBrug(), &opgoerelse::TStatusoplysningerState::setTilstandLikv,
            &opgoerelse::TStatusoplysningerState::setOpgoerelsetilstandLikv},
    };
    for (const TOmraade &o : omraader) {
        if (!o.IBrug)
            continue;
        TSqlStatement q(Db,
            "SELECT tilstand_opgoerelse FROM opgoerelsesopgave WHERE system_nummer = ?1 AND dato_fra = ?2 "
            "AND dato_til = ?3 AND omraade = ?4");
        q.Bind(1, SystemNummer).Bind(2, periode.Fra).Bind(3, periode.Til).Bind(4, QString::fromLatin1(o.Navn));
        const QString tilstand = q.Step() ? q.Text(0) : QString();
        const bool laast = tilstand == QLatin1String("L");
        ((*status).*o.Tilstand)(laast ? QStringLiteral("Låst") : billedTilstand);
        // As the task choice's states: 5 locked, 2 checked, 1 any other.
        ((*status).*o.Opgoerelsestilstand)(laast ? 5 : tilstand == QLatin1String("T") ? 2 : 1);
    }
    TaelBilledetsKontroller(Db, SystemNummer, Kode, *status);
    return status;
}

// Postings.

posteringer::PosteringStateArray Posteringer(
    sqlite3 *Db, const std::string &Where, const std::function<void(TSqlStatement &)> &Bind)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + Posteringer::kPosteringKolonner + " FROM postering p WHERE " + Where
            + " ORDER BY p.dato, p.konto, p.id");
    Bind(q);
    posteringer::PosteringStateArray result;
    while (q.Step())
        result.append(Posteringer::PosteringAf(q));
    return result;
}

// The statement's postings of the task period, with the status postings of the day before it.
constexpr const char *kPeriodensPosteringer
    = "p.system_nummer = ?1 AND (p.dato BETWEEN ?2 AND ?3 OR (p.posterings_type = 'U' AND p.dato = ?4))";

posteringer::PosteringStateArray PeriodensPosteringer(
    sqlite3 *Db, int SystemNummer, const std::string &Betingelse, const QList<TInterval> &Intervaller = {})
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    std::string where = std::string(kPeriodensPosteringer) + Betingelse;
    if (!Intervaller.isEmpty()) {
        const auto paaKonti = [&Intervaller](const std::string &Postering) {
            std::string konti;
            for (qsizetype i = 0; i < Intervaller.size(); ++i) {
                const int n = 5 + int(i) * 2;
                konti += (i ? " OR " : "") + Postering + ".konto BETWEEN ?" + std::to_string(n) + " AND ?"
                    + std::to_string(n + 1);
            }
            return konti;
        };
        // A posting on the accounts comes with its counter-posting, wherever that goes: the two are entered and
        // changed as one.
        where += " AND (" + paaKonti("p") + " OR EXISTS (SELECT 1 FROM postering m WHERE m.id = p.modpostering_id AND ("
            + paaKonti("m") + ")))";
    }
    return Posteringer(Db, where, [&](TSqlStatement &Q) {
        Q.Bind(1, SystemNummer).Bind(2, periode.Fra).Bind(3, periode.Til).Bind(4, DagFoer(periode.Fra));
        for (qsizetype i = 0; i < Intervaller.size(); ++i)
            Q.Bind(5 + int(i) * 2, Intervaller[i].Fra).Bind(6 + int(i) * 2, Intervaller[i].Til);
    });
}

} // namespace

std::optional<TStatusForskel> StatusForskel(sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P, int Konto)
{
    const TSummer summer = Summer(Db, SystemNummer, P.Fra, P.Til, {{Konto, Konto}});
    const auto s = summer.find(Konto);
    if (s == summer.end() || !s->second.HarStatus)
        return std::nullopt;
    const TTal forskel = s->second.Status - (s->second.Primo + s->second.OmsaetningIAlt());
    return TStatusForskel{forskel.Belob, forskel.Kvantum1, forskel.Kvantum2};
}

namespace {

// The posting that closes the account's line on its status: the status of the period's last day less the
// line's calculated closing, on that day, as a new posting of the type asked; none while the line has no
// status or agrees with it.
posteringer::PosteringStateArray Forslag(
    sqlite3 *Db, int SystemNummer, QChar Type, const posteringer::TKontoNummer14CifretState &Konto)
{
    const TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    const int konto = Konto.kontoGrundkonto() * 100 + Konto.kontoSpecifikation();
    const TSummer summer = Summer(Db, SystemNummer, periode.Fra, periode.Til, {{konto, konto}});
    posteringer::PosteringStateArray result;
    const auto s = summer.find(konto);
    if (s == summer.end() || !s->second.HarStatus)
        return result;
    const TTal forskel = s->second.Status - (s->second.Primo + s->second.OmsaetningIAlt());
    if (forskel.Tom())
        return result;
    auto p = std::make_shared<posteringer::TPosteringState>();
    p->setId(QStringLiteral("[NEW]%1:%2").arg(Type).arg(konto));
    p->setSystemNummer(SystemNummer);
    p->setPosteringsTypeKode(Type);
    p->setDato(periode.Til);
    p->setDatoUltimo(periode.Til);
    p->setIndberetterKode(u' ');
    p->setDebetKredit(forskel.Belob < 0 ? u'K' : u'D');
    p->setKontoGrundkonto(Konto.kontoGrundkonto());
    p->setKontoSpecifikation(Konto.kontoSpecifikation());
    p->setTekstPostering(
        Type == u'I' ? QStringLiteral("Forslag til intern omsætning") : QStringLiteral("Forslag til efterpostering"));
    p->setKvantum1Postering(Kr(forskel.Kvantum1));
    p->setKvantum2Postering(Kr(forskel.Kvantum2));
    p->setBelob(Kr(forskel.Belob));
    p->setBelobPostering(Kr(forskel.Belob));
    p->setRegnskabsType(u'F');
    p->setKodeProduktionsgren(Konto.kodeProduktionsgren());
    p->setKodeSted(Konto.kodeSted());
    p->setKodeVirkprivat(Konto.kodeVirkprivat());
    p->setKodePerson(Konto.kodePerson());
    p->setKodeGodkend(u' ');
    p->setKodeAflusning(u' ');
    p->setKodeAjour(u' ');
    p->setUrlOprindelse(u' ');
    result.append(p);
    return result;
}

// The period an operation names, checked; without its dates the task period. Last year's period is the
// task choice's.
TOpgavePeriode GivenPeriode(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    Opgoerelse::CheckPeriode(Db, Fra, Til);
    TOpgavePeriode periode = OpgavePeriode(Db, SystemNummer);
    if (Fra != 0 && Til != 0) {
        periode.Fra = Fra;
        periode.Til = Til;
    }
    return periode;
}

} // namespace

TPrimoAfstemning PrimoAfstemning(sqlite3 *Db, int SystemNummer, int Konto, const TOpgavePeriode &P)
{
    const int sidsteFra = P.SidsteFra != 0 && P.SidsteFra < P.Fra
        ? P.SidsteFra
        : Hovedmodul::Dato(Hovedmodul::AfDato(P.Fra).addYears(-1));
    const TSummer nu = Summer(Db, SystemNummer, P.Fra, P.Fra, {{Konto, Konto}});
    const TSummer sidst = Summer(Db, SystemNummer, sidsteFra, DagFoer(P.Fra), {{Konto, Konto}});
    const TKontoSummer tom;
    const TKontoSummer &n = nu.count(Konto) ? nu.at(Konto) : tom;
    const TKontoSummer &s = sidst.count(Konto) ? sidst.at(Konto) : tom;
    // Last year's status of its last day is this year's opening; the check is against its calculation.
    return {n.Primo.Belob, (s.Primo + s.OmsaetningIAlt()).Belob};
}

namespace {

QString KontoVisning(int Konto)
{
    return QStringLiteral("%1-%2").arg(Konto / 100, 4, 10, QChar(u'0')).arg(Konto % 100, 2, 10, QChar(u'0'));
}

// The opening of the account against last year's calculated closing: a message when they differ. A
// depreciation object (a basic account from 9600 that is a multiple of 50) is checked by its detail lines,
// the basic accounts after it up to the next object with its sub-account, one question for each that
// differs.
generel::InvalidStateStates CheckAfstemningPrimo(sqlite3 *Db, int SystemNummer, int Konto, const TOpgavePeriode &P)
{
    generel::InvalidStateStates result;
    const int grund = Konto / 100;
    if (grund >= 9600 && grund % 50 == 0) {
        for (int detalje = grund + 1; detalje < grund + 50; ++detalje) {
            const int konto = detalje * 100 + Konto % 100;
            const TPrimoAfstemning a = PrimoAfstemning(Db, SystemNummer, konto, P);
            if (a.Primo != a.BeregnetSidsteUltimo)
                result.append(
                    Besked(kAfskrivningPrimoAfviger, LinieId(SystemNummer, P.Fra, konto), KontoVisning(konto)));
        }
        return result;
    }
    const TPrimoAfstemning a = PrimoAfstemning(Db, SystemNummer, Konto, P);
    if (a.Primo != a.BeregnetSidsteUltimo)
        result.append(Besked(kPrimoAfviger, LinieId(SystemNummer, P.Fra, Konto), KontoVisning(Konto)));
    return result;
}

// Demo data.

struct TDemoBillede
{
    const char *Kode;
    const char *Navn;
    const char *Omraader;
    std::initializer_list<TInterval> Primaer;
    std::initializer_list<TInterval> Sekundaer;
};

// The pictures of the demo chart (1) in task order; grain and pigs take their costs along as linked lines,
// the VAT picture its VAT accounts and the accounts that carry VAT.
const TDemoBillede kDemoBilleder[] = {
    {"FI", "Bank og kasse", "MSDL", {{600000, 619999}}, {{500000, 519999}}},
    {"KK", "Korn", "SD", {{101000, 101099}}, {{211000, 239999}}},
    {"BS", "Slagtesvin", "SD", {{111000, 111099}}, {{201000, 201099}}},
    {"VT", "Tilskud og andre indtægter", "SD", {{120000, 199999}}, {}},
    {"VL", "Løn", "SD", {{400000, 419999}}, {}},
    {"VM", "Maskinstation", "SD", {{300000, 399999}}, {}},
    {"MX", "Moms", "M", {{650000, 659999}}, {{100000, 399999}}},
    // The depreciation pictures take the fixed assets: Østergård's machinery and the farm building's
    // depreciation object 9600.
    {"AOD", "Afskrivninger, drift", "D", {{640000, 649999}, {960000, 964999}}, {}},
    {"AOS", "Afskrivninger, skat", "S", {{640000, 649999}, {960000, 964999}}, {}},
    {"EJ", "Ejere og egenkapital", "SDL", {{690000, 719999}}, {}},
    {"BN", "Balance og moms", "MSDL", {{620000, 639999}, {660000, 689999}, {720000, 799999}}, {}},
    // The income disposition takes the result accounts and the private consumption along as linked lines,
    // so that a posting on them marks its calculation affected; it is worked out by its own call. The
    // previews have no accounts of their own.
    {"IDS", "Indkomstdisponering og skatteberegning", "S", {}, {{100000, 599999}, {710000, 719999}}},
    {"GS", "SKAT Preview", "S", {}, {}},
    {"GD", "DURAD Avuroru", "D", {}, {}},
    // The distribution controls, opened from the supplementary statement's menu: a picture of the chart in no
    // task's order, without lines in the demo.
    {"SO", "Fordelingskontroller", "", {}, {}},
};

constexpr int kDemoKontoplan = 1;

// The balance accounts whose status postings give the demo's opening balances.
const QList<TInterval> kStatusKonti = {{600000, 699999}, {700000, 709999}};

} // namespace

qint64 DemoPostering(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, const char *Tekst, qint64 BelobOere,
    qint64 Kvantum1, qint64 Mod)
{
    const QString type = QString(QLatin1Char(Type));
    TSqlStatement(Db,
        "INSERT INTO postering (system_nummer, posterings_type, posteringsundertype, dato, dato_ultimo, "
        "indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, kvantum1_hundrededele, "
        "kvantum2_hundrededele, belob_oere, regnskabs_type, kode_produktionsgren, kode_sted, kode_godkend, "
        "kode_aflusning, kode_virkprivat, kode_person, kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, "
        "ajour_ini, tekst_fra_kontoplan, url_oprindelse, url, modpostering_id) "
        "VALUES (?1, ?2, '', ?3, ?3, ' ', COALESCE((SELECT loebenummer FROM postering WHERE id = ?9), "
        "(SELECT COALESCE(MAX(loebenummer), 0) + 1 FROM postering WHERE system_nummer = ?1 AND dato = ?3 "
        "AND posterings_type = ?2)), ?4, ?5, ?6, 0, ?7, 0, ?8, 'F', -1, -1, "
        "' ', ' ', ' ', ' ', ' ', 0, '', 0, ?3, 'DEMO', 0, ' ', '', NULLIF(?9, 0))")
        .Bind(1, SystemNummer)
        .Bind(2, type)
        .Bind(3, Dato)
        .Bind(4, QString(QLatin1Char(BelobOere < 0 ? 'K' : 'D')))
        .Bind(5, Konto)
        .Bind(6, QString::fromUtf8(Tekst))
        .Bind(7, Kvantum1)
        .Bind(8, BelobOere)
        .Bind(9, Mod)
        .Run();
    const qint64 row = sqlite3_last_insert_rowid(Db);
    if (Mod != 0)
        TSqlStatement(Db, "UPDATE postering SET modpostering_id = ?1 WHERE id = ?2").Bind(1, row).Bind(2, Mod).Run();
    return row;
}

void DemoPar(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, int Mod, const char *Tekst,
    qint64 BelobOere, qint64 Kvantum1)
{
    const qint64 row = DemoPostering(Db, SystemNummer, Type, Dato, Konto, Tekst, BelobOere, Kvantum1);
    DemoPostering(Db, SystemNummer, Type, Dato, Mod, Tekst, -BelobOere, -Kvantum1, row);
}

namespace {

// A year's internal turnover and adjusting postings, debit first: grain of the own harvest sown (the seed
// a cost, the grain sold), the subsidy of the year accrued (a receivable, an income), the private share of
// electricity and water (drawn, off the costs). A year still running has them up to today.
void DemoAaretsPosteringer(sqlite3 *Db, int SystemNummer, int Aar)
{
    const auto dato = [Aar](int MaanedDag) { return std::min(Aar * 10000 + MaanedDag, Hovedmodul::Today()); };
    DemoPar(Db, SystemNummer, 'I', dato(630), 221000, 101000, "Korn til udsæd", 1800000, 600000);
    DemoPar(Db, SystemNummer, 'E', dato(1231), 621000, 131000, "Periodisering af tilskud", 1200000);
    DemoPar(Db, SystemNummer, 'E', dato(1231), 711000, 331000, "Privat andel af el og vand", 240000);
}

// The opening balances at the end of the year before last, the statement postings of last and this year,
// and this year's opening worked out from last year's statement, so that it reconciles.
void SeedEjendom(sqlite3 *Db, int SystemNummer, int Aar)
{
    struct TPrimo
    {
        int Konto;
        qint64 BelobOere;
    };
    const TPrimo primo[] = {{601000, 25000000}, {601005, 1250000}, {611000, 500000}, {621000, 3200000},
        {631000, -4100000}, {701000, -25850000}};
    const int forrigeUltimo = (Aar - 2) * 10000 + 1231;
    for (const TPrimo &p : primo)
        DemoPostering(Db, SystemNummer, 'U', forrigeUltimo, p.Konto, "Primosaldo", p.BelobOere);
    DemoAaretsPosteringer(Db, SystemNummer, Aar - 1);
    const TSummer sidsteAar = Summer(Db, SystemNummer, (Aar - 1) * 10000 + 101, (Aar - 1) * 10000 + 1231, kStatusKonti);
    for (const auto &[konto, s] : sidsteAar) {
        const TTal ultimo = s.Ultimo();
        if (!ultimo.Tom())
            DemoPostering(Db, SystemNummer, 'U', (Aar - 1) * 10000 + 1231, konto, "Primosaldo", ultimo.Belob);
    }
    DemoAaretsPosteringer(Db, SystemNummer, Aar);
}

// A picture of the demo's chart after those it has, with its account intervals.
void GemBillede(sqlite3 *Db, const QString &Kode, const QString &Navn, const QString &Omraader,
    const QList<TInterval> &Primaer, const QList<TInterval> &Sekundaer)
{
    TSqlStatement(Db,
        "INSERT INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) "
        "VALUES (?1, ?2, (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = ?1), ?3, ?4)")
        .Bind(1, kDemoKontoplan)
        .Bind(2, Kode)
        .Bind(3, Navn)
        .Bind(4, Omraader)
        .Run();
    for (const bool primaer : {true, false}) {
        for (const TInterval &i : primaer ? Primaer : Sekundaer) {
            TSqlStatement(Db,
                "INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, "
                "konto_til) VALUES (?1, ?2, ?3, ?4, ?5)")
                .Bind(1, kDemoKontoplan)
                .Bind(2, Kode)
                .Bind(3, primaer ? 1 : 0)
                .Bind(4, i.Fra)
                .Bind(5, i.Til)
                .Run();
        }
    }
}

} // namespace

void TilfoejBillede(sqlite3 *Db, const QString &Kode, int Fra, int Til)
{
    GemBillede(Db, Kode, Kode, QStringLiteral("SDL"), {{Fra, Til}}, {});
}

void SeedDemo(sqlite3 *Db)
{
    for (const TDemoBillede &b : kDemoBilleder) {
        GemBillede(Db, QString::fromUtf8(b.Kode), QString::fromUtf8(b.Navn), QString::fromUtf8(b.Omraader), b.Primaer,
            b.Sekundaer);
    }
    const int aar = Hovedmodul::DemoAar();
    for (const int systemNummer : {5001, 5002})
        SeedEjendom(Db, systemNummer, aar);
    SeedTjekTekster(Db);
    SeedTilstandDemo(Db, aar);
}

TOpgavePeriode OpgavePeriode(sqlite3 *Db, int SystemNummer)
{
    Opgoerelse::CheckEjendom(Db, SystemNummer);
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    if (!opgave)
        throw Hovedmodul::Refusal(Db, kIntetOpgavevalg);
    return TOpgavePeriode{opgave->opgoerelseFradato(), opgave->opgoerelseTildato(), opgave->opgoerelseSidsteFradato(),
        opgave->opgoerelseSidsteTildato()};
}

OpgoerelseStateArray Kontolinier(
    sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P, int KontoFra, int KontoTil, bool VisAlle)
{
    return Linier(Db, SystemNummer, P, {{KontoFra, KontoTil}}, VisAlle);
}

bool Kvantum2ITiere(sqlite3 *Db, int SystemNummer, int Konto)
{
    return IInterval(Kvantum2ITiereIntervaller(Db, SystemNummer), Konto);
}

int BilledeBeregning(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    return Beregning(Db, SystemNummer, Kode);
}

void MarkerBilledeBeregnet(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    BeregnBillede(Db, SystemNummer, Kode);
}

opgoerelse::StatusoplysningerState BilledeStatusoplysninger(sqlite3 *Db, int SystemNummer, const QString &Kode)
{
    return Statusoplysninger(Db, SystemNummer, Kode);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
    CreateTriggers(Db);
    CreateTjekSchema(Db);
    CreateTilstandSchema(Db);
}

OpgoerelseStateArray BilledeTilknyttedeLinier(sqlite3 *Db, int SystemNummer, const QString &Kode, bool VisAlle)
{
    return BeregnOpgoerelse(Db, SystemNummer, Kode, 2, VisAlle).Sekundaer;
}

std::map<int, qint64> Saldi(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    std::map<int, qint64> saldi;
    for (const auto &[konto, s] : Summer(Db, SystemNummer, Fra, Til, {{0, 999999}}))
        saldi[konto] = (ErResultatkonto(konto) ? s.Aaret() : s.Ultimo()).Belob;
    return saldi;
}

QList<TStatusAendring> ResultatStatusAendringer(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    // Each day's result accounts with a status posting, with the codes of the first one.
    std::map<int, std::map<int, std::pair<int, int>>> dage;
    TSqlStatement q(Db,
        "SELECT dato, konto, kode_produktionsgren, kode_sted FROM postering WHERE system_nummer = ?1 "
        "AND posterings_type = 'U' AND konto < ?4 AND dato BETWEEN ?2 AND ?3 ORDER BY dato, konto, id");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, kFoersteBalancekonto);
    while (q.Step())
        dage[int(q.Int(0))].try_emplace(int(q.Int(1)), int(q.Int(2)), int(q.Int(3)));
    QList<TStatusAendring> aendringer;
    for (const auto &[dato, konti] : dage) {
        const int aarsStart = Hovedmodul::Dato(Hovedmodul::AfDato(dato).addYears(-1).addDays(1));
        const TSummer summer = Summer(Db, SystemNummer, aarsStart, dato, {{0, kFoersteBalancekonto - 1}});
        for (const auto &[konto, koder] : konti) {
            const auto s = summer.find(konto);
            if (s == summer.end())
                continue;
            const TTal aendring = s->second.Aaret() - s->second.OmsaetningIAlt();
            if (!aendring.Tom())
                aendringer.append({konto, dato, koder.first < 0 ? -1 : koder.first,
                    koder.second < 0 ? -1 : koder.second, aendring.Belob, aendring.Kvantum1, aendring.Kvantum2});
        }
    }
    return aendringer;
}

namespace {

using opgoerelsebilleder::BundledCallStatus;

// The account of a picture calculation's first error: none, as the stand-in finds no errors in a picture.
posteringer::KontoNummer14CifretState IngenKonto()
{
    auto k = std::make_shared<posteringer::TKontoNummer14CifretState>();
    k->setKodeSted(-1);
    k->setKodeProduktionsgren(-1);
    k->setKodePerson(u' ');
    k->setKodeVirkprivat(u' ');
    return k;
}

// The combined call: each step that the in state asks for, in order, until one fails; the out state
// says how far it came (the failing step's PRE_ status) or BUNDLEDCALLSTATUS_OK. The control steps
// carry no outcomes.
void DoBundledCalls(sqlite3 *Db, const TCall &Call, const opgoerelsebilleder::TBundledCallsInState &In,
    opgoerelsebilleder::TBundledCallsInOutState &InOut, opgoerelsebilleder::TBundledCallsOutState &Out)
{
    const int systemNummer = In.sysNummer();
    const QString kode = In.billedUndertype();
    OpgavePeriode(Db, systemNummer);
    Out.setFoersteFejlidentState(IngenKonto());
    Out.setBundledCallStat(BundledCallStatus::PRE_SAVEPOSTERING);
    if (In.udfoerSavePostering()) {
        posteringer::PosteringState postering = InOut.postering();
        posteringer::PosteringState mod = InOut.modPostering();
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates fejlModpost;
        Posteringer::GemMedModpostering(Db, Call, postering, mod, fejl, fejlModpost);
        Out.setFejl(fejl);
        Out.setFejlModpost(fejlModpost);
        if (!fejl.isEmpty() || !fejlModpost.isEmpty())
            return;
        InOut.setPostering(postering);
        InOut.setModPostering(mod);
    }
    Out.setBundledCallStat(BundledCallStatus::PRE_ERBILLEDEBEROERTTIDLBEREGNET);
    if (In.udfoerErBilledeBerort())
        Out.setErBilledeBeroertTidlBeregnet(Beregning(Db, systemNummer, kode) == 1);
    Out.setBundledCallStat(BundledCallStatus::PRE_BEREGNBILLEDE);
    if (In.udfoerBeregnBillede()) {
        const TFejl *fejl = !BilledeFindes(Db, systemNummer, kode)           ? &kBilledeUkendt
            : OpgaveLaast(Db, systemNummer, OpgavePeriode(Db, systemNummer)) ? &kOpgaveLaast
                                                                             : nullptr;
        if (fejl) {
            Out.setFejl({Besked(*fejl, kode)});
            return;
        }
        if (NegativBankkonto(Db, systemNummer, kode)) {
            Out.setFejl({NegativBesked()});
            Out.setFoersteFejlidentState(FejlKonto(kNegativKonto));
            return;
        }
        BeregnBillede(Db, systemNummer, kode);
    }
    Out.setBundledCallStat(BundledCallStatus::PRE_BEREGNOPGOERELSE);
    if (In.udfoerBeregnOpgoerelse()) {
        if (!BilledeFindes(Db, systemNummer, kode)) {
            Out.setFejl({Besked(kBilledeUkendt, kode)});
            return;
        }
        TOpgoerelse o = BeregnOpgoerelse(Db, systemNummer, kode, In.funkBeregnOpgoerelse(), In.visAlle());
        Out.setPrimaerKonti(o.Primaer);
        Out.setSekundaerKonti(o.Sekundaer);
        Out.setPrimaerSupplerendeOplysninger(o.PrimaerSupplerende);
    }
    Out.setBundledCallStat(BundledCallStatus::PRE_UDFORKONTROLLER);
    if (In.udfoerUdforKontroller())
        Kontrol::UdforKontroller(Db, systemNummer, kode, In.aktuelKredsnr());
    Out.setBundledCallStat(BundledCallStatus::PRE_HENTKONTROLUDFALDRELEVANTE);
    if (In.udfoerHentKontrolUdfald())
        Out.setKontrolUdfaldStateArray(Kontrol::RelevanteUdfald(Db, systemNummer, kode));
    Out.setBundledCallStat(BundledCallStatus::PRE_HENTSTATUSOPLYSNINGER);
    if (In.udfoerHentStatusOplysninger())
        Out.setStatusOplysninger(Statusoplysninger(Db, systemNummer, kode));
    Out.setBundledCallStat(BundledCallStatus::BUNDLEDCALLSTATUS_OK);
}

void RegisterStatus(TDispatcher &D)
{
    auto &facade = D.Serve<opgoerelse::TOpgoerelseFacadeSkeleton>();
    facade.erBilledeBeroertTidlBeregnet(
        TAccess::Read, [](TCall &C, opgoerelse::TOpgoerelseFacadeSkeleton::TErBilledeBeroertTidlBeregnet &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return Beregning(Db, A.systemNummer, A.billedKode) == 1; });
        });
    facade.hentStatusoplysninger(
        TAccess::Read, [](TCall &C, opgoerelse::TOpgoerelseFacadeSkeleton::THentStatusoplysninger &A) {
            A.Result
                = C.Server.Db.With([&A](sqlite3 *Db) { return Statusoplysninger(Db, A.systemNummer, A.billedKode); });
        });
}

} // namespace

// The combined call writes the picture's property when it saves, calculates the picture or runs the
// controls; with only its reading steps it reads.
constexpr TRight kRetBundledCalls
    = Right::Property("inState.sysNummer")
          .ChangingWhen("inState.udfoerSavePostering", "inState.udfoerBeregnBillede", "inState.udfoerUdforKontroller");

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    // Only the statement lines are calculated: supplementary information and notes stay empty.
    facade.beregnOpgoerelse(TAccess::Read, [](TCall &C, TFacade::TBeregnOpgoerelse &A) {
        TOpgoerelse o = C.Server.Db.With(
            [&A](sqlite3 *Db) { return BeregnOpgoerelse(Db, A.systemNummer, A.billedKode, A.billedDele, A.visAlle); });
        A.primaerKonti = o.Primaer;
        A.sekundaerKonti = o.Sekundaer;
        A.primaerSupplerendeOplysninger = o.PrimaerSupplerende;
    });

    facade.beregnBillede(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TBeregnBillede &A) {
        A.foersteFejlidentState = IngenKonto();
        C.Server.Db.Transaction([&A](sqlite3 *Db) {
            if (NegativBankkonto(Db, A.systemNummer, A.billedKode)) {
                A.fejl.append(NegativBesked());
                A.foersteFejlidentState = FejlKonto(kNegativKonto);
                return;
            }
            BeregnBillede(Db, A.systemNummer, A.billedKode);
        });
    });

    facade.udtraekAllePosteringer(TAccess::Read, [](TCall &C, TFacade::TUdtraekAllePosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return PeriodensPosteringer(Db, A.systemNummer, ""); });
    });

    // The postings on the picture's own accounts, with their counter-postings.
    facade.udtraekBilledPosteringer(TAccess::Read, [](TCall &C, TFacade::TUdtraekBilledPosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            KontrollerBillede(Db, A.systemNummer, A.billedKode);
            const QList<TInterval> intervaller = Intervaller(Db, A.systemNummer, A.billedKode, true);
            if (intervaller.isEmpty())
                return posteringer::PosteringStateArray();
            return PeriodensPosteringer(Db, A.systemNummer, "", intervaller);
        });
    });

    facade.udtraekKontoPosteringer(TAccess::Read, [](TCall &C, TFacade::TUdtraekKontoPosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const int konto = A.kontoGrundkonto * 100 + A.kontoSpecifikation;
            return PeriodensPosteringer(Db, A.systemNummer, "", {{konto, konto}});
        });
    });

    facade.listForslagPosteringer(TAccess::Read, [](TCall &C, TFacade::TListForslagPosteringer &A) {
        const posteringer::TKontoNummer14CifretState &konto = Hovedmodul::Given(A.konto, "Kontoen");
        if (A.posteringsType != u'E' && A.posteringsType != u'I')
            throw EStandinFault::InvalidState(
                QStringLiteral("Ugyldig posteringstype: %1.").arg(A.posteringsType), 1703001);
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Forslag(Db, A.systemNummer, A.posteringsType, konto); });
    });

    // The status postings of last year's period.
    facade.udtraekStatusPosterForrigePeriode(
        TAccess::Read, [](TCall &C, TFacade::TUdtraekStatusPosterForrigePeriode &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                const TOpgavePeriode periode = OpgavePeriode(Db, A.systemNummer);
                return Posteringer(Db, "p.system_nummer = ?1 AND p.posterings_type = 'U' AND p.dato BETWEEN ?2 AND ?3",
                    [&](TSqlStatement &Q) {
                        Q.Bind(1, A.systemNummer).Bind(2, periode.SidsteFra).Bind(3, periode.SidsteTil);
                    });
            });
        });

    facade.hentBruttoraekkefolgeForAktuelleOpgave(
        TAccess::Read, [](TCall &C, TFacade::THentBruttoraekkefolgeForAktuelleOpgave &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return OpgavensBilleder(Db, A.systemNummer); });
        });

    // A picture outside the chosen task's pictures and the analysis pictures may not go on, nor one of a
    // statement that another session has open; the stand-in warns of nothing.
    facade.aktiverBillede(TAccess::Own, [](TCall &C, TFacade::TAktiverBillede &A) {
        static const QStringList analyser = {QStringLiteral("SA"), QStringLiteral("SD"), QStringLiteral("SK"),
            QString::fromUtf8("SÆ"), QStringLiteral("SS"), QStringLiteral("SF"), QString::fromUtf8("SØ"),
            QStringLiteral("SP"), QStringLiteral("SO")};
        const bool iBrug = IBrugIAndenSession(C, A.systemNummer);
        // The analysis pictures stand outside the task's order, so "N&æste" does not go on from them.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            if (!OpgavensBilleder(Db, A.systemNummer).contains(A.billedKode))
                return analyser.contains(A.billedKode);
            SaetAktivtBillede(Db, C.SessionId, A.systemNummer, A.billedKode);
            return true;
        }) && !iBrug;
    });

    // The line of one account over the period given; an account neither in the chart nor posted on has none.
    facade.danOpgoerelseStateObjekt(TAccess::Read, [](TCall &C, TFacade::TDanOpgoerelseStateObjekt &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TOpgavePeriode periode = GivenPeriode(Db, A.systemNummer, A.fraDato, A.tilDato);
            const int konto = A.kontoGrund * 100 + A.kontoSpecifikation;
            const TSummer summer = Summer(Db, A.systemNummer, periode.Fra, periode.Til, {{konto, konto}});
            const QString tekst = KontoTekst(Db, A.systemNummer, konto);
            if (summer.empty() && tekst.isEmpty())
                return std::make_shared<TOpgoerelseState>();
            const TKontoSummer tom;
            return Linie(A.systemNummer, periode.Fra, konto, tekst, summer.empty() ? tom : summer.begin()->second,
                Kvantum2ITiere(Db, A.systemNummer, konto));
        });
    });

    facade.checkAfstemningPrimo(TAccess::Read, [](TCall &C, TFacade::TCheckAfstemningPrimo &A) {
        A.meddelelser = C.Server.Db.With([&A](sqlite3 *Db) {
            return CheckAfstemningPrimo(Db, A.systemNummer, A.kontoGrundkonto * 100 + A.kontoSpecifikation,
                GivenPeriode(Db, A.systemNummer, A.fraDato, A.tilDato));
        });
    });

    facade.DoBundledCalls(TAccess::Change(kRetBundledCalls), [](TCall &C, TFacade::TDoBundledCalls &A) {
        const opgoerelsebilleder::TBundledCallsInState &in = Hovedmodul::Given(A.inState, "Kaldets inddata");
        // The postings are stored on the properties they name, which may differ from the picture's: each
        // needs the right too, and a refusal leaves the whole call undone.
        if (in.udfoerSavePostering() && A.inOutState) {
            const bool ret = C.Server.Db.With([&](sqlite3 *Db) {
                const TUserRecord bruger = Sikkerhed::SessionUser(C, Db);
                for (const posteringer::PosteringState &p : {A.inOutState->postering(), A.inOutState->modPostering()}) {
                    if (p && !RightAllows(Db, kRetBundledCalls, bruger, TPlace{-1, p->systemNummer()}))
                        return false;
                }
                return true;
            });
            if (!ret)
                throw EStandinFault::InvalidState(
                    QString::fromUtf8(kRetBundledCalls.Refusal.Text), kRetBundledCalls.Refusal.Code);
        }
        // Its postings stay unsaved while another session has the statement open.
        if (in.udfoerSavePostering() && IBrugIAndenSession(C, in.sysNummer()))
            throw EStandinFault::InvalidState(
                QStringLiteral("Opgørelsen er åben hos en anden bruger. Ændringen er ikke gemt."), 1702104);
        if (!A.inOutState)
            A.inOutState = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
        auto out = std::make_shared<opgoerelsebilleder::TBundledCallsOutState>();
        out->setId(in.id());
        C.Server.Db.Transaction([&](sqlite3 *Db) { DoBundledCalls(Db, C, in, *A.inOutState, *out); });
        A.outState = out;
    });

    RegisterStatus(D);
    RegisterTjek(D);
    RegisterTilstande(D);
}

QString NaesteBillede(TCall &C, int SystemNummer, bool Start)
{
    return C.Server.Db.With([&](sqlite3 *Db) {
        const QStringList billeder = OpgavensBilleder(Db, SystemNummer);
        QString kode = billeder.isEmpty() ? QStringLiteral("FI") : billeder.front();
        if (!Start && !billeder.isEmpty()) {
            TSqlStatement q(Db, "SELECT billed_kode FROM aktivt_billede WHERE session_id = ?1 AND system_nummer = ?2");
            q.Bind(1, QString::fromStdString(C.SessionId)).Bind(2, SystemNummer);
            const qsizetype aktuel = q.Step() ? billeder.indexOf(q.Text(0)) : -1;
            // The task's last picture has no next one: it stays.
            if (aktuel >= 0)
                kode = billeder.at(std::min(aktuel + 1, billeder.size() - 1));
        }
        SaetAktivtBillede(Db, C.SessionId, SystemNummer, kode);
        return kode;
    });
}

} // namespace OpgoerelseBilleder

extern const TStandinModule OpgoerelseBillederModule;
const TStandinModule OpgoerelseBillederModule = {"opgoerelsebilleder", &OpgoerelseBilleder::RegisterHandlers,
    &OpgoerelseBilleder::CreateSchema, &OpgoerelseBilleder::SeedDemo};
