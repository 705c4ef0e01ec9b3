#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"

using namespace FacadeCalls;

namespace {

TKOVError *BestillingFejlAf(const std::exception &E)
{
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E))
        return TKOVCorbaFacade::ErrorFromException(*invalid);
    if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E)) {
        if (const TKOVError *fejl = gem->Error())
            return fejl->Clone();
    }
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::IsConnectionLost(E) ? TQ27CorbaFacade::ErrConnectionLost
                                                                          : TQ27CorbaFacade::ErrUnknownServerError);
}

// The object-save mapping; while the program closes, where that mapping stays quiet, the line gets the
// same error and EKOVSaveException is raised all the same: a save that failed never returns as done.
[[noreturn]] void BestillingIkkeGemt(const std::exception &E, TKOVCorbaObject *Linie)
{
    TQ27CorbaFacade::HandleObjectSaveError(E, Linie);
    std::unique_ptr<TKOVError> fejl(BestillingFejlAf(E));
    Linie->SetStored(!TKOVCorbaObject::IsNewID(Linie));
    Linie->SetError(fejl.release());
    throw EKOVSaveException(Linie);
}

template<class TCall>
void GemTekstSumLinie(TTekstSumLinierStateCO *Linie, TCall Call)
{
    // Outside the mapping: a failure to build the value reaches the caller as it is.
    Linie->SaveObject();
    const auto linie = Linie->GetState();
    TQ27CorbaFacade::Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Linie), [&] {
        const auto gemt = Call(linie);
        TQ27CorbaFacade::UpdateFromSavedState(Linie, StoredId(gemt, "saveTekstSumLinie"), gemt);
    });
}

} // namespace

KOV_BEGIN_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBestillingsModulFacadeCO::TBestillingsModulFacadeCO() = default;

TBestillingsModulFacadeCO::~TBestillingsModulFacadeCO() = default;

void TBestillingsModulFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
}

void TBestillingsModulFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TBestillingsModulFacadeCO *>(Source))
        inherited::Assign(Source);
}

bestillingsmodul::TBestillingsModulFacadeStub &TBestillingsModulFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
    return *FStub;
}

int TBestillingsModulFacadeCO::hentPrimoDrift(int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().hentPrimoDrift(SystemNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listAarsOpgoerelseLinier(
    int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    return ReadList<TAarsopgoerelseSkatStateCO>([&] {
        return Stub().listAarsOpgoerelseLinier(SystemNummer, PeriodeFra->AsInteger(), PeriodeTil->AsInteger());
    });
}

bool TBestillingsModulFacadeCO::maaKontrolOplysningerHentes(int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().maaKontrolOplysningerHentes(SystemNummer); });
}

void TBestillingsModulFacadeCO::hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] { Stub().hentKontrolOplysningerFraSkat(SystemNummer, fejl); });
    SetErrors(Fejl, fejl, true);
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierLand(int BestillingsNummer, QChar Udgave)
{
    return ReadList<TTekstSumLinierStateCO>([&] { return Stub().listTekstSumLinierLand(BestillingsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierKreds(int BestillingsNummer, int KredsNummer, QChar Udgave)
{
    return ReadList<TTekstSumLinierStateCO>(
        [&] { return Stub().listTekstSumLinierKreds(KredsNummer, BestillingsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierEjendom(
    int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave)
{
    return ReadList<TTekstSumLinierStateCO>(
        [&] { return Stub().listTekstSumLinierEjendom(SystemNummer, KredsNummer, BestillingsNummer, Udgave); });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieLand(
    int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(Linie, [&](const auto &L) { return Stub().saveTekstSumLinieLand(BestillingsNummer, Udgave, L); });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieKreds(
    int BestillingsNummer, int KredsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(
        Linie, [&](const auto &L) { return Stub().saveTekstSumLinieKreds(KredsNummer, BestillingsNummer, Udgave, L); });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieEjendom(
    int BestillingsNummer, int KredsNummer, int SystemNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(Linie, [&](const auto &L) {
        return Stub().saveTekstSumLinieEjendom(SystemNummer, KredsNummer, BestillingsNummer, Udgave, L);
    });
}

void TBestillingsModulFacadeCO::deleteTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie)
{
    const auto linie = Linie->GetState();
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Linie),
        [&] { Stub().deleteTekstSumLinieLand(BestillingsNummer, linie); });
    Linie->DeleteObject(nullptr);
}

void TBestillingsModulFacadeCO::hentUdskriftNavn(int BestillingsNummer, QString &Navn)
{
    QString navn;
    if (Guarded(&HandleCallError, true, [&] { navn = Stub().hentUdskriftNavn(BestillingsNummer); }))
        Navn = navn;
}

void TBestillingsModulFacadeCO::hentUdgaveNavn(int BestillingsNummer, int KredsNummer, QChar Udgave, QString &Navn)
{
    QString navn;
    if (Guarded(&HandleCallError, true, [&] { navn = Stub().hentUdgaveNavn(KredsNummer, BestillingsNummer, Udgave); }))
        Navn = navn;
}

TKOVObjectList *TBestillingsModulFacadeCO::findLandmandsBestNumre(int Brugertype)
{
    return ReadList<TLandmandsUdskriftStateCO>([&] { return Stub().findLandmandsBestNumre(Brugertype); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listKoerselsTyper()
{
    return ReadList<TKoerselsTypeStateCO>(
        [&] { return Stub().listKoerselsTyper(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listKoerselsBestillinger()
{
    return ReadList<TKoerselsBestillingStateCO>(
        [&] { return Stub().listKoerselsBestillinger(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

void TBestillingsModulFacadeCO::saveKoerselsType(TKoerselsTypeStateCO *KoerselsType)
{
    const auto type = KoerselsType->GetState();
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(KoerselsType), [&] {
        const auto gemt = Stub().saveKoerselsType(type);
        UpdateFromSavedState(KoerselsType, StoredId(gemt, "saveKoerselsType"), gemt);
    });
}

void TBestillingsModulFacadeCO::sletKoerselsType(TKoerselsTypeStateCO *KoerselsType)
{
    Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(KoerselsType),
        [&] { Stub().sletKoerselsType(KoerselsType->GetState()); });
}

void TBestillingsModulFacadeCO::bestilKoersel(const TKOVObjectList *KoerselsTyper)
{
    auto *foerste = KoerselsTyper && KoerselsTyper->Count() > 0
        ? static_cast<TKoerselsTypeStateCO *>(KoerselsTyper->Items(0))
        : nullptr;
    const auto typer = StatesOf<TKoerselsTypeStateCO>(KoerselsTyper);
    if (foerste)
        Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(foerste), [&] { Stub().bestilKoersel(typer); });
    else
        Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr), [&] { Stub().bestilKoersel(typer); });
}

void TBestillingsModulFacadeCO::sletKoerselBestilling(TKoerselsBestillingStateCO *Bestilling)
{
    Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(Bestilling),
        [&] { Stub().sletKoerselBestilling(Bestilling->GetState()); });
}
