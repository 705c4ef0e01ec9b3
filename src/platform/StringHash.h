#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>

#include <QString>

// Hash functors for QString keys in standard containers. Qt's own string hash is slow on some of the
// machines the client runs on; the standard library's byte hash is not.
struct TStringHash
{
    std::size_t operator()(const QString &S) const noexcept
    {
        return std::hash<std::u16string_view>{}(
            std::u16string_view(reinterpret_cast<const char16_t *>(S.utf16()), std::size_t(S.size())));
    }
};

// Case-insensitive (ASCII letters) hash and equality, for identifiers such as property names.
struct TCaseInsensitiveHash
{
    std::size_t operator()(const QString &S) const noexcept
    {
        // FNV-1a over the folded characters.
        std::size_t h = 14695981039346656037ull;
        for (QChar c : S) {
            char16_t u = c.unicode();
            if (u >= u'A' && u <= u'Z')
                u = char16_t(u + 32);
            h = (h ^ u) * 1099511628211ull;
        }
        return h;
    }
};

struct TCaseInsensitiveEqual
{
    bool operator()(const QString &A, const QString &B) const noexcept
    {
        // Names are mostly looked up in the case they were declared in: equal characters answer without
        // Qt's case folding.
        if (A.size() != B.size())
            return false;
        return std::memcmp(A.constData(), B.constData(), std::size_t(A.size()) * sizeof(QChar)) == 0
            || A.compare(B, Qt::CaseInsensitive) == 0;
    }
};
