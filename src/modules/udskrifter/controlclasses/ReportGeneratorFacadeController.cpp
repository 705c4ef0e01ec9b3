/*
 * Hands the report-generator test run to the facade of the system object, and raises an Exception
 * when there is no system object.
 */
#include "modules/udskrifter/controlclasses/ReportGeneratorFacadeController.h"

#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/reportandcalculate/businessclasses/ReportGeneratorTestFacadeCO.h"
#include "platform/Exception.h"

TReportGeneratorTestFacadeCO *TReportGeneratorFacadeController::GetFacade()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        throw Exception(QStringLiteral("There is no system object"));
    return system->ReportGeneratorFacade();
}

void TReportGeneratorFacadeController::generateReportInTest(int SystemNummer, const QString &Request)
{
    // GetFacade() is called inside the lambda, so the repeat after a reconnect looks the facade up
    // again instead of using a pointer from before.
    MedGenforsoeg([&] { GetFacade()->generateReportInTest(SystemNummer, Request); });
}
