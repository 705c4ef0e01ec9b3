#pragma once

// The bank-data module: its client classes and facade, and its screens and dialogs with their access
// levels (the bank-data set-up and its text rules, the posting of a bank file, the import filter editor).
// Run at start-up; a second call does nothing.
void RegisterBankdataModule();
