// The documents around a property's e-invoices: the HTML of booked invoices and its mail, an invoice
// document made from a file (OIOUBL), the UTS message and additional documents of an invoice, its
// exchanges with the outside expense service and the transfer service's delivery details; and the
// smaller changes of invoices and reminders (approval marks, fields, payment dates, deletes). The XML the
// stand-in makes is written with QXmlStreamWriter.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QXmlStreamWriter>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_s.h"
#include "modules/efaktura/Efaktura.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace EfakturaDokumenter {

namespace {

using TFacade = efaktura::TEFakturaFacadeSkeleton;

// Pairs the fault number that reaches the caller with its Danish text, so a refusal is thrown by
// naming one constant and the two cannot drift apart. The text is a plain UTF-8 literal, which
// keeps the constants constexpr; AfvisDok turns it into a QString.
struct TDokFejl
{
    int Code;
    const char *Text;
};
// Also used where an invoice exists but belongs to another company or property than the one the
// call named, as in laasOpForBetaling and saveFakturaLinieKonteringListe.
constexpr TDokFejl kUkendt{1704001, "E-fakturaen findes ikke."};
// Covers two conditions: a status of 2 or more, or a booking date above 0. Either one is enough.
constexpr TDokFejl kBogfoertFaktura{1704002, "E-fakturaen er bogført og kan ikke ændres."};
constexpr TDokFejl kRykkerUkendt{1704003, "Rykkeren findes ikke."};
constexpr TDokFejl kFeltUkendt{1704004, "Feltet kan ikke rettes."};
// Raised for status 3 by the two payment handlers, which do let a booked but unpaid invoice
// through.
constexpr TDokFejl kBetaltFaktura{1704005, "E-fakturaen er betalt."};

// Each statement creates one table and depends on none of the others, so their order is free. IF
// NOT EXISTS leaves a table that is already there as it stands: a column added here reaches new
// databases only, and an existing one needs its own ALTER TABLE.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS efaktura_uts (
        id TEXT PRIMARY KEY,
        efaktura_id TEXT NOT NULL,
        uts_id TEXT NOT NULL,
        uuid TEXT NOT NULL,
        message_identifier TEXT NOT NULL,
        typecode TEXT NOT NULL,
        parent_uuid TEXT NOT NULL,
        sender_id TEXT NOT NULL,
        sender_navn TEXT NOT NULL,
        modtager_id TEXT NOT NULL,
        modtager_navn TEXT NOT NULL,
        xml TEXT NOT NULL,
        modtaget_dato INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_tillaegsdokument (
        id TEXT PRIMARY KEY,
        efaktura_id TEXT NOT NULL,
        add_doc_uuid TEXT NOT NULL,
        add_doc_id TEXT NOT NULL,
        fra_parent INTEGER NOT NULL,
        fra_child INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_vimmo_log (
        id TEXT PRIMARY KEY,
        efaktura_id TEXT NOT NULL,
        vimmo_id TEXT NOT NULL,
        event TEXT NOT NULL,
        state TEXT NOT NULL,
        kommentar TEXT NOT NULL,
        http_kode INTEGER NOT NULL,
        fejltekst TEXT NOT NULL,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS efaktura_nets (
        noegle TEXT PRIMARY KEY,
        nemlog_dato INTEGER NOT NULL,
        nemlog_klok INTEGER NOT NULL,
        fil_dato INTEGER NOT NULL,
        fil_klok INTEGER NOT NULL,
        kvit_dato INTEGER NOT NULL,
        kvittering TEXT NOT NULL))",
    // What was made or sent without a caller's property: invoice documents and the mails of booked invoices.
    R"(CREATE TABLE IF NOT EXISTS efaktura_udsendt (
        id INTEGER PRIMARY KEY,
        art TEXT NOT NULL,
        navn TEXT NOT NULL,
        indhold BLOB NOT NULL,
        dato INTEGER NOT NULL,
        bruger_id TEXT NOT NULL))",
};

// Builds the fault but does not throw it; the caller writes throw AfvisDok(...), so the compiler
// sees that the path ends there. The text must be read as UTF-8, because the Danish letters would
// be garbled as Latin-1.
EStandinFault AfvisDok(const TDokFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

// Refuses unless the caller may change every invoice of Ids, and, unless Bogfoerte, when one is booked.
void KraevFakturaer(const TCall &Call, sqlite3 *Db, const generel::Strings &Ids, bool Bogfoerte)
{
    // Stops at the first id that fails. The callers run this over the whole list before their
    // first write, so a bad id late in the list is found while nothing has been changed. An empty
    // list passes.
    for (const QString &id : Ids) {
        TSqlStatement q(Db, "SELECT cvr, status, bogfort_dato FROM efaktura_faktura WHERE id = ?1");
        q.Bind(1, id);
        if (!q.Step())
            throw AfvisDok(kUkendt);
        // The request carries invoice ids and no property, so the property is derived from the
        // row: invoice, then its cvr, then the system number of that cvr. The row must therefore
        // be found before the right can be tested.
        EfakturaRet::RequireProperty(Call, Db, EfakturaRet::SystemNrOfCvr(Db, q.Int(0)));
        // With Bogfoerte false, status 1 and booking date 0 pass, while status 2 with date 0 is
        // refused, and so is status 1 with a date set. With Bogfoerte true neither column matters
        // and only existence and the property are checked.
        if (!Bogfoerte && (q.Int(1) >= 2 || q.Int(2) > 0))
            throw AfvisDok(kBogfoertFaktura);
    }
}

// The counterpart of KraevFakturaer for reminders: existence first, then the caller's right to the
// property behind the cvr. Reminders have no booked state to test here, so a reminder that passes
// may be changed or deleted.
void KraevRykkere(const TCall &Call, sqlite3 *Db, const generel::Strings &Ids)
{
    for (const QString &id : Ids) {
        TSqlStatement q(Db, "SELECT cvr FROM efaktura_rykker WHERE id = ?1");
        q.Bind(1, id);
        if (!q.Step())
            throw AfvisDok(kRykkerUkendt);
        EfakturaRet::RequireProperty(Call, Db, EfakturaRet::SystemNrOfCvr(Db, q.Int(0)));
    }
}

// Writes one value into one column for each id. Checks nothing itself: an id without a row updates
// nothing silently, so callers run KraevFakturaer, KraevRykkere or a check of their own first.
void Saet(sqlite3 *Db, const char *Tabel, const char *Kolonne, const generel::Strings &Ids, const QString &Vaerdi)
{
    for (const QString &id : Ids) {
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // statement. They must come from literals in the code, as they do in the callers here, and
        // never from a request; the id and the value are bound. The value goes in as text, and
        // SQLite stores it according to the column's affinity.
        TSqlStatement(Db, std::string("UPDATE ") + Tabel + " SET " + Kolonne + " = ?2 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, Vaerdi)
            .Run();
    }
}

// Keeps a copy of what was produced, with the day and the session's user. Art tells the kinds
// apart: for "OIOUBL" Navn is the document's name, for "MAIL" it is the recipient. It writes on
// the Db it is given, so the row belongs to the caller's transaction.
void Udsendt(const TCall &Call, sqlite3 *Db, const char *Art, const QString &Navn, const QByteArray &Indhold)
{
    // The id column is left out on purpose: as an INTEGER PRIMARY KEY, SQLite assigns it.
    TSqlStatement(Db, "INSERT INTO efaktura_udsendt (art, navn, indhold, dato, bruger_id) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, QString::fromLatin1(Art))
        .Bind(2, Navn)
        .BindBlob(3, Indhold)
        .Bind(4, Hovedmodul::Today())
        .Bind(5, Sikkerhed::SessionUser(Call, Db).UserId)
        .Run();
}

// An invoice document of a file: the file travels base64-encoded as the document's attachment.
QString Oioubl(const QString &Navn, const QByteArray &Dokument)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // Declared before any element is open, so the writer puts both prefixes on the next start
    // element, the root Invoice. Declared later, they would land on an inner element or be
    // replaced by generated prefixes.
    w.writeNamespace(
        QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"), QStringLiteral("cbc"));
    w.writeNamespace(QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"),
        QStringLiteral("cac"));
    w.writeStartElement(QStringLiteral("Invoice"));
    // Comes after writeStartElement so that the default namespace is written on Invoice itself.
    w.writeDefaultNamespace(QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    // These must equal the URIs declared above character for character. The writer finds the
    // prefix by URI, and a difference would make it invent a prefix of its own instead of cbc or
    // cac.
    const QString cbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    const QString cac = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
    w.writeTextElement(cbc, QStringLiteral("UBLVersionID"), QStringLiteral("2.0"));
    w.writeTextElement(cbc, QStringLiteral("CustomizationID"), QStringLiteral("OIOUBL-2.02"));
    w.writeTextElement(cbc, QStringLiteral("ID"), Navn);
    w.writeTextElement(cbc, QStringLiteral("IssueDate"), Hovedmodul::Idag().toString(Qt::ISODate));
    // Three elements are nested from here: the reference, its Attachment and the binary object.
    // The child order follows the UBL schema, which is a sequence, so ID has to stay before
    // Attachment.
    w.writeStartElement(cac, QStringLiteral("AdditionalDocumentReference"));
    w.writeTextElement(cbc, QStringLiteral("ID"), Navn);
    w.writeStartElement(cac, QStringLiteral("Attachment"));
    w.writeStartElement(cbc, QStringLiteral("EmbeddedDocumentBinaryObject"));
    // Attributes must be written before the element's text; once writeCharacters has run, the
    // start tag is closed.
    w.writeAttribute(QStringLiteral("mimeCode"), QStringLiteral("application/pdf"));
    w.writeAttribute(QStringLiteral("filename"), Navn);
    // Base64 is pure ASCII, so Latin-1 converts it without loss and nothing in it needs XML
    // escaping. The text is about a third longer than the file: 3000 bytes become 4000 characters.
    w.writeCharacters(QString::fromLatin1(Dokument.toBase64()));
    // The four ends close, in order, the binary object, Attachment, AdditionalDocumentReference
    // and Invoice. An element added above needs its own end at the right place here.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Makes the message stored in the xml column of efaktura_uts, which hentUTS hands out unchanged.
// The children are written without a prefix and so fall under the default namespace of the root.
// Parent is the uuid of the document the statement belongs to.
QString UtsXml(const QString &UtsId, const QString &Uuid, const QString &Parent, const QString &Tekst)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("UtilityStatement"));
    w.writeDefaultNamespace(QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:UtilityStatement-2"));
    w.writeTextElement(QStringLiteral("ID"), UtsId);
    w.writeTextElement(QStringLiteral("UUID"), Uuid);
    w.writeTextElement(QStringLiteral("ParentDocumentUUID"), Parent);
    w.writeTextElement(QStringLiteral("Note"), Tekst);
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// Renders one table row for each booked invoice, in the order of Ids, as UTF-8 bytes. The XML
// writer escapes names and senders, so a sender such as "A & B" cannot break the markup. An empty
// list gives a page with the heading and an empty table.
QByteArray BogfoertHtml(sqlite3 *Db, const QString &Navn, const generel::Strings &Ids)
{
    QString html;
    QXmlStreamWriter w(&html);
    w.writeStartElement(QStringLiteral("html"));
    w.writeStartElement(QStringLiteral("body"));
    w.writeTextElement(QStringLiteral("h1"), Navn);
    w.writeStartElement(QStringLiteral("table"));
    for (const QString &id : Ids) {
        TSqlStatement q(Db,
            "SELECT fakturanr, afsender, faktura_dato, beloeb FROM efaktura_faktura WHERE id = ?1 AND bogfort_dato > "
            "0");
        q.Bind(1, id);
        // An id that is unknown or not yet booked is left out rather than refused, so the page can
        // hold fewer rows than there are ids.
        if (!q.Step())
            continue;
        w.writeStartElement(QStringLiteral("tr"));
        w.writeTextElement(QStringLiteral("td"), q.Text(0));
        w.writeTextElement(QStringLiteral("td"), q.Text(1));
        // The date is printed as the stored integer, without formatting.
        w.writeTextElement(QStringLiteral("td"), QString::number(q.Int(2)));
        // Fixed notation with two decimals and a point, independent of locale: 15120 becomes
        // 15120.00.
        w.writeTextElement(QStringLiteral("td"), QString::number(q.Real(3), 'f', 2));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return html.toUtf8();
}

} // namespace

// Can be run again on the same database without harm to its rows, and has to run before the
// handlers or SeedDemo touch these tables.
void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// Binds each facade method to its access rule and its handler. A handler reads its arguments from
// A and leaves the answer in A.Result. Those that only read use Db.With; those that write use
// Db.Transaction, so their checks and updates run as one unit.
void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    // Open to all user groups, which says nothing about whose invoice is touched. Every handler
    // registered with egen therefore checks the property itself, from the ids or the cvr it
    // receives; a new one must do the same.
    const TAccess egen = TAccess::Change(Right::Types(UserGroup::All));
    const TAccess system = TAccess::Change(Right::Types(UserGroup::System));
    f.createOIOUBL(system, [](TCall &C, TFacade::TCreateOIOUBL &A) {
        // The document and its row in efaktura_udsendt are made in the same transaction; the
        // caller gets the same XML that was stored.
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const QString xml = Oioubl(A.navn, A.dokument);
            Udsendt(C, Db, "OIOUBL", A.navn, xml.toUtf8());
            return xml;
        });
    });
    f.danBogforteFakturaerHTML(TAccess::Read, [](TCall &C, TFacade::TDanBogforteFakturaerHTML &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            auto h = std::make_shared<efaktura::THTMLByteArrayState>();
            h->setId(A.navn);
            h->setHTMLByteArray(BogfoertHtml(Db, A.navn, A.ids));
            return h;
        });
    });
    f.sendBogforteFakturaerHTMLMail(system, [](TCall &C, TFacade::TSendBogforteFakturaerHTMLMail &A) {
        // Sending consists of storing the page under the recipient in efaktura_udsendt. A null
        // html is stored as empty content instead of being dereferenced.
        C.Server.Db.Transaction(
            [&](sqlite3 *Db) { Udsendt(C, Db, "MAIL", A.modtager, A.html ? A.html->hTMLByteArray() : QByteArray()); });
    });
    f.hentUTS(TAccess::Read, [](TCall &C, TFacade::THentUTS &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // LIMIT 1 with ORDER BY id makes the choice stable when several messages fit: the
            // lowest id wins. The sender's name comes before its id in the column list while the
            // receiver's id comes before its name, so the indexes below must move together with
            // the SELECT.
            TSqlStatement q(Db,
                "SELECT id, uts_id, uuid, message_identifier, typecode, parent_uuid, sender_navn, sender_id, "
                "modtager_id, modtager_navn, xml, modtaget_dato FROM efaktura_uts WHERE (uts_id = ?1 OR ?1 = '') AND "
                "efaktura_id = ?2 ORDER BY id LIMIT 1");
            q.Bind(1, A.utsId).Bind(2, A.efakturaID);
            auto u = std::make_shared<efaktura::TUTSState>();
            // No match gives an object with no fields set, not null, so a caller looks at the id
            // to tell whether a message was found.
            if (!q.Step())
                return u;
            u->setId(q.Text(0));
            u->setUtsId(q.Text(1));
            u->setUuid(q.Text(2));
            u->setMessageIdentifier(q.Text(3));
            u->setUtsTypecode(q.Text(4));
            auto parent = std::make_shared<efaktura::TUTSparentDocumentReferenceState>();
            parent->setUuid(q.Text(5));
            u->setParentDocumentReference(parent);
            auto sender = std::make_shared<efaktura::TUTSSenderParty>();
            sender->setPartyName(q.Text(6));
            sender->setPartyID(q.Text(7));
            u->setSenderParty(sender);
            auto modtager = std::make_shared<efaktura::TUTSReceiverParty>();
            modtager->setPartyId(q.Text(8));
            modtager->setPartyName(q.Text(9));
            u->setReceiverParty(modtager);
            u->setUtsXML(q.Text(10));
            u->setModtagelseDato(int(q.Int(11)));
            return u;
        });
    });
    f.listEFakturaAdditionalDocuments(TAccess::Read, [](TCall &C, TFacade::TListEFakturaAdditionalDocuments &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The invoice's uuid and the sender's cvr and name are not kept with the document;
            // they are read from the invoice through the join. A document row without a matching
            // invoice is therefore not listed.
            TSqlStatement q(Db,
                "SELECT t.id, f.uuid, t.add_doc_uuid, t.efaktura_id, t.add_doc_id, f.afsender_cvr, f.afsender, "
                "t.fra_parent, t.fra_child FROM efaktura_tillaegsdokument t JOIN efaktura_faktura f ON f.id = "
                "t.efaktura_id WHERE t.efaktura_id = ?1 ORDER BY t.id");
            q.Bind(1, A.efakturaID);
            efaktura::EfakturaAdditionalDocStateArray liste;
            while (q.Step()) {
                auto d = std::make_shared<efaktura::TEfakturaAdditionalDocState>();
                d->setId(q.Text(0));
                d->setEfakturaUUID(q.Text(1));
                d->setAddDocUUID(q.Text(2));
                d->setEfakturaID(q.Text(3));
                d->setAddDocID(q.Text(4));
                d->setSenderPartyID(q.Text(5));
                d->setSenderPartyName(q.Text(6));
                d->setModtagetFraParent(q.Int(7) != 0);
                d->setModtagetFraChild(q.Int(8) != 0);
                liste.append(d);
            }
            return liste;
        });
    });
    f.listAntalFakturaAdditionalDocuments(
        TAccess::Read, [](TCall &C, TFacade::TListAntalFakturaAdditionalDocuments &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                TSqlStatement q(Db, "SELECT count(*) FROM efaktura_tillaegsdokument WHERE efaktura_id = ?1");
                q.Bind(1, A.efakturaID);
                // An aggregate without GROUP BY yields exactly one row, 0 when nothing matches, so
                // the result of Step needs no test.
                q.Step();
                return int(q.Int(0));
            });
        });
    f.listVimmoEventLog(TAccess::Read, [](TCall &C, TFacade::TListVimmoEventLog &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Oldest first. The time decides within a day, so an attempt at 82000 is listed before
            // its retry at 83000.
            TSqlStatement q(Db,
                "SELECT id, efaktura_id, vimmo_id, event, state, kommentar, http_kode, fejltekst, dato, klok FROM "
                "efaktura_vimmo_log WHERE efaktura_id = ?1 ORDER BY dato, klok");
            q.Bind(1, A.efakturaId);
            efaktura::VimmoEventLogStateArray liste;
            while (q.Step()) {
                auto v = std::make_shared<efaktura::TVimmoEventLogState>();
                v->setId(q.Text(0));
                v->setEfakturaId(q.Text(1));
                v->setVimmoExpenseId(q.Text(2));
                v->setEvent(q.Text(3));
                v->setState(q.Text(4));
                v->setComment(q.Text(5));
                v->setHttpCode(int(q.Int(6)));
                v->setErrorText(q.Text(7));
                // The log keeps a single date and time, which fill both the ajour and the register
                // fields.
                v->setAjourDato(int(q.Int(8)));
                v->setAjourKlok(int(q.Int(9)));
                v->setRegisterDate(int(q.Int(8)));
                v->setRegisterTime(int(q.Int(9)));
                v->setServiceName(QStringLiteral("Vimmo"));
                liste.append(v);
            }
            return liste;
        });
    });
    f.hentNetsOSdetailOpl(TAccess::Read, [](TCall &C, TFacade::THentNetsOSdetailOpl &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT nemlog_dato, nemlog_klok, fil_dato, fil_klok, kvit_dato, kvittering FROM efaktura_nets WHERE "
                "noegle = ?1");
            q.Bind(1, A.noegle);
            auto n = std::make_shared<efaktura::TNetsOSdetailOplState>();
            // An unknown key leaves the object without values; the caller still receives an
            // object.
            if (q.Step()) {
                n->setNemLogDato(int(q.Int(0)));
                n->setNemLogKlok(int(q.Int(1)));
                n->setOsFilDato(int(q.Int(2)));
                n->setOsFilKlok(int(q.Int(3)));
                n->setOsKvitDato(int(q.Int(4)));
                // The receipt is stored as one text with a line break between its lines. Skipping
                // empty parts drops the piece after a closing line break: "a\nb\n" gives two
                // lines, not three.
                n->setOsKvitteringArray(q.Text(5).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
            }
            return n;
        });
    });
    f.testMethod(TAccess::Read, [](TCall &, TFacade::TTestMethod &A) { A.Result = A.tekst1 + A.tekst2; });
    f.isFullApprovalConsent(TAccess::Read, [](TCall &C, TFacade::TIsFullApprovalConsent &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT 1 FROM samtykke WHERE system_nummer = ?1");
            q.Bind(1, A.sysNr);
            // The row's existence is the answer; no column of it is read.
            return q.Step();
        });
    });
    // Deletes unbooked invoices with their lines and attachments; the count deleted.
    f.deleteEFaktura(egen, [](TCall &C, TFacade::TDeleteEFaktura &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The whole list is checked before the first delete, so one booked or foreign invoice
            // refuses the call before any row is removed.
            KraevFakturaer(C, Db, A.ids, false);
            for (const QString &id : A.ids) {
                TSqlStatement(Db, "DELETE FROM efaktura_linie WHERE efaktura_id = ?1").Bind(1, id).Run();
                // Attachments of invoices and reminders share this table and are told apart by
                // ejer, 'F' or 'R'. Without that condition, a reminder with the same id would lose
                // its attachments. Lines and attachments go before the invoice, so none is left
                // pointing at a deleted row.
                TSqlStatement(Db, "DELETE FROM efaktura_bilag WHERE ejer = 'F' AND ejer_id = ?1").Bind(1, id).Run();
                TSqlStatement(Db, "DELETE FROM efaktura_faktura WHERE id = ?1").Bind(1, id).Run();
            }
            return int(A.ids.size());
        });
    });
    f.deleteRykker(egen, [](TCall &C, TFacade::TDeleteRykker &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevRykkere(C, Db, A.ids);
            for (const QString &id : A.ids) {
                // Only the 'R' rows, for the same reason as in deleteEFaktura.
                TSqlStatement(Db, "DELETE FROM efaktura_bilag WHERE ejer = 'R' AND ejer_id = ?1").Bind(1, id).Run();
                TSqlStatement(Db, "DELETE FROM efaktura_rykker WHERE id = ?1").Bind(1, id).Run();
            }
            return int(A.ids.size());
        });
    });
    f.markForApproval(egen, [](TCall &C, TFacade::TMarkForApproval &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            generel::Strings ids;
            for (const efaktura::EFakturaState &e : A.efakturaer) {
                // Null entries are passed over. From the others only the id is used; whatever else
                // the caller filled in on the invoice is not saved.
                if (e)
                    ids.append(e->id());
            }
            KraevFakturaer(C, Db, ids, false);
            Saet(Db, "efaktura_faktura", "approval_status", ids, QString::number(A.status));
        });
    });
    f.opdaterRykkerLaest(egen, [](TCall &C, TFacade::TOpdaterRykkerLaest &A) {
        // The answer is the number of ids in the request, as text.
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevRykkere(C, Db, A.ids);
            Saet(Db, "efaktura_rykker", "laest", A.ids, QString::number(A.laest));
            return QString::number(A.ids.size());
        });
    });
    f.opdaterRykkerStatus(egen, [](TCall &C, TFacade::TOpdaterRykkerStatus &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevRykkere(C, Db, A.ids);
            Saet(Db, "efaktura_rykker", "status", A.ids, QString::number(A.status));
            return QString::number(A.ids.size());
        });
    });
    // One field of an invoice by its number: 1 the note, 2 the place, 3 the production branch, 4 private or
    // business.
    f.opdaterDiverseFelter(egen, [](TCall &C, TFacade::TOpdaterDiverseFelter &A) {
        // The order is part of the interface: field n is element n - 1, so 3 picks "prodgren". A
        // new field goes at the end, together with a new upper bound in the check below.
        static const char *const kolonner[] = {"note", "sted", "prodgren", "privat_erhverv"};
        // Must come before the lookup, as it keeps the index inside the array. Since only these
        // fixed names can reach Saet, no column name is ever taken from the request.
        if (A.felt < 1 || A.felt > 4)
            throw AfvisDok(kFeltUkendt);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            KraevFakturaer(C, Db, {A.id}, false);
            Saet(Db, "efaktura_faktura", kolonner[A.felt - 1], {A.id}, A.vaerdi);
        });
    });
    // The date as yyyymmdd, or as the milliseconds since 1970 of the bank holidays.
    f.opdaterBetalingsDato(egen, [](TCall &C, TFacade::TOpdaterBetalingsDato &A) {
        // 99991231 is the largest yyyymmdd with a four-digit year, so anything above it is read as
        // milliseconds. 20240101 is kept as it is, while 1704067200000 is midnight UTC on 1
        // January 2024 and becomes that day. Converting in UTC keeps the server's time zone from
        // moving the date to the day before.
        const int dato = A.betalingsDato > 99991231
            ? Hovedmodul::Dato(QDateTime::fromMSecsSinceEpoch(A.betalingsDato, QTimeZone::utc()).date())
            : int(A.betalingsDato);
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // True, because a booked invoice may still get a new payment date; only a paid one is
            // refused, by the loop below. That loop goes through all ids before Saet writes the
            // first.
            KraevFakturaer(C, Db, A.ids, true);
            for (const QString &id : A.ids) {
                TSqlStatement q(Db, "SELECT status FROM efaktura_faktura WHERE id = ?1");
                q.Bind(1, id);
                if (q.Step() && q.Int(0) == 3)
                    throw AfvisDok(kBetaltFaktura);
            }
            Saet(Db, "efaktura_faktura", "betalings_dato", A.ids, QString::number(dato));
        });
    });
    // Releases an unpaid invoice of the company for payment, as its approval does.
    f.laasOpForBetaling(egen, [](TCall &C, TFacade::TLaasOpForBetaling &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Matching both id and cvr ties the invoice to the company. The right is then tested
            // on A.cvr, which would prove nothing about the invoice if the two had not been
            // matched here.
            TSqlStatement q(Db, "SELECT status FROM efaktura_faktura WHERE id = ?1 AND cvr = ?2");
            q.Bind(1, A.id).Bind(2, A.cvr);
            if (!q.Step())
                throw AfvisDok(kUkendt);
            EfakturaRet::RequireProperty(C, Db, EfakturaRet::SystemNrOfCvr(Db, A.cvr));
            // Only status 3 stops the release. KraevFakturaer is not used because it would either
            // refuse booked invoices or leave the paid ones unnoticed.
            if (q.Int(0) == 3)
                throw AfvisDok(kBetaltFaktura);
            Saet(Db, "efaktura_faktura", "approval_status", {A.id}, QStringLiteral("1"));
        });
    });
    f.opdaterKonteringTilMellemregning(system, [](TCall &C, TFacade::TOpdaterKonteringTilMellemregning &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Sets the status directly along with the posting. The value matters to the other
            // handlers: from 2 upwards KraevFakturaer treats the invoice as booked, and 3 counts
            // as paid. An id without a row changes nothing and raises no fault.
            TSqlStatement(Db,
                "UPDATE efaktura_faktura SET kontering_mellemregning = ?2, status = ?3, ajour_ini = ?4, ajour_dato = "
                "?5 WHERE id = ?1")
                .Bind(1, A.id)
                .Bind(2, A.kontering)
                .Bind(3, A.status)
                .Bind(4, A.ini)
                .Bind(5, Hovedmodul::Today())
                .Run();
        });
    });
    f.saveFakturaLinieKonteringListe(
        TAccess::Change(Right::Property("sysNr")), [](TCall &C, TFacade::TSaveFakturaLinieKonteringListe &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                for (const efaktura::EFakturaLinieKonteringState &k : A.konteringer) {
                    if (!k)
                        continue;
                    TSqlStatement q(Db, "SELECT cvr, status, bogfort_dato FROM efaktura_faktura WHERE id = ?1");
                    q.Bind(1, k->efakturaId());
                    // Step comes first so that the cvr is read only from a row that exists. An
                    // invoice of another property gets the same answer as one that is not there.
                    // Without the comparison, a caller could name a property of their own and
                    // change lines elsewhere.
                    if (!q.Step() || EfakturaRet::SystemNrOfCvr(Db, q.Int(0)) != A.sysNr)
                        throw AfvisDok(kUkendt);
                    // The same booked test as in KraevFakturaer. Checks and updates alternate in
                    // this loop, so a refusal at the third entry comes after two updates have run
                    // within the transaction.
                    if (q.Int(1) >= 2 || q.Int(2) > 0)
                        throw AfvisDok(kBogfoertFaktura);
                    // The line must match both its own id and the invoice just checked. A line id
                    // belonging to some other invoice therefore updates nothing, which keeps the
                    // check above valid for the row that is written.
                    TSqlStatement(Db,
                        "UPDATE efaktura_linie SET hjaelpetekst = ?3, privat = ?4, ens_kontering = ?5 WHERE id = ?1 "
                        "AND efaktura_id = ?2")
                        .Bind(1, k->id())
                        .Bind(2, k->efakturaId())
                        .Bind(3, k->hjaelpeTekst())
                        .Bind(4, k->privat() ? 1 : 0)
                        .Bind(5, k->ensKontering() ? 1 : 0)
                        .Run();
                }
            });
        });
}

// The vet's booked invoice came with a UTS message and an additional document; the feed invoice was sent
// to the expense service, which refused it once; one transfer-service delivery of the paid invoice.
void SeedDemo(sqlite3 *Db)
{
    // The ids below are fixed and the inserts plain, so a second run on the same database fails on
    // the primary keys. The tables must already exist.
    const int idag = Hovedmodul::Today();
    TSqlStatement(Db,
        "INSERT INTO efaktura_uts (id, efaktura_id, uts_id, uuid, message_identifier, typecode, parent_uuid, "
        "sender_id, sender_navn, modtager_id, modtager_navn, xml, modtaget_dato) VALUES ('UTS-0001', 'EF-4003', "
        "'UTS-41', 'b7e2a9c4-0000-4000-8000-000000000041', 'MSG-UTS-41', 'UTS', "
        "'6f1c2a4e-0000-4000-8000-000000004003', 'DK55667788', 'Dyrlægerne Nord', 'DK12345678', 'Østergård', ?1, ?2)")
        .Bind(1,
            UtsXml(QStringLiteral("UTS-41"), QStringLiteral("b7e2a9c4-0000-4000-8000-000000000041"),
                QStringLiteral("6f1c2a4e-0000-4000-8000-000000004003"),
                QString::fromUtf8("Besætningsbesøg: fordeling på kvæg og svin")))
        .Bind(2, idag)
        .Run();
    TStandinDatabase::Exec(Db,
        "INSERT INTO efaktura_tillaegsdokument (id, efaktura_id, add_doc_uuid, add_doc_id, fra_parent, fra_child) "
        "VALUES ('AD-0001', 'EF-4003', 'c0ffee00-0000-4000-8000-000000000001', 'D-41-besoeg', 1, 0)");
    // ?1 stands in both rows and is bound once, so the two attempts fall on the same day and klok
    // alone puts the failure before the success.
    TSqlStatement(Db,
        "INSERT INTO efaktura_vimmo_log (id, efaktura_id, vimmo_id, event, state, kommentar, http_kode, fejltekst, "
        "dato, klok) VALUES ('VL-0001', 'EF-4001', 'VX-88120', 'SEND', 'FAILED', 'Udgiften mangler konto', 422, "
        "'Account missing', ?1, 82000), ('VL-0002', 'EF-4001', 'VX-88120', 'SEND', 'OK', '', 200, '', ?1, 83000)")
        .Bind(1, idag)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO efaktura_nets (noegle, nemlog_dato, nemlog_klok, fil_dato, fil_klok, kvit_dato, kvittering) "
        "VALUES ('EF-4004', ?1, 101500, ?1, 101512, ?1, ?2)")
        .Bind(1, idag)
        .Bind(2, QString::fromUtf8("Betaling modtaget\nFrøhandlen Fyn ApS 15.120,00 kr.\n"))
        .Run();
}

} // namespace EfakturaDokumenter
