// The statement facade's VAT and energy-duty calculation.

#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"

using namespace FacadeCalls;

// Runs the calculation as one server call and hands the answer out in five parts: a list of SE
// numbers and four separate message lists. Svar is sent as input, and the answer comes back in a
// list of its own.
void TOpgoerelseFacadeCO::beregnMomsEnergiOpgoerelse(int SystemNummer, int FraDato, int TilDato, bool Energi,
    bool FraOpgoerelse, const TKOVObjectList *Svar, TKOVObjectList *&LaasteSeNumre, TMultiError *&Fejl,
    TMultiError *&Information, TMultiError *&Spoergsmaal, TMultiError *&Advarsler, bool Bekraeftet, int BekraeftNiveau)
{
    // The stub writes its answer into these locals, so the caller's pointers stay untouched until
    // the call is over and the conversions below run.
    opgoerelse::MomsEnergiBeregnStateArray laasteSeNumre;
    generel::InvalidStateStates fejl, information, spoergsmaal, advarsler;
    Guarded(&HandleCallError, true, [&] {
        Stub().beregnMomsEnergiOpgoerelse(SystemNummer, FraDato, TilDato, Energi, FraOpgoerelse,
            StatesOf<TMomsEnergiBeregnStateCO>(Svar), laasteSeNumre, fejl, information, spoergsmaal, advarsler,
            Bekraeftet, BekraeftNiveau);
    });
    // A live SE number keeps the user's choice.
    LaasteSeNumre
        = ListFromStates(TMomsEnergiBeregnStateCO::StaticClass(), ToStates(laasteSeNumre), TRefresh::KeepLive);
    // The true flag goes with the errors; the three lists below pass false.
    SetErrors(Fejl, fejl, true);
    SetErrors(Information, information, false);
    SetErrors(Spoergsmaal, spoergsmaal, false);
    SetErrors(Advarsler, advarsler, false);
}
