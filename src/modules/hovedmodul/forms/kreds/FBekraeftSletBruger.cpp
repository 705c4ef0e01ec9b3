/*
 * Asks for a confirmation whose wording is looked up by error number: Bekraeft wraps
 * SletBrugerFejl and the parameters in a TKOVError, has the system class fill in the text and
 * shows it in a modal dialog.
 */
#include "modules/hovedmodul/forms/kreds/FBekraeftSletBruger.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmBekraeftSletBruger::TfrmBekraeftSletBruger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBekraeftSletBruger"));
    setWindowTitle(QString::fromUtf8("Bekræft"));
    Build(this,
        Column({
            Q27_CONTROL(lbMeddelelse).WordWrap().MinimumWidth(320),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").NoAutoDefault(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").Default()}),
        }));
    connect(pbOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // "Ann&uller" has both the default role and the first focus, so pressing Enter straight away
    // does not confirm.
    SetFirstControl(pbAnnuller);
}

bool TfrmBekraeftSletBruger::Bekraeft(const QStringList &Tekster)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), SletBrugerFejl, QString(), Tekster));
    if (TSystemKlasse *system = SystemKlasse())
        system->GetErrorText(fejl.get());
    const std::unique_ptr<TfrmBekraeftSletBruger> dialog(
        Create<TfrmBekraeftSletBruger>(SystemKlasse() ? SystemKlasse()->Hovedvindue() : nullptr));
    dialog->lbMeddelelse->setText(fejl->Text());
    dialog->pbAnnuller->setFocus();
    // Esc also ends the dialog with a result other than mrOk, so it counts as a no.
    return dialog->exec() == Q27ModalResult::mrOk;
}
