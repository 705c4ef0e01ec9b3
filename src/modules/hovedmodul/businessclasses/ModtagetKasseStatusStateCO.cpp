#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

// The screen reads a flag per month: a short list from the server or a caller counts the missing
// months as not received.
QList<bool> WithEveryMonth(QList<bool> Flags)
{
    while (Flags.size() < TModtagetKasseStatusStateCO::Maaneder)
        Flags.append(false);
    return Flags;
}

} // namespace

TModtagetKasseStatusStateCO::~TModtagetKasseStatusStateCO() = default;

void TModtagetKasseStatusStateCO::CreateNew()
{
    inherited::CreateNew();
    FModtaget = WithEveryMonth({});
}

void TModtagetKasseStatusStateCO::Setmodtaget(const QList<bool> &Value)
{
    SetField(QStringLiteral("modtaget"), FModtaget, WithEveryMonth(Value));
}

void TModtagetKasseStatusStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TModtagetKasseStatusStateCO::AssignMembers);
}

void TModtagetKasseStatusStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    // Names are stored with "*" for a blank; the object holds them as shown.
    auto blanks = qScopeGuard([this] { FEjendomsEjerNavn.replace(QLatin1Char('*'), QLatin1Char(' ')); });
    if (Save) {
        auto value = std::make_shared<hovedmodul::TModtagetKasseStatusState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TModtagetKasseStatusStateCO::MembersFromValue,
        [&](const hovedmodul::TModtagetKasseStatusState &) { FModtaget = WithEveryMonth(FModtaget); });
}
