#pragma once

// The statement module: its client classes and facade, and the dialogs the task selection opens for a
// status slip, touched outside data and the supplementary statement. Run at start-up; a second call
// does nothing.
void RegisterOpgoerelseModule();
