#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace {

// The user type a new user gets from the user who creates it; 0 leaves it unset.
int NyBrugertype(const TSystemKlasse &System)
{
    switch (System.aktuelBrugertype()) {
    case 10:
        return System.systemAdministrator() ? 21 : 10;
    case 12:
        return 12;
    case 21:
        return 20;
    default:
        return 0;
    }
}

} // namespace

TBrugerStateCO::TBrugerStateCO() = default;

TBrugerStateCO::~TBrugerStateCO() = default;

void TBrugerStateCO::CreateNew()
{
    // Read before the object is registered, so that a missing system object leaves nothing behind.
    const int brugertype = NyBrugertype(FacadeCalls::System());
    inherited::CreateNew();
    if (brugertype != 0)
        SetbrugerType(brugertype);
    FEjendomsNummer = NullInt;
}

void TBrugerStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBrugerStateCO::AssignMembers);
    if (!source)
        return;
    SetbrugerID(source->brugerID());
    SetkredsID(source->kredsID());
    // The copy sends what the source would send: its stored password, or the one typed into it.
    FServerPassword = source->FServerPassword;
    Setpassword(source->password());
}

void TBrugerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TBrugerState>();
        MembersToValue(*value);
        value->setKredsID(TSikkerhedFacadeCO::EnCryptString(FKredsID));
        value->setBrugerID(TSikkerhedFacadeCO::EnCryptString(FBrugerID));
        value->setPassword(FPassword.isEmpty() ? FServerPassword : TSikkerhedFacadeCO::EnCryptString(FPassword));
        SetState(value);
        return;
    }
    // The ids first: a user id that does not decipher stops the load before a field changed, so no
    // enciphered text is ever held as a clear one.
    QString brugerID;
    QString kredsID;
    ClientMemberCopy::LoadState(
        *this, &TBrugerStateCO::MembersFromValue,
        [&](const sikkerhed::TBrugerState &Value) {
            brugerID = TSikkerhedFacadeCO::DeCryptString(Value.brugerID());
            kredsID = Value.kredsID().isEmpty() ? QString() : TSikkerhedFacadeCO::DeCryptString(Value.kredsID());
        },
        [&](const sikkerhed::TBrugerState &Value) {
            FBrugerID = brugerID;
            FKredsID = kredsID;
            FEjendomsNummer = IntToNull(FEjendomsNummer);
            FKredsNummer = IntToNull(FKredsNummer);
            FServerPassword = Value.password();
            FPassword.clear();
        });
}
