/*
 * Lists, saves and deletes the account intervals of one line of a calculation definition through
 * the budget facade. Opening the dialog stores the ids of the definition and the line and then
 * loads the rows; listing and saving later read those stored ids, while deleting needs just the
 * interval itself. The save is a free function, so that it can also run without the dialog.
 */
#include "modules/budget/forms/kalkuler/FKalkuleKontoInterval.h"

#include <memory>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TfrmKalkuleKontoInterval::TfrmKalkuleKontoInterval(QWidget *Owner)
    : TfrmKontoIntervalAf(64, Owner)
{
    setObjectName(QStringLiteral("frmKalkuleKontoInterval"));
}

void GemKalkuleKontoInterval(TKalkuledefinitionKontoIntervalStateCO *Interval, const QString &DefinitionId,
    const QString &LinieId, const TKOVObjectList *Kendte)
{
    // A new interval whose answer was lost is looked for before the save goes again, which would store a second.
    GemEnGang([&] { SystemKlasse()->BudgetFacade()->saveKalkuleKontoInterval(Interval, DefinitionId, LinieId); },
        [&] {
            return SystemKlasse()->BudgetFacade()->kalkuleKontoIntervalGemt(Interval, DefinitionId, LinieId, Kendte);
        });
}

bool TfrmKalkuleKontoInterval::VisKontoIntervaller(const QString &DefinitionId, const QString &LinieId)
{
    const std::unique_ptr<TfrmKalkuleKontoInterval> dialog(
        TfrmQ27Dialog::Create<TfrmKalkuleKontoInterval>(ApplicationMainForm()));
    dialog->Aabn(DefinitionId, LinieId);
    dialog->exec();
    return dialog->Aendret();
}

void TfrmKalkuleKontoInterval::Aabn(const QString &DefinitionId, const QString &LinieId)
{
    // Both ids must be in place before Indlaes, because ListIntervaller reads the rows by them.
    FDefinitionId = DefinitionId;
    FLinieId = LinieId;
    Indlaes();
}

TKOVObjectList *TfrmKalkuleKontoInterval::ListIntervaller()
{
    TKOVObjectList *liste = SystemKlasse()->BudgetFacade()->listKalkuleKontoIntervaller(FDefinitionId, FLinieId);
    // In account order: the basic account, then its sub-account.
    if (liste && liste->Count() > 1) {
        // Two rows on basic account 1000 with sub-accounts 20 and 10 tie on the first key, and the
        // second puts 10 before 20.
        liste->AddSortProperty(QStringLiteral("kontoGrundFra"), false);
        liste->AddSortProperty(QStringLiteral("kontoSpecFra"), false);
        liste->Sort();
        // The list is handed on, so the keys are taken off again and do not affect a later sort.
        liste->ClearSortProperties();
    }
    return liste;
}

void TfrmKalkuleKontoInterval::Gem(TKalkuledefinitionKontoIntervalStateCO *Interval)
{
    GemKalkuleKontoInterval(Interval, FDefinitionId, FLinieId, grKontoInterval->GetObjectList());
}

void TfrmKalkuleKontoInterval::Slet(TKalkuledefinitionKontoIntervalStateCO *Interval)
{
    SystemKlasse()->BudgetFacade()->deleteKalkuleKontoInterval(Interval);
}
