#include "interfaces/runtime/JsonWriter.h"

#include <charconv>
#include <cmath>

#include <boost/json/value.hpp>

#include "interfaces/runtime/WireCodec.h"

namespace Wire {

namespace {

void AppendString(std::string &out, boost::json::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    const char *p = text.data();
    const char *end = p + text.size();
    const char *run = p;
    for (; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, p);
        run = p + 1;
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(escape, sizeof escape);
        }
        }
    }
    out.append(run, end);
    out.push_back('"');
}

template<class Int>
void AppendInteger(std::string &out, Int value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

void AppendDouble(std::string &out, double value)
{
    if (!std::isfinite(value))
        throw EWireConvertError(QStringLiteral("The number %1 cannot be written as JSON").arg(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    out.append(buffer, result.ptr);
}

void AppendCompact(std::string &out, const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        out.append("null");
        break;
    case boost::json::kind::bool_:
        out.append(value.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64:
        AppendInteger(out, value.get_int64());
        break;
    case boost::json::kind::uint64:
        AppendInteger(out, value.get_uint64());
        break;
    case boost::json::kind::double_:
        AppendDouble(out, value.get_double());
        break;
    case boost::json::kind::string:
        AppendString(out, value.get_string());
        break;
    case boost::json::kind::array: {
        out.push_back('[');
        bool first = true;
        for (const auto &element : value.get_array()) {
            if (!first)
                out.push_back(',');
            first = false;
            AppendCompact(out, element);
        }
        out.push_back(']');
        break;
    }
    case boost::json::kind::object: {
        out.push_back('{');
        bool first = true;
        for (const auto &member : value.get_object()) {
            if (!first)
                out.push_back(',');
            first = false;
            AppendString(out, member.key());
            out.push_back(':');
            AppendCompact(out, member.value());
        }
        out.push_back('}');
        break;
    }
    }
}

std::string CompactText(const boost::json::value &value)
{
    std::string out;
    AppendCompact(out, value);
    return out;
}

std::string CompactText(const boost::json::object &object)
{
    std::string out;
    out.push_back('{');
    bool first = true;
    for (const auto &member : object) {
        if (!first)
            out.push_back(',');
        first = false;
        AppendString(out, member.key());
        out.push_back(':');
        AppendCompact(out, member.value());
    }
    out.push_back('}');
    return out;
}

QString CompactQString(const boost::json::object &object)
{
    const std::string text = CompactText(object);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Wire
