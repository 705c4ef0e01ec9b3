#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVSENumber.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/LevelMarkers.h"

TStederStateCO::TStederStateCO()
    : FSENr(std::make_unique<TKOVSENumber>(this, QStringLiteral("sENr")))
{
    FSENr->Validation()->CheckLength = false;
    FSENr->Validation()->CheckModulus = false;
}

TStederStateCO::~TStederStateCO() = default;

TKOVSENumber *TStederStateCO::sENr() const
{
    return Loaded(QStringLiteral("sENr"), FSENr).get();
}

void TStederStateCO::SetsENr(TKOVSENumber *Value)
{
    FSENr->Assign(Value);
}

void TStederStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}

void TStederStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FSeNummer = FSENr->AsInteger();
        auto value = std::make_shared<kontoplanovrige::TStederState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TStederStateCO::MembersFromValue,
        [&](const kontoplanovrige::TStederState &Value) {
            // The SE number first: a value it refuses stops the load before anything changed. It is written
            // like the fields, without an edit-log entry or a notice of its own. A negative SE number (the
            // server's empty integer) is no SE number rather than a place that cannot be read.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FSENr->SetAsInteger(qMax(Value.seNummer(), 0));
        },
        [](const kontoplanovrige::TStederState &) {});
}
