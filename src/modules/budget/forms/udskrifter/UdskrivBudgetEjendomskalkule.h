#pragma once

// Declares TUdskrivBudgetEjendomskalkule: the printout of one or several property unit calculations, each
// from a new page.

#include "modules/budget/forms/udskrifter/UdskrivBudgetKalkule.h"

class TUdskrivBudgetEjendomskalkule : public TUdskrivBudgetKalkule
{
public:
    // Kalkuler holds TEnhedsKalkuleEjendomStateCO heads, Linier their lines in the same order.
    TUdskrivBudgetEjendomskalkule(const TKOVObjectList *Kalkuler, const QList<TKOVObjectList *> &Linier,
        bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);

protected:
    THoved Hoved(int Index) const override;
    QString AndenTitel() const override { return QStringLiteral("Enhedskalkule - Ejendom"); }
};
