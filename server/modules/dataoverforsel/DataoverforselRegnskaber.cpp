// The accounts a property delivers to its recipients: the tax return to SKAT (1530, form 9), the digital
// annual report (form 5) to the mortgage bank (1550) and the VAT return (1539, an ordinary transfer), one
// row each per period. Delivering an approved row marks it sent today and records one transfer; a row
// already sent is refused, so a retry after a lost answer sends nothing twice. A row whose period is not
// over yet is delivered only once the user confirmed the warning; a row not approved sends nothing. SKAT's receipt of a
// sent tax return is answered as one text. The list warns, on its first call, of the rows whose period is not over yet.
// An annual report given through the business portal is accepted as delivered, once the user confirmed that nothing is
// sent to the recipient.
//
// Beside them the transfers of the properties' accounts to the national accounts database (the accounts,
// "beretning", and the production-branch figures, "pgren") and to FØI, one row per property and report
// year: the transfer marks a kind transferred on its day; the consultant marks a kind ready, to be
// transferred again, or deleted.

#include <QString>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/dataoverforsel/DataoverforselTilladelser.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Dataoverforsel {
namespace {

using TBestilling = bestillingsmodul::TBestillingsModulFacadeSkeleton;
using TRegnskab = bestillingsmodul::RegnskabState;

constexpr TRefusal kAlleredeSendt{1522001, "Regnskabet er allerede sendt til modtageren."};
// KraevRegnskab gives this both when no row has the id and when the row belongs to a property
// other than the one in the call.
constexpr TRefusal kRegnskabUkendt{1522002, "Regnskabet findes ikke. Det kan være slettet af en anden bruger."};

constexpr TRefusal kOverfoertUkendt{1522003, "Det overførte regnskab findes ikke."};
// %1 takes the row's print name and %2 the last day of its period as DatoTekst writes it. It goes
// into the answer's list as an objection and is not thrown, so the list or the unsent row still
// comes back with it.
constexpr TRefusal kPeriodeIkkeSlut{1522004, "Regnskabsperioden for %1 slutter først %2."};
constexpr TRefusal kKunAarsrapport{1522005, "Kun årsrapporten kan indberettes via Virk.dk."};
// Sent as an objection on an unconfirmed call; the user confirms by calling again with bekraeftet
// set.
constexpr TRefusal kVirkBekraeft{
    1522006, "Årsrapporten markeres som indberettet via Virk.dk og sendes ikke til modtageren."};

// What the transfer screen reports of a digital annual report.
constexpr TRefusal kAarsrapportOverfoert{1209024, "Årsrapporten er overført til Erhvervsstyrelsen."};
constexpr TRefusal kKopiBestilt{1209026, "Kopi af årsrapporten er bestilt og sendes til den angivne e-mail-adresse."};

// Matched against modtager_projekt, the receiving project, not against kode_skema.
constexpr int kSkat = 1530;
// Matched against kode_skema. The SQL in kListType spells the same 5 out, so a change here must be
// made there too.
constexpr int kAarsrapport = 5;
// The annual report accepted as given through the business portal.
constexpr QChar kViaVirk = QLatin1Char('V');

// The rows of the kinds of the list type: tax return and annual report, tax return, annual report, the
// ordinary transfers (VAT), all.
constexpr const char *kListType
    = "(?6 = 4 OR (?6 = 0 AND r.kode_skema IN (9, 5)) OR (?6 = 1 AND r.kode_skema = 9) OR (?6 = 2 AND "
      "r.kode_skema = 5) OR (?6 = 3 AND r.kode_skema NOT IN (9, 5)))";

// Regnskab() reads these columns by position, from r.id as 0 to r.afsend_ikke as 16. A new column
// belongs at the end; one put in the middle shifts the indexes after it. The aliases r and e must
// be set up by the statement that uses the list.
constexpr const char *kRegnskabKolonner
    = "r.id, r.system_nummer, e.ejendoms_nummer, r.kode_skema, r.modtager, r.afsend_dato, r.afsend_klok, "
      "r.bestillings_nummer, r.udskrifts_navn, r.periode_fra, r.periode_til, r.afgiver_projekt, r.modtager_projekt, "
      "r.ajour_dato, r.ajour_ini, r.kode_accept, r.afsend_ikke";

// Builds the state from the statement's current row, so Step() must have returned true first.
TRegnskab Regnskab(TSqlStatement &Q)
{
    auto r = std::make_shared<bestillingsmodul::TRegnskabState>();
    r->setId(Q.Text(0));
    r->setSystemNummer(int(Q.Int(1)));
    r->setEjendomsNummer(int(Q.Int(2)));
    r->setKodeSkema(int(Q.Int(3)));
    r->setModtager(Q.Text(4));
    // Sent is not stored as a flag of its own: a send date above 0 means sent, 0 means not sent.
    r->setAfsend(Q.Int(5) > 0);
    // The refusal to send counts only while the row is unsent. A row refused first and sent later
    // keeps afsend_ikke = 1 in the table but is answered with false here.
    r->setAfsendIkke(Q.Int(5) == 0 && Q.Int(16) != 0);
    r->setAfsendDato(int(Q.Int(5)));
    r->setAfsendKlok(int(Q.Int(6)));
    r->setBestillingsNummer(int(Q.Int(7)));
    r->setUdskriftsNavn(Q.Text(8));
    r->setPeriodeFra(int(Q.Int(9)));
    r->setPeriodeTil(int(Q.Int(10)));
    r->setUdgave(QLatin1Char('A'));
    // The run that formed the data is not kept: no run time.
    r->setKoerselsKlok(-1);
    r->setKodeAccept(Q.FirstChar(15));
    r->setAfgiverProjekt(int(Q.Int(11)));
    r->setModtagerProjekt(int(Q.Int(12)));
    r->setAjourDato(int(Q.Int(13)));
    r->setAjourIni(Q.Text(14));
    return r;
}

TRegnskab FindRegnskab(sqlite3 *Db, const QString &Id)
{
    // The inner join supplies the property number that the transfer table lacks; a delivery whose
    // property is not in ejendom is therefore not found.
    TSqlStatement q(Db,
        std::string("SELECT ") + kRegnskabKolonner
            + " FROM regnskab_levering r JOIN ejendom e ON e.system_nummer = r.system_nummer WHERE r.id = ?1");
    q.Bind(1, Id);
    // Null when there is no such row; KraevRegnskab turns that into a refusal.
    return q.Step() ? Regnskab(q) : nullptr;
}

// The time packed as one number, hour * 10000 + minute * 100 + second: 09:30:05 becomes 93005 and
// 22:15:00 becomes 221500. The leading zero is lost, but times of the same day still sort
// correctly.
int Klokken()
{
    const QTime nu = Kalender::Nu().time();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

// Turns a yyyymmdd number into dd-mm-yyyy. For 20240412, % 100 gives 12, / 100 % 100 gives 4,
// padded to 04, and / 10000 gives 2024: "12-04-2024".
QString DatoTekst(int Dato)
{
    return QStringLiteral("%1-%2-%3")
        .arg(Dato % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 10000);
}

// Adds an objection about the whole row, with no property name set. It does not stop the call: the
// caller must itself return before storing anything.
void IndvendRegnskab(generel::InvalidStateStates &Fejl, const TRegnskab &R, int Code, const QString &Tekst)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("RegnskabState"));
    fejl->setObjectID(R->id());
    fejl->setErrorCode(Code);
    fejl->setErrorText(Tekst);
    Fejl.append(fejl);
}

// The stored row of the call's account; refused when there is none for its property.
TRegnskab KraevRegnskab(sqlite3 *Db, const TRegnskab &R)
{
    // Only the id and the system number are taken from the caller's state; what follows is judged
    // on the stored row, so an outdated screen cannot decide whether a row is sent or when its
    // period ends.
    const TRegnskab gemt = FindRegnskab(Db, Hovedmodul::Given(R, "regnskabState").id());
    // The right to the call is checked on the system number in the call, so the row must belong to
    // that same property. With id 5002-1530 and system number 5001 the right would be judged for
    // 5001 while 5002's row was changed.
    if (!gemt || gemt->systemNummer() != R->systemNummer())
        throw EStandinFault::InvalidState(QString::fromUtf8(kRegnskabUkendt.Text), kRegnskabUkendt.Code);
    // Both callers run this inside the transaction that also sets the send date, so a repeated
    // call finds the date and ends here.
    if (gemt->afsendDato() > 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(kAlleredeSendt.Text), kAlleredeSendt.Code);
    return gemt;
}

// Marks the row sent today and records its one transfer.
TRegnskab SendRegnskab(
    sqlite3 *Db, const TRegnskab &Gemt, const QString &Bruger, const QString &Email, QChar KodeAccept)
{
    // Day and time are read once, so that the delivery and its transfer record carry the same
    // values. The update below does not look at the old send date: the row must have passed
    // KraevRegnskab in the same transaction.
    const int idag = Hovedmodul::Today();
    const int klok = Klokken();
    // ?2 serves as both send date and date of last change, ?1 is the id. afsend_ikke is left as it
    // was, since Regnskab() disregards it once a send date is set.
    TSqlStatement(Db,
        "UPDATE regnskab_levering SET afsend_dato = ?2, afsend_klok = ?3, ajour_dato = ?2, ajour_ini = ?4, "
        "kode_accept = ?5 WHERE id = ?1")
        .Bind(1, Gemt->id())
        .Bind(2, idag)
        .Bind(3, klok)
        .Bind(4, Bruger)
        .Bind(5, QString(KodeAccept))
        .Run();
    // The table has no key to stop a second record for the same delivery; that there is one rests
    // on KraevRegnskab refusing rows already sent. The address is empty for a report given through
    // the portal.
    TSqlStatement(
        Db, "INSERT INTO regnskab_overfoersel (regnskab_id, dato, klok, bruger_id, email) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, Gemt->id())
        .Bind(2, idag)
        .Bind(3, klok)
        .Bind(4, Bruger)
        .Bind(5, Email)
        .Run();
    // Read again so that the answer shows the new send date and time; Gemt still holds the values
    // from before the update.
    return FindRegnskab(Db, Gemt->id());
}

// The transfers to the accounts databases, by kind: the columns of each kind's state.
struct TOverfoerselArt
{
    // Column names are pasted straight into SQL text, so they must stay constants from this table
    // and never come from a call.
    const char *Klar;
    const char *Dato;
};
// The order is bound to OverfoertTilTyper: entry i belongs to the enum value i + 1, and 0 stands
// for all the entries. Reordering the rows would make the filters pick the wrong kind.
constexpr TOverfoerselArt kArter[] = {{"beretning_klar", "beretning_overfoert_dato"},
    {"pgren_klar", "pgren_overfoert_dato"}, {"foi_klar", "foi_overfoert_dato"}};

// The rows of the kind of transfer (BERETNING, PGREN, FOI; every kind for ALLE_OVERFOERSLER) that are
// ready or transferred, on the day when Dato is not 0.
std::string ArtFilter(bestillingsmodul::OverfoertTilTyper Til, int DatoParameter)
{
    // Worked example: value 2 with DatoParameter 3 picks only entry 1 and gives (((o.pgren_klar =
    // 1 OR o.pgren_overfoert_dato > 0) AND (?3 = 0 OR o.pgren_overfoert_dato = ?3))). Value 0
    // joins the three kinds with OR.
    const int art = int(Til);
    std::string filter;
    for (int i = 0; i < 3; ++i) {
        if (art != 0 && art != i + 1)
            continue;
        // The day is referred to by parameter number and bound by the caller, so one binding
        // serves each kind in the filter.
        const std::string dato = "?" + std::to_string(DatoParameter);
        // When a day is given, a row that is ready but not yet transferred drops out, as its
        // transfer date is 0 and cannot equal that day.
        filter += std::string(filter.empty() ? "" : " OR ") + "((o." + kArter[i].Klar + " = 1 OR o." + kArter[i].Dato
            + " > 0) AND (" + dato + " = 0 OR o." + kArter[i].Dato + " = " + dato + "))";
    }
    // The outer parentheses are needed because the caller puts the filter after an AND, which
    // binds tighter than OR. A value outside 0 to 3 picks no kind and gives the condition 0, which
    // matches no row.
    return filter.empty() ? "0" : "(" + filter + ")";
}

// A transferred account's id: its property and report year.
constexpr const char *kOverfoertId = "o.system_nummer || '-' || (o.dato_slut / 10000)";

// Overfoert() reads these by position, 0 to 22, so the list and the indexes there must change
// together. The first column is the same expression as kOverfoertId: system number 5001 with end
// date 20231231 gives 5001-2023.
constexpr const char *kOverfoertKolonner
    = "SELECT o.system_nummer || '-' || (o.dato_slut / 10000), o.system_nummer, e.kreds_nr, e.ejendoms_nummer, "
      "o.dato_slut, o.beretning_klar, "
      "o.beretning_klar_dato, o.beretning_overfoert_dato, o.beretning_overfoert_klok, o.beretning_genoverfoer, "
      "o.beretning_slet, o.pgren_klar, o.pgren_klar_dato, o.pgren_overfoert_dato, o.pgren_genoverfoer, o.pgren_slet, "
      "o.foi_klar, o.foi_klar_dato, o.foi_overfoert_dato, o.foi_genoverfoer, o.foi_slet, o.ajour_dato, o.ajour_ini "
      "FROM overfoert_regnskab o JOIN ejendom e ON e.system_nummer = o.system_nummer ";

// Like Regnskab(), this needs a statement standing on a row. For each of the three kinds,
// transferred is derived from its date being above 0; ready, transfer again and deleted are stored
// flags.
bestillingsmodul::OverfoertRegnskabState Overfoert(TSqlStatement &Q)
{
    auto o = std::make_shared<bestillingsmodul::TOverfoertRegnskabState>();
    o->setId(Q.Text(0));
    o->setSystemNummer(int(Q.Int(1)));
    o->setKredsNummer(int(Q.Int(2)));
    o->setEjendomsNummer(int(Q.Int(3)));
    o->setDatoSlut(int(Q.Int(4)));
    o->setBeretningKlar(Q.Int(5) != 0);
    o->setBeretningKlarDato(int(Q.Int(6)));
    o->setBeretningOverfoert(Q.Int(7) > 0);
    o->setBeretningOverfoertDato(int(Q.Int(7)));
    o->setBeretningOverfoertKlok(int(Q.Int(8)));
    o->setBeretningGenoverfoer(Q.Int(9) != 0);
    o->setBeretningSlet(Q.Int(10) != 0);
    o->setPgrenKlar(Q.Int(11) != 0);
    o->setPgrenKlarDato(int(Q.Int(12)));
    o->setPgrenOverfoert(Q.Int(13) > 0);
    o->setPgrenOverfoertDato(int(Q.Int(13)));
    o->setPgrenGenoverfoer(Q.Int(14) != 0);
    o->setPgrenSlet(Q.Int(15) != 0);
    o->setFoiKlar(Q.Int(16) != 0);
    o->setFoiKlarDato(int(Q.Int(17)));
    o->setFoiOverfoert(Q.Int(18) > 0);
    o->setFoiOverfoertDato(int(Q.Int(18)));
    o->setFoiGenoverfoer(Q.Int(19) != 0);
    o->setFoiSlet(Q.Int(20) != 0);
    o->setAjourfoertDato(int(Q.Int(21)));
    o->setAjourfoertInitialer(Q.Text(22));
    return o;
}

bestillingsmodul::OverfoertRegnskabState FindOverfoert(sqlite3 *Db, const QString &Id)
{
    // The id is not a column, so it is worked out for the rows and compared as text. The clause
    // must stay in step with the first column of kOverfoertKolonner, or an id from the list would
    // not be found again.
    TSqlStatement q(Db, std::string(kOverfoertKolonner) + "WHERE " + kOverfoertId + " = ?1");
    q.Bind(1, Id);
    return q.Step() ? Overfoert(q) : nullptr;
}

// Stores what the user marks on a transferred account: each kind ready (dated the first day it is), to be
// transferred again, or deleted. Its transfers are the transfer run's.
bestillingsmodul::OverfoertRegnskabState GemOverfoert(
    sqlite3 *Db, const bestillingsmodul::OverfoertRegnskabState &O, const QString &Initialer)
{
    // An update that matches no row succeeds without a word in SQL, so the row is looked up first
    // to give the user a refusal.
    if (!FindOverfoert(Db, O->id()))
        throw EStandinFault::InvalidState(QString::fromUtf8(kOverfoertUkendt.Text), kOverfoertUkendt.Code);
    // SQL works out the right-hand sides from the row as it was before the update, so the CASE
    // still sees the old ready flag although the same statement sets it. Ready since 20240301 and
    // marked ready again keeps 20240301; unmarked it becomes 0; marked anew it gets today's date.
    // Numbers 5, 9 and 13 do not occur in the statement and are therefore not bound.
    TSqlStatement(Db,
        "UPDATE overfoert_regnskab SET "
        "beretning_klar_dato = CASE WHEN ?2 = 0 THEN 0 WHEN beretning_klar = 1 THEN beretning_klar_dato ELSE ?14 END, "
        "pgren_klar_dato = CASE WHEN ?6 = 0 THEN 0 WHEN pgren_klar = 1 THEN pgren_klar_dato ELSE ?14 END, "
        "foi_klar_dato = CASE WHEN ?10 = 0 THEN 0 WHEN foi_klar = 1 THEN foi_klar_dato ELSE ?14 END, "
        "beretning_klar = ?2, beretning_genoverfoer = ?3, beretning_slet = ?4, pgren_klar = ?6, pgren_genoverfoer = "
        "?7, pgren_slet = ?8, foi_klar = ?10, foi_genoverfoer = ?11, foi_slet = ?12, ajour_dato = ?14, ajour_ini = "
        "?15 WHERE system_nummer || '-' || (dato_slut / 10000) = ?1")
        .Bind(1, O->id())
        .Bind(2, O->beretningKlar() ? 1 : 0)
        .Bind(3, O->beretningGenoverfoer() ? 1 : 0)
        .Bind(4, O->beretningSlet() ? 1 : 0)
        .Bind(6, O->pgrenKlar() ? 1 : 0)
        .Bind(7, O->pgrenGenoverfoer() ? 1 : 0)
        .Bind(8, O->pgrenSlet() ? 1 : 0)
        .Bind(10, O->foiKlar() ? 1 : 0)
        .Bind(11, O->foiGenoverfoer() ? 1 : 0)
        .Bind(12, O->foiSlet() ? 1 : 0)
        .Bind(14, Hovedmodul::Today())
        .Bind(15, Initialer)
        .Run();
    // Read back to pick up the ready dates, which the database worked out and O does not have.
    return FindOverfoert(Db, O->id());
}

} // namespace

// Dates here are yyyymmdd numbers and times hhmmss numbers, with 0 for not yet. The code relies on
// this: date > 0 means done, date / 10000 is the year, and plain comparison gives the order in
// time.
void CreateRegnskabSchema(sqlite3 *Db)
{
    // IF NOT EXISTS leaves a table that is already there as it is, so a column added here does not
    // reach an existing database. kode_accept defaults to one blank, not to empty text.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS regnskab_levering (
        id TEXT PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        kode_skema INTEGER NOT NULL,
        modtager TEXT NOT NULL,
        afsend_dato INTEGER NOT NULL DEFAULT 0,
        afsend_klok INTEGER NOT NULL DEFAULT 0,
        bestillings_nummer INTEGER NOT NULL,
        udskrifts_navn TEXT NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        afgiver_projekt INTEGER NOT NULL,
        modtager_projekt INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        kode_accept TEXT NOT NULL DEFAULT ' ',
        afsend_ikke INTEGER NOT NULL DEFAULT 0))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS regnskab_overfoersel (
        regnskab_id TEXT NOT NULL REFERENCES regnskab_levering,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        bruger_id TEXT NOT NULL,
        email TEXT NOT NULL))");
    // The end date is unique per property, while the id shown to the caller is made of the
    // property and only the year of that date.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS overfoert_regnskab (
        raekke INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_slut INTEGER NOT NULL,
        beretning_klar INTEGER NOT NULL DEFAULT 0,
        beretning_klar_dato INTEGER NOT NULL DEFAULT 0,
        beretning_overfoert_dato INTEGER NOT NULL DEFAULT 0,
        beretning_overfoert_klok INTEGER NOT NULL DEFAULT 0,
        beretning_genoverfoer INTEGER NOT NULL DEFAULT 0,
        beretning_slet INTEGER NOT NULL DEFAULT 0,
        pgren_klar INTEGER NOT NULL DEFAULT 0,
        pgren_klar_dato INTEGER NOT NULL DEFAULT 0,
        pgren_overfoert_dato INTEGER NOT NULL DEFAULT 0,
        pgren_genoverfoer INTEGER NOT NULL DEFAULT 0,
        pgren_slet INTEGER NOT NULL DEFAULT 0,
        foi_klar INTEGER NOT NULL DEFAULT 0,
        foi_klar_dato INTEGER NOT NULL DEFAULT 0,
        foi_overfoert_dato INTEGER NOT NULL DEFAULT 0,
        foi_genoverfoer INTEGER NOT NULL DEFAULT 0,
        foi_slet INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, dato_slut)))");
}

void RegisterRegnskaber(TDispatcher &D)
{
    auto &facade = D.Serve<TBestilling>();
    // -1 as property or year means no restriction on it; the district is always matched. The year
    // is that of the period's end, so 20241231 belongs to 2024.
    facade.listRegnskaber(TAccess::Read, [](TCall &C, TBestilling::TListRegnskaber &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            bestillingsmodul::RegnskabStateArray liste;
            TSqlStatement q(Db,
                std::string("SELECT ") + kRegnskabKolonner
                    + " FROM regnskab_levering r JOIN ejendom e ON e.system_nummer = r.system_nummer WHERE "
                      "e.kreds_nr = ?1 AND (?2 = -1 OR e.ejendoms_nummer = ?2) AND (?3 = -1 OR r.periode_til / "
                      "10000 = ?3) AND r.modtager_projekt BETWEEN ?4 AND ?5 AND "
                    + kListType + " ORDER BY e.ejendoms_nummer, r.modtager_projekt");
            q.Bind(1, A.kredsNummer).Bind(2, A.ejendomsNummer).Bind(3, A.aar).Bind(4, A.projektFra);
            q.Bind(5, A.projektTil).Bind(6, int(A.listType));
            // Read before the loop so that the rows are judged against the same day.
            const int idag = Hovedmodul::Today();
            while (q.Step()) {
                const TRegnskab r = Regnskab(q);
                // The comparison is strict: a period ending today counts as over. With an end date
                // of 20251231 an unsent row is warned about on 20251230 but not on 20251231. The
                // row is listed either way.
                if (A.foersteKald && r->afsendDato() == 0 && r->periodeTil() > idag) {
                    // Both texts are given to one arg() call, which fills them in together. With
                    // two chained calls, a "%2" inside the print name would be replaced by the
                    // date.
                    IndvendRegnskab(A.invalidStates, r, kPeriodeIkkeSlut.Code,
                        QString::fromUtf8(kPeriodeIkkeSlut.Text).arg(r->udskriftsNavn(), DatoTekst(r->periodeTil())));
                }
                liste.append(r);
            }
            return liste;
        });
    });
    facade.saveRegnskab(
        TAccess::Change(Right::Property("regnskabState.systemNummer")), [](TCall &C, TBestilling::TSaveRegnskab &A) {
            // The check that the row is unsent and the update that marks it sent must stay in one
            // transaction; apart, two calls could both find it unsent.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TRegnskab gemt = KraevRegnskab(Db, A.regnskabState);
                // A row not approved sends nothing; its refusal is kept.
                if (!A.regnskabState->afsend()) {
                    // afsendIkke is stored as given, so a later call can also take a refusal back.
                    // The send date is not touched and the row can still be sent.
                    TSqlStatement(Db,
                        "UPDATE regnskab_levering SET afsend_ikke = ?2, ajour_dato = ?3, ajour_ini = ?4 WHERE id = ?1")
                        .Bind(1, gemt->id())
                        .Bind(2, A.regnskabState->afsendIkke() ? 1 : 0)
                        .Bind(3, Hovedmodul::Today())
                        .Bind(4, Hovedmodul::Initialer(C))
                        .Run();
                    return FindRegnskab(Db, gemt->id());
                }
                // The stored period end decides, not the one in the call. Without confirmation the
                // call ends here.
                if (!A.bekraeftet && gemt->periodeTil() > Hovedmodul::Today()) {
                    IndvendRegnskab(A.invalidStates, gemt, kPeriodeIkkeSlut.Code,
                        QString::fromUtf8(kPeriodeIkkeSlut.Text)
                            .arg(gemt->udskriftsNavn(), DatoTekst(gemt->periodeTil())));
                    // Nothing has been written at this point, so the stored row goes back
                    // unchanged and still unsent, with the objection beside it.
                    return gemt;
                }
                // An ordinary delivery keeps the accept code the row already has; only the portal
                // route sets a new one.
                return SendRegnskab(Db, gemt, Hovedmodul::Initialer(C), A.emailAdresse, gemt->kodeAccept());
            });
        });
    // The annual report given through the business portal: the first call warns that nothing is sent, the
    // confirmed one marks it delivered.
    facade.acceptRegnskabVirkdk(TAccess::Change(Right::Property("regnskabState.systemNummer")),
        [](TCall &C, TBestilling::TAcceptRegnskabVirkdk &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TRegnskab gemt = KraevRegnskab(Db, A.regnskabState);
                // Tested before the confirmation, so the user is not asked to confirm something
                // that would be refused afterwards.
                if (gemt->kodeSkema() != kAarsrapport)
                    throw EStandinFault::InvalidState(QString::fromUtf8(kKunAarsrapport.Text), kKunAarsrapport.Code);
                // This warning is given whatever the period; unlike saveRegnskab, this route does
                // not compare the period's end with today.
                if (!A.bekraeftet) {
                    IndvendRegnskab(A.invalidStates, gemt, kVirkBekraeft.Code, QString::fromUtf8(kVirkBekraeft.Text));
                    return gemt;
                }
                // Goes the same way as a real delivery, so the row counts as sent in lists and
                // totals and is refused afterwards. The accept code V tells it apart.
                return SendRegnskab(Db, gemt, Hovedmodul::Initialer(C), QString(), kViaVirk);
            });
        });
    // An empty team counts the whole district as its team: the stand-in keeps no teams of properties.
    facade.summerRegnskaber(TAccess::Read, [](TCall &C, TBestilling::TSummerRegnskaber &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // A comparison is 1 or 0 in SQLite, so the sum counts the sent rows; over no rows it
            // is NULL, which coalesce turns into 0. Number 2 is left out so that 3 to 6 mean the
            // same as in listRegnskaber and kListType can be shared.
            TSqlStatement q(Db,
                std::string("SELECT count(*), coalesce(sum(r.afsend_dato > 0), 0) FROM regnskab_levering r JOIN "
                            "ejendom e ON e.system_nummer = r.system_nummer WHERE e.kreds_nr = ?1 AND (?3 = -1 OR "
                            "r.periode_til / 10000 = ?3) AND r.modtager_projekt BETWEEN ?4 AND ?5 AND ")
                    + kListType);
            q.Bind(1, A.kredsNummer).Bind(3, A.aar).Bind(4, A.projektFra).Bind(5, A.projektTil);
            q.Bind(6, int(A.listType));
            // An aggregate without GROUP BY gives exactly one row even when nothing matches, so
            // the result of Step() need not be tested.
            q.Step();
            const int ialt = int(q.Int(0));
            const int overfoerte = int(q.Int(1));
            // True when no team is named; the team's figures then repeat the district's. For a
            // named team all three are 0.
            const bool holdet = A.hold.trimmed().isEmpty();
            auto s = std::make_shared<bestillingsmodul::TRegnskabSummerState>();
            s->setId(QString::number(A.kredsNummer));
            s->setKredsIalt(ialt);
            s->setKredsOverfoerte(overfoerte);
            // With 8 rows of which 2 are sent, this gives 6. Rows refused for sending are among
            // them.
            s->setKredsIkkeOverfoerte(ialt - overfoerte);
            s->setHoldIalt(holdet ? ialt : 0);
            s->setHoldOverfoerte(holdet ? overfoerte : 0);
            s->setHoldIkkeOverfoerte(holdet ? ialt - overfoerte : 0);
            return s;
        });
    });
    facade.listOverfoerteRegnskaber(TAccess::Read, [](TCall &C, TBestilling::TListOverfoerteRegnskaber &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            bestillingsmodul::OverfoertRegnskabStateArray liste;
            // The 3 given to ArtFilter is the number of the day's parameter and must match the
            // third Bind below. District -1 lists all districts; the report year must be given.
            TSqlStatement q(Db,
                std::string(kOverfoertKolonner) + "WHERE (?1 = -1 OR e.kreds_nr = ?1) AND o.dato_slut / 10000 = ?2 AND "
                    + ArtFilter(A.overfoertTil, 3) + " ORDER BY e.kreds_nr, e.ejendoms_nummer");
            q.Bind(1, A.kredsNummer).Bind(2, A.indberetningsAar).Bind(3, A.overfoerselsDato);
            while (q.Step())
                liste.append(Overfoert(q));
            return liste;
        });
    });
    facade.summerOverfoerteRegnskaber(TAccess::Read, [](TCall &C, TBestilling::TSummerOverfoerteRegnskaber &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Counts the transfers made, kind by kind; rows that are only ready do not count. A
            // property with two kinds transferred adds one to each of the two.
            TSqlStatement q(Db,
                "SELECT coalesce(sum(o.beretning_overfoert_dato > 0), 0), coalesce(sum(o.pgren_overfoert_dato > 0), "
                "0), coalesce(sum(o.foi_overfoert_dato > 0), 0) FROM overfoert_regnskab o JOIN ejendom e ON "
                "e.system_nummer = o.system_nummer WHERE (?1 = -1 OR e.kreds_nr = ?1) AND o.dato_slut / 10000 = ?2");
            q.Bind(1, A.kredsNummer).Bind(2, A.indberetningsAar);
            q.Step();
            auto s = std::make_shared<bestillingsmodul::TSummerOverfoertRegnskabState>();
            // The id is made from the question itself, such as 4/2023, or -1/2023 for all
            // districts.
            s->setId(QStringLiteral("%1/%2").arg(A.kredsNummer).arg(A.indberetningsAar));
            s->setQhRegnskaber(int(q.Int(0)));
            s->setQhProdgrene(int(q.Int(1)));
            s->setFoiRegnskaber(int(q.Int(2)));
            return s;
        });
    });
    facade.listOverfoerselsDatoer(TAccess::Read, [](TCall &C, TBestilling::TListOverfoerselsDatoer &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            std::string sql;
            for (int i = 0; i < 3; ++i) {
                if (int(A.overfoertTil) != 0 && int(A.overfoertTil) != i + 1)
                    continue;
                // UNION, unlike UNION ALL, removes duplicates: when accounts and branch figures
                // went on the same day, that day is listed once. Column names cannot be bound as
                // parameters, hence the text from kArter.
                sql += std::string(sql.empty() ? "" : " UNION ") + "SELECT " + kArter[i].Dato
                    + " FROM overfoert_regnskab WHERE dato_slut / 10000 = ?1 AND " + kArter[i].Dato + " > 0";
            }
            generel::Longs datoer;
            // A value outside 0 to 3 picks no kind and leaves no statement to run, so the answer
            // is an empty list.
            if (sql.empty())
                return datoer;
            // The ORDER BY stands after the last SELECT and sorts the whole union, oldest day
            // first. ?1 is repeated in each part but bound once. The days are those of all
            // districts.
            TSqlStatement q(Db, sql + " ORDER BY 1");
            q.Bind(1, A.indberetningsAar);
            while (q.Step())
                datoer.append(int(q.Int(0)));
            return datoer;
        });
    });
    facade.gemOverfoertRegnskab(
        TAccess::Change(Right::Types(UserGroup::System | UserGroup::Consultant | UserGroup::National)),
        [](TCall &C, TBestilling::TGemOverfoertRegnskab &A) {
            // Must come before the state is used: GemOverfoert reads O->id() without a test of its
            // own.
            Hovedmodul::Given(A.overfoertRegnskabState, "overfoertRegnskabState");
            const auto &o = A.overfoertRegnskabState;
            const QString initialer = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemOverfoert(Db, o, initialer); });
        });
    facade.listSkatSvar(TAccess::Read, [](TCall &C, TBestilling::TListSkatSvar &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // A property may have sent a tax return for more than one year; the latest by day and
            // then by time is the one answered.
            TSqlStatement q(Db,
                "SELECT afsend_dato, afsend_klok, periode_til FROM regnskab_levering WHERE system_nummer = ?1 AND "
                "modtager_projekt = ?2 AND afsend_dato > 0 ORDER BY afsend_dato DESC, afsend_klok DESC LIMIT 1");
            q.Bind(1, A.systemNummer).Bind(2, kSkat);
            // An empty text means that no tax return of the property has been sent yet.
            if (!q.Step())
                return QString();
            const int dato = int(q.Int(0));
            // The year is that of the period's end, and the receipt number is formed from the
            // system number and the send date, not stored. For property 5001, period end 20241231
            // and send date 20250412 the text names 2024, 12-04-2025 and 5001-20250412.
            return QStringLiteral("SKAT har modtaget selvangivelsen for %1 den %2-%3-%4. Kvitteringsnummer %5-%6.")
                .arg(q.Int(2) / 10000)
                .arg(dato % 100, 2, 10, QLatin1Char('0'))
                .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
                .arg(dato / 10000)
                .arg(A.systemNummer)
                .arg(dato);
        });
    });
}

// Østergård's tax return, annual report and VAT return of the demo's year, none sent yet, beside last
// year's annual report and VAT return, sent in the spring, and last year's tax return, not sent; Vestergård's tax
// return and VAT return of the year. The district's transfers to the accounts databases of the two report years before
// the demo's: the older all transferred, the newer in part, one property ready and one to be transferred again.
void SeedRegnskaber(sqlite3 *Db)
{
    // The seeded dates are reckoned from this year, so the data keep their place relative to each
    // other when it changes.
    const int aar = Hovedmodul::DemoAar();
    // The older rows carry their year in the id: with aar 2025, ?5 is 2024 and the id becomes
    // 5001-1550-2024, which keeps it apart from this year's 5001-1550. The ids are primary keys,
    // so a second run on the same database would fail.
    TSqlStatement(Db,
        "INSERT INTO regnskab_levering (id, system_nummer, kode_skema, modtager, bestillings_nummer, udskrifts_navn, "
        "periode_fra, periode_til, afgiver_projekt, modtager_projekt, ajour_dato, ajour_ini, afsend_dato, "
        "afsend_klok) VALUES "
        "('5001-1530', 5001, 9, 'SKAT', 110, 'Selvangivelse', ?1, ?2, 1530, 1530, ?1, 'DEMO', 0, 0), "
        "('5001-1550', 5001, 5, 'Demo Realkredit', 120, 'Årsrapport', ?1, ?2, 1510, 1550, ?1, 'DEMO', 0, 0), "
        "('5001-1539', 5001, 3, 'Projnr 1539 Moms', 130, 'Momsangivelse', ?1, ?2, 1510, 1539, ?1, 'DEMO', 0, 0), "
        "('5002-1530', 5002, 9, 'SKAT', 110, 'Selvangivelse', ?1, ?2, 1530, 1530, ?1, 'DEMO', 0, 0), "
        "('5002-1539', 5002, 3, 'Projnr 1539 Moms', 130, 'Momsangivelse', ?1, ?2, 1510, 1539, ?1, 'DEMO', 0, 0), "
        "('5001-1530-' || (?5), 5001, 9, 'SKAT', 110, 'Selvangivelse', ?3, ?4, 1530, 1530, ?3, 'DEMO', 0, 0), "
        "('5001-1550-' || (?5), 5001, 5, 'Demo Realkredit', 120, 'Årsrapport', ?3, ?4, 1510, 1550, ?6, 'DEMO', ?6, "
        "101500), "
        "('5001-1539-' || (?5), 5001, 3, 'Projnr 1539 Moms', 130, 'Momsangivelse', ?3, ?4, 1510, 1539, ?7, 'DEMO', "
        "?7, 93000)")
        .Bind(1, aar * 10000 + 101)
        .Bind(2, aar * 10000 + 1231)
        .Bind(3, (aar - 1) * 10000 + 101)
        .Bind(4, (aar - 1) * 10000 + 1231)
        .Bind(5, aar - 1)
        .Bind(6, HoejstIdag(aar * 10000 + 412))
        .Bind(7, HoejstIdag(aar * 10000 + 301))
        .Run();
    // Must follow the insert above, as the records are made from the rows with a send date. This
    // keeps the rule that a sent delivery has one transfer record, with the same day and time.
    TSqlStatement(Db,
        "INSERT INTO regnskab_overfoersel (regnskab_id, dato, klok, bruger_id, email) SELECT id, afsend_dato, "
        "afsend_klok, 'DEMO', '' FROM regnskab_levering WHERE afsend_dato > 0")
        .Run();

    const struct
    {
        int SysNr;
        int Aar;
        // This and the next two are month and day in the year after Aar, written as one number:
        // 409 is 9 April. 0 means not transferred.
        int Beretning;
        int Pgren;
        int Foi;
        // Applies to the accounts only; branch figures and FOI are set ready below exactly when
        // they have a transfer day.
        bool Klar;
        bool Genoverfoer;
    } overfoert[] = {
        {5001, aar - 2, 409, 409, 523, true, false},
        {5002, aar - 2, 409, 409, 0, true, false},
        {5003, aar - 2, 409, 0, 0, true, false},
        {5004, aar - 2, 611, 0, 0, true, false},
        {5001, aar - 1, 412, 412, 0, true, false},
        {5002, aar - 1, 412, 0, 0, true, true},
        {5003, aar - 1, 0, 0, 0, true, false},
        {5004, aar - 1, 0, 0, 0, false, false},
    };
    for (const auto &o : overfoert) {
        // Month and day are added to this: for Aar 2023 it is 20240000, and with 409 it becomes
        // 20240409.
        const int dag = (o.Aar + 1) * 10000;
        // ?4 is used twice, as the day the accounts became ready and as the day of last change; a
        // row that is not ready therefore gets 0 for both.
        TSqlStatement(Db,
            "INSERT INTO overfoert_regnskab (system_nummer, dato_slut, beretning_klar, beretning_klar_dato, "
            "beretning_overfoert_dato, beretning_overfoert_klok, beretning_genoverfoer, pgren_klar, pgren_klar_dato, "
            "pgren_overfoert_dato, foi_klar, foi_klar_dato, foi_overfoert_dato, ajour_dato, ajour_ini) VALUES (?1, "
            "?2 * 10000 + 1231, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?4, 'DEMO')")
            .Bind(1, o.SysNr)
            .Bind(2, o.Aar)
            .Bind(3, o.Klar ? 1 : 0)
            .Bind(4, o.Klar ? HoejstIdag(dag + 301) : 0)
            .Bind(5, o.Beretning > 0 ? HoejstIdag(dag + o.Beretning) : 0)
            .Bind(6, o.Beretning > 0 ? 221500 : 0)
            .Bind(7, o.Genoverfoer ? 1 : 0)
            .Bind(8, o.Pgren > 0 ? 1 : 0)
            .Bind(9, o.Pgren > 0 ? HoejstIdag(dag + 301) : 0)
            .Bind(10, o.Pgren > 0 ? HoejstIdag(dag + o.Pgren) : 0)
            .Bind(11, o.Foi > 0 ? 1 : 0)
            .Bind(12, o.Foi > 0 ? HoejstIdag(dag + 301) : 0)
            .Bind(13, o.Foi > 0 ? HoejstIdag(dag + o.Foi) : 0)
            .Run();
    }
    Hovedmodul::GemFejltekstOmraade(Db, 522, QString::fromUtf8("Regnskabsoverførsel"));
    Hovedmodul::GemFejltekstOmraade(Db, 209, QString::fromUtf8("Overførsel af regnskaber"));
    for (const TRefusal &t : {kAarsrapportOverfoert, kKopiBestilt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
    // A new refusal must be added to this list by hand, or its text is not stored with the others.
    for (const TRefusal &t :
        {kAlleredeSendt, kRegnskabUkendt, kOverfoertUkendt, kPeriodeIkkeSlut, kKunAarsrapport, kVirkBekraeft})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
