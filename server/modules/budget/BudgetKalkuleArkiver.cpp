// The calculations between the budget and the specialist modules: the calculation definitions as XML in
// four zip archives (field crops, cattle, pigs by the definitions' branch intervals, and all of them),
// the transfers to the specialist modules, recorded with what they sent, and the deliveries of property
// calculations that wait for import (the demo holds one field-crop delivery for Østergård, 10001).

#include <vector>

#include <boost/json.hpp>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Budget {

namespace {

// Four fixed branch intervals drive one builder: definitions and their line numbers are read from
// the budget tables, written as XML text and packed in a zip that carries the interval's name.
// Deliveries travel as JSON: the seed encodes a delivery state into the data column with its
// period copied beside it, the listing decodes it again, and the deletion looks inside it with
// json_extract. The key names of that JSON are therefore shared by the encoder and the deletion's
// SQL. The schema must be created before the demo delivery is seeded, and the transfer handler
// only adds rows to a log table.
struct TKaArkiv
{
    // Serves three times: as the id of the returned state, as the arkiv attribute and, with .xml
    // added, as the entry inside the zip.
    const char *Navn;
    // Both ends are inclusive, and the interval is tested for overlap rather than for containment.
    int GrenFra;
    int GrenTil;
};

// The archives' names are the files the client writes them to.
constexpr TKaArkiv kKaArkiver[] = {
    {"999930", 100, 199},
    {"999940", 200, 299},
    {"999950", 1, 99},
    {"999960", 0, 9999},
};

// Builds the XML as text, definitions in id order. A branch interval that no definition meets
// still gives a well-formed document with an empty root element.
QByteArray KaXml(sqlite3 *Db, const TKaArkiv &A)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kalkuledefinitioner arkiv=\"%1\">\n")
                      .arg(QString::fromLatin1(A.Navn));
    // Two intervals overlap when each starts no later than the other ends. A definition for
    // branches 150 to 250 meets both 100-199 and 200-299 and so appears in both of those archives.
    TSqlStatement q(Db,
        "SELECT id, navn, periode_fra, periode_til, prodgren_fra, prodgren_til FROM budget_kalkuledef WHERE "
        "prodgren_til >= ?1 AND prodgren_fra <= ?2 ORDER BY id");
    q.Bind(1, A.GrenFra).Bind(2, A.GrenTil);
    while (q.Step()) {
        // The name is the one free text here; toHtmlEscaped turns &, <, > and the double quote
        // into entities, without which a name could end the attribute or break the document.
        xml += QStringLiteral("  <kalkuledefinition id=\"%1\" navn=\"%2\" periodeFra=\"%3\" periodeTil=\"%4\" "
                              "prodgrenFra=\"%5\" prodgrenTil=\"%6\">\n")
                   .arg(q.Int(0))
                   .arg(q.Text(1).toHtmlEscaped())
                   .arg(q.Int(2))
                   .arg(q.Int(3))
                   .arg(q.Int(4))
                   .arg(q.Int(5));
        // A second statement runs while the outer one is still stepping, which SQLite allows. A
        // definition without lines becomes an element with no linie children.
        TSqlStatement l(Db, "SELECT linienr FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 ORDER BY linienr");
        l.Bind(1, q.Int(0));
        while (l.Step())
            xml += QStringLiteral("    <linie nr=\"%1\"/>\n").arg(l.Int(0));
        xml += QStringLiteral("  </kalkuledefinition>\n");
    }
    xml += QStringLiteral("</kalkuledefinitioner>\n");
    // The bytes have to match the encoding declared in the XML header.
    return xml.toUtf8();
}

// Wraps one zip with a single entry, for instance 999930.xml, in the state the client receives.
budget::XMLByteArrayState KaArkiv(sqlite3 *Db, const TKaArkiv &A)
{
    auto s = std::make_shared<budget::TXMLByteArrayState>();
    s->setId(QString::fromLatin1(A.Navn));
    s->setXMLByteArray(Udskrifter::Zip({{std::string(A.Navn) + ".xml", KaXml(Db, A)}}));
    return s;
}

// The amount is derived here, so quantity and price carry the sign: 10800 at 155 gives 1,674,000
// and 21000 at -4.6 gives -96,600. The unit doubles as the id.
budget::SOAKalkulePrisState KaPris(double Kvantum, const char *Enhed, double Pris)
{
    auto p = std::make_shared<budget::TSOAKalkulePrisState>();
    p->setId(QString::fromLatin1(Enhed));
    p->setKvantum1(Kvantum);
    p->setEnhed1(QString::fromUtf8(Enhed));
    p->setPris(Pris);
    p->setBeloeb(Kvantum * Pris);
    return p;
}

// A line with exactly one price, identified by its product number.
budget::SOAKalkuleLinieState KaLinie(int ProduktNummer, const budget::SOAKalkulePrisState &Pris)
{
    auto l = std::make_shared<budget::TSOAKalkuleLinieState>();
    l->setId(QString::number(ProduktNummer));
    l->setProduktNummer(ProduktNummer);
    l->setKalkulePriser({Pris});
    return l;
}

// Østergård's waiting field-crop delivery: Vinterhvede on 120 ha for this year's budget task.
budget::SOAFagmodulState KaDemoLevering()
{
    // Dates below are whole numbers in the form yyyymmdd, so year × 10000 + 101 is 1 January and +
    // 1231 is 31 December; for 2025 that is 20250101 and 20251231.
    const int aar = Hovedmodul::DemoAar();
    auto k = std::make_shared<budget::TSOAKalkuleState>();
    k->setId(QStringLiteral("110"));
    k->setHoestAar(aar);
    k->setProdgren(110);
    k->setProdgrenTekst(QStringLiteral("Vinterhvede"));
    k->setProduktionsOmfang(120);
    k->setKalkuleperiodeFra(aar * 10000 + 101);
    k->setKalkuleperiodeTil(aar * 10000 + 1231);
    k->setKalkuleNavn(QStringLiteral("Vinterhvede, planteavl"));
    // Revenue has a positive price and costs a negative one; the third line is 120 × -1850 =
    // -222,000.
    k->setKalkuleLinier({KaLinie(101000, KaPris(10800, "hkg", 155)), KaLinie(221000, KaPris(21000, "kg", -4.6)),
        KaLinie(211000, KaPris(120, "ha", -1850))});
    auto f = std::make_shared<budget::TSOAFagmodulState>();
    // The area, together with the receipt date and time set below, is what
    // sletEjendomsKalkuleBundter matches a delivery by.
    f->setFagomraade(1);
    f->setFaggren(QStringLiteral("Planteavl"));
    f->setNavn(QStringLiteral("Østergård"));
    f->setCenter(QStringLiteral("Planteavlscentret"));
    f->setFagKonsulent(QStringLiteral("DEMO"));
    // The seed copies this period into the table's own columns, where the listing compares it with
    // the task's period.
    f->setPeriodeFra(aar * 10000 + 101);
    f->setPeriodeTil(aar * 10000 + 1231);
    f->setStedNr(kIngenSted);
    f->setAlternativNr(1);
    // The consultant's remark, a document of the rich-text editor (Windows-1252 escapes).
    f->setBemerkning(
        QStringLiteral(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Kalkulen bygger p\'e5 )"
                       R"(h\'f8stens forventede udbytte p\'e5 JB 5-6.\par})"));
    f->setMaaOverfoeres(true);
    // Read back by the deletion through json_extract; a delivery where this is false makes the
    // deletion refuse the call.
    f->setMaaSlettes(true);
    f->setModtagetDato(aar * 10000 + 101);
    f->setModtagetKlok(120000);
    f->setKalkuler({k});
    return f;
}

} // namespace

// Safe to repeat, as both tables are created only when absent. The period stands in columns
// outside the JSON so that the listing can select deliveries in SQL without parsing them.
void CreateKalkuleArkivSchema(sqlite3 *Db)
{
    // data: the delivery as the object of its wire keys.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_soa_levering (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        data TEXT NOT NULL))");
    // One row per transfer: when, by whom and, in parametre, the entire request as JSON.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_soa_overfoersel (
        id INTEGER PRIMARY KEY,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        bruger_id TEXT NOT NULL,
        parametre TEXT NOT NULL))");
}

// A plain insert without a conflict rule, so a second run adds a second delivery. The period
// columns are taken from the encoded state itself and thus agree with the JSON.
void SeedKalkuleArkivDemo(sqlite3 *Db)
{
    const budget::SOAFagmodulState f = KaDemoLevering();
    TSqlStatement(
        Db, "INSERT INTO budget_soa_levering (system_nummer, periode_fra, periode_til, data) VALUES (5001, ?1, ?2, ?3)")
        .Bind(1, f->periodeFra())
        .Bind(2, f->periodeTil())
        .Bind(3, QString::fromStdString(boost::json::serialize(StandinJson::Encoded(f))))
        .Run();
}

void RegisterKalkuleArkiver(TFacade &Facade)
{
    Facade.danKalkuledefinitionXML(TAccess::Read, [](TCall &C, TFacade::TDanKalkuledefinitionXML &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            // The position in kKaArkiver decides which field an archive lands in, so reordering
            // that table would swap the client's files.
            A.xml1 = KaArkiv(Db, kKaArkiver[0]);
            A.xml2 = KaArkiv(Db, kKaArkiver[1]);
            A.xml3 = KaArkiv(Db, kKaArkiver[2]);
            A.xml4 = KaArkiv(Db, kKaArkiver[3]);
        });
    });

    // The national definitions go to the specialist modules; a transfer that chooses nothing is refused.
    Facade.overfoerXMLTilFaggrene(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TOverfoerXMLTilFaggrene &A) {
            const auto &p = Hovedmodul::Given(A.param, "Overførslen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // One of the seven choices is enough. The test comes before the insert, so a
                // refused transfer leaves no row in the log.
                if (!p.kalkulerMark() && !p.kalkulerKvag() && !p.kalkulerSvin() && !p.prodGreneMark()
                    && !p.prodGreneKvag() && !p.prodGreneSvin() && !p.produktNumreAlle())
                    throw Afvisning(Db, kKaIntetValgt);
                TSqlStatement(
                    Db, "INSERT INTO budget_soa_overfoersel (dato, klok, bruger_id, parametre) VALUES (?1, ?2, ?3, ?4)")
                    .Bind(1, Hovedmodul::Today())
                    .Bind(2, Udskrifter::Klokken())
                    .Bind(3, Hovedmodul::Initialer(C))
                    .Bind(4, QString::fromStdString(boost::json::serialize(StandinJson::Encoded(A.param))))
                    .Run();
            });
        });

    // The bundles the client names by specialist area and receipt go from the property's deliveries; the
    // ids are the client's own new ones and name nothing here. A bundle that may not be deleted refuses the
    // call, and a bundle no delivery matches is passed over.
    Facade.sletEjendomsKalkuleBundter(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSletEjendomsKalkuleBundter &A) {
            // Works in two passes: all bundles are matched and checked first, and rows are deleted
            // afterwards, so a refusal at the last bundle comes before the first deletion.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                const TOpgave opgave = Opgave(Db, A.budgetOpgaveID);
                // A task of another property is answered exactly like an unknown one.
                if (opgave.SystemNummer != A.systemNummer)
                    throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
                // The three matching values exist only inside the JSON. SQLite returns a JSON true
                // as 1 and false as 0, which is what the test on column 1 relies on.
                TSqlStatement find(Db,
                    "SELECT id, json_extract(data, '$.maaSlettes'), json_extract(data, '$.navn') FROM "
                    "budget_soa_levering WHERE system_nummer = ?1 AND json_extract(data, '$.fagomraade') = ?2 AND "
                    "json_extract(data, '$.modtagetDato') = ?3 AND json_extract(data, '$.modtagetKlok') = ?4");
                std::vector<qint64> leveringer;
                for (const auto &b : A.kalkuleBundter) {
                    const auto &bundt = Hovedmodul::Given(b, "kalkuleBundt");
                    find.Bind(1, A.systemNummer).Bind(2, bundt.fagomraade());
                    find.Bind(3, bundt.modtagetDato()).Bind(4, bundt.modtagetKlok());
                    // More than one delivery can share area, date and time; each of them is
                    // collected. A bundle named twice collects its row twice, and the second
                    // DELETE then simply finds nothing.
                    while (find.Step()) {
                        if (find.Int(1) == 0)
                            throw Afvisning(Db, kSletLeveringIkkeTilladt, bundt.id(), {}, {find.Text(2)});
                        leveringer.push_back(find.Int(0));
                    }
                    // SQLite refuses new bindings on a statement that has been stepped and not
                    // reset, so the next bundle depends on this.
                    find.Reset();
                }
                TSqlStatement slet(Db, "DELETE FROM budget_soa_levering WHERE id = ?1");
                for (const qint64 levering : leveringer) {
                    slet.Bind(1, levering).Run();
                    slet.Reset();
                }
            });
        });
    // The deliveries of the property whose period meets the task's.
    Facade.hentEjendomsKalkulerTilIndlaesning(
        TAccess::Read, [](TCall &C, TFacade::THentEjendomsKalkulerTilIndlaesning &A) {
            C.Server.Db.With([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                const TOpgave opgave = Opgave(Db, A.budgetOpgaveId);
                // Without this check a reader could use another property's task to set the period.
                if (opgave.SystemNummer != A.systemNummer)
                    throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
                auto s = std::make_shared<budget::TIndlaesKalkuleEjendomStamdataState>();
                // The left join keeps a property that has no district; its district name is then
                // an empty text.
                TSqlStatement e(Db,
                    "SELECT e.navn, coalesce(k.navn, '') FROM ejendom e LEFT JOIN kreds k ON k.kreds_nr = e.kreds_nr "
                    "WHERE e.system_nummer = ?1");
                e.Bind(1, A.systemNummer);
                if (e.Step()) {
                    s->setId(QString::number(A.systemNummer));
                    s->setNavn(e.Text(0));
                    s->setKredsNavn(e.Text(1));
                }
                A.stamdata = s;
                A.fagmoduler.clear();
                // Overlap again, with the task's end as ?3 and its start as ?2: a delivery for
                // 20250101-20251231 meets a task for 20250701-20260630.
                TSqlStatement q(Db,
                    "SELECT id, data FROM budget_soa_levering WHERE system_nummer = ?1 AND periode_fra <= ?3 AND "
                    "periode_til >= ?2 ORDER BY id");
                q.Bind(1, A.systemNummer).Bind(2, opgave.FraDato).Bind(3, opgave.TilDato);
                while (q.Step()) {
                    // The stored text must be a JSON object; as_object throws on anything else.
                    auto f = StandinJson::Decoded<budget::SOAFagmodulState>(
                        boost::json::parse(q.Text(1).toStdString()).as_object());
                    // The row number becomes the id, which gives the client a distinct one for
                    // every delivery; the demo delivery is stored without any.
                    f->setId(QString::number(q.Int(0)));
                    A.fagmoduler.append(f);
                }
            });
        });
}

} // namespace Budget
