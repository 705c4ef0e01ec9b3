#pragma once

// The data-export module's start-up step: registers its client classes (the debit/credit export's among
// them) with the run-time class registry and under their server class names, and its two facades. The
// program calls it once at start; further calls do nothing.

void RegisterUdlaesClasses();
