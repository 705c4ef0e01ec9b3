#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBestillingsModulFacadeCO::TBestillingsModulFacadeCO() = default;

TBestillingsModulFacadeCO::~TBestillingsModulFacadeCO() = default;

void TBestillingsModulFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
}

void TBestillingsModulFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TBestillingsModulFacadeCO *>(Source))
        inherited::Assign(Source);
}

bestillingsmodul::TBestillingsModulFacadeStub &TBestillingsModulFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
    return *FStub;
}

int TBestillingsModulFacadeCO::hentPrimoDrift(int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().hentPrimoDrift(SystemNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listAarsOpgoerelseLinier(
    int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    return ReadList<TAarsopgoerelseSkatStateCO>([&] {
        return Stub().listAarsOpgoerelseLinier(SystemNummer, PeriodeFra->AsInteger(), PeriodeTil->AsInteger());
    });
}

bool TBestillingsModulFacadeCO::maaKontrolOplysningerHentes(int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().maaKontrolOplysningerHentes(SystemNummer); });
}

void TBestillingsModulFacadeCO::hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] { Stub().hentKontrolOplysningerFraSkat(SystemNummer, fejl); });
    SetErrors(Fejl, fejl, true);
}
