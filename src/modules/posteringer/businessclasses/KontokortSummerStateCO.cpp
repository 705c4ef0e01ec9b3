#include "modules/posteringer/businessclasses/KontokortSummerStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSummer = TKontokortSummerStateCO;

KOV_BEGIN_CLASS(TKontokortSummerStateCO, TQ27CorbaObject)
    .Property("id", &TSummer::id, &TSummer::Setid)
    .Property("kontoTekst", &TSummer::kontoTekst, &TSummer::SetkontoTekst)
    .Property("skatBelob", &TSummer::skatBelob, &TSummer::SetskatBelob)
    .Property("skatKvantum1", &TSummer::skatKvantum1, &TSummer::SetskatKvantum1)
    .Property("skatKvantum2", &TSummer::skatKvantum2, &TSummer::SetskatKvantum2)
    .Property("driftBelob", &TSummer::driftBelob, &TSummer::SetdriftBelob)
    .Property("driftKvantum1", &TSummer::driftKvantum1, &TSummer::SetdriftKvantum1)
    .Property("driftKvantum2", &TSummer::driftKvantum2, &TSummer::SetdriftKvantum2);
KOV_END_CLASS

TKontokortSummerStateCO::TKontokortSummerStateCO() = default;

TKontokortSummerStateCO::~TKontokortSummerStateCO() = default;

void TKontokortSummerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSummer *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetkontoTekst(source->kontoTekst());
    SetskatBelob(source->skatBelob());
    SetskatKvantum1(source->skatKvantum1());
    SetskatKvantum2(source->skatKvantum2());
    SetdriftBelob(source->driftBelob());
    SetdriftKvantum1(source->driftKvantum1());
    SetdriftKvantum2(source->driftKvantum2());
}

void TKontokortSummerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TKontokortSummerState>();
        value->setId(FId);
        value->setSkatKvantum2(FSkatKvantum2);
        value->setSkatKvantum1(FSkatKvantum1);
        value->setSkatBelob(FSkatBelob);
        value->setDriftKvantum2(FDriftKvantum2);
        value->setDriftKvantum1(FDriftKvantum1);
        value->setDriftBelob(FDriftBelob);
        value->setKontoTekst(FKontoTekst);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TKontokortSummerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FKontoTekst = value->kontoTekst();
    FSkatBelob = value->skatBelob();
    FSkatKvantum1 = value->skatKvantum1();
    FSkatKvantum2 = value->skatKvantum2();
    FDriftBelob = value->driftBelob();
    FDriftKvantum1 = value->driftKvantum1();
    FDriftKvantum2 = value->driftKvantum2();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
