#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

#include <QScopeGuard>

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/MultiError.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

KOV_BEGIN_CLASS(TPosteringerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TPosteringerFacadeCO::TPosteringerFacadeCO() = default;

TPosteringerFacadeCO::~TPosteringerFacadeCO() = default;

void TPosteringerFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TPosteringerFacadeCO *>(Source))
        inherited::Assign(Source);
}

std::unique_ptr<EKOVSaveException> TPosteringerFacadeCO::behandlGemResultat(TPosteringStateCO *Postering,
    const TInvalidStates &Meddelelser, const TInvalidStates &Fejl,
    const std::shared_ptr<posteringer::TPosteringState> &State, bool NoErrors)
{
    // The reload keeps a fresh saved copy only after a save without errors and questions.
    Postering->SetKeepSavedCopy(NoErrors);
    auto keep = qScopeGuard([Postering] { Postering->SetKeepSavedCopy(true); });
    if (Fejl.isEmpty()) {
        if (!Meddelelser.isEmpty())
            Postering->SetError(TMultiError::CreateFromStates(Meddelelser, true));
        UpdateFromSavedState(Postering, State ? State->id() : QString(), State);
        return nullptr;
    }
    Postering->SetError(TMultiError::CreateFromStates(Fejl, false));
    auto exception = std::make_unique<EKOVSaveException>(Postering);
    Postering->SetState(State);
    Postering->LoadObject();
    auto *fejl = dynamic_cast<TMultiError *>(Postering->Error());
    if (fejl && !Meddelelser.isEmpty()) {
        const std::unique_ptr<TMultiError> meddelelser(TMultiError::CreateFromStates(Meddelelser, true));
        fejl->AddErrors(meddelelser.get());
    }
    return exception;
}
