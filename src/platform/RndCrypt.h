#pragma once

// The encoding of user names and passwords on their way to the server: AES-128 in CBC mode from a
// zero IV, blank padding to whole blocks, under a key of 32 hexadecimal digits shared with the
// server. Single-byte text is carried in QByteArray. Every failure raises Exception with the
// message named below.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace RndCrypt {

// KeyText brought to exactly KeyBits / 4 upper-case hexadecimal digits: pairs read until the first
// pair that is not hexadecimal, the rest "00"; an odd length reads as if a "0" followed.
QByteArray HexTilNoegle(QByteArrayView KeyText, int KeyBits);
// The cipher bytes of Data padded with blanks to whole blocks; empty for empty Data.
QByteArray EnCrypt(QByteArrayView Data, QByteArrayView KeyText);
// The plain text of cipher bytes without leading and trailing bytes 0..32. "Wrong message length."
// when Data is empty or not whole blocks.
QByteArray DeCrypt(QByteArrayView Data, QByteArrayView KeyText);

// The wire text of Text: Windows-1252, EnCrypt, Base64 with line breaks; empty for empty Text.
QString EnCryptString(const QString &Text, QByteArrayView KeyText);
// The text of a wire text; the empty text fails with "Wrong message length.".
QString DeCryptString(const QString &Text, QByteArrayView KeyText);

} // namespace RndCrypt
