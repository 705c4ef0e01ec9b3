#pragma once

// An export filter: a named format for each data set of an export (TExportFilterTypeStateCO), owned by a
// property ('E'), a district ('K') or the country. The filter holds one reference to each of its types;
// the facade sends them with the filter and takes the answer's back by position. Assign leaves the types
// alone.

#include <memory>

#include "interfaces/udlaes/co/ExportFilterStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TExportFilterTypeStateCO;
class TKOVObjectList;

class TExportFilterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TExportFilterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TExportFilterStateCO)

public:
    TExportFilterStateCO();

    // No name, and one new type for each data set, 0 to 8 in order.
    void CreateNew() override;

    // The filter's own list; the same list lives as long as the filter.
    TKOVObjectList *exportFilterTyper() const;
    // The list holds the elements of Value (none for null) in its order, one reference each, and lets its
    // former elements go; Value stays the caller's.
    void SetexportFilterTyper(TKOVObjectList *Value);

    // The first type of data set FilterType; null when none has it.
    TExportFilterTypeStateCO *FindFilterType(int FilterType) const;

protected:
    ~TExportFilterStateCO() override;

private:
    std::unique_ptr<TKOVObjectList> FExportFilterTyper;
};
