/*
 * Times a notice call to the server and shows its begin, end and duration; a second button posts a
 * request to a handler and then puts the GUI thread to sleep. Both run directly in the button's
 * click, so the dialog does not respond meanwhile.
 */
#include "modules/main/forms/FPingDialog.h"

#include <memory>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/Util.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

constexpr qint64 kMillisekunderPrDoegn = 24LL * 3600 * 1000;

void VisPingBesked(const QString &Tekst)
{
    ShowKOVMessageBox(Tekst, QStringLiteral("Q27"), KOVMessageBox::MB_OK);
}

} // namespace

TfrmPingDialog::TfrmPingDialog(QWidget *Owner)
    : QDialog(Owner)
{
    setObjectName(QStringLiteral("frmPingDialog"));
    setWindowTitle(QStringLiteral("MIRTA ping test"));
    Build(this,
        Column({
            Q27_CONTROL(pbKaldNotice).Caption("Kald notice oneway"),
            Q27_CONTROL(Label1).Caption("start notice"),
            Q27_CONTROL(Label2).Caption("Slut notice"),
            Q27_CONTROL(Label3).Caption("Label3"),
            Q27_CONTROL(pbKaldMedRequesthandler).Caption("Kald notice oneway med requesthandler"),
            Row({Stretch(), Q27_CONTROL(pbClose).Caption("Close")}),
        }));
    pbClose->setDefault(true);
    connect(pbKaldNotice, &QPushButton::clicked, this, [this] { KaldNotice(); });
    connect(pbKaldMedRequesthandler, &QPushButton::clicked, this, [this] { KaldMedRequesthandler(); });
    connect(pbClose, &QPushButton::clicked, this, [this] { accept(); });
}

qint64 TfrmPingDialog::Varighed(qint64 Start, qint64 Slut)
{
    // The times count from midnight, so a call across it ends on a smaller number. From 86399900
    // to 100 the difference is -86399800; the remainder keeps its sign, and adding a day gives
    // 200. The outer remainder brings an ordinary 300, by then 86400300, back to 300.
    return ((Slut - Start) % kMillisekunderPrDoegn + kMillisekunderPrDoegn) % kMillisekunderPrDoegn;
}

void TfrmPingDialog::KaldNotice()
{
    const qint64 start = TUtil::MillisekunderSidenMidnat();
    Label1->setText(QStringLiteral("BEGIN ") + QString::number(TUtil::MillisekunderSidenMidnat()));
    // On failure Label2 and Label3 keep their previous texts, while Label1 already shows the new
    // start.
    if (!TfrmQ27::LaesOgVisFejlIBoks([] { SystemKlasse()->stamoplysningerFacade()->notice(QStringLiteral("test")); },
            {.Fokus = this, .KastUdenFejl = false}))
        return;
    Label2->setText(QStringLiteral("END ") + QString::number(TUtil::MillisekunderSidenMidnat()));
    Label3->setText(QString::number(Varighed(start, TUtil::MillisekunderSidenMidnat())) + QStringLiteral(" msecs"));
}

void TfrmPingDialog::KaldMedRequesthandler()
{
    VisPingBesked(QStringLiteral("Sleep 5 secs og kald dialog med requPuesthandler"));
    // Lets pending events such as repaints through before the thread goes to sleep.
    QCoreApplication::processEvents();
    auto *handler = new TKOVRequestHandler(nullptr);
    handler->SetOnKOVExecute([](QObject *) { VisPingBesked(QStringLiteral("Her er jeg - juhuuuu")); });
    // The handler has no parent and is not deleted here; it frees itself once the request is
    // handled.
    handler->SetKOVFreeOnRequestHandled(true);
    handler->PostRequest(nullptr);
    // Blocks the GUI thread for FVentetid milliseconds, and no event is handled until it returns.
    QThread::msleep(FVentetid);
}

bool VisPingDialog(QWidget *Owner)
{
    const std::unique_ptr<TfrmPingDialog> dialog = std::make_unique<TfrmPingDialog>(Owner);
    dialog->exec();
    // The result is true however the dialog was closed.
    return true;
}
