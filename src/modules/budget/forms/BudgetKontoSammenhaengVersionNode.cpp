/*
 * Builds the rows of the version tree and decides when a row read again is the same one. The
 * container makes a node for each line and further containers of its own kind; a node takes its
 * level from the line.
 */
#include "modules/budget/forms/BudgetKontoSammenhaengVersionNode.h"

#include <QColor>

#include "interfaces/budget/co/BudgetkontoSammenhaengVersionStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"

namespace {

const TBudgetkontoSammenhaengVersionStateCO *VersionAf(const TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<const TBudgetkontoSammenhaengVersionStateCO *>(Obj);
}

} // namespace

// A line of another class does not fail here but gets level 1.
TBudgetKontoSammenhaengVersionNode::TBudgetKontoSammenhaengVersionNode(TKOVForretningsKlasse *Linie)
    : TNode(true, VersionAf(Linie) ? VersionAf(Linie)->niveau() : 1, QColor(0x00, 0x00, 0x80), Linie)
{ }

bool TBudgetKontoSammenhaengVersionNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Unless both are version lines the base class decides. Otherwise all four values must agree,
    // ajourDato included, so a changed date makes it another row.
    const auto *egen = VersionAf(GetObjekt());
    const auto *anden = VersionAf(Obj);
    if (!egen || !anden)
        return TNode::Equals(Obj);
    return egen->versionNr() == anden->versionNr() && egen->ajourDato()->AsInteger() == anden->ajourDato()->AsInteger()
        && egen->fraAjourDato()->AsInteger() == anden->fraAjourDato()->AsInteger()
        && egen->fraAjourKlok()->AsInteger() == anden->fraAjourKlok()->AsInteger();
}

std::unique_ptr<TNode> TBudgetKontoSammenhaengVersionNodeContainer::NyNode(TKOVForretningsKlasse *Objekt)
{
    return std::make_unique<TBudgetKontoSammenhaengVersionNode>(Objekt);
}

std::unique_ptr<TNodeContainer> TBudgetKontoSammenhaengVersionNodeContainer::NyContainer() const
{
    return std::make_unique<TBudgetKontoSammenhaengVersionNodeContainer>();
}
