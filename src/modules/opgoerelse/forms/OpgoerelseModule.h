#pragma once

// The statement module: its client classes and facade, and the dialogs the task selection opens for a
// status slip, touched outside data and the supplementary statement; how the statement pictures are
// shown, and their menu and history for the main window and the task selection. Run at start-up; a
// second call does nothing.
void RegisterOpgoerelseModule();
