#pragma once

// The operating credit of one column of a budget screen (one budget or follow-up task): its opening
// balance, limit, smallest, largest and average draw, the value range the server proposes for a graph,
// and its months, held as the values received (maanedstal) and as TDriftskreditMaanedStateCO objects in
// maanedstalList, which this object owns. Read only: the client never saves one. The server's empty
// values (-1e125, 0x80000001) stay as they come: a graph must tell a month without figures from 0.

#include <memory>

#include "interfaces/budget/co/DriftskreditStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TDriftskreditStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftskreditStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDriftskreditStateCO)

public:
    TDriftskreditStateCO();

    // The month objects, one reference each held by the list; always those of maanedstal.
    TKOVObjectList *maanedstalList() const { return FMaanedstalList.get(); }

    // From another operating credit only: every property, then the months rebuilt from its values.
    void Assign(TObject *Source) override;
    // To a value: the id and every member, the months as held. From a value: nothing but the id when the
    // id is empty; otherwise every member, then the month objects.
    void CopyState(bool Save) override;

protected:
    ~TDriftskreditStateCO() override;

private:
    std::unique_ptr<TKOVObjectList> FMaanedstalList;
};
