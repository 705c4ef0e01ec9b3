/*
 * Sends the server operations on a VAT return to the facade of the running system and adds what
 * the user sees around them. The two locks hand back the return the facade gives; the transfer and
 * its test also pass the current member's system number. Warnings met during a transfer come back
 * through the static BekraeftAdvarsler, and the test keeps a refusal apart from other exceptions.
 * System, member and facade are looked up afresh in each call.
 */
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseController.h"

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Form.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "platform/Q27Config.h"

namespace {

// Yes/No with the question icon and No as the default.
constexpr int kMomsBekraeftStil = 292;

} // namespace

int TMomsOpgoerelseController::SystemNummer()
{
    // Without a system or a current member the number is 0, so a caller gets a value rather than a
    // null access.
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

TMomsTilsvarStateCO *TMomsOpgoerelseController::LaasAngivelse(TMomsTilsvarStateCO *Angivelse)
{
    return SystemKlasse()->momsOpgoerelseFacade()->laasMomsAngivelse(Angivelse);
}

// The page opens only after a lock that gave a return, and a setting that IsUrl rejects merely
// skips it; the locked return is handed over either way.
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

bool TMomsOpgoerelseController::TestOverfoerTilSkat(TMomsTilsvarStateCO *Angivelse, bool FraOpgoerelse,
    TfmErrorPanel *Panel, const TFejlVisning &Visning, const QString &Fejltekst)
{
    QString resultat;
    try {
        if (!TfrmQ27::KaldOgVisFejl(
                Panel,
                [&] {
                    // The report travels through resultat, captured by reference, so the 0
                    // returned here carries no meaning.
                    MedGenforsoeg([&] {
                        SystemKlasse()->momsOpgoerelseFacade()->testLaasOgOverfoerMomsTilSkat(
                            SystemNummer(), Angivelse, FraOpgoerelse, resultat);
                        return 0;
                    });
                },
                Visning))
            return false;
    } catch (const std::exception &E) {
        // Exceptions that KaldOgVisFejl lets through end here and do not reach the caller.
        ShowKOVMessageBox(Fejltekst + FailureText(E), QString(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
        return false;
    }
    if (!resultat.isEmpty())
        TfmNote::VisNote(QStringLiteral("Testresultat"), resultat);
    return true;
}

bool TMomsOpgoerelseController::BekraeftAdvarsler(const TMultiError &Advarsler)
{
    return TAdvarselFremviser::VisAdvarsler(
        &Advarsler, kMomsBekraeftStil - TKOVError::QuestionStyle, QString::fromUtf8("Bekræft"));
}
