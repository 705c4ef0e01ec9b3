// The answer text the stand-in writes straight from the values is the text of the wire's value tree, for
// the results and out parameters of every IDL operation: empty, and filled with values of every kind
// (texts with characters the code page lacks, quotes, controls and surrogates, structures nested in
// sequences, an absent structure).

#include <string>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include "IdlModules.h"
#include "StandinDispatcher.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace StandinAnswerTextTest {

// A JSON value that Wire::Decode reads as a value of Type; structures below Depth 3 are absent.
boost::json::value Sample(const TWireType &Type, int Depth)
{
    switch (Type.Kind) {
    case TWireKind::Long:
        return -2147483647 + Depth;
    case TWireKind::LongLong:
        return std::int64_t(9007199254740993) - Depth;
    case TWireKind::Double:
        return Depth % 2 ? 2.5 : -1.0e-7;
    case TWireKind::Boolean:
        return Depth % 2 == 0;
    case TWireKind::String:
    case TWireKind::WString:
        return Depth % 2 ? "Østergård \"Syd\" \\ 12 € Ω ☃ 😀 \n\t\x01 \xc2\x85 slut" : "Plain text of 4711 postings";
    case TWireKind::Char:
        return Depth % 2 ? "æ" : "\"";
    case TWireKind::Octets:
        return "AP9hYmM=";
    case TWireKind::Interval:
        return boost::json::array{3, -9};
    case TWireKind::Enum:
        return boost::json::object{{"value", Type.Enum && Type.Enum->Count > 1 ? 1 : 0}};
    case TWireKind::Struct: {
        if (Depth >= 3)
            return nullptr;
        boost::json::object object;
        for (std::size_t i = 0; i < Type.Struct->MemberCount; ++i) {
            const TWireMember &member = Type.Struct->Members[i];
            object[member.Key] = Sample(*member.Type, Depth + 1);
        }
        return object;
    }
    case TWireKind::Sequence:
        return boost::json::array{Sample(*Type.Element, Depth + 1), Sample(*Type.Element, Depth + 2)};
    case TWireKind::Interface:
        return nullptr;
    }
    return nullptr;
}

void ExpectSameText(const TWireOperation &Op, TCallArgs &Args, const std::string &What)
{
    boost::json::object tree;
    Wire::WriteAnswer(tree, Op, Args.Pointers(), Args.ResultPointer());
    EXPECT_EQ(TDispatcher::AnswerText(Op, Args.Pointers(), Args.ResultPointer()), Wire::CompactText(tree))
        << Op.Interface->ShortName << '.' << Op.Name << ' ' << What;
}

TEST(StandinAnswerTextTest, EveryOperationsAnswerReadsAsTheValueTreeWritesIt)
{
    int answers = 0;
    for (const TIdlModule &module : IdlModules()) {
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TWireInterface &iface = *module.Interfaces[i];
            for (std::size_t k = 0; k < iface.OperationCount; ++k) {
                const TWireOperation &op = iface.Operations[k];
                TCallArgs args(op);
                ExpectSameText(op, args, "empty");
                const auto fill = [](const TWireType &Type, int Depth, void *Value) {
                    if (Type.Kind == TWireKind::Interface)
                        return;
                    const boost::json::value json = Sample(Type, Depth);
                    Wire::Decode(Type, &json, Value, rpNullAsEmpty | rpAbsentEnumAsZero);
                };
                if (op.Result)
                    fill(*op.Result, 0, args.ResultPointer());
                for (std::size_t p = 0; p < op.ParamCount; ++p)
                    fill(*op.Params[p].Type, 1, args.Pointers()[p]);
                ExpectSameText(op, args, "filled");
                ++answers;
            }
        }
    }
    EXPECT_GT(answers, 400);
}

} // namespace StandinAnswerTextTest
