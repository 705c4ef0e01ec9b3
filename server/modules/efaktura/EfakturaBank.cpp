// The bank agreements of districts and the bank accounts of properties. A district's agreement with a
// payment solution (9: Bank Connect, 11: the PIN solution) is activated with the agreement number and
// code that the bank issued: the stand-in keeps only a hash of each code and forgets it once used. Under
// an agreement the district keeps one bank row per property, with the property's bookkeeping accounts its
// statements may go to. A property's own bank accounts are keyed by its CVR (SE) number.

#include <cstring>
#include <optional>

#include <QByteArray>
#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "PasswordHash.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinUsers.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_s.h"
#include "modules/efaktura/Efaktura.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "platform/Kalender.h"

namespace EfakturaRet {

// Looks the property up by its SE number in the master data. When several properties share the
// number, the one with the lowest system number answers.
int SystemNrOfCvr(sqlite3 *Db, qint64 Cvr)
{
    // Stops zero and negative numbers before the query, since a property stored with se_nr 0 would
    // otherwise be found as the owner of a missing CVR number.
    if (Cvr <= 0)
        return 0;
    TSqlStatement q(Db, "SELECT min(system_nummer) FROM ejendom_stamdata WHERE se_nr = ?1");
    q.Bind(1, Cvr);
    // min() without GROUP BY answers one row even when nothing matches, and that row then holds
    // NULL. The NULL test is therefore what turns an unknown number into 0; a successful Step
    // alone does not mean that a property was found.
    return q.Step() && !q.IsNull(0) ? int(q.Int(0)) : 0;
}

void RequireProperty(const TCall &Call, sqlite3 *Db, int SystemNr)
{
    // The user comes from the session of the call and not from its arguments, so a caller cannot
    // name somebody else.
    const TUserRecord user = Sikkerhed::SessionUser(Call, Db);
    if (user.UserType == Sikkerhed::kSystemAdministrator)
        return;
    // SystemNr 0 is what SystemNrOfCvr answers for an unknown CVR number. It is refused here with
    // the same text and code as a missing legalisation, so the answer does not tell the two apart.
    // A system administrator has already returned above and passes even with 0.
    if (SystemNr <= 0 || !Legalised(Db, user, SystemNr, TLegalisation::Update))
        throw EStandinFault::InvalidState(QString::fromUtf8(kNoAccess.Text), kNoAccess.Code);
}

} // namespace EfakturaRet

namespace EfakturaBank {

namespace {

using TFacade = efaktura::TEFakturaFacadeSkeleton;

// An error the module can answer: its code and its Danish text. The text holds UTF-8, so both
// users of it, Afvis and Indsigelse, read it with fromUtf8; reading it as Latin-1 would garble
// letters such as the ø in "før".
struct TBankFejl
{
    int Code;
    const char *Text;
};

constexpr TBankFejl kEjendomUkendt{1701001, "Ejendommen findes ikke."};
constexpr TBankFejl kStopFoerStart{1701002, "Mandatet stopper før det starter."};
constexpr TBankFejl kRaekkeUkendt{1701003, "Bankoplysningen findes ikke."};
constexpr TBankFejl kAftaleUkendt{1701004, "Aftalen findes ikke."};
constexpr TBankFejl kAftaleNrUkendt{1701005, "Aftalenummeret er ukendt."};
constexpr TBankFejl kKodeForkert{1701006, "Aktiveringskoden er forkert."};
constexpr TBankFejl kKontoMangler{1701007, "Registrerings- og kontonummer skal udfyldes."};

// The end date of a mandate without an end, written as yyyymmdd like the other dates. The savers
// store it where the client sends 0, so that plain comparisons work: 99991231 >= today holds,
// while a stored 0 would make an open mandate look ceased.
constexpr int kMandatUdenSlut = 99991231;
// The code hashes are made once, with the demo data; a check costs what a log-on does at most.
constexpr int kKodeIterationer = 10000;

// The tables, created in this order by CreateSchema. IF NOT EXISTS leaves a table that is already
// there untouched, so a column added here does not reach an existing database. No column but the
// TEXT keys may be NULL by omission: a missing value is stored as 0 or as empty text. No foreign
// keys are declared, so code that deletes a row must itself delete what hangs on it. Dates are
// yyyymmdd numbers, times hhmmss numbers and flags 0 or 1.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS efaktura_bcaftale (
        id TEXT PRIMARY KEY,
        aftale_nr TEXT NOT NULL,
        cvr INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        hregnr TEXT NOT NULL,
        lande_kode TEXT NOT NULL,
        bic_code TEXT NOT NULL,
        betal_losning INTEGER NOT NULL,
        gyldig_fra INTEGER NOT NULL,
        gyldig_til INTEGER NOT NULL,
        ophort INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The agreements a bank issued that wait for their activation, each with a hash of its code.
    R"(CREATE TABLE IF NOT EXISTS efaktura_bcaftale_udstedt (
        aftale_nr TEXT PRIMARY KEY,
        cvr INTEGER NOT NULL,
        betal_losning INTEGER NOT NULL,
        kode_salt BLOB NOT NULL,
        kode_hash BLOB NOT NULL,
        kode_iterationer INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_bc_kvittering (
        aftale_id TEXT NOT NULL,
        cvr INTEGER NOT NULL,
        servicenavn TEXT NOT NULL,
        servicestatus INTEGER NOT NULL,
        returkode TEXT NOT NULL,
        returtekst_dk TEXT NOT NULL,
        returtekst_eng TEXT NOT NULL,
        transaktionsdato INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_kreds_bankopl (
        id TEXT PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        sys_nr INTEGER NOT NULL,
        cvr_nr INTEGER NOT NULL,
        reg_nr INTEGER NOT NULL,
        konto_nr INTEGER NOT NULL,
        mandat_fra INTEGER NOT NULL,
        mandat_til INTEGER NOT NULL,
        betal_losning INTEGER NOT NULL,
        kontogrund INTEGER NOT NULL,
        kontospec INTEGER NOT NULL,
        bcaftale_id TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The bookkeeping accounts of a property that bank statements may go to.
    R"(CREATE TABLE IF NOT EXISTS efaktura_ejendoms_konto (
        id TEXT PRIMARY KEY,
        sys_nr INTEGER NOT NULL,
        kontogrund INTEGER NOT NULL,
        kontospec INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_bankopl (
        id TEXT PRIMARY KEY,
        cvr INTEGER NOT NULL,
        default_bank INTEGER NOT NULL,
        kalde_navn TEXT NOT NULL,
        reg_nr INTEGER NOT NULL,
        konto_nr INTEGER NOT NULL,
        max_beloeb INTEGER NOT NULL,
        mandat_fra INTEGER NOT NULL,
        mandat_til INTEGER NOT NULL,
        aendring TEXT NOT NULL,
        betal_losning INTEGER NOT NULL,
        efaktura_betaling INTEGER NOT NULL,
        kontoudtog INTEGER NOT NULL,
        kontoudtog_gyldig_fra INTEGER NOT NULL,
        kontogrund INTEGER NOT NULL,
        kontospec INTEGER NOT NULL,
        bcaftale_id TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// Builds the fault but does not throw it; the caller writes throw Afvis(...). It serves the
// methods that have no list of objections to answer with.
EStandinFault Afvis(const TBankFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

// Builds an objection that is returned as data instead of being thrown. The class name, object id
// and property name tell the client which field of which object it concerns, so ObjectId should be
// the id exactly as the client sent it.
generel::InvalidStateState Indsigelse(
    const TBankFejl &Fejl, const char *CName, const QString &ObjectId, const char *Property)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QString::fromLatin1(CName));
    f->setObjectID(ObjectId);
    f->setPropertyName(QString::fromLatin1(Property));
    f->setErrorCode(Fejl.Code);
    f->setErrorText(QString::fromUtf8(Fejl.Text));
    return f;
}

// The time of day as one number, hhmmss: 14:30:00 gives 143000. The number keeps no leading zero,
// so 09:05:07 gives 90507. Values of the same day still sort correctly.
int Klokken()
{
    const QTime t = Kalender::Nu().time();
    return t.hour() * 10000 + t.minute() * 100 + t.second();
}

// A new id of a table's rows: the prefix and one above the highest number there.
QString NytId(sqlite3 *Db, const char *Tabel, const char *Prefix)
{
    // substr counts from 1, so the number starts one place after the prefix: for "BCA-" it is read
    // from place 5. The CAST makes max compare numbers; as text, "9999" would rank above "10000".
    // With BCA-0001 and BCA-0002 stored the answer is BCA-0003, and an empty table gives number 1
    // through the coalesce. Tabel and Prefix are pasted into the SQL, so they must stay constants
    // of the code and never come from a request.
    TSqlStatement q(Db,
        std::string("SELECT coalesce(max(CAST(substr(id, ") + std::to_string(std::strlen(Prefix) + 1)
            + ") AS INTEGER)), 0) + 1 FROM " + Tabel + " WHERE id LIKE '" + Prefix + "%'");
    q.Step();
    // Four digits is the least width, not a limit: 12 becomes 0012 and 10000 keeps its five
    // digits. The id is not reserved by this call, so the row has to be inserted in the same
    // transaction before another id of the table is asked for.
    return QStringLiteral("%1%2").arg(QString::fromLatin1(Prefix)).arg(q.Int(0), 4, 10, QLatin1Char('0'));
}

// ---- agreements

const char *const kAftaleKolonner = "id, aftale_nr, cvr, kreds_nr, hregnr, lande_kode, bic_code, betal_losning, "
                                    "gyldig_fra, gyldig_til, ophort, ajour_dato, ajour_klok, ajour_ini";

// Reads the columns by position, so the query must select kAftaleKolonner and a change in that
// list must be followed here. GyldigeAftaler also relies on the position of the payment solution,
// column 7.
efaktura::BcAftaleCertifikatState AftaleAf(const TSqlStatement &Q)
{
    auto a = std::make_shared<efaktura::TBcAftaleCertifikatState>();
    a->setId(Q.Text(0));
    a->setAftaleNr(Q.Text(1));
    a->setCvr(int(Q.Int(2)));
    a->setKredsNr(int(Q.Int(3)));
    a->setHregnr(Q.Text(4));
    a->setLandeKode(Q.Text(5));
    a->setBicCode(Q.Text(6));
    a->setBetalLosning(int(Q.Int(7)));
    a->setGyldigFra(int(Q.Int(8)));
    a->setGyldigTil(int(Q.Int(9)));
    a->setOphort(int(Q.Int(10)));
    a->setAjourDato(int(Q.Int(11)));
    a->setAjourKlok(int(Q.Int(12)));
    a->setAjourIni(Q.Text(13));
    return a;
}

// The agreements whose validity has not ended (a ceased agreement lists with the day it ceased), of one
// CVR number or, with Cvr 0, of every one of the district; of the payment solutions Typer (none: all).
efaktura::BcAftaleCertifikatStateArray GyldigeAftaler(sqlite3 *Db, int KredsNr, qint64 Cvr, const QList<int> &Typer)
{
    // A negative KredsNr switches the district filter off, as 0 does for Cvr. The end date is
    // inclusive: an agreement whose gyldig_til is today still lists and is gone tomorrow. The
    // column ophort takes no part in the filter, which is why a ceased agreement stays in the list
    // until its validity ends.
    TSqlStatement q(Db,
        std::string("SELECT ") + kAftaleKolonner
            + " FROM efaktura_bcaftale WHERE gyldig_til >= ?1 AND (?2 < 0 OR kreds_nr = ?2) AND (?3 = 0 OR cvr = ?3) "
              "ORDER BY betal_losning, aftale_nr");
    q.Bind(1, Hovedmodul::Today()).Bind(2, KredsNr).Bind(3, Cvr);
    efaktura::BcAftaleCertifikatStateArray liste;
    while (q.Step()) {
        // The solutions are filtered here and not in the SQL because their number varies from call
        // to call. The value tested is betal_losning, column 7 of kAftaleKolonner.
        if (Typer.isEmpty() || Typer.contains(int(q.Int(7))))
            liste.append(AftaleAf(q));
    }
    return liste;
}

// An agreement the bank has issued and nobody has activated yet. Kode holds the salt, the hash and
// the iteration count, so a code that is entered can be compared with it but the code itself
// cannot be read back.
struct TUdstedt
{
    qint64 Cvr = 0;
    int BetalLosning = 0;
    TPasswordHash Kode;
};

// Finds an issued agreement by its number. None is the answer both for a number that was not
// issued and for one already activated, because Aktiver deletes the row.
std::optional<TUdstedt> Udstedt(sqlite3 *Db, const QString &AftaleNr)
{
    TSqlStatement q(Db,
        "SELECT cvr, betal_losning, kode_salt, kode_hash, kode_iterationer FROM efaktura_bcaftale_udstedt WHERE "
        "aftale_nr = ?1");
    // The number is trimmed here and again where Aktiver stores it and deletes the issued row. The
    // three must treat it alike, or a number typed with a space would be found but its row would
    // survive the activation.
    q.Bind(1, AftaleNr.trimmed());
    if (!q.Step())
        return std::nullopt;
    // The inner braces fill the password hash in the order salt, hash, iterations, the same order
    // in which SeedDemo stores them.
    return TUdstedt{q.Int(0), int(q.Int(1)), {q.Blob(2), q.Blob(3), int(q.Int(4))}};
}

// The objection to an activation, none when the bank issued the agreement number for the solution to
// the CVR number (when the activation names one) and the code is its own.
std::optional<generel::InvalidStateState> AktiveringsIndsigelse(
    sqlite3 *Db, const efaktura::ActivateServiceAgreementState &Aftale)
{
    const std::optional<TUdstedt> udstedt = Udstedt(Db, Aftale->aftaleNr());
    // An unknown number, another payment solution and another CVR number give the same objection,
    // so the client is not told which of them failed. A CVR number of 0 means that the activation
    // names none and the test is skipped; Aktiver then takes the CVR number from the issued row.
    if (!udstedt || udstedt->BetalLosning != Aftale->betalLosning()
        || (Aftale->cvr() != 0 && Aftale->cvr() != udstedt->Cvr)) {
        TPasswordHash::Burn(Aftale->aktivieringsKode().toUtf8());
        return Indsigelse(kAftaleNrUkendt, "ActivateServiceAgreementState", Aftale->id(), "aftaleNr");
    }
    // Spaces around the code are forgiven, but what stands inside it counts: the demo code
    // 4471-8820-1935 has to be entered with its hyphens. A wrong code leaves the issued row in
    // place.
    if (!udstedt->Kode.Matches(Aftale->aktivieringsKode().trimmed().toUtf8()))
        return Indsigelse(kKodeForkert, "ActivateServiceAgreementState", Aftale->id(), "aktivieringsKode");
    return std::nullopt;
}

// Activates a checked agreement: it becomes the district's, valid for three years, and its code can
// activate nothing more.
void Aktiver(const TCall &Call, sqlite3 *Db, const efaktura::ActivateServiceAgreementState &Aftale)
{
    // The value is used below without a test. Aktiver may therefore be called only after
    // AktiveringsIndsigelse has answered none for the same agreement, inside the same transaction.
    const std::optional<TUdstedt> udstedt = Udstedt(Db, Aftale->aftaleNr());
    // The day is read once, so the start and the end of the validity are counted from the same
    // date even around midnight. An activation on 20250310 runs from that day to 20280310.
    const QDate idag = Hovedmodul::Idag();
    // The CVR number and the payment solution are taken from the issued row, not from the request,
    // so what is stored is what the bank issued. Parameter 9 is used twice, as the first day of
    // validity and as the date of the update, and the 0 in between marks the agreement as not
    // ceased.
    TSqlStatement(Db,
        "INSERT INTO efaktura_bcaftale (id, aftale_nr, cvr, kreds_nr, hregnr, lande_kode, bic_code, betal_losning, "
        "gyldig_fra, gyldig_til, ophort, ajour_dato, ajour_klok, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
        "?9, ?10, 0, ?9, ?11, ?12)")
        .Bind(1, NytId(Db, "efaktura_bcaftale", "BCA-"))
        .Bind(2, Aftale->aftaleNr().trimmed())
        .Bind(3, udstedt->Cvr)
        .Bind(4, Aftale->kredsNr())
        .Bind(5, Aftale->hregnr())
        .Bind(6, Aftale->landeKode().isEmpty() ? QStringLiteral("DK") : Aftale->landeKode())
        .Bind(7, Aftale->bicCode())
        .Bind(8, udstedt->BetalLosning)
        .Bind(9, Hovedmodul::Dato(idag))
        .Bind(10, Hovedmodul::Dato(idag.addYears(3)))
        .Bind(11, Klokken())
        .Bind(12, Sikkerhed::SessionUser(Call, Db).UserId)
        .Run();
    // Deleting the issued row is what makes the code usable once: the next attempt with this
    // number finds nothing in Udstedt and is objected to as an unknown number.
    TSqlStatement(Db, "DELETE FROM efaktura_bcaftale_udstedt WHERE aftale_nr = ?1")
        .Bind(1, Aftale->aftaleNr().trimmed())
        .Run();
}

// ---- the district's bank rows

const char *const kKredsKolonner
    = "b.id, b.kreds_nr, b.sys_nr, b.cvr_nr, e.ejendoms_nummer, e.navn, b.reg_nr, b.konto_nr, b.mandat_fra, "
      "b.mandat_til, b.betal_losning, b.kontogrund, b.kontospec, b.bcaftale_id, b.ajour_dato, b.ajour_ini";

// The bookkeeping accounts of one property, ordered by main account and then by specification. A
// property without any gets an empty array, not an error.
efaktura::EjendomsKontoStateArray EjendomsKonti(sqlite3 *Db, int SystemNr)
{
    TSqlStatement q(Db,
        "SELECT id, sys_nr, kontogrund, kontospec FROM efaktura_ejendoms_konto WHERE sys_nr = ?1 ORDER BY "
        "kontogrund, kontospec");
    q.Bind(1, SystemNr);
    efaktura::EjendomsKontoStateArray konti;
    while (q.Step()) {
        auto k = std::make_shared<efaktura::TEjendomsKontoState>();
        k->setId(q.Text(0));
        k->setSysNr(int(q.Int(1)));
        k->setKontoudtogKontogrund(int(q.Int(2)));
        k->setKontoudtogKontospec(int(q.Int(3)));
        konti.append(k);
    }
    return konti;
}

// Reads the columns of kKredsKolonner by position. That list uses the aliases b for the bank row
// and e for the property, so a query using it must join both under these names.
efaktura::KredsBankOplState KredsRaekkeAf(sqlite3 *Db, const TSqlStatement &Q)
{
    auto r = std::make_shared<efaktura::TKredsBankOplState>();
    r->setId(Q.Text(0));
    r->setKredsNr(int(Q.Int(1)));
    r->setSysNr(int(Q.Int(2)));
    r->setCvrNr(Q.Int(3));
    r->setEjendomsNr(Q.Int(4));
    r->setEjendomsNavn(Q.Text(5));
    r->setRegNr(int(Q.Int(6)));
    // The account number is kept in 64 bits, unlike the registration number above it. A ten-digit
    // number such as 4512345678 does not fit in an int.
    r->setKontoNr(Q.Int(7));
    r->setMandatFra(int(Q.Int(8)));
    r->setMandatTil(int(Q.Int(9)));
    r->setBetalLosning(int(Q.Int(10)));
    r->setKontoudtogKontogrund(int(Q.Int(11)));
    r->setKontoudtogKontospec(int(Q.Int(12)));
    r->setBcaftalecertifikatID(Q.Text(13));
    r->setAjourDato(int(Q.Int(14)));
    r->setAjourIni(Q.Text(15));
    // The accounts are not part of the joined row. They are fetched by a second query for each
    // row, while the caller's statement is still being stepped.
    r->setKontoArray(EjendomsKonti(Db, r->sysNr()));
    return r;
}

// What the district's rows need to know of a property. Cvr is 0 when the property has no master
// data, because the query in RaekkensEjendom replaces the missing value.
struct TEjendom
{
    int SystemNr = 0;
    qint64 EjendomsNr = 0;
    qint64 Cvr = 0;
    QString Navn;
};

// The district's property that a row names by its property number, else by its CVR number.
std::optional<TEjendom> RaekkensEjendom(sqlite3 *Db, const efaktura::KredsBankOplState &R)
{
    // A positive property number decides alone: with number 10001 and the CVR number of another
    // property, 10001 is found and the CVR number is ignored. The CVR number is tried only when no
    // property number is given, not when the given one is unknown. The district condition applies
    // to both ways, so a row cannot name a property of another district. If several match, the
    // lowest system number wins.
    TSqlStatement q(Db,
        "SELECT e.system_nummer, e.ejendoms_nummer, coalesce(s.se_nr, 0), e.navn FROM ejendom e LEFT JOIN "
        "ejendom_stamdata s ON s.system_nummer = e.system_nummer WHERE e.kreds_nr = ?1 AND ((?2 > 0 AND "
        "e.ejendoms_nummer = ?2) OR (?2 <= 0 AND ?3 > 0 AND s.se_nr = ?3)) ORDER BY e.system_nummer LIMIT 1");
    q.Bind(1, R->kredsNr()).Bind(2, R->ejendomsNr()).Bind(3, R->cvrNr());
    if (!q.Step())
        return std::nullopt;
    return TEjendom{int(q.Int(0)), q.Int(1), q.Int(2), q.Text(3)};
}

// The id of the row the district keeps for the property under the agreement; empty when it keeps none.
QString RaekkeUnderAftalen(sqlite3 *Db, int KredsNr, const QString &AftaleId, int SystemNr)
{
    // The three values together identify the row. GemKredsRaekke and the updateKredsBankopl
    // handler both ask here, so the id a client is shown and the row a save changes are found by
    // the same rule.
    TSqlStatement q(Db,
        "SELECT id FROM efaktura_kreds_bankopl WHERE kreds_nr = ?1 AND bcaftale_id = ?2 AND sys_nr = ?3 ORDER BY id "
        "LIMIT 1");
    q.Bind(1, KredsNr).Bind(2, AftaleId).Bind(3, SystemNr);
    return q.Step() ? q.Text(0) : QString();
}

// Tells whether the id belongs to the district. The right to save is checked against the district
// number in the request, so an id from another district must be stopped here; otherwise a caller
// with rights in district 4 could change a row of district 5 by sending its id together with the
// number 4.
bool HarRaekke(sqlite3 *Db, const QString &Id, int KredsNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM efaktura_kreds_bankopl WHERE id = ?1 AND kreds_nr = ?2");
    q.Bind(1, Id).Bind(2, KredsNr);
    return q.Step();
}

// Saves a district's bank row. A row without an id is the change of the row the district already keeps
// for its property under the agreement, so that a row saved twice before the client learnt its id stays
// one row; the answer is the saver's initials.
QString GemKredsRaekke(
    const TCall &Call, sqlite3 *Db, const efaktura::KredsBankOplState &R, generel::InvalidStateStates &Fejl)
{
    const char *cName = "KredsBankOplState";
    const QString ini = Sikkerhed::SessionUser(Call, Db).UserId;
    const std::optional<TEjendom> ejendom = RaekkensEjendom(Db, R);
    // Objections are gathered and not answered one at a time, so the client gets the unknown
    // property, the wrong period and the unknown id in one reply. The field named is the one by
    // which the property was looked up.
    if (!ejendom)
        Fejl.append(Indsigelse(kEjendomUkendt, cName, R->id(), R->ejendomsNr() > 0 ? "ejendomsNr" : "cvrNr"));
    // The open end is put in before the comparison below. Otherwise a start of 20250701 with an
    // end of 0 would be objected to as stopping before it starts.
    const int til = R->mandatTil() == 0 ? kMandatUdenSlut : R->mandatTil();
    // A start of 0 means that none is given, and then there is nothing to compare. A mandate that
    // starts and stops on the same day is accepted.
    if (R->mandatFra() > 0 && til < R->mandatFra())
        Fejl.append(Indsigelse(kStopFoerStart, cName, R->id(), "mandatTil"));
    QString id = R->id().trimmed();
    // An id that begins with [NEW] is the one the updateKredsBankopl handler hands out for a row
    // not yet stored, so it counts as no id. Any other id has to exist in the district.
    if (!id.isEmpty() && !id.startsWith(QLatin1String("[NEW]")) && !HarRaekke(Db, id, R->kredsNr()))
        Fejl.append(Indsigelse(kRaekkeUkendt, cName, R->id(), "id"));
    // Nothing has been written up to this point, and past it the property is known to exist, which
    // the lines below rely on. The initials are returned here too, so a caller must look at the
    // objections to learn whether the row was saved.
    if (!Fejl.isEmpty())
        return ini;
    // Example: the client sends [NEW]5002 under BCA-0001 twice. The first save creates the row;
    // the second finds it here by district, agreement and property, and changes it instead of
    // adding another.
    if (id.isEmpty() || id.startsWith(QLatin1String("[NEW]")))
        id = RaekkeUnderAftalen(Db, R->kredsNr(), R->bcaftalecertifikatID(), ejendom->SystemNr);
    // A new row is first inserted with placeholder values and then filled by the UPDATE below, so
    // new and known rows share one list of fields. The district number is set here alone; the
    // UPDATE does not move a row to another district.
    if (id.isEmpty()) {
        id = NytId(Db, "efaktura_kreds_bankopl", "KBO-");
        TSqlStatement(Db,
            "INSERT INTO efaktura_kreds_bankopl (id, kreds_nr, sys_nr, cvr_nr, reg_nr, konto_nr, mandat_fra, "
            "mandat_til, betal_losning, kontogrund, kontospec, bcaftale_id, ajour_dato, ajour_ini) VALUES (?1, ?2, 0, "
            "0, 0, 0, 0, 0, 0, 0, 0, '', 0, '')")
            .Bind(1, id)
            .Bind(2, R->kredsNr())
            .Run();
    }
    // The system number and the CVR number are those of the property found, not those the client
    // sent, so a stored row agrees with the property's data at the time of saving.
    TSqlStatement(Db,
        "UPDATE efaktura_kreds_bankopl SET sys_nr = ?2, cvr_nr = ?3, reg_nr = ?4, konto_nr = ?5, mandat_fra = ?6, "
        "mandat_til = ?7, betal_losning = ?8, kontogrund = ?9, kontospec = ?10, bcaftale_id = ?11, ajour_dato = ?12, "
        "ajour_ini = ?13 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, ejendom->SystemNr)
        .Bind(3, ejendom->Cvr)
        .Bind(4, R->regNr())
        .Bind(5, R->kontoNr())
        .Bind(6, R->mandatFra())
        .Bind(7, til)
        .Bind(8, R->betalLosning())
        .Bind(9, R->kontoudtogKontogrund())
        .Bind(10, R->kontoudtogKontospec())
        .Bind(11, R->bcaftalecertifikatID())
        .Bind(12, Hovedmodul::Today())
        .Bind(13, ini)
        .Run();
    return ini;
}

// ---- a property's bank accounts

const char *const kBankKolonner = "id, default_bank, kalde_navn, reg_nr, cvr, konto_nr, max_beloeb, mandat_fra, "
                                  "mandat_til, aendring, betal_losning, efaktura_betaling, kontoudtog, "
                                  "kontoudtog_gyldig_fra, kontogrund, kontospec, bcaftale_id, ajour_dato, ajour_ini";

// Reads the columns of kBankKolonner by position. Note that cvr stands between the registration
// number and the account number there, not beside the id as in the table.
efaktura::BankOplState BankOplAf(const TSqlStatement &Q)
{
    auto b = std::make_shared<efaktura::TBankOplState>();
    b->setId(Q.Text(0));
    b->setDefaultBank(Q.Int(1) != 0);
    b->setKaldeNavn(Q.Text(2));
    b->setRegNr(int(Q.Int(3)));
    b->setCvr(Q.Int(4));
    b->setKontoNr(Q.Int(5));
    b->setMaxBeloeb(Q.Int(6));
    b->setMandatFra(int(Q.Int(7)));
    b->setMandatTil(int(Q.Int(8)));
    b->setAendring(Q.Text(9));
    b->setBetalLosning(int(Q.Int(10)));
    b->setEfakturaBetaling(Q.Int(11) != 0);
    b->setKontoudtog(Q.Int(12) != 0);
    b->setKontoudtogGyldigFra(int(Q.Int(13)));
    b->setKontoudtogKontogrund(int(Q.Int(14)));
    b->setKontoudtogKontospec(int(Q.Int(15)));
    b->setBcaftalecertifikatID(Q.Text(16));
    b->setAjourDato(int(Q.Int(17)));
    b->setAjourIni(Q.Text(18));
    return b;
}

// The default account is sorted first and the others follow by id. The hentDefaultBankOpl handler
// depends on this order, as it takes the first row. A BetalLosning of 0 lifts the filter on the
// solution, but Cvr has no such value: 0 finds accounts stored under 0 and nothing else.
efaktura::BankOplStateArray BankOpl(sqlite3 *Db, qint64 Cvr, int BetalLosning, const QString &AftaleId)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kBankKolonner
            + " FROM efaktura_bankopl WHERE cvr = ?1 AND (?2 = 0 OR betal_losning = ?2) AND (?3 = '' OR bcaftale_id "
              "= ?3) ORDER BY default_bank DESC, id");
    q.Bind(1, Cvr).Bind(2, BetalLosning).Bind(3, AftaleId);
    efaktura::BankOplStateArray liste;
    while (q.Step())
        liste.append(BankOplAf(q));
    return liste;
}

// Saves a property's accounts: a known id is its change, any other a new account; a default account
// makes the others of the property no default. Objections store nothing.
int GemBankOpl(const TCall &Call, sqlite3 *Db, qint64 Cvr, const efaktura::BankOplStateArray &Liste,
    generel::InvalidStateStates &Fejl)
{
    // The handlers that call this ask for a user type and not for a property, so the right to the
    // property is decided here. It has to stay ahead of the checks and writes below.
    EfakturaRet::RequireProperty(Call, Db, EfakturaRet::SystemNrOfCvr(Db, Cvr));
    for (const efaktura::BankOplState &b : Liste) {
        // The whole list is checked before the first write, so one incomplete account keeps the
        // others from being stored as well. An account missing both numbers gives one objection,
        // on the registration number. Null entries are passed over here and in the loop below.
        if (b && (b->regNr() <= 0 || b->kontoNr() <= 0))
            Fejl.append(Indsigelse(kKontoMangler, "BankOplState", b->id(), b->regNr() <= 0 ? "regNr" : "kontoNr"));
    }
    if (!Fejl.isEmpty())
        return 0;
    const QString ini = Sikkerhed::SessionUser(Call, Db).UserId;
    int gemt = 0;
    for (const efaktura::BankOplState &b : Liste) {
        if (!b)
            continue;
        QString id = b->id();
        // An id is known only together with the CVR number whose right was checked above. The id
        // of another property's account therefore counts as unknown: a new account is made under a
        // new id and the other property's account is not touched.
        TSqlStatement kendt(Db, "SELECT 1 FROM efaktura_bankopl WHERE id = ?1 AND cvr = ?2");
        kendt.Bind(1, id).Bind(2, Cvr);
        // As with the district's rows, a new account is inserted with placeholder values and gets
        // its real ones from the UPDATE below.
        if (id.isEmpty() || !kendt.Step()) {
            id = NytId(Db, "efaktura_bankopl", "BO-");
            TSqlStatement(Db,
                "INSERT INTO efaktura_bankopl (id, cvr, default_bank, kalde_navn, reg_nr, konto_nr, max_beloeb, "
                "mandat_fra, mandat_til, aendring, betal_losning, efaktura_betaling, kontoudtog, "
                "kontoudtog_gyldig_fra, "
                "kontogrund, kontospec, bcaftale_id, ajour_dato, ajour_ini) VALUES (?1, ?2, 0, '', 0, 0, 0, 0, 0, '', "
                "0, "
                "0, 0, 0, 0, 0, '', 0, '')")
                .Bind(1, id)
                .Bind(2, Cvr)
                .Run();
        }
        // The default mark is cleared on the property's accounts before the UPDATE sets it on this
        // one; in the opposite order the new default would be cleared too. With BO-0001 as the
        // default, saving BO-0002 as default clears BO-0001 first. If a list marks two accounts,
        // the later one ends up as the default.
        if (b->defaultBank())
            TSqlStatement(Db, "UPDATE efaktura_bankopl SET default_bank = 0 WHERE cvr = ?1").Bind(1, Cvr).Run();
        // An end of 0 is stored as the open end, by the same rule as for the district's rows. The
        // flags are written as 1 or 0, which is how BankOplAf reads them.
        TSqlStatement(Db,
            "UPDATE efaktura_bankopl SET default_bank = ?2, kalde_navn = ?3, reg_nr = ?4, konto_nr = ?5, max_beloeb = "
            "?6, mandat_fra = ?7, mandat_til = ?8, aendring = ?9, betal_losning = ?10, efaktura_betaling = ?11, "
            "kontoudtog = ?12, kontoudtog_gyldig_fra = ?13, kontogrund = ?14, kontospec = ?15, bcaftale_id = ?16, "
            "ajour_dato = ?17, ajour_ini = ?18 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, b->defaultBank() ? 1 : 0)
            .Bind(3, b->kaldeNavn())
            .Bind(4, b->regNr())
            .Bind(5, b->kontoNr())
            .Bind(6, b->maxBeloeb())
            .Bind(7, b->mandatFra())
            .Bind(8, b->mandatTil() == 0 ? kMandatUdenSlut : b->mandatTil())
            .Bind(9, b->aendring())
            .Bind(10, b->betalLosning())
            .Bind(11, b->efakturaBetaling() ? 1 : 0)
            .Bind(12, b->kontoudtog() ? 1 : 0)
            .Bind(13, b->kontoudtogGyldigFra())
            .Bind(14, b->kontoudtogKontogrund())
            .Bind(15, b->kontoudtogKontospec())
            .Bind(16, b->bcaftalecertifikatID())
            .Bind(17, Hovedmodul::Today())
            .Bind(18, ini)
            .Run();
        ++gemt;
    }
    return gemt;
}

void RegisterAftaler(TFacade &F)
{
    // The -1 stands for any district here and in the next two lists, which go by the CVR number.
    // The empty list of solutions asks for agreements of every solution.
    F.listGyldigeBCCAftaler(TAccess::Read, [](TCall &C, TFacade::TListGyldigeBCCAftaler &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return GyldigeAftaler(Db, -1, A.cvr, {}); });
    });
    F.listGyldigeBCCAftalerMedType(TAccess::Read, [](TCall &C, TFacade::TListGyldigeBCCAftalerMedType &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return GyldigeAftaler(Db, -1, A.cvr, {A.betalLosning}); });
    });
    F.listGyldigeBCCAftalerMedTyper(TAccess::Read, [](TCall &C, TFacade::TListGyldigeBCCAftalerMedTyper &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return GyldigeAftaler(Db, -1, A.cvr, A.betalLosninger); });
    });
    F.listKredsCvrNrGyldigeBCCAftaler(TAccess::Read, [](TCall &C, TFacade::TListKredsCvrNrGyldigeBCCAftaler &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // A solution of 0 asks for every solution and must become an empty list. A list
            // holding 0 would make GyldigeAftaler look for agreements whose solution is stored as
            // 0.
            return GyldigeAftaler(
                Db, A.kredsNr, A.cvr, A.betalLosning == 0 ? QList<int>() : QList<int>{A.betalLosning});
        });
    });
    F.listBCKvitteringsOplysninger(TAccess::Read, [](TCall &C, TFacade::TListBCKvitteringsOplysninger &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The latest receipts come first. Since ajour_klok is an hhmmss number, it orders
            // receipts of the same transaction date by the time they were recorded.
            TSqlStatement q(Db,
                "SELECT cvr, servicenavn, servicestatus, returkode, returtekst_dk, returtekst_eng, transaktionsdato, "
                "ajour_dato, ajour_klok, ajour_ini FROM efaktura_bc_kvittering WHERE aftale_id = ?1 ORDER BY "
                "transaktionsdato DESC, ajour_klok DESC");
            q.Bind(1, A.bcaftalecertifikatID);
            efaktura::BcKvitteringStateArray liste;
            while (q.Step()) {
                auto k = std::make_shared<efaktura::TBcKvitteringState>();
                k->setCvr(int(q.Int(0)));
                k->setServicenavn(q.Text(1));
                k->setServicestatus(int(q.Int(2)));
                k->setReturkode(q.Text(3));
                k->setReturtekstDK(q.Text(4));
                k->setReturtekstENG(q.Text(5));
                k->setTransaktionsdato(int(q.Int(6)));
                k->setAjourDato(int(q.Int(7)));
                k->setAjourKlok(int(q.Int(8)));
                k->setAjourIni(q.Text(9));
                liste.append(k);
            }
            return liste;
        });
    });
    // The answer depends on the payment solution alone and needs no database. A solution other
    // than 9 or 11 gets an empty number, not a fault.
    F.getServiceProviderAftaleNr(TAccess::Read, [](TCall &, TFacade::TGetServiceProviderAftaleNr &A) {
        A.Result = A.betalLosning == 9 ? QStringLiteral("SP-BC-0409")
            : A.betalLosning == 11     ? QStringLiteral("SP-PIN-0411")
                                       : QString();
    });
    // The right is tied to the district number in the request, the same field that Aktiver stores
    // as the owner of the agreement. The two must go on reading the same field, or an agreement
    // could land in a district for which no right was checked.
    const TRight aktiver = Right::District("aftale.kredsNr", UserGroup::DistrictUpdate);
    F.activateServiceAgreement(TAccess::Change(aktiver), [](TCall &C, TFacade::TActivateServiceAgreement &A) {
        // The check and the activation share one transaction, so the issued row that was checked
        // is the one Aktiver reads and deletes. This method has no list of objections, so an
        // objection is thrown as a fault.
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            if (const auto fejl = AktiveringsIndsigelse(Db, A.aftale))
                throw EStandinFault::InvalidState((*fejl)->errorText(), (*fejl)->errorCode());
            Aktiver(C, Db, A.aftale);
        });
    });
    F.activateServiceAgreementWithCheck(
        TAccess::Change(aktiver), [](TCall &C, TFacade::TActivateServiceAgreementWithCheck &A) {
            // The same check and activation as above, but an objection is put in the answer's list
            // and the call itself succeeds. The client must read the list to know whether the
            // agreement became active.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (const auto fejl = AktiveringsIndsigelse(Db, A.aftale))
                    A.fejl.append(*fejl);
                else
                    Aktiver(C, Db, A.aftale);
            });
        });
    // An agreement goes with the district's bank rows under it.
    F.deleteBankAftale(
        TAccess::Change(Right::Stored("id", "SELECT kreds_nr, NULL FROM efaktura_bcaftale WHERE id = ?1")),
        [](TCall &C, TFacade::TDeleteBankAftale &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement q(Db, "SELECT 1 FROM efaktura_bcaftale WHERE id = ?1");
                q.Bind(1, A.id);
                // An empty or unknown id is refused, since a DELETE that matches no row would
                // otherwise look like a success.
                if (A.id.isEmpty() || !q.Step())
                    throw Afvis(kAftaleUkendt);
                // The bank rows are tied to the agreement by its id alone, without a foreign key,
                // so they have to be deleted here explicitly. Doing both in one transaction keeps
                // rows from being left under an agreement that is gone.
                TSqlStatement(Db, "DELETE FROM efaktura_kreds_bankopl WHERE bcaftale_id = ?1").Bind(1, A.id).Run();
                TSqlStatement(Db, "DELETE FROM efaktura_bcaftale WHERE id = ?1").Bind(1, A.id).Run();
            });
        });
}

void RegisterKredsRaekker(TFacade &F)
{
    F.listKredsBankOpl(TAccess::Read, [](TCall &C, TFacade::TListKredsBankOpl &A) {
        const efaktura::BankOplSoegeParamState &s = A.soegeParam;
        // With none of the three marks set the list is not filtered by period at all, instead of
        // being empty.
        const bool alle = !s->visAktive() && !s->visOphoerte() && !s->visNye();
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The marks add up: active and new together list both kinds. With today at 20250615, a
            // mandate ending 20250615 is still active, one that ended 20250614 has ceased, and one
            // starting 20250701 is new. A start of 0 counts as already begun. The left join keeps
            // a bank row in the list even when its property is not in ejendom.
            TSqlStatement q(Db,
                std::string("SELECT ") + kKredsKolonner
                    + " FROM efaktura_kreds_bankopl b LEFT JOIN ejendom e ON e.system_nummer = b.sys_nr WHERE "
                      "b.kreds_nr = ?1 AND (?2 = '' OR b.bcaftale_id = ?2) AND (?3 = 0 OR b.cvr_nr = ?3) AND (?4 = 0 "
                      "OR b.betal_losning = ?4) AND (?5 OR (?6 AND b.mandat_fra <= ?9 AND b.mandat_til >= ?9) OR (?7 "
                      "AND b.mandat_til < ?9) OR (?8 AND b.mandat_fra > ?9)) ORDER BY e.ejendoms_nummer, b.id");
            q.Bind(1, s->kredsNr())
                .Bind(2, s->bcaftalecertifikatID())
                .Bind(3, s->cvrnr())
                .Bind(4, s->betalLosning())
                .Bind(5, alle ? 1 : 0)
                .Bind(6, s->visAktive() ? 1 : 0)
                .Bind(7, s->visOphoerte() ? 1 : 0)
                .Bind(8, s->visNye() ? 1 : 0)
                .Bind(9, Hovedmodul::Today());
            efaktura::KredsBankOplStateArray liste;
            while (q.Step())
                liste.append(KredsRaekkeAf(Db, q));
            return liste;
        });
    });
    // The row completed with its property's number, name, CVR and system numbers and accounts; stores
    // nothing. An unknown property answers a row without an id.
    F.updateKredsBankopl(TAccess::Read, [](TCall &C, TFacade::TUpdateKredsBankopl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const efaktura::KredsBankOplState &r = A.kredsBankOpl;
            // The request may hold no row, which is treated like an unknown property. This test
            // also protects the copy of r further down.
            const std::optional<TEjendom> ejendom = r ? RaekkensEjendom(Db, r) : std::nullopt;
            auto svar = std::make_shared<efaktura::TKredsBankOplState>();
            if (!ejendom)
                return svar;
            *svar = *r;
            // The values are set on a copy, so the row in the request stays as it was sent. What
            // the property itself knows replaces what the client filled in, including a CVR number
            // that belongs to another property.
            svar->setSysNr(ejendom->SystemNr);
            svar->setEjendomsNr(ejendom->EjendomsNr);
            svar->setCvrNr(ejendom->Cvr);
            svar->setEjendomsNavn(ejendom->Navn);
            svar->setKontoArray(EjendomsKonti(Db, ejendom->SystemNr));
            // An id the client already has is kept. Otherwise the stored row under the agreement
            // is looked for first, so that a later save changes it.
            if (svar->id().isEmpty())
                svar->setId(RaekkeUnderAftalen(Db, r->kredsNr(), r->bcaftalecertifikatID(), ejendom->SystemNr));
            // With no stored row the answer still needs an id, because an empty one means an
            // unknown property. The property with system number 5002 gets [NEW]5002, and
            // GemKredsRaekke recognises the prefix and treats the row as new.
            if (svar->id().isEmpty())
                svar->setId(QStringLiteral("[NEW]%1").arg(ejendom->SystemNr));
            return svar;
        });
    });
    // The right covers the district named in the request; that the row's id belongs to that same
    // district is checked in GemKredsRaekke.
    F.saveKredsBankOpl(TAccess::Change(Right::District("kredsBankOpl.kredsNr", UserGroup::DistrictUpdate)),
        [](TCall &C, TFacade::TSaveKredsBankOpl &A) {
            A.Result
                = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemKredsRaekke(C, Db, A.kredsBankOpl, A.fejl); });
        });
    F.sletKonto(TAccess::Change(Right::Stored("id", "SELECT kreds_nr, NULL FROM efaktura_kreds_bankopl WHERE id = ?1")),
        [](TCall &C, TFacade::TSletKonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The row is looked up before it is deleted so that an unknown id is answered with
                // a fault rather than with silence.
                TSqlStatement q(Db, "SELECT 1 FROM efaktura_kreds_bankopl WHERE id = ?1");
                q.Bind(1, A.id);
                if (A.id.isEmpty() || !q.Step())
                    throw Afvis(kRaekkeUkendt);
                TSqlStatement(Db, "DELETE FROM efaktura_kreds_bankopl WHERE id = ?1").Bind(1, A.id).Run();
            });
        });
}

void RegisterBankOpl(TFacade &F)
{
    F.listBankOpl(TAccess::Read, [](TCall &C, TFacade::TListBankOpl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return BankOpl(Db, A.cvr, 0, QString()); });
    });
    F.listBankOplWithSoegeParam(TAccess::Read, [](TCall &C, TFacade::TListBankOplWithSoegeParam &A) {
        const efaktura::BankOplSoegeParamState &s = A.soegeParam;
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return BankOpl(Db, s->cvrnr(), s->betalLosning(), s->bcaftalecertifikatID()); });
    });
    // The property's default account of the solution; the first of the solution when none is the default,
    // an empty account when it has none.
    F.hentDefaultBankOpl(TAccess::Read, [](TCall &C, TFacade::THentDefaultBankOpl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Taking the first row is enough because BankOpl sorts the default account to the
            // front. Without a default, the account with the lowest id among those of the solution
            // comes first.
            const efaktura::BankOplStateArray liste = BankOpl(Db, A.cvr, A.betalLosning, QString());
            return liste.isEmpty() ? std::make_shared<efaktura::TBankOplState>() : liste.first();
        });
    });
    F.saveBankOplListe(TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TSaveBankOplListe &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The answer of this method has no room for objections, so they are gathered in a
            // local list and the first one is thrown. GemBankOpl has stored nothing when the list
            // is not empty.
            generel::InvalidStateStates fejl;
            GemBankOpl(C, Db, A.cvr, A.bankOpl, fejl);
            if (!fejl.isEmpty())
                throw EStandinFault::InvalidState(fejl.first()->errorText(), fejl.first()->errorCode());
        });
    });
    F.saveBankOplListeWithCheck(
        TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TSaveBankOplListeWithCheck &A) {
            // The result is the number of accounts saved, which is 0 when there are objections.
            // Those go out in the answer's own list, where the method above throws.
            A.Result
                = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemBankOpl(C, Db, A.cvr, A.bankOpl, A.fejl); });
        });
    F.deleteBankOpl(TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TDeleteBankOpl &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The CVR number is read from the stored account and not taken from the request, so
            // the right is checked for the property that really holds the account.
            TSqlStatement q(Db, "SELECT cvr FROM efaktura_bankopl WHERE id = ?1");
            q.Bind(1, A.id);
            if (A.id.isEmpty() || !q.Step())
                throw Afvis(kRaekkeUkendt);
            EfakturaRet::RequireProperty(C, Db, EfakturaRet::SystemNrOfCvr(Db, q.Int(0)));
            TSqlStatement(Db, "DELETE FROM efaktura_bankopl WHERE id = ?1").Bind(1, A.id).Run();
        });
    });
}

} // namespace

// Creates this module's own tables, which must exist before SeedDemo or a handler runs. The
// property tables ejendom and ejendom_stamdata, which the queries also read, are not among them.
void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

void RegisterHandlers(TDispatcher &D)
{
    // The reference matters: the three functions below register their methods on the one facade
    // that the dispatcher serves, and a copy would leave it without them.
    auto &f = D.Serve<TFacade>();
    RegisterAftaler(f);
    RegisterKredsRaekker(f);
    RegisterBankOpl(f);
}

// District 4 (CVR 12121212) has Bank Connect (9) since two years and had the PIN solution (11), which
// ceased last year; its bank issued one more agreement of each kind, still to be activated (codes
// 4471-8820-1935 and 5823). Under Bank Connect the district keeps Østergård's (10001) bank row, whose
// statements may go to its accounts 6010 00 and 6010 05, and Vestergård's (10002), which has no such
// accounts. Østergård's own accounts: the operating account (the default, statements to 6010 00) and a
// savings account.
void SeedDemo(sqlite3 *Db)
{
    // The dates are counted from the current day, so the demo agreements are in force whenever the
    // data is made. The ids are fixed, so a second run on the same tables would break their
    // primary keys.
    const QDate idag = Hovedmodul::Idag();
    const int aar = idag.year();
    const int oprettet = Hovedmodul::Dato(idag.addYears(-2));
    // The ceased agreement carries 30 June of last year in ophort: in 2025 that is 2024 * 10000 +
    // 630 = 20240630. Its validity still runs to a year from now, so GyldigeAftaler lists it along
    // with the active one.
    TSqlStatement(Db,
        "INSERT INTO efaktura_bcaftale (id, aftale_nr, cvr, kreds_nr, hregnr, lande_kode, bic_code, betal_losning, "
        "gyldig_fra, gyldig_til, ophort, ajour_dato, ajour_klok, ajour_ini) VALUES "
        "('BCA-0001', 'BC-04-0009', 12121212, 4, '6010', 'DK', 'LBFYDKKK', 9, ?1, ?2, 0, ?1, 101500, 'DEMO'), "
        "('BCA-0002', 'PIN-04-0011', 12121212, 4, '6010', 'DK', 'LBFYDKKK', 11, ?3, ?4, ?5, ?5, 143000, 'DEMO')")
        .Bind(1, oprettet)
        .Bind(2, Hovedmodul::Dato(idag.addYears(3)))
        .Bind(3, Hovedmodul::Dato(idag.addYears(-3)))
        .Bind(4, Hovedmodul::Dato(idag.addYears(1)))
        .Bind(5, (aar - 1) * 10000 + 630)
        .Run();
    const struct
    {
        const char *AftaleNr;
        int BetalLosning;
        const char *Kode;
    } udstedte[] = {{"BC-04-0014", 9, "4471-8820-1935"}, {"PIN-04-0015", 11, "5823"}};
    for (const auto &u : udstedte) {
        // The iteration count is stored beside each hash and read back by Udstedt, so a later
        // change of kKodeIterationer does not spoil the codes already stored.
        const TPasswordHash kode = TPasswordHash::Make(QByteArray(u.Kode), kKodeIterationer);
        TSqlStatement(Db,
            "INSERT INTO efaktura_bcaftale_udstedt (aftale_nr, cvr, betal_losning, kode_salt, kode_hash, "
            "kode_iterationer) VALUES (?1, 12121212, ?2, ?3, ?4, ?5)")
            .Bind(1, QString::fromLatin1(u.AftaleNr))
            .Bind(2, u.BetalLosning)
            .BindBlob(3, kode.Salt)
            .BindBlob(4, kode.Hash)
            .Bind(5, kode.Iterations)
            .Run();
    }
    // Two receipts for the active agreement and one for the ceased one. For BCA-0001 the list
    // shows the delayed statement of three days ago before the activation of two years ago.
    TSqlStatement(Db,
        "INSERT INTO efaktura_bc_kvittering (aftale_id, cvr, servicenavn, servicestatus, returkode, returtekst_dk, "
        "returtekst_eng, transaktionsdato, ajour_dato, ajour_klok, ajour_ini) VALUES "
        "('BCA-0001', 12121212, 'ActivateServiceAgreement', 0, '0000', 'Aftalen er aktiveret', 'The agreement is "
        "active', ?1, ?1, 101500, 'DEMO'), "
        "('BCA-0001', 12121212, 'BankStatement', 1, 'W102', 'Kontoudtog for 6010 4512345678 er forsinket', "
        "'Statement delayed', ?2, ?2, 60500, 'BANK'), "
        "('BCA-0002', 12121212, 'TerminateServiceAgreement', 0, '0000', 'Aftalen er ophørt', 'The agreement has "
        "ceased', ?3, ?3, 90000, 'DEMO')")
        .Bind(1, oprettet)
        .Bind(2, Hovedmodul::Dato(idag.addDays(-3)))
        .Bind(3, (aar - 1) * 10000 + 630)
        .Run();
    // The system numbers 5001 and 5002 refer to rows in ejendom that are not inserted here;
    // without them the bank rows would list without a property number or name. The second row has
    // 0 in both bookkeeping fields, matching a property without accounts for statements.
    TSqlStatement(Db,
        "INSERT INTO efaktura_kreds_bankopl (id, kreds_nr, sys_nr, cvr_nr, reg_nr, konto_nr, mandat_fra, mandat_til, "
        "betal_losning, kontogrund, kontospec, bcaftale_id, ajour_dato, ajour_ini) VALUES "
        "('KBO-0001', 4, 5001, 12345678, 6010, 4512345678, ?1, 99991231, 9, 6010, 0, 'BCA-0001', ?1, 'DEMO'), "
        "('KBO-0002', 4, 5002, 23456789, 6010, 4598765432, ?1, 99991231, 9, 0, 0, 'BCA-0001', ?1, 'DEMO')")
        .Bind(1, oprettet)
        .Run();
    TStandinDatabase::Exec(Db,
        "INSERT INTO efaktura_ejendoms_konto (id, sys_nr, kontogrund, kontospec) VALUES ('EK-0001', 5001, 6010, 0), "
        "('EK-0002', 5001, 6010, 5)");
    // Exactly one account of the property carries the default mark, the state GemBankOpl preserves
    // when it saves a new default. The operating account has the same bank account number as the
    // district's row KBO-0001, but the two rows are stored and changed independently.
    TSqlStatement(Db,
        "INSERT INTO efaktura_bankopl (id, cvr, default_bank, kalde_navn, reg_nr, konto_nr, max_beloeb, mandat_fra, "
        "mandat_til, aendring, betal_losning, efaktura_betaling, kontoudtog, kontoudtog_gyldig_fra, kontogrund, "
        "kontospec, bcaftale_id, ajour_dato, ajour_ini) VALUES "
        "('BO-0001', 12345678, 1, 'Driftskonto', 6010, 4512345678, 250000, ?1, 99991231, '', 9, 1, 1, ?1, 6010, 0, "
        "'BCA-0001', ?1, 'DEMO'), "
        "('BO-0002', 12345678, 0, 'Opsparing', 6010, 4512349999, 0, ?1, 99991231, '', 9, 0, 0, 0, 0, 0, 'BCA-0001', "
        "?1, 'DEMO')")
        .Bind(1, oprettet)
        .Run();
}

} // namespace EfakturaBank
