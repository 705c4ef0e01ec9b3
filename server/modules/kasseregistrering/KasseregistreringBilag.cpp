// The vouchers of postings. A posting's voucher address is stored as typed (origin "B") or comes from the
// archive (origin "A"): the archived voucher of the posting's voucher number, which then counts as linked;
// removing an archive link frees the voucher again. The outside source of invoice vouchers: an invoice
// posting ("FA") has its voucher there, as a page of the stand-in's own web server; the address handed out
// carries a signature made with a key of this run, so the page shows only invoices whose address the
// server gave to a logged-on session. The match with the archive: an archived voucher not linked yet goes
// to the postings without a voucher address that carry its voucher number and its amount (either sign).

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinSignatur.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace Kasseregistrering {
namespace {

QString Signatur(int SystemNummer, int Faktura)
{
    return StandinSignatur(QByteArray::number(SystemNummer) + '/' + QByteArray::number(Faktura));
}

// Whether the property holds an invoice posting of that invoice, voucher and date.
bool ErFakturaPostering(sqlite3 *Db, int SystemNummer, int Faktura, int Dato, int Bilag)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM eksternpostering WHERE system_nummer = ?1 AND idfelt1 = 'FA' AND idfelt2 = ?2 "
        "AND posterings_dato = ?3 AND bilag = ?4 LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, Faktura).Bind(3, Dato).Bind(4, Bilag);
    return q.Step();
}

constexpr TFejl kIntetArkivbilag{1610886, "Der findes intet bilag i arkivet med posteringens bilagsnummer."};

// The stored row of a posting of the property; a posting that is not stored is refused.
qint64 GemtRaekke(sqlite3 *Db, const kasseregistrering::TEksternposteringState &P)
{
    TSqlStatement q(Db, "SELECT id FROM eksternpostering WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Hovedmodul::RowOfId(P.id())).Bind(2, P.systemNummer());
    if (!q.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kPosteringUkendt.Text), kPosteringUkendt.Code);
    return q.Int(0);
}

kasseregistrering::EksternposteringState LaesRaekke(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string("SELECT ") + kKolonner + " FROM eksternpostering WHERE id = ?1");
    q.Bind(1, Raekke);
    q.Step();
    return Postering(q);
}

void GemAdresse(sqlite3 *Db, const kasseregistrering::TEksternposteringState &P)
{
    const qint64 raekke = GemtRaekke(Db, P);
    TSqlStatement(Db, "UPDATE eksternpostering SET url = ?2, url_oprindelse = ?3 WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, P.url())
        .Bind(3, QString(P.urlOprindelse().isNull() ? QLatin1Char(' ') : P.urlOprindelse()))
        .Run();
}

// The archived voucher of the posting's voucher number becomes the posting's document.
kasseregistrering::EksternposteringState OpretAdresse(
    sqlite3 *Db, const kasseregistrering::TEksternposteringState &P, generel::InvalidStateStates &Fejlliste)
{
    const qint64 raekke = GemtRaekke(Db, P);
    // The voucher number the posting is stored with, not one typed over it and not stored yet.
    TSqlStatement gemt(Db, "SELECT bilag FROM eksternpostering WHERE id = ?1");
    gemt.Bind(1, raekke);
    gemt.Step();
    TSqlStatement bilag(Db,
        "SELECT id, url, kommentar FROM arkiv_bilag WHERE system_nummer = ?1 AND bilagsnr = ?2 AND url <> '' "
        "ORDER BY linket, id LIMIT 1");
    bilag.Bind(1, P.systemNummer()).Bind(2, gemt.Int(0));
    if (!bilag.Step()) {
        Fejlliste.append(Fejl(kIntetArkivbilag, P.id(), "bilagPostering"));
        return LaesRaekke(Db, raekke);
    }
    TSqlStatement(Db, "UPDATE eksternpostering SET url = ?2, url_oprindelse = 'A', arkiv_kommentar = ?3 WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, bilag.Text(1))
        .Bind(3, bilag.Text(2))
        .Run();
    TSqlStatement(Db, "UPDATE arkiv_bilag SET linket = 1 WHERE id = ?1").Bind(1, bilag.Int(0)).Run();
    return LaesRaekke(Db, raekke);
}

// False when the posting's address is not an archive document's.
bool FjernAdresse(sqlite3 *Db, kasseregistrering::EksternposteringState &P)
{
    const qint64 raekke = GemtRaekke(Db, *P);
    TSqlStatement gemt(Db, "SELECT url FROM eksternpostering WHERE id = ?1 AND url_oprindelse = 'A' AND url <> ''");
    gemt.Bind(1, raekke);
    if (!gemt.Step())
        return false;
    const QString url = gemt.Text(0);
    TSqlStatement(Db, "UPDATE eksternpostering SET url = '', url_oprindelse = ' ', arkiv_kommentar = '' WHERE id = ?1")
        .Bind(1, raekke)
        .Run();
    TSqlStatement(Db,
        "UPDATE arkiv_bilag SET linket = 0 WHERE system_nummer = ?1 AND url = ?2 AND NOT EXISTS "
        "(SELECT 1 FROM eksternpostering WHERE system_nummer = ?1 AND url = ?2)")
        .Bind(1, P->systemNummer())
        .Bind(2, url)
        .Run();
    P = LaesRaekke(Db, raekke);
    return true;
}

QString Kroner(qint64 Oere)
{
    return QString::number(double(Oere) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

void MatchMedArkiv(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement bilag(Db,
        "SELECT id, bilagsnr, belob_oere, url, kommentar FROM arkiv_bilag "
        "WHERE system_nummer = ?1 AND linket = 0 AND bilagsnr > 0 AND url <> ''");
    bilag.Bind(1, SystemNummer);
    while (bilag.Step()) {
        TSqlStatement link(Db,
            "UPDATE eksternpostering SET url = ?1, url_oprindelse = 'A', arkiv_kommentar = ?2 "
            "WHERE system_nummer = ?3 AND bilag = ?4 AND abs(belob_oere) = abs(?5) AND url = ''");
        link.Bind(1, bilag.Text(3)).Bind(2, bilag.Text(4)).Bind(3, SystemNummer).Bind(4, bilag.Int(1));
        link.Bind(5, bilag.Int(2)).Run();
        if (sqlite3_changes(Db) > 0)
            TSqlStatement(Db, "UPDATE arkiv_bilag SET linket = 1 WHERE id = ?1").Bind(1, bilag.Int(0)).Run();
    }
}

} // namespace

void RegisterBilag(TFacade &Facade)
{
    Facade.saveUrlPaaPostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TSaveUrlPaaPostering &A) {
            const auto &p = Hovedmodul::Given(A.postering, "Posteringen");
            C.Server.Db.Transaction([&p](sqlite3 *Db) { GemAdresse(Db, p); });
        });
    Facade.createUrlOnPost(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TCreateUrlOnPost &A) {
            const auto &p = Hovedmodul::Given(A.postering, "Posteringen");
            A.postering = C.Server.Db.Transaction([&](sqlite3 *Db) { return OpretAdresse(Db, p, A.fejl); });
        });
    Facade.fjernUrlPaaPostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TFjernUrlPaaPostering &A) {
            Hovedmodul::Given(A.postering, "Posteringen");
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) { return FjernAdresse(Db, A.postering); });
        });
    Facade.linkArkiveToPosteringMatch2(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TLinkArkiveToPosteringMatch2 &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) { MatchMedArkiv(Db, A.systemNummer); });
        });
    // Only invoice postings have a voucher at the outside source; for the others the text is empty.
    Facade.hentBilagEkstern(TAccess::Read, [](TCall &C, TFacade::THentBilagEkstern &A) {
        if (A.idfelt1 != QLatin1String("FA"))
            return;
        const bool findes = C.Server.Db.With([&A](sqlite3 *Db) {
            return ErFakturaPostering(Db, A.systemNummer, A.idfelt2, A.posteringsDato, A.bilagPostering);
        });
        if (!findes)
            return;
        QUrl adresse(C.Server.BaseUrl + QStringLiteral("/bilag/ekstern"));
        QUrlQuery parametre;
        parametre.addQueryItem(QStringLiteral("system"), QString::number(A.systemNummer));
        parametre.addQueryItem(QStringLiteral("faktura"), QString::number(A.idfelt2));
        parametre.addQueryItem(QStringLiteral("signatur"), Signatur(A.systemNummer, A.idfelt2));
        adresse.setQuery(parametre);
        A.Result = adresse.toString(QUrl::FullyEncoded);
    });
}

std::optional<QString> EksterntBilag(TStandinDatabase &Db, int SystemNummer, int Faktura, const QString &Givet)
{
    if (Givet != Signatur(SystemNummer, Faktura))
        return std::nullopt;
    return Db.With([&](sqlite3 *D) {
        TSqlStatement q(D,
            "SELECT posterings_dato, bilag, tekst, belob_oere FROM eksternpostering "
            "WHERE system_nummer = ?1 AND idfelt1 = 'FA' AND idfelt2 = ?2 ORDER BY posterings_dato, loebenummer");
        q.Bind(1, SystemNummer).Bind(2, Faktura);
        QString linier;
        while (q.Step()) {
            const int dato = int(q.Int(0));
            linier += QStringLiteral(
                "<tr><td>%1-%2-%3</td><td>%4</td><td>%5</td><td style=\"text-align:right\">%6</td></tr>")
                          .arg(dato % 100, 2, 10, QLatin1Char('0'))
                          .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
                          .arg(dato / 10000)
                          .arg(q.Int(1))
                          .arg(q.Text(2).toHtmlEscaped(), Kroner(q.Int(3)));
        }
        return QStringLiteral("<h1>Faktura %1</h1><table><tr><th>Dato</th><th>Bilag</th><th>Tekst</th>"
                              "<th>Beløb</th></tr>%2</table>")
            .arg(Faktura)
            .arg(linier);
    });
}

} // namespace Kasseregistrering
