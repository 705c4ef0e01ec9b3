#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenOverskriftStateCO.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOverskrift = TProduktionsgrenOverskriftStateCO;
using kontoplanovrige::KontoNiveauer;

KOV_BEGIN_CLASS(TProduktionsgrenOverskriftStateCO, TQ27CorbaObject)
    .Property("fraProduktionsGren", &TOverskrift::fraProduktionsGren, &TOverskrift::SetfraProduktionsGren)
    .Property("grenNiveau", &TOverskrift::grenNiveau, &TOverskrift::SetgrenNiveau)
    .Property("kontoNiveau", &TOverskrift::kontoNiveau, &TOverskrift::SetkontoNiveau)
    .Type("KontoNiveauer")
    .Property("overskriftsTekst", &TOverskrift::overskriftsTekst, &TOverskrift::SetoverskriftsTekst);
KOV_END_CLASS

TProduktionsgrenOverskriftStateCO::TProduktionsgrenOverskriftStateCO() = default;

TProduktionsgrenOverskriftStateCO::~TProduktionsgrenOverskriftStateCO() = default;

KontoNiveauer TProduktionsgrenOverskriftStateCO::kontoNiveau() const
{
    return static_cast<KontoNiveauer>(Loaded(QStringLiteral("kontoNiveau"), FKontoNiveau));
}

void TProduktionsgrenOverskriftStateCO::SetkontoNiveau(KontoNiveauer Value)
{
    SetField(QStringLiteral("kontoNiveau"), FKontoNiveau, static_cast<int>(Value));
}

void TProduktionsgrenOverskriftStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOverskrift *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetfraProduktionsGren(source->fraProduktionsGren());
    SetgrenNiveau(source->grenNiveau());
    SetkontoNiveau(source->kontoNiveau());
    SetoverskriftsTekst(source->overskriftsTekst());
}

void TProduktionsgrenOverskriftStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplanovrige::TProduktionsgrenOverskriftState>();
        value->setId(ObjectID());
        value->setKontoNiveau(static_cast<KontoNiveauer>(FKontoNiveau));
        value->setFraProduktionsGren(FFraProduktionsGren);
        value->setGrenNiveau(FGrenNiveau);
        value->setOverskriftsTekst(FOverskriftsTekst);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TProduktionsgrenOverskriftState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKontoNiveau = static_cast<int>(value->kontoNiveau());
    FFraProduktionsGren = value->fraProduktionsGren();
    FGrenNiveau = value->grenNiveau();
    FOverskriftsTekst = value->overskriftsTekst();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TProduktionsgrenOverskriftState> TProduktionsgrenOverskriftStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TProduktionsgrenOverskriftState>();
    SetState(nullptr);
    return value;
}
