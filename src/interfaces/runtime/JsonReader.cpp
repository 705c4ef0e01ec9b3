#include "interfaces/runtime/JsonReader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireCodecIntern.h"

namespace Wire {

namespace {

// The parsed values take somewhat more room than the text; one first block of that size is usually all
// the arena needs.
std::size_t ArenaSize(std::string_view Text)
{
    return Text.size() + Text.size() / 2 + 1024;
}

} // namespace

bool Intern::IsUtf8(std::string_view Text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(Text.data());
    const auto *end = p + Text.size();
    while (p < end) {
        // Runs of ASCII, most of an answer, 32 bytes at a time.
        while (end - p >= 32) {
            std::uint64_t blocks[4];
            std::memcpy(blocks, p, 32);
            if ((blocks[0] | blocks[1] | blocks[2] | blocks[3]) & 0x8080808080808080ULL)
                break;
            p += 32;
        }
        if (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            const std::uint64_t highBits = block & 0x8080808080808080ULL;
            if (!highBits) {
                p += 8;
                continue;
            }
            // Straight to the first byte that is no ASCII, the lowest one in memory.
            if constexpr (std::endian::native == std::endian::little)
                p += std::countr_zero(highBits) / 8;
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // The length of the sequence and the range of its second byte.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

struct TJsonDocument::TData
{
    void Parse(std::string_view Text, boost::system::error_code &Error)
    {
        Arena.emplace(ArenaSize(Text));
        // Made in place: an assignment would copy the tree into the storage of the value assigned to.
        Value.emplace(boost::json::parse(boost::json::string_view(Text.data(), Text.size()), Error, &*Arena));
    }

    // Declared first, so released last. A value refers to it through a storage pointer that does not
    // own it: Boost.JSON then skips the walk through the tree when the value goes.
    std::optional<boost::json::monotonic_resource> Arena;
    // Empty until built.
    std::optional<boost::json::value> Value;
    // A scanned document: its text, what the scan saw of its root, and whether the text is JSON at all.
    QByteArray Text;
    bool RootIsObject = false;
    std::vector<std::string> RootKeys;
    bool Valid = true;
    // The answer values read in the check of the text, for the operation it was read as.
    std::shared_ptr<void> ReadValues;
    const TWireOperation *ReadFor = nullptr;
};

TJsonDocument::TJsonDocument(std::unique_ptr<TData> Data)
    : FData(std::move(Data))
{ }

TJsonDocument::TJsonDocument(TJsonDocument &&) noexcept = default;
TJsonDocument &TJsonDocument::operator=(TJsonDocument &&) noexcept = default;
TJsonDocument::~TJsonDocument() = default;

const boost::json::value &TJsonDocument::Value() const &
{
    if (!FData->Value) {
        if (FData->Valid) {
            boost::system::error_code error;
            FData->Parse(Text(), error);
        } else {
            FData->Value.emplace();
        }
    }
    return *FData->Value;
}

const boost::json::object &TJsonDocument::Object() const &
{
    const boost::json::value &value = Value();
    if (!value.is_object())
        throw EWireConvertError(QStringLiteral("The JSON document is no object"));
    return value.get_object();
}

bool TJsonDocument::Parsed() const
{
    return FData->Value.has_value();
}

std::string_view TJsonDocument::Text() const &
{
    return {FData->Text.constData(), std::size_t(FData->Text.size())};
}

bool TJsonDocument::IsObject() const
{
    return FData->Value ? FData->Value->is_object() : FData->RootIsObject;
}

bool TJsonDocument::HasRootMember(std::string_view Key) const
{
    if (FData->Value)
        return FData->Value->is_object()
            && FData->Value->get_object().contains(boost::json::string_view(Key.data(), Key.size()));
    for (const std::string &key : FData->RootKeys)
        if (key == Key)
            return true;
    return false;
}

TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error)
{
    auto data = std::make_unique<TJsonDocument::TData>();
    data->Parse(Text, Error);
    return TJsonDocument(std::move(data));
}

TJsonDocument ScanJson(QByteArray Text, boost::system::error_code &Error)
{
    return ScanAnswer(std::move(Text), nullptr, Error);
}

TJsonDocument TJsonDocument::Scanned(QByteArray Text, bool RootIsObject, std::vector<std::string> RootKeys,
    std::shared_ptr<void> ReadValues, const TWireOperation *ReadFor)
{
    auto data = std::make_unique<TData>();
    data->Valid = !Text.isNull();
    data->Text = std::move(Text);
    data->RootIsObject = RootIsObject;
    data->RootKeys = std::move(RootKeys);
    data->ReadValues = std::move(ReadValues);
    data->ReadFor = ReadFor;
    return TJsonDocument(std::move(data));
}

const TWireOperation *TJsonDocument::ReadFor() const
{
    return FData->ReadFor;
}

std::shared_ptr<void> TJsonDocument::TakeReadValues() const
{
    return std::move(FData->ReadValues);
}

} // namespace Wire
