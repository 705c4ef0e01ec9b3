#pragma once

// The chart-of-accounts module's start-up step: registers its client classes with the run-time class
// registry and under their server class names, and the account's association to its supplementary
// text. The program calls it once at start; further calls do nothing.

void RegisterKontoplanClasses();
