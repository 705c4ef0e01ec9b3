#include "modules/main/Q27ZipController.h"

#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27FileUtils.h"
#include "platform/Exception.h"
#include "platform/ZipApi.h"
#include "platform/ZipFejltekst.h"

namespace {

const QString kUnzipError = QStringLiteral("TQ27ZipController.zipFile: Fejl ved unzipning af filer");
const QString kZipError = QStringLiteral("TQ27ZipController.zipFile: Fejl ved zipning  af filer");
const QString kTmpFolder = QStringLiteral("q27tmpzip");
const QString kTmpFile = QStringLiteral("q27tmpzip.bin");
const QString kTmpZip = QStringLiteral("q27tmpzip.bin.zip");

struct TZipCloser
{
    void operator()(zip_t *Archive) const { ZipApi().Discard(Archive); }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

struct TZipFileCloser
{
    void operator()(zip_file_t *File) const { ZipApi().Fclose(File); }
};

QString ArchiveErrorText(zip_t *Archive)
{
    return ZipFejltekst(ZipApi().ErrorCodeZip(ZipApi().GetError(Archive)));
}

TZipPtr OpenArchive(const QString &Path, int Flags)
{
    int code = 0;
    zip_t *archive = ZipApi().Open(QFile::encodeName(Path).constData(), Flags, &code);
    if (!archive)
        throw Exception(QStringLiteral("arkivet %1 kan ikke åbnes (%2)").arg(Path, ZipFejltekst(code)));
    return TZipPtr(archive);
}

// One entry to unpack: its path below the target folder, with "/" between the folder names.
struct TEntry
{
    zip_uint64_t Index;
    QString Path;
    bool IsFolder;
};

// The entry's path below the target folder; raises when the name is absolute or climbs out of it.
// Empty when the name names the target folder itself.
QString EntryPath(const QString &Name)
{
    QString name = Name;
    // Archives made on Windows may separate folder names with backslashes.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool drive = name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
    if (name.startsWith(QLatin1Char('/')) || drive)
        throw Exception(QStringLiteral("arkivet indeholder det absolutte filnavn \"%1\"").arg(Name));
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            throw Exception(QStringLiteral("filnavnet \"%1\" i arkivet peger uden for mappen").arg(Name));
        if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

std::vector<TEntry> ListEntries(zip_t *Archive)
{
    const zip_int64_t count = ZipApi().GetNumEntries(Archive, 0);
    if (count < 0)
        throw Exception(ArchiveErrorText(Archive));
    std::vector<TEntry> entries;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        const char *raw = ZipApi().GetName(Archive, i, ZIP_FL_ENC_GUESS);
        if (!raw)
            throw Exception(ArchiveErrorText(Archive));
        const QString name = QString::fromUtf8(raw);
        if (name.isEmpty())
            throw Exception(QStringLiteral("arkivet indeholder en fil uden navn"));
        const QString path = EntryPath(name);
        if (!path.isEmpty())
            entries.push_back({i, path, name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'))});
    }
    return entries;
}

// Makes the folder and answers its canonical path, which must lie in Base (itself canonical): a
// symbolic link already in the target folder must not lead the unpacking elsewhere.
QString MakeFolderInside(const QString &Base, const QString &Folder)
{
    if (!QDir().mkpath(Folder))
        throw Exception(QStringLiteral("mappen %1 kan ikke oprettes").arg(Folder));
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    if (canonical != Base && !canonical.startsWith(Base + QLatin1Char('/')))
        throw Exception(QStringLiteral("mappen %1 ligger uden for %2").arg(Folder, Base));
    return canonical;
}

void ExtractFile(zip_t *Archive, const TEntry &Entry, const QString &Folder)
{
    const QString path = Folder + QLatin1Char('/') + QFileInfo(Entry.Path).fileName();
    // The saved file replaces a link of that name rather than writing where the link points.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    std::unique_ptr<zip_file_t, TZipFileCloser> source(ZipApi().FopenIndex(Archive, Entry.Index, 0));
    if (!source)
        throw Exception(QStringLiteral("%1: %2").arg(Entry.Path, ArchiveErrorText(Archive)));
    // Written beside the target and renamed onto it when whole, so that a broken entry leaves the
    // existing file as it was. Unbuffered, because a buffered write that the disk cuts short would still
    // be committed, shortened.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Exception(QStringLiteral("%1: %2").arg(path, target.errorString()));
    char buffer[65536];
    for (;;) {
        const zip_int64_t read = ZipApi().Fread(source.get(), buffer, sizeof buffer);
        if (read < 0)
            throw Exception(QStringLiteral("%1: %2").arg(
                Entry.Path, ZipFejltekst(ZipApi().ErrorCodeZip(ZipApi().FileGetError(source.get())))));
        if (read == 0)
            break;
        if (target.write(buffer, read) != read)
            throw Exception(QStringLiteral("%1: %2").arg(path, target.errorString()));
    }
    if (!target.commit())
        throw Exception(QStringLiteral("%1: %2").arg(path, target.errorString()));
}

void UnzipAll(const QString &ZipFile, const QString &Folder)
{
    TZipPtr archive = OpenArchive(ZipFile, ZIP_RDONLY);
    // Every name is checked before anything is written: a refused archive leaves no file behind.
    const std::vector<TEntry> entries = ListEntries(archive.get());
    const QString base = QDir(Folder).absolutePath();
    if (!QDir().mkpath(base))
        throw Exception(QStringLiteral("mappen %1 kan ikke oprettes").arg(base));
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    for (const TEntry &entry : entries) {
        const QString path = canonicalBase + QLatin1Char('/') + entry.Path;
        if (entry.IsFolder) {
            MakeFolderInside(canonicalBase, path);
            continue;
        }
        ExtractFile(archive.get(), entry, MakeFolderInside(canonicalBase, QFileInfo(path).path()));
    }
}

// Stores File under its bare name unless the archive holds it with the same or a later time.
void AddFile(const QString &ZipFile, const QString &File)
{
    const QFileInfo info(File);
    if (!info.isFile())
        throw Exception(QStringLiteral("filen %1 findes ikke").arg(File));
    TZipPtr archive = OpenArchive(ZipFile, ZIP_CREATE);
    const QByteArray name = info.fileName().toUtf8();
    const time_t modified = time_t(info.lastModified().toSecsSinceEpoch());
    const zip_int64_t stored = ZipApi().NameLocate(archive.get(), name.constData(), ZIP_FL_ENC_GUESS);
    if (stored >= 0) {
        zip_stat_t stat;
        ZipApi().StatInit(&stat);
        // Archive times have a resolution of two seconds.
        if (ZipApi().StatIndex(archive.get(), zip_uint64_t(stored), 0, &stat) == 0 && (stat.valid & ZIP_STAT_MTIME)
            && (modified & ~time_t(1)) <= stat.mtime)
            return;
    }
    zip_source_t *source = ZipApi().SourceFile(archive.get(), QFile::encodeName(File).constData(), 0, -1);
    if (!source)
        throw Exception(QStringLiteral("%1: %2").arg(File, ArchiveErrorText(archive.get())));
    const zip_int64_t index
        = ZipApi().FileAdd(archive.get(), name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        ZipApi().SourceFree(source);
        throw Exception(QStringLiteral("%1: %2").arg(File, ArchiveErrorText(archive.get())));
    }
    ZipApi().FileSetMtime(archive.get(), zip_uint64_t(index), modified, 0);
    if (ZipApi().Close(archive.get()) != 0)
        throw Exception(QStringLiteral("%1: %2").arg(ZipFile, ArchiveErrorText(archive.get())));
    (void)archive.release();
}

Exception Wrapped(const QString &Text, const std::exception &E)
{
    const auto *own = dynamic_cast<const Exception *>(&E);
    const QString reason = own ? own->Message() : QString::fromUtf8(E.what());
    return Exception(Text + QStringLiteral(": ") + reason);
}

} // namespace

void TQ27ZipController::Unzip(const QString &ZipFile, const QString &Folder)
{
    try {
        UnzipAll(ZipFile, Folder);
    } catch (const std::exception &E) {
        throw Wrapped(kUnzipError, E);
    }
}

void TQ27ZipController::Zip(const QString &ZipFile, const QStringList &Files)
{
    for (const QString &file : Files) {
        try {
            AddFile(ZipFile, file);
        } catch (const std::exception &E) {
            throw Wrapped(kZipError, E);
        }
    }
}

QByteArray TQ27ZipController::ZipBytes(const QByteArray &Bytes)
{
    try {
        const QString folder = TQ27FileUtils::GetTempSubDir(kTmpFolder);
        // Left from the last call; an archive still there would keep its older entry.
        TQ27FileUtils::DeleteOldFiles(kTmpFolder, kTmpFile);
        TQ27FileUtils::DeleteOldFiles(kTmpFolder, kTmpZip);
        const QString file = folder + QLatin1Char('/') + kTmpFile;
        const QString zipFile = folder + QLatin1Char('/') + kTmpZip;
        TQ27FileUtils::WriteBytesToFile(file, Bytes);
        Zip(zipFile, {file});
        return TQ27FileUtils::ReadFileToBytes(zipFile, true);
    } catch (const std::exception &E) {
        const auto *own = dynamic_cast<const Exception *>(&E);
        ShowKOVMessageBox(own ? own->Message() : QString::fromUtf8(E.what()), QCoreApplication::applicationName(),
            KOVMessageBox::MB_OK);
        return QByteArray();
    }
}
