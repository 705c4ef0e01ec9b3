/*
 * Carries the check, lock and undo actions from the cash book's command to the server call and its
 * messages. VisFraKasseregistrering clears the screen's error panel and calls Vis, which creates
 * the dialog for the mode, loads the periods into the frame and shows the dialog only if there are
 * some. Confirming first compares the periods with the server's; Vis then reports a change or has
 * the frame send its marks. Loading must come before Opsaet and exec, since the loaded list
 * decides whether a dialog appears at all.
 */
#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"

#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/afstemning/FLaas.h"
#include "modules/kasseregistrering/forms/afstemning/FOphaevAfstem.h"
#include "modules/kasseregistrering/forms/afstemning/FTjek.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

struct TOpsaetning
{
    const char *Knap;
    const char *Titel;
    int HelpContext;
    // The message, in place of the action, when the periods changed while the dialog was open.
    int AendretFejl;
};

// Indexed by the mode itself, so the rows must follow the values of mTjek, mLaas and mOphaev. The
// undo row has 0 as its message because Vis leaves through the undo branch before it reads
// AendretFejl.
const TOpsaetning kOpsaetning[] = {
    {"&Tjek", "Tjek afstemningsperioder", 70110000, 1610031},
    {"&Lås", "Lås afstemningsperioder", 70111000, 1610032},
    {"&Ophæv", "Ophæv afstemning", 70106400, 0},
};

// The highest user type that may choose whether the periods are locked for new corrections.
constexpr int kHoejesteBrugertypeLaasRettelser = 30;

// Throws for a mode without a dialog class. Vis calls this first, so such a mode never gets as far
// as indexing kOpsaetning.
TfrmTjekOgLaas *NyDialog(QWidget *Ejer, int Mode)
{
    switch (Mode) {
    case TfmTjekOgLaas::mTjek:
        return TfrmQ27Dialog::Create<TfrmTjek>(Ejer);
    case TfmTjekOgLaas::mLaas:
        return TfrmQ27Dialog::Create<TfrmLaas>(Ejer);
    case TfmTjekOgLaas::mOphaev:
        return TfrmQ27Dialog::Create<TfrmOphaevAfstem>(Ejer);
    default:
        throw Exception(QStringLiteral("TfrmTjekOgLaas: mode %1 has no dialog").arg(Mode));
    }
}

} // namespace

TfrmTjekOgLaas::TfrmTjekOgLaas(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmTjekOgLaas"));
    Build(this,
        Column({
            Q27_CONTROL(panTop).NoFrame().Layout(
                Row({Q27_CONTROL(lblLaasRettelser).Caption(QString::fromUtf8("Lås for nye rettelser:")),
                    Q27_CONTROL(rbJaLaasRpost).Caption("&Ja"), Q27_CONTROL(rbNejLaasRpost).Caption("&Nej"),
                    Stretch()})),
            Q27_CONTROL(fmTjekOgLaas).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnTjekOgLaas).Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));
    setMinimumSize(673, 401);

    connect(btnTjekOgLaas, &QPushButton::clicked, this, [this] { btnTjekOgLaasClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(
        pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); });
    // With "Nej" correction marks are not allowed, so those already set are removed. "Ja" sets no
    // marks; the redraw only lets the correction cells lose their grey, as the colour follows the
    // same rule as editing.
    connect(rbNejLaasRpost, &QRadioButton::clicked, this, [this] { fmTjekOgLaas->FjernRettelsesmarkeringer(); });
    connect(rbJaLaasRpost, &QRadioButton::clicked, this, [this] { fmTjekOgLaas->grTjekOgLaas->RedrawList(); });
    // Has to follow Build, which creates the grid whose children are walked here.
    FoelgTaster(fmTjekOgLaas->grTjekOgLaas);
}

void TfrmTjekOgLaas::Opsaet(int Mode)
{
    FMode = Mode;
    FErAendret = false;
    // The frame asks this button whether correction postings may be marked; it only borrows the
    // pointer.
    fmTjekOgLaas->NejKnap = rbNejLaasRpost;
    const TOpsaetning &o = kOpsaetning[Mode];
    btnTjekOgLaas->setText(QString::fromUtf8(o.Knap));
    setWindowTitle(QString::fromUtf8(o.Titel));
    setProperty("HelpContext", o.HelpContext);
    panTop->setVisible(Mode == TfmTjekOgLaas::mLaas);
    if (Mode == TfmTjekOgLaas::mLaas) {
        // setChecked does not emit clicked, so the handler that removes correction marks does not
        // run here. For a user type above the limit, such as 31, both buttons are disabled and
        // "Nej" stands; type 30 may still choose.
        rbNejLaasRpost->setChecked(true);
        const bool vaelges = SystemKlasse()->aktuelBrugertype() <= kHoejesteBrugertypeLaasRettelser;
        rbJaLaasRpost->setEnabled(vaelges);
        rbNejLaasRpost->setEnabled(vaelges);
    }
}

void TfrmTjekOgLaas::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog can be shown more than once; the cursor is moved to the last period only the first
    // time.
    if (FVist)
        return;
    FVist = true;
    // Once the dialog stands, so that the grid can take the cursor and the focus.
    QTimer::singleShot(0, this, [this] { fmTjekOgLaas->GaaTilSidstePeriode(); });
}

void TfrmTjekOgLaas::btnTjekOgLaasClick()
{
    // Takes over a cell still being edited before the dialog closes. The comparison with the
    // server runs while the dialog is still open, and Vis reads its result through ErAendret after
    // exec.
    fmTjekOgLaas->grTjekOgLaas->UpdateCurrentCell();
    FErAendret = fmTjekOgLaas->ErPeriodernAendret();
    done(Q27ModalResult::mrOk);
}

// The grid's in-place editors come and go: each one is watched for Enter and Escape as it is added.
void TfrmTjekOgLaas::FoelgTaster(QObject *Objekt)
{
    // Installing the same filter again on an object does not make it run twice, so a child met
    // both here and through ChildAdded is handled once.
    Objekt->installEventFilter(this);
    for (QObject *barn : Objekt->children()) {
        if (barn->isWidgetType())
            FoelgTaster(barn);
    }
}

bool TfrmTjekOgLaas::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::ChildAdded) {
        QObject *barn = static_cast<QChildEvent *>(Event)->child();
        if (barn->isWidgetType())
            FoelgTaster(barn);
    } else if (Event->type() == QEvent::KeyPress) {
        auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            const Qt::KeyboardModifiers andre
                = tast->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
            // Enter with Shift, Alt or Ctrl is swallowed without confirming. The keypad modifier
            // is left out of the mask, so the keypad's Enter confirms like the main one.
            if (!andre)
                btnTjekOgLaasClick();
            return true;
        }
        // The grid and its cell editors keep Escape for themselves: here it is "Ann&uller", as everywhere in
        // the dialog.
        if (tast->key() == Qt::Key_Escape && tast->modifiers() == Qt::NoModifier) {
            btnAnnuller->click();
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

bool TfrmTjekOgLaas::Vis(QWidget *Ejer, int Mode, TfmErrorPanel *Panel)
{
    const std::unique_ptr<TfrmTjekOgLaas> dialog(NyDialog(Ejer, Mode));
    TfmTjekOgLaas *frame = dialog->fmTjekOgLaas;
    frame->Indlaes(Mode);
    // Without periods the user gets a warning in Panel instead of an empty dialog, and false tells
    // the caller there is nothing to read again.
    if (frame->Antal() == 0) {
        frame->VisTomListe(Panel);
        return false;
    }
    dialog->Opsaet(Mode);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    if (Mode == TfmTjekOgLaas::mOphaev) {
        // A failed undo is told among the action's errors, which stay while the cash book reads again after an undo
        // the server may have made.
        return KaldOgVisFejl(nullptr, [&] { frame->Ophaev(); }, {.Derefter = [Panel](const EKOVSaveException &E) {
            TTjekOgLaasGridController::SaetFasteFejl(KaldetsFejl(E), Panel);
        }});
    }
    // The marks were set on periods that are no longer current, so nothing is sent. True is still
    // returned, which makes the cash book read the new state.
    if (dialog->ErAendret()) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), kOpsaetning[Mode].AendretFejl, QString()));
        if (Panel)
            Panel->SaetFasteFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
        return true;
    }
    TPosteringError *fejl = nullptr;
    frame->Gem(Mode, fejl, dialog->rbJaLaasRpost->isChecked());
    // Gem hands any error object back through the raw pointer; from here it is owned and freed on
    // return. The result is true even with errors, so the caller reads again after a partly
    // refused action too.
    const std::unique_ptr<TPosteringError> ejetFejl(fejl);
    if (fejl && fejl->Count() > 0)
        TTjekOgLaasGridController::SaetFasteFejl(fejl, Panel);
    return true;
}

void TfrmTjekOgLaas::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm, int Mode)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    if (!grid->KanForlade())
        return;
    grid->LukHint(false);
    // Old messages go before Vis runs, because Vis puts its own into the same panel and they are
    // to remain afterwards.
    Skaerm.ErrorPanel()->RydAlt();
    if (Vis(&Skaerm, Mode, Skaerm.ErrorPanel()))
        Skaerm.Opfrisk();
    grid->grPosteringer->setFocus();
}
