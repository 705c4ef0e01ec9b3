#pragma once

// Registers the postings module: its client classes and the dialog that moves postings between accounts.
void RegisterPosteringerModule();
