#pragma once

// A message of the caller's with a check box, such as "Vis ikke denne dialog igen.".

#include "controls/Q27Dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TfrmStdCheckboxDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmStdCheckboxDialog(QWidget *Owner = nullptr);
    ~TfrmStdCheckboxDialog() override;

    // Shows Tekst under Titel with the check box CheckboxTekst; on OK Afkrydset gets the box's state. The
    // modal result.
    static int Vis(
        QWidget *Owner, const QString &Tekst, const QString &Titel, const QString &CheckboxTekst, bool &Afkrydset);

    QLabel *laLabel = nullptr;
    QCheckBox *cbCheckbox = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
};
