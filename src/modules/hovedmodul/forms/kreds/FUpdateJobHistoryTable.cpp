/*
 * Searches the server's batch job runs with a bound filter object, shows the hits in a grid and
 * lets the user set one run to complete. Activation, F5 and the Find button all end in
 * btnFindClick, which settles unsaved row changes, reads the filter through Filter() and hands the
 * facade's list to the grid. The grid works with pocMain, whose current object AktuelKoersel()
 * gives to osbCompleteClick and GemKoersel. Changes to a run are made in the edit session esMain
 * and stored with the facade's saveJobHistory.
 */
#include "modules/hovedmodul/forms/kreds/FUpdateJobHistoryTable.h"

#include <memory>

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FShowMessage.h"
#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/co/JobHistoryStateCO.h"
#include "interfaces/hovedmodul/co/JobsHistoryFilterParamStateCO.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The captions are also the answers: the dialog puts the chosen one in svar, which is compared
// with kJaKnap. Both dialogs must therefore be given this constant and not a literal of their own.
const QString kJaKnap = QStringLiteral("&Yes");
const QString kNej = QStringLiteral("&No");

} // namespace

TfrmUpdateJobHistoryTable::TfrmUpdateJobHistoryTable(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmUpdateJobHistoryTable"));
    setWindowTitle(QStringLiteral("Update job history table"));
    setProperty("HelpContext", HelpContext);

    reqStartJobs = new TKOVRequestHandler(this);
    reqStartJobs->setObjectName(QStringLiteral("reqStartJobs"));
    reqStartJobs->SetOnKOVExecute([this](QObject *) { btnFindClick(); });

    const auto tekst = [](auto Kontrol, int Laengde, int Bredde) {
        return Kontrol.MinimumWidth(Bredde).With([Laengde](QLineEdit *F) { F->setMaxLength(Laengde); });
    };
    // The control, controller and session pointers are null until Build has run, so the steps that
    // use them come after it. The Bind names are property names of the filter class given as text,
    // so a renamed property must be followed here by hand.
    Build(this,
        Column({
            Group(Q27_CONTROL(gbFind), "Find (Enter your search information in the fields below and use Find - F5)",
                Row({
                    Grid({
                        {Field("Idx nr.", tekst(Q27_CONTROL(edIdx).Bind("idx"), 16, 130)),
                            Field("Job name", tekst(Q27_CONTROL(edJobName).Bind("jobName"), 20, 160)),
                            Field("Dependenses status",
                                tekst(Q27_CONTROL(edDependensesStatus).Bind("dependensesStatus"), 20, 160))},
                        {Field("Start date", Q27_CONTROL(edStartDate).Bind("startDate").MinimumWidth(80)),
                            Field("Start time", Q27_CONTROL(edStartTime).Bind("startTime").MinimumWidth(60)),
                            Field("Ajourinit", tekst(Q27_CONTROL(edAjourInit).Bind("ajourInit"), 6, 70))},
                        {Field("End date", Q27_CONTROL(edEndDate).Bind("endDate").MinimumWidth(80)),
                            Field("End time", Q27_CONTROL(edEndTime).Bind("endTime").MinimumWidth(60)),
                            Field("Ajourdate", Q27_CONTROL(edAjourDate).Bind("ajourDate").MinimumWidth(80))},
                    }),
                    Spacing(16),
                    Column({
                        Q27_CONTROL(cbCompleteStatus).Caption("Complete status").Bind("checkForCompleteStatus"),
                        Q27_CONTROL(cbErrorStatus).Caption("Error status").Bind("checkForErrorStatus"),
                        Q27_CONTROL(cbSuppressIfLateStatus)
                            .Caption("Suppress If Late status")
                            .Bind("checkForInfomationStatus"),
                        Q27_CONTROL(cbRunningStatus).Caption("Running status").Bind("checkForRunningStatus"),
                        Q27_CONTROL(cbWaitingStatus).Caption("Waiting status").Bind("checkForWaitingStatus"),
                    }),
                    Spacing(16),
                    Column({
                        Q27_CONTROL(btnFind).Caption("&Find").Default(),
                        Q27_CONTROL(osbComplete).Caption("&Complete").NoAutoDefault(),
                        Q27_CONTROL(osbClear).Caption("C&lear").NoAutoDefault(),
                        Stretch(),
                    }),
                    Stretch(),
                })),
            Q27_CONTROL(grJobHistoryList).MinimumSize(900, 250).Stretch(1),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocJobHistoryFilterParam)
                .Class<TJobsHistoryFilterParamStateCO>()
                .Session(Q27_SESSION(esJobHistoryFilterParam)),
            Q27_CONTROLLER(pocMain).Class<TJobHistoryStateCO>().Session(Q27_SESSION(esMain))});
    for (TQ27ObjectDateEdit *dato : {edStartDate, edEndDate, edAjourDate})
        dato->KOVYearAttr()->SetFourDigits(false);
    frameErrorPanel->SkjulPanel();
    OpretKolonner();

    auto *find = new QAction(this);
    find->setObjectName(QStringLiteral("acFind"));
    find->setShortcut(QKeySequence(Qt::Key_F5));
    find->setShortcutContext(Qt::WindowShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] { btnFindClick(); });
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFindClick(); });
    connect(osbComplete, &QPushButton::clicked, this, [this] { osbCompleteClick(); });
    connect(osbClear, &QPushButton::clicked, this, [this] { osbClearClick(); });

    esMain->SetOnKOVPostCommit([this](QObject *) { GemKoersel(); });
    VisRaekkefejl(esMain, frameErrorPanel);

    // The local reference is given up as soon as the controller has the object; from then on the
    // filter is reached through Filter().
    TJobsHistoryFilterParamStateCO *filter = CreateNew<TJobsHistoryFilterParamStateCO>();
    pocJobHistoryFilterParam->SetObject(filter);
    TKOVForretningsKlasse::Free(filter);
    esJobHistoryFilterParam->Commit();
    // Clear also supplies the first proposal of dates. It does nothing while Filter() is null, so
    // the filter must be in its controller by now.
    osbClearClick();
    SetFirstControl(edIdx);
    // The run whose save may have been kept is not offered for saving again: the list shows what was stored.
    SaetGenindlaesning([this] {
        // The open cell edit and the session's changes go first, because btnFindClick starts with
        // pocMain->UpdateObject() and asks about saving when esMain has changes. In this order the
        // search runs without that question.
        grJobHistoryList->CancelCellEdit();
        esMain->Rollback();
        btnFindClick();
    });
}

TfrmUpdateJobHistoryTable::~TfrmUpdateJobHistoryTable()
{
    // The controller lets go of its row and the grid of the controller before the list is emptied,
    // so clearing the rows no longer involves pocMain.
    pocMain->SetObject(nullptr);
    grJobHistoryList->SetKOVLookupObjectController(nullptr);
    grJobHistoryList->ClearList();
    pocJobHistoryFilterParam->SetObject(nullptr);
}

// The codes are the ones in ComboValues of the status column, and case counts: 'E' gives the red
// tone, while 'e' or a blank gives an invalid colour, which leaves the grid's own background in
// place.
QColor TfrmUpdateJobHistoryTable::StatusFarve(QChar Status)
{
    switch (Status.unicode()) {
    case u'C':
        return QColor(0x90, 0xEE, 0x90);
    case u'S':
        return QColor(0xFB, 0xDB, 0xFB);
    case u'E':
        return QColor(0xFC, 0xC7, 0xC2);
    case u'I':
        return QColor(0xBC, 0xE2, 0xFC);
    case u'W':
        return QColor(0xFF, 0xFF, 0x00);
    default:
        return QColor();
    }
}

void TfrmUpdateJobHistoryTable::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Idx nr.", "", "idx", tyString, 80, 16},
        {"Job name", "", "jobName", tyString, 100, 20},
        {"Status", "", "status", tyString, 146, 1},
        {"Start date", "", "startDate", tyDate, 90},
        {"Start time", "", "startTime", tyTime, 70},
        {"End date", "", "endDate", tyDate, 90},
        {"End time", "", "endTime", tyTime, 70},
        {"AjourInit", "", "ajourInit", tyString, 84, 6},
        {"Ajourdate", "", "ajourDate", tyDate, 90},
        {"Server name", "", "serverName", tyString, 166, 80},
        {"Dependenses status", "", "dependensesStatus", tyString, 160, 255},
        {"Short description", "", "shortDescription", tyString, 250, 80},
        {"Error description", "", "errorDescription", tyString, 250, 80},
    };
    TQ27Grid *grid = grJobHistoryList;
    TilfoejKolonner(grid, kolonner);
    // The index follows the order of the table above: idx is 0, jobName 1 and status 2. A column
    // put in before status moves it, and this number must move too.
    TObjectColumn *status = grid->KOVColumns()->GetItem(2);
    status->ColButtonStyle = cbsCombo;
    status->ComboItems = {QString(), QStringLiteral("Complete"), QStringLiteral("Error"), QStringLiteral("Information"),
        QStringLiteral("Running"), QStringLiteral("Waiting")};
    // Values and texts are paired by position, so both lists need the same length and order.
    // Position 4, for example, pairs "Running" with S, not R, and the empty text belongs to a
    // single space.
    status->ComboValues = {QStringLiteral(" "), QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("I"),
        QStringLiteral("S"), QStringLiteral("W")};
    // The property name is ignored, so the cells of a row get the same background. The cast gives
    // null for a missing object or one of another class, and the colour is then left alone.
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &) {
        const auto *koersel = dynamic_cast<const TJobHistoryStateCO *>(Obj);
        const QColor farve = koersel ? StatusFarve(koersel->status()) : QColor();
        if (farve.isValid())
            Baggrund = farve;
    });
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    // Row selection is added to the options the grid already has instead of replacing them.
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->SetKOVEditable(false);
}

// Null when the controller holds no filter, which osbClearClick checks for.
TJobsHistoryFilterParamStateCO *TfrmUpdateJobHistoryTable::Filter() const
{
    return dynamic_cast<TJobsHistoryFilterParamStateCO *>(pocJobHistoryFilterParam->CurrentObject());
}

// Null when there is no current run; osbCompleteClick and GemKoersel then do nothing.
TJobHistoryStateCO *TfrmUpdateJobHistoryTable::AktuelKoersel() const
{
    return dynamic_cast<TJobHistoryStateCO *>(pocMain->CurrentObject());
}

bool TfrmUpdateJobHistoryTable::event(QEvent *Event)
{
    // Inside the main window the screen searches whenever its window becomes the active one.
    if (Event->type() == QEvent::ParentChange && !FIMdi) {
        // The form gets its MDI window as parent after construction, so the signal can first be
        // connected here. FIMdi is set once and stays set; without it a later change of parent
        // would connect again, and one activation would start several searches.
        if (auto *vindue = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            FIMdi = true;
            connect(vindue, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(); });
        }
    }
    return TfrmQ27::event(Event);
}

void TfrmUpdateJobHistoryTable::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // A window is shown again after being hidden, so FVist lets only the first showing through.
    // Inside an MDI window the activation signal starts the search, and searching here as well
    // would do it twice.
    if (FVist)
        return;
    FVist = true;
    if (!FIMdi)
        FormActivate();
}

void TfrmUpdateJobHistoryTable::FormActivate()
{
    // The search is not called directly: the request handler set up in the constructor runs
    // btnFindClick.
    reqStartJobs->PostRequest(nullptr);
}

void TfrmUpdateJobHistoryTable::btnFindClick()
{
    // Pending input is brought into the current run first, so that HasChanges takes it into
    // account.
    pocMain->UpdateObject();
    if (esMain->HasChanges()) {
        QString svar;
        TfrmShowMessage::VisBekraeftDialog(
            kJaKnap, kNej, QStringLiteral("There are unsaved changes. Do you want to save them?"), svar);
        TKOVForretningsKlasse *fejlramt = nullptr;
        // Any answer but yes discards the changes, including an empty one.
        if (svar == kJaKnap) {
            esMain->SaveChanges(fejlramt);
        } else {
            esMain->Rollback();
            grJobHistoryList->ClearList();
        }
    }

    // Guards run in reverse order on each way out from here, also after an error: the local list
    // is released, then the hourglass ends, and the grid gets the focus last.
    const auto aktiv = qScopeGuard([this] { grJobHistoryList->setFocus(); });
    const TTimeglas timeglas;
    // Emptying the grid before the call means that a failed search leaves no hits of an earlier
    // filter on display.
    grJobHistoryList->ClearList();
    pocJobHistoryFilterParam->UpdateObject();
    TJobsHistoryFilterParamStateCO *filter = Filter();
    TKOVObjectList *liste = nullptr;
    // The guard captures liste by reference because the list is assigned later. When the call
    // throws, liste is still null.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    try {
        liste = MedGenforsoeg([filter] { return SystemKlasse()->stamoplysningerFacade()->listJobsHistory(filter); });
    } catch (const EKOVException &E) {
        // A save exception gets its error through KaldetsFejl, any other from the exception
        // itself. The panel is given a new error that carries just the code, or 0 when there is
        // none, and the unique_ptr frees it on return.
        const auto *gem = dynamic_cast<const EKOVSaveException *>(&E);
        const TKOVError *fejl = gem ? KaldetsFejl(*gem) : E.Error();
        const std::unique_ptr<TKOVError> vist(TKOVError::CreateCode(QString(), fejl ? fejl->Code() : 0, QString()));
        frameErrorPanel->VisFejlOgPanel(vist.get(), TfmErrorPanel::tyFejl, true);
        return;
    }
    grJobHistoryList->ShowList(liste);
}

void TfrmUpdateJobHistoryTable::osbCompleteClick()
{
    TJobHistoryStateCO *koersel = AktuelKoersel();
    if (!koersel)
        return;
    QString svar;
    TfrmShowMessage::VisBekraeftDialog(kJaKnap, kNej,
        QStringLiteral("You are about to change status to 'C' for idx=%1. Do you want to continue?")
            .arg(koersel->idx()),
        svar);
    if (svar != kJaKnap)
        return;
    {
        // The changes to the run are made inside this scope, which must end before SaveChanges is
        // called on the same session.
        const TKOVSessionScope session(esMain);
        const QString nu = Kalender::Nu().toString(FormatSettings().ShortDateFormat + QStringLiteral(" hh:mm:ss"));
        // This must precede Setstatus, as it records the status being replaced: a run in error
        // gets "Old status = 'E', Changed" and the time. The earlier short description is
        // overwritten.
        koersel->SetshortDescription(QStringLiteral("Old status = '%1', Changed %2").arg(koersel->status(), nu));
        koersel->Setstatus(QLatin1Char('C'));
        koersel->SetajourInit(SystemKlasse()->UserName());
        koersel->ajourDate()->SetAsInteger(DatoTal(Kalender::IDag()));
    }
    TKOVForretningsKlasse *fejlramt = nullptr;
    // A run the session could not save is not sent to the facade.
    if (!esMain->SaveChanges(fejlramt))
        return;
    KaldOgVisFejl(frameErrorPanel, [koersel] { SystemKlasse()->stamoplysningerFacade()->saveJobHistory(koersel); },
        {.Ryd = true, .KastUdenFejl = false});
    // The list is not searched again, so the row is redrawn to show its new status and colour.
    grJobHistoryList->RedrawCurrentRow();
}

// The filter object stays in its controller and only its contents are replaced, by those of a new,
// blank one. No search is started; the grid keeps its rows until the next Find.
void TfrmUpdateJobHistoryTable::osbClearClick()
{
    TJobsHistoryFilterParamStateCO *filter = Filter();
    if (!filter)
        return;
    TJobsHistoryFilterParamStateCO *tomt = CreateNew<TJobsHistoryFilterParamStateCO>();
    const auto frigiv = qScopeGuard([tomt] { TKOVForretningsKlasse::Free(tomt); });
    {
        const TKOVSessionScope session(esJobHistoryFilterParam);
        filter->Assign(tomt);
        const QDate idag = Kalender::IDag();
        // Both ends are dates of their own: with DageTilbage at 4, a Clear on the 10th proposes
        // the 6th to the 10th, which is five calendar days.
        filter->startDate()->SetAsInteger(DatoTal(idag.addDays(-DageTilbage)));
        filter->endDate()->SetAsInteger(DatoTal(idag));
    }
    // The bound fields are refreshed once the scope has ended, when the dates are in place as
    // well.
    pocJobHistoryFilterParam->RefreshObject();
}

// Runs after a commit of esMain. An exception from the facade is not caught here but passes to the
// code that committed.
void TfrmUpdateJobHistoryTable::GemKoersel()
{
    if (TJobHistoryStateCO *koersel = AktuelKoersel())
        SystemKlasse()->stamoplysningerFacade()->saveJobHistory(koersel);
}

bool TfrmUpdateJobHistoryTable::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
