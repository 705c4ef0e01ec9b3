#include "modules/StandinModules.h"

extern const TStandinModule CorbafwModule;
extern const TStandinModule HovedmodulModule;
extern const TStandinModule OpsaetningModule;
extern const TStandinModule SikkerhedModule;

std::span<const TStandinModule *const> StandinModules()
{
    static const TStandinModule *const modules[]
        = {&CorbafwModule, &HovedmodulModule, &OpsaetningModule, &SikkerhedModule};
    return modules;
}
