// The deliveries that the companies send to the properties: an invoice's head and lines as received, and
// the postings it gave in the property's cash book, marked "DA" with the delivery's number: one per line
// on the line's account, and the invoice's total negated on the supplier's clearing account, so that the
// invoice sums to 0. The print data of an invoice is found by its delivery or by the keys of one of its
// postings.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

constexpr int kOestergaard = 5001;
constexpr int kKreditorer = 631000;

constexpr TRefusal kLeveranceUkendt{1516008, "Leverancen findes ikke."};

struct TDemoLinie
{
    const char *Tekst;
    const char *Varegruppe;
    int Konto;
    qint64 Antal;
    qint64 BeloebOere;
};

// Foderstoffen's January invoice to Østergård: pig feed and minerals for the herd, fertiliser for the
// spring. Amounts include VAT.
constexpr TDemoLinie kFoderstoffenLinier[] = {
    {"Slagtesvinefoder 3-fase", "Foder", 201000, 4000, 1125000},
    {"Mineralblanding svin", "Foder", 201005, 250, 181250},
    {"NPK 21-3-10 Gødning", "Gødning", 211000, 2500, 693750},
};

void Hoved(sqlite3 *Db, const QString &LeveranceId, dataoverforsel::UdskDataoverfoerselFakturaState &Faktura)
{
    TSqlStatement q(Db,
        "SELECT l.id, e.kreds_nr, l.system_nummer, l.faktura_nr, l.dato, v.proj_nr, v.virk_nr, v.navn, "
        "l.kunde_nr, l.kunde_navn, v.adresse1, v.adresse2, v.cvr FROM leverance l "
        "JOIN dataoverforsel_virksomhed v ON v.id = l.virk_id JOIN ejendom e ON e.system_nummer = l.system_nummer "
        "WHERE l.id = ?1");
    q.Bind(1, LeveranceId);
    if (!q.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kLeveranceUkendt.Text), kLeveranceUkendt.Code);
    auto f = std::make_shared<dataoverforsel::TUdskDataoverfoerselFakturaState>();
    f->setId(q.Text(0));
    f->setKredsnr(int(q.Int(1)));
    f->setSystemnr(int(q.Int(2)));
    f->setFakturanr(q.Text(3));
    f->setDato(int(q.Int(4)));
    f->setProjektnr(int(q.Int(5)));
    f->setVirsomhedsnr(int(q.Int(6)));
    f->setVirksomhedsnavn(q.Text(7));
    f->setKundenr(q.Int(8));
    f->setKundenavn(q.Text(9));
    f->setVirkAdr1(q.Text(10));
    f->setVirkAdr2(q.Text(11));
    f->setCvrNummer(QString::number(q.Int(12)));
    Faktura = f;
}

void Linier(sqlite3 *Db, const QString &LeveranceId, dataoverforsel::UdskDataoverfoerselFakturalinieStateArray &Linier)
{
    TSqlStatement q(Db,
        "SELECT linie_nr, tekst, kskode, antal, antal2, beloeb_oere, varegruppe, levering FROM leverance_linie "
        "WHERE leverance_id = ?1 ORDER BY linie_nr");
    q.Bind(1, LeveranceId);
    Linier.clear();
    while (q.Step()) {
        auto l = std::make_shared<dataoverforsel::TUdskDataoverfoerselFakturalinieState>();
        l->setId(LeveranceId + QLatin1Char('-') + QString::number(q.Int(0)));
        l->setTekst(q.Text(1));
        l->setKskode(q.Text(2));
        l->setAntal(q.Int(3));
        l->setAntal2(q.Int(4));
        l->setBeloeb(q.Int(5));
        l->setVaregruppe(q.Text(6));
        l->setDatolevering(q.Text(7));
        Linier.append(l);
    }
}

// Books a delivery into the property's cash book under one voucher dated the invoice's date.
void Bogfoer(sqlite3 *Db, const QString &LeveranceId)
{
    TSqlStatement l(Db, "SELECT system_nummer, dato, nummer, faktura_nr FROM leverance WHERE id = ?1");
    l.Bind(1, LeveranceId);
    l.Step();
    const int sysNr = int(l.Int(0));
    const int dato = int(l.Int(1));
    const qint64 nummer = l.Int(2);
    const QString tekst = QStringLiteral("Foderstoffen faktura %1").arg(l.Text(3));
    TSqlStatement b(Db,
        "SELECT coalesce(max(bilag), 0) + 1 FROM eksternpostering WHERE system_nummer = ?1 AND "
        "posterings_dato / 10000 = ?2 / 10000");
    b.Bind(1, sysNr).Bind(2, dato);
    b.Step();
    const qint64 bilag = b.Int(0);
    const auto poster = [&](qint64 Konto, const QString &Tekst, qint64 BeloebOere, int KodeMoms) {
        TSqlStatement(Db,
            "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
            "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
            "kode_ajour, kode_betalingsart, idfelt1, idfelt2, idfelt_beskrivelse, ajour_dato, ajour_ini) "
            "SELECT ?1, ?2, 'E', 'O', '', coalesce(max(loebenummer), 0) + 1, ?3, ?4, ?5, ?6, ?7, ?8, 'O', 1, 'DA', "
            "?9, ?10, ?2, 'DATA' FROM eksternpostering WHERE system_nummer = ?1 AND posterings_dato = ?2 AND "
            "posterings_type = 'E' AND indberetter_kode = 'O' AND posteringsundertype = ''")
            .Bind(1, sysNr)
            .Bind(2, dato)
            .Bind(3, bilag)
            .Bind(4, Konto)
            .Bind(5, Tekst)
            .Bind(6, BeloebOere)
            .Bind(7, KodeMoms ? BeloebOere / 5 : 0)
            .Bind(8, KodeMoms)
            .Bind(9, nummer)
            .Bind(10, LeveranceId)
            .Run();
    };
    TSqlStatement q(
        Db, "SELECT konto, tekst, beloeb_oere FROM leverance_linie WHERE leverance_id = ?1 ORDER BY linie_nr");
    q.Bind(1, LeveranceId);
    qint64 total = 0;
    while (q.Step()) {
        poster(q.Int(0), q.Text(1), -q.Int(2), 1);
        total += q.Int(2);
    }
    poster(kKreditorer, tekst, total, 0);
}

} // namespace

void CreateLeveranceSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL UNIQUE,
        virk_id TEXT NOT NULL REFERENCES dataoverforsel_virksomhed,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        faktura_nr TEXT NOT NULL,
        dato INTEGER NOT NULL,
        kunde_nr INTEGER NOT NULL,
        kunde_navn TEXT NOT NULL,
        status INTEGER NOT NULL,
        xml TEXT NOT NULL DEFAULT ''))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance_linie (
        leverance_id TEXT NOT NULL REFERENCES leverance,
        linie_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        kskode TEXT NOT NULL,
        antal INTEGER NOT NULL,
        antal2 INTEGER NOT NULL DEFAULT 0,
        beloeb_oere INTEGER NOT NULL,
        varegruppe TEXT NOT NULL,
        levering TEXT NOT NULL,
        konto INTEGER NOT NULL,
        PRIMARY KEY (leverance_id, linie_nr)))");
}

void RegisterLeverancer(TFacade &Facade)
{
    Facade.hentUdskDataFaktura(TAccess::Read, [](TCall &C, TFacade::THentUdskDataFaktura &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hoved(Db, A.leveranceId, A.faktura);
            Linier(Db, A.leveranceId, A.linier);
        });
    });
    Facade.hentUdskDataFakturaFraKassereg(TAccess::Read, [](TCall &C, TFacade::THentUdskDataFakturaFraKassereg &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT idfelt_beskrivelse FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = ?2 AND "
                "posterings_dato = ?3 AND bilag = ?4 AND idfelt2 = ?5 LIMIT 1");
            q.Bind(1, A.systemNummer).Bind(2, A.idfelt1).Bind(3, A.posteringsDato).Bind(4, A.bilagPostering);
            q.Bind(5, A.idfelt2);
            const QString id = q.Step() ? q.Text(0) : QString();
            Hoved(Db, id, A.faktura);
            Linier(Db, id, A.linier);
        });
    });
}

// Foderstoffen's invoice of 15 January of the demo's year to Østergård (customer 40117), booked in its cash
// book.
void SeedLeverancer(sqlite3 *Db)
{
    const int dato = Hovedmodul::DemoAar() * 10000 + 115;
    const QString id = QStringLiteral("1502-1-%1-1").arg(dato);
    TSqlStatement(Db,
        "INSERT INTO leverance (id, nummer, virk_id, system_nummer, faktura_nr, dato, kunde_nr, kunde_navn, status, "
        "xml) VALUES (?1, 1, '1502-1', ?2, ?3, ?4, 40117, 'Østergård v/ Hans Demo', 5, ?5)")
        .Bind(1, id)
        .Bind(2, kOestergaard)
        .Bind(3, QStringLiteral("%1-0117").arg(dato / 10000))
        .Bind(4, dato)
        .Bind(5, QStringLiteral("<Faktura><Nummer>%1-0117</Nummer><Kunde>40117</Kunde></Faktura>").arg(dato / 10000))
        .Run();
    int nr = 0;
    for (const TDemoLinie &l : kFoderstoffenLinier) {
        TSqlStatement(Db,
            "INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, "
            "levering, konto) VALUES (?1, ?2, ?3, 'K', ?4, ?5, ?6, ?7, ?8)")
            .Bind(1, id)
            .Bind(2, ++nr)
            .Bind(3, QString::fromUtf8(l.Tekst))
            .Bind(4, l.Antal)
            .Bind(5, l.BeloebOere)
            .Bind(6, QString::fromUtf8(l.Varegruppe))
            .Bind(7, QString::number(dato - 2))
            .Bind(8, l.Konto)
            .Run();
    }
    Bogfoer(Db, id);
    Hovedmodul::GemFejltekst(Db, kLeveranceUkendt.Code, 1, QString::fromUtf8(kLeveranceUkendt.Text));
}

} // namespace Dataoverforsel
