#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSoegeParam = TListProduktionsGreneSoegeParamStateCO;
using kontoplanovrige::ListTyper;

KOV_BEGIN_CLASS(TListProduktionsGreneSoegeParamStateCO, TQ27CorbaObject)
    .Property("antal", &TSoegeParam::antal, &TSoegeParam::Setantal)
    .Property("fraProduktionsGren", &TSoegeParam::fraProduktionsGren, &TSoegeParam::SetfraProduktionsGren)
    .Property("fremad", &TSoegeParam::fremad, &TSoegeParam::Setfremad)
    .Property("kredsNummer", &TSoegeParam::kredsNummer, &TSoegeParam::SetkredsNummer)
    .Property("listType", &TSoegeParam::listType, &TSoegeParam::SetlistType)
    .Type("ListTyper")
    .Property("systemNummer", &TSoegeParam::systemNummer, &TSoegeParam::SetsystemNummer);
KOV_END_CLASS

TListProduktionsGreneSoegeParamStateCO::TListProduktionsGreneSoegeParamStateCO() = default;

TListProduktionsGreneSoegeParamStateCO::~TListProduktionsGreneSoegeParamStateCO() = default;

ListTyper TListProduktionsGreneSoegeParamStateCO::listType() const
{
    return static_cast<ListTyper>(Loaded(QStringLiteral("listType"), FListType));
}

void TListProduktionsGreneSoegeParamStateCO::SetlistType(ListTyper Value)
{
    SetField(QStringLiteral("listType"), FListType, static_cast<int>(Value));
}

void TListProduktionsGreneSoegeParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSoegeParam *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setantal(source->antal());
    SetfraProduktionsGren(source->fraProduktionsGren());
    Setfremad(source->fremad());
    SetkredsNummer(source->kredsNummer());
    SetlistType(source->listType());
    SetsystemNummer(source->systemNummer());
}

void TListProduktionsGreneSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (!Save)
        return;
    auto value = std::make_shared<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
    value->setId(ObjectID());
    value->setKredsNummer(FKredsNummer);
    value->setSystemNummer(FSystemNummer);
    value->setListType(static_cast<ListTyper>(FListType));
    value->setFraProduktionsGren(FFraProduktionsGren);
    value->setAntal(FAntal);
    value->setFremad(FFremad);
    SetState(value);
}

std::shared_ptr<kontoplanovrige::TListProduktionsGreneSoegeParamState>
TListProduktionsGreneSoegeParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
    SetState(nullptr);
    return value;
}
