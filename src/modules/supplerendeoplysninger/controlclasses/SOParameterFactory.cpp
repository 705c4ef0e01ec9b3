/*
 * Builds request parameters from the system object's current selection. GrundParametre checks the
 * task periods and sets all but the dates; the period functions call it and then add theirs.
 * ForDialogbetegnelse picks the period by the designation's number and finally narrows what is
 * shown for a few designations.
 */
#include "modules/supplerendeoplysninger/controlclasses/SOParameterFactory.h"

#include <memory>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

using supplerendeoplysninger::SupplOplDialogbetegnelse;
using supplerendeoplysninger::SupplOplNiveau;

namespace {

void SaetPeriode(TSupplerendeOplysningerParamStateCO *Param, int Fra, int Til)
{
    TKOVDate primo, ultimo;
    primo.SetAsInteger(Fra);
    ultimo.SetAsInteger(Til);
    Param->SetdatoPrimo(&primo);
    Param->SetdatoUltimo(&ultimo);
}

} // namespace

TSupplerendeOplysningerParamStateCO *TSOParameterFactory::GrundParametre(TBetegnelse Betegnelse)
{
    const TSystemKlasse *system = SystemKlasse();
    // All four dates must be set, whichever period is asked for: a request for the task period
    // also fails when last year's is missing.
    if (system->opgaveValgFradato() <= 0 || system->opgaveValgTildato() <= 0 || system->opgaveValgSidsteFradato() <= 0
        || system->opgaveValgSidsteTildato() <= 0) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), ErrIngenOpgaveperiode, QString()));
        EKOVSaveException uden(nullptr);
        uden.SetError(fejl.get());
        throw uden;
    }
    // Created only after the check, so the exception leaves no object behind.
    auto *param = CreateNew<TSupplerendeOplysningerParamStateCO>();
    param->SetdialogBetegnelse(Betegnelse);
    param->SetkredsNummer(system->aktuelKredsnr());
    // A current member decides the level even when a district is chosen as well.
    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem()) {
        param->SetsystemNummer(medlem->systemNummer());
        param->Setniveau(SupplOplNiveau::EJENDOMS_NIVEAU);
    } else {
        param->SetsystemNummer(-1);
        // Without a member, -1 as district number means that no district is chosen, which leaves
        // the national level.
        param->Setniveau(param->kredsNummer() != -1 ? SupplOplNiveau::KREDS_NIVEAU : SupplOplNiveau::LANDS_NIVEAU);
    }
    param->SetvisAlle(true);
    param->Setsted(0);
    return param;
}

TSupplerendeOplysningerParamStateCO *TSOParameterFactory::ForAktuelPeriode(TBetegnelse Betegnelse)
{
    TSupplerendeOplysningerParamStateCO *param = GrundParametre(Betegnelse);
    // GrundParametre leaves the period unset, so an object taken straight from it still needs its
    // dates.
    SaetPeriode(param, SystemKlasse()->opgaveValgFradato(), SystemKlasse()->opgaveValgTildato());
    return param;
}

TSupplerendeOplysningerParamStateCO *TSOParameterFactory::ForSidsteAarsPeriode(TBetegnelse Betegnelse)
{
    TSupplerendeOplysningerParamStateCO *param = GrundParametre(Betegnelse);
    SaetPeriode(param, SystemKlasse()->opgaveValgSidsteFradato(), SystemKlasse()->opgaveValgSidsteTildato());
    return param;
}

TSupplerendeOplysningerParamStateCO *TSOParameterFactory::MedGennemlaesning()
{
    return ForAktuelPeriode(SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
}

TSupplerendeOplysningerParamStateCO *TSOParameterFactory::ForDialogbetegnelse(TBetegnelse Betegnelse)
{
    const int nr = int(Betegnelse);
    // The range works on the numeric values of the designations, 8 and 21 included. A designation
    // added or renumbered in the interface changes period if it crosses these bounds.
    TSupplerendeOplysningerParamStateCO *param
        = nr >= 8 && nr <= 21 ? ForSidsteAarsPeriode(Betegnelse) : ForAktuelPeriode(Betegnelse);
    // Must come after the object is built, since GrundParametre has set visAlle to true for every
    // designation.
    if (Betegnelse == SupplOplDialogbetegnelse::SAT_PG_UOPD || Betegnelse == SupplOplDialogbetegnelse::SAT_PG_F_UOPD
        || Betegnelse == SupplOplDialogbetegnelse::STAMDATA_IS_FORDELING)
        param->SetvisAlle(false);
    return param;
}
