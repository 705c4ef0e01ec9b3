#pragma once

// The composition of a partnership property for a period: its own line (partnerShip) and its participant
// lines (partner), held as server values; the screens read and change them in place. The composition's
// id is the server's: read with the value like ObjectID, but sent in place of ObjectID, so a composition
// made on the client goes out with an empty id. newPartnership is true when the property has no
// composition for the period yet and this is the frame of a new one.

#include <memory>

#include "interfaces/hovedmodul/co/ISSammensaetningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TISSammensaetningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TISSammensaetningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TISSammensaetningStateCO)

public:
    TISSammensaetningStateCO();

    // The participant lines as TISOplStateCO objects, one reference each held by the list. The same
    // list lives as long as the composition; reading a value refills it.
    TKOVObjectList *partnerListe() const { return FPartnerListe.get(); }

    // Every member, and the participant objects of the list.
    void Assign(TObject *Source) override;

protected:
    ~TISSammensaetningStateCO() override;

private:
    void RebuildPartnerListe();

    std::unique_ptr<TKOVObjectList> FPartnerListe;
};
