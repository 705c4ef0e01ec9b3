#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"

#include "controls/Q27KontoNr.h"

TKontoOverskriftStateCO::TKontoOverskriftStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontoOverskriftStateCO::~TKontoOverskriftStateCO() = default;

TQ27KontoNr *TKontoOverskriftStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontoOverskriftStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TKontoOverskriftStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKontoOverskriftStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}

void TKontoOverskriftStateCO::BeforeSend()
{
    FFraKontoNummer = FKontonummer->AsInteger();
}

void TKontoOverskriftStateCO::AfterLoad()
{
    // A number outside the account range raises the number's error.
    FKontonummer->SetAsInteger(FFraKontoNummer);
}
