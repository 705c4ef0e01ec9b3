// The enciphered request body, byte for byte, and the Base64 text form it rests on. Expected texts
// were made with the openssl command-line tool from the same key, IV and Windows-1252 bytes.

#include <QByteArrayList>
#include <QCryptographicHash>
#include <QString>

#include <gtest/gtest.h>

#include "platform/Base64.h"
#include "platform/Exception.h"
#include "platform/Q27ConfigDefaults.h"
#include "platform/Win1252.h"
#include "platform/WireCipher.h"

namespace WireCipherTest {

TWireCipher DevelopmentCipher()
{
    return TWireCipher(QByteArray(Q27ConfigDefaults::TransportKey), QByteArray(Q27ConfigDefaults::TransportIv));
}

// 911 characters, Danish letters among them: 911 Windows-1252 bytes, PKCS#7 pads them to 912.
QString Text911()
{
    const QString head = QStringLiteral("{\"facadeClassName\":\"dk.kov.q27.hovedmodul.StamoplysningerFacade\","
                                        "\"methodName\":\"gemTekst\",\"args\":[\"");
    const QString tail = QStringLiteral("\"]}");
    const QString pattern = QStringLiteral("Blåbærgrød på Ærø øl ");
    QString fill;
    while (fill.size() < 911 - head.size() - tail.size())
        fill += pattern;
    fill.truncate(911 - head.size() - tail.size());
    return head + fill + tail;
}

TEST(WireCipherTest, SmallRequestBodyIsByteExact)
{
    const QString request = QStringLiteral("{\"facadeClassName\":\"dk.kov.vobel.corbafw.SessionBroker\",\"methodName\":"
                                           "\"createSession\",\"args\":[\"SessionBrokerQ27\",\"a\",\"b\",300]}");
    const QByteArray expected
        = "{\"content\": "
          "\"nt7elv5YRjbTVbBLPLuAT9Dh5KpBqQ+xT9humpRbLzjm3BJeMWRsR6nNp7sweycYkx1ahSFSGNSbZ1TALTEcPSR0x3qKLR"
          "M0Zlg2/lR//JtnvkX+v7OrnSIxLQkiYlRhFxiLNDDwmikz0oTB3DRHN6WOF55Y7wkW/HKeIH/NsSs=\"}";
    EXPECT_EQ(DevelopmentCipher().RequestBody(request), expected);
}

TEST(WireCipherTest, CipherOf912BytesGives1216CharactersAndNoLineBreakInTheBody)
{
    const TWireCipher cipher = DevelopmentCipher();
    const QString text = Text911();
    ASSERT_EQ(Win1252::FromUnicode(text).size(), 911);
    ASSERT_EQ(cipher.Encrypt(Win1252::FromUnicode(text)).size(), 912);

    const QByteArray body = cipher.RequestBody(text);
    ASSERT_TRUE(body.startsWith("{\"content\": \""));
    ASSERT_TRUE(body.endsWith("\"}"));
    const QByteArray content = body.mid(13, body.size() - 15);
    EXPECT_EQ(content.size(), 1216);
    EXPECT_FALSE(body.contains('\r'));
    EXPECT_FALSE(body.contains('\n'));
    EXPECT_EQ(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex(),
        "00a3891397b856f4da8e2a6794bffc18ebe4813896455173383d2db78f44dca8");

    // With line breaks: 16 full lines of 76, each followed by CR LF, the last one too.
    const QByteArray broken = cipher.EncryptText(text, true);
    EXPECT_EQ(broken.size(), 1216 + 16 * 2);
    EXPECT_TRUE(broken.endsWith("\r\n"));
    EXPECT_EQ(broken.count("\r\n"), 16);
    EXPECT_EQ(QByteArray(broken).replace("\r\n", ""), content);
}

// Bodies of texts from 0 to 100 characters (padding of the cipher and of Base64) are the frame around
// the plain Base64 of the cipher of the text's code-page bytes.
TEST(WireCipherTest, BodiesOfEveryShortLengthAreTheFrameAroundThePlainEncoding)
{
    const TWireCipher cipher = DevelopmentCipher();
    const QString pattern = QStringLiteral("Køb – Ærø € \u0100 ") + QString::fromUcs4(U"\U0001F600");
    QString text;
    while (text.size() <= 100) {
        const QByteArray expected = "{\"content\": \"" + cipher.Encrypt(Win1252::FromUnicode(text)).toBase64() + "\"}";
        EXPECT_EQ(cipher.RequestBody(text), expected) << text.size();
        text += pattern.at(text.size() % pattern.size());
    }
}

// Large texts are converted, enciphered and encoded in pieces; they give the bytes of the whole text done at
// once, wherever a surrogate pair, a character the code page maps or lacks, or the end of a piece falls.
TEST(WireCipherTest, LargeTextsAreTheCipherOfTheWholeText)
{
    const TWireCipher cipher = DevelopmentCipher();
    struct TCase
    {
        const char *Name;
        qsizetype Size;
        QString Pattern;
    };
    const QString pair = QString::fromUcs4(U"\U0001F33E");
    const TCase cases[] = {
        {"plain, at the size pieces begin", 128 * 1024, QStringLiteral("abcdefghij")},
        {"Danish letters and the euro sign", 300 * 1024 + 7, QStringLiteral("Blåbærgrød på Ærø € ")},
        // Seven units a round: some piece ends between the two units of a pair.
        {"surrogate pairs across pieces", 200 * 1024 + 3, QStringLiteral("abcde") + pair},
        {"units the code page lacks", 150 * 1024, QStringLiteral("Ā€—x")},
        {"a lone surrogate", 140 * 1024 + 1, QStringLiteral("ab") + QChar(0xD800)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        QString text;
        while (text.size() < c.Size)
            text += c.Pattern;
        text.truncate(c.Size);
        const QByteArray cipherText = cipher.Encrypt(Win1252::FromUnicode(text));
        auto base64 = [&](bool LineBreaks) {
            QByteArray out(TBase64::EncodedLength(cipherText.size(), LineBreaks), Qt::Uninitialized);
            TBase64::EncodeTo(reinterpret_cast<const unsigned char *>(cipherText.constData()), cipherText.size(),
                out.data(), LineBreaks);
            return out;
        };
        EXPECT_EQ(cipher.RequestBody(text), "{\"content\": \"" + base64(false) + "\"}");
        EXPECT_EQ(cipher.EncryptText(text, false), base64(false));
        const QByteArray broken = cipher.EncryptText(text, true);
        EXPECT_EQ(broken, base64(true));
        EXPECT_EQ(cipher.DecryptText(broken), Win1252::ToUnicode(Win1252::FromUnicode(text)));
    }
}

TEST(WireCipherTest, DecryptsWhatItEnciphers)
{
    const TWireCipher cipher = DevelopmentCipher();
    const QString text = Text911();
    EXPECT_EQ(cipher.DecryptText(cipher.EncryptText(text, true)), text);
    EXPECT_EQ(cipher.DecryptText(cipher.EncryptText(text, false)), text);
    // The empty text is one block of padding.
    EXPECT_EQ(cipher.Encrypt(QByteArray()).size(), 16);
    EXPECT_EQ(cipher.DecryptText(cipher.EncryptText(QString(), false)), QString());
}

TEST(WireCipherTest, CharactersTheCodePageLacksArriveAsQuestionMarks)
{
    const TWireCipher cipher = DevelopmentCipher();
    EXPECT_EQ(cipher.DecryptText(cipher.EncryptText(QStringLiteral("€ Ā 😀 æ"), false)), QStringLiteral("€ ? ? æ"));
}

TEST(WireCipherTest, RejectsKeysAndCipherTextsOfTheWrongLength)
{
    EXPECT_THROW(TWireCipher(QByteArray(31, 'A'), QByteArray(16, 'B')), Exception);
    EXPECT_THROW(TWireCipher(QByteArray(32, 'A'), QByteArray(15, 'B')), Exception);
    const TWireCipher cipher = DevelopmentCipher();
    EXPECT_THROW(cipher.Decrypt(QByteArray(20, 'x')), Exception);
    EXPECT_THROW(cipher.Decrypt(QByteArray()), Exception);
    // Another key: the padding check fails (or, rarely, yields other bytes), never the same text.
    const TWireCipher other(QByteArray(32, 'A'), QByteArray(Q27ConfigDefaults::TransportIv));
    const QByteArray sealed = cipher.Encrypt("secret text of the request");
    try {
        EXPECT_NE(other.Decrypt(sealed), QByteArray("secret text of the request"));
    } catch (const Exception &) { }
}

// -- Base64 -----------------------------------------------------------------------------------------

TEST(Base64Test, LineBreakAfterEveryFullLineOf76Characters)
{
    struct TCase
    {
        int Bytes;
        qsizetype Length;
        int LineBreaks;
        bool EndsWithBreak;
    };
    const TCase cases[] = {
        {0, 0, 0, false},
        {1, 4, 0, false},
        {2, 4, 0, false},
        {3, 4, 0, false},
        {57, 76 + 2, 1, true},
        {58, 76 + 2 + 4, 1, false},
        {114, 152 + 4, 2, true},
        {912, 1216 + 32, 16, true},
    };
    for (const TCase &c : cases) {
        QByteArray bytes(c.Bytes, Qt::Uninitialized);
        for (int i = 0; i < c.Bytes; ++i)
            bytes[i] = char(i * 7 + 3);
        const QByteArray text = TBase64::encode(bytes);
        SCOPED_TRACE(c.Bytes);
        EXPECT_EQ(text.size(), c.Length);
        EXPECT_EQ(TBase64::EncodedLength(c.Bytes, true), c.Length);
        EXPECT_EQ(text.count("\r\n"), c.LineBreaks);
        EXPECT_EQ(text.endsWith("\r\n"), c.EndsWithBreak);
        // Each line holds at most 76 characters.
        for (const QByteArray &line : text.split('\n'))
            EXPECT_LE(line.size(), 77);
        EXPECT_EQ(TBase64::decode(text), bytes);
        // Without line breaks the text is what Qt's own encoder gives.
        EXPECT_EQ(QByteArray(text).replace("\r\n", ""), bytes.toBase64());
    }
}

TEST(Base64Test, FiftyEightBytesGiveOneFullLineAndFourCharacters)
{
    const QByteArray text = TBase64::encode(QByteArray(58, '\xFF'));
    EXPECT_EQ(text.indexOf("\r\n"), 76);
    EXPECT_EQ(text.mid(78), "/w==");
}

TEST(Base64Test, DecodeSkipsEveryCharacterOutsideTheAlphabet)
{
    const QByteArray bytes("Blåbærgrød med fløde og 17 tegn mere!");
    const QByteArray clean = bytes.toBase64();
    QByteArray noisy;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        noisy += clean[i];
        if (i % 5 == 2)
            noisy += "\r\n \t*";
    }
    EXPECT_EQ(TBase64::decode(noisy), bytes);
    EXPECT_EQ(TBase64::decode(TBase64::encode(bytes)), bytes);
    // Unpadded short groups still give their bytes.
    EXPECT_EQ(TBase64::decode("QQ"), QByteArray("A"));
    EXPECT_EQ(TBase64::decode("QUI"), QByteArray("AB"));
    EXPECT_EQ(TBase64::decode(""), QByteArray());
    EXPECT_EQ(TBase64::decode("\r\n=="), QByteArray());
}

TEST(Base64Test, RoundTripsEveryLength)
{
    QByteArray bytes;
    for (int n = 0; n < 300; ++n) {
        EXPECT_EQ(TBase64::decode(TBase64::encode(bytes)), bytes) << n;
        bytes.append(char(n * 31 + 11));
    }
}

// Every length from 0 to 300 bytes (padding, the 57-byte lines, the 12-byte steps of the vector
// encoder and its 16-byte reads), with and without line breaks, against Qt's encoder with CR LF after
// every 76 characters.
TEST(Base64Test, EncodesEveryLengthAsThePlainEncoder)
{
    QByteArray bytes;
    for (int n = 0; n <= 300; ++n) {
        const QByteArray plain = bytes.toBase64();
        QByteArray broken;
        for (qsizetype at = 0; at < plain.size(); at += 76) {
            broken += plain.mid(at, 76);
            if (at + 76 <= plain.size())
                broken += "\r\n";
        }
        for (const bool lineBreaks : {false, true}) {
            const QByteArray &expected = lineBreaks ? broken : plain;
            QByteArray text(TBase64::EncodedLength(n, lineBreaks), '#');
            char *end = TBase64::EncodeTo(
                reinterpret_cast<const unsigned char *>(bytes.constData()), n, text.data(), lineBreaks);
            EXPECT_EQ(end - text.constData(), text.size()) << n << " " << lineBreaks;
            EXPECT_EQ(text, expected) << n << " " << lineBreaks;
        }
        bytes.append(char(n * 101 + 7));
    }
}

// -- Windows-1252 ---------------------------------------------------------------------------------------

TEST(Win1252Test, MapsTheSpecialRangeBothWays)
{
    struct TCase
    {
        char16_t Unicode;
        unsigned char Byte;
    };
    const TCase cases[] = {
        {u'A', 0x41},
        {u'æ', 0xE6},
        {u'Ø', 0xD8},
        {u'å', 0xE5},
        {0x20AC, 0x80},
        {0x201E, 0x84},
        {0x2013, 0x96},
        {0x0178, 0x9F},
        {0x00A0, 0xA0},
        {0x00FF, 0xFF},
        {0x0081, 0x81},
        {0x009D, 0x9D},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(int(c.Unicode));
        EXPECT_EQ(static_cast<unsigned char>(Win1252::FromUnicode(c.Unicode)), c.Byte);
        EXPECT_EQ(Win1252::ToUnicode(c.Byte).unicode(), c.Unicode);
    }
    // Every byte survives a round trip.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    EXPECT_EQ(Win1252::FromUnicode(Win1252::ToUnicode(all)), all);
}

TEST(Win1252Test, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    const QString text = QStringLiteral("a\u0100b\u0080c") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("d");
    EXPECT_EQ(Win1252::FromUnicode(text), QByteArray("a?b?c?d"));
    EXPECT_EQ(Win1252::Narrow(text), QStringLiteral("a?b?c?d"));
    EXPECT_EQ(Win1252::Narrow(QStringLiteral("Ærø € – ok")), QStringLiteral("Ærø € – ok"));
}

TEST(Win1252Test, NarrowsUtf8AsTheParserHandsItOut)
{
    const QString text
        = QStringLiteral("Blåbær € \u0100 ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" slut");
    const QByteArray utf8 = text.toUtf8();
    EXPECT_EQ(Win1252::NarrowUtf8(std::string_view(utf8.constData(), size_t(utf8.size()))), Win1252::Narrow(text));
    // A broken sequence becomes '?' without swallowing what follows.
    EXPECT_EQ(Win1252::NarrowUtf8("a\xC3"
                                  "b\xE2\x82"
                                  "c\xFF"
                                  "d"),
        QStringLiteral("a?b?c?d"));
}

// The bytes of Text one unit at a time, a surrogate pair as one character.
QByteArray PlainWin1252(QStringView Text)
{
    QByteArray out;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t u = Text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate())
            ++i;
        out += Win1252::FromUnicode(u);
    }
    return out;
}

// Each probe at every place of texts around the vector widths (8 and 16 units), the rest ASCII and
// Danish letters, against the conversion one unit at a time; then all 256 characters of the code
// page in one text.
TEST(Win1252Test, NarrowsTextsAsTheUnitByUnitConversion)
{
    const QString probes[] = {
        QStringLiteral("\u20AC"),
        QStringLiteral("\u2013"),
        QStringLiteral("\u0081"),
        QStringLiteral("\u0080"),
        QStringLiteral("\u009F"),
        QStringLiteral("\u00A0"),
        QStringLiteral("\u00FF"),
        QStringLiteral("\u0100"),
        QStringLiteral("\uFFFF"),
        QString::fromUcs4(U"\U0001F600"),
        QString(QChar(0xD83D)),
        QString(QChar(0xDE00)),
    };
    const QString background = QStringLiteral("Ærø øl, 1234 kr. æble; ");
    for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49, 64}) {
        QString base;
        while (base.size() < length)
            base += background;
        base.truncate(length);
        EXPECT_EQ(Win1252::FromUnicode(base), PlainWin1252(base)) << length;
        for (const QString &probe : probes) {
            for (int at = 0; at <= length; ++at) {
                const QString text = base.left(at) + probe + base.mid(at);
                ASSERT_EQ(Win1252::FromUnicode(text), PlainWin1252(text))
                    << "length " << length << " at " << at << " probe " << int(probe.at(0).unicode());
            }
        }
    }
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    for (const QString &text : {Win1252::ToUnicode(all), Win1252::ToUnicode(all).repeated(3).mid(5)})
        EXPECT_EQ(Win1252::FromUnicode(text), PlainWin1252(text));
    EXPECT_EQ(Win1252::FromUnicode(Win1252::ToUnicode(all)), all);
}

} // namespace WireCipherTest
