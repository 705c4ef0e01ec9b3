/*
 * Lets the user maintain the account intervals of one budget account link by supplying the
 * link-specific parts of a shared interval dialog. Aabn stores the link's id before loading, since
 * the listing and saving overrides send it to the budget facade. The remaining overrides delete,
 * create and read intervals of this one state class.
 */
#include "modules/budget/forms/FKonteringKontoInterval.h"

#include <memory>

#include "controls/FormUtil.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"
#include "modules/main/SystemKlasse.h"

TfrmKonteringKontoInterval::TfrmKonteringKontoInterval(QWidget *Owner)
    : TfrmKontoIntervalSuper(QStringLiteral("TKonteringKontoIntervalStateCO"), 90, Owner)
{
    setObjectName(QStringLiteral("frmKonteringKontoInterval"));
}

bool TfrmKonteringKontoInterval::Vis(const QString &KonteringId)
{
    // The unique_ptr frees the dialog when Vis returns, so Aendret is read while the form still
    // exists, after the modal loop has ended.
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

TKonteringKontoIntervalStateCO *TfrmKonteringKontoInterval::AktueltInterval() const
{
    return dynamic_cast<TKonteringKontoIntervalStateCO *>(AktueltObjekt());
}

TKOVObjectList *TfrmKonteringKontoInterval::ListIntervaller()
{
    return SystemKlasse()->BudgetFacade()->listKonteringKontoIntervaller(FKonteringId);
}

void TfrmKonteringKontoInterval::GemInterval(TKOVForretningsKlasse *Interval)
{
    if (auto *interval = dynamic_cast<TKonteringKontoIntervalStateCO *>(Interval))
        SystemKlasse()->BudgetFacade()->saveKonteringKontoInterval(interval, FKonteringId);
}

void TfrmKonteringKontoInterval::SletInterval(TKOVForretningsKlasse *Interval)
{
    // An object of another class, or null, is skipped without an error. Unlike a save, the delete
    // needs only the interval, not the link's id.
    if (auto *interval = dynamic_cast<TKonteringKontoIntervalStateCO *>(Interval))
        SystemKlasse()->BudgetFacade()->deleteKonteringKontoInterval(interval);
}

TKOVForretningsKlasse *TfrmKonteringKontoInterval::NytInterval()
{
    return CreateNew<TKonteringKontoIntervalStateCO>();
}

TQ27KontoNr *TfrmKonteringKontoInterval::KontoNummer(TKOVForretningsKlasse *Interval, bool Fra) const
{
    // Unchecked cast: callers must pass a non-null interval of this class, such as one from
    // NytInterval.
    auto *interval = static_cast<TKonteringKontoIntervalStateCO *>(Interval);
    return Fra ? interval->kontoNummerFra() : interval->kontoNummerTil();
}
