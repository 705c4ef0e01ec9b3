#pragma once

// One VAT text: the caption of the VAT-return lines of one line number, and the line's place in the
// order (sekvensnr). A new text has every property 0 or empty.

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsTekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsTekstStateCO)

public:
    TMomsTekstStateCO();

protected:
    ~TMomsTekstStateCO() override;
};
