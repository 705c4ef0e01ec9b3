/*
 * Runs a grid of from/to account intervals in which each row is its own transaction. Indlaes
 * fetches the list and hands it to the grid; when an edited row is left, the edit session commits
 * and its post-commit handler sends the row to the server, while deletion calls the server
 * directly. Server errors land in the error panel, and as long as it holds one, creating and
 * deleting are blocked. FAendret collects whether anything was changed, for the caller to read
 * after closing.
 */
#include "modules/budget/forms/kalkuler/FKontoIntervalSuper.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kKiFra = QStringLiteral("kontoNummerFra");
const QString kKiTil = QStringLiteral("kontoNummerTil");

bool KiHarRet()
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

} // namespace

// KlasseNavn sets the class the controller works on, and KolonneBredde is the width of both
// columns. Nothing is loaded here, because ListIntervaller is virtual and a derived override
// cannot be reached while the base is being constructed; Indlaes has to be called afterwards.
TfrmKontoIntervalSuper::TfrmKontoIntervalSuper(const QString &KlasseNavn, int KolonneBredde, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setWindowTitle(QStringLiteral("KontoInterval"));
    setSizeGripEnabled(true);

    Build(this,
        Column({
            Q27_CONTROL(grKontoInterval).MinimumSize(240, 240).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOK).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(pocKontoInterval).Class(KlasseNavn).Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();

    pmKontoInterval = new QMenu(this);
    pmKontoInterval->setObjectName(QStringLiteral("pmKontoInterval"));
    pmiNy = Handling(this, "pmiNy")
                .Caption(QStringLiteral("&Ny kotointerval"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(pmKontoInterval)
                .Kald([this] { pmiNyClick(); });
    pmiSlet = Handling(this, "pmiSlet")
                  .Caption(QStringLiteral("&Slet kontointerval"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmKontoInterval)
                  .Kald([this] { pmiSletClick(); });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(QStringLiteral("&Fortryd rettelse"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmKontoInterval)
                     .Kald([this] { pmiFortrydClick(); });

    TQ27Grid *grid = grKontoInterval;
    const TQ27Kolonne kolonner[] = {
        {"Kontointerval", "Fra", "kontoNummerFra", tyEmbedded, KolonneBredde, 7, 0, 0, taLeftJustify, true},
        {"-", "Til", "kontoNummerTil", tyEmbedded, KolonneBredde, 7, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grid, kolonner);
    OpsaetRedigerbartGrid(grid, pocKontoInterval, KiHarRet());
    grid->BrugSkaermensSkrift();
    grid->SetPopupMenu(pmKontoInterval);
    // The right is asked for again at each edit attempt, and any property other than the two
    // account numbers is refused.
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = KiHarRet() && (Egenskab == kKiFra || Egenskab == kKiTil);
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = Egenskab == kKiFra || Egenskab == kKiTil ? kOpslag : kIkkeRedigerbar;
    });
    // The update is queued so that it runs after the selection handler has returned. With this as
    // context, a pending call is dropped if the dialog is destroyed first.
    grid->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
    for (const QString &egenskab : {kKiFra, kKiTil})
        grid->RegistrerVisMulighed(egenskab, [this](TVisMulighederController *) { KontoplanOpslag(); });

    // If GemInterval throws, the lines after it are skipped, so the panel keeps its errors and
    // FAendret is not set by a save that failed.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TKOVForretningsKlasse *interval = AktueltObjekt()) {
            const TTimeglas timeglas;
            GemInterval(interval);
        }
        fmErrorPanel->RydFejl();
        FAendret = true;
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esMain, fmErrorPanel, [this] { UpdateControlStates(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowFormHelp(this); });
    resize(475, 366);
    // After a change the server may have kept, the intervals are read again (the shown ones released first,
    // or the answer would hand them back as they are), and the caller reads again as after a change.
    SaetGenindlaesning([this] {
        grKontoInterval->GenindlaesListe(nullptr);
        Indlaes();
        // Must come after Indlaes, which resets the flag to false.
        FAendret = true;
    });
    SetFirstControl(grKontoInterval);
}

// The body runs while the grid and the controller still exist, so the links between them and the
// list are released before the child controls are destroyed.
TfrmKontoIntervalSuper::~TfrmKontoIntervalSuper()
{
    pocKontoInterval->SetObject(nullptr);
    grKontoInterval->SetKOVLookupObjectController(nullptr);
    grKontoInterval->ClearList();
}

void TfrmKontoIntervalSuper::Indlaes()
{
    TKOVObjectList *liste = nullptr;
    // The guard holds the variable by reference and therefore frees the list assigned later, also
    // if an exception leaves the method. When the call fails, liste stays null and the grid is
    // reloaded without intervals.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(fmErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([this] { return ListIntervaller(); });
    });
    grKontoInterval->GenindlaesListe(liste);
    grKontoInterval->GotoCell(0, grKontoInterval->FixedRows());
    FAendret = false;
    // Aabn runs before exec, when the dialog is not yet visible; the queued call sets the focus
    // once the event loop runs.
    QTimer::singleShot(0, grKontoInterval, [this] { grKontoInterval->setFocus(); });
    UpdateControlStates();
}

TKOVForretningsKlasse *TfrmKontoIntervalSuper::AktueltObjekt() const
{
    return pocKontoInterval->CurrentObject();
}

void TfrmKontoIntervalSuper::UpdateControlStates()
{
    const TKOVForretningsKlasse *interval = AktueltObjekt();
    // With no current interval only Ny is possible, with a new unsaved one neither Ny nor Slet,
    // and with a saved one both, provided that the user has the right and the panel shows no
    // error.
    const bool gemt = interval && !TKOVCorbaObject::IsNewID(interval);
    const bool muligt = KiHarRet() && !fmErrorPanel->HarFejl();
    pmiSlet->setEnabled(gemt && muligt);
    pmiNy->setEnabled((!interval || gemt) && muligt);
    pmiFortryd->setEnabled(KiHarRet());
    grKontoInterval->SetKOVMaintainEmptyLine(KiHarRet());
    fmErrorPanel->setVisible(fmErrorPanel->HarLinier());
}

void TfrmKontoIntervalSuper::KontoplanOpslag()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const TObjectColumn *kolonne = grKontoInterval->GetColumnByGridCol(grKontoInterval->Col());
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    TKOVForretningsKlasse *interval = AktueltObjekt();
    // A user without the right can still open the chart of accounts, but the choice is then not
    // transferred.
    const bool overfoer = interval && KiHarRet() && (egenskab == kKiFra || egenskab == kKiTil);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grKontoInterval->GetKolonneTekst(egenskab), overfoer));
    // The current row may have changed while the dialog was open, so the account is assigned only
    // if the same interval is still current.
    if (!konto || !overfoer || AktueltObjekt() != interval)
        return;
    {
        const TKOVSessionScope session(esMain);
        KontoNummer(interval, egenskab == kKiFra)->Assign(konto.get());
    }
    grKontoInterval->SetRowModified();
    grKontoInterval->RedrawCurrentRow();
}

void TfrmKontoIntervalSuper::pmiNyClick()
{
    // The states are refreshed first because a queued update may still be waiting when the
    // shortcut is used. UpdateCurrentRow then has to succeed, or no new row is added.
    UpdateControlStates();
    if (!pmiNy->isEnabled() || !grKontoInterval->UpdateCurrentRow())
        return;
    TKOVForretningsKlasse *ny = NytInterval();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int fast = grKontoInterval->FixedRows();
    int index = 0;
    // With one fixed row and five rows in all, row 2 gives index 2, just after the current
    // interval, whereas the last row, 4, gives index 3, its own position. An empty list gives 0.
    if (!grKontoInterval->GetObjectList()->IsEmpty())
        index = grKontoInterval->Row() == grKontoInterval->RowCount() - 1 ? grKontoInterval->Row() - fast
                                                                          : grKontoInterval->Row() - fast + 1;
    grKontoInterval->DoNewObjectCreated(ny);
    grKontoInterval->InsertObject(ny, index, true, true);
    grKontoInterval->setFocus();
}

void TfrmKontoIntervalSuper::pmiSletClick()
{
    UpdateControlStates();
    TKOVForretningsKlasse *interval = AktueltObjekt();
    if (!pmiSlet->isEnabled() || !interval)
        return;
    // The extra reference keeps the interval alive through the rollback and its removal from the
    // grid, until the guard releases it on whichever way out.
    interval->IncRefCount();
    const auto frigiv = qScopeGuard([interval] { TKOVForretningsKlasse::Free(interval); });
    // Pending edits are dropped before the server call, so that they are not saved on a row about
    // to disappear. The row leaves the grid only when the server has deleted it; after a failure
    // it stays and the panel shows why.
    grKontoInterval->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(fmErrorPanel, [this, interval] {
            const TTimeglas timeglas;
            SletInterval(interval);
        }))
        return;
    grKontoInterval->RemoveObject(interval);
    fmErrorPanel->RydFejl();
    FAendret = true;
    grKontoInterval->setFocus();
    UpdateControlStates();
}

void TfrmKontoIntervalSuper::pmiFortrydClick()
{
    grKontoInterval->CancelCellEdit();
    grKontoInterval->RedrawCurrentRow();
    // Clearing the errors lifts the block on Ny and Slet, whose handlers refresh the states
    // themselves before testing them.
    fmErrorPanel->RydFejl();
}

void TfrmKontoIntervalSuper::btnOKClick()
{
    // Closing does not by itself leave the row, so it is committed here first; if that fails, the
    // dialog stays open with the row.
    if (grKontoInterval->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}
