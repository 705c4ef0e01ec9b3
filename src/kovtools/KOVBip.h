#pragma once

#include <functional>

// The beep of a key the program drops (a busy grid's, a box's that was not seen yet): one for each key, so that
// the user can tell how much was lost.
void KOVBip();
// Every such beep goes through the hook when one is set, so that tests can count them.
void SetKOVBipHook(std::function<void()> Hook);
// The beeps so far, hooked or not: what the journeys hear.
int KOVBipAntal();
