/*
 * Lets the user enter a district and optionally a property, checks them with the server and
 * switches the session in SystemKlasse to them. Leaving the district field and pressing "Skift
 * kreds" both run KontrollerKreds, which reports through the error panel. pbSkiftKredsClick then
 * takes one of two paths: with a property it asks EjendomKanAabnes and opens the member, without
 * one it asks EgenKreds and selects the district alone. The dialog's result is mrOk only after a
 * switch, and SkiftKreds turns that into its return value.
 */
#include "modules/hovedmodul/forms/kreds/FVaelgKreds.h"

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

// "No district number", "the property may not be opened" and "not one of the administrator's own
// districts"; their texts are the server's.
constexpr int kIngenKreds = 1206002;
constexpr int kEjendomSpaerret = 1201038;
constexpr int kIkkeEgenKreds = 1501222;

// Makes a field display only: it cannot be edited, and neither Tab nor a click gives it the focus.
QLineEdit *Visning(QLineEdit *Felt)
{
    Felt->setReadOnly(true);
    Felt->setFocusPolicy(Qt::NoFocus);
    return Felt;
}

// Looks at the text and not at the number, because an empty property field and a number in it lead
// down different paths in pbSkiftKredsClick.
bool Tom(const TQ27NumEdit *Felt)
{
    return Felt->FilteredText().isEmpty();
}

} // namespace

TfrmVaelgKreds::TfrmVaelgKreds(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgKreds"));
    setWindowTitle(QStringLiteral("Skift kredsnummer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Form({
                Field("Nyt kredsnummer", Q27_CONTROL(edKredsnummer).MinimumWidth(50)),
                Field("Kredsnavn", Q27_CONTROL(edKredsnavn).MinimumWidth(260)),
                Field("Ny ejendom", Q27_CONTROL(edEjendom).MinimumWidth(70)),
                Field("Brugertype", Q27_CONTROL(edBrugertype).MinimumWidth(50)),
                Field(QString::fromUtf8("Nuværende kredsnummer"), Q27_CONTROL(edNuvaerendeKreds).MinimumWidth(50)),
                Field(QString::fromUtf8("Nuværende ejendom"), Q27_CONTROL(edNuvaerendeEjendom).MinimumWidth(70)),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbSkiftKreds).Caption("&Skift kreds").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();
    // Three and five digits, at most 999 and 99999, keep the numbers well within the int they are
    // later cast to.
    edKredsnummer->SetKOVCifre(3);
    edEjendom->SetKOVCifre(5);
    for (QLineEdit *felt : {edKredsnavn, edBrugertype, edNuvaerendeKreds, edNuvaerendeEjendom})
        Visning(felt);

    const TSystemKlasse *system = SystemKlasse();
    edBrugertype->setText(QString::number(system->aktuelBrugertype()));
    edNuvaerendeKreds->setText(QString::number(system->aktuelKredsnr()));
    // With no current member the field for the present property stays empty.
    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem())
        edNuvaerendeEjendom->setText(QString::number(medlem->ejendomsNummer()));

    edKredsnummer->SetOnExit([this](QObject *) {
        // Leaving the field for a button runs the button's own check.
        if (!FKontrollerer)
            KontrollerKreds();
    });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbSkiftKreds, &QPushButton::clicked, this, [this] { pbSkiftKredsClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(edKredsnummer);
}

TfrmVaelgKreds::~TfrmVaelgKreds() = default;

bool TfrmVaelgKreds::SkiftKreds()
{
    // Each call gets a new dialog, so no input remains from the last one. The unique_ptr deletes
    // it on return, even though the main window is its parent.
    const std::unique_ptr<TfrmVaelgKreds> dialog(TfrmQ27Dialog::Create<TfrmVaelgKreds>(SystemKlasse()->Hovedvindue()));
    return dialog->exec() == Q27ModalResult::mrOk;
}

bool TfrmVaelgKreds::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmVaelgKreds::KontrollerKreds()
{
    // While the flag is set, focus changes caused by the check itself do not start a second check
    // through the exit handler. The earlier value comes back on every way out.
    const QScopedValueRollback<bool> kontrollerer(FKontrollerer, true);
    // Old errors must go first, since the return value is read from the panel; one left over would
    // fail a valid number. The name is cleared too, so it cannot stand beside another number.
    fmErrorPanel->RydOgSkjul();
    edKredsnavn->clear();
    if (Tom(edKredsnummer)) {
        VisFejl(fmErrorPanel, kIngenKreds, {}, false);
    } else {
        const int kreds = int(edKredsnummer->GetValueAsInt64());
        // The result is empty when the call failed. The name then stays blank, and the focus is
        // meant for the number field.
        if (const auto navn = KaldOgVisFejl(fmErrorPanel,
                [kreds] {
                    return MedGenforsoeg([kreds] { return SystemKlasse()->sikkerhedFacade()->hentKredsnavn(kreds); });
                },
                {.Fokus = edKredsnummer, .KastUdenFejl = false}))
            edKredsnavn->setText(*navn);
    }
    return !fmErrorPanel->HarFejl();
}

// Only user types 10 and 12 are held to a list, each to its own; for any other type the district
// passes. The first entry has index 0, so the test is for 0 or more.
bool TfrmVaelgKreds::EgenKreds(int Kreds) const
{
    const TSystemKlasse *system = SystemKlasse();
    switch (system->aktuelBrugertype()) {
    case 10:
        return system->egneKredseKOV().IndexOf(Kreds) >= 0;
    case 12:
        return system->egneKredseZJ().IndexOf(Kreds) >= 0;
    default:
        return true;
    }
}

bool TfrmVaelgKreds::EjendomKanAabnes(int Ejendom, int Kreds)
{
    bool spaerret = false;
    bool anden = false;
    {
        // The block ends the hourglass before an error can be shown.
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            SystemKlasse()->stamoplysningerFacade()->checkEjendom(Ejendom, Kreds, spaerret, anden);
            // MedGenforsoeg passes on a result, so the lambda returns a dummy; the real answers
            // arrive in the reference arguments.
            return 0;
        });
    }
    if (!spaerret)
        return true;
    QApplication::beep();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), kEjendomSpaerret, QString()));
    fejl->SetStyle(0);
    fejl->SetTitle(QStringLiteral("Fejl"));
    // This error is shown through SystemKlasse rather than put in the panel directly, and the
    // focus then returns to the property for another try.
    SystemKlasse()->ShowError(fejl.get(), edEjendom);
    edEjendom->setFocus();
    return false;
}

void TfrmVaelgKreds::pbSkiftKredsClick()
{
    // The check is repeated even if leaving the field has just run it, as the button can be
    // pressed with Enter while the field still has the focus. The checks here return before the
    // task period is reset at the end.
    if (!KontrollerKreds())
        return;
    TSystemKlasse *system = SystemKlasse();
    const int kreds = int(edKredsnummer->GetValueAsInt64());
    const bool medEjendom = !Tom(edEjendom);
    const int ejendom = medEjendom ? int(edEjendom->GetValueAsInt64()) : 0;
    if (medEjendom && !EjendomKanAabnes(ejendom, kreds))
        return;
    // The rule about own districts applies only without a property. A type 10 user whose list
    // lacks district 9 is refused it alone, but may go there with a property that EjendomKanAabnes
    // accepts.
    if (!medEjendom && !EgenKreds(kreds)) {
        VisFejl(fmErrorPanel, kIkkeEgenKreds, {}, false);
        return;
    }

    if (medEjendom) {
        // The main window, if there is one, is told before the member is opened.
        if (QWidget *hovedvindue = system->Hovedvindue())
            SendKOVMessage(hovedvindue, MainFormMsg::KredsSkiftet);
        system->OpenMember(kreds, ejendom, true);
        // OpenMember's outcome is read from the session and the panel. Without a member, or with
        // an error showing, the dialog stays open.
        if (system->aktueltMedlem() && !fmErrorPanel->HarFejl())
            done(Q27ModalResult::mrOk);
    } else {
        // The property in use is released while the old district is still selected; with no member
        // open there is nothing to release.
        if (system->aktueltMedlem())
            MedGenforsoeg([system] {
                system->sikkerhedFacade()->frigivEjendom();
                return 0;
            });
        system->SelectKreds(kreds, system->aktuelKontoplan());
        system->SetreadAdgang(false);
        // done() closes the dialog but returns here, so the resets below still run.
        done(Q27ModalResult::mrOk);
    }
    // The task period of the old district does not carry over, whether or not the dialog closed.
    system->SetopgaveValgFradato(0);
    system->SetopgaveValgTildato(0);
    system->SetopgaveValgSidsteFradato(0);
    system->SetopgaveValgSidsteTildato(0);
}
