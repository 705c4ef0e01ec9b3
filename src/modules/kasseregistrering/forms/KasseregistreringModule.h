#pragma once

// The cash-book module: its client classes and facade, and its screens and dialogs with their access
// levels. Run at start-up; a second call does nothing.
void RegisterKasseregistreringModule();
