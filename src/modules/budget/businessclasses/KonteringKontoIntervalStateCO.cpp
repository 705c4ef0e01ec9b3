/*
 * Keeps each end of an account interval both as an integer and as a companion account number.
 * Writing the integer sets the companion at once, while an edit of the companion reaches the
 * integer only in BeforeSend. A load goes the other way and fills the companions from the
 * integers.
 */
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"

#include "controls/Q27KontoNr.h"

TKonteringKontoIntervalStateCO::TKonteringKontoIntervalStateCO()
    : FKontoNummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNummerFra")))
    , FKontoNummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNummerTil")))
{ }

TKonteringKontoIntervalStateCO::~TKonteringKontoIntervalStateCO() = default;

void TKonteringKontoIntervalStateCO::SetkontoNummerFra(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontoNummerFra");
    OnPreSetProperty(name);
    FKontoNummerFra->Assign(Value);
    OnPostSetProperty(name);
}

void TKonteringKontoIntervalStateCO::SetkontoNummerTil(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontoNummerTil");
    OnPreSetProperty(name);
    FKontoNummerTil->Assign(Value);
    OnPostSetProperty(name);
}

void TKonteringKontoIntervalStateCO::SetkontoFra(int Value)
{
    // The companion comes first: if it raises, SetField is not reached and the integer keeps its
    // value.
    FKontoNummerFra->SetAsInteger(Value);
    SetField(QStringLiteral("kontoFra"), FKontoFra, Value);
}

void TKonteringKontoIntervalStateCO::SetkontoTil(int Value)
{
    FKontoNummerTil->SetAsInteger(Value);
    SetField(QStringLiteral("kontoTil"), FKontoTil, Value);
}

void TKonteringKontoIntervalStateCO::BeforeSend()
{
    // The companion wins here, so a number edited in the grid replaces the integer last set.
    FKontoFra = FKontoNummerFra->AsInteger();
    FKontoTil = FKontoNummerTil->AsInteger();
}

void TKonteringKontoIntervalStateCO::AfterLoad()
{
    FKontoNummerFra->SetAsInteger(FKontoFra);
    FKontoNummerTil->SetAsInteger(FKontoTil);
}
