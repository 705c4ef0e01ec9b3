// The cash book's balances and periods: the opening balance of each payment type at the property's
// opening date, the balance of each payment type (opening balance plus the postings since), the period
// that the task choice gives for a date, and the months of the accounting years with their states for
// the reconciliation and cash list printouts; and the state of the period that holds a date.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "platform/Kalender.h"

namespace Kasseregistrering {
namespace {

using kasseregistrering::TAfstemningsLinieState;
using kasseregistrering::TPeriodeTilstandState;
using kasseregistrering::TPrimoSaldoState;

// The payment types that the property sees, one per number: its own in place of its district's.
constexpr const char *kBetalingsarter
    = "SELECT nummer, grundkonto * 100 + specifikation AS konto FROM betalingsart b "
      "WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND (system_nummer = ?3 OR (system_nummer = -1 AND NOT EXISTS "
      "(SELECT 1 FROM betalingsart e WHERE e.kontoplan_nr = b.kontoplan_nr AND e.kreds_nr = b.kreds_nr "
      "AND e.system_nummer = ?3 AND e.nummer = b.nummer)))";

struct TBetalingsart
{
    int Nummer;
    int Konto;
};

QList<TBetalingsart> Betalingsarter(sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNummer)
{
    TSqlStatement q(Db, std::string(kBetalingsarter) + " ORDER BY nummer");
    q.Bind(1, KontoplanNr).Bind(2, KredsNr).Bind(3, SystemNummer);
    QList<TBetalingsart> arter;
    while (q.Step())
        arter.append({int(q.Int(0)), int(q.Int(1))});
    return arter;
}

int Dato(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

// The stored opening date, else the first day of the first accounting year that is not locked; 0 when
// the property has none.
int PrimoDato(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db,
        "SELECT coalesce((SELECT min(primo_dato) FROM kasse_primosaldo WHERE system_nummer = ?1), "
        "(SELECT min(fra_dato) FROM kasse_regnskabsaar WHERE system_nummer = ?1 AND laast = 0), 0)");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

kasseregistrering::PrimoSaldoStateArray ListPrimoSaldi(
    sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNummer, int &PrimoDatoUd)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, KredsNr, SystemNummer);
    PrimoDatoUd = PrimoDato(Db, SystemNummer);
    kasseregistrering::PrimoSaldoStateArray linier;
    for (const TBetalingsart &b : Betalingsarter(Db, KontoplanNr, niveau.KredsNr, SystemNummer)) {
        TSqlStatement q(Db, "SELECT saldo_oere FROM kasse_primosaldo WHERE system_nummer = ?1 AND betalingsart = ?2");
        q.Bind(1, SystemNummer).Bind(2, b.Nummer);
        auto linie = std::make_shared<TPrimoSaldoState>();
        linie->setId(QStringLiteral("%1:%2").arg(SystemNummer).arg(b.Nummer));
        linie->setBetalingsArtNummer(b.Nummer);
        linie->setGrundKontoNummer(b.Konto / 100);
        linie->setSpecKontoNummer(b.Konto % 100);
        linie->setKontoTekst(Kontoplan::KontoTekst(Db, KontoplanNr, niveau, b.Konto));
        linie->setPrimoSaldo(q.Step() ? double(q.Int(0)) / 100 : 0.0);
        linier.append(linie);
    }
    return linier;
}

// All lines or none: a line on an account outside the chart or of a payment type the property does not
// have, or an opening date outside its open accounting years, stores nothing.
void SavePrimoSaldi(const TCall &Call, sqlite3 *Db, int SystemNummer, int PrimoDatoInd,
    const kasseregistrering::PrimoSaldoStateArray &Linier, generel::InvalidStateStates &Fejlliste)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    const QString cName = QStringLiteral("PrimoSaldoState");
    TRegnskabsaar aar;
    if (!FindRegnskabsaar(Db, SystemNummer, PrimoDatoInd, aar))
        Fejlliste.append(Fejl(kDatoUdenforRegnskabsaar, QString(), "primoDato", cName));
    else if (aar.Laast)
        Fejlliste.append(Fejl(kPeriodeLaast, QString(), "primoDato", cName));
    QList<int> arter;
    for (const TBetalingsart &b : Betalingsarter(Db, kontoplan, niveau.KredsNr, SystemNummer))
        arter.append(b.Nummer);
    for (const kasseregistrering::PrimoSaldoState &l : Linier) {
        Hovedmodul::Given(l, "En primosaldo");
        const int konto = l->grundKontoNummer() * 100 + l->specKontoNummer();
        if (l->grundKontoNummer() <= 0 || l->specKontoNummer() < 0
            || !Kontoplan::KontoFindes(Db, kontoplan, niveau, konto))
            Fejlliste.append(Fejl(kKontoUkendt, l->id(), "grundKontoNummer", cName));
        if (!arter.contains(l->betalingsArtNummer()))
            Fejlliste.append(Fejl(kBetalingsartUkendt, l->id(), "betalingsArtNummer", cName));
    }
    if (!Fejlliste.isEmpty())
        return;
    TSqlStatement(Db, "DELETE FROM kasse_primosaldo WHERE system_nummer = ?1").Bind(1, SystemNummer).Run();
    for (const kasseregistrering::PrimoSaldoState &l : Linier) {
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO kasse_primosaldo (system_nummer, betalingsart, primo_dato, konto, saldo_oere) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, SystemNummer)
            .Bind(2, l->betalingsArtNummer())
            .Bind(3, PrimoDatoInd)
            .Bind(4, l->grundKontoNummer() * 100 + l->specKontoNummer())
            .Bind(5, Hovedmodul::Hundrededele(Call, l->primoSaldo()))
            .Run();
    }
}

// The task choice's statement period moved by whole years to hold the date; with no date the period
// itself. A property without a task choice gets the calendar year.
generel::PeriodeState ForeslaaPeriode(sqlite3 *Db, int SystemNummer, int DatoInd)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const QDate dato
        = DatoInd > 0 && Hovedmodul::AfDato(DatoInd).isValid() ? Hovedmodul::AfDato(DatoInd) : Kalender::IDag();
    QDate fra(dato.year(), 1, 1);
    QDate til(dato.year(), 12, 31);
    const opgoerelse::OpgavevalgState opgave = Opgoerelse::StoredOpgave(Db, SystemNummer);
    if (opgave && Hovedmodul::AfDato(opgave->opgoerelseFradato()).isValid()
        && Hovedmodul::AfDato(opgave->opgoerelseTildato()).isValid()) {
        fra = Hovedmodul::AfDato(opgave->opgoerelseFradato());
        til = Hovedmodul::AfDato(opgave->opgoerelseTildato());
        if (DatoInd > 0) {
            const int aar = dato.year() - fra.year();
            for (const int flyt : {aar - 1, aar, aar + 1}) {
                if (fra.addYears(flyt) <= dato && dato <= til.addYears(flyt)) {
                    fra = fra.addYears(flyt);
                    til = til.addYears(flyt);
                    break;
                }
            }
        }
    }
    return Opgoerelse::Periode(SystemNummer, Dato(fra), Dato(til));
}

// The months of the accounting years up to the current one, newest first: 'L' in a locked year, 'A'
// reconciled, 'T' checked, blank otherwise.
kasseregistrering::PeriodeTilstandStateArray ListPerioder(sqlite3 *Db, int SystemNummer)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(
        Db, "SELECT fra_dato, til_dato, laast FROM kasse_regnskabsaar WHERE system_nummer = ?1 ORDER BY fra_dato DESC");
    q.Bind(1, SystemNummer);
    const QDate idag = Kalender::IDag();
    kasseregistrering::PeriodeTilstandStateArray perioder;
    while (q.Step()) {
        const QDate foerste = Hovedmodul::AfDato(int(q.Int(0)));
        const bool laast = q.Int(2) != 0;
        for (QDate slut = Hovedmodul::AfDato(int(q.Int(1))); slut >= foerste;
             slut = QDate(slut.year(), slut.month(), 1).addDays(-1)) {
            const QDate start = std::max(foerste, QDate(slut.year(), slut.month(), 1));
            if (start > idag)
                continue;
            QChar tilstand(u' ');
            if (laast) {
                tilstand = QChar(u'L');
            } else {
                TSqlStatement t(Db,
                    "SELECT max(tilstand IN ('A', 'B')), max(tilstand = 'T') FROM kasse_periodetilstand "
                    "WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?3");
                t.Bind(1, SystemNummer).Bind(2, Dato(start)).Bind(3, Dato(slut));
                if (t.Step() && t.Int(0) == 1)
                    tilstand = QChar(u'A');
                else if (t.Int(1) == 1)
                    tilstand = QChar(u'T');
            }
            auto p = std::make_shared<TPeriodeTilstandState>();
            p->setId(QStringLiteral("%1:%2").arg(SystemNummer).arg(Dato(start)));
            p->setPeriodeFra(Dato(start));
            p->setPeriodeTil(Dato(slut));
            p->setTilstand(tilstand);
            p->setSekvens(int(perioder.size()) + 1);
            perioder.append(p);
        }
    }
    return perioder;
}

// The state of the period that holds the date, the same for every kind of posting: "L" in a locked
// year, "A" reconciled, "T" checked, empty otherwise.
QString PosteringsTilstand(sqlite3 *Db, int SystemNummer, int PosteringsDato)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TRegnskabsaar aar;
    if (FindRegnskabsaar(Db, SystemNummer, PosteringsDato, aar) && aar.Laast)
        return QStringLiteral("L");
    TSqlStatement t(Db,
        "SELECT coalesce(max(tilstand IN ('A', 'B')), 0), coalesce(max(tilstand = 'T'), 0) FROM kasse_periodetilstand "
        "WHERE system_nummer = ?1 AND fra_dato <= ?2 AND til_dato >= ?2");
    t.Bind(1, SystemNummer).Bind(2, PosteringsDato);
    if (!t.Step())
        return QString();
    if (t.Int(0) == 1)
        return QStringLiteral("A");
    return t.Int(1) == 1 ? QStringLiteral("T") : QString();
}

} // namespace

bool BetalingsartFindes(sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNummer, int Nummer)
{
    TSqlStatement q(Db, std::string("SELECT 1 FROM (") + kBetalingsarter + ") WHERE nummer = ?4");
    q.Bind(1, KontoplanNr).Bind(2, KredsNr).Bind(3, SystemNummer).Bind(4, Nummer);
    return q.Step();
}

kasseregistrering::AfstemningsLinieStateArray AfstemningsLinier(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SystemNummer);
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, SystemNummer);
    // Postings before the opening date belong to no balance.
    constexpr const char *kPosteringer = "(SELECT coalesce(sum(d.belob_oere), 0) FROM kasse_dagsum d "
                                         "WHERE d.system_nummer = ?3 AND d.betalingsart = b.nummer "
                                         "AND d.dato >= max(coalesce(p.primo_dato, 0), ";
    TSqlStatement q(Db,
        std::string("SELECT b.nummer, b.konto, coalesce(p.saldo_oere, 0) + ") + kPosteringer + "0) AND d.dato < ?4), "
            + kPosteringer + "?4) AND d.dato <= ?5) FROM (" + kBetalingsarter
            + ") b LEFT JOIN kasse_primosaldo p ON p.system_nummer = ?3 AND p.betalingsart = b.nummer "
              "ORDER BY b.nummer");
    q.Bind(1, kontoplan).Bind(2, niveau.KredsNr).Bind(3, SystemNummer).Bind(4, Fra).Bind(5, Til);
    kasseregistrering::AfstemningsLinieStateArray linier;
    while (q.Step()) {
        auto linie = std::make_shared<TAfstemningsLinieState>();
        linie->setId(QStringLiteral("%1:%2").arg(SystemNummer).arg(q.Int(0)));
        linie->setSystemNummer(SystemNummer);
        linie->setBetalingsArt(int(q.Int(0)));
        linie->setKontoNummer(int(q.Int(1)));
        linie->setKontoTekst(Kontoplan::KontoTekst(Db, kontoplan, niveau, int(q.Int(1))));
        linie->setPrimoSaldo(double(q.Int(2)) / 100);
        linie->setUltimoSaldo(double(q.Int(2) + q.Int(3)) / 100);
        linier.append(linie);
    }
    return linier;
}

namespace {

// The postings summed per property, account and day, for the statement's and the budget's figures of an
// account over a period: the amount, the first quantity as the budget sums it (as a real number) and both
// quantities in hundredths as the statement rounds each posting's. A new posting is added to its day; a
// changed or deleted one has its days summed anew from the postings, so that no rounding of the real sum
// stays behind. Kept by the triggers through every way a posting is stored, changed or deleted.
void CreateKontoDagsumSchema(sqlite3 *Db)
{
    const bool ny = [Db] {
        TSqlStatement q(Db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kasse_kontodagsum'");
        return q.Step() && q.Int(0) == 0;
    }();
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_kontodagsum (
        system_nummer INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        dato INTEGER NOT NULL,
        belob_oere INTEGER NOT NULL,
        kvantum1 REAL NOT NULL,
        kvantum1_hundrededele INTEGER NOT NULL,
        kvantum2_hundrededele INTEGER NOT NULL,
        antal INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, konto, dato)) WITHOUT ROWID)");
    const auto hundrededele = [](const std::string &Kolonne) {
        return "CASE WHEN " + Kolonne + " > -1e100 THEN CAST(round(" + Kolonne + " * 100) AS INTEGER) ELSE 0 END";
    };
    // The sums of the postings of a property, account and day (the condition names them).
    const auto summer = [&](const std::string &Betingelse) {
        return "SELECT system_nummer, konto, posterings_dato, sum(belob_oere), sum(CAST(kvantum1 AS REAL)), sum("
            + hundrededele("kvantum1") + "), sum(" + hundrededele("kvantum2")
            + "), count(*) FROM eksternpostering WHERE " + Betingelse
            + " GROUP BY system_nummer, konto, posterings_dato";
    };
    constexpr const char *kKolonner
        = "INSERT INTO kasse_kontodagsum (system_nummer, konto, dato, belob_oere, kvantum1, kvantum1_hundrededele, "
          "kvantum2_hundrededele, antal) ";
    if (ny)
        TStandinDatabase::Exec(Db, (kKolonner + summer("1")).c_str());
    const std::string tilfoej = std::string(kKolonner)
        + "VALUES (NEW.system_nummer, NEW.konto, NEW.posterings_dato, NEW.belob_oere, CAST(NEW.kvantum1 AS REAL), "
        + hundrededele("NEW.kvantum1") + ", " + hundrededele("NEW.kvantum2")
        + ", 1) ON CONFLICT DO UPDATE SET belob_oere = belob_oere + excluded.belob_oere, kvantum1 = kvantum1 + "
          "excluded.kvantum1, kvantum1_hundrededele = kvantum1_hundrededele + excluded.kvantum1_hundrededele, "
          "kvantum2_hundrededele = kvantum2_hundrededele + excluded.kvantum2_hundrededele, antal = antal + 1;";
    const auto summerIgen = [&](const std::string &Raekke) {
        const std::string noegle = "system_nummer = " + Raekke + ".system_nummer AND konto = " + Raekke
            + ".konto AND posterings_dato = " + Raekke + ".posterings_dato";
        return "DELETE FROM kasse_kontodagsum WHERE system_nummer = " + Raekke + ".system_nummer AND konto = " + Raekke
            + ".konto AND dato = " + Raekke + ".posterings_dato; " + kKolonner + summer(noegle) + ";";
    };
    const std::string triggere[] = {
        "CREATE TRIGGER IF NOT EXISTS eksternpostering_kontodagsum_ny AFTER INSERT ON eksternpostering BEGIN " + tilfoej
            + " END",
        "CREATE TRIGGER IF NOT EXISTS eksternpostering_kontodagsum_ret AFTER UPDATE OF system_nummer, konto, "
        "posterings_dato, belob_oere, kvantum1, kvantum2 ON eksternpostering BEGIN "
            + summerIgen("OLD") + " " + summerIgen("NEW") + " END",
        "CREATE TRIGGER IF NOT EXISTS eksternpostering_kontodagsum_slet AFTER DELETE ON eksternpostering BEGIN "
            + summerIgen("OLD") + " END",
    };
    for (const std::string &sql : triggere)
        TStandinDatabase::Exec(Db, sql.c_str());
}

} // namespace

void CreateSaldiSchema(sqlite3 *Db)
{
    // The postings summed per property, payment type and day, kept by the triggers below through every
    // way a posting is stored, changed or deleted, so that a balance adds up days instead of postings. A
    // database from before the table gets it filled once from the postings it holds.
    const bool ny = [Db] {
        TSqlStatement q(Db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'kasse_dagsum'");
        return q.Step() && q.Int(0) == 0;
    }();
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_dagsum (
        system_nummer INTEGER NOT NULL,
        betalingsart INTEGER NOT NULL,
        dato INTEGER NOT NULL,
        belob_oere INTEGER NOT NULL,
        antal INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, betalingsart, dato)) WITHOUT ROWID)");
    if (ny)
        TStandinDatabase::Exec(Db,
            "INSERT INTO kasse_dagsum (system_nummer, betalingsart, dato, belob_oere, antal) "
            "SELECT system_nummer, kode_betalingsart, posterings_dato, sum(belob_oere), count(*) "
            "FROM eksternpostering GROUP BY system_nummer, kode_betalingsart, posterings_dato");
    constexpr const char *kDagsumTilfoej
        = "INSERT INTO kasse_dagsum (system_nummer, betalingsart, dato, belob_oere, antal) "
          "VALUES (NEW.system_nummer, NEW.kode_betalingsart, NEW.posterings_dato, NEW.belob_oere, 1) "
          "ON CONFLICT DO UPDATE SET belob_oere = belob_oere + excluded.belob_oere, antal = antal + 1;";
    constexpr const char *kDagsumFjern
        = "UPDATE kasse_dagsum SET belob_oere = belob_oere - OLD.belob_oere, antal = antal - 1 "
          "WHERE system_nummer = OLD.system_nummer AND betalingsart = OLD.kode_betalingsart "
          "AND dato = OLD.posterings_dato; "
          "DELETE FROM kasse_dagsum WHERE system_nummer = OLD.system_nummer AND betalingsart = OLD.kode_betalingsart "
          "AND dato = OLD.posterings_dato AND antal = 0;";
    const std::string triggere[] = {
        std::string("CREATE TRIGGER IF NOT EXISTS eksternpostering_dagsum_ny AFTER INSERT ON eksternpostering BEGIN ")
            + kDagsumTilfoej + " END",
        std::string("CREATE TRIGGER IF NOT EXISTS eksternpostering_dagsum_ret AFTER UPDATE OF system_nummer, "
                    "kode_betalingsart, posterings_dato, belob_oere ON eksternpostering BEGIN ")
            + kDagsumFjern + " " + kDagsumTilfoej + " END",
        std::string("CREATE TRIGGER IF NOT EXISTS eksternpostering_dagsum_slet AFTER DELETE ON eksternpostering BEGIN ")
            + kDagsumFjern + " END",
    };
    for (const std::string &sql : triggere)
        TStandinDatabase::Exec(Db, sql.c_str());
    CreateKontoDagsumSchema(Db);

    // konto: basic account * 100 + sub-account; the balance in øre.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_primosaldo (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        betalingsart INTEGER NOT NULL,
        primo_dato INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        saldo_oere INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, betalingsart)))");
}

void SeedSaldiDemo(sqlite3 *Db, int SystemNummer, int PrimoDatoInd)
{
    struct TPrimo
    {
        int Betalingsart;
        int Konto;
        qint64 SaldoOere;
    };
    constexpr TPrimo kPrimo[] = {{1, 601000, 25000000}, {2, 611000, 500000}, {3, 601005, 1250000}};
    for (const TPrimo &p : kPrimo) {
        TSqlStatement(Db,
            "INSERT INTO kasse_primosaldo (system_nummer, betalingsart, primo_dato, konto, saldo_oere) "
            "VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, SystemNummer)
            .Bind(2, p.Betalingsart)
            .Bind(3, PrimoDatoInd)
            .Bind(4, p.Konto)
            .Bind(5, p.SaldoOere)
            .Run();
    }
}

void RegisterSaldi(TFacade &Facade)
{
    Facade.findesPrimoSaldi(TAccess::Read, [](TCall &C, TFacade::TFindesPrimoSaldi &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT count(*) FROM kasse_primosaldo WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            return q.Step() && q.Int(0) > 0;
        });
    });
    Facade.listPrimoSaldi(TAccess::Read, [](TCall &C, TFacade::TListPrimoSaldi &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListPrimoSaldi(Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer, A.primoDato);
        });
    });
    Facade.savePrimoSaldi(TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSavePrimoSaldi &A) {
        C.Server.Db.Transaction(
            [&C, &A](sqlite3 *Db) { SavePrimoSaldi(C, Db, A.systemNummer, A.primoDato, A.primoSaldi, A.fejl); });
    });
    Facade.listSaldoPrBetArt(TAccess::Read, [](TCall &C, TFacade::TListSaldoPrBetArt &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return AfstemningsLinier(Db, A.systemNummer, 0, 99999999); });
    });
    Facade.foreslaaPeriodeUdFraOpgavevalg(TAccess::Read, [](TCall &C, TFacade::TForeslaaPeriodeUdFraOpgavevalg &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ForeslaaPeriode(Db, A.systemNummer, A.dato); });
    });
    // Both printouts list the same months; the stand-in prints nothing, so no month is 'U'.
    Facade.listPerioderTilstande(TAccess::Read, [](TCall &C, TFacade::TListPerioderTilstande &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return ListPerioder(Db, A.systemNummer); });
    });
    Facade.hentPosteringsTilstand(TAccess::Read, [](TCall &C, TFacade::THentPosteringsTilstand &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return PosteringsTilstand(Db, A.systemNummer, A.posteringsDato); });
    });
}

} // namespace Kasseregistrering
