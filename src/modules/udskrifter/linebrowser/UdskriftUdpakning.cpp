/*
 * Unpacks a printout in two stages: LaesZipData reads one zip entry into memory, and PakBytesUd
 * decodes its bytes, either packed records or plain text. The public text functions convert the
 * result to Unicode, as one string or cut into lines. Damaged input ends in EUdskriftUdpakning,
 * and the decoder checks each record against the data's end and the line length before writing to
 * its buffer.
 */
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"

#include <algorithm>

#include "platform/Win1252.h"
#include "platform/ZipApi.h"
#include "platform/ZipFejltekst.h"

namespace {

constexpr char kPakketMarkering = 30;
constexpr char kBlanktegn = 31;

// Three ASCII digits at Data[At]; -1 when they are not there.
int TreCifre(const QByteArray &Data, qsizetype At)
{
    // Checked before the digits are read, so a count cut off by the data's end also gives -1.
    if (At + 3 > Data.size())
        return -1;
    int value = 0;
    for (qsizetype i = At; i < At + 3; ++i) {
        const char c = Data.at(i);
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

EUdskriftUdpakning::EUdskriftUdpakning(const QString &Aarsag)
    : Exception(QStringLiteral("Kan ikke udpakke data fra server. Årsag: ") + Aarsag)
{ }

QByteArray TUdskriftUdpakning::LaesZipData(const QByteArray &Zip)
{
    zip_error_t error;
    ZipApi().ErrorInit(&error);
    // The 0 leaves ownership of the buffer with the caller: libzip reads straight from Zip, which
    // must stay unchanged until the archive is discarded.
    zip_source_t *source = ZipApi().SourceBufferCreate(Zip.constData(), zip_uint64_t(Zip.size()), 0, &error);
    zip_t *archive = source ? ZipApi().OpenFromSource(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        const int kode = ZipApi().ErrorCodeZip(&error);
        ZipApi().ErrorFini(&error);
        // Opening takes over the source only when it succeeds, so after a failure it is still to
        // be freed here. The error code is fetched first, before ErrorFini clears it.
        ZipApi().SourceFree(source);
        // That it is no zip archive at all the sentence says already.
        const QString aarsag = kode == ZIP_ER_NOZIP ? QString() : QStringLiteral(" (%1)").arg(ZipFejltekst(kode));
        throw EUdskriftUdpakning(QStringLiteral("Data fra serveren er ikke en zip-fil") + aarsag);
    }
    ZipApi().ErrorFini(&error);

    QByteArray data;
    QString failure;
    const zip_int64_t index = ZipApi().NameLocate(archive, "Q27zip.dat", ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    ZipApi().StatInit(&stat);
    // Failures from here on are kept as text and thrown only after the archive has been discarded,
    // so these paths release it too.
    if (index < 0) {
        failure = QStringLiteral("Filen Q27zip.dat findes ikke i data fra serveren");
    } else if (ZipApi().StatIndex(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        failure = ZipFejltekst(ZipApi().ErrorCodeZip(ZipApi().GetError(archive)));
    } else if (zip_file_t *file = ZipApi().FopenIndex(archive, zip_uint64_t(index), 0); !file) {
        failure = ZipFejltekst(ZipApi().ErrorCodeZip(ZipApi().GetError(archive)));
    } else {
        data.resize(qsizetype(stat.size));
        const zip_int64_t read = ZipApi().Fread(file, data.data(), stat.size);
        if (read < 0 || zip_uint64_t(read) != stat.size) {
            // A read that ends early without an error of the library's: the data are shorter than the entry.
            const int kode = ZipApi().ErrorCodeZip(ZipApi().FileGetError(file));
            failure = QStringLiteral("Filen Q27zip.dat kan ikke læses (%1)")
                          .arg(ZipFejltekst(kode == ZIP_ER_OK ? ZIP_ER_EOF : kode));
        }
        ZipApi().Fclose(file);
    }
    // Closes without writing anything back and also releases the source the archive took over.
    ZipApi().Discard(archive);
    if (!failure.isEmpty())
        throw EUdskriftUdpakning(failure);
    return data;
}

QByteArray TUdskriftUdpakning::PakBytesUd(const QByteArray &Data, bool *HarC1)
{
    QByteArray text;
    unsigned char high = 0;
    if (!Data.isEmpty() && Data.at(0) == kPakketMarkering) {
        const int count = TreCifre(Data, 1);
        if (count < 0)
            throw EUdskriftUdpakning(QStringLiteral("antallet af linier er ikke tre cifre"));
        // The buffer starts as blanks, so a run of blanks only moves the write position. That
        // position is not reset between lines: a line decoding to fewer than 193 characters is
        // followed directly by the next, and the unused blanks end up at the end of the text.
        text = QByteArray(qsizetype(count) * kLinieLaengde, ' ');
        char *out = text.data();
        // The records begin after the marker byte and the three count digits.
        qsizetype at = 4;
        for (int line = 1; line <= count; ++line) {
            const int length = TreCifre(Data, at);
            if (length < 0)
                throw EUdskriftUdpakning(QStringLiteral("linie %1 har ingen længde på tre cifre").arg(line));
            at += 3;
            // The length counts encoded bytes, not characters: A, byte 31, 010, B has length 6 and
            // decodes to 12 characters.
            const qsizetype end = at + length;
            if (end > Data.size())
                throw EUdskriftUdpakning(QStringLiteral("linie %1 slutter efter data").arg(line));
            int written = 0;
            while (at < end) {
                const char c = Data.at(at);
                int blanks = -1;
                if (c == kBlanktegn) {
                    // TreCifre checks only against the end of all data; this test keeps the digits
                    // inside the current record.
                    blanks = at + 4 <= end ? TreCifre(Data, at + 1) : -1;
                    if (blanks < 0)
                        throw EUdskriftUdpakning(
                            QStringLiteral("linie %1 har et antal blanktegn, der ikke er tre cifre").arg(line));
                    at += 4;
                } else {
                    ++at;
                }
                // A run of 000 is valid and adds nothing, which is why -1 and not 0 marks an
                // ordinary character.
                const int adds = blanks >= 0 ? blanks : 1;
                // Holding each line to 193 characters before writing also keeps the total within
                // the count times 193 bytes allocated.
                if (written + adds > kLinieLaengde)
                    throw EUdskriftUdpakning(
                        QStringLiteral("linie %1 er længere end %2 tegn").arg(line).arg(kLinieLaengde));
                if (blanks < 0) {
                    const auto byte = static_cast<unsigned char>(c);
                    *out = byte < 32 ? ' ' : c;
                    high |= (byte & 0xE0) == 0x80 ? 1 : 0;
                }
                out += adds;
                written += adds;
            }
        }
        // A count of 000 with nothing after it passes and gives an empty text.
        if (at != Data.size())
            throw EUdskriftUdpakning(QStringLiteral("der er flere data end %1 linier").arg(count));
        *HarC1 = high != 0;
        return text;
    }
    // Plain text keeps its length, because control bytes are replaced one for one; line breaks
    // become blanks too.
    text = Data;
    for (char &c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32)
            c = ' ';
        high |= (byte & 0xE0) == 0x80 ? 1 : 0;
    }
    *HarC1 = high != 0;
    return text;
}

QString TUdskriftUdpakning::PakTekstUd(const QByteArray &Data)
{
    bool harC1 = false;
    return Win1252::ToUnicode(PakBytesUd(Data, &harC1));
}

QString TUdskriftUdpakning::PakUdskriftUd(const QByteArray &Zip)
{
    return PakTekstUd(LaesZipData(Zip));
}

// Unpacking finishes before the first append, so an EUdskriftUdpakning leaves Linier as it was.
void TUdskriftUdpakning::PakUdskriftUdILinier(const QByteArray &Zip, QStringList &Linier)
{
    bool harC1 = false;
    const QByteArray bytes = PakBytesUd(LaesZipData(Zip), &harC1);
    // Cutting bytes gives the same pieces as cutting text, since Windows-1252 uses one byte per
    // character.
    for (qsizetype at = 0; at < bytes.size(); at += kLinieLaengde) {
        const QByteArrayView line(bytes.constData() + at, std::min<qsizetype>(kLinieLaengde, bytes.size() - at));
        // Text without the code page's own characters reads as Latin-1, which converts much faster.
        Linier.append(harC1 ? Win1252::ToUnicode(line) : QString::fromLatin1(line));
    }
}

void TUdskriftUdpakning::DelILinier(const QString &Tekst, QStringList &Linier)
{
    // 400 characters give pieces of 193, 193 and 14; an empty text appends nothing.
    for (qsizetype at = 0; at < Tekst.size(); at += kLinieLaengde)
        Linier.append(Tekst.mid(at, kLinieLaengde));
}
