/*
 * Shows a company's consent text as HTML in a modal dialog and turns the user's answer into a
 * bool. The static VisAccepterSamtykke creates the dialog, hands the text to VisTekst and runs it;
 * the two buttons end it with mrOk or mrCancel.
 */
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendomAccepterSamtykke.h"

#include <memory>

#include <QPushButton>
#include <QTextBrowser>

#include "controls/Q27Layout.h"

using namespace Q27Layout;

TFrmTilladelserEjendomAccepterSamtykke::TFrmTilladelserEjendomAccepterSamtykke(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("FrmTilladelserEjendomAccepterSamtykke"));
    setWindowTitle(QStringLiteral("Accepter samtykke"));
    Build(this,
        Column({
            Q27_CONTROL(wbSamtykke).MinimumSize(520, 320).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnAccepter).Caption("&Accepter samtykke").Default(),
                Q27_CONTROL(btnAfvis).Caption("A&fvis samtykke").NoAutoDefault()}),
        }));
    // The text is the company's own: links are shown, never followed inside the program.
    wbSamtykke->setOpenLinks(false);
    wbSamtykke->setOpenExternalLinks(false);
    connect(btnAccepter, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAfvis, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(btnAccepter);
}

TFrmTilladelserEjendomAccepterSamtykke::~TFrmTilladelserEjendomAccepterSamtykke() = default;

void TFrmTilladelserEjendomAccepterSamtykke::VisTekst(const QString &Html)
{
    wbSamtykke->setHtml(Html);
}

bool TFrmTilladelserEjendomAccepterSamtykke::VisAccepterSamtykke(QWidget *Owner, const QString &Html)
{
    // The unique_ptr owns the dialog, so it is destroyed when the method returns and also when an
    // exception leaves it.
    const std::unique_ptr<TFrmTilladelserEjendomAccepterSamtykke> dialog(
        TfrmQ27Dialog::Create<TFrmTilladelserEjendomAccepterSamtykke>(Owner));
    dialog->VisTekst(Html);
    // Only mrOk counts as acceptance; a result of any other value comes back as false.
    return dialog->exec() == Q27ModalResult::mrOk;
}
