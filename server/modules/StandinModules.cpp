#include "modules/StandinModules.h"

extern const TStandinModule CorbafwModule;
extern const TStandinModule HovedmodulModule;

std::span<const TStandinModule *const> StandinModules()
{
    static const TStandinModule *const modules[] = {&CorbafwModule, &HovedmodulModule};
    return modules;
}
