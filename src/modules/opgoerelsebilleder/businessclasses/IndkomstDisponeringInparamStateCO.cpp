/*
 * Builds a new income-disposition request whose nine tabs each get their own display-mode value.
 * One helper object makes all nine, and the request keeps it until its destructor releases it.
 */
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_decl.h"

TIndkomstDisponeringInparamStateCO::TIndkomstDisponeringInparamStateCO() = default;

TIndkomstDisponeringInparamStateCO::~TIndkomstDisponeringInparamStateCO()
{
    Free(FVisModeMaker);
}

void TIndkomstDisponeringInparamStateCO::CreateNew()
{
    inherited::CreateNew();
    // The global qualifier is needed, because the member CreateNew would otherwise hide the
    // template.
    FVisModeMaker = ::CreateNew<TIndkomstDisponeringVisModeStateCO>();
    // Written as fields: a new request announces nothing.
    for (auto *field :
        {&FVisOverblik, &FVisKapitalOgRente, &FVisVSMellemregning, &FVisVSOpsparing, &FVisKonjunkturUdligning,
            &FVisUnderskudOgTab, &FVisSkatteGrundlag, &FVisEjendomsVaerdiSkat, &FVisSelvangivelse})
        *field = FVisModeMaker->GetState();
}
