#pragma once

// The master-data module's start-up step: registers its client classes with the run-time class
// registry and under their server class names. The program calls it once at start, after the
// framework's and the controls' steps; further calls do nothing.
//
// An explicit call rather than static initialisers: the module is part of a static library, and an
// object file that nothing references is not linked, so its initialiser would never run.

void RegisterHovedmodulClasses();
