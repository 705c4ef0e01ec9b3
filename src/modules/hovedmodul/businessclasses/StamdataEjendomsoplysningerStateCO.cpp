#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVSENumber.h"
#include "modules/main/ClientMemberCopy.h"

TStamdataEjendomsoplysningerStateCO::TStamdataEjendomsoplysningerStateCO()
    : FSeNr(std::make_unique<TKOVSENumber>(this, QStringLiteral("seNr")))
    , FSeNrSted0(std::make_unique<TKOVSENumber>(this, QStringLiteral("seNrSted0")))
{
    // Any all-digit number up to the field's width is accepted: CVR and SE numbers of other lengths
    // and without a valid check digit occur in the data.
    for (TKOVSENumber *nummer : {FSeNr.get(), FSeNrSted0.get()}) {
        nummer->Validation()->CheckLength = false;
        nummer->Validation()->CheckModulus = false;
    }
}

TStamdataEjendomsoplysningerStateCO::~TStamdataEjendomsoplysningerStateCO() = default;

void TStamdataEjendomsoplysningerStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataEjendomsoplysningerStateCO::AssignMembers);
}

void TStamdataEjendomsoplysningerStateCO::SetseNr(TKOVSENumber *Value)
{
    FSeNr->Assign(Value);
}

void TStamdataEjendomsoplysningerStateCO::SetseNrSted0(TKOVSENumber *Value)
{
    FSeNrSted0->Assign(Value);
}

void TStamdataEjendomsoplysningerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataEjendomsoplysningerState>();
        MembersToValue(*value);
        value->setSeNr(FSeNr->AsInteger());
        value->setSeNrSted0(FSeNrSted0->AsInteger());
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TStamdataEjendomsoplysningerStateCO::MembersFromValue,
        [&](const hovedmodul::TStamdataEjendomsoplysningerState &Value) {
            // The SE numbers first: a number they refuse stops the load before a field changed.
            FSeNr->SetAsInteger(Value.seNr());
            FSeNrSted0->SetAsInteger(Value.seNrSted0());
        },
        [](const hovedmodul::TStamdataEjendomsoplysningerState &) {});
}
