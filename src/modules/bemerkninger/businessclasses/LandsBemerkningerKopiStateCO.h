#pragma once

// One copy order of national remarks from one printout order into another, carried out by the server in
// one run. A new order starts with its order and section numbers at the integer null. The copy screen
// shows an unset section or sub-section as -1 and the server reads -1 as one: a section at the null
// becomes -1 once a value has been built from the order, and -1 read from the server becomes the null.
// The property id, the order's server key, is sent in place of the object id.

#include "interfaces/bemerkninger/co/LandsBemerkningerKopiStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLandsBemerkningerKopiStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandsBemerkningerKopiStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandsBemerkningerKopiStateCO)

public:
    TLandsBemerkningerKopiStateCO();

    void CreateNew() override;
    void CopyState(bool Save) override;

protected:
    ~TLandsBemerkningerKopiStateCO() override;
};
