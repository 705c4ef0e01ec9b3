/*
 * Resets subject group, subject and basis number together, leaving the calculation definition and
 * the kind of value untouched.
 */
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"

TBasisoplysningSoegeParamStateCO::TBasisoplysningSoegeParamStateCO() = default;

TBasisoplysningSoegeParamStateCO::~TBasisoplysningSoegeParamStateCO() = default;

void TBasisoplysningSoegeParamStateCO::RydSoegefelter()
{
    FEmneGruppeId = QStringLiteral("-1");
    FEmne.clear();
    FBasisNummer = 0;
}
