// The user-assistance facade: the side panel of a property. Its front page is the stand-in's own page
// "/sidepanel/forside"; the side panel's id names the property by its system number.

#include <memory>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/userassistance/dk_kov_q27_userassistance_s.h"
#include "modules/StandinModules.h"

namespace Userassistance {

namespace {

using TFacade = userassistance::TSidepanelFacadeSkeleton;

// The server's null integer: the stand-in keeps no archive, so there is no latest archive date.
constexpr int kNullInteger = -2147483647;

const QString kForside = QStringLiteral("forside-");
// The system number the client asks the front page for while no property is open.
constexpr int kIngenEjendom = -1;

// The property number of a system number; an unknown one is refused.
int EjendomsNummer(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw EStandinFault::InvalidState(QStringLiteral("Ukendt ejendom: systemnummer %1.").arg(SystemNummer));
    return int(q.Int(0));
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    facade.getFrontpageSidepanelURL(TAccess::Read, [](TCall &C, TFacade::TGetFrontpageSidepanelURL &A) {
        // Before a property is chosen the panel shows the front page of no property.
        if (A.systemNummer != kIngenEjendom)
            C.Server.Db.With([&A](sqlite3 *Db) { EjendomsNummer(Db, A.systemNummer); });
        A.Result
            = C.Server.BaseUrl + QStringLiteral("/sidepanel/forside?id=") + kForside + QString::number(A.systemNummer);
    });

    // The ids the front page's address names: "forside-" and the property's system number.
    facade.getSidepanelData(TAccess::Read, [](TCall &C, TFacade::TGetSidepanelData &A) {
        bool ok = false;
        const int systemNummer = A.id.startsWith(kForside) ? A.id.mid(kForside.size()).toInt(&ok) : 0;
        if (!ok)
            throw EStandinFault::InvalidState(QStringLiteral("Ukendt sidepanel: %1.").arg(A.id));
        const int ejendomsNummer
            = C.Server.Db.With([systemNummer](sqlite3 *Db) { return EjendomsNummer(Db, systemNummer); });
        auto state = std::make_shared<userassistance::TSidepanelState>();
        state->setId(A.id);
        state->setEjendomsNummer(ejendomsNummer);
        state->setSenesteArkivDato(kNullInteger);
        A.Result = state;
    });
}

} // namespace

} // namespace Userassistance

extern const TStandinModule UserassistanceModule;
const TStandinModule UserassistanceModule = {"userassistance", &Userassistance::RegisterHandlers, nullptr, nullptr};
