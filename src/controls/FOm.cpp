#include "controls/FOm.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Open to every user.
static const bool TfrmOmAdgang = (RegistrerForm<TfrmOm>(-1, -1), true);

TfrmOm::TfrmOm(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOm"));
    setWindowTitle(QStringLiteral("Om Q27"));

    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(11);
    bold.setBold(true);
    lblAbout01 = new QLabel(QStringLiteral("Q27Total - bogføring, årsregnskab og budget for landbruget"), this);
    lblAbout01->setObjectName(QStringLiteral("lblAbout01"));
    lblAbout01->setFont(bold);
    // The designed sizes of the notice are its least; the box grows for a larger font.
    lblAbout01->setMinimumSize(378, 16);
    lblAbout02 = new QLabel(QStringLiteral("Ophavsret © KOV. Alle rettigheder forbeholdes; programmet må ikke kopieres "
                                           "eller videregives uden tilladelse."),
        this);
    lblAbout02->setObjectName(QStringLiteral("lblAbout02"));
    lblAbout02->setFont(bold);
    lblAbout02->setWordWrap(true);
    // The wrapped text takes the width the first line sets, and the height it needs at that width.
    QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wrapped.setHeightForWidth(true);
    lblAbout02->setSizePolicy(wrapped);
    lblAbout02->setMinimumHeight(30);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setMinimumSize(75, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    auto *main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    // Room around the notice, so that its text keeps clear of the dialog's edges.
    main->setContentsMargins(16, 12, 16, 10);
    main->setSpacing(4);
    main->addWidget(lblAbout01);
    main->addWidget(lblAbout02);
    main->addWidget(btnOK, 0, Qt::AlignHCenter);
    main->activate();
    SetFirstControl(btnOK);
}

void TfrmOm::VisOm()
{
    std::unique_ptr<TfrmOm> dialog(TfrmQ27Dialog::Create<TfrmOm>(ApplicationMainForm()));
    dialog->exec();
}
