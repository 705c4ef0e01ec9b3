#pragma once

// Helpers of the tests of the client objects: values to and from their wire text, and a
// client object outside the identity map loaded from a value and written back to one.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireTypes.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"
#include "modules/main/Q27CorbaObject.h"
#include "platform/KOVMessages.h"

namespace statecotests {

// The names of the properties whose change the views of an object are told.
class TChangedProperties : public QObject
{
public:
    QStringList Names;

    bool event(QEvent *E) override
    {
        if (!IsKOVMessage(E, KOVMsg::Notify))
            return QObject::event(E);
        auto *message = reinterpret_cast<TNotifyMessage *>(static_cast<TMessageEvent *>(E)->LParam);
        Names.append(message->Data ? *message->Data : QString());
        return true;
    }
};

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

// The value an object loaded from a wire text sends back, as its wire text.
template<class CO, class V>
std::string RoundTrip(const std::string &Text)
{
    return Saved<V>(Loaded<CO>(FromJson<V>(Text)).get());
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

// The wire text of a value of a structure known only by its descriptor.
inline std::string MembersJson(const TWireType &Type, TValueState *Value)
{
    boost::json::object out;
    for (std::size_t i = 0; i < Type.Struct->MemberCount; ++i) {
        const TWireMember &m = Type.Struct->Members[i];
        Wire::Encode(*m.Type, m.Field(Value), out[m.Key]);
    }
    return Wire::CompactText(out);
}

// A value of a structure known only by its descriptor, read from a wire object.
inline std::shared_ptr<TValueState> MembersFromJson(const TWireType &Type, const boost::json::object &Json)
{
    std::shared_ptr<void> slot(Type.Create(), Type.Destroy);
    TValueState *value = Type.Struct->CreateInSlot(slot.get());
    for (std::size_t i = 0; i < Type.Struct->MemberCount; ++i) {
        const TWireMember &m = Type.Struct->Members[i];
        Wire::Decode(*m.Type, Json.if_contains(m.Key), m.Field(value), rpDefault);
    }
    return std::shared_ptr<TValueState>(slot, value);
}

// A value of structure type Type with all members empty but the id, which is Id, as the wire writes it.
inline boost::json::value HeldSample(const TWireType &Type, const std::string &Id)
{
    std::shared_ptr<void> slot(Type.Create(), Type.Destroy);
    Type.Struct->CreateInSlot(slot.get());
    boost::json::value out;
    Wire::Encode(Type, slot.get(), out);
    if (out.is_object() && out.as_object().contains("id"))
        out.as_object()["id"] = Id;
    return out;
}

// A value of its own for the i-th generated member: dates real dates, times real times, upper-cased texts
// upper case.
inline boost::json::value MemberSample(const TWireType &Type, const TClientMember &Member, int I)
{
    switch (Type.Kind) {
    case TWireKind::Struct:
        return HeldSample(Type, "H" + std::to_string(I));
    case TWireKind::Sequence:
        if (Type.Element->Kind == TWireKind::Long)
            return boost::json::array{1 + I, 2 + I, 3 + I};
        if (Type.Element->Kind == TWireKind::Double)
            return boost::json::array{0.5 + I, -1e125, 2.25};
        if (Type.Element->Kind == TWireKind::String || Type.Element->Kind == TWireKind::WString)
            return boost::json::array{boost::json::string("L" + std::to_string(I)), boost::json::string("Æ")};
        if (Type.Element->Kind == TWireKind::Boolean) {
            // Twelve flags: as many as a class that fills a short list up keeps.
            boost::json::array flags;
            for (int f = 0; f < 12; ++f)
                flags.push_back((f + I) % 3 == 0);
            return flags;
        }
        if (Type.Element->Kind == TWireKind::Struct)
            return boost::json::array{HeldSample(*Type.Element, "H" + std::to_string(I))};
        break;
    case TWireKind::Long:
        if (Member.Date)
            return (2001 + I) * 10000 + (1 + I % 12) * 100 + 1 + I % 28;
        return Member.Time ? (1 + I % 23) * 10000 + (I % 60) * 100 + (59 - I % 60) : 1 + I;
    case TWireKind::LongLong:
        return 10000000000LL + I;
    case TWireKind::Double:
        return I + 0.25;
    case TWireKind::Boolean:
        return true;
    case TWireKind::String:
    case TWireKind::WString:
        return boost::json::string("T" + std::to_string(I));
    case TWireKind::Char:
        return boost::json::string(1, static_cast<char>('A' + I % 26));
    case TWireKind::Enum:
        return boost::json::object{{"value", 1}};
    case TWireKind::Octets:
        return boost::json::string("AQID" + std::string(I % 4 * 4, 'A'));
    default:
        break;
    }
    ADD_FAILURE() << Member.Key << ": a client member of an unexpected kind";
    return nullptr;
}

// The sample written through the member's property, as a screen or SetPropertyByName writes it.
inline void SetMemberProperty(TKOVForretningsKlasse *Obj, const TClientMember &Member, const boost::json::value &Sample)
{
    const QString name = QString::fromLatin1(Member.Property);
    if (Member.Typed)
        dynamic_cast<TKOVEmbeddedClass *>(VarToObjectRef(Obj->GetPropertyByName(name)))
            ->SetAsInteger(static_cast<int>(Sample.as_int64()));
    else if (Sample.is_object())
        Obj->SetPropertyByName(name, static_cast<int>(Sample.as_object().at("value").as_int64()));
    else if (Sample.is_string())
        Obj->SetPropertyByName(name, QString::fromStdString(std::string(Sample.as_string())));
    else if (Sample.is_array()) {
        QStringList lines;
        for (const auto &line : Sample.as_array())
            lines.append(QString::fromStdString(std::string(line.as_string())));
        Obj->SetPropertyByName(name, lines);
    } else if (Sample.is_bool())
        Obj->SetPropertyByName(name, Sample.as_bool());
    else if (Sample.is_double())
        Obj->SetPropertyByName(name, Sample.as_double());
    else
        Obj->SetPropertyByName(name, QVariant::fromValue(Sample.as_int64()));
}

inline std::string SavedMembers(const TClientClassMembers &Class, TQ27CorbaObject *Obj)
{
    Obj->RunCopyState(true);
    const std::shared_ptr<TValueState> value = Obj->State();
    Obj->SetState(nullptr);
    return value ? MembersJson(*Class.Type, value.get()) : std::string();
}

// A member as its property shows it: a typed value as its integer, an enumeration as its ordinal.
inline std::string MemberShown(TKOVForretningsKlasse *Obj, const TClientMember &Member)
{
    const QVariant shown = Obj->GetPropertyByName(QString::fromLatin1(Member.Property));
    if (Member.Typed)
        return std::to_string(dynamic_cast<TKOVEmbeddedClass *>(VarToObjectRef(shown))->AsInteger());
    if (shown.typeId() == QMetaType::QStringList)
        return shown.toStringList().join(u'|').toStdString();
    return shown.toString().toStdString();
}

// The sample as MemberShown shows it.
inline std::string SampleShown(const boost::json::value &Sample)
{
    if (Sample.is_string())
        return std::string(Sample.as_string());
    if (Sample.is_array()) {
        // A list of texts, as MemberShown joins it.
        std::string shown;
        for (const auto &line : Sample.as_array())
            shown += (shown.empty() ? "" : "|") + std::string(line.as_string());
        return shown;
    }
    if (Sample.is_object())
        return std::to_string(Sample.as_object().at("value").as_int64());
    if (Sample.is_bool())
        return Sample.as_bool() ? "1" : "0";
    if (Sample.is_double())
        return QString::number(Sample.as_double()).toStdString();
    return std::to_string(Sample.as_int64());
}

// Every generated member of every client class of a module travels unchanged: a value with a sample
// in each member is read into an object (or, for a class that only sends, written through the
// properties), shown by the properties, sent back exactly, and copied by Assign (unless Assign leaves it
// alone). Prepare puts into the sample what a class's own load needs (an enciphered id, say); the keys it
// names are the class's own and are not compared in what it sends.
using TPrepareSample = std::function<std::vector<std::string>(const TKOVClass *Class, boost::json::object &Sample)>;
inline void ExpectMembersTravel(
    const TClientClassMembers *Classes, std::size_t Count, const TPrepareSample &Prepare = nullptr)
{
    for (std::size_t c = 0; c < Count; ++c) {
        const TClientClassMembers &cls = Classes[c];
        const TKOVClass *kovClass = cls.Class();
        SCOPED_TRACE(kovClass->ClassName().toStdString());
        boost::json::object json{{"id", "ID1"}};
        for (std::size_t i = 0; i < cls.Count; ++i) {
            const TClientMember &m = cls.Members[i];
            const TWireType *type = nullptr;
            for (std::size_t k = 0; k < cls.Type->Struct->MemberCount; ++k)
                if (cls.Type->Struct->Members[k].Key == m.Key)
                    type = cls.Type->Struct->Members[k].Type;
            ASSERT_TRUE(type) << m.Key;
            json[m.Key] = MemberSample(*type, m, static_cast<int>(i));
        }
        const std::vector<std::string> ownKeys = Prepare ? Prepare(kovClass, json) : std::vector<std::string>();
        const std::shared_ptr<TValueState> value = MembersFromJson(*cls.Type, json);

        TLoose<TQ27CorbaObject> obj(static_cast<TQ27CorbaObject *>(kovClass->Create()));
        obj->SetTracking(false);
        if (cls.Received) {
            Load(obj.get(), value);
        } else {
            obj->SetObjectID(QString::fromStdString(std::string(json.at("id").as_string())));
            for (std::size_t i = 0; i < cls.Count; ++i)
                SetMemberProperty(obj.get(), cls.Members[i], json.at(cls.Members[i].Key));
        }
        TLoose<TQ27CorbaObject> copy(static_cast<TQ27CorbaObject *>(kovClass->Create()));
        copy->SetTracking(false);
        copy->SetObjectID(QStringLiteral("ID2"));
        copy->Assign(obj.get());
        bool unpublished = false;
        for (std::size_t i = 0; i < cls.Count; ++i) {
            const TClientMember &m = cls.Members[i];
            if (!m.Published) {
                unpublished = true;
                continue;
            }
            EXPECT_EQ(MemberShown(obj.get(), m), SampleShown(json.at(m.Key))) << m.Key;
            if (m.Assigned) {
                EXPECT_EQ(MemberShown(copy.get(), m), SampleShown(json.at(m.Key))) << m.Key << " after Assign";
            } else {
                EXPECT_NE(MemberShown(copy.get(), m), SampleShown(json.at(m.Key))) << m.Key << " left alone by Assign";
            }
        }
        if (cls.Sent) {
            boost::json::object sent = boost::json::parse(SavedMembers(cls, obj.get())).as_object();
            boost::json::object expected = boost::json::parse(MembersJson(*cls.Type, value.get())).as_object();
            for (const std::string &key : ownKeys) {
                sent.erase(key);
                expected.erase(key);
            }
            EXPECT_EQ(Wire::CompactText(sent), Wire::CompactText(expected));
        }
        // A member the class does not publish shows only in what the copy sends. Held values are shared with
        // the value read, and a class may set them in place before a send: compare with the value as sent.
        if (unpublished && cls.Sent) {
            const boost::json::value copySent = boost::json::parse(SavedMembers(cls, copy.get()));
            const boost::json::value expected = boost::json::parse(MembersJson(*cls.Type, value.get()));
            for (std::size_t i = 0; i < cls.Count; ++i) {
                if (!cls.Members[i].Published) {
                    EXPECT_EQ(copySent.at(cls.Members[i].Key), expected.at(cls.Members[i].Key))
                        << cls.Members[i].Key << " after Assign";
                }
            }
        }
    }
}

} // namespace statecotests
