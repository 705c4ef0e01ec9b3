/*
 * Walks a Boost.JSON value recursively and appends its text to the string the caller passes in, so
 * nested values share one buffer. AppendCompact picks the form by kind and sends strings and
 * member keys through AppendString and doubles through AppendDouble. The CompactText functions
 * start from an empty string, and CompactQString converts the finished UTF-8 to a QString. A
 * double that is not finite throws in the middle of the walk, so a caller's own buffer then keeps
 * the text appended so far.
 */
#include "interfaces/runtime/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <boost/json/value.hpp>

#include "interfaces/runtime/WireCodec.h"

namespace Wire {

void AppendString(std::string &Out, std::string_view Text)
{
    static constexpr char hex[] = "0123456789abcdef";
    Out.push_back('"');
    const char *p = Text.data();
    const char *end = p + Text.size();
    // Characters that need no escape are gathered from run up to p and copied in one append; an
    // escaped character ends the run and the next run starts behind it.
    const char *run = p;
    for (; p != end; ++p) {
        // Without the unsigned type a UTF-8 byte from 0x80 up could be negative, fall below 0x20
        // and be escaped as a control character.
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        Out.append(run, p);
        run = p + 1;
        switch (c) {
        case '"':
            Out.append("\\\"");
            break;
        case '\\':
            Out.append("\\\\");
            break;
        case '\b':
            Out.append("\\b");
            break;
        case '\f':
            Out.append("\\f");
            break;
        case '\n':
            Out.append("\\n");
            break;
        case '\r':
            Out.append("\\r");
            break;
        case '\t':
            Out.append("\\t");
            break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            Out.append(escape, sizeof escape);
        }
        }
    }
    // The tail behind the last escape, or the whole text when nothing was escaped.
    Out.append(run, end);
    Out.push_back('"');
}

namespace {

template<class Int>
void AppendInteger(std::string &Out, Int Value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    Out.append(buffer, result.ptr);
}

} // namespace

void AppendDouble(std::string &Out, double Value)
{
    if (!std::isfinite(Value))
        throw EWireConvertError(QStringLiteral("The number %1 cannot be written as JSON").arg(Value));
    char buffer[32];
    const char *begin = buffer;
    // Fifteen digits drop the noise of binary fractions: the sum 0.1 + 0.2 is written as 0.3.
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, 15).ptr;
    const char *exponent = std::find(begin, end, 'e');
    Out.append(begin, exponent);
    if (exponent == end)
        return;
    // The server's form of the exponent: "E", a minus sign only when negative, no leading zeros (1E-5, 1E15).
    Out.push_back('E');
    const char *digits = exponent + 1;
    if (*digits == '-')
        Out.push_back('-');
    if (*digits == '-' || *digits == '+')
        ++digits;
    // Stops at the last digit, so at least one is left: 1e-05 loses its zero and ends as 1E-5.
    while (digits + 1 < end && *digits == '0')
        ++digits;
    Out.append(digits, end);
}

void AppendCompact(std::string &Out, const boost::json::value &Value)
{
    switch (Value.kind()) {
    case boost::json::kind::null:
        Out.append("null");
        break;
    case boost::json::kind::bool_:
        Out.append(Value.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64:
        AppendInteger(Out, Value.get_int64());
        break;
    case boost::json::kind::uint64:
        AppendInteger(Out, Value.get_uint64());
        break;
    case boost::json::kind::double_:
        AppendDouble(Out, Value.get_double());
        break;
    case boost::json::kind::string:
        AppendString(Out, std::string_view(Value.get_string().data(), Value.get_string().size()));
        break;
    case boost::json::kind::array: {
        Out.push_back('[');
        bool first = true;
        for (const auto &element : Value.get_array()) {
            if (!first)
                Out.push_back(',');
            first = false;
            AppendCompact(Out, element);
        }
        Out.push_back(']');
        break;
    }
    case boost::json::kind::object: {
        Out.push_back('{');
        bool first = true;
        for (const auto &member : Value.get_object()) {
            if (!first)
                Out.push_back(',');
            first = false;
            AppendString(Out, std::string_view(member.key().data(), member.key().size()));
            Out.push_back(':');
            AppendCompact(Out, member.value());
        }
        Out.push_back('}');
        break;
    }
    }
}

std::string CompactText(const boost::json::value &Value)
{
    std::string out;
    AppendCompact(out, Value);
    return out;
}

// Writes the braces and members itself, as AppendCompact takes a value and wrapping the object in
// one would copy it.
std::string CompactText(const boost::json::object &Object)
{
    std::string out;
    out.push_back('{');
    bool first = true;
    for (const auto &member : Object) {
        if (!first)
            out.push_back(',');
        first = false;
        AppendString(out, std::string_view(member.key().data(), member.key().size()));
        out.push_back(':');
        AppendCompact(out, member.value());
    }
    out.push_back('}');
    return out;
}

QString CompactQString(const boost::json::object &Object)
{
    const std::string text = CompactText(Object);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Wire
