#pragma once

// The client's one way to the invoicing server facade. So far the logos of the three levels that the
// logo screen and the task selection read and save, and the sister sales product's invoices that the
// cash book matches payments with.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace fakturering {
class TFaktureringFacadeStub;
}

class TFakturaSalgListeSoegeParamStateCO;
class TKOVObjectList;

// The system object hands out one instance. Lists returned belong to the caller. Callers call a method
// once more when it raises EReconnected.
class TFaktureringFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade)

public:
    TFaktureringFacadeCO();

    void CreateNew() override;
    // From another invoicing facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The logos (TLogoStateCO) of the level (0, 0 the country; district, 0 a district; district and
    // system number a property) with place number Nr, or all of them for Nr 0. A failure goes through
    // the call-error mapping; while the program closes the list is empty.
    TKOVObjectList *hentLogoer(int KredsNummer, int SystemNummer, int Nr);
    // Saves every logo of List (TLogoStateCO) at the level it was read for. A failure raises
    // EKOVSaveException without an object (or what the reconnect raises).
    void saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer);
    // The sales invoices (TFakturaSalgListeStateCO) that meet the search; read failures go through the
    // call-error mapping.
    TKOVObjectList *listQiroFakturaSalgsPosterTilBetalingsMatch(TFakturaSalgListeSoegeParamStateCO *Soeg);

protected:
    ~TFaktureringFacadeCO() override;

private:
    fakturering::TFaktureringFacadeStub &Stub();

    std::unique_ptr<fakturering::TFaktureringFacadeStub> FStub;
};
