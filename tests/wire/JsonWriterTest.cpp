// The compact text of the wire: no white space, member order kept, raw UTF-8, minimal escapes, doubles
// in general format with the server's exponent.

#include <limits>

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace JsonWriterTest {

TEST(JsonWriter, CompactTextOfEveryKind)
{
    const struct
    {
        const char *input;
        const char *expected;
    } cases[] = {
        {"{ \"b\" : 1 , \"a\" : [ true , false , null ] }", "{\"b\":1,\"a\":[true,false,null]}"},
        {"{\"z\":{},\"y\":[]}", "{\"z\":{},\"y\":[]}"},
        {"[\"Æ€Ω😀\"]", "[\"Æ€Ω😀\"]"},
        {"[\"\\u0001\\u001f\\b\\f\\n\\r\\t\\\"\\\\/\"]", "[\"\\u0001\\u001f\\b\\f\\n\\r\\t\\\"\\\\/\"]"},
        {"[-0.0, 1.5e300, 18446744073709551615, -9223372036854775808]",
            "[-0,1.5E300,18446744073709551615,-9223372036854775808]"},
        {"[123456789012345678]", "[123456789012345678]"},
        {"[1234567890.12345678]", "[1234567890.12346]"},
        // Plain from 0.0001 up to 15 digits before the point, else the exponent without sign or zeros.
        {"[0.000001]", "[1E-6]"},
        {"[0.00001, 0.0001, 0.1, 12.5, 100, -2.5]", "[1E-5,0.0001,0.1,12.5,100,-2.5]"},
        {"[1e15, 1e14, -1e125, 1.25e-100]", "[1E15,100000000000000,-1E125,1.25E-100]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Wire::CompactText(boost::json::parse(c.input)), c.expected) << c.input;
}

TEST(JsonWriter, ObjectTextAsQString)
{
    const auto object = boost::json::parse("{\"tekst\":\"Kø\"}").as_object();
    EXPECT_EQ(Wire::CompactQString(object), QStringLiteral("{\"tekst\":\"Kø\"}"));
}

TEST(JsonWriter, NonFiniteNumbersFail)
{
    boost::json::value v = std::numeric_limits<double>::infinity();
    EXPECT_THROW(Wire::CompactText(v), EWireConvertError);
}

} // namespace JsonWriterTest
