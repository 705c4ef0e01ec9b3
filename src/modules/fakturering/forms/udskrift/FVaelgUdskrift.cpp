/*
 * Asks the user which of two printouts to make and returns the answer as a number. Vaelg creates
 * the dialog, runs it modally and reads FValg before the dialog is destroyed.
 */
#include "modules/fakturering/forms/udskrift/FVaelgUdskrift.h"

#include <memory>

#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Layout.h"

using namespace Q27Layout;

TfrmVaelgUdskrift::TfrmVaelgUdskrift(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVaelgUdskrift"));
    setWindowTitle(QString::fromUtf8("Vælg udskriftstype"));
    setProperty("HelpContext", HelpContext);
    Build(this,
        Column({
            Q27_CONTROL(rbKontoudtog).Caption("Kontoudtog"),
            Q27_CONTROL(rbDebitorliste).Caption("Debitorliste"),
            Row({Stretch(), Q27_CONTROL(Q27Button1).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    rbKontoudtog->setChecked(true);
    connect(Q27Button1, &QPushButton::clicked, this, [this] { Q27Button1Click(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(rbKontoudtog);
}

TfrmVaelgUdskrift::~TfrmVaelgUdskrift() = default;

void TfrmVaelgUdskrift::Q27Button1Click()
{
    // FValg is written only here, so any way out but OK leaves it at uvIngen, whichever choice is
    // ticked.
    FValg = rbDebitorliste->isChecked() ? uvDebitorliste : uvKontoudtog;
    done(Q27ModalResult::mrOk);
}

int TfrmVaelgUdskrift::Vaelg(QWidget *Owner)
{
    const std::unique_ptr<TfrmVaelgUdskrift> dialog(TfrmQ27Dialog::Create<TfrmVaelgUdskrift>(Owner));
    // The result of exec is not needed: FValg alone tells OK from a cancelled dialog.
    dialog->exec();
    return dialog->Valg();
}
