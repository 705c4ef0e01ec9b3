#pragma once

// Registers the screens of the chart-of-accounts module: the chart of accounts and its pickers, the
// account headings, the posting dimensions, general setup and field skip.
void RegisterKontoplanModule();
