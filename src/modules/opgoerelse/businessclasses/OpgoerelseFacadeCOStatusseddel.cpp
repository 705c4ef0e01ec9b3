// The statement facade's status slips: look for, transfer, reject and cancel the slip of a period; list
// a property's slips and a slip's lines; save, validate, approve and unlock slips.

#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"

using namespace FacadeCalls;

// Fejl and Advarsler are assigned after a successful call. When Guarded returns false the method
// leaves early and both keep the values the caller passed in.
void TOpgoerelseFacadeCO::overfoerStatusSeddel(
    TMultiError *&Fejl, int FraDato, int BekraeftNiveau, TMultiError *&Advarsler, int SystemNummer, int TilDato)
{
    generel::InvalidStateStates fejl, advarsler;
    if (!Guarded(&HandleCallError, true,
            [&] { Stub().overfoerStatusSeddel(SystemNummer, FraDato, TilDato, BekraeftNiveau, fejl, advarsler); }))
        return;
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
}

// Finds out by reading whether a transfer has taken place. It fetches the property's slips and
// sorts out those of the period here, without changing anything.
bool TOpgoerelseFacadeCO::statusSeddelOverfoert(int FraDato, int SystemNummer, int TilDato)
{
    // The transfer takes the period's first waiting slip, and the dialog is shown only while one waits: it is done
    // when none of the period waits and one of them is transferred.
    opgoerelse::StatusseddelStateArray sedler;
    Guarded(&HandleCallError, true, [&] { Stub().hentStatusSedler(SystemNummer, sedler); });
    bool overfoert = false;
    for (const opgoerelse::StatusseddelState &s : sedler) {
        // A slip must lie wholly inside the period. With a period from 10 to 20, a slip from 12 to
        // 18 counts, while one from 8 to 15 is skipped although it overlaps.
        if (!s || s->datoFra() < FraDato || s->datoTil() > TilDato)
            continue;
        // A date of 0 means that the step has not happened. A waiting slip is approved but neither
        // transferred nor rejected, and one such slip settles the answer at once.
        if (s->godkendtDato() != 0 && s->overfortDato() == 0 && s->afvistDato() == 0)
            return false;
        // Remembered rather than returned, since a later slip may still be waiting. One
        // transferred and one waiting slip give false in either order; a period with rejected
        // slips alone, or with no slips, gives false too.
        overfoert = overfoert || s->overfortDato() != 0;
    }
    return overfoert;
}

// Two answers are kept apart: Guarded tells whether the call went through, and findes tells
// whether there is a slip.
bool TOpgoerelseFacadeCO::findesStatusSeddel(int FraDato, TMultiError *&Meddelelser, int SystemNummer, int TilDato)
{
    generel::InvalidStateStates meddelelser;
    bool findes = false;
    if (!Guarded(&HandleCallError, true,
            [&] { findes = Stub().findesStatusSeddel(SystemNummer, FraDato, TilDato, meddelelser); }))
        return false;
    // The messages are handed out even when no slip was found, so the caller can show why.
    SetErrors(Meddelelser, meddelelser, true);
    return findes;
}

void TOpgoerelseFacadeCO::afvisStatusSeddel(int FraDato, int SystemNummer, int TilDato)
{
    // No slip id is sent: the server gets the property and the period and nothing more to find the
    // slip by.
    Guarded(&HandleCallError, true, [&] { Stub().afvisStatusSeddel(SystemNummer, FraDato, TilDato); });
}

void TOpgoerelseFacadeCO::annullerStatusSeddel(int FraDato, int SystemNummer, int TilDato)
{
    Guarded(&HandleCallError, true, [&] { Stub().annullerStatusSeddel(SystemNummer, FraDato, TilDato); });
}

void TOpgoerelseFacadeCO::hentStatusSedler(TKOVObjectList *&Sedler, int SystemNummer)
{
    opgoerelse::StatusseddelStateArray sedler;
    Guarded(&HandleCallError, true, [&] { Stub().hentStatusSedler(SystemNummer, sedler); });
    // With KeepLive, slips already in use keep their values, so reading the list again does not
    // overwrite what a screen holds. statusSeddelGodkendt, by contrast, takes the server's values
    // into its slip.
    Sedler = ListFromStates(TStatusseddelStateCO::StaticClass(), ToStates(sedler), TRefresh::KeepLive);
}

// The lines are found by the slip's id alone, without property or period.
void TOpgoerelseFacadeCO::hentStatusSeddelLinier(const QString &SeddelId, TKOVObjectList *&Linier)
{
    opgoerelse::StatusseddelLinieStateArray linier;
    Guarded(&HandleCallError, true, [&] { Stub().hentStatusSeddelLinier(SeddelId, linier); });
    Linier = ListFromStates(TStatusseddelLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
}

TStatusseddelStateCO *TOpgoerelseFacadeCO::gemStatusSeddel(
    TStatusseddelStateCO *Seddel, TStatusseddelLinieStateCO *Linie)
{
    // Outside the mapping: a failure to build the values reaches the caller as it is.
    Seddel->SaveObject();
    Linie->SaveObject();
    // Both states are complete before the server is called, so a failure to build the line's
    // values cannot leave the slip saved without it.
    const auto seddel = Seddel->GetState();
    const auto linie = Linie->GetState();
    // A failure of the save is handled with the slip as its object, even if the line caused it.
    return Guarded(&HandleObjectSaveError, Seddel, [&] {
        const auto value = Stub().gemStatusSeddel(seddel, linie);
        // An answer without the stored slip is a failed save: the screen keeps its slip and the line's text.
        return GetObjectFromState<TStatusseddelStateCO>(StoredId(value, "gemStatusSeddel"), value);
    });
}

// Here SaveObject runs inside the guarded code, unlike in gemStatusSeddel, so a failure to build
// the values is handled with the slip as well.
void TOpgoerelseFacadeCO::validerArealOgBonitet(TMultiError *&Fejl, TStatusseddelStateCO *Seddel)
{
    Fejl = nullptr;
    generel::InvalidStateStates fejl;
    const bool done = Guarded(&HandleObjectSaveError, Seddel, [&] {
        Seddel->SaveObject();
        Stub().validerArealOgBonitet(Seddel->GetState(), fejl);
    });
    // After a failed call Fejl stays null; a null list is therefore no proof that the validation
    // passed.
    if (!done)
        return;
    SetErrors(Fejl, fejl, true);
}

// Returns the slip as the server answers it, or null when the answer is empty. SaveObject comes
// first so that the state sent holds the slip's current values.
TStatusseddelStateCO *TOpgoerelseFacadeCO::laasStatusSeddel(TStatusseddelStateCO *Seddel)
{
    return Guarded(&HandleObjectSaveError, Seddel, [&] {
        Seddel->SaveObject();
        const auto value = Stub().laasStatusSeddel(Seddel->GetState());
        return value ? GetObjectFromState<TStatusseddelStateCO>(value->id(), value) : nullptr;
    });
}

// Reads the property's slips again and looks for this one by id. A slip that is found but has no
// approval date gives false and leaves Seddel as it was.
bool TOpgoerelseFacadeCO::statusSeddelGodkendt(TStatusseddelStateCO *Seddel)
{
    opgoerelse::StatusseddelStateArray sedler;
    Guarded(&HandleCallError, true, [&] { Stub().hentStatusSedler(Seddel->systemNr(), sedler); });
    for (const opgoerelse::StatusseddelState &s : sedler) {
        if (!s || s->id() != Seddel->ObjectID() || s->godkendtDato() == 0)
            continue;
        // The caller's own object takes over the server's record, so a screen that shows it sees
        // the approved slip.
        TakeAnswer(Seddel, s);
        // The server holds the slip as approved, so an error left from an earlier attempt no
        // longer applies.
        TQ27CorbaObject::ClearError(Seddel);
        return true;
    }
    return false;
}

// Shared by the two methods that lift locks, on slips and on tasks; both pass false for
// AsQuestions.
TPosteringError *TOpgoerelseFacadeCO::lavPosteringError(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    return TPosteringError::Create(InvalidStates, AsQuestions);
}

void TOpgoerelseFacadeCO::ophaevLaasPaaStatusSedler(
    int SystemNummer, const TKOVObjectList *Sedler, TPosteringError *&Meddelelser, TPosteringError *&Fejl)
{
    // Both are cleared first and filled just when there is something to report, so null means that
    // no such message was received.
    Meddelelser = nullptr;
    Fejl = nullptr;
    generel::InvalidStateStates meddelelser, fejl;
    const bool done = Guarded(&HandleCallError, true, [&] {
        Stub().ophaevLaasPaaStatusSedler(SystemNummer, StatesOf<TStatusseddelStateCO>(Sedler), meddelelser, fejl);
    });
    if (!done)
        return;
    // An empty list creates no object, which lets callers test the pointer alone.
    if (!meddelelser.isEmpty())
        Meddelelser = lavPosteringError(meddelelser, false);
    if (!fejl.isEmpty())
        Fejl = lavPosteringError(fejl, false);
}
