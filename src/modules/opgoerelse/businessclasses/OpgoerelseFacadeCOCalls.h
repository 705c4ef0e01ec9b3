#pragma once

// A call shape of the statement facade's own: a task named on the wire by its period (a new period
// object holding the task's dates; no server id of the task travels).

#include <memory>

#include <QList>
#include <QScopeGuard>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

namespace opgoerelsefacade {

// Calls Call with the value of a new period of the task's dates (the period saved first with Save);
// a failure lands on the task. The period object is released once, after success and failure alike.
template<class TCall>
void MedOpgavePeriode(TOpgoerelsesopgaveStateCO *Opgave, bool Save, TCall Call)
{
    TPeriodeStateCO *periode = ::CreateNew<TPeriodeStateCO>();
    const auto release = qScopeGuard([periode] { periode->Free(); });
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Opgave, [&] {
        periode->SetfraDato(Opgave->datoFra());
        periode->SettilDato(Opgave->datoTil());
        if (Save)
            periode->SaveObject();
        Call(periode->GetState());
    });
}

} // namespace opgoerelsefacade
