#pragma once

// The account numbers of the budget's client objects: edited as a TQ27KontoNr (basic account x 100 +
// sub-account, -1 for none) beside the two integers that travel. Each class has its own rule for the empty
// account; these helpers do the shared steps.

class TQ27CorbaObject;
class TQ27KontoNr;

// Sets Konto while Obj loads: no edit-log entry and no change notice. A value outside the account range
// raises "Ugyldigt kontonummer" and leaves Konto as it was.
void LoadBudgetKonto(TQ27CorbaObject *Obj, TQ27KontoNr &Konto, int Value);

// A supplementary item of the account or payment-type kind carries its number in its numeric value.
bool IsKontoOplysning(int OplysningType);
// While Obj loads an item of that kind: Konto takes the whole part of a numeric value strictly between 0
// and 999999; another value leaves it as it was.
void LoadKontoOplysning(TQ27CorbaObject *Obj, TQ27KontoNr &Konto, int OplysningType, double Numerisk);
