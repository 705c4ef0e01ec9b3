#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"

namespace {

QString IndbetalTypeTekst(int Type)
{
    switch (Type) {
    case 1:
        return QStringLiteral("Bankoverførsel");
    case 2:
        return QStringLiteral("Betaling via Giro");
    case 3:
        return QStringLiteral("IBAN overførsel");
    case 4:
        return QStringLiteral("Kontant");
    default:
        return QString();
    }
}

} // namespace

TIndbetalMaadeStateCO::TIndbetalMaadeStateCO() = default;

TIndbetalMaadeStateCO::~TIndbetalMaadeStateCO() = default;

QString TIndbetalMaadeStateCO::navn() const
{
    const int type = indbetalMaadeType();
    return QString::number(type) + QStringLiteral(". ") + IndbetalTypeTekst(type);
}

QString TIndbetalMaadeStateCO::GetTypeTekst(int Type)
{
    const QString tekst = IndbetalTypeTekst(Type);
    return tekst.isEmpty() ? QStringLiteral("Ukendt") : tekst;
}

void TIndbetalMaadeStateCO::BeforeSend()
{
    FNr = IntFromNull(FNr);
    FRegNr = IntFromNull(FRegNr);
}
