#pragma once

// Parsing of an answer text. The parsed values live in one arena that is freed with the last of them,
// so that an answer of many small values is neither allocated nor freed value by value.

#include <string_view>

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>

namespace Wire {

// The JSON value of UTF-8 text; Error is set (and the value null) when the text is no JSON.
boost::json::value ParseJson(std::string_view text, boost::system::error_code &error);

} // namespace Wire
