#pragma once

// One state of a statement picture with, per area (VAT, tax, operating, liquidity), the initials, date
// and time of the user who set it. A time whose date is empty reads empty, so that no time shows
// without its date. The dates and times are typed values the class loads itself, after the members.

#include <memory>

#include "interfaces/opgoerelse/co/BilledTilstandStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVTime;

class TBilledTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBilledTilstandStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBilledTilstandStateCO)

public:
    TBilledTilstandStateCO();

    TKOVDate *momsDato() const;
    void SetmomsDato(TKOVDate *Value);
    TKOVTime *momsKlok() const;
    void SetmomsKlok(TKOVTime *Value);
    TKOVDate *skatDato() const;
    void SetskatDato(TKOVDate *Value);
    TKOVTime *skatKlok() const;
    void SetskatKlok(TKOVTime *Value);
    TKOVDate *driftDato() const;
    void SetdriftDato(TKOVDate *Value);
    TKOVTime *driftKlok() const;
    void SetdriftKlok(TKOVTime *Value);
    TKOVDate *likvDato() const;
    void SetlikvDato(TKOVDate *Value);
    TKOVTime *likvKlok() const;
    void SetlikvKlok(TKOVTime *Value);
    // The area's time, emptied first when its date is empty.
    TKOVTime *safeMomsKlok() const;
    TKOVTime *safeSkatKlok() const;
    TKOVTime *safeDriftKlok() const;
    TKOVTime *safeLikvKlok() const;

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TBilledTilstandStateCO() override;

private:
    struct TOmraade
    {
        std::unique_ptr<TKOVDate> Dato;
        std::unique_ptr<TKOVTime> Klok;
    };
    static TKOVTime *SafeKlok(const TOmraade &Omraade);

    TOmraade FMoms;
    TOmraade FSkat;
    TOmraade FDrift;
    TOmraade FLikv;
};
