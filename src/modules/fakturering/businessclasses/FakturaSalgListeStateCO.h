#pragma once

// One sales invoice of the sister sales product, offered for matching with a payment of the cash book.
// Its account number is made of the basic account and the sub-account as it is read (0 when either is
// -1); it is not sent back, the pair is.

#include <memory>

#include "interfaces/fakturering/co/FakturaSalgListeStateCO.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TFakturaSalgListeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFakturaSalgListeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFakturaSalgListeStateCO)

public:
    TFakturaSalgListeStateCO();

    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // "i" when the invoice has a document link, else empty.
    QString bilagSymbol() const;

protected:
    ~TFakturaSalgListeStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
