#pragma once

// Declares TfrmKalkuleKontoInterval, "KontoInterval": the account intervals of one line of a calculation
// definition, listed in account order, each saved when its row is left or deleted at once.

#include <QString>

#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/forms/kalkuler/FKontoIntervalSuper.h"

class TKOVObjectList;

// Saves an account interval of a calculation line as its screen does, a lost answer settled by reading the
// line's intervals back (none of Kendte, those the screen holds, is the new interval's copy).
void GemKalkuleKontoInterval(TKalkuledefinitionKontoIntervalStateCO *Interval, const QString &DefinitionId,
    const QString &LinieId, const TKOVObjectList *Kendte);

class TfrmKalkuleKontoInterval : public TfrmKontoIntervalAf<TKalkuledefinitionKontoIntervalStateCO>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKalkuleKontoInterval(QWidget *Owner = nullptr);

    // Shows the intervals of the definition's line; True when one was saved or deleted.
    static bool VisKontoIntervaller(const QString &DefinitionId, const QString &LinieId);

    void Aabn(const QString &DefinitionId, const QString &LinieId);

protected:
    TKOVObjectList *ListIntervaller() override;
    void Gem(TKalkuledefinitionKontoIntervalStateCO *Interval) override;
    void Slet(TKalkuledefinitionKontoIntervalStateCO *Interval) override;

private:
    QString FDefinitionId;
    QString FLinieId;
};
