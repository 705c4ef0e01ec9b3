#pragma once

// Helpers that the source files of the task selection share.

#include <QApplication>
#include <QColor>
#include <QWidget>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FOpgavevalg.h"

namespace opgavevalg {

constexpr int IngenEjendom = int(0x80000001);

// The error an EKOVSaveException reports: its object's first, else its own.
inline const TKOVError *FejlAf(const EKOVSaveException &E)
{
    if (E.Object() && E.Object()->Error())
        return E.Object()->Error();
    return E.Error();
}

} // namespace opgavevalg
