/*
 * Edits the description lines of one farmers' user type and saves them together. Given lines, the
 * form shows them under their fixed type number; given none, it starts empty and lets the user
 * enter a number. Edits stay in the grid's line objects until OK stores the open row, renumbers
 * the lines that have text and sends them to the facade in one call. Cancel rolls the edit session
 * back instead. The form closes with mrOk only after a successful save, which tells the calling
 * list to read again.
 */
#include "modules/sikkerhed/forms/FLandmandsBrugertyperVedligehold.h"

#include <memory>

#include <QAction>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

TfrmLandmandsBrugertyperVedligehold::TfrmLandmandsBrugertyperVedligehold(QWidget *Owner, TKOVObjectList *Lines)
    : TfrmQ27(Owner, TfrmQ27Dialog::DialogFlags())
{
    setObjectName(QStringLiteral("frmLandmandsBrugertyperVedligehold"));
    setWindowTitle(QStringLiteral("Vedligeholdelse af brugertyper"));

    QLabel *lblBrugertype = nullptr;
    Build(this,
        Column({
            Form({Field(Q27_CONTROL(lblBrugertype).Caption("&Brugertype"), Q27_CONTROL(edBrugertype))}),
            Q27_CONTROL(grBrugertype).MinimumSize(560, 220).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK"), Q27_CONTROL(btnAnnuller).Caption("Annullér")}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(ocBrugertype).Class<TLandmandsbrugertypeStateCO>().Session(Q27_SESSION(esBrugertype))});
    // The length limit and the validator agree on at most three digits, 0 to 999. The width leaves
    // room for four digits plus 16 pixels.
    edBrugertype->setMaxLength(3);
    edBrugertype->setMaximumWidth(edBrugertype->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    edBrugertype->setValidator(new QIntValidator(0, 999, edBrugertype));

    TObjectColumn *tekst = grBrugertype->KOVColumns()->Add();
    tekst->ColName = QStringLiteral("Beskrivelse");
    tekst->PropertyName = QStringLiteral("tekst");
    tekst->ColType = tyString;
    tekst->ColWidth = 520;
    grBrugertype->Loaded();
    grBrugertype->SetKOVLookupObjectController(ocBrugertype);
    // The lines are saved together by "OK", never one by one as a row is left.
    grBrugertype->SetKOVAutoCommit(false);
    // The blank line kept for a new entry is part of the grid's contents, so btnOKClick has to
    // skip it when saving.
    grBrugertype->SetKOVMaintainEmptyLine(true);
    grBrugertype->SetKOVEditable(true);

    auto *pmLinie = new QMenu(this);
    pmLinie->setObjectName(QStringLiteral("pmLinie"));
    mniSletLinie = pmLinie->addAction(QStringLiteral("&Slet linie"));
    mniSletLinie->setObjectName(QStringLiteral("mniSletLinie"));
    mniSletLinie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniSletLinie->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut's context is the widget that the action is added to, together with its
    // children. Being in the popup menu alone would not make Ctrl+Delete work while the focus is
    // in the grid.
    grBrugertype->addAction(mniSletLinie);
    grBrugertype->SetPopupMenu(pmLinie);
    connect(mniSletLinie, &QAction::triggered, this, [this] { mniSletLinieClick(); });

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] {
        // The lines are the same objects that the calling list displays, so changes must be undone
        // before the form closes.
        esBrugertype->Rollback();
        done(Q27ModalResult::mrCancel);
    });

    // Null and an empty list both mean a new type. For an existing one the first line supplies the
    // number, so all lines passed in must share one type; the field is disabled because btnOKClick
    // writes its number to every saved line.
    if (Lines && Lines->Count() > 0) {
        edBrugertype->setText(
            QString::number(static_cast<TLandmandsbrugertypeStateCO *>(Lines->Items(0))->brugerType()));
        edBrugertype->setEnabled(false);
        grBrugertype->ShowList(Lines);
    } else {
        TKOVObjectList ingen;
        grBrugertype->ShowList(&ingen);
    }
}

// Detaches the controller and the grid from the lines while the caller's list still holds them.
TfrmLandmandsBrugertyperVedligehold::~TfrmLandmandsBrugertyperVedligehold()
{
    ocBrugertype->SetObject(nullptr);
    grBrugertype->ClearList();
}

// A disabled field cannot take the focus, so an existing type starts in the grid and a new one in
// its number field.
void TfrmLandmandsBrugertyperVedligehold::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    if (edBrugertype->isEnabled())
        edBrugertype->setFocus(Qt::OtherFocusReason);
    else
        grBrugertype->setFocus(Qt::OtherFocusReason);
}

// Takes the line out of the grid without calling the server; the removal counts when OK sends the
// lines that remain. Without a current line nothing happens.
void TfrmLandmandsBrugertyperVedligehold::mniSletLinieClick()
{
    if (TKOVForretningsKlasse *linie = ocBrugertype->CurrentObject())
        grBrugertype->RemoveObject(linie);
}

void TfrmLandmandsBrugertyperVedligehold::btnOKClick()
{
    fmErrorPanel->RydFejl();
    // Rows are not committed as they are left, so the open row must be stored before the texts are
    // read below. A row that fails its check stops the save and keeps the form open.
    if (!grBrugertype->StoreAndCheckRow())
        return;
    const int brugerType = edBrugertype->text().toInt();
    // The lines to save, numbered in the grid's order; the empty line offered for a new one is none.
    TKOVObjectList linier;
    const TKOVObjectList *vist = grBrugertype->GetObjectList();
    for (int i = 0; vist && i < vist->Count(); ++i) {
        auto *linie = static_cast<TLandmandsbrugertypeStateCO *>(vist->Items(i));
        if (linie->tekst().trimmed().isEmpty())
            continue;
        linie->SetlinieNummer(linier.Count() + 1);
        linie->SetbrugerType(brugerType);
        linier.Add(linie);
    }
    // After a failure the user corrects the lines or cancels; nothing was saved.
    if (KaldOgVisFejl(
            fmErrorPanel, [&] { SystemKlasse()->sikkerhedFacade()->gemLandmandsbrugertype(&linier); }, {.Ryd = true}))
        done(Q27ModalResult::mrOk);
}

bool TfrmLandmandsBrugertyperVedligehold::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Runs the form modally and destroys it before returning, so Lines need only outlive this call.
// False means that the user closed the form without a completed save.
bool VedligeholdBrugertype(TKOVObjectList *Lines)
{
    const std::unique_ptr<TfrmLandmandsBrugertyperVedligehold> form(
        new TfrmLandmandsBrugertyperVedligehold(ApplicationMainForm(), Lines));
    return form->exec() == Q27ModalResult::mrOk;
}
