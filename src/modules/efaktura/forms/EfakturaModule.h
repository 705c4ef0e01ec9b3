#pragma once

// Registers the e-invoice module: its client classes and the administration dialogs of the e-invoice
// traffic (error log, overview, receipts).
void RegisterEfakturaModule();
