/*
 * Prints property unit calculations through the shared layout, to which it supplies each head and
 * the second title.
 */
#include "modules/budget/forms/udskrifter/UdskrivBudgetEjendomskalkule.h"

#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"

TUdskrivBudgetEjendomskalkule::TUdskrivBudgetEjendomskalkule(const TKOVObjectList *Kalkuler,
    const QList<TKOVObjectList *> &Linier, bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
    : TUdskrivBudgetKalkule(Kalkuler, Linier, VisDetaljer, Kolonne, PeriodeFra, PeriodeTil)
{
    // Runs here and not in the base constructor, because Hoved and AndenTitel are pure virtual
    // there and the overrides are not yet reachable.
    opbygRapport();
}

TUdskrivBudgetKalkule::THoved TUdskrivBudgetEjendomskalkule::Hoved(int Index) const
{
    return HovedAf(dynamic_cast<const TEnhedsKalkuleEjendomStateCO *>(FKalkuler->Objects(Index)));
}
