#pragma once

// The stock-export module's start-up step: registers its client class with the run-time class registry
// and under its server class name, and its facade. The program calls it once at start; further calls do
// nothing.

void RegisterLagereksportClasses();
