/*
 * Gives a new export template its starting choices and keeps its two account-number objects, which
 * are made with the template and live as long as it does. The setters assign into these objects
 * instead of replacing them, so a pointer from a getter stays valid.
 */
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The user type whose templates belong to the district.
constexpr int kKredsBrugertype = 21;

} // namespace

TUdlaesSkabelonStateCO::TUdlaesSkabelonStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerTil")))
{ }

TUdlaesSkabelonStateCO::~TUdlaesSkabelonStateCO() = default;

void TUdlaesSkabelonStateCO::CreateNew()
{
    inherited::CreateNew();
    SetfraKonto(NyFraKonto);
    SettilKonto(NyTilKonto);
    SetregnskabsType(u'F');
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object the level is 'E', as it is for a user of another type than 21.
    SetejerNiveau(system && system->aktuelBrugertype() == kKredsBrugertype ? u'K' : u'E');
}

TQ27KontoNr *TUdlaesSkabelonStateCO::kontonummerFra() const
{
    return FKontonummerFra.get();
}

void TUdlaesSkabelonStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
}

TQ27KontoNr *TUdlaesSkabelonStateCO::kontonummerTil() const
{
    return FKontonummerTil.get();
}

void TUdlaesSkabelonStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
}
