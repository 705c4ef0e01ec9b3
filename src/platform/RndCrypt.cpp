#include "platform/RndCrypt.h"

#include <memory>

#include <openssl/evp.h>

#include "platform/Base64.h"
#include "platform/CipherContext.h"
#include "platform/Exception.h"
#include "platform/Win1252.h"

namespace {

int HexValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    return -1;
}

// The 16 key bytes of a key text.
QByteArray KeyBytes(QByteArrayView KeyText)
{
    return QByteArray::fromHex(RndCrypt::HexTilNoegle(KeyText, 128));
}

// Runs whole blocks through AES-128-CBC from the zero IV without padding.
QByteArray Run(QByteArrayView Data, QByteArrayView KeyText, bool Encrypt)
{
    const QByteArray key = KeyBytes(KeyText);
    const unsigned char iv[16] = {};
    TCipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char *>(key.data()),
               iv, Encrypt ? 1 : 0)
            != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw Exception(QStringLiteral("Key error."));
    QByteArray out(Data.size(), Qt::Uninitialized);
    int written = 0;
    int last = 0;
    const bool ok = EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                        reinterpret_cast<const unsigned char *>(Data.data()), int(Data.size()))
            == 1
        && EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &last) == 1;
    if (!ok || written + last != Data.size())
        throw Exception(Encrypt ? QStringLiteral("EnCrypt error.") : QStringLiteral("DeCrypt error."));
    return out;
}

} // namespace

namespace RndCrypt {

QByteArray HexTilNoegle(QByteArrayView KeyText, int KeyBits)
{
    QByteArray copy = KeyText.toByteArray();
    if (copy.size() % 2 != 0)
        copy.append('0');
    const qsizetype keyBytes = KeyBits / 8;
    QByteArray bytes(keyBytes, '\0');
    for (qsizetype i = 0; i < keyBytes && i < copy.size() / 2; ++i) {
        const int hi = HexValue(copy[2 * i]);
        const int lo = HexValue(copy[2 * i + 1]);
        if (hi < 0 || lo < 0)
            break;
        bytes[i] = char(hi * 16 + lo);
    }
    return bytes.toHex().toUpper();
}

QByteArray EnCrypt(QByteArrayView Data, QByteArrayView KeyText)
{
    if (Data.isEmpty())
        return QByteArray();
    QByteArray padded = Data.toByteArray();
    if (padded.size() % 16 != 0)
        padded.append(16 - padded.size() % 16, ' ');
    return Run(padded, KeyText, true);
}

QByteArray DeCrypt(QByteArrayView Data, QByteArrayView KeyText)
{
    if (Data.isEmpty() || Data.size() % 16 != 0)
        throw Exception(QStringLiteral("Wrong message length."));
    const QByteArray plain = Run(Data, KeyText, false);
    // Trimmed through the code page: bytes 0..32 at either end go, the padding blanks with them.
    qsizetype begin = 0;
    qsizetype end = plain.size();
    while (begin < end && static_cast<unsigned char>(plain[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(plain[end - 1]) <= 32)
        --end;
    return plain.mid(begin, end - begin);
}

QString EnCryptString(const QString &Text, QByteArrayView KeyText)
{
    if (Text.isEmpty())
        return QString();
    return QString::fromLatin1(TBase64::encode(EnCrypt(Win1252::FromUnicode(Text), KeyText)));
}

QString DeCryptString(const QString &Text, QByteArrayView KeyText)
{
    return Win1252::ToUnicode(DeCrypt(TBase64::decode(Win1252::FromUnicode(Text)), KeyText));
}

} // namespace RndCrypt
