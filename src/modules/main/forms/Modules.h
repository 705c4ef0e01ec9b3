#pragma once

// Every module of the program, registered at start-up in the order the modules build on each other:
// each module's entry (Register<Module>Module) where it has screens, its client classes and facade
// (Register<Module>Classes) where it has none yet. A second call does nothing.
void RegisterModules();
