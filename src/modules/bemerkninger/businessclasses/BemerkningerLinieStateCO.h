#pragma once

// One line of a remark laid out in fields: its number and kind, and per field whether it is bold or
// underlined, its text and its text size. A new line has ten empty plain fields of size 11. The property
// id, the line's server key, is sent in place of the object id.

#include "interfaces/bemerkninger/co/BemerkningerLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerLinieStateCO)

public:
    TBemerkningerLinieStateCO();

    void CreateNew() override;

protected:
    ~TBemerkningerLinieStateCO() override;
};
