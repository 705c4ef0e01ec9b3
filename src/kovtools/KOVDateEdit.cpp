/*
 * Lets the user type a date into a masked field and passes it to the TKOVDate embedded there.
 * StoreText takes the text without separators, fills in missing parts through TextToDate,
 * CompleteDate and CompleteYear, and hands over a yyyymmdd integer; ShowValue goes the other way
 * through DateToText. The mask and both conversions share the part order held by
 * TKOVYearAttributes, so a change to it has to run through RebuildFormat and then
 * YearAttributesChanged. Change marks the field as modified, and DoExit stores only a field so
 * marked.
 */
#include "kovtools/KOVDateEdit.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "platform/Kalender.h"

KOV_BEGIN_ROOT_CLASS(TKOVYearAttributes)
    .Property("FourDigits", &TKOVYearAttributes::FourDigits, &TKOVYearAttributes::SetFourDigits)
    .Property("DefaultCentury", &TKOVYearAttributes::DefaultCentury, &TKOVYearAttributes::SetDefaultCentury)
    .Property("YearWindowLimit", &TKOVYearAttributes::YearWindowLimit, &TKOVYearAttributes::SetYearWindowLimit);
KOV_END_CLASS

KOV_BEGIN_ROOT_CLASS(TDateDefaultValues)
    .Property("Day", &TDateDefaultValues::Day, &TDateDefaultValues::SetDay)
    .Property("Month", &TDateDefaultValues::Month, &TDateDefaultValues::SetMonth)
    .Property("Year", &TDateDefaultValues::Year, &TDateDefaultValues::SetYear);
KOV_END_CLASS

namespace {

// A null date until SetToday gives one, and shared by all date edits. Today falls back to the
// calendar while it is not valid, so setting an invalid date ends the override.
QDate GToday;

const QString TwoBlanks = QStringLiteral("  ");

QString LastTwoDigits(int Value)
{
    return QStringLiteral("%1").arg(Value % 100, 2, 10, QLatin1Char('0'));
}

void ShowSettingMessage(const QString &Text)
{
    ShowKOVMessageBox(Text, QCoreApplication::applicationName(), KOVMessageBox::MB_OK);
}

QStringList PartsOf(const TKOVDateCharacters *Characters)
{
    return {Characters->FirstPart, Characters->SecondPart, Characters->ThirdPart};
}

// A default part: two or four characters that pass the numeric-text test, within Low..High.
void CheckDefaultPart(
    const QString &Value, int Length, const QString &LengthText, int Low, int High, const QString &RangeText)
{
    if (Value.isEmpty())
        return;
    if (Value.size() != Length || !IsNumericText(Value))
        throw Exception(LengthText);
    if (High < 0)
        return;
    bool ok = false;
    const int n = Value.toInt(&ok);
    if (!ok || n < Low || n > High)
        throw Exception(RangeText);
}

// The year rule: the year part C completed with its century; C itself when no year can be made.
QString CompleteYear(const QString &C, const TKOVYearAttributes *YA, bool AutoComplete, bool Infinite)
{
    const int todayYear = TKOVDateEdit::Today().year();
    QString yy;
    bool fromToday = false;
    // With four digits, b is the one-based place of the first pair of blanks: an all-blank part
    // takes today's year, "24  " takes 24 and gets a century, and anything else is returned as
    // typed.
    if (YA->FourDigits()) {
        const int b = int(C.left(4).indexOf(TwoBlanks)) + 1;
        if (b == 0)
            return C;
        if (b == 1) {
            if (C.mid(2, 2) != TwoBlanks)
                return C;
            yy = LastTwoDigits(todayYear);
            fromToday = true;
        } else if (b == 3) {
            yy = C.left(2);
        } else {
            return C;
        }
    } else if (C.contains(TwoBlanks) && AutoComplete) {
        yy = LastTwoDigits(todayYear);
        fromToday = true;
    } else {
        yy = C.left(2);
    }

    QString century;
    // The century comes from the first rule that applies: a DefaultCentury above 0, today's
    // century for today's year, "99" for an infinite date, then the window. With a limit of 30,
    // "24" becomes 2024 and "85" becomes 1985.
    if (YA->DefaultCentury() > 0) {
        century = LastTwoDigits(YA->DefaultCentury());
    } else if (fromToday) {
        century = QString::number(todayYear / 100);
    } else if (Infinite) {
        century = QStringLiteral("99");
    } else {
        bool ok = false;
        const int n = yy.toInt(&ok);
        // toInt skips blanks around a number, so a half-typed " 5" has to be refused here by its
        // blank.
        if (!ok || yy.size() != 2 || yy.contains(u' '))
            return C;
        century = n < YA->YearWindowLimit() ? QStringLiteral("20") : QStringLiteral("19");
    }
    return century + yy + C.mid(4);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVYearAttributes

TKOVYearAttributes::TKOVYearAttributes(TKOVDateEdit *Edit)
    : FEdit(Edit)
    , FSeparator(FormatSettings().DateSeparator)
    , FCharacters(std::make_unique<TKOVDateCharacters>())
{
    // Not through SetFourDigits, because that would call back the edit, which is still
    // constructing its members.
    RebuildFormat();
}

TKOVYearAttributes::~TKOVYearAttributes() = default;

void TKOVYearAttributes::RebuildFormat()
{
    // BuildFormat fits the year part to FFourDigits, doubles single letters and lowers the case;
    // Split then reads the parts back. DateToText compares with exactly "dd", "mm", "yy" and
    // "yyyy", so the parts must have been through here.
    FCharacters->BuildFormat(FFourDigits, FSeparator, FFormat, true);
    FCharacters->Split(FFormat, FSeparator);
}

void TKOVYearAttributes::Assign(const TKOVYearAttributes *Source)
{
    if (!Source)
        return;
    FFourDigits = Source->FFourDigits;
    FDefaultCentury = Source->FDefaultCentury;
    FYearWindowLimit = Source->FYearWindowLimit;
    FSeparator = Source->FSeparator;
}

void TKOVYearAttributes::SetFourDigits(bool Value)
{
    FFourDigits = Value;
    RebuildFormat();
    if (FEdit)
        FEdit->YearAttributesChanged();
}

void TKOVYearAttributes::SetDefaultCentury(int Value)
{
    if (Value < 0 || Value > 99) {
        ShowSettingMessage(QStringLiteral("Century must be between 0 and 99"));
        return;
    }
    FDefaultCentury = Value;
}

void TKOVYearAttributes::SetYearWindowLimit(int Value)
{
    if (Value < 0 || Value > 99) {
        ShowSettingMessage(QStringLiteral("YearWindowLimit must be between 0 and 99"));
        return;
    }
    FYearWindowLimit = Value;
}

// ---------------------------------------------------------------------------------------------------
// TDateDefaultValues

TDateDefaultValues::TDateDefaultValues() = default;

void TDateDefaultValues::Assign(const TDateDefaultValues *Source)
{
    if (!Source)
        return;
    FDay = Source->FDay;
    FMonth = Source->FMonth;
    FYear = Source->FYear;
}

void TDateDefaultValues::SetDay(const QString &Value)
{
    // A refused text throws before the assignment, so the old default stays. An empty text is
    // accepted and means no default.
    CheckDefaultPart(
        Value, 2, QStringLiteral("Day must contain two digits"), 0, 31, QStringLiteral("Illegal day value"));
    FDay = Value;
}

void TDateDefaultValues::SetMonth(const QString &Value)
{
    CheckDefaultPart(
        Value, 2, QStringLiteral("Month must contain two digits"), 0, 12, QStringLiteral("Illegal month value"));
    FMonth = Value;
}

void TDateDefaultValues::SetYear(const QString &Value)
{
    CheckDefaultPart(Value, 4, QStringLiteral("Year must contain four digits"), 0, -1, QString());
    FYear = Value;
}

// ---------------------------------------------------------------------------------------------------
// TKOVDateEdit

TKOVDateEdit::TKOVDateEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
    , FKOVYearAttr(std::make_unique<TKOVYearAttributes>(this))
    , FKOVDefaultValues(std::make_unique<TDateDefaultValues>())
{
    // The date must be in place before YearAttributesChanged, whose ShowValue reads the embedded
    // object.
    SetEmbeddedObject(new TKOVDate(static_cast<QObject *>(this)));
    YearAttributesChanged();
}

TKOVDateEdit::~TKOVDateEdit() = default;

void TKOVDateEdit::YearAttributesChanged()
{
    const TKOVYearAttributes *ya = FKOVYearAttr.get();
    // The base class is named because this class's own SetEditMask would recognise the mask as the
    // current one and return without setting it.
    TKOVMaskEdit::SetEditMask(BuildMask(ya->FourDigits(), ya->Separator(), *ya->Characters()));
    SetPreferredWidth(DefaultWidth(ya->FourDigits(), ya->Separator()));
    ShowValue();
}

void TKOVDateEdit::SetKOVYearAttr(const TKOVYearAttributes *Value)
{
    FKOVYearAttr->Assign(Value);
    // Assign leaves the format as it was; the mask and the texts must follow the copied settings.
    FKOVYearAttr->RebuildFormat();
    YearAttributesChanged();
}

void TKOVDateEdit::SetKOVDefaultValues(const TDateDefaultValues *Value)
{
    FKOVDefaultValues->Assign(Value);
}

void TKOVDateEdit::SetEditMask(const QString &Value)
{
    TKOVYearAttributes *ya = FKOVYearAttr.get();
    // A mask that BuildMask could have made is treated as a choice of year length and not as a
    // free mask; SetFourDigits then sets it by way of YearAttributesChanged.
    for (const bool fire : {false, true}) {
        if (Value == BuildMask(fire, ya->Separator(), *ya->Characters())) {
            if (ya->FourDigits() != fire)
                ya->SetFourDigits(fire);
            return;
        }
    }
    TKOVMaskEdit::SetEditMask(Value);
}

TKOVDate *TKOVDateEdit::GetDate()
{
    return static_cast<TKOVDate *>(CommittedValue());
}

void TKOVDateEdit::StoreText()
{
    int value = 0;
    // A failed conversion is reported as the same exception type that SetAsInteger raises for a
    // bad date, so callers need only one handler for both. The embedded date is untouched until
    // the conversion has succeeded.
    try {
        value = TextToDate(Text(), FKOVYearAttr.get(), FKOVAutoCompleteDate);
    } catch (const EConvertError &) {
        throw EKOVInvalidValue(QStringLiteral("Error in date-conversion"), KOVInvalidValueCode::Date);
    }
    GetEmbeddedObject()->SetAsInteger(value);
}

void TKOVDateEdit::ShowValue()
{
    SetText(DateToText(GetEmbeddedObject()->AsInteger(), FKOVYearAttr.get()));
}

bool TKOVDateEdit::IsComplete()
{
    if (TKOVEmbeddedEdit::IsComplete())
        return true;
    // FPartlyTyped dates from the last Change or ApplyDefaultValues, while the shown text is read
    // now: it counts as complete when it has a digit and no "_" left.
    if (!FPartlyTyped)
        return false;
    const QString shown = EditText();
    bool digit = false;
    for (QChar ch : shown)
        digit = digit || (ch >= u'0' && ch <= u'9');
    return digit && !shown.contains(u'_');
}

void TKOVDateEdit::Change()
{
    TKOVEmbeddedEdit::Change();
    if (!isReadOnly())
        FModified = true;
    int position = 0;
    FPartlyTyped = FindBlank(EditText(), position);
}

void TKOVDateEdit::DoEnter()
{
    int position = 0;
    if (FindBlank(EditText(), position)) {
        // Position counts from 1 and the cursor from 0: in "12-__-____" the first blank is at
        // Position 4, cursor 3.
        setCursorPosition(position - 1);
        return;
    }
    // The masked edit's selection on entry is left out here.
    TKOVCustomEdit::DoEnter();
}

void TKOVDateEdit::DoExit()
{
    TKOVEmbeddedEdit::DoExit();
    // FShowingError stops a second attempt when showing the error itself takes the focus from the
    // field. FModified stays set after a failed store, so the next exit tries again.
    if (isReadOnly() || !FModified || FShowingError)
        return;
    try {
        StoreText();
        ShowValue();
        FModified = false;
    } catch (const EKOVInvalidValue &E) {
        ShowInvalidValue(E);
    } catch (const std::exception &E) {
        HandleApplicationException(E);
    }
}

void TKOVDateEdit::ShowInvalidValue(const EKOVInvalidValue &E)
{
    const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(objectName(), E.Code, QString()));
    FShowingError = true;
    // The guard clears the flag on every way out, also when showing the error throws; otherwise
    // DoExit would stop storing for good.
    const auto reset = qScopeGuard([this] { FShowingError = false; });
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(error.get(), this);
    else
        HandleApplicationException(E);
}

bool TKOVDateEdit::TryStoreText()
{
    try {
        StoreText();
        return true;
    } catch (const EKOVInvalidValue &E) {
        ShowInvalidValue(E);
        return false;
    }
}

void TKOVDateEdit::ApplyDefaultValues()
{
    SetText(FillDefaults(this, Text()));
    int position = 0;
    FPartlyTyped = FindBlank(EditText(), position);
}

// Only the year part widens. Parts dd, mm, yyyy with "-" give "!99-99-9999;0;_", and the final "_"
// is the blank that FindBlank looks for. SetEditMask compares with this text exactly, so a changed
// layout affects both.
QString TKOVDateEdit::BuildMask(bool FourDigits, QChar Separator, const TKOVDateCharacters &Characters)
{
    const QString s(Separator);
    QString first = QStringLiteral("99");
    QString second = QStringLiteral("99");
    QString third = QStringLiteral("99");
    if (FourDigits) {
        if (Characters.FirstPart.startsWith(u'y'))
            first = QStringLiteral("9999");
        else if (Characters.SecondPart.startsWith(u'y'))
            second = QStringLiteral("9999");
        else if (Characters.ThirdPart.startsWith(u'y'))
            third = QStringLiteral("9999");
    }
    // A separator that is itself a mask character is written as an escaped literal.
    const QString literal = QStringLiteral("!<>\\90#LlAaCc:/_;").contains(Separator) ? QStringLiteral("\\") + s : s;
    return QStringLiteral("!") + first + literal + second + literal + third + QStringLiteral(";0;_");
}

int TKOVDateEdit::DefaultWidth(bool FourDigits, QChar Separator)
{
    return (FourDigits ? 62 : 51) + (Separator == u'/' ? 3 : 0);
}

QString TKOVDateEdit::DateToText(int Value, const TKOVYearAttributes *YearAttributes)
{
    if (Value == 0)
        return QString();
    // The leading zeros keep the cuts below at fixed places. 20240315 with the parts dd, mm, yy
    // gives "150324": each part goes to the first blank left in result, so the order of the parts
    // alone decides the place.
    const QString d = PadString(QString::number(Value), 8, u'0', true);
    QString result(YearAttributes->FourDigits() ? 8 : 6, u' ');
    for (const QString &part : PartsOf(YearAttributes->Characters())) {
        QString digits;
        if (part == QLatin1String("dd"))
            digits = d.mid(6, 2);
        else if (part == QLatin1String("mm"))
            digits = d.mid(4, 2);
        else if (part == QLatin1String("yy"))
            digits = d.mid(2, 2);
        else if (part == QLatin1String("yyyy"))
            digits = d.mid(0, 4);
        else
            continue;
        const qsizetype at = result.indexOf(u' ');
        if (at < 0)
            break;
        result.replace(at, digits.size(), digits);
    }
    return result.left(YearAttributes->FourDigits() ? 8 : 6);
}

int TKOVDateEdit::TextToDate(const QString &Text, const TKOVYearAttributes *YearAttributes, bool AutoComplete)
{
    if (Text.isEmpty())
        return 0;
    const QString padded = PadString(Text, YearAttributes->FourDigits() ? 8 : 6, u' ', true);
    QString result;
    CompleteDate(padded, YearAttributes, AutoComplete, result);
    // result is ddmmyyyy whatever the order of the parts, so "15032024" is turned round into
    // 20240315.
    return DigitsToInt(result.mid(4, 4) + result.mid(2, 2) + result.mid(0, 2));
}

void TKOVDateEdit::CompleteDate(
    const QString &Text, const TKOVYearAttributes *YearAttributes, bool AutoComplete, QString &Result)
{
    const QDate today = Today();
    bool infinite = false;
    // Fixed places for day (0), month (2) and year (4), whatever order the parts have in Text.
    // With AutoComplete and a today in 2024, "1503  " in dd, mm, yy becomes "15032024": the blank
    // year is today's.
    Result = QString(8, u' ');
    qsizetype pos = 0;
    for (const QString &part : PartsOf(YearAttributes->Characters())) {
        QString chunk = Text.mid(pos, part.size());
        pos += part.size();
        const bool blanks = chunk.contains(TwoBlanks);
        if (part.startsWith(u'd')) {
            if (blanks && AutoComplete)
                chunk = LastTwoDigits(today.day());
            Result.replace(0, chunk.size(), chunk);
        } else if (part.startsWith(u'm')) {
            // Month 99 marks the infinite date; CompleteYear uses this so that a year part "99"
            // after it can become 9999.
            if (chunk == QLatin1String("99"))
                infinite = true;
            if (blanks && AutoComplete)
                chunk = LastTwoDigits(today.month());
            Result.replace(2, chunk.size(), chunk);
        } else if (part.startsWith(u'y')) {
            // A two-digit year always needs a century; a four-digit one is left as typed unless it
            // has a pair of blanks and AutoComplete is on.
            if (part.size() == 2 || (blanks && AutoComplete))
                chunk = CompleteYear(chunk, YearAttributes, AutoComplete, infinite);
            Result.replace(4, chunk.size(), chunk);
        }
    }
    Result = Result.left(8);
}

bool TKOVDateEdit::FindBlank(const QString &EditText, int &Position)
{
    Position = int(EditText.indexOf(u'_')) + 1;
    bool digit = false;
    for (QChar ch : EditText)
        digit = digit || (ch >= u'0' && ch <= u'9');
    // An untouched mask also has blanks, but without a digit it does not count as partly typed,
    // though Position is still set.
    return Position > 0 && digit;
}

QString TKOVDateEdit::FillDefaults(const TKOVDateEdit *Edit, const QString &Text)
{
    const TKOVYearAttributes *ya = Edit->KOVYearAttr();
    const TDateDefaultValues *defaults = Edit->KOVDefaultValues();
    // Padded in front: the masked text leaves out unfilled positions at the start, not at the end.
    QString result = PadString(Text, ya->FourDigits() ? 8 : 6, u' ', true);
    qsizetype pos = 0;
    for (const QString &part : PartsOf(ya->Characters())) {
        const qsizetype n = part.size();
        if (result.mid(pos, n).trimmed().isEmpty()) {
            QString value;
            if (part.startsWith(u'd'))
                value = defaults->Day();
            else if (part.startsWith(u'm'))
                value = defaults->Month();
            else if (part.startsWith(u'y'))
                value = n == 2 && defaults->Year().size() == 4 ? defaults->Year().right(2) : defaults->Year();
            // Without a default the part is filled with "_", which keeps the length right for the
            // next pos. Blank text with the defaults "01", none and "2024" in dd, mm, yy gives
            // "01__24".
            result.replace(pos, n, value.isEmpty() ? QString(n, u'_') : value.left(n));
        }
        pos += n;
    }
    return result;
}

void TKOVDateEdit::SetToday(const QDate &Date)
{
    GToday = Date;
}

QDate TKOVDateEdit::Today()
{
    return GToday.isValid() ? GToday : Kalender::IDag();
}
