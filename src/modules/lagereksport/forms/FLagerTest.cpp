/*
 * Opens the stock-status dialog or the raw stock lines for a chosen date. The status dialog is
 * modeless and reports back through LagerStatusCallback, which writes the news into a label; the
 * raw data are shown modally. FLagerStatus is a QPointer, so it turns null by itself if the dialog
 * is destroyed elsewhere.
 */
#include "modules/lagereksport/forms/FLagerTest.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/lagereksport/forms/FLagerStatusRaw.h"

using namespace Q27Layout;

TfrmLagerTest::TfrmLagerTest(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmLagerTest"));
    setWindowTitle(QStringLiteral("Test Lager"));
    setMinimumSize(350, 350);

    Build(this,
        Column({
            Row({Field(QStringLiteral("Status pr.:"), Q27_CONTROL(opfriskFraDato).MinimumWidth(80)), Stretch()}),
            Q27_CONTROL(lbOpdateret).Caption(QString::fromUtf8("Status billedet har ikke været åbnet.")),
            Row({Q27_CONTROL(btnStatus).Caption(QStringLiteral("&Status")).NoAutoDefault(),
                Q27_CONTROL(btnStatusRaw).Caption(QString::fromUtf8("&Rå data")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("&Luk")).Default()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).Stretch(1),
        }));
    opfriskFraDato->KOVYearAttr()->SetFourDigits(false);
    // With a two-digit year, three pairs of digits and two separators make 8 characters.
    opfriskFraDato->setMaxLength(8);
    fmErrorPanel->SkjulPanel();

    connect(btnStatus, &QPushButton::clicked, this, [this] { btnStatusClick(); });
    connect(btnStatusRaw, &QPushButton::clicked, this, [this] { btnStatusRawClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(opfriskFraDato);
}

TfrmLagerTest::~TfrmLagerTest()
{
    // Deleted here and not left to the parent, because its callback uses this form's members,
    // which are gone once this destructor has ended. Deleting null does nothing.
    delete FLagerStatus;
}

void TfrmLagerTest::btnStatusClick()
{
    // A dialog that is already open is brought forward again and keeps the date it was created
    // with.
    if (!FLagerStatus)
        FLagerStatus = TfrmLagerStatus::Opret(
            this, opfriskFraDato->GetDate(), 0, 0, [this](int Kode) { LagerStatusCallback(Kode); });
    lbOpdateret->setText(QStringLiteral("Statusbilledet blev åbnet"));
    FLagerStatus->show();
    FLagerStatus->raise();
}

void TfrmLagerTest::LagerStatusCallback(int Kode)
{
    // Code 0 means closed, and a positive code is shown as a number, so 3 ends the text with 3.
    // Negative codes are ignored.
    if (Kode == 0) {
        lbOpdateret->setText(QStringLiteral("Statusbilledet blev lukket"));
        if (FLagerStatus)
            FLagerStatus->close();
        // Makes the next click on the status button create a new dialog.
        FLagerStatus = nullptr;
    } else if (Kode > 0) {
        lbOpdateret->setText(QStringLiteral("Callback på med nummer: %1").arg(Kode));
    }
}

void TfrmLagerTest::btnStatusRawClick()
{
    TfrmLagerStatusRaw::VisRaaData(this, opfriskFraDato->GetDate());
}

bool TfrmLagerTest::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
