#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_c.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

using namespace FacadeCalls;

namespace {

int DatoTal(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

// The end of the chosen task period: the date the version operations work at.
int PeriodeSlut()
{
    return System().opgaveValgTildato();
}

// A single read: only the server's refusal is mapped (EKOVSaveException); Empty is the result when the
// mapping returns because the program is closing.
template<class TResult, class TCall>
TResult Read(TCall Call, TResult Empty)
{
    try {
        return Call();
    } catch (const EInvalidStateException &E) {
        TQ27CorbaFacade::HandleCallError(E, true);
    }
    return Empty;
}

// A save's answer: the saved version goes into the object, or deletes it when there is none. With objections
// the object is kept (as sent, when nothing was stored) and carries them as a TMultiError of questions; it
// is never touched once deleted.
template<class TValue>
void TakeSaveAnswer(
    TKOVCorbaObject *Obj, const std::shared_ptr<TValue> &Value, const generel::InvalidStateStates &Indvendinger)
{
    const bool gemt = Value && !Value->id().isEmpty();
    if (Indvendinger.isEmpty() || gemt)
        TakeAnswer(Obj, Value);
    if (!Indvendinger.isEmpty())
        Obj->SetError(TMultiError::CreateFromStates(Indvendinger, true));
}

} // namespace

KOV_BEGIN_CLASS(TPrisgruppeFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TPrisgruppeFacadeCO::TPrisgruppeFacadeCO() = default;

TPrisgruppeFacadeCO::~TPrisgruppeFacadeCO() = default;

void TPrisgruppeFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<prisgruppe::TPrisgruppeFacadeStub>();
}

void TPrisgruppeFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TPrisgruppeFacadeCO *>(Source))
        inherited::Assign(Source);
}

prisgruppe::TPrisgruppeFacadeStub &TPrisgruppeFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<prisgruppe::TPrisgruppeFacadeStub>();
    return *FStub;
}

bool TPrisgruppeFacadeCO::findesFlereKonteringerKontogrund(TKonteringStateCO *Kontering)
{
    return Read([&] { return Stub().findesFlereKonteringerKontogrund(Kontering->konto() / 100); }, false);
}

TKonteringOverskriftStateCO *TPrisgruppeFacadeCO::hentKonteringOverskrift(int Formel, int Konto)
{
    return Read(
        [&] {
            const auto value = Stub().hentKonteringOverskrift(Formel, Konto);
            return value ? GetObjectFromState<TKonteringOverskriftStateCO>(value->id(), value) : nullptr;
        },
        static_cast<TKonteringOverskriftStateCO *>(nullptr));
}

TPrisgruppeOverskriftStateCO *TPrisgruppeFacadeCO::hentPrisgruppeOverskrift(int Formel, int PrisgruppeNummer)
{
    return Read(
        [&] {
            const auto value = Stub().hentPrisgruppeOverskrift(Formel, PrisgruppeNummer);
            return value ? GetObjectFromState<TPrisgruppeOverskriftStateCO>(value->id(), value) : nullptr;
        },
        static_cast<TPrisgruppeOverskriftStateCO *>(nullptr));
}

TKOVObjectList *TPrisgruppeFacadeCO::listKonteringer(int Antal, int StartFormel, int StartKonto, bool Fremad,
    int KredsNummer, int SystemNummer, const TKOVDate *Dato, bool VisAlle)
{
    return ReadList<TKonteringStateCO>([&] {
        return Stub().listKonteringer(
            SystemNummer, KredsNummer, DatoTal(Dato), VisAlle, StartKonto, StartFormel, Antal, Fremad);
    });
}

TKOVObjectList *TPrisgruppeFacadeCO::listPrisgrupper(
    int Antal, int StartNummer, bool Fremad, int KredsNummer, int SystemNummer, const TKOVDate *Dato)
{
    return ReadList<TPrisgruppeStateCO>(
        [&] { return Stub().listPrisgrupper(SystemNummer, KredsNummer, DatoTal(Dato), StartNummer, Antal, Fremad); });
}

TKOVObjectList *TPrisgruppeFacadeCO::visMuligeFormler(
    int Dato, int Grundkonto, int Specifikation, prisgruppe::Vejledning Vejledning, bool AlleFormler)
{
    return ReadList<TMuligeFormlerStateCO>(
        [&] { return Stub().visMuligeFormler(AlleFormler, Grundkonto, Specifikation, Dato, Vejledning); });
}

void TPrisgruppeFacadeCO::saveKontering(
    TKonteringStateCO *Kontering, int KredsNummer, int SystemNummer, const TKOVDate *Dato)
{
    try {
        generel::InvalidStateStates indvendinger;
        const auto svar
            = Stub().saveKontering(SystemNummer, KredsNummer, DatoTal(Dato), Kontering->GetState(), indvendinger);
        TakeSaveAnswer(Kontering, svar, indvendinger);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Kontering);
    }
}

void TPrisgruppeFacadeCO::savePrisgruppe(
    int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer, const TKOVDate *Dato)
{
    try {
        generel::InvalidStateStates indvendinger;
        const auto svar
            = Stub().savePrisgruppe(SystemNummer, KredsNummer, DatoTal(Dato), Prisgruppe->GetState(), indvendinger);
        TakeSaveAnswer(Prisgruppe, svar, indvendinger);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Prisgruppe);
    }
}

void TPrisgruppeFacadeCO::sletKontering(
    int Formel, TKonteringStateCO *Kontering, int Grundkonto, int FraSpecifikation, int TilSpecifikation)
{
    try {
        Stub().sletKontering(Grundkonto, FraSpecifikation, TilSpecifikation, Formel);
        UpdateFromSavedState(Kontering, QString(), nullptr);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Kontering);
    }
}

void TPrisgruppeFacadeCO::sletKonteringGrundkonto(TKonteringStateCO *Kontering)
{
    try {
        Stub().sletKonteringGrundkonto(Kontering->konto() / 100);
        UpdateFromSavedState(Kontering, QString(), nullptr);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Kontering);
    }
}

void TPrisgruppeFacadeCO::sletPrisgruppe(TPrisgruppeStateCO *Prisgruppe)
{
    try {
        Stub().sletPrisgruppe(Prisgruppe->prisgruppeNummer());
        UpdateFromSavedState(Prisgruppe, QString(), nullptr);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Prisgruppe);
    }
}

void TPrisgruppeFacadeCO::sletKonteringVersion(TKonteringStateCO *Kontering, int KredsNummer, int SystemNummer)
{
    try {
        const int konto = Kontering->konto();
        TakeAnswer(Kontering,
            Stub().sletKonteringVersion(
                SystemNummer, KredsNummer, konto / 100, konto % 100, Kontering->formel(), PeriodeSlut()));
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Kontering);
    }
}

void TPrisgruppeFacadeCO::sletPrisgruppeVersion(int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer)
{
    try {
        TakeAnswer(Prisgruppe,
            Stub().sletPrisgruppeVersion(SystemNummer, KredsNummer, Prisgruppe->prisgruppeNummer(), PeriodeSlut()));
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Prisgruppe);
    }
}

void TPrisgruppeFacadeCO::stopKontering(int Formel, int FraDato, TKonteringStateCO *Kontering, int Grundkonto,
    int FraSpecifikation, int TilSpecifikation, int Dato)
{
    try {
        Stub().stopKontering(Grundkonto, FraSpecifikation, TilSpecifikation, Formel, FraDato, Dato);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Kontering);
    }
}

void TPrisgruppeFacadeCO::stopPrisgruppe(TPrisgruppeStateCO *Prisgruppe)
{
    try {
        TakeAnswer(Prisgruppe, Stub().stopPrisgruppe(Prisgruppe->GetState(), PeriodeSlut()));
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Prisgruppe);
    }
}
