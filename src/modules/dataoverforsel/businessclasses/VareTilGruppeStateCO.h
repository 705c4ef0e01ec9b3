#pragma once

// The link that places a goods text (with its part text and side, of one company or of every company)
// in an item group.

#include "interfaces/dataoverforsel/co/VareTilGruppeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVareTilGruppeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVareTilGruppeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVareTilGruppeStateCO)

public:
    TVareTilGruppeStateCO();

    QString koebSalgTekst() const;
    // The goods text with a to z capitalised, the key the goods-group screen sorts by.
    QString varetekstUpper() const;

protected:
    ~TVareTilGruppeStateCO() override;
};
