#pragma once

// Declares TBudgetKontoSammenhaengVersionNode, one row of the budget account-link versions tree, and its
// container TBudgetKontoSammenhaengVersionNodeContainer.

#include <memory>

#include "controls/Q27TreeGrid.h"

// A version line (TBudgetkontoSammenhaengVersionStateCO), expanded, at the line's level; a line read again
// is the same when it has the same version number and the same date and time of its last copy.
class TBudgetKontoSammenhaengVersionNode : public TNode
{
public:
    explicit TBudgetKontoSammenhaengVersionNode(TKOVForretningsKlasse *Linie);
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
};

class TBudgetKontoSammenhaengVersionNodeContainer : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override;
    std::unique_ptr<TNodeContainer> NyContainer() const override;
};
