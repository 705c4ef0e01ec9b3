#pragma once

// The data-export module: its client classes and facades, and its screens and dialogs. Run at start-up; a
// second call does nothing.
void RegisterUdlaesModule();
