#pragma once

// The question "Bekræft" before a user is deleted: the server's text of error 1202204 with the user
// named in it, answered with "OK" or "Ann&uller" (the default).

#include <QStringList>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;

class TfrmBekraeftSletBruger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The question's text; its parameters name the user.
    static constexpr int SletBrugerFejl = 1202204;

    Q_INVOKABLE explicit TfrmBekraeftSletBruger(QWidget *Owner = nullptr);

    // Asks the question with Tekster as the text's parameters; true only when the user pressed OK.
    static bool Bekraeft(const QStringList &Tekster);

    QLabel *lbMeddelelse = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbAnnuller = nullptr;
};
