#pragma once

// The VAT-statement module's start-up step with its screens: its client classes, and the dialogs
// "Momstekster" and "Momsfrister". The program calls it once at start; further calls do nothing.

void RegisterMomsopgoerelseModule();
