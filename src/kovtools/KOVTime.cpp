/*
 * Keeps a time as one double and converts it to and from hhmmss integers, digit text, display text
 * and variants. Integers, text and variants are all stored through SetAsInteger, which checks
 * them, while the double setters store what they are given. The readers test for the empty time
 * first and decode the fraction only when there is one.
 */
#include "kovtools/KOVTime.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"

KOV_BEGIN_CLASS(TKOVTime, TKOVEmbeddedClass)
    .Property("AsDateTime", &TKOVTime::AsDateTime, &TKOVTime::SetAsDateTime)
    .Type("TDateTime")
    .Property("AsTime", &TKOVTime::AsTime, &TKOVTime::SetAsTime)
    .Type("TDateTime");
KOV_END_CLASS

namespace {

// Registers the class during static initialisation; the comma expression only gives the bool its
// value.
[[maybe_unused]] const bool registeredTime = (RegisterClass(TKOVTime::StaticClass()), true);

QString TwoDigits(int N)
{
    return QStringLiteral("%1").arg(N, 2, 10, QLatin1Char('0'));
}

} // namespace

TKOVTime::TKOVTime()
    : FValue(InitialValue())
{ }

TKOVTime::TKOVTime(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : TKOVEmbeddedClass(Owner, PropertyName)
    , FValue(InitialValue())
{ }

TKOVTime::TKOVTime(QObject *Owner)
    : TKOVEmbeddedClass(Owner)
    , FValue(InitialValue())
{ }

int TKOVTime::InitialValue()
{
    const TKOVSystemKlasse *system = SystemObject();
    return !system || system->UndefinedValues() ? -1 : 0;
}

void TKOVTime::Assign(const TObject *Source)
{
    AssignFra<TKOVTime>(Source, [this](const TKOVTime &Kilde) { FValue = Kilde.FValue; });
}

void TKOVTime::SetAsDateTime(double Value)
{
    // The owner is told first, while FValue still holds the old time.
    NotifyOwner(NotifyChanging);
    FValue = Value;
    NotifyOwner(NotifyChanged);
}

void TKOVTime::SetAsTime(double Value)
{
    SetAsDateTime(Value);
}

void TKOVTime::SetAsInteger(int Value)
{
    NotifyOwner(NotifyChanging);
    const int initial = InitialValue();
    // Tested before the digits are split: -1 is no hhmmss, and where the empty value is 0, a 0
    // means empty and not midnight.
    if (Value == initial) {
        FValue = initial;
    } else {
        // Zeros lost in the integer are put back so that the digits split in pairs: 93005 becomes
        // 093005, read as 9, 30 and 5.
        const QString text = PadString(QString::number(Value), 6, u'0', true);
        double time = 0;
        bool ok = false;
        try {
            ok = TryEncodeTime(StrToInt(text.mid(0, 2)), StrToInt(text.mid(2, 2)), StrToInt(text.mid(4, 2)), 0, time);
        } catch (const EConvertError &) {
            // A pair that is no number ends in the same error as a pair out of range.
            ok = false;
        }
        if (!ok)
            throw EKOVInvalidValue(
                KOVTranslateText(QStringLiteral("Error in time-conversion. Value %1 is invalid (property: %2).")
                                     .arg(QString::number(Value), PropertyName())),
                KOVInvalidValueCode::Time);
        FValue = time;
    }
    NotifyOwner(NotifyChanged);
}

void TKOVTime::SetAsString(const QString &Value)
{
    SetAsInteger(StrToInt(Value));
}

void TKOVTime::SetAsVariant(const QVariant &Value)
{
    SetAsInteger(VarIsNull(Value) ? InitialValue() : VarToInt(Value));
}

int TKOVTime::DoGetAsInteger() const
{
    if (IsInitial())
        return InitialValue();
    int h, m, s, ms;
    DecodeTime(FValue, h, m, s, ms);
    // 09:30:05 gives 9 * 10000 + 30 * 100 + 5 = 93005; the milliseconds are left out.
    return h * 10000 + m * 100 + s;
}

QString TKOVTime::DoGetAsString() const
{
    if (IsInitial())
        return QString();
    int h, m, s, ms;
    DecodeTime(FValue, h, m, s, ms);
    // Unlike the integer, the text keeps its leading zero: 09:30:05 gives 093005.
    return TwoDigits(h) + TwoDigits(m) + TwoDigits(s);
}

QString TKOVTime::DoGetAsPresentation() const
{
    if (IsInitial())
        return QString();
    int h, m, s, ms;
    DecodeTime(FValue, h, m, s, ms);
    const QChar separator = FormatSettings().TimeSeparator;
    return TwoDigits(h) + separator + TwoDigits(m) + separator + TwoDigits(s);
}

QVariant TKOVTime::DoGetAsVariant() const
{
    return DoGetAsInteger();
}
