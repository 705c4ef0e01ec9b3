/*
 * Runs the column-content dialog for places over the shared TfrmAnalyseKolonneindhold, passing
 * true where the production branch dialog passes false.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"

#include <memory>

#include "kovtools/KOVForm.h"

TfrmAnalyseSteder::TfrmAnalyseSteder(QWidget *Owner, int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet)
    : TfrmAnalyseKolonneindhold(Owner, AnalyseNr, BilledKode, Skrivebeskyttet, true, HelpContext)
{
    setObjectName(QStringLiteral("frmAnalyseSteder"));
}

bool TfrmAnalyseSteder::VisKolonneindholdSteder(int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet)
{
    const std::unique_ptr<TfrmAnalyseSteder> dialog(
        TfrmQ27Dialog::Create<TfrmAnalyseSteder>(ApplicationMainForm(), AnalyseNr, BilledKode, Skrivebeskyttet));
    dialog->exec();
    // The result is fetched while the dialog still exists; the unique_ptr deletes it as the
    // function returns.
    return dialog->Aendret();
}
