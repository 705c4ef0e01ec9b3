#pragma once

// The framework's edit for amounts and quantities: right-aligned, accepts only digits, one sign and
// one decimal separator, keeps the integer and decimal digits within bounds while the user types,
// formats the number when the focus leaves, and reads and writes its value as a double with the
// system's null values for empty fields.

#include <QString>

#include "kovtools/KOVCustomEdit.h"

class TKOVNumEditValidator;

class TKOVNumEdit : public TKOVCustomEdit
{
    Q_OBJECT
    Q_PROPERTY(int KOVCifre READ KOVCifre WRITE SetKOVCifre)
    Q_PROPERTY(TNumDataTypes KOVDataType READ KOVDataType WRITE SetKOVDataType)
    Q_PROPERTY(int KOVDecimaler READ KOVDecimaler WRITE SetKOVDecimaler)
    Q_PROPERTY(bool KOVFloatingDecimals READ KOVFloatingDecimals WRITE SetKOVFloatingDecimals)
    Q_PROPERTY(bool KOVPrependZeroes READ KOVPrependZeroes WRITE SetKOVPrependZeroes)
    Q_PROPERTY(double KOVValue READ GetKOVValue WRITE SetKOVValue)
    Q_PROPERTY(bool KOVThousandSeparator READ KOVThousandSeparator WRITE SetKOVThousandSeparator)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    // Selects the null value of an empty field.
    enum TNumDataTypes { NT_Integer, NT_Double, NT_Smallint, NT_Int64 };
    Q_ENUM(TNumDataTypes)

    explicit TKOVNumEdit(QWidget *Parent = nullptr);
    ~TKOVNumEdit() override;

    // The value of an empty field of each data type when the system uses undefined values.
    static double NullValueOf(TNumDataTypes DataType);

    int KOVCifre() const { return FKOVCifre; }
    // Also sets MaxLength: the digits, the decimals and their separator, and a sign.
    virtual void SetKOVCifre(int Value);
    int KOVDecimaler() const { return FKOVDecimaler; }
    // Decimals (or floating decimals) make the field a NT_Double field that accepts the separator.
    virtual void SetKOVDecimaler(int Value);
    TNumDataTypes KOVDataType() const { return FKOVDataType; }
    void SetKOVDataType(TNumDataTypes Value) { FKOVDataType = Value; }
    bool KOVFloatingDecimals() const { return FKOVFloatingDecimals; }
    // Any number of decimals (up to MaxLength); the field becomes NT_Double with 0 fixed decimals.
    void SetKOVFloatingDecimals(bool Value);
    bool KOVPrependZeroes() const { return FKOVPrependZeroes; }
    void SetKOVPrependZeroes(bool Value) { FKOVPrependZeroes = Value; }
    bool KOVThousandSeparator() const { return FKOVThousandSeparator; }
    void SetKOVThousandSeparator(bool Value) { FKOVThousandSeparator = Value; }

    // The number of characters the user may type; 0 means no limit. The field's own: a text set
    // from code (a formatted number with thousand separators) is never cut to it.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }

    // NullValue for an empty text and for "-" alone, and for a text that is no number.
    virtual double GetKOVValue() const;
    // The null value of the data type empties the field (while the system uses undefined values);
    // any other value is shown formatted.
    virtual void SetKOVValue(double Value);
    // The value rounded to the nearest integer (halves to even). A value outside the 64-bit range
    // raises EKOVFrameworkError.
    virtual qint64 GetValueAsInt64() const;
    // The empty field's value: 0 when the system object does not use undefined values, otherwise
    // the null value of the data type.
    double NullValue() const;

    // The characters accepted from the keyboard.
    const QString &AllowedChars() const { return FAllowedChars; }
    // The text without the characters outside AllowedChars (thousand separators vanish).
    QString FilteredText() const { return Filtered(text()); }
    QString Filtered(const QString &Text) const;
    // Text padded with zeros on the left to KOVCifre characters when KOVPrependZeroes is on and the
    // text does not begin with "-".
    QString PrependZeros(const QString &Text) const;
    // True for a text the user may leave in the field (see the rules in the source).
    bool IsValidText(const QString &Text) const;
    // A field of whole numbers: no decimals, fixed or floating.
    bool HeleTal() const { return FKOVDecimaler == 0 && !FKOVFloatingDecimals; }
    // A field of whole numbers takes the separator, so that the digits typed after it never join the whole
    // number; a figure with a fraction other than zero is refused where it is stored, with EKOVInvalidValue
    // of code KOVInvalidValueCode::HeleTal.
    void KontrollerHeleTal() const;

    // Focuses the field; with thousand separators shown, the whole text is selected on entry.
    void SetFocus();
    bool HighlightAllOnEntry() const { return FHighlightAllOnEntry; }
    // True while the control rewrites its own text; descendants ignore change events meanwhile.
    bool Formatting() const { return FFormatting; }

    // Value with Digits decimals, rounded to Precision significant digits (exponent notation when the
    // integer part has more digits than Precision), in the client's number format, with thousand
    // separators when asked.
    static QString FormatFloat(double Value, int Precision, int Digits, bool ThousandSeparators);
    // A number as every field and grid cell shows it: Decimals decimals after rounding to the 15
    // significant digits a double holds, in the client's number format ("-12.500,00").
    static QString NumberText(double Value, int Decimals, bool ThousandSeparators);

protected:
    // Formats the text when the focus leaves.
    virtual void FormatText();
    // Whether the field refuses a fraction of a whole number where it stores its figure (KontrollerHeleTal);
    // a field that stores nothing itself gives back, with a beep, the figure it held when it was entered.
    virtual bool AfviserBroekVedGem() const { return false; }

    // The beep of a refused keystroke.
    virtual void Beep();

    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    friend class TKOVNumEditValidator;

    void SetAllowedChars(bool WithDecimalSeparator);
    void ToggleSign();
    // Sets the text as the control's own rewrite (Formatting on, the modified flag kept).
    void SetOwnText(const QString &Text);
    bool AcceptsInput(const QString &Text) const;

    QString FAllowedChars;
    int FKOVCifre = 0;
    int FKOVDecimaler = 0;
    TNumDataTypes FKOVDataType = NT_Integer;
    bool FKOVThousandSeparator = false;
    bool FHighlightAllOnEntry = false;
    bool FKOVPrependZeroes = false;
    bool FKOVFloatingDecimals = false;
    bool FFormatting = false;
    int FMaxLength = 0;
    // The text when the field was entered.
    QString FTekstVedIndgang;
    bool FInternalChange = false;
    mutable bool FRejected = false;
    TKOVNumEditValidator *FValidator;
};

using TNumDataTypes = TKOVNumEdit::TNumDataTypes;
