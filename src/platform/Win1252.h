#pragma once

// Windows-1252, the 8-bit code page of the wire and of the client's single-byte strings. Text is held
// as QString; these helpers narrow it to the code page and widen bytes back. A character the code page
// lacks becomes "?" (a surrogate pair counts as one character); the five bytes the code page leaves
// undefined widen to the C1 control of the same number and narrow back to themselves.

#include <string_view>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Win1252 {

// The byte of one UTF-16 unit; '?' when the code page lacks it.
char FromUnicode(char16_t Unit);
QChar ToUnicode(unsigned char Byte);

// Writes at most Text.size() bytes at Out; answers the number written.
qsizetype FromUnicode(QStringView Text, char *Out);
QByteArray FromUnicode(QStringView Text);
QString ToUnicode(QByteArrayView Bytes);

// Text as it survives a trip through the code page.
QString Narrow(QStringView Text);
// UTF-8 text (as a JSON parser hands it out) narrowed to the code page, as a QString. Malformed
// sequences become '?'.
QString NarrowUtf8(std::string_view Utf8);

} // namespace Win1252
