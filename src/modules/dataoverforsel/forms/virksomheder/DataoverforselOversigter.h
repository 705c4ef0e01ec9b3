#pragma once

// What the consent overviews' grids share: rows that are only read, every cell grey.

#include <span>

#include <QString>

class TKOVObjectController;
class TQ27Grid;
struct TQ27Kolonne;

namespace DataoverforselOversigter {

// Sets up the grid of the columns for the rows of the controller's class; FyldKolonne, when given, takes
// the width the other columns leave.
void OpsaetLaeseGrid(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, TKOVObjectController *Raekker,
    const QString &FyldKolonne = QString());

} // namespace DataoverforselOversigter
