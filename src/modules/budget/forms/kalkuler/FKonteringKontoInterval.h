#pragma once

// Declares TfrmKonteringKontoInterval, "KontoInterval": the extra account intervals of one budget account
// link, each saved when its row is left or deleted at once.

#include <QString>

#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"
#include "modules/budget/forms/kalkuler/FKontoIntervalSuper.h"

class TKOVObjectList;

// Saves an account interval of a budget link as its screen does, a lost answer settled by reading the link's
// intervals back (none of Kendte, those the screen holds, is the new interval's copy).
void GemKonteringKontoInterval(
    TKonteringKontoIntervalStateCO *Interval, const QString &KonteringId, const TKOVObjectList *Kendte);

class TfrmKonteringKontoInterval : public TfrmKontoIntervalAf<TKonteringKontoIntervalStateCO>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKonteringKontoInterval(QWidget *Owner = nullptr);

    // Shows the intervals of the link; True when one was saved or deleted.
    static bool Vis(const QString &KonteringId);

    void Aabn(const QString &KonteringId);

protected:
    TKOVObjectList *ListIntervaller() override;
    void Gem(TKonteringKontoIntervalStateCO *Interval) override;
    void Slet(TKonteringKontoIntervalStateCO *Interval) override;

private:
    QString FKonteringId;
};
