// The document of an archived voucher as a page of the stand-in's own web server: what the archive keeps
// of the voucher, at an address that carries a signature of the property and the voucher's row.

#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinSignatur.h"
#include "modules/arkiv/Arkiv.h"

namespace Arkiv {
namespace {

// The slashes keep the two numbers apart: 5001 and 7 sign "arkiv/5001/7", while 500 and 17 sign
// "arkiv/500/17". DokumentAdresse and Dokument both go through here, so an address matches only
// while they sign the same text.
QString DokumentSignatur(int SystemNummer, qint64 Bilag)
{
    return StandinSignatur("arkiv/" + QByteArray::number(SystemNummer) + '/' + QByteArray::number(Bilag));
}

// Splits a yyyymmdd number by division: 20240105 gives 5, 1 and 2024, shown as 05-01-2024. A
// missing date is stored as 0 and becomes an empty cell.
QString DokumentDato(qint64 Dato)
{
    if (Dato <= 0)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(Dato % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 10000);
}

} // namespace

QString DokumentAdresse(const QString &BaseUrl, int SystemNummer, qint64 Bilag)
{
    QUrl adresse(BaseUrl + QStringLiteral("/arkiv/dokument"));
    QUrlQuery parametre;
    parametre.addQueryItem(QStringLiteral("system"), QString::number(SystemNummer));
    parametre.addQueryItem(QStringLiteral("bilag"), QString::number(Bilag));
    parametre.addQueryItem(QStringLiteral("signatur"), DokumentSignatur(SystemNummer, Bilag));
    adresse.setQuery(parametre);
    return adresse.toString(QUrl::FullyEncoded);
}

void GivDokumenterAdresser(sqlite3 *Db, const QString &BaseUrl)
{
    // The second condition finds signed addresses whatever host they carry, by the path
    // DokumentAdresse writes; change both together. Vouchers with an empty address match neither
    // and stay without one.
    TSqlStatement q(Db,
        "SELECT id, system_nummer, url FROM arkiv_bilag "
        "WHERE url LIKE 'https://arkiv.demo.invalid/%' OR instr(url, '/arkiv/dokument?') > 0");
    while (q.Step()) {
        const QString gammel = q.Text(2);
        const QString ny = DokumentAdresse(BaseUrl, int(q.Int(1)), q.Int(0));
        // Postings know their voucher only by the address text, so they are found by the old one,
        // read before the voucher's row is changed. A table name cannot be a bound parameter,
        // hence the joined text.
        for (const char *tabel : {"eksternpostering", "postering"}) {
            TSqlStatement(Db, std::string("UPDATE ") + tabel + " SET url = ?3 WHERE system_nummer = ?1 AND url = ?2")
                .Bind(1, q.Int(1))
                .Bind(2, gammel)
                .Bind(3, ny)
                .Run();
        }
        TSqlStatement(Db, "UPDATE arkiv_bilag SET url = ?2 WHERE id = ?1").Bind(1, q.Int(0)).Bind(2, ny).Run();
    }
}

std::optional<QString> Dokument(TStandinDatabase &Db, int SystemNummer, qint64 Bilag, const QString &Signatur)
{
    if (Signatur != DokumentSignatur(SystemNummer, Bilag))
        return std::nullopt;
    return Db.With([&](sqlite3 *D) -> std::optional<QString> {
        TSqlStatement q(D,
            "SELECT bilagsnr, afsender, arkiv_dato, faktura_dato, belob_oere, kommentar FROM arkiv_bilag "
            "WHERE id = ?1 AND system_nummer = ?2");
        q.Bind(1, Bilag).Bind(2, SystemNummer);
        if (!q.Step())
            return std::nullopt;
        // Øre to kroner with a decimal comma: -45000 becomes "-450,00".
        const QString beloeb
            = QString::number(double(q.Int(4)) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
        // One arg call with all six texts fills the places at once, so a "%1" inside a sender or
        // comment is not taken for a place.
        return QStringLiteral("<h1>Bilag %1</h1><table><tr><th>Afsender</th><td>%2</td></tr>"
                              "<tr><th>Fakturadato</th><td>%3</td></tr><tr><th>Arkiveret</th><td>%4</td></tr>"
                              "<tr><th>Beløb</th><td>%5</td></tr></table><p>%6</p>")
            .arg(QString::number(q.Int(0)), q.Text(1).toHtmlEscaped(), DokumentDato(q.Int(3)), DokumentDato(q.Int(2)),
                beloeb, q.Text(5).toHtmlEscaped());
    });
}

} // namespace Arkiv
