/*
 * Passes a report test request to the server through a stub the facade owns. CreateNew makes the
 * stub, and Stub() makes it on first use if it is not there, so the call can rely on one.
 */
#include "modules/reportandcalculate/businessclasses/ReportGeneratorTestFacadeCO.h"

#include "interfaces/reportandcalculate/dk_kov_q27_reportandcalculate_c.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TReportGeneratorTestFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TReportGeneratorTestFacadeCO::TReportGeneratorTestFacadeCO() = default;

TReportGeneratorTestFacadeCO::~TReportGeneratorTestFacadeCO() = default;

void TReportGeneratorTestFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<reportandcalculate::TReportGeneratorFacadeStub>();
}

void TReportGeneratorTestFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TReportGeneratorTestFacadeCO *>(Source))
        inherited::Assign(Source);
}

reportandcalculate::TReportGeneratorFacadeStub &TReportGeneratorTestFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<reportandcalculate::TReportGeneratorFacadeStub>();
    return *FStub;
}

void TReportGeneratorTestFacadeCO::generateReportInTest(int SystemNummer, const QString &Request)
{
    // The stub is fetched inside the guarded call, so an exception from creating it takes the same
    // path as one from the request.
    Guarded(&HandleSaveError, nullptr, [&] { Stub().generateReportInTest(SystemNummer, Request); });
}
