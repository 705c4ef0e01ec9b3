#pragma once

// The compact JSON text of the wire: no white space between tokens, members in insertion order,
// characters outside ASCII written as they are (UTF-8), only '"', '\\' and control characters escaped,
// and doubles in general format with at most 15 significant digits, "." as separator and the server's
// exponent "E" without plus sign or leading zeros: 1E-5, 1E15, -1E125 (Boost.JSON's own serializer writes
// 2.5 as "2.5E0").

#include <string>
#include <string_view>

#include <QString>

#include <boost/json/fwd.hpp>

namespace Wire {

void AppendCompact(std::string &Out, const boost::json::value &Value);
// UTF-8 text as a JSON string, escaped as above.
void AppendString(std::string &Out, std::string_view Text);
std::string CompactText(const boost::json::value &Value);
std::string CompactText(const boost::json::object &Object);
QString CompactQString(const boost::json::object &Object);

// A double as the wire writes it; fails with EWireConvertError for NaN and infinities, which JSON
// cannot hold.
void AppendDouble(std::string &Out, double Value);

} // namespace Wire
