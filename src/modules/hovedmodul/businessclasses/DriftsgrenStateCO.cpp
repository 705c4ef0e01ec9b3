#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

KOV_BEGIN_CLASS(TDriftsgrenStateCO, TQ27CorbaObject)
    .Property("kontoplan", &TDriftsgrenStateCO::kontoplan, &TDriftsgrenStateCO::Setkontoplan)
    .Property("loebenr", &TDriftsgrenStateCO::loebenr, &TDriftsgrenStateCO::Setloebenr)
    .Property("driftsgrenTekst", &TDriftsgrenStateCO::driftsgrenTekst, &TDriftsgrenStateCO::SetdriftsgrenTekst)
    .Property("basisEjendom", &TDriftsgrenStateCO::basisEjendom, &TDriftsgrenStateCO::SetbasisEjendom)
    .Property("brancheKode", &TDriftsgrenStateCO::brancheKode, &TDriftsgrenStateCO::SetbrancheKode)
    .Property("ajourfoertDato", &TDriftsgrenStateCO::ajourfoertDato, &TDriftsgrenStateCO::SetajourfoertDato)
    .Property(
        "ajourfoertInitialer", &TDriftsgrenStateCO::ajourfoertInitialer, &TDriftsgrenStateCO::SetajourfoertInitialer)
    .ReadOnly("oldBasisEjendom", &TDriftsgrenStateCO::oldBasisEjendom)
    .Property("selected", &TDriftsgrenStateCO::selected, &TDriftsgrenStateCO::Setselected);
KOV_END_CLASS

TDriftsgrenStateCO::TDriftsgrenStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TDriftsgrenStateCO::~TDriftsgrenStateCO() = default;

void TDriftsgrenStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TDriftsgrenStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDriftsgrenStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setkontoplan(source->kontoplan());
    Setloebenr(source->loebenr());
    SetdriftsgrenTekst(source->driftsgrenTekst());
    SetbasisEjendom(source->basisEjendom());
    SetbrancheKode(source->brancheKode());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TDriftsgrenStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TDriftsgrenState>();
        value->setId(ObjectID());
        value->setKontoplan(FKontoplan);
        value->setLoebenr(FLoebenr);
        value->setDriftsgrenTekst(FDriftsgrenTekst);
        value->setBasisEjendom(FBasisEjendom);
        value->setBrancheKode(FBrancheKode);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TDriftsgrenState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know fails before anything is taken over.
    FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
    FKontoplan = value->kontoplan();
    FLoebenr = value->loebenr();
    FDriftsgrenTekst = value->driftsgrenTekst();
    FBasisEjendom = value->basisEjendom();
    FOldBasisEjendom = value->basisEjendom();
    FBrancheKode = value->brancheKode();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TDriftsgrenState> TDriftsgrenStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TDriftsgrenState>();
    SetState(nullptr);
    return value;
}
