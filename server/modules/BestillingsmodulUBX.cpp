// The address of a property's benchmark page at UBX. The stand-in serves the page itself: Vestergård (10002)
// asks the user first, and Søndergård (3001) gets an address that nobody serves.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/Bestillingsmodul.h"
#include "modules/Hovedmodul.h"

namespace Bestillingsmodul {

namespace {

// The question before the page opens; the user's yes comes back as the accepted level 2.
constexpr int kUBXSpoergsmaal = 1904651;
constexpr int kUBXAccepteret = 2;
constexpr int kEjendomMedSpoergsmaal = 10002;
constexpr int kEjendomUdenForbindelse = 3001;

} // namespace

void RegisterUBX(TFacade &Facade)
{
    Facade.hentUBXURL(TAccess::Read, [](TCall &C, TFacade::THentUBXURL &A) {
        const int ejendom = C.Server.Db.With([&A](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            TSqlStatement q(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
            q.Bind(1, A.systemNummer);
            const int nummer = q.Step() ? int(q.Int(0)) : 0;
            if (nummer == kEjendomMedSpoergsmaal && A.accepteretNiveau < kUBXAccepteret)
                throw Hovedmodul::Refusal(Db, kUBXSpoergsmaal);
            return nummer;
        });
        if (ejendom == kEjendomUdenForbindelse) {
            // The discard port: nothing answers there.
            A.Result = QStringLiteral("http://127.0.0.1:9/ubx/benchmark");
            return;
        }
        A.Result = C.Server.BaseUrl + QStringLiteral("/ubx/benchmark?system=%1").arg(A.systemNummer);
    });
}

} // namespace Bestillingsmodul
