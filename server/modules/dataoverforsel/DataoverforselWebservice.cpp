// The server's web-service entry points, which the web service calls as the system administrator on behalf
// of the companies: the receipt of consents, invoices, loans, payments and documents, the validation of
// a supplier's credentials, a property's master data, chart of accounts, invoicing customers and items and
// its newest posting, and the applications a delegated user may use for a company; beside them the
// tracking state of scanned documents. A message is received once under its sender's id: a retry after
// a lost answer stores nothing twice. A company that is unknown, suspended or deleted, or a property that
// has given it no consent, is refused.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "StandinUsers.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/dataoverforsel/DataoverforselTilladelser.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

// Each refusal pairs a fault code with its Danish text. Afvis throws the pair, and SeedWebservice
// stores the texts of the first three in the database from these same constants, so a wording
// changed here changes in both places.
constexpr TRefusal kVirksomhedAfvist{1511007, "Virksomheden findes ikke eller er spærret."};
constexpr TRefusal kIntetSamtykke{1511008, "Ejendommen har ikke givet virksomheden samtykke."};
constexpr TRefusal kUlaeseligBesked{1511009, "Beskeden kan ikke læses."};
constexpr TRefusal kForkertLogin{1516007, "Brugernavnet eller adgangskoden er forkert."};

// The web-service entry points below are registered with this right: the user type System is let
// in and others are refused with kNoAccess. The document status lists and isOldDataoverfoersel
// don't use it; they are registered with TAccess::Read.
constexpr TRight kWebservice = Right::Types(UserGroup::System).Refusing(kNoAccess);

// Throws the refusal as a fault and never returns, so the code after a failed check may rely on
// the check having passed: Valider reads the row straight after its test of Step.
[[noreturn]] void Afvis(const TRefusal &R)
{
    // The constant holds UTF-8 bytes, and fromUtf8 keeps letters such as the æ in "spærret" whole.
    throw EStandinFault::InvalidState(QString::fromUtf8(R.Text), R.Code);
}

// Passes when the company's row exists with both flags at 0. An unknown, a suspended and a deleted
// company all get the same code 1511007, so the answer doesn't tell the caller which of the three
// it was.
void KraevVirksomhed(sqlite3 *Db, const QString &VirkId)
{
    // The query selects a constant because the existence of a row is the whole answer; Step
    // returning false means that no usable company has this id.
    TSqlStatement q(
        Db, "SELECT 1 FROM dataoverforsel_virksomhed WHERE id = ?1 AND suspenderet = 0 AND sletmarkering = 0");
    q.Bind(1, VirkId);
    if (!q.Step())
        Afvis(kVirksomhedAfvist);
}

// Answers with a bool rather than a refusal, so that KraevSamtykke and Valider can each decide
// what a missing consent means. It tests the consent alone; whether the company may be used at all
// is for the caller to have checked first.
bool HarGyldigtSamtykke(sqlite3 *Db, int SysNr, const QString &VirkId)
{
    // kSamtykkeKilde supplies the FROM part between the two literals. It must define the aliases
    // s, v and d and carry its own spaces at both ends, since neither literal adds one. The
    // coalesce reads a null suspension in d as not suspended, so a consent for which d has no
    // value still counts.
    TSqlStatement q(Db,
        std::string("SELECT 1") + kSamtykkeKilde
            + "WHERE s.system_nummer = ?1 AND v.id = ?2 AND coalesce(d.suspenderet, 0) = 0 LIMIT 1");
    // Bind returns the statement, which is why the calls chain; the numbers match ?1 and ?2 in the
    // text, not the order of the calls.
    q.Bind(1, SysNr).Bind(2, VirkId);
    return q.Step();
}

// The gate in front of a property's data: ModtagFaktura and the lookups that name a company call
// it before they read or write anything for the property.
void KraevSamtykke(sqlite3 *Db, int SysNr, const QString &VirkId)
{
    // The company is checked first, so a suspended company is told 1511007 even when the property
    // never consented; 1511008 therefore means that the company itself is in order.
    KraevVirksomhed(Db, VirkId);
    if (!HarGyldigtSamtykke(Db, SysNr, VirkId))
        Afvis(kIntetSamtykke);
}

// The property of an SE or CVR number; 0 for none.
int EjendomAfCvr(sqlite3 *Db, qint64 Cvr)
{
    // The test ?1 > 0 keeps a missing number from matching: without it, a search for 0 would find
    // a property whose se_nr is stored as 0. When several properties share a number the lowest
    // system number wins, so that the same number gives the same property on each call.
    TSqlStatement q(Db, "SELECT system_nummer FROM ejendom_stamdata WHERE se_nr = ?1 AND ?1 > 0 ORDER BY 1 LIMIT 1");
    q.Bind(1, Cvr);
    // The 0 for "none" is a value the callers must test: the consent handler refuses on it, while
    // Valider passes it on to the caller when no consent is asked for.
    return q.Step() ? int(q.Int(0)) : 0;
}

// Stores a message of the kind from the company once under its id (a new one when it gives none).
void ModtagBesked(TCall &C, const dataoverforsel::WebServiceBeskedState &B, const char *Art)
{
    // The common path of the four plain message kinds. The message is stored as the bytes that
    // came in, without being parsed; the only test of its content is that it isn't empty.
    Hovedmodul::Given(B, "webServiceBesked");
    // The check of the company and the insert share one transaction, so the company can't be
    // suspended between the two.
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        KraevVirksomhed(Db, B->virkid());
        if (B->besked().isEmpty())
            Afvis(kUlaeseligBesked);
        // The primary key (virk_id, art, besked_id) makes a repeat harmless: OR IGNORE skips the
        // row and the caller gets the same silent success as the first time. An empty id is
        // replaced by 8 random bytes in hex, 16 characters, so a repeat without an id can't be
        // recognised and becomes a new row.
        TSqlStatement(Db,
            "INSERT OR IGNORE INTO webservice_besked (virk_id, art, besked_id, besked, modtaget_dato) VALUES (?1, ?2, "
            "CASE WHEN ?3 = '' THEN lower(hex(randomblob(8))) ELSE ?3 END, ?4, ?5)")
            .Bind(1, B->virkid())
            .Bind(2, QString::fromLatin1(Art))
            .Bind(3, B->id())
            .BindBlob(4, B->besked())
            .Bind(5, Hovedmodul::Today())
            .Run();
    });
}

// The common shape of an invoice and a payment on their way to ModtagFaktura. The two handlers
// fill it by position in braces, so the order of the fields here is part of the contract: a new
// field belongs at the end or must be added to both lists.
struct TFaktura
{
    QString VirkId;
    int SysNr = 0;
    QString FakturaNr;
    int Dato = 0;
    // A credit note is part of the unique key, so an invoice and a credit note with the same
    // number are stored side by side.
    bool Kreditnota = false;
    QString Filnavn;
    QByteArray Dokument;
    // Borrowed from the request, not owned: it must stay alive until ModtagFaktura returns. The
    // null is only a default; ModtagFaktura dereferences the pointer without a test, so whoever
    // builds a TFaktura must set it.
    const dataoverforsel::WSModtagFakturaPosteringStateArray *Posteringer = nullptr;
};

// Stores an invoice (art "F") or a payment ("B") with its posting lines, once per company, property,
// kind and number.
void ModtagFaktura(TCall &C, const TFaktura &F, const char *Art)
{
    // The invoice and its lines must be stored together or not at all. Were the invoice kept after
    // a line had failed, the sender's retry would find the number taken, stop at the early return
    // and never add the lines.
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        KraevSamtykke(Db, F.SysNr, F.VirkId);
        // RETURNING gives a row only for an invoice that was really inserted. For one that OR
        // IGNORE skipped there is no row, and that is how a repeat is told from a new invoice.
        TSqlStatement ny(Db,
            "INSERT OR IGNORE INTO webservice_faktura (virk_id, system_nummer, art, faktura_nr, kreditnota, "
            "faktura_dato, filnavn, dokument, modtaget_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) RETURNING id");
        ny.Bind(1, F.VirkId).Bind(2, F.SysNr).Bind(3, QString::fromLatin1(Art)).Bind(4, F.FakturaNr);
        ny.Bind(5, F.Kreditnota ? 1 : 0).Bind(6, F.Dato).Bind(7, F.Filnavn).BindBlob(8, F.Dokument);
        ny.Bind(9, Hovedmodul::Today());
        // A repeat ends here, quietly and as a success. Its lines are not compared with the stored
        // ones, so a second message with the same number and other postings changes nothing.
        if (!ny.Step())
            return;
        // The id is read before the statement is run on, because SQLite's column values hold only
        // while the statement stands on the row.
        const qint64 id = ny.Int(0);
        ny.Run();
        int linie = 0;
        for (const dataoverforsel::WSModtagFakturaPosteringState &p : *F.Posteringer) {
            // Since C++17 the earlier calls of a chain are evaluated before the arguments of the
            // later ones, so Given sees the posting before p->posteringstekst() uses it. Keep
            // Given in the first Bind that touches p.
            TSqlStatement(Db,
                "INSERT INTO webservice_faktura_linie (faktura_id, linie, kontonummer, tekst, beloeb_oere, kvantum) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                .Bind(1, id)
                .Bind(2, ++linie)
                .Bind(3, Hovedmodul::Given(p, "posteringer").kontonummer())
                .Bind(4, p->posteringstekst())
                .Bind(5, Hovedmodul::Hundrededele(C, p->beloeb()))
                .Bind(6, QString::number(p->kvantum()))
                .Run();
        }
    });
}

// The company of the credentials with the property of the customer's CVR number (0 when it has none);
// with Samtykke the property must have given the company its consent.
dataoverforsel::WSValidatedSupplierCredentialsState Valider(
    TCall &C, const dataoverforsel::WSSupplierCredentialsState &L, bool Samtykke)
{
    Hovedmodul::Given(L, "supplierCredentials");
    // One query settles the login, then the property is looked up by the customer's number.
    // KraevVirksomhed isn't needed, as the query itself demands that the company is neither
    // suspended nor deleted.
    return C.Server.Db.With([&](sqlite3 *Db) {
        // User name, password, project number and company number must all match the same row. The
        // test password <> '' shuts out a company without a password, which an empty password in
        // the request would otherwise match.
        TSqlStatement q(Db,
            "SELECT id FROM dataoverforsel_virksomhed WHERE brugernavn = ?1 AND password = ?2 AND password <> '' AND "
            "proj_nr = ?3 AND virk_nr = ?4 AND suspenderet = 0 AND sletmarkering = 0");
        q.Bind(1, L->brugerid()).Bind(2, L->kodeord()).Bind(3, L->projnr()).Bind(4, L->virknr());
        // A wrong name, a wrong password and a suspended company give the same fault, so the
        // answer doesn't reveal which part failed.
        if (!q.Step())
            Afvis(kForkertLogin);
        const QString virkId = q.Text(0);
        const int sysNr = EjendomAfCvr(Db, L->kundecvr());
        // The test for 0 comes first and spares the consent query when there is no property. Both
        // cases give the refusal 1511008. Without Samtykke the call goes on, and the answer
        // carries the property number 0 when the CVR number is unknown.
        if (Samtykke && (sysNr == 0 || !HarGyldigtSamtykke(Db, sysNr, virkId)))
            Afvis(kIntetSamtykke);
        // The id returned here is what the later calls send back as virktilladelseId, and
        // KraevSamtykke checks it afresh on each of them; nothing about the login is remembered on
        // the server.
        auto v = std::make_shared<dataoverforsel::TWSValidatedSupplierCredentialsState>();
        v->setVirktilladelseId(virkId);
        v->setEjdsysnr(sysNr);
        return v;
    });
}

// The properties of the CVR number on which the user holds a legalisation.
QList<int> Delegeret(sqlite3 *Db, const QString &Bruger, int Cvr)
{
    QList<int> ejendomme;
    // DISTINCT is needed because a user may hold several legalisations on one property. As in
    // EjendomAfCvr, ?2 > 0 keeps a missing number from matching, and the ascending order makes
    // first() the lowest system number.
    TSqlStatement q(Db,
        "SELECT DISTINCT l.system_nummer FROM legalisering l JOIN ejendom_stamdata e ON e.system_nummer = "
        "l.system_nummer WHERE l.bruger_id = ?1 AND e.se_nr = ?2 AND ?2 > 0 ORDER BY 1");
    // The id is brought to its normalised form before it is compared, because SQL's = on text
    // tells upper and lower case apart.
    q.Bind(1, TUserDirectory::NormalisedId(Bruger)).Bind(2, Cvr);
    while (q.Step())
        ejendomme.append(int(q.Int(0)));
    return ejendomme;
}

// The chart of accounts as the property sees it: each account its own chart, district or it sets, by number.
kontoplan::KontoStateArray EjendomsKontoplan(sqlite3 *Db, int SysNr)
{
    // The property's place in the hierarchy gives the district number, which the query needs to
    // pick the district's accounts and the property's own.
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, SysNr);
    // An account may be set at three levels, with -1 for "not at this level": (-1, -1) for the
    // chart, (district, -1) for the district and (district, property) for the property. One set at
    // more than one level would come up repeatedly without DISTINCT. The query collects numbers
    // only; which level's values apply is left to KontoAfEjendom.
    TSqlStatement q(Db,
        "SELECT DISTINCT konto_nummer FROM konto_niveau WHERE kontoplan_nr = ?1 AND ((kreds_nr = -1 AND system_nummer "
        "= -1) OR (kreds_nr = ?2 AND system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer = ?3)) ORDER BY 1");
    q.Bind(1, Kontoplan::EjendommensKontoplan(Db, SysNr)).Bind(2, niveau.KredsNr).Bind(3, SysNr);
    kontoplan::KontoStateArray konti;
    while (q.Step()) {
        const int nummer = int(q.Int(0));
        // The stored number joins two parts, the last two digits being the second: 123456 is
        // passed on as 1234 and 56. A number for which no account comes back is left out of the
        // list rather than added as null.
        if (kontoplan::KontoState k = Kontoplan::KontoAfEjendom(Db, SysNr, nummer / 100, nummer % 100))
            konti.append(k);
    }
    return konti;
}

// The values of an item lie as one text in vaerdi and are read back by VareAfTekst, while the
// order comes from the column vare_nr.
fakturering::VareStateArray Varer(sqlite3 *Db, int SysNr)
{
    TSqlStatement q(Db, "SELECT id, vaerdi FROM faktura_vare WHERE system_nummer = ?1 ORDER BY vare_nr");
    q.Bind(1, SysNr);
    fakturering::VareStateArray varer;
    while (q.Step()) {
        fakturering::VareState v = Fakturering::VareAfTekst(q.Text(1));
        // The id is taken from the row and set after the text is read, so it is the row's id that
        // the caller sees, whatever the text may hold.
        v->setId(Hovedmodul::IdOfRow(q.Int(0)));
        varer.append(v);
    }
    return varer;
}

// The property's invoicing customers with their delivery addresses and payment terms, by number.
fakturering::KundeBetalStateArray KunderMedBetaling(sqlite3 *Db, int SysNr)
{
    // The customers are read in one query and the payment terms in another per customer, inside
    // the loop; the outer statement stays on its row meanwhile.
    TSqlStatement q(Db, "SELECT vaerdi FROM faktura_kunde WHERE system_nummer = ?1 ORDER BY kunde_nr");
    q.Bind(1, SysNr);
    fakturering::KundeBetalStateArray kunder;
    while (q.Step()) {
        const fakturering::KundeState k = Fakturering::KundeAfTekst(q.Text(0));
        auto b = std::make_shared<fakturering::TKundeBetalState>();
        b->setKundeNr(k->kundeNr());
        b->setKundeNavn(k->navn());
        b->setAdresse(k->adresse());
        b->setAdresse2(k->adresse2());
        b->setPostNummer(k->postNummer());
        b->setByNavn(k->byNavn());
        b->setLand(k->land());
        b->setTelefonNummer1(k->telefonNummer1());
        b->setTelefonNummer2(k->telefonNummer2());
        b->setEmailAdresse1(k->emailAdresse1());
        b->setWebAdresse(k->webAdresse());
        b->setAttention(k->attention());
        b->setCvrNummer(k->cvrNummer());
        b->setEanNr(k->eanNr());
        b->setNotat(k->notat());
        b->setLevAdr1Navn(k->levAdr1Navn());
        b->setLevAdr1Adresse(k->levAdr1Adresse());
        b->setLevAdr1Adresse2(k->levAdr1Adresse2());
        b->setLevAdr1Postnr(k->levAdr1Postnr());
        b->setLevAdr1By(k->levAdr1By());
        b->setLevAdr2Navn(k->levAdr2Navn());
        b->setLevAdr2Adresse(k->levAdr2Adresse());
        b->setLevAdr2Adresse2(k->levAdr2Adresse2());
        b->setLevAdr2Postnr(k->levAdr2Postnr());
        b->setLevAdr2By(k->levAdr2By());
        // The customer's own copy of the name of the terms is set first and serves as the
        // fallback. When the terms still exist, their current name replaces it below; when they
        // don't, this name stays and the type and days keep the defaults of the new state.
        b->setBetalbetingNavn(k->betalbetingNavn());
        TSqlStatement t(Db, "SELECT navn, betalings_type, betalings_dage FROM faktura_betalbeting WHERE id = ?1");
        t.Bind(1, Hovedmodul::RowOfId(k->betalbetingidx()));
        if (t.Step()) {
            b->setBetalbetingNavn(t.Text(0));
            b->setBType(int(t.Int(1)));
            b->setBetalingsdage(int(t.Int(2)));
        }
        kunder.append(b);
    }
    return kunder;
}

// The document of the scanning id (and CVR number, when the query gives one) among the sources; the
// query itself with the status "Ukendt" when there is none.
dataoverforsel::WebServicePakkettracerState DokumentStatus(
    TCall &C, const dataoverforsel::WebServicePakkettracerState &D, const char *Kilder)
{
    Hovedmodul::Given(D, "dokument");
    const auto &d = D;
    return C.Server.Db.With([&](sqlite3 *Db) {
        // The answer is a new state, so the request is left as it came. The scanning id is copied
        // in both outcomes; the CVR number comes from the row when there is one, else from the
        // query.
        auto r = std::make_shared<dataoverforsel::TWebServicePakkettracerState>();
        // The letters in Kilder are the sources allowed: instr('SFA', 'F') is 2 and passes,
        // instr('A', 'F') is 0 and doesn't. A CVR number of 0 switches that condition off. The
        // scanning id is the table's primary key, so there is at most one row to read.
        TSqlStatement q(Db,
            "SELECT cvr_nr, location, arrival_time, arrival_date, status FROM dokument_status WHERE scanning_id = ?1 "
            "AND (?2 = 0 OR cvr_nr = ?2) AND instr(?3, kilde) > 0");
        q.Bind(1, d->scanningId()).Bind(2, d->cvrnr()).Bind(3, QString::fromLatin1(Kilder));
        r->setScanningId(d->scanningId());
        if (!q.Step()) {
            r->setCvrnr(d->cvrnr());
            r->setStatus(QStringLiteral("Ukendt"));
            return r;
        }
        r->setCvrnr(int(q.Int(0)));
        r->setLocation(q.Text(1));
        r->setArrivalTime(int(q.Int(2)));
        r->setArrivalDate(int(q.Int(3)));
        r->setStatus(q.Text(4));
        return r;
    });
}

} // namespace

// IF NOT EXISTS lets this run on each start without touching stored messages, but it also means
// that a column added here doesn't reach a table that already exists.
void CreateWebserviceSchema(sqlite3 *Db)
{
    // The key holds the company and the kind as well as the id, so two companies may use the same
    // id, and one company may use it for an invoice and a loan. ModtagBesked relies on this key to
    // drop repeats.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS webservice_besked (
        virk_id TEXT NOT NULL REFERENCES dataoverforsel_virksomhed,
        art TEXT NOT NULL,
        besked_id TEXT NOT NULL,
        besked BLOB NOT NULL,
        modtaget_dato INTEGER NOT NULL,
        PRIMARY KEY (virk_id, art, besked_id)))");
    // The UNIQUE constraint is what INSERT OR IGNORE in ModtagFaktura runs into on a repeat;
    // without it each retry would store the invoice anew. The column dokument may be null, unlike
    // the others, since a payment brings no document.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS webservice_faktura (
        id INTEGER PRIMARY KEY,
        virk_id TEXT NOT NULL REFERENCES dataoverforsel_virksomhed,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        art TEXT NOT NULL,
        faktura_nr TEXT NOT NULL,
        kreditnota INTEGER NOT NULL,
        faktura_dato INTEGER NOT NULL,
        filnavn TEXT NOT NULL,
        dokument BLOB,
        modtaget_dato INTEGER NOT NULL,
        UNIQUE (virk_id, system_nummer, art, faktura_nr, kreditnota)))");
    // Amounts are kept as whole øre, so that sums don't gather rounding errors, and the quantity
    // as text.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS webservice_faktura_linie (
        faktura_id INTEGER NOT NULL REFERENCES webservice_faktura,
        linie INTEGER NOT NULL,
        kontonummer TEXT NOT NULL,
        tekst TEXT NOT NULL,
        beloeb_oere INTEGER NOT NULL,
        kvantum TEXT NOT NULL,
        PRIMARY KEY (faktura_id, linie)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS dokument_status (
        scanning_id INTEGER PRIMARY KEY,
        cvr_nr INTEGER NOT NULL,
        kilde TEXT NOT NULL,
        location TEXT NOT NULL,
        arrival_time INTEGER NOT NULL,
        arrival_date INTEGER NOT NULL,
        status TEXT NOT NULL))");
}

// Binds the facade's calls to their handlers. Calls that store something are registered with
// TAccess::Change, the web service's lookups with TAccess::Secret. The handlers check what they
// were given, open the database and leave the rest to the helpers above.
void RegisterWebservice(TFacade &Facade)
{
    // A consent that a company sends for a property: the message is "<SE number>;<customer or supplier
    // number>"; the answer names the consent and says "OK".
    Facade.webserviceModtagSamtykke(TAccess::Change(kWebservice), [](TCall &C, TFacade::TWebserviceModtagSamtykke &A) {
        Hovedmodul::Given(A.webServiceBesked, "webServiceBesked");
        const auto &b = A.webServiceBesked;
        // "12345678;42" gives two parts and passes. "12345678" alone has no second part: value(1)
        // then yields an empty string instead of reading past the list, and its conversion fails.
        // "1;2;3" converts but falls on the count of parts.
        const QStringList dele = QString::fromUtf8(b->besked()).trimmed().split(QLatin1Char(';'));
        bool seOk = false;
        bool nrOk = false;
        const qint64 se = dele.value(0).toLongLong(&seOk);
        const qint64 kundeNr = dele.value(1).toLongLong(&nrOk);
        if (dele.size() != 2 || !seOk || !nrOk)
            Afvis(kUlaeseligBesked);
        const QString initialer = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevVirksomhed(Db, b->virkid());
            // The property is found by the number in the message, not by a system number. An
            // unknown number gets the refusal for a missing consent, so nothing is stored without
            // a property.
            const int sysNr = EjendomAfCvr(Db, se);
            if (sysNr == 0)
                Afvis(kIntetSamtykke);
            TSqlStatement v(Db, "SELECT proj_nr, virk_nr FROM dataoverforsel_virksomhed WHERE id = ?1");
            v.Bind(1, b->virkid());
            // The result of Step needn't be tested: KraevVirksomhed has found this very row in the
            // same transaction.
            v.Step();
            const int projNr = int(v.Int(0));
            const int virkNr = int(v.Int(1));
            // The consent itself is stored once; a second message for the same property and
            // company leaves the row alone and only refreshes the terms below.
            TSqlStatement(Db, "INSERT OR IGNORE INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (?1, ?2, ?3)")
                .Bind(1, sysNr)
                .Bind(2, projNr)
                .Bind(3, virkNr)
                .Run();
            // On a repeat the customer number, the initials and the date of change are replaced,
            // but periode_fra is not in the update list: a consent sent in March and again in
            // April still runs from March. Both dates are bound as ?5, so they are equal on the
            // first insert.
            TSqlStatement(Db,
                "INSERT INTO samtykke_vilkaar (system_nummer, proj_nr, virk_nr, kunde_lev_nr, periode_fra, ajour_init, "
                "ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?5) ON CONFLICT (system_nummer, proj_nr, virk_nr) DO "
                "UPDATE SET kunde_lev_nr = excluded.kunde_lev_nr, ajour_init = excluded.ajour_init, ajour_dato = "
                "excluded.ajour_dato")
                .Bind(1, sysNr)
                .Bind(2, projNr)
                .Bind(3, virkNr)
                .Bind(4, kundeNr)
                .Bind(5, Hovedmodul::Today())
                .Bind(6, initialer)
                .Run();
            auto svar = std::make_shared<dataoverforsel::TWebServiceBeskedState>();
            // Property, project and company number joined by hyphens: property 1001 with project
            // 12 and company 3 gives "1001-12-3".
            svar->setId(QStringLiteral("%1-%2-%3").arg(sysNr).arg(projNr).arg(virkNr));
            svar->setBesked(QByteArrayLiteral("OK"));
            svar->setVirkid(b->virkid());
            return svar;
        });
    });
    // The kind is stored in art and belongs to the key. Renaming one of these strings would make a
    // message received under the old name count as new when it is sent again.
    Facade.webserviceModtagFaktura(TAccess::Change(kWebservice),
        [](TCall &C, TFacade::TWebserviceModtagFaktura &A) { ModtagBesked(C, A.webServiceBesked, "FAKTURA"); });
    Facade.webserviceModtagLaan(TAccess::Change(kWebservice),
        [](TCall &C, TFacade::TWebserviceModtagLaan &A) { ModtagBesked(C, A.webServiceBesked, "LAAN"); });
    Facade.webserviceModtagArkivDokument(TAccess::Change(kWebservice),
        [](TCall &C, TFacade::TWebserviceModtagArkivDokument &A) { ModtagBesked(C, A.webServiceBesked, "ARKIV"); });
    Facade.webservicePaperFlowModtagArkivDokument(
        TAccess::Change(kWebservice), [](TCall &C, TFacade::TWebservicePaperFlowModtagArkivDokument &A) {
            ModtagBesked(C, A.webServiceBesked, "PAPERFLOW");
        });
    Facade.webserviceModtagFakturaQiro(
        TAccess::Change(kWebservice), [](TCall &C, TFacade::TWebserviceModtagFakturaQiro &A) {
            Hovedmodul::Given(A.modtagFaktura, "modtagFaktura");
            const auto &f = A.modtagFaktura;
            // The address of the posting list points into the request, which A keeps alive
            // throughout this call.
            ModtagFaktura(C,
                {f->virktilladelseId(), f->ejdsysnr(), f->fakturanr(), f->fakturadato(), f->kreditnota(), f->filnavn(),
                    f->dokument(), &f->posteringer()},
                "F");
        });
    Facade.webserviceModtagBetalingQiro(
        TAccess::Change(kWebservice), [](TCall &C, TFacade::TWebserviceModtagBetalingQiro &A) {
            Hovedmodul::Given(A.modtagBetaling, "modtagBetaling");
            const auto &b = A.modtagBetaling;
            // A payment goes the same way as an invoice, with no credit note, file name or
            // document. The art "B" keeps its number apart from an invoice of the same number.
            ModtagFaktura(C,
                {b->virktilladelseId(), b->ejdsysnr(), b->fakturanr(), b->fakturadato(), false, QString(), QByteArray(),
                    &b->posteringer()},
                "B");
        });
    // valideringsNummer asks nothing of the stand-in.
    Facade.webserviceValidateSupplierCredentials(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceValidateSupplierCredentials &A) {
            A.Result = Valider(C, A.supplierCredentials, false);
        });
    Facade.webserviceValidateSupplierCredentialsAndConsents(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceValidateSupplierCredentialsAndConsents &A) {
            A.Result = Valider(C, A.supplierCredentials, true);
        });
    // The date of the property's newest posting, yyyymmdd; empty when it has none.
    Facade.webserviceHentNyestePosteringsTilstandQiro(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceHentNyestePosteringsTilstandQiro &A) {
            Hovedmodul::Given(A.periodeLaasSoeg, "periodeLaasSoeg");
            const auto &s = A.periodeLaasSoeg;
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                KraevSamtykke(Db, s->ejdsysnr(), s->virktilladelseId());
                TSqlStatement q(Db, "SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = ?1");
                q.Bind(1, s->ejdsysnr());
                // max() over no rows still returns one row, holding NULL, so Step alone doesn't
                // show that there are no postings; without IsNull the empty case would be answered
                // with a number.
                return q.Step() && !q.IsNull(0) ? QString::number(q.Int(0)) : QString();
            });
        });
    Facade.webserviceHentStamdataQiro(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceHentStamdataQiro &A) {
            Hovedmodul::Given(A.stamdataSoeg, "stamdataSoeg");
            const auto &s = A.stamdataSoeg;
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                KraevSamtykke(Db, s->ejdsysnr(), s->virktilladelseId());
                // The trim removes the blank that joining leaves when the street or the house
                // number is empty.
                TSqlStatement q(Db,
                    "SELECT se_nr, navn, trim(gade || ' ' || gade_nr), post_nr, by_navn, telefon1, email1 FROM "
                    "ejendom_stamdata WHERE system_nummer = ?1");
                q.Bind(1, s->ejdsysnr());
                // Created before the query, so a property without a row of master data gets an
                // empty state and not a null one.
                auto d = std::make_shared<dataoverforsel::TWSStamdataState>();
                if (q.Step()) {
                    d->setCvrnr(int(q.Int(0)));
                    d->setCompanyName(q.Text(1));
                    d->setAddress(q.Text(2));
                    d->setPostalCode(q.Text(3));
                    d->setCity(q.Text(4));
                    d->setPhoneNumber(q.Text(5));
                    d->setEmailAddress(q.Text(6));
                }
                return d;
            });
        });
    Facade.webserviceHentKontoPlan(TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceHentKontoPlan &A) {
        const auto &s = Hovedmodul::Given(A.kontoPlanSoeg, "kontoPlanSoeg");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KraevSamtykke(Db, s.ejdsysnr(), s.virktilladelseId());
            return EjendomsKontoplan(Db, s.ejdsysnr());
        });
    });
    Facade.webserviceHentVarer(TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceHentVarer &A) {
        const auto &s = Hovedmodul::Given(A.vareSoeg, "vareSoeg");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KraevSamtykke(Db, s.ejdsysnr(), s.virktilladelseId());
            return Varer(Db, s.ejdsysnr());
        });
    });
    // The search names no company: the web service asks for a property it serves.
    Facade.webserviceHentKunder(TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceHentKunder &A) {
        const auto &s = Hovedmodul::Given(A.kundeSoeg, "kundeSoeg");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, s.ejdsysnr());
            return KunderMedBetaling(Db, s.ejdsysnr());
        });
    });
    Facade.webserviceValidateUserDelegatedToPelvarSalg(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TWebserviceValidateUserDelegatedToPelvarSalg &A) {
            Hovedmodul::Given(A.delegation, "delegation");
            const auto &d = A.delegation;
            // One property with the number on which the user holds a legalisation is enough for
            // true; an unknown number or user gives false, not a fault.
            A.Result = C.Server.Db.With(
                [&](sqlite3 *Db) { return !Delegeret(Db, d->dliUserId(), d->delegatedCvrNr()).isEmpty(); });
        });
    // The applications the property of the CVR number has access to, for a user legalised on it.
    Facade.listOfApplicationForDelagatedUserAndCVR(
        TAccess::Secret(kWebservice), [](TCall &C, TFacade::TListOfApplicationForDelagatedUserAndCVR &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                dataoverforsel::StringArray programmer;
                const QList<int> ejendomme = Delegeret(Db, A.delegeretBruger, A.cvrNr);
                if (ejendomme.isEmpty())
                    return programmer;
                TSqlStatement q(Db,
                    "SELECT adgang_fakturering, adgang_bogholderi, adgang_regnskab, adgang_okonomi FROM "
                    "ejendom_stamdata WHERE system_nummer = ?1");
                // Only the property with the lowest system number is asked for its access flags
                // when the user is legalised on several with the same number.
                q.Bind(1, ejendomme.first());
                if (!q.Step())
                    return programmer;
                // The names stand in the order of the four columns of the query, since the index i
                // picks both. A new application needs its column, its name and the loop's limit
                // changed together.
                const char *navne[] = {"Fakturering", "Bogholderi", "Regnskab", "Økonomi"};
                for (int i = 0; i < 4; ++i) {
                    if (q.Int(i) != 0)
                        programmer.append(QString::fromUtf8(navne[i]));
                }
                return programmer;
            });
        });
    // The sources are matched with the column kilde: this call looks among all three letters, the
    // two below in one each. The seeded document 880102, source "F", is thus found here and by
    // listDocumentStatusInEFaktura, while listDocumentStatusInEArkiv answers "Ukendt".
    Facade.listDocumentStatus(TAccess::Read,
        [](TCall &C, TFacade::TListDocumentStatus &A) { A.Result = DokumentStatus(C, A.dokument, "SFA"); });
    Facade.listDocumentStatusInEFaktura(TAccess::Read,
        [](TCall &C, TFacade::TListDocumentStatusInEFaktura &A) { A.Result = DokumentStatus(C, A.dokument, "F"); });
    Facade.listDocumentStatusInEArkiv(TAccess::Read,
        [](TCall &C, TFacade::TListDocumentStatusInEArkiv &A) { A.Result = DokumentStatus(C, A.dokument, "A"); });
    // Whether the company of the id ("project-company") still delivers by file rather than through the web
    // service: it has no web-service user.
    Facade.isOldDataoverfoersel(TAccess::Read, [](TCall &C, TFacade::TIsOldDataoverfoersel &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT brugernavn = '' FROM dataoverforsel_virksomhed WHERE id = ?1");
            q.Bind(1, A.tekst.trimmed());
            // An unknown id gives no row and so the answer false, the same as for a company that
            // has a web-service user.
            return q.Step() && q.Int(0) != 0;
        });
    });
}

// The tracking of Østergård's scanned voucher, its e-invoice and its archived document.
void SeedWebservice(sqlite3 *Db)
{
    // The dates are built as yyyymmdd from the demo year: 2024 * 10000 + 1215 is 20241215.
    const int aar = Hovedmodul::DemoAar();
    // A plain INSERT, so the table must exist and must not hold these scanning ids yet; a second
    // run would fail on the primary key.
    TSqlStatement(Db,
        "INSERT INTO dokument_status (scanning_id, cvr_nr, kilde, location, arrival_time, arrival_date, status) VALUES "
        "(880101, 12345678, 'S', 'Scanning, Odense', 91512, ?1, 'Scannet, afventer bogføring'), "
        "(880102, 12345678, 'F', 'E-faktura', 140233, ?2, 'Modtaget'), "
        "(880103, 12345678, 'A', 'E-arkiv', 101045, ?3, 'Arkiveret')")
        .Bind(1, HoejstIdag(aar * 10000 + 1215))
        .Bind(2, HoejstIdag(aar * 10000 + 1218))
        .Bind(3, HoejstIdag(aar * 10000 + 1102))
        .Run();
    for (const TRefusal &t : {kVirksomhedAfvist, kIntetSamtykke, kUlaeseligBesked})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
