#pragma once

// The save of one cash-book posting in the steps that the background save runs on two threads: the
// request is built from the posting and the answer put on it on the GUI thread, while the server call
// (and the re-read of what a save whose answer was lost left on the server) may run on another thread.

#include <memory>

#include <QChar>
#include <QList>
#include <QSet>
#include <QString>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/TabtSvar.h"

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

// The values that the server keeps as they were sent; the text only when the server does not fill it from the
// chart of accounts, and with VoucherFromServer the voucher only where one was sent (the server gives a payment of
// an invoice without one the invoice's voucher).
bool SameValues(const kasseregistrering::TEksternposteringState &Sent,
    const kasseregistrering::TEksternposteringState &Stored, bool TextFromChart, bool VoucherFromServer = false);

// The posting that a save whose answer was lost stored, of UnderKey (the last postings under the key of the
// posting sent): the newest with the values sent that the server stored after the save began (Foer), stamped by
// the server as updated from yesterday on, held by no object of this program and not one of Skip (postings this
// program stored itself); none when there is none, and none when there are more than one, which sets Flere.
kasseregistrering::EksternposteringState GemtPostering(const kasseregistrering::TEksternposteringState &Sent,
    bool KontoChanged, const QList<kasseregistrering::EksternposteringState> &UnderKey,
    const TabtSvar::TFoerGemning &Foer, const QSet<QString> &Skip = {}, bool *Flere = nullptr);
