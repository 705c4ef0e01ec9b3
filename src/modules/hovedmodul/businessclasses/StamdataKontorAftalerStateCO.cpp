/*
 * Moves the office agreements between client fields and wire value, translating the
 * dispatch-address code between the integer null and 0.
 */
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/main/ClientMemberCopy.h"

TStamdataKontorAftalerStateCO::TStamdataKontorAftalerStateCO() = default;

TStamdataKontorAftalerStateCO::~TStamdataKontorAftalerStateCO() = default;

void TStamdataKontorAftalerStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataKontorAftalerStateCO::AssignMembers);
}

void TStamdataKontorAftalerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataKontorAftalerState>();
        MembersToValue(*value);
        // Overrides what MembersToValue wrote, because a loaded field can hold the integer null
        // and the wire has 0 for it.
        value->setKodeForsendelsesAdresse(IntFromNull(FKodeForsendelsesAdresse));
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TStamdataKontorAftalerStateCO::MembersFromValue, [&](const hovedmodul::TStamdataKontorAftalerState &) {
            // Reads the field, not the value, so the members must be loaded first.
            FKodeForsendelsesAdresse = IntToNull(FKodeForsendelsesAdresse);
        });
}
