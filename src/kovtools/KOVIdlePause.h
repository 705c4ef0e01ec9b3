#pragma once

#include <functional>

// A pause of the framework forms' idle step: no pass runs while one is held. The event loop of a server
// call's wait runs while a form may be halfway through its construction, when its idle step would use
// members not set yet. Deferred requests posted meanwhile wait for the pause's end for the same reason.

class TKOVIdlePause
{
public:
    TKOVIdlePause();
    ~TKOVIdlePause();
    TKOVIdlePause(const TKOVIdlePause &) = delete;
    TKOVIdlePause &operator=(const TKOVIdlePause &) = delete;

    // Whether a pause is held.
    static bool Held();
    // Runs Work once the last pause ends (at once when none is held), in the order given.
    static void AfterPause(std::function<void()> Work);
};

// Marks the event loop of a server call's wait, from the call until the loop has returned: an answered wait's
// loop returns only once what its events opened meanwhile has closed.
class TKOVWaitLoop
{
public:
    TKOVWaitLoop();
    ~TKOVWaitLoop();
    TKOVWaitLoop(const TKOVWaitLoop &) = delete;
    TKOVWaitLoop &operator=(const TKOVWaitLoop &) = delete;

    // Whether a wait's loop runs.
    static bool Running();
};
