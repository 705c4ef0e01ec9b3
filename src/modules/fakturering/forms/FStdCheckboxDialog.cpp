/*
 * Asks a question with a check box, where the caller supplies the texts and the starting state of
 * the box. The static Vis builds the dialog, fills it, runs it modally and copies the tick back.
 */
#include "modules/fakturering/forms/FStdCheckboxDialog.h"

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Layout.h"

using namespace Q27Layout;

TfrmStdCheckboxDialog::TfrmStdCheckboxDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStdCheckboxDialog"));
    setWindowTitle(QString::fromUtf8("Title sættes af kaldende program"));
    Build(this,
        Column({
            Q27_CONTROL(laLabel).Caption(QString::fromUtf8("Label.caption sættes af kaldende dialog")).WordWrap(),
            Q27_CONTROL(cbCheckbox),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("Ok").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    // The label wraps its words, so the minimum width keeps a long text from being laid out as a
    // narrow column.
    laLabel->setMinimumWidth(360);
    connect(btnOk, &QPushButton::clicked, this, &TfrmStdCheckboxDialog::accept);
    connect(btnAnnuller, &QPushButton::clicked, this, &TfrmStdCheckboxDialog::reject);
}

TfrmStdCheckboxDialog::~TfrmStdCheckboxDialog() = default;

int TfrmStdCheckboxDialog::Vis(
    QWidget *Owner, const QString &Tekst, const QString &Titel, const QString &CheckboxTekst, bool &Afkrydset)
{
    const std::unique_ptr<TfrmStdCheckboxDialog> dialog(TfrmQ27Dialog::Create<TfrmStdCheckboxDialog>(Owner));
    // These calls replace the placeholder texts of the constructor and must come before exec.
    dialog->setWindowTitle(Titel);
    dialog->laLabel->setText(Tekst);
    dialog->cbCheckbox->setText(CheckboxTekst);
    dialog->cbCheckbox->setChecked(Afkrydset);
    dialog->SomBesked();
    const int svar = dialog->exec();
    // With another result than OK the caller's value stays as it was passed in, even if the user
    // changed the box.
    if (svar == Q27ModalResult::mrOk)
        Afkrydset = dialog->cbCheckbox->isChecked();
    return svar;
}
