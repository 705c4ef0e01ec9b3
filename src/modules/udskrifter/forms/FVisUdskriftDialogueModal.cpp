/*
 * Shows one printout document in a modal window that keeps a counted reference to it. SetUdskrift
 * has to come before the window is shown, because the first showEvent queues
 * reqShowFileKOVExecute, which opens whatever FUdskrift holds by then. Ending the dialog goes
 * through done, which closes the document view before the base class finishes.
 * VisDialogueUdskriftModal runs the whole sequence: create, hand over, exec, destroy.
 */
#include "modules/udskrifter/forms/FVisUdskriftDialogueModal.h"

#include <memory>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "controls/Q27Layout.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"

using namespace Q27Layout;

TfrmVisUdskriftDialogueModal::TfrmVisUdskriftDialogueModal(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisUdskriftDialogueModal"));
    setWindowTitle(QStringLiteral("Vis udskrift"));
    setSizeGripEnabled(true);
    fmVisUdskriftDialogue = new TfmVisUdskriftDialogue(this);
    Build(this, Column({Widget(fmVisUdskriftDialogue).Stretch(1), Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK")})}));
    setMinimumSize(600, 400);
    // The screen's work area less 20 pixels on each side.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect omraade = skaerm->availableGeometry();
        // A work area of 1920 x 1040 at (0, 0) gives a window of 1880 x 1000 at (20, 20).
        setGeometry(omraade.x() + 20, omraade.y() + 20, omraade.width() - 40, omraade.height() - 40);
    }
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
}

TfrmVisUdskriftDialogueModal::~TfrmVisUdskriftDialogueModal()
{
    if (FUdskrift)
        TKOVForretningsKlasse::Free(FUdskrift);
}

void TfrmVisUdskriftDialogueModal::SetUdskrift(TDialogueUdskriftStateCO *Udskrift)
{
    // The new reference is taken before the old one is released, so handing over the same object
    // twice cannot destroy it in between.
    if (Udskrift)
        Udskrift->IncRefCount();
    if (FUdskrift)
        TKOVForretningsKlasse::Free(FUdskrift);
    FUdskrift = Udskrift;
}

void TfrmVisUdskriftDialogueModal::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FVist)
        return;
    // Later show events return above, so the document is opened once per window.
    FVist = true;
    // The zero timer opens the document from the event loop, after the show event has returned;
    // with this as context the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { reqShowFileKOVExecute(); });
}

void TfrmVisUdskriftDialogueModal::reqShowFileKOVExecute()
{
    fmVisUdskriftDialogue->AabnDokument(QString(), FUdskrift);
    btnOk->setFocus();
}

void TfrmVisUdskriftDialogueModal::done(int Result)
{
    // Esc and "OK" both end the editing: the edited document is saved either way.
    fmVisUdskriftDialogue->OnClose();
    TfrmQ27Dialog::done(Result);
}

void TUdskriftsController::VisDialogueUdskriftModal(TDialogueUdskriftStateCO *Udskrift, QWidget *Owner)
{
    // The window is destroyed on return, also after an exception, and its destructor gives back
    // the document reference.
    const std::unique_ptr<TfrmVisUdskriftDialogueModal> vindue(
        TfrmQ27Dialog::Create<TfrmVisUdskriftDialogueModal>(Owner));
    vindue->SetUdskrift(Udskrift);
    vindue->exec();
}
