#include "interfaces/runtime/WireCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/ValueState.h"
#include "platform/Base64.h"
#include "platform/Win1252.h"

EWireIndexError::EWireIndexError(long long index)
    : EWireError(QStringLiteral("List index out of bounds (%1)").arg(index))
{ }

namespace Wire {

namespace {

using boost::json::kind;

QString KindName(const boost::json::value &json)
{
    switch (json.kind()) {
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

QString TypeName(const TWireType &type)
{
    return QString::fromLatin1(type.Name.data(), static_cast<qsizetype>(type.Name.size()));
}

[[noreturn]] void KindMismatch(const TWireType &type, const boost::json::value &json)
{
    throw EWireConvertError(QStringLiteral("JSON %1 cannot be read as %2").arg(KindName(json), TypeName(type)));
}

[[noreturn]] void NotANumber(const TWireType &type, boost::json::string_view text)
{
    throw EWireConvertError(
        QStringLiteral("'%1' is not a valid %2 value")
            .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), TypeName(type)));
}

std::string_view View(boost::json::string_view text)
{
    return {text.data(), text.size()};
}

void SetString(boost::json::value &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out.emplace_string().assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// The text of a JSON value as the lenient conversions see it.
std::string NumberText(const boost::json::value &json)
{
    std::string text;
    if (json.is_double())
        AppendDouble(text, json.get_double());
    else
        AppendCompact(text, json);
    return text;
}

// A number sent as text: blanks around it and a leading '+' are allowed; Number is long long or double.
template<class Number>
bool ParseNumber(boost::json::string_view text, Number &out)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin != end && *begin == ' ')
        ++begin;
    while (end != begin && end[-1] == ' ')
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, out);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

[[noreturn]] void OutOfRange(const TWireType &type, const QString &number)
{
    throw EWireConvertError(QStringLiteral("%1 is out of range for %2").arg(number, TypeName(type)));
}

// The parser reads a number beyond the double range as an infinity, which no type of the wire holds.
double FiniteDouble(const TWireType &type, const boost::json::value &json)
{
    const double value = json.get_double();
    if (!std::isfinite(value))
        OutOfRange(type, QString::number(value));
    return value;
}

// A double as an integer of [low, high] without its fraction. The range is checked before the
// conversion, which is undefined for a double outside long long (NaN and the infinities among them).
long long IntegerInRange(const TWireType &type, double value, long long low, long long high)
{
    // 2^63, the first double above the long long range; every whole double below it converts exactly.
    constexpr double kLongLongEnd = 9223372036854775808.0;
    const double truncated = std::trunc(value);
    if (!(truncated >= -kLongLongEnd && truncated < kLongLongEnd))
        OutOfRange(type, QString::number(value));
    const long long whole = static_cast<long long>(truncated);
    if (whole < low || whole > high)
        OutOfRange(type, QString::number(value));
    return whole;
}

long long ReadInteger(
    const TWireType &type, const boost::json::value &json, unsigned policy, long long low, long long high)
{
    long long value = 0;
    switch (json.kind()) {
    case kind::int64:
        value = json.get_int64();
        break;
    case kind::uint64:
        if (json.get_uint64() > static_cast<unsigned long long>(high))
            OutOfRange(type, QString::number(json.get_uint64()));
        value = static_cast<long long>(json.get_uint64());
        break;
    case kind::double_:
        return IntegerInRange(type, json.get_double(), low, high);
    case kind::string:
        if (policy & rpStrictKinds)
            KindMismatch(type, json);
        if (!ParseNumber(json.get_string(), value)) {
            double d = 0;
            if (!ParseNumber(json.get_string(), d))
                NotANumber(type, json.get_string());
            return IntegerInRange(type, d, low, high);
        }
        break;
    case kind::bool_:
        if (policy & rpStrictKinds)
            KindMismatch(type, json);
        value = json.get_bool() ? 1 : 0;
        break;
    default:
        KindMismatch(type, json);
    }
    if (value < low || value > high)
        OutOfRange(type, QString::number(value));
    return value;
}

double ReadDouble(const TWireType &type, const boost::json::value &json, unsigned policy)
{
    switch (json.kind()) {
    case kind::double_:
        return FiniteDouble(type, json);
    case kind::int64:
        return static_cast<double>(json.get_int64());
    case kind::uint64:
        return static_cast<double>(json.get_uint64());
    case kind::string: {
        if (policy & rpStrictKinds)
            KindMismatch(type, json);
        // Infinities and NaN are no numbers of the wire, whatever the text parser makes of them.
        double value = 0;
        if (!ParseNumber(json.get_string(), value) || !std::isfinite(value))
            NotANumber(type, json.get_string());
        return value;
    }
    case kind::bool_:
        if (policy & rpStrictKinds)
            KindMismatch(type, json);
        return json.get_bool() ? 1.0 : 0.0;
    default:
        KindMismatch(type, json);
    }
}

bool ReadBoolean(const TWireType &type, const boost::json::value &json, unsigned policy)
{
    if (json.is_bool())
        return json.get_bool();
    if (policy & rpStrictKinds)
        KindMismatch(type, json);
    switch (json.kind()) {
    case kind::int64:
        return json.get_int64() != 0;
    case kind::uint64:
        return json.get_uint64() != 0;
    case kind::double_:
        return FiniteDouble(type, json) != 0;
    case kind::string:
        return json.get_string() == "true";
    default:
        KindMismatch(type, json);
    }
}

// Text of a JSON value; UTF-8 in Utf8 when it is a string, else the number's or boolean's text.
std::string_view ReadText(const TWireType &type, const boost::json::value &json, unsigned policy, std::string &scratch)
{
    if (json.is_string())
        return View(json.get_string());
    if ((policy & rpStrictKinds) || json.is_object() || json.is_array())
        KindMismatch(type, json);
    if (json.is_double())
        FiniteDouble(type, json);
    scratch = json.is_bool() ? std::string(json.get_bool() ? "true" : "false") : NumberText(json);
    return scratch;
}

// The ordinal of an enumeration object: its "value" read as text and converted to an integer, so a
// number and a string of digits serve alike.
int ReadEnum(const TWireType &type, const boost::json::value *json)
{
    if (!json)
        throw EWireConvertError(QStringLiteral("The enumeration %1 is missing").arg(TypeName(type)));
    if (!json->is_object())
        KindMismatch(type, *json);
    const boost::json::value *value = json->get_object().if_contains("value");
    if (!value)
        throw EWireConvertError(QStringLiteral("'' is not a valid integer value"));
    constexpr long long low = std::numeric_limits<int>::min();
    constexpr long long high = std::numeric_limits<int>::max();
    long long ordinal = 0;
    switch (value->kind()) {
    case kind::int64:
        ordinal = value->get_int64();
        break;
    case kind::uint64:
        if (value->get_uint64() > static_cast<unsigned long long>(high))
            OutOfRange(type, QString::number(value->get_uint64()));
        ordinal = static_cast<long long>(value->get_uint64());
        break;
    case kind::double_: {
        const double d = value->get_double();
        if (d != std::trunc(d))
            NotANumber(type, NumberText(*value));
        return static_cast<int>(IntegerInRange(type, d, low, high));
    }
    case kind::string:
        if (!ParseNumber(value->get_string(), ordinal))
            NotANumber(type, value->get_string());
        break;
    default:
        KindMismatch(type, *value);
    }
    if (ordinal < low || ordinal > high)
        OutOfRange(type, QString::number(ordinal));
    return static_cast<int>(ordinal);
}

const boost::json::value *FindMember(const boost::json::object &object, std::size_t index, std::string_view key)
{
    // Members usually arrive in declaration order; try that place before the hash lookup.
    if (index < object.size()) {
        const auto &candidate = object.begin()[index];
        if (View(candidate.key()) == key)
            return &candidate.value();
    }
    return object.if_contains(boost::json::string_view(key.data(), key.size()));
}

void DecodeStructMembers(
    const TWireStruct &desc, TValueState *target, const boost::json::object *object, unsigned policy)
{
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        const boost::json::value *json = object ? FindMember(*object, i, member.Key) : nullptr;
        Decode(*member.Type, json, member.Field(target), policy);
    }
}

void DecodeItems(const TWireType &type, const boost::json::array &items, void *value, unsigned policy)
{
    const TWireType &element = *type.Element;
    auto *data = static_cast<char *>(type.SeqResize(value, static_cast<qsizetype>(items.size())));
    for (std::size_t i = 0; i < items.size(); ++i)
        Decode(element, &items[i], data + i * type.ElementSize, policy);
}

void EncodeStruct(const TWireStruct &desc, const TValueState *source, boost::json::value &out)
{
    if (!source)
        source = desc.EmptyValue();
    auto &object = out.emplace_object();
    object.reserve(desc.MemberCount);
    auto *mutableSource = const_cast<TValueState *>(source);
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        auto &slot = object[boost::json::string_view(member.Key.data(), member.Key.size())];
        Encode(*member.Type, member.Field(mutableSource), slot);
    }
}

bool IsAbsent(const boost::json::value *json, unsigned policy)
{
    return !json || ((policy & rpNullAsEmpty) && json->is_null());
}

void Mask(const TWireType &type, boost::json::value &json);

void MaskStruct(const TWireStruct &desc, boost::json::object &object)
{
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        boost::json::value *value = object.if_contains(boost::json::string_view(member.Key.data(), member.Key.size()));
        if (!value)
            continue;
        if (member.Secret)
            value->emplace_string();
        else if (member.Type->HasSecrets)
            Mask(*member.Type, *value);
    }
}

void Mask(const TWireType &type, boost::json::value &json)
{
    if (!type.HasSecrets)
        return;
    if (type.Kind == TWireKind::Struct && json.is_object())
        MaskStruct(*type.Struct, json.get_object());
    else if (type.Kind == TWireKind::Sequence && json.is_array())
        for (auto &element : json.get_array())
            Mask(*type.Element, element);
}

void MaskResult(const TWireType &type, bool secret, boost::json::value &json)
{
    if (secret) {
        json.emplace_string();
        return;
    }
    if (type.Kind == TWireKind::Sequence) {
        if (json.is_array() && json.get_array().size() > 1)
            Mask(type, json.get_array()[1]);
    } else {
        Mask(type, json);
    }
}

const boost::json::array *OutParameters(const boost::json::object &answer)
{
    const boost::json::value *outs = answer.if_contains("returnOutparameters");
    if (!outs)
        return nullptr;
    if (!outs->is_array())
        throw EWireConvertError(QStringLiteral("JSON %1 cannot be read as returnOutparameters").arg(KindName(*outs)));
    return &outs->get_array();
}

} // namespace

void Encode(const TWireType &type, const void *value, boost::json::value &out)
{
    switch (type.Kind) {
    case TWireKind::Long:
        out = *static_cast<const int *>(value);
        break;
    case TWireKind::LongLong:
        out = static_cast<std::int64_t>(*static_cast<const qint64 *>(value));
        break;
    case TWireKind::Double:
        out = *static_cast<const double *>(value);
        break;
    case TWireKind::Boolean:
        out = *static_cast<const bool *>(value);
        break;
    case TWireKind::String: {
        const auto &text = *static_cast<const QString *>(value);
        SetString(out, Win1252::Narrow(text));
        break;
    }
    case TWireKind::WString:
        SetString(out, *static_cast<const QString *>(value));
        break;
    case TWireKind::Char:
        SetString(out, QString(*static_cast<const QChar *>(value)));
        break;
    case TWireKind::Octets: {
        const QByteArray text = TBase64::encode(*static_cast<const QByteArray *>(value));
        out.emplace_string().assign(text.constData(), static_cast<std::size_t>(text.size()));
        break;
    }
    case TWireKind::Interval: {
        const auto &pair = *static_cast<const Interval *>(value);
        auto &array = out.emplace_array();
        array.reserve(2);
        array.emplace_back(pair[0]);
        array.emplace_back(pair[1]);
        break;
    }
    case TWireKind::Enum: {
        auto &object = out.emplace_object();
        object["value"] = type.EnumGet(value);
        break;
    }
    case TWireKind::Struct:
        EncodeStruct(*type.Struct, type.Struct->SlotValue(value), out);
        break;
    case TWireKind::Sequence: {
        auto &array = out.emplace_array();
        const qsizetype count = type.SeqSize(value);
        array.resize(static_cast<std::size_t>(count));
        const auto *data = static_cast<const char *>(type.SeqData(value));
        for (qsizetype i = 0; i < count; ++i)
            Encode(*type.Element, data + i * type.ElementSize, array[static_cast<std::size_t>(i)]);
        break;
    }
    case TWireKind::Interface:
        out.emplace_null();
        break;
    }
}

void Decode(const TWireType &type, const boost::json::value *json, void *value, unsigned policy)
{
    if (json && json->is_null() && !(policy & rpNullAsEmpty))
        throw EWireConvertError(QStringLiteral("JSON null cannot be read as %1").arg(TypeName(type)));
    const bool absent = IsAbsent(json, policy);
    std::string scratch;
    switch (type.Kind) {
    case TWireKind::Long:
        *static_cast<int *>(value) = absent ? 0
                                            : static_cast<int>(ReadInteger(type, *json, policy,
                                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        break;
    case TWireKind::LongLong:
        *static_cast<qint64 *>(value) = absent
            ? 0
            : ReadInteger(type, *json, policy, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        break;
    case TWireKind::Double:
        *static_cast<double *>(value) = absent ? 0.0 : ReadDouble(type, *json, policy);
        break;
    case TWireKind::Boolean:
        *static_cast<bool *>(value) = absent ? false : ReadBoolean(type, *json, policy);
        break;
    case TWireKind::String:
        *static_cast<QString *>(value)
            = absent ? QString() : Win1252::NarrowUtf8(ReadText(type, *json, policy, scratch));
        break;
    case TWireKind::WString: {
        if (absent) {
            static_cast<QString *>(value)->clear();
            break;
        }
        const std::string_view text = ReadText(type, *json, policy, scratch);
        *static_cast<QString *>(value) = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        break;
    }
    case TWireKind::Char: {
        QChar c;
        if (!absent) {
            const std::string_view text = ReadText(type, *json, policy, scratch);
            if (!text.empty()) {
                // The first UTF-16 unit of the text.
                const QString decoded = QString::fromUtf8(text.data(), std::min<qsizetype>(4, text.size()));
                if (!decoded.isEmpty())
                    c = decoded.at(0);
            } else if (policy & rpRequireChar) {
                throw EWireConvertError(QStringLiteral("The character is empty"));
            }
        } else if (policy & rpRequireChar) {
            throw EWireConvertError(QStringLiteral("The character is missing"));
        }
        *static_cast<QChar *>(value) = c;
        break;
    }
    case TWireKind::Octets:
        if (absent) {
            static_cast<QByteArray *>(value)->clear();
        } else {
            if (!json->is_string())
                KindMismatch(type, *json);
            const auto text = json->get_string();
            *static_cast<QByteArray *>(value)
                = TBase64::decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        }
        break;
    case TWireKind::Interval: {
        auto &pair = *static_cast<Interval *>(value);
        pair = {0, 0};
        if (absent)
            break;
        if (!json->is_array())
            KindMismatch(type, *json);
        const auto &array = json->get_array();
        if (array.size() < 2)
            throw EWireIndexError(static_cast<long long>(array.size()));
        for (std::size_t i = 0; i < 2; ++i) {
            if (array[i].is_null() && !(policy & rpNullAsEmpty))
                throw EWireConvertError(QStringLiteral("JSON null cannot be read as long"));
            pair[i] = array[i].is_null() ? 0
                                         : static_cast<int>(ReadInteger(LongType, array[i], policy,
                                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        break;
    }
    case TWireKind::Enum:
        type.EnumSet(value, absent && (policy & rpAbsentEnumAsZero) ? 0 : ReadEnum(type, absent ? nullptr : json));
        break;
    case TWireKind::Struct: {
        if (!absent && !json->is_object())
            KindMismatch(type, *json);
        // The value object goes to its holder before its members are read.
        TValueState *target = type.Struct->CreateInSlot(value);
        DecodeStructMembers(*type.Struct, target, absent ? nullptr : &json->get_object(), policy);
        break;
    }
    case TWireKind::Sequence:
        if (absent) {
            type.SeqResize(value, 0);
            break;
        }
        if (!json->is_array())
            KindMismatch(type, *json);
        DecodeItems(type, json->get_array(), value, policy);
        break;
    case TWireKind::Interface:
        break;
    }
}

void DecodeResult(const TWireType &type, const boost::json::value *json, void *value, unsigned policy)
{
    if (type.Kind != TWireKind::Sequence) {
        Decode(type, json, value, policy);
        return;
    }
    if (!json)
        throw EWireIndexError(1);
    if (json->is_null()) {
        if (policy & rpNullAsEmpty)
            throw EWireIndexError(1);
        throw EWireConvertError(QStringLiteral("JSON null cannot be read as %1").arg(TypeName(type)));
    }
    if (!json->is_array())
        KindMismatch(type, *json);
    const auto &wrapper = json->get_array();
    if (wrapper.size() < 2)
        throw EWireIndexError(1);
    const boost::json::value &items = wrapper[1];
    if (items.is_null() && (policy & rpNullAsEmpty)) {
        type.SeqResize(value, 0);
        return;
    }
    Decode(type, &items, value, policy);
}

void EncodeResult(const TWireType &type, const void *value, boost::json::value &out)
{
    if (type.Kind != TWireKind::Sequence) {
        Encode(type, value, out);
        return;
    }
    auto &wrapper = out.emplace_array();
    wrapper.resize(2);
    Encode(type, value, wrapper[1]);
}

void WriteArgs(boost::json::object &request, const TWireOperation &op, void *const *args, int *marker)
{
    if (op.ParamCount == 0)
        return;
    auto &array = request["args"].emplace_array();
    array.reserve(op.ParamCount);
    for (std::size_t i = 0; i < op.ParamCount; ++i) {
        if (marker)
            ++*marker;
        const TWireParam &param = op.Params[i];
        boost::json::value &element = array.emplace_back(nullptr);
        switch (param.Direction) {
        case TWireDirection::In:
            Encode(*param.Type, args[i], element);
            break;
        case TWireDirection::Out:
            element.emplace_object()["value"] = nullptr;
            break;
        case TWireDirection::InOut:
            Encode(*param.Type, args[i], element.emplace_object()["value"]);
            break;
        }
    }
}

void ReadAnswer(
    const boost::json::object &answer, const TWireOperation &op, void *const *args, void *result, int *marker)
{
    const boost::json::array *outs = nullptr;
    bool outsRead = false;
    std::size_t outIndex = 0;
    for (std::size_t i = 0; i < op.ParamCount; ++i) {
        const TWireParam &param = op.Params[i];
        if (param.Direction == TWireDirection::In)
            continue;
        if (marker)
            ++*marker;
        if (!outsRead) {
            outs = OutParameters(answer);
            outsRead = true;
        }
        if (!outs || outIndex >= outs->size())
            throw EWireIndexError(static_cast<long long>(outIndex));
        DecodeResult(*param.Type, &(*outs)[outIndex], args[i], op.Policy);
        ++outIndex;
    }
    if (op.Result && op.Result->Kind != TWireKind::Interface) {
        if (marker)
            ++*marker;
        DecodeResult(*op.Result, answer.if_contains("returnValue"), result, op.Policy);
    }
}

void ReadArgs(const boost::json::object &request, const TWireOperation &op, void *const *args)
{
    if (op.ParamCount == 0)
        return;
    const boost::json::value *json = request.if_contains("args");
    if (!json || !json->is_array())
        throw EWireIndexError(0);
    const auto &array = json->get_array();
    for (std::size_t i = 0; i < op.ParamCount; ++i) {
        if (i >= array.size())
            throw EWireIndexError(static_cast<long long>(i));
        const TWireParam &param = op.Params[i];
        const boost::json::value &element = array[i];
        switch (param.Direction) {
        case TWireDirection::In:
            Decode(*param.Type, &element, args[i], op.Policy);
            break;
        case TWireDirection::Out:
            break;
        case TWireDirection::InOut: {
            if (!element.is_object())
                KindMismatch(*param.Type, element);
            Decode(*param.Type, element.get_object().if_contains("value"), args[i], op.Policy);
            break;
        }
        }
    }
}

void WriteAnswer(boost::json::object &answer, const TWireOperation &op, void *const *args, const void *result)
{
    if (op.Result && op.Result->Kind != TWireKind::Interface)
        EncodeResult(*op.Result, result, answer["returnValue"]);
    boost::json::array outs;
    for (std::size_t i = 0; i < op.ParamCount; ++i) {
        const TWireParam &param = op.Params[i];
        if (param.Direction != TWireDirection::In)
            EncodeResult(*param.Type, args[i], outs.emplace_back(nullptr));
    }
    if (!outs.empty())
        answer["returnOutparameters"] = std::move(outs);
}

boost::json::object MaskedRequest(const boost::json::object &request, const TWireOperation &op)
{
    boost::json::object copy = request;
    if (!op.HasSecrets)
        return copy;
    boost::json::value *args = copy.if_contains("args");
    if (!args || !args->is_array())
        return copy;
    auto &array = args->get_array();
    for (std::size_t i = 0; i < op.ParamCount && i < array.size(); ++i) {
        const TWireParam &param = op.Params[i];
        boost::json::value &element = array[i];
        boost::json::value *target = &element;
        if (param.Direction != TWireDirection::In) {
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

boost::json::object MaskedAnswer(const boost::json::object &answer, const TWireOperation &op)
{
    // In storage of its own: the copy may outlive the arena of the parsed answer.
    boost::json::object copy(answer, boost::json::storage_ptr());
    if (!op.HasSecrets)
        return copy;
    if (boost::json::value *outs = copy.if_contains("returnOutparameters"); outs && outs->is_array()) {
        auto &array = outs->get_array();
        std::size_t outIndex = 0;
        for (std::size_t i = 0; i < op.ParamCount; ++i) {
            const TWireParam &param = op.Params[i];
            if (param.Direction == TWireDirection::In)
                continue;
            if (outIndex < array.size())
                MaskResult(*param.Type, param.Secret, array[outIndex]);
            ++outIndex;
        }
    }
    if (op.Result)
        if (boost::json::value *result = copy.if_contains("returnValue"))
            MaskResult(*op.Result, op.SecretResult, *result);
    return copy;
}

namespace {

// How the members of every server exception are read.
constexpr unsigned kExceptionPolicy = rpNullAsEmpty | rpAbsentEnumAsZero;

} // namespace

const boost::json::object *AnswerException(const boost::json::object &answer)
{
    const boost::json::value *member = answer.if_contains("exception");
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

std::string_view ExceptionName(const boost::json::object &exception)
{
    return View(exception.at("cName").get_string());
}

std::shared_ptr<const TValueState> ReadException(const boost::json::object &exception, const TWireException &type)
{
    const TWireType &record = *type.Type;
    // The slot (a std::shared_ptr of the record class) keeps the record; the pointer returned shares it.
    std::shared_ptr<void> slot(record.Create(), record.Destroy);
    TValueState *target = record.Struct->CreateInSlot(slot.get());
    DecodeStructMembers(*record.Struct, target, &exception, kExceptionPolicy);
    return std::shared_ptr<const TValueState>(std::move(slot), target);
}

QString ReadExceptionErrorText(const boost::json::object &exception)
{
    QString text;
    Decode(StringType, exception.if_contains("errorText"), &text, kExceptionPolicy);
    return text;
}

void WriteException(boost::json::object &answer, const TWireException &type, const TValueState *record)
{
    const TWireStruct &desc = *type.Type->Struct;
    auto *source = const_cast<TValueState *>(record ? record : desc.EmptyValue());
    auto &object = answer["exception"].emplace_object();
    object.reserve(desc.MemberCount + 1);
    object["cName"] = boost::json::string_view(type.Name.data(), type.Name.size());
    for (std::size_t i = 0; i < desc.MemberCount; ++i) {
        const TWireMember &member = desc.Members[i];
        if (member.Key != "cName")
            Encode(*member.Type, member.Field(source),
                object[boost::json::string_view(member.Key.data(), member.Key.size())]);
    }
}

const TWireOperation *FindOperation(const TWireInterface &iface, std::string_view name)
{
    for (std::size_t i = 0; i < iface.OperationCount; ++i)
        if (iface.Operations[i].Name == name)
            return &iface.Operations[i];
    return nullptr;
}

} // namespace Wire
