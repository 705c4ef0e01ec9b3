#include "modules/main/forms/ModulTjenester.h"

TModulTjenester &ModulTjenester()
{
    static TModulTjenester tjenester;
    return tjenester;
}
