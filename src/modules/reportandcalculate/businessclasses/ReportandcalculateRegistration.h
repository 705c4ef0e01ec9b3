#pragma once

// The report-generator module's start-up step: registers its facade with the run-time class registry.
// Further calls do nothing.

void RegisterReportandcalculateClasses();
