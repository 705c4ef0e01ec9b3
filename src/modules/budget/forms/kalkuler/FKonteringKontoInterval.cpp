/*
 * Ties the shared interval dialog to one budget link. Vis opens it modally, Aabn stores the link's
 * id and loads the rows, and the overrides pass listing, saving and deleting on to the budget
 * facade. Listing and saving both read the stored id, so it has to be set first.
 */
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"

#include <memory>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TfrmKonteringKontoInterval::TfrmKonteringKontoInterval(QWidget *Owner)
    : TfrmKontoIntervalAf(90, Owner)
{
    setObjectName(QStringLiteral("frmKonteringKontoInterval"));
}

void GemKonteringKontoInterval(
    TKonteringKontoIntervalStateCO *Interval, const QString &KonteringId, const TKOVObjectList *Kendte)
{
    // A new interval whose answer was lost is looked for before the save goes again, which would store a second.
    GemEnGang([&] { SystemKlasse()->BudgetFacade()->saveKonteringKontoInterval(Interval, KonteringId); },
        [&] { return SystemKlasse()->BudgetFacade()->konteringKontoIntervalGemt(Interval, KonteringId, Kendte); });
}

bool TfrmKonteringKontoInterval::Vis(const QString &KonteringId)
{
    const std::unique_ptr<TfrmKonteringKontoInterval> dialog(
        TfrmQ27Dialog::Create<TfrmKonteringKontoInterval>(ApplicationMainForm()));
    dialog->Aabn(KonteringId);
    dialog->exec();
    // The result of exec is ignored: rows are saved as they are left, so a change counts however
    // the dialog was closed.
    return dialog->Aendret();
}

void TfrmKonteringKontoInterval::Aabn(const QString &KonteringId)
{
    FKonteringId = KonteringId;
    Indlaes();
}

TKOVObjectList *TfrmKonteringKontoInterval::ListIntervaller()
{
    return SystemKlasse()->BudgetFacade()->listKonteringKontoIntervaller(FKonteringId);
}

void TfrmKonteringKontoInterval::Gem(TKonteringKontoIntervalStateCO *Interval)
{
    // The grid's own list goes along as Kendte, so that an interval already on screen is not taken
    // for the one just sent.
    GemKonteringKontoInterval(Interval, FKonteringId, grKontoInterval->GetObjectList());
}

void TfrmKonteringKontoInterval::Slet(TKonteringKontoIntervalStateCO *Interval)
{
    SystemKlasse()->BudgetFacade()->deleteKonteringKontoInterval(Interval);
}
