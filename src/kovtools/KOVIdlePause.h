#pragma once

// A pause of the framework forms' idle step: no pass runs while one is held. The event loop of a server
// call's wait runs while a form may be halfway through its construction, when its idle step would use
// members not set yet.

class TKOVIdlePause
{
public:
    TKOVIdlePause();
    ~TKOVIdlePause();
    TKOVIdlePause(const TKOVIdlePause &) = delete;
    TKOVIdlePause &operator=(const TKOVIdlePause &) = delete;

    // Whether a pause is held.
    static bool Held();
};
