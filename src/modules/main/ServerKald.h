#pragma once

// What the screens share around a server call: the hourglass for its length, the one repeat of a call
// whose session was re-created under it, and a save's repeat after a lost answer only when the server
// did not keep the change.

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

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

// Runs Call, once more when it raised EReconnected (not where the facade repeated its read already). A changing call
// whose answer was lost goes once more only when its repeat stores nothing twice (also when the loss came as a save's
// failure), and never after the time-out gave a change of Call up, for the server may still be carrying it out; else
// the user is told that the server may have kept it.
template<class TCall>
auto MedGenforsoeg(TCall Call)
{
    const std::uint64_t tidsudloebFoer = TabtSvar::Tidsudloeb();
    try {
        return Call();
    } catch (const ETabtSvar &E) {
        if (!TabtSvar::MaaGentages(E.Kald()) || TabtSvar::Tidsudloeb() != tidsudloebFoer)
            TabtSvar::RaiseMuligvisGemt();
    } catch (const EReconnected &E) {
        if (TabtSvar::Tidsudloeb() != tidsudloebFoer)
            TabtSvar::RaiseMuligvisGemt();
        // The facade made the read once more already, and met yet another new session.
        if (E.Gentaget())
            throw;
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
// else Gem goes once more. While the server cannot be read the save's own failure stands; where the server holds
// more than one row like the change stored since the save began (EFlereGemte), the save fails with the text that
// the change may have been kept, and the screen reads again. A save that the time-out gave up is neither read back
// nor sent again: the server may still be carrying it out, so that a reading finds nothing yet and a second save
// would be stored beside it; it fails with that text.
template<class TGem, class TGemt>
void GemEnGang(TGem Gem, TGemt Gemt)
{
    const TabtSvar::TGemningBegynder begynder;
    const std::uint64_t tidsudloebFoer = TabtSvar::Tidsudloeb();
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
    if (TabtSvar::Tidsudloeb() != tidsudloebFoer)
        TabtSvar::RaiseMuligvisGemt(objekt);
    bool gemt = false;
    try {
        gemt = MedGenforsoeg(Gemt);
    } catch (const TabtSvar::EFlereGemte &) {
        // Neither of two rows alike is taken, nor is the change sent again: the object stays as typed.
        TabtSvar::RaiseMuligvisGemt(objekt);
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

// GemEnGang for the save of Obj, whose read-back needs the rows the server held before the save began, as the screen
// holds none of them: while Obj is new, Foer reads them first (their ids, or the newest id seen), and Gemt is given
// what it read, so that no row there before the save is taken for Obj. A stored Obj is saved again by its id, which
// stores nothing twice, and reads nothing first.
template<class TFoer, class TGem, class TGemt>
void GemEnGang(const TKOVCorbaObject *Obj, TFoer Foer, TGem Gem, TGemt Gemt)
{
    std::decay_t<std::invoke_result_t<TFoer &>> foer{};
    if (TKOVCorbaObject::IsNewID(Obj))
        foer = MedGenforsoeg(Foer);
    GemEnGang(Gem, [&] { return Gemt(std::as_const(foer)); });
}

// Runs Call with the facade the system object's getter Facade gives (&TSystemKlasse::BudgetFacade), once more
// with the facade it gives then when the call raised EReconnected: the reconnect made new facades.
template<class TGetter, class TCall>
requires std::is_member_function_pointer_v<TGetter>
auto MedGenforsoeg(TGetter Facade, TCall Call)
{
    return MedGenforsoeg([&] { return Call(std::invoke(Facade, SystemKlasse())); });
}

// A new object whose save lost its answer may be stored: its copy on the server is the one object of Liste (the
// server's list it joins) for which Samme, what identifies it and that it was stored since the save began, is true;
// null when there is none, EFlereGemte when there are more. The copy found has a reference for the caller, so that
// the screen shows it and its next save changes it.
template<class T, class TSamme>
T *GemtKopi(const TKOVObjectList *Liste, TSamme Samme)
{
    QList<T *> kandidater;
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        if (auto *obj = dynamic_cast<T *>(Liste->Objects(i)))
            kandidater.append(obj);
    T *gemt = TabtSvar::EnesteGemte(
        kandidater, [](T *Obj) { return TKOVCorbaObject::IsNewID(Obj) ? QString() : Obj->ObjectID(); }, Samme);
    if (gemt)
        gemt->IncRefCount();
    return gemt;
}

// GemtKopi for a screen's reading after the text that the change may have been kept: null also where more than one
// copy alike stands, for then neither is taken and the object stays as typed beside the text.
template<class T, class TSamme>
T *GemtKopiEllerIngen(const TKOVObjectList *Liste, TSamme Samme)
{
    try {
        return GemtKopi<T>(Liste, Samme);
    } catch (const TabtSvar::EFlereGemte &) {
        return nullptr;
    }
}
