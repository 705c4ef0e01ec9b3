/*
 * Builds the window around one frame and hands the window's events on to it. The constructor lays
 * out the frame, hangs the menus on it and only then initialises it; the title and the menu merge
 * come last and need the main window. Closing goes through the frame's grid, which must store its
 * current row first. Errors end in the frame's own panel.
 */
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

TfrmKontoplan::TfrmKontoplan(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmKontoplan"));
    setProperty("HelpContext", HelpContext);

    using namespace Q27Layout;
    Build(this, Column({Q27_CONTROL(frameMain).Stretch(1)}).Margins(0));
    frameMain->panTop->setProperty("HelpContext", 3010100);
    frameMain->panLeft->setProperty("HelpContext", 3010110);
    frameMain->panRight->setProperty("HelpContext", 3010120);
    frameMain->sbKontoTekst->setText(QStringLiteral("Suppl. kontotekst..."));

    mmKontoplan = new QMenuBar(this);
    mmKontoplan->setObjectName(QStringLiteral("mmKontoplan"));
    mmKontoplan->hide();
    OpretKontoplanMenuer(this, mmKontoplan, frameMain, TEjer::Vindue);
    connect(mniVaerktoejslinie, &QAction::toggled, frameMain->panTop, &QWidget::setVisible);

    frameMain->Initialiser();
    // The flag belongs to the class, not to one number, so it outlives this window unless the
    // destructor clears it.
    TQ27KontoNr::SetVisKonto799965(true);
    QString caption = QStringLiteral("Kontoplan");
    const TSystemKlasse *system = SystemKlasse();
    // Without a main window the menus stay unmerged and the title is plain "Kontoplan".
    if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr) {
        hoved->FletMenu(mmKontoplan, QStringLiteral("Hjælp til Kontoplan"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
}

TfrmKontoplan::~TfrmKontoplan()
{
    TQ27KontoNr::SetVisKonto799965(false);
}

bool TfrmKontoplan::FormCloseQuery()
{
    // With no plan (a negative number) the grid is not asked at all.
    return frameMain->kontoplanNummer() < 0 || frameMain->grKonti->UpdateCurrentRow();
}

void TfrmKontoplan::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmKontoplan::resizeEvent(QResizeEvent *Event)
{
    TfrmQ27::resizeEvent(Event);
    // The left panel gets at most a quarter: a window 1200 wide gives 300.
    frameMain->panLeft->setMaximumWidth(std::max(0, width() / 4));
}

void TfrmKontoplan::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // Show events come again, for instance after a minimise; the focus is set on the first one
    // only.
    if (FVist)
        return;
    FVist = true;
    // The window opens with the keys in its accounts; with no control focused the level and view buttons would
    // not answer their letters either. Once the window stands, so that its activation does not take it back.
    SetFirstControl(frameMain->grKonti);
    QMetaObject::invokeMethod(this, &TfrmKontoplan::FocusFirstControl, Qt::QueuedConnection);
}

void TfrmKontoplan::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    SpejlKontoplanMenuer();
}

bool TfrmKontoplan::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameMain->errPanel, Error, Control);
}
