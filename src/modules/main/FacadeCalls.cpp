/*
 * Checks whether a stored value matches a sent one by walking the structure's own member table,
 * with no field named here but the id.
 */
#include "modules/main/FacadeCalls.h"

#include <algorithm>

#include <boost/json.hpp>

#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireTypes.h"

namespace FacadeCalls {

bool HolderSendte(const TValueState &Gemt, const TValueState &Sendt, std::initializer_list<std::string_view> Undtagen)
{
    const TWireStruct &s = Sendt.WireStruct();
    // Compares addresses, so values described by different structures never match.
    if (&Gemt.WireStruct() != &s)
        return false;
    for (std::size_t i = 0; i < s.MemberCount; ++i) {
        const TWireMember &m = s.Members[i];
        if (m.Key == "id" || m.ServerSets || std::find(Undtagen.begin(), Undtagen.end(), m.Key) != Undtagen.end())
            continue;
        // Encoding both sides to JSON gives members of any type one form to compare.
        boost::json::value a, b;
        Wire::Encode(*m.Type, m.Field(const_cast<TValueState *>(&Sendt)), a);
        Wire::Encode(*m.Type, m.Field(const_cast<TValueState *>(&Gemt)), b);
        if (a != b)
            return false;
    }
    return true;
}

} // namespace FacadeCalls
