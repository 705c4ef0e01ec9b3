/*
 * Carries out the client's statement operations by calling a remote stub inside guards that map
 * failures, and turns the answers into client objects, picture codes or flags. The methods hand
 * their server call as a lambda to a shared wrapper: Guarded, ReadList, ReadOne or DeleteOne, or
 * one of the two local templates for picture commands and picture codes. Server messages gather in
 * local lists and reach the caller's pointers through SetErrors once the guard has returned. Some
 * methods take the system number from the caller, others from the current member. The stub is the
 * only state the class adds.
 */
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TOpgoerelseFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TOpgoerelseFacadeCO::TOpgoerelseFacadeCO() = default;

// Must be defined here and not in the header: the header only forward-declares the stub type, and
// unique_ptr needs the complete type to delete it.
TOpgoerelseFacadeCO::~TOpgoerelseFacadeCO() = default;

void TOpgoerelseFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opgoerelse::TOpgoerelseFacadeStub>();
}

void TOpgoerelseFacadeCO::Assign(TObject *Source)
{
    // The cast gives null for a null Source as well as for an object of another class, so both are
    // ignored without an error. The stub is not passed on; each facade keeps its own.
    if (dynamic_cast<TOpgoerelseFacadeCO *>(Source))
        inherited::Assign(Source);
}

opgoerelse::TOpgoerelseFacadeStub &TOpgoerelseFacadeCO::Stub()
{
    // Covers an object on which CreateNew has not run: the stub is then made at the first call.
    // The methods go through here and not through FStub, so they need not test for null.
    if (!FStub)
        FStub = std::make_unique<opgoerelse::TOpgoerelseFacadeStub>();
    return *FStub;
}

TOpgavevalgStateCO *TOpgoerelseFacadeCO::hentOpgave(TMultiError *&Fejl, int SystemNummer)
{
    // Cleared before anything can throw, so the caller never reads an old pointer after a failure.
    Fejl = nullptr;
    generel::InvalidStateStates fejl;
    TOpgavevalgStateCO *result = nullptr;
    // Naming EInvalidStateException limits the handler to a refusal. Both branches fill the same
    // result: the refusal branch puts the error on an object of its own, the other takes the
    // object from the answer.
    Guarded<EInvalidStateException>(
        [&](const EInvalidStateException &E) {
            result = ::CreateNew<TOpgavevalgStateCO>();
            result->SetError(ErrorFromException(E));
        },
        [&] {
            const auto value = Stub().hentOpgave(SystemNummer, fejl);
            if (value)
                result = GetObjectFromState<TOpgavevalgStateCO>(value->id(), value);
            // An answer without id still gives the screen an object to read.
            if (!result)
                result = ::CreateNew<TOpgavevalgStateCO>();
            TQ27CorbaObject::ClearError(result);
        });
    SetErrors(Fejl, fejl, true);
    return result;
}

bool TOpgoerelseFacadeCO::erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] {
        const auto value = Stub().erStamdataAendret(SystemNummer);
        // All four outputs are set before the test, since || stops at the first true flag. With
        // only Skat changed the outputs are false, false, false and true for Drift, Likviditet,
        // Moms and Skat, and the result is true. If the call throws, none of them is written.
        Moms = value->moms();
        Skat = value->skat();
        Drift = value->drift();
        Likviditet = value->likviditet();
        return Moms || Skat || Drift || Likviditet;
    });
}

TOpgavevalgStateCO *TOpgoerelseFacadeCO::gemOpgave(TMultiError *&Fejl, TOpgavevalgStateCO *Opgave)
{
    Fejl = nullptr;
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    // The caller gets its own object back, not null, with Fejl already null.
    if (!medlem)
        return Opgave;
    generel::InvalidStateStates fejl;
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        // Runs inside the guard and before GetState, so a failure while saving is handled on
        // Opgave just like a failure of the server call, and nothing is sent then.
        Opgave->SaveObject();
        const auto value = Stub().gemOpgave(medlem->systemNummer(), Opgave->GetState(), fejl);
        TakeAnswerOrObjections(Opgave, value, fejl);
    });
    SetErrors(Fejl, fejl, true);
    return Opgave;
}

void TOpgoerelseFacadeCO::retOpgave(TOpgavevalgStateCO *Gammel, TMultiError *&Fejl, TOpgavevalgStateCO *Opgave)
{
    Fejl = nullptr;
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    if (!medlem)
        return;
    generel::InvalidStateStates fejl;
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        // Neither object is saved first, in contrast to gemOpgave: both states go out as they
        // stand. The old one comes before the new one, and as they have the same type, the
        // compiler would not notice a swap.
        const auto value = Stub().retOpgave(medlem->systemNummer(), Gammel->GetState(), Opgave->GetState(), fejl);
        TakeAnswerOrObjections(Opgave, value, fejl);
    });
    SetErrors(Fejl, fejl, true);
}

namespace {

// The list methods reconnect on any failure but a refusal.
void ReconnectOnFailure(const std::exception &E)
{
    TQ27CorbaFacade::HandleCallError(E, false);
}

// A command on a picture: Kald fills the server's errors, warnings and messages, which the caller gets as
// questions; a failure is handled as a refused save and leaves them as they were.
template<class TKald>
void OpgoerelseBilledKommando(TMultiError *&Fejl, TMultiError *&Advarsler, TMultiError *&Meddelelser, TKald &&Kald)
{
    // The server fills local lists, not the caller's pointers; that is what lets the early return
    // leave the outputs untouched.
    generel::InvalidStateStates fejl, advarsler, meddelelser;
    if (!TQ27CorbaFacade::Guarded(
            &TQ27CorbaFacade::HandleObjectSaveError, nullptr, [&] { Kald(fejl, advarsler, meddelelser); }))
        return;
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
    SetErrors(Meddelelser, meddelelser, true);
}

// The code of the picture a step of the statement leads to, Kald asked with the open member's system number; empty
// without a member or after a failure, handled as a refused save. The server's errors reach Fejl as questions.
template<class TKald>
QString OpgoerelseBilledkode(TMultiError *&Fejl, const TMedlemsoplysningerStateCO *Medlem, TKald &&Kald)
{
    // Cleared ahead of the member test, so that an empty code without a member comes with a null
    // Fejl. OpgoerelseBilledKommando does not clear its outputs.
    Fejl = nullptr;
    if (!Medlem)
        return QString();
    QString billedKode;
    generel::InvalidStateStates fejl;
    if (!TQ27CorbaFacade::Guarded(
            &TQ27CorbaFacade::HandleObjectSaveError, nullptr, [&] { billedKode = Kald(Medlem->systemNummer(), fejl); }))
        return QString();
    SetErrors(Fejl, fejl, true);
    return billedKode;
}

} // namespace

TKOVObjectList *TOpgoerelseFacadeCO::listOpgoerelsesopgaver(int SystemNummer)
{
    return ReadList<TOpgoerelsesopgaveStateCO>(
        [&] { return Stub().listOpgoerelsesopgaver(SystemNummer); }, ReconnectOnFailure);
}

TKOVObjectList *TOpgoerelseFacadeCO::listLaasteOpgoerelsesopgaver(int SystemNummer)
{
    return ReadList<TOpgoerelsesopgaveStateCO>(
        [&] { return Stub().listLaasteOpgoerelsesopgaver(SystemNummer); }, ReconnectOnFailure);
}

TKOVObjectList *TOpgoerelseFacadeCO::listOpgoerelsesDriftopgaver(int SystemNummer)
{
    return ReadList<TOpgoerelsesopgaveStateCO>(
        [&] { return Stub().listOpgoerelsesDriftopgaver(SystemNummer); }, ReconnectOnFailure);
}

void TOpgoerelseFacadeCO::skiftOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        // The dates travel as integers and, with the area, name the task. They are read inside the
        // guard, so a failure in reading them also lands on Opgave.
        Stub().skiftOpgoerelsesopgave(
            SystemNummer, Opgave->datoFra()->AsInteger(), Opgave->datoTil()->AsInteger(), Opgave->opgoerelsesomraade());
    });
}

void TOpgoerelseFacadeCO::sletOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    DeleteOne(Opgave, true, [&] {
        Stub().sletOpgoerelsesopgave(
            SystemNummer, Opgave->datoFra()->AsInteger(), Opgave->datoTil()->AsInteger(), Opgave->opgoerelsesomraade());
    });
}

TStatusoplysningerStateCO *TOpgoerelseFacadeCO::hentStatusoplysningerForStamdata(
    const TMedlemsoplysningerStateCO *Medlem)
{
    if (!Medlem)
        return nullptr;
    // The period comes from the system object at the time of the call, not from Medlem, so the
    // task selection must be in place first.
    return ReadOne<TStatusoplysningerStateCO>([&] {
        return Stub().hentStatusoplysningerForStamdata(
            Medlem->systemNummer(), System().opgaveValgFradato(), System().opgaveValgTildato());
    });
}

QString TOpgoerelseFacadeCO::startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau)
{
    return OpgoerelseBilledkode(Fejl, System().aktueltMedlem(), [&](int SystemNummer, auto &Fej) {
        // The branch that deletes the status does not pass Fej on, so no questions can come back
        // and Fejl stays null after it.
        return SletStatus ? Stub().startOpgorelseMSletStatus(SystemNummer, true)
                          : Stub().startOpgorelse(SystemNummer, Fej, BekraeftNiveau);
    });
}

QString TOpgoerelseFacadeCO::startSupplerendeOpgorelse()
{
    // Fetched outside the guard on purpose of order: the exception raised when no property is
    // chosen reaches the caller as it is, not handled as a refused save.
    const int systemNummer = MedlemSystemNummer();
    return Guarded(&HandleObjectSaveError, nullptr, [&] { return Stub().startSupplerendeOpgorelse(systemNummer); });
}

QString TOpgoerelseFacadeCO::naeste(TMultiError *&Fejl, int BekraeftNiveau)
{
    return OpgoerelseBilledkode(Fejl, System().aktueltMedlem(),
        [&](int SystemNummer, auto &Fej) { return Stub().naeste(SystemNummer, Fej, BekraeftNiveau); });
}

void TOpgoerelseFacadeCO::sletBilledindhold(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau,
    TMultiError *&Meddelelser, TMultiError *&Advarsler, int SystemNummer)
{
    // The helper takes warnings before messages, while this method's own parameters have messages
    // before warnings. All are of the same type, so a mix-up would compile and show warnings as
    // information.
    OpgoerelseBilledKommando(Fejl, Advarsler, Meddelelser, [&](auto &Fej, auto &Adv, auto &Medd) {
        Stub().sletBilledindhold(SystemNummer, BekraeftNiveau, BilledKode, Fej, Adv, Medd);
    });
}

void TOpgoerelseFacadeCO::fortrydBeregning(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau,
    TMultiError *&Meddelelser, TMultiError *&Advarsler, int SystemNummer)
{
    // Same order of lists as in sletBilledindhold: errors, warnings, messages, both for the helper
    // and for the stub.
    OpgoerelseBilledKommando(Fejl, Advarsler, Meddelelser, [&](auto &Fej, auto &Adv, auto &Medd) {
        Stub().fortrydBeregning(SystemNummer, BekraeftNiveau, BilledKode, Fej, Adv, Medd);
    });
}

bool TOpgoerelseFacadeCO::skalBrugerBekraefteBeregning(int SystemNummer, const QString &BilledKode)
{
    return Guarded(
        &HandleCallError, true, [&] { return Stub().skalBrugerBekraefteBeregning(SystemNummer, BilledKode); });
}

void TOpgoerelseFacadeCO::setBrugerBekraeftBeregningPassiv(int SystemNummer, const QString &BilledKode)
{
    Guarded(&HandleCallError, true, [&] { Stub().setBrugerBekraeftBeregningPassiv(SystemNummer, BilledKode); });
}
