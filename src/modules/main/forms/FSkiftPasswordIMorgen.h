#pragma once

// The question at log-on when the password runs out tomorrow: go on now, or change it at once.

#include "controls/Q27Form.h"

class QLabel;
class QPushButton;

class TfrmSkiftIMorgen : public TfrmQ27
{
    Q_OBJECT

public:
    explicit TfrmSkiftIMorgen(QWidget *Owner = nullptr);

    QLabel *lbTekst;
    QPushButton *pbFortsaet;
    QPushButton *pbSkift;
};

// Beeps and asks; true for "Fortsæt nu".
bool AskChangeTomorrow();
