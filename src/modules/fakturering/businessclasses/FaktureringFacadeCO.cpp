#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TFaktureringFacadeCO::TFaktureringFacadeCO() = default;

TFaktureringFacadeCO::~TFaktureringFacadeCO() = default;

void TFaktureringFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
}

void TFaktureringFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TFaktureringFacadeCO *>(Source))
        inherited::Assign(Source);
}

fakturering::TFaktureringFacadeStub &TFaktureringFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
    return *FStub;
}

TKOVObjectList *TFaktureringFacadeCO::hentLogoer(int KredsNummer, int SystemNummer, int Nr)
{
    return ReadList<TLogoStateCO>([&] { return Stub().hentLogoer(KredsNummer, SystemNummer, Nr); });
}

void TFaktureringFacadeCO::saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer)
{
    try {
        Stub().saveLogoer(StatesOf<TLogoStateCO>(List), KredsNummer, SystemNummer);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

TKOVObjectList *TFaktureringFacadeCO::listQiroFakturaSalgsPosterTilBetalingsMatch(
    TFakturaSalgListeSoegeParamStateCO *Soeg)
{
    return ReadList<TFakturaSalgListeStateCO>(
        [&] { return Stub().listQiroFakturaSalgsPosterTilBetalingsMatch(Soeg->GetState()); });
}
