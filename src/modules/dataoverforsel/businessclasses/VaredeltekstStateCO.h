#pragma once

// A part text of a goods text, with the keys the part-text dialog sorts by.

#include "interfaces/dataoverforsel/co/VaredeltekstStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVaredeltekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaredeltekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaredeltekstStateCO)

public:
    TVaredeltekstStateCO();

    QString koebSalgTekst() const;
    int koebSalgSortering() const;
    // The texts with a to z capitalised (æ, ø, å and accented letters stay as they are).
    QString varetekstUpcase() const;
    QString varedeltekstUpcase() const;

protected:
    ~TVaredeltekstStateCO() override;
};
