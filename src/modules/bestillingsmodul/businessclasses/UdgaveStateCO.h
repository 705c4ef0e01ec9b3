#pragma once

// An edition offered when printouts are ordered. Whether the user chose it (valgt) is the client's own:
// it never travels, and reloading the edition from the server keeps it.

#include "interfaces/bestillingsmodul/co/UdgaveStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TUdgaveStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TUdgaveStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TUdgaveStateCO)

public:
    TUdgaveStateCO();

    bool valgt() const { return FValgt; }
    void Setvalgt(bool Value) { SetField(QStringLiteral("valgt"), FValgt, Value); }

    void Assign(TObject *Source) override;

protected:
    ~TUdgaveStateCO() override;

private:
    bool FValgt = false;
};
