// The deliveries that the companies send to the properties: an invoice's head and lines as received, and
// the postings it gave in the property's cash book, marked "DA" with the delivery's number: one per line
// on the line's account, and the invoice's total negated on the supplier's clearing account, so that the
// invoice sums to 0. The print data of an invoice is found by its delivery or by the keys of one of its
// postings.
//
// Each delivery has a status: 1 an error in the goods, 2 an error in the data, 3 and 4 not posted, 5 posted;
// its errors are kept with it. A delivering company has at most one delivery frequency (weekdays, an
// interval or a day of the month), kept under the company: a new one for a company that has one changes it.
// The status overview shows each delivering company's days: the worst status delivered that day, else
// whether a delivery was due (6, not delivered) or is expected (7, today or later), else 0.

#include <algorithm>
#include <map>
#include <vector>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

// System number of the demo property Østergård. The seed rows and the generators below hang their
// deliveries on it, so the property has to be in ejendom before they run.
constexpr int kOestergaard = 5001;
// The account that takes the invoice total in Bogfoer. The lines go to their own accounts with the
// opposite sign.
constexpr int kKreditorer = 631000;

// Raised by Hoved and KendtLeverance with the code and the text together. SeedLeverancer also
// stores the text under its code, so a change of either belongs here and nowhere else.
constexpr TRefusal kLeveranceUkendt{1516008, "Leverancen findes ikke."};
constexpr TRefusal kFrekvensVirksomhedUkendt{1516041, "Virksomheden findes ikke som afgiver."};
// The texts of a delivery's errors that the transfer finds.
constexpr TRefusal kIngenRegel{108, "Vareteksten har ingen konteringsregel."};
// Kept on a delivery when all its lines have been placed but the run still did not book it.
// SkiftStatus tells the two errors apart in that way.
constexpr TRefusal kIngenMellemregning{109, "Leverandøren har ingen mellemregningskonto."};

// The order of the numbers carries meaning: everything below 5 is unfinished, and a lower number
// is worse. The filters test status < 5 and the overview takes min(status), so a new status must
// fit into that order.
constexpr int kStatusOk = 5;
// Codes 6 and 7 are worked out for a cell in the overview and are not written to the table by this
// code. They lie above 5, so a test for status < kStatusOk does not catch them.
constexpr int kIkkeLeveret = 6;
constexpr int kForventet = 7;
// The longest stretch of days the overview shows, and the shortest.
constexpr int kMestDage = 31;
// Both limits count the two end days, which is why OverblikDage subtracts one: 31 days reach back
// 30 days from the last one, 14 days reach back 13.
constexpr int kFaerrestDage = 14;

// One invoice line of the seed. The amount is positive here and gets its sign first in Bogfoer.
struct TDemoLinie
{
    // Texts are UTF-8 and must be read with QString::fromUtf8, since they hold Danish letters.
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

// Fills Faktura with a new object from the delivery, its company and its property. The joins are
// inner, so a delivery is found only when both its company and its property exist; otherwise the
// refusal is raised and Faktura is left as it was.
void Hoved(sqlite3 *Db, const QString &LeveranceId, dataoverforsel::UdskDataoverfoerselFakturaState &Faktura)
{
    TSqlStatement q(Db,
        "SELECT l.id, e.kreds_nr, l.system_nummer, l.faktura_nr, l.dato, v.proj_nr, v.virk_nr, v.navn, "
        "l.kunde_nr, l.kunde_navn, v.adresse1, v.adresse2, v.cvr FROM leverance l "
        "JOIN dataoverforsel_virksomhed v ON v.id = l.virk_id JOIN ejendom e ON e.system_nummer = l.system_nummer "
        "WHERE l.id = ?1");
    q.Bind(1, LeveranceId);
    // The id is the primary key, so a single step is enough: there is one row or none.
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

// Replaces the contents of Linier with the delivery's lines in line order. An unknown delivery or
// one without lines gives an empty array and no refusal, so callers run Hoved first to have an
// unknown id refused.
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
        // The amount is passed on in øre, unscaled.
        l->setBeloeb(q.Int(5));
        l->setVaregruppe(q.Text(6));
        l->setDatolevering(q.Text(7));
        Linier.append(l);
    }
}

// Books a delivery into the property's cash book under one voucher dated the invoice's date.
void Bogfoer(sqlite3 *Db, const QString &LeveranceId)
{
    // Expects the delivery and its lines to be stored already: the head is read here without a
    // test for a row, and the total is summed from the stored lines further down.
    TSqlStatement l(Db, "SELECT system_nummer, dato, nummer, faktura_nr FROM leverance WHERE id = ?1");
    l.Bind(1, LeveranceId);
    l.Step();
    const int sysNr = int(l.Int(0));
    const int dato = int(l.Int(1));
    const qint64 nummer = l.Int(2);
    const QString tekst = QStringLiteral("Foderstoffen faktura %1").arg(l.Text(3));
    // Vouchers are numbered per property and year. Dates are whole numbers in the form yyyymmdd,
    // so dividing by 10000 leaves the year: 20240115 gives 2024. The first voucher of a year is 1.
    // The number is read once, before the first posting, so that all postings of the invoice share
    // it.
    TSqlStatement b(Db,
        "SELECT coalesce(max(bilag), 0) + 1 FROM eksternpostering WHERE system_nummer = ?1 AND "
        "posterings_dato / 10000 = ?2 / 10000");
    b.Bind(1, sysNr).Bind(2, dato);
    b.Step();
    const qint64 bilag = b.Int(0);
    // Adds one posting with the next loebenummer within the property, day and posting type. max()
    // without GROUP BY yields a row even when nothing matches, so the first posting of a day is
    // inserted with number 1. With KodeMoms set, the VAT is a fifth of the amount, being 25 % of
    // the net: 1125000 øre holds 225000 in VAT on 900000. The delivery's number goes in idfelt2
    // and its id in idfelt_beskrivelse, from which hentUdskDataFakturaFraKassereg finds the
    // invoice again.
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
    // The account comes from the line as stored. No rule is looked up here, so the lines must
    // carry their accounts before the booking.
    TSqlStatement q(
        Db, "SELECT konto, tekst, beloeb_oere FROM leverance_linie WHERE leverance_id = ?1 ORDER BY linie_nr");
    q.Bind(1, LeveranceId);
    qint64 total = 0;
    while (q.Step()) {
        // The line is posted with its sign turned while the total adds it up unturned. For the
        // January invoice the postings are -1125000, -181250 and -693750, and the total 2000000
        // then brings the voucher to 0.
        poster(q.Int(0), q.Text(1), -q.Int(2), 1);
        total += q.Int(2);
    }
    // Posted without a VAT code, since the VAT is already split out on the lines. It has to come
    // after the loop, when the total is complete.
    poster(kKreditorer, tekst, total, 0);
}

// Reads the row the statement stands on and does not step it, so the caller must have had a true
// Step first. The columns are taken by position in the order of kStatusKolonner.
dataoverforsel::LeveranceStatusState LeveranceStatus(TSqlStatement &Q)
{
    auto l = std::make_shared<dataoverforsel::TLeveranceStatusState>();
    l->setId(Q.Text(0));
    l->setLeverancedato(int(Q.Int(1)));
    l->setStatus(int(Q.Int(2)));
    l->setLeveret(int(Q.Int(3)));
    l->setAjourforingsdato(int(Q.Int(4)));
    l->setAjourInit(Q.Text(5));
    l->setIdentifikation(Q.Text(6));
    l->setNote(Q.Text(7));
    l->setLeverancetype(dataoverforsel::LeverancetypeKode(Q.Int(8)));
    return l;
}

// LeveranceStatus reads these by position. A new column goes at the end, or the indexes there must
// be moved along with it.
constexpr const char *kStatusKolonner
    = "id, dato, status, leveret, ajour_dato, ajour_ini, faktura_nr, note, leverancetype";

// The deliveries of the company on the day (only those with errors for Visning 0), at most MaksLinier of
// them when that is above 0, and the day's count of each status.
void LeverancerPaaDag(sqlite3 *Db, TFacade::TListLeveranceStatusVirksomhedDag &A)
{
    // With visning 0 the list holds everything below status 5, thus also 3 and 4, which are not
    // posted. A negative LIMIT means no limit in SQLite, so a maksLinier of 0 or less lists them
    // all.
    TSqlStatement q(Db,
        std::string("SELECT ") + kStatusKolonner
            + " FROM leverance WHERE virk_id = ?1 AND dato = ?2 AND (?3 <> 0 OR status < ?4) ORDER BY nummer "
              "LIMIT CASE WHEN ?5 > 0 THEN ?5 ELSE -1 END");
    q.Bind(1, A.virkId).Bind(2, A.leverancedato).Bind(3, A.visning).Bind(4, kStatusOk).Bind(5, A.maksLinier);
    A.Result.clear();
    while (q.Step())
        A.Result.append(LeveranceStatus(q));
    // Counted apart from the list, so neither visning nor maksLinier affects the numbers: with
    // maksLinier 2 and five deliveries on the day, the counts still sum to five. Statuses 3 and 4
    // are counted together as not posted. The aggregate gives one row even on a day without
    // deliveries, with zeros.
    TSqlStatement t(Db,
        "SELECT count(*) FILTER (WHERE status = 1), count(*) FILTER (WHERE status = 2), count(*) FILTER (WHERE "
        "status IN (3, 4)), count(*) FILTER (WHERE status = 5) FROM leverance WHERE virk_id = ?1 AND dato = ?2");
    t.Bind(1, A.virkId).Bind(2, A.leverancedato);
    t.Step();
    A.antalFejlVare = int(t.Int(0));
    A.antalFejlData = int(t.Int(1));
    A.antalIkkePosteret = int(t.Int(2));
    A.antalOk = int(t.Int(3));
    TSqlStatement h(Db, "SELECT dato, klok FROM samtykke_hentning WHERE virk_id = ?1");
    h.Bind(1, A.virkId);
    // A company that has not fetched its consents has no row here, and is answered with 0 for both
    // date and time.
    const bool hentet = h.Step();
    A.samtykkeDato = hentet ? int(h.Int(0)) : 0;
    A.samtykkeKlok = hentet ? int(h.Int(1)) : 0;
}

// Refuses an unknown delivery. With a VirkId the delivery must also belong to that company; an
// empty one leaves the company unchecked. The changing methods call it inside their own
// transaction, before they write, because an UPDATE or DELETE that hits no row would otherwise
// pass silently.
void KendtLeverance(sqlite3 *Db, const QString &LeveranceId, const QString &VirkId = QString())
{
    TSqlStatement q(Db, "SELECT 1 FROM leverance WHERE id = ?1 AND (?2 = '' OR virk_id = ?2)");
    q.Bind(1, LeveranceId).Bind(2, VirkId);
    if (!q.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kLeveranceUkendt.Text), kLeveranceUkendt.Code);
}

// These two serve both as the status of an error row and as the status of the delivery itself, so
// they must stay equal to statuses 1 and 2 of the delivery.
constexpr int kFejlVare = 1;
constexpr int kFejlData = 2;

// Adds an error after the delivery's last one. The number is the highest one left plus one, so it
// continues after errors that were kept: if 1 and 2 were deleted and 3 remains, the next is 4. A
// delivery without errors starts at 1, since max() gives a row there too.
void FejlPaaLeverance(sqlite3 *Db, const QString &LeveranceId, int Status, int Fejlnr, const QString &Data,
    const QString &Tekst, const QString &Bruger)
{
    TSqlStatement(Db,
        "INSERT INTO leverance_fejl (leverance_id, fejl_linie, status, fejlnr, fejldata, fejltekst, ajour_dato, "
        "ajour_ini) SELECT ?1, coalesce(max(fejl_linie), 0) + 1, ?2, ?3, ?4, ?5, ?6, ?7 FROM leverance_fejl WHERE "
        "leverance_id = ?1")
        .Bind(1, LeveranceId)
        .Bind(2, Status)
        .Bind(3, Fejlnr)
        .Bind(4, Data)
        .Bind(5, Tekst)
        .Bind(6, Hovedmodul::Today())
        .Bind(7, Bruger)
        .Run();
}

// Moves a delivery one step on and writes its new status. The caller must have checked that the
// delivery exists and must hold the transaction, as the booking, the error list and the status
// have to change together.
void SkiftStatus(sqlite3 *Db, const QString &Id, const QString &Bruger)
{
    TSqlStatement l(Db, "SELECT status, leverancetype FROM leverance WHERE id = ?1");
    l.Bind(1, Id);
    l.Step();
    const int status = int(l.Int(0));
    const auto type = dataoverforsel::LeverancetypeKode(l.Int(1));
    // A posted delivery is left wholly untouched, including its date and initials of last change.
    // This also keeps an invoice from being run again after it was posted.
    if (status >= kStatusOk)
        return;
    int nyStatus = 0;
    if (type != dataoverforsel::LeverancetypeKode::FAKTURA) {
        // Status 3 becomes 4, and the others that can get here (1, 2 and 4) become 3. Two calls on
        // a delivery in status 3 thus bring it back to 3.
        nyStatus = status == 3 ? 4 : 3;
    } else {
        // The run comes first because the rest describes its outcome: it tells whether the invoice
        // was booked, and the lines left without a placement are looked up afterwards. Errors with
        // other numbers than the two deleted next, such as 215 for a date, stay on the delivery.
        const bool bogfoert = KoerLeverance(Db, Id);
        // The errors of the goods and of the posting are the run's: what it left is listed anew.
        TSqlStatement(Db, "DELETE FROM leverance_fejl WHERE leverance_id = ?1 AND fejlnr IN (?2, ?3)")
            .Bind(1, Id)
            .Bind(2, kIngenRegel.Code)
            .Bind(3, kIngenMellemregning.Code)
            .Run();
        // A line counts as unplaced when leverance_placering has no row with its delivery and line
        // number.
        TSqlStatement u(Db,
            "SELECT l.tekst FROM leverance_linie l WHERE l.leverance_id = ?1 AND NOT EXISTS (SELECT 1 FROM "
            "leverance_placering p WHERE p.leverance_id = l.leverance_id AND p.linie_nr = l.linie_nr) ORDER BY "
            "l.linie_nr");
        u.Bind(1, Id);
        // The texts are gathered before they are used because they serve twice: each gives an
        // error row, and whether there are any decides between status 1 and 2 below.
        QStringList uplacerede;
        while (u.Step())
            uplacerede.append(u.Text(0));
        for (const QString &tekst : uplacerede)
            FejlPaaLeverance(Db, Id, kFejlVare, kIngenRegel.Code, tekst, QString::fromUtf8(kIngenRegel.Text), Bruger);
        // The order of the cases matters. Booked gives 5. Not booked with, say, two unplaced lines
        // gives status 1 and two errors 108. Not booked although no line is left unplaced gives
        // status 2 and a single error 109, whose data is empty because it concerns no particular
        // line.
        if (bogfoert) {
            nyStatus = kStatusOk;
        } else if (!uplacerede.isEmpty()) {
            nyStatus = kFejlVare;
        } else {
            nyStatus = kFejlData;
            FejlPaaLeverance(Db, Id, kFejlData, kIngenMellemregning.Code, QString(),
                QString::fromUtf8(kIngenMellemregning.Text), Bruger);
        }
    }
    // The date and initials follow the status, so they show who last moved the delivery and when.
    TSqlStatement(Db, "UPDATE leverance SET status = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
        .Bind(1, Id)
        .Bind(2, nyStatus)
        .Bind(3, Hovedmodul::Today())
        .Bind(4, Bruger)
        .Run();
}

// The query that uses this must name leveringsfrekvens f and the company v. Frekvens reads the
// columns by position, so the order is fixed.
constexpr const char *kFrekvensKolonner
    = "f.virk_id, v.navn, f.mandag, f.tirsdag, f.onsdag, f.torsdag, f.fredag, f.lordag, f.sondag, "
      "f.interval_startdato, f.interval_dage, f.ajour_dato, f.ajour_ini, f.maanedlige_dage, f.frekvens_type";

// Builds the state from the row the statement stands on. A frequency has no id of its own: the
// company's id is given both as id and as virkid, as there is only one per company.
dataoverforsel::LeveringsfrekevensState Frekvens(TSqlStatement &Q)
{
    auto f = std::make_shared<dataoverforsel::TLeveringsfrekevensState>();
    f->setId(Q.Text(0));
    f->setVirkid(Q.Text(0));
    f->setAfgiverVirksomhedsnavn(Q.Text(1));
    f->setMandag(Q.Int(2) != 0);
    f->setTirsdag(Q.Int(3) != 0);
    f->setOnsdag(Q.Int(4) != 0);
    f->setTorsdag(Q.Int(5) != 0);
    f->setFredag(Q.Int(6) != 0);
    f->setLordag(Q.Int(7) != 0);
    f->setSondag(Q.Int(8) != 0);
    f->setIntervalStartdato(int(Q.Int(9)));
    f->setIntervalDage(int(Q.Int(10)));
    f->setAjourDato(int(Q.Int(11)));
    f->setAjourInit(Q.Text(12));
    f->setManedligeDage(int(Q.Int(13)));
    f->setFrequencyType(dataoverforsel::FrequencyTypes(Q.Int(14)));
    return f;
}

// Stored under its company whatever id it comes with, so that a new frequency saved twice is one.
void GemFrekvens(sqlite3 *Db, const TCall &C, const dataoverforsel::LeveringsfrekevensState &F)
{
    // The check comes first so that the user gets a refusal with a text. A company that exists but
    // has afgiver 0 is refused in the same way as an unknown one.
    TSqlStatement v(Db, "SELECT 1 FROM dataoverforsel_virksomhed WHERE id = ?1 AND afgiver = 1");
    v.Bind(1, F->virkid());
    if (!v.Step())
        throw EStandinFault::InvalidState(
            QString::fromUtf8(kFrekvensVirksomhedUkendt.Text), kFrekvensVirksomhedUkendt.Code);
    // The conflict on virk_id, the table's primary key, turns the insert into an update. All the
    // fields are overwritten, also those that the chosen type does not use, so nothing of the old
    // frequency is left behind. A column added to the table must be put both in the insert and in
    // the update list.
    TSqlStatement(Db,
        "INSERT INTO leveringsfrekvens (virk_id, mandag, tirsdag, onsdag, torsdag, fredag, lordag, sondag, "
        "interval_startdato, interval_dage, maanedlige_dage, frekvens_type, ajour_dato, ajour_ini) VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) ON CONFLICT (virk_id) DO UPDATE SET mandag = "
        "excluded.mandag, tirsdag = excluded.tirsdag, onsdag = excluded.onsdag, torsdag = excluded.torsdag, "
        "fredag = excluded.fredag, lordag = excluded.lordag, sondag = excluded.sondag, interval_startdato = "
        "excluded.interval_startdato, interval_dage = excluded.interval_dage, maanedlige_dage = "
        "excluded.maanedlige_dage, frekvens_type = excluded.frekvens_type, ajour_dato = excluded.ajour_dato, "
        "ajour_ini = excluded.ajour_ini")
        .Bind(1, F->virkid())
        .Bind(2, int(F->mandag()))
        .Bind(3, int(F->tirsdag()))
        .Bind(4, int(F->onsdag()))
        .Bind(5, int(F->torsdag()))
        .Bind(6, int(F->fredag()))
        .Bind(7, int(F->lordag()))
        .Bind(8, int(F->sondag()))
        .Bind(9, F->intervalStartdato())
        .Bind(10, F->intervalDage())
        .Bind(11, F->manedligeDage())
        .Bind(12, int(F->frequencyType()))
        .Bind(13, Hovedmodul::Today())
        .Bind(14, C.User ? C.User->UserId : QString())
        .Run();
}

// A company's frequency in the form StatusOverblik needs to test days. Type decides which of the
// other fields count; the rest are ignored. Left at its defaults, it expects no delivery on any
// day.
struct TFrekvens
{
    // Index 0 is Monday and 6 is Sunday, the order of the weekday columns in the query.
    bool Ugedag[7] = {};
    QDate Start;
    int Dage = 0;
    int DagIMaaned = 0;
    dataoverforsel::FrequencyTypes Type = dataoverforsel::FrequencyTypes::Days;

    // Tells whether a delivery is due on the day according to the frequency alone. It knows
    // nothing of today or of what was delivered; the caller weighs that. Dag must be a valid date,
    // because the weekday is used as an index.
    bool Forventer(const QDate &Dag) const
    {
        switch (Type) {
        case dataoverforsel::FrequencyTypes::Days:
            // Qt numbers the weekdays from 1 for Monday to 7 for Sunday, so subtracting one fits
            // the array.
            return Ugedag[Dag.dayOfWeek() - 1];
        case dataoverforsel::FrequencyTypes::Interval:
            // The start day itself is due, then each Dage-th day after it. With start 1 January
            // and 7 days, 15 January is 14 days on and due, while 16 January leaves a remainder of
            // 1 and is not. The test for Dage > 0 must stand before the remainder, which would
            // otherwise divide by zero, and days before the start are never due.
            return Dage > 0 && Start.isValid() && Dag >= Start && Start.daysTo(Dag) % Dage == 0;
        case dataoverforsel::FrequencyTypes::Monthly:
            // Only the day number is compared. A value of 31 therefore gives no delivery in the
            // shorter months, and 0 gives none at all.
            return Dag.day() == DagIMaaned;
        }
        // The type is cast from a stored number, so a value outside the three cases can end here
        // and counts as nothing expected.
        return false;
    }
};

// Column titles, indexed like Ugedag from Monday. They hold UTF-8 because of Lør and Søn.
const char *const kUgedage[] = {"Man", "Tir", "Ons", "Tor", "Fre", "Lør", "Søn"};

// A finished row with the two values the overview needs to filter and sort it. They stay on the
// server; only Raekke is answered.
struct TOverblikRaekke
{
    dataoverforsel::StatusOverblikState Raekke;
    int Leverancer = 0;
    bool HarFejl = false;
};

// The days from the earlier to the later date, at least the fortnight up to the later one and at most a month;
// a date of 0 is today.
QList<QDate> OverblikDage(int DatoFra, int DatoTil)
{
    const QDate idag = Hovedmodul::Idag();
    // A number that does not give a valid date counts as today, like 0, so a mistyped date still
    // yields an overview.
    QDate fra = DatoFra > 0 ? Hovedmodul::AfDato(DatoFra) : idag;
    QDate til = DatoTil > 0 ? Hovedmodul::AfDato(DatoTil) : idag;
    if (!fra.isValid())
        fra = idag;
    if (!til.isValid())
        til = idag;
    // Must come before the clamp, which measures both its limits back from the later date.
    if (fra > til)
        std::swap(fra, til);
    // The later date stands firm and only the earlier one moves. The lower limit is 30 days back
    // and the upper 13, so the limits are in the right order as clamp requires.
    fra = std::clamp(fra, til.addDays(-(kMestDage - 1)), til.addDays(-(kFaerrestDage - 1)));
    QList<QDate> dage;
    for (QDate d = fra; d <= til; d = d.addDays(1))
        dage.append(d);
    return dage;
}

// Reads the frequencies and the deliveries of the period into maps with one query each, then goes
// through the companies and settles each cell from the maps, so there is no query per company and
// day.
void StatusOverblik(sqlite3 *Db, TFacade::TListStatusOverblik &A)
{
    const QList<QDate> dage = OverblikDage(A.datoFra, A.datoTil);
    // The same two limits are used for the deliveries and for the search on an invoice number, so
    // both cover just the days shown.
    const int fra = Hovedmodul::Dato(dage.first());
    const int til = Hovedmodul::Dato(dage.last());
    const QDate idag = Hovedmodul::Idag();

    // The two heading rows have the same form as the company rows. Position i in their lists is
    // the same day as position i in the codes and texts of each company, so all must be filled
    // from dage in the same order.
    auto titler = std::make_shared<dataoverforsel::TStatusOverblikState>();
    auto datoer = std::make_shared<dataoverforsel::TStatusOverblikState>();
    titler->setId(QStringLiteral("kolonneTitler"));
    datoer->setId(QStringLiteral("kolonneDatoer"));
    QStringList titelTekster;
    QStringList datoTekster;
    QList<int> datoTal;
    for (const QDate &d : dage) {
        titelTekster.append(QString::fromUtf8(kUgedage[d.dayOfWeek() - 1]));
        // Day and month only, for display; the full date with its year goes in the numbers beside
        // it.
        datoTekster.append(d.toString(QStringLiteral("dd-MM")));
        datoTal.append(Hovedmodul::Dato(d));
    }
    titler->setStrings(titelTekster);
    datoer->setStrings(datoTekster);
    datoer->setTals(datoTal);
    A.kolonneTitler = titler;
    A.kolonneDatoer = datoer;

    // A company without a frequency gets no entry, and is then never shown as expected or not
    // delivered.
    std::map<QString, TFrekvens> frekvenser;
    TSqlStatement f(Db,
        "SELECT virk_id, mandag, tirsdag, onsdag, torsdag, fredag, lordag, sondag, interval_startdato, "
        "interval_dage, maanedlige_dage, frekvens_type FROM leveringsfrekvens");
    while (f.Step()) {
        TFrekvens &fr = frekvenser[f.Text(0)];
        for (int i = 0; i < 7; ++i)
            fr.Ugedag[i] = f.Int(1 + i) != 0;
        // A stored start that gives no valid date is harmless here: Forventer tests it and expects
        // nothing for an interval.
        fr.Start = Hovedmodul::AfDato(int(f.Int(8)));
        fr.Dage = int(f.Int(9));
        fr.DagIMaaned = int(f.Int(10));
        fr.Type = dataoverforsel::FrequencyTypes(f.Int(11));
    }

    // The worst status and the number of deliveries of each company's days.
    std::map<QString, std::map<int, std::pair<int, int>>> leveret;
    // min(status) is the worst one, because lower is worse: deliveries with status 1, 3 and 5 on a
    // day give 1 and the count 3. BETWEEN works on the dates as numbers because yyyymmdd sorts as
    // the calendar does.
    TSqlStatement l(Db,
        "SELECT virk_id, dato, min(status), count(*) FROM leverance WHERE dato BETWEEN ?1 AND ?2 GROUP BY virk_id, "
        "dato");
    l.Bind(1, fra).Bind(2, til);
    while (l.Step())
        leveret[l.Text(0)][int(l.Int(1))] = {int(l.Int(2)), int(l.Int(3))};

    // Picks the rows. The name search matches a part of the name, while the invoice number must
    // match whole. The invoice search only chooses companies: a company found that way is still
    // shown with all its deliveries of the period, not just the one searched for. Suspended
    // companies stay in and are marked; those with a deletion mark are left out.
    TSqlStatement v(Db,
        "SELECT v.id, v.navn, v.suspenderet FROM dataoverforsel_virksomhed v WHERE v.afgiver = 1 AND "
        "v.sletmarkering = 0 AND (?1 = '' OR instr(lower(v.navn), lower(?1)) > 0) AND (?2 = '' OR EXISTS (SELECT 1 "
        "FROM leverance l WHERE l.virk_id = v.id AND l.faktura_nr = ?2 AND l.dato BETWEEN ?3 AND ?4))");
    // Spaces around the search texts are removed, so a field with only spaces counts as empty and
    // does not narrow the list.
    v.Bind(1, A.afgiver.trimmed()).Bind(2, A.fakturaNr.trimmed()).Bind(3, fra).Bind(4, til);
    std::vector<TOverblikRaekke> raekker;
    while (v.Step()) {
        TOverblikRaekke r;
        const QString virkId = v.Text(0);
        const auto frekvens = frekvenser.find(virkId);
        // For a company without deliveries this adds an empty map, so the search per day below
        // simply finds nothing.
        const auto &dageLeveret = leveret[virkId];
        QList<int> koder;
        QStringList tekster;
        for (const QDate &d : dage) {
            const auto dag = dageLeveret.find(Hovedmodul::Dato(d));
            int kode = 0;
            QString tekst;
            // What was delivered goes before what was expected, so a day with a delivery shows its
            // worst status even when none was due. With Monday as delivery day and nothing
            // received, last Monday gives 6 and today, if a Monday, gives 7. A day neither
            // delivered nor due keeps 0 and an empty text.
            if (dag != dageLeveret.end()) {
                kode = dag->second.first;
                tekst = QString::number(dag->second.second);
                r.Leverancer += dag->second.second;
            } else if (frekvens != frekvenser.end() && frekvens->second.Forventer(d)) {
                // Today counts as still expected, because the delivery can come later in the day.
                kode = d >= idag ? kForventet : kIkkeLeveret;
            }
            // Codes 1 to 4 and 6 mark the company as having something to follow up; 0, 5 and 7 do
            // not. One such day is enough for the whole row.
            r.HarFejl = r.HarFejl || (kode >= 1 && kode < kStatusOk) || kode == kIkkeLeveret;
            koder.append(kode);
            tekster.append(tekst);
        }
        auto raekke = std::make_shared<dataoverforsel::TStatusOverblikState>();
        raekke->setId(virkId);
        raekke->setVirkid(virkId);
        raekke->setVirkNavn(v.Text(1));
        raekke->setVirkSuspenderet(v.Int(2) != 0);
        raekke->setTals(koder);
        raekke->setStrings(tekster);
        r.Raekke = raekke;
        // Visning 0 shows only the companies marked above. The others are dropped after their
        // cells are worked out, as the mark is not known before.
        if (A.visning != 0 || r.HarFejl)
            raekker.push_back(std::move(r));
    }
    // By the number of deliveries in the period, or by name.
    std::stable_sort(raekker.begin(), raekker.end(), [&A](const TOverblikRaekke &X, const TOverblikRaekke &Y) {
        // Sortering 0 puts the most deliveries first, so 5 comes before 3, and falls through to
        // the name when the numbers are equal. Other values go straight to the name.
        if (A.sortering == 0 && X.Leverancer != Y.Leverancer)
            return X.Leverancer > Y.Leverancer;
        return QString::localeAwareCompare(X.Raekke->virkNavn(), Y.Raekke->virkNavn()) < 0;
    });
    // Emptied first, so the answer holds just these rows in the sorted order.
    A.Result.clear();
    for (TOverblikRaekke &r : raekker)
        A.Result.append(r.Raekke);
}

// One delivery of the demo with at most one line. SeedDagensLeverancer turns it into a row in
// leverance and, for an invoice, one in leverance_linie.
struct TDemoLeverance
{
    const char *VirkId;
    // Counted back from the day the database is seeded, so the overview has recent deliveries
    // whenever that is done.
    int DageSiden;
    int Status;
    int SystemNummer;
    qint64 KundeNr;
    const char *KundeNavn;
    dataoverforsel::LeverancetypeKode Type;
    // Null marks a delivery without lines. The seeding tests this field and not Type, so for a
    // loan it must be null.
    const char *Tekst; // the one line of an invoice
    const char *Varegruppe;
    int Konto;
    qint64 Antal;
    qint64 BeloebOere;
};

// Today's and yesterday's invoices of Foderstoffen in each status, the other companies' deliveries of the
// fortnight. Deliveries that came in today and yesterday are not booked yet.
constexpr TDemoLeverance kDagensLeverancer[] = {
    {"1502-1", 0, 1, kOestergaard, 40117, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Kalkammonsalpeter 27 N", "Gødning", 211000, 3000, 123456},
    {"1502-1", 0, 3, 5002, 40118, "Vestergård v/ Grete Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Slagtesvinefoder 3-fase", "Foder", 201000, 2000, 562500},
    {"1502-1", 0, 5, kOestergaard, 40117, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Mineralblanding svin", "Foder", 201005, 100, 72500},
    {"1502-1", 1, 2, kOestergaard, 40117, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Slagtesvinefoder 3-fase", "Foder", 201000, 4000, 1125000},
    {"1502-1", 1, 4, 5002, 40118, "Vestergård v/ Grete Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "NPK 21-3-10 Gødning", "Gødning", 211000, 1500, 416250},
    {"1502-3", 3, 3, kOestergaard, 7712, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Vinterbyg, certificeret udsæd", "Udsæd", 221000, 800, 368000},
    {"1502-3", 4, 5, kOestergaard, 7712, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Halmsnor 130 m", "Diverse", 321000, 12, 54000},
    {"1550-1", 2, 4, kOestergaard, 0, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::LAAN, nullptr,
        nullptr, 0, 0, 0},
    {"1550-1", 6, 5, kOestergaard, 0, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::LAAN, nullptr,
        nullptr, 0, 0, 0},
    {"1502-2", 9, 5, kOestergaard, 3306, "Østergård v/ Hans Demo", dataoverforsel::LeverancetypeKode::FAKTURA,
        "Mejetærskning hvede", "Maskinarbejde", 301000, 14, 1050000},
};

// One error of a demo delivery. Its line number is not given here but counted from the order of
// the entries.
struct TDemoFejl
{
    // Changing the order of kDagensLeverancer moves the errors to other deliveries, since this is
    // a position and not an id.
    int Leverance; // index in kDagensLeverancer
    int Fejlnr;
    const char *Data;
    const char *Tekst;
};

// Errors of the same delivery must stand next to each other, because the numbering starts again at
// 1 when the delivery changes. The two with 108 have the number SkiftStatus clears, so they are
// replaced when that invoice is run again.
constexpr TDemoFejl kDemoFejl[] = {
    {0, 108, "Kalkammonsalpeter 27 N", "Vareteksten har ingen konteringsregel."},
    {0, 108, "Bindegarn", "Vareteksten har ingen konteringsregel."},
    {1, 301, "10002", "Ejendommen har ikke givet samtykke til virksomheden."},
    {3, 215, "Fakturadato 31-11", "Fakturadatoen er ugyldig."},
    {3, 216, "Forfaldsdato", "Forfaldsdatoen mangler."},
    {4, 302, "Kunde 40118", "Samtykket afventer ejendommens bekræftelse."},
    {5, 301, "Kunde 7712", "Ejendommen har ikke givet samtykke til virksomheden."},
};

// Stores the demo's recent deliveries with their lines, errors and frequencies. It makes no
// postings in the cash book. The companies and the properties must exist, and so far only delivery
// number 1 may be taken.
void SeedDagensLeverancer(sqlite3 *Db)
{
    const QDate idag = Hovedmodul::Idag();
    // Number 1 belongs to the January invoice. The count is raised before use, so the first entry
    // gets 2 and the tenth 11; the extra line and the errors below find their deliveries by these
    // numbers.
    qint64 nummer = 1;
    for (const TDemoLeverance &l : kDagensLeverancer) {
        ++nummer;
        const int dato = Hovedmodul::Dato(idag.addDays(-l.DageSiden));
        // The id is made of company, date and number, so the first entry becomes 1502-1, the date
        // and 2, joined by hyphens.
        const QString id = QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(l.VirkId)).arg(dato).arg(nummer);
        // An invoice number is the year and the delivery's number plus 400 in four digits, so
        // number 2 ends in -0402. A loan gets LAAN and its number instead, such as LAAN-9.
        const QString faktura = l.Tekst
            ? QStringLiteral("%1-%2").arg(dato / 10000).arg(nummer + 400, 4, 10, QLatin1Char('0'))
            : QStringLiteral("LAAN-%1").arg(nummer);
        // The delivery's date also serves as the date of last change, through the reuse of ?6.
        TSqlStatement(Db,
            "INSERT INTO leverance (id, nummer, virk_id, system_nummer, faktura_nr, dato, kunde_nr, kunde_navn, "
            "status, "
            "xml, leveret, ajour_dato, ajour_ini, leverancetype) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 1, "
            "?6, "
            "'DATA', ?11)")
            .Bind(1, id)
            .Bind(2, nummer)
            .Bind(3, QString::fromLatin1(l.VirkId))
            .Bind(4, l.SystemNummer)
            .Bind(5, faktura)
            .Bind(6, dato)
            .Bind(7, l.KundeNr)
            .Bind(8, QString::fromUtf8(l.KundeNavn))
            .Bind(9, l.Status)
            .Bind(10,
                QStringLiteral("<Faktura><Nummer>%1</Nummer><Kunde>%2</Kunde></Faktura>").arg(faktura).arg(l.KundeNr))
            .Bind(11, int(l.Type))
            .Run();
        // A loan has no lines and is finished here. Going on would read the texts that are null
        // for it.
        if (!l.Tekst)
            continue;
        TSqlStatement(Db,
            "INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, "
            "levering, konto) VALUES (?1, 1, ?2, 'K', ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, id)
            .Bind(2, QString::fromUtf8(l.Tekst))
            .Bind(3, l.Antal)
            .Bind(4, l.BeloebOere)
            .Bind(5, QString::fromUtf8(l.Varegruppe))
            .Bind(6, QString::number(dato))
            .Bind(7, l.Konto)
            .Run();
    }
    // Today's invoice in error also holds the twine that no rule places.
    TSqlStatement(Db,
        "INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, levering, "
        "konto) SELECT id, 2, 'Bindegarn', 'K', 1200, 86000, 'Diverse', CAST(dato AS TEXT), 0 FROM leverance WHERE "
        "nummer = 2")
        .Run();
    // Start at a position no entry has, so that the first error is seen as belonging to a new
    // delivery.
    int linie = 0;
    int forrige = -1;
    for (const TDemoFejl &f : kDemoFejl) {
        // The entries for deliveries 0, 0, 1, 3, 3, 4, 5 thus get the line numbers 1, 2, 1, 1, 2,
        // 1, 1, which keeps delivery and line unique as the table's key demands.
        linie = f.Leverance == forrige ? linie + 1 : 1;
        forrige = f.Leverance;
        // The position becomes the delivery's number by adding 2: position 3 is number 5. Id,
        // status and date are copied from the delivery, so the error row shows the status the
        // delivery was seeded with. If no delivery had the number, nothing would be inserted.
        TSqlStatement(Db,
            "INSERT INTO leverance_fejl (leverance_id, fejl_linie, status, fejlnr, fejldata, fejltekst, ajour_dato, "
            "ajour_ini) SELECT id, ?2, status, ?3, ?4, ?5, dato, 'DATA' FROM leverance WHERE nummer = ?1")
            .Bind(1, qint64(f.Leverance) + 2)
            .Bind(2, linie)
            .Bind(3, f.Fejlnr)
            .Bind(4, QString::fromUtf8(f.Data))
            .Bind(5, QString::fromUtf8(f.Tekst))
            .Run();
    }
    // Foderstoffen delivers on Mondays and Thursdays, Demo Grovvarer every week from today, Demo Realkredit on
    // the first of the month.
    const int idagTal = Hovedmodul::Dato(idag);
    // The types are 0 for the weekdays, 1 for the interval that starts today with 7 days, and 2
    // for the monthly one on day 1. The fields a type does not use are 0.
    TSqlStatement(Db,
        "INSERT INTO leveringsfrekvens (virk_id, mandag, tirsdag, onsdag, torsdag, fredag, lordag, sondag, "
        "interval_startdato, interval_dage, maanedlige_dage, frekvens_type, ajour_dato, ajour_ini) VALUES "
        "('1502-1', 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, ?1, 'LANDSADM'), "
        "('1502-3', 0, 0, 0, 0, 0, 0, 0, ?1, 7, 0, 1, ?1, 'LANDSADM'), "
        "('1550-1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, ?1, 'LANDSADM')")
        .Bind(1, idagTal)
        .Run();
    // Only this company gets a fetch time; the day lists of the others answer 0 for it.
    TSqlStatement(Db, "INSERT INTO samtykke_hentning (virk_id, dato, klok) VALUES ('1502-1', ?1, 60000)")
        .Bind(1, idagTal)
        .Run();
}

} // namespace

// Can be run at each start, since existing tables are left alone. For the same reason a column
// added here does not reach a database that already has the table. leverance comes first, as the
// lines and errors refer to it.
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
        xml TEXT NOT NULL DEFAULT '',
        leveret INTEGER NOT NULL DEFAULT 0,
        note TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        leverancetype INTEGER NOT NULL DEFAULT 0))");
    // konto is 0 for a line that has no account, as with the seeded twine. The pair of delivery
    // and line number is the key, which the ids made in Linier build on.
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
    // The reference has no cascade, so a delivery's errors and lines must be deleted before the
    // delivery itself, as sletLeverance does.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leverance_fejl (
        leverance_id TEXT NOT NULL REFERENCES leverance,
        fejl_linie INTEGER NOT NULL,
        status INTEGER NOT NULL,
        fejlnr INTEGER NOT NULL,
        fejldata TEXT NOT NULL,
        fejltekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        PRIMARY KEY (leverance_id, fejl_linie)))");
    // The company as primary key is what keeps it to one frequency, and GemFrekvens needs that key
    // for its conflict clause.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS leveringsfrekvens (
        virk_id TEXT PRIMARY KEY REFERENCES dataoverforsel_virksomhed,
        mandag INTEGER NOT NULL,
        tirsdag INTEGER NOT NULL,
        onsdag INTEGER NOT NULL,
        torsdag INTEGER NOT NULL,
        fredag INTEGER NOT NULL,
        lordag INTEGER NOT NULL,
        sondag INTEGER NOT NULL,
        interval_startdato INTEGER NOT NULL,
        interval_dage INTEGER NOT NULL,
        maanedlige_dage INTEGER NOT NULL,
        frekvens_type INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
    // When the company last fetched its consents.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS samtykke_hentning (
        virk_id TEXT PRIMARY KEY REFERENCES dataoverforsel_virksomhed,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL))");
}

// Ties the facade's methods to the functions above. Those that only read ask for read access and
// use With; those that change ask for the national right and do all their work in one Transaction,
// with the check for a known delivery or company inside it.
void RegisterLeverancer(TFacade &Facade)
{
    Facade.hentUdskDataFaktura(TAccess::Read, [](TCall &C, TFacade::THentUdskDataFaktura &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            // The head goes first because it refuses an unknown delivery; the lines alone would
            // just come back empty.
            Hoved(Db, A.leveranceId, A.faktura);
            Linier(Db, A.leveranceId, A.linier);
        });
    });
    Facade.hentUdskDataFakturaFraKassereg(TAccess::Read, [](TCall &C, TFacade::THentUdskDataFakturaFraKassereg &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            // All postings of a delivery carry the same date, voucher, idfelt1, idfelt2 and
            // delivery id, so whichever one the keys hit leads to the same invoice, and one row is
            // enough.
            TSqlStatement q(Db,
                "SELECT idfelt_beskrivelse FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = ?2 AND "
                "posterings_dato = ?3 AND bilag = ?4 AND idfelt2 = ?5 LIMIT 1");
            q.Bind(1, A.systemNummer).Bind(2, A.idfelt1).Bind(3, A.posteringsDato).Bind(4, A.bilagPostering);
            q.Bind(5, A.idfelt2);
            // Without a matching posting the id stays empty, no delivery is found for it, and
            // Hoved refuses as for an unknown delivery.
            const QString id = q.Step() ? q.Text(0) : QString();
            Hoved(Db, id, A.faktura);
            Linier(Db, id, A.linier);
        });
    });
    Facade.listStatusOverblik(TAccess::Read, [](TCall &C, TFacade::TListStatusOverblik &A) {
        C.Server.Db.With([&](sqlite3 *Db) { StatusOverblik(Db, A); });
    });
    Facade.listLeveranceStatusVirksomhedDag(TAccess::Read, [](TCall &C, TFacade::TListLeveranceStatusVirksomhedDag &A) {
        C.Server.Db.With([&](sqlite3 *Db) { LeverancerPaaDag(Db, A); });
    });
    Facade.gemLeveranceStatus(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemLeveranceStatus &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Only the note is saved, with date and initials. A status sent along is ignored,
            // since it must change through skiftStatusForLeveranceStatus, where the booking takes
            // place.
            KendtLeverance(Db, A.leveranceStatus->id());
            TSqlStatement(Db, "UPDATE leverance SET note = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
                .Bind(1, A.leveranceStatus->id())
                .Bind(2, A.leveranceStatus->note())
                .Bind(3, Hovedmodul::Today())
                .Bind(4, C.User ? C.User->UserId : QString())
                .Run();
        });
    });
    // A double-click on a delivery's status. An invoice not yet posted is run through the transfer: each line
    // a rule places is posted once, also when the change is repeated, and the delivery is posted (5) once all
    // are, else it has an error in its goods (1) with one error per line left. A loan delivery not posted is held
    // back (4) or let go again (3), one in error put back (3); a posted delivery stays posted. The whole delivery
    // is answered.
    Facade.skiftStatusForLeveranceStatus(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSkiftStatusForLeveranceStatus &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Only the id is taken from what the caller sends. The current status is read from
                // the table, so an outdated one on the screen has no effect.
                const QString id = A.leveranceStatus->id();
                KendtLeverance(Db, id);
                SkiftStatus(Db, id, C.User ? C.User->UserId : QString());
                // Read again after the change and within the same transaction, so the answer shows
                // the stored status, date and initials, and the stored note rather than one the
                // caller may have sent.
                TSqlStatement q(Db, std::string("SELECT ") + kStatusKolonner + " FROM leverance WHERE id = ?1");
                q.Bind(1, id);
                q.Step();
                return LeveranceStatus(q);
            });
        });
    // The delivery with its lines and errors; what it posted stays in the property's cash book.
    Facade.sletLeverance(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSletLeverance &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The delivery must belong to the company given, so that an id paired with the wrong
            // company is refused and nothing is deleted.
            KendtLeverance(Db, A.leveranceId, A.virkId);
            // The order is needed: errors and lines refer to the delivery, which therefore goes
            // last.
            for (const char *sql : {"DELETE FROM leverance_fejl WHERE leverance_id = ?1",
                     "DELETE FROM leverance_linie WHERE leverance_id = ?1", "DELETE FROM leverance WHERE id = ?1"})
                TSqlStatement(Db, sql).Bind(1, A.leveranceId).Run();
        });
    });
    Facade.listLeveranceFejllistePaaStatus(TAccess::Read, [](TCall &C, TFacade::TListLeveranceFejllistePaaStatus &A) {
        // Lists the delivery's errors whatever their status. An unknown delivery is not refused
        // here but gives an empty list, the same as one without errors.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            dataoverforsel::LeveranceFejllisteStateArray liste;
            TSqlStatement q(Db,
                "SELECT fejl_linie, status, fejlnr, fejldata, ajour_dato, ajour_ini, fejltekst FROM leverance_fejl "
                "WHERE leverance_id = ?1 ORDER BY fejl_linie");
            q.Bind(1, A.leveranceId);
            while (q.Step()) {
                auto f = std::make_shared<dataoverforsel::TLeveranceFejllisteState>();
                // Made like the ids of the lines, from the delivery's id and the error's number,
                // so it stays the same as long as the error is kept.
                f->setId(A.leveranceId + QLatin1Char('-') + QString::number(q.Int(0)));
                f->setStatus(int(q.Int(1)));
                f->setFejlnr(int(q.Int(2)));
                f->setFejldata(q.Text(3));
                f->setAjourforingsdato(int(q.Int(4)));
                f->setAjourInit(q.Text(5));
                f->setFejltekst(q.Text(6));
                liste.append(f);
            }
            return liste;
        });
    });
    Facade.hentLeveranceSomXML(TAccess::Read, [](TCall &C, TFacade::THentLeveranceSomXML &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Refuses an unknown delivery first, so the step below is sure to have a row. A
            // delivery stored without XML answers an empty text.
            KendtLeverance(Db, A.leveranceId);
            TSqlStatement q(Db, "SELECT xml FROM leverance WHERE id = ?1");
            q.Bind(1, A.leveranceId);
            q.Step();
            return q.Text(0);
        });
    });
    Facade.findLeveringsfrekevens(TAccess::Read, [](TCall &C, TFacade::TFindLeveringsfrekevens &A) {
        // The list holds one frequency at most. A company without one gives an empty list and no
        // refusal, so the caller can offer to make a new one.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            dataoverforsel::LeveringsfrekevensStateArray liste;
            TSqlStatement q(Db,
                std::string("SELECT ") + kFrekvensKolonner
                    + " FROM leveringsfrekvens f JOIN dataoverforsel_virksomhed v ON v.id = f.virk_id WHERE f.virk_id "
                      "= ?1");
            q.Bind(1, A.virkId);
            while (q.Step())
                liste.append(Frekvens(q));
            return liste;
        });
    });
    Facade.gemLeveringsfrekevens(TAccess::Change(Right::National()), [](TCall &C, TFacade::TGemLeveringsfrekevens &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) { GemFrekvens(Db, C, A.leveringsfrekevens); });
    });
}

// Foderstoffen's invoice of 15 January of the demo's year to Østergård (customer 40117), booked in its cash
// book.
void SeedLeverancer(sqlite3 *Db)
{
    // The year is moved four digits up and 115 added for 15 January: 2024 would give 20240115.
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
        // The day of delivery is the date number less 2, so 13 January. Plain subtraction works
        // only because the day stays within the month.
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
    // Must come after the lines are stored, since it reads them back for the postings and the
    // total.
    Bogfoer(Db, id);
    // Must come after the January invoice, which holds number 1; this continues from 2.
    SeedDagensLeverancer(Db);
    // Only the two refusals are stored by code. The texts for errors 108 and 109 are written on
    // each error row and need no lookup here.
    for (const TRefusal &t : {kLeveranceUkendt, kFrekvensVirksomhedUkendt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

// Adds one unposted invoice of today, status 3, with Antal lines, to try the transfer on a large
// delivery. With Antal 0 it has a head and no lines. No placements or postings are made here.
void GenererLeveranceLinier(sqlite3 *Db, int Antal)
{
    const int dato = Hovedmodul::Today();
    // Continues after the highest number, so it can be called several times: each call makes a
    // delivery with its own number and id.
    TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM leverance");
    n.Step();
    const qint64 nummer = n.Int(0);
    const QString id = QStringLiteral("1502-1-%1-%2").arg(dato).arg(nummer);
    // Adding 9000 keeps the numbers away from the seeded ones: delivery 12 ends in -9012, while
    // the seed uses 402 and up.
    const QString faktura = QStringLiteral("%1-%2").arg(dato / 10000).arg(nummer + 9000);
    TSqlStatement(Db,
        "INSERT INTO leverance (id, nummer, virk_id, system_nummer, faktura_nr, dato, kunde_nr, kunde_navn, status, "
        "xml, leveret, ajour_dato, ajour_ini, leverancetype) VALUES (?1, ?2, '1502-1', ?3, ?4, ?5, 40117, 'Østergård "
        "v/ Hans Demo', 3, ?6, 1, ?5, 'DATA', ?7)")
        .Bind(1, id)
        .Bind(2, nummer)
        .Bind(3, kOestergaard)
        .Bind(4, faktura)
        .Bind(5, dato)
        .Bind(6, QStringLiteral("<Faktura><Nummer>%1</Nummer><Kunde>40117</Kunde></Faktura>").arg(faktura))
        .Bind(7, int(dataoverforsel::LeverancetypeKode::FAKTURA))
        .Run();
    // Prepared once and used for all the lines, so the text is not parsed again for each.
    TSqlStatement q(Db,
        "INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, antal2, beloeb_oere, varegruppe, "
        "levering, konto) VALUES (?1, ?2, ?3, 'K', ?4, 0, ?5, 'Foder', ?6, 201000)");
    for (int i = 1; i <= Antal; ++i) {
        q.Bind(1, id)
            .Bind(2, i)
            .Bind(3, QStringLiteral("Foderblanding %1").arg(i))
            .Bind(4, qint64(100 * (i % 50 + 1)))
            .Bind(5, qint64(1000 + 37 * i))
            .Bind(6, QString::number(dato));
        q.Run();
        // SQLite takes no new values on a statement that has run until it is reset.
        q.Reset();
    }
}

// Adds Antal delivering companies with 31 days of deliveries each, to fill the overview. The ids
// follow from the company's number and the day, so it expects a database that does not have these
// companies yet.
void GenererStatusAfgivere(sqlite3 *Db, int Antal)
{
    const QDate idag = Hovedmodul::Idag();
    TSqlStatement v(Db,
        "INSERT INTO dataoverforsel_virksomhed (id, proj_nr, virk_nr, cvr, navn, afgiver) VALUES (?1, 1600, ?2, 0, ?3, "
        "1)");
    // The delivery's number is found inside the insert, after the highest one stored, so each
    // insert must have run before the next.
    TSqlStatement l(Db,
        "INSERT INTO leverance (id, nummer, virk_id, system_nummer, faktura_nr, dato, kunde_nr, kunde_navn, status, "
        "leveret, ajour_dato, ajour_ini) VALUES (?1, (SELECT coalesce(max(nummer), 0) + 1 FROM leverance), ?2, ?3, ?4, "
        "?5, 1, 'Østergård v/ Hans Demo', ?6, 1, ?5, 'DATA')");
    for (int i = 1; i <= Antal; ++i) {
        const QString virkId = QStringLiteral("1600-%1").arg(i);
        // The number is padded to four digits so that names sort in number order: Afgiver 0002
        // comes before Afgiver 0010.
        v.Bind(1, virkId).Bind(2, i).Bind(3, QStringLiteral("Afgiver %1").arg(i, 4, 10, QLatin1Char('0')));
        v.Run();
        v.Reset();
        // A delivery on every day of the month up to today, in each status in turn.
        for (int d = 0; d < kMestDage; ++d) {
            const int dato = Hovedmodul::Dato(idag.addDays(-d));
            // The status goes through 1 to 5 by company and day: company 1 has 2 today, 5 three
            // days ago and 1 four days ago, while company 2 starts at 3. With a single delivery
            // per day, the status is also the code of the cell.
            l.Bind(1, QStringLiteral("%1-%2").arg(virkId).arg(dato))
                .Bind(2, virkId)
                .Bind(3, kOestergaard)
                .Bind(4, QStringLiteral("S%1-%2").arg(i).arg(d))
                .Bind(5, dato)
                .Bind(6, 1 + (i + d) % 5);
            l.Run();
            l.Reset();
        }
    }
}

} // namespace Dataoverforsel
