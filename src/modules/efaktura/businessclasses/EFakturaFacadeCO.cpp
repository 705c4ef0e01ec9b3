#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"

#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TEFakturaFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TEFakturaFacadeCO::TEFakturaFacadeCO() = default;

TEFakturaFacadeCO::~TEFakturaFacadeCO() = default;

void TEFakturaFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<efaktura::TEFakturaFacadeStub>();
}

void TEFakturaFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TEFakturaFacadeCO *>(Source))
        inherited::Assign(Source);
}

efaktura::TEFakturaFacadeStub &TEFakturaFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<efaktura::TEFakturaFacadeStub>();
    return *FStub;
}

TKOVObjectList *TEFakturaFacadeCO::listFejledeEfakturaer(TEFakturaFejlSoegeParamStateCO *SoegeParam)
{
    return ReadList<TEFakturaFejlStateCO>([&] { return Stub().listFejledeEfakturaer(SoegeParam->GetState()); });
}

TKOVObjectList *TEFakturaFacadeCO::listEfakturaerOversigt(TEFakturaOversigtSoegeParamStateCO *SoegeParam)
{
    return ReadList<TEFakturaOversigtStateCO>([&] { return Stub().listEfakturaerOversigt(SoegeParam->GetState()); });
}

TKOVObjectList *TEFakturaFacadeCO::listKvitteringerEfakturaer(TEFakturaKvitteringSoegeParamStateCO *SoegeParam)
{
    return ReadList<TEFakturaKvitteringStateCO>(
        [&] { return Stub().listKvitteringerEfakturaer(SoegeParam->GetState()); });
}

TEFakturaFejlStateCO *TEFakturaFacadeCO::listFejletEfaktura(const QString &Id)
{
    return ReadOne<TEFakturaFejlStateCO>([&] {
        efaktura::EFakturaFejlState faktura = Stub().listFejletEfaktura(Id);
        return faktura && !faktura->id().isEmpty() ? faktura : nullptr;
    });
}

TEFakturaOversigtStateCO *TEFakturaFacadeCO::listEfakturaOversigt(const QString &Id)
{
    return ReadOne<TEFakturaOversigtStateCO>([&] {
        efaktura::EFakturaOversigtState faktura = Stub().listEfakturaOversigt(Id);
        return faktura && !faktura->id().isEmpty() ? faktura : nullptr;
    });
}
