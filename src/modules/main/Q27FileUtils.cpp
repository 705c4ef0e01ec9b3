/*
 * Carries out the client's file work on top of Qt and a few POSIX calls. Plain writes end in
 * WriteWhole, while ReplaceFileWithBytes goes through a temporary file and a rename. Most failures
 * are thrown as Exception, but deletes, folder copies and opening a document ignore theirs.
 * ShowPdf and PrintPdf chain the helpers: private folder, removal of older printouts, new name,
 * write, then open or print. The only state shared between calls is the free-space probe, which a
 * mutex guards.
 */
#include "modules/main/Q27FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>

#include "platform/Exception.h"
#include "platform/Udskrivning.h"

namespace {

const QString kPdfFolder = QStringLiteral("q27pdfprint");
// Must match the names built from kPdfPrefix and kPdfExtension, or DeleteOldFiles would leave
// earlier printouts behind.
const QString kPdfMask = QStringLiteral("q27*.pdf");
const QString kPdfPrefix = QStringLiteral("q27");
const QString kPdfExtension = QStringLiteral("pdf");

// Guards gDiskFreeProbe, both when it is set and when it is copied for use.
std::mutex gProbesLock;
TQ27FileUtils::TDiskFreeProbe gDiskFreeProbe;

bool EnsureFolder(const QString &Path)
{
    return QFileInfo(Path).isDir() || QDir().mkpath(Path);
}

void WriteWhole(const QString &Path, const char *Bytes, qsizetype Count)
{
    // Removing the name first means that a link at Path goes, instead of its target being
    // overwritten. The result is ignored: if the old file stays and can be opened, Truncate
    // empties it.
    QFile::remove(Path);
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(file.errorString());
    if (Count > 0 && file.write(Bytes, Count) != Count)
        throw Exception(file.errorString());
    // write may only have filled QFile's buffer. close flushes it, so a full disk can show itself
    // first in the error read afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw Exception(file.errorString());
}

// The file name of a new PDF in the print folder, after older ones are deleted. The folder is the user's
// own: the accounts printed there are not for the machine's other users, and nobody else can put a file or a
// link where the next printout is written.
QString NewPdfPath()
{
    // The private folder must be made and checked first, because the two calls below would
    // otherwise make it with ordinary permissions. They take a subfolder name, not a path, so
    // "/tmp/q27pdfprint-1000" is cut to "q27pdfprint-1000".
    const QString folder = QFileInfo(TQ27FileUtils::GetPrivateTempSubDir(kPdfFolder)).fileName();
    TQ27FileUtils::DeleteOldFiles(folder, kPdfMask);
    return TQ27FileUtils::MakeTempFileName(kPdfPrefix, kPdfExtension, folder);
}

} // namespace

QString TQ27FileUtils::GetTempDir()
{
    const QStringList candidates{QDir::tempPath(), QStringLiteral("/var/tmp"), QStringLiteral("/tmp")};
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && EnsureFolder(candidate))
            return QDir::cleanPath(candidate);
    }
    throw Exception(
        QStringLiteral("Der findes ingen midlertidig mappe (%1)").arg(candidates.join(QStringLiteral(", "))));
}

QString TQ27FileUtils::GetTempSubDir(const QString &Subfolder)
{
    const QString temp = GetTempDir();
    if (Subfolder.trimmed().isEmpty())
        return temp;
    const QString path = temp + QLatin1Char('/') + Subfolder;
    if (!EnsureFolder(path))
        throw Exception(QStringLiteral("Kan ikke oprette directory ") + path);
    return path;
}

QString TQ27FileUtils::GetPrivateTempSubDir(const QString &Subfolder)
{
    const QString path = GetTempDir() + QLatin1Char('/') + Subfolder + QLatin1Char('-') + QString::number(getuid());
    const QByteArray native = QFile::encodeName(path);
    // The mode is given to mkdir itself, so the folder is never open to others, not even briefly.
    // EEXIST is no failure yet; the check below decides whether the existing folder will do.
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw Exception(QStringLiteral("Kan ikke oprette directory ") + path);
    // Someone else may have made the name first: only a folder of this user, closed to others, is used.
    struct stat info
    { };
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. Any right for group or
    // others is refused: mode 0750 leaves 0050 after the mask, while 0700 leaves 0.
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()
        || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Exception(QStringLiteral("Kan ikke oprette directory ") + path);
    return path;
}

QString TQ27FileUtils::MakePrivateTempDir(const QString &Prefix)
{
    QTemporaryDir folder(GetTempDir() + QLatin1Char('/') + Prefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        throw Exception(QStringLiteral("Kan ikke oprette en midlertidig mappe: ") + folder.errorString());
    // Without this the folder would be deleted when the local object goes out of scope, before the
    // caller could use it.
    folder.setAutoRemove(false);
    return folder.path();
}

QString TQ27FileUtils::MakeTempFileName(const QString &Prefix, const QString &Extension, const QString &Subfolder)
{
    const QString folder = GetTempSubDir(Subfolder);
    // Qt replaces the six X's with random characters even with the extension after them, and open
    // creates the file under a name not yet taken.
    QTemporaryFile file(folder + QLatin1Char('/') + Prefix + QStringLiteral("XXXXXX.") + Extension);
    if (!file.open())
        throw Exception(file.errorString());
    // The empty file made for the unique name is not kept; its name is the result.
    const QString name = file.fileName();
    file.setAutoRemove(true);
    file.close();
    return name;
}

QString TQ27FileUtils::TempFilePath(const QString &Subfolder, const QString &FileName)
{
    const QString path = GetTempSubDir(Subfolder) + QLatin1Char('/') + FileName;
    // A delete that is refused is passed over, so the path is returned even if the old file is
    // still there.
    deleteFileIfExists(path);
    return path;
}

bool TQ27FileUtils::WriteHolderToFile(const QString &Path, const TQ27ByteArrayHolder &Holder)
{
    return WriteBytesToFile(Path, Holder.byteArray());
}

bool TQ27FileUtils::WriteBufferToFile(const QString &Path, const char *Bytes, qsizetype Count)
{
    WriteWhole(Path, Bytes, Count);
    return true;
}

bool TQ27FileUtils::WriteBytesToFile(const QString &Path, const QByteArray &Bytes)
{
    WriteWhole(Path, Bytes.constData(), Bytes.size());
    return true;
}

bool TQ27FileUtils::AppendText(const QString &FileName, const QString &Text, bool CreateIfMissing)
{
    QFile file(FileName);
    // Asked before open, which would itself create the file.
    const bool append = CreateIfMissing && file.exists();
    if (!file.open(append ? (QIODevice::WriteOnly | QIODevice::Append) : (QIODevice::WriteOnly | QIODevice::Truncate)))
        throw Exception(file.errorString());
    // Counts bytes, not characters: "abc" is three code units and gives 6.
    const qsizetype bytes = Text.size() * qsizetype(sizeof(char16_t));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const char *data = reinterpret_cast<const char *>(Text.utf16());
#else
    QByteArray swapped(bytes, Qt::Uninitialized);
    // On a big-endian machine the code units are swapped into a buffer of their own, so the file
    // has the same bytes on either kind of machine.
    qToLittleEndian<char16_t>(Text.utf16(), Text.size(), swapped.data());
    const char *data = swapped.constData();
#endif
    if (bytes > 0 && file.write(data, bytes) != bytes)
        throw Exception(file.errorString());
    return true;
}

void TQ27FileUtils::ReadFileToHolder(const QString &Path, bool DeleteAfter, TQ27ByteArrayHolder &Holder)
{
    // Tested here because ReadFileToBytes answers empty bytes for a missing file, which would wipe
    // what the holder has.
    if (!QFileInfo::exists(Path))
        return;
    Holder.SetbyteArray(ReadFileToBytes(Path, DeleteAfter));
}

QByteArray TQ27FileUtils::ReadFileToBytes(const QString &Path, bool DeleteAfter)
{
    QFile file(Path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    QByteArray bytes = file.readAll();
    file.close();
    // Reached only after the file was opened; a failed open throws above and leaves the file in
    // place.
    if (DeleteAfter)
        QFile::remove(Path);
    return bytes;
}

bool TQ27FileUtils::ReadTextFile(
    const QString &Path, bool DeleteAfter, QString &Text, QStringConverter::Encoding Encoding)
{
    QFile file(Path);
    if (!file.exists())
        return false;
    // The destructor deletes the file on every way out from here, including the exceptions below.
    // It is declared after the existence check, so a missing file never gets this far.
    struct TDeleteAfter
    {
        const QString &Path;
        bool Active;
        ~TDeleteAfter()
        {
            if (Active)
                QFile::remove(Path);
        }
    } deleteAfter{Path, DeleteAfter};
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    QStringDecoder decoder(Encoding);
    const QString content = decoder(file.readAll());
    file.close();
    // CR LF stands first so that it counts as one break; otherwise the CR and the LF would each
    // end a line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = content.split(lineBreak);
    // A final line break leaves an empty last piece, which is no line. "a\nb\n" and "a\nb"
    // therefore both become "a\r\nb\r\n", and an empty file gives an empty Text.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    Text.clear();
    for (const QString &line : std::as_const(lines))
        Text += line + QStringLiteral("\r\n");
    return true;
}

bool TQ27FileUtils::SaveByteArrayToFile(const QString &Path, const TQ27ByteArrayHolder &Holder)
{
    try {
        const qint64 free = DiskFree(Path);
        // The margin is added as qint64 to the size: 10 bytes need 1048586 free.
        if (free < Holder.byteArray().size() + qint64(1048576))
            throw Exception(QStringLiteral("Der er ikke nok diskplads nok."));
        bool written = false;
        // A write error is reduced to false here, so the caller sees the general "Fejl ved save
        // fil" and not the system's own text.
        try {
            written = WriteHolderToFile(Path, Holder);
        } catch (const Exception &) {
            written = false;
        }
        if (!written || !QFileInfo::exists(Path))
            throw Exception(QStringLiteral("Fejl ved save fil"));
    } catch (const Exception &E) {
        // Also wraps the exceptions thrown within this try, so that each message names the path
        // before the reason.
        throw Exception(QStringLiteral("Fejl ved forsøg på at danne ") + Path + QStringLiteral(" : ") + E.Message());
    }
    return true;
}

void TQ27FileUtils::ReplaceFileWithBytes(const QString &Path, const QByteArray &Bytes)
{
    try {
        if (DiskFree(Path) < Bytes.size() + qint64(1048576))
            throw Exception(QStringLiteral("Der er ikke nok diskplads nok."));
        // The temporary file lies in the same folder as Path because rename cannot move a file
        // between file systems.
        QTemporaryFile file(Path + QStringLiteral(".XXXXXX"));
        // flush is needed because the rename happens while the file is still open; a write error
        // must show before the old file is replaced.
        if (!file.open() || file.write(Bytes) != Bytes.size() || !file.flush())
            throw Exception(QStringLiteral("Fejl ved save fil"));
        // rename replaces the name itself: a link standing there is replaced, its target left alone.
        if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(Path).constData()) != 0)
            throw Exception(QString::fromLocal8Bit(std::strerror(errno)));
        // Set only after the rename has succeeded. On an earlier failure the temporary file is
        // still removed by its destructor.
        file.setAutoRemove(false);
    } catch (const Exception &E) {
        throw Exception(QStringLiteral("Fejl ved forsøg på at danne ") + Path + QStringLiteral(" : ") + E.Message());
    }
}

qint64 TQ27FileUtils::DiskFree(const QString &Path)
{
    TDiskFreeProbe probe;
    {
        std::lock_guard guard(gProbesLock);
        // The probe is copied under the lock and called after it is released, so a probe may take
        // its time or set another one without blocking on this mutex.
        probe = gDiskFreeProbe;
    }
    if (probe)
        return probe(Path);
    // The drive of a file not yet written is that of its folder.
    QFileInfo info(Path);
    // Climbs to the nearest folder that exists: for "/data/new/a.txt" with only "/data" present it
    // tries "/data/new", then "/data". At the root the two paths are equal, which ends the loop.
    while (!info.exists() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    return QStorageInfo(info.absoluteFilePath()).bytesAvailable();
}

void TQ27FileUtils::SetDiskFreeProbe(TDiskFreeProbe Probe)
{
    std::lock_guard guard(gProbesLock);
    gDiskFreeProbe = std::move(Probe);
}

void TQ27FileUtils::deleteFileIfExists(const QString &Path)
{
    if (Path.isEmpty())
        return;
    // A refused delete (file in use, no permission) is not an error here.
    if (QFileInfo::exists(Path))
        QFile::remove(Path);
}

void TQ27FileUtils::DeleteOldFiles(const QString &Subfolder, const QString &Mask)
{
    // A blank Subfolder would make GetTempSubDir answer the common temporary folder, and the
    // deletion would run there. The check stands outside the try, so this error does reach the
    // caller.
    if (Subfolder.trimmed().isEmpty() || Mask.trimmed().isEmpty())
        throw Exception(QStringLiteral("For ensikkerheds skyld SKAL både subfolder og fileMask angives"));
    try {
        QDir folder(GetTempSubDir(Subfolder));
        // Subfolders are not listed, so they stay even when their name matches Mask.
        const QStringList names = folder.entryList({Mask}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names)
            QFile::remove(folder.filePath(name));
    } catch (const Exception &) {
        // Cleaning is best effort: a file in use stays until the next time.
    }
}

void TQ27FileUtils::ShowPdf(const TQ27ByteArrayHolder &Holder)
{
    const QString path = NewPdfPath();
    // Unlike PrintPdf, this checks the free space first, and a failure stops before anything is
    // opened.
    SaveByteArrayToFile(path, Holder);
    ShellOpen(path);
}

QString TQ27FileUtils::PrintPdf(const QByteArray &Bytes, bool Print)
{
    const QString path = NewPdfPath();
    WriteBytesToFile(path, Bytes);
    // The file is kept whether it is opened or printed; the next call of NewPdfPath tries to
    // delete it.
    if (!Print) {
        ShellOpen(path);
        return path;
    }
    TUdskrivning::UdskrivFil(path, QFileInfo(path).fileName());
    return path;
}

void TQ27FileUtils::ShellOpen(const QString &FileOrUrl)
{
    // An existing file is preferred to reading the text as a URL; fromUserInput supplies a scheme
    // where the text has none.
    const QUrl url = QFileInfo::exists(FileOrUrl) ? QUrl::fromLocalFile(FileOrUrl) : QUrl::fromUserInput(FileOrUrl);
    QDesktopServices::openUrl(url);
}

namespace {

void CopyEntry(const QFileInfo &Source, const QString &TargetFolder)
{
    const QString target = TargetFolder + QLatin1Char('/') + Source.fileName();
    if (Source.isDir()) {
        QDir().mkpath(target);
        const QFileInfoList children
            = QDir(Source.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Children are copied without regard to the mask, which CopyFolder applies to the top
        // level only.
        for (const QFileInfo &child : children)
            CopyEntry(child, target);
        return;
    }
    // QFile::copy refuses to overwrite, so an existing file has to go first.
    QFile::remove(target);
    QFile::copy(Source.absoluteFilePath(), target);
}

} // namespace

void TQ27FileUtils::CopyFolder(const QString &Source, const QString &Target, const QString &Mask)
{
    if (!QFileInfo(Source).isDir())
        return;
    QDir().mkpath(Target);
    // The mask also applies to folder names: "*.txt" passes over a folder "sub" but takes a folder
    // "old.txt" with everything in it.
    const QFileInfoList entries
        = QDir(Source).entryInfoList({Mask}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries)
        CopyEntry(entry, Target);
}

bool TQ27FileUtils::ForceDirectories(const QString &Path)
{
    return QDir().mkpath(Path);
}

int TQ27FileUtils::LastPos(const QString &Sub, const QString &Text)
{
    // lastIndexOf finds an empty text at the very end, which would give a position past the last
    // character.
    if (Sub.isEmpty())
        return 0;
    // The added 1 makes the index 1-based and turns the -1 of no match into 0: "/" in "a/b/c" is
    // found at index 3 and gives 4.
    return int(Text.lastIndexOf(Sub)) + 1;
}
