#pragma once

// The screens of the main part: log-on, connection, update, the viewers, the property chooser and the
// task selection's confirmation. The task selection itself registers as the main window's start module
// (RegistrerOpgavevalg). Run at start-up; a second call does nothing.
void RegisterMainModule();
