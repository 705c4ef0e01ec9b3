#pragma once

// The cipher of the request body: the request text in Windows-1252, enciphered with AES-256 in CBC
// mode with PKCS#7 padding under a key of 32 and an IV of 16 characters (their bytes as they stand),
// then Base64. The client enciphers with it; the stand-in server deciphers with the same class.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class TWireCipher
{
public:
    // Raises Exception when Key is not 32 or Iv not 16 bytes long.
    TWireCipher(QByteArrayView Key, QByteArrayView Iv);
    // Key and IV of q27.conf; EQ27ConfigError when either has the wrong length.
    static TWireCipher FromConfig();

    QByteArray Encrypt(QByteArrayView Plain) const;
    // Raises Exception when the cipher text is not whole blocks or its padding is wrong.
    QByteArray Decrypt(QByteArrayView Cipher) const;

    // Base64 of the enciphered Windows-1252 bytes of Text, with or without the CR LF line breaks.
    QByteArray EncryptText(QStringView Text, bool LineBreaks) const;
    // The request text of a Base64 content (line breaks allowed).
    QString DecryptText(QByteArrayView Base64) const;

    // The HTTP body {"content": "<Base64 without line breaks>"} of a request text, made in one pass
    // over each stage without intermediate copies.
    QByteArray RequestBody(QStringView Text) const;

private:
    unsigned char FKey[32];
    unsigned char FIv[16];
};
