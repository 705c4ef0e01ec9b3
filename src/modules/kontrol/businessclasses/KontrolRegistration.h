#pragma once

// The control module's start-up step: registers its client classes with the run-time class registry and
// their server class names. The program calls it once at start; further calls do nothing.

void RegisterKontrolClasses();
