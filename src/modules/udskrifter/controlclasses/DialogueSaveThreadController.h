#pragma once

// The saves of edited documents that run in the background. A DLF save registers with the order number
// of its document when it starts and leaves when it ends, so that an order of the same number waits
// until the edited document has reached the server.

class TDialogueSaveThreadController
{
public:
    // True while a DLF save of a document of the order number runs.
    static bool ErDLFGemIGang(int Bestillingsnummer);

    // A DLF save of a document of the order number has started (its thread registers); answers the id for StopTraad.
    static int TilmeldDLFGem(int Bestillingsnummer);
    // The save with the id has ended (the last one of that id in the list); answers 0, the cleared id.
    static int StopTraad(int Id);
};
