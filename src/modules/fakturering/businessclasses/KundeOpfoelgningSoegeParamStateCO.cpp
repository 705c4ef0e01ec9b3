/*
 * Holds the follow-up's search criteria and splits its two account numbers into the parts that go
 * to the server. CreateNew resets the criteria for the current property. Setting a bound copies
 * the number and then updates its two parts, while the four send methods ignore the stored parts
 * and divide the numbers afresh.
 */
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

TKundeOpfoelgningSoegeParamStateCO::TKundeOpfoelgningSoegeParamStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>())
    , FKontonummerTil(std::make_unique<TQ27KontoNr>())
{ }

TKundeOpfoelgningSoegeParamStateCO::~TKundeOpfoelgningSoegeParamStateCO() = default;

void TKundeOpfoelgningSoegeParamStateCO::CreateNew()
{
    // Runs first so that the values set below are the ones that stand.
    inherited::CreateNew();
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // Without a system object or a current property the search gets system number 0.
    FSysNr = medlem ? medlem->systemNummer() : 0;
    FKundeId.clear();
    FPeriodeFra->SetAsInteger(0);
    FPeriodeTil->SetAsInteger(0);
    FKontoGrundFra = -1;
    FKontoSpecFra = -1;
    FKontoGrundTil = -1;
    FKontoSpecTil = -1;
    // Resetting the parts is not enough: sending reads the numbers alone, so an old range left
    // here would still reach the server.
    FKontonummerFra->SetAsInteger(TQ27KontoNr::NullValue);
    FKontonummerTil->SetAsInteger(TQ27KontoNr::NullValue);
    FKundeNr = NullInt64;
    FNavn.clear();
    FSaldoFra = NullFloat;
    FSaldoTil = NullFloat;
    FOffset = 0;
    FFremad = true;
    FAntal = 0;
}

void TKundeOpfoelgningSoegeParamStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
    // No account, -1, leaves 0 and -1 in the parts, not the -1 and -1 of CreateNew.
    const int nummer = FKontonummerFra->AsInteger();
    SetkontoGrundFra(nummer / 100);
    SetkontoSpecFra(nummer % 100);
}

void TKundeOpfoelgningSoegeParamStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
    const int nummer = FKontonummerTil->AsInteger();
    SetkontoGrundTil(nummer / 100);
    SetkontoSpecTil(nummer % 100);
}

// C++ division and remainder split as the server wants: -1, no account, goes as 0 and -1.
int TKundeOpfoelgningSoegeParamStateCO::KontoGrundFraSendt(int) const
{
    return FKontonummerFra->AsInteger() / 100;
}

int TKundeOpfoelgningSoegeParamStateCO::KontoSpecFraSendt(int) const
{
    return FKontonummerFra->AsInteger() % 100;
}

int TKundeOpfoelgningSoegeParamStateCO::KontoGrundTilSendt(int) const
{
    return FKontonummerTil->AsInteger() / 100;
}

int TKundeOpfoelgningSoegeParamStateCO::KontoSpecTilSendt(int) const
{
    return FKontonummerTil->AsInteger() % 100;
}
