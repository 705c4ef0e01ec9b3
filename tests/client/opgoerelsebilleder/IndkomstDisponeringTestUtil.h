#pragma once

// Helpers of the tests of the income disposition's client objects.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"

namespace indkomstdisponeringtest {

// Whether the identity map holds a live object of that id, leaving its references as they were.
inline bool ImIdentitetskortet(const QString &Id, const TKOVClass *Class)
{
    TKOVForretningsKlasse *obj = TaskBroker()->FindObject(Id, Class, false);
    const bool live = obj != nullptr;
    TKOVForretningsKlasse::Free(obj);
    return live;
}

} // namespace indkomstdisponeringtest
