/*
 * Tells the user, with a beep, that the code must be changed by tomorrow and asks whether to go on
 * or change it now. AskChangeTomorrow returns true for pbFortsaet, and false for pbSkift or any
 * other result than mrOk.
 */
#include "modules/main/FSkiftPasswordIMorgen.h"

#include <memory>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVForm.h"

TfrmSkiftIMorgen::TfrmSkiftIMorgen(QWidget *Owner)
    // A dialog border without the border icons.
    : TfrmQ27(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSkiftIMorgen"));
    setWindowTitle(QString::fromUtf8("Bekræft"));

    lbTekst = new QLabel(QStringLiteral("Adgangskode skiftes senest i morgen."), this);
    lbTekst->setObjectName(QStringLiteral("lbTekst"));
    pbFortsaet = new QPushButton(QString::fromUtf8("Fortsæt nu"), this);
    pbFortsaet->setObjectName(QStringLiteral("pbFortsaet"));
    pbFortsaet->setDefault(true);
    pbSkift = new QPushButton(QStringLiteral("Skift nu"), this);
    pbSkift->setObjectName(QStringLiteral("pbSkift"));
    connect(pbFortsaet, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    // Here mrCancel stands for changing now, not for giving up; the caller sees it as false.
    connect(pbSkift, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pbFortsaet);
    knapper->addWidget(pbSkift);
    knapper->addStretch();
    auto *layout = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lbTekst, 0, Qt::AlignHCenter);
    layout->addLayout(knapper);
    SetFirstControl(pbFortsaet);
}

bool AskChangeTomorrow()
{
    QApplication::beep();
    // Deleting the dialog on return also removes it from its parent, so it is not deleted twice.
    std::unique_ptr<TfrmSkiftIMorgen> dialog(new TfrmSkiftIMorgen(ApplicationMainForm()));
    dialog->CenterOnScreen();
    return dialog->exec() == Q27ModalResult::mrOk;
}
