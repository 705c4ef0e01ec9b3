#pragma once

// The password change: the new password twice, sent to the server, which says whether it takes it.

#include "controls/Q27Dialog.h"

class QLineEdit;
class QPushButton;
class TfmErrorPanel;

class TfrmSkiftPassword : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // Forced: the server demands the change (the log-on found the password temporary or run out).
    explicit TfrmSkiftPassword(bool Forced, QWidget *Owner = nullptr);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLineEdit *edAdgangskode;
    QLineEdit *edBekraeft;
    QPushButton *pbAnnuller;
    QPushButton *pbOk;
    TfmErrorPanel *frameErrorpanel;

private:
    void pbOkClick();

    bool FForced;
};

// The password change, modal; true when the server took the new password.
bool ChangePassword(bool Forced);
