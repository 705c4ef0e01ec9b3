// The statement facade's master-data state, period proposal and task flags.

#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_decl.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCOCalls.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

using namespace FacadeCalls;

// Returns the pointer it was given on both paths; the server's answer is taken into that same
// object. Without a current member it comes back untouched and the server is not asked.
TOpgavevalgStateCO *TOpgoerelseFacadeCO::hentStamopl(TOpgavevalgStateCO *Opgave, bool Flag)
{
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    if (!medlem)
        return Opgave;
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        // SaveObject has to come before GetState in the call below, so that the state sent is
        // built from the object's current values.
        Opgave->SaveObject();
        const auto value = Stub().hentStamopl(medlem->systemNummer(), Opgave->opgoerelseFradato()->AsInteger(),
            Opgave->opgoerelseTildato()->AsInteger(), Opgave->GetState(), Flag);
        // The task choice as the server holds it now; one it no longer holds is gone.
        TakeRemainingAnswer(Opgave, value);
    });
    return Opgave;
}

// Unlike hentStamopl, this sends the state as it stands, without a SaveObject first. Without a
// current member the four state numbers keep the caller's values.
TOpgavevalgStateCO *TOpgoerelseFacadeCO::hentStamoplOgOpgaveTilstand(
    int &TilstandDrift, int &TilstandLikv, int &TilstandMoms, TOpgavevalgStateCO *Opgave, int &TilstandSkat)
{
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    if (!medlem)
        return Opgave;
    // The stub takes the four states in the order Moms, Skat, Drift, Likv, while this method
    // declares them Drift, Likv, Moms, Skat. They are ints alike, so the compiler would not notice
    // a mix-up.
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        // The stub sets the states as soon as the answer is in; a failure before leaves them.
        const auto value = Stub().hentStamoplOgOpgaveTilstand(medlem->systemNummer(),
            Opgave->opgoerelseFradato()->AsInteger(), Opgave->opgoerelseTildato()->AsInteger(), Opgave->GetState(),
            TilstandMoms, TilstandSkat, TilstandDrift, TilstandLikv);
        TakeRemainingAnswer(Opgave, value);
    });
    return Opgave;
}

void TOpgoerelseFacadeCO::stamdataAendretUdfald(
    bool Drift, bool Likviditet, bool Moms, TOpgavevalgStateCO *Opgave, bool RettetIkke, bool Skat)
{
    // Fetched outside the guarded call, so a failure to find the member's number does not pass
    // through HandleObjectSaveError.
    const int systemNummer = MedlemSystemNummer();
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // The flags are reordered for the stub: Skat, the last parameter here, goes right after
        // Moms, and RettetIkke goes last. As they are bools alike, check the order by name when
        // changing either side.
        Stub().stamdataAendretUdfald(systemNummer, Opgave->opgoerelseFradato()->AsInteger(),
            Opgave->opgoerelseTildato()->AsInteger(), Moms, Skat, Drift, Likviditet, RettetIkke);
    });
}

void TOpgoerelseFacadeCO::foreslaaOpgoerelsesPeriode(TMultiError *&Fejl, TOpgavevalgStateCO *Opgave)
{
    // Cleared before the member test, so the early return hands out no errors from a previous
    // call.
    Fejl = nullptr;
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    if (!medlem)
        return;
    generel::InvalidStateStates fejl;
    Guarded(&HandleObjectSaveError, Opgave, [&] {
        Opgave->SaveObject();
        const auto forslag = Stub().foreslaaOpgoerelsesPeriode(medlem->systemNummer(), Opgave->GetState(), fejl);
        // A period the answer lacks empties its two dates.
        const auto datoer = [](const generel::PeriodeState &Periode) {
            // The zero pair stands for a missing period, which lets the code below treat both
            // periods alike without further null tests.
            return Periode ? std::pair(Periode->fraDato(), Periode->tilDato()) : std::pair(0, 0);
        };
        // A missing proposal and a proposal without this period both end as 0, 0. For example, an
        // answer with periode but no periodeSidsteAar fills the first pair and sets the second to
        // 0, 0.
        const auto [fra, til] = datoer(forslag ? forslag->periode() : nullptr);
        const auto [sidsteFra, sidsteTil] = datoer(forslag ? forslag->periodeSidsteAar() : nullptr);
        // The dates are written after the call has returned, so a failed call leaves the old ones
        // standing. A successful one overwrites the four together, so last year's dates cannot
        // survive from an earlier proposal.
        Opgave->opgoerelseFradato()->SetAsInteger(fra);
        Opgave->opgoerelseTildato()->SetAsInteger(til);
        Opgave->opgoerelseSidsteFradato()->SetAsInteger(sidsteFra);
        Opgave->opgoerelseSidsteTildato()->SetAsInteger(sidsteTil);
    });
    SetErrors(Fejl, fejl, true);
}

void TOpgoerelseFacadeCO::toggleOnlineKode(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    // This call passes true as the helper's second argument, where the checks, locks and closings
    // of a task pass false. The helper supplies the Periode that the lambda sends on.
    opgoerelsefacade::MedOpgavePeriode(Opgave, true, [&](const generel::PeriodeState &Periode) {
        Stub().toggleOnlineKode(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

bool TOpgoerelseFacadeCO::erLandmandsOpgave(TPeriodeStateCO *Periode, int SystemNummer)
{
    // GetState runs inside the lambda, so a failure to read the period is handled like a failure
    // of the call itself.
    return Guarded(&HandleCallError, true, [&] { return Stub().erLandmandsOpgave(SystemNummer, Periode->GetState()); });
}

TDatoOgInitialStateCO *TOpgoerelseFacadeCO::visInitialer(
    const QString &Omraade, TPeriodeStateCO *Periode, int SystemNummer, int FeltArt)
{
    // The stub wants the property number first, then area, period and FeltArt; ReadOne turns the
    // state it answers into the client object.
    return ReadOne<TDatoOgInitialStateCO>(
        [&] { return Stub().visInitialer(SystemNummer, Omraade, Periode->GetState(), FeltArt); });
}
