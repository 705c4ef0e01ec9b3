#pragma once

// Registers the screens of the control administration (limits, copy orders into production, printout
// of definitions) with the main window and the range class of the printout with the class registry.
// Further calls do nothing.

void RegistrerKontrolAdminSkaerme();
