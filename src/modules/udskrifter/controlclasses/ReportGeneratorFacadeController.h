#pragma once

// The report-generator test run as the screens call it: through the system object's facade, once more
// after a reconnect.

#include <QString>

class TReportGeneratorTestFacadeCO;

class TReportGeneratorFacadeController
{
public:
    static TReportGeneratorTestFacadeCO *GetFacade();
    // A refusal of the server raises EKOVSaveException carrying its error; EReconnected repeats the call
    // once on the facade got anew; other failures pass on.
    void generateReportInTest(int SystemNummer, const QString &Request);
};
