#pragma once

// Declares TKOVDateCharacters and TKOVDate.
//
// The date value, its format parts, and the conversions between calendar dates and the framework's
// date-time numbers (days since 30 December 1899, the time of day in the fraction).

#include <QString>

#include "kovtools/KOVEmbeddedClass.h"

class QDate;

// Calendar conversions. Years run from 1 to 9999 (proleptic Gregorian calendar).
bool IsLeapYear(int Year);
int DaysInAMonth(int Year, int Month);
bool TryEncodeDate(int Year, int Month, int Day, double &Value);
// Raises EConvertError for a date outside the calendar.
double EncodeDate(int Year, int Month, int Day);
// The date part of Value (the fraction is ignored).
void DecodeDate(double Value, int &Year, int &Month, int &Day);
bool TryEncodeTime(int Hour, int Minute, int Second, int MSec, double &Value);
// The time of day in the fraction of Value, to the nearest millisecond.
void DecodeTime(double Value, int &Hour, int &Minute, int &Second, int &MSec);
double DateTimeFromQDate(const QDate &Date);
QDate QDateFromDateTime(double Value);
// The current local date and time.
double Now();
// Date text from a format in which d/dd, ddd/dddd (day names), m/mm, mmm/mmmm (month names),
// yy and yyyy are replaced (letters in either case), "/" stands for the date separator and text in
// quotes is copied; everything else is copied as it stands.
QString FormatDateText(const QString &Format, double Value);

// The parts of a date format in their order, without the separators (for dd-MM-yyyy: dd, MM, yyyy).
class TKOVDateCharacters : public TObject
{
public:
    // The parts of the display format.
    TKOVDateCharacters();

    // Cuts Format at its first two separators. A missing separator leaves the later parts empty.
    void Split(const QString &Format, QChar Separator);
    // The three parts joined by Separator, the first part that starts with "y" replaced by "yyyy" or
    // "yy". With Normalize each part is first doubled when it has one letter and put in lower case.
    // When no part holds the year, Format keeps the text it had.
    void BuildFormat(bool FourDigitYear, QChar Separator, QString &Format, bool Normalize) const;

    QString FirstPart;
    QString SecondPart;
    QString ThirdPart;
};

// A date held as a date-time number: 0 empty, -1 infinite (99999999), otherwise the date. It travels
// to and from the server as the integer yyyymmdd.
class TKOVDate : public TKOVEmbeddedClass
{
    KOV_CLASS(TKOVDate, TKOVEmbeddedClass)

public:
    static constexpr double EmptyValue = 0.0;
    static constexpr double InfiniteValue = -1.0;
    static constexpr int InfiniteInteger = 99999999;

    TKOVDate();
    TKOVDate(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    explicit TKOVDate(QObject *Owner);

    void Assign(const TObject *Source) override;

    double AsDateTime() const { return FValue; }
    void SetAsDateTime(double Value);
    double AsDate() const { return FValue; }
    void SetAsDate(double Value);
    bool AllowInfinite() const { return FAllowInfinite; }
    void SetAllowInfinite(bool Value) { FAllowInfinite = Value; }
    bool IsInfinite() const { return FValue == InfiniteValue; }

    // Days of the value's month, its leap year and ISO 8601 week; 0 / false for empty and infinite.
    int DaysInMonth() const;
    bool LeapYear() const;
    int WeekNumber() const;

    // yyyymmdd; 0 empties the value, 99999999 makes it infinite when AllowInfinite. Anything else that is
    // no date raises EKOVInvalidValue (code 1) and leaves the value as it was.
    void SetAsInteger(int Value) override;
    // Whether a date set to Value answers Value itself as its integer: 0, or eight digits naming a day
    // other than the two that read back as the infinite and the empty date. A holder of the integer alone
    // need not make a date to check such a value.
    static bool TakesIntegerAsIs(int Value);
    // A decimal integer passed to SetAsInteger; another text raises EConvertError.
    void SetAsString(const QString &Value) override;
    // The Variant's integer passed to SetAsInteger; Null empties the value.
    void SetAsVariant(const QVariant &Value) override;

    // The display text with a two- or four-digit year in the locale's order of the parts.
    QString FormatDate(bool FourDigitYear) const;
    // 1 January of Year; Year 0 means the current year.
    void SetToFirstDayOfYear(int Year);

    // The locale's short date format with a month name ("MMM") shown as a number.
    static QString DisplayFormat();

protected:
    int DoGetAsInteger() const override;
    QString DoGetAsPresentation() const override;
    QString DoGetAsString() const override;
    QVariant DoGetAsVariant() const override;
    QString FormatWith(bool FourDigitYear, bool UseDateCharacters) const;

private:
    double FValue = EmptyValue;
    bool FAllowInfinite = false;
};
