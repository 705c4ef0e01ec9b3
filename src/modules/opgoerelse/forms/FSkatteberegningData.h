#pragma once

// "Skatteberegning data": a test screen that sends a free-text parameter to the server's test of the tax
// calculation and shows the raw answer, and the parts of a refusal one per line.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmSkatteberegningData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSkatteberegningData(QWidget *Owner = nullptr);

    // Shows the screen modally, owned by Owner, and frees it.
    static void Vis(QWidget *Owner);

    void btnShowDataClick();

    QLineEdit *eInParm;
    QPushButton *btnShowData;
    QPlainTextEdit *memData;
    QPlainTextEdit *memFejl;
};
