#pragma once

// One text line of an ordered printout with its sum codes for the editions A to J. Each value that can
// differ by level has a level letter ("Niv") beside it; the sum codes of the editions are held in upper
// case, the line's own sum code as typed.

#include "interfaces/bestillingsmodul/co/TekstSumLinierStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TTekstSumLinierStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTekstSumLinierStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TTekstSumLinierStateCO)

public:
    TTekstSumLinierStateCO();

    // The ten sum codes of the editions start as a space, without notices.
    void CreateNew() override;
    // Saved by an edit session: the level letter of every value the session changed becomes "*", so the
    // server stores that value at the level being saved. A save without a session changes no letter.
    void SaveObject() override;

protected:
    ~TTekstSumLinierStateCO() override;
};
