#pragma once

// The head of a calculation definition: its name, period, range of production branches, whether it is a
// template, the criteria it distinguishes (production form, soil, breed, tillage, housing, feed, yield,
// health, manure), and who changed it when. An open end of the period travels as 31 December 9999. The
// definition's comment is not shown here, but the one received goes back with the definition, so that a
// save keeps it.

#include <QString>

#include "interfaces/budget/co/KalkuledefinitionStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKalkuledefinitionStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKalkuledefinitionStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKalkuledefinitionStateCO)

public:
    TKalkuledefinitionStateCO();

    // The period has an open end, announced as a change of periodeTil.
    void CreateNew() override;
    void CopyState(bool Save) override;

protected:
    ~TKalkuledefinitionStateCO() override;

private:
    QString FKommentar;
};
