/*
 * Puts the I/S calculation in a dialog. The constructor builds the controls and then fetches the
 * server's proposal, so the outcome of that call is known before the dialog is shown, and Vis
 * opens it only when there is a proposal. The button checks the two dates and hands them to the
 * controller, which writes to this dialog's panel on failure and to the cash-book screen's on
 * success. A calculation that went through closes the dialog, and the screen is refreshed.
 */
#include "modules/kasseregistrering/forms/FBeregnIS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/kasseregistrering/controlclasses/beregnISController.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// 0 when there is no system object or no current member.
int BeregningSystemNummer()
{
    TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// The error panel of the screen that opens the dialog; null when it has none.
TfmErrorPanel *EjerensPanel(QWidget *Ejer)
{
    // findChild searches the whole tree below Ejer and takes the first panel it meets.
    return Ejer ? Ejer->findChild<TfmErrorPanel *>() : nullptr;
}

} // namespace

TfrmBeregnIS::TfrmBeregnIS(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBeregnIS"));
    setWindowTitle(QStringLiteral("Beregn I/S mellemregning"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(panTop).Layout(Row({Q27_CONTROL(laPeriode).Caption("Beregn for perioden"),
                Q27_CONTROL(edfraDato), Q27_CONTROL(laTil).Caption("til"), Q27_CONTROL(edtilDato), Stretch()})),
            Row({Stretch(), Q27_CONTROL(btnBeregn).Caption("&Beregn").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(errorPanel).Help(TfmErrorPanel::PanelHelpContext).Stretch(1),
        }));
    setMinimumSize(730, 181);
    for (TQ27DateEdit *edit : {edfraDato, edtilDato}) {
        edit->setMaxLength(8);
        // An error shown stops "Beregn" until the user corrects a date.
        connect(edit, &QLineEdit::textChanged, errorPanel, [this] { errorPanel->RydFejl(); });
    }
    edtilDato->SetKOVAutoskip(true);
    laPeriode->setBuddy(edfraDato);
    laTil->setBuddy(edtilDato);

    connect(btnBeregn, &QPushButton::clicked, this, [this] { btnBeregnClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { pbHjaelpClick(); });
    SetFirstControl(edfraDato);
    // Must come after Build, since FormCreate uses errorPanel and both date edits.
    FormCreate();
}

TfrmBeregnIS::~TfrmBeregnIS() = default;

bool TfrmBeregnIS::HarAdgang(TfrmQ27Class Self)
{
    if (TfrmQ27::HarAdgang(Self))
        return true;
    // One user type gets in even where the general access check refuses.
    TSystemKlasse *system = SystemKlasse();
    return system && system->aktuelBrugertype() == AltidAdgangBrugertype;
}

void TfrmBeregnIS::FormCreate()
{
    FKontroller = std::make_unique<TberegnISController>(
        BeregningSystemNummer(), EjerensPanel(parentWidget()), errorPanel, this);
    errorPanel->RydFejl();
    TKOVDate fra;
    TKOVDate til;
    {
        const TTimeglas timeglas;
        FKontroller->ForeslaaPeriode(FKontroller->sysNummer, fra, til);
    }
    if (FKontroller->ForslagFejlede) {
        // exec has not run yet, so done alone would not keep the dialog from opening; Vis reads
        // ForslagFejlede for that.
        done(Q27ModalResult::mrCancel);
        return;
    }
    edfraDato->GetDate()->Assign(&fra);
    edtilDato->GetDate()->Assign(&til);
    edfraDato->ShowValue();
    edtilDato->ShowValue();
}

void TfrmBeregnIS::btnBeregnClick()
{
    // Enter or the shortcut can press the button with the focus still in a date edit; moving it
    // makes that edit finish its input before HarFejl is read.
    btnBeregn->setFocus();
    if (errorPanel->HarFejl())
        return;
    errorPanel->RydFejl();
    TKOVDate fra;
    TKOVDate til;
    try {
        // The texts are stored before the dates are copied, so that fra and til hold what the user
        // typed last.
        edfraDato->StoreText();
        edtilDato->StoreText();
        fra.Assign(edfraDato->GetDate());
        til.Assign(edtilDato->GetDate());
    } catch (const EKOVInvalidValue &) {
        VisFejlIBoks(TValideringsController::UgyldigDato, {.Fokus = edfraDato});
        return;
    }
    // Shows its own error, so nothing is added here.
    if (!TValideringsController::ValiderPeriode(&fra, &til, edfraDato, edtilDato))
        return;
    bool beregnet = false;
    {
        const TTimeglas timeglas;
        beregnet = FKontroller->Beregn(FKontroller->sysNummer, &fra, &til);
    }
    // After a failure the dialog stays open, so that the errors Beregn has put in its panel can be
    // read.
    if (beregnet)
        done(Q27ModalResult::mrOk);
    else
        btnBeregn->setEnabled(false);
}

void TfrmBeregnIS::btnAnnullerClick()
{
    done(Q27ModalResult::mrCancel);
}

void TfrmBeregnIS::pbHjaelpClick()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->ShowHelp(HelpContext);
}

bool TfrmBeregnIS::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The focus moves first, so that the date edit it leaves finishes its input before the error shows.
    if (Control)
        Control->setFocus();
    return VisFejlIPanel(errorPanel, Error, Control);
}

bool TfrmBeregnIS::Vis(QWidget *Ejer)
{
    const std::unique_ptr<TfrmBeregnIS> dialog(TfrmQ27Dialog::Create<TfrmBeregnIS>(Ejer));
    if (dialog->Kontroller()->ForslagFejlede)
        return false;
    return dialog->exec() == Q27ModalResult::mrOk;
}

void TfrmBeregnIS::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    // A false answer ends the command before the panel is cleared or the dialog opened.
    if (!grid->VentPaaGemning())
        return;
    grid->LukHint(false);
    // Cleared before Vis, because the calculation leaves its messages on the screen's panel and
    // clearing afterwards would remove them.
    Skaerm.ErrorPanel()->RydAlt();
    if (Vis(&Skaerm))
        Skaerm.Opfrisk();
}
