#include "interfaces/runtime/JsonReader.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

namespace Wire {

boost::json::value ParseJson(std::string_view text, boost::system::error_code &error)
{
    // The parsed values take somewhat more room than the text; one first block of that size is
    // usually all the arena needs.
    boost::json::storage_ptr arena
        = boost::json::make_shared_resource<boost::json::monotonic_resource>(text.size() + text.size() / 2 + 1024);
    return boost::json::parse(boost::json::string_view(text.data(), text.size()), error, std::move(arena));
}

} // namespace Wire
