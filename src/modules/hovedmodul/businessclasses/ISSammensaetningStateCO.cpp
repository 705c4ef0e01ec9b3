#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/main/ClientMemberCopy.h"

TISSammensaetningStateCO::TISSammensaetningStateCO()
    : FPartnerListe(std::make_unique<TKOVObjectList>())
{
    // Known to the identity map as a list of participants, so a participant deleted on the client
    // leaves it.
    FPartnerListe->SetListClass(TISOplStateCO::StaticClass());
    TaskBroker()->AddObjectList(FPartnerListe.get(), TISOplStateCO::StaticClass());
}

TISSammensaetningStateCO::~TISSammensaetningStateCO()
{
    FPartnerListe->ClearItems();
}

void TISSammensaetningStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TISSammensaetningStateCO::AssignMembers);
    if (!source)
        return;
    FPartnerListe->Assign(source->FPartnerListe.get());
}

// The open end travels as 99991231, set in the held line itself.
void TISSammensaetningStateCO::BeforeSend()
{
    if (FPartnerShip && FPartnerShip->datoTil() == 0)
        FPartnerShip->setDatoTil(TISOplStateCO::OpenEndDate);
}

// Reading a value also rebuilds partnerListe through the identity map; a participant value that cannot
// be taken over (a date the calendar does not know) fails the read with its error.
void TISSammensaetningStateCO::AfterLoad()
{
    if (FPartnerShip && FPartnerShip->datoTil() == TISOplStateCO::OpenEndDate)
        FPartnerShip->setDatoTil(0);
    RebuildPartnerListe();
}

void TISSammensaetningStateCO::RebuildPartnerListe()
{
    if (FPartner.isEmpty()) {
        FPartnerListe->ClearItems();
        return;
    }
    const std::unique_ptr<TKOVHint> hint(TISOplStateCO::StaticClass()->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    // A participant already loaded is refreshed from its newer value, not made twice; the old
    // elements are released only after the listing, so one held by this list alone lives on.
    corbaHint->SetRefresh(true);
    corbaHint->SetStates(QList<std::shared_ptr<TValueState>>(FPartner.cbegin(), FPartner.cend()));
    std::unique_ptr<TKOVObjectList> participants;
    try {
        participants.reset(TISOplStateCO::StaticClass()->List(hint.get()));
    } catch (...) {
        // The held lines no longer match the participants: show none rather than the old ones.
        FPartnerListe->ClearItems();
        throw;
    }
    FPartnerListe->Assign(participants.get());
    participants->ClearItems();
}
