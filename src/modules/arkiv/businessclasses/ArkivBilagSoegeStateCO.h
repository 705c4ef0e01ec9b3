#pragma once

// One hit of the voucher-archive search: an archived voucher with its number, dates, sender, amount, tags,
// document address, comment and e-invoice note. From the server a voucher number or an amount of 0
// becomes null; both go back as they are held.

#include "interfaces/arkiv/co/ArkivBilagSoegeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TArkivBilagSoegeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TArkivBilagSoegeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TArkivBilagSoegeStateCO)

public:
    TArkivBilagSoegeStateCO();

    // The symbol-font characters of the search grids: "i" when the voucher has a document, and "3" for
    // a comment or note when a linked voucher has a document or an unlinked one has none.
    QString bilagSymbol() const;
    QString kommentarSymbol() const;

protected:
    ~TArkivBilagSoegeStateCO() override;
};
