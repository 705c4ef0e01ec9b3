#pragma once

// Declares TUdskrivBudgetlandskalkule: the printout of a national unit calculation with its first criteria
// list under the lines.

#include "modules/budget/forms/udskrifter/UdskrivBudgetKalkule.h"

class TUdskrivBudgetlandskalkule : public TUdskrivBudgetKalkule
{
public:
    // Kalkuler holds TEnhedsKalkuleLandStateCO heads, Linier their lines, Kriterier their criteria lists.
    TUdskrivBudgetlandskalkule(const TKOVObjectList *Kalkuler, const QList<TKOVObjectList *> &Linier,
        const QList<TKOVObjectList *> &Kriterier, bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);

protected:
    THoved Hoved(int Index) const override;
    QString AndenTitel() const override { return QStringLiteral("Enhedskalkule - Land"); }
    void opbygEkstra(int Index, double &Y) override;

private:
    QList<TKOVObjectList *> FKriterier;
};
