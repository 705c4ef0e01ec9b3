// The visit of an On-Demand document compiled for processors with AVX2, as the reader would run in a client
// built for those alone: the reader picks its kernel when it is compiled, not when it runs.

#define Q27_ON_DEMAND_VISIT OnDemandHaswell
#include "OnDemandVisit.h"

namespace OnDemandHaswell {

bool VisitText(const simdjson::padded_string &Text, std::size_t &Sink)
{
    static simdjson::ondemand::parser parser;
    return VisitDocument(parser, Text, Sink);
}

} // namespace OnDemandHaswell
