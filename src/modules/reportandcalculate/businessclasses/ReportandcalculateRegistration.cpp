/*
 * Registers the report-generator facade once per run; a static flag makes repeated calls return at
 * once.
 */
#include "modules/reportandcalculate/businessclasses/ReportandcalculateRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/reportandcalculate/businessclasses/ReportGeneratorTestFacadeCO.h"

void RegisterReportandcalculateClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TReportGeneratorTestFacadeCO::StaticClass());
}
