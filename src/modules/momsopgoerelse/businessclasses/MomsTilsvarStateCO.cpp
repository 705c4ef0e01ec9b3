#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/ClientMemberCopy.h"

TMomsTilsvarStateCO::TMomsTilsvarStateCO()
    : FMomslinierObjectList(std::make_unique<TKOVObjectList>())
{
    // Known to the identity map as a list of lines, so a line deleted on the client leaves it.
    FMomslinierObjectList->SetListClass(TMomsTilsvarLinieStateCO::StaticClass());
    TaskBroker()->AddObjectList(FMomslinierObjectList.get(), TMomsTilsvarLinieStateCO::StaticClass());
}

TMomsTilsvarStateCO::~TMomsTilsvarStateCO()
{
    FMomslinierObjectList->ClearItems();
}

void TMomsTilsvarStateCO::CreateNew()
{
    inherited::CreateNew();
    SetsenrRet(u' ');
    Settilstand(u' ');
    Setversion(NyVersion);
    SetorgId(ObjectID());
}

void TMomsTilsvarStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TMomsTilsvarStateCO::AssignMembers);
    if (!source)
        return;
    FMomslinierObjectList->Assign(source->FMomslinierObjectList.get());
}

void TMomsTilsvarStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<momsopgoerelse::TMomsTilsvarState>();
        momsopgoerelse::MomsTilsvarLinieStateArray linier;
        for (int i = 0; i < FMomslinierObjectList->Count(); ++i)
            linier.append(static_cast<TMomsTilsvarLinieStateCO *>(FMomslinierObjectList->Objects(i))->GetState());
        FMomslinier = linier;
        MembersToValue(*value);
        SetState(value);
        return;
    }
    // The lines follow every value received, also one without an id.
    if (const auto value = StateAs<momsopgoerelse::TMomsTilsvarState>()) {
        FMomslinier = value->momslinier();
        RebuildLinier();
    }
    ClientMemberCopy::LoadState(
        *this, &TMomsTilsvarStateCO::MembersFromValue, [](const momsopgoerelse::TMomsTilsvarState &) {});
}

// A line already alive is refreshed from its newer value, not made twice; the old elements are released
// only after the listing, so one held by this list alone lives on.
void TMomsTilsvarStateCO::RebuildLinier()
{
    const std::unique_ptr<TKOVHint> hint(TMomsTilsvarLinieStateCO::StaticClass()->CreateHint());
    auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
    corbaHint->SetRefresh(true);
    corbaHint->SetStates(QList<std::shared_ptr<TValueState>>(FMomslinier.cbegin(), FMomslinier.cend()));
    const std::unique_ptr<TKOVObjectList> linier(TMomsTilsvarLinieStateCO::StaticClass()->List(hint.get()));
    FMomslinierObjectList->Assign(linier.get());
    linier->ClearItems();
}
