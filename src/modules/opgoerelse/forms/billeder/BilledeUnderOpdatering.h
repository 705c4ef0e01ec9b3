#pragma once

// Declares TBilledeUnderOpdatering: the grids of a picture that take no keys while the picture is being
// updated.

#include <QList>
#include <QPointer>

class TQ27Grid;

class TBilledeUnderOpdatering
{
public:
    // Blocks the grid's keys and remembers it.
    static void MarkerUnderOpdatering(TQ27Grid *Grid);
    // Gives every remembered grid its keys back, in the order marked, and forgets them.
    static void AfslutOpdatering();

private:
    static QList<QPointer<TQ27Grid>> &Grids();
};
