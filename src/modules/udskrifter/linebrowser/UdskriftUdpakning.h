#pragma once

// The print text of a produced printout as the server sends it: a zip holding the entry "Q27zip.dat",
// whose bytes are plain text or, after a leading byte 30, packed line records. Everything happens in
// memory; nothing is written to disk.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/Exception.h"

// The server's data could not be unpacked; the message begins "Kan ikke udpakke data fra server. Årsag: ".
class EUdskriftUdpakning : public Exception
{
    Q27_EXCEPTION_CLASS(EUdskriftUdpakning)
public:
    explicit EUdskriftUdpakning(const QString &Aarsag);
};

class TUdskriftUdpakning
{
public:
    static constexpr int kLinieLaengde = 193;

    // The text of the zip's entry "Q27zip.dat" (PakTekstUd); other entries are never read.
    static QString PakUdskriftUd(const QByteArray &Zip);
    // The bytes of the entry "Q27zip.dat".
    static QByteArray LaesZipData(const QByteArray &Zip);
    // Packed text (first byte 30): a three-digit line count N, then per line a three-digit length and the
    // encoded line, where byte 31 and three digits k stand for k blanks; decoded one after another into
    // N x 193 blanks. A line longer than 193 characters, a count that is no three digits, a record running
    // past the end or data after the N lines refuse the text. Plain text is taken as it is. Bytes below 32
    // then become blanks, and the rest is read as Windows-1252.
    static QString PakTekstUd(const QByteArray &Data);
    // Appends the text cut into pieces of 193 characters; the last may be shorter.
    static void DelILinier(const QString &Tekst, QStringList &Linier);
    // PakUdskriftUd and DelILinier in one, without the whole text in between.
    static void PakUdskriftUdILinier(const QByteArray &Zip, QStringList &Linier);

private:
    // The unpacked bytes, those below 32 already blanks; HarC1 tells whether any byte lies in 128-159,
    // where the code page differs from Latin-1.
    static QByteArray PakBytesUd(const QByteArray &Data, bool *HarC1);
};
