#pragma once

// The client's one way to the report-generator server facade: the test run that has the server compute a
// printout of a property from a request text. The stub's other operations are the wire interface only.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace reportandcalculate {
class TReportGeneratorFacadeStub;
}

class TReportGeneratorTestFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TReportGeneratorTestFacadeCO, TQ27CorbaFacade)

public:
    TReportGeneratorTestFacadeCO();

    void CreateNew() override;
    // From another report-generator facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Sends the request text unread with the property's system number. A refusal of the server raises
    // EKOVSaveException carrying its error; a lost connection reconnects as every save does.
    void generateReportInTest(int SystemNummer, const QString &Request);

protected:
    ~TReportGeneratorTestFacadeCO() override;

private:
    reportandcalculate::TReportGeneratorFacadeStub &Stub();

    std::unique_ptr<reportandcalculate::TReportGeneratorFacadeStub> FStub;
};
