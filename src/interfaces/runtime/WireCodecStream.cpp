// The answer read from the parser's events: the values go straight from the text into the caller's
// variables, without the document in between, in the same pass that checks the text. It reads the answers
// that follow the wire's form; anything else (a value that fails, a repeated member, a text that is no
// JSON) it leaves to the reader of the parsed document, which then raises what the call is to raise.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

#include <QString>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireCodecIntern.h"

namespace Wire {

namespace {

using boost::json::error_code;
using boost::json::kind;
using boost::json::string_view;
using Intern::TScalar;
using Intern::View;

// Thrown by the handler where the answer is to be read from the parsed document instead.
struct TFallBack
{ };

[[noreturn]] void FallBack()
{
    throw TFallBack();
}

// Member keys are short: compared in place, not through a library call per key.
bool SameKey(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    const char *a = A.data();
    const char *b = B.data();
    std::size_t n = A.size();
    for (; n >= 8; n -= 8, a += 8, b += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; n > 0; --n)
        if (*a++ != *b++)
            return false;
    return true;
}

// What the next value is read as.
enum class TRole : unsigned char {
    Skip, // nobody reads it
    Plain, // a value in its plain form
    Result, // a result or out parameter: a sequence as [any, items]
    Pair, // an out parameter of 64 bits: [any, number]
    EnumValue, // the "value" of an enumeration object
    Outs, // "returnOutparameters"
};

// The last text a member of a structure type was read from and the string it gave. A long list repeats
// most of its texts line after line (the posting text, the initials, the codes): a text equal to the last
// shares that string instead of decoding and allocating its own.
struct TLastText
{
    std::string Text;
    QString Decoded;
    bool Held = false;
    // The member's texts decoded in a row that were not its last one again.
    unsigned Misses = 0;
};

// A member whose texts keep changing (an id, a free text) is held again only now and then: holding each text
// costs more than it saves.
constexpr unsigned kHeldMisses = 8;
constexpr unsigned kHoldAgainEvery = 64;

struct TTarget
{
    TRole Role = TRole::Skip;
    const TWireType *Type = nullptr;
    void *Value = nullptr;
    TLastText *Last = nullptr; // a member of a structure: its last text
};

enum class TFrameKind : unsigned char { Root, Outs, ResultItems, Sequence, Struct, Enum, Interval, Skip };

// One open array or object.
struct TFrame
{
    TFrameKind Kind = TFrameKind::Skip;
    const TWireType *Type = nullptr;
    void *Value = nullptr;
    TValueState *Object = nullptr; // Struct
    TLastText *LastTexts = nullptr; // Struct: one per member
    std::size_t Count = 0; // elements so far (arrays)
    std::size_t SeenAt = 0; // first of the frame's marks of the members it has had
    std::size_t NextMember = 0; // Struct: the member expected next
    TTarget Next; // objects: what the value after the last key is read as
};

using TValue = std::unique_ptr<void, void (*)(void *)>;

// The values of an answer, read and not yet handed to the caller's variables.
struct TReadValues
{
    const TWireOperation *Op = nullptr;
    std::vector<std::size_t> OutIndex; // the parameter of each out value
    std::vector<TValue> Outs;
    TValue Result{nullptr, nullptr};

    // Hands the values to the caller's variables and counts the steps as the document reader does.
    void Commit(void *const *Args, void *ResultValue, int *Marker)
    {
        for (std::size_t k = 0; k < Outs.size(); ++k)
            Op->Params[OutIndex[k]].Type->Swap(Args[OutIndex[k]], Outs[k].get());
        if (Result)
            Op->Result->Swap(ResultValue, Result.get());
        if (Marker)
            *Marker += static_cast<int>(Outs.size() + (Result ? 1 : 0));
    }
};

// Checks the text as the document's parser does and notes the root's kind and member keys; with an
// operation it also reads the answer, until something tells it to leave the answer to the document.
class TAnswerHandler
{
public:
    // The limits of the parser that builds documents, so that both refuse the same texts.
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    explicit TAnswerHandler(const TWireOperation *Op)
        : FOp(Op ? *Op : kNoOperation)
        , FDeclined(!Op)
    {
        FValues.Op = Op;
        if (!Op)
            return;
        for (std::size_t i = 0; i < Op->ParamCount; ++i) {
            const TWireParam &param = Op->Params[i];
            if (param.Direction == TWireDirection::In)
                continue;
            FValues.OutIndex.push_back(i);
            FValues.Outs.emplace_back(param.Type->Create(), param.Type->Destroy);
        }
        if (Op->Result && Op->Result->Kind != TWireKind::Interface)
            FValues.Result = TValue(Op->Result->Create(), Op->Result->Destroy);
        FStack.reserve(8);
    }

    // Reads a run of the elements of a sequence of Sequence, written as an array of its own, into Into.
    TAnswerHandler(const TWireOperation *Op, const TWireType *Sequence, void *Into)
        : FOp(*Op)
        , FDeclined(false)
        , FRunType(Sequence)
        , FRunValue(Into)
    {
        FStack.reserve(8);
    }

    // The values read; null when the answer is left to the document.
    std::unique_ptr<TReadValues> Values()
    {
        if (FDeclined || !FDone)
            return nullptr;
        return std::make_unique<TReadValues>(std::move(FValues));
    }
    bool RootIsObject() const { return FRootIsObject; }
    std::vector<std::string> &RootKeys() { return FRootKeys; }

    // A run read whole, with nothing declined.
    bool RunWhole() const { return FRunType && FDone && !FDeclined; }

    // The depth of the frame of a sequence of structures, a result or an out parameter, that the reading is
    // inside; 0 where it is in none. Such a sequence can be read in runs.
    std::size_t RunDepth() const
    {
        if (FDeclined)
            return 0;
        for (std::size_t i = 1; i < FStack.size() && i < 4; ++i)
            if (FStack[i].Kind == TFrameKind::Sequence && FStack[i - 1].Kind == TFrameKind::ResultItems
                && FStack[i].Type->Element->Kind == TWireKind::Struct)
                return i + 1;
        return 0;
    }
    // Nothing of an element of that sequence is open.
    bool BetweenElements(std::size_t Depth) const { return !FDeclined && FStack.size() == Depth; }
    const TWireType &InnermostType() const { return *FStack.back().Type; }
    // Appends the elements of runs, read by other handlers, to the innermost sequence.
    void JoinRuns(void *const *Runs, std::size_t Count)
    {
        const TFrame &frame = FStack.back();
        frame.Type->SeqJoin(frame.Value, Runs, Count);
    }

    bool on_document_begin(error_code &) { return true; }
    bool on_document_end(error_code &) { return true; }

    bool on_object_begin(error_code &)
    {
        if (FDepth++ == 0)
            FRootIsObject = true;
        Guard([this] { ObjectBegin(); });
        return true;
    }

    bool on_object_end(std::size_t, error_code &)
    {
        --FDepth;
        Guard([this] { ObjectEnd(); });
        return true;
    }

    bool on_array_begin(error_code &)
    {
        ++FDepth;
        Guard([this] { ArrayBegin(); });
        return true;
    }

    bool on_array_end(std::size_t, error_code &)
    {
        --FDepth;
        Guard([this] { ArrayEnd(); });
        return true;
    }

    bool on_key_part(string_view S, std::size_t, error_code &)
    {
        if (!FDeclined || FDepth == 1) {
            FKey.append(S.data(), S.size());
            FKeyParts = true;
        }
        return true;
    }

    bool on_key(string_view S, std::size_t, error_code &)
    {
        if (FDeclined && FDepth != 1)
            return true;
        std::string_view key = View(S);
        if (FKeyParts) {
            FKey.append(S.data(), S.size());
            key = FKey;
        }
        if (FDepth == 1)
            FRootKeys.emplace_back(key);
        Guard([this, key] { Key(key); });
        FKey.clear();
        FKeyParts = false;
        return true;
    }

    bool on_string_part(string_view S, std::size_t, error_code &)
    {
        if (!FDeclined) {
            FText.append(S.data(), S.size());
            FTextParts = true;
        }
        return true;
    }

    bool on_string(string_view S, std::size_t, error_code &)
    {
        if (FDeclined)
            return true;
        TScalar scalar;
        scalar.Kind = kind::string;
        scalar.Text = View(S);
        if (FTextParts) {
            FText.append(S.data(), S.size());
            scalar.Text = FText;
        }
        Guard([this, &scalar] { Scalar(scalar); });
        FText.clear();
        FTextParts = false;
        return true;
    }

    bool on_number_part(string_view, error_code &) { return true; }

    bool on_int64(std::int64_t I, string_view, error_code &)
    {
        TScalar scalar;
        scalar.Kind = kind::int64;
        scalar.Int64 = I;
        Guard([this, &scalar] { Scalar(scalar); });
        return true;
    }

    bool on_uint64(std::uint64_t U, string_view, error_code &)
    {
        TScalar scalar;
        scalar.Kind = kind::uint64;
        scalar.UInt64 = U;
        Guard([this, &scalar] { Scalar(scalar); });
        return true;
    }

    bool on_double(double D, string_view, error_code &)
    {
        TScalar scalar;
        scalar.Kind = kind::double_;
        scalar.Double = D;
        Guard([this, &scalar] { Scalar(scalar); });
        return true;
    }

    bool on_bool(bool B, error_code &)
    {
        TScalar scalar;
        scalar.Kind = kind::bool_;
        scalar.Bool = B;
        Guard([this, &scalar] { Scalar(scalar); });
        return true;
    }

    bool on_null(error_code &)
    {
        Guard([this] { Scalar(TScalar()); });
        return true;
    }

    bool on_comment_part(string_view, error_code &) { return true; }
    bool on_comment(string_view, error_code &) { return true; }

private:
    static constexpr TWireOperation kNoOperation{};

    // Reads while nothing has declined the answer; the check of the text goes on after a decline.
    template<class TStep>
    void Guard(TStep Step)
    {
        if (FDeclined)
            return;
        try {
            Step();
        } catch (const TFallBack &) {
            FDeclined = true;
        } catch (const Exception &) {
            FDeclined = true;
        }
    }

    void ObjectBegin()
    {
        if (FStack.empty()) {
            if (FRunType)
                FallBack();
            Push(TFrameKind::Root).SeenAt = Mark(2);
            return;
        }
        TTarget target;
        if (!Opens(target))
            return;
        if (target.Role == TRole::EnumValue || target.Role == TRole::Outs)
            FallBack();
        switch (target.Type->Kind) {
        case TWireKind::Struct: {
            const TWireStruct &desc = *target.Type->Struct;
            // The value object goes to its holder before its members are read, as the document reader does.
            TValueState *object = desc.CreateInSlot(target.Value);
            TLastText *lastTexts = LastTextsOf(desc);
            TFrame &frame = Push(TFrameKind::Struct, target.Type, target.Value);
            frame.Object = object;
            frame.LastTexts = lastTexts;
            frame.SeenAt = Mark(desc.MemberCount);
            return;
        }
        case TWireKind::Enum: {
            TFrame &frame = Push(TFrameKind::Enum, target.Type, target.Value);
            frame.SeenAt = Mark(1);
            return;
        }
        default:
            FallBack();
        }
    }

    void ObjectEnd()
    {
        const TFrame &frame = FStack.back();
        switch (frame.Kind) {
        case TFrameKind::Root:
            Finish();
            break;
        case TFrameKind::Struct: {
            const TWireStruct &desc = *frame.Type->Struct;
            for (std::size_t i = 0; i < desc.MemberCount; ++i)
                if (!FSeen[frame.SeenAt + i])
                    Decode(*desc.Members[i].Type, nullptr, desc.Members[i].Field(frame.Object), FOp.Policy);
            break;
        }
        case TFrameKind::Enum:
            if (!FSeen[frame.SeenAt])
                FallBack();
            break;
        default:
            break;
        }
        FSeen.resize(frame.SeenAt);
        FStack.pop_back();
    }

    void ArrayBegin()
    {
        if (FStack.empty()) {
            if (!FRunType)
                FallBack();
            Push(TFrameKind::Sequence, FRunType, FRunValue);
            return;
        }
        TTarget target;
        if (!Opens(target))
            return;
        if (target.Role == TRole::Outs) {
            Push(TFrameKind::Outs);
            return;
        }
        if (target.Role == TRole::EnumValue)
            FallBack();
        if (target.Role == TRole::Pair) {
            Push(TFrameKind::ResultItems, target.Type, target.Value);
            return;
        }
        switch (target.Type->Kind) {
        case TWireKind::Sequence:
            if (target.Role == TRole::Result) {
                Push(TFrameKind::ResultItems, target.Type, target.Value);
            } else {
                target.Type->SeqResize(target.Value, 0);
                Push(TFrameKind::Sequence, target.Type, target.Value);
            }
            return;
        case TWireKind::Interval:
            *static_cast<Interval *>(target.Value) = {0, 0};
            Push(TFrameKind::Interval, target.Type, target.Value);
            return;
        default:
            FallBack();
        }
    }

    void ArrayEnd()
    {
        const TFrame &frame = FStack.back();
        switch (frame.Kind) {
        case TFrameKind::Outs:
            if (frame.Count < FValues.Outs.size())
                FallBack();
            break;
        case TFrameKind::ResultItems:
        case TFrameKind::Interval:
            if (frame.Count < 2)
                FallBack();
            break;
        default:
            break;
        }
        FStack.pop_back();
        if (FStack.empty() && FRunType)
            FDone = true;
    }

    TFrame &Push(TFrameKind Kind, const TWireType *Type = nullptr, void *Value = nullptr)
    {
        TFrame &frame = FStack.emplace_back();
        frame.Kind = Kind;
        frame.Type = Type;
        frame.Value = Value;
        frame.SeenAt = FSeen.size();
        return frame;
    }

    // Room for a frame's marks of the members it has had; answers where they start.
    std::size_t Mark(std::size_t Count)
    {
        const std::size_t at = FSeen.size();
        FSeen.resize(at + Count, 0);
        return at;
    }

    // A member the frame has had once already: the document keeps only the last, so it decides.
    void See(const TFrame &Frame, std::size_t Index)
    {
        unsigned char &seen = FSeen[Frame.SeenAt + Index];
        if (seen)
            FallBack();
        seen = 1;
    }

    // The target of an array or object that begins; false when nobody reads it (a skip frame is open then).
    bool Opens(TTarget &Target)
    {
        Target = Take();
        const bool interface = Target.Type && Target.Role != TRole::Outs && Target.Type->Kind == TWireKind::Interface;
        if (Target.Role != TRole::Skip && !interface)
            return true;
        Push(TFrameKind::Skip);
        return false;
    }

    // What the next value in the innermost open array or object is read as.
    TTarget Take()
    {
        TFrame &frame = FStack.back();
        switch (frame.Kind) {
        case TFrameKind::Root:
        case TFrameKind::Struct:
        case TFrameKind::Enum: {
            const TTarget target = frame.Next;
            frame.Next = TTarget();
            return target;
        }
        case TFrameKind::Outs: {
            const std::size_t k = frame.Count++;
            if (k >= FValues.Outs.size())
                return TTarget();
            const TWireType *type = FOp.Params[FValues.OutIndex[k]].Type;
            return {type->Kind == TWireKind::LongLong ? TRole::Pair : TRole::Result, type, FValues.Outs[k].get()};
        }
        case TFrameKind::ResultItems:
            if (frame.Count++ != 1)
                return TTarget();
            return {TRole::Plain, frame.Type, frame.Value};
        case TFrameKind::Sequence:
            ++frame.Count;
            return {TRole::Plain, frame.Type->Element, frame.Type->SeqAppend(frame.Value)};
        case TFrameKind::Interval: {
            const std::size_t k = frame.Count++;
            if (k >= 2)
                return TTarget();
            return {TRole::Plain, &LongType, &(*static_cast<Interval *>(frame.Value))[k]};
        }
        case TFrameKind::Skip:
            break;
        }
        return TTarget();
    }

    void Key(std::string_view Key)
    {
        TFrame &frame = FStack.back();
        switch (frame.Kind) {
        case TFrameKind::Root:
            if (Key == "returnValue" && FValues.Result) {
                See(frame, 0);
                frame.Next = {TRole::Result, FOp.Result, FValues.Result.get()};
            } else if (Key == "returnOutparameters" && !FValues.Outs.empty()) {
                See(frame, 1);
                frame.Next = {TRole::Outs, nullptr, nullptr};
            }
            break;
        case TFrameKind::Struct: {
            const TWireStruct &desc = *frame.Type->Struct;
            std::size_t i = frame.NextMember;
            // Members usually arrive in declaration order.
            if (i >= desc.MemberCount || !SameKey(desc.Members[i].Key, Key)) {
                i = 0;
                while (i < desc.MemberCount && !SameKey(desc.Members[i].Key, Key))
                    ++i;
                if (i == desc.MemberCount)
                    break;
            }
            See(frame, i);
            frame.NextMember = i + 1;
            frame.Next = {TRole::Plain, desc.Members[i].Type, desc.Members[i].Field(frame.Object), &frame.LastTexts[i]};
            break;
        }
        case TFrameKind::Enum:
            if (Key == "value") {
                See(frame, 0);
                frame.Next = {TRole::EnumValue, frame.Type, frame.Value};
            }
            break;
        default:
            break;
        }
    }

    void Scalar(const TScalar &Json)
    {
        if (FStack.empty())
            FallBack();
        const TTarget target = Take();
        switch (target.Role) {
        case TRole::Skip:
            return;
        case TRole::Outs:
        case TRole::Pair:
            FallBack();
        case TRole::EnumValue:
            target.Type->EnumSet(target.Value, Intern::EnumOrdinal(*target.Type, Json));
            return;
        case TRole::Plain:
        case TRole::Result:
            break;
        }
        const TWireType &type = *target.Type;
        if (Json.Kind == kind::null) {
            // Null reads as absent where the policy says so, except as a sequence result.
            if (!(FOp.Policy & rpNullAsEmpty) || (target.Role == TRole::Result && type.Kind == TWireKind::Sequence))
                FallBack();
            Decode(type, nullptr, target.Value, FOp.Policy);
            return;
        }
        if (target.Last && Json.Kind == kind::string
            && (type.Kind == TWireKind::String || type.Kind == TWireKind::WString))
            DecodeText(type, Json.Text, *static_cast<QString *>(target.Value), *target.Last);
        else if (Intern::IsScalar(type.Kind))
            Intern::DecodeScalar(type, Json, target.Value, FOp.Policy);
        else if (type.Kind != TWireKind::Interface)
            FallBack();
    }

    // The last texts of the members of Desc, made on its first object.
    TLastText *LastTextsOf(const TWireStruct &Desc)
    {
        for (const auto &[desc, texts] : FLastTexts)
            if (desc == &Desc)
                return texts.get();
        return FLastTexts.emplace_back(&Desc, std::make_unique<TLastText[]>(Desc.MemberCount)).second.get();
    }

    void DecodeText(const TWireType &Type, std::string_view Text, QString &Value, TLastText &Last)
    {
        if (Last.Held && SameKey(Last.Text, Text)) {
            Value = Last.Decoded;
            Last.Misses = 0;
            return;
        }
        TScalar scalar;
        scalar.Kind = kind::string;
        scalar.Text = Text;
        Intern::DecodeScalar(Type, scalar, &Value, FOp.Policy);
        if (++Last.Misses > kHeldMisses && Last.Misses % kHoldAgainEvery != 0)
            return;
        Last.Text.assign(Text);
        Last.Decoded = Value;
        Last.Held = true;
    }

    // The end of the answer: what it left out reads as absent.
    void Finish()
    {
        if (!FValues.Outs.empty() && !FSeen[1])
            FallBack();
        if (FValues.Result && !FSeen[0]) {
            if (FOp.Policy & rpRequireResult)
                FallBack();
            DecodeResult(*FOp.Result, nullptr, FValues.Result.get(), FOp.Policy);
        }
        FDone = true;
    }

    const TWireOperation &FOp;
    TReadValues FValues;
    std::vector<TFrame> FStack;
    std::vector<unsigned char> FSeen;
    std::string FKey;
    std::string FText;
    bool FKeyParts = false;
    bool FTextParts = false;
    bool FDone = false;
    bool FDeclined;
    std::size_t FDepth = 0;
    bool FRootIsObject = false;
    std::vector<std::string> FRootKeys;
    std::vector<std::pair<const TWireStruct *, std::unique_ptr<TLastText[]>>> FLastTexts;
    const TWireType *FRunType = nullptr; // a run: the sequence it belongs to
    void *FRunValue = nullptr;
};

} // namespace

namespace {

// Checked: the text was found to be JSON already, so the parser need not check its UTF-8 again.
std::unique_ptr<TReadValues> ReadFromText(std::string_view Text, bool Checked, const TWireOperation &Op)
{
    boost::json::parse_options options;
    options.allow_invalid_utf8 = Checked;
    boost::json::basic_parser<TAnswerHandler> parser(options, &Op);
    error_code error;
    const std::size_t used = parser.write_some(false, Text.data(), Text.size(), error);
    if (error || used != Text.size())
        return nullptr;
    return parser.handler().Values();
}

} // namespace

TJsonDocument ScanAnswer(QByteArray Text, const TWireOperation *Op, boost::system::error_code &Error)
{
    const std::string_view text(Text.constData(), std::size_t(Text.size()));
    // The parser checks the UTF-8 of each string slowly; a text that is UTF-8 throughout needs no such check,
    // and one that is not gets it, for the parser's own error.
    boost::json::parse_options options;
    options.allow_invalid_utf8 = Intern::IsUtf8(text);
    boost::json::basic_parser<TAnswerHandler> parser(options, Op);
    const std::size_t used = parser.write_some(false, text.data(), text.size(), Error);
    if (!Error && used < text.size())
        Error = boost::json::error::extra_data;
    if (Error)
        return TJsonDocument::Scanned(QByteArray(), false, {}, nullptr, Op);
    TAnswerHandler &handler = parser.handler();
    std::shared_ptr<void> values = handler.Values();
    return TJsonDocument::Scanned(
        std::move(Text), handler.RootIsObject(), std::move(handler.RootKeys()), std::move(values), Op);
}

namespace {

// The length of the part of Text that ends with a whole UTF-8 sequence: a sequence cut at its end waits
// for its next piece, so that the check of the pieces is the check of the whole text.
std::size_t WholeSequences(std::string_view Text)
{
    const std::size_t size = Text.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
        const auto c = static_cast<unsigned char>(Text[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

} // namespace

// What the reader keeps between its pieces, behind an interface: the parser's handler is the file's own.
struct TAnswerReader::TPrivate
{
    virtual ~TPrivate() = default;
    virtual void Reserve(std::size_t Size) = 0;
    virtual bool Empty() const = 0;
    virtual void Append(const char *Data, std::size_t Size) = 0;
    virtual TJsonDocument Finish(boost::system::error_code &Error) = 0;
};

namespace {

// A text of many megabytes is written once into memory fresh from the system. A thread of its own makes
// that memory ready ahead of the pieces, without touching what they hold, so that the reading thread
// neither stops at a page fault per 4 KiB nor clears the pages itself.
constexpr std::size_t kLargeText = std::size_t(8) << 20;

std::jthread Prefault([[maybe_unused]] char *Data, [[maybe_unused]] std::size_t Size)
{
#ifdef MADV_POPULATE_WRITE
    return std::jthread([Data, Size](std::stop_token Stop) {
        constexpr std::uintptr_t kPage = 4096;
        constexpr std::uintptr_t kStep = std::uintptr_t(1) << 20;
        std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(Data) + kPage - 1) & ~(kPage - 1);
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(Data) + Size) & ~(kPage - 1);
        // A system without the advice leaves the faults to the reading thread.
        for (; at < end && !Stop.stop_requested(); at += kStep)
            if (madvise(reinterpret_cast<void *>(at), std::min(kStep, end - at), MADV_POPULATE_WRITE) != 0)
                return;
    });
#else
    return {};
#endif
}

boost::json::parse_options ReaderOptions()
{
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true;
    return options;
}

// A long list of structures, the result of an answer of several megabytes, is read on several threads: once
// the reading stands between two of the list's elements, the text that follows is cut as it comes into runs
// of about a megabyte, each ending with an element's "}" before ",{", and each run is read as an array of
// its own. A run read whole from the start of an element ends where an element ends, so the runs themselves
// prove that the cuts were between elements (and not within a text or a nested object); when a run fails,
// the list is read on from where the runs began.
constexpr std::size_t kRunText = std::size_t(4) << 20; // the least announced length read in runs
constexpr std::size_t kRunLength = std::size_t(1) << 20;
constexpr std::size_t kShortestRun = std::size_t(64) << 10;
constexpr unsigned kRunThreads = 6;
// Where one element of a list ends and the next begins, unless it stands in a text or a nested object.
constexpr std::string_view kBetweenElements = "},{";

bool ReadRun(const TWireOperation &Op, const TWireType &Sequence, std::string_view Text, void *Into)
{
    boost::json::basic_parser<TAnswerHandler> parser(ReaderOptions(), &Op, &Sequence, Into);
    error_code error;
    if (parser.write_some(true, "[", 1, error) != 1 || error)
        return false;
    if (parser.write_some(true, Text.data(), Text.size(), error) != Text.size() || error)
        return false;
    if (parser.write_some(false, "]", 1, error) != 1 || error)
        return false;
    return parser.done() && parser.handler().RunWhole();
}

// The runs of one list and the threads that read them, started as runs come.
class TRunReaders
{
public:
    TRunReaders(const TWireOperation *Op, const TWireType *Sequence)
        : FOp(Op)
        , FSequence(Sequence)
        , FMaxThreads(std::clamp(std::thread::hardware_concurrency(), 1U, kRunThreads))
    { }

    ~TRunReaders()
    {
        FFailed = true;
        Close();
    }

    void Add(std::string_view Text)
    {
        {
            const std::lock_guard lock(FLock);
            FRuns.push_back({Text, TValue(FSequence->Create(), FSequence->Destroy)});
        }
        FWake.notify_one();
        // A thread the system does not give leaves its runs to the others, or all to the reading after them.
        if (FThreads.size() < FMaxThreads) {
            try {
                FThreads.emplace_back([this] { Work(); });
            } catch (const std::system_error &) { }
        }
    }

    // Waits for every run: their sequences in order, or none where one was not read whole.
    std::vector<TValue> Take()
    {
        Close();
        std::vector<TValue> runs;
        if (FFailed || FNext < FRuns.size())
            return runs;
        runs.reserve(FRuns.size());
        for (TRun &run : FRuns)
            runs.push_back(std::move(run.Value));
        return runs;
    }

private:
    struct TRun
    {
        std::string_view Text;
        TValue Value;
    };

    void Close()
    {
        {
            const std::lock_guard lock(FLock);
            FClosed = true;
        }
        FWake.notify_all();
        FThreads.clear();
    }

    void Work()
    {
        for (;;) {
            TRun *run;
            {
                std::unique_lock lock(FLock);
                FWake.wait(lock, [this] { return FClosed || FNext < FRuns.size(); });
                if (FNext == FRuns.size())
                    return;
                run = &FRuns[FNext++];
            }
            // Whatever stops a run (memory running out as well) leaves the list to the reading after them.
            try {
                if (!FFailed && !ReadRun(*FOp, *FSequence, run->Text, run->Value.get()))
                    FFailed = true;
            } catch (...) {
                FFailed = true;
            }
        }
    }

    const TWireOperation *FOp;
    const TWireType *FSequence;
    const unsigned FMaxThreads;
    std::mutex FLock;
    std::condition_variable FWake;
    std::deque<TRun> FRuns; // a deque: a run stays where it is while more are added
    std::size_t FNext = 0;
    bool FClosed = false;
    std::atomic<bool> FFailed = false;
    // Last, so that the threads stop before the runs go.
    std::vector<std::jthread> FThreads;
};

// The pieces are read by a parser that leaves the UTF-8 to the reader's own check of the same pieces; a
// text that fails that check, that is no JSON or that goes on after its value is read again whole by
// ScanAnswer, for the failure or the reading it gives.
class TPieceReader final : public TAnswerReader::TPrivate
{
public:
    explicit TPieceReader(const TWireOperation *Op)
        : FOp(Op)
        , FParser(ReaderOptions(), Op)
    { }

    void Reserve(std::size_t Size) override
    {
        StopPrefault();
        FText.reserve(qsizetype(Size));
        if (Size >= kLargeText)
            FPrefault = Prefault(FText.data(), std::size_t(FText.capacity()));
        FAnnounced = Size;
        FRunsWanted = Size >= kRunText && std::thread::hardware_concurrency() > 1;
    }
    bool Empty() const override { return FText.isEmpty(); }

    void Append(const char *Data, std::size_t Size) override
    {
        // A text longer than announced moves to new memory, once the runs read from the old are taken.
        if (FText.size() + qsizetype(Size) > FText.capacity()) {
            StopPrefault();
            EndRuns();
        }
        FText.append(Data, qsizetype(Size));
        if (FBroken)
            return;
        if (FUtf8) {
            const std::string_view rest = Unchecked();
            const std::size_t whole = WholeSequences(rest);
            FUtf8 = Intern::IsUtf8(rest.substr(0, whole));
            FChecked += whole;
        }
        Read();
    }

    TJsonDocument Finish(boost::system::error_code &Error) override
    {
        StopPrefault();
        EndRuns();
        Read();
        error_code error;
        if (!FBroken && !FParser.done())
            FParser.write_some(false, nullptr, 0, error);
        if (FBroken || error || !FParser.done() || !FUtf8 || !Intern::IsUtf8(Unchecked()))
            return ScanAnswer(std::move(FText), FOp, Error);
        Error = {};
        TAnswerHandler &handler = FParser.handler();
        std::shared_ptr<void> values = handler.Values();
        return TJsonDocument::Scanned(
            std::move(FText), handler.RootIsObject(), std::move(handler.RootKeys()), std::move(values), FOp);
    }

private:
    std::string_view Text() const { return {FText.constData(), std::size_t(FText.size())}; }
    std::string_view Unchecked() const { return Text().substr(FChecked); }

    // Reads what has come, as it comes or in runs; a list worth reading in runs is first read up to the
    // end of one of its elements.
    void Read()
    {
        const std::string_view text = Text();
        while (!FBroken && !FRuns && FFed < text.size()) {
            std::size_t to = text.size();
            std::size_t depth = 0;
            if (FRunsWanted && FAnnounced - FFed >= 2 * kRunLength && (depth = FParser.handler().RunDepth()) != 0) {
                const std::size_t cut = text.find(kBetweenElements, FFed);
                if (cut != std::string_view::npos && cut + 2 < text.size())
                    to = cut + 2;
                else
                    depth = 0;
            }
            if (!Feed(to))
                return;
            if (depth != 0 && FParser.handler().BetweenElements(depth)) {
                FRuns = std::make_unique<TRunReaders>(FOp, &FParser.handler().InnermostType());
                FRunsWanted = false;
                FCut = FFed;
            }
        }
        if (FRuns)
            CutRuns();
    }

    bool Feed(std::size_t To)
    {
        const std::size_t size = To - FFed;
        error_code error;
        if (FParser.done() || FParser.write_some(true, FText.constData() + FFed, size, error) != size || error) {
            FBroken = true;
            return false;
        }
        FFed = To;
        return true;
    }

    void CutRuns()
    {
        const std::string_view text = Text();
        for (std::size_t length = RunLength(); text.size() - FCut > length; length = RunLength()) {
            const std::size_t cut = text.find(kBetweenElements, FCut + length);
            if (cut == std::string_view::npos || cut + 2 >= text.size())
                return;
            FRuns->Add(text.substr(FCut, cut + 1 - FCut));
            FCut = cut + 2;
        }
    }

    // Shorter runs towards the announced end, so that the last are read soon after the text is in, and
    // little is left to the reading after them.
    std::size_t RunLength() const
    {
        const std::size_t left = FAnnounced > FCut ? FAnnounced - FCut : 0;
        return std::clamp(left / kRunThreads, kShortestRun, kRunLength);
    }

    // The runs' elements join the list, whose reading goes on after the last run; where a run failed, it
    // goes on where the runs began.
    void EndRuns()
    {
        if (!FRuns)
            return;
        std::vector<TValue> runs = FRuns->Take();
        FRuns.reset();
        if (runs.empty())
            return;
        std::vector<void *> values;
        values.reserve(runs.size());
        for (const TValue &run : runs)
            values.push_back(run.get());
        FParser.handler().JoinRuns(values.data(), values.size());
        FFed = FCut;
    }

    const TWireOperation *FOp;
    QByteArray FText;
    boost::json::basic_parser<TAnswerHandler> FParser;
    std::size_t FFed = 0; // the bytes of the text given to the parser, or read in runs
    std::size_t FChecked = 0; // the bytes of the text checked as UTF-8
    std::size_t FAnnounced = 0;
    std::size_t FCut = 0; // where the next run begins
    bool FUtf8 = true;
    bool FBroken = false; // the parser stopped: Finish reads the whole text again
    bool FRunsWanted = false;
    // Last, so that they stop before the text goes.
    std::unique_ptr<TRunReaders> FRuns;
    std::jthread FPrefault;

    void StopPrefault()
    {
        if (FPrefault.joinable()) {
            FPrefault.request_stop();
            FPrefault.join();
        }
    }
};

} // namespace

TAnswerReader::TAnswerReader(const TWireOperation *Op)
    : FState(std::make_unique<TPieceReader>(Op))
{ }

TAnswerReader::~TAnswerReader() = default;

void TAnswerReader::Reserve(std::size_t Size)
{
    FState->Reserve(Size);
}

bool TAnswerReader::Empty() const
{
    return FState->Empty();
}

void TAnswerReader::Append(const char *Data, std::size_t Size)
{
    FState->Append(Data, Size);
}

TJsonDocument TAnswerReader::Finish(boost::system::error_code &Error)
{
    return FState->Finish(Error);
}

bool ReadAnswerText(std::string_view Text, const TWireOperation &Op, void *const *Args, void *Result, int *Marker)
{
    const std::unique_ptr<TReadValues> values = ReadFromText(Text, false, Op);
    if (!values)
        return false;
    values->Commit(Args, Result, Marker);
    return true;
}

void ReadAnswer(const TJsonDocument &Answer, const TWireOperation &Op, void *const *Args, void *Result, int *Marker)
{
    if (Answer.ReadFor() == &Op) {
        // Read in the check of the text, or left to the document there.
        if (const std::shared_ptr<void> values = Answer.TakeReadValues()) {
            static_cast<TReadValues *>(values.get())->Commit(Args, Result, Marker);
            return;
        }
    } else if (!Answer.Parsed()) {
        if (const std::unique_ptr<TReadValues> values = ReadFromText(Answer.Text(), true, Op)) {
            values->Commit(Args, Result, Marker);
            return;
        }
    }
    ReadAnswer(Answer.Object(), Op, Args, Result, Marker);
}

} // namespace Wire
