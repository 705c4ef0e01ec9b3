#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSammentael = TStatusBilledeSammentaelStateCO;

KOV_BEGIN_CLASS(TStatusBilledeSammentaelStateCO, TQ27CorbaObject)
    .Property("faerdiggoerelseAccepterede", &TSammentael::faerdiggoerelseAccepterede,
        &TSammentael::SetfaerdiggoerelseAccepterede)
    .Property(
        "faerdiggoerelseAdvarsler", &TSammentael::faerdiggoerelseAdvarsler, &TSammentael::SetfaerdiggoerelseAdvarsler)
    .Property("faerdiggoerelseFejl", &TSammentael::faerdiggoerelseFejl, &TSammentael::SetfaerdiggoerelseFejl)
    .Property("opgavevalgAccepterede", &TSammentael::opgavevalgAccepterede, &TSammentael::SetopgavevalgAccepterede)
    .Property("opgavevalgAdvarsler", &TSammentael::opgavevalgAdvarsler, &TSammentael::SetopgavevalgAdvarsler)
    .Property("opgavevalgFejl", &TSammentael::opgavevalgFejl, &TSammentael::SetopgavevalgFejl);
KOV_END_CLASS

TStatusBilledeSammentaelStateCO::TStatusBilledeSammentaelStateCO() = default;

TStatusBilledeSammentaelStateCO::~TStatusBilledeSammentaelStateCO() = default;

void TStatusBilledeSammentaelStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSammentael *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetfaerdiggoerelseAccepterede(source->faerdiggoerelseAccepterede());
    SetfaerdiggoerelseAdvarsler(source->faerdiggoerelseAdvarsler());
    SetfaerdiggoerelseFejl(source->faerdiggoerelseFejl());
    SetopgavevalgAccepterede(source->opgavevalgAccepterede());
    SetopgavevalgAdvarsler(source->opgavevalgAdvarsler());
    SetopgavevalgFejl(source->opgavevalgFejl());
}

void TStatusBilledeSammentaelStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusBilledeSammentaelState>();
        value->setId(ObjectID());
        value->setFaerdiggoerelseFejl(FFaerdiggoerelseFejl);
        value->setFaerdiggoerelseAdvarsler(FFaerdiggoerelseAdvarsler);
        value->setFaerdiggoerelseAccepterede(FFaerdiggoerelseAccepterede);
        value->setOpgavevalgFejl(FOpgavevalgFejl);
        value->setOpgavevalgAdvarsler(FOpgavevalgAdvarsler);
        value->setOpgavevalgAccepterede(FOpgavevalgAccepterede);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusBilledeSammentaelState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFaerdiggoerelseFejl = value->faerdiggoerelseFejl();
    FFaerdiggoerelseAdvarsler = value->faerdiggoerelseAdvarsler();
    FFaerdiggoerelseAccepterede = value->faerdiggoerelseAccepterede();
    FOpgavevalgFejl = value->opgavevalgFejl();
    FOpgavevalgAdvarsler = value->opgavevalgAdvarsler();
    FOpgavevalgAccepterede = value->opgavevalgAccepterede();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
