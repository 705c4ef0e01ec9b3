#pragma once

// One line of the tax authority's annual statement beside this system's figure for it, as the
// comparison dialog shows it in its tree: the text, the three amounts and the line's place in the tree.
// Only ever read from the server; the amounts keep the null amount -1e125 as it came.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TAarsopgoerelseSkatStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAarsopgoerelseSkatStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAarsopgoerelseSkatStateCO)

public:
    TAarsopgoerelseSkatStateCO();

protected:
    ~TAarsopgoerelseSkatStateCO() override;
};
