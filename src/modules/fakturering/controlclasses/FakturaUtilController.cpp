#include "modules/fakturering/controlclasses/FakturaUtilController.h"

#include <memory>

#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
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

namespace {

const QString kTillaegVareNr = QStringLiteral("FAKTURA_TILLAEG_VARENR");

} // namespace

TKOVObjectList *TFakturaUtilController::FindVarer(const QString &VareNr)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNr = FacadeCalls::MedlemSystemNummer();
    TKOVObjectList *varer = MedGenforsoeg([&] {
        TVareSoegeParamStateCO *soeg = CreateNew<TVareSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([soeg] { soeg->Free(); });
        soeg->SetsysNr(sysNr);
        soeg->SetvareNr(VareNr);
        return system.faktureringFacade()->listVarer(soeg);
    });
    if (varer && varer->Count() > 1)
        for (int i = varer->Count() - 1; i >= 0; --i) {
            auto *vare = static_cast<TVareStateCO *>(varer->Objects(i));
            if (vare->vareNr() != VareNr) {
                varer->Delete(i);
                TKOVForretningsKlasse::Free(vare);
            }
        }
    return varer;
}

TVareStateCO *TFakturaUtilController::HentTillaegVare()
{
    QString vareNr;
    MedGenforsoeg([&] {
        FacadeCalls::System().stamoplysningerFacade()->readStringConfig(
            FacadeCalls::MedlemSystemNummer(), kTillaegVareNr, vareNr);
    });
    if (vareNr.trimmed().isEmpty())
        return nullptr;
    TKOVObjectList *varer = FindVarer(vareNr.trimmed());
    const auto frigiv = qScopeGuard([&varer] { FreeAndNilObjectList(varer); });
    if (!varer || varer->Count() == 0)
        return nullptr;
    auto *vare = static_cast<TVareStateCO *>(varer->Objects(0));
    vare->IncRefCount();
    return vare;
}

void TFakturaUtilController::GemTillaegVare(TVareStateCO *Vare)
{
    MedGenforsoeg([&] {
        FacadeCalls::System().stamoplysningerFacade()->writeStringConfig(
            FacadeCalls::MedlemSystemNummer(), kTillaegVareNr, Vare->vareNr());
    });
}
