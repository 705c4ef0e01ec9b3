#pragma once

// The heading of one column of an analysis: two heading lines, the standard column that fills it and its
// unit type, each with its level code ("...Niv": "L" national, "E" the property's, "*" changed on the
// client), and the level of the heading itself (overskriftNiveau).

#include "interfaces/opgoerelsebilleder/co/AnalyseKolonneOverskriftStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TAnalyseKolonneOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseKolonneOverskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseKolonneOverskriftStateCO)

public:
    TAnalyseKolonneOverskriftStateCO();

    // In an edit session, first marks with "*" the level code of each value the session changed.
    void SaveObject() override;

protected:
    ~TAnalyseKolonneOverskriftStateCO() override;
};
