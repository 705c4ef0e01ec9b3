#pragma once

// The Base64 text form of the wire: standard alphabet, "=" padding, CR LF after every 76 output
// characters (also after the last line when the text length is a multiple of 76). Decoding skips every
// character outside the alphabet, so text with or without line breaks decodes alike.

#include <QByteArray>
#include <QByteArrayView>

class TBase64
{
public:
    // Bytes held in single-byte strings: the text's characters are the bytes.
    static QByteArray encode(QByteArrayView Bytes);
    static QByteArray decode(QByteArrayView Text);
    static QByteArray encodeBytes(QByteArrayView Bytes) { return encode(Bytes); }

    // Length of the text of Count bytes.
    static qsizetype EncodedLength(qsizetype Count, bool LineBreaks);
    // Writes EncodedLength(Count, LineBreaks) characters at Out; answers the end.
    static char *EncodeTo(const unsigned char *Bytes, qsizetype Count, char *Out, bool LineBreaks);
    // Writes at most Text.size() * 3 / 4 bytes at Out; answers the number written.
    static qsizetype DecodeTo(QByteArrayView Text, unsigned char *Out);
};
