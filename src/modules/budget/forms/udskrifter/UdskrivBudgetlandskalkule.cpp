/*
 * Adds a criteria table to the shared calculation printout for national unit calculations. The
 * constructor stores the criteria before it starts the layout, which calls back for each head and,
 * after the lines, for the table.
 */
#include "modules/budget/forms/udskrifter/UdskrivBudgetlandskalkule.h"

#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "platform/Report.h"

TUdskrivBudgetlandskalkule::TUdskrivBudgetlandskalkule(const TKOVObjectList *Kalkuler,
    const QList<TKOVObjectList *> &Linier, const QList<TKOVObjectList *> &Kriterier, bool VisDetaljer,
    TKolonneOpstillingStateCO *Kolonne, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
    : TUdskrivBudgetKalkule(Kalkuler, Linier, VisDetaljer, Kolonne, PeriodeFra, PeriodeTil)
    , FKriterier(Kriterier)
{
    // Must follow the initialisation of FKriterier, because the build reaches opbygEkstra, which
    // reads it.
    opbygRapport();
}

TUdskrivBudgetKalkule::THoved TUdskrivBudgetlandskalkule::Hoved(int Index) const
{
    return HovedAf(dynamic_cast<const TEnhedsKalkuleLandStateCO *>(FKalkuler->Objects(Index)));
}

void TUdskrivBudgetlandskalkule::opbygEkstra(int, double &Y)
{
    Y += 50;
    // Moves the heading row to a new page, at 30, when fewer than 50 units are left above the
    // footer.
    SideSkift(Y, 50, 30);
    Celle(QStringLiteral("Udvælgelseskriterier for mængde og pris"), 0, Y, 300, false, true);
    Celle(QStringLiteral("Emne"), 300, Y, 200, false, true);
    // The first list is used whatever the calculation's index. Without one, the heading row stands
    // alone.
    const TKOVObjectList *kriterier = FKriterier.isEmpty() ? nullptr : FKriterier.first();
    for (int i = 0; kriterier && i < kriterier->Count(); ++i) {
        const auto *kriterie = dynamic_cast<const TUdvaelgelsesKriterieStateCO *>(kriterier->Objects(i));
        // Skipped before Y moves, so an object of another type leaves no gap.
        if (!kriterie)
            continue;
        if (Y > Sidehoejde() - Rapport().PageFooter.Height - raekkehoejde) {
            nySide(QStringLiteral("Budgetkalkuler"));
            Y = raekkehoejde;
        }
        Y += raekkehoejde;
        // Stays empty when no possible criterion has the current code; otherwise the first match
        // gives the text.
        QString valgt;
        for (const auto &mulig : kriterie->muligeKriterier()) {
            if (mulig && mulig->kriterieKode() == kriterie->aktuelKriterieKode()) {
                valgt = mulig->kriterieTekst();
                break;
            }
        }
        Celle(kriterie->tekst(), 0, Y, 300, false, false);
        Celle(valgt, 300, Y, 200, false, false);
    }
}
