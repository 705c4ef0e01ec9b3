// The parsed answer document: its values live in an arena that the document owns, so what is taken from
// it must either stay within its life or be copied into storage of its own.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WireTestUtil.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/wiretest/dk_kov_q27_wiretest_i.h"

namespace JsonReaderTest {

Wire::TJsonDocument Parse(const std::string &Text)
{
    boost::system::error_code error;
    Wire::TJsonDocument document = Wire::ParseJson(Text, error);
    EXPECT_FALSE(error) << Text;
    return document;
}

TEST(JsonDocument, TextThatIsNoJsonSetsTheErrorAndANullValue)
{
    for (const char *text : {"", "{\"a\":", "[1,]", "nul"}) {
        boost::system::error_code error;
        const Wire::TJsonDocument document = Wire::ParseJson(text, error);
        EXPECT_TRUE(error) << text;
        EXPECT_TRUE(document.Value().is_null()) << text;
    }
}

TEST(JsonDocument, ValuesStayInPlaceWhenTheDocumentMoves)
{
    Wire::TJsonDocument first = Parse("{\"returnValue\":[null,[\"a\",\"b\"]],\"n\":7}");
    const boost::json::value *items = &first.Object().at("returnValue").get_array()[1];
    Wire::TJsonDocument second = std::move(first);
    EXPECT_EQ(&second.Object().at("returnValue").get_array()[1], items);
    EXPECT_EQ(items->get_array()[1].get_string(), "b");

    // Assignment releases the old arena and takes the new one along.
    second = Parse("{\"n\":8}");
    EXPECT_EQ(second.Object().at("n").as_int64(), 8);
}

TEST(JsonDocument, ObjectOfAnotherRootFails)
{
    const Wire::TJsonDocument document = Parse("[1]");
    EXPECT_THROW(document.Object(), EWireConvertError);
}

TEST(JsonDocument, MaskedAnswerOutlivesTheDocument)
{
    // The failure report keeps the masked copy; a copy still in the document's arena would be read
    // after the arena is gone (AddressSanitizer reports that).
    const TWireOperation &op = *Wire::FindOperation(wiretest::TestFacade::WireInterface, "secretResult");
    std::optional<boost::json::object> masked;
    {
        const Wire::TJsonDocument answer = Parse("{\"returnValue\":\"hemmelig\",\"extra\":[1,{\"a\":\"b\"}]}");
        masked.emplace(Wire::MaskedAnswer(answer.Object(), op));
    }
    EXPECT_EQ(Wire::CompactText(*masked), "{\"returnValue\":\"\",\"extra\":[1,{\"a\":\"b\"}]}");
}

TEST(JsonDocument, ScanFindsTheSameFaultsAsTheParse)
{
    const std::string deep = std::string(33, '[') + std::string(33, ']');
    std::vector<std::string> texts{"", "{\"a\":", "[1,]", "nul", "{\"a\":1}x", "{\"a\":1} ", deep, "{\"a\":\"\xc3\"}",
        "{\"a\":\"\xed\xa0\x80\"}", "{\"a\":\"\xc0\xaf\"}", "{\"a\":\"\xf4\x90\x80\x80\"}", "\xef\xbb\xbf{}",
        "{\"\xe6\":1}", "{\"a\":\"\xc3\xa6\"}", "{\"a\":\"\\uD800\"}", "{\"a\":\"\x01\"}", "{\"a\":1e400}", "{} \xff"};
    // A faulty or a sound sequence after long runs of ASCII, at each place in the blocks they are checked in.
    for (const std::size_t at : {25, 26, 31, 32, 57, 58, 63, 64, 90})
        for (const char *sequence : {"\xc3", "\xc3\xa6"})
            texts.push_back("{\"a\":\"" + std::string(at, 'a') + sequence + std::string(40, 'b') + "\"}");
    for (const std::string &text : texts) {
        boost::system::error_code parseError;
        const Wire::TJsonDocument parsed = Wire::ParseJson(text, parseError);
        boost::system::error_code scanError;
        const Wire::TJsonDocument scanned = Wire::ScanJson(QByteArray::fromStdString(text), scanError);
        EXPECT_EQ(scanError, parseError) << text;
        EXPECT_EQ(scanError.message(), parseError.message()) << text;
        EXPECT_EQ(scanned.Value(), parsed.Value()) << text;
    }
}

TEST(JsonDocument, AScannedDocumentIsBuiltWhenItsValuesAreAskedFor)
{
    boost::system::error_code error;
    const Wire::TJsonDocument document
        = Wire::ScanJson(QByteArray(R"({"exception":null,"b":[{"exception":1}],"c\u0064":2})"), error);
    ASSERT_FALSE(error);
    EXPECT_FALSE(document.Parsed());
    EXPECT_TRUE(document.IsObject());
    EXPECT_TRUE(document.HasRootMember("exception"));
    EXPECT_TRUE(document.HasRootMember("cd"));
    EXPECT_FALSE(document.HasRootMember("value"));
    EXPECT_FALSE(document.Parsed());
    EXPECT_EQ(document.Object().at("cd").as_int64(), 2);
    EXPECT_TRUE(document.Parsed());
    EXPECT_TRUE(document.HasRootMember("b"));

    const Wire::TJsonDocument array = Wire::ScanJson(QByteArray("[{\"exception\":1}]"), error);
    EXPECT_FALSE(array.IsObject());
    EXPECT_FALSE(array.HasRootMember("exception"));
    EXPECT_THROW(array.Object(), EWireConvertError);
}

} // namespace JsonReaderTest
