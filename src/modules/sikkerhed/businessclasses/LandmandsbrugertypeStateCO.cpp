#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"

using TLinie = TLandmandsbrugertypeStateCO;

KOV_BEGIN_CLASS(TLandmandsbrugertypeStateCO, TQ27CorbaObject)
    .Property("brugerType", &TLinie::brugerType, &TLinie::SetbrugerType)
    .Property("linieNummer", &TLinie::linieNummer, &TLinie::SetlinieNummer)
    .Property("tekst", &TLinie::tekst, &TLinie::Settekst);
KOV_END_CLASS

TLandmandsbrugertypeStateCO::TLandmandsbrugertypeStateCO() = default;

TLandmandsbrugertypeStateCO::~TLandmandsbrugertypeStateCO() = default;

int TLandmandsbrugertypeStateCO::brugerType() const
{
    return Loaded(QStringLiteral("brugerType"), FBrugerType);
}

void TLandmandsbrugertypeStateCO::SetbrugerType(int Value)
{
    SetField(QStringLiteral("brugerType"), FBrugerType, Value);
}

int TLandmandsbrugertypeStateCO::linieNummer() const
{
    return Loaded(QStringLiteral("linieNummer"), FLinieNummer);
}

void TLandmandsbrugertypeStateCO::SetlinieNummer(int Value)
{
    SetField(QStringLiteral("linieNummer"), FLinieNummer, Value);
}

QString TLandmandsbrugertypeStateCO::tekst() const
{
    return Loaded(QStringLiteral("tekst"), FTekst);
}

void TLandmandsbrugertypeStateCO::Settekst(const QString &Value)
{
    SetField(QStringLiteral("tekst"), FTekst, Value);
}

void TLandmandsbrugertypeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLinie *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetbrugerType(source->brugerType());
    SetlinieNummer(source->linieNummer());
    Settekst(source->tekst());
}

void TLandmandsbrugertypeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TLandmandsbrugertypeState>();
        value->setId(ObjectID());
        value->setBrugerType(FBrugerType);
        value->setLinieNummer(FLinieNummer);
        value->setTekst(FTekst);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TLandmandsbrugertypeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FBrugerType = value->brugerType();
    FLinieNummer = value->linieNummer();
    FTekst = value->tekst();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<sikkerhed::TLandmandsbrugertypeState> TLandmandsbrugertypeStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<sikkerhed::TLandmandsbrugertypeState>();
    SetState(nullptr);
    return value;
}
