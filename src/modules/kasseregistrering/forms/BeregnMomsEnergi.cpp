/*
 * Carries one VAT or energy-duty calculation from the first server call to the last answer.
 * TKoersel keeps what is fixed for the run and owns the latest answer; Kald replaces that answer
 * as a whole and Udfald shows it. Beregn drives the two: warnings first, then difference lines and
 * questions in turn until no lines are left or the user cancels. The two public functions differ
 * in where the period comes from and in what follows a confirmed run.
 */
#include "modules/kasseregistrering/forms/BeregnMomsEnergi.h"

#include <memory>
#include <utility>

#include <QApplication>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

namespace {

// The level of a call whose questions the user has accepted.
constexpr int kBekraeftet = 64;
// The questions are asked with No as the default button.
constexpr int kNejSomStandard = 256;
// The dynamic property that marks a run under way; it is set on the screen object, so each screen
// has its own mark.
const char *const kKoerer = "BeregnMomsEnergiKoerer";

// One run's calls and what the latest of them answered.
class TKoersel
{
public:
    TKoersel(TfmErrorPanel *Panel, int SystemNummer, int Fra, int Til, bool Energi, bool FraOpgoerelse)
        : FPanel(Panel)
        , FSystemNummer(SystemNummer)
        , FFra(Fra)
        , FTil(Til)
        , FEnergi(Energi)
        , FFraOpgoerelse(FraOpgoerelse)
    { }
    ~TKoersel() { FreeAndNilObjectList(FLinier); }

    // One call; false when the server refused it (its error is shown).
    bool Kald(bool IgnorerAdvarsler, int Niveau, const TKOVObjectList *Svar)
    {
        // Local until the call has succeeded, so a refused call leaves the previous answer in
        // place.
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        TMultiError *information = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TMultiError *advarsler = nullptr;
        const auto beregn = [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                // linier outlives one attempt, so lines from an attempt before are freed before
                // the facade sets it again.
                FreeAndNilObjectList(linier);
                SystemKlasse()->opgoerelseFacade()->beregnMomsEnergiOpgoerelse(FSystemNummer, FFra, FTil, FEnergi,
                    FFraOpgoerelse, Svar, linier, fejl, information, spoergsmaal, advarsler, IgnorerAdvarsler, Niveau);
            });
        };
        if (!TfrmQ27::KaldOgVisFejl(Panel(), beregn, {.Ryd = true, .KastUdenFejl = false}))
            return false;
        FreeAndNilObjectList(FLinier);
        FLinier = linier;
        FFejl.reset(fejl);
        FInformation.reset(information);
        FSpoergsmaal.reset(spoergsmaal);
        FAdvarsler.reset(advarsler);
        return true;
    }

    // The message shown, the error shown (false) and the questions asked (false at the first No).
    bool Udfald()
    {
        // Information alone does not end the run; the error after it does, before any question is
        // asked.
        if (FInformation) {
            QApplication::beep();
            Panel()->VisFejl(FInformation.get(), TfmErrorPanel::tyInformation, true);
        }
        if (FFejl) {
            QApplication::beep();
            Panel()->VisFejl(FFejl.get(), TfmErrorPanel::tyFejl, true);
            return false;
        }
        return TAdvarselFremviser::VisAdvarsler(FSpoergsmaal.get(), kNejSomStandard, QString::fromUtf8("Bekræft"));
    }

    TfmErrorPanel *Panel() const { return FPanel; }
    TKOVObjectList *Linier() const { return FLinier; }
    // The lines, handed over to the caller, who frees them.
    TKOVObjectList *TagLinier() { return std::exchange(FLinier, nullptr); }
    // A missing list and an empty one both count as no lines, which is what ends the loop in
    // Beregn.
    bool HarLinier() const { return FLinier && FLinier->Count() > 0; }
    bool HarSpoergsmaal() const { return FSpoergsmaal && FSpoergsmaal->Count() > 0; }
    const TMultiError *Advarsler() const { return FAdvarsler.get(); }

private:
    TfmErrorPanel *FPanel;
    int FSystemNummer;
    int FFra;
    int FTil;
    bool FEnergi;
    bool FFraOpgoerelse;
    TKOVObjectList *FLinier = nullptr;
    std::unique_ptr<TMultiError> FFejl;
    std::unique_ptr<TMultiError> FInformation;
    std::unique_ptr<TMultiError> FSpoergsmaal;
    std::unique_ptr<TMultiError> FAdvarsler;
};

// The calculation of the period, with everything the server asks answered; false when the run ends.
bool Beregn(TKoersel &K, bool Energi, QWidget *Ejer)
{
    // The first call asks for the warnings; once they are accepted the same call is made again
    // with them ignored, and every later call ignores them as well.
    if (!K.Kald(false, 0, nullptr))
        return false;
    if (K.Advarsler() && K.Advarsler()->Count() > 0) {
        if (!TAdvarselFremviser::VisAdvarsler(K.Advarsler(), 0, QString::fromUtf8("Bekræft")))
            return false;
        if (!K.Kald(true, 0, nullptr))
            return false;
    }
    if (!K.Udfald())
        return false;
    // Starts as OK, so that a calculation without difference lines, where the dialog is never
    // opened, counts as confirmed.
    int resultat = Q27ModalResult::mrOk;
    // An example: the first call brings lines, the user presses OK, and the call with those lines
    // as Svar brings a question but no lines. Udfald gets a Yes, the call at level 64 brings
    // nothing more, and the loop ends with true.
    do {
        if (K.HarLinier()) {
            resultat = TfrmMomsEnergiBeregn::VisMomsEnergiBeregn(Ejer, K.Linier(), !Energi);
            K.Panel()->RydFejl();
            if (resultat == Q27ModalResult::mrOk) {
                // The answers are the lines of the call before; the next call brings new ones.
                TKOVObjectList *svar = K.TagLinier();
                // The lines taken out no longer belong to K, so they are freed here, on the early
                // return as well.
                const auto frigiv = qScopeGuard([&svar] { FreeAndNilObjectList(svar); });
                if (!K.Kald(true, 0, svar) || !K.Udfald())
                    return false;
            }
        }
        // Udfald returned true before this point, so the questions still held have been accepted
        // and the call is repeated with kBekraeftet to say so.
        if (K.HarSpoergsmaal()) {
            K.Panel()->RydFejl();
            if (!K.Kald(true, kBekraeftet, nullptr))
                return false;
            if (!K.Udfald())
                return false;
        }
    } while (K.HarLinier() && resultat != Q27ModalResult::mrCancel);
    return resultat == Q27ModalResult::mrOk;
}

} // namespace

void BeregnMomsEnergi(TfrmKasseregistrering &Skaerm, bool Energi)
{
    // The dialogs below let events through while they are open, so the command can come again
    // before the run has ended.
    if (Skaerm.property(kKoerer).toBool())
        return;
    Skaerm.setProperty(kKoerer, true);
    // Clears the mark on every way out from here, a return in the middle and an exception
    // included; otherwise the screen could not start another run.
    const auto slut = qScopeGuard([&Skaerm] { Skaerm.setProperty(kKoerer, false); });
    Skaerm.ErrorPanel()->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    try {
        const int systemNummer = system->aktueltMedlem()->systemNummer();
        // The task handed to the period dialog: the selected task's dates, with VAT as the only
        // part in use, for the energy duties too.
        TOpgavevalgStateCO *opgave = CreateNew<TOpgavevalgStateCO>();
        const auto frigivOpgave = qScopeGuard([opgave] { opgave->Free(); });
        opgave->SetsystemNummer(systemNummer);
        opgave->Setopgave(system->opgaveValgValgtOpgave());
        opgave->opgoerelseFradato()->SetAsInteger(system->opgaveValgFradato());
        opgave->opgoerelseTildato()->SetAsInteger(system->opgaveValgTildato());
        opgave->opgoerelseSidsteFradato()->SetAsInteger(system->opgaveValgSidsteFradato());
        opgave->opgoerelseSidsteTildato()->SetAsInteger(system->opgaveValgSidsteTildato());
        opgave->SetmomsIBrug(true);
        opgave->SetskatIBrug(false);
        opgave->SetdriftIBrug(false);
        opgave->SetlikvIBrug(false);

        TKOVDate fra;
        TKOVDate til;
        TKOVDate sidsteFra;
        TKOVDate sidsteTil;
        fra.SetAsInteger(system->opgaveValgFradato());
        til.SetAsInteger(system->opgaveValgTildato());
        sidsteFra.SetAsInteger(system->opgaveValgSidsteFradato());
        sidsteTil.SetAsInteger(system->opgaveValgSidsteTildato());
        const QString caption = Energi ? QString::fromUtf8("Forslag til energi opgørelsesperiode")
                                       : QString::fromUtf8("Forslag til moms opgørelsesperiode");
        // The dialog gets pointers to the four dates; the run below reads fra and til after it has
        // closed.
        if (VisPeriodeForslag(&fra, &til, &sidsteFra, &sidsteTil, &Skaerm, opgave, caption, false, !Energi)
            != Q27ModalResult::mrOk)
            return;

        TKoersel koersel(Skaerm.ErrorPanel(), systemNummer, fra.AsInteger(), til.AsInteger(), Energi, false);
        // A confirmed calculation goes on in the VAT statement, once its module has registered it.
        if (Beregn(koersel, Energi, &Skaerm) && TModulDialoger::ErRegistreret(TModulDialog::MomsOpgoerelse))
            TModulDialoger::VisMomsOpgoerelse(&Skaerm);
    } catch (const std::exception &E) {
        ShowKOVMessageBox(QStringLiteral("Fejl efter kald af Moms beregning  ") + FailureText(E), QString(),
            KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
}

// The period is given, so no proposal is shown, and an exception ends in a message box and false,
// like a refused call.
bool BeregnEnergiFraOpgoerelse(QWidget *Ejer, TfmErrorPanel *Panel, int SystemNummer, int Fra, int Til)
{
    Panel->RydFejl();
    try {
        TKoersel koersel(Panel, SystemNummer, Fra, Til, true, true);
        return Beregn(koersel, true, Ejer);
    } catch (const std::exception &E) {
        ShowKOVMessageBox(QStringLiteral("Fejl efter kald af Moms beregning  ") + FailureText(E), QString(),
            KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
    return false;
}
