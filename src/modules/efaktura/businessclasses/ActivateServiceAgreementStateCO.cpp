/*
 * Keeps the CVR number in 64 bits beside the generated members and carries it along whenever these
 * are copied, sent or loaded. CopyState(true) builds a fresh state from the members, and
 * CopyState(false) fills the members from a state.
 */
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"

#include <limits>

#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "modules/main/ClientMemberCopy.h"
#include "platform/Exception.h"

TActivateServiceAgreementStateCO::TActivateServiceAgreementStateCO() = default;

TActivateServiceAgreementStateCO::~TActivateServiceAgreementStateCO() = default;

qint64 TActivateServiceAgreementStateCO::cvr() const
{
    return Loaded(QStringLiteral("cvr"), FCvr);
}

void TActivateServiceAgreementStateCO::Setcvr(qint64 Value)
{
    SetField(QStringLiteral("cvr"), FCvr, Value);
}

void TActivateServiceAgreementStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TActivateServiceAgreementStateCO::AssignMembers);
    if (source)
        Setcvr(source->cvr());
}

void TActivateServiceAgreementStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // Its low 32 bits would register the agreement under another company.
        if (FCvr < std::numeric_limits<qint32>::min() || FCvr > std::numeric_limits<qint32>::max())
            throw EKOVFrameworkError(QStringLiteral("The CVR number %1 does not fit the registration").arg(FCvr));
        auto value = std::make_shared<efaktura::TActivateServiceAgreementState>();
        MembersToValue(*value);
        // The range check makes this cast exact; without it 4294967297 would be sent as 1. A
        // refused number raises before SetState, so no new state is set.
        value->setCvr(static_cast<qint32>(FCvr));
        SetState(value);
        return;
    }
    // Loading needs no range check, as 32 bits always fit in the 64-bit field.
    ClientMemberCopy::LoadState(*this, &TActivateServiceAgreementStateCO::MembersFromValue,
        [this](const efaktura::TActivateServiceAgreementState &Value) { FCvr = Value.cvr(); });
}
