// The property a CVR number belongs to: the one whose master data carry it as SE number, the lowest
// system number when several do; 0 when none.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_s.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {

void RegisterCvr(TFacade &Facade)
{
    Facade.hentSysnrFromCvrNr(TAccess::Read, [](TCall &C, TFacade::THentSysnrFromCvrNr &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT system_nummer FROM ejendom_stamdata WHERE ?1 > 0 AND (se_nr = ?1 OR se_nr_sted0 = ?1) "
                "ORDER BY system_nummer LIMIT 1");
            q.Bind(1, A.cvrNr);
            return q.Step() ? int(q.Int(0)) : 0;
        });
    });
}

} // namespace Hovedmodul
