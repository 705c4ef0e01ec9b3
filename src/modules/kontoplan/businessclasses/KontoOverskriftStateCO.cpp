#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOverskrift = TKontoOverskriftStateCO;

KOV_BEGIN_CLASS(TKontoOverskriftStateCO, TQ27CorbaObject)
    .Property("kontonummer", &TOverskrift::kontonummer, &TOverskrift::Setkontonummer)
    .Property("fraKontoNummer", &TOverskrift::fraKontoNummer, &TOverskrift::SetfraKontoNummer)
    .Property("grenNiveau", &TOverskrift::grenNiveau, &TOverskrift::SetgrenNiveau)
    .Property("kontoNiveau", &TOverskrift::kontoNiveau, &TOverskrift::SetkontoNiveau)
    .Property("overskriftsTekst", &TOverskrift::overskriftsTekst, &TOverskrift::SetoverskriftsTekst);
KOV_END_CLASS

TKontoOverskriftStateCO::TKontoOverskriftStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontoOverskriftStateCO::~TKontoOverskriftStateCO() = default;

TQ27KontoNr *TKontoOverskriftStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontoOverskriftStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TKontoOverskriftStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOverskrift *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetfraKontoNummer(source->fraKontoNummer());
    SetgrenNiveau(source->grenNiveau());
    SetkontoNiveau(source->kontoNiveau());
    SetoverskriftsTekst(source->overskriftsTekst());
}

void TKontoOverskriftStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FFraKontoNummer = FKontonummer->AsInteger();
        auto value = std::make_shared<kontoplan::TKontoOverskriftState>();
        value->setId(ObjectID());
        value->setKontoNiveau(FKontoNiveau);
        value->setFraKontoNummer(FFraKontoNummer);
        value->setGrenNiveau(FGrenNiveau);
        value->setOverskriftsTekst(FOverskriftsTekst);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TKontoOverskriftState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFraKontoNummer = value->fraKontoNummer();
    FGrenNiveau = value->grenNiveau();
    FKontoNiveau = value->kontoNiveau();
    FOverskriftsTekst = value->overskriftsTekst();
    FKontonummer->SetAsInteger(FFraKontoNummer);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TKontoOverskriftState> TKontoOverskriftStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TKontoOverskriftState>();
    SetState(nullptr);
    return value;
}
