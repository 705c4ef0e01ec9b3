// The booking and payment of a property's e-invoices, its reminders with their attachments, the lines of
// an invoice, and the calendar the payments keep to: the bank holidays of a year and the periods the
// screens search. A payment order after the payer's identity log-on is recorded with the log-on's
// reference; Bank Connect answers how many of the invoices it paid.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_s.h"
#include "modules/efaktura/Efaktura.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace EfakturaBetalinger {

namespace {

using TFacade = efaktura::TEFakturaFacadeSkeleton;

// The status numbers are compared by size as well as equality: below kGodkendt an invoice needs an
// approval before payment, and from kBogfoertStatus up it counts as booked. A new status must fit
// that order. The UPDATE statements write 2 and 3 as literals, so a change here has to be made in
// their SQL too.
constexpr int kGodkendt = 1;
constexpr int kBogfoertStatus = 2;
constexpr int kBetaltStatus = 3;

// An objection as a constant: the code for the caller's program and the UTF-8 text for its user.
// BetalIndsigelse ties it to an invoice.
struct TBetalFejl
{
    int Code;
    const char *Text;
};
constexpr TBetalFejl kIkkeEjendommens{1703001, "E-fakturaen findes ikke på ejendommen."};
constexpr TBetalFejl kAlleredeBogfoert{1703002, "E-fakturaen er allerede bogført."};
constexpr TBetalFejl kAlleredeBetalt{1703003, "E-fakturaen er allerede betalt."};
constexpr TBetalFejl kIkkeGodkendt{1703004, "E-fakturaen er ikke godkendt til betaling."};
constexpr TBetalFejl kIngenKonto{1703005, "Ejendommen har ingen bankkonto til betalingen."};

// Run in order by CreateSchema. Because of IF NOT EXISTS, a column added here does not reach a
// table that already exists in a database.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS efaktura_rykker (
        id TEXT PRIMARY KEY,
        cvr INTEGER NOT NULL,
        message_identifier TEXT NOT NULL,
        modtaget_dato INTEGER NOT NULL,
        leverandor_navn TEXT NOT NULL,
        rykker TEXT NOT NULL,
        rykkernr TEXT NOT NULL,
        rykker_dato INTEGER NOT NULL,
        betalings_dato INTEGER NOT NULL,
        beloeb REAL NOT NULL,
        status INTEGER NOT NULL,
        laest INTEGER NOT NULL,
        mailadvis INTEGER NOT NULL,
        modtager_navn TEXT NOT NULL,
        cvr_leverandor INTEGER NOT NULL,
        uuid TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
    // The attachments of an invoice (ejer 'F') or a reminder ('R').
    R"(CREATE TABLE IF NOT EXISTS efaktura_bilag (
        id TEXT PRIMARY KEY,
        ejer TEXT NOT NULL,
        ejer_id TEXT NOT NULL,
        dokument_type TEXT NOT NULL,
        mime TEXT NOT NULL,
        kodning TEXT NOT NULL,
        dokument TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_linie (
        id TEXT PRIMARY KEY,
        efaktura_id TEXT NOT NULL,
        linie TEXT NOT NULL,
        vare_nr TEXT NOT NULL,
        beskrivelse TEXT NOT NULL,
        antal REAL NOT NULL,
        enhed TEXT NOT NULL,
        enhedspris REAL NOT NULL,
        pris REAL NOT NULL,
        hjaelpetekst TEXT NOT NULL,
        privat INTEGER NOT NULL,
        ens_kontering INTEGER NOT NULL))",
    // Each payment order as it was given after the payer's log-on.
    R"(CREATE TABLE IF NOT EXISTS efaktura_betalingsordre (
        id INTEGER PRIMARY KEY,
        efaktura_id TEXT NOT NULL,
        sys_nr INTEGER NOT NULL,
        kanal TEXT NOT NULL,
        bankopl_id TEXT NOT NULL,
        rid TEXT NOT NULL,
        dato INTEGER NOT NULL,
        bruger_id TEXT NOT NULL))",
};

// Objections are returned as objects and gathered in a list, not thrown, so one refused invoice
// does not stop the rest of the batch. The invoice id goes in as the object id, which lets the
// caller tell which invoice the objection belongs to.
generel::InvalidStateState BetalIndsigelse(const TBetalFejl &Fejl, const QString &Id)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QStringLiteral("EFakturaState"));
    f->setObjectID(Id);
    f->setErrorCode(Fejl.Code);
    f->setErrorText(QString::fromUtf8(Fejl.Text));
    return f;
}

// The defaults describe an invoice that was not found, so the other fields mean something only
// when Findes is true.
struct TFakturaTilstand
{
    bool Findes = false;
    int Status = 0;
    int BogfortDato = 0;
    int ApprovalStatus = 0;
};

// The invoice Id of the property SysNr; not found when it is another property's.
TFakturaTilstand Tilstand(sqlite3 *Db, int SysNr, const QString &Id)
{
    TSqlStatement q(Db, "SELECT cvr, status, bogfort_dato, approval_status FROM efaktura_faktura WHERE id = ?1");
    q.Bind(1, Id);
    // The row must be stepped to before its cvr can be read, hence the order of the two tests. An
    // unknown id and an invoice of another property give the same empty answer, so the caller
    // cannot tell them apart.
    if (!q.Step() || EfakturaRet::SystemNrOfCvr(Db, q.Int(0)) != SysNr)
        return {};
    // The values fill the struct by position, so the order of the columns in the SELECT and of the
    // fields in TFakturaTilstand must stay the same.
    return {true, int(q.Int(1)), int(q.Int(2)), int(q.Int(3))};
}

// The objection to paying the invoice, none when it can be paid.
std::optional<TBetalFejl> KanIkkeBetales(const TFakturaTilstand &T)
{
    // This test comes first because the other fields are zero for an invoice that was not found,
    // and it would otherwise be reported as not approved.
    if (!T.Findes)
        return kIkkeEjendommens;
    if (T.Status == kBetaltStatus)
        return kAlleredeBetalt;
    // Either sign of approval is enough. Status 0 with approval_status 0 is refused, while status
    // 0 with approval_status 1 passes, and so does status 1 whatever the approval_status. A booked
    // invoice, status 2, can still be paid.
    if (T.Status < kGodkendt && T.ApprovalStatus == 0)
        return kIkkeGodkendt;
    return std::nullopt;
}

// Pays the invoices of the property that can be paid and records each order; the count of those paid.
int Betal(const TCall &Call, sqlite3 *Db, const char *Kanal, const efaktura::NemIDLogState &NemLog,
    const efaktura::BankOplState &BankOpl, const efaktura::EjdIDContextState &Ejendom, const generel::Strings &Ids)
{
    // Without a property the number is 0, and the invoices are then looked up against property 0.
    const int sysNr = Ejendom ? Ejendom->sysNr() : 0;
    const QString bruger = Sikkerhed::SessionUser(Call, Db).UserId;
    int betalt = 0;
    for (const QString &id : Ids) {
        // The state is read again for each id, after the updates of the earlier ones. An id given
        // twice is therefore paid once: the second time it has status 3 and is passed over. The
        // reason for passing over an invoice is not kept here; validerBetalinger is the call that
        // reports reasons.
        if (KanIkkeBetales(Tilstand(Db, sysNr, id)))
            continue;
        // Status 3 is kBetaltStatus, which is what makes a later attempt to pay the invoice fail.
        // The one date ?2 is both the payment date and the date of the change. The booking date is
        // left as it was.
        TSqlStatement(Db,
            "UPDATE efaktura_faktura SET status = 3, betalings_dato = ?2, bankopl_id = ?3, betalingsmetode = ?4, "
            "ajour_dato = ?2, ajour_ini = ?5 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, Hovedmodul::Today())
            .Bind(3, BankOpl ? BankOpl->id() : QString())
            .Bind(4, BankOpl ? BankOpl->betalLosning() : 0)
            .Bind(5, bruger)
            .Run();
        // One row for each paid invoice, written beside its update so that the order and the
        // status belong together. The id is left out because SQLite numbers an INTEGER PRIMARY KEY
        // itself.
        TSqlStatement(Db,
            "INSERT INTO efaktura_betalingsordre (efaktura_id, sys_nr, kanal, bankopl_id, rid, dato, bruger_id) VALUES "
            "(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, id)
            .Bind(2, sysNr)
            .Bind(3, QString::fromLatin1(Kanal))
            .Bind(4, BankOpl ? BankOpl->id() : QString())
            .Bind(5, NemLog ? NemLog->rid() : QString())
            .Bind(6, Hovedmodul::Today())
            .Bind(7, bruger)
            .Run();
        ++betalt;
    }
    return betalt;
}

// Invoices and reminders share one table, so the owner's id alone is not enough: Ejer must be 'F'
// or 'R' as the rows were stored. An owner without attachments gives an empty list.
efaktura::EFakturaAttachmentStateArray Bilag(sqlite3 *Db, const char *Ejer, const QString &EjerId)
{
    TSqlStatement q(Db,
        "SELECT id, dokument_type, mime, kodning, dokument FROM efaktura_bilag WHERE ejer = ?1 AND ejer_id = ?2 ORDER "
        "BY id");
    q.Bind(1, QString::fromLatin1(Ejer)).Bind(2, EjerId);
    efaktura::EFakturaAttachmentStateArray liste;
    while (q.Step()) {
        auto a = std::make_shared<efaktura::TEFakturaAttachmentState>();
        a->setId(q.Text(0));
        a->setDocumenTypeCode(q.Text(1));
        a->setMimeCode(q.Text(2));
        a->setEncodingCode(q.Text(3));
        // The document is handed on as the stored text, still in the encoding that the kodning
        // column names; nothing is decoded here.
        a->setEmbeddedDocument(q.Text(4));
        liste.append(a);
    }
    return liste;
}

// Reads the row the query stands on, so the caller must have stepped to it. The numbers are
// positions in the SELECT of listRykkere: a column put in the middle there moves every number
// after it here.
efaktura::RykkerState RykkerAf(const TSqlStatement &Q)
{
    auto r = std::make_shared<efaktura::TRykkerState>();
    r->setId(Q.Text(0));
    r->setCvr(int(Q.Int(1)));
    r->setMessageIdentifier(Q.Text(2));
    r->setModtagetDato(int(Q.Int(3)));
    r->setLeverandorNavn(Q.Text(4));
    r->setRykker(Q.Text(5));
    r->setRykkernr(Q.Text(6));
    r->setRykkerDato(int(Q.Int(7)));
    r->setBetalingsDato(int(Q.Int(8)));
    r->setBetalesBelob(Q.Real(9));
    r->setRykkerStatus(int(Q.Int(10)));
    r->setLaest(int(Q.Int(11)));
    r->setMailadvissendt(int(Q.Int(12)));
    r->setModtagernavn(Q.Text(13));
    r->setCvrleverandor(int(Q.Int(14)));
    r->setUuid(Q.Text(15));
    r->setAjourDato(int(Q.Int(16)));
    r->setAjourKlok(int(Q.Int(17)));
    r->setAjourIni(Q.Text(18));
    return r;
}

// Easter Sunday of a year (the Gregorian computus).
QDate Paaskedag(int Aar)
{
    // All divisions drop the remainder, and the method depends on it. For 2024: a = 10, b = 20, c
    // = 24, d = 5, e = 0 and f = 1, which leads to g = 6, h = 214 % 30 = 4, i = 6, k = 0, l = 40 %
    // 7 = 5 and m = 0.
    const int a = Aar % 19, b = Aar / 100, c = Aar % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    const int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    // The sum before % 7 cannot be negative, since h is at most 29 and k at most 3 against the 32,
    // so the remainder stays within 0 to 6.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    // The 114 is 3 * 31 + 21, so h + l counts the days after 22 March. For 2024 the sum is 4 + 5 +
    // 114 = 123: 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31, so Easter is 31 March.
    const int maaned = (h + l - 7 * m + 114) / 31, dag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(Aar, maaned, dag);
}

// The days the banks are closed, besides the weekends, each as the milliseconds since 1970 of its
// midnight in UTC.
efaktura::HolidayArray Helligdage(int Aar)
{
    const QDate paaske = Paaskedag(Aar);
    // The movable days are counted from Easter Sunday. With Easter on 31 March 2024, -3 is 28
    // March, +39 is 9 May and +50 is 20 May. Fixed days are listed even when they fall on a
    // weekend. The list is not always in date order: in 2025 the +50 day is 9 June but stands
    // before 5 June, and in 2017 both fall on 5 June, giving two entries for one date.
    const std::pair<QDate, const char *> dage[] = {{QDate(Aar, 1, 1), "Nytårsdag"}, {paaske.addDays(-3), "Skærtorsdag"},
        {paaske.addDays(-2), "Langfredag"}, {paaske.addDays(1), "2. påskedag"},
        {paaske.addDays(39), "Kristi himmelfartsdag"}, {paaske.addDays(40), "Dagen efter Kristi himmelfart"},
        {paaske.addDays(50), "2. pinsedag"}, {QDate(Aar, 6, 5), "Grundlovsdag"}, {QDate(Aar, 12, 24), "Juleaftensdag"},
        {QDate(Aar, 12, 25), "1. juledag"}, {QDate(Aar, 12, 26), "2. juledag"},
        {QDate(Aar, 12, 31), "Nytårsaftensdag"}};
    efaktura::HolidayArray liste;
    for (const auto &[dag, navn] : dage) {
        auto h = std::make_shared<efaktura::THolidayState>();
        // Naming UTC keeps the value independent of the server's time zone and of summer time. 1
        // January 2024 becomes 1704067200000.
        h->setDate(QDateTime(dag, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch());
        h->setName(QString::fromUtf8(navn));
        liste.append(h);
    }
    return liste;
}

// Both ends belong to the period. They go through Hovedmodul::Dato, as do the reminder dates that
// SeedDemo stores.
generel::PeriodeState Periode(const QDate &Fra, const QDate &Til)
{
    auto p = std::make_shared<generel::TPeriodeState>();
    p->setFraDato(Hovedmodul::Dato(Fra));
    p->setTilDato(Hovedmodul::Dato(Til));
    return p;
}

// The period of a search choice: 1 this month, 2 last month, 3 this quarter, 4 this year, 5 last year, any
// other the last 30 days. The wider form reaches back to the year before last instead of last year.
generel::PeriodeState PeriodeNummer(int Nummer, bool Bred)
{
    // Today is read once, so both ends of a period are worked out from the same day even if
    // midnight passes.
    const QDate idag = Hovedmodul::Idag();
    // Month steps start from the first of the month, where addMonths never has to shorten the day.
    // The last day of a month is then the next first minus one: in February 2024 that is 1 March
    // less a day, 29 February.
    const QDate maaned(idag.year(), idag.month(), 1);
    switch (Nummer) {
    case 1:
        return Periode(maaned, maaned.addMonths(1).addDays(-1));
    case 2:
        // The step back crosses the year by itself: in January 2024 this gives 1 to 31 December
        // 2023.
        return Periode(maaned.addMonths(-1), maaned.addDays(-1));
    case 3: {
        // The whole-number division rounds down to the quarter's first month. August gives (8 - 1)
        // / 3 * 3 + 1 = 7, so the period is 1 July to 30 September.
        const QDate kvartal(idag.year(), (idag.month() - 1) / 3 * 3 + 1, 1);
        return Periode(kvartal, kvartal.addMonths(3).addDays(-1));
    }
    case 4:
        return Periode(QDate(idag.year(), 1, 1), QDate(idag.year(), 12, 31));
    case 5:
        // Only the start moves in the wider form; both end with last year. In 2024 the narrow form
        // runs from 1 January 2023 and the wider from 1 January 2022, each to 31 December 2023.
        return Periode(QDate(idag.year() - (Bred ? 2 : 1), 1, 1), QDate(idag.year() - 1, 12, 31));
    default:
        // Zero, negative and unknown numbers land here too. As both ends count, the period covers
        // 31 dates.
        return Periode(idag.addDays(-30), idag);
    }
}

} // namespace

// Can be run again on a database that already has the tables. It must come before SeedDemo, which
// inserts into them.
void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Ties each call of the facade to its access rule and its code. Booking and payment need the right
// to the property, found through the argument path given to Right::Property; the lookups ask for
// read access. The lambdas take their input from A and leave their answer there.
void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    // Books the invoices of the property that are not booked; each other one is an objection.
    f.bogforEFakturaer(TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TBogforEFakturaer &A) {
        // The whole batch shares one transaction, with the checks and the updates together. An
        // objection only skips its own invoice, and those already booked in the loop stay booked.
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const QString ini = Sikkerhed::SessionUser(C, Db).UserId;
            for (const QString &id : A.ids) {
                const TFakturaTilstand t = Tilstand(Db, A.sysNr, id);
                if (!t.Findes) {
                    A.fejl.append(BetalIndsigelse(kIkkeEjendommens, id));
                    continue;
                }
                // Either the status or a booking date is enough to refuse. A paid invoice, status
                // 3, is refused here as well, even if it was paid without being booked. An id
                // given twice is booked the first time and gives an objection the second.
                if (t.Status >= kBogfoertStatus || t.BogfortDato > 0) {
                    A.fejl.append(BetalIndsigelse(kAlleredeBogfoert, id));
                    continue;
                }
                TSqlStatement(Db,
                    "UPDATE efaktura_faktura SET status = 2, bogfort_dato = ?2, ajour_dato = ?2, ajour_ini = ?3 WHERE "
                    "id = ?1")
                    .Bind(1, id)
                    .Bind(2, Hovedmodul::Today())
                    .Bind(3, ini)
                    .Run();
                A.bogfoerte.append(id);
            }
        });
    });
    // Changes nothing: it sorts the invoices into payable and refused and picks the account.
    // Payment does not rely on this answer, as Betal checks each invoice again.
    f.validerBetalinger(TAccess::Read, [](TCall &C, TFacade::TValiderBetalinger &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT se_nr FROM ejendom_stamdata WHERE system_nummer = ?1");
            q.Bind(1, A.sysNr);
            // An unknown property gives cvr 0, and the search for an account goes on with that
            // number.
            const qint64 cvr = q.Step() ? q.Int(0) : 0;
            // An empty account id and a payment method of 0 each mean no restriction. Among the
            // accounts left, the one marked as default comes first, then the lowest id, and only
            // that one is taken.
            TSqlStatement k(Db,
                "SELECT id, betal_losning FROM efaktura_bankopl WHERE cvr = ?1 AND (?2 = '' OR id = ?2) AND (?3 = 0 OR "
                "betal_losning = ?3) ORDER BY default_bank DESC, id LIMIT 1");
            k.Bind(1, cvr).Bind(2, A.bankOplID).Bind(3, A.betalingsmetode);
            // The object is made even when no account matches, so the caller gets one either way;
            // an empty id is the sign that none was found.
            auto konto = std::make_shared<efaktura::TBankOplState>();
            if (k.Step()) {
                konto->setId(k.Text(0));
                konto->setBetalLosning(int(k.Int(1)));
                konto->setCvr(cvr);
            }
            A.bankOpl = konto;
            for (const QString &id : A.ids) {
                std::optional<TBetalFejl> fejl = KanIkkeBetales(Tilstand(Db, A.sysNr, id));
                // The invoice's own objection goes before the missing account. Without an account,
                // an invoice that could otherwise be paid is refused with kIngenKonto, while one
                // already paid is still reported as paid.
                if (!fejl && konto->id().isEmpty())
                    fejl = kIngenKonto;
                // Each id goes to one of the two lists. A refused id and its objection are
                // appended together, so afviste and fejl follow the same order.
                if (fejl) {
                    A.afviste.append(id);
                    A.fejl.append(BetalIndsigelse(*fejl, id));
                } else {
                    A.godkendte.append(id);
                }
            }
        });
    });
    const TRight betal = Right::Property("ejendom.sysNr");
    // Pays through Betal with the channel "BC" and answers with counts only, not with which
    // invoices failed.
    f.betalViaBcCallerServiceEfterNemIDLogin(
        TAccess::Change(betal), [](TCall &C, TFacade::TBetalViaBcCallerServiceEfterNemIDLogin &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const int betalt = Betal(C, Db, "BC", A.nemLog, A.bankOpl, A.ejendom, A.ids);
                auto s = std::make_shared<efaktura::TBcBetalStatusState>();
                s->setAntalGennemforte(betalt);
                // Whatever was not paid counts as failed, including the second of two equal ids.
                // With five ids and three paid, two have failed and the text reads "2 af 5
                // fakturaer kunne ikke betales." When all are paid, or the list is empty, no text
                // is set.
                s->setAntalFejlede(int(A.ids.size()) - betalt);
                if (betalt < A.ids.size())
                    s->setQ27Fejltekst(QStringLiteral("%1 af %2 fakturaer kunne ikke betales.")
                                           .arg(A.ids.size() - betalt)
                                           .arg(A.ids.size()));
                return s;
            });
        });
    // The same payment as the one above, recorded with the channel "OS". The count from Betal is
    // dropped, so the caller is not told whether some invoices were passed over.
    f.betalViaOverforselsserviceEfterNemIDLogin(
        TAccess::Change(betal), [](TCall &C, TFacade::TBetalViaOverforselsserviceEfterNemIDLogin &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) { Betal(C, Db, "OS", A.nemLog, A.bankOpl, A.ejendom, A.ids); });
        });
    f.listRykkere(TAccess::Read, [](TCall &C, TFacade::TListRykkere &A) {
        const efaktura::EFakturaSoegeParamState &s = A.soegeParam;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id, cvr, message_identifier, modtaget_dato, leverandor_navn, rykker, rykkernr, rykker_dato, "
                "betalings_dato, beloeb, status, laest, mailadvis, modtager_navn, cvr_leverandor, uuid, ajour_dato, "
                "ajour_klok, ajour_ini FROM efaktura_rykker WHERE cvr = ?1 AND modtaget_dato BETWEEN ?2 AND ?3 ORDER "
                "BY modtaget_dato DESC, id");
            // The dates are numbers of the form yyyymmdd, so an end date of 0 would shut out every
            // reminder; it is taken as no end and replaced by the last day of year 9999. A start
            // date of 0 needs no such care, being below any date. BETWEEN includes both ends.
            q.Bind(1, s->cvrnr()).Bind(2, s->fraDato()).Bind(3, s->tilDato() == 0 ? 99991231 : s->tilDato());
            efaktura::RykkerStateArray liste;
            while (q.Step())
                liste.append(RykkerAf(q));
            return liste;
        });
    });
    f.hentAttachments(TAccess::Read, [](TCall &C, TFacade::THentAttachments &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Bilag(Db, "F", A.efakturaId); });
    });
    f.hentRykkerAttachments(TAccess::Read, [](TCall &C, TFacade::THentRykkerAttachments &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Bilag(Db, "R", A.rykkerId); });
    });
    // Counts the list that hentAttachments would return, so the number and the list agree.
    f.listAntalAttachments(TAccess::Read, [](TCall &C, TFacade::TListAntalAttachments &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return int(Bilag(Db, "F", A.efakturaId).size()); });
    });
    f.listEFakturaLinier(TAccess::Read, [](TCall &C, TFacade::TListEFakturaLinier &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The join brings in the invoice's status, which decides whether the lines may be
            // changed. Lines whose invoice has no row in efaktura_faktura are left out by it. The
            // column order must match the numbers read below.
            TSqlStatement q(Db,
                "SELECT l.id, l.linie, l.vare_nr, l.beskrivelse, l.antal, l.enhed, l.enhedspris, l.pris, "
                "l.hjaelpetekst, "
                "l.privat, l.ens_kontering, f.status FROM efaktura_linie l JOIN efaktura_faktura f ON f.id = "
                "l.efaktura_id WHERE l.efaktura_id = ?1 ORDER BY l.linie");
            q.Bind(1, A.efakturaId);
            efaktura::EFakturaLinieStateArray liste;
            while (q.Step()) {
                auto l = std::make_shared<efaktura::TEFakturaLinieState>();
                l->setId(q.Text(0));
                l->setLinie(q.Text(1));
                l->setVareNr(q.Text(2));
                l->setBeskrivelse(q.Text(3));
                l->setAntal(q.Real(4));
                l->setEnhed(q.Text(5));
                l->setEnhedsPris(q.Real(6));
                l->setPris(q.Real(7));
                l->setHjaelpeTekst(q.Text(8));
                l->setPrivat(q.Int(9) != 0);
                l->setEnsKontering(q.Int(10) != 0);
                // The posting of a line is locked once its invoice is booked: status 1 leaves it
                // open, while 2 and 3 make it read-only.
                l->setKonteringReadOnly(q.Int(11) >= kBogfoertStatus);
                liste.append(l);
            }
            return liste;
        });
    });
    f.getBankHolidays(TAccess::Read, [](TCall &, TFacade::TGetBankHolidays &A) {
        // A year outside 1900 to 9999 gives an empty list, not an error, and keeps such numbers
        // away from the Easter calculation.
        A.Result = A.aar >= 1900 && A.aar <= 9999 ? Helligdage(A.aar) : efaktura::HolidayArray();
    });
    // This form and hentPeriode70 differ only for choice 5; every other number gives the same
    // period in both.
    f.hentPeriode(TAccess::Read, [](TCall &, TFacade::THentPeriode &A) { A.Result = PeriodeNummer(A.nummer, false); });
    f.hentPeriode70(
        TAccess::Read, [](TCall &, TFacade::THentPeriode70 &A) { A.Result = PeriodeNummer(A.nummer, true); });
    f.hentPeriodeDagsDatoOgXMaanederTilbageITid(
        TAccess::Read, [](TCall &, TFacade::THentPeriodeDagsDatoOgXMaanederTilbageITid &A) {
            const QDate idag = Hovedmodul::Idag();
            // Counts from today's date, not from the first of the month, and addMonths shortens
            // the day where the month is too short: one month back from 31 March 2024 is 29
            // February. With 0 months the period is today alone.
            A.Result = Periode(idag.addMonths(-A.maaneder), idag);
        });
}

// Østergård's lines of the feed invoice and the seed invoice, the seed invoice's PDF, and two reminders
// of Maskinstationen Vest, the second with the first reminder attached.
void SeedDemo(sqlite3 *Db)
{
    // The reminders are dated back from today, so they look recent whenever the data is laid in.
    const QDate idag = Hovedmodul::Idag();
    // The ids are fixed primary keys, so the rows can be inserted only once in a database. In each
    // line pris is antal times enhedspris, as in 2500 * 6.20 = 15500.00.
    TStandinDatabase::Exec(Db,
        "INSERT INTO efaktura_linie (id, efaktura_id, linie, vare_nr, beskrivelse, antal, enhed, enhedspris, pris, "
        "hjaelpetekst, privat, ens_kontering) VALUES "
        "('EL-0001', 'EF-4001', '1', 'K-220', 'Kalvefoder, pelleteret', 2500, 'kg', 6.20, 15500.00, '', 0, 1), "
        "('EL-0002', 'EF-4001', '2', 'M-12', 'Mineralblanding', 400, 'kg', 9.75, 3900.00, '', 0, 1), "
        "('EL-0003', 'EF-4003', '1', 'BES-1', 'Besætningsbesøg', 1, 'stk', 1550.00, 1550.00, '', 0, 1), "
        "('EL-0004', 'EF-4004', '1', 'VB-50', 'Vårbyg, certificeret udsæd', 3600, 'kg', 3.36, 12096.00, '', 0, 1)");
    // The owner letters must be the ones the handlers give to Bilag, and ejer_id must be the id of
    // the invoice or the reminder, or the attachment is not found.
    TStandinDatabase::Exec(Db,
        "INSERT INTO efaktura_bilag (id, ejer, ejer_id, dokument_type, mime, kodning, dokument) VALUES "
        "('EB-0001', 'F', 'EF-4004', 'Faktura', 'application/pdf', 'base64', "
        "'JVBERi0xLjQKJcfsj6IKMSAwIG9iago8PC9UeXBlL0NhdGFsb2c+PgplbmRvYmoKdHJhaWxlcgo8PC9Sb290IDEgMCBSPj4KJSVFT0YK'), "
        "('EB-0002', 'R', 'RY-5002', 'Rykker', 'text/plain', 'base64', 'MS4gcnlra2VyIGZvciBmYWt0dXJhIDc3LTExMgo=')");
    const struct
    {
        const char *Id;
        const char *Nummer;
        int DageSiden;
        double Beloeb;
    } rykkere[] = {{"RY-5001", "R-77-112-1", 12, 4250.00}, {"RY-5002", "R-77-112-2", 4, 4350.00}};
    for (const auto &r : rykkere) {
        // If today is 20 June, the reminders are received on 8 and 16 June and fall due three days
        // later, on 11 and 19 June. Both due dates have passed by the day of seeding.
        const QDate modtaget = idag.addDays(-r.DageSiden);
        // Some values serve several columns: ?1 is both the id and the message identifier, and ?2
        // is the received date, the reminder date and the date of the change. The amount is bound
        // as text with two decimals, which SQLite turns into a number for the REAL column. The
        // uuid ends in the last four characters of the id, so RY-5001 completes its final group as
        // 000000005001.
        TSqlStatement(Db,
            "INSERT INTO efaktura_rykker (id, cvr, message_identifier, modtaget_dato, leverandor_navn, rykker, "
            "rykkernr, rykker_dato, betalings_dato, beloeb, status, laest, mailadvis, modtager_navn, cvr_leverandor, "
            "uuid, ajour_dato, ajour_klok, ajour_ini) VALUES (?1, 12345678, ?1, ?2, 'Maskinstationen Vest', ?3, ?4, "
            "?2, "
            "?5, ?6, 0, 0, 1, 'Jens Hansen', 87654321, ?7, ?2, 81500, 'EFAK')")
            .Bind(1, QString::fromLatin1(r.Id))
            .Bind(2, Hovedmodul::Dato(modtaget))
            .Bind(3,
                QStringLiteral("<Reminder><ID>%1</ID><Invoice>77-112</Invoice></Reminder>")
                    .arg(QString::fromLatin1(r.Nummer)))
            .Bind(4, QString::fromLatin1(r.Nummer))
            .Bind(5, Hovedmodul::Dato(modtaget.addDays(3)))
            .Bind(6, QString::number(r.Beloeb, 'f', 2))
            .Bind(7, QStringLiteral("9a3d7c10-0000-4000-8000-00000000%1").arg(QString::fromLatin1(r.Id).right(4)))
            .Run();
    }
}

} // namespace EfakturaBetalinger
