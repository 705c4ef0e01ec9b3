#pragma once

// What the cash-book facade's methods share beside the common call shapes: the server's message lists
// handed out as posting errors.

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/Q27CorbaFacade.h"

namespace kasseregistreringfacade {

// A non-empty message list into the caller's error variable (TPosteringError or its TMultiError base); an
// empty one leaves the variable as it was.
template<class TError>
void SetPosteringError(TError *&Target, const generel::InvalidStateStates &States, bool AsQuestions)
{
    if (!States.isEmpty())
        Target = TKasseregistreringFacadeCO::lavPosteringError(States, AsQuestions);
}

// Deletes a posting or Control line on the server (Call fills the two error lists), then on the client.
// One of type 'L' is not sent; either list refuses the deletion and leaves its errors on the object.
template<class TCO, class TCall>
void SletMedmindreAfvist(TCO *Obj, TCall Call)
{
    if (Obj->posteringsType() == u'L')
        return;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, Obj, [&] {
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates yderligereFejl;
        Call(fejl, yderligereFejl);
        for (const auto *liste : {&fejl, &yderligereFejl}) {
            if (liste->isEmpty())
                continue;
            Obj->SetDeleting(false);
            Obj->SetError(TKasseregistreringFacadeCO::lavPosteringError(*liste, false));
            throw EKOVSaveException(Obj);
        }
        Obj->DeleteObject(nullptr);
    });
}

} // namespace kasseregistreringfacade
