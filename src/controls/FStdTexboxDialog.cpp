#include "controls/FStdTexboxDialog.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27Panel.h"
#include "controls/Q27SystemInterface.h"

Q27_FORM_CLASS(TfrmStdTexboxDialog)

// Open to every user.
static const bool TfrmStdTexboxDialogAdgang = (RegistrerFormAdgang(FormClass<TfrmStdTexboxDialog>(), -1, -1), true);

TfrmStdTexboxDialog::TfrmStdTexboxDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStdTexboxDialog"));
    setWindowTitle(QStringLiteral("Title sættes af kaldende program"));
    setFixedSize(328, 122);

    panMain = new TQ27Panel(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panMain);

    laLabel = new QLabel(QStringLiteral("Label.caption sættes af kaldende dialog"), panMain);
    laLabel->setObjectName(QStringLiteral("laLabel"));
    laLabel->move(8, 16);
    laLabel->adjustSize();

    teTextBox = new QLineEdit(panMain);
    teTextBox->setObjectName(QStringLiteral("teTextBox"));
    teTextBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = teTextBox->palette();
    palette.setColor(QPalette::Base, Qt::white);
    teTextBox->setPalette(palette);
    teTextBox->setGeometry(8, 48, 305, 21);

    auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, panMain);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 80, 75, 25);
        return b;
    };
    btnOk = button("btnOk", QStringLiteral("&OK"), 77);
    btnOk->setDefault(true);
    btnAnnuller = button("btnAnnuller", QStringLiteral("Ann&uller"), 160);
    btnHjaelp = button("btnHjaelp", QStringLiteral("&Hjælp"), 240);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [this] {
        btnHjaelpClick();
        done(Q27ModalResult::mrCancel);
    });
    SetFirstControl(teTextBox);
}

void TfrmStdTexboxDialog::SetHelpContext(int Value)
{
    FHelpContext = Value;
    setProperty("HelpContext", Value);
}

void TfrmStdTexboxDialog::btnHjaelpClick()
{
    if (IQ27System *system = Q27System())
        system->ShowHelp(FHelpContext);
}

int TfrmStdTexboxDialog::VisStdTekstboksDialog(
    QWidget *Owner, const QString &LabelText, const QString &Caption, QString &Text, int MaxLength, int HelpContext)
{
    std::unique_ptr<TfrmStdTexboxDialog> dialog(TfrmQ27Dialog::Create<TfrmStdTexboxDialog>(Owner));
    dialog->setWindowTitle(Caption);
    dialog->laLabel->setText(LabelText);
    dialog->laLabel->adjustSize();
    dialog->teTextBox->setText(Text);
    // A maximum length of 0 sets no limit.
    dialog->teTextBox->setMaxLength(MaxLength > 0 ? MaxLength : 32767);
    if (HelpContext < 1) {
        dialog->btnHjaelp->hide();
        dialog->btnOk->move(dialog->btnAnnuller->x(), dialog->btnOk->y());
        dialog->btnAnnuller->move(dialog->btnHjaelp->x(), dialog->btnAnnuller->y());
    } else {
        dialog->SetHelpContext(HelpContext);
    }
    const int result = dialog->exec();
    if (result == Q27ModalResult::mrOk)
        Text = dialog->teTextBox->text();
    return result;
}
