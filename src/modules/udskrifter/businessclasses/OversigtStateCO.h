#pragma once

// One row of the printout overview: a printout or document produced for a property, with its print
// settings. antal, fraSide and tilSide hold the null number while not set (the server's 0) and go back
// as 0; each "Niv" character is the level marker of the setting before it.

#include "interfaces/udskrifter/co/OversigtStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TOversigtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOversigtStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOversigtStateCO)

public:
    TOversigtStateCO();

    // Saved in an edit session: the level marker of every setting the session changed becomes "*". A
    // save without a session changes no marker.
    void SaveObject() override;

protected:
    ~TOversigtStateCO() override;
};
