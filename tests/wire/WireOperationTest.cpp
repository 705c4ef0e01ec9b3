// Requests and answers of each shape of operation: the exact "args" text, the reading of
// "returnValue" and "returnOutparameters", the read policies of the facades, the masked copies for the
// log, and the server side's reading of the same requests.

#include <gtest/gtest.h>

#include <boost/json/object.hpp>

#include "WireTestUtil.h"
#include "interfaces/wiretest/dk_kov_q27_wiretest_i.h"

namespace WireOperationTest {

using namespace wiretests;
using wiretest::TestFacade;

// FindOperation answers an unknown name with a null pointer, so a misspelt name throws here and
// fails the running test with that name in the message, rather than being dereferenced. The
// reference points into the interface's descriptor.
const TWireOperation &Op(const TWireInterface &Iface, const char *Name)
{
    const TWireOperation *op = Wire::FindOperation(Iface, Name);
    if (!op)
        throw std::runtime_error(std::string("no operation ") + Name);
    return *op;
}

// Shorthand for TestFacade. Tests of LenientFacade must pass their interface explicitly, since
// both facades have an operation named konto and the two read null differently.
const TWireOperation &Op(const char *Name)
{
    return Op(TestFacade::WireInterface, Name);
}

// The request as the stub builds it: NewRequest's two members, then "args".
std::string RequestText(const TWireOperation &Operation, void *const *Args)
{
    // Member order matters because the tests compare whole strings: boost::json::object keeps
    // insertion order, so the two names must go in before WriteArgs adds "args".
    boost::json::object request;
    request["facadeClassName"] = std::string(Operation.Interface->Name);
    request["methodName"] = std::string(Operation.Name);
    Wire::WriteArgs(request, Operation, Args);
    return Wire::CompactText(request);
}

// Left open after "methodName": on purpose. An expectation appends the quoted operation name, the
// optional args and the closing brace, so ping becomes kHead + "\"ping\"}".
const std::string kHead = "{\"facadeClassName\":\"dk.kov.q27.wiretest.TestFacade\",\"methodName\":";

// Sets two of the three members that go on the wire. The third keeps its initial value and shows
// up in the expected texts as "new":0.
wiretest::KontoState Konto(int Nr, const QString &Navn)
{
    auto konto = std::make_shared<wiretest::TKontoState>();
    konto->setNr(Nr);
    konto->setNavn(Navn);
    return konto;
}

// Builds a new object graph on each call, so two calls share no pointers. The values are chosen to
// show loss: 1 << 40 does not fit in 32 bits, and one string in a list is null. The text in
// kFullValueText is this value written out, so a change here needs the matching change there.
wiretest::AllTypesState FullValue()
{
    auto sub = std::make_shared<wiretest::TSubState>();
    sub->setASubString(QStringLiteral("under"));
    sub->setASubArray({Konto(1, QStringLiteral("a"))});
    sub->setASubLong(-1);
    sub->setASubBool(true);

    auto v = std::make_shared<wiretest::TAllTypesState>();
    v->setAChar(u'K');
    v->setAString(QStringLiteral("Kø"));
    v->setADouble(-1e125);
    v->setAInt(-2147483647);
    v->setALong(qint64(1) << 40);
    v->setABool(true);
    v->setAEnum(wiretest::Farve::GUL);
    v->setANotherEnum(generel::Opgavetyper::AFLEVERING);
    // Set by number through a cast. The writer sends the bare number, giving {"value":5}.
    v->setANamelessEnum(static_cast<wiretest::Navnloes>(5));
    v->setASub(sub);
    // The same object as aSub, held twice. The wire has no notion of sharing, so its text appears
    // in full under both members.
    v->setAArray({sub});
    v->setABoolArray({true, false});
    // The null QString is written as "", not as null, so null and empty strings cannot be told
    // apart after a trip.
    v->setAStringArray({QStringLiteral("x"), QString()});
    v->setAIntArray({20240131});
    v->setAWstrings({QStringLiteral("Ω")});
    v->setADoubleArray({0.5, 12.25});
    v->setAInterval({{1, 9}});
    v->setALongArray({-(qint64(1) << 40)});
    // Bytes travel as Base64. Three bytes fill exactly four characters, so 01 02 03 becomes AQID
    // without padding.
    v->setData(QByteArray("\x01\x02\x03", 3));
    v->setAwString(QStringLiteral("wide"));
    v->setAEnumArray({wiretest::Farve::GROEN});
    // The empty inner list must survive as [[1],[]], which keeps the row count at two.
    v->setAMatrix({{1}, {}});
    v->setAPair({4, 5});
    return v;
}

// Serves both as the expected output of the writer and as input for the reader. Members stand in
// the order the writer emits them, without spaces, because comparison is by exact text. An
// enumeration is an object around its number, so GUL is {"value":3} and GROEN {"value":1}.
const std::string kFullValueText
    = "{\"aChar\":\"K\",\"aString\":\"Kø\",\"aDouble\":-1E125,\"aInt\":-2147483647,\"aLong\":1099511627776,"
      "\"aBool\":true,\"aEnum\":{\"value\":3},\"aNotherEnum\":{\"value\":3},\"aNamelessEnum\":{\"value\":5},"
      "\"aSub\":{\"aSubString\":\"under\",\"aSubArray\":[{\"nr\":1,\"navn\":\"a\",\"new\":0}],\"aSubLong\":-1,"
      "\"aSubBool\":true},"
      "\"aArray\":[{\"aSubString\":\"under\",\"aSubArray\":[{\"nr\":1,\"navn\":\"a\",\"new\":0}],\"aSubLong\":-1,"
      "\"aSubBool\":true}],"
      "\"aBoolArray\":[true,false],\"aStringArray\":[\"x\",\"\"],\"aIntArray\":[20240131],\"aWstrings\":[\"Ω\"],"
      "\"aDoubleArray\":[0.5,12.25],\"aInterval\":[[1,9]],\"aLongArray\":[-1099511627776],\"data\":\"AQID\","
      "\"awString\":\"wide\",\"aEnumArray\":[{\"value\":1}],\"aMatrix\":[[1],[]],\"aPair\":[4,5]}";

// Without parameters the "args" member is left out altogether instead of being sent as an empty
// array, and the null argument list is not touched. The second operation does return something,
// which makes no difference to the request.
TEST(WireRequest, OperationWithoutParametersSendsNoArgs)
{
    EXPECT_EQ(RequestText(Op("ping"), nullptr), kHead + "\"ping\"}");
    EXPECT_EQ(RequestText(Op("numbers"), nullptr), kHead + "\"numbers\"}");
}

TEST(WireRequest, ScalarsInDeclarationOrder)
{
    int a = 1, b = 2;
    // Slots are untyped pointers to the caller's variables, one for each parameter in declaration
    // order. The descriptor decides how a slot is read, so a wrong order or type here would not be
    // caught by the compiler.
    void *const addArgs[] = {&a, &b};
    EXPECT_EQ(RequestText(Op("add"), addArgs), kHead + "\"add\",\"args\":[1,2]}");

    // One value of each scalar kind: text beyond ASCII stays unescaped, a character becomes a
    // one-letter string, the 64-bit number keeps its digits, and 0.1 is written in short form.
    QString text = QStringLiteral("Æ"), wide = QStringLiteral("Ω");
    QChar c = u'X';
    qint64 big = qint64(1) << 40;
    double d = 0.1;
    bool flag = false;
    void *const echoArgs[] = {&text, &wide, &c, &big, &d, &flag};
    EXPECT_EQ(
        RequestText(Op("echo"), echoArgs), kHead + "\"echo\",\"args\":[\"Æ\",\"Ω\",\"X\",1099511627776,0.1,false]}");
}

TEST(WireRequest, EveryTypeInEveryPosition)
{
    // The shape of the reference operation: a structure in, an out sequence, an inout long, an out
    // structure.
    wiretest::AllTypesState value = FullValue();
    // The slots for out parameters must exist even though their contents are not sent. Both fejl
    // and kopi become {"value":null}, while the inout version carries its current value as
    // {"value":5}.
    generel::InvalidStateStates fejl;
    int version = 5;
    wiretest::AllTypesState kopi;
    void *const args[] = {&value, &fejl, &version, &kopi};
    EXPECT_EQ(RequestText(Op("roundTrip"), args),
        kHead + "\"roundTrip\",\"args\":[" + kFullValueText + ",{\"value\":null},{\"value\":5},{\"value\":null}]}");
}

TEST(WireRequest, SequencesEnumerationsAndInOutValues)
{
    QList<int> ids;
    // The slot holds the address of ids, not a copy, so the same array gives [[]] now and
    // [[1,2,3]] once ids is reassigned. The outer brackets are the argument list, the inner ones
    // the sequence.
    void *const emptyArgs[] = {&ids};
    EXPECT_EQ(RequestText(Op("listSubs"), emptyArgs), kHead + "\"listSubs\",\"args\":[[]]}");
    ids = {1, 2, 3};
    EXPECT_EQ(RequestText(Op("listSubs"), emptyArgs), kHead + "\"listSubs\",\"args\":[[1,2,3]]}");

    // Here f is an in parameter and g an inout one. The inout wrapper and the enumeration each use
    // a member called "value", so g is nested twice: {"value":{"value":1}}.
    wiretest::Farve f = wiretest::Farve::BLAA, g = wiretest::Farve::GROEN;
    void *const farveArgs[] = {&f, &g};
    EXPECT_EQ(
        RequestText(Op("farve"), farveArgs), kHead + "\"farve\",\"args\":[{\"value\":2},{\"value\":{\"value\":1}}]}");

    // Inout structures and sequences get the same wrapper around their usual text. The sequence is
    // a plain array in a request, unlike the pair used for it in an answer.
    wiretest::KontoState konto = Konto(7, QStringLiteral("Bank"));
    wiretest::KontoStateArray konti = {Konto(8, QStringLiteral("Kasse"))};
    void *const inoutArgs[] = {&konto, &konti};
    EXPECT_EQ(RequestText(Op("inoutStructure"), inoutArgs),
        kHead
            + "\"inoutStructure\",\"args\":[{\"value\":{\"nr\":7,\"navn\":\"Bank\",\"new\":0}},"
              "{\"value\":[{\"nr\":8,\"navn\":\"Kasse\",\"new\":0}]}]}");

    // Out parameters keep their place in "args", so c stays at index 2 behind b. The 0 in b is not
    // sent; an out slot is written as null whatever the variable holds.
    int a = 1, b = 0, c = 3;
    QString d;
    void *const mixedArgs[] = {&a, &b, &c, &d};
    EXPECT_EQ(RequestText(Op("outBeforeIn"), mixedArgs),
        kHead + "\"outBeforeIn\",\"args\":[1,{\"value\":null},3,{\"value\":null}]}");
}

// An answer has no entry for the in parameter value: fejl, version and kopi sit at indexes 0, 1
// and 2 of "returnOutparameters". A sequence comes as a pair with its items at index 1, which is
// why fejl is [0,[...]] while version is a bare 6.
TEST(WireAnswer, OutParametersFirstThenTheResult)
{
    wiretest::AllTypesState value = FullValue();
    generel::InvalidStateStates fejl;
    int version = 5;
    wiretest::AllTypesState kopi;
    wiretest::AllTypesState result;
    void *const args[] = {&value, &fejl, &version, &kopi};

    const auto answer = ParseObject("{\"returnValue\":" + kFullValueText
        + ",\"returnOutparameters\":["
          "[0,[{\"cName\":\"Konto\",\"objectID\":\"17\",\"propertyName\":\"nr\",\"errorCode\":1100042,"
          "\"errorText\":\"%s mangler\",\"errorTexts\":[\"Konto\"],\"errorOfType\":{\"value\":\"2\"}}]],"
          "6,"
        + kFullValueText + "]}");
    Wire::ReadAnswer(answer, Op("roundTrip"), args, &result);

    // The size has to be asserted fatally, since the next checks index into the list.
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->cName(), QStringLiteral("Konto"));
    EXPECT_EQ(fejl[0]->objectID(), QStringLiteral("17"));
    EXPECT_EQ(fejl[0]->errorCode(), 1100042);
    // The property and its wire member have different names: additionalText is filled from
    // "errorTexts".
    EXPECT_EQ(fejl[0]->additionalText(), QStringList{QStringLiteral("Konto")});
    // The enumeration number came as the string "2". Without rpStrictKinds a numeric string is
    // accepted.
    EXPECT_EQ(static_cast<int>(fejl[0]->errorOfType()), 2);
    EXPECT_EQ(version, 6);
    ASSERT_TRUE(kopi && result);
    // What was read writes back to the same text: every member survived the trip.
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, kopi), kFullValueText);
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, result), kFullValueText);
    // Checks on single members back up the text comparison, which could not notice a reading
    // mistake that the writer happens to reverse.
    EXPECT_EQ(result->aChar(), QChar(u'K'));
    EXPECT_EQ(result->aDouble(), -1e125);
    EXPECT_EQ(result->aLongArray(), QList<qint64>{-(qint64(1) << 40)});
    EXPECT_EQ(result->data(), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(result->aSub()->aSubArray()[0]->navn(), QStringLiteral("a"));
    // Compares pointers, not contents: the decoded structure is an object of its own and does not
    // alias the one passed in.
    EXPECT_NE(result->aSub(), value->aSub());
}

// Parameters b and d are the second and fourth of the operation but are read from indexes 0 and 1.
// The in parameter a keeps its value.
TEST(WireAnswer, OutParameterPositionCountsOnlyOutParameters)
{
    int a = 1, b = 0, c = 3;
    QString d;
    void *const args[] = {&a, &b, &c, &d};
    Wire::ReadAnswer(ParseObject("{\"returnOutparameters\":[7,\"x\"]}"), Op("outBeforeIn"), args, nullptr);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, QStringLiteral("x"));
    EXPECT_EQ(a, 1);
}

// An out parameter of 64 bits comes as [any, n]; the result stays a plain number. A plain number, a short
// pair or null fails the call and leaves the caller's variable as it was.
TEST(WireAnswer, AnOutLongLongIsAPairWithTheNumberAtOne)
{
    // Neither start value can be mistaken for one read from the answer. 17179869184 is 2 to the
    // power 34, so it would not survive a detour through 32 bits.
    int kreds = 4;
    qint64 antal = -1;
    qint64 result = 0;
    void *const args[] = {&kreds, &antal};
    Wire::ReadAnswer(
        ParseObject(R"({"returnValue":3,"returnOutparameters":[[0,17179869184]]})"), Op("total"), args, &result);
    EXPECT_EQ(antal, 17179869184);
    EXPECT_EQ(result, 3);
    // The first element is ignored whatever its kind, here a string, and the number itself may be
    // a numeric string.
    Wire::ReadAnswer(ParseObject(R"({"returnOutparameters":[["x","17"]]})"), Op("total"), args, &result);
    EXPECT_EQ(antal, 17);

    // In turn: a bare number, a pair lacking index 1, null in place of the pair, and a pair whose
    // number is null.
    for (const char *answer : {R"({"returnOutparameters":[17]})", R"({"returnOutparameters":[[17]]})",
             R"({"returnOutparameters":[null]})", R"({"returnOutparameters":[[0,null]]})"}) {
        SCOPED_TRACE(answer);
        // Reset on each round, because the successful read above left 17 in the variable and the
        // check below looks for an untouched -1.
        antal = -1;
        EXPECT_THROW(Wire::ReadAnswer(ParseObject(answer), Op("total"), args, &result), EWireError);
        EXPECT_EQ(antal, -1);
    }

    // The writing side must produce the shape that the reader demands: the number at index 1, with
    // null as filler at index 0. The 64-bit result is not wrapped.
    boost::json::object written;
    antal = 42;
    result = 17;
    Wire::WriteAnswer(written, Op("total"), args, &result);
    EXPECT_EQ(Wire::CompactText(written), R"({"returnValue":17,"returnOutparameters":[[null,42]]})");
}

TEST(WireAnswer, InOutValuesAreReplacedByNewObjects)
{
    wiretest::KontoState konto = Konto(7, QStringLiteral("Bank"));
    // A second owner keeps the old object alive, so the test can tell a replaced pointer from an
    // object that was overwritten: passedIn must still say 7 after konto says 9. Other holders of
    // the structure are therefore unaffected by a call.
    const wiretest::KontoState passedIn = konto;
    wiretest::KontoStateArray konti;
    void *const args[] = {&konto, &konti};
    // Inout values come back without the {"value":...} wrapper of the request. Members missing
    // from the structures, such as navn, do not fail the read.
    Wire::ReadAnswer(ParseObject("{\"returnOutparameters\":[{\"nr\":9},[0,[{\"nr\":10},{\"nr\":11}]]]}"),
        Op("inoutStructure"), args, nullptr);
    EXPECT_EQ(konto->nr(), 9);
    EXPECT_NE(konto, passedIn);
    EXPECT_EQ(passedIn->nr(), 7);
    ASSERT_EQ(konti.size(), 2);
    EXPECT_EQ(konti[1]->nr(), 11);

    wiretest::Farve f = wiretest::Farve::BLAA, g = wiretest::Farve::GROEN;
    wiretest::Farve result{};
    void *const farveArgs[] = {&f, &g};
    // The single out entry belongs to g, as f is an in parameter. Both forms of an enumeration
    // number are read: 0 gives ROED and the string "3" gives GUL.
    Wire::ReadAnswer(ParseObject("{\"returnValue\":{\"value\":\"3\"},\"returnOutparameters\":[{\"value\":0}]}"),
        Op("farve"), farveArgs, &result);
    EXPECT_EQ(g, wiretest::Farve::ROED);
    EXPECT_EQ(result, wiretest::Farve::GUL);
}

// A message consists of the interface's short name, the operation, the path to the value and the
// reason. The path uses parameter and member names with indexes into sequences; fejl[0] counts the
// items and not the pair around them. Nothing may be stored until the whole answer has been read:
// with [7], b is readable but d is missing, and b must still be -5 afterwards.
TEST(WireAnswer, AFailedAnswerNamesThePlaceAndLeavesTheCallersVariables)
{
    // Bare members without braces, to be spliced into a structure. They are valid, so the error
    // reported is the one planted in aSub.
    const std::string enums = R"("aEnum":{"value":1},"aNotherEnum":{"value":0},"aNamelessEnum":{"value":2})";
    const struct
    {
        const char *Operation;
        std::string Answer;
        const char *Message;
    } cases[] = {
        {"outBeforeIn", "{}", "TestFacade.outBeforeIn b: List index out of bounds (0)"},
        {"outBeforeIn", R"({"returnOutparameters":[]})", "TestFacade.outBeforeIn b: List index out of bounds (0)"},
        {"outBeforeIn", R"({"returnOutparameters":[7]})", "TestFacade.outBeforeIn d: List index out of bounds (1)"},
        {"outBeforeIn", R"({"returnOutparameters":[7,null]})",
            "TestFacade.outBeforeIn d: JSON null cannot be read as string"},
        {"roundTrip",
            R"({"returnOutparameters":[[0,[]],6,{)" + enums + R"(,"aSub":{"aSubArray":[{"nr":1},{"nr":"x"}]}}]})",
            "TestFacade.roundTrip kopi.aSub.aSubArray[1].nr: 'x' is not a valid long value"},
        {"roundTrip", R"({"returnOutparameters":[[0,[{"errorOfType":{"value":"x"}}]],6,{}]})",
            "TestFacade.roundTrip fejl[0].errorOfType: 'x' is not a valid ErrorType value"},
        {"roundTrip",
            R"({"returnOutparameters":[[0,[]],6,{)" + enums + R"(}],"returnValue":{)" + enums + R"(,"aSub":"x"}})",
            "TestFacade.roundTrip returnValue.aSub: JSON string cannot be read as SubState"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Answer);
        // Start values differ from what the answers carry, so a partial store would be seen. For
        // instance, the 6 for version stands in answers that fail later on.
        int a = 1, b = -5, version = 5;
        QString d = QStringLiteral("før");
        // Starts with one entry, because an empty list could not show that a failed call had
        // cleared it. The comparison with fejlBefore is by pointer, so a replaced entry would
        // count as a change too.
        generel::InvalidStateStates fejl{std::make_shared<generel::TInvalidStateState>()};
        const generel::InvalidStateStates fejlBefore = fejl;
        // The three variables share one object, so the equality checks after the call compare
        // pointers and fail if either target was given a new object.
        wiretest::AllTypesState value = FullValue(), kopi = value, result = value;
        // The third slot belongs to an in parameter, which an answer does not write, so a can
        // stand in for it.
        void *const outArgs[] = {&a, &b, &a, &d};
        void *const tripArgs[] = {&value, &fejl, &version, &kopi};
        // The slot array must match the operation, since the reader stores through untyped
        // pointers according to the descriptor.
        const bool trip = std::string_view(c.Operation) == "roundTrip";
        // A try block instead of EXPECT_THROW, because the message has to be compared as well.
        // ADD_FAILURE covers the case where nothing is thrown.
        try {
            Wire::ReadAnswer(ParseObject(c.Answer), Op(c.Operation), trip ? tripArgs : outArgs, &result);
            ADD_FAILURE() << "read";
        } catch (const EWireError &e) {
            EXPECT_EQ(e.Message().toStdString(), c.Message);
        }
        EXPECT_EQ(b, -5);
        EXPECT_EQ(d, QStringLiteral("før"));
        EXPECT_EQ(version, 5);
        EXPECT_EQ(fejl, fejlBefore);
        EXPECT_EQ(kopi, value);
        EXPECT_EQ(result, value);
    }
    // The concrete exception types: a value of the wrong kind is a convert error, a missing
    // position an index error. The loop above catches them through their common base.
    int b = 0;
    QString d;
    void *const args[] = {&b, &b, &b, &d};
    EXPECT_THROW(
        Wire::ReadAnswer(ParseObject(R"({"returnOutparameters":[null,"x"]})"), Op("outBeforeIn"), args, nullptr),
        EWireConvertError);
    EXPECT_THROW(Wire::ReadAnswer(ParseObject(R"({"returnOutparameters":[7]})"), Op("outBeforeIn"), args, nullptr),
        EWireIndexError);
}

// An absent "returnValue" and one that is null are different cases. Absent gives the empty value
// of the type: 0, an empty string, or a newly made structure rather than a null pointer. Null is
// refused unless a policy allows it. The argument list can be null here because these operations
// have no out parameters to fill.
TEST(WireAnswer, AbsentAndNullResults)
{
    int sum = -1;
    Wire::ReadAnswer(ParseObject("{}"), Op("add"), nullptr, &sum);
    EXPECT_EQ(sum, 0);
    QString text = QStringLiteral("x");
    Wire::ReadAnswer(ParseObject("{}"), Op("echo"), nullptr, &text);
    EXPECT_EQ(text, QString());
    wiretest::KontoState konto;
    Wire::ReadAnswer(ParseObject("{}"), Op("konto"), nullptr, &konto);
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->nr(), 0);

    EXPECT_THROW(Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op("add"), nullptr, &sum), EWireConvertError);
    EXPECT_THROW(
        Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op("konto"), nullptr, &konto), EWireConvertError);
    QList<int> numbers;
    // A sequence has no such default. Its items are taken from index 1 of a pair, so an absent
    // result is an index error, while ["x",[4,5]] reads as 4 and 5.
    EXPECT_THROW(Wire::ReadAnswer(ParseObject("{}"), Op("numbers"), nullptr, &numbers), EWireIndexError);
    Wire::ReadAnswer(ParseObject("{\"returnValue\":[\"x\",[4,5]]}"), Op("numbers"), nullptr, &numbers);
    EXPECT_EQ(numbers, (QList<int>{4, 5}));
    // An operation without a result reads nothing else of the answer.
    Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op("ping"), nullptr, nullptr);
}

TEST(WireAnswer, ReadPoliciesOfOperationAndInterface)
{
    // Operation annotation: nulls read as empty, a null item array is an empty sequence.
    wiretest::KontoStateArray list;
    Wire::ReadAnswer(ParseObject("{\"returnValue\":[0,null]}"), Op("lenientList"), nullptr, &list);
    EXPECT_TRUE(list.isEmpty());
    // The leniency covers the item array inside the pair, not the pair itself. With null as the
    // whole result there is no index 1 to read, and the call still fails.
    EXPECT_THROW(
        Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op("lenientList"), nullptr, &list), EWireIndexError);

    // Interface annotation, inherited by its operations and combined with their own.
    const TWireInterface &lenient = wiretest::LenientFacade::WireInterface;
    wiretest::KontoState konto;
    // The same answer that fails for konto of TestFacade gives an empty structure here, through
    // the interface's policy alone.
    Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op(lenient, "konto"), nullptr, &konto);
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->nr(), 0);
    Wire::ReadAnswer(
        ParseObject("{\"returnValue\":{\"nr\":\"5\",\"navn\":null}}"), Op(lenient, "konto"), nullptr, &konto);
    EXPECT_EQ(konto->nr(), 5);
    // This operation adds strict kinds to the inherited null handling. Both must hold at once:
    // null reads as 0, but the string "5", accepted for konto just above, is refused.
    Wire::ReadAnswer(ParseObject("{\"returnValue\":{\"nr\":null}}"), Op(lenient, "strictKonto"), nullptr, &konto);
    EXPECT_EQ(konto->nr(), 0);
    EXPECT_THROW(
        Wire::ReadAnswer(ParseObject("{\"returnValue\":{\"nr\":\"5\"}}"), Op(lenient, "strictKonto"), nullptr, &konto),
        EWireConvertError);
    // A required result: without it the call fails; null still reads as the interface's empty value.
    int count = -1;
    EXPECT_THROW(Wire::ReadAnswer(ParseObject("{}"), Op(lenient, "count"), nullptr, &count), EWireConvertError);
    Wire::ReadAnswer(ParseObject("{\"returnValue\":null}"), Op(lenient, "count"), nullptr, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Op(lenient, "count").Policy, unsigned(rpNullAsEmpty | rpRequireResult));

    // Strict kinds and a required character.
    const std::string strictBase
        = "\"aEnum\":{\"value\":0},\"aNotherEnum\":{\"value\":0},\"aNamelessEnum\":{\"value\":0}";
    wiretest::AllTypesState all;
    Wire::ReadAnswer(
        ParseObject("{\"returnValue\":{\"aChar\":\"J\"," + strictBase + "}}"), Op("strict"), nullptr, &all);
    EXPECT_EQ(all->aChar(), QChar(u'J'));
    EXPECT_THROW(Wire::ReadAnswer(ParseObject("{\"returnValue\":{" + strictBase + "}}"), Op("strict"), nullptr, &all),
        EWireConvertError);
    EXPECT_THROW(Wire::ReadAnswer(ParseObject("{\"returnValue\":{\"aChar\":\"J\",\"aInt\":\"1\"," + strictBase + "}}"),
                     Op("strict"), nullptr, &all),
        EWireConvertError);
}

TEST(WireMask, SecretArgumentsAndMembersAreEmptiedInTheCopyOnly)
{
    auto login = std::make_shared<wiretest::TLoginState>();
    login->setBruger(QStringLiteral("kreds12"));
    login->setPassword(QStringLiteral("hemmelig"));
    login->setKodeord(QStringLiteral("1234"));
    login->setKonto(Konto(1, QStringLiteral("a")));
    QString pin = QStringLiteral("4321");
    wiretest::LoginState saved;
    wiretest::LoginStates alle;
    // Two secrets travel in this request: members inside the login structure and the separate pin
    // argument. The last two slots are out parameters and have nothing to mask.
    void *const args[] = {&login, &pin, &saved, &alle};

    const TWireOperation &op = Op("saveLogin");
    EXPECT_TRUE(op.HasSecrets);
    boost::json::object request = ParseObject(RequestText(op, args));
    const std::string sent = Wire::CompactText(request);
    // Makes sure the real request does carry the password. Otherwise the masked text below could
    // look right without any masking having taken place.
    EXPECT_NE(sent.find("hemmelig"), std::string::npos);
    // Secrets become empty strings and keep their place, so the log still shows the shape of the
    // request. The out wrappers stay null.
    EXPECT_EQ(Wire::CompactText(Wire::MaskedRequest(request, op)),
        kHead
            + "\"saveLogin\",\"args\":[{\"bruger\":\"kreds12\",\"password\":\"\",\"kodeord\":\"\","
              "\"konto\":{\"nr\":1,\"navn\":\"a\",\"new\":0}},\"\",{\"value\":null},{\"value\":null}]}");
    // The original must be unchanged, as it is the one to be sent; masking in place would send
    // empty passwords.
    EXPECT_EQ(Wire::CompactText(request), sent);

    // Masking follows the descriptors, not member names. It reaches into the pair of a sequence,
    // leaves the filler "x" alone, and passes over "other", which the operation does not describe.
    // A secret member that is absent, like kodeord in the first structure, is not added.
    const auto answer
        = ParseObject("{\"returnOutparameters\":[{\"bruger\":\"b\",\"password\":\"p1\"},"
                      "[\"x\",[{\"password\":\"p2\",\"kodeord\":\"k2\"}]]],\"other\":{\"password\":\"p3\"}}");
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(answer, op)),
        "{\"returnOutparameters\":[{\"bruger\":\"b\",\"password\":\"\"},"
        "[\"x\",[{\"password\":\"\",\"kodeord\":\"\"}]]],\"other\":{\"password\":\"p3\"}}");
}

// The mask descends through a structure into a sequence of structures, in arguments and in results
// alike. The input holds few members, since masking does not need a complete structure.
TEST(WireMask, NestedSequencesSecretResultsAndOperationsWithoutSecrets)
{
    const TWireOperation &loginList = Op("loginList");
    const auto request
        = ParseObject(kHead + "\"loginList\",\"args\":[{\"navn\":\"n\",\"logins\":[{\"password\":\"p\"}]}]}");
    EXPECT_EQ(Wire::CompactText(Wire::MaskedRequest(request, loginList)),
        kHead + "\"loginList\",\"args\":[{\"navn\":\"n\",\"logins\":[{\"password\":\"\"}]}]}");
    const auto answer = ParseObject("{\"returnValue\":{\"logins\":[{\"kodeord\":\"k\",\"bruger\":\"b\"}]}}");
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(answer, loginList)),
        "{\"returnValue\":{\"logins\":[{\"kodeord\":\"\",\"bruger\":\"b\"}]}}");

    // Here the result as a whole is secret, so the value itself is emptied instead of a member in
    // it.
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(ParseObject("{\"returnValue\":\"abc\"}"), Op("secretResult"))),
        "{\"returnValue\":\"\"}");

    // An operation without secrets gives its answer back unaltered, even with a member named
    // password in it, because the descriptor marks nothing there.
    EXPECT_FALSE(Op("roundTrip").HasSecrets);
    const auto plain = ParseObject("{\"returnValue\":{\"password\":\"x\"}}");
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(plain, Op("roundTrip"))), Wire::CompactText(plain));
}

TEST(WireServerSide, RequestsAndAnswersTravelBothWays)
{
    // The stand-in server reads the client's request with the same descriptors and answers with them.
    const TWireOperation &op = Op("roundTrip");
    wiretest::AllTypesState value = FullValue();
    generel::InvalidStateStates fejl;
    int version = 5;
    wiretest::AllTypesState kopi;
    void *const clientArgs[] = {&value, &fejl, &version, &kopi};
    // Goes through text and is parsed again, so the server side works from what travels and not
    // from the client's objects.
    const auto request = ParseObject(RequestText(op, clientArgs));

    wiretest::AllTypesState serverValue;
    generel::InvalidStateStates serverFejl;
    int serverVersion = 0;
    wiretest::AllTypesState serverKopi;
    void *const serverArgs[] = {&serverValue, &serverFejl, &serverVersion, &serverKopi};
    // Reading arguments undoes the wrappers: {"value":5} arrives as a plain 5 in serverVersion.
    // The server needs a slot for each parameter, out ones included, and later fills those same
    // slots for the answer.
    Wire::ReadArgs(request, op, serverArgs);
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, serverValue), kFullValueText);
    EXPECT_EQ(serverVersion, 5);

    auto state = std::make_shared<generel::TInvalidStateState>();
    state->setErrorCode(7);
    serverFejl = {state};
    serverVersion = 6;
    serverKopi = serverValue;
    boost::json::object answer;
    Wire::WriteAnswer(answer, op, serverArgs, &serverValue);
    // The 15 characters are exactly {"returnValue": with its colon, which pins the result as the
    // first member of the answer.
    EXPECT_EQ(Wire::CompactText(answer).substr(0, 15), "{\"returnValue\":");

    wiretest::AllTypesState result;
    // Reuses the client's slots, so version goes from the 5 that was sent to the 6 set by the
    // server.
    Wire::ReadAnswer(answer, op, clientArgs, &result);
    EXPECT_EQ(version, 6);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 7);
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, kopi), kFullValueText);
    EXPECT_EQ(Encoded(wiretest::TAllTypesState::WireType, result), kFullValueText);

    // Storage made from the descriptors alone, as a server that knows no C++ types does it.
    void *storage = op.Params[0].Type->Create();
    // Params and "args" share their indexes, as out parameters keep their places in a request. The
    // operation's policy is passed along so that the value is read by the same rules as in
    // ReadArgs.
    Wire::Decode(*op.Params[0].Type, &request.at("args").as_array()[0], storage, op.Policy);
    EXPECT_EQ(
        Encoded(wiretest::TAllTypesState::WireType, *static_cast<wiretest::AllTypesState *>(storage)), kFullValueText);
    op.Params[0].Type->Destroy(storage);
}

TEST(WireDescriptors, InterfacesOperationsAndSlotOrder)
{
    const TWireInterface &iface = TestFacade::WireInterface;
    EXPECT_EQ(iface.Name, "dk.kov.q27.wiretest.TestFacade");
    EXPECT_EQ(iface.ShortName, "TestFacade");
    // Changes whenever an operation is added to the facade. Positions are fixed too: ping is at 0
    // and roundTrip at 3, so inserting one before them breaks the checks below.
    ASSERT_EQ(iface.OperationCount, 18u);
    EXPECT_EQ(iface.Operations[0].Name, "ping");
    EXPECT_EQ(iface.Operations[3].Name, "roundTrip");
    const TWireOperation &roundTrip = iface.Operations[3];
    ASSERT_EQ(roundTrip.ParamCount, 4u);
    EXPECT_EQ(roundTrip.Params[1].Direction, TWireDirection::Out);
    EXPECT_EQ(roundTrip.Params[2].Direction, TWireDirection::InOut);
    EXPECT_EQ(roundTrip.Result, &wiretest::TAllTypesState::WireType);
    EXPECT_EQ(Op("lenientNulls").Policy, unsigned(rpNullAsEmpty));
    EXPECT_EQ(Op("strict").Policy, unsigned(rpStrictKinds | rpRequireChar));
    // The inherited bit and the operation's own are combined in the descriptor, so the reader can
    // work from the operation's policy alone.
    EXPECT_EQ(
        Op(wiretest::LenientFacade::WireInterface, "strictKonto").Policy, unsigned(rpNullAsEmpty | rpStrictKinds));
    // Op relies on this null for its own error.
    EXPECT_EQ(Wire::FindOperation(iface, "nothing"), nullptr);

    ASSERT_EQ(wiretest::WireInterfaceCount, 2u);
    EXPECT_EQ(wiretest::WireInterfaces[1], &wiretest::LenientFacade::WireInterface);
}

// Defaults of a newly made object: numbers are zero, an enumeration has the value 0, which is
// ROED, and a nested structure is a null pointer, not an empty object. Code that reads aSub must
// therefore expect null.
TEST(WireDescriptors, NewValueObjectsAreEmpty)
{
    const wiretest::TAllTypesState v;
    EXPECT_EQ(v.aChar(), QChar());
    EXPECT_EQ(v.aInt(), 0);
    EXPECT_EQ(v.aDouble(), 0.0);
    EXPECT_FALSE(v.aBool());
    EXPECT_EQ(v.aEnum(), wiretest::Farve::ROED);
    EXPECT_FALSE(v.aSub());
    EXPECT_TRUE(v.aArray().isEmpty());
    EXPECT_EQ(v.aPair(), (Wire::Interval{0, 0}));
    // Compares addresses: an object leads to the one static description of its type, not to a
    // copy.
    EXPECT_EQ(&v.WireStruct(), &wiretest::TAllTypesState::Struct);
}

} // namespace WireOperationTest
