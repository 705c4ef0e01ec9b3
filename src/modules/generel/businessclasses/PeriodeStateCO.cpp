#include "modules/generel/businessclasses/PeriodeStateCO.h"

#include <QScopeGuard>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

KOV_BEGIN_CLASS(TPeriodeStateCO, TQ27CorbaObject)
    .Property("fraDato", &TPeriodeStateCO::fraDato, &TPeriodeStateCO::SetfraDato)
    .Property("tilDato", &TPeriodeStateCO::tilDato, &TPeriodeStateCO::SettilDato);
KOV_END_CLASS

TPeriodeStateCO::TPeriodeStateCO()
    : FFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("fraDato")))
    , FTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("tilDato")))
{ }

TPeriodeStateCO::~TPeriodeStateCO() = default;

TKOVDate *TPeriodeStateCO::fraDato() const
{
    return Loaded(QStringLiteral("fraDato"), FFraDato).get();
}

void TPeriodeStateCO::SetfraDato(TKOVDate *Value)
{
    FFraDato->Assign(Value);
}

TKOVDate *TPeriodeStateCO::tilDato() const
{
    return Loaded(QStringLiteral("tilDato"), FTilDato).get();
}

void TPeriodeStateCO::SettilDato(TKOVDate *Value)
{
    FTilDato->Assign(Value);
}

void TPeriodeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TPeriodeStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetfraDato(source->fraDato());
    SettilDato(source->tilDato());
}

void TPeriodeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<generel::TPeriodeState>();
        value->setId(ObjectID());
        value->setFraDato(FFraDato->AsInteger());
        value->setTilDato(FTilDato->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<generel::TPeriodeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The dates are loaded, not edited: their changes stay out of the edit log.
    const bool tracking = Tracking();
    SetTracking(false);
    auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
    FFraDato->SetAsInteger(value->fraDato());
    FTilDato->SetAsInteger(value->tilDato());
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<generel::TPeriodeState> TPeriodeStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<generel::TPeriodeState>();
    SetState(nullptr);
    return value;
}
