#pragma once

// The demo postings of January this year on a property, as the client lists them.

#include <QScopeGuard>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFixture.h"

namespace StandinTest {

// The posting of this year's January with the voucher number; null when there is none. Side holds the
// page it came from (read when it is null), which the caller frees.
inline TEksternposteringStateCO *DemoPostering(TSystemKlasse *System, TKOVObjectList *&Side, int Bilag)
{
    if (!Side) {
        auto *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([param] { param->Free(); });
        param->SetsystemNummer(System->aktueltMedlemSystemNummer());
        param->SetsidenSidsteAfstemning(false);
        TKOVDate fra;
        fra.SetAsInteger(DemoDato(0, 101));
        param->SetfraGivenDato(&fra);
        param->Setfremad(true);
        param->SetinkluderAngivnePostering(false);
        param->SetantalPosteringer(10);
        Side = System->kasseregistreringFacade()->listPosteringer(param);
    }
    for (int i = 0; i < Side->Count(); ++i) {
        auto *p = static_cast<TEksternposteringStateCO *>(Side->Objects(i));
        if (p->bilagPostering() == Bilag && p->posteringsDato()->AsInteger() / 10000 == DemoDato(0, 101) / 10000)
            return p;
    }
    return nullptr;
}

} // namespace StandinTest
