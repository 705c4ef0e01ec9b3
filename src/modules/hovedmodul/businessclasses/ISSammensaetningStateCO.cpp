#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"

KOV_BEGIN_CLASS(TISSammensaetningStateCO, TQ27CorbaObject)
    .Property("id", &TISSammensaetningStateCO::id, &TISSammensaetningStateCO::Setid)
    .Property("newPartnership", &TISSammensaetningStateCO::newPartnership, &TISSammensaetningStateCO::SetnewPartnership)
    .ReadOnly("partnerListe", &TISSammensaetningStateCO::partnerListe);
KOV_END_CLASS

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

void TISSammensaetningStateCO::SetpartnerShip(const std::shared_ptr<hovedmodul::TISOplState> &Value)
{
    SetField(QStringLiteral("partnerShip"), FPartnerShip, Value);
}

void TISSammensaetningStateCO::Setpartner(const QList<std::shared_ptr<hovedmodul::TISOplState>> &Value)
{
    SetField(QStringLiteral("partner"), FPartner, Value);
}

void TISSammensaetningStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TISSammensaetningStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetnewPartnership(source->newPartnership());
    SetpartnerShip(source->partnerShip());
    Setpartner(source->partner());
    FPartnerListe->Assign(source->FPartnerListe.get());
}

void TISSammensaetningStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The open end travels as 99991231, set in the held line itself.
        if (FPartnerShip && FPartnerShip->datoTil() == 0)
            FPartnerShip->setDatoTil(TISOplStateCO::OpenEndDate);
        auto value = std::make_shared<hovedmodul::TISSammensaetningState>();
        value->setId(FId);
        value->setNewPartnership(FNewPartnership);
        value->setPartnerShip(FPartnerShip);
        value->setPartner(FPartner);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TISSammensaetningState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FNewPartnership = value->newPartnership();
    FPartnerShip = value->partnerShip();
    FPartner = value->partner();
    if (FPartnerShip && FPartnerShip->datoTil() == TISOplStateCO::OpenEndDate)
        FPartnerShip->setDatoTil(0);
    RebuildPartnerListe();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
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

std::shared_ptr<hovedmodul::TISSammensaetningState> TISSammensaetningStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TISSammensaetningState>();
    SetState(nullptr);
    return value;
}
