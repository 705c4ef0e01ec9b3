/*
 * Asks the user whether a task shall be corrected after its master data changed.
 * VisBekraeftRetOpgaveStamdata creates the dialog, fills its empty label with the text of message
 * 1501070 and runs it modally. The buttons end it with mrOk or mrCancel, and only mrOk becomes
 * true for the caller.
 */
#include "modules/main/FBekraeftRetopgaveStamdata.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/Q27Image.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"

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

    imBillede = new TQ27Image(this);
    imBillede->setObjectName(QStringLiteral("imBillede"));
    imBillede->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    imBillede->setAlignment(Qt::AlignTop);
    lbTekst = new QLabel(this);
    lbTekst->setObjectName(QStringLiteral("lbTekst"));
    lbTekst->setWordWrap(true);
    lbTekst->setMinimumWidth(320);

    pbRetOpgave = new QPushButton(QStringLiteral("&Ret opgave"), this);
    pbRetOpgave->setObjectName(QStringLiteral("pbRetOpgave"));
    pbRetOpgave->setDefault(true);
    pbAnnuller = new QPushButton(QStringLiteral("Ann&uller"), this);
    pbAnnuller->setObjectName(QStringLiteral("pbAnnuller"));
    // Qt makes an auto-default button the default once it gets focus. With this off, pbRetOpgave
    // stays the default button wherever the focus is.
    pbAnnuller->setAutoDefault(false);
    connect(pbRetOpgave, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    auto *besked = new QHBoxLayout;
    besked->addWidget(imBillede);
    besked->addWidget(lbTekst, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pbRetOpgave);
    knapper->addWidget(pbAnnuller);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(besked);
    layout->addLayout(knapper);
    SetFirstControl(pbRetOpgave);
    CenterOnScreen();
}

bool VisBekraeftRetOpgaveStamdata(const QStringList &Tekster, bool &BekraeftelseVises)
{
    BekraeftelseVises = true;
    // Lowers the caller's flag on every way out, an exception included. The guard is declared
    // before the dialog, so the dialog is destroyed first and the flag falls last.
    auto ryd = qScopeGuard([&BekraeftelseVises] { BekraeftelseVises = false; });
    std::unique_ptr<TfrmBekraeftRetopgaveStamdata> dialog(
        TfrmQ27Dialog::Create<TfrmBekraeftRetopgaveStamdata>(ApplicationMainForm()));
    std::unique_ptr<TKOVError> besked(TKOVError::CreateFmt(QString(), kStamdataAendret, QString(), Tekster));
    // The error object starts with the code and the insert texts only, so the text is looked up
    // before Text() is read.
    SystemKlasse()->GetErrorText(besked.get());
    dialog->lbTekst->setText(besked->Text());
    // Without update access the user can only leave the dialog without confirming, and the
    // function returns false.
    dialog->pbRetOpgave->setEnabled(HarOpdateringsAdgang(QLatin1Char('E'), false));
    return dialog->exec() == Q27ModalResult::mrOk;
}
