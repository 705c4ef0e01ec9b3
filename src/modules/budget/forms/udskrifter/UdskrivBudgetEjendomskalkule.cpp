#include "modules/budget/forms/udskrifter/UdskrivBudgetEjendomskalkule.h"

#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"

TUdskrivBudgetEjendomskalkule::TUdskrivBudgetEjendomskalkule(const TKOVObjectList *Kalkuler,
    const QList<TKOVObjectList *> &Linier, bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
    : TUdskrivBudgetKalkule(Kalkuler, Linier, VisDetaljer, Kolonne, PeriodeFra, PeriodeTil)
{
    opbygRapport();
}

TUdskrivBudgetKalkule::THoved TUdskrivBudgetEjendomskalkule::Hoved(int Index) const
{
    THoved hoved;
    if (const auto *kalkule = dynamic_cast<const TEnhedsKalkuleEjendomStateCO *>(FKalkuler->Objects(Index))) {
        hoved.prodgren = kalkule->prodgren();
        hoved.navn = kalkule->navn();
        hoved.kommentar = kalkule->kommentar();
        hoved.kalkuleperiodeFra = kalkule->kalkuleperiodeFra()->FormatDate(true);
        hoved.kalkuleperiodeTil = kalkule->kalkuleperiodeTil()->FormatDate(true);
    }
    return hoved;
}
