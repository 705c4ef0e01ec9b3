/*
 * Runs the column-content dialog for production branches over the shared
 * TfrmAnalyseKolonneindhold, passing false where the places dialog passes true.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"

#include <memory>

#include "kovtools/KOVForm.h"

TfrmAnalyseProdGrene::TfrmAnalyseProdGrene(
    QWidget *Owner, int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet)
    : TfrmAnalyseKolonneindhold(Owner, AnalyseNr, BilledKode, Skrivebeskyttet, false, HelpContext)
{
    setObjectName(QStringLiteral("frmAnalyseProdGrene"));
}

bool TfrmAnalyseProdGrene::VisKolonneindholdProdgrene(int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet)
{
    const std::unique_ptr<TfrmAnalyseProdGrene> dialog(
        TfrmQ27Dialog::Create<TfrmAnalyseProdGrene>(ApplicationMainForm(), AnalyseNr, BilledKode, Skrivebeskyttet));
    dialog->exec();
    // Aendret() is read before the unique_ptr deletes the dialog on return, so the answer outlives
    // it.
    return dialog->Aendret();
}
