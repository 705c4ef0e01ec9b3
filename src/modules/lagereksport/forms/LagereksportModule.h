#pragma once

// The stock-export module's start-up step: its client classes and facade, and its test dialogs with their
// access levels.

void RegisterLagereksportModule();
