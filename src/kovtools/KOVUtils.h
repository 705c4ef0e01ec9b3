#pragma once

// Declares EConvertError and TFormatSettings.
//
// Text routines, the modulus-11 check, a length-prefixed text encoding and access to published
// properties by name. All are free functions without state. Text positions are 1-based, as in the
// business code that calls them.

#include <QChar>
#include <QString>
#include <QVariant>

#include "platform/Exception.h"

class QLocale;
class TKOVClass;
class TKOVPropInfo;
class TObject;

// A text that cannot be converted to the number or value asked for.
class EConvertError : public Exception
{
    Q27_EXCEPTION_CLASS(EConvertError)
public:
    using Exception::Exception;
};

// The client's regional settings. The client always runs with the Danish settings, whatever the
// user's own locale says, so formats and separators are fixed here in one place.
struct TFormatSettings
{
    QString ShortDateFormat;
    QChar DateSeparator;
    QChar TimeSeparator;
    QChar DecimalSeparator;
    QChar ThousandSeparator;

    static TFormatSettings Danish();
};

// The settings in force (the Danish ones unless a test changed them).
TFormatSettings &FormatSettings();
// The locale used for month and day names.
const QLocale &FormatLocale();

// The decimal integer of S: an optional sign and digits, leading blanks allowed. Raises EConvertError.
int StrToInt(const QString &S);
// The integer of a text of digits only, as the masked edits hold it: a sign or a blank left in the
// text raises EConvertError.
int DigitsToInt(const QString &Text);
// The Variant as text; Null gives the empty text.
QString VarToText(const QVariant &Value);

// The framework's variant conversions, used by every setter of a published property. Each raises
// EConvertError for a value without the form asked for; Null is no number.
//
// The Variant as an integer: numbers rounded, Booleans 0/1, texts through StrToInt.
int VarToInt(const QVariant &Value);
// The same for 64-bit integers; texts are decimal integers.
qint64 VarToInt64(const QVariant &Value);
// The Variant as a float; a text is read with the Danish decimal comma or, failing that, with a
// decimal point.
double VarToFloat(const QVariant &Value);
// The texts "True" and "False" (any case), otherwise any number, 0 being False.
bool VarToBoolean(const QVariant &Value);
// The object a value refers to: an object, or null for Null, the number 0 and the empty text.
TObject *VarToObjectRef(const QVariant &Value);
// Raises EKOVFrameworkError: the object property Prop of Instance was given an object of a class it
// does not take.
[[noreturn]] void RaisePropertyClassMismatch(const TObject *Instance, const TKOVPropInfo *Prop, const TObject *Given);

void ReplaceChar(QString &S, QChar OldChar, QChar NewChar);
// S between single quotes with every single quote inside doubled (an SQL literal).
QString QuoteText(const QString &S);
// Text filled with PadChar up to Width characters, in front when Left; a text as long or longer stays.
void PadString(const QString &Text, int Width, QChar PadChar, QString &Result, bool Left);
QString PadString(const QString &Text, int Width, QChar PadChar, bool Left);
// Digits, at most one decimal separator and a leading minus; the empty text and "-" count as numeric.
bool IsNumericText(const QString &S);
// The text as a caption shows it: the "&" that marks a mnemonic dropped, "&&" shown as one "&".
QString StripMnemonic(const QString &Text);
QString CopyUpTo(const QString &S, QChar Ch);
QString CopyUpToFrom(const QString &S, int Index, QChar Ch);
QString CopyAfterLast(const QString &S, QChar Ch);
QString CopyLeft(const QString &S, int Count);
QString ReverseText(const QString &S);
// 1-based position of the last occurrence of Sub in S; 0 when there is none or either text is empty.
int LastPos(const QString &Sub, const QString &S);
// Every non-overlapping occurrence of Old, left to right, replaced by New; inserted text is not searched.
QString ReplaceAll(const QString &Text, const QString &Old, const QString &New);
// "*" matches any run of characters, "?" exactly one.
bool MatchWildcard(const QString &S, const QString &Pattern, bool CaseSensitive);
// The last digit is the modulus-11 check digit of the others (weights 2..7 from the right, repeating).
bool Modulus11Check(const QString &Digits);

// "String: <length> <text>", read back by ReadSerializedString.
QString SerializeString(const QString &S);
// Reads one SerializeString text at the 1-based Position and moves Position past it. When the text
// there does not begin with "String:", answers the empty text and leaves Position alone; a length that
// is not a number raises EConvertError.
QString ReadSerializedString(const QString &S, int &Position);

// True when the class or one of its ancestors has exactly the name Name (case-sensitive).
bool InheritsFromClassName(const TKOVClass *Class, const QString &Name);

// Writes a published property of any object with a class record; its setter converts the Variant to
// the property's kind (see the conversions above). Variant and other kinds without a conversion are
// left as they are.
void SetPropertyByName(TObject *Instance, const QString &Name, const QVariant &Value);
// Reads a published property; Null when the object has no such property or its kind has no Variant form.
QVariant GetPropertyValue(const TObject *Instance, const QString &Name);
