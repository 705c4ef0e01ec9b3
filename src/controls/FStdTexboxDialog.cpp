/*
 * Builds a modal one-line text prompt: the constructor makes and lays out the controls, and a
 * static entry function fills them in, runs the dialog and hands back the answer. The caller's
 * string is both the start value and the result, and it is written only when the dialog ends with
 * OK. The help button ends the dialog too, with the cancel result.
 */
#include "controls/FStdTexboxDialog.h"

#include <memory>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27Panel.h"
#include "controls/Q27SystemInterface.h"

// Open to every user.
static const bool TfrmStdTexboxDialogAdgang = (RegistrerForm<TfrmStdTexboxDialog>(-1, -1), true);

TfrmStdTexboxDialog::TfrmStdTexboxDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStdTexboxDialog"));
    setWindowTitle(QStringLiteral("Title sættes af kaldende program"));

    panMain = new TQ27Panel(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    auto *layout = new QVBoxLayout(this);
    // The layout sets the dialog's size from its contents, so a longer prompt or a hidden help
    // button changes the size without any code here, and the user cannot drag it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panMain);

    laLabel = new QLabel(QStringLiteral("Label.caption sættes af kaldende dialog"), panMain);
    laLabel->setObjectName(QStringLiteral("laLabel"));

    teTextBox = new QLineEdit(panMain);
    teTextBox->setObjectName(QStringLiteral("teTextBox"));
    teTextBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = teTextBox->palette();
    palette.setColor(QPalette::Base, Qt::white);
    teTextBox->setPalette(palette);
    teTextBox->setMinimumWidth(305);

    // The panel is the parent of each button, so Qt deletes them with the dialog.
    auto button = [this](const char *Name, const QString &Caption) {
        auto *b = new QPushButton(Caption, panMain);
        b->setObjectName(QString::fromLatin1(Name));
        b->setMinimumSize(75, 25);
        return b;
    };
    btnOk = button("btnOk", QStringLiteral("&OK"));
    btnOk->setDefault(true);
    btnAnnuller = button("btnAnnuller", QStringLiteral("Ann&uller"));
    btnHjaelp = button("btnHjaelp", QStringLiteral("&Hjælp"));
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Help closes the dialog as a cancel: what was typed is dropped and the caller's text stays as
    // it was.
    connect(btnHjaelp, &QPushButton::clicked, this, [this] {
        btnHjaelpClick();
        done(Q27ModalResult::mrCancel);
    });

    // The prompt, the text box under it and the buttons right-aligned under the text box, so that
    // without the help button the other two move right. The panel's frame adds a pixel all round.
    auto *column = new QVBoxLayout(panMain);
    column->setContentsMargins(7, 15, 14, 16);
    column->setSpacing(0);
    column->addWidget(laLabel);
    column->addSpacing(19);
    column->addWidget(teTextBox);
    column->addSpacing(10);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QPushButton *b : {btnOk, btnAnnuller, btnHjaelp})
        buttons->addWidget(b);
    column->addLayout(buttons);
    layout->activate();
    SetFirstControl(teTextBox);
}

void TfrmStdTexboxDialog::SetHelpContext(int Value)
{
    // The number is kept twice: the click handler reads the field, while the dynamic property
    // makes it readable on the widget by name.
    FHelpContext = Value;
    setProperty("HelpContext", Value);
}

void TfrmStdTexboxDialog::btnHjaelpClick()
{
    // With no system object the click shows no help, but the dialog still closes.
    if (IQ27System *system = Q27System())
        system->ShowHelp(FHelpContext);
}

int TfrmStdTexboxDialog::VisStdTekstboksDialog(
    QWidget *Owner, const QString &LabelText, const QString &Caption, QString &Text, int MaxLength, int HelpContext)
{
    std::unique_ptr<TfrmStdTexboxDialog> dialog(TfrmQ27Dialog::Create<TfrmStdTexboxDialog>(Owner));
    dialog->setWindowTitle(Caption);
    dialog->laLabel->setText(LabelText);
    // The text goes in before the limit, and QLineEdit cuts what is too long: with MaxLength 10, a
    // start text of 12 characters keeps its first 10.
    dialog->teTextBox->setText(Text);
    // A maximum length of 0 sets no limit.
    dialog->teTextBox->setMaxLength(MaxLength > 0 ? MaxLength : 32767);
    // Without help the button goes and the layout moves the other two right.
    if (HelpContext < 1)
        dialog->btnHjaelp->hide();
    else
        dialog->SetHelpContext(HelpContext);
    // The dialog is deleted on return, so the answer is copied out before that.
    const int result = dialog->exec();
    if (result == Q27ModalResult::mrOk)
        Text = dialog->teTextBox->text();
    return result;
}
