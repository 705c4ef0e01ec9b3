#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"

#include <memory>

#include "controls/FormUtil.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TfrmKonteringKontoInterval::TfrmKonteringKontoInterval(QWidget *Owner)
    : TfrmKontoIntervalAf(90, Owner)
{
    setObjectName(QStringLiteral("frmKonteringKontoInterval"));
}

bool TfrmKonteringKontoInterval::Vis(const QString &KonteringId)
{
    const std::unique_ptr<TfrmKonteringKontoInterval> dialog(
        TfrmQ27Dialog::Create<TfrmKonteringKontoInterval>(ApplicationMainForm()));
    dialog->Aabn(KonteringId);
    dialog->exec();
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
    SystemKlasse()->BudgetFacade()->saveKonteringKontoInterval(Interval, FKonteringId);
}

void TfrmKonteringKontoInterval::Slet(TKonteringKontoIntervalStateCO *Interval)
{
    SystemKlasse()->BudgetFacade()->deleteKonteringKontoInterval(Interval);
}
