#pragma once

// The call shapes of TOpgoerelseBillederFacadeCO's methods beyond those all facades share: the lists of
// one answer handed out together or not at all, and saves that never pass for done after a failure.

#include <exception>
#include <memory>

#include <QList>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"

class TKOVObjectList;

namespace opgoerelsebillederfacade {

// Lists built from one answer: freed when the answer fails before all of them were made.
class TOwnedLists
{
public:
    TOwnedLists() = default;
    TOwnedLists(const TOwnedLists &) = delete;
    TOwnedLists &operator=(const TOwnedLists &) = delete;
    ~TOwnedLists();

    TKOVObjectList *Add(TKOVObjectList *List);
    // All were made: the caller gets them.
    void Release() { FLists.clear(); }

private:
    QList<TKOVObjectList *> FLists;
};

// After a failed save of Obj (null for a save without object): the object-save mapping, and while the
// program closes, where the mapping stays quiet, the same error on Obj and EKOVSaveException all the same.
[[noreturn]] void RaiseUnsaved(const std::exception &E, TKOVCorbaObject *Obj);

// Sends Obj's value and takes the saved value into Obj; an answer without id fails the save.
template<class TCO, class TCall>
void SaveAndTake(TCO *Obj, const char *Operation, TCall Call)
{
    TQ27CorbaFacade::Guarded(&RaiseUnsaved, Obj, [&] {
        const auto saved = Call(Obj->GetState());
        TQ27CorbaFacade::UpdateFromSavedState(Obj, FacadeCalls::StoredId(saved, Operation), saved);
    });
}

} // namespace opgoerelsebillederfacade
