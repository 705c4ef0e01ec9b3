#pragma once

// The client's way to the data-transfer facade.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace dataoverforsel {
class TDataoverforselFacadeStub;
}

class TDataoverforselFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade)

public:
    TDataoverforselFacadeCO();

    void CreateNew() override;
    // From another data-transfer facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The system number of the property that holds a consent of the project and company for the CVR or
    // SE number at Dato (yyyymmdd), 0 or less when none. A refusal raises EKOVSaveException, a lost
    // connection EReconnected or ENoConnection; 0 while the program is closing.
    int hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr);

protected:
    ~TDataoverforselFacadeCO() override;

private:
    dataoverforsel::TDataoverforselFacadeStub &Stub();

    std::unique_ptr<dataoverforsel::TDataoverforselFacadeStub> FStub;
};
