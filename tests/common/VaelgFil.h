#pragma once

#include <QFileDialog>
#include <QLineEdit>

// Chooses Sti in a shown file dialog and accepts it. QFileDialog::selectFile leaves the name field as it
// is while the field has the focus, and whether the dialog has been activated yet depends on timing, so
// the field is written directly; an absolute path in it is taken as it stands.
inline void VaelgFil(QFileDialog *Dialog, const QString &Sti)
{
    Dialog->selectFile(Sti);
    if (auto *navn = Dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        navn->setText(Sti);
    QMetaObject::invokeMethod(Dialog, "accept");
}
