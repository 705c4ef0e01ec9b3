/*
 * Carries the search criteria between the client members and the server value, with BILAG_DESC as
 * the order until another is set. Saving builds a fresh value each time; loading adds no
 * conversion of its own.
 */
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"

#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "modules/main/ClientMemberCopy.h"

TArkivBilagSoegeParamStateCO::TArkivBilagSoegeParamStateCO()
{
    FSortOrder = static_cast<int>(arkiv::BilagSoegSortOrder::BILAG_DESC);
}

TArkivBilagSoegeParamStateCO::~TArkivBilagSoegeParamStateCO() = default;

void TArkivBilagSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<arkiv::TArkivBilagSoegeParamState>();
        // Runs before the two amount setters, whose null-to-0 results must be what remains in the
        // value.
        MembersToValue(*value);
        value->setFraBeloeb(FloatFromNull(FFraBeloeb));
        value->setTilBeloeb(FloatFromNull(FTilBeloeb));
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TArkivBilagSoegeParamStateCO::MembersFromValue, [](const arkiv::TArkivBilagSoegeParamState &) {});
}
