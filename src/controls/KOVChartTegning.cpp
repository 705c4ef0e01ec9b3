/*
 * Opens the chart drawing module on first use and makes drawings from it.
 */
#include "controls/KOVChartTegning.h"

#include "platform/DelayedLibrary.h"

std::unique_ptr<IKOVChartTegning> NyChartTegning(QWidget *Parent)
{
    // An exception leaves the static uninitialised, so the next call runs this again.
    static const TNyChartTegning ny = [] {
        const TDelayedLibrary modul = TDelayedLibrary::BesideProgram(QStringLiteral("libq27diagram.so"));
        TNyChartTegning entry = nullptr;
        modul.Resolve(entry, "Q27NyChartTegning");
        return entry;
    }();
    return std::unique_ptr<IKOVChartTegning>(ny(Parent));
}
