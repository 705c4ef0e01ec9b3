#pragma once

// One status slip of a property and period: who created, saved, approved, transferred and rejected it,
// and when (date, time of day, initials of each step), and the unlock marking of the unlock screen.
// Its state is the latest of those steps that has happened (Tilstand).

#include <QString>

#include "interfaces/opgoerelse/co/StatusseddelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStatusseddelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusseddelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusseddelStateCO)

public:
    TStatusseddelStateCO();

    // The latest step that has happened, in the order rejected, transferred, approved, saved, created:
    // "Afvist", "Overført", "Godkendt", "Gemt" or "Dannet" with that step's date (yyyymmdd) and
    // initials; empty texts and 0 when none has.
    QString Tilstand(int &Dato, QString &Initialer) const;

    // From another slip only: every property.
    void Assign(TObject *Source) override;

protected:
    ~TStatusseddelStateCO() override;
};
