#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"

#include <QScopeGuard>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TPeriodeTilstandStateCO;

KOV_BEGIN_CLASS(TPeriodeTilstandStateCO, TQ27CorbaObject)
    .Property("id", &TSelf::id, &TSelf::Setid)
    .Property("periodeFra", &TSelf::periodeFra, &TSelf::SetperiodeFra)
    .Property("periodeTil", &TSelf::periodeTil, &TSelf::SetperiodeTil)
    .Property("vaelg", &TSelf::vaelg, &TSelf::Setvaelg)
    .Property("tilstand", &TSelf::tilstand, &TSelf::Settilstand)
    .Property("sekvens", &TSelf::sekvens, &TSelf::Setsekvens);
KOV_END_CLASS

TPeriodeTilstandStateCO::TPeriodeTilstandStateCO()
    : FPeriodeFra(std::make_unique<TKOVDate>(this, QStringLiteral("periodeFra")))
    , FPeriodeTil(std::make_unique<TKOVDate>(this, QStringLiteral("periodeTil")))
{ }

TPeriodeTilstandStateCO::~TPeriodeTilstandStateCO() = default;

TKOVDate *TPeriodeTilstandStateCO::periodeFra() const
{
    return Loaded(QStringLiteral("periodeFra"), FPeriodeFra).get();
}

void TPeriodeTilstandStateCO::SetperiodeFra(TKOVDate *Value)
{
    FPeriodeFra->Assign(Value);
}

TKOVDate *TPeriodeTilstandStateCO::periodeTil() const
{
    return Loaded(QStringLiteral("periodeTil"), FPeriodeTil).get();
}

void TPeriodeTilstandStateCO::SetperiodeTil(TKOVDate *Value)
{
    FPeriodeTil->Assign(Value);
}

void TPeriodeTilstandStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetperiodeFra(source->periodeFra());
    SetperiodeTil(source->periodeTil());
    Setvaelg(source->vaelg());
    Settilstand(source->tilstand());
    Setsekvens(source->sekvens());
}

void TPeriodeTilstandStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TPeriodeTilstandState>();
        value->setId(ObjectID());
        value->setId(FId);
        value->setPeriodeFra(FPeriodeFra->AsInteger());
        value->setPeriodeTil(FPeriodeTil->AsInteger());
        value->setVaelg(FVaelg);
        value->setTilstand(FTilstand);
        value->setSekvens(FSekvens);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TPeriodeTilstandState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FPeriodeFra->SetAsInteger(value->periodeFra());
        FPeriodeTil->SetAsInteger(value->periodeTil());
    }
    FId = value->id();
    FVaelg = value->vaelg();
    FTilstand = value->tilstand();
    FSekvens = value->sekvens();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
