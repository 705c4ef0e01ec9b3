#pragma once

// File helpers used across the client: temporary folders and files, whole-file reads and writes, the
// debug log's append, showing and printing PDF documents, copying folders.

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include "platform/TObject.h"

// A byte array passed by reference between forms, facade objects and the file helpers.
class TQ27ByteArrayHolder : public TObject
{
public:
    const QByteArray &byteArray() const { return FByteArray; }
    QByteArray &byteArray() { return FByteArray; }
    void SetbyteArray(const QByteArray &Value) { FByteArray = Value; }

private:
    QByteArray FByteArray;
};

class TQ27FileUtils
{
public:
    // The user's temporary folder, else /var/tmp, else /tmp; raises the system's error text when none
    // exists or can be made.
    static QString GetTempDir();
    // The temporary folder, or that + "/" + Subfolder (made when missing) when Subfolder is not blank.
    // Raises "Kan ikke oprette directory <path>".
    static QString GetTempSubDir(const QString &Subfolder);
    // A new folder in the temporary folder that only the user may use (mode 0700, a unique name
    // beginning with Prefix), for files that another local user must not change or replace before they
    // are used. The caller removes it. Raises the system's error text when it cannot be made.
    static QString MakePrivateTempDir(const QString &Prefix);
    // The temporary subfolder Subfolder + "-" + the user's id, for files of this user only: made with mode
    // 0700 when missing; an existing one must be a folder (not a link) that the user owns and nobody else
    // may use, else it raises "Kan ikke oprette directory <path>".
    static QString GetPrivateTempSubDir(const QString &Subfolder);
    // A new unique file name with Prefix and "." + Extension in the temporary subfolder; no file is
    // left behind.
    static QString MakeTempFileName(const QString &Prefix, const QString &Extension, const QString &Subfolder);
    // Subfolder path + "/" + FileName, after any file of that name is deleted.
    static QString TempFilePath(const QString &Subfolder, const QString &FileName);

    // Replace the file at Path with the bytes; true. A failure raises the system's error text.
    static bool WriteHolderToFile(const QString &Path, const TQ27ByteArrayHolder &Holder);
    static bool WriteBufferToFile(const QString &Path, const char *Bytes, qsizetype Count);
    static bool WriteBytesToFile(const QString &Path, const QByteArray &Bytes);
    // With CreateIfMissing and an existing file: appends; otherwise the file is made anew. The text is
    // written as UTF-16 little-endian code units without a byte-order mark; true.
    static bool AppendText(const QString &FileName, const QString &Text, bool CreateIfMissing);

    // A missing file leaves the holder unchanged (gives empty bytes); DeleteAfter deletes a file read.
    static void ReadFileToHolder(const QString &Path, bool DeleteAfter, TQ27ByteArrayHolder &Holder);
    static QByteArray ReadFileToBytes(const QString &Path, bool DeleteAfter);
    // The file's lines in Encoding, each followed by CR LF; false when the file is missing. DeleteAfter
    // deletes the file also when reading fails.
    static bool ReadTextFile(const QString &Path, bool DeleteAfter, QString &Text,
        QStringConverter::Encoding Encoding = QStringConverter::Utf8);

    // Writes the holder's bytes when the drive has room for them and 1 MiB more. Failures raise
    // "Fejl ved forsøg på at danne <path> : <reason>"; true.
    static bool SaveByteArrayToFile(const QString &Path, const TQ27ByteArrayHolder &Holder);
    // Writes the bytes to a new file beside Path and renames it to Path, so that what stood there (also a
    // link, which is not followed) is replaced whole. The same room check and errors as
    // SaveByteArrayToFile.
    static void ReplaceFileWithBytes(const QString &Path, const QByteArray &Bytes);
    // Free bytes on the drive of Path.
    static qint64 DiskFree(const QString &Path);
    // Replaces the free-space probe (tests); an empty one restores the drive's own answer.
    using TDiskFreeProbe = std::function<qint64(const QString &Path)>;
    static void SetDiskFreeProbe(TDiskFreeProbe Probe);

    // Nothing for an empty path; a refused delete raises nothing.
    static void deleteFileIfExists(const QString &Path);
    // Deletes every file matching Mask in the temporary subfolder, ignoring every failure. Both must be
    // non-blank, else "For ensikkerheds skyld SKAL både subfolder og fileMask angives".
    static void DeleteOldFiles(const QString &Subfolder, const QString &Mask);

    // Saves the bytes as a new "q27*.pdf" in the user's own "q27pdfprint-<uid>" (after deleting older ones)
    // and opens it. A folder of that name that is not the user's own, closed to others, raises
    // "Kan ikke oprette directory <path>".
    static void ShowPdf(const TQ27ByteArrayHolder &Holder);
    // The same file handling; with Print the document goes to the run's current printer without being
    // shown, else it is opened. Answers the file written. A job the printer's queue refuses raises
    // EUdskrivningAfvist with the queue's reason.
    static QString PrintPdf(const QByteArray &Bytes, bool Print);
    // The desktop's default action on a file or URL.
    static void ShellOpen(const QString &FileOrUrl);
    // Copies the entries of Source matching Mask (folders with their content) into Target, replacing
    // existing files and making folders as needed; nothing when Source is missing.
    static void CopyFolder(const QString &Source, const QString &Target, const QString &Mask);
    // Makes each missing folder of Path, parent before child.
    static bool ForceDirectories(const QString &Path);
    // 1-based position of the last occurrence of Sub in Text; 0 when none.
    static int LastPos(const QString &Sub, const QString &Text);
};
