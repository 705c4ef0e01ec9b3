// TOpgoerelseBillederFacadeCO: the set-up of analyses (column headings, intervals, lines, standard
// columns, unit types) and the analysis pictures. The callers pass the system number, district and dates.

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCOCalls.h"

using namespace FacadeCalls;
using namespace opgoerelsebillederfacade;

namespace {

// Each method here wraps one server call in a lambda and hands it to a shared runner that turns
// exceptions into the facade's error handling. Reads go through Liste, which builds the client
// objects of the answer's states. Saves go through SaveAndTake, which sends the object's state and
// takes the answer back into the same object. The methods ending in Gemt read a list again and
// look in it for the object that was sent. Errors and questions from the server are collected in
// local state lists and become TMultiError objects for the caller.
template<class TCO, class TCall>
TKOVObjectList *Liste(TCall Call)
{
    return ReadList<TCO>(Call, [](const std::exception &E) { TQ27CorbaFacade::HandleCallError(E, false); });
}

} // namespace

// Niveau arrives as a plain int and is converted to the interface's type without a range check, so
// the caller must pass a value that type has.
TKOVObjectList *TOpgoerelseBillederFacadeCO::listKolonneOverskrift(
    int AnalyseNr, QChar Opdeling, int Niveau, int SystemNummer)
{
    return Liste<TAnalyseKolonneOverskriftStateCO>([&] {
        return Stub().listKolonneOverskrift(AnalyseNr, Opdeling, opgoerelsebilleder::Niveau(Niveau), SystemNummer);
    });
}

void TOpgoerelseBillederFacadeCO::saveKolonneOverskrift(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
    TAnalyseKolonneOverskriftStateCO *Overskrift, int Niveau, int SystemNummer, TMultiError *&Fejl)
{
    // Declared before the scope guard, because locals are destroyed in reverse order and the guard
    // still reads the list when it runs.
    generel::InvalidStateStates fejl;
    // The dialog shows the errors also when the save failed.
    auto giv = qScopeGuard([&] { SetErrors(Fejl, fejl, false); });
    // RaiseUnsaved makes every failure leave this call as an exception, so code placed after it
    // would run only on success. That is why the errors are handed over by the guard.
    SaveAndTake(Overskrift, "saveKolonneOverskrift", [&](const auto &Value) {
        return Stub().saveKolonneOverskrift(
            AnalyseNr, BilledKode, Opdeling, opgoerelsebilleder::Niveau(Niveau), SystemNummer, Value, fejl);
    });
}

// Only the server's heading is deleted. The client object is not deleted here, unlike in
// deleteAnalyseInterval, so the caller still has it afterwards.
void TOpgoerelseBillederFacadeCO::deleteKolonneOverskrift(int AnalyseNr, const QString &BilledKode,
    TAnalyseKolonneOverskriftStateCO *Overskrift, int Niveau, int SystemNummer)
{
    // SaveObject runs inside the guarded block and before GetState: if it throws, no delete is
    // sent and the failure is handled like one from the server.
    Guarded(&HandleSaveError, Overskrift, [&] {
        Overskrift->SaveObject();
        Stub().deleteKolonneOverskrift(
            AnalyseNr, BilledKode, opgoerelsebilleder::Niveau(Niveau), SystemNummer, Overskrift->GetState());
    });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAnalyseInterval(
    int AnalyseNr, QChar Opdeling, int Kredsnr, int Niveau, int SystemNummer, int PeriodeSlut, bool KunBrugte)
{
    // The server call takes Niveau before Kredsnr and KunBrugte before PeriodeSlut, the reverse of
    // this signature. Numbers and flags convert silently in C++: a PeriodeSlut of 500 in a flag's
    // place would just become true.
    return Liste<TAnalyseIntervalStateCO>([&] {
        return Stub().listAnalyseInterval(
            AnalyseNr, Opdeling, opgoerelsebilleder::Niveau(Niveau), Kredsnr, SystemNummer, KunBrugte, PeriodeSlut);
    });
}

void TOpgoerelseBillederFacadeCO::saveAnalyseInterval(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
    TAnalyseIntervalStateCO *Interval, int Kredsnr, int Niveau, int SystemNummer, int PeriodeSlut,
    TMultiError *&Spoergsmaal, bool FoersteForsoeg)
{
    // Cleared first, so that a save that throws leaves null and not a pointer from an earlier
    // attempt. The old object is overwritten, not freed; the caller must have dealt with it.
    Spoergsmaal = nullptr;
    generel::InvalidStateStates spoergsmaal;
    SaveAndTake(Interval, "saveAnalyseInterval", [&](const auto &Value) {
        return Stub().saveAnalyseInterval(AnalyseNr, BilledKode, Opdeling, opgoerelsebilleder::Niveau(Niveau), Kredsnr,
            SystemNummer, PeriodeSlut, Value, spoergsmaal, FoersteForsoeg);
    });
    // Reached only when the answer had an id and was taken into Interval. Questions therefore come
    // together with a saved value, while a failed save reports through its exception alone.
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

bool TOpgoerelseBillederFacadeCO::analyseIntervalGemt(int AnalyseNr, QChar Opdeling, TAnalyseIntervalStateCO *Interval,
    int Kredsnr, int Niveau, int SystemNummer, int PeriodeSlut, const TKOVObjectList *Kendte)
{
    // The server takes overlapping intervals alike, so only one the screen had not read is the one sent; the
    // unused ones are listed too.
    opgoerelsebilleder::AnalyseIntervalStateArray gemte;
    // The true makes a failed read re-raise. Otherwise gemte would stay empty and the interval
    // would look as if it had not been stored.
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().listAnalyseInterval(
            AnalyseNr, Opdeling, opgoerelsebilleder::Niveau(Niveau), Kredsnr, SystemNummer, false, PeriodeSlut);
    });
    // Equal fields are not enough for a match. If column 2 holds two intervals from 0 to 100 and
    // Kendte has the id of the first, ErKendt rules that one out and the second is the match.
    // Kendte must therefore describe the list as it was before the save.
    return TagGemt(Interval, gemte, [&](const opgoerelsebilleder::TAnalyseIntervalState &Gemt) {
        return Gemt.maaEditeres() && Gemt.kolonneNr() == Interval->kolonneNr()
            && Gemt.fordelingIdent() == Interval->fordelingIdent() && Gemt.intervalFra() == Interval->intervalFra()
            && Gemt.intervalTil() == Interval->intervalTil() && !ErKendt(Kendte, Gemt.id());
    });
}

// There are three outcomes: an interval never stored is deleted on the client only, a stored one
// is deleted on the server and then on the client, and one the server has questions about is kept
// in both the variable and the list of the caller.
void TOpgoerelseBillederFacadeCO::deleteAnalyseInterval(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
    TAnalyseIntervalStateCO *Interval, int Niveau, int SystemNummer, TMultiError *&Spoergsmaal, bool FoersteForsoeg)
{
    Spoergsmaal = nullptr;
    // A server call that throws skips DeleteObject, so the client object outlives a failed delete.
    Guarded(&HandleSaveError, Interval, [&] {
        generel::InvalidStateStates spoergsmaal;
        // Without a stored interval there is nothing to send; spoergsmaal then stays empty and
        // control falls through to DeleteObject.
        if (Interval->Stored())
            Stub().deleteAnalyseInterval(AnalyseNr, BilledKode, Opdeling, opgoerelsebilleder::Niveau(Niveau),
                SystemNummer, Interval->GetState(), spoergsmaal, FoersteForsoeg);
        if (!spoergsmaal.isEmpty()) {
            Spoergsmaal = TMultiError::CreateFromStates(spoergsmaal, true);
            // Leaves the lambda only, but nothing follows the guarded call, so the method ends
            // with Interval undeleted and Spoergsmaal set.
            return;
        }
        Interval->DeleteObject(nullptr);
    });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAnalyseLinie(int AnalyseNr, int LinieListe)
{
    // The server takes the two numbers in the opposite order to this method. Both are ints, so the
    // compiler would not notice a swap.
    return Liste<TAnalyseLinieStateCO>([&] { return Stub().listAnalyseLinie(LinieListe, AnalyseNr); });
}

void TOpgoerelseBillederFacadeCO::saveAnalyseLinie(TAnalyseLinieStateCO *Linie, int AnalyseNr)
{
    // The answer's id is checked before Linie is updated; an answer without one raises and none of
    // its values are taken.
    SaveAndTake(
        Linie, "saveAnalyseLinie", [&](const auto &Value) { return Stub().saveAnalyseLinie(AnalyseNr, Value); });
}

bool TOpgoerelseBillederFacadeCO::analyseLinieGemt(TAnalyseLinieStateCO *Linie, int AnalyseNr)
{
    // The server refuses a line number its analysis has already, so the line of that number and name is the one
    // sent.
    opgoerelsebilleder::AnalyseLinieStateArray gemte;
    // Re-raises on failure, so that an unanswered read is not mistaken for a line that is missing.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listAnalyseLinie(-1, AnalyseNr); });
    return TagGemt(Linie, gemte, [&](const opgoerelsebilleder::TAnalyseLinieState &Gemt) {
        return Gemt.linieNr() == Linie->linieNr() && Gemt.linieNavn() == Linie->linieNavn();
    });
}

void TOpgoerelseBillederFacadeCO::deleteAnalyseLinie(TAnalyseLinieStateCO *Linie, int AnalyseNr)
{
    // Linie's state is read when DeleteOne runs the lambda, not when the lambda is made.
    DeleteOne(Linie, false, [&] { Stub().deleteAnalyseLinie(AnalyseNr, Linie->GetState()); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra,
    int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &BilledKode)
{
    return Liste<TAnalyseNrDataStateCO>([&] {
        // Both dates are dereferenced without a test, so neither may be null. They travel as
        // integers, and BilledKode moves ahead of the system number.
        return Stub().listAnalyseBillede(AnalyseNr, Opdeling, BilledKode, SystemNummer, PeriodeFra->AsInteger(),
            PeriodeTil->AsInteger(), AktuelOpgave);
    });
}

// Takes the same arguments and gives the same kind of list as listAnalyseBillede; only the server
// method differs, so a change to one call's arguments probably concerns both.
TKOVObjectList *TOpgoerelseBillederFacadeCO::beregnAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra,
    int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &BilledKode)
{
    return Liste<TAnalyseNrDataStateCO>([&] {
        return Stub().beregnAnalyseBillede(AnalyseNr, Opdeling, BilledKode, SystemNummer, PeriodeFra->AsInteger(),
            PeriodeTil->AsInteger(), AktuelOpgave);
    });
}

void TOpgoerelseBillederFacadeCO::saveAnalyseBillederListe(TKOVObjectList *Linier, int AnalyseNr, QChar Opdeling,
    TKOVDate *PeriodeFra, int Kredsnr, int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave,
    const QString &TilstandDrift)
{
    // No single object stands for the whole list, hence the null. RaiseUnsaved still throws on
    // every failure, so a normal return means that the server call came back without an error.
    Guarded(&RaiseUnsaved, nullptr, [&] {
        // All lines go in one call and no saved values come back, so the client objects keep the
        // ids and values they had.
        Stub().saveAnalyseBillederListe(AnalyseNr, Opdeling, Kredsnr, SystemNummer, PeriodeFra->AsInteger(),
            PeriodeTil->AsInteger(), AktuelOpgave, TilstandDrift, StatesOf<TAnalyseNrDataStateCO>(Linier));
    });
}

void TOpgoerelseBillederFacadeCO::saveAnalyseBilleder(TAnalyseNrDataStateCO *Linie, int AnalyseNr, int Kredsnr,
    TMultiError *&Fejl1, TKOVDate *PeriodeFra, int Bekraeftelse, int SystemNummer, TMultiError *&Fejl2,
    TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift, const QString &BilledKode)
{
    generel::InvalidStateStates fejl1;
    generel::InvalidStateStates fejl2;
    // A failure throws past both SetErrors calls and leaves Fejl1 and Fejl2 as they came in. The
    // caller must give them a value before the call if it reads them after an exception.
    SaveAndTake(Linie, "saveAnalyseBilleder", [&](const auto &Value) {
        return Stub().saveAnalyseBilleder(AnalyseNr, BilledKode, Kredsnr, SystemNummer, PeriodeFra->AsInteger(),
            PeriodeTil->AsInteger(), AktuelOpgave, Value, Bekraeftelse, fejl1, fejl2, TilstandDrift);
    });
    SetErrors(Fejl1, fejl1, true);
    SetErrors(Fejl2, fejl2, true);
}

void TOpgoerelseBillederFacadeCO::ajourUdskrivLinie(TAnalyseNrDataStateCO *Linie, int AnalyseNr, TKOVDate *PeriodeFra,
    int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave)
{
    // The server's version of the line replaces the values in Linie, so the caller should read
    // them again after the call.
    SaveAndTake(Linie, "ajourUdskrivLinie", [&](const auto &Value) {
        return Stub().ajourUdskrivLinie(
            AnalyseNr, SystemNummer, PeriodeFra->AsInteger(), PeriodeTil->AsInteger(), AktuelOpgave, Value);
    });
}

void TOpgoerelseBillederFacadeCO::deleteAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra, int Kredsnr,
    int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift)
{
    // The picture is named by its keys and period alone, so there is no client object for the
    // error handling to work on.
    Guarded(&HandleSaveError, nullptr, [&] {
        Stub().deleteAnalyseBillede(AnalyseNr, Opdeling, Kredsnr, SystemNummer, PeriodeFra->AsInteger(),
            PeriodeTil->AsInteger(), AktuelOpgave, TilstandDrift);
    });
}

void TOpgoerelseBillederFacadeCO::deleteAnalyseBilledeLinie(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
    TKOVDate *PeriodeFra, TMultiError *&Fejl1, int Bekraeftelse, int Kredsnr, int LinieNr, int SystemNummer,
    TMultiError *&Fejl2, TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift)
{
    Guarded(&HandleSaveError, nullptr, [&] {
        generel::InvalidStateStates fejl1;
        generel::InvalidStateStates fejl2;
        // Several neighbouring arguments are ints in another order than in the signature:
        // Bekraeftelse comes first and LinieNr follows SystemNummer. A mix-up would compile.
        Stub().deleteAnalyseBilledeLinie(Bekraeftelse, AnalyseNr, BilledKode, Opdeling, Kredsnr, SystemNummer, LinieNr,
            PeriodeFra->AsInteger(), PeriodeTil->AsInteger(), AktuelOpgave, TilstandDrift, fejl1, fejl2);
        // The two lists are kept apart all the way to the caller and are handed over only once the
        // server call has returned.
        SetErrors(Fejl1, fejl1, true);
        SetErrors(Fejl2, fejl2, true);
    });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAnalyseFordeling(QChar Opdeling)
{
    return Liste<TAnalyseFordelingStateCO>([&] { return Stub().listAnalyseFordeling(Opdeling); });
}

void TOpgoerelseBillederFacadeCO::saveAnalyseFordeling(
    TAnalyseFordelingStateCO *Fordeling, int PeriodeSlut, QChar Opdeling)
{
    // The division goes before PeriodeSlut here, the reverse of the signature.
    SaveAndTake(Fordeling, "saveAnalyseFordeling",
        [&](const auto &Value) { return Stub().saveAnalyseFordeling(Opdeling, PeriodeSlut, Value); });
}

bool TOpgoerelseBillederFacadeCO::analyseFordelingGemt(TAnalyseFordelingStateCO *Fordeling, QChar Opdeling)
{
    // The server refuses a number its division has already, so the standard column of that number and text is the
    // one sent.
    opgoerelsebilleder::AnalyseFordelingStateArray gemte;
    // A failed read raises here too, since an empty list would mean that the standard column was
    // not stored.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listAnalyseFordeling(Opdeling); });
    return TagGemt(Fordeling, gemte, [&](const opgoerelsebilleder::TAnalyseFordelingState &Gemt) {
        // The text tells the sent column from another one with the same number: 7 "A" does not
        // match a stored 7 "B".
        return Gemt.fordelingIdent() == Fordeling->fordelingIdent() && Gemt.fordelingTxt() == Fordeling->fordelingTxt();
    });
}

void TOpgoerelseBillederFacadeCO::deleteAnalyseFordeling(TAnalyseFordelingStateCO *Fordeling, QChar Opdeling)
{
    DeleteOne(Fordeling, false, [&] { Stub().deleteAnalyseFordeling(Opdeling, Fordeling->GetState()); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAnalyseEnhedsType()
{
    // Takes no key, so the answer does not depend on an analysis, a division or a system number.
    return Liste<TAnalyseEnhedsTypeStateCO>([&] { return Stub().listAnalyseEnhedsType(); });
}
