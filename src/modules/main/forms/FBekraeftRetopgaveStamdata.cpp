/*
 * Asks in a modal dialog whether to go on and correct the task, and returns the answer as a bool.
 * The constructor lays out the window and ties each button to a result code.
 * VisBekraeftRetOpgaveStamdata then fills in the text, sets whether the confirming button is
 * enabled, and runs the dialog.
 */
#include "modules/main/forms/FBekraeftRetopgaveStamdata.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

#include "controls/Q27Image.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The message: the master data changed in a way that touches the task.
constexpr int kStamdataAendret = 1501070;

} // namespace

TfrmBekraeftRetopgaveStamdata::TfrmBekraeftRetopgaveStamdata(QWidget *Owner)
    // A dialog border without the border icons.
    : TfrmQ27Dialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmBekraeftRetopgaveStamdata"));
    setWindowTitle(QString::fromUtf8("Bekræft"));

    Build(this,
        Column({
                   Row({Q27_CONTROL(imBillede), Q27_CONTROL(lbTekst).WordWrap().MinimumWidth(320).Stretch(1)}),
                   Row({Stretch(), Q27_CONTROL(pbRetOpgave).Caption("&Ret opgave").Default(),
                       Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
               })
            .KeepMinimumSize());
    imBillede->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    imBillede->setAlignment(Qt::AlignTop);
    connect(pbRetOpgave, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(pbRetOpgave);
    CenterOnScreen();
}

bool VisBekraeftRetOpgaveStamdata(const QStringList &Tekster, bool &BekraeftelseVises)
{
    BekraeftelseVises = true;
    // The guard clears the flag on every way out, also when an exception leaves the function. It
    // holds a reference, so the caller's variable must live until the call returns.
    auto ryd = qScopeGuard([&BekraeftelseVises] { BekraeftelseVises = false; });
    std::unique_ptr<TfrmBekraeftRetopgaveStamdata> dialog(
        TfrmQ27Dialog::Create<TfrmBekraeftRetopgaveStamdata>(ApplicationMainForm()));
    // The error object is only a carrier and is not thrown: it takes the code and Tekster, and
    // GetErrorText must run before Text is read for the label.
    std::unique_ptr<TKOVError> besked(TKOVError::CreateFmt(QString(), kStamdataAendret, QString(), Tekster));
    SystemKlasse()->GetErrorText(besked.get());
    dialog->lbTekst->setText(besked->Text());
    // With the button disabled, no button leads to mrOk, so the function returns false.
    dialog->pbRetOpgave->setEnabled(HarOpdateringsAdgang(QLatin1Char('E'), false));
    return dialog->exec() == Q27ModalResult::mrOk;
}
