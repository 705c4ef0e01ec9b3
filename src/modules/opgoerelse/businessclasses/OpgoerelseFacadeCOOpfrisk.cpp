// The statement facade's refresh of outside data that touch statement periods, and the options of the
// supplementary statement.

#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

using namespace FacadeCalls;

namespace {

// The success notice of a refresh, shown as information.
constexpr int kOpfrisket = 1501060;

} // namespace

// The handler is wrapped in a lambda because ReadList hands over just the exception, while
// HandleCallError also wants its second argument, here false.
TKOVObjectList *TOpgoerelseFacadeCO::listOpfriskBerortEksterneData(int SystemNummer)
{
    return ReadList<TOpfriskBerortOpgavePeriodeStateCO>(
        [&] { return Stub().listOpfriskBerortEksterneData(SystemNummer); },
        [](const std::exception &E) { HandleCallError(E, false); });
}

void TOpgoerelseFacadeCO::annullerOpfriskBerortEksterneData(int SystemNummer)
{
    Guarded(&HandleCallError, false, [&] { Stub().annullerOpfriskBerortEksterneData(SystemNummer); });
}

// Returns the success notice when the call went through and null when Guarded reports that it did
// not, so a non-null answer means the refresh was made.
TKOVError *TOpgoerelseFacadeCO::opfriskBeroertEksterneData(bool UdenSkat, int SystemNummer)
{
    // The stub takes the property number first and UdenSkat last, the reverse of this method. A
    // bool and an int convert to each other silently, so swapped arguments would still compile.
    if (!Guarded(&HandleCallError, false, [&] { Stub().opfriskBeroertEksterneData(SystemNummer, UdenSkat); }))
        return nullptr;
    return OpfrisketBesked();
}

// Settled means that the server lists no affected period any more: an empty list gives true, a
// list of two periods gives false. It reads the raw states and builds no client objects for them.
bool TOpgoerelseFacadeCO::opfriskBerortAfgjort(int SystemNummer)
{
    opgoerelse::OpfriskBerortOpgavePeriodeStateArray perioder;
    Guarded(&HandleCallError, true, [&] { perioder = Stub().listOpfriskBerortEksterneData(SystemNummer); });
    return perioder.isEmpty();
}

TKOVError *TOpgoerelseFacadeCO::OpfrisketBesked()
{
    return TKOVError::CreateCode(QString(), kOpfrisket, QString());
}

// The options object comes from one of three sources: the stored record, a new object when there
// is no usable record, or a new object carrying the error when the server raises
// EInvalidStateException.
TSupplerendeOpgoerelseTilvalgStateCO *TOpgoerelseFacadeCO::hentSupplerendeOpgoerelseTilvalg(
    int SystemNummer, bool &Fastlaast, TMultiError *&Advarsler)
{
    // Cleared before the call, so an exception that leaves this method does not leave an old list
    // in the caller's pointer.
    Advarsler = nullptr;
    generel::InvalidStateStates advarsler;
    TSupplerendeOpgoerelseTilvalgStateCO *result = nullptr;
    // The template argument limits this handler to EInvalidStateException. Both lambdas deliver
    // through the captured result instead of a return value.
    Guarded<EInvalidStateException>(
        [&](const EInvalidStateException &E) {
            // The error travels on the returned object, so the caller gets something to show
            // together with the reason.
            result = ::CreateNew<TSupplerendeOpgoerelseTilvalgStateCO>();
            result->SetError(ErrorFromException(E));
        },
        [&] {
            const auto value = Stub().hentSupplerendeOpgoerelseTilvalg(SystemNummer, Fastlaast, advarsler);
            // A null answer leaves result null, which leads to the same new object as a record
            // without id.
            if (value)
                result = GetObjectFromState<TSupplerendeOpgoerelseTilvalgStateCO>(value->id(), value);
            // A record without id is no stored choice: the callers get a new one to fill in.
            if (!result)
                result = ::CreateNew<TSupplerendeOpgoerelseTilvalgStateCO>();
            // An error left on the object by an earlier attempt must not outlast a successful
            // read.
            TQ27CorbaObject::ClearError(result);
        });
    SetErrors(Advarsler, advarsler, true);
    return result;
}

TSupplerendeOpgoerelseTilvalgStateCO *TOpgoerelseFacadeCO::gemSupplerendeOpgoerelseTilvalg(
    int SystemNummer, TSupplerendeOpgoerelseTilvalgStateCO *Tilvalg)
{
    // SaveOne supplies just the state, so the property number has to reach the stub through the
    // capture.
    return SaveOne(
        Tilvalg, [&](const auto &State) { return Stub().gemSupplerendeOpgoerelseTilvalg(SystemNummer, State); });
}
