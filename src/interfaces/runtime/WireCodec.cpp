/*
 * Converts between C++ values and the JSON of requests, answers and exceptions, driven by type,
 * member and operation tables rather than by code per class. Encode and Decode recurse over a
 * TWireType, reaching untyped storage through the functions and sizes in that table, and the
 * policy bits of the operation decide how lenient reading is. WriteArgs and ReadAnswer handle the
 * calling side, ReadArgs and WriteAnswer the answering side, and both sides must agree on the
 * wrapping of results and out parameters. A failed read collects its place while the exception
 * unwinds, and ReadAnswer adds the operation's name. The Masked functions return copies with
 * secret values blanked.
 */
#include "interfaces/runtime/WireCodec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireCodecIntern.h"
#include "platform/Base64.h"
#include "platform/Win1252.h"

EWireIndexError::EWireIndexError(long long Index)
    : EWireError(QStringLiteral("List index out of bounds (%1)").arg(Index))
{ }

// The tag separates this constructor from the one that formats an index: Message is taken as it
// stands, so a located message is not wrapped in the index text again.
EWireIndexError::EWireIndexError(TLocated, QString Message)
    : EWireError(std::move(Message))
{ }

// Each error class builds its own copy, because make_exception_ptr keeps the static type of its
// argument. Built in the base class alone, a located index error would reach the handlers as a
// plain EWireError.
std::exception_ptr EWireIndexError::WithMessage(QString Message) const
{
    return std::make_exception_ptr(EWireIndexError(TLocated(), std::move(Message)));
}

std::exception_ptr EWireConvertError::WithMessage(QString Message) const
{
    return std::make_exception_ptr(EWireConvertError(std::move(Message)));
}

std::exception_ptr EWireError::WithMessage(QString Message) const
{
    return std::make_exception_ptr(EWireError(std::move(Message)));
}

// Steps arrive from the innermost outwards as the exception unwinds, hence the prepend. A failure
// in item 2 of a member named items first gets "[2]", then ".items", then "returnValue", and ends
// as "returnValue.items[2]".
void EWireError::Within(const QString &Step)
{
    FPlace.prepend(Step);
}

// Throws a new exception whose message joins the interface's short name, the operation, the place
// and the old message, in the form "Short.Op returnValue.items[2]: message". An operation without
// an interface leaves the part before the dot empty.
void EWireError::RaiseLocated(const TWireOperation &Op) const
{
    const auto latin1
        = [](std::string_view Text) { return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())); };
    std::rethrow_exception(WithMessage(latin1(Op.Interface ? Op.Interface->ShortName : std::string_view())
        + QLatin1Char('.') + latin1(Op.Name) + QLatin1Char(' ') + FPlace + QStringLiteral(": ") + Message()));
}

namespace Wire {

namespace {

using boost::json::kind;
using Intern::TScalar;
using Intern::View;

QString KindName(kind Kind)
{
    switch (Kind) {
    case kind::null:
        return QStringLiteral("null");
    case kind::bool_:
        return QStringLiteral("boolean");
    case kind::int64:
    case kind::uint64:
    case kind::double_:
        return QStringLiteral("number");
    case kind::string:
        return QStringLiteral("string");
    case kind::array:
        return QStringLiteral("array");
    case kind::object:
        return QStringLiteral("object");
    }
    return QString();
}

QString KindName(const boost::json::value &Json)
{
    return KindName(Json.kind());
}

QString TypeName(const TWireType &Type)
{
    return QString::fromLatin1(Type.Name.data(), static_cast<qsizetype>(Type.Name.size()));
}

[[noreturn]] void KindMismatch(const TWireType &Type, kind Kind)
{
    throw EWireConvertError(QStringLiteral("JSON %1 cannot be read as %2").arg(KindName(Kind), TypeName(Type)));
}

[[noreturn]] void KindMismatch(const TWireType &Type, const boost::json::value &Json)
{
    KindMismatch(Type, Json.kind());
}

[[noreturn]] void NotANumber(const TWireType &Type, std::string_view Text)
{
    throw EWireConvertError(
        QStringLiteral("'%1' is not a valid %2 value")
            .arg(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())), TypeName(Type)));
}

void SetString(boost::json::value &Out, const QString &Text)
{
    const QByteArray utf8 = Text.toUtf8();
    Out.emplace_string().assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The JSON value as the scalar readers see it.
TScalar ScalarOf(const boost::json::value &Json)
{
    TScalar scalar;
    scalar.Kind = Json.kind();
    switch (scalar.Kind) {
    case kind::int64:
        scalar.Int64 = Json.get_int64();
        break;
    case kind::uint64:
        scalar.UInt64 = Json.get_uint64();
        break;
    case kind::double_:
        scalar.Double = Json.get_double();
        break;
    case kind::bool_:
        scalar.Bool = Json.get_bool();
        break;
    case kind::string:
        // Only a view is taken, so the scalar must not be used after the JSON value is changed or
        // destroyed.
        scalar.Text = View(Json.get_string());
        break;
    default:
        break;
    }
    return scalar;
}

// The text of a JSON number as the lenient conversions see it.
std::string NumberText(const TScalar &Json)
{
    std::string text;
    // Doubles go through the wire's own writer, so a number read into a text member looks as it
    // would in an answer: 1e15 gives "1E15". Decode settles null before it comes here.
    if (Json.Kind == kind::double_)
        AppendDouble(text, Json.Double);
    else if (Json.Kind == kind::uint64)
        AppendCompact(text, boost::json::value(Json.UInt64));
    else
        AppendCompact(text, boost::json::value(Json.Int64));
    return text;
}

// A number sent as text: blanks around it and a leading '+' are allowed; Number is long long or double.
template<class Number>
bool ParseNumber(std::string_view Text, Number &Out)
{
    const char *begin = Text.data();
    const char *end = begin + Text.size();
    while (begin != end && *begin == ' ')
        ++begin;
    while (end != begin && end[-1] == ' ')
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    // The whole text must be used up: "12x" stops at the x and is refused. "12.7" read as a long
    // long stops at the point and is refused too, which makes ReadInteger try it again as a
    // double.
    const auto result = std::from_chars(begin, end, Out);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

[[noreturn]] void OutOfRange(const TWireType &Type, const QString &Number)
{
    throw EWireConvertError(QStringLiteral("%1 is out of range for %2").arg(Number, TypeName(Type)));
}

// The parser reads a number beyond the double range as an infinity, which no type of the wire holds.
double FiniteDouble(const TWireType &Type, const TScalar &Json)
{
    const double value = Json.Double;
    if (!std::isfinite(value))
        OutOfRange(Type, QString::number(value));
    return value;
}

// A double as an integer of [low, high] without its fraction. The range is checked before the
// conversion, which is undefined for a double outside long long (NaN and the infinities among them).
long long IntegerInRange(const TWireType &Type, double Value, long long Low, long long High)
{
    // 2^63, the first double above the long long range; every whole double below it converts exactly.
    constexpr double kLongLongEnd = 9223372036854775808.0;
    const double truncated = std::trunc(Value);
    // Written as a negated range so that NaN, for which each comparison is false, is refused as
    // well. The lower bound is inclusive because -2^63 is itself a long long, while 2^63 is not.
    if (!(truncated >= -kLongLongEnd && truncated < kLongLongEnd))
        OutOfRange(Type, QString::number(Value));
    const long long whole = static_cast<long long>(truncated);
    // The limits apply to the truncated number: for an int, 2147483647.9 is accepted as
    // 2147483647, and 2147483648.0 is out of range.
    if (whole < Low || whole > High)
        OutOfRange(Type, QString::number(Value));
    return whole;
}

// Reads a number of any JSON kind as an integer within [Low, High]. Text and booleans are accepted
// only without rpStrictKinds, whereas fractions are cut off under either policy. The callers pass
// the limits of their target type, so their narrowing casts lose nothing.
long long ReadInteger(const TWireType &Type, const TScalar &Json, unsigned Policy, long long Low, long long High)
{
    long long value = 0;
    switch (Json.Kind) {
    case kind::int64:
        value = Json.Int64;
        break;
    case kind::uint64:
        // Compared as unsigned before the cast, since a value above the long long range would turn
        // negative and could then pass the check below. This needs a High that is not negative.
        if (Json.UInt64 > static_cast<unsigned long long>(High))
            OutOfRange(Type, QString::number(Json.UInt64));
        value = static_cast<long long>(Json.UInt64);
        break;
    case kind::double_:
        return IntegerInRange(Type, Json.Double, Low, High);
    case kind::string:
        if (Policy & rpStrictKinds)
            KindMismatch(Type, Json.Kind);
        // Text that is no plain integer gets a second try as a double: "12.7" gives 12 and "1e3"
        // gives 1000. An integer too large for long long also lands there, so
        // "9223372036854775808" is reported as out of range and not as an invalid number.
        if (!ParseNumber(Json.Text, value)) {
            double d = 0;
            if (!ParseNumber(Json.Text, d))
                NotANumber(Type, Json.Text);
            return IntegerInRange(Type, d, Low, High);
        }
        break;
    case kind::bool_:
        if (Policy & rpStrictKinds)
            KindMismatch(Type, Json.Kind);
        value = Json.Bool ? 1 : 0;
        break;
    default:
        KindMismatch(Type, Json.Kind);
    }
    if (value < Low || value > High)
        OutOfRange(Type, QString::number(value));
    return value;
}

double ReadDouble(const TWireType &Type, const TScalar &Json, unsigned Policy)
{
    switch (Json.Kind) {
    case kind::double_:
        return FiniteDouble(Type, Json);
    case kind::int64:
        // Whole numbers beyond 2^53 may be rounded here: 9007199254740993 becomes
        // 9007199254740992.
        return static_cast<double>(Json.Int64);
    case kind::uint64:
        return static_cast<double>(Json.UInt64);
    case kind::string: {
        if (Policy & rpStrictKinds)
            KindMismatch(Type, Json.Kind);
        // Infinities and NaN are no numbers of the wire, whatever the text parser makes of them.
        double value = 0;
        if (!ParseNumber(Json.Text, value) || !std::isfinite(value))
            NotANumber(Type, Json.Text);
        return value;
    }
    case kind::bool_:
        if (Policy & rpStrictKinds)
            KindMismatch(Type, Json.Kind);
        return Json.Bool ? 1.0 : 0.0;
    default:
        KindMismatch(Type, Json.Kind);
    }
}

bool ReadBoolean(const TWireType &Type, const TScalar &Json, unsigned Policy)
{
    if (Json.Kind == kind::bool_)
        return Json.Bool;
    if (Policy & rpStrictKinds)
        KindMismatch(Type, Json.Kind);
    switch (Json.Kind) {
    case kind::int64:
        return Json.Int64 != 0;
    case kind::uint64:
        return Json.UInt64 != 0;
    case kind::double_:
        return FiniteDouble(Type, Json) != 0;
    case kind::string:
        // The comparison is exact: "True" and "1" read as false and raise no error.
        return Json.Text == "true";
    default:
        KindMismatch(Type, Json.Kind);
    }
}

// Text of a JSON value; UTF-8 in Utf8 when it is a string, else the number's or boolean's text.
std::string_view ReadText(const TWireType &Type, const TScalar &Json, unsigned Policy, std::string &Scratch)
{
    // The view returned points either into the JSON's own text or into Scratch, so the caller must
    // keep both alive and unchanged until it has converted the text.
    if (Json.Kind == kind::string)
        return Json.Text;
    if ((Policy & rpStrictKinds) || Json.Kind == kind::object || Json.Kind == kind::array)
        KindMismatch(Type, Json.Kind);
    // Called for its exception alone: an infinity is refused here with the name of the type being
    // read, before NumberText would fail on it with a message that lacks it.
    if (Json.Kind == kind::double_)
        FiniteDouble(Type, Json);
    Scratch = Json.Kind == kind::bool_ ? std::string(Json.Bool ? "true" : "false") : NumberText(Json);
    return Scratch;
}

// The ordinal of an enumeration object: its "value" read as text and converted to an integer, so a
// number and a string of digits serve alike.
int ReadEnum(const TWireType &Type, const boost::json::value *Json)
{
    // A null pointer stands for an enumeration that is absent where the policy does not read that
    // as zero. An object without "value" is an error under every policy.
    if (!Json)
        throw EWireConvertError(QStringLiteral("The enumeration %1 is missing").arg(TypeName(Type)));
    if (!Json->is_object())
        KindMismatch(Type, *Json);
    const boost::json::value *value = Json->get_object().if_contains("value");
    if (!value)
        throw EWireConvertError(QStringLiteral("'' is not a valid integer value"));
    return Intern::EnumOrdinal(Type, ScalarOf(*value));
}

// A value absent from the answer, or null where that reads as absent, of a scalar type.
void DecodeAbsentScalar(const TWireType &Type, void *Value, unsigned Policy)
{
    // Resets the target instead of skipping it, so a value that is decoded into again does not
    // keep its former content. A character is the one scalar whose absence can be an error, under
    // rpRequireChar.
    switch (Type.Kind) {
    case TWireKind::Long:
        *static_cast<int *>(Value) = 0;
        break;
    case TWireKind::LongLong:
        *static_cast<qint64 *>(Value) = 0;
        break;
    case TWireKind::Double:
        *static_cast<double *>(Value) = 0.0;
        break;
    case TWireKind::Boolean:
        *static_cast<bool *>(Value) = false;
        break;
    case TWireKind::String:
    case TWireKind::WString:
        static_cast<QString *>(Value)->clear();
        break;
    case TWireKind::Char:
        if (Policy & rpRequireChar)
            throw EWireConvertError(QStringLiteral("The character is missing"));
        *static_cast<QChar *>(Value) = QChar();
        break;
    case TWireKind::Octets:
        static_cast<QByteArray *>(Value)->clear();
        break;
    default:
        break;
    }
}

const boost::json::value *FindMember(const boost::json::object &Object, std::size_t Index, std::string_view Key)
{
    // Members usually arrive in declaration order; try that place before the hash lookup.
    if (Index < Object.size()) {
        // The key is compared before the place is trusted, so order affects speed and not the
        // result. One extra member at the front shifts the others by one place and sends them to
        // the lookup.
        const auto &candidate = Object.begin()[Index];
        if (View(candidate.key()) == Key)
            return &candidate.value();
    }
    return Object.if_contains(boost::json::string_view(Key.data(), Key.size()));
}

// Walks the member table, not the JSON, so members the table does not know are ignored. A null
// Object makes each member absent, and the policy then decides whether a member becomes empty or
// fails.
void DecodeStructMembers(
    const TWireStruct &Desc, TValueState *Target, const boost::json::object *Object, unsigned Policy)
{
    for (std::size_t i = 0; i < Desc.MemberCount; ++i) {
        const TWireMember &member = Desc.Members[i];
        const boost::json::value *json = Object ? FindMember(*Object, i, member.Key) : nullptr;
        try {
            Decode(*member.Type, json, member.Field(Target), Policy);
        } catch (EWireError &e) {
            e.Within(QLatin1Char('.') + QString::fromLatin1(member.Key.data(), qsizetype(member.Key.size())));
            // Rethrows the same exception object, changed through the reference, so its class and
            // the steps gathered so far are kept for the next level out.
            throw;
        }
    }
}

void DecodeItems(const TWireType &Type, const boost::json::array &Items, void *Value, unsigned Policy)
{
    const TWireType &element = *Type.Element;
    // The sequence gets its final size once, before the first item is read. The pointer to its
    // storage is used for all items, with item i lying i * ElementSize bytes from the start, so
    // nothing may resize the sequence during the loop.
    auto *data = static_cast<char *>(Type.SeqResize(Value, static_cast<qsizetype>(Items.size())));
    for (std::size_t i = 0; i < Items.size(); ++i) {
        try {
            Decode(element, &Items[i], data + i * Type.ElementSize, Policy);
        } catch (EWireError &e) {
            e.Within(QStringLiteral("[%1]").arg(i));
            throw;
        }
    }
}

void EncodeStruct(const TWireStruct &Desc, const TValueState *Source, boost::json::value &Out)
{
    // A null holder is written as the class's empty value, with all its members, and not as JSON
    // null. A reader that refuses null can therefore still read it.
    if (!Source)
        Source = Desc.EmptyValue();
    auto &object = Out.emplace_object();
    object.reserve(Desc.MemberCount);
    // Field takes a pointer to a mutable object, as decoding writes through the same function. The
    // cast changes nothing here, because Encode receives the member as const.
    auto *mutableSource = const_cast<TValueState *>(Source);
    for (std::size_t i = 0; i < Desc.MemberCount; ++i) {
        const TWireMember &member = Desc.Members[i];
        // The lookup inserts the key with a null value that Encode then fills. Members thus stand
        // in table order, which is the order FindMember tries first when such an object is read.
        auto &slot = object[boost::json::string_view(member.Key.data(), member.Key.size())];
        Encode(*member.Type, member.Field(mutableSource), slot);
    }
}

bool IsAbsent(const boost::json::value *Json, unsigned Policy)
{
    // Under a policy without rpNullAsEmpty a JSON null is not absent; Decode and
    // DecodeOutParameter refuse it before they ask.
    return !Json || ((Policy & rpNullAsEmpty) && Json->is_null());
}

// Declared ahead because Mask and MaskStruct call each other for nested structures.
void Mask(const TWireType &Type, boost::json::value &Json);

// Blanks secret members in place and leaves the other members as they are. A secret becomes an
// empty string whatever kind it had, so the masked object need not decode as its type any more. A
// member the JSON lacks is not added.
void MaskStruct(const TWireStruct &Desc, boost::json::object &Object)
{
    for (std::size_t i = 0; i < Desc.MemberCount; ++i) {
        const TWireMember &member = Desc.Members[i];
        boost::json::value *value = Object.if_contains(boost::json::string_view(member.Key.data(), member.Key.size()));
        if (!value)
            continue;
        if (member.Secret)
            value->emplace_string();
        else if (member.Type->HasSecrets)
            Mask(*member.Type, *value);
    }
}

void Mask(const TWireType &Type, boost::json::value &Json)
{
    // HasSecrets cuts off whole subtrees, so the tables must set it on every type that holds a
    // secret at any depth, sequences included. Where it is false, the walk does not go down to
    // look.
    if (!Type.HasSecrets)
        return;
    if (Type.Kind == TWireKind::Struct && Json.is_object())
        MaskStruct(*Type.Struct, Json.get_object());
    else if (Type.Kind == TWireKind::Sequence && Json.is_array())
        for (auto &element : Json.get_array())
            Mask(*Type.Element, element);
}

void MaskResult(const TWireType &Type, bool Secret, boost::json::value &Json)
{
    if (Secret) {
        Json.emplace_string();
        return;
    }
    // A sequence result is wrapped, with its items at index 1 of an outer array, as EncodeResult
    // writes it. Passing the wrapper itself to Mask would take the wrapper's two places for items.
    if (Type.Kind == TWireKind::Sequence) {
        if (Json.is_array() && Json.get_array().size() > 1)
            Mask(Type, Json.get_array()[1]);
    } else {
        Mask(Type, Json);
    }
}

// A missing member gives null, which ReadAnswer turns into an index error once a parameter needs
// it. Any other kind than an array, JSON null included, fails at once.
const boost::json::array *OutParameters(const boost::json::object &Answer)
{
    const boost::json::value *outs = Answer.if_contains("returnOutparameters");
    if (!outs)
        return nullptr;
    if (!outs->is_array())
        throw EWireConvertError(QStringLiteral("JSON %1 cannot be read as returnOutparameters").arg(KindName(*outs)));
    return &outs->get_array();
}

} // namespace

void Intern::DecodeScalar(const TWireType &Type, const TScalar &Json, void *Value, unsigned Policy)
{
    // Declared outside the switch cases because ReadText may return a view into it, which must
    // last until the text is converted.
    std::string scratch;
    switch (Type.Kind) {
    case TWireKind::Long:
        *static_cast<int *>(Value) = static_cast<int>(
            ReadInteger(Type, Json, Policy, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        break;
    case TWireKind::LongLong:
        *static_cast<qint64 *>(Value)
            = ReadInteger(Type, Json, Policy, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        break;
    case TWireKind::Double:
        *static_cast<double *>(Value) = ReadDouble(Type, Json, Policy);
        break;
    case TWireKind::Boolean:
        *static_cast<bool *>(Value) = ReadBoolean(Type, Json, Policy);
        break;
    case TWireKind::String:
        *static_cast<QString *>(Value) = Win1252::NarrowUtf8(ReadText(Type, Json, Policy, scratch));
        break;
    case TWireKind::WString: {
        const std::string_view text = ReadText(Type, Json, Policy, scratch);
        *static_cast<QString *>(Value) = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        break;
    }
    case TWireKind::Char: {
        // Stays the null character when the text is empty and the policy permits that. Otherwise
        // at most four bytes are decoded, since no UTF-8 character is longer: "é" takes two. A
        // character outside the basic plane leaves the first half of its surrogate pair.
        QChar c;
        const std::string_view text = ReadText(Type, Json, Policy, scratch);
        if (!text.empty() && static_cast<unsigned char>(text[0]) < 0x80) {
            // An ASCII first character is its own UTF-16 unit: no text is decoded for the usual codes.
            c = QChar(char16_t(text[0]));
        } else if (!text.empty()) {
            // The first UTF-16 unit of the text.
            const QString decoded = QString::fromUtf8(text.data(), std::min<qsizetype>(4, text.size()));
            if (!decoded.isEmpty())
                c = decoded.at(0);
        } else if (Policy & rpRequireChar) {
            throw EWireConvertError(QStringLiteral("The character is empty"));
        }
        *static_cast<QChar *>(Value) = c;
        break;
    }
    case TWireKind::Octets:
        // Binary data is Base64 text, so numbers and booleans are refused here even under a
        // lenient policy, where the text types would accept them.
        if (Json.Kind != kind::string)
            KindMismatch(Type, Json.Kind);
        *static_cast<QByteArray *>(Value)
            = TBase64::decode(QByteArrayView(Json.Text.data(), static_cast<qsizetype>(Json.Text.size())));
        break;
    default:
        break;
    }
}

int Intern::EnumOrdinal(const TWireType &Type, const TScalar &Value)
{
    // An enumeration is one byte on the server: an ordinal outside a byte is no value of it, and fails
    // rather than being kept cut to its low byte. One that its names do not reach is kept.
    constexpr long long low = 0;
    constexpr long long high = 255;
    long long ordinal = 0;
    switch (Value.Kind) {
    case kind::int64:
        ordinal = Value.Int64;
        break;
    case kind::uint64:
        // Checked while still unsigned, as a large value could turn negative in the cast below and
        // be reported as a different number.
        if (Value.UInt64 > static_cast<unsigned long long>(high))
            OutOfRange(Type, QString::number(Value.UInt64));
        ordinal = static_cast<long long>(Value.UInt64);
        break;
    case kind::double_: {
        const double d = Value.Double;
        // A fraction is refused here, unlike in ReadInteger, which cuts it off: 2.0 gives ordinal
        // 2 and 2.5 fails. An infinity equals its own truncation, passes this test and is refused
        // by the range check that follows.
        if (d != std::trunc(d))
            NotANumber(Type, NumberText(Value));
        return static_cast<int>(IntegerInRange(Type, d, low, high));
    }
    case kind::string:
        // There is no second try as a double, so the text "2" is accepted and "2.0" is not,
        // although the JSON number 2.0 is.
        if (!ParseNumber(Value.Text, ordinal))
            NotANumber(Type, Value.Text);
        break;
    default:
        KindMismatch(Type, Value.Kind);
    }
    if (ordinal < low || ordinal > high)
        OutOfRange(Type, QString::number(ordinal));
    return static_cast<int>(ordinal);
}

// Writes the value at Value, whose C++ type must be the one Type describes, since the pointer
// carries no type to check. Out is replaced as a whole, and its containers are created inside it
// and so use its storage.
void Encode(const TWireType &Type, const void *Value, boost::json::value &Out)
{
    switch (Type.Kind) {
    case TWireKind::Long:
        Out = *static_cast<const int *>(Value);
        break;
    case TWireKind::LongLong:
        Out = static_cast<std::int64_t>(*static_cast<const qint64 *>(Value));
        break;
    case TWireKind::Double:
        Out = *static_cast<const double *>(Value);
        break;
    case TWireKind::Boolean:
        Out = *static_cast<const bool *>(Value);
        break;
    case TWireKind::String: {
        const auto &text = *static_cast<const QString *>(Value);
        // String values are narrowed by Win1252 here and again when they are read, whereas WString
        // values pass through with all their characters.
        SetString(Out, Win1252::Narrow(text));
        break;
    }
    case TWireKind::WString:
        SetString(Out, *static_cast<const QString *>(Value));
        break;
    case TWireKind::Char:
        SetString(Out, QString(*static_cast<const QChar *>(Value)));
        break;
    case TWireKind::Octets: {
        const QByteArray text = TBase64::encode(*static_cast<const QByteArray *>(Value));
        Out.emplace_string().assign(text.constData(), static_cast<std::size_t>(text.size()));
        break;
    }
    case TWireKind::Interval: {
        const auto &pair = *static_cast<const Interval *>(Value);
        auto &array = Out.emplace_array();
        array.reserve(2);
        array.emplace_back(pair[0]);
        array.emplace_back(pair[1]);
        break;
    }
    case TWireKind::Enum: {
        auto &object = Out.emplace_object();
        // The ordinal is wrapped in an object under the same key that ReadEnum looks up; a bare
        // number would be refused on reading.
        object["value"] = Type.EnumGet(Value);
        break;
    }
    case TWireKind::Struct:
        EncodeStruct(*Type.Struct, Type.Struct->SlotValue(Value), Out);
        break;
    case TWireKind::Sequence: {
        auto &array = Out.emplace_array();
        const qsizetype count = Type.SeqSize(Value);
        // Sized up front, so the items are null until they are filled and the array does not grow
        // while a reference to one of them is in use.
        array.resize(static_cast<std::size_t>(count));
        const auto *data = static_cast<const char *>(Type.SeqData(Value));
        for (qsizetype i = 0; i < count; ++i)
            Encode(*Type.Element, data + i * Type.ElementSize, array[static_cast<std::size_t>(i)]);
        break;
    }
    case TWireKind::Interface:
        Out.emplace_null();
        break;
    }
}

// Fills the value at Value from Json, where a null pointer means the member is missing. Value must
// point to a live object of the type that Type describes. A failure can leave it partly filled,
// which is why ReadAnswer decodes into storage of its own.
void Decode(const TWireType &Type, const boost::json::value *Json, void *Value, unsigned Policy)
{
    // JSON null is settled first. Below this test a null can occur only under rpNullAsEmpty and
    // counts as absent, so wherever absent is false Json can be dereferenced.
    if (Json && Json->is_null() && !(Policy & rpNullAsEmpty))
        throw EWireConvertError(QStringLiteral("JSON null cannot be read as %1").arg(TypeName(Type)));
    const bool absent = IsAbsent(Json, Policy);
    if (Intern::IsScalar(Type.Kind)) {
        if (absent)
            DecodeAbsentScalar(Type, Value, Policy);
        else
            Intern::DecodeScalar(Type, ScalarOf(*Json), Value, Policy);
        return;
    }
    switch (Type.Kind) {
    case TWireKind::Interval: {
        auto &pair = *static_cast<Interval *>(Value);
        pair = {0, 0};
        if (absent)
            break;
        if (!Json->is_array())
            KindMismatch(Type, *Json);
        const auto &array = Json->get_array();
        // The size doubles as the index of the first missing item: [7] fails with index 1. Items
        // beyond the second are ignored.
        if (array.size() < 2)
            throw EWireIndexError(static_cast<long long>(array.size()));
        for (std::size_t i = 0; i < 2; ++i) {
            if (array[i].is_null() && !(Policy & rpNullAsEmpty))
                throw EWireConvertError(QStringLiteral("JSON null cannot be read as long"));
            pair[i] = array[i].is_null() ? 0
                                         : static_cast<int>(ReadInteger(LongType, ScalarOf(array[i]), Policy,
                                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        break;
    }
    case TWireKind::Enum:
        // The condition groups as (absent and rpAbsentEnumAsZero). An absent enumeration without
        // that bit goes to ReadEnum as a null pointer, which raises the error about the missing
        // value.
        Type.EnumSet(Value, absent && (Policy & rpAbsentEnumAsZero) ? 0 : ReadEnum(Type, absent ? nullptr : Json));
        break;
    case TWireKind::Struct: {
        if (!absent && !Json->is_object())
            KindMismatch(Type, *Json);
        // The value object goes to its holder before its members are read.
        TValueState *target = Type.Struct->CreateInSlot(Value);
        // An absent structure still gets an object, whose members are all read as absent in turn.
        // Nested structures are created the same way, so a structure type that contained itself
        // directly would recurse without end; a sequence between them stops it, as an absent
        // sequence is empty.
        DecodeStructMembers(*Type.Struct, target, absent ? nullptr : &Json->get_object(), Policy);
        break;
    }
    case TWireKind::Sequence:
        if (absent) {
            Type.SeqResize(Value, 0);
            break;
        }
        if (!Json->is_array())
            KindMismatch(Type, *Json);
        DecodeItems(Type, Json->get_array(), Value, Policy);
        break;
    default:
        break;
    }
}

namespace {

// An answer that names its stored values: a structure result, or each item of a sequence result, carries
// its "id" member.
void RequireIds(const TWireType &Type, const boost::json::value *Json)
{
    // Tests that the key is present and not what it holds, so an "id" of null passes here and is
    // left to the decoding.
    const auto named = [](const boost::json::value &Value) {
        if (!Value.is_object() || !Value.get_object().contains("id"))
            throw EWireConvertError(QStringLiteral("the stored value has no \"id\""));
    };
    if (Type.Kind == TWireKind::Struct) {
        if (!Json)
            throw EWireConvertError(QStringLiteral("the answer has no \"returnValue\""));
        named(*Json);
    } else if (Type.Kind == TWireKind::Sequence && Json && Json->is_array() && Json->get_array().size() >= 2
        && Json->get_array()[1].is_array()) {
        // Items are examined only when the wrapper has the expected shape. For any other shape
        // this function stays silent, and DecodeResult, which runs next, applies its own checks.
        for (const boost::json::value &item : Json->get_array()[1].get_array())
            named(item);
    }
}

} // namespace

// A result that is a sequence comes wrapped in an outer array with its items at index 1:
// [null,[5,6]] gives the items 5 and 6. Index 0 is not looked at. Other types are decoded
// directly.
void DecodeResult(const TWireType &Type, const boost::json::value *Json, void *Value, unsigned Policy)
{
    if (Type.Kind != TWireKind::Sequence) {
        Decode(Type, Json, Value, Policy);
        return;
    }
    if (!Json)
        throw EWireIndexError(1);
    if (Json->is_null()) {
        // Even where null reads as empty, a null wrapper fails, and it does so with the index
        // error of a missing item 1. The same policy turns only null items inside a wrapper, as in
        // [null,null], into an empty sequence.
        if (Policy & rpNullAsEmpty)
            throw EWireIndexError(1);
        throw EWireConvertError(QStringLiteral("JSON null cannot be read as %1").arg(TypeName(Type)));
    }
    if (!Json->is_array())
        KindMismatch(Type, *Json);
    const auto &wrapper = Json->get_array();
    if (wrapper.size() < 2)
        throw EWireIndexError(1);
    const boost::json::value &items = wrapper[1];
    if (items.is_null() && (Policy & rpNullAsEmpty)) {
        Type.SeqResize(Value, 0);
        return;
    }
    Decode(Type, &items, Value, Policy);
}

// Only a LongLong differs from a result: as an out parameter it comes in a pair with the number at
// index 1, so [null,42] gives 42. As a return value it is a bare number, hence the separate
// function.
void DecodeOutParameter(const TWireType &Type, const boost::json::value &Json, void *Value, unsigned Policy)
{
    if (Type.Kind != TWireKind::LongLong) {
        DecodeResult(Type, &Json, Value, Policy);
        return;
    }
    if (Json.is_null() && !(Policy & rpNullAsEmpty))
        throw EWireConvertError(QStringLiteral("JSON null cannot be read as %1").arg(TypeName(Type)));
    // A null pair gives 0 under rpNullAsEmpty. Unlike a null sequence wrapper, it is no index
    // error.
    if (IsAbsent(&Json, Policy)) {
        DecodeAbsentScalar(Type, Value, Policy);
        return;
    }
    if (!Json.is_array())
        KindMismatch(Type, Json);
    const auto &pair = Json.get_array();
    if (pair.size() < 2)
        throw EWireIndexError(1);
    Decode(Type, &pair[1], Value, Policy);
}

void EncodeOutParameter(const TWireType &Type, const void *Value, boost::json::value &Out)
{
    if (Type.Kind != TWireKind::LongLong) {
        EncodeResult(Type, Value, Out);
        return;
    }
    auto &pair = Out.emplace_array();
    // Both places start as null, and only index 1 is filled, which is the one DecodeOutParameter
    // reads.
    pair.resize(2);
    Encode(Type, Value, pair[1]);
}

void EncodeResult(const TWireType &Type, const void *Value, boost::json::value &Out)
{
    if (Type.Kind != TWireKind::Sequence) {
        Encode(Type, Value, Out);
        return;
    }
    auto &wrapper = Out.emplace_array();
    // Index 0 stays null and the items go to index 1. An empty sequence is therefore written as
    // [null,[]], which DecodeResult can tell from a missing result.
    wrapper.resize(2);
    Encode(Type, Value, wrapper[1]);
}

// Adds the arguments in declaration order; an operation without parameters gets no "args" member
// at all. Args holds one pointer per parameter, out parameters included, so the same index serves
// Op.Params and Args.
void WriteArgs(boost::json::object &Request, const TWireOperation &Op, void *const *Args, int *Marker)
{
    if (Op.ParamCount == 0)
        return;
    auto &array = Request["args"].emplace_array();
    array.reserve(Op.ParamCount);
    for (std::size_t i = 0; i < Op.ParamCount; ++i) {
        // Counted before the encoding, so when Encode throws, a marker that began at 0 holds the
        // number of the failing parameter, counted from 1.
        if (Marker)
            ++*Marker;
        const TWireParam &param = Op.Params[i];
        boost::json::value &element = array.emplace_back(nullptr);
        switch (param.Direction) {
        case TWireDirection::In:
            Encode(*param.Type, Args[i], element);
            break;
        case TWireDirection::Out:
            // An out parameter carries no value but keeps its place in the array, as ReadArgs
            // matches elements to parameters by position.
            element.emplace_object()["value"] = nullptr;
            break;
        case TWireDirection::InOut:
            Encode(*param.Type, Args[i], element.emplace_object()["value"]);
            break;
        }
    }
}

// Reads the out and in-out parameters first and the result last, advancing Marker before each. An
// EWireError leaves here with the operation and the place in its message.
void ReadAnswer(
    const boost::json::object &Answer, const TWireOperation &Op, void *const *Args, void *Result, int *Marker)
{
    using TValue = std::unique_ptr<void, void (*)(void *)>;
    const auto latin1
        = [](std::string_view Text) { return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())); };
    // The values are read into storage of their own and reach the caller's variables only once the whole
    // answer has been read: a failed call leaves every out and in-out variable as it was.
    std::vector<TValue> outs;
    // Runs parallel to outs: outs[k] belongs to parameter outParams[k]. The two differ as soon as
    // an in parameter comes first.
    std::vector<std::size_t> outParams;
    // The empty deleter is not called as long as the pointer is null, which holds for an operation
    // without a result to read.
    TValue result(nullptr, nullptr);
    try {
        const boost::json::array *outArray = nullptr;
        bool outsRead = false;
        for (std::size_t i = 0; i < Op.ParamCount; ++i) {
            const TWireParam &param = Op.Params[i];
            if (param.Direction == TWireDirection::In)
                continue;
            if (Marker)
                ++*Marker;
            try {
                // Looked up at the first parameter that needs it. An operation with in parameters
                // alone does not care what "returnOutparameters" holds, and a wrong kind is
                // reported under the name of that first parameter.
                if (!outsRead) {
                    outArray = OutParameters(Answer);
                    outsRead = true;
                }
                // The answer counts only parameters that are not in parameters. For In, Out, In,
                // InOut, parameters 1 and 3 are read from places 0 and 1. Taken before
                // emplace_back, as the size changes there.
                const std::size_t outIndex = outs.size();
                if (!outArray || outIndex >= outArray->size())
                    throw EWireIndexError(static_cast<long long>(outIndex));
                TValue &value = outs.emplace_back(param.Type->Create(), param.Type->Destroy);
                outParams.push_back(i);
                DecodeOutParameter(*param.Type, (*outArray)[outIndex], value.get(), Op.Policy);
            } catch (EWireError &e) {
                e.Within(latin1(param.Name));
                throw;
            }
        }
        if (Op.Result && Op.Result->Kind != TWireKind::Interface) {
            if (Marker)
                ++*Marker;
            try {
                const boost::json::value *json = Answer.if_contains("returnValue");
                // Only a missing member fails here. A null one is left to the null rule of the
                // policy in the decoding.
                if (!json && (Op.Policy & rpRequireResult))
                    throw EWireConvertError(QStringLiteral("the answer has no \"returnValue\""));
                // Runs on the raw JSON before it is decoded, since a decoded value no longer shows
                // whether "id" was there or was filled in as absent.
                if (Op.Policy & rpRequireId)
                    RequireIds(*Op.Result, json);
                result = TValue(Op.Result->Create(), Op.Result->Destroy);
                DecodeResult(*Op.Result, json, result.get(), Op.Policy);
            } catch (EWireError &e) {
                e.Within(QStringLiteral("returnValue"));
                throw;
            }
        }
    } catch (const EWireError &e) {
        e.RaiseLocated(Op);
    }
    // The caller's former values move into the temporary storage and are destroyed with it when
    // the function returns.
    for (std::size_t k = 0; k < outs.size(); ++k)
        Op.Params[outParams[k]].Type->Swap(Args[outParams[k]], outs[k].get());
    // Without a result, or with one of Interface kind, Result is not touched, so the caller may
    // then pass null.
    if (result)
        Op.Result->Swap(Result, result.get());
}

// The answering side's counterpart of WriteArgs. It decodes straight into Args, so when a later
// argument fails, the earlier ones have already been changed. Surplus array elements are ignored.
void ReadArgs(const boost::json::object &Request, const TWireOperation &Op, void *const *Args)
{
    if (Op.ParamCount == 0)
        return;
    const boost::json::value *json = Request.if_contains("args");
    if (!json || !json->is_array())
        throw EWireIndexError(0);
    const auto &array = json->get_array();
    for (std::size_t i = 0; i < Op.ParamCount; ++i) {
        // Out parameters are counted too: their element is not read, but its place must exist.
        if (i >= array.size())
            throw EWireIndexError(static_cast<long long>(i));
        const TWireParam &param = Op.Params[i];
        const boost::json::value &element = array[i];
        switch (param.Direction) {
        case TWireDirection::In:
            Decode(*param.Type, &element, Args[i], Op.Policy);
            break;
        case TWireDirection::Out:
            break;
        case TWireDirection::InOut: {
            if (!element.is_object())
                KindMismatch(*param.Type, element);
            // An object without "value" passes a null pointer on, so the parameter is read as
            // absent and the policy decides, whereas an element that is no object fails above.
            Decode(*param.Type, element.get_object().if_contains("value"), Args[i], Op.Policy);
            break;
        }
        }
    }
}

// Writes what ReadAnswer reads: the result under "returnValue", unless it is of Interface kind,
// and the other parameters in declaration order without gaps for the in parameters.
void WriteAnswer(boost::json::object &Answer, const TWireOperation &Op, void *const *Args, const void *Result)
{
    if (Op.Result && Op.Result->Kind != TWireKind::Interface)
        EncodeResult(*Op.Result, Result, Answer["returnValue"]);
    boost::json::array outs;
    for (std::size_t i = 0; i < Op.ParamCount; ++i) {
        const TWireParam &param = Op.Params[i];
        if (param.Direction != TWireDirection::In)
            EncodeOutParameter(*param.Type, Args[i], outs.emplace_back(nullptr));
    }
    // Without out parameters the member is left out, which ReadAnswer accepts because it then does
    // not look for it.
    if (!outs.empty())
        Answer["returnOutparameters"] = std::move(outs);
}

boost::json::object MaskedRequest(const boost::json::object &Request, const TWireOperation &Op)
{
    // Request itself stays unmasked for sending. This copy uses the storage of Request, unlike the
    // one MaskedAnswer makes, so it must not outlive an arena that Request lives in.
    boost::json::object copy = Request;
    if (!Op.HasSecrets)
        return copy;
    boost::json::value *args = copy.if_contains("args");
    if (!args || !args->is_array())
        return copy;
    auto &array = args->get_array();
    for (std::size_t i = 0; i < Op.ParamCount && i < array.size(); ++i) {
        const TWireParam &param = Op.Params[i];
        boost::json::value &element = array[i];
        boost::json::value *target = &element;
        if (param.Direction != TWireDirection::In) {
            // Out and in-out elements wrap their value in an object, so the mask goes to "value"
            // and the wrapper stays. A missing or null value is skipped, as an out parameter has
            // none in a request.
            target = element.is_object() ? element.get_object().if_contains("value") : nullptr;
            if (!target || target->is_null())
                continue;
        }
        if (param.Secret)
            target->emplace_string();
        else
            Mask(*param.Type, *target);
    }
    return copy;
}

boost::json::object MaskedAnswer(const boost::json::object &Answer, const TWireOperation &Op)
{
    // In storage of its own: the copy may outlive the arena of the parsed answer.
    boost::json::object copy(Answer, boost::json::storage_ptr());
    if (!Op.HasSecrets)
        return copy;
    if (boost::json::value *outs = copy.if_contains("returnOutparameters"); outs && outs->is_array()) {
        auto &array = outs->get_array();
        std::size_t outIndex = 0;
        for (std::size_t i = 0; i < Op.ParamCount; ++i) {
            const TWireParam &param = Op.Params[i];
            if (param.Direction == TWireDirection::In)
                continue;
            // Places are matched as in ReadAnswer, by counting the parameters that are not in
            // parameters. An answer with too few places is masked as far as it goes, without an
            // error.
            if (outIndex < array.size())
                MaskResult(*param.Type, param.Secret, array[outIndex]);
            ++outIndex;
        }
    }
    if (Op.Result)
        if (boost::json::value *result = copy.if_contains("returnValue"))
            MaskResult(*Op.Result, Op.SecretResult, *result);
    return copy;
}

namespace {

// How the members of every server exception are read.
constexpr unsigned kExceptionPolicy = rpNullAsEmpty | rpAbsentEnumAsZero;

} // namespace

// Returns the exception object of an answer, or null when it reports none: the member is missing
// or null, the object is empty, or its cName is an empty text. Malformed forms throw instead, so
// that a damaged exception is not taken for success.
const boost::json::object *AnswerException(const boost::json::object &Answer)
{
    const boost::json::value *member = Answer.if_contains("exception");
    if (!member || member->is_null())
        return nullptr;
    if (!member->is_object())
        throw EWireConvertError(
            QStringLiteral("The answer's exception is JSON %1, not an object").arg(KindName(*member)));
    const boost::json::object &exception = member->get_object();
    if (exception.empty())
        return nullptr;
    const boost::json::value *name = exception.if_contains("cName");
    if (!name)
        throw EWireConvertError(QStringLiteral("The answer's exception has no cName"));
    if (!name->is_string())
        throw EWireConvertError(
            QStringLiteral("The cName of the answer's exception is JSON %1, not a text").arg(KindName(*name)));
    return name->get_string().empty() ? nullptr : &exception;
}

// Expects an object that AnswerException returned, where cName is known to be a string. The view
// points into that object and is valid only as long as it is.
std::string_view ExceptionName(const boost::json::object &Exception)
{
    return View(Exception.at("cName").get_string());
}

std::shared_ptr<const TValueState> ReadException(const boost::json::object &Exception, const TWireException &Type)
{
    const TWireType &record = *Type.Type;
    // The slot (a std::shared_ptr of the record class) keeps the record; the pointer returned shares it.
    std::shared_ptr<void> slot(record.Create(), record.Destroy);
    TValueState *target = record.Struct->CreateInSlot(slot.get());
    // Missing or null members become empty and missing enumerations zero, so a sparsely filled
    // exception can still be read. Members present with an unsuitable kind still fail, and the
    // error then names the member but no operation.
    DecodeStructMembers(*record.Struct, target, &Exception, kExceptionPolicy);
    // Shares ownership with the slot while pointing at the record, so the slot and the record in
    // it live until the last copy of the returned pointer is gone.
    return std::shared_ptr<const TValueState>(std::move(slot), target);
}

QString ReadExceptionErrorText(const boost::json::object &Exception)
{
    QString text;
    // Needs no record type, as it reads one member alone. A missing or null text gives an empty
    // string, a number or boolean gives its text, and an object or array fails.
    Decode(StringType, Exception.if_contains("errorText"), &text, kExceptionPolicy);
    return text;
}

void WriteException(boost::json::object &Answer, const TWireException &Type, const TValueState *Record)
{
    const TWireStruct &desc = *Type.Type->Struct;
    // A null Record is written as the empty value of the exception's class. The cast serves Field,
    // as in EncodeStruct; the record is not changed.
    auto *source = const_cast<TValueState *>(Record ? Record : desc.EmptyValue());
    auto &object = Answer["exception"].emplace_object();
    object.reserve(desc.MemberCount + 1);
    object["cName"] = boost::json::string_view(Type.Name.data(), Type.Name.size());
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        // The name comes from the exception's table entry. A member of the same key in the record
        // would find the slot filled above and overwrite it, and AnswerException takes an empty
        // cName for no exception.
        if (member.Key != "cName")
            Encode(*member.Type, member.Field(source),
                object[boost::json::string_view(member.Key.data(), member.Key.size())]);
    }
}

// Compares names exactly, upper and lower case included, and returns the first match or null. The
// pointer refers into the interface's own table, so it is valid as long as that table.
const TWireOperation *FindOperation(const TWireInterface &Iface, std::string_view Name)
{
    for (std::size_t i = 0; i < Iface.OperationCount; ++i)
        if (Iface.Operations[i].Name == Name)
            return &Iface.Operations[i];
    return nullptr;
}

} // namespace Wire
