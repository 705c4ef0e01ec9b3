// The I/S of a property run as a partnership: the participants of its composition with their shares, the
// period proposed for its settlement and the calculation that posts each partner's share of the period's
// result to the partner's account. The partners' shares follow an agreement that the user accepts before
// the first calculation; a period that was settled before is settled again only when the user accepts
// that too. Settlement postings carry "IS" in their first reference field.

#include <memory>

#include <QDate>
#include <QList>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {

namespace {

constexpr int kIkkeIS = 1610401;
// The questions: settle again a period that holds settlement postings, and use the share agreement.
constexpr int kBeregnIgen = 1610404;
constexpr int kFordeling = 1610405;
constexpr TFejl kFordelingAfvist{1610406, "I/S-mellemregningen er ikke beregnet, fordi fordelingen ikke er godkendt."};
constexpr TFejl kBeregningBevaret{1610407, "Den tidligere I/S-mellemregning for perioden er bevaret."};

// Settlement postings go to the partners' accounts below operating accounts, whose sum is the result.
constexpr int kFoersteIkkeDriftKonto = 600000;

struct TInteressent
{
    int Nr;
    QString Navn;
    int AndelPct;
    int Konto;
};

// The agreement of the property's partners; 0 when it is not run as a partnership.
int Aftale(sqlite3 *Db, int SystemNummer, QList<TInteressent> &Interessenter)
{
    TSqlStatement q(Db,
        "SELECT aftale_id, nr, navn, andel_pct, konto FROM kasse_is_interessent WHERE system_nummer = ?1 ORDER BY nr");
    q.Bind(1, SystemNummer);
    int aftale = 0;
    while (q.Step()) {
        aftale = int(q.Int(0));
        Interessenter.append({int(q.Int(1)), q.Text(2), int(q.Int(3)), int(q.Int(4))});
    }
    return aftale;
}

qint64 Antal(sqlite3 *Db, const char *Sql, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db, Sql);
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step() ? q.Int(0) : 0;
}

// From the day after the last settlement, or from the start of the first open accounting year, to the
// end of the accounting year that holds that day.
void ForeslaaISPeriode(sqlite3 *Db, int SystemNummer, int &Fra, int &Til)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    QList<TInteressent> interessenter;
    if (Aftale(Db, SystemNummer, interessenter) == 0)
        throw Hovedmodul::Refusal(Db, kIkkeIS);
    TSqlStatement sidste(Db,
        "SELECT coalesce(max(posterings_dato), 0) FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'IS'");
    sidste.Bind(1, SystemNummer);
    const int senest = sidste.Step() ? int(sidste.Int(0)) : 0;
    TSqlStatement aabent(
        Db, "SELECT coalesce(min(fra_dato), 0) FROM kasse_regnskabsaar WHERE system_nummer = ?1 AND laast = 0");
    aabent.Bind(1, SystemNummer);
    const int foersteAabne = aabent.Step() ? int(aabent.Int(0)) : 0;
    Fra = senest > 0 ? std::max(Hovedmodul::Dato(Hovedmodul::AfDato(senest).addDays(1)), foersteAabne) : foersteAabne;
    TRegnskabsaar aar;
    Til = Fra > 0 && FindRegnskabsaar(Db, SystemNummer, Fra, aar) ? aar.Til : 0;
}

generel::InvalidStateState ISSpoergsmaal(sqlite3 *Db, int Kode, int Id)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QStringLiteral("EksternposteringState"));
    f->setErrorCode(Kode);
    f->setErrorText(Hovedmodul::Refusal(Db, Kode).Message());
    // With blanks around it, as the server formats its numbers.
    f->setAdditionalText({QStringLiteral(" %1 ").arg(Id)});
    return f;
}

void Bogfoer(sqlite3 *Db, int SystemNummer, int Fra, int Til, const QList<TInteressent> &Interessenter)
{
    TSqlStatement(Db,
        "DELETE FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'IS' AND posterings_dato BETWEEN ?2 AND "
        "?3")
        .Bind(1, SystemNummer)
        .Bind(2, Fra)
        .Bind(3, Til)
        .Run();
    TSqlStatement resultat(Db,
        "SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato "
        "BETWEEN ?2 AND ?3 AND konto < ?4");
    resultat.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, kFoersteIkkeDriftKonto);
    const qint64 ialt = resultat.Step() ? resultat.Int(0) : 0;
    TSqlStatement loebenr(Db,
        "SELECT coalesce(max(loebenummer), 0) FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato = ?2 "
        "AND posterings_type = 'I'");
    loebenr.Bind(1, SystemNummer).Bind(2, Til);
    int loebenummer = loebenr.Step() ? int(loebenr.Int(0)) : 0;
    qint64 fordelt = 0;
    for (qsizetype i = 0; i < Interessenter.size(); ++i) {
        const TInteressent &interessent = Interessenter.at(i);
        // The last partner takes the remainder, so that the shares add up to the result.
        const qint64 andel = i + 1 == Interessenter.size() ? ialt - fordelt : ialt * interessent.AndelPct / 100;
        fordelt += andel;
        TSqlStatement(Db,
            "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
            "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, idfelt1, "
            "idfelt2, ajour_dato, ajour_ini) VALUES (?1, ?2, 'I', ' ', '', ?3, 0, ?4, ?5, ?6, 0, 0, 'IS', ?7, ?8, "
            "'IS')")
            .Bind(1, SystemNummer)
            .Bind(2, Til)
            .Bind(3, ++loebenummer)
            .Bind(4, interessent.Konto)
            .Bind(5, QStringLiteral("I/S mellemregning %1").arg(interessent.Navn))
            .Bind(6, -andel)
            .Bind(7, interessent.Nr)
            .Bind(8, Hovedmodul::Today())
            .Run();
    }
}

// The participants of the property's I/S composition valid at the date, each with its number (kontospec) and
// its share in per cent of the composition's shares; none for a property without a composition that day.
kasseregistrering::KredsISOplysningStateArray KredsISOplysninger(
    sqlite3 *Db, int KredsNummer, int SystemNummer, qint64 Dag)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    TSqlStatement q(Db,
        "SELECT d.id, e.ejendoms_nummer, e.kontoplan_nr, e.navn, d.kontospec, d.andel, p.antal_dele FROM is_periode p "
        "JOIN is_deltager d ON d.periode_id = p.id JOIN ejendom e ON e.system_nummer = d.system_nummer "
        "JOIN ejendom i ON i.system_nummer = p.system_nummer WHERE p.system_nummer = ?1 AND i.kreds_nr = ?2 "
        "AND p.dato_fra <= ?3 AND p.dato_til >= ?3 ORDER BY d.kontospec");
    q.Bind(1, SystemNummer).Bind(2, KredsNummer).Bind(3, Dag);
    kasseregistrering::KredsISOplysningStateArray deltagere;
    while (q.Step()) {
        auto d = std::make_shared<kasseregistrering::TKredsISOplysningState>();
        d->setId(Hovedmodul::IdOfRow(q.Int(0)));
        d->setEjendom(int(q.Int(1)));
        d->setKontoplannr(int(q.Int(2)));
        d->setEjendomNavn(q.Text(3));
        d->setKontospec(int(q.Int(4)));
        // Shares are kept in hundredths.
        const qint64 antalDele = q.Int(6);
        d->setAndel(double(q.Int(5)) / 100);
        d->setAntalDele(double(antalDele) / 100);
        d->setPctAndel(antalDele > 0 ? double(q.Int(5)) * 100 / double(antalDele) : 0);
        deltagere.append(d);
    }
    return deltagere;
}

// One call of the calculation: the questions not answered in this call are asked, and nothing is
// posted until every question has an answer.
bool BeregnIS(sqlite3 *Db, TFacade::TBeregnIS &A)
{
    Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
    const auto fejl = [&A](const TFejl &F, const char *Egenskab) {
        A.fejl.append(Fejl(F, QString(), Egenskab));
        return false;
    };
    QList<TInteressent> interessenter;
    const int aftale = Aftale(Db, A.systemNummer, interessenter);
    if (aftale == 0) {
        auto f = std::make_shared<generel::TInvalidStateState>();
        f->setErrorCode(kIkkeIS);
        f->setErrorText(Hovedmodul::Refusal(Db, kIkkeIS).Message());
        A.fejl.append(f);
        return false;
    }
    if (!Hovedmodul::AfDato(A.fraDato).isValid() || !Hovedmodul::AfDato(A.tilDato).isValid())
        return fejl(kDatoUdenforRegnskabsaar, "fraDato");
    if (A.fraDato > A.tilDato)
        return fejl(kPeriodeOmvendt, "fraDato");
    TRegnskabsaar fraAar;
    TRegnskabsaar tilAar;
    if (!FindRegnskabsaar(Db, A.systemNummer, A.fraDato, fraAar)
        || !FindRegnskabsaar(Db, A.systemNummer, A.tilDato, tilAar))
        return fejl(kDatoUdenforRegnskabsaar, "fraDato");
    if (fraAar.Laast || tilAar.Laast)
        return fejl(kPeriodeLaast, "fraDato");

    const bool beregnetFoer = Antal(Db,
                                  "SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'IS' "
                                  "AND posterings_dato BETWEEN ?2 AND ?3",
                                  A.systemNummer, A.fraDato, A.tilDato)
        > 0;
    const int periodeId = A.fraDato;
    bool spurgt = false;
    if (beregnetFoer && !A.accepteret1610404.contains(periodeId) && !A.afvist1610404.contains(periodeId)) {
        A.meddelelser.append(ISSpoergsmaal(Db, kBeregnIgen, periodeId));
        spurgt = true;
    }
    if (!A.accepteret1610405.contains(aftale) && !A.afvist1610405.contains(aftale)) {
        A.meddelelser.append(ISSpoergsmaal(Db, kFordeling, aftale));
        spurgt = true;
    }
    if (spurgt)
        return false;
    if (beregnetFoer && A.afvist1610404.contains(periodeId))
        return fejl(kBeregningBevaret, "fraDato");
    if (A.afvist1610405.contains(aftale))
        return fejl(kFordelingAfvist, "fraDato");
    Bogfoer(Db, A.systemNummer, A.fraDato, A.tilDato, interessenter);
    return true;
}

} // namespace

void CreateISSchema(sqlite3 *Db)
{
    // A partnership's partners with their share in whole percent and the account of their settlement.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_is_interessent (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        nr INTEGER NOT NULL,
        aftale_id INTEGER NOT NULL,
        navn TEXT NOT NULL,
        andel_pct INTEGER NOT NULL,
        konto INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, nr)))");
}

void SeedISDemo(sqlite3 *Db, int SystemNummer)
{
    struct TDemoInteressent
    {
        int Nr;
        const char *Navn;
        int AndelPct;
    };
    constexpr int kDemoAftale = 12;
    constexpr int kPrivatKonto = 711000;
    constexpr TDemoInteressent kInteressenter[] = {{1, "Jens Østergård", 60}, {2, "Marie Østergård", 40}};
    for (const TDemoInteressent &i : kInteressenter) {
        TSqlStatement(Db,
            "INSERT INTO kasse_is_interessent (system_nummer, nr, aftale_id, navn, andel_pct, konto) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, SystemNummer)
            .Bind(2, i.Nr)
            .Bind(3, kDemoAftale)
            .Bind(4, QString::fromUtf8(i.Navn))
            .Bind(5, i.AndelPct)
            .Bind(6, kPrivatKonto)
            .Run();
    }
}

void RegisterIS(TFacade &Facade)
{
    Facade.listKredsISOplysninger(TAccess::Read, [](TCall &C, TFacade::TListKredsISOplysninger &A) {
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return KredsISOplysninger(Db, A.kredsNummer, A.systemNummer, A.dato); });
    });
    Facade.foreslaaISPeriode(TAccess::Read, [](TCall &C, TFacade::TForeslaaISPeriode &A) {
        C.Server.Db.With([&A](sqlite3 *Db) { ForeslaaISPeriode(Db, A.systemNummer, A.fraDato, A.tilDato); });
    });
    Facade.beregnIS(TAccess::Read, [](TCall &C, TFacade::TBeregnIS &A) {
        A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) { return BeregnIS(Db, A); });
        // The client sends the answers of the questions of the last call only.
        A.accepteret1610405.clear();
        A.afvist1610405.clear();
        A.accepteret1610404.clear();
        A.afvist1610404.clear();
    });
}

} // namespace Kasseregistrering
