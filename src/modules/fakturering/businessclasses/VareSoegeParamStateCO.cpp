/*
 * Holds the search for goods, with an account range kept both as two account numbers and as their
 * parts. Setting a bound copies the number and updates its parts through their setters, and
 * loading goes the other way, building both numbers from the server's pairs. SaetStandard gives
 * the empty search, for a new object and for a later reset.
 */
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TVareSoegeParamStateCO::TVareSoegeParamStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(nullptr, QStringLiteral("kontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(nullptr, QStringLiteral("kontonummerTil")))
{
    // Must come after the initialiser list, as it writes to both account numbers.
    SaetStandard();
}

TVareSoegeParamStateCO::~TVareSoegeParamStateCO() = default;

void TVareSoegeParamStateCO::SaetStandard()
{
    FSysNr = 0;
    FVareNr.clear();
    FVareBetegnelse.clear();
    FSalgsPris = 0.0;
    FKontoGrundFra = -1;
    FKontoSpecFra = -1;
    FKontoGrundTil = -1;
    FKontoSpecTil = -1;
    // The numbers are reset along with the parts, as neither follows the other when fields are
    // written directly.
    FKontonummerFra->SetAsInteger(-1);
    FKontonummerTil->SetAsInteger(-1);
    // The offset is emptied here, not set to a number as in the customer searches.
    FOffset.clear();
    FFremad = true;
    FAntal = 0;
}

void TVareSoegeParamStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
    // Read back from the copy, so the parts match the number now held: 12345 gives 123 and 45.
    const int nummer = FKontonummerFra->AsInteger();
    SetkontoGrundFra(nummer / 100);
    SetkontoSpecFra(nummer % 100);
}

void TVareSoegeParamStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
    const int nummer = FKontonummerTil->AsInteger();
    SetkontoGrundTil(nummer / 100);
    SetkontoSpecTil(nummer % 100);
}

// -1, no bound, goes as 0 and -1.
int TVareSoegeParamStateCO::KontoGrundFraSendt(int) const
{
    return FKontonummerFra->AsInteger() / 100;
}

int TVareSoegeParamStateCO::KontoSpecFraSendt(int) const
{
    return FKontonummerFra->AsInteger() % 100;
}

int TVareSoegeParamStateCO::KontoGrundTilSendt(int) const
{
    return FKontonummerTil->AsInteger() / 100;
}

void TVareSoegeParamStateCO::OwnTypedFromValue(const fakturering::TVareSoegeParamState &Value)
{
    // Only the numbers are set here; the bounds are converted one at a time, each from its own
    // pair.
    FKontonummerFra->SetAsInteger(KontonummerAfPar(Value.kontoGrundFra(), Value.kontoSpecFra()));
    FKontonummerTil->SetAsInteger(KontonummerAfPar(Value.kontoGrundTil(), Value.kontoSpecTil()));
}
