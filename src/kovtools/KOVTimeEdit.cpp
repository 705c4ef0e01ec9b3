/*
 * Moves a time between the masked text of an edit and the hhmmss integer of its embedded TKOVTime.
 * StoreText and ShowValue take the two directions through TextToTime and TimeToText, which work on
 * bare digits without colons, and FKOVIncludeSeconds decides whether the seconds count.
 */
#include "kovtools/KOVTimeEdit.h"

#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"

namespace {

const QString MaskWithoutSeconds = QStringLiteral("!99:99;0;_");
const QString MaskWithSeconds = QStringLiteral("!99:99:99;0;_");

} // namespace

TKOVTimeEdit::TKOVTimeEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
{
    SetEditMask(MaskWithoutSeconds);
    SetPreferredWidth(35);
    SetEmbeddedObject(new TKOVTime(static_cast<QObject *>(this)));
}

void TKOVTimeEdit::SetKOVIncludeSeconds(bool Value)
{
    // Flag and mask change together, since the flag decides how the masked text is read and
    // written.
    FKOVIncludeSeconds = Value;
    SetEditMask(Value ? MaskWithSeconds : MaskWithoutSeconds);
    SetPreferredWidth(Value ? 50 : 35);
}

TKOVTime *TKOVTimeEdit::Time()
{
    return static_cast<TKOVTime *>(CommittedValue());
}

void TKOVTimeEdit::StoreText()
{
    int value = 0;
    try {
        value = TextToTime(Text(), FKOVIncludeSeconds);
    } catch (const EConvertError &) {
        throw EKOVInvalidValue(QStringLiteral("Error in time-conversion"), KOVInvalidValueCode::Time);
    }
    GetEmbeddedObject()->SetAsInteger(value);
}

void TKOVTimeEdit::ShowValue()
{
    SetText(TimeToText(GetEmbeddedObject()->AsInteger(), FKOVIncludeSeconds));
}

int TKOVTimeEdit::TextToTime(const QString &Text, bool IncludeSeconds)
{
    if (Text.isEmpty())
        return TKOVTime::InitialValue();
    QString digits;
    // Positions 4 and 5 hold the seconds: 0930 followed by two blanks is read as 093000.
    if (IncludeSeconds && Text.mid(4, 2) != QStringLiteral("  "))
        digits = Text.left(6);
    else
        digits = Text.left(4) + QStringLiteral("00");
    return DigitsToInt(digits);
}

QString TKOVTimeEdit::TimeToText(int Value, bool IncludeSeconds)
{
    if (Value == TKOVTime::InitialValue())
        return QString();
    const QString text = QString::number(Value);
    if (IncludeSeconds)
        return PadString(text, 6, u'0', true);
    // The last two digits are the seconds: 93005 becomes 930 and then 0930. A value of one or two
    // digits has nothing left, so 5 gives 0000.
    return PadString(text.left(qMax<qsizetype>(0, text.size() - 2)), 4, u'0', true);
}
