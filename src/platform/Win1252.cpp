/*
 * Converts between UTF-16 or UTF-8 text and Windows-1252 bytes, and reduces text to the characters
 * the code page can hold. Characters whose code equals their byte pass straight through, with a
 * vectorised path for long runs, and the rest are looked up in the table for 0x80 to 0x9F. What
 * the page lacks becomes one '?', also when it takes a surrogate pair. The functions keep no
 * state, and output never has more units than the input.
 */
#include "platform/Win1252.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// 0x80..0x9F of the code page; the undefined five map to the C1 control of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

// Searches the table backwards, from character to byte: U+2019 sits at index 18 and gives 0x92. A
// hit lies in 0x80 to 0x9F, so '?' can only mean "not in the table", and callers test for it.
char FromSpecial(char16_t U)
{
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == U)
            return char(0x80 + i);
    }
    return '?';
}

inline bool IsHighSurrogate(char16_t U)
{
    return U >= 0xD800 && U <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t U)
{
    return U >= 0xDC00 && U <= 0xDFFF;
}

// A unit below 0x80 or from 0xA0 to 0xFF is its own byte.
inline bool IsDirect(char16_t U)
{
    // The gap matters: U+0080 written as byte 0x80 would read back as U+20AC. Units in the gap go
    // to the table instead.
    return U < 0x80 || (U >= 0xA0 && U <= 0xFF);
}

// Narrows the units from P on that are their own bytes, up to the first one that is not (or N); answers
// how many it wrote at Out. Out has room for N bytes.
qsizetype DirectRun(const char16_t *P, qsizetype N, char *Out)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen units at a time: both halves are checked for a high byte or a C1 unit (0x80-0x9F) and
    // packed to bytes. The store may write bytes past the run; they are overwritten after it.
    const __m128i highByte = _mm_set1_epi16(short(0xFF00));
    // Clearing the low five bits leaves 0x0080 for exactly the units 0x80 to 0x9F.
    const __m128i c1Mask = _mm_set1_epi16(short(0xFFE0));
    const __m128i c1 = _mm_set1_epi16(0x0080);
    const __m128i zero = _mm_setzero_si128();
    auto direct = [&](__m128i V) {
        const __m128i below100 = _mm_cmpeq_epi16(_mm_and_si128(V, highByte), zero);
        return _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(V, c1Mask), c1), below100);
    };
    // A full block of sixteen must remain, which also keeps the sixteen-byte store inside Out.
    for (; i + 16 <= N; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + i + 8));
        // Each lane is all ones or all zeros, so signed packing keeps it intact and bit k of the
        // mask stands for unit k. A mask of 0xFFF7 has three ones at the bottom: three units
        // belong to the run.
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_packs_epi16(direct(a), direct(b))));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(Out + i), _mm_packus_epi16(a, b));
        if (mask != 0xFFFF)
            return i + std::countr_one(mask);
    }
#endif
    // Takes the last units that do not fill a block, or everything where SSE2 is absent.
    for (; i < N && IsDirect(P[i]); ++i)
        Out[i] = char(P[i]);
    return i;
}

inline QChar FromCodePoint(char32_t Cp)
{
    if (Cp < 0x80 || (Cp >= 0xA0 && Cp <= 0xFF))
        return QChar(char16_t(Cp));
    // The range test must come first, since the cast drops the upper bits: 0x120AC would otherwise
    // pass as U+20AC. FromSpecial serves only as a membership test here; the character itself is
    // returned, not its byte.
    if (Cp > 0xFFFF || FromSpecial(char16_t(Cp)) == '?')
        return QLatin1Char('?');
    return QChar(char16_t(Cp));
}

} // namespace

namespace Win1252 {

char FromUnicode(char16_t U)
{
    if (IsDirect(U))
        return char(U);
    return FromSpecial(U);
}

QChar ToUnicode(unsigned char B)
{
    if (B >= 0x80 && B < 0xA0)
        return QChar(kHigh[B - 0x80]);
    return QChar(char16_t(B));
}

// Out needs room for Text.size() bytes. The units 0061 20AC D83D DE00 give 'a', 0x80 and one '?',
// so the answer is 3.
qsizetype FromUnicode(QStringView Text, char *Out)
{
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    char *o = Out;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype run = DirectRun(p + i, n - i, o);
        o += run;
        i += run;
        if (i == n)
            break;
        const char16_t u = p[i++];
        // Skips the low half so that the pair yields a single '?'; a lone surrogate yields one as
        // well.
        if (IsHighSurrogate(u) && i < n && IsLowSurrogate(p[i]))
            ++i;
        *o++ = FromUnicode(u);
    }
    return o - Out;
}

QByteArray FromUnicode(QStringView Text)
{
    // One byte per unit is the upper limit; pairs make the result shorter, and the unused tail is
    // cut off.
    QByteArray out(Text.size(), Qt::Uninitialized);
    out.truncate(FromUnicode(Text, out.data()));
    return out;
}

QString ToUnicode(QByteArrayView Bytes)
{
    QString out(Bytes.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    // Read as unsigned, so that bytes from 0x80 up do not turn negative.
    const auto *p = reinterpret_cast<const unsigned char *>(Bytes.data());
    for (qsizetype i = 0; i < Bytes.size(); ++i)
        o[i] = ToUnicode(p[i]).unicode();
    return out;
}

// Gives the text a trip to the code page and back would give, but without the intermediate bytes.
QString Narrow(QStringView Text)
{
    QString out(Text.size(), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const char16_t *p = Text.utf16();
    const qsizetype n = Text.size();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            o[w++] = u;
            continue;
        }
        if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(p[i + 1]))
            ++i;
        const char b = FromSpecial(u);
        // The byte only shows that the page has the character; the Unicode unit is what is kept.
        o[w++] = b == '?' ? u'?' : u;
    }
    out.truncate(w);
    return out;
}

QString NarrowUtf8(std::string_view Utf8)
{
    // Each character written uses up at least one byte, so the byte count is room enough.
    QString out(qsizetype(Utf8.size()), Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const auto *p = reinterpret_cast<const unsigned char *>(Utf8.data());
    const size_t n = Utf8.size();
    qsizetype w = 0;
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            o[w++] = b;
            ++i;
            continue;
        }
        char32_t cp = 0;
        size_t len = 0;
        if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            // A continuation byte with no lead, or a byte that cannot start a sequence.
            o[w++] = u'?';
            ++i;
            continue;
        }
        size_t k = 1;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        for (; k < len && i + k < n && (p[i + k] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (p[i + k] & 0x3F);
        if (k < len) {
            o[w++] = u'?';
            // Passes only the bytes accepted so far; the one that broke the sequence is read again
            // as a new start, so E2 82 41 gives "?A".
            i += k;
            continue;
        }
        i += len;
        o[w++] = FromCodePoint(cp).unicode();
    }
    out.truncate(w);
    return out;
}

} // namespace Win1252
