#pragma once

// The framework's start-up step: registers its value and object classes with the run-time class
// registry (so that stored class names and texts can make them) and creates its process-wide objects
// in their order. The program main calls it once, before it creates the system object; the product's
// own start-up (RegisterControlsClasses) calls it first. Further calls do nothing.
//
// It is an explicit call rather than a set of static initialisers because the framework is a static
// library: an object file that nothing references is not linked, and its initialiser would never run.

void RegisterKOVToolsClasses();
