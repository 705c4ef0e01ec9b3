#pragma once

// One month row of an account's monthly distribution: per part (external, internal, adjusting postings,
// closing balance) the uncorrected, shown and corrected figures with the row's colours, and whether the
// month is locked. A shown figure that is 0 with no correction behind it shows as empty (-1e125) and goes to
// the server as 0; the closing part is only empty while its text is white. Beside the members the row
// holds the data replication the screen last applied to it (0 none, 1-4 which figures moved or were
// copied where), which every load, copy and new row resets to 0.

#include "interfaces/budget/co/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetMaanedsfordelingslinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetMaanedsfordelingslinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetMaanedsfordelingslinieStateCO)

public:
    TBudgetMaanedsfordelingslinieStateCO();

    void Assign(TObject *Source) override;

    // Only the screen's: written straight into the field, no notice and no edit-log entry.
    int dataReplicationIntern() const { return FDataReplicationIntern; }
    void SetdataReplicationIntern(int Value) { FDataReplicationIntern = Value; }
    int dataReplicationEfterpost() const { return FDataReplicationEfterpost; }
    void SetdataReplicationEfterpost(int Value) { FDataReplicationEfterpost = Value; }

protected:
    ~TBudgetMaanedsfordelingslinieStateCO() override;

private:
    int FDataReplicationIntern = 0;
    int FDataReplicationEfterpost = 0;
};
