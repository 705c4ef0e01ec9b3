/*
 * Translates between the forms of a relation's two accounts. The own account lives in an object
 * that is split into two integers before sending and set again from a received value. The outside
 * account's 64-bit null is exchanged for NullFloat in access by name only; eksternKonto itself
 * still returns NullEksternKonto.
 */
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"

namespace {

bool ErEksternKonto(const QString &Name)
{
    return Name.compare(QLatin1String("eksternKonto"), Qt::CaseInsensitive) == 0;
}

} // namespace

TKontorelationStateCO::TKontorelationStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontorelationStateCO::~TKontorelationStateCO() = default;

TQ27KontoNr *TKontorelationStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontorelationStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

QVariant TKontorelationStateCO::GetPropertyByName(const QString &Name)
{
    if (ErEksternKonto(Name) && eksternKonto() == NullEksternKonto)
        return NullFloat;
    return inherited::GetPropertyByName(Name);
}

void TKontorelationStateCO::SetPropertyByName(const QString &Name, const QVariant &Value)
{
    // Only a variant that really holds a double is compared with NullFloat; other types and
    // ordinary numbers take the inherited path.
    if (ErEksternKonto(Name) && Value.typeId() == QMetaType::Double && Value.toDouble() == NullFloat) {
        SeteksternKonto(NullEksternKonto);
        return;
    }
    inherited::SetPropertyByName(Name, Value);
}

// Changes to the account object reach the two integer members here, so before this call they can
// hold older numbers.
void TKontorelationStateCO::BeforeSend()
{
    FKontoGrund = FKontonummer->GetGrundkonto();
    FKontoSpec = FKontonummer->GetSpecifikation();
}

void TKontorelationStateCO::OwnTypedFromValue(const bankdata::TKontorelationState &Value)
{
    FKontonummer->SetKonto(Value.kontoGrund(), Value.kontoSpec());
}
