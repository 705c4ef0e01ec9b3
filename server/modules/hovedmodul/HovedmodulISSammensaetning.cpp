// I/S compositions: which properties take part in a partnership property (an I/S) for a period, with
// which numbers and shares. Each I/S keeps periods that do not overlap, the last one usually open-ended
// (99991231); a period holds its number of shares (100: the shares are percentages) and its participants.
// Shares are kept in hundredths, and together they may not pass the number of shares; when that number
// changes, every share follows it, so each participant keeps its percentage. A participant line names
// its I/S only by district and period, so a new participant joins the I/S the session read last; its
// first participant creates the composition. Copying a period ends it on the day given and starts a copy
// the day after; deleting one gives its end to the period just before it.

#include <utility>

#include <QDate>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Hovedmodul {
namespace {

// Each constant here has its text in kISTekster, which the seeding stores under the same number. A
// new refusal needs an entry in both places.
constexpr int kAntalDeleForLille = 1403005;
constexpr int kIntetIS = 1403010;
constexpr int kDeltagerEjendomUkendt = 1403011;
constexpr int kDeltagerErIS = 1403012;
constexpr int kDeltagerFindes = 1403013;
constexpr int kNummerBrugt = 1403014;
constexpr int kNummerUgyldigt = 1403015;
constexpr int kAndelForLille = 1403016;
constexpr int kAndeleForStore = 1403017;
constexpr int kPeriodeUkendt = 1403018;
constexpr int kIntetAtKopiere = 1403019;
constexpr int kISIngenAdgang = 1403020;
constexpr int kDeltagerUkendt = 1403021;
constexpr int kPeriodeOverlapper = 1403022;

// As a plain yyyymmdd number this is later than any real day, so the comparisons of dates below
// need no special case for an open period.
constexpr int kAabenSlut = 99991231;
constexpr int kProcent = 100;

// The session property that names the I/S read last.
const QString kSessionensIS = QStringLiteral("standin.is.systemNummer");

// The tables refuse two periods of an I/S with the same start, but not two that overlap; that rule
// is kept by KontrollerOverlap. Within a period, a number and a property can each occur once.
// antal_dele and andel are hundredths, so 100 shares are stored as 10000. No delete cascades, so
// participants have to be removed along with their period by the code.
constexpr const char *kISSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS is_periode (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        antal_dele INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_klok INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, dato_fra)))",
    R"(CREATE TABLE IF NOT EXISTS is_deltager (
        id INTEGER PRIMARY KEY,
        periode_id INTEGER NOT NULL REFERENCES is_periode,
        kontospec INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        andel INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_klok INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (periode_id, kontospec),
        UNIQUE (periode_id, system_nummer)))",
};

struct TTekst
{
    int Kode;
    const char *Tekst;
};

constexpr TTekst kISTekster[] = {
    {kAntalDeleForLille, "Antal dele skal være større end 0."},
    {1403081, "Ejendomsnummeret skal være et tal."},
    {kIntetIS, "Vælg I/S-ejendommen, før deltagerne gemmes."},
    {kDeltagerEjendomUkendt, "Deltagerens ejendom findes ikke i kredsen."},
    {kDeltagerErIS, "Et I/S kan ikke være deltager i sig selv."},
    {kDeltagerFindes, "Ejendommen er allerede deltager i I/S'et i perioden."},
    {kNummerBrugt, "Nummeret er allerede brugt af en anden deltager i perioden."},
    {kNummerUgyldigt, "Deltagerens nummer skal være mellem 1 og 99."},
    {kAndelForLille, "Andelen skal være større end 0."},
    {kAndeleForStore, "Andelene bliver tilsammen større end antal dele (100 ved procentdele)."},
    {kPeriodeUkendt, "I/S-sammensætningen for perioden findes ikke."},
    {kIntetAtKopiere, "Perioden slutter senest på datoen, så der er ingen periode at kopiere til."},
    {kISIngenAdgang, "Du har ikke adgang til at rette kredsens I/S-sammensætninger."},
    {kDeltagerUkendt, "Deltageren findes ikke."},
    {kPeriodeOverlapper, "Perioden overlapper en anden periode af I/S'et."},
};

// Packs the time as hhmmss in one number: 14:05:09 becomes 140509, and 09:05:07 becomes 90507,
// without its leading zero.
int Klokken()
{
    const QTime nu = Kalender::Klokken();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

// Goes through QDate because subtracting from the number breaks at the start of a month: 20240301
// has to give 20240229, not 20240300.
int DagenFoer(int Dag)
{
    return Dato(AfDato(Dag).addDays(-1));
}

// The same detour for the day after: 20241231 gives 20250101.
int DagenEfter(int Dag)
{
    return Dato(AfDato(Dag).addDays(1));
}

// An open end travels as 99991231, also when the client sent it empty.
int Slut(int DatoTil)
{
    return DatoTil <= 0 ? kAabenSlut : DatoTil;
}

// FindEjendom fills this by position, so the order of the fields has to match the columns of its
// SELECT.
struct TEjendom
{
    int SystemNummer = 0;
    int KredsNr = 0;
    int EjendomsNummer = 0;
    int Kontoplan = 0;
    QString Navn;
};

// Where becomes part of the SQL text, so it must be a fixed condition from the code; values go in
// as ?1 and ?2. Both are bound on every call, so the condition has to mention both. A property
// listed in ejendom_nedlagt counts as not found. The first match is taken, and E is left untouched
// when there is none.
bool FindEjendom(sqlite3 *Db, const char *Where, int A, int B, TEjendom &E)
{
    TSqlStatement q(Db,
        std::string("SELECT system_nummer, kreds_nr, ejendoms_nummer, kontoplan_nr, navn FROM ejendom e WHERE ") + Where
            + " AND NOT EXISTS (SELECT 1 FROM ejendom_nedlagt n WHERE n.system_nummer = e.system_nummer)");
    q.Bind(1, A).Bind(2, B);
    if (!q.Step())
        return false;
    E = {int(q.Int(0)), int(q.Int(1)), int(q.Int(2)), int(q.Int(3)), q.Text(4)};
    return true;
}

// Both dates belong to the period. Id 0 stands for a period that is not in the table yet, such as
// the frame of a new composition. LaesPeriode fills the fields by position, so their order
// matters.
struct TPeriode
{
    qint64 Id = 0;
    int SystemNummer = 0;
    int DatoFra = 0;
    int DatoTil = 0;
    qint64 AntalDele = 0; // hundredths
};

// The columns must stay in the order LaesPeriode reads them, and the closing space is needed
// because each user appends its own WHERE.
constexpr const char *kPeriodeKolonner = "SELECT id, system_nummer, dato_fra, dato_til, antal_dele FROM is_periode ";

// Leaves P as it was when there is no row. Callers rely on that: they go on to fill the same,
// still empty period as a new one.
bool LaesPeriode(TSqlStatement &Q, TPeriode &P)
{
    if (!Q.Step())
        return false;
    P = {Q.Int(0), int(Q.Int(1)), int(Q.Int(2)), int(Q.Int(3)), Q.Int(4)};
    return true;
}

// A period's id on the wire, on the composition and on its own line alike.
QString PeriodeId(qint64 Id)
{
    return QStringLiteral("P") + QString::number(Id);
}

// The P keeps a period's id apart from other ids: "P12" is looked up as row 12, while an id
// without the P becomes row 0 and is refused. That also stops the empty id of a line whose period
// is not stored yet, so changing, copying or deleting needs a period that a first participant has
// already created.
TPeriode PeriodeAfId(sqlite3 *Db, const QString &Id)
{
    TPeriode p;
    const qint64 row = Id.startsWith(QLatin1Char('P')) ? RowOfId(Id.mid(1)) : 0;
    TSqlStatement q(Db, std::string(kPeriodeKolonner) + "WHERE id = ?1");
    q.Bind(1, row);
    if (row == 0 || !LaesPeriode(q, p))
        throw Refusal(Db, kPeriodeUkendt);
    return p;
}

// Changes need the I/S's district, or national rights.
void KontrollerISAdgang(const TCall &C, sqlite3 *Db, int KredsNr)
{
    // Without a user the type is 0, which is neither 10 nor 21, so the test below stops before it
    // reaches C.User->KredsNr. The rights given at registration look at the kind of user; this is
    // where the user's own district is compared with that of the I/S.
    const int type = C.User ? C.User->UserType : 0;
    const bool land = type == kSystemAdministrator || type == kLandsadministrator;
    const bool kreds = (type == 10 || type == 21) && C.User->KredsNr == KredsNr;
    if (!land && !kreds)
        throw Refusal(Db, kISIngenAdgang);
}

TEjendom EjendomAf(sqlite3 *Db, int SystemNummer)
{
    TEjendom e;
    // FindEjendom binds two values, so "?2 = ?2" takes up the second one with a condition that is
    // true for the 0 passed here.
    if (!FindEjendom(Db, "e.system_nummer = ?1 AND ?2 = ?2", SystemNummer, 0, e))
        throw Refusal(Db, kEjendomUkendt);
    return e;
}

// The last change of a line from three columns of Q from Kolonne on: date, time, initials.
void SaetAjour(hovedmodul::TISOplState &Linie, const TSqlStatement &Q, int Kolonne)
{
    Linie.setAjourDato(int(Q.Int(Kolonne)));
    Linie.setAjourKlok(int(Q.Int(Kolonne + 1)));
    Linie.setAjourIni(Q.Text(Kolonne + 2));
}

// Builds the line of the I/S itself, for a stored period as well as for a new frame. A period with
// Id 0 gets an empty id, since "P0" would look like a stored one.
hovedmodul::ISOplState Partnerlinie(const TEjendom &IS, const TPeriode &P)
{
    auto linie = std::make_shared<hovedmodul::TISOplState>();
    linie->setId(P.Id ? PeriodeId(P.Id) : QString());
    linie->setKreds(IS.KredsNr);
    linie->setKredsISEjendom(IS.KredsNr);
    linie->setEjendom(IS.EjendomsNummer);
    linie->setKontoplannr(IS.Kontoplan);
    linie->setEjendomNavn(IS.Navn);
    linie->setPctAndel(kProcent);
    linie->setAntalDele(double(P.AntalDele) / 100);
    linie->setDatoFra(P.DatoFra);
    linie->setDatoTil(P.DatoTil);
    return linie;
}

// Makes the answer from two queries: the change stamp of the period for the I/S's own line, then
// one line per participant in order of their numbers. IS has to be the property that P belongs to,
// as it gives the district and names of the lines.
hovedmodul::ISSammensaetningState Sammensaetning(sqlite3 *Db, const TEjendom &IS, const TPeriode &P)
{
    auto s = std::make_shared<hovedmodul::TISSammensaetningState>();
    s->setId(PeriodeId(P.Id));
    s->setNewPartnership(false);
    hovedmodul::ISOplState linie = Partnerlinie(IS, P);
    TSqlStatement ajour(Db, "SELECT ajour_dato, ajour_klok, ajour_ini FROM is_periode WHERE id = ?1");
    ajour.Bind(1, P.Id);
    if (ajour.Step())
        SaetAjour(*linie, ajour, 0);
    s->setPartnerShip(linie);

    // Unlike FindEjendom, this join does not leave out properties listed in ejendom_nedlagt, so a
    // participant stays visible in its period after its property is listed there.
    TSqlStatement q(Db,
        "SELECT d.id, d.kontospec, d.andel, d.ajour_dato, d.ajour_klok, d.ajour_ini, e.ejendoms_nummer, "
        "e.kontoplan_nr, e.navn FROM is_deltager d JOIN ejendom e ON e.system_nummer = d.system_nummer "
        "WHERE d.periode_id = ?1 ORDER BY d.kontospec");
    q.Bind(1, P.Id);
    hovedmodul::ISOplStateArray deltagere;
    while (q.Step()) {
        auto d = std::make_shared<hovedmodul::TISOplState>();
        d->setId(IdOfRow(q.Int(0)));
        // GemDeltager only accepts participants from the I/S's own district, so the I/S's number
        // holds for each of them.
        d->setKreds(IS.KredsNr);
        d->setKredsISEjendom(IS.KredsNr);
        d->setEjendom(int(q.Int(6)));
        d->setKontoplannr(int(q.Int(7)));
        d->setEjendomNavn(q.Text(8));
        d->setKontospec(int(q.Int(1)));
        d->setAndel(double(q.Int(2)) / 100);
        d->setAntalDele(double(P.AntalDele) / 100);
        // Both numbers are hundredths, so the scale cancels out: 2 of 8 shares is 200 * 100 / 800
        // = 25 percent. The test keeps a period with 0 shares from dividing by zero.
        d->setPctAndel(P.AntalDele > 0 ? double(q.Int(2)) * kProcent / double(P.AntalDele) : 0);
        d->setDatoFra(P.DatoFra);
        d->setDatoTil(P.DatoTil);
        d->setIsPartner(true);
        SaetAjour(*d, q, 3);
        deltagere.append(d);
    }
    s->setPartner(deltagere);
    return s;
}

// The first day after Dato on which another period of the I/S starts; 0 when none does.
int NaesteStart(sqlite3 *Db, int SystemNummer, int Dag)
{
    TSqlStatement q(Db, "SELECT min(dato_fra) FROM is_periode WHERE system_nummer = ?1 AND dato_fra > ?2");
    q.Bind(1, SystemNummer).Bind(2, Dag);
    // min() answers one row even when nothing matches, with NULL in it, so a successful step alone
    // does not mean that a later period exists.
    return q.Step() && !q.IsNull(0) ? int(q.Int(0)) : 0;
}

// Two periods overlap when each starts no later than the other ends, with both end days counted.
// Against 20240101-20241231, a period starting on 20241231 is refused and one starting on 20250101
// is accepted. Udenom is the id of a period to leave out of the comparison; 0 leaves out none.
void KontrollerOverlap(sqlite3 *Db, int SystemNummer, int Fra, int Til, qint64 Udenom)
{
    TSqlStatement q(
        Db, "SELECT 1 FROM is_periode WHERE system_nummer = ?1 AND dato_fra <= ?3 AND dato_til >= ?2 AND id <> ?4");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, Udenom);
    if (q.Step())
        throw Refusal(Db, kPeriodeOverlapper);
}

// Udenom leaves out the participant being changed, so that its old share is not counted on top of
// its new one; a new participant passes 0. sum() over no rows is NULL, which coalesce turns into 0
// for a period without participants.
qint64 SumAfAndele(sqlite3 *Db, qint64 PeriodeId, qint64 Udenom)
{
    TSqlStatement q(Db, "SELECT coalesce(sum(andel), 0) FROM is_deltager WHERE periode_id = ?1 AND id <> ?2");
    q.Bind(1, PeriodeId).Bind(2, Udenom);
    return q.Step() ? q.Int(0) : 0;
}

// The period a new participant joins: the session's I/S's period that starts on the line's first day,
// made when the I/S has none there.
TPeriode PeriodeForNyDeltager(TCall &C, sqlite3 *Db, const hovedmodul::TISOplState &Linie, TEjendom &IS)
{
    bool ok = false;
    // getPartnerShip sets this property, so the I/S must have been read in the same session before
    // a participant can be added. The district of the line has to match too, which refuses a line
    // from another district than the I/S read last.
    const int systemNummer = C.Server.Sessions.Property(C.SessionId, kSessionensIS).toInt(&ok);
    if (!ok || !FindEjendom(Db, "e.system_nummer = ?1 AND e.kreds_nr = ?2", systemNummer, Linie.kreds(), IS))
        throw Refusal(Db, kIntetIS);
    KontrollerISAdgang(C, Db, IS.KredsNr);
    TPeriode p;
    TSqlStatement q(Db, std::string(kPeriodeKolonner) + "WHERE system_nummer = ?1 AND dato_fra = ?2");
    q.Bind(1, IS.SystemNummer).Bind(2, Linie.datoFra());
    // An existing period is used as it stands; the end date and number of shares on the
    // participant's line count only when a period is created.
    if (LaesPeriode(q, p))
        return p;
    p.SystemNummer = IS.SystemNummer;
    p.DatoFra = Linie.datoFra();
    p.DatoTil = Slut(Linie.datoTil());
    p.AntalDele = Hundrededele(C, Linie.antalDele());
    if (p.AntalDele <= 0)
        throw Refusal(Db, kAntalDeleForLille);
    // The start is checked here because it comes straight from the client, and an end before the
    // start would make a period that contains no days and escapes the overlap test's meaning.
    if (!AfDato(p.DatoFra).isValid() || p.DatoTil < p.DatoFra)
        throw Refusal(Db, kPeriodeUkendt);
    KontrollerOverlap(Db, IS.SystemNummer, p.DatoFra, p.DatoTil, 0);
    TSqlStatement(Db,
        "INSERT INTO is_periode (system_nummer, dato_fra, dato_til, antal_dele, ajour_dato, ajour_klok, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, p.SystemNummer)
        .Bind(2, p.DatoFra)
        .Bind(3, p.DatoTil)
        .Bind(4, p.AntalDele)
        .Bind(5, Today())
        .Bind(6, Klokken())
        .Bind(7, Initialer(C))
        .Run();
    // Has to be read straight after the insert, before another one on this connection replaces it.
    // GemDeltager can still refuse the participant after this point, so undoing the new period
    // depends on the transaction that savePartner opens.
    p.Id = sqlite3_last_insert_rowid(Db);
    return p;
}

// Settles the period and the rights first, then checks the participant, and writes last. A new
// participant gets its period from the session's I/S; an existing one is found by its own row. id
// stays 0 for a new one, which makes the checks below compare with every participant and selects
// the insert at the end.
void GemDeltager(TCall &C, sqlite3 *Db, const hovedmodul::TISOplState &Linie)
{
    TEjendom is;
    TPeriode p;
    qint64 id = 0;
    int kontospec = Linie.kontospec();
    if (ErNytId(Linie.id())) {
        p = PeriodeForNyDeltager(C, Db, Linie, is);
    } else {
        id = RowOfId(Linie.id());
        TSqlStatement q(Db, "SELECT periode_id, kontospec FROM is_deltager WHERE id = ?1");
        q.Bind(1, id);
        if (id == 0 || !q.Step())
            throw Refusal(Db, kDeltagerUkendt);
        // The stored number and period win over what the line says, so a change can give a
        // participant another property or share, but cannot renumber it or move it to another
        // period.
        kontospec = int(q.Int(1));
        p = PeriodeAfId(Db, PeriodeId(q.Int(0)));
        is = EjendomAf(Db, p.SystemNummer);
        KontrollerISAdgang(C, Db, is.KredsNr);
    }
    if (kontospec < 1 || kontospec > 99)
        throw Refusal(Db, kNummerUgyldigt);
    TEjendom deltager;
    // The lookup is limited to the district of the I/S, since the line gives only a property
    // number and that is searched for within a district.
    if (!FindEjendom(Db, "e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", is.KredsNr, Linie.ejendom(), deltager))
        throw Refusal(Db, kDeltagerEjendomUkendt);
    if (deltager.SystemNummer == is.SystemNummer)
        throw Refusal(Db, kDeltagerErIS);
    // This check and the next one match the UNIQUE rules of is_deltager. Making them before the
    // write gives the user a text that tells which rule was broken, instead of a database error.
    TSqlStatement findes(Db, "SELECT 1 FROM is_deltager WHERE periode_id = ?1 AND system_nummer = ?2 AND id <> ?3");
    findes.Bind(1, p.Id).Bind(2, deltager.SystemNummer).Bind(3, id);
    if (findes.Step())
        throw Refusal(Db, kDeltagerFindes);
    TSqlStatement brugt(Db, "SELECT 1 FROM is_deltager WHERE periode_id = ?1 AND kontospec = ?2 AND id <> ?3");
    brugt.Bind(1, p.Id).Bind(2, kontospec).Bind(3, id);
    if (brugt.Step())
        throw Refusal(Db, kNummerBrugt);
    const qint64 andel = Hundrededele(C, Linie.andel());
    if (andel <= 0)
        throw Refusal(Db, kAndelForLille);
    // Reaching the number of shares exactly is allowed. With 100 shares (10000) and 6000 held by
    // others, a share of 40 gives 10000 and is accepted, while 40.01 gives 10001 and is refused.
    // Comparing whole hundredths keeps floating-point error out of the sum.
    if (SumAfAndele(Db, p.Id, id) + andel > p.AntalDele)
        throw Refusal(Db, kAndeleForStore);

    if (id == 0) {
        TSqlStatement(Db,
            "INSERT INTO is_deltager (periode_id, kontospec, system_nummer, andel, ajour_dato, ajour_klok, "
            "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, p.Id)
            .Bind(2, kontospec)
            .Bind(3, deltager.SystemNummer)
            .Bind(4, andel)
            .Bind(5, Today())
            .Bind(6, Klokken())
            .Bind(7, Initialer(C))
            .Run();
    } else {
        TSqlStatement(Db,
            "UPDATE is_deltager SET system_nummer = ?2, andel = ?3, ajour_dato = ?4, ajour_klok = ?5, ajour_ini = ?6 "
            "WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, deltager.SystemNummer)
            .Bind(3, andel)
            .Bind(4, Today())
            .Bind(5, Klokken())
            .Bind(6, Initialer(C))
            .Run();
    }
}

// The period of a partnership line the client sends, with the rights to change it.
TPeriode PeriodeTilRettelse(const TCall &C, sqlite3 *Db, const hovedmodul::ISOplState &Linie)
{
    // The single way in for changing, copying and deleting a period: it finds the period from the
    // id on the line and checks the user against the I/S's district, not against the district the
    // client wrote. EjendomAf also refuses when the I/S is listed in ejendom_nedlagt, so its
    // periods can then no longer be changed here.
    const TPeriode p = PeriodeAfId(Db, Given(Linie, "Partnerskabslinien").id());
    KontrollerISAdgang(C, Db, EjendomAf(Db, p.SystemNummer).KredsNr);
    return p;
}

// P must hold the number of shares from before the change, as it is the divisor for the
// participants' shares. An unchanged number returns early, which also leaves the period's change
// stamp alone.
void SaetAntalDele(TCall &C, sqlite3 *Db, const TPeriode &P, qint64 AntalDele)
{
    if (AntalDele <= 0)
        throw Refusal(Db, kAntalDeleForLille);
    if (AntalDele == P.AntalDele)
        return;
    // Going from 100 shares to 3 turns 6000 into 6000 * 300 / 10000 = 180 and 4000 into 120, still
    // 60 and 40 percent. The factor 1.0 makes SQLite divide as floating point; whole numbers would
    // be cut off before round() saw them. The participants' own change stamps are not touched.
    TSqlStatement(
        Db, "UPDATE is_deltager SET andel = CAST(round(andel * ?2 * 1.0 / ?3) AS INTEGER) WHERE periode_id = ?1")
        .Bind(1, P.Id)
        .Bind(2, AntalDele)
        .Bind(3, P.AntalDele)
        .Run();
    TSqlStatement(
        Db, "UPDATE is_periode SET antal_dele = ?2, ajour_dato = ?3, ajour_klok = ?4, ajour_ini = ?5 WHERE id = ?1")
        .Bind(1, P.Id)
        .Bind(2, AntalDele)
        .Bind(3, Today())
        .Bind(4, Klokken())
        .Bind(5, Initialer(C))
        .Run();
}

// Dag is the last day of the old period. It must lie inside the period and before its end, so that
// both halves hold at least one day. Copying 20240101-99991231 on 20241231 leaves
// 20240101-20241231 and adds 20250101-99991231. Both halves stay within the days P already had, so
// no overlap check is needed.
void KopierPeriode(TCall &C, sqlite3 *Db, const TPeriode &P, int Dag)
{
    if (Dag < P.DatoFra || Dag >= P.DatoTil)
        throw Refusal(Db, kIntetAtKopiere);
    TSqlStatement(Db, "UPDATE is_periode SET dato_til = ?2 WHERE id = ?1").Bind(1, P.Id).Bind(2, Dag).Run();
    TSqlStatement(Db,
        "INSERT INTO is_periode (system_nummer, dato_fra, dato_til, antal_dele, ajour_dato, ajour_klok, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, P.SystemNummer)
        .Bind(2, DagenEfter(Dag))
        .Bind(3, P.DatoTil)
        .Bind(4, P.AntalDele)
        .Bind(5, Today())
        .Bind(6, Klokken())
        .Bind(7, Initialer(C))
        .Run();
    // Participants keep their numbers, properties and shares, which fit because the copy has the
    // same number of shares. The new period's id is fetched while the values are bound, before
    // this statement runs, so no other insert may come between the two.
    TSqlStatement(Db,
        "INSERT INTO is_deltager (periode_id, kontospec, system_nummer, andel, ajour_dato, ajour_klok, ajour_ini) "
        "SELECT ?2, kontospec, system_nummer, andel, ?3, ?4, ?5 FROM is_deltager WHERE periode_id = ?1")
        .Bind(1, P.Id)
        .Bind(2, sqlite3_last_insert_rowid(Db))
        .Bind(3, Today())
        .Bind(4, Klokken())
        .Bind(5, Initialer(C))
        .Run();
}

// Removes the participants before the period they refer to, then lets the preceding period take
// over the days.
void SletPeriode(sqlite3 *Db, const TPeriode &P)
{
    TSqlStatement(Db, "DELETE FROM is_deltager WHERE periode_id = ?1").Bind(1, P.Id).Run();
    TSqlStatement(Db, "DELETE FROM is_periode WHERE id = ?1").Bind(1, P.Id).Run();
    // The neighbour is found by its end, the day before P started. After deleting
    // 20240101-99991231, a period 20230101-20231231 runs to 99991231. As periods do not overlap,
    // at most one can match. When P was the first, or there was a gap before it, nothing matches
    // and its days are left without a composition.
    TSqlStatement(Db, "UPDATE is_periode SET dato_til = ?3 WHERE system_nummer = ?1 AND dato_til = ?2")
        .Bind(1, P.SystemNummer)
        .Bind(2, DagenFoer(P.DatoFra))
        .Bind(3, P.DatoTil)
        .Run();
}

} // namespace

void CreateISSammensaetningSchema(sqlite3 *Db)
{
    for (const char *statement : kISSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedISSammensaetningDemo(sqlite3 *Db)
{
    GemFejltekstOmraade(Db, 403, QString::fromUtf8("I/S-sammensætning"));
    // The texts are stored before the demo properties are looked up, so they are in place even
    // when the return below skips the demo composition.
    for (const TTekst &t : kISTekster)
        GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));

    // Fælles I/S (3000) is owned by Søndergård (3001) with 60 % and Nordgård (3002) with 40 % from the
    // start of the demo's year.
    TEjendom is;
    TEjendom soendergaard;
    TEjendom nordgaard;
    if (!FindEjendom(Db, "e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", 4, 3000, is)
        || !FindEjendom(Db, "e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", 4, 3001, soendergaard)
        || !FindEjendom(Db, "e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", 4, 3002, nordgaard))
        return;
    // ?2 is used twice: the first day of the period is also its change date. The number of shares
    // is 100 * 100 = 10000 hundredths.
    TSqlStatement(Db,
        "INSERT INTO is_periode (system_nummer, dato_fra, dato_til, antal_dele, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?2, 'DEMO')")
        .Bind(1, is.SystemNummer)
        .Bind(2, Dato(QDate(DemoAar(), 1, 1)))
        .Bind(3, kAabenSlut)
        .Bind(4, kProcent * 100)
        .Run();
    const qint64 periode = sqlite3_last_insert_rowid(Db);
    int kontospec = 0;
    // The shares become 6000 and 4000, which together fill the 10000 of the period. The
    // participants are numbered 1 and 2 in the order given here.
    for (const auto &[deltager, pct] : {std::pair{soendergaard, 60}, std::pair{nordgaard, 40}}) {
        // Selecting from the period's row gives the participant the same change date without
        // working it out again.
        TSqlStatement(Db,
            "INSERT INTO is_deltager (periode_id, kontospec, system_nummer, andel, ajour_dato, ajour_ini) "
            "SELECT id, ?2, ?3, ?4, ajour_dato, 'DEMO' FROM is_periode WHERE id = ?1")
            .Bind(1, periode)
            .Bind(2, ++kontospec)
            .Bind(3, deltager.SystemNummer)
            .Bind(4, pct * 100)
            .Run();
    }
    // The mark makes getPartnerShipForKreds list the property also for a date on which it has no
    // composition.
    TSqlStatement(Db, "UPDATE ejendom_stamdata SET er_is = 1 WHERE system_nummer = ?1").Bind(1, is.SystemNummer).Run();
}

// The handlers share one piece of state, the I/S kept in the session: getPartnerShip writes it and
// savePartner needs it for a new participant. The others find their period from the id on the line
// they receive. Each change makes its checks and its writes within one transaction.
void RegisterISSammensaetning(TFacade &Facade)
{
    // The district's partnerships: properties marked as I/S or holding a composition valid at the date.
    Facade.getPartnerShipForKreds(TAccess::Read, [](TCall &C, TFacade::TGetPartnerShipForKreds &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The LEFT JOIN keeps properties without a row in ejendom_stamdata; their er_is is
            // NULL, so a valid period decides whether they are listed. An empty or absent
            // medlem_navn falls back to the property's own name.
            TSqlStatement q(Db,
                "SELECT e.system_nummer AS systemNummer, e.kreds_nr AS kredsNummer, "
                "e.ejendoms_nummer AS ejendomsNummer, e.kontoplan_nr AS kontoplanNummer, "
                "coalesce(nullif(s.medlem_navn, ''), e.navn) AS medlemNavn, 1 AS erIS FROM ejendom e "
                "LEFT JOIN ejendom_stamdata s ON s.system_nummer = e.system_nummer WHERE e.kreds_nr = ?1 "
                "AND NOT EXISTS (SELECT 1 FROM ejendom_nedlagt n WHERE n.system_nummer = e.system_nummer) "
                "AND (s.er_is = 1 OR EXISTS (SELECT 1 FROM is_periode p WHERE p.system_nummer = e.system_nummer "
                "AND p.dato_fra <= ?2 AND p.dato_til >= ?2)) ORDER BY e.ejendoms_nummer");
            q.Bind(1, A.kredsNummer).Bind(2, A.dato);
            hovedmodul::MedlemsoplysningerStateArray liste;
            while (q.Step()) {
                auto m = RowValue<hovedmodul::TMedlemsoplysningerState>(q);
                m->setId(IdOfRow(q.Int(0)));
                liste.append(m);
            }
            return liste;
        });
    });

    // A property without a composition at the date answers the frame of a new one from that day.
    Facade.getPartnerShip(TAccess::Read, [](TCall &C, TFacade::TGetPartnerShip &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TEjendom is;
            if (!FindEjendom(Db, "e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2", A.kredsNummer, A.ejendomsNummer, is))
                throw Refusal(Db, kEjendomUkendt);
            // Set before the composition is looked up, so that the first participant can also be
            // saved for an I/S that has none. Reading another I/S in the session replaces it.
            C.Server.Sessions.SetProperty(C.SessionId, kSessionensIS, QString::number(is.SystemNummer));
            TPeriode p;
            TSqlStatement q(
                Db, std::string(kPeriodeKolonner) + "WHERE system_nummer = ?1 AND dato_fra <= ?2 AND dato_til >= ?2");
            q.Bind(1, is.SystemNummer).Bind(2, A.dato);
            if (LaesPeriode(q, p))
                return Sammensaetning(Db, is, p);
            p.SystemNummer = is.SystemNummer;
            p.DatoFra = A.dato;
            const int naeste = NaesteStart(Db, is.SystemNummer, A.dato);
            // Ending the frame the day before the next period lets its first participant pass the
            // overlap check. Read at 20240601 with a period starting 20250101, the frame runs to
            // 20241231.
            p.DatoTil = naeste ? DagenFoer(naeste) : kAabenSlut;
            p.AntalDele = kProcent * 100;
            auto ny = std::make_shared<hovedmodul::TISSammensaetningState>();
            // Nothing is stored yet, so the id is built from the property and does not start with
            // P; PeriodeAfId would refuse it.
            ny->setId(QStringLiteral("NY") + QString::number(is.SystemNummer));
            ny->setNewPartnership(true);
            ny->setPartnerShip(Partnerlinie(is, p));
            return ny;
        });
    });

    // Only the number of shares of the partnership line is stored; the participants' shares follow it.
    Facade.savePartnerShip(TAccess::Change(Right::Types(UserGroup::System | UserGroup::National | UserGroup::Consultant
                               | UserGroup::DistrictAdmin)
                                               .Refusing(kNoPartnershipAccess)),
        [](TCall &C, TFacade::TSavePartnerShip &A) {
            const hovedmodul::TISSammensaetningState &s = Given(A.sammensaetning, "Sammensætningen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Has to come first: it passes the line through Given before the next statement
                // dereferences it, and checks the user's access before anything is written.
                const TPeriode p = PeriodeTilRettelse(C, Db, s.partnerShip());
                SaetAntalDele(C, Db, p, Hundrededele(C, s.partnerShip()->antalDele()));
            });
        });

    Facade.savePartner(TAccess::Change(Right::Types(
                           UserGroup::System | UserGroup::National | UserGroup::Consultant | UserGroup::DistrictAdmin)
                                           .Refusing(kNoPartnershipAccess)),
        [](TCall &C, TFacade::TSavePartner &A) {
            const hovedmodul::TISOplState &linie = Given(A.partner, "Deltageren");
            C.Server.Db.Transaction([&](sqlite3 *Db) { GemDeltager(C, Db, linie); });
        });

    Facade.deletePartner(TAccess::Change(Right::Types(
                             UserGroup::System | UserGroup::National | UserGroup::Consultant | UserGroup::DistrictAdmin)
                                             .Refusing(kNoPartnershipAccess)),
        [](TCall &C, TFacade::TDeletePartner &A) {
            const hovedmodul::TISOplState &linie = Given(A.partner, "Deltageren");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 id = RowOfId(linie.id());
                TSqlStatement q(Db, "SELECT periode_id FROM is_deltager WHERE id = ?1");
                q.Bind(1, id);
                if (id == 0 || !q.Step())
                    throw Refusal(Db, kDeltagerUkendt);
                // The period is taken from the stored participant, not from the line sent, so the
                // access check concerns the I/S the participant really belongs to.
                const TPeriode p = PeriodeAfId(Db, PeriodeId(q.Int(0)));
                KontrollerISAdgang(C, Db, EjendomAf(Db, p.SystemNummer).KredsNr);
                // The other shares stay as they are, and the period remains with its number of
                // shares even when its last participant is removed.
                TSqlStatement(Db, "DELETE FROM is_deltager WHERE id = ?1").Bind(1, id).Run();
            });
        });

    Facade.copyPartnerShipPeriode(TAccess::Change(Right::Types(UserGroup::System | UserGroup::National
                                      | UserGroup::Consultant | UserGroup::DistrictAdmin)
                                                      .Refusing(kNoPartnershipAccess)),
        [](TCall &C, TFacade::TCopyPartnerShipPeriode &A) {
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { KopierPeriode(C, Db, PeriodeTilRettelse(C, Db, A.partnerShip), A.dato); });
        });

    Facade.deletePartnerShipPeriode(TAccess::Change(Right::Types(UserGroup::System | UserGroup::National
                                        | UserGroup::Consultant | UserGroup::DistrictAdmin)
                                                        .Refusing(kNoPartnershipAccess)),
        [](TCall &C, TFacade::TDeletePartnerShipPeriode &A) {
            // SletPeriode checks no rights itself; it relies on getting its period from
            // PeriodeTilRettelse.
            C.Server.Db.Transaction([&](sqlite3 *Db) { SletPeriode(Db, PeriodeTilRettelse(C, Db, A.partnerShip)); });
        });
}

} // namespace Hovedmodul
