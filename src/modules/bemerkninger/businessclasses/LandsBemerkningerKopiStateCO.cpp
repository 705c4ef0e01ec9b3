#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"

namespace {
constexpr int kIngenAfsnit = -1;

void Replace(int &Field, int From, int To)
{
    if (Field == From)
        Field = To;
}
} // namespace

TLandsBemerkningerKopiStateCO::TLandsBemerkningerKopiStateCO() = default;

TLandsBemerkningerKopiStateCO::~TLandsBemerkningerKopiStateCO() = default;

void TLandsBemerkningerKopiStateCO::CreateNew()
{
    inherited::CreateNew();
    SetbestillingsNummerFra(NullInt);
    SetafsnitFra(NullInt);
    SetdelafsnitFra(NullInt);
    SetbestillingsNummerTil(NullInt);
}

void TLandsBemerkningerKopiStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<bemerkninger::TLandsBemerkningerKopiState>();
        MembersToValue(*value);
        SetState(value);
        Replace(FAfsnitFra, NullInt, kIngenAfsnit);
        Replace(FDelafsnitFra, NullInt, kIngenAfsnit);
        return;
    }
    const auto value = StateAs<bemerkninger::TLandsBemerkningerKopiState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    Replace(FAfsnitFra, kIngenAfsnit, NullInt);
    Replace(FDelafsnitFra, kIngenAfsnit, NullInt);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
