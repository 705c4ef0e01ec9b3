// The searches for flagged postings of a period: those the server's checks marked with errors or with
// warnings (the marks are stored with the posting), and those that belong to invoices. An invoice search
// over more than a year asks first; unconfirmed, it gives the postings of the period's first year.

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {

using kasseregistrering::EksternposteringStateArray;

namespace {

constexpr TFejl kOverEtAar{1610420, "Søgningen omfatter mere end et år. Vil du søge i hele perioden?"};

enum TAlvor { alFejl = 0, alAdvarsel = 1 };

QDate DatoAf(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

int Dag(const QDate &D)
{
    return D.year() * 10000 + D.month() * 100 + D.day();
}

// A period that cannot be searched is refused.
void KontrollerPeriode(int Fra, int Til)
{
    const auto afvis = [](const TFejl &F) { return EStandinFault::InvalidState(QString::fromUtf8(F.Text), F.Code); };
    if (!DatoAf(Fra).isValid() || !DatoAf(Til).isValid())
        throw afvis(kDatoUdenforRegnskabsaar);
    if (Fra > Til)
        throw afvis(kPeriodeOmvendt);
}

// The period's postings that carry a mark of Alvor, in key order, and every mark of either severity on
// them: errors into Fejlliste, warnings into Advarsler.
EksternposteringStateArray Maerkede(sqlite3 *Db, int SystemNummer, int Fra, int Til, TAlvor Alvor,
    generel::InvalidStateStates &Fejlliste, generel::InvalidStateStates &Advarsler)
{
    EksternposteringStateArray fundne;
    TSqlStatement q(Db,
        std::string("SELECT ") + kKolonner
            + " FROM eksternpostering p WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 AND EXISTS "
              "(SELECT 1 FROM kasse_posteringsmaerke m WHERE m.postering_id = p.id AND m.alvor = ?4) ORDER BY "
              "posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, int(Alvor));
    while (q.Step())
        fundne.append(Postering(q));
    for (const auto &p : std::as_const(fundne)) {
        TSqlStatement m(Db,
            "SELECT kode, alvor, tekst, egenskab FROM kasse_posteringsmaerke WHERE postering_id = ?1 ORDER BY kode");
        m.Bind(1, Hovedmodul::RowOfId(p->id()));
        while (m.Step()) {
            auto f = std::make_shared<generel::TInvalidStateState>();
            f->setCName(QStringLiteral("EksternposteringState"));
            f->setObjectID(p->id());
            f->setPropertyName(m.Text(3));
            f->setErrorCode(int(m.Int(0)));
            f->setErrorText(m.Text(2));
            (m.Int(1) == alFejl ? Fejlliste : Advarsler).append(f);
        }
    }
    return fundne;
}

EksternposteringStateArray Fakturaposteringer(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    EksternposteringStateArray fundne;
    TSqlStatement q(Db,
        std::string("SELECT ") + kKolonner
            + " FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato BETWEEN ?2 AND ?3 AND nem_faktura "
              "<> 0 ORDER BY posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    while (q.Step())
        fundne.append(Postering(q));
    return fundne;
}

struct TDemoMaerke
{
    int Dag; // month and day of the current year
    const char *Type;
    int Loebenummer;
    int Kode;
    TAlvor Alvor;
    const char *Egenskab;
    const char *Tekst;
};

// Østergård's January: an I/S error on the cash withdrawal, a VAT warning on the vet's bill.
constexpr TDemoMaerke kDemoMaerker[] = {
    {115, "K", 5, 1610410, alFejl, "kodePerson", "Posteringen er ikke fordelt på en interessent."},
    {110, "E", 4, 1610411, alAdvarsel, "belobMoms", "Momsbeløbet afviger fra momskoden."},
};

// Østergård's January postings that came with an electronic invoice.
constexpr struct
{
    int Dag;
    const char *Type;
    int Loebenummer;
} kDemoFakturaer[] = {{103, "E", 2}, {131, "E", 6}};

} // namespace

void CreateFindSchema(sqlite3 *Db)
{
    // The marks that the server's checks left on a posting; alvor 0 an error, 1 a warning.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS kasse_posteringsmaerke (
        postering_id INTEGER NOT NULL REFERENCES eksternpostering ON DELETE CASCADE,
        kode INTEGER NOT NULL,
        alvor INTEGER NOT NULL CHECK (alvor IN (0, 1)),
        egenskab TEXT NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (postering_id, kode)))");
}

void SeedFindDemo(sqlite3 *Db, int SystemNummer, int Aar)
{
    constexpr const char *kPostering = "(SELECT id FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato "
                                       "= ?2 AND posterings_type = ?3 AND loebenummer = ?4)";
    for (const TDemoMaerke &m : kDemoMaerker) {
        TSqlStatement(Db,
            std::string("INSERT INTO kasse_posteringsmaerke (postering_id, kode, alvor, egenskab, tekst) SELECT ")
                + kPostering + ", ?5, ?6, ?7, ?8")
            .Bind(1, SystemNummer)
            .Bind(2, Aar * 10000 + m.Dag)
            .Bind(3, QString::fromLatin1(m.Type))
            .Bind(4, m.Loebenummer)
            .Bind(5, m.Kode)
            .Bind(6, int(m.Alvor))
            .Bind(7, QString::fromLatin1(m.Egenskab))
            .Bind(8, QString::fromUtf8(m.Tekst))
            .Run();
    }
    for (const auto &f : kDemoFakturaer) {
        TSqlStatement(Db, std::string("UPDATE eksternpostering SET nem_faktura = 1 WHERE id = ") + kPostering)
            .Bind(1, SystemNummer)
            .Bind(2, Aar * 10000 + f.Dag)
            .Bind(3, QString::fromLatin1(f.Type))
            .Bind(4, f.Loebenummer)
            .Run();
    }
}

void RegisterFind(TFacade &Facade)
{
    Facade.listFejlramtePosteringer(TAccess::Read, [](TCall &C, TFacade::TListFejlramtePosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            KontrollerPeriode(A.fraDato, A.tilDato);
            return Maerkede(Db, A.systemNummer, A.fraDato, A.tilDato, alFejl, A.fejlListe1, A.fejlListe2);
        });
    });
    Facade.listAdvarselsramtePosteringer(TAccess::Read, [](TCall &C, TFacade::TListAdvarselsramtePosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            KontrollerPeriode(A.fraDato, A.tilDato);
            return Maerkede(Db, A.systemNummer, A.fraDato, A.tilDato, alAdvarsel, A.fejlListe1, A.fejlListe2);
        });
    });
    Facade.listFakturaPosteringer(TAccess::Read, [](TCall &C, TFacade::TListFakturaPosteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            KontrollerPeriode(A.fraDato, A.tilDato);
            const int etAar = Dag(DatoAf(A.fraDato).addYears(1).addDays(-1));
            if (A.tilDato > etAar && !A.advarslerBekraeftet) {
                A.advarsler.append(Fejl(kOverEtAar, QString(), "tilDato"));
                return Fakturaposteringer(Db, A.systemNummer, A.fraDato, etAar);
            }
            return Fakturaposteringer(Db, A.systemNummer, A.fraDato, A.tilDato);
        });
    });
}

} // namespace Kasseregistrering
