#pragma once

// Declares TUdskrivBudgetsystemkalkule: the printout of a system unit calculation, the model that the
// national and property calculations descend from: titled by its branch interval and validity period,
// without criteria.

#include "modules/budget/forms/udskrifter/UdskrivBudgetKalkule.h"

class TUdskrivBudgetsystemkalkule : public TUdskrivBudgetKalkule
{
public:
    // Kalkuler holds TEnhedsKalkuleStateCO heads, Linier their lines; Kolonne, when given, adds its budget
    // period under the validity period.
    TUdskrivBudgetsystemkalkule(const TKOVObjectList *Kalkuler, const QList<TKOVObjectList *> &Linier, bool VisDetaljer,
        TKolonneOpstillingStateCO *Kolonne);

protected:
    THoved Hoved(int Index) const override;
    QString AndenTitel() const override { return QStringLiteral("Enhedskalkule - System"); }
    QString ForsteTitel(int Index, const THoved &Hoved) const override;
    QString PeriodeTitel() const override { return QStringLiteral("Gyldighedsperiode"); }
    bool MedBudgetperiode() const override { return FKolonne != nullptr; }
};
