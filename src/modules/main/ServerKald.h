#pragma once

// What the screens share around a server call: the hourglass for its length, and the one repeat of a
// call whose session was re-created under it.

#include <functional>
#include <type_traits>

#include "controls/ListThread.h"
#include "modules/main/SystemKlasse.h"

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

// Runs Call, once more when it raised EReconnected.
template<class TCall>
auto MedGenforsoeg(TCall Call)
{
    try {
        return Call();
    } catch (const EReconnected &) {
        return Call();
    }
}

// Runs Call with the facade the system object's getter Facade gives (&TSystemKlasse::BudgetFacade), once more
// with the facade it gives then when the call raised EReconnected: the reconnect made new facades.
template<class TGetter, class TCall>
requires std::is_member_function_pointer_v<TGetter>
auto MedGenforsoeg(TGetter Facade, TCall Call)
{
    return MedGenforsoeg([&] { return Call(std::invoke(Facade, SystemKlasse())); });
}
