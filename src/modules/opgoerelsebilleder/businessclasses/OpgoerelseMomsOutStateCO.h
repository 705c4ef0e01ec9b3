#pragma once

// The answer of the statement's VAT picture: the VAT returns of the period with the texts of their lines,
// the energy-tax calculations offered for choice, the notes, linked accounts, supplementary information
// and status of the statement, and the errors, messages, questions and warnings of the calculation. The
// lists and the status are the server's values, shared by copies of the object.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TOpgoerelseMomsOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpgoerelseMomsOutStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpgoerelseMomsOutStateCO)

public:
    TOpgoerelseMomsOutStateCO();

protected:
    ~TOpgoerelseMomsOutStateCO() override;
};
