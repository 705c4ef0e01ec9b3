#include "modules/opgoerelse/forms/moms/MomsOpgoerelseController.h"

#include "controls/AdvarselFremviser.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "platform/Q27Config.h"

namespace {

// Yes/No with the question icon and No as the default.
constexpr int kMomsBekraeftStil = 292;

} // namespace

int TMomsOpgoerelseController::SystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

TMomsTilsvarStateCO *TMomsOpgoerelseController::LaasAngivelse(TMomsTilsvarStateCO *Angivelse)
{
    return SystemKlasse()->momsOpgoerelseFacade()->laasMomsAngivelse(Angivelse);
}

TMomsTilsvarStateCO *TMomsOpgoerelseController::LaasAngivelseTastSelv(TMomsTilsvarStateCO *Angivelse)
{
    TMomsTilsvarStateCO *laast = LaasAngivelse(Angivelse);
    const QString adresse = Q27Config().SkatMomsTastSelv.trimmed();
    if (laast && Q27WebbrowserController::IsUrl(adresse))
        Q27WebbrowserController::OpenExternal(adresse);
    return laast;
}

bool TMomsOpgoerelseController::LaasOgOverfoerTilSkat(
    TMomsTilsvarStateCO *Angivelse, TMultiError *&Fejl, bool FraOpgoerelse)
{
    return SystemKlasse()->momsOpgoerelseFacade()->LaasOgOverfoerTilSkat(
        SystemNummer(), Angivelse, FraOpgoerelse, &BekraeftAdvarsler, Fejl);
}

void TMomsOpgoerelseController::TestOverfoerTilSkat(
    TMomsTilsvarStateCO *Angivelse, bool FraOpgoerelse, QString &Resultat)
{
    SystemKlasse()->momsOpgoerelseFacade()->testLaasOgOverfoerMomsTilSkat(
        SystemNummer(), Angivelse, FraOpgoerelse, Resultat);
}

bool TMomsOpgoerelseController::BekraeftAdvarsler(const TMultiError &Advarsler)
{
    return TAdvarselFremviser::VisAdvarsler(
        &Advarsler, kMomsBekraeftStil - TKOVError::QuestionStyle, QString::fromUtf8("Bekræft"));
}
