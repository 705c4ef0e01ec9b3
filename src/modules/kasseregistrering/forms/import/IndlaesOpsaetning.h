#pragma once

// The import set-up of a property as the import screens ("Indlæs data", "Indlæs kunder/varer") read,
// save and delete it: each call under the hourglass, a refusal shown in the screen's error panel.

class TOpsaetIndlaesDataStateCO;
class TfmErrorPanel;

// The property's set-up with one reference for the caller; a new one when the server holds none or the
// read failed. The read is made once more after a reconnect.
TOpsaetIndlaesDataStateCO *HentIndlaesOpsaetning(TfmErrorPanel *Panel, int SystemNummer);
// A new, empty set-up with one reference for the caller.
TOpsaetIndlaesDataStateCO *NyIndlaesOpsaetning();
// Saves the set-up (made once more after a reconnect); false when the server refused it.
bool GemIndlaesOpsaetning(TfmErrorPanel *Panel, TOpsaetIndlaesDataStateCO *Opsaetning, int SystemNummer);
// Deletes the set-up on the server and on the client; false when the server refused it.
bool SletIndlaesOpsaetning(TfmErrorPanel *Panel, TOpsaetIndlaesDataStateCO *Opsaetning);
