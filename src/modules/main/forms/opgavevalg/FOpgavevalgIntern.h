#pragma once

// Helpers that the source files of the task selection share.

#include <QApplication>
#include <QColor>
#include <QWidget>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"

namespace opgavevalg {

constexpr int IngenEjendom = int(0x80000001);

// The error an EKOVSaveException reports: its object's first, else its own.
inline const TKOVError *FejlAf(const EKOVSaveException &E)
{
    if (E.Object() && E.Object()->Error())
        return E.Object()->Error();
    return E.Error();
}

// How the screen shows a refused call in its panel: cleared first, the refused object's error before the
// call's, and a failure without an error is only a failure. The screen then fits its panel to the lines.
inline const TFejlVisning AfvistKald{.Ryd = true, .ObjektetsFoerst = true, .KastUdenFejl = false};
// The same with a beep first, as the screen's visFejlmeddelelse shows an error.
inline const TFejlVisning AfvistKaldMedBip{.Ryd = true, .ObjektetsFoerst = true, .Bip = true, .KastUdenFejl = false};

} // namespace opgavevalg
