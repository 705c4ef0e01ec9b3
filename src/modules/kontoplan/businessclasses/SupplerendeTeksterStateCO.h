#pragma once

// The supplementary text of an account: its lines, first line first. An account reaches it through its
// association "supplerendeTekst". The lines are published as a variant holding the list, so that an
// edit session can log and restore them; a value with lines replaces the lines held, one with an empty
// id changes only the id.

#include "interfaces/kontoplan/co/SupplerendeTeksterStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TSupplerendeTeksterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeTeksterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSupplerendeTeksterStateCO)

public:
    TSupplerendeTeksterStateCO();

    // From another text the base's properties only: the lines are not copied.
    void Assign(TObject *Source) override;

protected:
    ~TSupplerendeTeksterStateCO() override;
};
