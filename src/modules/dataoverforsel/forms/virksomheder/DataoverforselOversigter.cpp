/*
 * Turns a grid into a read-only overview: columns first, then the controller of the rows' class,
 * and last the lock and the colour.
 */
#include "modules/dataoverforsel/forms/virksomheder/DataoverforselOversigter.h"

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "kovtools/KOVObjectController.h"

namespace DataoverforselOversigter {

void OpsaetLaeseGrid(
    TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, TKOVObjectController *Raekker, const QString &FyldKolonne)
{
    TilfoejKolonner(Grid, Kolonner);
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    // FyldKolonne names one of the columns, so they must have been added by now.
    if (!FyldKolonne.isEmpty())
        Grid->SetFyldKolonne(FyldKolonne);
    // The grid reads its cells by the properties of the rows' class.
    Grid->SetKOVLookupObjectController(Raekker);
    Grid->SetKOVEditable(false);
    // The handler ignores object and column; the second colour stays untouched.
    Grid->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
}

} // namespace DataoverforselOversigter
