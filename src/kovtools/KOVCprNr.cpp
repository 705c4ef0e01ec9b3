/*
 * Keeps the number as bare digits in FText. SetAsVariant hands its text to SetAsString, which
 * stores it only after Validate accepts it and notifies the owner before the check and after the
 * store. The dash is added only for presentation.
 */
#include "kovtools/KOVCprNr.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"

KOV_BEGIN_CLASS(TKOVCprNr, TKOVEmbeddedClass);
KOV_END_CLASS

namespace {

[[maybe_unused]] const bool registeredCprNr = (RegisterClass(TKOVCprNr::StaticClass()), true);

bool AllDigits(const QString &S)
{
    // Compares with '0' to '9' because QChar::isDigit would also accept digits of other scripts.
    // An empty text gives true, so Validate tests the length first.
    for (QChar c : S) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

TKOVCprNr::TKOVCprNr() = default;

TKOVCprNr::TKOVCprNr(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : TKOVEmbeddedClass(Owner, PropertyName)
{ }

TKOVCprNr::TKOVCprNr(QObject *Owner)
    : TKOVEmbeddedClass(Owner)
{ }

bool TKOVCprNr::Validate(const QString &Text, QString &Message, int &Code)
{
    if (Text.isEmpty())
        return true;
    // Ten digits exactly: the numeric-text test alone would let a sign or a decimal comma through.
    if (Text.size() != 10 || !AllDigits(Text)) {
        Message = KOVTranslateText(QStringLiteral("Ugyldigt cprnr"));
        Code = KOVInvalidValueCode::CprNr;
        return false;
    }
    QString text = Text;
    // A day with 60 added (digits 6 to 9 in front) is checked as the day itself.
    const QChar first = text.at(0);
    // Taking 6 from the character code turns '6' into '0' and '9' into '3', so day 68 is checked
    // as 08.
    if (first >= u'6' && first <= u'9')
        text[0] = QChar(first.unicode() - 6);
    // Reorders ddmmyy to yyyymmdd: 681224, by now 081224, gives 20241208. Eight digits starting
    // with 20 fit an int.
    const QString dateText = QStringLiteral("20") + text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
    try {
        TKOVDate date;
        date.SetAsInteger(StrToInt(dateText));
    } catch (const EKOVInvalidValue &) {
        Message = KOVTranslateText(QStringLiteral("Dato er ugyldig"));
        Code = KOVInvalidValueCode::CprDate;
        return false;
    }
    return true;
}

void TKOVCprNr::Assign(const TObject *Source)
{
    AssignFra<TKOVCprNr>(Source, [this](const TKOVCprNr &Kilde) { FText = Kilde.AsString(); });
}

void TKOVCprNr::SetAsString(const QString &Value)
{
    // Sent before validation, so a refused text gives the owner NotifyChanging without
    // NotifyChanged, and FText keeps its old value.
    NotifyOwner(NotifyChanging);
    QString message;
    int code = 0;
    if (!Validate(Value, message, code))
        throw EKOVInvalidValue(message, code);
    FText = Value;
    NotifyOwner(NotifyChanged);
}

void TKOVCprNr::SetAsVariant(const QVariant &Value)
{
    SetAsString(VarToText(Value));
}

QString TKOVCprNr::DoGetAsPresentation() const
{
    if (FText.isEmpty())
        return QString();
    return FText.left(6) + QLatin1Char('-') + FText.mid(6, 4);
}

QString TKOVCprNr::DoGetAsString() const
{
    return FText;
}

QVariant TKOVCprNr::DoGetAsVariant() const
{
    return FText;
}
