#pragma once

// The open-file dialog of the import files: one per import kind (bank file, cash-book lines, chart of
// accounts, budget data, items, customers), each with its own title, and for every kind but bank files
// the last file fetched remembered per property on the server, so that the next fetch starts there.

#include <QString>

class THentBankfil
{
public:
    static constexpr int HelpContext = 7050100;
    static constexpr int AntalArter = 6;

    // The dialog's title and the per-property key of the last file of an import kind; empty texts for
    // a kind outside 0-5.
    static QString Titel(int Art);
    static QString Noegle(int Art);

    // Runs the dialog for the kind. StartMappe (may be empty) is where a bank file is fetched from;
    // FilNavn is the chosen file, empty when the user cancelled.
    static void HentFil(int Art, const QString &StartMappe, QString &FilNavn);

    // Where the dialog starts for the kind when nothing is remembered: the invoicing folder in the
    // user's documents for items and customers when it exists, otherwise the TEMP folder.
    static QString StandardMappe(int Art);
};
