/*
 * Turns bytes into Base64 text and back. Encoding cuts the input into lines of 57 bytes when line
 * breaks are asked for and passes each run through a vector step, where the processor has SSSE3,
 * then a table-driven loop for the rest, then the padding. Decoding gathers sextets through a
 * reverse table and takes whole groups of four at once where it can. The encoder returns the
 * advanced output pointer, so runs follow each other without a gap. Neither direction checks the
 * room at the output; the caller sizes the buffer first.
 */
#include "platform/Base64.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr qsizetype kLineChars = 76;
// A multiple of 3, so a full line ends on a whole group and padding can only stand in the last
// line.
constexpr qsizetype kLineBytes = kLineChars / 4 * 3; // 57

// Two output characters per 12 input bits.
struct TPairTable
{
    char Pairs[4096][2];
    // Runs at compile time: the table is ready even for code that encodes during static
    // initialisation.
    constexpr TPairTable()
        : Pairs()
    {
        for (int i = 0; i < 4096; ++i) {
            // The index is two sextets side by side, the upper one first: 64 gives "BA", 1 gives
            // "AB".
            Pairs[i][0] = kAlphabet[i >> 6];
            Pairs[i][1] = kAlphabet[i & 63];
        }
    }
};
constexpr TPairTable kPairs;

// Sextet of a character; 0xFF outside the alphabet.
struct TDecodeTable
{
    unsigned char Value[256];
    constexpr TDecodeTable()
        : Value()
    {
        // Every entry is marked first and the 64 alphabet characters then overwrite theirs.
        // Sextets end at 63, so the top bit alone tells a mark from a value, which is what
        // DecodeTo tests.
        for (int i = 0; i < 256; ++i)
            Value[i] = 0xFF;
        for (int i = 0; i < 64; ++i)
            Value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
    }
};
constexpr TDecodeTable kDecode;

#if defined(__x86_64__) || defined(__i386__)
// Twelve bytes to sixteen characters per step while sixteen bytes can be read: the bytes are spread
// over 32-bit lanes, each lane's four sextets moved into its four bytes, and each sextet offset into
// its alphabet range by a table lookup. Answers the bytes it took (a multiple of 3).
__attribute__((target("ssse3"))) qsizetype EncodeBlocksSsse3(const unsigned char *In, qsizetype Count, char *Out)
{
    // Each lane gets three input bytes with the middle one doubled, so that every sextet lies
    // whole within one 16-bit half, where the multiplications below can shift it.
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m128i mask0 = _mm_set1_epi32(0x0FC0FC00);
    const __m128i shift0 = _mm_set1_epi32(0x04000040);
    const __m128i mask1 = _mm_set1_epi32(0x003F03F0);
    const __m128i shift1 = _mm_set1_epi32(0x01000010);
    // Offset from a sextet to its character, by range: 0-25 'A', 26-51 'a', 52-61 '0', 62 '+', 63 '/'.
    const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
        '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    qsizetype i = 0;
    // A load reads sixteen bytes though only twelve are used, so the loop stops before a load
    // would pass the end. Of 57 bytes it takes 48, in blocks at 0, 12, 24 and 36, and leaves 9 to
    // the caller.
    for (; i + 16 <= Count; i += 12) {
        __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(In + i)), spread);
        // The multiplications stand in for shifts of a different width in each 16-bit half: the
        // high half of the product shifts right, the low half shifts left.
        const __m128i s02 = _mm_mulhi_epu16(_mm_and_si128(v, mask0), shift0);
        const __m128i s13 = _mm_mullo_epi16(_mm_and_si128(v, mask1), shift1);
        v = _mm_or_si128(s02, s13);
        // The saturating subtraction gives 0 for sextets 0-51, 1-10 for the digits, 11 for '+' and
        // 12 for '/'. The next line turns the 0 of sextets below 26 into 13, the slot of 'A'.
        // Sextet 30 keeps slot 0, so 30 + 'a' - 26 gives 'e'.
        __m128i range = _mm_subs_epu8(v, _mm_set1_epi8(51));
        range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), v), _mm_set1_epi8(13)));
        v = _mm_add_epi8(v, _mm_shuffle_epi8(offsets, range));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(Out), v);
        Out += 16;
    }
    return i;
}

// Set during static initialisation. Code that encodes before that reads false and takes the plain
// loop, which writes the same text.
const bool kHasSsse3 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

inline char *EncodeRun(const unsigned char *In, qsizetype Count, char *Out)
{
    qsizetype i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (kHasSsse3) {
        i = EncodeBlocksSsse3(In, Count, Out);
        // The bytes taken are a multiple of 3, so the output moves on by whole groups: 48 bytes
        // are 64 characters.
        Out += i / 3 * 4;
    }
#endif
    for (; i + 3 <= Count; i += 3) {
        // The bytes 4D 61 6E make 0x4D616E; its halves 0x4D6 and 0x16E look up "TW" and "Fu".
        const unsigned v = (unsigned(In[i]) << 16) | (unsigned(In[i + 1]) << 8) | In[i + 2];
        std::memcpy(Out, kPairs.Pairs[v >> 12], 2);
        std::memcpy(Out + 2, kPairs.Pairs[v & 0xFFF], 2);
        Out += 4;
    }
    const qsizetype rest = Count - i;
    // One or two bytes left still fill a group of four, as EncodedLength counts them. The single
    // byte 4D gives "TQ==". With nothing left, no padding is written.
    if (rest == 1) {
        const unsigned v = unsigned(In[i]) << 16;
        Out[0] = kAlphabet[v >> 18];
        Out[1] = kAlphabet[(v >> 12) & 63];
        Out[2] = '=';
        Out[3] = '=';
        Out += 4;
    } else if (rest == 2) {
        const unsigned v = (unsigned(In[i]) << 16) | (unsigned(In[i + 1]) << 8);
        Out[0] = kAlphabet[v >> 18];
        Out[1] = kAlphabet[(v >> 12) & 63];
        Out[2] = kAlphabet[(v >> 6) & 63];
        Out[3] = '=';
        Out += 4;
    }
    return Out;
}

} // namespace

qsizetype TBase64::EncodedLength(qsizetype Count, bool LineBreaks)
{
    // Rounds up to whole groups, then adds two characters for each full line: 55 bytes give 76 + 2
    // = 78, and 58 bytes give 80 + 2 = 82. It must agree with EncodeTo, because encode() allocates
    // exactly this much and does not trim it.
    const qsizetype chars = (Count + 2) / 3 * 4;
    if (!LineBreaks)
        return chars;
    return chars + chars / kLineChars * 2;
}

char *TBase64::EncodeTo(const unsigned char *Bytes, qsizetype Count, char *Out, bool LineBreaks)
{
    if (!LineBreaks)
        return EncodeRun(Bytes, Count, Out);
    while (Count > 0) {
        const qsizetype take = Count < kLineBytes ? Count : kLineBytes;
        Out = EncodeRun(Bytes, take, Out);
        // A line break closes every line of 76 characters, the last one too (55 and 56 bytes fill
        // one with padding); a shorter last line has none.
        if ((take + 2) / 3 * 4 == kLineChars) {
            *Out++ = '\r';
            *Out++ = '\n';
        }
        Bytes += take;
        Count -= take;
    }
    return Out;
}

QByteArray TBase64::encode(QByteArrayView Bytes)
{
    QByteArray out(EncodedLength(Bytes.size(), true), Qt::Uninitialized);
    EncodeTo(reinterpret_cast<const unsigned char *>(Bytes.data()), Bytes.size(), out.data(), true);
    return out;
}

qsizetype TBase64::DecodeTo(QByteArrayView Text, unsigned char *Out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(Text.data());
    const qsizetype n = Text.size();
    unsigned char *o = Out;
    unsigned acc = 0;
    int have = 0;
    qsizetype i = 0;
    while (i < n) {
        // Whole groups of four alphabet characters, the usual case between line breaks.
        if (have == 0) {
            // Entered only with no sextet pending, since otherwise the groups would be cut at the
            // wrong place. A character outside the alphabet ends it without moving i, and the code
            // below takes over one character at a time until a group is complete again.
            while (i + 4 <= n) {
                const unsigned a = kDecode.Value[p[i]], b = kDecode.Value[p[i + 1]], c = kDecode.Value[p[i + 2]],
                               d = kDecode.Value[p[i + 3]];
                if ((a | b | c | d) & 0x80)
                    break;
                const unsigned v = (a << 18) | (b << 12) | (c << 6) | d;
                o[0] = static_cast<unsigned char>(v >> 16);
                o[1] = static_cast<unsigned char>(v >> 8);
                o[2] = static_cast<unsigned char>(v);
                o += 3;
                i += 4;
            }
            // The loop above may have used up the text, and the next read would then pass its end.
            if (i >= n)
                break;
        }
        const unsigned v = kDecode.Value[p[i++]];
        // Line breaks and '=' are dropped alike, so padding is not counted; the number of sextets
        // left over tells how long the last group is.
        if (v & 0x80)
            continue;
        acc = (acc << 6) | v;
        // Leftover sextets survive a line break inside a group, because acc and have are kept
        // across skipped characters.
        if (++have == 4) {
            o[0] = static_cast<unsigned char>(acc >> 16);
            o[1] = static_cast<unsigned char>(acc >> 8);
            o[2] = static_cast<unsigned char>(acc);
            o += 3;
            acc = 0;
            have = 0;
        }
    }
    // A short last group: two sextets carry one byte, three carry two.
    if (have == 2) {
        *o++ = static_cast<unsigned char>(acc >> 4);
    } else if (have == 3) {
        *o++ = static_cast<unsigned char>(acc >> 10);
        *o++ = static_cast<unsigned char>(acc >> 2);
    }
    return o - Out;
}

QByteArray TBase64::decode(QByteArrayView Text)
{
    // Room for each whole group plus one more: 7 characters give at most 5 bytes and 6 are
    // reserved. The surplus is cut off once the true count is known.
    QByteArray out(Text.size() / 4 * 3 + 3, Qt::Uninitialized);
    out.truncate(DecodeTo(Text, reinterpret_cast<unsigned char *>(out.data())));
    return out;
}
