/*
 * Lets the user type a new code twice in a modal dialog and sends both entries to the security
 * facade. ChangePassword shows the dialog and returns true when it closes with mrOk, which
 * pbOkClick gives when skiftPassword hands back no error. A returned error and a thrown
 * EKOVSaveException both end in the same panel, and the dialog then stays open for another try.
 */
#include "modules/main/FSkiftPassword.h"

#include <memory>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace {

// Both fields share this limit; QLineEdit cuts longer input, so of ten pasted characters the first
// eight stay.
constexpr int kKodeLaengde = 8;

QLineEdit *KodeFelt(QWidget *Parent, const char *Navn)
{
    auto *felt = new QLineEdit(Parent);
    felt->setObjectName(QString::fromLatin1(Navn));
    felt->setMaxLength(kKodeLaengde);
    felt->setEchoMode(QLineEdit::Password);
    return felt;
}

} // namespace

TfrmSkiftPassword::TfrmSkiftPassword(bool Forced, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FForced(Forced)
{
    setObjectName(QStringLiteral("frmSkiftPassword"));
    setWindowTitle(QStringLiteral("Skift adgangskode"));

    edAdgangskode = KodeFelt(this, "edAdgangskode");
    edBekraeft = KodeFelt(this, "edBekraeft");
    auto *lbAdgangskode = new QLabel(QStringLiteral("Ny adgangskode"), this);
    lbAdgangskode->setBuddy(edAdgangskode);
    auto *lbBekraeft = new QLabel(QString::fromUtf8("Bekræft adgangskode"), this);
    lbBekraeft->setBuddy(edBekraeft);

    pbAnnuller = new QPushButton(QStringLiteral("&Annuller"), this);
    pbAnnuller->setObjectName(QStringLiteral("pbAnnuller"));
    // Keeps Annuller from becoming the default button when it has focus, so Enter still goes to
    // pbOk.
    pbAnnuller->setAutoDefault(false);
    pbOk = new QPushButton(QStringLiteral("&Skift kode"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);
    pbOk->setEnabled(false);

    frameErrorpanel = new TfmErrorPanel(this);
    frameErrorpanel->setObjectName(QStringLiteral("frameErrorpanel"));

    // Runs at each text change in either field, so emptying one disables pbOk again. Two different
    // entries still enable it: nothing here compares them, and skiftPassword receives both.
    const auto opdaterOk
        = [this] { pbOk->setEnabled(!edAdgangskode->text().isEmpty() && !edBekraeft->text().isEmpty()); };
    connect(edAdgangskode, &QLineEdit::textChanged, this, opdaterOk);
    connect(edBekraeft, &QLineEdit::textChanged, this, opdaterOk);
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    auto *felter = new QGridLayout;
    felter->addWidget(lbAdgangskode, 0, 0);
    felter->addWidget(edAdgangskode, 0, 1);
    felter->addWidget(lbBekraeft, 1, 0);
    felter->addWidget(edBekraeft, 1, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pbOk);
    knapper->addWidget(pbAnnuller);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felter);
    layout->addLayout(knapper);
    layout->addWidget(frameErrorpanel);
    // The error panel would make it as wide as the screen.
    resize(400, sizeHint().height());
    setTabOrder(edAdgangskode, edBekraeft);
    setTabOrder(edBekraeft, pbOk);
    setTabOrder(pbOk, pbAnnuller);
    SetFirstControl(edAdgangskode);
}

bool TfrmSkiftPassword::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorpanel, Error, Control);
}

void TfrmSkiftPassword::pbOkClick()
{
    frameErrorpanel->RydFejl();
    std::unique_ptr<TKOVError> fejl;
    try {
        // A null result means the code was changed; otherwise fejl owns the returned error until
        // the method ends.
        fejl.reset(
            SystemKlasse()->sikkerhedFacade()->skiftPassword(edAdgangskode->text(), edBekraeft->text(), FForced));
    } catch (const EKOVSaveException &E) {
        // The exception keeps its own error, so fejl takes a clone it may delete. Without an error
        // object, the message text is wrapped in a new one with code 0.
        fejl.reset(E.Error() ? E.Error()->Clone() : TKOVError::CreateCode(QString(), 0, E.Message()));
    }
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
