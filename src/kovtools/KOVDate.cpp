/*
 * Converts between calendar dates, date-time numbers and yyyymmdd integers, and writes dates as
 * display text. The free functions do the arithmetic by way of QDate's Julian day, and TKOVDate
 * holds one date-time number in FValue and calls them to read it. SetAsString and SetAsVariant
 * both end in SetAsInteger, which checks the value before storing it, whereas SetAsDateTime stores
 * what it gets. Two numbers are reserved as markers, so the reading methods test for them before
 * they decode. Display text follows DisplayFormat, whose parts TKOVDateCharacters can take apart
 * and join again with another year length.
 */
#include "kovtools/KOVDate.h"

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVUtils.h"
#include "platform/Kalender.h"

KOV_BEGIN_CLASS(TKOVDate, TKOVEmbeddedClass)
    .Property("AsDateTime", &TKOVDate::AsDateTime, &TKOVDate::SetAsDateTime)
    .Type("TDateTime")
    .Property("AsDate", &TKOVDate::AsDate, &TKOVDate::SetAsDate)
    .Type("TDateTime")
    .ReadOnly("DaysInMonth", &TKOVDate::DaysInMonth)
    .ReadOnly("LeapYear", &TKOVDate::LeapYear)
    .ReadOnly("WeekNumber", &TKOVDate::WeekNumber)
    .Field("AllowInfinite", &TKOVDate::FAllowInfinite);
KOV_END_CLASS

namespace {

[[maybe_unused]] const bool registeredDate = (RegisterClass(TKOVDate::StaticClass()), true);

constexpr qint64 msecsPerDay = 86400000;

qint64 BaseJulianDay()
{
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

// The whole days of a date-time number; the fraction is the time of day on either side of the base.
qint64 DayNumber(double Value)
{
    // trunc cuts towards zero, so -1.25 belongs to day -1 and not, as with floor, to day -2.
    return qint64(std::trunc(Value));
}

} // namespace

bool IsLeapYear(int Year)
{
    return Year % 400 == 0 || (Year % 4 == 0 && Year % 100 != 0);
}

int DaysInAMonth(int Year, int Month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12)
        return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, double &Value)
{
    // The month is tested before DaysInAMonth is asked, and the day limit depends on year and
    // month: 29 February passes for 2024 but not for 2023. On refusal Value is left untouched.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInAMonth(Year, Month))
        return false;
    Value = DateTimeFromQDate(QDate(Year, Month, Day));
    return true;
}

double EncodeDate(int Year, int Month, int Day)
{
    double value = 0;
    if (!TryEncodeDate(Year, Month, Day, value))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return value;
}

void DecodeDate(double Value, int &Year, int &Month, int &Day)
{
    const QDate date = QDateFromDateTime(Value);
    Year = date.year();
    Month = date.month();
    Day = date.day();
}

bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, double &Value)
{
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59 || MSec < 0 || MSec > 999)
        return false;
    Value = double(((Hour * 60 + Minute) * 60 + Second) * 1000 + MSec) / double(msecsPerDay);
    return true;
}

void DecodeTime(double Value, int &Hour, int &Minute, int &Second, int &MSec)
{
    // The sign is dropped because the fraction counts forward from midnight even below the base:
    // -1.25 is 06:00 on day -1.
    const double fraction = std::fabs(Value - std::trunc(Value));
    // A fraction a hair below one day rounds to the next midnight, which is 00:00:00.
    const qint64 ms = std::llround(fraction * double(msecsPerDay)) % msecsPerDay;
    Hour = int(ms / 3600000);
    Minute = int(ms / 60000 % 60);
    Second = int(ms / 1000 % 60);
    MSec = int(ms % 1000);
}

double DateTimeFromQDate(const QDate &Date)
{
    // Counts days from the base, so 1 January 1900 becomes 2, and dates before 30 December 1899
    // become negative.
    return double(Date.toJulianDay() - BaseJulianDay());
}

QDate QDateFromDateTime(double Value)
{
    return QDate::fromJulianDay(BaseJulianDay() + DayNumber(Value));
}

double Now()
{
    // The clock is read once for both date and time, so midnight cannot fall between the two
    // halves of the result.
    const QDateTime now = Kalender::Nu();
    return DateTimeFromQDate(now.date()) + double(now.time().msecsSinceStartOfDay()) / double(msecsPerDay);
}

// Scans Format once from left to right. Each branch moves i past what it used, at least one
// character, which is what ends the loop. With "d/mm/yy" and the separator "-", 5 March 2024 gives
// "5-03-24".
QString FormatDateText(const QString &Format, double Value)
{
    const QDate date = QDateFromDateTime(Value);
    const TFormatSettings &settings = FormatSettings();
    const QLocale &locale = FormatLocale();
    QString out;
    const qsizetype n = Format.size();
    qsizetype i = 0;
    auto runOf = [&](QChar Letter) {
        qsizetype j = i;
        while (j < n && Format.at(j).toLower() == Letter)
            ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = Format.at(i);
        const QChar lower = c.toLower();
        // The closing mark must be the same character as the opening one, so the other kind of
        // quote can stand inside. Without a closing mark the rest of Format is copied.
        if (c == u'\'' || c == u'"') {
            const qsizetype close = Format.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += QStringView(Format).mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
        } else if (c == u'/') {
            out += settings.DateSeparator;
            ++i;
        } else if (lower == u'd') {
            const qsizetype count = runOf(u'd');
            if (count == 1)
                out += QString::number(date.day());
            else if (count == 2)
                out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            else if (count == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            i += count;
        } else if (lower == u'm') {
            const qsizetype count = runOf(u'm');
            if (count == 1)
                out += QString::number(date.month());
            else if (count == 2)
                out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            else if (count == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(date.month(), QLocale::LongFormat);
            i += count;
        } else if (lower == u'y') {
            const qsizetype count = runOf(u'y');
            if (count <= 2)
                out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += count;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------

TKOVDateCharacters::TKOVDateCharacters()
{
    Split(TKOVDate::DisplayFormat(), FormatSettings().DateSeparator);
}

void TKOVDateCharacters::Split(const QString &Format, QChar Separator)
{
    FirstPart = CopyUpTo(Format, Separator);
    const qsizetype first = Format.indexOf(Separator);
    const QString rest = first < 0 ? QString() : Format.mid(first + 1);
    SecondPart = CopyUpTo(rest, Separator);
    const qsizetype second = rest.indexOf(Separator);
    ThirdPart = second < 0 ? QString() : rest.mid(second + 1);
}

// Works on copies of the parts, so the object stays as it is and a caller who wants the new parts
// passes Format to Split. With Normalize, the parts "d", "M", "yyyy", a two-digit year and "-"
// give "dd-mm-yy".
void TKOVDateCharacters::BuildFormat(bool FourDigitYear, QChar Separator, QString &Format, bool Normalize) const
{
    QString parts[] = {FirstPart, SecondPart, ThirdPart};
    if (Normalize) {
        for (QString &part : parts) {
            if (part.size() == 1)
                part += part;
            part = part.toLower();
        }
    }
    for (QString &part : parts) {
        if (MatchWildcard(part, QStringLiteral("y*"), true)) {
            part = FourDigitYear ? QStringLiteral("yyyy") : QStringLiteral("yy");
            Format = parts[0] + Separator + parts[1] + Separator + parts[2];
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------

TKOVDate::TKOVDate() = default;

TKOVDate::TKOVDate(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : TKOVEmbeddedClass(Owner, PropertyName)
{ }

TKOVDate::TKOVDate(QObject *Owner)
    : TKOVEmbeddedClass(Owner)
{ }

void TKOVDate::Assign(const TObject *Source)
{
    AssignFra<TKOVDate>(Source, [this](const TKOVDate &Kilde) {
        FValue = Kilde.FValue;
        FAllowInfinite = Kilde.FAllowInfinite;
    });
}

// Stores the raw number with no range check and no comparison with the old value, so setting the
// same date again also notifies the owner. NotifyChanging goes out while FValue still holds the
// old value.
void TKOVDate::SetAsDateTime(double Value)
{
    NotifyOwner(NotifyChanging);
    FValue = Value;
    NotifyOwner(NotifyChanged);
}

void TKOVDate::SetAsDate(double Value)
{
    SetAsDateTime(Value);
}

int TKOVDate::DaysInMonth() const
{
    // Besides the empty and infinite markers, this also answers 0 for a date before 30 December
    // 1899, whose number is negative.
    if (FValue <= 0)
        return 0;
    int y, m, d;
    DecodeDate(FValue, y, m, d);
    return DaysInAMonth(y, m);
}

bool TKOVDate::LeapYear() const
{
    if (FValue <= 0)
        return false;
    int y, m, d;
    DecodeDate(FValue, y, m, d);
    return IsLeapYear(y);
}

// Finds the Monday of week 1 of the value's year and counts whole weeks from it. Days before that
// Monday belong to the last week of the year before: for 1 January 2021 the Monday is 4 January,
// so the count restarts with 31 December 2020 from Monday 30 December 2019, and 367 / 7 + 1 gives
// week 53.
int TKOVDate::WeekNumber() const
{
    if (FValue <= 0)
        return 0;
    // Monday of week 1: three days before the first Thursday on or after 1 January.
    auto firstMonday = [](int Year) {
        const QDate jan1(Year, 1, 1);
        return DateTimeFromQDate(jan1) + double((4 - jan1.dayOfWeek() + 7) % 7) - 3;
    };
    double d = FValue;
    int year = QDateFromDateTime(d).year();
    double m1 = firstMonday(year);
    if (d < m1) {
        d = DateTimeFromQDate(QDate(year - 1, 12, 31));
        --year;
        m1 = firstMonday(year);
    }
    const double s1 = m1 + 6;
    const double m2 = firstMonday(year + 1);
    // From m2 on, late December days already lie in week 1 of the next year, as Monday 30 December
    // 2019 does.
    if (d <= s1 || d >= m2)
        return 1;
    return int(std::trunc(d - m1)) / 7 + 1;
}

void TKOVDate::SetAsInteger(int Value)
{
    NotifyOwner(NotifyChanging);
    // Without AllowInfinite, 99999999 goes on to the date branch, where month 99 is refused.
    if (Value == 0) {
        FValue = EmptyValue;
    } else if (FAllowInfinite && Value == InfiniteInteger) {
        FValue = InfiniteValue;
    } else {
        double date = 0;
        bool ok = false;
        if (Value >= 10000000 && Value <= 99999999) {
            // Eight digits, as the server sends every date: the parts of the text are plain arithmetic.
            ok = TryEncodeDate(Value / 10000, Value / 100 % 100, Value % 100, date);
        } else {
            const QString text = QString::number(Value);
            try {
                ok = TryEncodeDate(StrToInt(text.mid(0, 4)), StrToInt(text.mid(4, 2)), StrToInt(text.mid(6, 2)), date);
            } catch (const EConvertError &) {
                ok = false;
            }
        }
        // FValue is written only below this check, so a refused value leaves the old date in
        // place; the exception also skips NotifyChanged.
        if (!ok)
            throw EKOVInvalidValue(QStringLiteral("Error in date-conversion. Value %1 is invalid (property: %2).")
                                       .arg(QString::number(Value), PropertyName()),
                KOVInvalidValueCode::Date);
        FValue = date;
    }
    NotifyOwner(NotifyChanged);
}

bool TKOVDate::TakesIntegerAsIs(int Value)
{
    if (Value == 0)
        return true;
    if (Value < 10000000 || Value > 99999999)
        return false;
    double date = 0;
    // The two excluded days are 30 December 1899, which encodes to 0 and reads back as 0, and 29
    // December 1899, which encodes to -1 and reads back as 99999999.
    return TryEncodeDate(Value / 10000, Value / 100 % 100, Value % 100, date) && date != EmptyValue
        && date != InfiniteValue;
}

void TKOVDate::SetAsString(const QString &Value)
{
    SetAsInteger(StrToInt(Value));
}

void TKOVDate::SetAsVariant(const QVariant &Value)
{
    SetAsInteger(VarIsNull(Value) ? 0 : VarToInt(Value));
}

int TKOVDate::DoGetAsInteger() const
{
    if (FValue == EmptyValue)
        return 0;
    if (FValue == InfiniteValue)
        return InfiniteInteger;
    int y, m, d;
    DecodeDate(FValue, y, m, d);
    return y * 10000 + m * 100 + d;
}

QString TKOVDate::DoGetAsString() const
{
    if (FValue == EmptyValue)
        return QString();
    int y = 9999, m = 99, d = 99;
    if (FValue != InfiniteValue)
        DecodeDate(FValue, y, m, d);
    return QString::number(y) + QStringLiteral("%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

QString TKOVDate::DoGetAsPresentation() const
{
    return FormatWith(false, false);
}

QVariant TKOVDate::DoGetAsVariant() const
{
    return DoGetAsInteger();
}

QString TKOVDate::FormatDate(bool FourDigitYear) const
{
    return FormatWith(FourDigitYear, true);
}

QString TKOVDate::FormatWith(bool FourDigitYear, bool UseDateCharacters) const
{
    if (FValue == EmptyValue)
        return QString();
    const QChar separator = FormatSettings().DateSeparator;
    QString format = DisplayFormat();
    // Only the year part changes here: without Normalize a single "d" or "M" stays single. If no
    // part holds the year, the display format set above remains.
    if (UseDateCharacters)
        TKOVDateCharacters().BuildFormat(FourDigitYear, separator, format, false);
    // The infinite marker must not reach FormatDateText, which would show it as 29 December 1899.
    // Every character but the separator turns into 9: "dd-MM-yyyy" becomes "99-99-9999".
    if (FValue == InfiniteValue) {
        for (QChar &c : format) {
            if (c != separator)
                c = u'9';
        }
        return format;
    }
    return FormatDateText(format, FValue);
}

void TKOVDate::SetToFirstDayOfYear(int Year)
{
    if (Year == 0)
        Year = Kalender::IDag().year();
    SetAsDateTime(EncodeDate(Year, 1, 1));
}

QString TKOVDate::DisplayFormat()
{
    QString format = FormatSettings().ShortDateFormat;
    // Works on a copy, so the shared settings keep their month name; "dd-MMM-yyyy" gives
    // "dd-MM-yyyy".
    return format.replace(QLatin1String("MMM"), QLatin1String("MM"));
}
