/*
 * Lets the user type a whole number and hands it back only when it lies within the caller's
 * bounds. The static Vis sets the bounds and start value, runs the dialog and copies the result
 * out. Both buttons end in done, which checks the value before it lets an acceptance through.
 */
#include "modules/opgoerelse/forms/FSkalaDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27NumEdit.h"
#include "kovtools/KOVSystemClass.h"

TfrmSkala::TfrmSkala(QWidget *Owner)
    : QDialog(Owner)
    , eAktual(new TQ27NumEdit(this))
    , btnOk(new QPushButton(QStringLiteral("Ok"), this))
    , btnCancel(new QPushButton(QStringLiteral("Annuller"), this))
{
    setObjectName(QStringLiteral("frmSkala"));
    setWindowTitle(QStringLiteral("Aktuel værdi"));
    eAktual->setObjectName(QStringLiteral("eAktual"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    eAktual->SetKOVDataType(TKOVNumEdit::NT_Integer);
    eAktual->SetKOVThousandSeparator(false);
    eAktual->SetKOVCifre(9);
    eAktual->SetMaxLength(10);
    eAktual->setAlignment(Qt::AlignRight);
    auto *label = new QLabel(QStringLiteral("Aktuel værdi"), this);
    label->setBuddy(eAktual);
    btnOk->setDefault(true);

    auto *felt = new QHBoxLayout;
    felt->addWidget(label);
    felt->addWidget(eAktual, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(btnOk);
    knapper->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felt);
    layout->addStretch(1);
    layout->addLayout(knapper);
    // QDialog::accept calls the virtual done, so "Ok" passes the check there; reject takes the
    // same way with a result that is not checked.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The size is at least 270 by 105 and grows with the layout's hint: a hint 310 wide gives 310.
    resize(qMax(270, sizeHint().width()), qMax(105, sizeHint().height()));
}

bool TfrmSkala::Vis(QWidget *Owner, int Minimum, int Maksimum, int &Vaerdi)
{
    TfrmSkala dialog(Owner);
    // The bounds must be set before exec, because done compares with them.
    dialog.Minimum = Minimum;
    dialog.Maksimum = Maksimum;
    dialog.eAktual->setText(QString::number(Vaerdi));
    dialog.eAktual->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Vaerdi is written only after an acceptance; a cancelled dialog leaves the caller's value as
    // it was.
    Vaerdi = dialog.Vaerdi();
    return true;
}

int TfrmSkala::Vaerdi() const
{
    bool ok = false;
    const qint64 vaerdi = eAktual->FilteredText().toLongLong(&ok);
    // Text that is no number, or a number too large for an int such as 3000000000, gives
    // INT32_MIN.
    return ok && vaerdi >= INT32_MIN && vaerdi <= INT32_MAX ? int(vaerdi) : INT32_MIN;
}

bool TfrmSkala::VaerdiGyldig()
{
    bool ok = false;
    const qint64 vaerdi = eAktual->FilteredText().toLongLong(&ok);
    // Both bounds are allowed: with 0 and 100, the inputs 0 and 100 pass and 101 is refused.
    if (ok && vaerdi >= Minimum && vaerdi <= Maksimum)
        return true;
    ShowKOVMessageBox(QStringLiteral("Den aktuelle værdi skal være mellem %1 og %2").arg(Minimum).arg(Maksimum),
        QString(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
    eAktual->setFocus(Qt::OtherFocusReason);
    eAktual->selectAll();
    return false;
}

void TfrmSkala::done(int Result)
{
    // "Ok" with a value outside the bounds keeps the dialog open.
    if (Result == QDialog::Accepted && !VaerdiGyldig())
        return;
    QDialog::done(Result);
}
