#pragma once

// A company that takes part in data transfer: its consent period and text, contact persons, addresses,
// blocking and the user name and password of its web service. Postings that reach the books from it are
// locked unless posteringerLaases is false; a new company locks them.

#include "interfaces/dataoverforsel/co/VirksomhedsTilladelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVirksomhedsTilladelseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVirksomhedsTilladelseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVirksomhedsTilladelseStateCO)

public:
    TVirksomhedsTilladelseStateCO();

    void CreateNew() override;

    // The negation of posteringerLaases, which its setter changes (announced under that name).
    bool posteringerLaasesIkke() const { return !posteringerLaases(); }
    void SetposteringerLaasesIkke(bool Value) { SetposteringerLaases(!Value); }

protected:
    ~TVirksomhedsTilladelseStateCO() override;
};
