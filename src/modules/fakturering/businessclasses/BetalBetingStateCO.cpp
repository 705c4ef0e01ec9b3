/*
 * Gives the display name of a set of payment terms and turns its empty numbers into 0 in the
 * object itself before sending.
 */
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"

TBetalBetingStateCO::TBetalBetingStateCO() = default;

TBetalBetingStateCO::~TBetalBetingStateCO() = default;

QString TBetalBetingStateCO::GetNavnTekst(const TBetalBetingStateCO *Beting)
{
    return Beting ? Beting->navn() : QStringLiteral("Ukendt");
}

void TBetalBetingStateCO::BeforeSend()
{
    FNr = IntFromNull(FNr);
    FBetalingsDage = IntFromNull(FBetalingsDage);
    FRente = FloatFromNull(FRente);
}
