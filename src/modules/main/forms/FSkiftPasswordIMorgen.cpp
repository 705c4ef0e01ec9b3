#include "modules/main/forms/FSkiftPasswordIMorgen.h"

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Dialog.h"
#include "controls/Q27Layout.h"
#include "kovtools/KOVForm.h"

using namespace Q27Layout;

TfrmSkiftIMorgen::TfrmSkiftIMorgen(QWidget *Owner)
    // A dialog border without the border icons.
    : TfrmQ27(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSkiftIMorgen"));
    setWindowTitle(QString::fromUtf8("Bekræft"));

    Build(this,
        Column({
                   Q27_CONTROL(lbTekst).Caption("Adgangskode skiftes senest i morgen.").Align(Qt::AlignHCenter),
                   Row({Stretch(), Q27_CONTROL(pbFortsaet).Caption("Fortsæt nu").Default(),
                       Q27_CONTROL(pbSkift).Caption("Skift nu"), Stretch()}),
               })
            .KeepFixedSize());
    connect(pbFortsaet, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbSkift, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(pbFortsaet);
}

bool AskChangeTomorrow()
{
    QApplication::beep();
    std::unique_ptr<TfrmSkiftIMorgen> dialog(new TfrmSkiftIMorgen(ApplicationMainForm()));
    dialog->CenterOnScreen();
    return dialog->exec() == Q27ModalResult::mrOk;
}
