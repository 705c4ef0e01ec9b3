// The system object's getter of TReportGeneratorTestFacadeCO: defined with the facade, so that the system
// object needs only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/reportandcalculate/businessclasses/ReportGeneratorTestFacadeCO.h"

TReportGeneratorTestFacadeCO *TSystemKlasse::ReportGeneratorFacade()
{
    return static_cast<TReportGeneratorTestFacadeCO *>(
        GetFacade(FReportGeneratorFacade, TReportGeneratorTestFacadeCO::StaticClass()));
}
