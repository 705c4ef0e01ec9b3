#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/FacadeCalls.h"

KOV_BEGIN_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TDataoverforselFacadeCO::TDataoverforselFacadeCO() = default;

TDataoverforselFacadeCO::~TDataoverforselFacadeCO() = default;

void TDataoverforselFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<dataoverforsel::TDataoverforselFacadeStub>();
}

void TDataoverforselFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TDataoverforselFacadeCO *>(Source))
        inherited::Assign(Source);
}

dataoverforsel::TDataoverforselFacadeStub &TDataoverforselFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<dataoverforsel::TDataoverforselFacadeStub>();
    return *FStub;
}

int TDataoverforselFacadeCO::hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr)
{
    return Guarded(&HandleCallError, true,
        [&] { return Stub().hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(Cvr, Dato, ProjNr, Virknr); });
}

TKOVObjectList *TDataoverforselFacadeCO::ListKredsPostkasser()
{
    return FacadeCalls::ReadList<TKredsPostkasseStateCO>(
        [&] { return Stub().ListKredsPostkasser(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

template<class TOperation>
void TDataoverforselFacadeCO::PostkasseKald(
    TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl, TOperation Operation)
{
    Fejl = nullptr;
    generel::InvalidStateStates fejl;
    if (!Guarded(&HandleCallError, false, [&] { (Stub().*Operation)(Postkasse->GetState(), fejl); }))
        return;
    if (!fejl.isEmpty())
        Fejl = lavPosteringError(fejl, false);
}

void TDataoverforselFacadeCO::GemKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &dataoverforsel::TDataoverforselFacadeStub::GemKredsPostkasse);
}

void TDataoverforselFacadeCO::SletKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &dataoverforsel::TDataoverforselFacadeStub::SletKredsPostkasse);
}

void TDataoverforselFacadeCO::OpretKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &dataoverforsel::TDataoverforselFacadeStub::OpretKredsPostkasse);
}

TPosteringError *TDataoverforselFacadeCO::lavPosteringError(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    return TPosteringError::Create(InvalidStates, AsQuestions);
}
