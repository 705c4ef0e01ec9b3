/*
 * Holds the customer search and splits its two account bounds into the parts that go to the
 * server. The constructor and later resets share SetDefaults, which writes the fields directly.
 * The bound setters update number and parts together, but sending divides the numbers and does not
 * look at the parts.
 */
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"

#include "controls/Q27KontoNr.h"

TKundeSoegeParamStateCO::TKundeSoegeParamStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>())
    , FKontonummerTil(std::make_unique<TQ27KontoNr>())
{
    // Needs both account numbers to exist already, since it resets them through their pointers;
    // the initialiser list has made them by now.
    SetDefaults();
}

TKundeSoegeParamStateCO::~TKundeSoegeParamStateCO() = default;

void TKundeSoegeParamStateCO::SetDefaults()
{
    FSysNr = 0;
    FKundeId.clear();
    FKundeNr = NullInt64;
    FKontoGrundFra = -1;
    FKontoSpecFra = -1;
    FKontoGrundTil = -1;
    FKontoSpecTil = -1;
    FKontonummerFra->SetAsInteger(TQ27KontoNr::NullValue);
    FKontonummerTil->SetAsInteger(TQ27KontoNr::NullValue);
    FNavn.clear();
    FAdresse.clear();
    FPostNummer.clear();
    FByNavn.clear();
    FNotat.clear();
    // Here -1 stands for starting at the first customer, unlike the follow-up search, which starts
    // at 0.
    FOffset = -1;
    FFremad = true;
    FAntal = 0;
}

void TKundeSoegeParamStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
    // A bound of 12345 sets the parts to 123 and 45; -1 sets them to 0 and -1.
    const int nummer = FKontonummerFra->AsInteger();
    SetkontoGrundFra(nummer / 100);
    SetkontoSpecFra(nummer % 100);
}

void TKundeSoegeParamStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
    const int nummer = FKontonummerTil->AsInteger();
    SetkontoGrundTil(nummer / 100);
    SetkontoSpecTil(nummer % 100);
}

// C++ division and remainder split as the server wants: -1, no account, goes as 0 and -1.
int TKundeSoegeParamStateCO::KontoGrundFraSendt(int) const
{
    return FKontonummerFra->AsInteger() / 100;
}

int TKundeSoegeParamStateCO::KontoSpecFraSendt(int) const
{
    return FKontonummerFra->AsInteger() % 100;
}

int TKundeSoegeParamStateCO::KontoGrundTilSendt(int) const
{
    return FKontonummerTil->AsInteger() / 100;
}

int TKundeSoegeParamStateCO::KontoSpecTilSendt(int) const
{
    return FKontonummerTil->AsInteger() % 100;
}
