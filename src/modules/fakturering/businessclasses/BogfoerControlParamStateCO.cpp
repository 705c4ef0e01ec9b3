/*
 * Starts a posting handshake afresh: after the inherited setup, CreateNew marks the six answers as
 * IkkeSpurgt, which differs from 0, and clears the three error flags.
 */
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"

TBogfoerControlParamStateCO::TBogfoerControlParamStateCO() = default;

TBogfoerControlParamStateCO::~TBogfoerControlParamStateCO() = default;

void TBogfoerControlParamStateCO::CreateNew()
{
    inherited::CreateNew();
    for (int *svar : {&FAccStartBogfoer, &FAccFakturaDato, &FAccSamleFaktura, &FAccAflusKodeKundePostering,
             &FAccOphaevTjek, &FAccOphaevTjekOpgave})
        *svar = IkkeSpurgt;
    FAflusningsFejlFundet = false;
    FMomsAfvigelseFejlFundet = false;
    FKontoCheckFejlFundet = false;
}
