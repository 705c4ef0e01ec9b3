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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString fil = dialog.selectedFiles().constFirst();
    if (!fil.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        fil += QStringLiteral(".csv");
    return fil;
}
