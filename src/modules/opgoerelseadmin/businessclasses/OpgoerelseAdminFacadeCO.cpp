#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/main/FacadeCalls.h"

KOV_BEGIN_CLASS(TOpgoerelseAdminFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TOpgoerelseAdminFacadeCO::TOpgoerelseAdminFacadeCO() = default;

TOpgoerelseAdminFacadeCO::~TOpgoerelseAdminFacadeCO() = default;

void TOpgoerelseAdminFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opgoerelseadmin::TOpgoerelseAdminFacadeStub>();
}

void TOpgoerelseAdminFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TOpgoerelseAdminFacadeCO *>(Source))
        inherited::Assign(Source);
}

opgoerelseadmin::TOpgoerelseAdminFacadeStub &TOpgoerelseAdminFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<opgoerelseadmin::TOpgoerelseAdminFacadeStub>();
    return *FStub;
}

TBilledPlaceringStateCO *TOpgoerelseAdminFacadeCO::gemBilledPlacering(TBilledPlaceringStateCO *Obj)
{
    return FacadeCalls::SaveOne(
        Obj, [this](const opgoerelseadmin::BilledPlaceringState &Value) { return Stub().gemBilledPlacering(Value); });
}

void TOpgoerelseAdminFacadeCO::findUndertypeViaKonto(
    int Grundkonto, int Specifikation, QString &Undertype, QString &Billedkode)
{
    Undertype.clear();
    Billedkode.clear();
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // The name is taken only from a whole answer.
        QString navn;
        Undertype = Stub().findUndertypeViaKonto(Grundkonto, Specifikation, navn);
        Billedkode = navn;
    });
}
