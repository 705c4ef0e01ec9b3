#pragma once

// The integration module's start-up step: registers its facade with the run-time class registry. The
// program calls it once at start; further calls do nothing.

void RegisterIntegrationClasses();
