#pragma once

// Registers the data-transfer module: its client classes and facade, and its screens with their access
// levels.
void RegisterDataoverforselModule();
