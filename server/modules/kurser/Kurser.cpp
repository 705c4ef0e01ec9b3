// The securities-quote facade: bonds, shares and the currencies EUR, USD and SEK, each quoted on the first
// of every month of the last two years. A search answers one security per quote valid in its period (a
// quote is valid from its date until the next one; the latest one has no end), so a currency asked for
// one day answers the one quote of that day: the latest up to it; the Swedish krone has a second, correcting
// quote from the 15th of last month. ISIN codes match from their start and names anywhere in them, in any
// case; a from date after the to date answers an invalid state.

#include <cmath>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/kurser/dk_kov_q27_kurser_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Kurser {

namespace {

using TFacade = kurser::TKursFacadeSkeleton;

// Of area 31 of the error texts, which the VAT statement names.
constexpr int kDatoraekkefoelge = 1031101;
constexpr const char *kDatoraekkefoelgeTekst = "Til-datoen ligger før fra-datoen.";
constexpr int kMaaneder = 24;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS papir (
        id INTEGER PRIMARY KEY,
        isinkode TEXT NOT NULL UNIQUE,
        papirnavn TEXT NOT NULL,
        papirtypenavn TEXT NOT NULL,
        valuta TEXT NOT NULL,
        stykstoerrelse REAL NOT NULL,
        noteringsenhed INTEGER NOT NULL,
        handelsenhed TEXT NOT NULL,
        sluttermin INTEGER NOT NULL,
        nominel_rente REAL NOT NULL,
        kontant_eller_obligationslaan TEXT NOT NULL,
        forrentning TEXT NOT NULL,
        laantype INTEGER NOT NULL,
        fysisk_levering TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS papir_kurs (
        papir_id INTEGER NOT NULL,
        kursdato INTEGER NOT NULL,
        kurs REAL NOT NULL,
        kurs_pr_stk REAL NOT NULL,
        gyldig_til INTEGER NOT NULL,
        PRIMARY KEY (papir_id, kursdato)))",
};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

kurser::PapirStateArray Find(sqlite3 *Db, int Fra, int Til, const QString &Isinkode, const QString &Navn)
{
    TSqlStatement q(Db,
        "SELECT p.id, p.isinkode, p.papirnavn, p.papirtypenavn, p.valuta, p.stykstoerrelse, p.noteringsenhed, "
        "p.handelsenhed, p.sluttermin, p.nominel_rente, p.kontant_eller_obligationslaan, p.forrentning, "
        "p.laantype, p.fysisk_levering, k.kursdato, k.kurs, k.kurs_pr_stk, k.gyldig_til "
        "FROM papir p JOIN papir_kurs k ON k.papir_id = p.id "
        "WHERE (?2 = 0 OR k.kursdato <= ?2) AND (k.gyldig_til = 0 OR k.gyldig_til >= ?1) "
        "ORDER BY p.isinkode, k.kursdato");
    q.Bind(1, Fra).Bind(2, Til);
    kurser::PapirStateArray papirer;
    while (q.Step()) {
        // In code: SQL's LIKE would fold the case of ASCII letters only.
        if (!q.Text(1).startsWith(Isinkode, Qt::CaseInsensitive) || !q.Text(2).contains(Navn, Qt::CaseInsensitive))
            continue;
        auto p = std::make_shared<kurser::TPapirState>();
        p->setId(QStringLiteral("%1:%2").arg(q.Int(0)).arg(q.Int(14)));
        p->setIsinkode(q.Text(1));
        p->setPapirnavn(q.Text(2));
        p->setPapirtypenavn(q.Text(3));
        p->setValuta(q.Text(4));
        p->setStykstoerrelse(q.Real(5));
        p->setNoteringsenhed(int(q.Int(6)));
        p->setHandelsenhed(Hovedmodul::TegnAf(q.Text(7)));
        p->setSluttermin(int(q.Int(8)));
        p->setNominelRente(q.Real(9));
        p->setKontantEllerObligationslaan(Hovedmodul::TegnAf(q.Text(10)));
        p->setFarve(u' ');
        p->setForrentning(Hovedmodul::TegnAf(q.Text(11)));
        p->setLaantype(int(q.Int(12)));
        p->setFysiskLevering(q.Text(13));
        p->setEuroAmerika(u' ');
        p->setOptionType(u' ');
        p->setKursdato(int(q.Int(14)));
        p->setKurs(q.Real(15));
        p->setKursPrStk(q.Real(16));
        p->setKursGyldigTil(int(q.Int(17)));
        p->setAjourdato(int(q.Int(14)));
        p->setAjourini(QStringLiteral("KURS"));
        papirer.append(p);
    }
    return papirer;
}

void RegisterHandlers(TDispatcher &D)
{
    D.Serve<TFacade>().findPapirer(TAccess::Read, [](TCall &C, TFacade::TFindPapirer &A) {
        if (A.fraDato != 0 && A.tilDato != 0 && A.fraDato > A.tilDato) {
            auto fejl = std::make_shared<generel::TInvalidStateState>();
            fejl->setCName(QStringLiteral("PapirState"));
            fejl->setPropertyName(QStringLiteral("tilDato"));
            fejl->setErrorCode(kDatoraekkefoelge);
            fejl->setErrorText(QString::fromUtf8(kDatoraekkefoelgeTekst));
            A.fejl = {fejl};
            return;
        }
        A.papirer = C.Server.Db.With(
            [&](sqlite3 *Db) { return Find(Db, A.fraDato, A.tilDato, A.isinkode.trimmed(), A.papirnavn.trimmed()); });
    });
}

struct TPapir
{
    const char *Isinkode;
    const char *Navn;
    const char *Type;
    double Stykstoerrelse;
    int Sluttermin;
    double Rente;
    char Laan; // 'O' bond loan, ' ' none
    char Forrentning;
    // The quote of the first month and how far it swings over the months.
    double Kurs;
    double Udsving;
};

constexpr TPapir kPapirer[] = {
    {"DK0009700011", "Realkredit Syd 1% 2053", "Obligation", 100, 20531001, 1.0, 'O', 'F', 78.5, 3.5},
    {"DK0009700029", "Realkredit Syd 4% 2056", "Obligation", 100, 20561001, 4.0, 'O', 'F', 98.2, 1.8},
    {"DK0009700037", "Landbrugskredit 2% 2043", "Obligation", 100, 20431001, 2.0, 'O', 'F', 89.4, 2.5},
    {"DK0009700045", "Landbrugskredit F3 2029", "Obligation", 100, 20290101, 3.1, 'O', 'V', 100.6, 0.4},
    {"DK0009900014", "Statsobligation 0,25% 2052", "Obligation", 100, 20521115, 0.25, 'O', 'F', 61.3, 4.0},
    {"DK0060000017", "Mejeriselskabet Ost A/S", "Aktie", 1, 0, 0, ' ', ' ', 412.0, 25.0},
    {"DK0060000025", "Slagteriet Vest A/S", "Aktie", 1, 0, 0, ' ', ' ', 238.5, 14.0},
    {"DK0060000033", "Landbrugsbanken A/S", "Aktie", 1, 0, 0, ' ', ' ', 1015.0, 60.0},
    {"DK0060000041", "Gødningsfabrikken Nord A/S", "Aktie", 1, 0, 0, ' ', ' ', 87.25, 6.0},
    {"DK0060000058", "Foderstoffen Øst A/S", "Aktie", 1, 0, 0, ' ', ' ', 154.0, 9.0},
    // Currencies: kroner per 100 units.
    {"EUR", "Euro", "Valuta", 100, 0, 0, ' ', ' ', 745.9, 0.3},
    {"USD", "Amerikanske dollar", "Valuta", 100, 0, 0, ' ', ' ', 688.0, 22.0},
    {"SEK", "Svenske kroner", "Valuta", 100, 0, 0, ' ', ' ', 64.7, 2.1},
};

// The securities and their monthly quotes of the last two years, up to this month's.
void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekst(Db, kDatoraekkefoelge, 1, QString::fromUtf8(kDatoraekkefoelgeTekst));
    const QDate idag = Hovedmodul::Idag();
    const QDate foerste = QDate(idag.year(), idag.month(), 1).addMonths(1 - kMaaneder);
    for (const TPapir &p : kPapirer) {
        const bool valuta = QLatin1String(p.Type) == QLatin1String("Valuta");
        TSqlStatement(Db,
            "INSERT INTO papir (isinkode, papirnavn, papirtypenavn, valuta, stykstoerrelse, noteringsenhed, "
            "handelsenhed, sluttermin, nominel_rente, kontant_eller_obligationslaan, forrentning, laantype, "
            "fysisk_levering) VALUES (?1, ?2, ?3, 'DKK', ?4, 1, 'S', ?5, ?6, ?7, ?8, ?9, ?10)")
            .Bind(1, QString::fromUtf8(p.Isinkode))
            .Bind(2, QString::fromUtf8(p.Navn))
            .Bind(3, QString::fromUtf8(p.Type))
            .Bind(4, QString::number(p.Stykstoerrelse))
            .Bind(5, p.Sluttermin)
            .Bind(6, QString::number(p.Rente))
            .Bind(7, QString(QLatin1Char(p.Laan)))
            .Bind(8, QString(QLatin1Char(p.Forrentning)))
            .Bind(9, p.Laan == 'O' ? 1 : 0)
            .Bind(10, valuta ? QString() : QStringLiteral("VP"))
            .Run();
        const qint64 papir = sqlite3_last_insert_rowid(Db);
        for (int m = 0; m < kMaaneder; ++m) {
            const QDate dato = foerste.addMonths(m);
            const double kurs = std::round((p.Kurs + p.Udsving * std::sin(m * 0.7)) * 10000) / 10000;
            // A bond's quote is per 100 kroner of its denomination of 100, a share's per share, a currency's
            // per 100 units.
            const double prStk = valuta ? kurs / 100 : kurs;
            TSqlStatement(Db,
                "INSERT INTO papir_kurs (papir_id, kursdato, kurs, kurs_pr_stk, gyldig_til) VALUES (?1, ?2, ?3, ?4, "
                "?5)")
                .Bind(1, papir)
                .Bind(2, Hovedmodul::Dato(dato))
                .Bind(3, QString::number(kurs, 'g', 15))
                .Bind(4, QString::number(prStk, 'g', 15))
                .Bind(5, m + 1 < kMaaneder ? Hovedmodul::Dato(dato.addMonths(1).addDays(-1)) : 0)
                .Run();
        }
    }
    // A correction of the Swedish krone from the 15th of last month: an invoice dated from then to that month's
    // end finds two quotes.
    const QDate rettet = QDate(idag.year(), idag.month(), 15).addMonths(-1);
    TSqlStatement(Db,
        "INSERT INTO papir_kurs (papir_id, kursdato, kurs, kurs_pr_stk, gyldig_til) SELECT id, ?1, 65.1, 0.651, ?2 "
        "FROM papir WHERE isinkode = 'SEK'")
        .Bind(1, Hovedmodul::Dato(rettet))
        .Bind(2, Hovedmodul::Dato(QDate(rettet.year(), rettet.month(), 1).addMonths(1).addDays(-1)))
        .Run();
}

} // namespace

} // namespace Kurser

extern const TStandinModule KurserModule;
const TStandinModule KurserModule = {"kurser", &Kurser::RegisterHandlers, &Kurser::CreateSchema, &Kurser::SeedDemo};
