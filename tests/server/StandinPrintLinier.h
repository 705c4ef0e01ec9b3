#pragma once

// The tests' own reader of the print lines the stand-in produces: a part unzipped for its entry
// "Q27zip.dat", its packed records decoded, and amounts in kroner as the printouts show them.

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace StandinTest {

// The width of a decoded record.
inline constexpr qsizetype kPrintLinieBredde = 193;

struct TZip
{
    QStringList Navne;
    std::optional<QByteArray> Data; // the entry "Q27zip.dat"
};

// The names of a zip's entries and the content of "Q27zip.dat"; a failure of the test when the bytes are
// no zip.
TZip Udpak(const QByteArray &Bytes);

// The records of packed text, each decoded to exactly 193 characters; none when the text is not packed,
// a record decodes to another length, or the records do not end where the text does.
std::optional<QStringList> Udpakket(const QByteArray &Tekst);

// Kroner as the printouts show them: rounded half away from zero, "." between thousands.
QString Kroner(qint64 Oere);

} // namespace StandinTest
