#pragma once

// Declares TEFakturaFacadeCO, the client's way to the e-invoice server facade: the failed incoming
// e-invoices, the received ones and the payment receipts, each searched by period and CVR numbers, and one
// failed or received invoice fetched whole with its XML document. Screens ask the system object for it
// (efakturaFacade).
//
// The lists belong to the caller. A server refusal raises EKOVSaveException; a lost connection reconnects
// and raises EReconnected, so that the caller repeats the call once. While the program closes the reads
// give an empty list or null.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace efaktura {
class TEFakturaFacadeStub;
}

class TEFakturaFejlSoegeParamStateCO;
class TEFakturaFejlStateCO;
class TEFakturaKvitteringSoegeParamStateCO;
class TEFakturaOversigtSoegeParamStateCO;
class TEFakturaOversigtStateCO;
class TKOVObjectList;

class TEFakturaFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TEFakturaFacadeCO, TQ27CorbaFacade)

public:
    TEFakturaFacadeCO();

    void CreateNew() override;
    // From another e-invoice facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Lists of TEFakturaFejlStateCO, TEFakturaOversigtStateCO and TEFakturaKvitteringStateCO.
    TKOVObjectList *listFejledeEfakturaer(TEFakturaFejlSoegeParamStateCO *SoegeParam);
    TKOVObjectList *listEfakturaerOversigt(TEFakturaOversigtSoegeParamStateCO *SoegeParam);
    TKOVObjectList *listKvitteringerEfakturaer(TEFakturaKvitteringSoegeParamStateCO *SoegeParam);
    // The invoice of a listed id whole, with its XML document; null for an answer without id.
    TEFakturaFejlStateCO *listFejletEfaktura(const QString &Id);
    TEFakturaOversigtStateCO *listEfakturaOversigt(const QString &Id);

protected:
    ~TEFakturaFacadeCO() override;

private:
    efaktura::TEFakturaFacadeStub &Stub();

    std::unique_ptr<efaktura::TEFakturaFacadeStub> FStub;
};
