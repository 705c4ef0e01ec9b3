#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/SystemKlasse.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TUdskrifterFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TUdskrifterFacadeCO::TUdskrifterFacadeCO() = default;

TUdskrifterFacadeCO::~TUdskrifterFacadeCO() = default;

void TUdskrifterFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<udskrifter::TUdskrifterFacadeStub>();
}

void TUdskrifterFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TUdskrifterFacadeCO *>(Source))
        inherited::Assign(Source);
}

udskrifter::TUdskrifterFacadeStub &TUdskrifterFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<udskrifter::TUdskrifterFacadeStub>();
    return *FStub;
}

TKOVObjectList *TUdskrifterFacadeCO::listDialogueDeploy()
{
    return ReadList<TDialogueDeployStateCO>([&] { return Stub().listDialogueDeploy(); });
}

void TUdskrifterFacadeCO::saveDialogueDeploy(const QList<TDialogueDeployStateCO *> &Pakker)
{
    udskrifter::DialogueDeployStateArray states;
    for (TDialogueDeployStateCO *pakke : Pakker)
        states.append(pakke->GetState());
    Guarded(&HandleSaveError, nullptr, [&] { Stub().saveDialogueDeploy(states); });
}

void TUdskrifterFacadeCO::sletDLFUdskrifter(int SystemNummer, int BestillingsNummer)
{
    Guarded(&HandleCallError, true, [&] { Stub().sletDLFUdskrifter(SystemNummer, BestillingsNummer); });
}

bool TUdskrifterFacadeCO::udskrivKredsUdskrift(int /*Kredsnr*/, int FraDato, int TilDato)
{
    return Guarded(&HandleCallError, true,
        [&] { return Stub().udskrivKredsUdskrift(System().aktuelKredsnr(), FraDato, TilDato); });
}
