#pragma once

// The stand-in's stored records are JSON objects of their wire keys: texts in UTF-8, whole numbers, and
// IDL values to and from the object of their members.

#include <string_view>
#include <utility>

#include <QString>

#include <boost/json.hpp>

#include "interfaces/runtime/WireCodec.h"

namespace StandinJson {

// The text of a JSON string; empty for anything else or nothing.
inline QString Text(const boost::json::value *Value)
{
    if (!Value || !Value->is_string())
        return QString();
    const boost::json::string &s = Value->get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline boost::json::string JsonText(const QString &Text)
{
    const QByteArray utf8 = Text.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

// The whole number under Key; 0 when it is missing or not a whole number.
inline int Heltal(const boost::json::object &Json, std::string_view Key)
{
    const boost::json::value *v = Json.if_contains(Key);
    return v && v->is_int64() ? int(v->get_int64()) : 0;
}

// The members of an IDL value; an unset value has none.
template<class TPtr>
boost::json::object Encoded(const TPtr &Value)
{
    if (!Value)
        return boost::json::object();
    boost::json::value v;
    Wire::Encode(TPtr::element_type::WireType, &Value, v);
    return std::move(v.as_object());
}

template<class TPtr>
TPtr Decoded(boost::json::object Json)
{
    const boost::json::value v(std::move(Json));
    TPtr value;
    Wire::Decode(TPtr::element_type::WireType, &v, &value, rpDefault);
    return value;
}

} // namespace StandinJson
