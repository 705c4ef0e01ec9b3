// The link of a statement posting to the archived voucher of its voucher number: the posting gets the
// address of the voucher's document, which the stand-in's own web server shows, with the archive as its
// origin ("A"). Removing takes an archive address away and leaves any other as it is. The voucher keeps
// its state in the cash book's matching; a statement posting only points at it.

#include <utility>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/arkiv/Arkiv.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/posteringer/Posteringer.h"

namespace Posteringer {
namespace {

using TPosteringerSkeleton = posteringer::TPosteringerFacadeSkeleton;

// The archive's refusal, as the cash book gives it for its postings.
constexpr Kasseregistrering::TFejl kBilagIkkeIArkiv{
    1610886, "Der findes intet bilag i arkivet med posteringens bilagsnummer."};
constexpr int kBilagPosteringUkendt = 1703009;

// The stored row of a statement posting of the property with its stored voucher number; any other is
// refused.
std::pair<qint64, int> GemtPostering(sqlite3 *Db, const posteringer::TPosteringState &P)
{
    TSqlStatement q(Db, "SELECT id, bilag FROM postering WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Hovedmodul::RowOfId(P.id())).Bind(2, P.systemNummer());
    if (!q.Step())
        throw EStandinFault::InvalidState(QStringLiteral("Posteringen findes ikke."), kBilagPosteringUkendt);
    return {q.Int(0), int(q.Int(1))};
}

posteringer::PosteringState LaesGemt(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db, std::string("SELECT ") + kPosteringKolonner + " FROM postering p WHERE p.id = ?1");
    q.Bind(1, Raekke);
    q.Step();
    return PosteringAf(q);
}

posteringer::PosteringState LinkTilBilag(
    sqlite3 *Db, const QString &BaseUrl, const posteringer::TPosteringState &P, generel::InvalidStateStates &Fejlliste)
{
    // The voucher number the posting is stored with, not one typed over it and not stored yet.
    const auto [raekke, bilagsnr] = GemtPostering(Db, P);
    TSqlStatement bilag(Db,
        "SELECT id FROM arkiv_bilag WHERE system_nummer = ?1 AND bilagsnr = ?2 AND bilagsnr > 0 ORDER BY id LIMIT 1");
    bilag.Bind(1, P.systemNummer()).Bind(2, bilagsnr);
    if (!bilag.Step()) {
        Fejlliste.append(
            Kasseregistrering::Fejl(kBilagIkkeIArkiv, P.id(), "bilagPostering", QStringLiteral("PosteringState")));
        return LaesGemt(Db, raekke);
    }
    TSqlStatement(Db, "UPDATE postering SET url = ?2, url_oprindelse = 'A' WHERE id = ?1")
        .Bind(1, raekke)
        .Bind(2, Arkiv::DokumentAdresse(BaseUrl, P.systemNummer(), bilag.Int(0)))
        .Run();
    return LaesGemt(Db, raekke);
}

// False, with the posting as stored, when its address is not an archive document's.
bool FjernLinkTilBilag(sqlite3 *Db, posteringer::PosteringState &P)
{
    const qint64 raekke = GemtPostering(Db, *P).first;
    TSqlStatement(Db, "UPDATE postering SET url = '', url_oprindelse = ' ' WHERE id = ?1 AND url_oprindelse = 'A'")
        .Bind(1, raekke)
        .Run();
    const bool fjernet = sqlite3_changes(Db) > 0;
    P = LaesGemt(Db, raekke);
    return fjernet;
}

} // namespace

void RegisterBilag(TPosteringerSkeleton &Facade)
{
    Facade.createUrlOnPost(TAccess::Change(Right::Property("postering.systemNummer")),
        [](TCall &C, TPosteringerSkeleton::TCreateUrlOnPost &A) {
            const posteringer::TPosteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            KontrollerIkkeIBrug(C, p.systemNummer());
            A.postering
                = C.Server.Db.Transaction([&](sqlite3 *Db) { return LinkTilBilag(Db, C.Server.BaseUrl, p, A.fejl); });
        });
    Facade.fjernUrlPaaPostering(TAccess::Change(Right::Property("postering.systemNummer")),
        [](TCall &C, TPosteringerSkeleton::TFjernUrlPaaPostering &A) {
            KontrollerIkkeIBrug(C, Hovedmodul::Given(A.postering, "Posteringen").systemNummer());
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) { return FjernLinkTilBilag(Db, A.postering); });
        });
}

} // namespace Posteringer
