#pragma once

// The budget module: its client classes and facade, the classes of its screens' own objects and its screens
// and dialogs with their access levels. Run at start-up; a second call does nothing.
void RegisterBudgetModule();
