#include "platform/WireCipher.h"

#include <cstring>
#include <memory>

#include <openssl/evp.h>

#include "platform/Base64.h"
#include "platform/CipherContext.h"
#include "platform/Exception.h"
#include "platform/Q27Config.h"
#include "platform/Win1252.h"

namespace {

constexpr char kBodyPrefix[] = "{\"content\": \"";
constexpr char kBodySuffix[] = "\"}";
constexpr qsizetype kBodyPrefixLength = sizeof(kBodyPrefix) - 1;
constexpr qsizetype kBodySuffixLength = sizeof(kBodySuffix) - 1;

// Enciphers Length bytes at Buffer in place; Buffer has room for one more block. Answers the cipher
// length.
qsizetype EncryptInPlace(const unsigned char *Key, const unsigned char *Iv, unsigned char *Buffer, qsizetype Length)
{
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Key, Iv) != 1
        || EVP_EncryptUpdate(ctx.get(), Buffer, &written, Buffer, int(Length)) != 1
        || EVP_EncryptFinal_ex(ctx.get(), Buffer + written, &last) != 1)
        throw Exception(QStringLiteral("TWireCipher.Encrypt: the cipher failed"));
    return qsizetype(written) + last;
}

} // namespace

TWireCipher::TWireCipher(QByteArrayView Key, QByteArrayView Iv)
{
    if (Key.size() != 32)
        throw Exception(QStringLiteral("TWireCipher: the transport key must be 32 characters long"));
    if (Iv.size() != 16)
        throw Exception(QStringLiteral("TWireCipher: the transport IV must be 16 characters long"));
    std::memcpy(FKey, Key.data(), 32);
    std::memcpy(FIv, Iv.data(), 16);
}

TWireCipher TWireCipher::FromConfig()
{
    const TQ27Config config = Q27Config();
    config.CheckTransport();
    return TWireCipher(config.TransportKey, config.TransportIv);
}

QByteArray TWireCipher::Encrypt(QByteArrayView Plain) const
{
    QByteArray out(Plain.size() + 16, Qt::Uninitialized);
    if (!Plain.isEmpty())
        std::memcpy(out.data(), Plain.data(), size_t(Plain.size()));
    out.truncate(EncryptInPlace(FKey, FIv, reinterpret_cast<unsigned char *>(out.data()), Plain.size()));
    return out;
}

QByteArray TWireCipher::Decrypt(QByteArrayView Cipher) const
{
    if (Cipher.isEmpty() || Cipher.size() % 16 != 0)
        throw Exception(QStringLiteral("TWireCipher.Decrypt: the cipher text is not whole blocks"));
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    QByteArray out(Cipher.size() + 16, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, FKey, FIv) != 1
        || EVP_DecryptUpdate(
               ctx.get(), o, &written, reinterpret_cast<const unsigned char *>(Cipher.data()), int(Cipher.size()))
            != 1
        || EVP_DecryptFinal_ex(ctx.get(), o + written, &last) != 1)
        throw Exception(QStringLiteral("TWireCipher.Decrypt: wrong key or padding"));
    out.truncate(qsizetype(written) + last);
    return out;
}

namespace {

// The Windows-1252 bytes of Text followed by room for the padding block.
std::unique_ptr<unsigned char[]> PlainBuffer(QStringView Text, qsizetype &Length)
{
    auto buffer = std::make_unique_for_overwrite<unsigned char[]>(size_t(Text.size()) + 16);
    Length = Win1252::FromUnicode(Text, reinterpret_cast<char *>(buffer.get()));
    return buffer;
}

} // namespace

QByteArray TWireCipher::EncryptText(QStringView Text, bool LineBreaks) const
{
    qsizetype length = 0;
    auto buffer = PlainBuffer(Text, length);
    const qsizetype cipherLength = EncryptInPlace(FKey, FIv, buffer.get(), length);
    QByteArray out(TBase64::EncodedLength(cipherLength, LineBreaks), Qt::Uninitialized);
    TBase64::EncodeTo(buffer.get(), cipherLength, out.data(), LineBreaks);
    return out;
}

QString TWireCipher::DecryptText(QByteArrayView Base64) const
{
    return Win1252::ToUnicode(Decrypt(TBase64::decode(Base64)));
}

QByteArray TWireCipher::RequestBody(QStringView Text) const
{
    qsizetype length = 0;
    auto buffer = PlainBuffer(Text, length);
    const qsizetype cipherLength = EncryptInPlace(FKey, FIv, buffer.get(), length);
    const qsizetype contentLength = TBase64::EncodedLength(cipherLength, false);
    QByteArray body(kBodyPrefixLength + contentLength + kBodySuffixLength, Qt::Uninitialized);
    char *o = body.data();
    std::memcpy(o, kBodyPrefix, kBodyPrefixLength);
    o = TBase64::EncodeTo(buffer.get(), cipherLength, o + kBodyPrefixLength, false);
    std::memcpy(o, kBodySuffix, kBodySuffixLength);
    return body;
}
