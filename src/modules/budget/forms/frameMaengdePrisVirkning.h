#pragma once

// Declares TframeMPV: below a follow-up line, how its deviation between budget and realised figures splits
// into a quantity effect and a price effect. Read-only; the owning follow-up screen loads it whenever its
// current line changes and tells it whether the first column is the annual accounts.

#include <QString>

#include "controls/Q27Frame.h"

class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TQ27Panel;
class TfrmBudgetSuper;

class TframeMPV : public TframeQ27
{
    Q_OBJECT

public:
    explicit TframeMPV(TfrmBudgetSuper *Owner);
    ~TframeMPV() override;

    // True when the owner's first column is an annual-accounts task: column 1 is headed "Regnskab".
    void SetAarsrapport(bool Value);
    bool Aarsrapport() const { return FAarsrapport; }

    // Lists the effects of the line LinieId when the owner lists more than one column; the account is
    // passed for the owner's convenience only. The list call's errors go to the owner's panel.
    void IndlaesLinie(int KontoGrund, int KontoSpec, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        const QString &Opsaetning, const QString &LinieId);

    // Decimals of a shown number: prices and quantities strictly between -100 and 100 show two.
    static int Decimaler(const TKOVForretningsKlasse *Linie, const QString &Egenskab, double Tal);

    TQ27Panel *Q27Panel1 = nullptr;
    TQ27BudgetGrid *gridMain = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    TfrmBudgetSuper *FEjer = nullptr;
    bool FAarsrapport = false;
    // The lines shown, the frame's own.
    TKOVObjectList *FLinier = nullptr;
};
