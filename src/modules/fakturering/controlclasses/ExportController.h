#pragma once

// The CSV export of the invoicing lists: the file the user chooses and the rows written into it, each row
// giving its own header and line.

#include <QString>

class QWidget;
class TKOVObjectList;

class TExportController
{
public:
    // Asks for the file in a save dialog that starts in Folder and proposes
    // "<Prefix>_<property number, four digits>_<dd-mm-yyyy>.csv"; the chosen path, or empty when the user
    // cancels.
    static QString VaelgCsvFil(const QString &Folder, const QString &Prefix, QWidget *Owner = nullptr);
    // The default file name of VaelgCsvFil.
    static QString StandardFilnavn(const QString &Prefix);
    // Replaces the file at Path with the first row's header and every row's line (CR LF after each, in
    // Windows-1252); an empty list writes an empty file. A file that cannot be written raises the system's
    // error text.
    static void EksporterListe(const TKOVObjectList *Liste, const QString &Path);
};
