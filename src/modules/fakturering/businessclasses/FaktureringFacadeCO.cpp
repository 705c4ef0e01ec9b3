#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TFaktureringFacadeCO::TFaktureringFacadeCO() = default;

TFaktureringFacadeCO::~TFaktureringFacadeCO() = default;

void TFaktureringFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
}

void TFaktureringFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TFaktureringFacadeCO *>(Source))
        inherited::Assign(Source);
}

fakturering::TFaktureringFacadeStub &TFaktureringFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
    return *FStub;
}

// An import must not look done when the server refused something it cannot place on a sent object: then
// the refusals are raised, so that the import stops and shows them.
void TFaktureringFacadeCO::RefusalsOnObject(const TKOVObjectList *Objects,
    const QList<std::shared_ptr<generel::TInvalidStateState>> &Refusals, bool OrClassName)
{
    if (Refusals.isEmpty())
        return;
    std::unique_ptr<TMultiError> fejl(TMultiError::CreateFromStates(Refusals, true));
    const generel::TInvalidStateState &foerste = *Refusals.first();
    for (int i = 0; Objects && i < Objects->Count(); ++i) {
        TKOVForretningsKlasse *obj = Objects->Objects(i);
        if (obj->ObjectID() == foerste.objectID() || (OrClassName && obj->ObjectID() == foerste.cName())) {
            obj->SetError(fejl.release());
            return;
        }
    }
    EKOVSaveException ikkePlaceret(nullptr);
    ikkePlaceret.SetError(fejl.get());
    throw ikkePlaceret;
}

TKOVObjectList *TFaktureringFacadeCO::findKunder(TKundeSoegeParamStateCO *Soeg)
{
    return ReadList<TKundeStateCO>([&] { return Stub().findKunder(Soeg->GetState()); });
}

void TFaktureringFacadeCO::saveKundeListe(int SysNr, TKOVObjectList *Kunder, bool Markoer)
{
    generel::InvalidStateStates fejl;
    if (!Guarded(&HandleObjectSaveError, nullptr,
            [&] { Stub().saveKundeListe(SysNr, StatesOf<TKundeStateCO>(Kunder), Markoer, fejl); }))
        return;
    RefusalsOnObject(Kunder, fejl, false);
}

void TFaktureringFacadeCO::saveVareListe(int SysNr, bool KostprisInklMoms, bool SalgsprisInklMoms,
    TImportFilterStateCO *Filter, TKOVObjectList *Varer, bool Markoer)
{
    generel::InvalidStateStates fejl;
    const bool done = Guarded(&HandleObjectSaveError, nullptr, [&] {
        Stub().saveVareListe(SysNr, KostprisInklMoms, SalgsprisInklMoms, Filter->GetState(),
            StatesOf<TVareStateCO>(Varer), Markoer, fejl);
    });
    if (!done)
        return;
    RefusalsOnObject(Varer, fejl, true);
}

TKOVObjectList *TFaktureringFacadeCO::hentLogoer(int KredsNummer, int SystemNummer, int Nr)
{
    return ReadList<TLogoStateCO>([&] { return Stub().hentLogoer(KredsNummer, SystemNummer, Nr); });
}

void TFaktureringFacadeCO::saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().saveLogoer(StatesOf<TLogoStateCO>(List), KredsNummer, SystemNummer); });
}

TKOVObjectList *TFaktureringFacadeCO::listQiroFakturaSalgsPosterTilBetalingsMatch(
    TFakturaSalgListeSoegeParamStateCO *Soeg)
{
    return ReadList<TFakturaSalgListeStateCO>(
        [&] { return Stub().listQiroFakturaSalgsPosterTilBetalingsMatch(Soeg->GetState()); });
}
