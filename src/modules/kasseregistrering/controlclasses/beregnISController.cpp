/*
 * Runs the I/S calculation as a conversation with the server: each round sends the user's answers
 * to the previous round's questions and receives errors and new questions, until a round brings
 * none of the two question codes. Only the last round's errors are then shown, on a panel chosen
 * by whether the server carried the calculation out. The panels and the dialog are held as plain
 * pointers and are not freed here.
 */
#include "modules/kasseregistrering/controlclasses/beregnISController.h"

#include <memory>

#include <QStringList>

#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Severity 1 is a warning and 2 information; any other value, 0 included, is shown as an error.
int PanelType(int Severity)
{
    switch (Severity) {
    case 1:
        return TfmErrorPanel::tyAdvarsel;
    case 2:
        return TfmErrorPanel::tyInformation;
    default:
        return TfmErrorPanel::tyFejl;
    }
}

// A missing or non-numeric first text gives 0, as toInt does when it fails.
int Identifikation(const TKOVError *Spoergsmaal)
{
    const QStringList *tekster = Spoergsmaal->AdditionalText();
    return tekster && !tekster->isEmpty() ? tekster->first().trimmed().toInt() : 0;
}

} // namespace

TberegnISController::TberegnISController(
    int SysNummer, TfmErrorPanel *EjersPanel, TfmErrorPanel *DialogPanel, QWidget *Dialog)
    : sysNummer(SysNummer)
    , EjerPanel(EjersPanel)
    , EgetPanel(DialogPanel)
    , Ejer(Dialog)
{ }

// The result is true after a refusal too, so the caller must read ForslagFejlede; Fra and Til then
// keep their values.
bool TberegnISController::ForeslaaPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til)
{
    TKOVDate *fra = nullptr;
    TKOVDate *til = nullptr;
    const auto foreslaa = [&] { SystemKlasse()->kasseregistreringFacade()->foreslaaISPeriode(fra, SysNummer, til); };
    const TFejlVisning saadan{.Ryd = true, .KastUdenFejl = false};
    // Without a cash-book screen the refusal would go unseen: it goes in a message box.
    if (!(EjerPanel ? TfrmQ27::KaldOgVisFejl(EjerPanel, foreslaa, saadan)
                    : TfrmQ27::KaldOgVisFejlIBoks(foreslaa, saadan)))
        ForslagFejlede = true;
    // Takes over the two dates the facade handed out, so they are freed on both paths.
    const std::unique_ptr<TKOVDate> ejetFra(fra);
    const std::unique_ptr<TKOVDate> ejetTil(til);
    if (!ForslagFejlede) {
        Fra.Assign(fra);
        Til.Assign(til);
    }
    return true;
}

bool TberegnISController::Beregn(int SysNummer, const TKOVDate *Fra, const TKOVDate *Til)
{
    TSystemKlasse *system = SystemKlasse();
    QList<int> accepteret1610405;
    QList<int> afvist1610405;
    QList<int> accepteret1610404;
    QList<int> afvist1610404;
    std::unique_ptr<TPosteringError> fejl;
    std::unique_ptr<TPosteringError> spoergsmaal;
    bool result = true;
    for (;;) {
        result = MedGenforsoeg([&] {
            TPosteringError *f = nullptr;
            TPosteringError *s = nullptr;
            // The lists for 1610404 go in with the refused before the accepted, the reverse of
            // 1610405; all four have the same type, so a swap would compile unnoticed.
            const bool gennemfoert = system->kasseregistreringFacade()->beregnIS(accepteret1610405, afvist1610405,
                afvist1610404, accepteret1610404, f, Fra, system->aktuelKredsnr(), s, SysNummer, Til);
            fejl.reset(f);
            spoergsmaal.reset(s);
            return gennemfoert;
        });
        // These answers have been sent; without clearing, the next round would send them again
        // beside the new ones.
        accepteret1610405.clear();
        afvist1610405.clear();
        accepteret1610404.clear();
        afvist1610404.clear();
        // A refusal counts as an answer too. Two Fordeling questions with 12 and 15, answered OK
        // and Cancel, fill accepteret1610405 with 12 and afvist1610405 with 15, and the server is
        // called again.
        bool spurgt = false;
        for (int i = 0; spoergsmaal && i < spoergsmaal->Count(); ++i) {
            const TKOVError *s = spoergsmaal->GetError(i);
            if (s->Code() == Fordeling)
                SpoergAccept(s->Clone(), accepteret1610405, Identifikation(s), afvist1610405);
            else if (s->Code() == BeregnIgen)
                SpoergAccept(s->Clone(), accepteret1610404, Identifikation(s), afvist1610404);
            else
                continue;
            spurgt = true;
        }
        if (!spurgt)
            break;
    }
    VisUdfald(fejl.get(), result ? EjerPanel : EgetPanel);
    VisUdfald(spoergsmaal.get(), EjerPanel);
    if (result) {
        const std::unique_ptr<TKOVError> info(TKOVError::CreateCode(QString(), Beregnet, QString()));
        info->SetSeverity(2);
        VisUdfald(info.get(), EjerPanel);
    }
    return result;
}

void TberegnISController::VisUdfald(const TKOVError *Fejl, TfmErrorPanel *Panel)
{
    if (!Panel)
        return;
    // Cleared even when Fejl is null, so errors from an earlier calculation do not linger in the
    // dialog.
    if (Panel == EgetPanel)
        Panel->RydFejl();
    if (!Fejl)
        return;
    const auto vis = [this, Panel](const TKOVError *E) {
        if (E->Code() == Fordeling || E->Code() == BeregnIgen)
            return;
        if (Panel == EgetPanel)
            Panel->VisFejlOgPanel(E, PanelType(E->Severity()), false);
        else
            Panel->SaetFasteFejl(E, PanelType(E->Severity()), false);
    };
    if (const auto *liste = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            vis(liste->GetError(i));
    } else {
        vis(Fejl);
    }
}

bool TberegnISController::SpoergAccept(TKOVError *Fejl, QList<int> &JaListe, int Id, QList<int> &NejListe)
{
    // Beregn passes a clone, because the original stays owned by the list it came from.
    const std::unique_ptr<TKOVError> spoergsmaal(Fejl);
    spoergsmaal->SetStyle(1);
    SystemKlasse()->GetErrorText(spoergsmaal.get());
    const bool ja = ShowKOVMessageBox(spoergsmaal->Text(), QString::fromUtf8("Acceptér"),
                        KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL)
        == KOVMessageBox::IDOK;
    (ja ? JaListe : NejListe).append(Id);
    return ja;
}
