#pragma once

// Helpers of the tests of the client objects: values to and from their wire text, and a
// client object outside the identity map loaded from a value and written back to one.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Q27CorbaObject.h"

namespace statecotests {

// The wire text of a value, as a request carries it.
template<class V>
std::string Json(const std::shared_ptr<V> &Value)
{
    boost::json::value out;
    Wire::Encode(V::WireType, &Value, out);
    return Wire::CompactText(out);
}

// A value read from its wire text as an answer carries it.
template<class V>
std::shared_ptr<V> FromJson(const std::string &Text)
{
    std::shared_ptr<V> value;
    const boost::json::value parsed = boost::json::parse(Text);
    Wire::Decode(V::WireType, &parsed, &value, rpDefault);
    return value;
}

// The object made as a store makes it, never registered; destroyed with the holder.
struct TUnregistered
{
    void operator()(TKOVForretningsKlasse *Obj) const { Obj->DestroyUnregistered(); }
};
template<class CO>
using TLoose = std::unique_ptr<CO, TUnregistered>;

template<class CO>
TLoose<CO> MakeLoose()
{
    TLoose<CO> obj(static_cast<CO *>(CO::StaticClass()->Create()));
    obj->SetTracking(false);
    return obj;
}

// A new object as CreateNew makes it, registered with one reference; released with the holder.
struct TRelease
{
    void operator()(TKOVForretningsKlasse *Obj) const { Obj->Free(); }
};
template<class CO>
using TNew = std::unique_ptr<CO, TRelease>;

template<class CO>
TNew<CO> MakeNew()
{
    return TNew<CO>(static_cast<CO *>(CO::StaticClass()->CreateNew()));
}

// Reads the properties from a value, as a fetch does.
inline void Load(TQ27CorbaObject *Obj, std::shared_ptr<TValueState> Value)
{
    Obj->SetState(std::move(Value));
    Obj->RunCopyState(false);
    Obj->SetState(nullptr);
}

template<class CO>
TLoose<CO> Loaded(std::shared_ptr<TValueState> Value)
{
    TLoose<CO> obj = MakeLoose<CO>();
    Load(obj.get(), std::move(Value));
    return obj;
}

// The value the object builds for the server, as its wire text.
template<class V>
std::string Saved(TQ27CorbaObject *Obj)
{
    Obj->RunCopyState(true);
    const std::shared_ptr<V> value = Obj->StateAs<V>();
    Obj->SetState(nullptr);
    return value ? Json(value) : std::string();
}

// A value with an empty id read into a loaded object changes its id and nothing else.
template<class CO, class V>
void ExpectEmptyIdChangesOnlyTheId(const std::string &Text)
{
    TLoose<CO> obj = Loaded<CO>(FromJson<V>(Text));
    const QString id = obj->ObjectID();
    const std::string before = Saved<V>(obj.get());
    Load(obj.get(), std::make_shared<V>());
    EXPECT_TRUE(obj->ObjectID().isEmpty());
    obj->SetObjectID(id);
    EXPECT_EQ(Saved<V>(obj.get()), before);
}

} // namespace statecotests
