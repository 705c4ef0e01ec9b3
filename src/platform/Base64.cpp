#include "platform/Base64.h"

#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr qsizetype kLineChars = 76;
constexpr qsizetype kLineBytes = kLineChars / 4 * 3; // 57

// Two output characters per 12 input bits.
struct TPairTable
{
    char Pairs[4096][2];
    constexpr TPairTable()
        : Pairs()
    {
        for (int i = 0; i < 4096; ++i) {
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
        for (int i = 0; i < 256; ++i)
            Value[i] = 0xFF;
        for (int i = 0; i < 64; ++i)
            Value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
    }
};
constexpr TDecodeTable kDecode;

inline char *EncodeRun(const unsigned char *In, qsizetype Count, char *Out)
{
    qsizetype i = 0;
    for (; i + 3 <= Count; i += 3) {
        const unsigned v = (unsigned(In[i]) << 16) | (unsigned(In[i + 1]) << 8) | In[i + 2];
        std::memcpy(Out, kPairs.Pairs[v >> 12], 2);
        std::memcpy(Out + 2, kPairs.Pairs[v & 0xFFF], 2);
        Out += 4;
    }
    const qsizetype rest = Count - i;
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
        // A line break closes every full line, the last one too; a short last line has none.
        if (take == kLineBytes) {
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
            if (i >= n)
                break;
        }
        const unsigned v = kDecode.Value[p[i++]];
        if (v & 0x80)
            continue;
        acc = (acc << 6) | v;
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
    QByteArray out(Text.size() / 4 * 3 + 3, Qt::Uninitialized);
    out.truncate(DecodeTo(Text, reinterpret_cast<unsigned char *>(out.data())));
    return out;
}
