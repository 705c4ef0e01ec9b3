// The voucher-archive facade: the voucher search. A property's archived vouchers are kept with their
// voucher number (0 before one is given), archive, invoice and payment dates, sender, amount (in øre),
// tags (one comma-separated text), whether they are e-invoices or were linked to a posting before, the
// address of their document, an e-invoice note and a comment.
//
// A search finds the vouchers of one property. A voucher's date is its invoice date, or its archive
// date when it has none; a date range or an amount bound of 0 is open. Amounts are compared without
// their sign, because the search screen asks for the amount of a payment or a receipt alike.
// visRegnskabsBilag 1 leaves out vouchers that were linked before; the free text is looked for in the
// sender, tags, note and comment; every tag asked for must be among the voucher's. The hits come by
// voucher date, newest first unless the order asked for is ascending.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QDate>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_s.h"
#include "modules/Hovedmodul.h"
#include "modules/StandinModules.h"

namespace {

using TFacade = arkiv::TArkivFacadeSkeleton;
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

ArkivBilagSoegeStateArray Soeg(sqlite3 *Db, const TArkivBilagSoegeParamState &P)
{
    Hovedmodul::KontrollerEjendom(Db, P.systemNummer());
    const char *retning = P.sortOrder() == BilagSoegSortOrder::BILAG_ASC ? " ASC" : " DESC";
    // A voucher's date is its invoice date, else its archive date.
    const std::string sql
        = "SELECT id, linket AS linketTidliger, bilagsnr AS bilagsnr, arkiv_dato AS arkivDato, afsender AS afsender, "
          "afsender_computed AS afsenderComputed, betalings_dato AS betalingsDato, faktura_dato AS fakturaDato, "
          "belob_oere, tags AS tags, efaktura AS efakturaKode, url AS url, efaktura_note AS efakturaNote, "
          "kommentar AS arkivkommentar FROM (SELECT *, CASE WHEN faktura_dato <> 0 "
          "THEN faktura_dato ELSE arkiv_dato END AS bilag_dato FROM arkiv_bilag WHERE system_nummer = ?1) "
          "WHERE (?2 = 0 OR bilag_dato >= ?2) AND (?3 = 0 OR bilag_dato <= ?3) "
          "AND (?4 = 0 OR arkiv_dato >= ?4) AND (?5 = 0 OR arkiv_dato <= ?5) "
          "AND (?6 = 0 OR abs(belob_oere) >= ?6) AND (?7 = 0 OR abs(belob_oere) <= ?7) AND (?8 = 0 OR linket = 0) "
          "ORDER BY bilag_dato"
        + std::string(retning) + ", arkiv_dato" + retning + ", id" + retning;
    TSqlStatement q(Db, sql);
    q.Bind(1, P.systemNummer()).Bind(2, P.fraDato()).Bind(3, P.tilDato()).Bind(4, P.fraDatoArkiv());
    q.Bind(5, P.tilDatoArkiv()).Bind(6, Oere(P.fraBeloeb())).Bind(7, Oere(P.tilBeloeb()));
    q.Bind(8, P.visRegnskabsBilag() == 1 ? 1 : 0);
    ArkivBilagSoegeStateArray hits;
    while (q.Step()) {
        auto bilag = RowValue<arkiv::TArkivBilagSoegeState>(q);
        bilag->setId(Hovedmodul::IdOfRow(q.Int(0)));
        bilag->setBelob(double(q.Int(8)) / 100.0);
        if (HarTekst(*bilag, P.friTekst()) && HarTags(bilag->tags(), P.tags()))
            hits.append(bilag);
    }
    return hits;
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    facade.soegArkivBilag(TAccess::Session, [](TCall &C, TFacade::TSoegArkivBilag &A) {
        const TArkivBilagSoegeParamState &param = Hovedmodul::Given(A.soegeParam, "Søgekriterierne");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) { return Soeg(Db, param); });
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

// Østergård's (10001) vouchers of the first quarter, and one of Vestergård's (10002). Two share an amount,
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

void SeedDemo(sqlite3 *Db)
{
    const int aar = QDate::currentDate().year() * 10000;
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
        // The demo documents are not served: the addresses only give the vouchers their symbol.
        q.Bind(12,
            dokument.isEmpty() ? QString()
                               : QStringLiteral("https://arkiv.demo.invalid/%1/%2").arg(b.SystemNummer).arg(dokument));
        q.Bind(13, QString::fromUtf8(b.Note)).Bind(14, QString::fromUtf8(b.Kommentar));
        q.Run();
    }
}

} // namespace

extern const TStandinModule ArkivModule;
const TStandinModule ArkivModule = {"arkiv", &RegisterHandlers, &CreateSchema, &SeedDemo};
