/*
 * Gives the Danish text of a payment-solution code and keeps the 64-bit CVR number, which the
 * generated member copies leave out. Assign and OwnTypedFromValue therefore each carry the number
 * over themselves.
 */
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"

#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "modules/main/ClientMemberCopy.h"

TBcAftaleCertifikatStateCO::TBcAftaleCertifikatStateCO() = default;

TBcAftaleCertifikatStateCO::~TBcAftaleCertifikatStateCO() = default;

// The codes have a gap: 5 to 8 get the default text, as do negative ones and those above 11. A new
// payment solution needs its own case here to be shown by name.
QString TBcAftaleCertifikatStateCO::BetalLosningText(int Code)
{
    switch (Code) {
    case 0:
        return QStringLiteral("Alle");
    case 1:
        return QStringLiteral("Overførselsservice");
    case 2:
        return QStringLiteral("Bank Connect");
    case 3:
        return QStringLiteral("Nordea");
    case 4:
        return QStringLiteral("Danske Bank");
    case 9:
        return QStringLiteral("Bank Connect kontokik");
    case 10:
        return QStringLiteral("Nordea kontokik");
    case 11:
        return QStringLiteral("Danske Bank kontokik");
    default:
        return QStringLiteral("Ukendt");
    }
}

QString TBcAftaleCertifikatStateCO::bBetalLosningText() const
{
    return BetalLosningText(FBetalLosning);
}

qint64 TBcAftaleCertifikatStateCO::cvr() const
{
    return Loaded(QStringLiteral("cvr"), FCvr);
}

void TBcAftaleCertifikatStateCO::Setcvr(qint64 Value)
{
    SetField(QStringLiteral("cvr"), FCvr, Value);
}

void TBcAftaleCertifikatStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBcAftaleCertifikatStateCO::AssignMembers);
    // The number follows only when the member copy gives a source back; otherwise it keeps its
    // value.
    if (source)
        Setcvr(source->cvr());
}

// Sets the field directly instead of through Setcvr; widening the 32-bit value loses nothing.
void TBcAftaleCertifikatStateCO::OwnTypedFromValue(const efaktura::TBcAftaleCertifikatState &Value)
{
    FCvr = Value.cvr();
}
