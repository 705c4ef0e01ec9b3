/*
 * Sets up a new copy order and carries its members to and from the server value, switching an
 * unset section between the integer null and -1 on the way.
 */
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "modules/main/ClientMemberCopy.h"

namespace {
constexpr int kIngenAfsnit = -1;

// Touches only an exact match: with From -1, a section of 3 stays 3.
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
        // Comes after the value is built from the members, so this changes the members and not
        // that value; a later save starts from -1.
        Replace(FAfsnitFra, NullInt, kIngenAfsnit);
        Replace(FDelafsnitFra, NullInt, kIngenAfsnit);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TLandsBemerkningerKopiStateCO::MembersFromValue,
        [&](const bemerkninger::TLandsBemerkningerKopiState &) {
            // Reverses the replacement made on saving, so an unset section read from the server is
            // the null again, as in a new order.
            Replace(FAfsnitFra, kIngenAfsnit, NullInt);
            Replace(FDelafsnitFra, kIngenAfsnit, NullInt);
        });
}
