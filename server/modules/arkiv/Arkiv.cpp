// The voucher-archive facade: the voucher search, and the link of a voucher to a cash-book posting. A
// property's archived vouchers are kept with their voucher number (0 before one is given), archive,
// invoice and payment dates, sender, amount (in øre), tags (one comma-separated text), whether they are
// e-invoices or were linked to a posting before, the address of their document, an e-invoice note and a
// comment.
//
// A search finds the vouchers of one property. A voucher's date is its invoice date, or its archive
// date when it has none; a date range or an amount bound of 0 is open. Amounts are compared without
// their sign, because the search screen asks for the amount of a payment or a receipt alike.
// visRegnskabsBilag 1 leaves out vouchers that were linked before; the free text is looked for in the
// sender, tags, note and comment; every tag asked for must be among the voucher's. The hits come by
// voucher date, newest first unless the order asked for is ascending.
//
// The match of new postings (the cash book's findMatchIArkiv, before bank lines are inserted): a posting
// gets the document of a voucher of the same amount (either sign) and date that is not linked yet, each
// voucher to one posting; it stays as sent when there is none. The counter-postings come back as sent.
//
// A link (the cash-book facade's linkArkivTilPostering) gives the posting the voucher's document
// address, comment and note, with the archive as the address's origin ("A"), and marks the voucher as
// linked; a posting or voucher that is not the property's is refused.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_s.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Arkiv {

namespace {

using TFacade = arkiv::TArkivFacadeSkeleton;
using TKasseFacade = kasseregistrering::TKasseregistreringFacadeSkeleton;
using arkiv::ArkivBilagSoegeStateArray;
using arkiv::BilagSoegSortOrder;
using arkiv::TArkivBilagSoegeParamState;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS arkiv_bilag (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        bilagsnr INTEGER NOT NULL DEFAULT 0,
        arkiv_dato INTEGER NOT NULL,
        faktura_dato INTEGER NOT NULL DEFAULT 0,
        betalings_dato INTEGER NOT NULL DEFAULT 0,
        afsender TEXT NOT NULL,
        afsender_computed TEXT NOT NULL DEFAULT '',
        belob_oere INTEGER NOT NULL,
        tags TEXT NOT NULL DEFAULT '',
        efaktura INTEGER NOT NULL DEFAULT 0,
        linket INTEGER NOT NULL DEFAULT 0,
        url TEXT NOT NULL DEFAULT '',
        efaktura_note TEXT NOT NULL DEFAULT '',
        kommentar TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX IF NOT EXISTS arkiv_bilag_ejendom ON arkiv_bilag (system_nummer, arkiv_dato)",
};

// Texts of the cash book's error area (610) that the search screen and the link use.
using Kasseregistrering::TFejl;
constexpr TFejl kIngenFlerePosteringer{1610900, "Der er ikke flere posteringer uden bilag."};
constexpr TFejl kBilagUkendt{1610901, "Bilaget findes ikke i ejendommens arkiv. Det kan være slettet."};

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

// The tags of a text: its comma-separated parts, trimmed, without empty ones.
QStringList Tags(const QString &Text)
{
    QStringList tags;
    for (const QString &part : Text.split(QLatin1Char(',')))
        if (const QString tag = part.trimmed(); !tag.isEmpty())
            tags.append(tag);
    return tags;
}

bool HarTags(const QString &Bilagets, const QString &Soegte)
{
    const QStringList bilagets = Tags(Bilagets);
    const QStringList soegte = Tags(Soegte);
    return std::all_of(soegte.cbegin(), soegte.cend(),
        [&bilagets](const QString &Tag) { return bilagets.contains(Tag, Qt::CaseInsensitive); });
}

bool HarTekst(const arkiv::TArkivBilagSoegeState &Bilag, const QString &Tekst)
{
    if (Tekst.trimmed().isEmpty())
        return true;
    const QString soegt = Tekst.trimmed();
    for (const QString &felt :
        {Bilag.afsender(), Bilag.afsenderComputed(), Bilag.tags(), Bilag.efakturaNote(), Bilag.arkivkommentar()})
        if (felt.contains(soegt, Qt::CaseInsensitive))
            return true;
    return false;
}

// An amount bound in øre without its sign; 0, also for the null amount, leaves the bound open. A bound
// beyond any amount stays beyond them.
qint64 Oere(double Beloeb)
{
    constexpr double kNullBeloeb = -1e125;
    constexpr double kLoft = 1e16;
    if (Beloeb == kNullBeloeb)
        return 0;
    const double oere = std::fabs(Beloeb) * 100.0;
    return oere < kLoft ? std::llround(oere) : qint64(kLoft);
}

// The columns of a voucher as BilagAf reads them.
constexpr const char *kBilagKolonner
    = "id, linket AS linketTidliger, bilagsnr AS bilagsnr, arkiv_dato AS arkivDato, afsender AS afsender, "
      "afsender_computed AS afsenderComputed, betalings_dato AS betalingsDato, faktura_dato AS fakturaDato, "
      "belob_oere, tags AS tags, efaktura AS efakturaKode, url AS url, efaktura_note AS efakturaNote, "
      "kommentar AS arkivkommentar";

arkiv::ArkivBilagSoegeState BilagAf(const TSqlStatement &Q)
{
    auto bilag = RowValue<arkiv::TArkivBilagSoegeState>(Q);
    bilag->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    bilag->setBelob(double(Q.Int(8)) / 100.0);
    return bilag;
}

ArkivBilagSoegeStateArray Soeg(sqlite3 *Db, const TArkivBilagSoegeParamState &P)
{
    Hovedmodul::KontrollerEjendom(Db, P.systemNummer());
    const char *retning = P.sortOrder() == BilagSoegSortOrder::BILAG_ASC ? " ASC" : " DESC";
    // A voucher's date is its invoice date, else its archive date.
    const std::string sql = std::string("SELECT ") + kBilagKolonner
        + " FROM (SELECT *, CASE WHEN faktura_dato <> 0 "
          "THEN faktura_dato ELSE arkiv_dato END AS bilag_dato FROM arkiv_bilag WHERE system_nummer = ?1) "
          "WHERE (?2 = 0 OR bilag_dato >= ?2) AND (?3 = 0 OR bilag_dato <= ?3) "
          "AND (?4 = 0 OR arkiv_dato >= ?4) AND (?5 = 0 OR arkiv_dato <= ?5) "
          "AND (?6 = 0 OR abs(belob_oere) >= ?6) AND (?7 = 0 OR abs(belob_oere) <= ?7) AND (?8 = 0 OR linket = 0) "
          "ORDER BY bilag_dato"
        + retning + ", arkiv_dato" + retning + ", id" + retning;
    TSqlStatement q(Db, sql);
    q.Bind(1, P.systemNummer()).Bind(2, P.fraDato()).Bind(3, P.tilDato()).Bind(4, P.fraDatoArkiv());
    q.Bind(5, P.tilDatoArkiv()).Bind(6, Oere(P.fraBeloeb())).Bind(7, Oere(P.tilBeloeb()));
    q.Bind(8, P.visRegnskabsBilag() == 1 ? 1 : 0);
    ArkivBilagSoegeStateArray hits;
    while (q.Step()) {
        auto bilag = BilagAf(q);
        if (HarTekst(*bilag, P.friTekst()) && HarTags(bilag->tags(), P.tags()))
            hits.append(bilag);
    }
    return hits;
}

// The property's stored voucher of the row; null when it has none of that row.
arkiv::ArkivBilagSoegeState LaesBilag(sqlite3 *Db, int SystemNummer, qint64 Row)
{
    TSqlStatement q(
        Db, std::string("SELECT ") + kBilagKolonner + " FROM arkiv_bilag WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Row).Bind(2, SystemNummer);
    return q.Step() ? BilagAf(q) : nullptr;
}

arkiv::ArkivBilagSoegeState Link(sqlite3 *Db, const TCall &Call, int SystemNummer,
    const kasseregistrering::TEksternposteringState &Postering, const arkiv::TArkivBilagSoegeState &Bilag)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const qint64 posteringRow = Hovedmodul::RowOfId(Postering.id());
    TSqlStatement findes(Db, "SELECT 1 FROM eksternpostering WHERE id = ?1 AND system_nummer = ?2");
    findes.Bind(1, posteringRow).Bind(2, SystemNummer);
    if (posteringRow == 0 || !findes.Step())
        throw EStandinFault::InvalidState(
            QString::fromUtf8(Kasseregistrering::kPosteringUkendt.Text), Kasseregistrering::kPosteringUkendt.Code);
    const qint64 bilagRow = Hovedmodul::RowOfId(Bilag.id());
    const arkiv::ArkivBilagSoegeState gemt = bilagRow == 0 ? nullptr : LaesBilag(Db, SystemNummer, bilagRow);
    if (!gemt)
        throw EStandinFault::InvalidState(QString::fromUtf8(kBilagUkendt.Text), kBilagUkendt.Code);
    TSqlStatement(Db,
        "UPDATE eksternpostering SET url = ?2, url_oprindelse = 'A', arkiv_kommentar = ?3, efaktura_note = ?4, "
        "ajour_dato = ?5, ajour_ini = ?6 WHERE id = ?1")
        .Bind(1, posteringRow)
        .Bind(2, gemt->url())
        .Bind(3, gemt->arkivkommentar())
        .Bind(4, gemt->efakturaNote())
        .Bind(5, Hovedmodul::Today())
        .Bind(6, Hovedmodul::Initialer(Call))
        .Run();
    TSqlStatement(Db, "UPDATE arkiv_bilag SET linket = 1 WHERE id = ?1").Bind(1, bilagRow).Run();
    return LaesBilag(Db, SystemNummer, bilagRow);
}

// The Control review's lines linked to a document of a number: each takes its number and address with
// the origin "B", its comment and note, and the document is marked as linked. Refused, nothing is stored.
arkiv::ArkivBilagSoegeState LinkControl(sqlite3 *Db, const TCall &Call, int SystemNummer,
    kasseregistrering::ControlFakturaDetailStateArray &Linier, const arkiv::TArkivBilagSoegeState &Bilag)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const qint64 bilagRow = Hovedmodul::RowOfId(Bilag.id());
    const arkiv::ArkivBilagSoegeState gemt = bilagRow == 0 ? nullptr : LaesBilag(Db, SystemNummer, bilagRow);
    if (!gemt || gemt->bilagsnr() <= 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(kBilagUkendt.Text), kBilagUkendt.Code);
    for (kasseregistrering::ControlFakturaDetailState &linie : Linier) {
        const qint64 row = linie ? Hovedmodul::RowOfId(linie->id()) : 0;
        if (row == 0 || !Kasseregistrering::ControlLinie(Db, SystemNummer, row))
            throw EStandinFault::InvalidState(
                QString::fromUtf8(Kasseregistrering::kPosteringUkendt.Text), Kasseregistrering::kPosteringUkendt.Code);
        TSqlStatement(Db,
            "UPDATE eksternpostering SET bilag = ?2, url = ?3, url_oprindelse = 'B', arkiv_kommentar = ?4, "
            "efaktura_note = ?5, ajour_dato = ?6, ajour_ini = ?7 WHERE id = ?1")
            .Bind(1, row)
            .Bind(2, gemt->bilagsnr())
            .Bind(3, gemt->url())
            .Bind(4, gemt->arkivkommentar())
            .Bind(5, gemt->efakturaNote())
            .Bind(6, Hovedmodul::Today())
            .Bind(7, Hovedmodul::Initialer(Call))
            .Run();
        linie = Kasseregistrering::ControlLinie(Db, SystemNummer, row);
    }
    TSqlStatement(Db, "UPDATE arkiv_bilag SET linket = 1 WHERE id = ?1").Bind(1, bilagRow).Run();
    return LaesBilag(Db, SystemNummer, bilagRow);
}

// The line's link undone; its document stays linked while another posting carries its address. Answers
// that document, null when the line had none of the archive's.
arkiv::ArkivBilagSoegeState FjernControlLink(
    sqlite3 *Db, const TCall &Call, int SystemNummer, kasseregistrering::ControlFakturaDetailState &Linie)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    const qint64 row = Linie ? Hovedmodul::RowOfId(Linie->id()) : 0;
    const kasseregistrering::ControlFakturaDetailState gemt
        = row == 0 ? nullptr : Kasseregistrering::ControlLinie(Db, SystemNummer, row);
    if (!gemt)
        throw EStandinFault::InvalidState(
            QString::fromUtf8(Kasseregistrering::kPosteringUkendt.Text), Kasseregistrering::kPosteringUkendt.Code);
    const QString url = gemt->url().trimmed();
    TSqlStatement(Db,
        "UPDATE eksternpostering SET url = '', url_oprindelse = ' ', arkiv_kommentar = '', efaktura_note = '', "
        "ajour_dato = ?2, ajour_ini = ?3 WHERE id = ?1")
        .Bind(1, row)
        .Bind(2, Hovedmodul::Today())
        .Bind(3, Hovedmodul::Initialer(Call))
        .Run();
    Linie = Kasseregistrering::ControlLinie(Db, SystemNummer, row);
    if (url.isEmpty())
        return nullptr;
    TSqlStatement bilag(Db, "SELECT id FROM arkiv_bilag WHERE system_nummer = ?1 AND url = ?2 ORDER BY id LIMIT 1");
    bilag.Bind(1, SystemNummer).Bind(2, url);
    if (!bilag.Step())
        return nullptr;
    const qint64 bilagRow = bilag.Int(0);
    TSqlStatement(Db,
        "UPDATE arkiv_bilag SET linket = EXISTS (SELECT 1 FROM eksternpostering WHERE system_nummer = ?2 "
        "AND url = ?3) WHERE id = ?1")
        .Bind(1, bilagRow)
        .Bind(2, SystemNummer)
        .Bind(3, url)
        .Run();
    return LaesBilag(Db, SystemNummer, bilagRow);
}

void MatchNye(sqlite3 *Db, int SystemNummer, kasseregistrering::EksternposteringStateArray &Posteringer)
{
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    QList<qint64> brugte;
    for (const kasseregistrering::EksternposteringState &p : std::as_const(Posteringer)) {
        if (!p || !p->url().trimmed().isEmpty() || Oere(p->belob()) == 0)
            continue;
        TSqlStatement q(Db,
            std::string("SELECT ") + kBilagKolonner
                + " FROM arkiv_bilag WHERE system_nummer = ?1 AND linket = 0 AND url <> '' AND abs(belob_oere) = ?2 "
                  "AND CASE WHEN faktura_dato <> 0 THEN faktura_dato ELSE arkiv_dato END = ?3 ORDER BY id");
        q.Bind(1, SystemNummer).Bind(2, Oere(p->belob())).Bind(3, p->posteringsDato());
        while (q.Step()) {
            if (brugte.contains(q.Int(0)))
                continue;
            brugte.append(q.Int(0));
            const arkiv::ArkivBilagSoegeState bilag = BilagAf(q);
            p->setUrl(bilag->url());
            p->setUrlOprindelse(QLatin1Char('A'));
            p->setArkivKommentar(bilag->arkivkommentar());
            p->setEFakturaNote(bilag->efakturaNote());
            break;
        }
    }
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    facade.soegArkivBilag(TAccess::Read, [](TCall &C, TFacade::TSoegArkivBilag &A) {
        const TArkivBilagSoegeParamState &param = Hovedmodul::Given(A.soegeParam, "Søgekriterierne");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Soeg(Db, param); });
    });

    // The archive keeps the links of its vouchers, so it serves the cash book's link operation.
    auto &kasse = D.Serve<TKasseFacade>();
    kasse.linkArkivTilPostering(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TKasseFacade::TLinkArkivTilPostering &A) {
            const auto &postering = Hovedmodul::Given(A.postering, "Posteringen");
            const auto &bilag = Hovedmodul::Given(A.bilag, "Bilaget");
            A.Result
                = C.Server.Db.Transaction([&](sqlite3 *Db) { return Link(Db, C, A.systemNummer, postering, bilag); });
        });
    kasse.linkArkivTilControlFakturaDetailPosteringer(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TKasseFacade::TLinkArkivTilControlFakturaDetailPosteringer &A) {
            const auto &bilag = Hovedmodul::Given(A.bilag, "Bilaget");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return LinkControl(Db, C, A.systemNummer, A.linier, bilag); });
        });
    kasse.fjernArkivLinkPaaControlFakturaDetailPostering(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TKasseFacade::TFjernArkivLinkPaaControlFakturaDetailPostering &A) {
            Hovedmodul::Given(A.linie, "Linien");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return FjernControlLink(Db, C, A.systemNummer, A.linie); });
        });
    kasse.findMatchIArkiv(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TKasseFacade::TFindMatchIArkiv &A) {
            C.Server.Db.With([&A](sqlite3 *Db) { MatchNye(Db, A.systemNummer, A.posteringer); });
        });
}

// One voucher of the demo archive; the dates as month and day of the current year, 0 for none.
struct TDemoBilag
{
    int SystemNummer;
    int Bilagsnr;
    int ArkivDato;
    int FakturaDato;
    int BetalingsDato;
    const char *Afsender;
    const char *AfsenderComputed;
    std::int64_t Oere;
    const char *Tags;
    bool Efaktura;
    bool Linket;
    const char *Dokument; // the document's name, empty for a voucher on paper
    const char *Note;
    const char *Kommentar;
};

// Østergård's (10001) vouchers of the first quarter of this year, and one of Vestergård's (10002). Two share an amount,
// one is a credit note; two were linked to postings before.
constexpr TDemoBilag kDemoBilag[] = {
    {5001, 0, 105, 104, 120, "Foderstoffen A/S", "Foderstoffen", 1250000, "foder", true, false, "foder-0104.pdf", "",
        ""},
    {5001, 12, 110, 108, 110, "Landbrugets Maskinstation", "Maskinstationen", 343750, "maskiner,service", false, true,
        "maskinstation-0108.pdf", "", "Betalt kontant"},
    {5001, 0, 115, 0, 215, "Energiselskabet Syd", "Energi Syd", 123450, "el", true, false, "el-q1.pdf",
        "Aconto 1. kvartal", ""},
    {5001, 0, 203, 201, 215, "Dyrlægehuset", "Dyrlægehuset", 123450, "dyrlæge", false, false, "", "",
        "Original i mappen"},
    {5001, 27, 214, 212, 301, "Grovvareselskabet", "Grovvare", -45000, "foder,kreditnota", true, true,
        "kreditnota-0212.pdf", "Kreditnota på returneret foder", ""},
    {5001, 0, 302, 228, 315, "Forsikringsselskabet", "Forsikring", 890000, "forsikring", false, false,
        "forsikring-2.pdf", "", ""},
    {5002, 0, 110, 109, 125, "Frøhandlen", "Frøhandlen", 560000, "udsæd", true, false, "froe-0109.pdf", "", ""},
};

// One voucher on paper for every 150th voucher number of Østergård's (10001) generated postings of last
// year: the first posting of the voucher, with its date, text and amount, archived two days later.
void SeedSidsteAar(sqlite3 *Db)
{
    const int sidsteAar = (Hovedmodul::DemoAar() - 1) * 10000;
    TSqlStatement q(Db,
        "SELECT p.posterings_dato, p.bilag, p.tekst, p.belob_oere FROM eksternpostering p "
        "WHERE p.system_nummer = 5001 AND p.posterings_dato BETWEEN ?1 AND ?2 AND p.bilag % 150 = 0 "
        "AND p.id = (SELECT min(f.id) FROM eksternpostering f WHERE f.system_nummer = 5001 AND f.bilag = p.bilag "
        "AND f.posterings_dato BETWEEN ?1 AND ?2) ORDER BY p.posterings_dato");
    q.Bind(1, sidsteAar + 101).Bind(2, sidsteAar + 1231);
    while (q.Step()) {
        const int dato = int(q.Int(0));
        TSqlStatement(Db,
            "INSERT INTO arkiv_bilag (system_nummer, arkiv_dato, faktura_dato, afsender, afsender_computed, "
            "belob_oere, url) VALUES (5001, ?1, ?2, ?3, ?3, ?4, ?5)")
            .Bind(1, Hovedmodul::Dato(Hovedmodul::AfDato(dato).addDays(2)))
            .Bind(2, dato)
            .Bind(3, q.Text(2))
            .Bind(4, q.Int(3))
            .Bind(5, QStringLiteral("https://arkiv.demo.invalid/5001/bilag-%1-%2.pdf").arg(dato / 10000).arg(q.Int(1)))
            .Run();
    }
}

void SeedTekster(sqlite3 *Db)
{
    TStandinDatabase::Exec(
        Db, "INSERT OR IGNORE INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (610, 'Kasseregistrering')");
    for (const TFejl &t : {kIngenFlerePosteringer, kBilagUkendt}) {
        TSqlStatement(Db, "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (610, ?1, 1, ?2)")
            .Bind(1, t.Code % 1000)
            .Bind(2, QString::fromUtf8(t.Text))
            .Run();
    }
}

// The Control review's documents to link to Østergård's (10001) invoice of June: two not linked and one
// linked before; and the document of May's e-invoice, linked to its lines. They were archived last
// December, so that this year's searches keep their hits.
void SeedControlBilag(sqlite3 *Db)
{
    const int december = (Hovedmodul::DemoAar() - 1) * 10000 + 1220;
    const struct
    {
        int Bilagsnr;
        const char *Afsender;
        std::int64_t Oere;
        bool Linket;
        const char *Dokument;
        const char *Kommentar;
    } bilag[] = {
        {9101, "Grovvareselskabet, gødning", 625000, false, "goedning-9101.pdf", ""},
        {9102, "Planteavlscentret", 187500, false, "plantevaern-9102.pdf", "Betales over PBS"},
        {9103, "Dyrlægehuset, besætning", 98000, true, "dyrlaege-9103.pdf", ""},
        // The e-invoice of May, whose lines came with their document.
        {9001, "Foderstoffen, e-faktura 70001", 1350025, true, "efaktura-70001.pdf", ""},
    };
    for (const auto &b : bilag) {
        TSqlStatement(Db,
            "INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, afsender, afsender_computed, belob_oere, "
            "linket, url, kommentar) VALUES (5001, ?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, b.Bilagsnr)
            .Bind(2, december)
            .Bind(3, QString::fromUtf8(b.Afsender))
            .Bind(4, qint64(b.Oere))
            .Bind(5, b.Linket ? 1 : 0)
            .Bind(6, QStringLiteral("https://arkiv.demo.invalid/5001/%1").arg(QString::fromUtf8(b.Dokument)))
            .Bind(7, QString::fromUtf8(b.Kommentar))
            .Run();
    }
}

// The auditor's voucher of the year-end that Østergård's (10001) statement postings link to: its number
// is the archive's own (10000 and up), and it was archived two years back, outside the searches of this
// year and last.
void SeedOpgoerelsesBilag(sqlite3 *Db)
{
    TSqlStatement(Db,
        "INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, faktura_dato, afsender, afsender_computed, "
        "belob_oere, url, kommentar) VALUES (5001, 10450, ?1, ?1, 'Revisionskontoret, årsafslutning', 'Revision', "
        "1875000, 'https://arkiv.demo.invalid/5001/revision-10450.pdf', 'Efterposteringer til opgørelsen')")
        .Bind(1, (Hovedmodul::DemoAar() - 2) * 10000 + 1215)
        .Run();
}

void SeedDemo(sqlite3 *Db)
{
    SeedTekster(Db);
    SeedSidsteAar(Db);
    const int aar = Hovedmodul::DemoAar() * 10000;
    const auto dato = [aar](int MaanedDag) { return MaanedDag == 0 ? 0 : aar + MaanedDag; };
    for (const TDemoBilag &b : kDemoBilag) {
        TSqlStatement q(Db,
            "INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, faktura_dato, betalings_dato, afsender, "
            "afsender_computed, belob_oere, tags, efaktura, linket, url, efaktura_note, kommentar) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
        const QString dokument = QString::fromUtf8(b.Dokument);
        q.Bind(1, b.SystemNummer).Bind(2, b.Bilagsnr).Bind(3, dato(b.ArkivDato)).Bind(4, dato(b.FakturaDato));
        q.Bind(5, dato(b.BetalingsDato)).Bind(6, QString::fromUtf8(b.Afsender));
        q.Bind(7, QString::fromUtf8(b.AfsenderComputed)).Bind(8, qint64(b.Oere)).Bind(9, QString::fromUtf8(b.Tags));
        q.Bind(10, b.Efaktura ? 1 : 0).Bind(11, b.Linket ? 1 : 0);
        // The stand-in serves the documents at its own addresses, which it gives them at its start.
        q.Bind(12,
            dokument.isEmpty() ? QString()
                               : QStringLiteral("https://arkiv.demo.invalid/%1/%2").arg(b.SystemNummer).arg(dokument));
        q.Bind(13, QString::fromUtf8(b.Note)).Bind(14, QString::fromUtf8(b.Kommentar));
        q.Run();
    }
    SeedControlBilag(Db);
    SeedOpgoerelsesBilag(Db);
}

} // namespace

} // namespace Arkiv

extern const TStandinModule ArkivModule;
const TStandinModule ArkivModule = {"arkiv", &Arkiv::RegisterHandlers, &Arkiv::CreateSchema, &Arkiv::SeedDemo};
