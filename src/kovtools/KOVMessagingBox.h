#pragma once

// The message box with a details part: the message, "OK" and "Detaljer", which shows the details
// in a message box of its own.

#include "kovtools/KOVForm.h"

class QLabel;
class QPushButton;
class TKOVError;
class TKOVLabel;

class TfrmKOVMessagingBox : public TKOVForm
{
    Q_OBJECT

public:
    // Caption, the message in the box and the text "Detaljer" shows.
    TfrmKOVMessagingBox(
        const QString &Caption, const QString &Message, const QString &Details, QWidget *Owner = nullptr);

    QString Details() const { return FDetails; }

    // Shows the box modally without owner; answers the modal result (1 OK, 2 closed otherwise).
    static int Execute(const QString &Caption, const QString &Message, const QString &Details);

    QLabel *KOVImage1;
    TKOVLabel *lbMessage;
    QPushButton *pbOk;
    QPushButton *pbDetaljer;

private:
    void pbOkClick();
    void pbDetaljerClick();

    QString FDetails;
};

// The box for an error whose text holds "|": the error's Title as caption, the text before the
// first "|" as message and the text after the last "|" as details. Answers the button id.
int ShowMessagingBox(const TKOVError *Error);
