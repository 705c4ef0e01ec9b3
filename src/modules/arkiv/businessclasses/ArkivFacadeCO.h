#pragma once

// The client's one way to the voucher-archive server facade. The client uses one operation of it, the
// voucher search. Screens ask the system object for it at each use (arkivFacade) and never keep it.
//
// A refusal of the server raises EKOVSaveException with its error; a lost connection reconnects and
// raises EReconnected (the caller calls once more) or ENoConnection. While the program is closing a
// failed search returns an empty list.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace arkiv {
class TArkivFacadeStub;
}

class TArkivBilagSoegeParamStateCO;
class TKOVObjectList;

class TArkivFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TArkivFacadeCO, TQ27CorbaFacade)

public:
    TArkivFacadeCO();

    void CreateNew() override;
    // From another archive facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The archived vouchers that meet the criteria, in the server's order, as TArkivBilagSoegeStateCO;
    // a voucher already alive is refreshed from the answer. The caller owns the list, which is empty
    // (never null) when nothing is found or after a failure swallowed while the program closes.
    TKOVObjectList *soegArkivBilag(TArkivBilagSoegeParamStateCO *Kriterier);

protected:
    ~TArkivFacadeCO() override;

private:
    arkiv::TArkivFacadeStub &Stub();

    std::unique_ptr<arkiv::TArkivFacadeStub> FStub;
};
