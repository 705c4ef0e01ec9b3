/*
 * Shows the distribution codes in a read-only grid and hands the chosen one to the caller. Vaelg
 * runs the whole course: Initialiser fills the grid from the caller's list or from the server,
 * exec shows the dialog, and btnOverfoerClick stores the current code in FValgt with a reference,
 * which Vaelg moves out. The outcome rests on FValgt and not on the modal result, so confirming an
 * empty list counts as no choice.
 */
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"

#include <memory>
#include <utility>

#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/MaanedsFordelingsStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kFordelingsKodeKolonner[] = {
    {"Fordelingskode", "", "kode", tyNumeric, 95, 10, 10, 0, taRightJustify},
    {"Tekst", "", "tekst", tyString, 410, 60},
};

} // namespace

TfrmMaanedsFordelingsKodeDialog::TfrmMaanedsFordelingsKodeDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMaanedsFordelingsKodeDialog"));
    setWindowTitle(QStringLiteral("Fordelingskoder"));
    setSizeGripEnabled(true);

    Build(this,
        Column({
            Q27_CONTROL(panMain)
                .Layout(Column({Q27_CONTROL(grMain).MinimumSize(529, 300).Stretch(1)}).Margins(0))
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
            Q27_CONTROL(panBottom).NoFrame().Layout(
                Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                        Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                        Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()})
                    .Margins(0)),
        }),
        {Q27_CONTROLLER(pocMain).Class<TMaanedsFordelingsStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel1->SkjulPanel();

    TilfoejKolonner(grMain, kFordelingsKodeKolonner);
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVEditable(false);
    grMain->SetKOVAutoDisableFarve(true);
    // Refuses every field, in addition to the grid being set as not editable.
    grMain->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
    SetFirstControl(grMain);
}

TfrmMaanedsFordelingsKodeDialog::~TfrmMaanedsFordelingsKodeDialog()
{
    // Null after a successful Vaelg, which has moved the reference out; otherwise a code still
    // held is released here.
    TKOVForretningsKlasse::Free(FValgt);
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

// Has to run before exec, as the constructor loads nothing. A null Liste means that the codes are
// read from the server.
void TfrmMaanedsFordelingsKodeDialog::Initialiser(bool MaaVaelge, bool EfterOpgaveType, const TKOVObjectList *Liste)
{
    FMaaVaelge = MaaVaelge;
    FEfterOpgaveType = EfterOpgaveType;
    fmErrorPanel1->RydFejl();
    if (Liste) {
        // The grid keeps references of its own: the caller's list stays the caller's.
        grMain->GenindlaesListe(Liste);
    } else {
        TKOVObjectList *koder = nullptr;
        // There is no error panel call around the load: an exception leaves through Initialiser
        // and Vaelg before the dialog is shown, and this guard still frees the list.
        const auto frigiv = qScopeGuard([&koder] { FreeAndNilObjectList(koder); });
        {
            // The inner block ends the hourglass before the grid is filled.
            const TTimeglas timeglas;
            koder = MedGenforsoeg([EfterOpgaveType] {
                TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
                return EfterOpgaveType ? facade->listBudgetMaanedsFordelinger(int(budget::OpgaveType::DEFAULTOPGAVE))
                                       : facade->listMaanedsFordelinger(-1, 0);
            });
        }
        grMain->GenindlaesListe(koder);
    }
    // The button depends on FMaaVaelge, so its state is set again now that the flag is known.
    UpdateControlStates();
}

TMaanedsFordelingsStateCO *TfrmMaanedsFordelingsKodeDialog::AktuelKode() const
{
    return dynamic_cast<TMaanedsFordelingsStateCO *>(pocMain->CurrentObject());
}

void TfrmMaanedsFordelingsKodeDialog::btnOverfoerClick()
{
    // Repeats the rule that disables the button, so a code can't be taken in a dialog opened just
    // for viewing.
    if (!FMaaVaelge)
        return;
    // An empty list has no code to hand over.
    TMaanedsFordelingsStateCO *kode = AktuelKode();
    if (kode) {
        // The new reference is taken before the old one is released: if both are the same object,
        // the other order could free it in between.
        kode->IncRefCount();
        TKOVForretningsKlasse::Free(FValgt);
        FValgt = kode;
    }
    // Closes with mrOk even without a code; FValgt is then null and Vaelg returns false.
    done(Q27ModalResult::mrOk);
}

void TfrmMaanedsFordelingsKodeDialog::btnLukClick()
{
    done(Q27ModalResult::mrCancel);
}

void TfrmMaanedsFordelingsKodeDialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    btnOverfoer->setEnabled(FMaaVaelge);
}

bool TfrmMaanedsFordelingsKodeDialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel1, Error, Control);
}

bool TfrmMaanedsFordelingsKodeDialog::Vaelg(QWidget *Owner, TMaanedsFordelingsStateCO *&Valgt, bool MaaVaelge,
    bool EfterOpgaveType, const TKOVObjectList *Liste)
{
    const std::unique_ptr<TfrmMaanedsFordelingsKodeDialog> dialog(
        TfrmQ27Dialog::Create<TfrmMaanedsFordelingsKodeDialog>(Owner));
    dialog->Initialiser(MaaVaelge, EfterOpgaveType, Liste);
    dialog->exec();
    // On false Valgt is left as the caller set it.
    if (!dialog->FValgt)
        return false;
    // The reference passes to the caller, who must release it, and FValgt becomes null so that the
    // destructor doesn't release it too. What Valgt held before is overwritten, not freed.
    Valgt = std::exchange(dialog->FValgt, nullptr);
    return true;
}

bool TfrmMaanedsFordelingsKodeDialog::VaelgKode(
    QWidget *Owner, TMaanedsFordelingsStateCO *&Valgt, bool MaaVaelge, bool EfterOpgaveType)
{
    // The null list makes Initialiser fetch the codes, with EfterOpgaveType choosing which of the
    // two facade calls is used.
    return Vaelg(Owner, Valgt, MaaVaelge, EfterOpgaveType, nullptr);
}
