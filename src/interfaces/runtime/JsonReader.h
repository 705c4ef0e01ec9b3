#pragma once

// Parsing of an answer text. The parsed values live in one arena that the document owns and releases
// at once with them, so that an answer of many small values is neither allocated nor freed value by
// value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>

struct TWireOperation;

namespace Wire {

// A parsed JSON text and the arena its values live in. The values refer to the arena without owning
// it, and so does every copy made of them (a Boost.JSON copy keeps the storage of its source): nothing
// taken from a document may outlive it. What must live longer is copied into a container of its own
// storage (boost::json::object(Object, boost::json::storage_ptr())), or into a container whose storage
// is fixed already (assignment keeps the storage of the target). The accessors refuse a temporary
// document for that reason.
//
// A document of ScanJson keeps its text and builds its values when they are first asked for, so that an
// answer read straight from its text (Wire::ReadAnswer) is never built at all.
class TJsonDocument
{
public:
    TJsonDocument(TJsonDocument &&) noexcept;
    TJsonDocument &operator=(TJsonDocument &&) noexcept;
    ~TJsonDocument();

    const boost::json::value &Value() const &;
    const boost::json::value &Value() const && = delete;
    // The root object; fails with EWireConvertError when the root is no object.
    const boost::json::object &Object() const &;
    const boost::json::object &Object() const && = delete;

    // Whether the values are built; the text of a document that still has to build them.
    bool Parsed() const;
    std::string_view Text() const &;
    std::string_view Text() const && = delete;
    // Whether the root is an object, and whether it has a member Key; neither builds the values.
    bool IsObject() const;
    bool HasRootMember(std::string_view Key) const;

    // For the wire's answer reader: a document of a text that was checked (a null text for one that is no
    // JSON), what the check saw of its root, and the answer values it read for an operation.
    static TJsonDocument Scanned(QByteArray Text, bool RootIsObject, std::vector<std::string> RootKeys,
        std::shared_ptr<void> ReadValues, const TWireOperation *ReadFor);
    // The operation the check read the answer as (null when none); the values it read, taken once.
    const TWireOperation *ReadFor() const;
    std::shared_ptr<void> TakeReadValues() const;

private:
    friend TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error);
    struct TData;
    explicit TJsonDocument(std::unique_ptr<TData> Data);

    std::unique_ptr<TData> FData;
};

// The JSON document of UTF-8 text; Error is set (and the value null) when the text is no JSON.
TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error);

// The same document from a check of the text alone, which it keeps: Error is set as ParseJson sets it,
// and the values are built when first asked for.
TJsonDocument ScanJson(QByteArray Text, boost::system::error_code &Error);
// The same, reading the text in the same pass as an answer of Op (when given), for Wire::ReadAnswer.
TJsonDocument ScanAnswer(QByteArray Text, const TWireOperation *Op, boost::system::error_code &Error);

// ScanAnswer of a text that comes in pieces: each piece is checked (and read as Op's answer) as it comes,
// while the rest is on its way. Finish gives what ScanAnswer gives for the whole text, wherever it was split.
class TAnswerReader
{
public:
    explicit TAnswerReader(const TWireOperation *Op);
    ~TAnswerReader();
    TAnswerReader(const TAnswerReader &) = delete;
    TAnswerReader &operator=(const TAnswerReader &) = delete;

    // Room for a text of Size bytes, made before its first piece.
    void Reserve(std::size_t Size);
    bool Empty() const;
    void Append(const char *Data, std::size_t Size);
    TJsonDocument Finish(boost::system::error_code &Error);

    // The reader's state, defined where it is read.
    struct TPrivate;

private:
    std::unique_ptr<TPrivate> FState;
};

} // namespace Wire
