/*
 * Shows the accounting tasks of one type in a read-only grid, either to pick one or just to look.
 * Vaelg and Vis open the same dialog and differ in whether the transfer button is enabled, which
 * also decides what a double click does. The list is fetched once, after the first showing, and
 * the row closest to the caller's focus period is then selected. A picked task stays in FValgt
 * until Vaelg has taken a reference for its caller.
 */
#include "modules/budget/forms/FRegnskabOpgave.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/RegnskabOpgaveStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kRegnskabOpgaveKolonner[] = {
    {"Periode", "Fra", "datoFra", tyDate, 84},
    {"-", "Til", "datoTil", tyDate, 84},
    {"Tilstand", "Opg.", "tilstandOpgoerelse", tyString, 55, 3},
    {"-", "Færdig.", "tilstandFaerdiggoerelse", tyString, 55, 3},
    {"Udskrift", "Nr. 1", "udskriftNr1", tyInteger, 58, 6, 6, 0, taRightJustify},
};

// A missing date counts as 0, so two missing dates compare as equal: a focus without an end date
// matches a task without one.
int RegnskabOpgaveDag(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

} // namespace

// Fokus is kept as a pointer and read only when Indlaes runs, so it must live until then. Null is
// allowed and selects the first row.
TfrmRegnskabOpgave::TfrmRegnskabOpgave(QWidget *Owner, int OpgType, FokusOpgaveParameter *Fokus, bool Overfoer)
    : TfrmQ27Dialog(Owner)
    , FOpgType(OpgType)
    , FFokus(Fokus)
{
    setObjectName(QStringLiteral("frmRegnskabOpgave"));
    setWindowTitle(QStringLiteral("Regnskabsopgaver"));

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QStringLiteral("Regnskabsopgaver")),
            Q27_CONTROL(gridOpgaver).MinimumSize(380, 240).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("O&verfør")).Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocOpgaver).Class<TRegnskabOpgaveStateCO>()});
    fmErrorPanel->SkjulPanel();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    pbOverfoer->setEnabled(Overfoer);

    TilfoejKolonner(gridOpgaver, kRegnskabOpgaveKolonner);
    gridOpgaver->Loaded();
    gridOpgaver->BrugSkaermensSkrift();
    gridOpgaver->SetKOVLookupObjectController(pocOpgaver);
    gridOpgaver->SetKOVEditable(false);
    gridOpgaver->SetKOVMaintainEmptyLine(false);
    gridOpgaver->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
    // A double click does not pass through the button, so the handler itself tests whether the
    // button is enabled.
    gridOpgaver->SetOnDblClick([this](QObject *) { pbOverfoerClick(); });

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] {
        FValgt = nullptr;
        done(Q27ModalResult::mrCancel);
    });
    SetFirstControl(pbOverfoer);
}

TfrmRegnskabOpgave::~TfrmRegnskabOpgave()
{
    // The controller lets go of its current row, and the grid of the controller, before the list
    // is cleared, so neither refers to a row on its way out.
    pocOpgaver->SetObject(nullptr);
    gridOpgaver->SetKOVLookupObjectController(nullptr);
    gridOpgaver->ClearList();
}

TRegnskabOpgaveStateCO *TfrmRegnskabOpgave::Vaelg(int OpgType, FokusOpgaveParameter *Fokus)
{
    const std::unique_ptr<TfrmRegnskabOpgave> dialog(
        TfrmQ27Dialog::Create<TfrmRegnskabOpgave>(ApplicationMainForm(), OpgType, Fokus, true));
    dialog->exec();
    TRegnskabOpgaveStateCO *valgt = dialog->FValgt;
    // The reference is taken while the dialog still exists, because dialog and grid are destroyed
    // on return. The caller must release it; null means that nothing was picked.
    if (valgt)
        valgt->IncRefCount();
    return valgt;
}

void TfrmRegnskabOpgave::Vis(int OpgType, FokusOpgaveParameter *Fokus)
{
    const std::unique_ptr<TfrmRegnskabOpgave> dialog(
        TfrmQ27Dialog::Create<TfrmRegnskabOpgave>(ApplicationMainForm(), OpgType, Fokus, false));
    dialog->exec();
}

void TfrmRegnskabOpgave::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt can send several show events to one window, for instance after it was hidden. The flag
    // keeps the later ones from loading again and moving the selection.
    if (FIndlaest)
        return;
    FIndlaest = true;
    pbOverfoer->setFocus();
    // The zero timer postpones the server call until control is back in the event loop, so this
    // show event finishes first.
    QTimer::singleShot(0, this, [this] { Indlaes(); });
}

void TfrmRegnskabOpgave::Indlaes()
{
    TKOVObjectList *opgaver = nullptr;
    // Captured by reference, the guard sees the pointer assigned further down and also covers the
    // early return for an empty list.
    const auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    const int type = FOpgType;
    KaldOgVisFejl(fmErrorPanel, [&opgaver, type] {
        const TTimeglas timeglas;
        opgaver = MedGenforsoeg(
            [type] { return SystemKlasse()->BudgetFacade()->listRegnskabOpgaver(BudgetSystemNummer(), type); });
    });
    if (opgaver) {
        opgaver->ClearSortProperties();
        opgaver->AddSortProperty(QStringLiteral("datoFra"), true);
        opgaver->AddSortProperty(QStringLiteral("datoTil"), false);
        opgaver->Sort();
        opgaver->ClearSortProperties();
    }
    // Also reached when the call failed and opgaver is still null; the check below then stops
    // before any row is selected.
    gridOpgaver->GenindlaesListe(opgaver);
    const TKOVObjectList *vist = gridOpgaver->GetObjectList();
    if (!vist || vist->IsEmpty())
        return;
    // Prefers a task with both dates equal, then the first with the same start, then row 0. Say
    // rows 1 and 2 both start on 1 January and end on 31 December and 30 June. A focus of 1
    // January to 30 June gives sammeFra 1 and sammePeriode 2, so 2 is chosen; with an end of 31
    // March it is 1.
    int fundet = 0;
    if (FFokus) {
        const int fra = RegnskabOpgaveDag(FFokus->datoFra);
        const int til = RegnskabOpgaveDag(FFokus->datoTil);
        int sammeFra = -1;
        int sammePeriode = -1;
        for (int i = 0; i < vist->Count() && sammePeriode < 0; ++i) {
            const auto *o = static_cast<const TRegnskabOpgaveStateCO *>(vist->Objects(i));
            if (RegnskabOpgaveDag(o->datoFra()) != fra)
                continue;
            if (sammeFra < 0)
                sammeFra = i;
            if (RegnskabOpgaveDag(o->datoTil()) == til)
                sammePeriode = i;
        }
        fundet = sammePeriode >= 0 ? sammePeriode : std::max(sammeFra, 0);
    }
    // List indexes start below the fixed rows: with one fixed row, index 2 is grid row 3.
    gridOpgaver->GotoCell(0, gridOpgaver->FixedRows() + fundet);
    gridOpgaver->setFocus();
}

void TfrmRegnskabOpgave::pbOverfoerClick()
{
    if (!pbOverfoer->isEnabled())
        return;
    // Without a current task the dialog stays open. FValgt is set before done, as Vaelg reads it
    // once exec returns, and holds no reference of its own.
    if (auto *opgave = dynamic_cast<TRegnskabOpgaveStateCO *>(pocOpgaver->CurrentObject())) {
        FValgt = opgave;
        done(Q27ModalResult::mrOk);
    }
}

bool TfrmRegnskabOpgave::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
