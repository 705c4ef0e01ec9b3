#pragma once

// A district mailbox: the mailbox from which the server imports a sending district's deliveries, and
// whether cash-book registrations and adjusting and correction postings are imported from it ("J" or
// "N"). A row is created on the client and gets its id, the district number, "-" and the mailbox, once
// the server has created it.

#include "interfaces/dataoverforsel/co/KredsPostkasseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsPostkasseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsPostkasseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsPostkasseStateCO)

public:
    TKredsPostkasseStateCO();

    // The id of a row the server has created: "12-345" for district 12 and mailbox 345.
    static QString OprettetId(int KredsNr, const QString &Postkasse);

protected:
    ~TKredsPostkasseStateCO() override;
};
