/*
 * Turns a payment method's type number into display text and refuses a type that has no text. One
 * lookup serves the label, the static text function and the validation. Before a save, null
 * numbers are replaced by 0 in the object itself, not in a copy.
 */
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"

#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"

namespace {

QString IndbetalTypeTekst(int Type)
{
    using namespace fakturering;
    switch (Type) {
    case INDBETALMAADE_BANKOVERFOERSEL:
        return INDBETALMAADE_BANKOVERFOERSEL_TEKST.toString();
    case INDBETALMAADE_GIRO:
        return INDBETALMAADE_GIRO_TEKST.toString();
    case INDBETALMAADE_IBAN:
        return INDBETALMAADE_IBAN_TEKST.toString();
    case INDBETALMAADE_KONTANT:
        return INDBETALMAADE_KONTANT_TEKST.toString();
    // Empty marks an unknown type for all three callers: type 7 gives the label "7. ", the text
    // "Ukendt" and a refusal in ValidateProperty.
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

bool TIndbetalMaadeStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    if (Name != u"indbetalMaadeType" || !IndbetalTypeTekst(indbetalMaadeType()).isEmpty())
        return true;
    return SetErrorText(Name, FejlUdenType, QString());
}

void TIndbetalMaadeStateCO::BeforeSend()
{
    FNr = IntFromNull(FNr);
    FRegNr = IntFromNull(FRegNr);
}
