// The user-name and password encoding. Expected wire texts were made with the openssl command-line
// tool (AES-128-CBC, zero IV, no padding) from the blank-padded Windows-1252 bytes.

#include <QString>

#include <gtest/gtest.h>

#include "common/ExceptionText.h"
#include "platform/RndCrypt.h"

namespace RndCryptTest {

const QByteArray kKey("3C9A51E7D2084B6F95A1C3E70D4B2F86");

TEST(RndCryptTest, HexTilNoegleBringsTheKeyTextToTheKeyLength)
{
    struct TCase
    {
        const char *KeyText;
        const char *Expected;
    };
    const TCase cases[] = {
        {"3c9a51e7d2084b6f95a1c3e70d4b2f86", "3C9A51E7D2084B6F95A1C3E70D4B2F86"},
        // An odd length reads as if a "0" followed.
        {"3C9A51E7D2084B6F95A1C3E70D4B2F8", "3C9A51E7D2084B6F95A1C3E70D4B2F80"},
        // Reading stops at the first pair that is not hexadecimal.
        {"3C9AZ1E7D2084B6F95A1C3E70D4B2F86", "3C9A0000000000000000000000000000"},
        {"", "00000000000000000000000000000000"},
        // A longer text is cut.
        {"3C9A51E7D2084B6F95A1C3E70D4B2F86FFFF", "3C9A51E7D2084B6F95A1C3E70D4B2F86"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(RndCrypt::HexTilNoegle(c.KeyText, 128), QByteArray(c.Expected)) << c.KeyText;
    EXPECT_EQ(RndCrypt::HexTilNoegle("ab", 64), QByteArray("AB00000000000000"));
}

TEST(RndCryptTest, WireTextsMatchTheReferenceCipher)
{
    struct TCase
    {
        QString Plain;
        QString Wire;
        int CipherBytes;
    };
    const TCase cases[] = {
        {QStringLiteral("abc"), QStringLiteral("oFTibLPuIbHjS7MdJuNLVA=="), 16},
        // Exactly one block: no padding block, 24 characters ending in "==".
        {QStringLiteral("0123456789abcdef"), QStringLiteral("y845UslkKw9WOh3EYsGUIg=="), 16},
        {QStringLiteral("0123456789abcdefg"), QStringLiteral("y845UslkKw9WOh3EYsGUIobGMzW2OOCuSkl4JdE99ak="), 32},
        // 50 bytes: 64 cipher bytes, 76 characters, CR LF and 12 more.
        {QStringLiteral("Kodeord æøå med mellemrum og 50 bytes i alt ......"),
            QStringLiteral("IAhES5edu9G2cIT3obpquFFFRhsQO4SfdTVo2xMYKW5iST2BxabZuA36fOiOANGlk5DBYV/FLX8V\r\n"
                           "zKPrQfm49Q=="),
            64},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Plain.toStdString());
        EXPECT_EQ(RndCrypt::EnCryptString(c.Plain, kKey), c.Wire);
        EXPECT_EQ(RndCrypt::DeCryptString(c.Wire, kKey), c.Plain);
        EXPECT_EQ(RndCrypt::EnCrypt(c.Plain.toLatin1(), kKey).size(), c.CipherBytes);
    }
    // The same text always gives the same wire text.
    EXPECT_EQ(
        RndCrypt::EnCryptString(QStringLiteral("abc"), kKey), RndCrypt::EnCryptString(QStringLiteral("abc"), kKey));
}

TEST(RndCryptTest, DecipheringTrimsBlanksAndControlsAtBothEnds)
{
    EXPECT_EQ(
        RndCrypt::DeCryptString(RndCrypt::EnCryptString(QStringLiteral("  abc  "), kKey), kKey), QStringLiteral("abc"));
    const QString sixteen = QStringLiteral("abc") + QString(13, QLatin1Char(' '));
    EXPECT_EQ(RndCrypt::EnCrypt(sixteen.toLatin1(), kKey).size(), 16);
    EXPECT_EQ(RndCrypt::DeCryptString(RndCrypt::EnCryptString(sixteen, kKey), kKey), QStringLiteral("abc"));
    EXPECT_EQ(RndCrypt::DeCryptString(RndCrypt::EnCryptString(QStringLiteral("\t\x01x y\r\n"), kKey), kKey),
        QStringLiteral("x y"));
}

TEST(RndCryptTest, EmptyTextsAndWrongLengths)
{
    EXPECT_EQ(RndCrypt::EnCryptString(QString(), kKey), QString());
    EXPECT_TRUE(RndCrypt::EnCrypt(QByteArray(), kKey).isEmpty());
    EXPECT_EQ(MessageOf([] { RndCrypt::DeCryptString(QString(), kKey); }), QStringLiteral("Wrong message length."));
    // 20 decoded bytes.
    const QString twenty = QString::fromLatin1(QByteArray(20, 'x').toBase64());
    EXPECT_EQ(MessageOf([&] { RndCrypt::DeCryptString(twenty, kKey); }), QStringLiteral("Wrong message length."));
    EXPECT_EQ(MessageOf([] { RndCrypt::DeCrypt(QByteArray(), kKey); }), QStringLiteral("Wrong message length."));
}

TEST(RndCryptTest, CharactersTheCodePageLacksDoNotSurvive)
{
    EXPECT_EQ(RndCrypt::DeCryptString(RndCrypt::EnCryptString(QStringLiteral("a\u0100b€"), kKey), kKey),
        QStringLiteral("a?b€"));
}

TEST(RndCryptTest, ShortKeyTextsWork)
{
    // A key whose third pair is not hexadecimal is the key with zero bytes from there on.
    EXPECT_EQ(RndCrypt::EnCrypt("abc", "3C9AZZ"), RndCrypt::EnCrypt("abc", "3C9A"));
    EXPECT_NE(RndCrypt::EnCrypt("abc", "3C9A"), RndCrypt::EnCrypt("abc", kKey));
}

} // namespace RndCryptTest
