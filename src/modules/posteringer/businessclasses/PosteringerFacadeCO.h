#pragma once

// The client's way to the postings server facade. So far it holds the handling of a posting's save
// result, which the combined save-and-recalculate call of the statement pictures applies to its posting
// and counter-posting; the postings operations follow with the server interface.

#include <memory>

#include <QList>

#include "modules/main/Q27CorbaFacade.h"

class EKOVSaveException;
class TPosteringStateCO;

namespace generel {
class TInvalidStateState;
}
namespace posteringer {
class TPosteringState;
}

class TPosteringerFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TPosteringerFacadeCO, TQ27CorbaFacade)

public:
    using TInvalidStates = QList<std::shared_ptr<generel::TInvalidStateState>>;

    TPosteringerFacadeCO();

    // From another postings facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Applies a save's answer to Postering. Without errors: the messages become its error (as
    // questions), it takes the server's id and is reloaded from State, keeping a fresh saved copy only
    // when NoErrors; the result is null. With errors: they become its error, followed by the messages
    // not already among them; it is reloaded from State likewise; the result is the save exception for
    // it, not raised.
    std::unique_ptr<EKOVSaveException> behandlGemResultat(TPosteringStateCO *Postering,
        const TInvalidStates &Meddelelser, const TInvalidStates &Fejl,
        const std::shared_ptr<posteringer::TPosteringState> &State, bool NoErrors);

protected:
    ~TPosteringerFacadeCO() override;
};
