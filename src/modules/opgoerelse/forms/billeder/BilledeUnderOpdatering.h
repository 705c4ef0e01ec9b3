#pragma once

// Declares TBilledeUnderOpdatering: the grids of a picture that take no keys while the picture is being
// updated.

#include <memory>

#include <QList>
#include <QPointer>

class TQ27Grid;

class TBilledeUnderOpdatering
{
public:
    // Blocks the grid's keys and remembers it.
    static void MarkerUnderOpdatering(TQ27Grid *Grid);
    // Gives every remembered grid its keys back, in the order marked, and forgets them; nothing while an
    // operation's return to its line is still to come.
    static void AfslutOpdatering();
    // An operation whose end reloads the picture returns to its line only once the reload has run: until
    // then the grids stay blocked, so that no key typed meanwhile lands on the line the reload leaves. The
    // guard returned gives them back as it goes (after the return, or with the request that was to run it).
    static std::shared_ptr<void> VentPaaGenskab();

private:
    static QList<QPointer<TQ27Grid>> &Grids();
    static inline int FVenterPaaGenskab = 0;
};
