#pragma once

// The printouts module's start-up step: registers its client classes with the run-time class registry and
// under their server class names. The program calls it once at start; further calls do nothing.

void RegisterUdskrifterClasses();
