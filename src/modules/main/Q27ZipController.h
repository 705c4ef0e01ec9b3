#pragma once

// Zip archives of the client: unpacking a package, packing files, and the archive of a block of bytes
// that a data import sends.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TQ27ZipController
{
public:
    // Unpacks every entry of ZipFile below Folder, keeping the archive's folder names, creating missing
    // folders and replacing existing files. An entry whose name is absolute or climbs out of Folder
    // ("..") refuses the whole archive before anything is written. Failures raise
    // "TQ27ZipController.zipFile: Fejl ved unzipning af filer" followed by the reason.
    static void Unzip(const QString &ZipFile, const QString &Folder);
    // Adds the files to ZipFile (made when missing) one after the other, each under its bare file name;
    // a file already stored with the same or a later time is left as stored. The first failure ends the
    // operation with "TQ27ZipController.zipFile: Fejl ved zipning  af filer" followed by the reason;
    // files added before it stay in the archive.
    static void Zip(const QString &ZipFile, const QStringList &Files);
    // The archive of one file "q27tmpzip.bin" holding Bytes, made in the temporary subfolder
    // "q27tmpzip". On failure the user is shown the message and the result is empty.
    static QByteArray ZipBytes(const QByteArray &Bytes);
};
