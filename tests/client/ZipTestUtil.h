#pragma once

// Archives for the zip and download tests, made and read with the zip library directly, so that an
// archive may hold names the client itself would never write.

#include <map>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

using TArchiveEntries = std::vector<std::pair<QByteArray, QByteArray>>;

// Writes an archive at Path with the entries in order, each name stored as it is; a name ending in "/"
// is a folder. False when the library refuses.
inline bool MakeArchive(const QString &Path, const TArchiveEntries &Entries)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto &[name, bytes] : Entries) {
        if (name.endsWith('/')) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_RAW) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // The library copies the bytes when the archive is written; the entries outlive that.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// The file entries of an archive held in Bytes: name -> content; empty when it is no archive.
inline std::map<QString, QByteArray> ReadArchive(const QByteArray &Bytes)
{
    std::map<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        const zip_int64_t read = file ? zip_fread(file, content.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        content.resize(read < 0 ? 0 : qsizetype(read));
        entries[QString::fromUtf8(stat.name)] = content;
    }
    zip_discard(archive);
    return entries;
}

inline std::map<QString, QByteArray> ReadArchiveFile(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? ReadArchive(file.readAll()) : std::map<QString, QByteArray>();
}
