#pragma once

// The save of one cash-book posting in the steps that the background save runs on two threads: the
// request is built from the posting and the answer put on it on the GUI thread, while the server call
// (and the re-read of what a save whose answer was lost left on the server) may run on another thread.

#include <memory>

#include <QChar>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"

// A code of one character as the server keeps it: none is a blank.
inline QChar KodeTegn(QChar C)
{
    return C.isNull() ? QChar(u' ') : C;
}

struct TPosteringSave
{
    // The request: the posting's value as it was when the save began, and what goes with it.
    kasseregistrering::EksternposteringState Sent;
    int KredsNr = 0;
    int KontoplanNr = 0;
    bool KontoChanged = false;

    // The answer.
    kasseregistrering::EksternposteringState Saved;
    generel::InvalidStateStates Errors;
    generel::InvalidStateStates Messages;
    generel::InvalidStateStates MoreErrors;
};
