#pragma once

// The About box.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;

class TfrmOm : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmOm(QWidget *Owner = nullptr);

    // Shows the box modally, owned by the main form.
    static void VisOm();

    QLabel *lblAbout01;
    QLabel *lblAbout02;
    QPushButton *btnOK;
};
