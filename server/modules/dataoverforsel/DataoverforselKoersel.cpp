// The transfer run: the lines of the invoices the companies deliver are placed by the rules into the
// property's cash book. A line is taken by the first rule that takes it: a drop rule of its text, the
// property's own goods text ("V" before "D"), the national goods text, the property's voucher-posting rule by
// text or by the supplier's CVR number. A placed line is one posting marked "DA" with the delivery's number on
// the rule's account, its VAT by the text's correction code; once every line of an invoice is placed, its
// total goes, negated, on the supplier's clearing account of the nearest level (property, district, national).
// A line no rule takes waits: it shows once as the property's own rule with a blank account and the machine
// learning's prediction, and once as a message. Each line and each total is linked to its posting under a
// unique key, so that a run repeated, or cut off and run again, posts nothing twice.

#include <string>

#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

namespace KoerselStandin {

// The line number under which an invoice's total is linked.
constexpr int kTotalLinie = 0;
// The cash book's VAT codes: none, the purchase's, the sale's.
constexpr int kIngenMoms = 0;
constexpr int kMomsKoeb = 1;
constexpr int kMomsSalg = 2;

struct TPlacering
{
    bool Fundet = false;
    bool Droppet = false;
    QString Regel;
    qint64 Konto = 0;
    int Sted = -1;
    int Prodgren = -1;
};

TPlacering Placer(sqlite3 *Db, int SysNr, const QString &VirkId, qint64 Cvr, const QString &Tekst)
{
    TPlacering p;
    TSqlStatement d(Db,
        "SELECT id FROM varetekst_drop WHERE vare_tekst = ?1 AND kskode = 0 AND (virk_id = '' OR virk_id = ?2) "
        "ORDER BY virk_id DESC LIMIT 1");
    d.Bind(1, Tekst).Bind(2, VirkId);
    if (d.Step()) {
        p.Fundet = p.Droppet = true;
        p.Regel = d.Text(0);
        return p;
    }
    const auto konto = [&p](TSqlStatement &Q) {
        if (!Q.Step())
            return false;
        p.Fundet = true;
        p.Regel = Q.Text(0);
        p.Konto = Q.Int(1) * 100 + Q.Int(2);
        return true;
    };
    TSqlStatement i(Db,
        "SELECT id, konto_grund, konto_spec FROM varetekst_individuel WHERE system_nummer = ?1 AND virk_id = ?2 AND "
        "vare_tekst = ?3 AND kskode = 0 AND konto_grund > 0 AND tekst_type IN ('V', 'D') ORDER BY tekst_type DESC "
        "LIMIT 1");
    i.Bind(1, SysNr).Bind(2, VirkId).Bind(3, Tekst);
    if (konto(i))
        return p;
    TSqlStatement l(Db,
        "SELECT id, konto_grund, konto_spec FROM varetekst_land WHERE virk_id = ?1 AND vare_tekst = ?2 AND kskode = 0 "
        "AND konto_grund > 0 AND tekst_type IN ('V', 'D') ORDER BY tekst_type DESC LIMIT 1");
    l.Bind(1, VirkId).Bind(2, Tekst);
    if (konto(l))
        return p;
    // A goods text linked to a goods group, by the company's own link before one for every company, is posted on
    // the group's plan account, the property's before the district's before the national one.
    TSqlStatement g(Db,
        "SELECT k.id, r.konto_grund, r.konto_spec FROM vare_til_gruppe k JOIN kontering_regel r ON r.gruppe_id = "
        "k.gruppe_id AND r.ejer_niveau < 3 AND r.vare_tekst = '' AND r.konto_grund > 0 LEFT JOIN ejendom e ON "
        "e.system_nummer = ?1 WHERE coalesce(k.virk_id, '') IN (?2, '') AND lower(k.vare_tekst) = lower(?3) AND "
        "k.kskode = 0 AND (r.ejer_niveau = 0 OR r.ejer_niveau = 1 AND r.kreds_nr = e.kreds_nr OR r.ejer_niveau = 2 "
        "AND r.system_nummer = ?1) ORDER BY coalesce(k.virk_id, '') = ?2 DESC, r.ejer_niveau DESC, r.plan_nr, "
        "k.deltekst = '' DESC LIMIT 1");
    g.Bind(1, SysNr).Bind(2, VirkId).Bind(3, Tekst);
    if (konto(g))
        return p;
    TSqlStatement b(Db,
        "SELECT id, konto_grund, konto_spec, sted, prodgren FROM bilagskontering_regel WHERE system_nummer = ?1 AND "
        "(virk_id = '' OR virk_id = ?2) AND (tekst <> '' AND tekst = ?3 OR cvr_nummer <> 0 AND cvr_nummer = ?4) "
        "ORDER BY tekst = ?3 DESC LIMIT 1");
    b.Bind(1, SysNr).Bind(2, VirkId).Bind(3, Tekst).Bind(4, Cvr);
    if (konto(b)) {
        p.Sted = int(b.Int(3));
        p.Prodgren = int(b.Int(4)) > 0 ? int(b.Int(4)) : -1;
    }
    return p;
}

// The cash book's VAT code of a purchase line by the VAT-correction code of the text's rule for the supplier
// (none: "0 Normal moms"): the purchase's VAT for normal and business purchases, the sale's for a business
// sale, none for a private purchase or "Ingen håndtering af moms".
int MomsKode(sqlite3 *Db, const QString &VirkId, qint64 Cvr, const QString &Tekst)
{
    TSqlStatement q(Db,
        "SELECT konto_moms_land FROM varetekst_moms WHERE vare_tekst = ?1 AND kskode = 0 AND (virk_id = '' OR virk_id "
        "= ?2) AND (leverandorcvr = 0 OR leverandorcvr = ?3) ORDER BY leverandorcvr DESC, virk_id DESC LIMIT 1");
    q.Bind(1, Tekst).Bind(2, VirkId).Bind(3, Cvr);
    switch (q.Step() ? int(q.Int(0)) : 0) {
    case 0:
    case 2:
        return kMomsKoeb;
    case 3:
        return kMomsSalg;
    default:
        return kIngenMoms;
    }
}

struct TFaktura
{
    QString Id;
    qint64 Nummer = 0;
    int SysNr = 0;
    int Kreds = 0;
    int Dato = 0;
    qint64 Bilag = 0;
    QString FakturaNr;
    QString VirkId;
    QString VirkNavn;
    qint64 Cvr = 0;
};

// Links the line to the posting it gives; false when the line was linked before.
bool Knyt(sqlite3 *Db, const TFaktura &F, int Linie, const QString &Regel)
{
    TSqlStatement(Db,
        "INSERT OR IGNORE INTO leverance_placering (leverance_id, linie_nr, regel, koersels_dato) VALUES (?1, ?2, ?3, "
        "?4)")
        .Bind(1, F.Id)
        .Bind(2, Linie)
        .Bind(3, Regel)
        .Bind(4, Hovedmodul::Today())
        .Run();
    return sqlite3_changes(Db) == 1;
}

void Poster(sqlite3 *Db, const TFaktura &F, int Linie, const TPlacering &P, const QString &Tekst, qint64 BeloebOere,
    int KodeMoms)
{
    TSqlStatement(Db,
        "INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
        "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
        "kode_produktionsgren, kode_sted, kode_ajour, kode_betalingsart, idfelt1, idfelt2, idfelt_beskrivelse, "
        "ajour_dato, ajour_ini) SELECT ?1, ?2, 'E', 'O', '', coalesce(max(loebenummer), 0) + 1, ?3, ?4, ?5, ?6, ?7, "
        "?8, ?9, ?10, 'O', 1, 'DA', ?11, ?12, ?13, 'DATA' FROM eksternpostering WHERE system_nummer = ?1 AND "
        "posterings_dato = ?2 AND posterings_type = 'E' AND indberetter_kode = 'O' AND posteringsundertype = ''")
        .Bind(1, F.SysNr)
        .Bind(2, F.Dato)
        .Bind(3, F.Bilag)
        .Bind(4, P.Konto)
        .Bind(5, Tekst)
        .Bind(6, BeloebOere)
        .Bind(7, KodeMoms == kIngenMoms ? 0 : BeloebOere / 5)
        .Bind(8, KodeMoms)
        .Bind(9, P.Prodgren)
        .Bind(10, P.Sted)
        .Bind(11, F.Nummer)
        .Bind(12, F.Id)
        .Bind(13, Hovedmodul::Today())
        .Run();
    TSqlStatement(Db,
        "UPDATE leverance_placering SET postering_id = last_insert_rowid() WHERE leverance_id = ?1 AND linie_nr = ?2")
        .Bind(1, F.Id)
        .Bind(2, Linie)
        .Run();
}

// The line shown as the property's own rule with a blank account, and its message (no account: -1/-1); each once.
void Vent(sqlite3 *Db, const TFaktura &F, int Linie, const QString &Tekst, qint64 BeloebOere, const QString &PredId)
{
    TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM varetekst_individuel");
    n.Step();
    TSqlStatement(Db,
        "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
        "kskode, system_nummer, sidst_anvendt, ajour_dato, ajour_ini, prediction_id) VALUES ('VI-' || ?1, ?1, ?2, ?3, "
        "'V', 0, 0, 0, ?4, ?5, ?5, 'DATAOVF', ?6) ON CONFLICT DO NOTHING")
        .Bind(1, n.Int(0))
        .Bind(2, F.VirkId)
        .Bind(3, Tekst)
        .Bind(4, F.SysNr)
        .Bind(5, F.Dato)
        .Bind(6, PredId)
        .Run();
    TSqlStatement(Db,
        "INSERT OR IGNORE INTO dataoverforsel_meddelelse (id, system_nummer, koersels_dato, koersels_klok, kartotek, "
        "dato, primo_dato, regnskabs_type, konto_grund, konto_spec, beloeb_oere, indberetter_kode, ajourkode, bilag, "
        "meddelelse, ajour_dato, ajour_ini) VALUES ('DM-' || ?1 || '-' || ?2, ?3, ?4, 0, 'Kasse', ?5, ?5 / 10000 * "
        "10000 + 101, 'A', -1, -1, ?6, 'D', 'N', ?7, ?8, ?4, 'DATAOVF')")
        .Bind(1, F.Id)
        .Bind(2, Linie)
        .Bind(3, F.SysNr)
        .Bind(4, Hovedmodul::Today())
        .Bind(5, F.Dato)
        .Bind(6, BeloebOere)
        .Bind(7, F.Bilag)
        .Bind(8,
            QStringLiteral("Linien \"%1\" på faktura %2 fra %3 kunne ikke placeres: vareteksten har ingen regel.")
                .arg(Tekst, F.FakturaNr, F.VirkNavn))
        .Run();
}

// The supplier's clearing account of the nearest level; 0 for none.
qint64 Mellemregning(sqlite3 *Db, const TFaktura &F)
{
    TSqlStatement q(Db,
        "SELECT konto_grund, konto_spec FROM mellemregning_konto WHERE cvrnr = ?1 AND cvrnr <> 0 AND (niveau = 2 AND "
        "systemnr = ?2 OR niveau = 1 AND kredsnr = ?3 OR niveau = 0) ORDER BY niveau DESC LIMIT 1");
    q.Bind(1, F.Cvr).Bind(2, F.SysNr).Bind(3, F.Kreds);
    return q.Step() ? q.Int(0) * 100 + q.Int(1) : 0;
}

// Answers whether every line is placed and the total posted. A line no rule takes waits for the next run,
// shown as a rule and a message only when Vis.
bool KoerFaktura(sqlite3 *Db, const TFaktura &F, bool Vis = true)
{
    TSqlStatement q(Db,
        "SELECT l.linie_nr, l.tekst, l.beloeb_oere, coalesce(f.prediction_id, ''), p.linie_nr IS NOT NULL, l.kskode "
        "FROM leverance_linie l LEFT JOIN leverance_placering p ON p.leverance_id = l.leverance_id AND p.linie_nr = "
        "l.linie_nr LEFT JOIN leverance_linie_forslag f ON f.leverance_id = l.leverance_id AND f.linie_nr = "
        "l.linie_nr WHERE l.leverance_id = ?1 ORDER BY l.linie_nr");
    q.Bind(1, F.Id);
    bool alle = true;
    while (q.Step()) {
        const int linie = int(q.Int(0));
        const QString tekst = q.Text(1);
        const qint64 beloeb = q.Int(2);
        if (q.Int(4) != 0)
            continue;
        const TPlacering p = Placer(Db, F.SysNr, F.VirkId, F.Cvr, tekst);
        if (!p.Fundet) {
            alle = false;
            if (Vis)
                Vent(Db, F, linie, tekst, beloeb, q.Text(3));
            continue;
        }
        // A purchase is posted as the cash book keeps it: negative on its account, the total positive.
        const qint64 postet = q.Text(5) == QLatin1String("K") ? -beloeb : beloeb;
        if (Knyt(Db, F, linie, p.Regel) && !p.Droppet)
            Poster(Db, F, linie, p, tekst, postet, MomsKode(Db, F.VirkId, F.Cvr, tekst));
    }
    if (!alle)
        return false;
    TPlacering mellem;
    mellem.Konto = Mellemregning(Db, F);
    if (mellem.Konto == 0 || !Knyt(Db, F, kTotalLinie, QString()))
        return mellem.Konto != 0;
    // What the lines posted; a dropped line is left out of the cash book on both sides.
    TSqlStatement t(Db,
        "SELECT coalesce(sum(e.belob_oere), 0) FROM leverance_placering p JOIN eksternpostering e ON e.id = "
        "p.postering_id WHERE p.leverance_id = ?1");
    t.Bind(1, F.Id);
    t.Step();
    const qint64 total = t.Int(0);
    Poster(
        Db, F, kTotalLinie, mellem, QStringLiteral("Faktura %1 %2").arg(F.FakturaNr, F.VirkNavn), -total, kIngenMoms);
    TSqlStatement(Db, "UPDATE leverance SET status = 5 WHERE id = ?1").Bind(1, F.Id).Run();
    return true;
}

constexpr const char *kFakturaKolonner
    = "SELECT l.id, l.nummer, l.system_nummer, e.kreds_nr, l.dato, k.bilag, l.faktura_nr, v.id, v.navn, v.cvr FROM "
      "leverance_koersel k JOIN leverance l ON l.id = k.leverance_id JOIN dataoverforsel_virksomhed v ON v.id = "
      "l.virk_id JOIN ejendom e ON e.system_nummer = l.system_nummer ";

TFaktura LaesFaktura(TSqlStatement &Q)
{
    TFaktura f;
    f.Id = Q.Text(0);
    f.Nummer = Q.Int(1);
    f.SysNr = int(Q.Int(2));
    f.Kreds = int(Q.Int(3));
    f.Dato = int(Q.Int(4));
    f.Bilag = Q.Int(5);
    f.FakturaNr = Q.Text(6);
    f.VirkId = Q.Text(7);
    f.VirkNavn = Q.Text(8);
    f.Cvr = Q.Int(9);
    return f;
}

// A delivery of Foderstoffen to Østergård for the run to place, with its lines (text, amount in øre,
// prediction); its number is the next one.
QString NyLeverance(sqlite3 *Db, int DageSiden, const QString &FakturaNr)
{
    const int dato = Hovedmodul::Dato(Hovedmodul::Idag().addDays(-DageSiden));
    TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM leverance");
    n.Step();
    const qint64 nummer = n.Int(0);
    const QString id = QStringLiteral("1502-1-%1-%2").arg(dato).arg(nummer);
    TSqlStatement(Db,
        "INSERT INTO leverance (id, nummer, virk_id, system_nummer, faktura_nr, dato, kunde_nr, kunde_navn, status, "
        "xml, leveret, ajour_dato, ajour_ini, leverancetype) VALUES (?1, ?2, '1502-1', 5001, ?3, ?4, 40117, "
        "'Østergård v/ Hans Demo', 3, ?5, 1, ?4, 'DATA', 0)")
        .Bind(1, id)
        .Bind(2, nummer)
        .Bind(3, FakturaNr)
        .Bind(4, dato)
        .Bind(5, QStringLiteral("<Faktura><Nummer>%1</Nummer><Kunde>40117</Kunde></Faktura>").arg(FakturaNr))
        .Run();
    TSqlStatement(Db, "INSERT INTO leverance_koersel (leverance_id, bilag) VALUES (?1, ?2)")
        .Bind(1, id)
        .Bind(2, FakturaNr.toLongLong())
        .Run();
    return id;
}

void NyLinie(sqlite3 *Db, const QString &LeveranceId, int Linie, const QString &Tekst, qint64 BeloebOere,
    const QString &PredId = QString())
{
    TSqlStatement(Db,
        "INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, "
        "levering, konto) VALUES (?1, ?2, ?3, 'K', 1, ?4, '', '', 0)")
        .Bind(1, LeveranceId)
        .Bind(2, Linie)
        .Bind(3, Tekst)
        .Bind(4, BeloebOere)
        .Run();
    if (!PredId.isEmpty())
        TSqlStatement(
            Db, "INSERT INTO leverance_linie_forslag (leverance_id, linie_nr, prediction_id) VALUES (?1, ?2, ?3)")
            .Bind(1, LeveranceId)
            .Bind(2, Linie)
            .Bind(3, PredId)
            .Run();
}

} // namespace KoerselStandin

} // namespace

void CreateKoerselSchema(sqlite3 *Db)
{
    // The deliveries that the run places, by their lines' texts.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance_koersel (
        leverance_id TEXT PRIMARY KEY REFERENCES leverance,
        bilag INTEGER NOT NULL))");
    // Each placed line once, with the rule that took it and the posting it gave (none for a dropped line);
    // line 0 is the invoice's total.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance_placering (
        leverance_id TEXT NOT NULL REFERENCES leverance,
        linie_nr INTEGER NOT NULL,
        regel TEXT NOT NULL,
        postering_id INTEGER UNIQUE,
        koersels_dato INTEGER NOT NULL,
        PRIMARY KEY (leverance_id, linie_nr)))");
    // The machine learning's prediction for a delivered line.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance_linie_forslag (
        leverance_id TEXT NOT NULL,
        linie_nr INTEGER NOT NULL,
        prediction_id TEXT NOT NULL,
        PRIMARY KEY (leverance_id, linie_nr)))");
}

// Foderstoffen's invoice of three days ago to Østergård: its diesel has the property's own rule, its freight
// is dropped, and its fertiliser waits for a rule, the machine learning suggesting 2110 00. Placed by the run
// at once, as when it came in.
void SeedKoersel(sqlite3 *Db)
{
    using namespace KoerselStandin;
    const int ajour = Hovedmodul::Today();
    TSqlStatement(Db,
        "INSERT INTO ml_prediction (prediction_id, system_nummer, konto_grund, konto_spec, konterings_type, "
        "kunde_segment, segment_navn, kskode, segment_konto_grund, segment_konto_spec, pred_kto, pred_kv1, pred_kv2, "
        "pred_kbl, ens_kontering, hjaelpe_tekst, ajour_dato, ajour_ini) VALUES ('PRED-5001-2', 5001, 2110, 0, 'ML', "
        "2, 'Planteavl', 0, 2110, 0, 0.87, 0.0, 0.0, 0.9, 0, 'Kvælstofgødning', ?1, 'DATAOVF')")
        .Bind(1, ajour)
        .Run();
    const QString id = NyLeverance(Db, 3, QStringLiteral("70413"));
    NyLinie(Db, id, 1, QStringLiteral("Diesel"), 312500);
    NyLinie(Db, id, 2, QStringLiteral("Kalkammonsalpeter 27"), 173750, QStringLiteral("PRED-5001-2"));
    NyLinie(Db, id, 3, QStringLiteral("Fragt"), 25000);
    KoerLeverancer(Db);
    // A message of an earlier run, beyond the week that the messages' screen shows first.
    const int foer = Hovedmodul::Dato(Hovedmodul::Idag().addDays(-9));
    TSqlStatement(Db,
        "INSERT INTO dataoverforsel_meddelelse (id, system_nummer, koersels_dato, koersels_klok, kartotek, dato, "
        "primo_dato, regnskabs_type, konto_grund, konto_spec, beloeb_oere, indberetter_kode, ajourkode, bilag, "
        "meddelelse, ajour_dato, ajour_ini) VALUES ('DM-9', 5001, ?1, 61500, 'Kasse', ?1, ?1 / 10000 * 10000 + 101, "
        "'A', 3010, 0, 1050000, 'D', 'N', 3306, 'Faktura 3306 fra Demo Maskinstation er modtaget og bogført.', ?1, "
        "'DATAOVF')")
        .Bind(1, foer)
        .Run();
    // A supplier known by its voucher number, as the voucher-posting rules name their companies.
    TSqlStatement(Db,
        "INSERT INTO leverandoer (id, navn, bilagsnr, cvr, ml_anvend_ikke, ml_anvend_altid, ajour_ini, ajour_dato) "
        "VALUES ('LEV-3', 'Demo Maskinstation ApS', 9280, 0, 60, 90, 'LANDSADM', ?1)")
        .Bind(1, ajour)
        .Run();
}

void GenererVentendeLinier(sqlite3 *Db, int Antal)
{
    using namespace KoerselStandin;
    const QString id = NyLeverance(Db, 1, QStringLiteral("80001"));
    for (int i = 1; i <= Antal; ++i)
        NyLinie(Db, id, i, QStringLiteral("Ventevare"), 1000 + i);
}

void GenererVaretekstRegler(sqlite3 *Db, int Antal)
{
    TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) FROM varetekst_individuel");
    n.Step();
    const qint64 foerste = n.Int(0) + 1;
    TSqlStatement q(Db,
        "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
        "kskode, system_nummer, ajour_dato, ajour_ini) VALUES ('VI-' || ?1, ?1, '1502-1', ?2, 'V', 2010, 0, 0, 5001, "
        "?3, 'DATA')");
    for (qint64 nr = foerste; nr < foerste + Antal; ++nr) {
        q.Bind(1, nr).Bind(2, QStringLiteral("Vare %1").arg(nr)).Bind(3, Hovedmodul::Today());
        q.Run();
        q.Reset();
    }
}

void KoerLeverancer(sqlite3 *Db)
{
    using namespace KoerselStandin;
    // A delivery with an error in its goods waits for its status to be changed, which runs it alone.
    TSqlStatement q(Db,
        std::string(kFakturaKolonner)
            + "WHERE l.status <> 1 AND NOT EXISTS (SELECT 1 FROM leverance_placering p WHERE p.leverance_id = l.id AND "
              "p.linie_nr = 0) "
              "ORDER BY l.nummer");
    while (q.Step())
        KoerFaktura(Db, LaesFaktura(q));
}

bool KoerLeverance(sqlite3 *Db, const QString &LeveranceId)
{
    using namespace KoerselStandin;
    // The voucher of its first run is kept for the runs after it: the next of the property's year.
    TSqlStatement(Db,
        "INSERT OR IGNORE INTO leverance_koersel (leverance_id, bilag) SELECT l.id, (SELECT coalesce(max(e.bilag), 0) "
        "+ 1 FROM eksternpostering e WHERE e.system_nummer = l.system_nummer AND e.posterings_dato / 10000 = l.dato / "
        "10000) FROM leverance l WHERE l.id = ?1")
        .Bind(1, LeveranceId)
        .Run();
    TSqlStatement q(Db, std::string(kFakturaKolonner) + "WHERE l.id = ?1");
    q.Bind(1, LeveranceId);
    return q.Step() && KoerFaktura(Db, LaesFaktura(q), false);
}

} // namespace Dataoverforsel
