// TOpgoerelseFacadeCO: the status information and picture status reads, two of them answered from the
// cache of the combined save-and-recalculate call while it is usable.

#include <memory>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseSvarCache.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

using namespace FacadeCalls;

namespace {

void DiscardSvarCache()
{
    // Discard is an empty function until a reader is installed, and calling an empty std::function
    // throws std::bad_function_call.
    if (const auto &discard = TOpgoerelseSvarCache::Installed().Discard)
        discard();
}

} // namespace

// Asks the cache first and the server when the cache has no answer. Without a member neither is
// asked and the result is null.
TStatusoplysningerStateCO *TOpgoerelseFacadeCO::hentStatusoplysninger(
    const TMedlemsoplysningerStateCO *Medlem, const QString &BilledKode)
{
    if (!Medlem)
        return nullptr;
    return Guarded(
        [&](const std::exception &E) {
            // The cache is emptied before the error is handled, because nothing after
            // HandleCallError would run if it raises.
            DiscardSvarCache();
            HandleCallError(E, true);
        },
        [&]() -> TStatusoplysningerStateCO * {
            std::shared_ptr<opgoerelse::TStatusoplysningerState> value;
            const auto &fraCache = TOpgoerelseSvarCache::Installed().Statusoplysninger;
            // Two levels of absence must be kept apart here. No value means the cache cannot
            // answer, so the server is asked; a value holding a null pointer is a cached answer
            // that there is no status information, and the method returns null without a server
            // call.
            const auto cached = fraCache ? fraCache(Medlem->systemNummer(), BilledKode) : std::nullopt;
            if (cached)
                value = *cached;
            else
                value = Stub().hentStatusoplysninger(Medlem->systemNummer(), BilledKode);
            return value ? GetObjectFromState<TStatusoplysningerStateCO>(value->id(), value) : nullptr;
        });
}

// Same path as hentStatusoplysninger: cache, then server, and the cache is emptied on failure.
bool TOpgoerelseFacadeCO::erBilledeBeroertTidlBeregnet(const QString &BilledKode, int SystemNummer)
{
    try {
        const auto &fraCache = TOpgoerelseSvarCache::Installed().ErBilledeBeroert;
        // The condition tests whether the optional holds a value, not the bool inside it. A cached
        // false therefore enters the branch and is returned as false, with no server call.
        if (const auto cached = fraCache ? fraCache(SystemNummer, BilledKode) : std::nullopt)
            return *cached;
        return Stub().erBilledeBeroertTidlBeregnet(SystemNummer, BilledKode);
    } catch (const std::exception &E) {
        DiscardSvarCache();
        HandleObjectSaveError(E, nullptr);
    }
    // Reached when HandleObjectSaveError returns normally: a picture whose state could not be read
    // counts as touched rather than as up to date.
    return true;
}

// One server call answers both the overview record, taken into the caller's Status object, and the
// picture states, handed out as a new list in Liste.
void TOpgoerelseFacadeCO::listBilledStatusser(
    TKOVObjectList *&Liste, TKOVDate *FraDato, TStatusBilledeStateCO *Status, int SystemNummer, TKOVDate *TilDato)
{
    opgoerelse::StatusBilledeState status;
    opgoerelse::StatusBilledeTilstandStateArray tilstande;
    Guarded(&HandleCallError, true, [&] {
        Stub().listBilledStatusser(SystemNummer, status, tilstande, FraDato->AsInteger(), TilDato->AsInteger());
    });
    // Live picture states keep their values: the overview shows them as it first read them.
    Liste = ListFromStates(TStatusBilledeTilstandStateCO::StaticClass(), ToStates(tilstande), TRefresh::KeepLive);
    // A record without id would delete the caller's object; it keeps what it holds instead.
    if (!status || status->id().isEmpty())
        return;
    // Records without an id have been sorted out above, so the object is marked as stored together
    // with the id it takes over.
    Status->SetStored(true);
    UpdateFromSavedState(Status, status->id(), status);
}

// The period is not a parameter: it comes from the current task choice in System(). The flags are
// passed on as Moms, Skat, Drift, Likviditet, not in the order declared here.
TStatusBilledeSammentaelStateCO *TOpgoerelseFacadeCO::listKontroludfaldSammentael(
    bool Drift, bool Likviditet, bool Moms, bool Skat)
{
    const int systemNummer = MedlemSystemNummer();
    return Guarded(&HandleCallError, false, [&] {
        const auto value = Stub().listKontroludfaldSammentael(
            systemNummer, System().opgaveValgFradato(), System().opgaveValgTildato(), Moms, Skat, Drift, Likviditet);
        // No answer from the server gives null, so callers must test the result.
        return value ? GetObjectFromState<TStatusBilledeSammentaelStateCO>(value->id(), value) : nullptr;
    });
}

TKOVObjectList *TOpgoerelseFacadeCO::listBilledTilstande(
    const QString &BilledKode, TKOVDate *FraDato, TKOVDate *TilDato)
{
    // Read before ReadList starts, so a failure to find the number does not go through the handler
    // given below.
    const int systemNummer = MedlemSystemNummer();
    return ReadList<TBilledTilstandStateCO>(
        [&] {
            // The dates are read inside the lambda, so a failure there goes through the same
            // handler as the call.
            return Stub().listBilledTilstande(systemNummer, FraDato->AsInteger(), TilDato->AsInteger(), BilledKode);
        },
        [](const std::exception &E) { HandleCallError(E, false); });
}
