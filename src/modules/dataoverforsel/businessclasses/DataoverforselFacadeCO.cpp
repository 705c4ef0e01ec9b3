#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TDataoverforselFacadeCO::TDataoverforselFacadeCO() = default;

TDataoverforselFacadeCO::~TDataoverforselFacadeCO() = default;

void TDataoverforselFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<dataoverforsel::TDataoverforselFacadeStub>();
}

void TDataoverforselFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TDataoverforselFacadeCO *>(Source))
        inherited::Assign(Source);
}

dataoverforsel::TDataoverforselFacadeStub &TDataoverforselFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<dataoverforsel::TDataoverforselFacadeStub>();
    return *FStub;
}

int TDataoverforselFacadeCO::hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr)
{
    try {
        return Stub().hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(Cvr, Dato, ProjNr, Virknr);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return 0;
}
