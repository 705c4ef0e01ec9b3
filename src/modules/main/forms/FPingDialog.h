#pragma once

// Declares TfrmPingDialog, "MIRTA ping test": measures one one-way call to the server in milliseconds,
// and shows that a deferred request runs only once a blocking wait on the GUI thread has ended.

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmPingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPingDialog(QWidget *Owner = nullptr);

    // The milliseconds from Start to Slut on the time-of-day clock, across midnight too.
    static qint64 Varighed(qint64 Start, qint64 Slut);

    void KaldNotice();
    void KaldMedRequesthandler();
    // How long the GUI thread is blocked; 5000 ms unless a test shortens it.
    void SetVentetid(int Millisekunder) { FVentetid = Millisekunder; }

    QPushButton *pbKaldNotice = nullptr;
    QPushButton *pbKaldMedRequesthandler = nullptr;
    QPushButton *pbClose = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;

private:
    int FVentetid = 5000;
};

// Shows the dialog modally for Owner; answers true.
bool VisPingDialog(QWidget *Owner);
