#include "modules/fakturering/controlclasses/FakturaUtilController.h"

#include <memory>

#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"

TKundeStateCO *TFakturaUtilController::HentKunde(bool SkipDefault, qint64 KundeNr)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    TKOVObjectList *kunder = MedGenforsoeg([&] {
        TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(sysNr);
        soeg->SetkundeNr(KundeNr);
        return system.faktureringFacade()->findKunder(soeg);
    });
    const auto frigivListe = qScopeGuard([&kunder] { FreeAndNilObjectList(kunder); });
    for (int i = 0; i < kunder->Count(); ++i) {
        auto *kunde = static_cast<TKundeStateCO *>(kunder->Objects(i));
        if (!SkipDefault || !kunde->defaultKunde()) {
            kunde->IncRefCount();
            return kunde;
        }
    }
    return nullptr;
}
