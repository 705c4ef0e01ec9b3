#include "kovtools/KOVNumEdit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"

namespace {

// QLineEdit's own limit stays off: it would cut texts set from code.
constexpr int NoPlatformLimit = 32767;
constexpr QChar Backspace = QChar(8);
// A field of whole numbers takes two decimals while they are typed, so that "3,00" may be typed; any other
// fraction is refused where the figure is stored.
constexpr int kHeleTalsDecimaler = 2;

// Decimal digits of |Value| to 15 significant digits, and the number of them before the point
// (may be 0 or negative for values below 1).
void DecimalDigits(double Value, QString &Digits, int &PointPos)
{
    const QString e = QString::number(std::fabs(Value), 'e', 14);
    const qsizetype ePos = e.indexOf(u'e');
    Digits = e.left(ePos);
    Digits.remove(u'.');
    PointPos = e.mid(ePos + 1).toInt() + 1;
}

// Adds one to the decimal digit string; answers the carry out of the first digit.
bool IncrementDigits(QString &Digits)
{
    for (qsizetype i = Digits.size() - 1; i >= 0; --i) {
        if (Digits[i] != u'9') {
            Digits[i] = QChar(Digits[i].unicode() + 1);
            return false;
        }
        Digits[i] = u'0';
    }
    return true;
}

QString GroupThousands(const QString &IntPart)
{
    QString result;
    const qsizetype n = IntPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            result += FormatSettings().ThousandSeparator;
        result += IntPart[i];
    }
    return result;
}

// The exponent form when the integer part does not fit the precision: mantissa of Precision
// significant digits without trailing zeros, "E" and the exponent.
QString ExponentForm(double Value, int Precision)
{
    QString e = QString::number(Value, 'e', Precision - 1);
    const qsizetype ePos = e.indexOf(u'e');
    QString mantissa = e.left(ePos);
    const int exponent = e.mid(ePos + 1).toInt();
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    mantissa.replace(u'.', FormatSettings().DecimalSeparator);
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

// The platform's text-to-float conversion of a filtered text (digits, sign, decimal separator).
bool TextToFloat(QString Text, double &Value)
{
    Text.replace(FormatSettings().DecimalSeparator, u'.');
    bool ok = false;
    Value = Text.toDouble(&ok);
    return ok;
}

} // namespace

// Rejects every change that would leave a text the user may not type (TKOVNumEdit::IsValidText).
class TKOVNumEditValidator : public QValidator
{
public:
    explicit TKOVNumEditValidator(TKOVNumEdit *Edit)
        : QValidator(Edit)
        , FEdit(Edit)
    { }

    State validate(QString &Input, int &) const override
    {
        if (FEdit->FFormatting || FEdit->FInternalChange || FEdit->AcceptsInput(Input))
            return Acceptable;
        FEdit->FRejected = true;
        return Invalid;
    }

private:
    TKOVNumEdit *FEdit;
};

TKOVNumEdit::TKOVNumEdit(QWidget *Parent)
    : TKOVCustomEdit(Parent)
    , FValidator(new TKOVNumEditValidator(this))
{
    setMaxLength(NoPlatformLimit);
    setValidator(FValidator);
    SetAlignment(Qt::AlignRight);
    SetKOVDecimaler(0);
    FKOVDataType = NT_Integer;
}

TKOVNumEdit::~TKOVNumEdit() = default;

double TKOVNumEdit::NullValueOf(TNumDataTypes DataType)
{
    switch (DataType) {
    case NT_Integer:
        return -2147483647.0;
    case NT_Double:
        return -1e125;
    case NT_Smallint:
        return -32768.0;
    case NT_Int64:
        return double(std::numeric_limits<qint64>::min());
    }
    return 0;
}

void TKOVNumEdit::SetAllowedChars(bool WithDecimalSeparator)
{
    FAllowedChars = QStringLiteral("0123456789-");
    if (WithDecimalSeparator)
        FAllowedChars += FormatSettings().DecimalSeparator;
    FAllowedChars += Backspace;
}

void TKOVNumEdit::SetKOVCifre(int Value)
{
    FKOVCifre = Value;
    FMaxLength = Value + FKOVDecimaler + (FKOVDecimaler > 0 ? 1 : 0) + 1;
}

void TKOVNumEdit::SetKOVDecimaler(int Value)
{
    FKOVDecimaler = Value;
    if (Value > 0 || FKOVFloatingDecimals) {
        FMaxLength = Value + FKOVCifre + 2;
        FKOVDataType = NT_Double;
        SetAllowedChars(true);
    } else {
        FMaxLength = Value + FKOVCifre + 1;
        SetAllowedChars(true);
    }
}

void TKOVNumEdit::SetKOVFloatingDecimals(bool Value)
{
    FKOVFloatingDecimals = Value;
    FKOVDataType = NT_Double;
    SetKOVDecimaler(0);
}

double TKOVNumEdit::NullValue() const
{
    const TKOVSystemKlasse *system = SystemObject();
    if (system && !system->UndefinedValues())
        return 0;
    return NullValueOf(FKOVDataType);
}

QString TKOVNumEdit::Filtered(const QString &Text) const
{
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        if (FAllowedChars.contains(c))
            result += c;
    }
    return result;
}

QString TKOVNumEdit::PrependZeros(const QString &Text) const
{
    if (FKOVPrependZeroes && (Text.isEmpty() || !Text.startsWith(u'-')))
        return Text.rightJustified(FKOVCifre, u'0');
    return Text;
}

bool TKOVNumEdit::IsValidText(const QString &Text) const
{
    const QString s = Filtered(Text);
    const QChar separator = FormatSettings().DecimalSeparator;
    int digitsBefore = 0;
    int digitsAfter = 0;
    bool separatorSeen = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'-') {
            // Only one sign, and only in front.
            if (i > 0)
                return false;
        } else if (c == separator && FAllowedChars.contains(separator)) {
            if (separatorSeen)
                return false;
            separatorSeen = true;
        } else if (c.isDigit()) {
            ++(separatorSeen ? digitsAfter : digitsBefore);
        } else {
            return false;
        }
    }
    return digitsBefore <= FKOVCifre
        && (FKOVFloatingDecimals || digitsAfter <= (HeleTal() ? kHeleTalsDecimaler : FKOVDecimaler));
}

void TKOVNumEdit::KontrollerHeleTal() const
{
    if (!HeleTal())
        return;
    const QString s = FilteredText();
    const qsizetype sep = s.indexOf(FormatSettings().DecimalSeparator);
    if (sep >= 0 && std::any_of(s.cbegin() + sep + 1, s.cend(), [](QChar C) { return C != u'0'; }))
        throw EKOVInvalidValue(QStringLiteral("Feltet kan kun indeholde hele tal."), KOVInvalidValueCode::HeleTal);
}

// What a change by the user may leave: a valid text of at most MaxLength characters, holding
// nothing but the accepted characters and the thousand separators that the field itself shows.
bool TKOVNumEdit::AcceptsInput(const QString &Text) const
{
    for (const QChar c : Text) {
        if (c == Backspace || (!FAllowedChars.contains(c) && c != FormatSettings().ThousandSeparator))
            return false;
    }
    if (FMaxLength > 0 && Filtered(Text).size() > FMaxLength + (HeleTal() ? kHeleTalsDecimaler + 1 : 0))
        return false;
    return IsValidText(Text);
}

double TKOVNumEdit::GetKOVValue() const
{
    const QString t = text();
    if (t.isEmpty() || t == QLatin1String("-"))
        return NullValue();
    double value = 0;
    if (!TextToFloat(FilteredText(), value))
        return NullValue();
    return value;
}

void TKOVNumEdit::SetKOVValue(double Value)
{
    const TKOVSystemKlasse *system = SystemObject();
    if ((!system || system->UndefinedValues()) && Value == NullValueOf(FKOVDataType)) {
        SetOwnText(QString());
        return;
    }
    // The field's digits bound what the user types, not what it shows: a value set from code is shown
    // whole (a code of more digits than the field allows, or a field without digits set), never in
    // exponent form.
    if (FKOVThousandSeparator)
        SetOwnText(NumberText(Value, FKOVDecimaler, true));
    else
        SetOwnText(PrependZeros(NumberText(Value, FKOVDecimaler, false)));
}

qint64 TKOVNumEdit::GetValueAsInt64() const
{
    const double rounded = std::nearbyint(GetKOVValue());
    // 2^63: the first value above the range.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit))
        throw EKOVFrameworkError(
            QStringLiteral("TKOVNumEdit.GetValueAsInt64: %1 is outside the 64-bit range").arg(GetKOVValue()));
    return qint64(rounded);
}

QString TKOVNumEdit::FormatFloat(double Value, int Precision, int Digits, bool ThousandSeparators)
{
    if (!std::isfinite(Value))
        return QString::number(Value);
    Precision = qBound(1, Precision, 15);
    Digits = qMax(0, Digits);

    QString digits;
    int pointPos = 0;
    DecimalDigits(Value, digits, pointPos);
    if (Value != 0 && pointPos > Precision)
        return ExponentForm(Value, Precision);

    QString intPart;
    QString fracPart;
    if (Value == 0) {
        intPart = QStringLiteral("0");
    } else if (pointPos >= digits.size()) {
        intPart = digits + QString(pointPos - digits.size(), u'0');
    } else if (pointPos > 0) {
        intPart = digits.left(pointPos);
        fracPart = digits.mid(pointPos);
    } else {
        intPart = QStringLiteral("0");
        fracPart = QString(-pointPos, u'0') + digits;
    }

    // Round half away from zero to the decimals that both Digits and Precision allow.
    const int keep = qMin(Digits, Precision - qMax(pointPos, 0));
    if (fracPart.size() > keep) {
        const bool up = fracPart[keep] >= u'5';
        fracPart.truncate(keep);
        if (up) {
            QString all = intPart + fracPart;
            if (IncrementDigits(all))
                all.prepend(u'1');
            intPart = all.left(all.size() - keep);
            fracPart = all.right(keep);
        }
    }
    fracPart = fracPart.leftJustified(Digits, u'0');
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);

    const QString all = intPart + fracPart;
    const bool zero = std::all_of(all.cbegin(), all.cend(), [](QChar C) { return C == u'0'; });
    QString result = ThousandSeparators ? GroupThousands(intPart) : intPart;
    if (Digits > 0)
        result += FormatSettings().DecimalSeparator + fracPart;
    if (Value < 0 && !zero)
        result.prepend(u'-');
    return result;
}

QString TKOVNumEdit::NumberText(double Value, int Decimals, bool ThousandSeparators)
{
    return FormatFloat(Value, 15, Decimals, ThousandSeparators);
}

void TKOVNumEdit::SetOwnText(const QString &Text)
{
    const bool modified = isModified();
    QScopedValueRollback formatting(FFormatting, true);
    setText(Text);
    setModified(modified);
}

void TKOVNumEdit::FormatText()
{
    QScopedValueRollback formatting(FFormatting, true);
    QString s = FilteredText();
    const QChar separator = FormatSettings().DecimalSeparator;
    // A sign alone stays as typed: it reads as the empty field.
    if (s.isEmpty() || s == QLatin1String("-")) {
        SetOwnText(s);
        return;
    }
    qsizetype sep = s.indexOf(separator);
    // A whole number typed with a zero fraction ("3,00") is that number.
    if (sep >= 0 && HeleTal() && std::all_of(s.cbegin() + sep + 1, s.cend(), [](QChar C) { return C == u'0'; })) {
        s.truncate(sep);
        if (s.isEmpty() || s == QLatin1String("-"))
            s += u'0';
        sep = -1;
    }
    if (sep < 0) {
        if (FKOVDecimaler > 0)
            s += separator + QString(FKOVDecimaler, u'0');
        s = PrependZeros(s);
    } else {
        const int decimals = int(s.size() - sep - 1);
        if (decimals < FKOVDecimaler)
            s += QString(FKOVDecimaler - decimals, u'0');
        if (sep == 0)
            s.prepend(u'0');
        else if (sep == 1 && s.startsWith(u'-'))
            s.insert(1, u'0');
    }
    if (FKOVThousandSeparator) {
        double value = 0;
        if (TextToFloat(s, value))
            s = NumberText(value, FKOVDecimaler, true);
    }
    SetOwnText(s);
}

void TKOVNumEdit::Beep()
{
    QApplication::beep();
}

void TKOVNumEdit::SetFocus()
{
    if (FKOVThousandSeparator)
        FHighlightAllOnEntry = true;
    setFocus(Qt::OtherFocusReason);
}

void TKOVNumEdit::DoEnter()
{
    FTekstVedIndgang = text();
    if (FKOVThousandSeparator) {
        // Tab entry selects the whole text; it stays selected without the separators.
        const bool allSelected = !text().isEmpty() && selectedText() == text();
        SetOwnText(FilteredText());
        if (FHighlightAllOnEntry || allSelected) {
            FHighlightAllOnEntry = false;
            selectAll();
        }
    }
    TKOVCustomEdit::DoEnter();
}

void TKOVNumEdit::DoExit()
{
    if (!AfviserBroekVedGem()) {
        try {
            KontrollerHeleTal();
        } catch (const EKOVInvalidValue &) {
            SetOwnText(FTekstVedIndgang);
            Beep();
        }
    }
    FormatText();
    TKOVCustomEdit::DoExit();
}

void TKOVNumEdit::Change()
{
    FireChange();
    if (!KOVAutoskip() || !Modified())
        return;
    const QString t = text();
    const QChar separator = FormatSettings().DecimalSeparator;
    int full = FKOVDecimaler == 0 ? FKOVCifre : FKOVCifre + FKOVDecimaler + 1;
    if (t.contains(u'-'))
        ++full;
    const int caret = cursorPosition();
    if (t.size() == full && caret == full) {
        AutoSkip();
        return;
    }
    const qsizetype sep = t.indexOf(separator);
    if (FKOVDecimaler > 0 && sep >= 0 && !t.endsWith(u'-') && t.size() - sep - 1 == FKOVDecimaler && caret == t.size())
        AutoSkip();
}

void TKOVNumEdit::ToggleSign()
{
    QString t = text();
    const bool selection = hasSelectedText();
    const int selStart = selection ? selectionStart() : cursorPosition();
    int caret = 0;
    if (selStart != 0 || !selection) {
        if (t.startsWith(u'-')) {
            t.remove(0, 1);
            const qsizetype next = t.indexOf(u'-');
            if (next >= 0)
                t.remove(next, 1);
            caret = qMax(0, selStart - 1);
        } else {
            t.prepend(u'-');
            caret = selStart + 1;
        }
    } else {
        t.remove(0, selectionLength());
        t.prepend(u'-');
        caret = 1;
    }
    QScopedValueRollback internal(FInternalChange, true);
    ReplaceTextByUser(t, qMin(caret, int(t.size())));
}

void TKOVNumEdit::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers modifiers = Event->modifiers();
    // The control characters of the keyboard's copy, cut, paste, undo and the like are dropped.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && Event->key() >= Qt::Key_A
        && Event->key() <= Qt::Key_Z) {
        Event->accept();
        return;
    }
    const QString typed = Event->text();
    if (typed.size() == 1 && typed[0].isPrint()) {
        const QChar c = typed[0];
        if (!FAllowedChars.contains(c)) {
            Event->accept();
            return;
        }
        if (c == u'-' && !text().isEmpty()) {
            ToggleSign();
            Event->accept();
            return;
        }
        // A field that shows the value 0 takes the first digit typed behind it in its place: the 0 would
        // only take one of the field's digits (3001 typed into a four-digit "0" gave 300).
        if (c.isDigit() && !hasSelectedText() && text() == QStringLiteral("0") && cursorPosition() == 1) {
            ReplaceTextByUser(QString(c), 1);
            Event->accept();
            return;
        }
    }
    TKOVCustomEdit::keyPressEvent(Event);
}

bool TKOVNumEdit::event(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // A change the user tried that would leave an invalid text is undone, with a beep.
        FRejected = false;
        const bool result = TKOVCustomEdit::event(Event);
        if (FRejected)
            Beep();
        FRejected = false;
        return result;
    }
    default:
        return TKOVCustomEdit::event(Event);
    }
}
