#pragma once

// A customer segment: a group of properties ("K" or "T"), its reference number in the properties' master
// data, its sort order and whether it may be chosen beside another segment. A new one is of type "K".

#include "interfaces/dataoverforsel/co/KundesegmentStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKundesegmentStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundesegmentStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundesegmentStateCO)

public:
    static constexpr int ErrUgyldigType = 1213038;

    TKundesegmentStateCO();

    void CreateNew() override;
    // Refuses every property with 1213038 (its text from the server's) while the type is neither "T" nor "K".
    bool ValidateProperty(const QString &Name) override;

protected:
    ~TKundesegmentStateCO() override;
};
