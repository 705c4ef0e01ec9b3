#include "controls/FOm.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

Q27_FORM_CLASS(TfrmOm)

// Open to every user.
static const bool TfrmOmAdgang = (RegistrerFormAdgang(FormClass<TfrmOm>(), -1, -1), true);

TfrmOm::TfrmOm(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOm"));
    setWindowTitle(QStringLiteral("Om Q27"));
    setFixedSize(394, 98);

    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(11);
    bold.setBold(true);
    lblAbout01 = new QLabel(QStringLiteral("Q27Total - bogføring, årsregnskab og budget for landbruget"), this);
    lblAbout01->setObjectName(QStringLiteral("lblAbout01"));
    lblAbout01->setFont(bold);
    lblAbout01->setGeometry(8, 12, 378, 16);
    lblAbout02 = new QLabel(QStringLiteral("Ophavsret © KOV. Alle rettigheder forbeholdes; programmet må ikke kopieres "
                                           "eller videregives uden tilladelse."),
        this);
    lblAbout02->setObjectName(QStringLiteral("lblAbout02"));
    lblAbout02->setFont(bold);
    lblAbout02->setWordWrap(true);
    lblAbout02->setGeometry(8, 32, 378, 30);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setGeometry(160, 66, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(btnOK);
}

void TfrmOm::VisOm()
{
    std::unique_ptr<TfrmOm> dialog(TfrmQ27Dialog::Create<TfrmOm>(ApplicationMainForm()));
    dialog->exec();
}
