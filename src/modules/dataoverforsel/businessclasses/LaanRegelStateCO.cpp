/*
 * Translates the private share between the server's null and 0 around a load and a send, and works
 * out there whether the loan is linked.
 */
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"

TLaanRegelStateCO::TLaanRegelStateCO() = default;

TLaanRegelStateCO::~TLaanRegelStateCO() = default;

void TLaanRegelStateCO::CreateNew()
{
    inherited::CreateNew();
    // SetprivPct turns the null into 0, so a new loan starts with a share of 0.
    SetprivPct(NullFloat);
}

void TLaanRegelStateCO::SetprivPct(double Value)
{
    SetField(QStringLiteral("privPct"), FPrivPct, FloatFromNull(Value));
}

void TLaanRegelStateCO::BeforeSend()
{
    FPrivPct = FloatFromNull(FPrivPct);
    FErKoblet = !FLaanRegelId.isEmpty();
}

void TLaanRegelStateCO::AfterLoad()
{
    FPrivPct = FloatToNull(FPrivPct);
    FErKoblet = !FLaanRegelId.isEmpty();
}
