#pragma once

// Declares TfrmKonteringKontoInterval, "KontoInterval": the extra account intervals of one budget account
// link, each saved when its row is left or deleted at once.

#include <QString>

#include "modules/budget/forms/FKontoIntervalSuper.h"

class TKonteringKontoIntervalStateCO;

class TfrmKonteringKontoInterval : public TfrmKontoIntervalSuper
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKonteringKontoInterval(QWidget *Owner = nullptr);

    // Shows the intervals of the link; True when one was saved or deleted.
    static bool Vis(const QString &KonteringId);

    void Aabn(const QString &KonteringId);
    TKonteringKontoIntervalStateCO *AktueltInterval() const;

protected:
    TKOVObjectList *ListIntervaller() override;
    void GemInterval(TKOVForretningsKlasse *Interval) override;
    void SletInterval(TKOVForretningsKlasse *Interval) override;
    TKOVForretningsKlasse *NytInterval() override;
    TQ27KontoNr *KontoNummer(TKOVForretningsKlasse *Interval, bool Fra) const override;

private:
    QString FKonteringId;
};
