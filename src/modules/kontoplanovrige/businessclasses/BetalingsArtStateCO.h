#pragma once

// One payment type: a numbered short-cut to an account, used when postings are entered. The account is
// held twice, as an account-number object that screens edit and as basic account and sub-account
// that travel; each copy to or from the server makes them one again.

#include "interfaces/kontoplanovrige/co/BetalingsArtStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBetalingsArtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBetalingsArtStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBetalingsArtStateCO)

public:
    TBetalingsArtStateCO();

    // Client only: the account as screens edit it.
    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);

    // Towards the server basic account and sub-account are first taken from kontonummer (-1 and -1
    // for no account); from the server kontonummer is made of them (no account when either is
    // negative).
    void CopyState(bool Save) override;

protected:
    ~TBetalingsArtStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
