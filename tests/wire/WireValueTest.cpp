// Each IDL type written into a request and read from an answer, with the JSON kinds, nulls and absent
// members that the facades treat differently.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "WireTestUtil.h"
#include "interfaces/wiretest/dk_kov_q27_wiretest_i.h"

namespace WireValueTest {

using namespace wiretests;

// One row of the encoding table. The actual text is computed while the table is built, so every
// row is encoded before the first comparison, and an exception from one row ends the test with no
// row compared.
struct TTextCase
{
    // Printed when the row fails. All rows share one EXPECT_EQ, so without it a failure would not
    // tell which row it came from.
    const char *label;
    std::string actual;
    std::string expected;
};

TEST(WireEncode, EachTypeHasItsRequestForm)
{
    // Four characters, a backslash before r and before n: a line break inside JSON text appears as
    // escapes, never as raw control characters.
    const std::string cr = "\\r\\n";
    // The octet rows fix the line length of the base64 text. 57 bytes are 19 groups of three,
    // giving 76 characters, and a break follows that full line even with nothing after it. The
    // 58th byte starts a new line as AA==, which is short and gets no break. The double rows fix
    // fifteen significant digits, no trailing ".0", and an upper-case E in the exponent.
    const TTextCase cases[] = {
        {"long", Encoded(Wire::LongType, -5), "-5"},
        {"long null marker", Encoded(Wire::LongType, -2147483647), "-2147483647"},
        {"long long 2^40", Encoded(Wire::LongLongType, qint64(1) << 40), "1099511627776"},
        {"double fraction", Encoded(Wire::DoubleType, 2.5), "2.5"},
        {"double whole", Encoded(Wire::DoubleType, 100.0), "100"},
        {"double 15 digits", Encoded(Wire::DoubleType, 1.0 / 3.0), "0.333333333333333"},
        {"double 0.1", Encoded(Wire::DoubleType, 0.1), "0.1"},
        {"double null marker", Encoded(Wire::DoubleType, -1e125), "-1E125"},
        {"double negative", Encoded(Wire::DoubleType, -1234.5678), "-1234.5678"},
        {"boolean", Encoded(Wire::BooleanType, true), "true"},
        {"string raw non-ASCII", Encoded(Wire::StringType, QStringLiteral("Æble € øre")), "\"Æble € øre\""},
        {"string outside the code page", Encoded(Wire::StringType, QStringLiteral("Ωmega")), "\"?mega\""},
        {"wstring unchanged", Encoded(Wire::WStringType, QStringLiteral("Ωmega")), "\"Ωmega\""},
        {"string escapes", Encoded(Wire::StringType, QStringLiteral("a\"b\\c\td\r\n")), "\"a\\\"b\\\\c\\td\\r\\n\""},
        {"char", Encoded(Wire::CharType, QChar(u'K')), "\"K\""},
        {"char U+0000", Encoded(Wire::CharType, QChar()), "\"\\u0000\""},
        {"octets 57 bytes", Encoded(Wire::OctetsType, QByteArray(57, '\0')), "\"" + std::string(76, 'A') + cr + "\""},
        {"octets 58 bytes", Encoded(Wire::OctetsType, QByteArray(58, '\0')),
            "\"" + std::string(76, 'A') + cr + "AA==\""},
        {"octets empty", Encoded(Wire::OctetsType, QByteArray()), "\"\""},
        {"Interval", Encoded(Wire::IntervalType, Wire::Interval{3, 7}), "[3,7]"},
        {"enumeration", Encoded(wiretest::FarveWireType, wiretest::Farve::BLAA), "{\"value\":2}"},
        {"sequence of long", Encoded(Wire::LongSequenceType, QList<int>{1, 2, 3}), "[1,2,3]"},
        {"empty sequence", Encoded(Wire::StringSequenceType, QList<QString>()), "[]"},
        {"sequence of long long", Encoded(Wire::LongLongSequenceType, QList<qint64>{qint64(1) << 40}),
            "[1099511627776]"},
        {"sequence of Interval", Encoded(Wire::IntervalSequenceType, QList<Wire::Interval>{{1, 2}, {3, 4}}),
            "[[1,2],[3,4]]"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every row that differs.
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.label;
}

// JSON has no literal for NaN or infinity, so the encoder must throw rather than produce text that
// a JSON parser would refuse.
TEST(WireEncode, DoubleThatJsonCannotHoldFails)
{
    EXPECT_THROW(Encoded(Wire::DoubleType, std::nan("")), EWireConvertError);
    EXPECT_THROW(Encoded(Wire::DoubleType, HUGE_VAL), EWireConvertError);
}

// The complete text is compared, so this test fixes the keys, their order and the empty form of
// each member. Adding, renaming or moving a member of the IDL structure changes the expected text.
TEST(WireEncode, StructureWritesEveryMemberInOrderAndEmptySequencesAsArrays)
{
    // No setter is called, so what is written comes from the initial values of the fields: zero
    // numbers, ordinal 0, U+0000 for the character and [0,0] for the interval.
    auto value = std::make_shared<wiretest::TAllTypesState>();
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, value),
        "{\"aChar\":\"\\u0000\",\"aString\":\"\",\"aDouble\":0,\"aInt\":0,\"aLong\":0,\"aBool\":false,"
        "\"aEnum\":{\"value\":0},\"aNotherEnum\":{\"value\":0},\"aNamelessEnum\":{\"value\":0},"
        "\"aSub\":{\"aSubString\":\"\",\"aSubArray\":[],\"aSubLong\":0,\"aSubBool\":false},"
        "\"aArray\":[],\"aBoolArray\":[],\"aStringArray\":[],\"aIntArray\":[],\"aWstrings\":[],"
        "\"aDoubleArray\":[],\"aInterval\":[],\"aLongArray\":[],\"data\":\"\",\"awString\":\"\","
        "\"aEnumArray\":[],\"aMatrix\":[],\"aPair\":[0,0]}");
}

TEST(WireEncode, AbsentStructureIsWrittenAsAnEmptyOne)
{
    // A nested structure that was never set is written with its members empty rather than failing.
    const wiretest::KontoState none;
    // The alias KontoState is a shared pointer, so none holds no object at all. The last key is
    // "new" although the C++ accessor is new_: the generator adds the underscore to C++ keywords
    // in identifiers, while the wire keeps the plain key.
    EXPECT_EQ(Encoded(wiretest::TKontoState::WireType, none), "{\"nr\":0,\"navn\":\"\",\"new\":0}");
}

TEST(WireEncode, MemberKeyMayDifferFromTheMemberName)
{
    auto state = std::make_shared<generel::TInvalidStateState>();
    // These texts must come out under "errorTexts": the key is taken from the member's descriptor
    // and not from the name of the setter.
    state->setAdditionalText({QStringLiteral("a"), QStringLiteral("b")});
    // What travels is the ordinal, so the cast is enough here and the test does not depend on an
    // enumerator's name.
    state->setErrorOfType(static_cast<generel::ErrorType>(3));
    EXPECT_EQ(Encoded(generel::TInvalidStateState::WireType, state),
        "{\"cName\":\"\",\"objectID\":\"\",\"propertyName\":\"\",\"errorCode\":0,\"errorText\":\"\","
        "\"errorTexts\":[\"a\",\"b\"],\"errorOfType\":{\"value\":3}}");
}

// A read that must fail, with the class of its failure.
template<class T>
void ExpectFails(const TWireType &Type, const std::optional<std::string> &Json, unsigned Policy, const char *Label,
    bool IndexError = false)
{
    // Three outcomes are told apart: a normal return, an index error and a conversion error. A
    // failure of the wrong class is reported with the label, and an exception of another type
    // leaves the helper and fails the calling test.
    try {
        (void)Decoded<T>(Type, Json, Policy);
        ADD_FAILURE() << Label << ": read without failure";
    } catch (const EWireIndexError &) {
        // IndexError is false unless the caller says otherwise, so callers expect a conversion
        // error by default. The interval with one number is the case that passes true.
        EXPECT_TRUE(IndexError) << Label << ": index error";
    } catch (const EWireConvertError &) {
        EXPECT_FALSE(IndexError) << Label << ": conversion error";
    }
}

// Stands for a member that is not there, which Decoded passes on as a null pointer. That differs
// from the JSON text "null", which is parsed into a value: for a long under rpDefault the first
// reads as 0 and the second fails.
const std::nullopt_t absent = std::nullopt;

TEST(WireDecode, Long)
{
    // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3, and the text "3.9" is
    // treated like the number. A fraction still passes under rpStrictKinds, because that policy
    // refuses other JSON kinds, not numbers with decimals.
    const struct
    {
        std::optional<std::string> json;
        unsigned policy;
        int expected;
    } cases[] = {
        {"5", rpDefault, 5},
        {"\"5\"", rpDefault, 5},
        {"\" 12 \"", rpDefault, 12},
        {"3.9", rpDefault, 3},
        {"-3.9", rpDefault, -3},
        {"\"3.9\"", rpDefault, 3},
        {"true", rpDefault, 1},
        {absent, rpDefault, 0},
        {"null", rpNullAsEmpty, 0},
        {"-2147483647", rpDefault, -2147483647},
        {"3.9", rpStrictKinds, 3},
    };
    // An optional cannot be streamed directly, so value_or supplies a readable name for the absent
    // row.
    for (const auto &c : cases)
        EXPECT_EQ(Decoded<int>(Wire::LongType, c.json, c.policy), c.expected) << c.json.value_or("(absent)");

    // The same null reads as 0 in the table above once rpNullAsEmpty is given.
    ExpectFails<int>(Wire::LongType, "null", rpDefault, "null");
    ExpectFails<int>(Wire::LongType, "\"abc\"", rpDefault, "text that is no number");
    ExpectFails<int>(Wire::LongType, "\"\"", rpDefault, "empty text");
    // This is 2^32, whose low 32 bits are all zero: a plain narrowing would quietly give 0 instead
    // of failing.
    ExpectFails<int>(Wire::LongType, "4294967296", rpDefault, "beyond 32 bits");
    ExpectFails<int>(Wire::LongType, "{}", rpDefault, "object");
    ExpectFails<int>(Wire::LongType, "[1]", rpDefault, "array");
    ExpectFails<int>(Wire::LongType, "\"5\"", rpStrictKinds, "numeric text when strict");
    ExpectFails<int>(Wire::LongType, "true", rpStrictKinds, "boolean when strict");
}

TEST(WireDecode, LongLongKeepsItsFullValue)
{
    // 2^40 needs more than 32 bits, so a detour through int anywhere in the decoding would show as
    // a changed value.
    const qint64 big = qint64(1) << 40;
    EXPECT_EQ(Decoded<qint64>(Wire::LongLongType, "1099511627776"), big);
    EXPECT_EQ(Decoded<qint64>(Wire::LongLongType, "\"1099511627776\""), big);
    EXPECT_EQ(Decoded<qint64>(Wire::LongLongType, "-2147483647"), -2147483647);
    EXPECT_EQ(Decoded<QList<qint64>>(Wire::LongLongSequenceType, "[1099511627776]"), QList<qint64>{big});
    // 2^64 - 1 is too great for qint64 but fits an unsigned 64-bit integer, which is how
    // Boost.JSON stores it. The range check must therefore cover the unsigned kind too, or the
    // value would wrap to -1.
    ExpectFails<qint64>(Wire::LongLongType, "18446744073709551615", rpDefault, "beyond 64 bits");
}

TEST(WireDecode, Double)
{
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "2.5"), 2.5);
    // Without a decimal point the parser stores an integer, so this covers the conversion from an
    // integer kind to double.
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "3"), 3.0);
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "\"2.5\""), 2.5);
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "-1e125"), -1e125);
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, absent), 0.0);
    // Numeric text takes a dot as its decimal separator. The comma must fail rather than cut the
    // value to 2.
    ExpectFails<double>(Wire::DoubleType, "\"2,5\"", rpDefault, "comma separator");
    ExpectFails<double>(Wire::DoubleType, "null", rpDefault, "null");
    ExpectFails<double>(Wire::DoubleType, "\"2.5\"", rpStrictKinds, "numeric text when strict");
}

TEST(WireDecode, Boolean)
{
    // Numbers are true when they are not zero, so 2.5 is true. Text is true for the exact spelling
    // "true" and otherwise reads as false without failing, so "True" and "1" both give false.
    const struct
    {
        std::string json;
        bool expected;
    } cases[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}, {"\"true\"", true}, {"\"True\"", false},
        {"\"1\"", false}, {"2.5", true}};
    for (const auto &c : cases)
        EXPECT_EQ(Decoded<bool>(Wire::BooleanType, c.json), c.expected) << c.json;
    EXPECT_FALSE(Decoded<bool>(Wire::BooleanType, absent));
    ExpectFails<bool>(Wire::BooleanType, "null", rpDefault, "null");
    ExpectFails<bool>(Wire::BooleanType, "1", rpStrictKinds, "number when strict");
}

TEST(WireDecode, TextKinds)
{
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "\"Æble € øre\""), QStringLiteral("Æble € øre"));
    // 8-bit text keeps only what the code page holds; wide text is unchanged.
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "\"Ωmega\""), QStringLiteral("?mega"));
    EXPECT_EQ(Decoded<QString>(Wire::WStringType, "\"Ωmega\""), QStringLiteral("Ωmega"));
    // C++ turns the doubled backslash into one, so the JSON parser sees an escape. It must give
    // the same character as the letter written directly.
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "\"\\u00e6\""), QStringLiteral("æ"));
    // Numbers and booleans are accepted as text in their JSON spelling by default; rpStrictKinds
    // refuses the same input below.
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "12"), QStringLiteral("12"));
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "2.5"), QStringLiteral("2.5"));
    EXPECT_EQ(Decoded<QString>(Wire::WStringType, "true"), QStringLiteral("true"));
    // A null QString compares equal to an empty one, so this check does not tell the two apart.
    EXPECT_EQ(Decoded<QString>(Wire::StringType, absent), QString());
    EXPECT_EQ(Decoded<QString>(Wire::StringType, "null", rpNullAsEmpty), QString());
    ExpectFails<QString>(Wire::StringType, "null", rpDefault, "null");
    ExpectFails<QString>(Wire::StringType, "{}", rpDefault, "object");
    ExpectFails<QString>(Wire::StringType, "12", rpStrictKinds, "number when strict");
}

TEST(WireDecode, CharIsTheFirstCharacter)
{
    // Further characters are dropped without a failure.
    EXPECT_EQ(Decoded<QChar>(Wire::CharType, "\"KX\""), QChar(u'K'));
    EXPECT_EQ(Decoded<QChar>(Wire::CharType, "\"ø\""), QChar(u'ø'));
    // Empty text and an absent member both give U+0000 here, and both become failures under
    // rpRequireChar.
    EXPECT_EQ(Decoded<QChar>(Wire::CharType, "\"\""), QChar());
    EXPECT_EQ(Decoded<QChar>(Wire::CharType, absent), QChar());
    ExpectFails<QChar>(Wire::CharType, "\"\"", rpRequireChar, "empty when required");
    ExpectFails<QChar>(Wire::CharType, absent, rpRequireChar, "absent when required");
}

TEST(WireDecode, EnumerationValueIsReadAsText)
{
    const TWireType &farve = wiretest::FarveWireType;
    using wiretest::Farve;
    EXPECT_EQ(Decoded<Farve>(farve, "{\"value\":2}"), Farve::BLAA);
    EXPECT_EQ(Decoded<Farve>(farve, "{\"value\":\"2\"}"), Farve::BLAA);
    // A whole number written with a decimal point is accepted; 2.5 is refused in the range table
    // below, so an ordinal is never rounded or cut.
    EXPECT_EQ(Decoded<Farve>(farve, "{\"value\":2.0}"), Farve::BLAA);
    // An ordinal past the names is kept (one outside a byte fails, below).
    EXPECT_EQ(static_cast<int>(Decoded<Farve>(farve, "{\"value\":9}")), 9);
    ExpectFails<Farve>(farve, "{\"value\":\"BLAA\"}", rpDefault, "enumerator name");
    ExpectFails<Farve>(farve, "{}", rpDefault, "no value");
    // rpNullAsEmpty makes a null long 0, but it gives an enumeration no default: a null, missing
    // or absent ordinal still fails.
    ExpectFails<Farve>(farve, "{\"value\":null}", rpNullAsEmpty, "null value");
    ExpectFails<Farve>(farve, absent, rpDefault, "absent");
    ExpectFails<Farve>(farve, absent, rpNullAsEmpty, "absent with nulls as empty");
    // The ordinal must be wrapped in an object under "value"; a plain number is refused even when
    // it is a known ordinal.
    ExpectFails<Farve>(farve, "2", rpDefault, "bare number");
}

// Every number is checked against the range of its type before it is converted; one outside fails the
// call as an EWireConvertError whose message names the reason.
TEST(WireDecode, NumbersOutsideTheirTypeFail)
{
    const TWireType &farve = wiretest::FarveWireType;
    // Many rows are values that a cast would turn into something plausible: 258 cut to one byte is
    // 2, the ordinal of BLAA. -9223372036854777856.0 is the next double below -2^63, so it is the
    // nearest failing value of that kind. The message also depends on the type: the text "nan" is
    // out of range for the integer types but not a valid number for double.
    const struct
    {
        // The rows mix types, so the descriptor is chosen at run time and the template helper
        // Decoded cannot be used.
        const TWireType *type;
        const char *json;
        const char *message; // a part of the failure's message
    } cases[] = {
        {&Wire::LongType, "2147483648", "out of range"},
        {&Wire::LongType, "-2147483649", "out of range"},
        {&Wire::LongType, "18446744073709551615", "out of range"},
        {&Wire::LongType, "1e40", "out of range"},
        {&Wire::LongType, "-1e40", "out of range"},
        {&Wire::LongType, "1e400", "out of range"},
        {&Wire::LongType, "2147483648.5", "out of range"},
        {&Wire::LongType, "\"9223372036854775808\"", "out of range"},
        {&Wire::LongType, "\"nan\"", "out of range"},
        {&Wire::LongLongType, "9223372036854775808", "out of range"},
        {&Wire::LongLongType, "9223372036854775808.0", "out of range"},
        {&Wire::LongLongType, "-9223372036854777856.0", "out of range"},
        {&Wire::LongLongType, "1e400", "out of range"},
        {&Wire::LongLongType, "\"1e19\"", "out of range"},
        {&Wire::LongLongType, "\"-inf\"", "out of range"},
        {&farve, "{\"value\":256}", "out of range"},
        {&farve, "{\"value\":\"258\"}", "out of range"},
        {&farve, "{\"value\":-1}", "out of range"},
        {&farve, "{\"value\":1e40}", "out of range"},
        {&farve, "{\"value\":-1e40}", "out of range"},
        {&farve, "{\"value\":1e400}", "out of range"},
        {&farve, "{\"value\":18446744073709551615}", "out of range"},
        {&farve, "{\"value\":9223372036854775808}", "out of range"},
        {&farve, "{\"value\":4294967295}", "out of range"},
        {&farve, "{\"value\":2147483648.0}", "out of range"},
        {&farve, "{\"value\":\"2147483648\"}", "out of range"},
        {&farve, "{\"value\":\"99999999999999999999\"}", "not a valid"},
        {&farve, "{\"value\":2.5}", "not a valid"},
        {&Wire::IntervalType, "[1e40,0]", "out of range"},
        {&Wire::IntervalType, "[0,2147483648]", "out of range"},
        {&Wire::IntervalType, "[18446744073709551615,0]", "out of range"},
        {&Wire::DoubleType, "1e400", "out of range"},
        {&Wire::DoubleType, "-1e400", "out of range"},
        {&Wire::DoubleType, "\"1e400\"", "not a valid"},
        {&Wire::DoubleType, "\"nan\"", "not a valid"},
        {&Wire::DoubleType, "\"inf\"", "not a valid"},
        {&Wire::BooleanType, "1e400", "out of range"},
        {&Wire::CharType, "1e400", "out of range"},
        {&Wire::StringType, "-1e400", "out of range"},
        {&Wire::WStringType, "1e400", "out of range"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type->Name) + " " + c.json);
        // The storage is untyped, so the descriptor that created it must also destroy it. The
        // unique_ptr does so on the throwing path as well, which is the expected one here.
        const std::unique_ptr<void, void (*)(void *)> value(c.type->Create(), c.type->Destroy);
        // Parsing stays outside the try block, so text that the parser itself refuses ends the
        // test instead of passing as the expected decoding failure.
        const boost::json::value json = boost::json::parse(c.json);
        try {
            Wire::Decode(*c.type, &json, value.get(), rpDefault);
            ADD_FAILURE() << "read without failure";
        } catch (const EWireConvertError &e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << e.Message().toStdString();
        }
    }
}

TEST(WireDecode, NumbersAtTheEdgesOfTheirType)
{
    // A fraction beyond the last whole number is still in range: 2147483647.9 is cut to
    // 2147483647, while 2147483648.5 fails in the table above.
    const struct
    {
        const char *json;
        // The minimum is written as -2147483647 - 1 because 2147483648 is no int literal, so
        // negating it would not be an int expression.
        int expected;
    } longs[] = {
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483647.9", 2147483647},
        {"-2147483648.9", -2147483647 - 1},
        {"\"-2147483648\"", -2147483647 - 1},
    };
    for (const auto &c : longs)
        EXPECT_EQ(Decoded<int>(Wire::LongType, c.json), c.expected) << c.json;

    // The first two rows parse as integers and stay exact. The rows with ".0" parse as doubles,
    // and 2^63 - 1 has no double of its own, so the upper edge there is 2^63 - 1024.
    const struct
    {
        const char *json;
        qint64 expected;
    } longLongs[] = {
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        // The greatest double below 2^63, and -2^63.
        {"9223372036854774784.0", Q_INT64_C(9223372036854774784)},
        {"-9223372036854775808.0", std::numeric_limits<qint64>::min()},
    };
    for (const auto &c : longLongs)
        EXPECT_EQ(Decoded<qint64>(Wire::LongLongType, c.json), c.expected) << c.json;

    const TWireType &farve = wiretest::FarveWireType;
    using wiretest::Farve;
    // An enumeration's ordinal is one byte.
    EXPECT_EQ(static_cast<int>(Decoded<Farve>(farve, "{\"value\":255.0}")), 255);
    EXPECT_EQ(static_cast<int>(Decoded<Farve>(farve, "{\"value\":\"0\"}")), 0);
    EXPECT_EQ(Decoded<Wire::Interval>(Wire::IntervalType, "[2147483647,-2147483648]"),
        (Wire::Interval{2147483647, -2147483647 - 1}));
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "1.7976931348623157e308"), 1.7976931348623157e308);
    // 2^64 - 1 has no exact double. The C++ literal rounds to 2^64 just as the decoded value must,
    // so the two compare equal.
    EXPECT_EQ(Decoded<double>(Wire::DoubleType, "18446744073709551615"), 18446744073709551615.0);
}

TEST(WireDecode, OctetsSkipEverythingOutsideTheAlphabet)
{
    // AAEC gives the bytes 0, 1 and 2, the line break is passed over, and Aw== gives 3. The length
    // 4 is explicit because the data begins with a zero byte, which would otherwise end the
    // literal.
    EXPECT_EQ(Decoded<QByteArray>(Wire::OctetsType, "\"AAEC\\r\\nAw==\""), QByteArray("\x00\x01\x02\x03", 4));
    EXPECT_EQ(Decoded<QByteArray>(Wire::OctetsType, absent), QByteArray());
    ExpectFails<QByteArray>(Wire::OctetsType, "12", rpDefault, "number");
}

TEST(WireDecode, IntervalTakesTheFirstTwoNumbers)
{
    EXPECT_EQ(Decoded<Wire::Interval>(Wire::IntervalType, "[3,7]"), (Wire::Interval{3, 7}));
    EXPECT_EQ(Decoded<Wire::Interval>(Wire::IntervalType, "[3,7,9]"), (Wire::Interval{3, 7}));
    // Too few numbers is an index error, whereas a value of the wrong kind is a conversion error.
    ExpectFails<Wire::Interval>(Wire::IntervalType, "[3]", rpDefault, "one number", true);
    ExpectFails<Wire::Interval>(Wire::IntervalType, "{}", rpDefault, "object");
}

TEST(WireDecode, StructureMembersByKeyInAnyOrder)
{
    // The keys come in the reverse of the declared order and "extra" matches no member, so lookup
    // must go by key and pass over unknown ones.
    const auto konto = Decoded<wiretest::KontoState>(
        wiretest::TKontoState::WireType, "{\"new\":4,\"navn\":\"Kasse\",\"nr\":1000,\"extra\":1}");
    // ASSERT, not EXPECT, because the next lines dereference the pointer.
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->nr(), 1000);
    EXPECT_EQ(konto->navn(), QStringLiteral("Kasse"));
    EXPECT_EQ(konto->new_(), 4);
}

TEST(WireDecode, AbsentMembersReadEmptyButAbsentEnumerationsFail)
{
    // Decoded starts from a null shared pointer, so decoding has to create the object even when
    // there is no member to fill in.
    const auto sub = Decoded<wiretest::SubState>(wiretest::TSubState::WireType, "{}");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->aSubString(), QString());
    EXPECT_TRUE(sub->aSubArray().isEmpty());
    EXPECT_EQ(sub->aSubLong(), 0);
    EXPECT_FALSE(sub->aSubBool());

    // An absent structure reads as one whose members are all absent.
    const auto absentSub = Decoded<wiretest::SubState>(wiretest::TSubState::WireType, absent);
    ASSERT_TRUE(absentSub);
    EXPECT_EQ(absentSub->aSubLong(), 0);

    // This structure has enumeration members, which have no empty form to fall back on, so an
    // empty object cannot be read as one.
    ExpectFails<wiretest::AllTypesState>(wiretest::TAllTypesState::WireType, "{}", rpDefault, "enumeration members");
    ExpectFails<wiretest::KontoState>(wiretest::TKontoState::WireType, "{\"nr\":null}", rpDefault, "null member");
    ExpectFails<wiretest::KontoState>(wiretest::TKontoState::WireType, "[]", rpDefault, "array for a structure");
    // The policy given for the structure also applies to the members inside it.
    EXPECT_EQ(Decoded<wiretest::KontoState>(wiretest::TKontoState::WireType, "{\"nr\":null}", rpNullAsEmpty)->nr(), 0);
}

TEST(WireDecode, SequenceMemberIsAPlainArray)
{
    const auto sub = Decoded<wiretest::SubState>(
        wiretest::TSubState::WireType, "{\"aSubArray\":[{\"nr\":1},{\"nr\":2,\"navn\":\"B\"}],\"aSubLong\":3}");
    // Guards the indexing below, which would be out of bounds on a shorter list.
    ASSERT_EQ(sub->aSubArray().size(), 2);
    EXPECT_EQ(sub->aSubArray()[0]->nr(), 1);
    EXPECT_EQ(sub->aSubArray()[1]->navn(), QStringLiteral("B"));
    // Every element gets its own value object.
    EXPECT_NE(sub->aSubArray()[0], sub->aSubArray()[1]);
    ExpectFails<wiretest::SubState>(wiretest::TSubState::WireType, "{\"aSubArray\":[null]}", rpDefault, "null item");
    ExpectFails<wiretest::SubState>(wiretest::TSubState::WireType, "{\"aSubArray\":{}}", rpDefault, "object");
}

TEST(WireDecode, SequenceResultIsTheItemArrayOfATwoElementArray)
{
    using Konti = wiretest::KontoStateArray;
    const TWireType &konti = wiretest::TKontoState::WireArrayType;
    // The first element is ignored whatever its kind, here a text and in the next line a null. The
    // items are taken from index 1.
    EXPECT_TRUE(DecodedResult<Konti>(konti, "[\"anything\",[]]").isEmpty());
    EXPECT_EQ(DecodedResult<Konti>(konti, "[null,[{\"nr\":7}]]").at(0)->nr(), 7);
    EXPECT_EQ(DecodedResult<QList<int>>(Wire::LongSequenceType, "[0,[1,2]]"), (QList<int>{1, 2}));

    // Whenever there is no element at index 1 the failure is an index error, and under
    // rpNullAsEmpty a null result counts as an empty array. A null result under rpDefault, a null
    // item array and an object are conversion errors instead.
    const struct
    {
        std::optional<std::string> json;
        unsigned policy;
        bool indexError;
    } failures[] = {
        {absent, rpDefault, true},
        {"[[]]", rpDefault, true},
        {"[]", rpDefault, true},
        {absent, rpNullAsEmpty, true},
        {"null", rpNullAsEmpty, true},
        {"null", rpDefault, false},
        {"[0,null]", rpDefault, false},
        {"{}", rpDefault, false},
    };
    for (const auto &f : failures) {
        // ExpectFails does not serve here: it reads through Decoded rather than DecodedResult, and
        // it does not look at the message.
        try {
            DecodedResult<Konti>(konti, f.json, f.policy);
            ADD_FAILURE() << f.json.value_or("(absent)") << " read without failure";
        } catch (const EWireIndexError &e) {
            EXPECT_TRUE(f.indexError) << f.json.value_or("(absent)");
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (1)"));
        } catch (const EWireConvertError &) {
            EXPECT_FALSE(f.indexError) << f.json.value_or("(absent)");
        }
    }
    // With nulls as empty a null item array is an empty sequence.
    EXPECT_TRUE(DecodedResult<Konti>(konti, "[0,null]", rpNullAsEmpty).isEmpty());
}

TEST(WireDecode, NestedAnonymousSequences)
{
    auto value = std::make_shared<wiretest::TAllTypesState>();
    // The empty row in the middle must survive as [], so that the rows after it keep their
    // positions.
    value->setAMatrix({{1, 2}, {}, {3}});
    value->setAEnumArray({wiretest::Farve::GUL, wiretest::Farve::ROED});
    const std::string text = Encoded(wiretest::TAllTypesState::WireType, value);
    // A part of the text is enough, since the full layout is fixed by the structure test above.
    // GUL has ordinal 3 and ROED 0, so the list must also keep its own order and not be sorted.
    EXPECT_NE(text.find("\"aEnumArray\":[{\"value\":3},{\"value\":0}],\"aMatrix\":[[1,2],[],[3]]"), std::string::npos)
        << text;
    // Reading the text back shows that the encoder and the decoder agree on nested sequences; the
    // lists are compared by content.
    const auto back = Decoded<wiretest::AllTypesState>(wiretest::TAllTypesState::WireType, text);
    EXPECT_EQ(back->aMatrix(), value->aMatrix());
    EXPECT_EQ(back->aEnumArray(), value->aEnumArray());
}

TEST(WireConstants, TheUnitsConstantsKeepTheirValuesAndCharacters)
{
    // Checked at compile time, which also requires the constant to be usable in constant
    // expressions.
    static_assert(wiretest::ANTAL == 51);
    EXPECT_EQ(wiretest::TILSTAND, QString::fromUtf8("Ophæv lås"));
    // Nine UTF-16 units. The two non-ASCII letters take two bytes each in UTF-8, so a constant
    // whose bytes were widened one by one would have eleven.
    EXPECT_EQ(wiretest::TILSTAND.size(), 9);
}

} // namespace WireValueTest
