#pragma once

// The parameters that every request for supplementary items carries: the period, the set of items, the
// district, the level worked on, the place and the property. paramStyrerSted, the client's own, says
// whether the parameters' place governs a save or fetch (the default) or the item's own.

#include "interfaces/supplerendeoplysninger/co/SupplerendeOplysningerParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TSupplerendeOplysningerParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeOplysningerParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSupplerendeOplysningerParamStateCO)

public:
    TSupplerendeOplysningerParamStateCO();

    // Read and written without change notices.
    bool paramStyrerSted() const { return FParamStyrerSted; }
    void SetparamStyrerSted(bool Value) { FParamStyrerSted = Value; }

    // A new request shows every item of its set.
    void CreateNew() override;
    // Leaves paramStyrerSted as it is.
    void Assign(TObject *Source) override;

    // One level up: property to district, district to national; any other level stays. Without change
    // notices: the frame uses it on a copy to fetch the values of the overlying level.
    void GaaTilOvenliggendeNiveau();

protected:
    ~TSupplerendeOplysningerParamStateCO() override;

private:
    bool FParamStyrerSted = true;
};
