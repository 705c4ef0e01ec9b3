#pragma once

// The security module: its client classes and facade, the new-property dialog and the farmer user
// types. Run at start-up; a second call does nothing.
void RegisterSikkerhedModule();
