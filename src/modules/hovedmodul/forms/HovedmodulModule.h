#pragma once

// Registers the master-data module: its client classes and the administration screens of properties,
// districts, users, error texts and help links.
void RegisterHovedmodulModule();
