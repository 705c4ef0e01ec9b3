/*
 * Asks for the name of a CSV file in a save dialog, suggests one, and makes sure that the answer
 * has the right ending.
 */
#include "modules/budget/forms/kalkuler/KalkuleEksportfil.h"

#include "controls/Q27FilDialog.h"

QString VaelgKalkuleEksportfil(QWidget *Ejer)
{
    TQ27FilDialog dialog(Ejer, QString::fromUtf8("Udlæs til Excel"), QString());
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel CSV fil (*.CSV *.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("kalkuledefinitioner.csv"));
    QString fil = dialog.Valgt();
    // A cancelled dialog must stay empty: with the ending added it would look like a file named
    // ".csv".
    if (fil.isEmpty())
        return fil;
    // Case is ignored, so "A.CSV" is kept, while "a.txt" becomes "a.txt.csv".
    if (!fil.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        fil += QStringLiteral(".csv");
    return fil;
}
