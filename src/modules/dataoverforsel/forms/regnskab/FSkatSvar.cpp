/*
 * Fetches the receipt text of one property from the server and shows it in a read-only text box.
 * VisSkatSvar creates the dialog, lets LaesKvittering make the call first and then runs the dialog
 * modally. When the call fails the dialog still opens, with an empty text box and the error in
 * fmErrorPanel.
 */
#include "modules/dataoverforsel/forms/regnskab/FSkatSvar.h"

#include <memory>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmSkatSvar::TfrmSkatSvar(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSkatSvar"));
    setWindowTitle(QString::fromUtf8("Overførselskvittering - selvangivelse"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lbOverskrift).Caption(QString::fromUtf8("Meddelelser fra SKAT om overførsel af selvangivelse")),
            Q27_CONTROL(memSkatSvar).MinimumSize(520, 240).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default(), Stretch()}),
            Q27_CONTROL(fmErrorPanel),
        }));
    QFont overskrift = lbOverskrift->font();
    overskrift.setBold(true);
    lbOverskrift->setFont(overskrift);
    memSkatSvar->setReadOnly(true);
    // Each line of the receipt stays on one row, as it was received; long lines are reached with
    // the horizontal scroll bar.
    memSkatSvar->setLineWrapMode(QPlainTextEdit::NoWrap);
    memSkatSvar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memSkatSvar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(btnOK);
}

void TfrmSkatSvar::LaesKvittering(int SystemNummer)
{
    // Lives until the method returns, so it covers the call, its retries and the filling of the
    // text box.
    const TTimeglas timeglas;
    QString tekst;
    // The call fills tekst by reference. After a failure the method leaves before the text box is
    // touched, so a text shown earlier stays.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->listSkatSvar(SystemNummer, tekst); });
            },
            {.Ryd = true}))
        return;
    memSkatSvar->clear();
    memSkatSvar->setPlainText(tekst);
}

void TfrmSkatSvar::VisSkatSvar(QWidget *Owner, int SystemNummer)
{
    const std::unique_ptr<TfrmSkatSvar> dialog(TfrmQ27Dialog::Create<TfrmSkatSvar>(Owner));
    dialog->LaesKvittering(SystemNummer);
    dialog->btnOK->setFocus();
    dialog->exec();
}

bool TfrmSkatSvar::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
