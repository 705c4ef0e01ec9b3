#pragma once

// An export template: which data sets of which accounts an export writes, summed per account or posting by
// posting, and which export filter formats the files. It belongs to a property ('E'), a district ('K') or
// the country ('L'). The two account-number objects are the client's own: they never travel and Assign
// leaves them alone.

#include <memory>

#include "interfaces/udlaes/co/UdlaesSkabelonStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TUdlaesSkabelonStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdlaesSkabelonStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdlaesSkabelonStateCO)

public:
    // The range of a new template: 1000 00 to 8999 99.
    static constexpr int NyFraKonto = 100000;
    static constexpr int NyTilKonto = 899999;

    TUdlaesSkabelonStateCO();

    // Accounts 1000 00 to 8999 99, the common accounts ('F'), every data set off, no filter; owned by the
    // district ('K') for a user of type 21, else by the property ('E').
    void CreateNew() override;

    TQ27KontoNr *kontonummerFra() const;
    void SetkontonummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *kontonummerTil() const;
    void SetkontonummerTil(TQ27KontoNr *Value);

protected:
    ~TUdlaesSkabelonStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
