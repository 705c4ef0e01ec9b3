/*
 * Collects number ranges in a grid and sends them to the server as the order lines of a printout.
 * The edit session has the current row checked by IntervalFejl, and StartUdskrift commits that row
 * before BestillingsLinier turns the ranges into text. FTabelType, set through SaetTabelType,
 * decides both the window title and the first order line. FormKeyDown handles the grid's editing
 * keys ahead of the base dialog. The ranges live in the grid's list and are gone when the dialog
 * closes.
 */
#include "modules/opgoerelseadmin/forms/FUdskrivKontroldef.h"

#include <algorithm>
#include <memory>

#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/forms/UdskrivKontrolDefState.h"

namespace {

const TQ27Kolonne kUdskrivKontrolDefKolonner[] = {
    {"Nummer", "Fra-nummer", "udskrivKontrolDefFra", tyInteger, 90, 6, 6, 0, taRightJustify, true},
    {"-", "Til-nummer", "udskrivKontrolDefTil", tyInteger, 90, 6, 6, 0, taRightJustify, true},
};

} // namespace

TfrmUdskrivKontroldef::TfrmUdskrivKontroldef(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdskrivKontroldef"));
    setProperty("HelpContext", HelpContext);

    reqSetFocusControllerGrid = new TKOVRequestHandler(this);
    reqSetFocusControllerGrid->setObjectName(QStringLiteral("reqSetFocusControllerGrid"));
    // TilfoejInterval posts this request after inserting a row, instead of setting the focus
    // itself.
    reqSetFocusControllerGrid->SetOnKOVExecute([this](QObject *) { grUdskrivKontrolDef->setFocus(); });

    using namespace Q27Layout;
    Build(this,
        Column({
            Row({Q27_CONTROL(rbKontrolDef).Caption(QStringLiteral("Kon&troldefinition")), Spacing(12),
                Q27_CONTROL(rbGenerelKontoOpsam).Caption(QStringLiteral("&Generel kontoopsamling")), Stretch()}),
            Q27_CONTROL(grUdskrivKontrolDef).MinimumSize(240, 200).Stretch(1).Help(GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(),
                Q27_CONTROL(btnStartUdskrift)
                    .Caption(QStringLiteral("&Start udskrift"))
                    .Default()
                    .Help(KnapHelpContext),
                Q27_CONTROL(btnAnuller).Caption(QStringLiteral("Ann&uller")).NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(ocUdskrivKontrolDef)
                .Class<TUdskrivKontrolDefState>()
                .Session(Q27_SESSION(esUdskrivKontrolDef))});
    fmErrorPanel->SkjulPanel();
    rbKontrolDef->setChecked(true);

    TilfoejKolonner(grUdskrivKontrolDef, kUdskrivKontrolDefKolonner);
    grUdskrivKontrolDef->Loaded();
    grUdskrivKontrolDef->BrugSkaermensSkrift();
    grUdskrivKontrolDef->SetKOVLookupObjectController(ocUdskrivKontrolDef);
    grUdskrivKontrolDef->SetKOVAutoCommit(true);
    grUdskrivKontrolDef->SetKOVEditable(true);
    grUdskrivKontrolDef->SetKOVMaintainEmptyLine(true);
    grUdskrivKontrolDef->SetKOVMultipleNewObjects(true);

    // The error is stored on the row, and Obj is pointed at that row to tell the session where it
    // belongs. IntervalFejl gives 0 for a null row, so interval is not null inside the branch.
    // Without an error Obj is left as it came.
    esUdskrivKontrolDef->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&) {
        fmErrorPanel->RydFejl();
        TUdskrivKontrolDefState *interval = AktueltInterval();
        if (const int kode = IntervalFejl(interval)) {
            interval->SetError(TKOVError::CreateCode(QString(), kode, QString()));
            Obj = interval;
        }
    });
    VisRaekkefejl(esUdskrivKontrolDef, fmErrorPanel);

    connect(rbKontrolDef, &QAbstractButton::clicked, this, [this] {
        fmErrorPanel->RydFejl();
        SaetTabelType(0);
    });
    connect(rbGenerelKontoOpsam, &QAbstractButton::clicked, this, [this] {
        fmErrorPanel->RydFejl();
        SaetTabelType(1);
    });
    connect(btnStartUdskrift, &QPushButton::clicked, this, [this] { StartUdskrift(); });
    connect(btnAnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grUdskrivKontrolDef);
    // setChecked above does not emit clicked, so the type and title have to be set by a direct
    // call.
    SaetTabelType(0);
}

TfrmUdskrivKontroldef::~TfrmUdskrivKontroldef()
{
    // The controller lets go of its row and the grid of the controller before the list is emptied,
    // so clearing the rows does not work through a controller still tied to them.
    ocUdskrivKontrolDef->SetObject(nullptr);
    grUdskrivKontrolDef->SetKOVLookupObjectController(nullptr);
    grUdskrivKontrolDef->ClearList();
}

void TfrmUdskrivKontroldef::Vis(QWidget *Owner, int TabelType)
{
    const std::unique_ptr<TfrmUdskrivKontroldef> dialog(
        TfrmQ27Dialog::Create<TfrmUdskrivKontroldef>(Owner ? Owner : SystemKlasse()->Hovedvindue()));
    dialog->VisModalt(TabelType, -1);
}

// The second parameter is not used. The dialog opens with a range ready for typing, because
// TilfoejInterval runs before exec.
int TfrmUdskrivKontroldef::VisModalt(int TabelType, int)
{
    SaetTabelType(TabelType);
    (TabelType == 0 ? rbKontrolDef : rbGenerelKontoOpsam)->setChecked(true);
    TilfoejInterval();
    return exec();
}

void TfrmUdskrivKontroldef::SaetTabelType(int TabelType)
{
    FTabelType = TabelType;
    setWindowTitle(TabelType == 0 ? QStringLiteral("Udskriv kontroldefinitioner")
                                  : QStringLiteral("Udskriv generel kontoopsamling"));
}

// Gives null when there is no current row or it is of another class, so callers have to test the
// result.
TUdskrivKontrolDefState *TfrmUdskrivKontroldef::AktueltInterval() const
{
    return dynamic_cast<TUdskrivKontrolDefState *>(grUdskrivKontrolDef->GetCurrentObject());
}

// Returns 0 for an acceptable row, otherwise the code of the first rule broken. The half-filled
// cases come before the order test: 500 to 0 gives FejlKunFra, although 500 is also greater than
// 0. A range of 500 to 100 gives FejlFraOverTil, and 0 to 0 is an empty row and accepted.
int TfrmUdskrivKontroldef::IntervalFejl(const TUdskrivKontrolDefState *Interval) const
{
    if (!Interval)
        return 0;
    const int fra = Interval->udskrivKontrolDefFra();
    const int til = Interval->udskrivKontrolDefTil();
    if (til > 0 && fra <= 0)
        return FejlKunTil;
    if (fra > 0 && til <= 0)
        return FejlKunFra;
    if (fra > til)
        return FejlFraOverTil;
    if (fra == 0 && til == 0)
        return 0;
    // GetObjectList cannot be called on a const grid, hence the cast; the list is just read here.
    const TKOVObjectList *intervaller = const_cast<TQ27Grid *>(grUdskrivKontrolDef)->GetObjectList();
    for (int i = 0; i < intervaller->Count(); ++i) {
        const auto *andet = dynamic_cast<const TUdskrivKontrolDefState *>(intervaller->Objects(i));
        // The row is itself in the list and would otherwise overlap with itself. Another row with
        // the same numbers is still caught.
        if (!andet || andet == Interval)
            continue;
        const int f = andet->udskrivKontrolDefFra();
        const int t = andet->udskrivKontrolDefTil();
        if (f == 0 && t == 0)
            continue;
        // Both ends belong to a range, so 100 to 200 and 200 to 300 overlap at 200. The first two
        // tests find an end of this range inside the other one. The third finds this range
        // enclosing the other, as 100 to 200 around 150 to 160, where neither end lies inside.
        if ((f <= fra && t >= fra) || (f <= til && t >= til) || (fra <= f && t <= til))
            return FejlOverlap;
    }
    return 0;
}

QStringList TfrmUdskrivKontroldef::BestillingsLinier() const
{
    // The shorter text is filled with spaces so that both are 22 characters long.
    QStringList linier{QStringLiteral("BESTILLINGSNR=111,")
        + (FTabelType == 0 ? QStringLiteral("KONTROLDEFINITION     ") : QStringLiteral("GENEREL KONTOOPSAMLING"))};
    const TKOVObjectList *intervaller = const_cast<TQ27Grid *>(grUdskrivKontrolDef)->GetObjectList();
    for (int i = 0; i < intervaller->Count(); ++i) {
        const auto *interval = dynamic_cast<const TUdskrivKontrolDefState *>(intervaller->Objects(i));
        // Rows starting at 0 are left out, so a grid of empty rows gives the first line alone.
        // Numbers are padded with zeros to six digits: 12 to 345 becomes "000012,000345".
        if (interval && interval->udskrivKontrolDefFra() != 0)
            linier.append(QStringLiteral("%1,%2")
                              .arg(interval->udskrivKontrolDefFra(), 6, 10, QLatin1Char('0'))
                              .arg(interval->udskrivKontrolDefTil(), 6, 10, QLatin1Char('0')));
    }
    return linier;
}

void TfrmUdskrivKontroldef::TilfoejInterval()
{
    fmErrorPanel->RydFejl();
    // A row that is not accepted has to be corrected before another can be added.
    if (!grUdskrivKontrolDef->UpdateCurrentRow())
        return;
    TUdskrivKontrolDefState *ny = CreateNew<TUdskrivKontrolDefState>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    // Counted after the update above, which can itself add the input line to the list.
    const int antal = grUdskrivKontrolDef->GetObjectList()->Count();
    int index = 0;
    if (antal > 0) {
        // Gives the row's place in the list, counted from 0 without the header rows. With three
        // ranges, standing on the second gives 1 and the new one goes in at 2; on the input line
        // it is 3 and the new one goes in at 3.
        const int raekke = grUdskrivKontrolDef->Row() - grUdskrivKontrolDef->FixedRows();
        // On the input line at the bottom the new row takes its place.
        index
            = grUdskrivKontrolDef->Row() == grUdskrivKontrolDef->RowCount() - 1 && raekke >= antal ? antal : raekke + 1;
        index = std::clamp(index, 0, antal);
    }
    grUdskrivKontrolDef->DoNewObjectCreated(ny);
    grUdskrivKontrolDef->InsertObject(ny, index, true, true);
    reqSetFocusControllerGrid->PostRequest(nullptr);
}

void TfrmUdskrivKontroldef::StartUdskrift()
{
    fmErrorPanel->RydFejl();
    // Committing first brings the value still being typed into the order lines and has it checked;
    // a refused row stops the printout.
    if (!grUdskrivKontrolDef->UpdateCurrentRow())
        return;
    const QStringList linier = BestillingsLinier();
    // The dialog stays open afterwards, so further printouts can be started from the same ranges.
    LaesOgVisFejl(fmErrorPanel, [&linier] { SystemKlasse()->kontrolFacade()->startUdskriftKontrolDef(linier); });
}

bool TfrmUdskrivKontroldef::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    // The editing grid would keep Escape for its cell: it is "Ann&uller", the range being typed with it.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        grUdskrivKontrolDef->CancelCellEdit();
        done(Q27ModalResult::mrCancel);
        return true;
    }
    // F6 is swallowed while the current row is not accepted; otherwise it goes on to the base
    // class below.
    if (Event->key() == Qt::Key_F6 && !grUdskrivKontrolDef->UpdateCurrentRow())
        return true;
    // These keys work on rows just when the grid has the focus; elsewhere they go to the base
    // class.
    if (ctrl && grUdskrivKontrolDef->HarFokus()) {
        switch (Event->key()) {
        case Qt::Key_Y:
            TilfoejInterval();
            return true;
        case Qt::Key_Z:
            grUdskrivKontrolDef->CancelCellEdit();
            fmErrorPanel->RydFejl();
            return true;
        case Qt::Key_Delete:
            if (TUdskrivKontrolDefState *interval = AktueltInterval()) {
                // The open cell and the session's changes are dropped before the row goes, so
                // neither is left referring to a removed row. No server call is needed, since the
                // ranges exist in the dialog alone.
                grUdskrivKontrolDef->CancelCellEdit();
                esUdskrivKontrolDef->Rollback();
                grUdskrivKontrolDef->RemoveObject(interval);
                fmErrorPanel->RydFejl();
            }
            grUdskrivKontrolDef->setFocus();
            return true;
        default:
            break;
        }
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmUdskrivKontroldef::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The pointer is null until Build has created the grid.
    if (!grUdskrivKontrolDef)
        return;
    // The type cannot be switched while a row has changes not yet committed.
    const bool fri = !grUdskrivKontrolDef->IsRowModified();
    rbKontrolDef->setEnabled(fri);
    rbGenerelKontoOpsam->setEnabled(fri);
}

bool TfrmUdskrivKontroldef::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
