#pragma once

// The invoicing module: its client classes and facade, and the logo screen, which the main window opens
// as a module. Run at start-up; a second call does nothing.
void RegisterFaktureringModule();
