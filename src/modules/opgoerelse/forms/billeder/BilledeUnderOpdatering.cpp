/*
 * Keeps one list of blocked grids for the whole program and unblocks them together, once no guard
 * from VentPaaGenskab is left.
 */
#include "modules/opgoerelse/forms/billeder/BilledeUnderOpdatering.h"

#include <utility>

#include "controls/Q27Grid.h"

QList<QPointer<TQ27Grid>> &TBilledeUnderOpdatering::Grids()
{
    static QList<QPointer<TQ27Grid>> grids;
    return grids;
}

void TBilledeUnderOpdatering::MarkerUnderOpdatering(TQ27Grid *Grid)
{
    if (!Grid)
        return;
    Grid->SettasterAktive(false);
    Grids().append(Grid);
}

void TBilledeUnderOpdatering::AfslutOpdatering()
{
    if (FVenterPaaGenskab > 0)
        return;
    const QList<QPointer<TQ27Grid>> grids = std::exchange(Grids(), {});
    for (const QPointer<TQ27Grid> &grid : grids) {
        if (grid)
            grid->SettasterAktive(true);
    }
}

std::shared_ptr<void> TBilledeUnderOpdatering::VentPaaGenskab()
{
    ++FVenterPaaGenskab;
    // A shared_ptr runs its deleter even for a null pointer, once its last copy goes. The count
    // must fall before AfslutOpdatering tests it.
    return std::shared_ptr<void>(nullptr, [](void *) {
        --FVenterPaaGenskab;
        AfslutOpdatering();
    });
}
