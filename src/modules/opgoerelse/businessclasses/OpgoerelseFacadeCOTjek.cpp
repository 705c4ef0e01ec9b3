// The statement facade's checks, locks and closings of pictures, lines and tasks, and the lifting of
// locks on tasks.

#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCOCalls.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

using namespace FacadeCalls;
using opgoerelsefacade::MedOpgavePeriode;

namespace {

// A character property of the statement line; the null character when it is empty.
QChar CharProperty(const TObject *Linie, const QString &Navn)
{
    // Just the first character counts: a property with the text "AB" gives 'A'.
    const QString text = GetPropertyValue(Linie, Navn).toString();
    return text.isEmpty() ? QChar() : text.at(0);
}

} // namespace

void TOpgoerelseFacadeCO::tjekBillede(const TKOVObjectList *Konti, int SystemNummer, const QString &BilledKode)
{
    // The accounts are turned into states inside the lambda, so a failure in that step is handled
    // like a failed call.
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().tjekBillede(SystemNummer, BilledKode, StatesOf<TKontoNummer14CifretStateCO>(Konti)); });
}

// Linie may be of different classes: its account parts are read by property name and copied into a
// temporary account object, whose state is what the server gets.
void TOpgoerelseFacadeCO::tjekLinie(TKOVCorbaObject *Linie, bool Tjekket, QChar Regnskabstype, TMultiError *&Fejl,
    int BekraeftNiveau, const QString &BilledKode)
{
    Fejl = nullptr;
    // Comes before the account object is created, so a failure here leaves nothing to free.
    const int systemNummer = MedlemSystemNummer();
    // The line's parts pass unchanged: a null marker stays one.
    TKontoNummer14CifretStateCO *konto = ::CreateNew<TKontoNummer14CifretStateCO>();
    // Frees the account on each way out: the early return, the normal end and an exception. It has
    // to stand right after the creation, with no code in between that could raise.
    const auto release = qScopeGuard([konto] { konto->Free(); });
    generel::InvalidStateStates fejl;
    const bool done = Guarded(&HandleObjectSaveError, Linie, [&] {
        // The property names are strings looked up at run time, so renaming a property on a line
        // class breaks this without a compile error. Some differ from the setter they feed:
        // kontoGrund goes to SetkontoGrundKonto and kodeVirksomhed to SetkodeVirkPrivat.
        konto->SetkontoGrundKonto(GetPropertyValue(Linie, QStringLiteral("kontoGrund")).toInt());
        konto->SetkontoSpecifikation(GetPropertyValue(Linie, QStringLiteral("kontoSpecifikation")).toInt());
        konto->SetkodeSted(GetPropertyValue(Linie, QStringLiteral("kodeSted")).toInt());
        konto->SetkodePerson(CharProperty(Linie, QStringLiteral("kodePerson")));
        konto->SetkodeVirkPrivat(CharProperty(Linie, QStringLiteral("kodeVirksomhed")));
        konto->SetkodeProduktionsGren(GetPropertyValue(Linie, QStringLiteral("produktionsgren")).toInt());
        // GetState must follow the six setters, since it delivers the account they have filled.
        Stub().tjekLinie(systemNummer, BilledKode, konto->GetState(), Tjekket, Regnskabstype, fejl, BekraeftNiveau);
    });
    if (!done)
        return;
    SetErrors(Fejl, fejl, true);
}

void TOpgoerelseFacadeCO::checkModEksisterendeOpgaver(TMultiError *&Advarsler, bool Drift, bool Likviditet, bool Moms,
    bool Skat, int SystemNummer, TKOVDate *FoersteDag, TKOVDate *SidsteDag, bool Udskrift486)
{
    // A failed call returns early and leaves this null, so the caller sees no warnings from an
    // earlier check.
    Advarsler = nullptr;
    generel::InvalidStateStates advarsler;
    const bool done = Guarded(&HandleObjectSaveError, nullptr, [&] {
        // This stub method takes Likviditet before Drift, while listKontroludfaldSammentael passes
        // Drift first. The flags are bools alike, so the compiler does not catch a swap.
        Stub().checkModEksisterendeOpgaver(SystemNummer, FoersteDag->AsInteger(), SidsteDag->AsInteger(), Moms, Skat,
            Likviditet, Drift, Udskrift486, advarsler);
    });
    if (!done)
        return;
    SetErrors(Advarsler, advarsler, true);
}

void TOpgoerelseFacadeCO::tjekOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    // The task is named to the server by property, area and period, not by an id. MedOpgavePeriode
    // supplies the period and runs the lambda; the other checks, locks and closings of a task work
    // the same way.
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().tjekOpgoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

// Locks the statement part of the task. opgaveLaast with Faerdiggoerelse false reads back whether
// the lock is in place.
void TOpgoerelseFacadeCO::laasOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().laasOpgoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

// The counterpart of tjekOpgoerelse for the completion part, which has a state of its own on the
// task.
void TOpgoerelseFacadeCO::tjekFaerdiggoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().tjekFaerdiggoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

// Besides locking, this hands out the server's errors and warnings, which laasOpgoerelse does not.
// MedAdvarsler is sent along as the last argument.
void TOpgoerelseFacadeCO::laasFaerdiggoerelse(
    TMultiError *&Fejl, TOpgoerelsesopgaveStateCO *Opgave, TMultiError *&Advarsler, bool MedAdvarsler, int SystemNummer)
{
    Fejl = nullptr;
    Advarsler = nullptr;
    generel::InvalidStateStates fejl, advarsler;
    // The stub fills both message lists through the capture; they are turned into the caller's
    // objects once the helper has returned.
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().laasFaerdiggoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode, fejl, advarsler, MedAdvarsler);
    });
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
}

// Reads the tasks again and tells whether this one is locked. Faerdiggoerelse chooses which of the
// task's two states counts.
bool TOpgoerelseFacadeCO::opgaveLaast(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer, bool Faerdiggoerelse)
{
    opgoerelse::OpgoerelsesopgaveStateArray opgaver;
    Guarded(&HandleCallError, true, [&] { opgaver = Stub().listOpgoerelsesopgaver(SystemNummer); });
    // Read once before the loop; the comparison needs area and both dates to be equal, so a task
    // that merely overlaps the period does not match.
    const int fra = Opgave->datoFra()->AsInteger();
    const int til = Opgave->datoTil()->AsInteger();
    for (const opgoerelse::OpgoerelsesopgaveState &o : opgaver)
        if (o && o->opgoerelsesomraade() == Opgave->opgoerelsesomraade() && o->datoFra() == fra
            && o->datoTil() == til) {
            // The first matching task decides. With Faerdiggoerelse true, a task whose
            // tilstandOpgoerelse is "L" but whose tilstandFaerdiggoerelse is something else gives
            // false.
            if ((Faerdiggoerelse ? o->tilstandFaerdiggoerelse() : o->tilstandOpgoerelse()) != QLatin1String("L"))
                return false;
            // The lock is in place on the server, so an error left on the task from an earlier
            // attempt is out of date.
            TQ27CorbaObject::ClearError(Opgave);
            return true;
        }
    return false;
}

void TOpgoerelseFacadeCO::afslutOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    // Acts on the statement part; afslutFaerdiggoerelse makes the matching call for completion.
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().afslutOpgoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

void TOpgoerelseFacadeCO::afslutFaerdiggoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().afslutFaerdiggoerelse(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

void TOpgoerelseFacadeCO::ophaevAfsluttet(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer)
{
    // There is one method for lifting a closing, and nothing in the call says whether the
    // statement or the completion was closed.
    MedOpgavePeriode(Opgave, false, [&](const generel::PeriodeState &Periode) {
        Stub().ophaevAfsluttet(SystemNummer, Opgave->opgoerelsesomraade(), Periode);
    });
}

// Sends a whole list of tasks in one call. Fejl stays null both when the call fails and when the
// server reports no errors.
void TOpgoerelseFacadeCO::ophaevLaasPaaOpgoerelser(
    int SystemNummer, const TKOVObjectList *Opgaver, TPosteringError *&Fejl)
{
    Fejl = nullptr;
    generel::InvalidStateStates fejl;
    if (!Guarded(&HandleCallError, true,
            [&] { Stub().ophaevLaasPaaOpgoerelser(SystemNummer, StatesOf<TOpgoerelsesopgaveStateCO>(Opgaver), fejl); }))
        return;
    // Built by the same method as the errors from unlocking slips, so callers can treat both
    // alike.
    if (!fejl.isEmpty())
        Fejl = lavPosteringError(fejl, false);
}
