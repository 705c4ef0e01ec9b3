#pragma once

// The user-assistance module's start-up step: registers the client class of its server facade (which lives
// with main, whose side panel uses it) with the run-time class registry. The program calls it once at
// start; further calls do nothing.

void RegisterUserassistanceClasses();
