/*
 * Passes the voucher search on to the server stub and turns the answer into client objects through
 * ReadList. The stub is made by CreateNew, or by Stub() at first use if there is none yet.
 */
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"

#include "interfaces/arkiv/dk_kov_q27_arkiv_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TArkivFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TArkivFacadeCO::TArkivFacadeCO() = default;

// Defined here, where the stub's type is complete: unique_ptr cannot delete the type the header
// only forward-declares.
TArkivFacadeCO::~TArkivFacadeCO() = default;

void TArkivFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<arkiv::TArkivFacadeStub>();
}

void TArkivFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TArkivFacadeCO *>(Source))
        inherited::Assign(Source);
}

arkiv::TArkivFacadeStub &TArkivFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<arkiv::TArkivFacadeStub>();
    return *FStub;
}

TKOVObjectList *TArkivFacadeCO::soegArkivBilag(TArkivBilagSoegeParamStateCO *Kriterier)
{
    // Checked outside ReadList, so missing criteria raise this error directly and nothing is sent.
    if (!Kriterier)
        throw EKOVFrameworkError(QStringLiteral("soegArkivBilag: no search criteria"));
    return ReadList<TArkivBilagSoegeStateCO>([&] { return Stub().soegArkivBilag(Kriterier->GetState()); });
}
