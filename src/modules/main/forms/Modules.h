#pragma once

// Every module of the program, registered at start-up: the step of each module folder (generated into
// modules/ModuleSteps.h when the build is configured; see src/CMakeLists.txt), each module's entry
// (Register<Module>Module) where it has screens, its client classes and facade (Register<Module>Classes)
// where it has none yet; then the main module and the task selection. A second call does nothing.
void RegisterModules();
