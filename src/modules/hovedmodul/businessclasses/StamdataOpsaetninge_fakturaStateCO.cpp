/*
 * Carries the e-invoice setup to and from the wire and keeps both forms of the first creditor
 * account in step: the account object decides on a save, the number on a load.
 */
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/main/ClientMemberCopy.h"

TStamdataOpsaetninge_fakturaStateCO::TStamdataOpsaetninge_fakturaStateCO()
    : FStartDaKontoTmp(std::make_unique<TQ27KontoNr>(this, QStringLiteral("startDaKontoTmp")))
{ }

// Defined here because destroying the unique_ptr needs the full TQ27KontoNr, which the header only
// declares.
TStamdataOpsaetninge_fakturaStateCO::~TStamdataOpsaetninge_fakturaStateCO() = default;

void TStamdataOpsaetninge_fakturaStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataOpsaetninge_fakturaStateCO::AssignMembers);
}

void TStamdataOpsaetninge_fakturaStateCO::SetstartDaKontoTmp(TQ27KontoNr *Value)
{
    FStartDaKontoTmp->Assign(Value);
}

void TStamdataOpsaetninge_fakturaStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The screen edits the account object; the wire has the number, 0 for no account.
        const int konto = FStartDaKontoTmp->AsInteger();
        // Must be set before MembersToValue reads the members: -1 is sent as 0, 1234 as 1234.
        FStartDaKonto = konto == TQ27KontoNr::NullValue ? 0 : konto;
        auto value = std::make_shared<hovedmodul::TStamdataOpsaetninge_fakturaState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TStamdataOpsaetninge_fakturaStateCO::MembersFromValue,
        [&](const hovedmodul::TStamdataOpsaetninge_fakturaState &) {
            // Needs the number just loaded: 0 becomes -1, 1234 stays 1234.
            FStartDaKontoTmp->SetAsInteger(FStartDaKonto == 0 ? TQ27KontoNr::NullValue : FStartDaKonto);
        });
}
