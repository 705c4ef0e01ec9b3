// The cash-book facade's reconciliation, the check and lock of its periods, the period and date
// proposals, the I/S settlement and the opening balances.

#include <exception>
#include <memory>

#include <QList>
#include <QString>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCOIntern.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/TabtSvar.h"

using namespace FacadeCalls;
using namespace kasseregistreringfacade;

namespace {

// The activity of tjekPosteringTilstand that undoes a period's lock.
constexpr int kOphaevLaas = 3;

// The server's two dates of a proposed period into the caller's dates, made when the caller has none.
template<class TCall>
void ForeslaaPeriode(TKOVDate *&FraDato, TKOVDate *&TilDato, TCall Call)
{
    // The caller's pointers are references: an object made here goes back to the caller, and one
    // already there is filled in place. A null FraDato beside an existing TilDato gives one new
    // date and one reused.
    if (!FraDato)
        FraDato = new TKOVDate();
    if (!TilDato)
        TilDato = new TKOVDate();
    // The server writes to two local numbers, which are copied over after Call has returned. If it
    // throws, neither date is set, so the caller does not end up with a new start beside an old
    // end.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] {
        int fra = 0;
        int til = 0;
        Call(fra, til);
        FraDato->SetAsInteger(fra);
        TilDato->SetAsInteger(til);
    });
}

// The own mapping of the I/S settlement and the reconciliation status: a lost connection, a call the transport gave
// up unanswered among them, reconnects also while the program closes; the repeat computes the same again. Any other
// failure passes.
[[noreturn]] void RaiseLostConnection(const std::exception &E)
{
    // The bare throw passes on the exception being handled with its own type, so this function may
    // run only from inside a handler. IsConnectionLost decides which failures go on to the
    // reconnect.
    if (!TQ27CorbaFacade::IsConnectionLost(E))
        throw;
    TSystemKlasse *system = SystemKlasse();
    // A missing system object counts as a failed reconnect and ends in the plain exception below.
    // EReconnected tells the caller that the connection is back but that this call gave no result.
    if (system && system->Reconnect())
        throw EReconnected(TQ27CorbaFacade::ReconnectedText());
    throw Exception(QStringLiteral("Kunne ikke få forbindelse til serveren"));
}

} // namespace

// The server takes the system number first and the two dates last, unlike this signature. The
// lambda does the reordering, so the three proposal methods can share ForeslaaPeriode.
void TKasseregistreringFacadeCO::foreslaaAfstemningPeriode(TKOVDate *&FraDato, int SystemNr, TKOVDate *&TilDato)
{
    ForeslaaPeriode(
        FraDato, TilDato, [&](int &Fra, int &Til) { Stub().foreslaaAfstemningPeriode(SystemNr, Fra, Til); });
}

void TKasseregistreringFacadeCO::foreslaaISPeriode(TKOVDate *&FraDato, int SystemNr, TKOVDate *&TilDato)
{
    ForeslaaPeriode(FraDato, TilDato, [&](int &Fra, int &Til) { Stub().foreslaaISPeriode(SystemNr, Fra, Til); });
}

// Kind and SystemNr are both int and change places on the way to the server. Swapping them by
// mistake would still compile.
void TKasseregistreringFacadeCO::findDefaultSoegePeriode(TKOVDate *&FraDato, int Kind, int SystemNr, TKOVDate *&TilDato)
{
    ForeslaaPeriode(
        FraDato, TilDato, [&](int &Fra, int &Til) { Stub().findDefaultSoegePeriode(SystemNr, Kind, Fra, Til); });
}

TPeriodeStateCO *TKasseregistreringFacadeCO::foreslaaPeriodeUdFraOpgavevalg(const TKOVDate *Dato, int SystemNr)
{
    return ReadOne<TPeriodeStateCO>([&] { return Stub().foreslaaPeriodeUdFraOpgavevalg(SystemNr, DatoTal(Dato)); });
}

// The balances come back as the list, and the server's three kinds of remarks through the three
// pointers. A list can therefore arrive together with errors, and the caller has to look at both.
TKOVObjectList *TKasseregistreringFacadeCO::listAfstemningsSaldi(TPosteringError *&Errors, const TKOVDate *FraDato,
    TPosteringError *&Questions, TMultiError *&Messages, int Confirmation, int SystemNr, const TKOVDate *TilDato)
{
    // The pointers are cleared before the call, so that a failure cannot leave the caller looking
    // at remarks from an earlier run. They are only overwritten: an object they pointed to is not
    // freed here.
    Errors = nullptr;
    Questions = nullptr;
    Messages = nullptr;
    generel::InvalidStateStates advarsler;
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates opfriskBeroerte;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, true, [&] {
        // The three remark arrays have the same type, so their order is not checked by the
        // compiler. This call takes the warnings before the errors, while checkAfstemningsStatus
        // takes the errors first.
        states = ToStates(Stub().listAfstemningsSaldi(
            SystemNr, DatoTal(FraDato), DatoTal(TilDato), advarsler, fejl, opfriskBeroerte, Confirmation));
    });
    // The last argument separates the two kinds: true for the warnings, which are put as
    // questions, and false for the errors.
    SetPosteringError(Questions, advarsler, true);
    SetPosteringError(Errors, fejl, false);
    // The screen asks the questions of touched periods itself: they keep the plain style of a TMultiError.
    SetErrors(Messages, opfriskBeroerte, true);
    // The objects are made from the states after the guarded call, so a failure in building the
    // list is not treated as a failed server call.
    return ListFromStates(TAfstemningsLinieStateCO::StaticClass(), std::move(states));
}

TKOVObjectList *TKasseregistreringFacadeCO::listSaldoPrBetArt(int SystemNr)
{
    return ReadList<TAfstemningsLinieStateCO>([&] { return Stub().listSaldoPrBetArt(SystemNr); });
}

// The outcome of the reconciliation reaches the caller through Errors and Questions alone, as
// nothing is returned. Unlike in listAfstemningsSaldi, the pointers are not cleared first: if the
// call throws, they still hold what the caller passed in.
void TKasseregistreringFacadeCO::udfoerAfstemning(const TKOVObjectList *Lines, TPosteringError *&Errors,
    const TKOVDate *FraDato, TPosteringError *&Questions, int SystemNr, const TKOVDate *TilDato)
{
    generel::InvalidStateStates advarsler;
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] {
        Stub().udfoerAfstemning(
            SystemNr, DatoTal(FraDato), DatoTal(TilDato), advarsler, fejl, StatesOf<TAfstemningsLinieStateCO>(Lines));
    });
    SetPosteringError(Questions, advarsler, true);
    SetPosteringError(Errors, fejl, false);
}

// One of the two pointers is handled for each answer, and errors come first. With one error and
// two warnings, Errors is set from the one, the two warnings are dropped and Questions is left as
// the caller had it. With no errors, Questions is handled, also when there are no warnings.
void TKasseregistreringFacadeCO::checkAfstemningsStatus(
    TPosteringError *&Errors, TPosteringError *&Questions, int SystemNr)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    // RaiseLostConnection takes no argument besides the exception and never returns, so the arrays
    // below are read only after the server has answered.
    Guarded(&RaiseLostConnection, [&] { Stub().checkAfstemningsStatus(SystemNr, fejl, advarsler); });
    if (!fejl.isEmpty())
        SetPosteringError(Errors, fejl, false);
    else
        SetPosteringError(Questions, advarsler, true);
}

// The null pointer stands where the other saving calls pass the object being saved: the undo
// concerns a date in a system, and there is no client object that could carry the error.
void TKasseregistreringFacadeCO::ophaevAfstemOgTjek(const TKOVDate *Dato, int SystemNr)
{
    // The refusal becomes its error; a lost connection reaches the reconnect (the undo may stand), the rest passes.
    Guarded<EInvalidStateException>(
        &HandleObjectSaveError, nullptr, [&] { Stub().ophaevAfstemOgTjek(SystemNr, DatoTal(Dato)); });
}

TKOVObjectList *TKasseregistreringFacadeCO::listPosteringsTilstand(
    kasseregistrering::TjekLaasAktivitet Aktivitet, int SystemNr)
{
    // The second argument replaces the usual handling of a failed read. For a refusal it returns
    // without throwing, so the refusal is not reported as an error; everything else goes to
    // HandleCallError.
    return ReadList<TTjekOgLaasAfstemPeriodeStateCO>([&] { return Stub().listPosteringsTilstand(Aktivitet, SystemNr); },
        [](const std::exception &E) {
            // A refusal means the property has no periods for the activity.
            if (!dynamic_cast<const EInvalidStateException *>(&E))
                HandleCallError(E, true);
        });
}

// Tells whether a check whose answer was lost may be left to the caller to repeat. Activity 3
// gives false, since it undoes a lock; activity 2, for instance, gives true.
bool TKasseregistreringFacadeCO::GentagesTjek(kasseregistrering::TjekLaasAktivitet Aktivitet)
{
    return int(Aktivitet) != kOphaevLaas;
}

void TKasseregistreringFacadeCO::tjekPosteringTilstand(kasseregistrering::TjekLaasAktivitet Aktivitet,
    TPosteringError *&Errors, bool Flag, int SystemNr, const TKOVObjectList *Periods)
{
    // Declared outside the try block because it is read after it. The try encloses the whole
    // guarded call, so it also catches an ETabtSvar thrown by the handler itself.
    generel::InvalidStateStates fejl;
    try {
        Guarded(&HandleCallError, true, [&] {
            Stub().tjekPosteringTilstand(
                Aktivitet, SystemNr, Flag, StatesOf<TTjekOgLaasAfstemPeriodeStateCO>(Periods), fejl);
        });
    } catch (const ETabtSvar &) {
        // For an activity that is repeated, the same ETabtSvar goes on to the caller, which needs
        // that type to know that it may ask again. The undo of a lock goes on to the notice below
        // instead.
        if (GentagesTjek(Aktivitet))
            throw;
        // No caller repeats it: the user is told that the server may have carried it out.
        TabtSvar::NoterTabtGem({});
        TabtSvar::RaiseMuligvisGemt();
    }
    SetPosteringError(Errors, fejl, false);
}

void TKasseregistreringFacadeCO::changePosteringDetail(kasseregistrering::TjekLaasAktivitet Aktivitet, int SystemNr,
    bool Flag, TPeriodeStateCO *Periode, const QString &Posteringstype, const TKOVObjectList *Periods,
    TPosteringError *&Errors)
{
    // Without a period the server would take the empty one.
    if (!Periode)
        throw Exception(QStringLiteral("changePosteringDetail: no period is given"));
    // The period is tested before the guarded call, so its state can be read below without a test,
    // and the exception for a missing period does not pass through HandleCallError.
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] {
        Stub().changePosteringDetail(Aktivitet, SystemNr, Flag, Periode->GetState(), Posteringstype,
            StatesOf<TTjekOgLaasAfstemPeriodeStateCO>(Periods), fejl);
    });
    SetPosteringError(Errors, fejl, false);
}

TKOVObjectList *TKasseregistreringFacadeCO::listPerioderTilstande(
    int KredsNr, kasseregistrering::periodeListTyper ListType, int SystemNr)
{
    // The server takes the list type first, then KredsNr and SystemNr. The last two are both int,
    // so an exchange would compile and ask for the wrong periods.
    return ReadList<TPeriodeTilstandStateCO>([&] { return Stub().listPerioderTilstande(ListType, KredsNr, SystemNr); });
}

// The order of the four number lists differs between the signature and the server call. Here the
// 1610404 pair comes as rejected, accepted; the server takes it as accepted, rejected. All four
// have the same type, so go by the names and not by the position when changing either side.
bool TKasseregistreringFacadeCO::beregnIS(QList<int> &Accepted1610405, QList<int> &Rejected1610405,
    QList<int> &Rejected1610404, QList<int> &Accepted1610404, TPosteringError *&Errors, const TKOVDate *FraDato,
    int KredsNr, TPosteringError *&Questions, int SystemNr, const TKOVDate *TilDato)
{
    generel::InvalidStateStates meddelelser;
    generel::InvalidStateStates fejl;
    bool result = false;
    Guarded(&RaiseLostConnection, [&] {
        // The messages come before the errors in this call. The result stays false until the
        // server has answered.
        result = Stub().beregnIS(SystemNr, KredsNr, DatoTal(FraDato), DatoTal(TilDato), Accepted1610405,
            Rejected1610405, Accepted1610404, Rejected1610404, meddelelser, fejl);
    });
    SetPosteringError(Errors, fejl, false);
    SetPosteringError(Questions, meddelelser, true);
    return result;
}

TKOVObjectList *TKasseregistreringFacadeCO::listKredsISOplysninger(int KredsNr, const TKOVDate *Dato, int SystemNr)
{
    // KredsNr comes before SystemNr here, the reverse of beregnIS, and both are int.
    return ReadList<TKredsISOplysningStateCO>(
        [&] { return Stub().listKredsISOplysninger(KredsNr, SystemNr, DatoTal(Dato)); });
}

bool TKasseregistreringFacadeCO::findesPrimoSaldi()
{
    // Read before the call: a missing member is no lost connection.
    const int systemNr = MedlemSystemNummer();
    return Guarded(&HandleCallError, false, [&] { return Stub().findesPrimoSaldi(systemNr); });
}

TKOVObjectList *TKasseregistreringFacadeCO::listPrimoSaldi(TPosteringError *&Messages, TKOVDate *PrimoDato)
{
    // PrimoDato is a plain pointer and not a reference, so an object made here could not reach the
    // caller. That is why a missing one is refused, where the period proposals would create it.
    Messages = nullptr;
    if (!PrimoDato)
        throw Exception(QStringLiteral("listPrimoSaldi: no date object for the opening date"));
    // These three numbers are read outside the guarded call, as in findesPrimoSaldi, so that a
    // failure to find them is not handled as a failed server call.
    const int kontoplan = System().aktuelKontoplan();
    const int kreds = System().aktuelKredsnr();
    const int systemNr = MedlemSystemNummer();
    generel::InvalidStateStates meddelelser;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, true, [&] {
        int primoDato = 0;
        states = ToStates(Stub().listPrimoSaldi(kontoplan, kreds, systemNr, primoDato, meddelelser));
        // The opening date is set last, after the balances have been received and converted. A
        // failure before that leaves the caller's date unchanged.
        PrimoDato->SetAsInteger(primoDato);
    });
    SetPosteringError(Messages, meddelelser, true);
    return ListFromStates(TPrimoSaldoStateCO::StaticClass(), std::move(states));
}

// Returns null when the server has no messages, and otherwise a new object with the messages as
// questions. Errors are not returned but thrown, so a returned object means that the server
// reported no errors.
TPosteringError *TKasseregistreringFacadeCO::savePrimoSaldi(const TKOVDate *PrimoDato, const TKOVObjectList *Saldi)
{
    const int systemNr = MedlemSystemNummer();
    return Guarded(&HandleObjectSaveError, nullptr, [&] {
        generel::InvalidStateStates meddelelser;
        generel::InvalidStateStates fejl;
        Stub().savePrimoSaldi(systemNr, DatoTal(PrimoDato), StatesOf<TPrimoSaldoStateCO>(Saldi), meddelelser, fejl);
        // The errors arrive in an ordinary answer and are turned into an exception inside the
        // guarded call, so that they take the same way through HandleObjectSaveError as a failure
        // thrown by the server call. Messages that came with them are dropped: one error and two
        // messages give just the exception.
        if (!fejl.isEmpty()) {
            const std::unique_ptr<TPosteringError> error(lavPosteringError(fejl, false));
            EKOVSaveException exception(nullptr);
            exception.SetError(error.get());
            throw exception;
        }
        return meddelelser.isEmpty() ? nullptr : lavPosteringError(meddelelser, true);
    });
}

int TKasseregistreringFacadeCO::hentSenestAfstemtDatoFoerAktuelDato(int SystemNr, int Dato)
{
    // Dato is already the date as a number, so it is passed on without DatoTal, unlike the date
    // objects in the other methods.
    return Guarded(&HandleCallError, true, [&] { return Stub().hentSenestAfstemtDatoFoerAktuelDato(SystemNr, Dato); });
}

int TKasseregistreringFacadeCO::findSidsteAfstemningsdato(int SystemNr)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().findSidsteAfstemningsdato(SystemNr); });
}

int TKasseregistreringFacadeCO::findSidsteTjekketdato(int SystemNr)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().findSidsteTjekketdato(SystemNr); });
}
