#pragma once

// The notes module's start-up step: registers its client classes with the run-time class registry. The
// program calls it once at start; further calls do nothing.

void RegisterNotaterClasses();
