// The answer read from the parser's events against the answer read from the parsed document: for every
// answer both give the same values and the same step count, or the same failure; the events are read
// wherever the answer has the wire's form, and left to the document where it has not.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "WireTestUtil.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/wiretest/dk_kov_q27_wiretest_i.h"
#include "platform/Exception.h"

namespace WireCodecStreamTest {

using wiretest::LenientFacade;
using wiretest::TestFacade;

// The caller's variables of one call, default-valued: one per parameter, and the result.
class TCallValues
{
public:
    explicit TCallValues(const TWireOperation &Operation)
        : FOperation(Operation)
        , FResult(Operation.Result ? Operation.Result->Create() : nullptr,
              Operation.Result ? Operation.Result->Destroy : nullptr)
    {
        for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
            const TWireType &type = *Operation.Params[i].Type;
            FOwned.emplace_back(type.Create(), type.Destroy);
            FArgs.push_back(FOwned.back().get());
        }
    }

    void *const *Args() const { return FArgs.data(); }
    void *Result() const { return FResult.get(); }

    // The out and in-out parameters and the result as the server would write them.
    std::string Text() const
    {
        boost::json::object answer;
        Wire::WriteAnswer(answer, FOperation, Args(), Result());
        return Wire::CompactText(answer);
    }

private:
    using TValue = std::unique_ptr<void, void (*)(void *)>;
    const TWireOperation &FOperation;
    std::vector<TValue> FOwned;
    std::vector<void *> FArgs;
    TValue FResult;
};

struct TOutcome
{
    std::string Values;
    int Marker = 0;
    std::string Failure; // "<class>: <message>", empty when the answer was read

    bool operator==(const TOutcome &) const = default;
};

std::ostream &operator<<(std::ostream &Out, const TOutcome &O)
{
    return Out << (O.Failure.empty() ? O.Values : O.Failure) << " @" << O.Marker;
}

template<class TRead>
TOutcome Outcome(const TWireOperation &Operation, TRead Read)
{
    TCallValues values(Operation);
    TOutcome outcome;
    try {
        Read(values, outcome.Marker);
    } catch (const Exception &e) {
        outcome.Failure = (e.ClassName() + QStringLiteral(": ") + e.Message()).toStdString();
    }
    // The variables as the failure left them count as well.
    outcome.Values = values.Text();
    return outcome;
}

TOutcome FromObject(const TWireOperation &Operation, const std::string &Text)
{
    const boost::json::object answer = wiretests::ParseObject(Text);
    return Outcome(Operation,
        [&](const TCallValues &V, int &Marker) { Wire::ReadAnswer(answer, Operation, V.Args(), V.Result(), &Marker); });
}

// Read from a document that was only checked, or that was read as the operation's answer in its check.
TOutcome FromScannedDocument(const TWireOperation &Operation, const std::string &Text, bool ReadInTheCheck)
{
    boost::system::error_code error;
    const Wire::TJsonDocument answer
        = Wire::ScanAnswer(QByteArray::fromStdString(Text), ReadInTheCheck ? &Operation : nullptr, error);
    EXPECT_FALSE(error) << Text;
    EXPECT_FALSE(answer.Parsed()) << Text;
    return Outcome(Operation,
        [&](const TCallValues &V, int &Marker) { Wire::ReadAnswer(answer, Operation, V.Args(), V.Result(), &Marker); });
}

bool ReadFromText(const TWireOperation &Operation, const std::string &Text)
{
    TCallValues values(Operation);
    const std::string before = values.Text();
    int marker = 0;
    const bool read = Wire::ReadAnswerText(Text, Operation, values.Args(), values.Result(), &marker);
    if (!read) {
        // Declined: nothing of the caller's was touched.
        EXPECT_EQ(values.Text(), before) << Text;
        EXPECT_EQ(marker, 0) << Text;
    }
    return read;
}

const TWireOperation &Op(const TWireInterface &Iface, const char *Name)
{
    const TWireOperation *op = Wire::FindOperation(Iface, Name);
    if (!op)
        throw std::runtime_error(std::string("no operation ") + Name);
    return *op;
}

TEST(WireAnswerEvents, EveryOperationsAnswerIsReadFromItsText)
{
    for (const TWireInterface *iface : {&TestFacade::WireInterface, &LenientFacade::WireInterface}) {
        for (std::size_t i = 0; i < iface->OperationCount; ++i) {
            const TWireOperation &operation = iface->Operations[i];
            const std::string text = TCallValues(operation).Text();
            SCOPED_TRACE(std::string(operation.Name) + " " + text);
            const TOutcome expected = FromObject(operation, text);
            EXPECT_EQ(ReadFromText(operation, text), expected.Failure.empty()) << expected;
            EXPECT_EQ(FromScannedDocument(operation, text, false), expected);
            EXPECT_EQ(FromScannedDocument(operation, text, true), expected);
        }
    }
}

struct TCase
{
    const TWireInterface *Iface;
    const char *Operation;
    std::string Text;
    bool FromText; // read from the events, not left to the document
};

const std::string kEnums = R"("aEnum":{"value":1},"aNotherEnum":{"value":0},"aNamelessEnum":{"value":2})";
const std::string kSub
    = R"({"aSubString":"ab","aSubArray":[{"nr":1,"navn":"x","new":2}],"aSubLong":5,"aSubBool":true})";

// A list whose member's text changes item after item, more often than it is worth holding, then comes again:
// the text held last, one held once more after a long run, and the one just before.
std::string ChangingTexts()
{
    std::string items;
    for (int i = 0; i < 140; ++i)
        items += R"({"navn":"K)" + std::to_string(i) + R"(ø"},)";
    return R"({"returnValue":[null,[)" + items + R"({"navn":"K139ø"},{"navn":"K7ø"},{"navn":"K127ø"},)"
        + R"({"navn":"K128ø"},{"navn":"K128ø"},{"navn":"K128ø"}]]})";
}

const std::vector<TCase> &Cases()
{
    static const std::vector<TCase> cases = {
        // Results of every shape.
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[null,[)" + kSub + "," + kSub + "]]}", true},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[null,[]]})", true},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[7,[],{"x":[1]}]})", true},
        {&TestFacade::WireInterface, "numbers", R"({"returnValue":[null,[1,"2",3.0,true]]})", true},
        {&TestFacade::WireInterface, "add", R"({"returnValue":"41 "})", true},
        {&TestFacade::WireInterface, "add", R"({"exception":null,"returnValue":-2147483648})", true},
        {&TestFacade::WireInterface, "bytes", R"({"returnValue":"AQID"})", true},
        {&TestFacade::WireInterface, "bytes", R"({"returnValue":[null,"AQID"]})", false},
        {&TestFacade::WireInterface, "echo", R"({"returnValue":12.5})", true},
        {&TestFacade::WireInterface, "farve", R"({"returnValue":{"value":"2"},"returnOutparameters":[{"value":3}]})",
            true},
        // Members in another order, unknown members, members left out, texts with escapes.
        {&TestFacade::WireInterface, "konto",
            R"({"x":{"nr":[1,{"a":2}]},"returnValue":{"new":3,"navn":"K\u00f8","y":1}})", true},
        {&TestFacade::WireInterface, "konto", R"({"returnValue":{"n\u0072":8,"navn":"a\"b\\c\u20ac"}})", true},
        {&TestFacade::WireInterface, "konto", R"({})", true},
        {&TestFacade::WireInterface, "roundTrip",
            R"({"returnValue":{"aPair":[1,2,3],"aInterval":[[4,5]],"aMatrix":[[1,2],[]],"aEnumArray":[{"value":1}],)"
            R"("aChar":"\u00e6x","aSub":)"
                + kSub + R"(,"data":"AQID","aLong":"-5",)" + kEnums
                + "},"
                  R"("returnOutparameters":[[null,[{"errorCode":7,"errorTexts":["a"],"errorOfType":{"value":2}}]],3,{"aInt":9,)"
                + kEnums + "}]}",
            true},
        // Texts of a member repeated item after item, changed, escaped, back again, a number between them,
        // and texts that differ in characters the narrow string shows alike.
        {&TestFacade::WireInterface, "lenientList",
            R"({"returnValue":[null,[{"navn":"Kø"},{"navn":"Kø"},{"navn":"K\u00f8"},{"navn":"Kx"},{"navn":"K\u4e00"},)"
            R"({"navn":"K\u4e01"},{"navn":5},{"navn":"Kø"},{"navn":""},{"navn":"Kø"}]]})",
            true},
        {&TestFacade::WireInterface, "lenientList", ChangingTexts(), true},
        {&TestFacade::WireInterface, "listSubs",
            R"({"returnValue":[null,[{"aSubString":"a\u4e00"},{"aSubString":"a\u4e00"},{"aSubString":"a\u4e01"},)"
            R"({"aSubString":"ab","aSubArray":[{"navn":"ab"},{"navn":"a\u4e00"}]},{"aSubString":"a\u4e00"}]]})",
            true},
        // Out parameters before or after the result, and more of them than the operation has.
        {&TestFacade::WireInterface, "outBeforeIn", R"({"returnOutparameters":[7,"x",9]})", true},
        {&TestFacade::WireInterface, "inoutStructure",
            R"({"returnOutparameters":[{"nr":1},[null,[{"nr":2},{"nr":3}]]],"returnValue":5})", true},
        {&TestFacade::WireInterface, "inoutStructure", R"({"returnOutparameters":[{"nr":1},{"value":[null,[]]}]})",
            false},
        // Null where the policy reads it as absent.
        {&TestFacade::WireInterface, "lenientNulls",
            R"({"returnValue":{"aChar":null,"aSub":null,"aArray":null,"aPair":[null,2],)" + kEnums + "}}", true},
        {&TestFacade::WireInterface, "lenientNulls", R"({"returnValue":{"aChar":"A\u00e6",)" + kEnums + "}}", true},
        {&TestFacade::WireInterface, "lenientList", R"({"returnValue":[null,null]})", true},
        {&TestFacade::WireInterface, "lenientList", R"({"returnValue":[null,[null,{"nr":null}]]})", true},
        {&LenientFacade::WireInterface, "konto", R"({"returnValue":null})", true},
        {&LenientFacade::WireInterface, "count", R"({"returnValue":null})", true},
        // What the events leave to the document: a repeated member, and every answer that fails.
        {&TestFacade::WireInterface, "konto", R"({"returnValue":{"nr":1,"nr":2}})", false},
        {&TestFacade::WireInterface, "add", R"({"returnValue":1,"returnValue":2})", false},
        {&TestFacade::WireInterface, "konto", R"({"returnValue":{"nr":null}})", false},
        {&TestFacade::WireInterface, "konto", R"({"returnValue":{"nr":"x"}})", false},
        {&TestFacade::WireInterface, "konto", R"({"returnValue":{"nr":1e10}})", false},
        {&TestFacade::WireInterface, "konto", R"({"returnValue":[1]})", false},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[null]})", false},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":null})", false},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[null,{}]})", false},
        {&TestFacade::WireInterface, "listSubs", R"({})", false},
        {&TestFacade::WireInterface, "listSubs", R"({"returnValue":[null,[{"aSubArray":[{"nr":"y"}]}]]})", false},
        {&TestFacade::WireInterface, "farve", R"({"returnValue":{"value":1},"returnOutparameters":[{}]})", false},
        {&TestFacade::WireInterface, "farve", R"({"returnValue":{"value":1.5},"returnOutparameters":[{"value":1}]})",
            false},
        {&TestFacade::WireInterface, "farve", R"({"returnValue":{"value":1}})", false},
        {&TestFacade::WireInterface, "farve", R"({"returnValue":{"value":1},"returnOutparameters":{}})", false},
        {&TestFacade::WireInterface, "outBeforeIn", R"({"returnOutparameters":[7]})", false},
        {&TestFacade::WireInterface, "total", R"({"returnValue":1,"returnOutparameters":[[{"x":[1]},"17"]]})", true},
        {&TestFacade::WireInterface, "total", R"({"returnOutparameters":[17]})", false},
        {&TestFacade::WireInterface, "total", R"({"returnOutparameters":[[17]]})", false},
        // The document reads the out parameters first, wherever they stand in the text.
        {&TestFacade::WireInterface, "roundTrip",
            R"({"returnValue":{"aPair":[1]},"returnOutparameters":[[0,[]],1,{}]})", false},
        {&TestFacade::WireInterface, "roundTrip",
            R"({"returnValue":{"aPair":[1],)" + kEnums + R"(},"returnOutparameters":[[0,[]],1,{)" + kEnums + "}]}",
            false},
        {&TestFacade::WireInterface, "roundTrip",
            R"({"returnValue":{"data":5,)" + kEnums + R"(},"returnOutparameters":[[0,[]],1,{)" + kEnums + "}]}", false},
        {&TestFacade::WireInterface, "strict", R"({"returnValue":{"aInt":"5","aChar":"x"}})", false},
        {&TestFacade::WireInterface, "strict", R"({"returnValue":{"aChar":""}})", false},
        {&LenientFacade::WireInterface, "strictKonto", R"({"returnValue":{"nr":true}})", false},
        {&LenientFacade::WireInterface, "count", R"({})", false},
    };
    return cases;
}

TEST(WireAnswerEvents, SameValuesAndFailuresAsTheParsedDocument)
{
    for (const TCase &c : Cases()) {
        const TWireOperation &operation = Op(*c.Iface, c.Operation);
        SCOPED_TRACE(std::string(c.Operation) + " " + c.Text);
        EXPECT_EQ(ReadFromText(operation, c.Text), c.FromText);
        const TOutcome expected = FromObject(operation, c.Text);
        EXPECT_EQ(FromScannedDocument(operation, c.Text, false), expected);
        EXPECT_EQ(FromScannedDocument(operation, c.Text, true), expected);
    }
}

TEST(WireAnswerEvents, TextThatIsNoAnswerObjectIsDeclined)
{
    const TWireOperation &operation = Op(TestFacade::WireInterface, "add");
    for (const std::string &text : std::vector<std::string>{"", "{\"returnValue\":1", "{\"returnValue\":1}x",
             "{\"returnValue\":1,}", "{\"returnValue\":\"\xff\"}", "{\"returnValue\":\"\xc3\"}", "[1]", "5"})
        EXPECT_FALSE(ReadFromText(operation, text)) << text;
    // A scanned document that is no object fails as the parsed one does.
    boost::system::error_code error;
    const Wire::TJsonDocument answer = Wire::ScanJson(QByteArray("[1]"), error);
    int result = 0;
    EXPECT_THROW(Wire::ReadAnswer(answer, operation, nullptr, &result), EWireConvertError);
}

TEST(WireAnswerEvents, TheValuesReadInTheCheckAreForTheirOperationOnly)
{
    const TWireOperation &add = Op(TestFacade::WireInterface, "add");
    const TWireOperation &count = Op(LenientFacade::WireInterface, "count");
    boost::system::error_code error;
    const Wire::TJsonDocument answer = Wire::ScanAnswer(QByteArray(R"({"returnValue":"7"})"), &add, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(answer.ReadFor(), &add);
    int other = 0;
    int marker = 0;
    Wire::ReadAnswer(answer, count, nullptr, &other, &marker);
    EXPECT_EQ(other, 7);
    EXPECT_EQ(marker, 1);
    int result = 0;
    Wire::ReadAnswer(answer, add, nullptr, &result, &marker);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(marker, 2);
    // Taken once: a second read goes through the document.
    result = 0;
    Wire::ReadAnswer(answer, add, nullptr, &result, &marker);
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(answer.Parsed());
}

// The document of Text given to the answer reader in pieces of Size bytes.
Wire::TJsonDocument InPieces(const std::string &Text, std::size_t Size, const TWireOperation &Operation,
    boost::system::error_code &Error, std::size_t Announced = 0)
{
    Wire::TAnswerReader reader(&Operation);
    if (Announced > 0)
        reader.Reserve(Announced);
    for (std::size_t at = 0; at < Text.size(); at += Size)
        reader.Append(Text.data() + at, std::min(Size, Text.size() - at));
    return reader.Finish(Error);
}

// However an answer is split as it arrives (inside a key, a string, an escape, a number or a character of
// several bytes), it reads as the whole text: the same failure, root and values, read in the same pass.
TEST(WireAnswerEvents, AnAnswerInPiecesReadsAsTheWholeText)
{
    std::vector<std::pair<const TWireOperation *, std::string>> answers;
    for (const TCase &c : Cases())
        answers.emplace_back(&Op(*c.Iface, c.Operation), c.Text);
    const TWireOperation &add = Op(TestFacade::WireInterface, "add");
    const TWireOperation &konto = Op(TestFacade::WireInterface, "konto");
    answers.emplace_back(&konto, "{\"returnValue\":{\"navn\":\"\u00e6\\u00f8\xe2\x82\xac\xf0\x9f\x98\x80\\\"\"}} ");
    for (const std::string &text :
        std::vector<std::string>{"", "{\"returnValue\":1", "{\"returnValue\":1}x", "{\"returnValue\":1} [",
            "{\"returnValue\":\"\xff\"}", "{\"returnValue\":\"\xc3\"}", "{\"returnValue\":\"\xe2\x82\"}",
            "{\"x\":\"\xe2\x82\xac\"}\xe2\x82", "[1]", "5", "  {\"returnValue\":12} "})
        answers.emplace_back(&add, text);

    for (const auto &[operation, text] : answers) {
        boost::system::error_code wholeError;
        const QByteArray bytes = QByteArray::fromStdString(text);
        const bool readInThePass = bool(Wire::ScanAnswer(bytes, operation, wholeError).TakeReadValues());
        const Wire::TJsonDocument whole = Wire::ScanAnswer(bytes, operation, wholeError);
        const auto read = [&Operation = *operation](const Wire::TJsonDocument &Answer) {
            return Outcome(Operation, [&](const TCallValues &V, int &Marker) {
                Wire::ReadAnswer(Answer, Operation, V.Args(), V.Result(), &Marker);
            });
        };
        const TOutcome expected = wholeError ? TOutcome() : read(Wire::ScanAnswer(bytes, operation, wholeError));
        for (std::size_t size = 1; size <= std::max<std::size_t>(text.size(), 1); ++size) {
            SCOPED_TRACE(std::string(operation->Name) + " " + text + " in pieces of " + std::to_string(size));
            boost::system::error_code error;
            const Wire::TJsonDocument pieces = InPieces(text, size, *operation, error);
            EXPECT_EQ(error, wholeError);
            EXPECT_EQ(pieces.Text(), whole.Text());
            if (wholeError)
                continue;
            EXPECT_EQ(pieces.IsObject(), whole.IsObject());
            EXPECT_EQ(pieces.HasRootMember("returnValue"), whole.HasRootMember("returnValue"));
            EXPECT_EQ(pieces.ReadFor(), operation);
            EXPECT_EQ(bool(InPieces(text, size, *operation, error).TakeReadValues()), readInThePass);
            EXPECT_EQ(read(pieces), expected);
        }
    }
}

// An answer of many megabytes whose announced length has its memory made ready on the side: read the same
// whether the announcement was right or short (the text moves to larger memory while that runs).
TEST(WireAnswerEvents, ALargeAnswerReadsTheSameWhateverLengthItAnnounced)
{
    const TWireOperation &konto = Op(TestFacade::WireInterface, "konto");
    const std::string navn(std::size_t(9) << 20, 'x');
    const std::string text = "{\"returnValue\":{\"navn\":\"" + navn + "\"}}";
    for (const std::size_t announced : {text.size(), text.size() / 2, std::size_t(0)}) {
        SCOPED_TRACE(announced);
        boost::system::error_code error;
        const Wire::TJsonDocument answer = InPieces(text, 512 * 1024, konto, error, announced);
        ASSERT_FALSE(error);
        EXPECT_EQ(answer.Text(), text);
        EXPECT_EQ(answer.ReadFor(), &konto);
        EXPECT_TRUE(answer.TakeReadValues());
    }
}

// A long list of structures in an answer of many megabytes is read in runs on other threads: wherever the
// cuts between runs fall (between elements, inside a text, inside a nested list), whether an element far
// into the list is not JSON, fails or is left to the document, and whether the announced length was right
// or short (the text moves while runs are read), the answer reads as the whole text.
TEST(WireAnswerEvents, ALongListReadInRunsReadsAsTheWholeText)
{
    const std::string filler(200, 'x');
    const auto sub = [&](int I, const std::string &Text, const std::string &Long) {
        return R"({"aSubString":")" + Text + R"(","aSubArray":[],"aSubLong":)"
            + (Long.empty() ? std::to_string(I) : Long) + R"(,"aSubBool":true})";
    };
    constexpr int kFar = 20000;
    struct TList
    {
        const char *Name;
        const char *Operation;
        std::string Head;
        std::function<std::string(int)> Element;
        std::string Tail;
    };
    const std::string subsHead = R"({"returnValue":[null,[)";
    const std::vector<TList> lists = {
        {"elements only", "listSubs", subsHead, [&](int I) { return sub(I, filler, ""); }, "]]}"},
        {"cuts in texts", "listSubs", subsHead,
            [&](int I) { return sub(I, I < kFar ? filler : R"(a},{\"b},{)" + filler, ""); }, "]]}"},
        {"cuts in nested lists", "listSubs", subsHead,
            [&](int I) {
                return I < kFar ? sub(I, filler, "")
                                : R"({"aSubString":"a","aSubArray":[{"nr":1},{"nr":2,"navn":"},{"}],"aSubLong":3})";
            },
            "]]}"},
        {"not JSON far in", "listSubs", subsHead, [&](int I) { return sub(I, filler, I == kFar ? "1,," : ""); }, "]]}"},
        {"a failing value far in", "listSubs", subsHead,
            [&](int I) { return sub(I, filler, I == kFar ? R"("x")" : ""); }, "]]}"},
        {"a repeated member far in", "listSubs", subsHead,
            [&](int I) { return sub(I, filler, I == kFar ? R"(1,"aSubLong":2)" : ""); }, "]]}"},
        {"an out parameter", "inoutStructure", R"({"returnOutparameters":[{"nr":1},[null,[)",
            [&](int I) { return R"({"nr":)" + std::to_string(I) + R"(,"navn":")" + filler + R"(","new":2})"; }, "]]]}"},
    };
    constexpr std::size_t kSize = std::size_t(9) << 20;
    for (const TList &list : lists) {
        std::string text = list.Head;
        for (int i = 0; text.size() < kSize; ++i)
            text += (i ? "," : "") + list.Element(i);
        text += list.Tail;
        const TWireOperation &operation = Op(TestFacade::WireInterface, list.Operation);
        const QByteArray bytes = QByteArray::fromStdString(text);
        boost::system::error_code wholeError;
        const bool readInThePass = bool(Wire::ScanAnswer(bytes, &operation, wholeError).TakeReadValues());
        const TOutcome expected = wholeError ? TOutcome() : FromObject(operation, text);
        for (const std::size_t announced : {text.size(), text.size() / 2}) {
            SCOPED_TRACE(std::string(list.Name) + ", announced " + std::to_string(announced));
            boost::system::error_code error;
            const Wire::TJsonDocument pieces = InPieces(text, 64 * 1024, operation, error, announced);
            EXPECT_EQ(error, wholeError);
            if (wholeError)
                continue;
            EXPECT_EQ(Outcome(operation,
                          [&](const TCallValues &V, int &Marker) {
                              Wire::ReadAnswer(pieces, operation, V.Args(), V.Result(), &Marker);
                          }),
                expected);
            EXPECT_EQ(bool(InPieces(text, 64 * 1024, operation, error, announced).TakeReadValues()), readInThePass);
        }
    }
}

TEST(WireAnswerEvents, ABuiltDocumentIsReadAsBefore)
{
    const TWireOperation &operation = Op(TestFacade::WireInterface, "add");
    boost::system::error_code error;
    const Wire::TJsonDocument answer = Wire::ScanJson(QByteArray(R"({"returnValue":3})"), error);
    ASSERT_FALSE(answer.Parsed());
    EXPECT_EQ(answer.Object().at("returnValue").as_int64(), 3);
    ASSERT_TRUE(answer.Parsed());
    int result = 0;
    int marker = 10;
    Wire::ReadAnswer(answer, operation, nullptr, &result, &marker);
    EXPECT_EQ(result, 3);
    EXPECT_EQ(marker, 11);
}

} // namespace WireCodecStreamTest
