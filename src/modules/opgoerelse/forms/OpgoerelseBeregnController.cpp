/*
 * Carries out the server calls behind a picture: reading its contents, calculating it, checking
 * its accounts and running the controls. The picture is reached through an interface that supplies
 * its code, error panel and content lists. Calls go through MedGenforsoeg, which may run them
 * again, so their lambdas fetch the facade anew and clear what an earlier attempt left. Most
 * refusals end in the panel and come back as false; the question before a calculation is put in a
 * message of its own.
 */
#include "modules/opgoerelse/forms/OpgoerelseBeregnController.h"

#include <memory>

#include <QApplication>
#include <QScopeGuard>

#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

namespace {

// Answers 0 when there is no system class or no current member.
int BeregnSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// The refusal of a call in the panel after a beep, replacing what it showed.
const TFejlVisning kBeregnFejlVisning{.Ryd = true, .Bip = true, .KastUdenFejl = false};

// Builds the error the panel can show from the exception's parts. The additional text is set only
// when there is some, and the caller owns the result.
std::unique_ptr<TKOVError> FejlAfUndtagelse(const EInvalidStateException &E)
{
    std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(E.propertyName(), E.errorCode(), E.errorText()));
    if (!E.additionalText().isEmpty())
        fejl->EnsureAdditionalText() = E.additionalText();
    return fejl;
}

// Compares the six key fields of two accounts; both pointers must be set.
bool SammeNoegle(const TKontoNummer14CifretStateCO *A, const TKontoNummer14CifretStateCO *B)
{
    return A->kontoGrundKonto() == B->kontoGrundKonto() && A->kontoSpecifikation() == B->kontoSpecifikation()
        && A->kodeSted() == B->kodeSted() && A->kodePerson() == B->kodePerson()
        && A->kodeVirkPrivat() == B->kodeVirkPrivat() && A->kodeProduktionsGren() == B->kodeProduktionsGren();
}

} // namespace

void TOpgoerelseBilledIndhold::Frigiv()
{
    // Goes through the members' addresses, so the release works on the members themselves and not
    // on copies of their pointers. Lists that are null are skipped.
    for (TKOVObjectList **liste :
        {&Notater, &PrimaerKonti, &PrimaerSupplerende, &SekundaerKonti, &SekundaerSupplerende}) {
        if (*liste)
            FreeAndNilObjectList(*liste);
    }
}

TOpgoerelseBeregnController::TOpgoerelseBeregnController(IOpgoerelseBeregnBillede *Billede)
    : FBillede(Billede)
{ }

// Reads the parts of the contents chosen by Maske straight into the picture's own lists. False
// means the call was refused and the panel shows why; messages that accompany a successful answer
// are shown as well, but the result is still true.
bool TOpgoerelseBeregnController::HentIndhold(int Maske)
{
    TTimeglas timeglas;
    TOpgoerelseBilledIndhold &indhold = FBillede->Indhold();
    TKOVError *meddelelser = nullptr;
    if (!TfrmQ27::KaldOgVisFejl(
            FBillede->FejlPanel(),
            [&] {
                MedGenforsoeg([&] {
                    // A repeated call starts without the messages of the attempt before, which
                    // would otherwise be lost unfreed.
                    delete meddelelser;
                    meddelelser = nullptr;
                    SystemKlasse()->opgoerelseBillederFacade()->beregnOpgoerelse(FBillede->BilledKode(), Maske,
                        meddelelser, indhold.Notater, indhold.PrimaerKonti, indhold.PrimaerSupplerende,
                        FBillede->PrimaerKunNul(), indhold.SekundaerKonti, indhold.SekundaerSupplerende,
                        FBillede->TilknyttetKunNul(), FBillede->VisAlle());
                });
            },
            kBeregnFejlVisning)) {
        delete meddelelser;
        return false;
    }
    // Takes over the messages once the call has succeeded; the refusal path above frees them
    // itself.
    const std::unique_ptr<TKOVError> frigiv(meddelelser);
    if (meddelelser && FBillede->FejlPanel()) {
        QApplication::beep();
        FBillede->FejlPanel()->VisFejlOgPanel(meddelelser, TfmErrorPanel::tyFejl, false);
    }
    return true;
}

// Calculates the picture on the server and puts its warnings to the user until there are errors,
// nothing more to ask, or a no. True means calculated without errors. FoersteFejlKonto is set only
// on failure, to the account to go to if one is known, and the caller then holds a reference to
// release.
bool TOpgoerelseBeregnController::BeregnBillede(TKontoNummer14CifretStateCO *&FoersteFejlKonto)
{
    FoersteFejlKonto = nullptr;
    TfmErrorPanel *panel = FBillede->FejlPanel();
    TTimeglas timeglas;
    bool result = true;
    int vaegt = 0;
    std::unique_ptr<TMultiError> fejl;
    std::unique_ptr<TMultiError> meddelelser;
    // A refused posting names the account the calculation stopped at.
    const auto huskKonto = [&FoersteFejlKonto](const EKOVSaveException &E) {
        const auto *postering = dynamic_cast<const PosteringSaveException *>(&E);
        if (!postering)
            return;
        // Drops the account of an earlier round before taking the one from the exception.
        TKOVForretningsKlasse::Free(FoersteFejlKonto);
        FoersteFejlKonto = postering->Konto();
        if (FoersteFejlKonto) {
            // The account comes from the exception, so a reference of its own keeps it alive for
            // the caller after the exception is gone. The error is cloned for the same reason.
            FoersteFejlKonto->IncRefCount();
            if (postering->Error())
                FoersteFejlKonto->SetError(postering->Error()->Clone());
        }
    };
    try {
        if (!TfrmQ27::KaldOgVisFejl(panel,
                [&] {
                    // The first round runs with weight 0. If the server answers with questions and
                    // the user accepts them, the call is made again with weight 64; a round
                    // without questions ends the loop.
                    for (;;) {
                        TMultiError *f = nullptr;
                        TMultiError *m = nullptr;
                        TMultiError *s = nullptr;
                        TKontoNummer14CifretStateCO *konto = nullptr;
                        MedGenforsoeg([&] {
                            // What a failed attempt may have left is freed and set to null before
                            // the call is repeated.
                            TKOVForretningsKlasse::Free(konto);
                            delete f;
                            delete m;
                            delete s;
                            f = m = s = nullptr;
                            konto = nullptr;
                            SystemKlasse()->opgoerelseBillederFacade()->beregnBillede(
                                f, konto, vaegt, m, s, FBillede->BilledKode());
                        });
                        fejl.reset(f);
                        meddelelser.reset(m);
                        const std::unique_ptr<TMultiError> spoergsmaal(s);
                        TKOVForretningsKlasse::Free(FoersteFejlKonto);
                        FoersteFejlKonto = konto;
                        // Errors end the loop before any question is put, since accepting warnings
                        // would not remove them.
                        if (fejl && fejl->Count() > 0)
                            break;
                        if (!spoergsmaal || spoergsmaal->Count() == 0)
                            break;
                        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
                            // A no makes the result false without any error; the server's messages
                            // are still shown below, and an account from this round is released.
                            result = false;
                            break;
                        }
                        vaegt = 64;
                    }
                },
                {.Ryd = true, .Bip = true, .KastUdenFejl = false, .Derefter = huskKonto}))
            return false;
    } catch (const EInvalidStateException &E) {
        // An invalid state that KaldOgVisFejl lets through is turned into a panel error here, so
        // the caller gets false and no exception.
        QApplication::beep();
        TfrmQ27::VisFejl(panel, FejlAfUndtagelse(E).get());
        return false;
    }
    // Without errors there is no account in error to go to.
    if (FoersteFejlKonto && (!fejl || fejl->Count() == 0)) {
        TKOVForretningsKlasse::Free(FoersteFejlKonto);
        FoersteFejlKonto = nullptr;
    }
    if (fejl && fejl->Count() > 0) {
        result = false;
        // The account is given a copy of the first error, because the error collection is freed
        // when this method ends while the account goes on to the caller.
        if (FoersteFejlKonto)
            FoersteFejlKonto->SetError(fejl->GetError(0)->Clone());
        if (panel) {
            QApplication::beep();
            panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
            panel->FjernDubletter();
        }
    }
    // Messages do not change the result. They come after the errors and without clearing the
    // panel, so both can be seen together, with duplicates removed.
    if (meddelelser && meddelelser->Count() > 0 && panel) {
        panel->VisFejlOgPanel(meddelelser.get(), TfmErrorPanel::tyFejl, false);
        panel->FjernDubletter();
    }
    return result;
}

// Sends the accounts of the lines to the server's check, each account once even when several lines
// share it. A null list gives an empty set of accounts, and the call is still made.
bool TOpgoerelseBeregnController::TjekBillede(const TKOVObjectList *Linier)
{
    auto *konti = new TKOVObjectList();
    // Frees the collected accounts on every way out, also when the call throws.
    const auto frigiv = qScopeGuard([&konti] { FreeAndNilObjectList(konti); });
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Linier->Objects(i));
        if (!linie)
            continue;
        TKontoNummer14CifretStateCO *konto = ::CreateNew<TKontoNummer14CifretStateCO>();
        konto->SetkontoGrundKonto(linie->kontoGrund());
        konto->SetkontoSpecifikation(linie->kontoSpecifikation());
        konto->SetkodeSted(linie->kodeSted());
        konto->SetkodePerson(linie->kodePerson());
        konto->SetkodeVirkPrivat(linie->kodeVirksomhed());
        konto->SetkodeProduktionsGren(linie->produktionsgren());
        bool kendt = false;
        // Lines that differ only in accounting type give the same key, so the second one is
        // dropped. A duplicate never enters the list and must be freed here.
        for (int k = 0; k < konti->Count() && !kendt; ++k)
            kendt = SammeNoegle(static_cast<TKontoNummer14CifretStateCO *>(konti->Objects(k)), konto);
        if (kendt)
            konto->Free();
        else
            konti->Add(konto);
    }
    TTimeglas timeglas;
    return TfrmQ27::KaldOgVisFejl(
        FBillede->FejlPanel(),
        [&] {
            MedGenforsoeg([&] {
                SystemKlasse()->opgoerelseFacade()->tjekBillede(konti, BeregnSystemNummer(), FBillede->BilledKode());
            });
        },
        kBeregnFejlVisning);
}

bool TOpgoerelseBeregnController::UdfoerKontroller(
    const QString &BilledKode, int SystemNummer, TfmErrorPanel *Panel, int KredsNummer)
{
    TTimeglas timeglas;
    // The facade is fetched again for the repeat: a new session makes new facade objects.
    return TfrmQ27::KaldOgVisFejl(
        Panel ? Panel : FBillede->FejlPanel(),
        [&] {
            MedGenforsoeg(
                [&] { SystemKlasse()->kontrolFacade()->udforKontroller(BilledKode, KredsNummer, SystemNummer); });
        },
        kBeregnFejlVisning);
}

// Gives each object without an order its index in the list, leaving orders already set. The orders
// 0, 7, 0 become 0, 7, 2.
void TOpgoerelseBeregnController::NummererRaekkefoelge(TKOVObjectList *Liste)
{
    const QString navn = QStringLiteral("defaultRaekkefoelge");
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        TKOVForretningsKlasse *obj = Liste->Objects(i);
        // Supplementary items carry no order of their own: they keep the server's.
        if (!obj || !obj->ClassType()->FindProperty(navn))
            continue;
        if (obj->GetPropertyByName(navn).isNull() || obj->GetPropertyByName(navn).toInt() == 0)
            obj->SetPropertyByName(navn, i);
    }
}

// Asks the user before a calculation when the server requires it; false means that the user said
// no. No call here goes through KaldOgVisFejl, so an exception from the server reaches the caller.
bool TOpgoerelseBeregnController::BekraeftBeregning(const QString &BilledKode)
{
    TSystemKlasse *system = SystemKlasse();
    // With neither the tax nor the operating specification chosen there is nothing to confirm, and
    // the server is not asked.
    if (!system->opgaveValgSpecifikationSkat() && !system->opgaveValgSpecifikationDrift())
        return true;
    const int systemNummer = BeregnSystemNummer();
    const bool skalBekraefte = MedGenforsoeg(
        [&] { return system->opgoerelseFacade()->skalBrugerBekraefteBeregning(systemNummer, BilledKode); });
    if (!skalBekraefte)
        return true;
    QApplication::beep();
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), BekraeftBeregningKode, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Only the answer 6 goes on; any other way of leaving the question counts as a no.
    if (system->ShowError(spoergsmaal.get(), nullptr) != 6)
        return false;
    // Sent only after the yes, so a refused question leaves the server's state as it was.
    MedGenforsoeg([&] { system->opgoerelseFacade()->setBrugerBekraeftBeregningPassiv(systemNummer, BilledKode); });
    return true;
}
