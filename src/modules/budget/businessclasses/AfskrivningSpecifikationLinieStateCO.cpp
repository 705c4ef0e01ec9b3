/*
 * Converts the amounts of a depreciation line between the server's zeros and empty values, in both
 * directions. AfterLoad first fills the two display accounts from the loaded counter accounts,
 * then empties zeros according to the line's flags. BeforeSend reverses only the amounts, and does
 * so in the fields themselves, so an amount that was empty reads 0 afterwards until AfterLoad runs
 * again. Neither method carries the display accounts back to the counter accounts.
 */
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"

#include "controls/Q27KontoNr.h"

namespace {

// The server sends no counter account as 0 or as the empty integer; both show as the empty account.
int AfskrivningModkonto(int Value)
{
    return Value == 0 || Value == TQ27CorbaObject::NullInt ? TQ27KontoNr::NullValue : Value;
}

} // namespace

TAfskrivningSpecifikationLinieStateCO::TAfskrivningSpecifikationLinieStateCO()
    : FTmpModkontoErhverv(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tmpModkontoErhverv")))
    , FTmpModkontoPrivat(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tmpModkontoPrivat")))
{ }

TAfskrivningSpecifikationLinieStateCO::~TAfskrivningSpecifikationLinieStateCO() = default;

void TAfskrivningSpecifikationLinieStateCO::BeforeSend()
{
    double *amounts[] = {&FTilbagefoersel, &FMellemResultat, &FKostpris, &FMaanedVardiMd1, &FMaanedVardiMd2,
        &FMaanedVardiMd3, &FMaanedVardiMd4, &FMaanedVardiMd5, &FMaanedVardiMd6, &FMaanedVardiMd7, &FMaanedVardiMd8,
        &FMaanedVardiMd9, &FMaanedVardiMd10, &FMaanedVardiMd11, &FMaanedVardiMd12};
    for (double *amount : amounts)
        if (*amount == NullFloat)
            *amount = 0.0;
}

void TAfskrivningSpecifikationLinieStateCO::AfterLoad()
{
    // The display accounts announce their change, as a typed value does.
    FTmpModkontoErhverv->SetAsInteger(AfskrivningModkonto(FModkontoErhverv));
    FTmpModkontoPrivat->SetAsInteger(AfskrivningModkonto(FModkontoPrivat));
    // Amount is a reference, so the loop below writes into the object's own fields. The first
    // three flags empty a zero when set, the month flags when clear: a zero FKostpris with
    // FKostprisSkrivebeskyttet true becomes NullFloat, while a zero FMaanedVardiMd1 with
    // FMaanedVardiMd1BetydendeNul true stays 0.
    const struct
    {
        double &Amount;
        bool Empty;
    } amounts[] = {
        {FTilbagefoersel, FTilbagefoerselSkrivebeskyttet},
        {FMellemResultat, FMellemResultatSkrivebeskyttet},
        {FKostpris, FKostprisSkrivebeskyttet},
        {FMaanedVardiMd1, !FMaanedVardiMd1BetydendeNul},
        {FMaanedVardiMd2, !FMaanedVardiMd2BetydendeNul},
        {FMaanedVardiMd3, !FMaanedVardiMd3BetydendeNul},
        {FMaanedVardiMd4, !FMaanedVardiMd4BetydendeNul},
        {FMaanedVardiMd5, !FMaanedVardiMd5BetydendeNul},
        {FMaanedVardiMd6, !FMaanedVardiMd6BetydendeNul},
        {FMaanedVardiMd7, !FMaanedVardiMd7BetydendeNul},
        {FMaanedVardiMd8, !FMaanedVardiMd8BetydendeNul},
        {FMaanedVardiMd9, !FMaanedVardiMd9BetydendeNul},
        {FMaanedVardiMd10, !FMaanedVardiMd10BetydendeNul},
        {FMaanedVardiMd11, !FMaanedVardiMd11BetydendeNul},
        {FMaanedVardiMd12, !FMaanedVardiMd12BetydendeNul},
    };
    for (const auto &a : amounts)
        if (a.Amount == 0.0 && a.Empty)
            a.Amount = NullFloat;
}
