/*
 * Keeps one number as an integer and admits entered values only after validation. The setters
 * funnel through Store, which runs Validate against the switchable checks and raises before the
 * field is written, so rejected input leaves the old value in place. Zero stands for empty in both
 * directions. Assign bypasses this path and copies the integer directly.
 */
#include "kovtools/KOVSENumber.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVUtils.h"

KOV_BEGIN_CLASS(TKOVSENumber, TKOVEmbeddedClass);
KOV_END_CLASS

namespace {

// The comma expression runs RegisterClass during static initialisation; the constant exists only
// to carry that call.
[[maybe_unused]] const bool registeredSENumber = (RegisterClass(TKOVSENumber::StaticClass()), true);

} // namespace

TKOVSENumber::TKOVSENumber()
    : FValidation(std::make_unique<TKOVSENumberValidation>())
{ }

TKOVSENumber::TKOVSENumber(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : TKOVEmbeddedClass(Owner, PropertyName)
    , FValidation(std::make_unique<TKOVSENumberValidation>())
{ }

TKOVSENumber::TKOVSENumber(QObject *Owner)
    : TKOVEmbeddedClass(Owner)
    , FValidation(std::make_unique<TKOVSENumberValidation>())
{ }

TKOVSENumber::~TKOVSENumber() = default;

bool TKOVSENumber::Validate(const QString &Text, QString &Message, int &Code) const
{
    if (Text.isEmpty())
        return true;
    // Modulus11Check comes last, so it only sees text that IsNumericText has accepted.
    const bool valid = !(FValidation->CheckLength && Text.size() != 8) && IsNumericText(Text)
        && !(FValidation->CheckModulus && !Modulus11Check(Text));
    if (!valid) {
        Message = KOVTranslateText(QStringLiteral("SE-nummer er ugyldigt"));
        Code = KOVInvalidValueCode::SENumber;
    }
    return valid;
}

void TKOVSENumber::Assign(const TObject *Source)
{
    AssignFra<TKOVSENumber>(Source, [this](const TKOVSENumber &Kilde) { FValue = Kilde.AsInteger(); });
}

void TKOVSENumber::Store(const QString &Text)
{
    QString message;
    int code = 0;
    if (!Validate(Text, message, code))
        throw EKOVInvalidValue(message, code);
    FValue = Text.isEmpty() ? 0 : StrToInt(Text);
}

void TKOVSENumber::SetAsInteger(int Value)
{
    NotifyOwner(NotifyChanging);
    // Leading zeros are gone by now: 1234567 gives seven characters and fails the length check
    // while that is on.
    Store(Value == 0 ? QString() : QString::number(Value));
    NotifyOwner(NotifyChanged);
}

void TKOVSENumber::SetAsString(const QString &Value)
{
    NotifyOwner(NotifyChanging);
    Store(Value);
    // Reached only when Store did not raise.
    NotifyOwner(NotifyChanged);
}

void TKOVSENumber::SetAsVariant(const QVariant &Value)
{
    SetAsString(VarToText(Value));
}

int TKOVSENumber::DoGetAsInteger() const
{
    return FValue;
}

QString TKOVSENumber::DoGetAsString() const
{
    return FValue == 0 ? QString() : QString::number(FValue);
}

QString TKOVSENumber::DoGetAsPresentation() const
{
    return DoGetAsString();
}

QVariant TKOVSENumber::DoGetAsVariant() const
{
    return DoGetAsString();
}
