#pragma once

// The product's edit session: tells OnKOVCommitEnded after every commit that returns normally.

#include "kovtools/KOVEditSession.h"

class TQ27EditSession : public TKOVEditSession
{
    Q_OBJECT

public:
    explicit TQ27EditSession(QObject *Owner = nullptr);

    // After an outermost commit (behind OnKOVPostCommit) and after one that hands its log to the
    // enclosing session; not when the commit raises.
    void SetOnKOVCommitEnded(TNotifyEvent Handler) { FOnKOVCommitEnded = std::move(Handler); }
    const TNotifyEvent &OnKOVCommitEnded() const { return FOnKOVCommitEnded; }

    void Commit() override;

private:
    TNotifyEvent FOnKOVCommitEnded;
};
