#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TStamdataTekstStateCO, TQ27CorbaObject)
    .Property("tekst", &TStamdataTekstStateCO::tekst, &TStamdataTekstStateCO::Settekst);
KOV_END_CLASS

TStamdataTekstStateCO::TStamdataTekstStateCO() = default;

TStamdataTekstStateCO::~TStamdataTekstStateCO() = default;

QString TStamdataTekstStateCO::tekst() const
{
    return Loaded(QStringLiteral("tekst"), FTekst);
}

void TStamdataTekstStateCO::Settekst(const QString &Value)
{
    SetField(QStringLiteral("tekst"), FTekst, Value);
}

void TStamdataTekstStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataTekstStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Settekst(source->tekst());
}

void TStamdataTekstStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataTekstState>();
        value->setId(ObjectID());
        value->setTekst(FTekst);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataTekstState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FTekst = value->tekst();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataTekstState> TStamdataTekstStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataTekstState>();
    SetState(nullptr);
    return value;
}
