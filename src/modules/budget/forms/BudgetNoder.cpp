/*
 * Gives each kind of budget line its tree node: level and colour on creation, whether it can be
 * unfolded, and how it is recognised when the lines are read again. The nodes are thin and lean on
 * the shared helpers, which cast the node's line to its own class and compare or format its key.
 * Creation throws on a line of the wrong class, while most later questions answer mildly. In each
 * node Equals and Noegle rest on the same values, so a change to one needs the same change in the
 * other.
 */
#include "modules/budget/forms/BudgetNoder.h"

#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/EgenkapitalLinieStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatControlLinieStateCO.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "platform/Exception.h"

namespace {

// The line of a node as its own class; a container handed a line of another class is a programming error.
template<class TLinie>
TLinie *BudgetLinieAf(const TKOVForretningsKlasse *Obj, const char *Node)
{
    // The const is cast away so that one helper serves const and non-const callers; the
    // constructors only read from the result.
    auto *linie = dynamic_cast<TLinie *>(const_cast<TKOVForretningsKlasse *>(Obj));
    // The constructors call this while working out the arguments for TNode, so a wrong or null
    // line throws before any node exists.
    if (!linie)
        throw EKOVFrameworkError(QStringLiteral("%1: %2 is no line of this grid")
                                     .arg(QLatin1String(Node), Obj ? ClassNameOf(Obj) : QStringLiteral("null")));
    return linie;
}

template<class TLinie>
TLinie *NodeLinie(const TNode *Node)
{
    // Unlike BudgetLinieAf this gives null for another class, and the callers must handle that.
    return dynamic_cast<TLinie *>(Node->objekt);
}

bool SammeObjectID(const TNode *Node, const TKOVForretningsKlasse *Obj)
{
    // A node without a line equals nothing, not even a null object.
    return Obj && Node->objekt && Obj->ObjectID() == Node->objekt->ObjectID();
}

bool IngenUdfold(::budget::UdfoldType Udfold)
{
    return Udfold == ::budget::UdfoldType::INGENUDFOLD;
}

template<class TLinie>
bool KanUdfoldes(const TNode *Node)
{
    const TLinie *linie = NodeLinie<TLinie>(Node);
    // A node without a line of this class is not held back here; the answer is then left to TNode.
    return !linie || !IngenUdfold(linie->udfold());
}

// The follow-up screens' result lines are of three classes that share niveau and udfold.
struct TKontrolLinie
{
    // These defaults are not seen from KontrolLinieAf, which fills in both values or throws.
    int Niveau = 1;
    ::budget::UdfoldType Udfold = ::budget::UdfoldType::UDFOLDMEDSUM;
};

TKontrolLinie KontrolLinieAf(const TKOVForretningsKlasse *Obj)
{
    // The three classes are tried in turn because each has its own niveau and udfold. A further
    // class of result line needs a branch here, or its node cannot be created.
    auto *obj = const_cast<TKOVForretningsKlasse *>(Obj);
    if (auto *k = dynamic_cast<TResultatKontrolLinieStateCO *>(obj))
        return {k->niveau(), k->udfold()};
    if (auto *r = dynamic_cast<TResultatRaabalanceLinieStateCO *>(obj))
        return {r->niveau(), r->udfold()};
    if (auto *c = dynamic_cast<TResultatControlLinieStateCO *>(obj))
        return {c->niveau(), c->udfold()};
    throw EKOVFrameworkError(QStringLiteral("TResultatBudgetKontrolNode: %1 is no follow-up result line")
                                 .arg(Obj ? ClassNameOf(Obj) : QStringLiteral("null")));
}

QString ObjectIDNoegle(const TNode *Node)
{
    return Node->objekt ? Node->objekt->ObjectID() : QString();
}

template<class TLinie>
QString LinienrNoegle(const TNode *Node)
{
    const TLinie *linie = NodeLinie<TLinie>(Node);
    // Line number 12 gives "12"; without a line of this class the key is empty.
    return linie ? QString::number(linie->linienr()) : QString();
}

template<class TLinie>
bool SammeLinienr(const TNode *Node, const TKOVForretningsKlasse *Obj)
{
    const TLinie *egen = NodeLinie<TLinie>(Node);
    const auto *anden = dynamic_cast<const TLinie *>(Obj);
    // Both sides must be of the same class, so equal line numbers in different kinds of lines do
    // not match.
    return egen && anden && egen->linienr() == anden->linienr();
}

} // namespace

// Production -------------------------------------------------------------------------------------------------

TProduktionsBudgetNode::TProduktionsBudgetNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TProduktionsBudgetLinieStateCO>(Linie, "TProduktionsBudgetNode")->niveau(),
        kBudgetNodeNavy, Linie)
{ }

bool TProduktionsBudgetNode::HarBoern() const
{
    // Both must agree: the line's own udfold may forbid unfolding, and TNode must still find that
    // there are children.
    return KanUdfoldes<TProduktionsBudgetLinieStateCO>(this) && TNode::HarBoern();
}

void TProduktionsBudgetNode::SaetHarBoern()
{
    // For a line marked INGENUDFOLD the flag is left unset, in step with HarBoern, which answers
    // no for such a line whatever the flag says.
    if (KanUdfoldes<TProduktionsBudgetLinieStateCO>(this))
        harBoern = true;
}

bool TProduktionsBudgetNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return SammeObjectID(this, Obj);
}

QString TProduktionsBudgetNode::Noegle() const
{
    return ObjectIDNoegle(this);
}

// Result and financing --------------------------------------------------------------------------------------

TResultatBudgetNode::TResultatBudgetNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TResultatBudgetLinieStateCO>(Linie, "TResultatBudgetNode")->niveau(),
        BudgetLinieAf<TResultatBudgetLinieStateCO>(Linie, "TResultatBudgetNode")->isHovedKontokoblingLinie()
            ? kBudgetNodeRoed
            : kBudgetNodeNavy,
        Linie)
{ }

bool TResultatBudgetNode::HarBoern() const
{
    // The line's udfold can only take the unfolding away; it never makes a line without children
    // look like a parent.
    return KanUdfoldes<TResultatBudgetLinieStateCO>(this) && TNode::HarBoern();
}

bool TResultatBudgetNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Compares ids and not objects, so a line fetched again as a new object still finds its node.
    return SammeObjectID(this, Obj);
}

QString TResultatBudgetNode::Noegle() const
{
    return ObjectIDNoegle(this);
}

// Balance ---------------------------------------------------------------------------------------------------

TBalanceNode::TBalanceNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TBalanceLinieStateCO>(Linie, "TBalanceNode")->niveau(), kBudgetNodeNavy, Linie)
{ }

bool TBalanceNode::HarBoern() const
{
    // A balance line marked INGENUDFOLD answers no before TNode is asked.
    return KanUdfoldes<TBalanceLinieStateCO>(this) && TNode::HarBoern();
}

bool TBalanceNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return SammeObjectID(this, Obj);
}

QString TBalanceNode::Noegle() const
{
    return ObjectIDNoegle(this);
}

// Equity ----------------------------------------------------------------------------------------------------

TEgenkapitalNode::TEgenkapitalNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TEgenkapitalLinieStateCO>(Linie, "TEgenkapitalNode")->niveau(), kBudgetNodeNavy, Linie)
{ }

bool TEgenkapitalNode::HarBoern() const
{
    // The same two conditions as for the balance, read from the equity line's udfold.
    return KanUdfoldes<TEgenkapitalLinieStateCO>(this) && TNode::HarBoern();
}

bool TEgenkapitalNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return SammeObjectID(this, Obj);
}

QString TEgenkapitalNode::Noegle() const
{
    return ObjectIDNoegle(this);
}

// Follow-up result lines ------------------------------------------------------------------------------------

TResultatBudgetKontrolNode::TResultatBudgetKontrolNode(TKOVForretningsKlasse *Linie)
    : TNode(true, KontrolLinieAf(Linie).Niveau, kBudgetNodeNavy, Linie)
{ }

bool TResultatBudgetKontrolNode::HarBoern() const
{
    // Goes through KontrolLinieAf, so a node whose line is none of the three classes throws here,
    // where the other nodes would leave the answer to TNode.
    return !IngenUdfold(KontrolLinieAf(objekt).Udfold) && TNode::HarBoern();
}

bool TResultatBudgetKontrolNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return SammeObjectID(this, Obj);
}

QString TResultatBudgetKontrolNode::Noegle() const
{
    return ObjectIDNoegle(this);
}

// Asset register, printout lines and supplementary lines ----------------------------------------------------

TAnlaegsKartotekNode::TAnlaegsKartotekNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TAfskrivningSpecifikationLinieStateCO>(Linie, "TAnlaegsKartotekNode")->niveau(),
        kBudgetNodeNavy, Linie)
{ }

bool TAnlaegsKartotekNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Asset lines are recognised by line number and not by id, so the number must be unique within
    // the grid for rows to be told apart.
    return SammeLinienr<TAfskrivningSpecifikationLinieStateCO>(this, Obj);
}

QString TAnlaegsKartotekNode::Noegle() const
{
    return LinienrNoegle<TAfskrivningSpecifikationLinieStateCO>(this);
}

TUdskriftsBestilValgNode::TUdskriftsBestilValgNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TUdskriftsBestilValgStateCO>(Linie, "TUdskriftsBestilValgNode")->niveau(),
        kBudgetNodeNavy, Linie)
{ }

bool TUdskriftsBestilValgNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Printout lines follow the same rule; a line whose number changes counts as another row.
    return SammeLinienr<TUdskriftsBestilValgStateCO>(this, Obj);
}

QString TUdskriftsBestilValgNode::Noegle() const
{
    return LinienrNoegle<TUdskriftsBestilValgStateCO>(this);
}

TUdvkritNode::TUdvkritNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BudgetLinieAf<TBudget5SupLinierStateCO>(Linie, "TUdvkritNode")->niveau(), kBudgetNodeNavy, Linie)
{ }

bool TUdvkritNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    const auto *egen = NodeLinie<TBudget5SupLinierStateCO>(this);
    const auto *anden = dynamic_cast<const TBudget5SupLinierStateCO *>(Obj);
    return egen && anden && egen->linienr() == anden->linienr() && egen->referenceNr() == anden->referenceNr();
}

QString TUdvkritNode::Noegle() const
{
    const auto *linie = NodeLinie<TBudget5SupLinierStateCO>(this);
    return linie ? QStringLiteral("%1/%2").arg(linie->linienr()).arg(linie->referenceNr()) : QString();
}
