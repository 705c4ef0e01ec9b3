#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOmraade = THjaelpeOmraadeStateCO;

KOV_BEGIN_CLASS(THjaelpeOmraadeStateCO, TQ27CorbaObject)
    .Property("omraadeNr", &TOmraade::omraadeNr, &TOmraade::SetomraadeNr)
    .Property("omraadeNavn", &TOmraade::omraadeNavn, &TOmraade::SetomraadeNavn);
KOV_END_CLASS

THjaelpeOmraadeStateCO::THjaelpeOmraadeStateCO() = default;

THjaelpeOmraadeStateCO::~THjaelpeOmraadeStateCO() = default;

int THjaelpeOmraadeStateCO::omraadeNr() const
{
    return Loaded(QStringLiteral("omraadeNr"), FOmraadeNr);
}

void THjaelpeOmraadeStateCO::SetomraadeNr(int Value)
{
    SetField(QStringLiteral("omraadeNr"), FOmraadeNr, Value);
}

QString THjaelpeOmraadeStateCO::omraadeNavn() const
{
    return Loaded(QStringLiteral("omraadeNavn"), FOmraadeNavn);
}

void THjaelpeOmraadeStateCO::SetomraadeNavn(const QString &Value)
{
    SetField(QStringLiteral("omraadeNavn"), FOmraadeNavn, Value);
}

void THjaelpeOmraadeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOmraade *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetomraadeNr(source->omraadeNr());
    SetomraadeNavn(source->omraadeNavn());
}

void THjaelpeOmraadeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::THjaelpeOmraadeState>();
        value->setId(ObjectID());
        value->setOmraadeNr(IntFromNull(FOmraadeNr));
        value->setOmraadeNavn(FOmraadeNavn);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::THjaelpeOmraadeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FOmraadeNr = value->omraadeNr();
    FOmraadeNavn = value->omraadeNavn();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::THjaelpeOmraadeState> THjaelpeOmraadeStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::THjaelpeOmraadeState>();
    SetState(nullptr);
    return value;
}
