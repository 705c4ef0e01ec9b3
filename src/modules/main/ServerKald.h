#pragma once

// What the screens share around a server call: the hourglass for its length, the one repeat of a call
// whose session was re-created under it, and a save's repeat after a lost answer only when the server
// did not keep the change.

#include <exception>
#include <functional>
#include <type_traits>

#include "controls/ListThread.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

// The hourglass for the length of a block: set through the shared cursor stack and restored when the
// block is left, also by an exception.
class TTimeglas
{
public:
    TTimeglas() { SetCursor(Qt::WaitCursor); }
    ~TTimeglas() { RestoreCursor(); }
    TTimeglas(const TTimeglas &) = delete;
    TTimeglas &operator=(const TTimeglas &) = delete;
};

// Runs Call, once more when it raised EReconnected. A changing call whose answer was lost goes once more
// only when its repeat stores nothing twice (also when the loss came as a save's failure); else the user is
// told that the server may have kept it.
template<class TCall>
auto MedGenforsoeg(TCall Call)
{
    try {
        return Call();
    } catch (const ETabtSvar &E) {
        if (!TabtSvar::MaaGentages(E.Kald()))
            TabtSvar::RaiseMuligvisGemt();
    } catch (const EReconnected &) {
    } catch (const EKOVSaveException &E) {
        if (!TabtSvar::ErTabt(E) || !TabtSvar::GentagesGem())
            throw;
        if (E.Object())
            E.Object()->SetError(nullptr);
    }
    return Call();
}

// Runs Gem, a save; when its answer was lost (a new session, or the lost connection's error), Gemt() reads
// what the server holds and says whether the change is there, taking it in: then the save is done,
// else Gem goes once more. While the server cannot be read the save's own failure stands.
template<class TGem, class TGemt>
void GemEnGang(TGem Gem, TGemt Gemt)
{
    std::exception_ptr tabt;
    TKOVForretningsKlasse *objekt = nullptr;
    try {
        Gem();
        return;
    } catch (const EReconnected &) {
        tabt = std::current_exception();
    } catch (const EKOVSaveException &E) {
        if (!TabtSvar::ErTabt(E))
            throw;
        tabt = std::current_exception();
        objekt = E.Object();
    }
    bool gemt = false;
    try {
        gemt = MedGenforsoeg(Gemt);
    } catch (const std::exception &) {
        std::rethrow_exception(tabt);
    }
    if (gemt)
        return;
    // The lost connection's error goes with the repeat, which gives the object its own outcome.
    if (objekt)
        objekt->SetError(nullptr);
    Gem();
}

// Runs Call with the facade the system object's getter Facade gives (&TSystemKlasse::BudgetFacade), once more
// with the facade it gives then when the call raised EReconnected: the reconnect made new facades.
template<class TGetter, class TCall>
requires std::is_member_function_pointer_v<TGetter>
auto MedGenforsoeg(TGetter Facade, TCall Call)
{
    return MedGenforsoeg([&] { return Call(std::invoke(Facade, SystemKlasse())); });
}

// A new object whose save lost its answer may be stored: its copy on the server is the object of Liste (the
// server's list it joins) for which Samme, what identifies it, is true, the newest of those; null when there
// is none. The copy found has a reference for the caller, so that the screen shows it and its next save
// changes it.
template<class T, class TSamme>
T *GemtKopi(const TKOVObjectList *Liste, TSamme Samme)
{
    QList<T *> kandidater;
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        if (auto *obj = dynamic_cast<T *>(Liste->Objects(i)))
            kandidater.append(obj);
    T *gemt = TabtSvar::NyesteGemte(
        kandidater, [](T *Obj) { return TKOVCorbaObject::IsNewID(Obj) ? QString() : Obj->ObjectID(); }, Samme);
    if (gemt)
        gemt->IncRefCount();
    return gemt;
}
