// A property's own e-invoices, by the CVR (SE) number they were sent to: read marks, statuses,
// comments, approval and payment. A booked invoice is kept as it was booked. The status of an invoice:
// 0 received, 1 approved, 2 booked, 3 paid.

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_s.h"
#include "modules/efaktura/Efaktura.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace EfakturaFakturaer {

namespace {

using TFacade = efaktura::TEFakturaFacadeSkeleton;

// Status alone does not tell whether an invoice was booked, because a paid one has moved on to 3.
// The checks below therefore also look at bogfort_dato.
constexpr int kBogfoert = 2;
// The same value stands as a literal in the SQL filter of listBetalinger, so the two must change
// together.
constexpr int kBetalt = 3;

// A refusal as a constant: the numeric code and its UTF-8 text. The text becomes a QString in
// AfvisFaktura, which lets the table entries stay constexpr.
struct TFakturaFejl
{
    int Code;
    const char *Text;
};
// Also the answer to an empty id, which TilAendring treats like one that matches no row.
constexpr TFakturaFejl kFakturaUkendt{1702001, "E-fakturaen findes ikke."};
constexpr TFakturaFejl kFakturaBogfoert{1702002, "E-fakturaen er bogført og kan ikke ændres."};

// No column has a default and all but the key are NOT NULL, so an insert has to supply them; 0 and
// '' stand for "none". Dates are whole numbers that sort by time, as the open upper bound 99991231
// in Fakturaer relies on. IF NOT EXISTS makes a repeated run harmless, but it also means that a
// column added here does not reach a table that already exists.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS efaktura_faktura (
        id TEXT PRIMARY KEY,
        cvr INTEGER NOT NULL,
        fakturanr TEXT NOT NULL,
        faktura_dato INTEGER NOT NULL,
        afsender TEXT NOT NULL,
        afsender_cvr INTEGER NOT NULL,
        betales_senest INTEGER NOT NULL,
        beloeb REAL NOT NULL,
        status INTEGER NOT NULL,
        laest INTEGER NOT NULL,
        modtaget_dato INTEGER NOT NULL,
        modtaget_klok INTEGER NOT NULL,
        privat_erhverv INTEGER NOT NULL,
        note TEXT NOT NULL,
        faktura TEXT NOT NULL,
        message_identifier TEXT NOT NULL,
        uuid TEXT NOT NULL,
        kontering_mellemregning INTEGER NOT NULL,
        bankopl_id TEXT NOT NULL,
        betalingsmetode INTEGER NOT NULL,
        modtager_regnr INTEGER NOT NULL,
        modtager_kontonr INTEGER NOT NULL,
        modtager_navn TEXT NOT NULL,
        dispositions_dato INTEGER NOT NULL,
        betalings_dato INTEGER NOT NULL,
        bogfort_dato INTEGER NOT NULL,
        kommentar TEXT NOT NULL,
        sted INTEGER NOT NULL,
        prodgren INTEGER NOT NULL,
        embedded_pdf INTEGER NOT NULL,
        approval_status INTEGER NOT NULL,
        approval_note TEXT NOT NULL,
        ajour_klok INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// Builds the fault without throwing it; the callers write the throw themselves, so the end of the
// path is visible where the check stands.
EStandinFault AfvisFaktura(const TFakturaFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

// The order is a contract with FakturaAf, which reads by position: id is 0, faktura is 14,
// ajour_ini is 34. A column put in the middle shifts the numbers after it, so add new ones at the
// end or renumber there.
const char *const kFakturaKolonner
    = "id, cvr, fakturanr, faktura_dato, afsender, afsender_cvr, betales_senest, beloeb, status, laest, "
      "modtaget_dato, modtaget_klok, privat_erhverv, note, faktura, message_identifier, uuid, kontering_mellemregning, "
      "bankopl_id, betalingsmetode, modtager_regnr, modtager_kontonr, modtager_navn, dispositions_dato, "
      "betalings_dato, bogfort_dato, kommentar, sted, prodgren, embedded_pdf, approval_status, approval_note, "
      "ajour_klok, ajour_dato, ajour_ini";

// Turns the current row into a state object. Q must have been selected with kFakturaKolonner and
// stand on a row, that is, after a Step that returned true.
efaktura::EFakturaState FakturaAf(const TSqlStatement &Q, bool MedDokument)
{
    auto f = std::make_shared<efaktura::TEFakturaState>();
    f->setId(Q.Text(0));
    f->setCvr(Q.Int(1));
    f->setFakturanr(Q.Text(2));
    f->setFakturaDato(int(Q.Int(3)));
    f->setAfsenderVirksomhed(Q.Text(4));
    f->setAfsenderCvrNr(Q.Int(5));
    f->setBetalesSenest(int(Q.Int(6)));
    f->setBeloeb(Q.Real(7));
    f->setStatus(int(Q.Int(8)));
    f->setLaest(int(Q.Int(9)));
    f->setModtagelseDato(int(Q.Int(10)));
    f->setModtagetKlok(int(Q.Int(11)));
    f->setPrivatErhverv(int(Q.Int(12)));
    f->setNote(Q.Text(13));
    // The document text can be long, so it is handed on when the caller asked for it; otherwise
    // the member keeps its initial value. The column is selected in both cases, which keeps the
    // positions the same.
    if (MedDokument)
        f->setFaktura(Q.Text(14));
    f->setMessageIdentifier(Q.Text(15));
    f->setUuid(Q.Text(16));
    f->setKonteringTilMellemregning(int(Q.Int(17)));
    f->setBankOplID(Q.Text(18));
    f->setBetalingsmetode(int(Q.Int(19)));
    f->setModtagerRegnr(int(Q.Int(20)));
    // Not narrowed to int as its neighbours are: a ten-digit account number such as 4500084762 is
    // above 2147483647, the largest 32-bit value.
    f->setModtagerKontonr(Q.Int(21));
    f->setModtagerNavn(Q.Text(22));
    f->setDispositionsDato(int(Q.Int(23)));
    f->setBetalingsDato(int(Q.Int(24)));
    f->setBogfortDato(int(Q.Int(25)));
    f->setKommentar(Q.Text(26));
    f->setSted(int(Q.Int(27)));
    f->setProdgren(int(Q.Int(28)));
    f->setEmbeddedPdf(Q.Int(29) != 0);
    f->setApprovalStatus(int(Q.Int(30)));
    f->setApprovalNote(Q.Text(31));
    f->setAjourKlok(int(Q.Int(32)));
    f->setAjourDato(int(Q.Int(33)));
    f->setAjourIni(Q.Text(34));
    // Derived, not stored: 1 for status 3, otherwise 0. It reads the status back from the object,
    // so it has to come after setStatus.
    f->setBetaling(f->status() == kBetalt ? 1 : 0);
    return f;
}

// What a change needs to know about the row before it writes: whose it is and whether it has been
// booked.
struct TGemt
{
    int SystemNr = 0;
    int Status = 0;
    int BogfortDato = 0;
};

// The stored invoice with the property it was sent to, when the caller may change it; refused when it
// is unknown or the caller has no legalisation on the property.
TGemt TilAendring(const TCall &Call, sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db, "SELECT cvr, status, bogfort_dato FROM efaktura_faktura WHERE id = ?1");
    q.Bind(1, Id);
    // Step moves to the row and must run before the columns are read below. The id is the primary
    // key, so there is at most one row.
    if (Id.isEmpty() || !q.Step())
        throw AfvisFaktura(kFakturaUkendt);
    // The braces fill the members in their declared order, so reordering TGemt would silently swap
    // status and date. The invoice holds no system number; it is looked up from the CVR number it
    // was sent to.
    TGemt gemt{EfakturaRet::SystemNrOfCvr(Db, q.Int(0)), int(q.Int(1)), int(q.Int(2))};
    // The handlers that change an invoice all come through here before their first UPDATE, which
    // makes this the one place where the right to the property is tested.
    EfakturaRet::RequireProperty(Call, Db, gemt.SystemNr);
    return gemt;
}

// Records the day and the user of the latest change. It is a separate UPDATE, so call it inside
// the transaction of the change it belongs to; otherwise the two could be stored apart.
void Stempl(const TCall &Call, sqlite3 *Db, const QString &Id)
{
    TSqlStatement(Db, "UPDATE efaktura_faktura SET ajour_dato = ?2, ajour_ini = ?3 WHERE id = ?1")
        .Bind(1, Id)
        .Bind(2, Hovedmodul::Today())
        .Bind(3, Sikkerhed::SessionUser(Call, Db).UserId)
        .Run();
}

// The shared search behind both lists: one CVR number, a range of received dates with both ends
// included, newest first. A Til of 0 means no upper bound, so Fra 20240101 and Til 0 search from
// 20240101 to 99991231. The id ends the sort order to keep it fixed when date and time are equal.
efaktura::EFakturaStateArray Fakturaer(
    sqlite3 *Db, const std::string &Hvor, qint64 Cvr, int Fra, int Til, bool MedDokument)
{
    // Hvor is joined into the SQL as it stands, so it must be a constant of this file and never
    // text from a call. It needs its leading space: " AND status = 3" follows directly after "?3".
    TSqlStatement q(Db,
        std::string("SELECT ") + kFakturaKolonner
            + " FROM efaktura_faktura WHERE cvr = ?1 AND modtaget_dato BETWEEN ?2 " + "AND ?3" + Hvor
            + " ORDER BY modtaget_dato DESC, modtaget_klok DESC, id");
    q.Bind(1, Cvr).Bind(2, Fra).Bind(3, Til == 0 ? 99991231 : Til);
    efaktura::EFakturaStateArray liste;
    while (q.Step())
        liste.append(FakturaAf(q, MedDokument));
    return liste;
}

// Sets one column of each invoice Ids names to Value, each after the caller's right is checked and no
// booked invoice among them; the answer is the count changed.
QString SaetKolonne(
    const TCall &Call, sqlite3 *Db, const generel::Strings &Ids, const char *Kolonne, int Value, bool OgsaaBogfoerte)
{
    // The whole list is checked before anything is written. With three ids where the last is
    // booked, the refusal comes while the first two are still untouched.
    for (const QString &id : Ids) {
        const TGemt gemt = TilAendring(Call, Db, id);
        // The date catches what the status no longer shows: an invoice with status 3 and a
        // bogfort_dato is refused just like one with status 2.
        if (!OgsaaBogfoerte && (gemt.Status == kBogfoert || gemt.BogfortDato > 0))
            throw AfvisFaktura(kFakturaBogfoert);
    }
    for (const QString &id : Ids) {
        // A column name cannot be bound as a parameter, so it is joined in; the callers pass the
        // literals "laest" and "status". The value itself is bound.
        TSqlStatement(Db, std::string("UPDATE efaktura_faktura SET ") + Kolonne + " = ?2 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, Value)
            .Run();
        Stempl(Call, Db, id);
    }
    // Counts the ids as given: an empty list answers "0", and an id named twice counts twice.
    return QString::number(Ids.size());
}

} // namespace

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// The reading handlers run under Db.With and the changing ones under Db.Transaction, so that the
// check of an invoice, its update and its stamp belong together. The handlers keep no state
// between calls.
void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    f.listEFakturaer(TAccess::Read, [](TCall &C, TFacade::TListEFakturaer &A) {
        const efaktura::EFakturaSoegeParamState &s = A.soegeParam;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // An id takes precedence: the CVR number and the dates of the search are then ignored,
            // and the list holds one invoice or none.
            if (!s->id().isEmpty()) {
                TSqlStatement q(Db, std::string("SELECT ") + kFakturaKolonner + " FROM efaktura_faktura WHERE id = ?1");
                q.Bind(1, s->id());
                efaktura::EFakturaStateArray liste;
                if (q.Step())
                    liste.append(FakturaAf(q, s->medtagCLOB()));
                return liste;
            }
            return Fakturaer(Db, "", s->cvrnr(), s->fraDato(), s->tilDato(), s->medtagCLOB());
        });
    });
    f.listBetalinger(TAccess::Read, [](TCall &C, TFacade::TListBetalinger &A) {
        const efaktura::BetalingSoegeParamState &s = A.soegeParam;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            efaktura::EFakturaStateArray liste;
            for (const efaktura::EFakturaState &e :
                Fakturaer(Db, " AND status = 3", s->cvrnr(), s->fraDato(), s->tilDato(), s->medtagCLOB())) {
                // An empty bank id and a payment method of 0 each mean "no filter". Both tests
                // must hold, so a search with bank id "BO-0001" and method 9 leaves out a payment
                // from that account made by method 1.
                if ((s->bankOplID().isEmpty() || e->bankOplID() == s->bankOplID())
                    && (s->batalingsmetode() == 0 || e->betalingsmetode() == s->batalingsmetode()))
                    liste.append(e);
            }
            return liste;
        });
    });
    // The user's changes of an invoice; a booked one is refused whole.
    f.updateEFaktura(TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TUpdateEFaktura &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const efaktura::EFakturaState &e = A.efaktura;
            // A missing invoice object becomes an empty id, which TilAendring refuses. After this
            // line e can be used without a further test.
            const TGemt gemt = TilAendring(C, Db, e ? e->id() : QString());
            if (gemt.Status == kBogfoert || gemt.BogfortDato > 0)
                throw AfvisFaktura(kFakturaBogfoert);
            // The columns left out are the ones the user cannot change here, among them the
            // amount, the sender, the due date, the document and bogfort_dato. What the client
            // sends for those is dropped without a message.
            TSqlStatement(Db,
                "UPDATE efaktura_faktura SET status = ?2, laest = ?3, privat_erhverv = ?4, note = ?5, "
                "kontering_mellemregning = ?6, bankopl_id = ?7, betalingsmetode = ?8, modtager_regnr = ?9, "
                "modtager_kontonr = ?10, dispositions_dato = ?11, betalings_dato = ?12, kommentar = ?13, sted = ?14, "
                "prodgren = ?15, approval_status = ?16, approval_note = ?17 WHERE id = ?1")
                .Bind(1, e->id())
                .Bind(2, e->status())
                .Bind(3, e->laest())
                .Bind(4, e->privatErhverv())
                .Bind(5, e->note())
                .Bind(6, e->konteringTilMellemregning())
                .Bind(7, e->bankOplID())
                .Bind(8, e->betalingsmetode())
                .Bind(9, e->modtagerRegnr())
                .Bind(10, e->modtagerKontonr())
                .Bind(11, e->dispositionsDato())
                .Bind(12, e->betalingsDato())
                .Bind(13, e->kommentar())
                .Bind(14, e->sted())
                .Bind(15, e->prodgren())
                .Bind(16, e->approvalStatus())
                .Bind(17, e->approvalNote())
                .Run();
            Stempl(C, Db, e->id());
            // Read again after the stamp, so the answer shows the row as stored, with the new date
            // and initials and the columns that were not taken over. Step needs no test, since
            // TilAendring found the row in the same transaction.
            TSqlStatement q(Db, std::string("SELECT ") + kFakturaKolonner + " FROM efaktura_faktura WHERE id = ?1");
            q.Bind(1, e->id());
            q.Step();
            return FakturaAf(q, true);
        });
    });
    f.opdaterFakturaLaest(
        TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TOpdaterFakturaLaest &A) {
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SaetKolonne(C, Db, A.ids, "laest", A.laest, true); });
        });
    f.opdaterFakturaStatus(
        TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TOpdaterFakturaStatus &A) {
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SaetKolonne(C, Db, A.ids, "status", A.status, false); });
        });
    f.opdaterFakturaKommentar(
        TAccess::Change(Right::Types(UserGroup::All)), [](TCall &C, TFacade::TOpdaterFakturaKommentar &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // Called for its refusals alone. The returned status is not looked at, so a
                // comment can be written on a booked invoice through this call, whereas
                // updateEFaktura refuses it.
                TilAendring(C, Db, A.id);
                TSqlStatement(Db, "UPDATE efaktura_faktura SET kommentar = ?2 WHERE id = ?1")
                    .Bind(1, A.id)
                    .Bind(2, A.kommentar)
                    .Run();
                Stempl(C, Db, A.id);
            });
        });
    f.hentFakturaNotificeringer(TAccess::Read, [](TCall &C, TFacade::THentFakturaNotificeringer &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // A CASE without ELSE gives NULL, which count skips, so one pass yields three counts.
            // If today is 20240310, a received invoice due 20240309 is an error and one due
            // 20240310 a warning. Unread is counted whatever the status, so the same invoice can
            // be in two of the numbers.
            TSqlStatement q(Db,
                "SELECT count(CASE WHEN status = 0 AND betales_senest < ?2 THEN 1 END), count(CASE WHEN status = 0 AND "
                "betales_senest >= ?2 THEN 1 END), count(CASE WHEN laest = 0 THEN 1 END) FROM efaktura_faktura WHERE "
                "cvr = ?1");
            q.Bind(1, qint64(A.cvr)).Bind(2, Hovedmodul::Today());
            // An aggregate without GROUP BY gives exactly one row, even for an unknown CVR number,
            // where the counts are 0.
            q.Step();
            auto n = std::make_shared<efaktura::TEfakturaNotificeringerState>();
            n->setAntalError(int(q.Int(0)));
            n->setAntalWarning(int(q.Int(1)));
            n->setAntalInfo(int(q.Int(2)));
            // Reminders lie in a table of their own, which kSchema above does not create; it has
            // to exist before this handler is called.
            TSqlStatement r(Db, "SELECT count(*) FROM efaktura_rykker WHERE cvr = ?1 AND laest = 0");
            r.Bind(1, qint64(A.cvr));
            r.Step();
            n->setAntalRykkere(int(r.Int(0)));
            return n;
        });
    });
}

// Østergård's (SE number 12345678) invoices: feed from Foderstoffen Øst unread, a machine station's work
// approved, the vet's booked and a seed supplier's paid; the seed invoice carries its PDF.
void SeedDemo(sqlite3 *Db)
{
    // Dates are set relative to today, so the demo looks the same whenever it is loaded: EF-4001
    // came 2 days ago and falls due in 26, which makes it one warning and one unread in the
    // notifications.
    const QDate idag = Hovedmodul::Idag();
    const struct
    {
        const char *Id;
        const char *Nummer;
        const char *Afsender;
        qint64 AfsenderCvr;
        int DageSiden;
        // Counted from the day of receipt, not from today: EF-4003 came 20 days ago with 14 days
        // to pay, so its due date is 6 days past.
        int Forfald; // days after it came
        double Beloeb;
        int Status;
        int Laest;
        bool Pdf;
    } fakturaer[] = {
        {"EF-4001", "A-5511", "Foderstoffen Øst A/S", 29384762, 2, 28, 24375.00, 0, 0, false},
        {"EF-4002", "77-131", "Maskinstationen Vest", 87654321, 9, 21, 8562.50, 1, 1, false},
        {"EF-4003", "D-41", "Dyrlægerne Nord", 55667788, 20, 14, 1937.50, kBogfoert, 1, false},
        {"EF-4004", "S-2207", "Frøhandlen Fyn ApS", 41526374, 35, 10, 15120.00, kBetalt, 1, true},
    };
    for (const auto &f : fakturaer) {
        const QDate modtaget = idag.addDays(-f.DageSiden);
        // The three values are filled in by one arg call, so a percent sign in a name is not taken
        // for a placeholder. They are not escaped for XML; a new row's name must not contain & or
        // <.
        const QString dokument
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice><ID>%1</ID><Supplier>%2</Supplier>"
                             "<PayableAmount currencyID=\"DKK\">%3</PayableAmount></Invoice>\n")
                  .arg(QString::fromUtf8(f.Nummer), QString::fromUtf8(f.Afsender), QString::number(f.Beloeb, 'f', 2));
        // Several parameters serve more than one column: ?3 is the invoice, receipt and change
        // date, ?4 both sender and payee, ?16 both payment dates. The rest follows from the
        // status: approval from 1, a booking date three days after receipt from 2, bank id, method
        // and payment dates at 3. The account number for EF-4001 is 4500000000 + 84762. The ids
        // are fixed, so a second run would break the primary key.
        TSqlStatement(Db,
            "INSERT INTO efaktura_faktura (id, cvr, fakturanr, faktura_dato, afsender, afsender_cvr, betales_senest, "
            "beloeb, status, laest, modtaget_dato, modtaget_klok, privat_erhverv, note, faktura, message_identifier, "
            "uuid, kontering_mellemregning, bankopl_id, betalingsmetode, modtager_regnr, modtager_kontonr, "
            "modtager_navn, dispositions_dato, betalings_dato, bogfort_dato, kommentar, sted, prodgren, embedded_pdf, "
            "approval_status, approval_note, ajour_klok, ajour_dato, ajour_ini) VALUES (?1, 12345678, ?2, ?3, ?4, ?5, "
            "?6, ?7, ?8, ?9, ?3, 81500, 2, '', ?10, ?11, ?12, 0, ?13, ?14, 6010, ?15, ?4, ?16, ?16, ?17, '', 0, 0, "
            "?18, "
            "?19, '', 81500, ?3, 'EFAK')")
            .Bind(1, QString::fromLatin1(f.Id))
            .Bind(2, QString::fromUtf8(f.Nummer))
            .Bind(3, Hovedmodul::Dato(modtaget))
            .Bind(4, QString::fromUtf8(f.Afsender))
            .Bind(5, f.AfsenderCvr)
            .Bind(6, Hovedmodul::Dato(modtaget.addDays(f.Forfald)))
            .Bind(7, QString::number(f.Beloeb, 'f', 2))
            .Bind(8, f.Status)
            .Bind(9, f.Laest)
            .Bind(10, dokument)
            .Bind(11, QStringLiteral("MSG-%1").arg(QString::fromLatin1(f.Id)))
            .Bind(12, QStringLiteral("6f1c2a4e-0000-4000-8000-00000000%1").arg(QString::fromLatin1(f.Id).right(4)))
            .Bind(13, f.Status == kBetalt ? QStringLiteral("BO-0001") : QString())
            .Bind(14, f.Status == kBetalt ? 9 : 0)
            .Bind(15, qint64(4500000000) + f.AfsenderCvr % 100000)
            .Bind(16, f.Status == kBetalt ? Hovedmodul::Dato(modtaget.addDays(f.Forfald)) : 0)
            .Bind(17, f.Status >= kBogfoert ? Hovedmodul::Dato(modtaget.addDays(3)) : 0)
            .Bind(18, f.Pdf ? 1 : 0)
            .Bind(19, f.Status >= 1 ? 1 : 0)
            .Run();
    }
}

} // namespace EfakturaFakturaer
