#pragma once

// The statement-administration module: its client classes, the remarks administration of both remark
// versions and its placement chooser, the picture order and data links, the control definitions and the
// control administration's screens. Run at start-up; a second call does nothing.
void RegisterOpgoerelseadminModule();
