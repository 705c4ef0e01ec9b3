#pragma once

// One supplementary item of the budget screen in its five columns, each column with its budget's
// alternative, site and period, its value, colour and typed flag. An account or payment-type number is
// edited as kontonr1 to kontonr5 and travels in the column's numeric value.

#include <memory>

#include "interfaces/budget/co/Budget5SupLinierStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudget5SupLinierStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudget5SupLinierStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudget5SupLinierStateCO)

public:
    TBudget5SupLinierStateCO();

    // The number in each column of an account or payment-type item; Assign leaves them alone.
    TQ27KontoNr *kontonr1() const { return FKontonr[0].get(); }
    void Setkontonr1(TQ27KontoNr *Value);
    TQ27KontoNr *kontonr2() const { return FKontonr[1].get(); }
    void Setkontonr2(TQ27KontoNr *Value);
    TQ27KontoNr *kontonr3() const { return FKontonr[2].get(); }
    void Setkontonr3(TQ27KontoNr *Value);
    TQ27KontoNr *kontonr4() const { return FKontonr[3].get(); }
    void Setkontonr4(TQ27KontoNr *Value);
    TQ27KontoNr *kontonr5() const { return FKontonr[4].get(); }
    void Setkontonr5(TQ27KontoNr *Value);

protected:
    ~TBudget5SupLinierStateCO() override;

private:
    // A column's numeric value sent: its account number for an account or payment-type item.
    double NumeriskTilServer(int Kolonne, double Value) const;
    double NumeriskOplysningKol1TilServer(double Value) const { return NumeriskTilServer(0, Value); }
    double NumeriskOplysningKol2TilServer(double Value) const { return NumeriskTilServer(1, Value); }
    double NumeriskOplysningKol3TilServer(double Value) const { return NumeriskTilServer(2, Value); }
    double NumeriskOplysningKol4TilServer(double Value) const { return NumeriskTilServer(3, Value); }
    double NumeriskOplysningKol5TilServer(double Value) const { return NumeriskTilServer(4, Value); }

    std::unique_ptr<TQ27KontoNr> FKontonr[5];
};
