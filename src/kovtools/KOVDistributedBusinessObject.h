#pragma once

// Base of the remote business objects: a persistent business object whose store is the application
// server. It adds nothing of its own.

#include "kovtools/KOVPersistentForretningsKlasse.h"

class TKOVDistributedBusinessObject : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TKOVDistributedBusinessObject, TKOVPersistentForretningsKlasse)

public:
    TKOVDistributedBusinessObject() = default;

protected:
    ~TKOVDistributedBusinessObject() override = default;
};
