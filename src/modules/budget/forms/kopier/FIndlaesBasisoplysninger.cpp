/*
 * Shows the latest entry of the import log with its environment, and opens the whole log in a
 * second modal dialog. The constructor only posts a request; IndlaesStatus later fetches the log
 * through the budget facade and fills the labels. The first dialog owns the list in FLog and lends
 * it to the log dialog, whose grid lets go of it when that dialog is destroyed. The entry at index
 * 0 is taken as the latest, so the display depends on the order the server returns.
 */
#include "modules/budget/forms/kopier/FIndlaesBasisoplysninger.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/IndlaesBasisoplysningerLogStateCO.h"
#include "interfaces/budget/co/StamdataBasisoplStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

TfrmIndlaesBasisoplysninger::TfrmIndlaesBasisoplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmIndlaesBasisoplysninger"));
    setWindowTitle(QString::fromUtf8("Indlæs Basisoplysninger"));
    Build(this,
        Column({
            Form({
                Field(Q27_CONTROL(lbSenesteIndlaesning).Caption(QString::fromUtf8("Seneste indlæsning: ")),
                    Q27_CONTROL(lbSenesteIndlaesningVaerdi).Caption("Ingen").MinimumWidth(260)),
                Field(Q27_CONTROL(lbMiljoe).Caption(QString::fromUtf8("Til miljø:")),
                    Q27_CONTROL(lbMiljoeVaerdi).Caption("ukendt")),
            }),
            Stretch(),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default(),
                Q27_CONTROL(btnVisLog).Caption(QString::fromUtf8("&Vis tidligere indlæsninger")).NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    // FLog is looked up at the click, so the log dialog gets the list of the latest read; before
    // IndlaesStatus has run it is still null.
    connect(btnVisLog, &QPushButton::clicked, this,
        [this] { TfrmIndlaesBasisoplysningerLog::VisIndlaesBasisoplysningerLog(FLog); });
    // The log is read once the dialog shows, from the message loop.
    reqIndlaes = new TKOVRequestHandler(this);
    reqIndlaes->setObjectName(QStringLiteral("reqIndlaes"));
    reqIndlaes->SetOnKOVExecute([this](QObject *) { IndlaesStatus(); });
    reqIndlaes->PostRequest(nullptr);
    SetFirstControl(btnLuk);
}

TfrmIndlaesBasisoplysninger::~TfrmIndlaesBasisoplysninger()
{
    FreeAndNilObjectList(FLog);
    if (FStamdata)
        TKOVForretningsKlasse::Free(FStamdata);
}

void TfrmIndlaesBasisoplysninger::VisIndlaesBasisoplysninger(QWidget *Owner)
{
    const std::unique_ptr<TfrmIndlaesBasisoplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmIndlaesBasisoplysninger>(Owner));
    dialog->exec();
}

void TfrmIndlaesBasisoplysninger::IndlaesStatus()
{
    // Created at the first read and kept for later ones. The same object goes to the server call
    // and is asked for miljoe afterwards.
    if (!FStamdata)
        FStamdata = CreateNew<TStamdataBasisoplStateCO>();
    TKOVObjectList *log = nullptr;
    const bool ok = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        log = MedGenforsoeg(
            [this] { return SystemKlasse()->BudgetFacade()->listIndlaesBasisoplysningerLog(FStamdata); });
    });
    // The old list goes even when the call failed, and an empty list stands in for a missing one,
    // so FLog is not null after a read. On failure the labels keep their earlier text.
    FreeAndNilObjectList(FLog);
    FLog = log ? log : new TKOVObjectList();
    if (!ok)
        return;
    // With an empty log the label is left alone, which after the first read means the "Ingen" set
    // in the constructor.
    if (FLog->Count() > 0) {
        const auto *seneste = static_cast<TIndlaesBasisoplysningerLogStateCO *>(FLog->Objects(0));
        lbSenesteIndlaesningVaerdi->setText(seneste->ajourDato()->FormatDate(true) + QLatin1Char(' ')
            + seneste->ajourTid()->AsPresentation() + QStringLiteral(" af ") + seneste->ajourIni());
    }
    lbMiljoeVaerdi->setText(FStamdata->miljoe());
}

bool TfrmIndlaesBasisoplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

TfrmIndlaesBasisoplysningerLog::TfrmIndlaesBasisoplysningerLog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmIndlaesBasisoplysningerLog"));
    setWindowTitle(QString::fromUtf8("Log over indlæsninger"));
    Build(this,
        Column({
            Q27_CONTROL(gridLog).MinimumSize(520, 260).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default()}),
        }),
        {Q27_CONTROLLER(ocLog).Class<TIndlaesBasisoplysningerLogStateCO>()});
    static const TQ27Kolonne kolonner[] = {
        {"Navn", "", "importnavn", tyString, 250, 60},
        {"Ajourført", "Af", "ajourIni", tyString, 60, 8},
        {"-", "Dato", "ajourDato", tyDate, 85, 10},
        {"-", "Tid", "ajourTid", tyTime, 70, 8},
    };
    TilfoejKolonner(gridLog, kolonner);
    gridLog->Loaded();
    gridLog->SetKOVLookupObjectController(ocLog);
    gridLog->SetKOVEditable(false);
    gridLog->SetKOVMaintainEmptyLine(false);
    gridLog->SetOptions(gridLog->Options() | goRowSelect);
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(gridLog);
}

TfrmIndlaesBasisoplysningerLog::~TfrmIndlaesBasisoplysningerLog()
{
    // The list belongs to the caller and outlives this dialog, so the grid gives up both
    // controller and list before it is destroyed.
    gridLog->SetKOVLookupObjectController(nullptr);
    gridLog->ClearList();
}

void TfrmIndlaesBasisoplysningerLog::VisIndlaesBasisoplysningerLog(TKOVObjectList *Log)
{
    // The pointer deletes the dialog before this method returns, so the caller may free or replace
    // Log afterwards.
    const std::unique_ptr<TfrmIndlaesBasisoplysningerLog> dialog(
        TfrmQ27Dialog::Create<TfrmIndlaesBasisoplysningerLog>(Hovedvindue()));
    // The list must be in place first, since exec does not return until the dialog closes.
    dialog->VisLog(Log);
    dialog->exec();
}

void TfrmIndlaesBasisoplysningerLog::VisLog(TKOVObjectList *Log)
{
    gridLog->ShowList(Log);
}
