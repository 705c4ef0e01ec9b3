/*
 * Exports a list to a CSV file in two steps: VaelgCsvFil lets the user choose the path, and
 * EksporterListe writes the rows to it. Nothing here knows the columns, as the rows format
 * themselves through GetCsvHeader and GetCsvLine.
 */
#include "modules/fakturering/controlclasses/ExportController.h"

#include "controls/Q27FilDialog.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"
#include "platform/Win1252.h"

QString TExportController::StandardFilnavn(const QString &Prefix)
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // Without a current member the number is 0 and the name holds 0000; 42 gives 0042.
    const int ejendom = medlem ? medlem->ejendomsNummer() : 0;
    // A fixed date form: the user's own may hold "/", which no file name can.
    return QStringLiteral("%1_%2_%3.csv")
        .arg(Prefix)
        .arg(ejendom, 4, 10, QLatin1Char('0'))
        .arg(Kalender::IDag().toString(QStringLiteral("dd-MM-yyyy")));
}

QString TExportController::VaelgCsvFil(const QString &Folder, const QString &Prefix, QWidget *Owner)
{
    TQ27FilDialog dialog(Owner, QStringLiteral("Eksport af data til Excel"), Folder);
    dialog.setObjectName(QStringLiteral("dlgEksportCsv"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Csv-filer  (*.csv *.CSV)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(StandardFilnavn(Prefix));
    return dialog.Valgt();
}

void TExportController::EksporterListe(const TKOVObjectList *Liste, const QString &Path)
{
    QString tekst;
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        auto *raekke = dynamic_cast<TQ27CorbaObject *>(Liste->Objects(i));
        // Objects of another class are passed over and leave no blank line.
        if (!raekke)
            continue;
        // Still empty means that no row has been written, so the header comes from the first row
        // that counts, which need not be index 0.
        if (tekst.isEmpty())
            tekst += raekke->GetCsvHeader() + QStringLiteral("\r\n");
        tekst += raekke->GetCsvLine() + QStringLiteral("\r\n");
    }
    // Written only when all rows are done: a row whose line throws leaves the file as it was.
    TQ27FileUtils::WriteBytesToFile(Path, Win1252::FromUnicode(tekst));
}
