/*
 * Wraps each server call in a lambda and runs it through a guard that decides what a failure
 * becomes. Reads and lists turn the returned values into client objects, while saves, deletes and
 * stops report a failure on the object they were given. What happens to that object after a
 * successful call depends on the answer: it takes over a saved or remaining version, is removed,
 * or is left alone. The stub's parameters come in another order than the client methods', and many
 * are plain integers, so a swapped pair would still compile.
 */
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

// The end of the chosen task period: the date the version operations work at.
int PeriodeSlut()
{
    // Asked for at each call, so a newly chosen task period counts from the next version
    // operation.
    return System().opgaveValgTildato();
}

// A single read: the server's refusal is mapped (EKOVSaveException) and a lost connection reconnects; the
// transport's other failures pass unchanged. The result is empty when the mapping returns because the program is
// closing.
template<class TCall>
auto Read(TCall Call)
{
    return TQ27CorbaFacade::Guarded<EInvalidStateException>(&TQ27CorbaFacade::HandleCallError, true, Call);
}

// A save's answer: the saved version goes into the object. With objections the object is kept (as sent,
// when nothing was stored) and carries them as a TMultiError of questions.
template<class TValue>
void TakeSaveAnswer(
    TKOVCorbaObject *Obj, const std::shared_ptr<TValue> &Value, const generel::InvalidStateStates &Indvendinger)
{
    // The answer is taken in first and the questions are attached afterwards, to the object as it
    // then stands. Without objections no error is set here.
    TakeAnswerOrObjections(Obj, Value, Indvendinger);
    if (!Indvendinger.isEmpty())
        Obj->SetError(TMultiError::CreateFromStates(Indvendinger, true));
}

} // namespace

KOV_BEGIN_CLASS(TPrisgruppeFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TPrisgruppeFacadeCO::TPrisgruppeFacadeCO() = default;

// Defined here, where the stub's type is complete; the header only forward declares it, and
// unique_ptr needs the whole type to delete it.
TPrisgruppeFacadeCO::~TPrisgruppeFacadeCO() = default;

void TPrisgruppeFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<prisgruppe::TPrisgruppeFacadeStub>();
}

void TPrisgruppeFacadeCO::Assign(TObject *Source)
{
    // A null source or an object of another class is ignored without an error.
    if (dynamic_cast<TPrisgruppeFacadeCO *>(Source))
        inherited::Assign(Source);
}

prisgruppe::TPrisgruppeFacadeStub &TPrisgruppeFacadeCO::Stub()
{
    // Covers an object that has been constructed but has not been through CreateNew, which leaves
    // FStub null.
    if (!FStub)
        FStub = std::make_unique<prisgruppe::TPrisgruppeFacadeStub>();
    return *FStub;
}

bool TPrisgruppeFacadeCO::findesFlereKonteringerKontogrund(TKonteringStateCO *Kontering)
{
    // The last two digits of konto are the sub-account, so the division leaves the basic account:
    // 471205 / 100 gives 4712.
    return Read([&] { return Stub().findesFlereKonteringerKontogrund(Kontering->konto() / 100); });
}

TKonteringOverskriftStateCO *TPrisgruppeFacadeCO::hentKonteringOverskrift(int Formel, int Konto)
{
    return Read([&] {
        const auto value = Stub().hentKonteringOverskrift(Formel, Konto);
        // The client object is looked up by the id in the answer. A null result can mean that the
        // server has no heading, or that the guard returned empty while the program was closing.
        return value ? GetObjectFromState<TKonteringOverskriftStateCO>(value->id(), value) : nullptr;
    });
}

TPrisgruppeOverskriftStateCO *TPrisgruppeFacadeCO::hentPrisgruppeOverskrift(int Formel, int PrisgruppeNummer)
{
    return Read([&] {
        const auto value = Stub().hentPrisgruppeOverskrift(Formel, PrisgruppeNummer);
        return value ? GetObjectFromState<TPrisgruppeOverskriftStateCO>(value->id(), value) : nullptr;
    });
}

TKOVObjectList *TPrisgruppeFacadeCO::listKonteringer(int Antal, int StartFormel, int StartKonto, bool Fremad,
    int KredsNummer, int SystemNummer, const TKOVDate *Dato, bool VisAlle)
{
    return ReadList<TKonteringStateCO>([&] {
        // The start pair goes over as account, then formula, the reverse of the order in this
        // method's own parameters.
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
    Guarded(&HandleObjectSaveError, Kontering, [&] {
        // Filled by the stub as an output argument. Being local to the lambda, it starts empty
        // each time the lambda runs.
        generel::InvalidStateStates indvendinger;
        const auto svar
            = Stub().saveKontering(SystemNummer, KredsNummer, DatoTal(Dato), Kontering->GetState(), indvendinger);
        TakeSaveAnswer(Kontering, svar, indvendinger);
    });
}

void TPrisgruppeFacadeCO::savePrisgruppe(
    int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer, const TKOVDate *Dato)
{
    Guarded(&HandleObjectSaveError, Prisgruppe, [&] {
        generel::InvalidStateStates indvendinger;
        const auto svar
            = Stub().savePrisgruppe(SystemNummer, KredsNummer, DatoTal(Dato), Prisgruppe->GetState(), indvendinger);
        TakeSaveAnswer(Prisgruppe, svar, indvendinger);
    });
}

void TPrisgruppeFacadeCO::sletKontering(
    int Formel, TKonteringStateCO *Kontering, int Grundkonto, int FraSpecifikation, int TilSpecifikation)
{
    // The rules to delete are given by the number parameters alone; Kontering only receives a
    // failure or is removed. The removal follows the server call, so an exception there skips it
    // and the object survives. After a successful return the caller must not use Kontering again.
    Guarded(&HandleObjectSaveError, Kontering, [&] {
        Stub().sletKontering(Grundkonto, FraSpecifikation, TilSpecifikation, Formel);
        UpdateFromRemainingState(Kontering, QString(), nullptr);
    });
}

void TPrisgruppeFacadeCO::sletKonteringGrundkonto(TKonteringStateCO *Kontering)
{
    Guarded(&HandleObjectSaveError, Kontering, [&] {
        Stub().sletKonteringGrundkonto(Kontering->konto() / 100);
        // The null state says that no version remains. Only the object passed in is handed over
        // for removal, although the server call names a whole basic account.
        UpdateFromRemainingState(Kontering, QString(), nullptr);
    });
}

void TPrisgruppeFacadeCO::sletPrisgruppe(TPrisgruppeStateCO *Prisgruppe)
{
    Guarded(&HandleObjectSaveError, Prisgruppe, [&] {
        Stub().sletPrisgruppe(Prisgruppe->prisgruppeNummer());
        UpdateFromRemainingState(Prisgruppe, QString(), nullptr);
    });
}

void TPrisgruppeFacadeCO::sletKonteringVersion(TKonteringStateCO *Kontering, int KredsNummer, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Kontering, [&] {
        // Read once before the answer changes or deletes the object. Example: 471205 is sent as
        // basic account 471205 / 100 = 4712 and sub-account 471205 % 100 = 5.
        const int konto = Kontering->konto();
        TakeRemainingAnswer(Kontering,
            Stub().sletKonteringVersion(
                SystemNummer, KredsNummer, konto / 100, konto % 100, Kontering->formel(), PeriodeSlut()));
    });
}

void TPrisgruppeFacadeCO::sletPrisgruppeVersion(int KredsNummer, TPrisgruppeStateCO *Prisgruppe, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Prisgruppe, [&] {
        // The group number is read as an argument of the server call, before the answer can
        // replace or delete the object.
        TakeRemainingAnswer(Prisgruppe,
            Stub().sletPrisgruppeVersion(SystemNummer, KredsNummer, Prisgruppe->prisgruppeNummer(), PeriodeSlut()));
    });
}

void TPrisgruppeFacadeCO::stopKontering(int Formel, int FraDato, TKonteringStateCO *Kontering, int Grundkonto,
    int FraSpecifikation, int TilSpecifikation, int Dato)
{
    // No answer is taken in, so Kontering still shows the rule as it was before the stop; it is
    // passed only to carry a failure.
    Guarded(&HandleObjectSaveError, Kontering,
        [&] { Stub().stopKontering(Grundkonto, FraSpecifikation, TilSpecifikation, Formel, FraDato, Dato); });
}

void TPrisgruppeFacadeCO::stopPrisgruppe(TPrisgruppeStateCO *Prisgruppe)
{
    // Sends the object's whole state, where the deletes send just the group number.
    Guarded(&HandleObjectSaveError, Prisgruppe,
        [&] { TakeRemainingAnswer(Prisgruppe, Stub().stopPrisgruppe(Prisgruppe->GetState(), PeriodeSlut())); });
}
