#pragma once

// Declares the node classes of the budget tree grids and their containers, one pair per kind of budget
// line: TProduktionsBudgetNode, TResultatBudgetNode, TBalanceNode, TEgenkapitalNode,
// TResultatBudgetKontrolNode, TAnlaegsKartotekNode, TUdskriftsBestilValgNode and TUdvkritNode, each with
// its <Node>Container.
//
// A node is made expanded, at the line's level, with a navy expand mark unless its kind says otherwise. The
// pairs differ in how a line read again is recognised (Equals), in whether a line may be unfolded at all
// (udfold INGENUDFOLD never has children) and in the colour of the mark. The nodes only read their lines.

#include <memory>

#include <QColor>

#include "controls/Q27TreeGrid.h"

// The standard navy of an expand mark and the red of a main account-coupling line.
inline const QColor kBudgetNodeNavy = QColor(0x00, 0x00, 0x80);
inline const QColor kBudgetNodeRoed = QColor(0xFF, 0x00, 0x00);

// A container that makes nodes of class TNodeKlasse and new containers of class TSelv.
template<class TNodeKlasse, class TSelv>
class TBudgetNodeContainerAf : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override
    {
        return std::make_unique<TNodeKlasse>(Objekt);
    }
    std::unique_ptr<TNodeContainer> NyContainer() const override { return std::make_unique<TSelv>(); }
};

// Production-budget lines (TProduktionsBudgetLinieStateCO): the same line by object id; a line with udfold
// INGENUDFOLD is never marked as having children, not even by the grid's own marking.
class TProduktionsBudgetNode : public TNode
{
public:
    explicit TProduktionsBudgetNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    void SaetHarBoern() override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TProduktionsBudgetNodeContainer
    : public TBudgetNodeContainerAf<TProduktionsBudgetNode, TProduktionsBudgetNodeContainer>
{ };

// Result and financing lines (TResultatBudgetLinieStateCO): the same line by object id; red mark on a main
// account-coupling line.
class TResultatBudgetNode : public TNode
{
public:
    explicit TResultatBudgetNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TResultatBudgetNodeContainer : public TBudgetNodeContainerAf<TResultatBudgetNode, TResultatBudgetNodeContainer>
{ };

// Balance lines (TBalanceLinieStateCO): the same line by object id.
class TBalanceNode : public TNode
{
public:
    explicit TBalanceNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TBalanceNodeContainer : public TBudgetNodeContainerAf<TBalanceNode, TBalanceNodeContainer>
{ };

// Equity lines (TEgenkapitalLinieStateCO): the same line by object id.
class TEgenkapitalNode : public TNode
{
public:
    explicit TEgenkapitalNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TEgenkapitalNodeContainer : public TBudgetNodeContainerAf<TEgenkapitalNode, TEgenkapitalNodeContainer>
{ };

// Result lines of the follow-up screens: TResultatKontrolLinieStateCO, TResultatRaabalanceLinieStateCO and
// TResultatControlLinieStateCO; the same line by object id.
class TResultatBudgetKontrolNode : public TNode
{
public:
    explicit TResultatBudgetKontrolNode(TKOVForretningsKlasse *Linie);
    bool HarBoern() const override;
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TResultatBudgetKontrolNodeContainer
    : public TBudgetNodeContainerAf<TResultatBudgetKontrolNode, TResultatBudgetKontrolNodeContainer>
{ };

// Asset-register lines (TAfskrivningSpecifikationLinieStateCO): the same line by line number.
class TAnlaegsKartotekNode : public TNode
{
public:
    explicit TAnlaegsKartotekNode(TKOVForretningsKlasse *Linie);
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TAnlaegsKartotekNodeContainer : public TBudgetNodeContainerAf<TAnlaegsKartotekNode, TAnlaegsKartotekNodeContainer>
{ };

// Printout lines of the printout ordering (TUdskriftsBestilValgStateCO): the same line by line number.
class TUdskriftsBestilValgNode : public TNode
{
public:
    explicit TUdskriftsBestilValgNode(TKOVForretningsKlasse *Linie);
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TUdskriftsBestilValgNodeContainer
    : public TBudgetNodeContainerAf<TUdskriftsBestilValgNode, TUdskriftsBestilValgNodeContainer>
{ };

// Supplementary lines (TBudget5SupLinierStateCO): the same line by line number and reference number.
class TUdvkritNode : public TNode
{
public:
    explicit TUdvkritNode(TKOVForretningsKlasse *Linie);
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
    QString Noegle() const override;
};
class TUdvkritNodeContainer : public TBudgetNodeContainerAf<TUdvkritNode, TUdvkritNodeContainer>
{ };
