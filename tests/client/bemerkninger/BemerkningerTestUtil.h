#pragma once

// A value read from its wire text into a client object and sent back, through the generated codec.

#include <string>

#include <boost/json/parse.hpp>

#include "client/StateCOTestUtil.h"

namespace bemerkningertest {

struct TRoundTrip
{
    const TKOVClass *Class;
    const TWireType *Type;
    std::string Received, Sent;
};

inline std::string SentAfterReading(const TRoundTrip &Case)
{
    using namespace statecotests;
    TLoose<TQ27CorbaObject> obj(static_cast<TQ27CorbaObject *>(Case.Class->Create()));
    obj->SetTracking(false);
    Load(obj.get(), MembersFromJson(*Case.Type, boost::json::parse(Case.Received).as_object()));
    obj->RunCopyState(true);
    const std::shared_ptr<TValueState> value = obj->State();
    obj->SetState(nullptr);
    return MembersJson(*Case.Type, value.get());
}

} // namespace bemerkningertest
