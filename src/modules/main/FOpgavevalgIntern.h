#pragma once

// Helpers that the source files of the task selection share.

#include <QApplication>
#include <QColor>
#include <QWidget>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"

namespace opgavevalg {

constexpr int IngenEjendom = int(0x80000001);

// Runs a server call once more when the session was re-created meanwhile.
template<class F>
auto MedGenforsoeg(F Call)
{
    try {
        return Call();
    } catch (const EReconnected &) {
        return Call();
    }
}

// The hourglass around a server call, restored also on failure.
class TTimeglas
{
public:
    TTimeglas() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TTimeglas() { QApplication::restoreOverrideCursor(); }
    TTimeglas(const TTimeglas &) = delete;
    TTimeglas &operator=(const TTimeglas &) = delete;
};

// The error an EKOVSaveException reports: its object's first, else its own.
inline const TKOVError *FejlAf(const EKOVSaveException &E)
{
    if (E.Object() && E.Object()->Error())
        return E.Object()->Error();
    return E.Error();
}

} // namespace opgavevalg
