#pragma once

// The status picture of the current task over a period: the status of each area (0 not part of the
// task, 1 part of it, 2 part of it and chosen in advance), the state texts of the areas' completion
// ("faerdigTilstandDrift" travels as "faerdigTilstanddrift"), and the open and accepted notes of the
// completion as three counts each ([0] VAT and tax, [1] operating and liquidity, [2] all four).

#include "interfaces/opgoerelse/co/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

class TStatusBilledeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusBilledeStateCO)

public:
    TStatusBilledeStateCO();

    // The completion's note counts of the areas chosen on screen (GenberegnOptaellinger); 0 until counted.
    int bfaerdigAccepteredeNotater() const { return FBFaerdigAccepteredeNotater; }
    int bfaerdigAabneNotater() const { return FBFaerdigAabneNotater; }

    // Counts the completion's notes of the chosen areas and tells the views.
    void GenberegnOptaellinger(const TStatusBilledeTilstandStateCO::TValgte &Valgte);

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;

protected:
    ~TStatusBilledeStateCO() override;

private:
    int FBFaerdigAccepteredeNotater = 0;
    int FBFaerdigAabneNotater = 0;
};
