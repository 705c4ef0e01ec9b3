#pragma once

// The notes module's start-up step: registers its client classes with the run-time class registry, the
// server class names of the note and the search, and the relation of a note and its text lines. The
// program calls it once at start; further calls do nothing.

void RegisterNotaterClasses();
