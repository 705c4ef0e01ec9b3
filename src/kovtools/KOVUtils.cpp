/*
 * Converts Variants and texts to numbers, Booleans and object references, edits and matches text,
 * and reads or writes published properties by name. The conversions share a few helpers: VarToInt
 * takes its texts to StrToInt and its numbers to the 64-bit conversion, and VarToBoolean falls
 * back on VarToFloat; these raise EConvertError for input they cannot read. The changeable shared
 * state is the FormatSettings object, which IsNumericText reads, while VarToFloat goes by the
 * fixed FormatLocale. Property access looks up the class record first and leaves the conversion of
 * a written value to the property's setter.
 */
#include "kovtools/KOVUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QLocale>

#include "kovtools/KOVClass.h"
#include "platform/TObject.h"
#include "platform/Variants.h"

TFormatSettings TFormatSettings::Danish()
{
    TFormatSettings s;
    s.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    s.DateSeparator = u'-';
    s.TimeSeparator = u':';
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    return s;
}

// Hands out the one shared object by reference, built on the first call, so a change made through
// it holds for later callers. It does not reach VarToFloat, which parses with FormatLocale.
TFormatSettings &FormatSettings()
{
    static TFormatSettings settings = TFormatSettings::Danish();
    return settings;
}

const QLocale &FormatLocale()
{
    static const QLocale locale(QLocale::Danish, QLocale::Denmark);
    return locale;
}

namespace {

[[noreturn]] void RaiseNotInteger(const QString &S)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(S));
}

QString VariantTypeName(const QVariant &V)
{
    if (VarIsNull(V))
        return QStringLiteral("Null");
    return QString::fromLatin1(V.metaType().name());
}

[[noreturn]] void RaiseVariantCast(const QVariant &V, const char *Target)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(VariantTypeName(V), QLatin1String(Target)));
}

// Does the work for both integer widths. Target is merely the type name for the error message, so
// a failure under VarToInt speaks of "Integer" although the value is computed in 64 bits here.
qint64 VarToInt64(const QVariant &V, const char *Target)
{
    if (VarIsNull(V) || VarIsObject(V))
        RaiseVariantCast(V, Target);
    if (VarIsText(V)) {
        bool ok = false;
        const qint64 n = V.toString().trimmed().toLongLong(&ok);
        if (!ok)
            RaiseVariantCast(V, Target);
        return n;
    }
    const int id = V.metaType().id();
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = V.toDouble();
        // Halves round to the even neighbour, as the platform's variant conversion does.
        const double r = std::nearbyint(d);
        // The upper test is >= because the largest qint64 has no exact double: it becomes 2^63,
        // one too many. The lower limit, -2^63, is exact and therefore allowed. NaN and the
        // infinities are caught by isfinite; casting such values would be undefined.
        if (!std::isfinite(r) || r < double(std::numeric_limits<qint64>::min())
            || r >= double(std::numeric_limits<qint64>::max()))
            RaiseVariantCast(V, Target);
        return qint64(r);
    }
    if (VarIsNumeric(V))
        return V.toLongLong();
    RaiseVariantCast(V, Target);
}

} // namespace

int DigitsToInt(const QString &Text)
{
    bool ok = !Text.isEmpty();
    for (QChar ch : Text)
        ok = ok && ch >= u'0' && ch <= u'9';
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
    return Text.toInt();
}

// Parses by hand: leading blanks, one optional sign, then digits to the end of the text. A
// trailing blank, a lone sign or an empty text raises.
int StrToInt(const QString &S)
{
    int i = 0;
    const int n = S.size();
    while (i < n && S.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (S.at(i) == u'-' || S.at(i) == u'+')) {
        negative = S.at(i) == u'-';
        ++i;
    }
    if (i == n)
        RaiseNotInteger(S);
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = S.at(i);
        if (c < u'0' || c > u'9')
            RaiseNotInteger(S);
        value = value * 10 + (c.unicode() - u'0');
        // Stops before the 64-bit value can overflow on a long text. The limit is one above the
        // int maximum so that "-2147483648" passes, since its digits are read before the sign is
        // applied; "2147483648" gets through here too and is refused by the range check after the
        // loop.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            RaiseNotInteger(S);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        RaiseNotInteger(S);
    return int(value);
}

int VarToInt(const QVariant &Value)
{
    // Texts take StrToInt here, so "12 " raises, while the 64-bit conversion trims both ends and
    // reads 12.
    if (VarIsText(Value))
        return StrToInt(Value.toString());
    const qint64 n = VarToInt64(Value, "Integer");
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        RaiseVariantCast(Value, "Integer");
    return int(n);
}

qint64 VarToInt64(const QVariant &Value)
{
    return VarToInt64(Value, "Int64");
}

double VarToFloat(const QVariant &Value)
{
    if (VarIsNull(Value) || VarIsObject(Value))
        RaiseVariantCast(Value, "Double");
    if (VarIsText(Value)) {
        const QString s = Value.toString().trimmed();
        bool ok = false;
        // The Danish reading goes first and decides texts that both locales accept: "1.500" is
        // 1500, with the point as thousand separator. Swapping the two attempts would turn it into
        // 1.5. "2,5" gives 2.5 on the first attempt.
        double d = FormatLocale().toDouble(s, &ok);
        if (!ok)
            d = QLocale::c().toDouble(s, &ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
        return d;
    }
    if (VarIsNumeric(Value))
        return Value.toDouble();
    RaiseVariantCast(Value, "Double");
}

bool VarToBoolean(const QVariant &Value)
{
    if (VarIsText(Value)) {
        const QString s = Value.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Other texts must be numbers: "0" and "0,0" are False, "2" is True, and a word such as
        // "yes" raises the floating point error from VarToFloat.
        return VarToFloat(Value) != 0;
    }
    if (VarIsNumeric(Value))
        return Value.toDouble() != 0;
    RaiseVariantCast(Value, "Boolean");
}

TObject *VarToObjectRef(const QVariant &Value)
{
    if (VarIsNull(Value) || VarIsObject(Value))
        return VarToObject(Value);
    // Only the integer 0 stands for "no object"; any other number is no reference we could trust.
    if (VarIsNumeric(Value) && Value.toDouble() == 0)
        return nullptr;
    // An empty text means no object; a text with content, even "0", falls through to the error.
    if (VarIsText(Value) && Value.toString().isEmpty())
        return nullptr;
    RaiseVariantCast(Value, "TObject");
}

void RaisePropertyClassMismatch(const TObject *Instance, const TKOVPropInfo *Prop, const TObject *Given)
{
    throw EKOVFrameworkError(QStringLiteral("SetPropertyByName: property %1 of class [%2] takes a %3, not a %4")
                                 .arg(Prop->Name, ClassNameOf(Instance), Prop->TypeName(), ClassNameOf(Given)));
}

QString VarToText(const QVariant &Value)
{
    if (VarIsNull(Value))
        return QString();
    return Value.toString();
}

void ReplaceChar(QString &S, QChar OldChar, QChar NewChar)
{
    S.replace(OldChar, NewChar);
}

QString QuoteText(const QString &S)
{
    QString inner = S;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// Width is a minimum, so nothing is cut off. "42" padded with "0" to width 5 gives "00042" when
// Left and "42000" otherwise.
void PadString(const QString &Text, int Width, QChar PadChar, QString &Result, bool Left)
{
    if (Text.size() >= Width) {
        Result = Text;
        return;
    }
    const QString fill(Width - Text.size(), PadChar);
    Result = Left ? fill + Text : Text + fill;
}

QString PadString(const QString &Text, int Width, QChar PadChar, bool Left)
{
    QString result;
    PadString(Text, Width, PadChar, result, Left);
    return result;
}

bool IsNumericText(const QString &S)
{
    // Takes the separator from the changeable settings, so the same text may count as numeric or
    // not after they change. Thousand separators are refused: with the Danish settings "1.000"
    // fails and "1000,5" passes.
    const QChar decimal = FormatSettings().DecimalSeparator;
    bool seenDecimal = false;
    for (int i = 0; i < S.size(); ++i) {
        const QChar c = S.at(i);
        if (c >= u'0' && c <= u'9')
            continue;
        if (c == decimal && !seenDecimal) {
            seenDecimal = true;
            continue;
        }
        if (c == u'-' && i == 0)
            continue;
        return false;
    }
    return true;
}

QString StripMnemonic(const QString &Text)
{
    QString shown;
    shown.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // The increment inside the condition steps over the "&", so the character after it is
        // appended unexamined. That is how "&&" leaves one "&": "Save && E&xit" becomes "Save &
        // Exit". A single "&" at the very end has nothing after it and is dropped.
        if (Text.at(i) == u'&' && ++i == Text.size())
            break;
        shown += Text.at(i);
    }
    return shown;
}

// A text without Ch comes back whole, not empty; CopyAfterLast does the same.
QString CopyUpTo(const QString &S, QChar Ch)
{
    const qsizetype p = S.indexOf(Ch);
    return p < 0 ? S : S.left(p);
}

QString CopyUpToFrom(const QString &S, int Index, QChar Ch)
{
    // Turns the 1-based Index into a 0-based one; 0 and negative values count as 1. At most 10000
    // characters from there are looked at, so a longer stretch without Ch is cut at that length.
    const int from = qMax(Index, 1) - 1;
    return CopyUpTo(S.mid(from, 10000), Ch);
}

QString CopyAfterLast(const QString &S, QChar Ch)
{
    const qsizetype p = S.lastIndexOf(Ch);
    return p < 0 ? S : S.mid(p + 1);
}

QString CopyLeft(const QString &S, int Count)
{
    // The test is needed because QString::left returns the whole text for a negative count.
    return Count <= 0 ? QString() : S.left(Count);
}

QString ReverseText(const QString &S)
{
    // By code point, so that characters outside the basic plane keep their surrogate pairs intact.
    QList<uint> ucs4 = S.toUcs4();
    std::reverse(ucs4.begin(), ucs4.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()), ucs4.size());
}

int LastPos(const QString &Sub, const QString &S)
{
    if (Sub.isEmpty() || S.isEmpty() || S.size() < Sub.size())
        return 0;
    // lastIndexOf answers -1 when Sub is absent, so adding 1 gives both the 1-based position and
    // the 0 for "not found".
    return int(S.lastIndexOf(Sub)) + 1;
}

QString ReplaceAll(const QString &Text, const QString &Old, const QString &New)
{
    // An empty Old occurs nowhere; replacing it would never end.
    if (Old.isEmpty())
        return Text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = Text.indexOf(Old, from);
        if (p < 0)
            break;
        result += QStringView(Text).mid(from, p - from);
        result += New;
        // Continues behind the match in the source text, which keeps New from being searched and
        // matches from overlapping: replacing "aa" by "b" in "aaa" gives "ba".
        from = p + Old.size();
    }
    result += QStringView(Text).mid(from);
    return result;
}

bool MatchWildcard(const QString &S, const QString &Pattern, bool CaseSensitive)
{
    // Bottom-up form of the recursive rule set: at(i, j) tells whether S from i matches Pattern from j.
    // Only a pattern rest of exactly "*" matches an exhausted text; an empty rest matches only the end.
    const qsizetype n = S.size(), m = Pattern.size();
    auto same = [CaseSensitive](QChar A, QChar B) { return CaseSensitive ? A == B : A.toUpper() == B.toUpper(); };
    // Two rows replace the full table: next holds the results for i + 1, cur those for i. Row n is
    // filled without reading next, so its starting contents do not matter.
    std::vector<char> next(m + 1), cur(m + 1);
    for (qsizetype i = n; i >= 0; --i) {
        for (qsizetype j = m; j >= 0; --j) {
            bool r;
            if (j == m - 1 && Pattern.at(j) == u'*')
                r = true;
            else if (i == n)
                r = j == m;
            else if (j == m)
                r = false;
            else if (Pattern.at(j) == u'*')
                r = cur[j + 1] || next[j];
            else if (Pattern.at(j) == u'?')
                r = next[j + 1];
            else
                r = same(S.at(i), Pattern.at(j)) && next[j + 1];
            cur[j] = r;
        }
        // After the swap the finished row is in next, also after the last round, which is why the
        // answer is read from next[0] and not from cur.
        std::swap(next, cur);
    }
    return next[0];
}

bool Modulus11Check(const QString &Digits)
{
    const qsizetype n = Digits.size();
    if (n == 0)
        return false;
    for (QChar c : Digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    int sum = 0;
    int weight = 2;
    // Starts left of the check digit. For "1236" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5,
    // and the check digit 11 - 5 = 6, so the text passes.
    for (qsizetype i = n - 2; i >= 0; --i) {
        sum += (Digits.at(i).unicode() - u'0') * weight;
        weight = weight == 7 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    // Remainder 1 would call for the check digit 10, which does not fit in one digit, so such
    // numbers are refused. Remainder 0 gives 11, which the final modulus turns into 0.
    if (r == 1)
        return false;
    return Digits.at(n - 1).unicode() - u'0' == (11 - r) % 11;
}

QString SerializeString(const QString &S)
{
    // The length counts UTF-16 units, as the reader does when it cuts the text out. Because of it
    // S may contain blanks or even "String:" itself.
    return QStringLiteral("String: ") + QString::number(S.size()) + QLatin1Char(' ') + S;
}

QString ReadSerializedString(const QString &S, int &Position)
{
    // Position is 1-based; p is the 0-based index.
    qsizetype p = qMax(Position, 1) - 1;
    auto word = [&S](qsizetype From) {
        const qsizetype blank = S.indexOf(u' ', From);
        return blank < 0 ? S.mid(From) : S.mid(From, blank - From);
    };
    if (p > S.size())
        return QString();
    const QString tag = word(p);
    if (tag != QLatin1String("String:"))
        return QString();
    p += tag.size() + 1;
    const QString lengthText = word(qMin(p, S.size()));
    const int length = StrToInt(lengthText);
    // A negative length would move the reader backwards.
    if (length < 0)
        RaiseNotInteger(lengthText);
    p += lengthText.size() + 1;
    const QString result = S.mid(qMin(p, S.size()), length);
    // Set last, so an exception from a bad length leaves the caller's Position unchanged. For
    // "String: 3 abc" read at 1, the text starts at index 10 and Position becomes 14, where a
    // directly following serialized text would begin.
    Position = int(p + length) + 1;
    return result;
}

bool InheritsFromClassName(const TKOVClass *Class, const QString &Name)
{
    if (!Class)
        return false;
    // "TObject" is answered without asking the class record, but a null class is refused before
    // that, even for this name.
    return Name == QLatin1String("TObject") || Class->InheritsFromName(Name);
}

void SetPropertyByName(TObject *Instance, const QString &Name, const QVariant &Value)
{
    // A null Instance or one without a class record ends up without a property and raises the same
    // "does not exist" error as an unknown name. GetPropertyValue answers Null in these cases
    // instead.
    const TKOVClass *cls = Instance ? Instance->ClassType() : nullptr;
    const TKOVPropInfo *prop = cls ? cls->FindProperty(Name) : nullptr;
    const QString className = ClassNameOf(Instance);
    if (!prop)
        throw Exception(
            QStringLiteral("SetPropertyByName: property does not exist, %1 in class [%2]").arg(Name, className));
    if (prop->IsReadOnly())
        throw Exception(
            QStringLiteral("SetPropertyByName: property is read only, %1 in class [%2]").arg(Name, className));

    switch (prop->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkSet:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkUString:
    case TTypeKind::tkClass:
    case TTypeKind::tkInt64:
        prop->Set(Instance, Value);
        break;
    default:
        break;
    }
}

QVariant GetPropertyValue(const TObject *Instance, const QString &Name)
{
    const TKOVClass *cls = Instance ? Instance->ClassType() : nullptr;
    const TKOVPropInfo *prop = cls ? cls->FindProperty(Name) : nullptr;
    if (!prop)
        return VarNull();
    switch (prop->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
        return prop->Get(Instance).toInt();
    case TTypeKind::tkClass:
        // Passes the object through VarToObject and back, so the caller gets the Variant form that
        // VarFromObject makes, whatever the getter returned.
        return VarFromObject(VarToObject(prop->Get(Instance)));
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        return prop->Get(Instance).toString().left(1);
    case TTypeKind::tkFloat:
        return prop->Get(Instance).toDouble();
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkUString:
        return prop->Get(Instance).toString();
    default:
        return VarNull();
    }
}
