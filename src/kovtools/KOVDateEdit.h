#pragma once

// Declares TKOVYearAttributes, TDateDefaultValues and TKOVDateEdit.
//
// The edit of a date held in a TKOVDate. The mask follows the locale's order of day, month and year
// and the year settings; a partly typed date is completed from today's date on exit (a two-digit
// year by the year window), and an invalid date is reported through the system object's ShowError.

#include <memory>

#include <QDate>
#include <QString>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVEmbeddedEdit.h"

class EKOVInvalidValue;
class TKOVDate;
class TKOVDateCharacters;
class TKOVDateEdit;

// The year settings of a date edit and the date format they give.
class TKOVYearAttributes : public TObject
{
    KOV_ROOT_CLASS(TKOVYearAttributes)

public:
    explicit TKOVYearAttributes(TKOVDateEdit *Edit);
    ~TKOVYearAttributes() override;
    TKOVYearAttributes(const TKOVYearAttributes &) = delete;
    TKOVYearAttributes &operator=(const TKOVYearAttributes &) = delete;

    // Copies FourDigits, DefaultCentury, YearWindowLimit and Separator (not the format).
    void Assign(const TKOVYearAttributes *Source);

    // Published. FourDigits rebuilds the format and the owning edit's mask and width.
    bool FourDigits() const { return FFourDigits; }
    void SetFourDigits(bool Value);
    // 0 (none) or the century put before every two-digit year; other values are refused with a
    // message box.
    int DefaultCentury() const { return FDefaultCentury; }
    void SetDefaultCentury(int Value);
    // Two typed year digits below it are read as 20xx, others as 19xx; 0..99, else refused.
    int YearWindowLimit() const { return FYearWindowLimit; }
    void SetYearWindowLimit(int Value);

    QChar Separator() const { return FSeparator; }
    // The parts of Format in their order: dd, mm, and yyyy or yy.
    const TKOVDateCharacters *Characters() const { return FCharacters.get(); }
    QString Format() const { return FFormat; }

    // Format and Characters built anew from FourDigits and Separator, in the locale's order.
    void RebuildFormat();

private:
    TKOVDateEdit *FEdit;
    bool FFourDigits = true;
    int FDefaultCentury = 0;
    int FYearWindowLimit = 50;
    QChar FSeparator;
    std::unique_ptr<TKOVDateCharacters> FCharacters;
    QString FFormat;
};

// Parts that ApplyDefaultValues puts into blank parts of a date: two digits for Day and Month,
// four for Year, or empty.
class TDateDefaultValues : public TObject
{
    KOV_ROOT_CLASS(TDateDefaultValues)

public:
    TDateDefaultValues();

    void Assign(const TDateDefaultValues *Source);

    QString Day() const { return FDay; }
    void SetDay(const QString &Value);
    QString Month() const { return FMonth; }
    void SetMonth(const QString &Value);
    QString Year() const { return FYear; }
    void SetYear(const QString &Value);

private:
    QString FDay;
    QString FMonth;
    QString FYear;
};

class TKOVDateEdit : public TKOVEmbeddedEdit
{
    Q_OBJECT
    Q_PROPERTY(bool KOVAutoCompleteDate READ KOVAutoCompleteDate WRITE SetKOVAutoCompleteDate)
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)

public:
    explicit TKOVDateEdit(QWidget *Parent = nullptr);
    ~TKOVDateEdit() override;

    TKOVYearAttributes *KOVYearAttr() const { return FKOVYearAttr.get(); }
    // Copies the settings of Value and rebuilds the format and mask from them.
    void SetKOVYearAttr(const TKOVYearAttributes *Value);
    TDateDefaultValues *KOVDefaultValues() const { return FKOVDefaultValues.get(); }
    void SetKOVDefaultValues(const TDateDefaultValues *Value);
    // Blank day, month and year parts are taken from today on storing.
    bool KOVAutoCompleteDate() const { return FKOVAutoCompleteDate; }
    void SetKOVAutoCompleteDate(bool Value) { FKOVAutoCompleteDate = Value; }
    // True while an error of this edit is being shown.
    bool ShowingError() const { return FShowingError; }

    // A date mask gives the year its digits: "!99-99-99;0;_" two, as the year settings' two-digit mask is, so
    // that what is typed is read in the mask's width; the mask is then the one the year settings build.
    void SetEditMask(const QString &Value);

    // The date after storing the text (raises what StoreText raises).
    TKOVDate *GetDate();

    // The date's integer (yyyymmdd) = TextToDate of the masked text. A text that gives no number
    // raises EKOVInvalidValue "Error in date-conversion" (code 1); the date's own error passes.
    void StoreText() override;
    void ShowValue() override;
    // Also true once a partly typed date has been filled up to its last blank.
    bool IsComplete() override;

    // Fills blank parts from KOVDefaultValues (the grid does so when it opens a date cell).
    void ApplyDefaultValues();

    // The mask for the year settings: 99 for the day and the month, 99 or 9999 for the year, in the
    // order of Characters, joined by Separator.
    static QString BuildMask(bool FourDigits, QChar Separator, const TKOVDateCharacters &Characters);
    static int DefaultWidth(bool FourDigits, QChar Separator);
    // The masked text of yyyymmdd in the order of the year settings; empty for 0.
    static QString DateToText(int Value, const TKOVYearAttributes *YearAttributes);
    // yyyymmdd of a masked text, completed by CompleteDate; 0 for the empty text. Raises
    // EConvertError when parts stay blank.
    static int TextToDate(const QString &Text, const TKOVYearAttributes *YearAttributes, bool AutoComplete);
    // Text (full length, in the order of the year settings) as ddmmyyyy: blank parts from today
    // when AutoComplete, a two-digit year with its century.
    static void CompleteDate(
        const QString &Text, const TKOVYearAttributes *YearAttributes, bool AutoComplete, QString &Result);
    // True when EditText has an unfilled position ("_") and a digit; Position is the 1-based
    // position of the first unfilled one (0 when none).
    static bool FindBlank(const QString &EditText, int &Position);
    // Text (a masked text of Edit) with its blank parts filled from Edit's default values, and
    // marked unfilled ("_") where there is no default.
    static QString FillDefaults(const TKOVDateEdit *Edit, const QString &Text);

    // The day CompleteDate takes as today; an invalid date (the default) means the current date.
    static void SetToday(const QDate &Date);
    static QDate Today();

protected:
    void Change() override;
    void DoEnter() override;
    void DoExit() override;

    // Shows E as this edit's error (the edit's name as property, E's code) through the system
    // object's ShowError, with ShowingError set meanwhile.
    void ShowInvalidValue(const EKOVInvalidValue &E);
    // StoreText; an invalid value is shown as ShowInvalidValue does and answers false.
    bool TryStoreText();

private:
    friend class TKOVYearAttributes;
    // The year settings changed: new mask and width, the value shown in them.
    void YearAttributesChanged();

    std::unique_ptr<TKOVYearAttributes> FKOVYearAttr;
    bool FModified = false;
    bool FShowingError = false;
    std::unique_ptr<TDateDefaultValues> FKOVDefaultValues;
    bool FPartlyTyped = false;
    bool FKOVAutoCompleteDate = true;
};
