/*
 * Asks for a new password twice and passes both entries to skiftPassword on the system object's
 * sikkerhedFacade. ChangePassword opens the dialog and reports whether it closed with mrOk. A
 * refusal is shown in the error panel and the dialog stays open for another try.
 */
#include "modules/main/forms/FSkiftPassword.h"

#include <memory>

#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

namespace {

constexpr int kKodeLaengde = 8;

// Applied to both fields while the layout is built, so they share the same length limit and hidden
// input.
void KodeFelt(QLineEdit *Felt)
{
    Felt->setMaxLength(kKodeLaengde);
    Felt->setEchoMode(QLineEdit::Password);
}

} // namespace

TfrmSkiftPassword::TfrmSkiftPassword(bool Forced, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FForced(Forced)
{
    setObjectName(QStringLiteral("frmSkiftPassword"));
    setWindowTitle(QStringLiteral("Skift adgangskode"));

    Build(this,
        Column({
            Grid({
                {Field("Ny adgangskode", Q27_CONTROL(edAdgangskode).With(KodeFelt))},
                {Field("Bekræft adgangskode", Q27_CONTROL(edBekraeft).With(KodeFelt))},
            }),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("&Skift kode").Default().Enabled(false),
                Q27_CONTROL(pbAnnuller).Caption("&Annuller").NoAutoDefault()}),
            Q27_CONTROL(frameErrorpanel),
        }));

    // Only checks that both fields hold something. Whether the entries match is not compared here;
    // both go to skiftPassword.
    const auto opdaterOk
        = [this] { pbOk->setEnabled(!edAdgangskode->text().isEmpty() && !edBekraeft->text().isEmpty()); };
    connect(edAdgangskode, &QLineEdit::textChanged, this, opdaterOk);
    connect(edBekraeft, &QLineEdit::textChanged, this, opdaterOk);
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // The error panel would make it as wide as the screen.
    resize(400, sizeHint().height());
    SetFirstControl(edAdgangskode);
}

bool TfrmSkiftPassword::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorpanel, Error, Control);
}

void TfrmSkiftPassword::pbOkClick()
{
    // Removes the message from an earlier try before the new one.
    frameErrorpanel->RydFejl();
    std::unique_ptr<TKOVError> fejl;
    try {
        fejl.reset(
            SystemKlasse()->sikkerhedFacade()->skiftPassword(edAdgangskode->text(), edBekraeft->text(), FForced));
    } catch (const EKOVSaveException &E) {
        // The exception's error object is cloned so that it outlives the handler. An exception
        // without one gets an error built from its message.
        fejl.reset(E.Error() ? E.Error()->Clone() : TKOVError::CreateCode(QString(), 0, E.Message()));
    }
    // A null error means success, and only then does the dialog close.
    if (fejl)
        frameErrorpanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
    else
        done(Q27ModalResult::mrOk);
}

bool ChangePassword(bool Forced)
{
    std::unique_ptr<TfrmSkiftPassword> dialog(TfrmQ27Dialog::Create<TfrmSkiftPassword>(Forced));
    return dialog->exec() == Q27ModalResult::mrOk;
}
