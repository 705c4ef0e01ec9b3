#pragma once

// One interval of a budget-definition line: a range of production branches, accounts or other keys (by
// Itype) with the rules by which it feeds its line. An account range and the land-holding account are
// edited as account numbers, which take precedence when the interval is sent.

#include <memory>

#include "interfaces/budget/co/BudgetDefLinieIntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetDefLinieIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetDefLinieIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetDefLinieIntervalStateCO)

public:
    TBudgetDefLinieIntervalStateCO();

    // Every member, the line's id as last read and the line; not the account numbers.
    void Assign(TObject *Source) override;

    TQ27KontoNr *jordKontonummer() const { return FJordKontonummer.get(); }
    void SetjordKontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *fraintervalKontonummer() const { return FFraintervalKontonummer.get(); }
    void SetfraintervalKontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *tilintervalKontonummer() const { return FTilintervalKontonummer.get(); }
    void SettilintervalKontonummer(TQ27KontoNr *Value);

    // The short code of the kind of value: a preview interval's year column ("GEN", "1"-"4", "1S"-"4S"),
    // otherwise "KTO", "BET", "SKY" or empty. Written, it sets both the kind and the year column.
    QString oplysningTypeTekst() const;
    void SetoplysningTypeTekst(const QString &Value);

    // The owning line's id as last read; the association's is what is sent.
    QString budgetDefLinieID() const { return Loaded(QStringLiteral("budgetDefLinieID"), FBudgetDefLinieID); }
    void SetbudgetDefLinieID(const QString &Value)
    {
        SetField(QStringLiteral("budgetDefLinieID"), FBudgetDefLinieID, Value);
    }

protected:
    ~TBudgetDefLinieIntervalStateCO() override;

private:
    bool IsKontoInterval() const;

    QString FBudgetDefLinieID;
    std::unique_ptr<TQ27KontoNr> FJordKontonummer;
    std::unique_ptr<TQ27KontoNr> FFraintervalKontonummer;
    std::unique_ptr<TQ27KontoNr> FTilintervalKontonummer;
};
