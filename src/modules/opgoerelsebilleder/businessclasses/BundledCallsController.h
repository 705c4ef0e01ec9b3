#pragma once

// Declares TCacheController, TBundledCallsObject and TBundledCallsController: the combined
// save-and-recalculate call of the statement pictures and the cache of its answer. One call saves a
// posting and its counter-posting, recalculates the picture and the statement, runs the controls and
// fetches their outcomes and the status information; while its answer is usable (status
// BUNDLEDCALLSTATUS_OK) the statement, statement-pictures and controls facade objects answer their
// reads from it instead of calling the server, each only a read of the property, picture and settings
// the call was made for. Everything here runs on the GUI thread.

#include <functional>

#include <QString>

class TBundledCallsInOutStateCO;
class TBundledCallsInStateCO;
class TBundledCallsOutStateCO;
class TMultiError;
class TPosteringStateCO;

// One combined call: its in, in-out and out values as client objects, one reference held to each.
class TBundledCallsObject
{
public:
    // Three new client objects with "[NEW]" ids.
    TBundledCallsObject();
    ~TBundledCallsObject();
    TBundledCallsObject(const TBundledCallsObject &) = delete;
    TBundledCallsObject &operator=(const TBundledCallsObject &) = delete;

    TBundledCallsInStateCO *InState() const { return FInState; }
    TBundledCallsInOutStateCO *InOutState() const { return FInOutState; }
    TBundledCallsOutStateCO *OutState() const { return FOutState; }
    // Each setter releases the object held before and keeps the caller's reference to the new one.
    void SetInState(TBundledCallsInStateCO *Value);
    void SetInOutState(TBundledCallsInOutStateCO *Value);
    void SetOutState(TBundledCallsOutStateCO *Value);

private:
    TBundledCallsInStateCO *FInState = nullptr;
    TBundledCallsInOutStateCO *FInOutState = nullptr;
    TBundledCallsOutStateCO *FOutState = nullptr;
};

// The cache: at most one combined call, owned. The system object holds one (CacheController).
class TCacheController
{
public:
    TCacheController() = default;
    ~TCacheController();
    TCacheController(const TCacheController &) = delete;
    TCacheController &operator=(const TCacheController &) = delete;

    TBundledCallsObject *BundledCallsObject() const { return FBundledCallsObject; }
    // Only stores: freeing the call held before is the discard's job.
    void SetBundledCallsObject(TBundledCallsObject *Value) { FBundledCallsObject = Value; }
    // Frees the call held, if any, and empties the cache.
    void Discard();

private:
    TBundledCallsObject *FBundledCallsObject = nullptr;
};

// The operations on the system object's cache.
class TBundledCallsController
{
public:
    TBundledCallsController() = delete;

    // The callers whose names choose fewer steps; any other name asks for all seven.
    static inline const QString IndlaesData = QStringLiteral("TfrmOpgorelseBillede.indlaesDataKOVExecute");
    static inline const QString StatusEfterposteringerOK = QStringLiteral("TfrmStatusEfterposteringer.btnOKClick");

    // Runs one combined call for the current property and leaves its answer in the cache. Postering and
    // ModPostering (null when nothing is saved) go in the in-out value; a blank posting stands in for a
    // missing one. FunkSavePostering: -1 nothing to save, 0 a first save, 64 the repeat after the user
    // accepted the questions. Questions must be null on entry; it receives the server's questions, the
    // postings then keep the ids they had. Save errors end on the postings and raise EKOVSaveException;
    // any failure leaves the postings with their ids and stored marks as before, empties the cache and
    // raises what the object-save error mapping makes of it (nothing while the program closes).
    static void ExecuteBundledCalls(const QString &CallerName, int FunkSavePostering, int FunkBeregnBillede,
        int FunkBeregnOpgoerelse, TPosteringStateCO *ModPostering, TPosteringStateCO *Postering,
        const QString &BilledUndertype, bool VisAlle, bool PrimaerSupplerendeStedOgPgrenKunNul,
        bool SekundaerSupplerendeStedOgPgrenKunNul, TMultiError *&Questions);
    // Frees the cached call, if any.
    static void DiscardBundledCalls();
    // True when the cache holds a call with all three values whose status is BUNDLEDCALLSTATUS_OK.
    // Never raises, never calls the server.
    static bool IsBundledCallsUsable();
    // The out value of the usable cache; null when the cache is not usable.
    static TBundledCallsOutStateCO *UsableOutState();
    // The same, only when the cached call was made for the property SysNummer and the picture BilledKode
    // and its in value passes Settings (the steps and settings the read needs; none when empty).
    static TBundledCallsOutStateCO *UsableOutStateFor(int SysNummer, const QString &BilledKode,
        const std::function<bool(const TBundledCallsInStateCO &)> &Settings = {});
};
