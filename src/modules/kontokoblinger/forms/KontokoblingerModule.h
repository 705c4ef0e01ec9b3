#pragma once

// The account-link module: its client classes and facade, and its screens and dialogs with their access
// levels (the coupling dialogs, the overview of a level's links and the editor of one link), and the cash
// book's command that opens the overview. Run at start-up; a second call does nothing.
void RegisterKontokoblingerModule();
