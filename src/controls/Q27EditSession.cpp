/*
 * Runs the base commit first, so an exception there skips the handler.
 */
#include "controls/Q27EditSession.h"

TQ27EditSession::TQ27EditSession(QObject *Owner)
    : TKOVEditSession(Owner)
{ }

void TQ27EditSession::Commit()
{
    TKOVEditSession::Commit();
    if (FOnKOVCommitEnded)
        FOnKOVCommitEnded(this);
}
